// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "finestra_prova.h"

#include "fisica/numeros.h"
#include "sim/notables.h"
#include "ui/exemples.h"

#include <array>
#include <cmath>
#include <optional>
#include <ostream>

namespace {

using Caselles = std::array<bool, 3>; // posició, velocitat, acceleració
using Dades = std::array<const char16_t *, 6>;

// What an example leaves; nullopt where the example leaves the setting as it was.
struct CasExemple
{
    // Label printed by PrintTo and used as the generated test name, so it may hold only letters,
    // digits and underscores.
    const char *nom;
    // Menu handler of FrmPrincipal that the test calls through the window pointer with ->*.
    void (FrmPrincipal::*exemple)();
    bool dosObjectes;
    // Expected centring after the example; nullopt means it must keep whatever preparaContrari
    // left, which is centring switched on.
    std::optional<bool> centra;
    std::optional<bool> traca;
    // Expected current row of object 1's motion list.
    int tipus1;
    // The six expected texts of object 1's data slots, compared one by one by esperaDades.
    Dades dades1;
    std::optional<Caselles> caselles1;
    // Expected row of object 2's list; nullopt means it must still be tipusAbans.
    std::optional<int> tipus2;
    // When nullopt, object 2's slots are not checked at all.
    std::optional<Dades> dades2;
    std::optional<Caselles> caselles2;
    // One-based index into the four readout menu marks: position, velocity, acceleration, none. It
    // must lie in 1..4, or the test writes out of range.
    int modeValors;
    // Expected visibility of the four txtValors readouts, in order.
    std::array<bool, 4> lecturesVisibles;
    // True when the example must reset the clock to 0; false when it must leave it at tempsAbans.
    bool tempsAZero;
    // Object 1's row and whether the surface is blank while the message is open.
    int filaAlMissatge;
    // True expects no non-blank pixels on the surface while the message is open; false expects at
    // least one.
    bool blancAlMissatge;
    // The only message the example may show.
    QString missatge;
};

// Googletest calls this to print a parameter, so failures show just the case name instead of raw
// bytes.
void PrintTo(const CasExemple &c, std::ostream *os)
{
    *os << c.nom;
}

// Joins two lines with a carriage return, which is the separator the expected messages use.
QString linies(const QString &a, const QString &b)
{
    return a + QChar(13) + b;
}

// Before each example object 1 and 2 show "MCUA", which no example uses.
constexpr int tipusAbans = 3;
// Written straight into the clock after starting, so a resetting example shows 0 and a
// non-resetting one still shows 3.7.
constexpr double tempsAbans = 3.7;

// Fields follow CasExemple's order. For example, the MRU row expects one object, list row 0, mode
// 1 (position mark only), and centring, trace and check boxes left untouched.
const CasExemple casosExemple[] = {
    { "MRU", &FrmPrincipal::mnuExMRU_Click, false, std::nullopt, std::nullopt, 0,
        { u"-20", u"12", u"5", u"0", u"", u"" }, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, 1, { true, true, false, false }, true, tipusAbans, false,
        QStringLiteral("un objecte, inicialment situat al punt (-20 m ,12 m) es desplaça amb "
                       "Moviment Rectilini Uniforme cap a la dreta a 5 m/s)") },
    { "MRUA_vs_Tir_Parabolic", &FrmPrincipal::mnuExMUA_Click, true, false, true, 1,
        { u"0", u"80", u"30", u"0", u"0", u"-9,8" }, Caselles { false, false, true }, 1,
        Dades { u"0", u"80", u"0", u"0", u"0", u"-9,8" }, Caselles { false, false, true }, 2,
        { true, true, true, true }, true, 1, false,
        linies(QStringLiteral("L'objecte 2 (Magenta) estava inicialment en repòs i cau amb "
                              "a=9,8 m/s2 cap a baix"),
            QStringLiteral("l'objecte 1 (Negre) tenia una velocitat inicial de 30 m/s capa a la "
                           "dreta i està sotmés a la mateixa acceleració cap avall")) },
    { "MCU_vs_MVHS", &FrmPrincipal::mnuEMVHS_Click, true, true, false, 2,
        { u"0", u"0", u"50", u"0,5", u"0", u"" }, Caselles { true, true, false }, 4,
        Dades { u"0", u"0", u"50", u"0", u"0,5", u"0" }, Caselles { true, true, false }, 1,
        { true, true, true, true }, false, 2, true,
        linies(QStringLiteral("L'objecte 1 (negre) descriu un MCU de radi 50 m i velocitat "
                              "angular 0,5 rad/s "),
            QStringLiteral("l'objecte 2 ( magenta) es mou amb un moviment vibratori harmònic "
                           "simple de pulsació 0,5 rad/s i amplitud 50 m ")) },
};

// Reads the position, velocity and acceleration boxes of object i, where i is 0 or 1.
Caselles caselles(const Controls &c, int i)
{
    return { c.chkPosicio[i]->isChecked(), c.chkVelocitat[i]->isChecked(),
        c.chkAcceleracio[i]->isChecked() };
}

// Sets object i's three boxes in the same order that caselles reads them.
void posaCaselles(Controls &c, int i, const Caselles &v)
{
    c.chkPosicio[i]->setChecked(v[0]);
    c.chkVelocitat[i]->setChecked(v[1]);
    c.chkAcceleracio[i]->setChecked(v[2]);
}

// Flips each box, so an example that really sets the boxes has to change every one of them.
Caselles inverses(const Caselles &v)
{
    return { !v[0], !v[1], !v[2] };
}

// Object i's slots start at index 10 * i, so object 2's first slot is txtDades[10]. Each slot's
// text is compared with the expected UTF-16 literal.
void esperaDades(const Controls &c, int i, const Dades &d)
{
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(c.txtDades[k + 10 * i]->text(), QString::fromUtf16(d[k]))
            << "object " << i + 1 << " slot " << k;
}

// Runs each row of casosExemple from a state set against that row's expectations, so a setting the
// example fails to write shows up as a mismatch.
class Exemples : public FinestraProva, public ::testing::WithParamInterface<CasExemple>
{
protected:
    // A paused run at t = 3.7 in the other layout, with every setting the example writes set
    // the other way, and the settings that no example touches (slow motion, components, a
    // time pause) switched on.
    void preparaContrari(const CasExemple &cas)
    {
        // Stops the setup if showing the window failed; the caller wraps this in
        // ASSERT_NO_FATAL_FAILURE too.
        ASSERT_NO_FATAL_FAILURE(mostra());
        Controls &c = w->c;
        (cas.dosObjectes ? c.mnuO1Objecte : c.mnuO2Objectes)->trigger();
        // The target is the opposite of the expected value, and true when the row has nullopt. The
        // menu is triggered only when the state differs, because each trigger flips the setting.
        if (w->model.sim.centra != !cas.centra.value_or(false))
            c.mnuOCentra->trigger();
        if (w->model.sim.traca != !cas.traca.value_or(false))
            c.mnuVTraca->trigger();
        // Rows that leave the boxes alone still get a known pattern, so the test can check that it
        // survives.
        posaCaselles(
            c, 0, cas.caselles1 ? inverses(*cas.caselles1) : Caselles { false, true, true });
        posaCaselles(
            c, 1, cas.caselles2 ? inverses(*cas.caselles2) : Caselles { false, true, true });
        // Both lists are set to row 3, which no example selects.
        c.lstTipusMov[0]->setCurrentRow(tipusAbans);
        c.lstTipusMov[1]->setCurrentRow(tipusAbans);
        // No row expects mode 3, so every example has to move this mark.
        c.mnuVAcceleracio->trigger();
        // Components, slow motion and the time pause are switched on here and checked again at the
        // end as settings no example may change.
        c.mnuComponents->trigger();
        c.mnuOCLenta->trigger();
        c.mnuPausaTemps->trigger();
        c.cmdComenca->click();
        // Set after the start click, so whatever starting does to the clock, the example sees 3.7.
        w->model.sim.t = tempsAbans;
        c.cmdPausa->click();
        // Paused means the start button reads "&Continua" and the timer interval is 0.
        ASSERT_EQ(c.cmdComenca->text(), QStringLiteral("&Continua"));
        ASSERT_EQ(c.Timer1->Interval(), 0);
        // Drops any messages from the setup, so only the example's own message is counted.
        missatges.clear();
    }
};

} // namespace

TEST_P(Exemples, SetsUpTheLessonAndStartsTheRun)
{
    const CasExemple &cas = GetParam();
    ASSERT_NO_FATAL_FAILURE(preparaContrari(cas));
    Controls &c = w->c;
    const Simulacio &s = w->model.sim;
    // Snapshots taken after the setup stand in for the expected value wherever a row has nullopt.
    const Caselles caselles1Abans = caselles(c, 0), caselles2Abans = caselles(c, 1);
    const bool centraAbans = s.centra, tracaAbans = s.traca;

    struct
    {
        // All fields start at -1, so if the message hook never runs, the later checks fail.
        int fila = -1, interval = -1, noBlancs = -1;
        double t = -1;
    } alMissatge;
    // The hook records the list row, timer, painted pixels and clock while the message is still
    // open.
    enMissatge = [&] {
        alMissatge = { c.lstTipusMov[0]->currentRow(), c.Timer1->Interval(),
            noBlancs(w->superficie->imatge()), s.t };
    };

    (w.get()->*cas.exemple)();

    // Exactly one message, with the exact text.
    ASSERT_EQ(missatges, QStringList { cas.missatge });
    EXPECT_EQ(alMissatge.fila, cas.filaAlMissatge);
    EXPECT_EQ(alMissatge.interval, 0) << "the run starts once the message is closed";
    // Even examples that reset time still show the old clock while their message is open.
    EXPECT_EQ(alMissatge.t, tempsAbans);
    if (cas.blancAlMissatge) {
        EXPECT_EQ(alMissatge.noBlancs, 0);
    } else {
        EXPECT_GT(alMissatge.noBlancs, 0);
    }

    EXPECT_EQ(s.dosObjectes, cas.dosObjectes);
    EXPECT_EQ(c.mnuO2Objectes->isChecked(), cas.dosObjectes);
    EXPECT_EQ(c.mnuO1Objecte->isChecked(), !cas.dosObjectes);
    // value_or with the snapshot turns nullopt into "unchanged".
    EXPECT_EQ(s.centra, cas.centra.value_or(centraAbans));
    EXPECT_EQ(c.mnuOCentra->isChecked(), s.centra);
    EXPECT_EQ(s.traca, cas.traca.value_or(tracaAbans));
    EXPECT_EQ(c.mnuVTraca->isChecked(), s.traca);

    EXPECT_EQ(c.lstTipusMov[0]->currentRow(), cas.tipus1);
    esperaDades(c, 0, cas.dades1);
    EXPECT_EQ(caselles(c, 0), cas.caselles1.value_or(caselles1Abans));
    EXPECT_EQ(c.lstTipusMov[1]->currentRow(), cas.tipus2.value_or(tipusAbans));
    if (cas.dades2)
        esperaDades(c, 1, *cas.dades2);
    EXPECT_EQ(caselles(c, 1), cas.caselles2.value_or(caselles2Abans));

    // The mode must match, along with exactly one of the four readout menu marks.
    EXPECT_EQ(static_cast<int>(s.modeValors), cas.modeValors);
    const std::array<bool, 4> marques = { c.mnuVPosicio->isChecked(), c.mnuVVelocitat->isChecked(),
        c.mnuVAcceleracio->isChecked(), c.mnuVNo->isChecked() };
    std::array<bool, 4> marquesEsperades {};
    // Builds the one-hot expected marks; for example, mode 2 gives {false, true, false, false}.
    marquesEsperades[cas.modeValors - 1] = true;
    EXPECT_EQ(marques, marquesEsperades);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(c.txtValors[n]->isVisible(), cas.lecturesVisibles[n]) << "readout " << n;

    EXPECT_EQ(s.t, cas.tempsAZero ? 0 : tempsAbans);
    // Interval 100 means the run has been started again after the message.
    EXPECT_EQ(c.Timer1->Interval(), 100);
    EXPECT_FALSE(c.cmdComenca->isEnabled());
    EXPECT_TRUE(c.cmdPausa->isEnabled());
    EXPECT_TRUE(c.cmdPara->isEnabled());

    // Left alone by every example.
    EXPECT_EQ(c.cmdComenca->text(), QStringLiteral("&Continua"));
    // Slow motion is still on, so the time step stays 0.01.
    EXPECT_DOUBLE_EQ(s.dt, 0.01);
    EXPECT_TRUE(c.mnuOCLenta->isChecked());
    EXPECT_TRUE(s.components);
    EXPECT_TRUE(c.mnuComponents->isChecked());
    EXPECT_EQ(s.variablePausa, VariablePausa::Temps);
    EXPECT_TRUE(c.txtPausa->isVisible());
}

// Each instance is named after the row's nom.
INSTANTIATE_TEST_SUITE_P(Tots, Exemples, ::testing::ValuesIn(casosExemple),
    [](const ::testing::TestParamInfo<CasExemple> &info) { return std::string(info.param.nom); });

using ExemplesEnMarxa = FinestraProva;

// Object 1 already shows "MRU" with other values typed: the example still ends with the panel's
// slots 3 to 5 at "0", empty and empty, for a motion to the right at 5 m/s.
TEST_F(ExemplesEnMarxa, MruOverTypedMruValuesStillMovesRightAt5)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    Controls &c = w->c;
    // Object 1 already shows MRU, so the example does not change the list row; the test checks
    // that it still overwrites the values.
    ASSERT_EQ(c.lstTipusMov[0]->currentRow(), 0);
    // Types 7 to 12 into object 1's six slots.
    for (int k = 0; k < 6; ++k)
        c.txtDades[k]->setText(QString::number(k + 7));
    w->mnuExMRU_Click();
    esperaDades(c, 0, { u"-20", u"12", u"5", u"0", u"", u"" });
    tick();
    // One tick advances the clock 0.1 s, so x = -20 + 5 * 0.1 = -19.5.
    EXPECT_DOUBLE_EQ(w->model.actual[1].x, -20 + 5 * 0.1);
    EXPECT_DOUBLE_EQ(w->model.actual[1].y, 12);
}

TEST_F(ExemplesEnMarxa, MruaVsTirParabolicFallTogetherWithObjectTwoOnTheYAxis)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->mnuExMUA_Click();
    const Model &m = w->model;
    // Object 2 is drawn in magenta.
    const QRgb magenta = qRgb(255, 0, 255);
    int magentaPrimerTick = 0;
    int ticks = 0;
    // Ticks until the run stops itself, with a cap of 200 ticks (20 s) so a run that never stops
    // still ends the test.
    while (w->c.Timer1->Interval() != 0 && ticks < 200) {
        tick();
        ++ticks;
        SCOPED_TRACE(ticks);
        // Both objects start at y = 80 with the same acceleration, so their heights match on every
        // tick.
        EXPECT_DOUBLE_EQ(m.actual[1].y, m.actual[2].y);
        EXPECT_EQ(m.actual[2].x, 0);
        // Horizontal motion at 30 m/s with no horizontal acceleration.
        EXPECT_NEAR(m.actual[1].x, 30 * m.sim.t, 1e-9);
        // Object 2's pixel count on the first tick is the baseline for the trace check.
        if (ticks == 1)
            magentaPrimerTick = pixelsDe(imatge(), magenta);
        if (ticks == 20) {
            // The trace keeps object 2's earlier squares all the way down the y axis.
            EXPECT_GT(pixelsDe(imatge(), magenta), 4 * magentaPrimerTick);
        }
    }
    // Thrown at 30 m/s, object 1 leaves the right edge (about 120 m) after about 4 s.
    EXPECT_EQ(w->c.Timer1->Interval(), 0);
    // The run ended because object 1 passed the right edge.
    EXPECT_GT(m.actual[1].x, m.sim.xMax);
    EXPECT_NEAR(m.sim.t, 4.0, 0.15);
}

TEST_F(ExemplesEnMarxa, McuVsMvhsKeepsObjectTwoBelowOrAboveObjectOne)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->mnuEMVHS_Click();
    const Model &m = w->model;
    // Checks the horizontal range of the centred two-object layout.
    EXPECT_EQ(m.sim.xMin, -130);
    // A whole turn and a bit: the circle fits the centred 4:3 plot, so the run never ends.
    for (int n = 1; n <= 130; ++n) {
        SCOPED_TRACE(n);
        tick();
        // The oscillator has the same amplitude and pulsation along x, so it stays directly below
        // or above object 1.
        EXPECT_DOUBLE_EQ(m.actual[2].x, m.actual[1].x);
        EXPECT_EQ(m.actual[2].y, 0);
        // Object 1 stays on the 50 m circle.
        EXPECT_NEAR(std::hypot(m.actual[1].x, m.actual[1].y), 50, 1e-9);
    }
    // Still running after the loop.
    EXPECT_EQ(w->c.Timer1->Interval(), 100);
}

TEST_F(ExemplesEnMarxa, McuVsMvhsStartedAgainGoesOnFromTheSameTime)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->mnuEMVHS_Click();
    for (int n = 0; n < 5; ++n)
        tick();
    // Five ticks of 0.1 s each.
    ASSERT_NEAR(w->model.sim.t, 0.5, 1e-12);

    // This row does not reset time, so a second click continues from t = 0.5.
    w->mnuEMVHS_Click();
    EXPECT_NEAR(w->model.sim.t, 0.5, 1e-12);
    EXPECT_EQ(w->c.Timer1->Interval(), 100);
    tick();
    EXPECT_NEAR(w->model.sim.t, 0.6, 1e-12);
    // After the next tick, t = 0.6 and the angle is 0.5 * 0.6 = 0.3 rad.
    EXPECT_NEAR(w->model.actual[1].x, 50 * std::cos(0.5 * 0.6), 1e-9);
    EXPECT_NEAR(w->model.actual[1].y, 50 * std::sin(0.5 * 0.6), 1e-9);
    // Each click shows the same lesson message again.
    ASSERT_EQ(missatges.size(), 2);
    EXPECT_EQ(missatges[0], missatges[1]);
}

// "MRU" leaves the trace, the centred axes and the check boxes as the user set them.
TEST_F(ExemplesEnMarxa, MruLeavesTraceCentringAndCheckBoxesAlone)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    Controls &c = w->c;
    // Each trigger flips a setting that starts off, so both end up switched on.
    c.mnuVTraca->trigger();
    c.mnuOCentra->trigger();
    posaCaselles(c, 0, { false, true, true });
    posaCaselles(c, 1, { false, false, true });
    w->mnuExMRU_Click();
    EXPECT_TRUE(w->model.sim.traca);
    EXPECT_TRUE(c.mnuVTraca->isChecked());
    EXPECT_TRUE(w->model.sim.centra);
    EXPECT_TRUE(c.mnuOCentra->isChecked());
    // -70 is the lower y bound the centred one-object layout gives.
    EXPECT_EQ(w->model.sim.yMin, -70) << "the one-object layout keeps the centred axes";
    EXPECT_EQ(caselles(c, 0), (Caselles { false, true, true }));
    EXPECT_EQ(caselles(c, 1), (Caselles { false, false, true }));
}

// The table of the built-in lessons is what their menu items set up: the zoom's check of which
// levels fit reads each object's law and constants from it, and they are the ones the window
// reads from its boxes and runs.
TEST_F(ExemplesEnMarxa, TheTableTheZoomReadsIsWhatEachMenuItemRuns)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    // Triggers each built-in lesson through its menu action, reached by the table's pointer to a
    // Controls member.
    for (const Exemple &e : exemplesIncorporats) {
        QAction *item = w->c.*e.menu;
        SCOPED_TRACE(item->text().toStdString());
        item->trigger();
        ASSERT_EQ(w->c.Timer1->Interval(), 100) << "the lesson runs";
        EXPECT_EQ(w->model.sim.dosObjectes, e.dosObjectes);
        // Only the slots of the objects the lesson uses are compared.
        const int objectes = e.dosObjectes ? 2 : 1;
        std::array<std::array<double, 6>, 2> constants {};
        for (int i = 0; i < objectes; ++i) {
            const ObjecteExemple &o = e.objectes[std::size_t(i)];
            EXPECT_EQ(w->c.lstTipusMov[i]->currentRow(), int(o.tipus)) << "object " << i + 1;
            // Constants derived from the table entry; each must equal the number parsed from the
            // matching box, and an empty or unreadable box counts as 0.
            constants[std::size_t(i)] = constantsExemple(o, i);
            for (int k = 0; k < 6; ++k) {
                EXPECT_EQ(constants[std::size_t(i)][std::size_t(k)],
                    convertNombre(w->c.txtDades[k + 10 * i]->text()).value_or(0))
                    << "object " << i + 1 << " box " << k + 1;
            }
        }
        // Three ticks: each object where its law, with those constants, puts it.
        for (int n = 0; n < 3; ++n) {
            tick();
            for (int i = 0; i < objectes; ++i) {
                EstatObjecte esperat;
                // Recomputes the position from the same law and constants at the window's current
                // time, then compares it with the window's object.
                ValorsFixos valors(constants[std::size_t(i)]);
                aplicaLlei(e.objectes[std::size_t(i)].tipus, w->model.sim.t, esperat, esperat, 0, 0,
                    valors);
                EXPECT_NEAR(w->model.actual[i + 1].x, esperat.x, 1e-9) << "object " << i + 1;
                EXPECT_NEAR(w->model.actual[i + 1].y, esperat.y, 1e-9) << "object " << i + 1;
            }
        }
    }
    // The whole loop must have shown three messages in total.
    EXPECT_EQ(missatges.size(), 3);
}
