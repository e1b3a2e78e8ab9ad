// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "finestra_prova.h"

#include <array>
#include <ostream>

namespace {

using Disposicio = FinestraProva;

// Gathers the widgets that belong to object 2: slot 1 of each per-object widget array, plus the
// parameter labels and fields at indices 10 to 15. Tests check visibility on every item in the
// list, and the widget's class name is printed on failure.
std::vector<QWidget *> controlsObjecte2(const Controls &c)
{
    std::vector<QWidget *> v = { c.lblObjecte[1], c.lstTipusMov[1], c.FraParametres[1],
        c.fraVisualitzacio[1], c.chkPosicio[1], c.chkVelocitat[1], c.chkAcceleracio[1] };
    // The range k = 10..15 gives six label/field pairs, so the vector holds 7 + 12 = 19 widgets.
    for (int k = 10; k < 16; ++k) {
        v.push_back(c.lblParam[k]);
        v.push_back(c.txtDades[k]);
    }
    return v;
}

// Returns the visibility of the four readout boxes in index order, so the result can be compared
// directly with Pas::visibles.
std::array<bool, 4> lecturesVisibles(const Controls &c)
{
    return { c.txtValors[0]->isVisible(), c.txtValors[1]->isVisible(), c.txtValors[2]->isVisible(),
        c.txtValors[3]->isVisible() };
}

// Returns the check state of the readout menu items as position, velocity, acceleration, then
// "none". Index 3 is the "none" item, which is what the mapping in the readout test relies on.
std::array<bool, 4> marquesLectura(const Controls &c)
{
    return { c.mnuVPosicio->isChecked(), c.mnuVVelocitat->isChecked(),
        c.mnuVAcceleracio->isChecked(), c.mnuVNo->isChecked() };
}

} // namespace

// Switches between two objects, one object and two objects during a running simulation. It checks
// that object 2's panel appears and disappears, and that edits made while it was shown survive
// being hidden.
TEST_F(Disposicio, TwoObjectsShowObjectTwoAndOneObjectHidesItKeepingWhatItHolds)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    Controls &c = w->c;
    const Simulacio &s = w->model.sim;
    c.cmdComenca->click();
    tick();
    // The time is taken after one tick so that the end of the test can show that layout changes
    // neither advance nor reset the run.
    const double t = s.t;

    c.mnuO2Objectes->trigger();
    EXPECT_TRUE(s.dosObjectes);
    EXPECT_TRUE(c.mnuO2Objectes->isChecked());
    EXPECT_FALSE(c.mnuO1Objecte->isChecked());
    // With two objects the axis sits 70 units past xMin. With one object it sits 40 units past
    // xMin, as checked further down.
    EXPECT_EQ(s.xEix, s.xMin + 70);
    for (QWidget *wd : controlsObjecte2(c))
        EXPECT_TRUE(wd->isVisible()) << wd->metaObject()->className();

    // These edits are made while object 2 is visible. After hiding the panel and showing it again,
    // each edit must still be there.
    c.lstTipusMov[1]->setCurrentRow(4);
    c.txtDades[12]->setText(QStringLiteral("12,5"));
    c.chkVelocitat[1]->setChecked(true);
    c.chkPosicio[1]->setChecked(false);

    c.mnuO1Objecte->trigger();
    EXPECT_FALSE(s.dosObjectes);
    EXPECT_TRUE(c.mnuO1Objecte->isChecked());
    EXPECT_FALSE(c.mnuO2Objectes->isChecked());
    EXPECT_EQ(s.xEix, s.xMin + 40);
    for (QWidget *wd : controlsObjecte2(c))
        EXPECT_FALSE(wd->isVisible()) << wd->metaObject()->className();
    EXPECT_TRUE(c.lblObjecte[0]->isVisible());
    EXPECT_TRUE(c.FraParametres[0]->isVisible());

    c.mnuO2Objectes->trigger();
    for (QWidget *wd : controlsObjecte2(c))
        EXPECT_TRUE(wd->isVisible()) << wd->metaObject()->className();
    EXPECT_EQ(c.lstTipusMov[1]->currentRow(), 4);
    // Choosing row 4 relabels parameter 12. Field 11 was never edited here, and it is expected to
    // read "55".
    EXPECT_EQ(c.lblParam[12]->text(), QStringLiteral("Amplit.x"));
    EXPECT_EQ(c.txtDades[12]->text(), QStringLiteral("12,5"));
    EXPECT_EQ(c.txtDades[11]->text(), QStringLiteral("55"));
    EXPECT_FALSE(c.chkPosicio[1]->isChecked());
    EXPECT_TRUE(c.chkVelocitat[1]->isChecked());

    // The run goes on in the new layout.
    EXPECT_EQ(s.t, t);
    // A timer interval of 100 with Start disabled and Pause enabled means the run is still going
    // after all three layout switches.
    EXPECT_EQ(c.Timer1->Interval(), 100);
    EXPECT_FALSE(c.cmdComenca->isEnabled());
    EXPECT_TRUE(c.cmdPausa->isEnabled());
}

// Readout boxes 2 and 3 belong to object 2: a layout change shows them only when a readout is
// chosen, and only "No mostrar valors" hides boxes 0 and 1.
TEST_F(Disposicio, ReadoutBoxesFollowTheLayoutAndTheChosenReadout)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    Controls &c = w->c;
    // Each step names one menu action to trigger. It then gives the expected visibility of the
    // four boxes and the expected modeValors (0 none, 1 position, 2 velocity, 3 acceleration).
    struct Pas
    {
        const char *accio;
        QAction *item;
        std::array<bool, 4> visibles;
        int modeValors;
    };
    // The steps run in order, and each one starts from the state the previous step left behind.
    // Triggering velocity twice must keep it chosen. Going to one object keeps mode 2 but hides
    // boxes 2 and 3.
    const Pas passos[] = {
        { "two objects, no readouts", c.mnuO2Objectes, { false, false, false, false }, 0 },
        { "velocity, two objects", c.mnuVVelocitat, { true, true, true, true }, 2 },
        { "velocity again", c.mnuVVelocitat, { true, true, true, true }, 2 },
        { "one object", c.mnuO1Objecte, { true, true, false, false }, 2 },
        { "acceleration, one object", c.mnuVAcceleracio, { true, true, false, false }, 3 },
        { "two objects", c.mnuO2Objectes, { true, true, true, true }, 3 },
        { "no readouts", c.mnuVNo, { false, false, false, false }, 0 },
        { "one object, no readouts", c.mnuO1Objecte, { false, false, false, false }, 0 },
        { "position, one object", c.mnuVPosicio, { true, true, false, false }, 1 },
        { "no readouts, one object", c.mnuVNo, { false, false, false, false }, 0 },
    };
    for (const Pas &p : passos) {
        SCOPED_TRACE(p.accio);
        p.item->trigger();
        EXPECT_EQ(lecturesVisibles(c), p.visibles);
        EXPECT_EQ(static_cast<int>(w->model.sim.modeValors), p.modeValors);
        std::array<bool, 4> marca {};
        // Maps a mode to its menu index. Mode 0 marks index 3 ("none"), and modes 1 to 3 mark
        // indices 0 to 2; for example, mode 2 marks velocity at index 1. Exactly one item is
        // expected to be checked.
        marca[p.modeValors == 0 ? 3 : p.modeValors - 1] = true;
        EXPECT_EQ(marquesLectura(c), marca);
    }
}

// After one tick, choosing velocity and then "none" must leave the plot identical pixel for pixel.
TEST_F(Disposicio, ReadoutChoiceDoesNotTouchThePlot)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->c.cmdComenca->click();
    tick();
    const QImage abans = imatge();
    w->c.mnuVVelocitat->trigger();
    w->c.mnuVNo->trigger();
    EXPECT_EQ(diferents(imatge(), abans), 0);
}

// The window starts with both options off. The first pass therefore expects each trigger to turn
// both the mark and the model flag on, and the second pass expects both off.
TEST_F(Disposicio, ComponentsAndTraceToggleTheirMarkAndFlagTogether)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    Controls &c = w->c;
    const Simulacio &s = w->model.sim;
    for (bool esperat : { true, false }) {
        c.mnuComponents->trigger();
        EXPECT_EQ(c.mnuComponents->isChecked(), esperat);
        EXPECT_EQ(s.components, esperat);
        c.mnuVTraca->trigger();
        EXPECT_EQ(c.mnuVTraca->isChecked(), esperat);
        EXPECT_EQ(s.traca, esperat);
    }
}

namespace {

// A drawing option chosen in the middle of a run with the trace on.
struct OpcioDibuix
{
    // Used both as the generated test name and as the printed parameter, so it must be a valid
    // test-name identifier.
    const char *nom;
    // When true, the test switches to two objects before the run starts.
    bool dosObjectes;
    // The option applied in the middle of the run.
    std::function<void(Controls &)> tria;
};

// GoogleTest uses this overload to print the parameter by its name in failure messages.
void PrintTo(const OpcioDibuix &o, std::ostream *os)
{
    *os << o.nom;
}

// Each entry becomes one instantiated test. Components appears twice, once with one object and
// once with two.
const OpcioDibuix opcionsDibuix[] = {
    { "Components", false,
        [](Controls &c) {
            c.mnuComponents->trigger();
        } },
    { "Traca", false,
        [](Controls &c) {
            c.mnuVTraca->trigger();
        } },
    { "posicio1", false,
        [](Controls &c) {
            c.chkPosicio[0]->click();
        } },
    { "velocitat1", false,
        [](Controls &c) {
            c.chkVelocitat[0]->click();
        } },
    { "acceleracio1", false,
        [](Controls &c) {
            c.chkAcceleracio[0]->click();
        } },
    { "ComponentsDosObjectes", true,
        [](Controls &c) {
            c.mnuComponents->trigger();
        } },
    { "posicio2", true,
        [](Controls &c) {
            c.chkPosicio[1]->click();
        } },
    { "velocitat2", true,
        [](Controls &c) {
            c.chkVelocitat[1]->click();
        } },
    { "acceleracio2", true,
        [](Controls &c) {
            c.chkAcceleracio[1]->click();
        } },
};

class OpcionsDibuix : public FinestraProva, public ::testing::WithParamInterface<OpcioDibuix>
{
};

// Exact colours counted by pixelsDe. Before the option is applied, the test needs each one to be
// present on the plot.
const QRgb blau = qRgb(0, 0, 255);
const QRgb vermell = qRgb(255, 0, 0);
const QRgb magenta = qRgb(255, 0, 255);

} // namespace

// The test turns the trace on, checks velocity for both objects and runs five ticks. It then
// applies the option and expects the plot to be back to bare axes while the timer keeps running,
// with drawing resuming on the next tick.
TEST_P(OpcionsDibuix, ClearsThePlotAndTheTraceLeavingOnlyTheAxes)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    Controls &c = w->c;
    if (GetParam().dosObjectes)
        c.mnuO2Objectes->trigger();
    c.mnuVTraca->trigger();
    c.chkVelocitat[0]->setChecked(true);
    c.chkVelocitat[1]->setChecked(true);
    // The axes-only reference is captured before the run starts.
    const QImage eixos = nomesEixos();
    c.cmdComenca->click();
    for (int n = 0; n < 5; ++n)
        tick();
    const QImage ambObjectes = imatge();
    ASSERT_GT(pixelsDe(ambObjectes, blau), 0);
    ASSERT_GT(pixelsDe(ambObjectes, vermell), 0);
    // Magenta is only required when two objects are drawn.
    if (GetParam().dosObjectes) {
        ASSERT_GT(pixelsDe(ambObjectes, magenta), 0);
    }

    GetParam().tria(c);

    EXPECT_EQ(diferents(imatge(), eixos), 0);
    EXPECT_EQ(c.Timer1->Interval(), 100) << "the run goes on";
    tick();
    EXPECT_GT(diferents(imatge(), eixos), 0) << "the objects come back at the next tick";
}

// Test names come from nom, giving names such as
// Totes/OpcionsDibuix.ClearsThePlotAndTheTraceLeavingOnlyTheAxes/posicio2.
INSTANTIATE_TEST_SUITE_P(Totes, OpcionsDibuix, ::testing::ValuesIn(opcionsDibuix),
    [](const ::testing::TestParamInfo<OpcioDibuix> &info) { return std::string(info.param.nom); });

// A new window shape gives new coordinates in the layout in force, on a cleared plot.
TEST_F(Disposicio, ResizingClearsThePlotAndKeepsTheLayout)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->c.mnuO2Objectes->trigger();
    w->c.cmdComenca->click();
    tick();
    tick();

    // This sets the client geometry. The expected xMax is derived from the frame geometry, which
    // includes the window decoration.
    w->setGeometry(QRect(10, 40, 720, 720));

    const Simulacio &s = w->model.sim;
    EXPECT_TRUE(s.dosObjectes);
    EXPECT_TRUE(w->c.lblObjecte[1]->isVisible());
    const double ample = double(w->frameGeometry().width()) / w->frameGeometry().height();
    // xMax is 150 times the frame's aspect ratio minus 80. For example, a square frame (aspect 1)
    // gives 70.
    EXPECT_NEAR(s.xMax, 150 * ample - 80, 1e-3);
    EXPECT_EQ(s.xEix, s.xMin + 70);
    const QImage despres = imatge();
    // After the resize the plot must hold nothing but the axes, even though two ticks had drawn on
    // it.
    EXPECT_EQ(diferents(despres, nomesEixos()), 0);
    EXPECT_EQ(w->c.Timer1->Interval(), 100);
}

// Coming back to the window (here: hidden and shown again) keeps two objects and the picture.
TEST_F(Disposicio, ShowingTheWindowAgainKeepsTheLayoutAndThePicture)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->c.mnuO2Objectes->trigger();
    w->c.cmdComenca->click();
    tick();
    const QImage abans = imatge();

    // Hiding and showing again stands in for returning to the window. processEvents lets the show
    // events run before the checks.
    w->hide();
    w->show();
    QCoreApplication::processEvents();

    EXPECT_TRUE(w->model.sim.dosObjectes);
    EXPECT_TRUE(w->c.mnuO2Objectes->isChecked());
    EXPECT_TRUE(w->c.lstTipusMov[1]->isVisible());
    EXPECT_EQ(diferents(imatge(), abans), 0);
}
