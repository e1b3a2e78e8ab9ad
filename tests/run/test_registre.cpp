// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The record of a run and stepping while paused.
#include "run/botons.h"
#include "run/pausa.h"
#include "run/tick.h"
#include "support/banc.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct BancRegistre : Banc
{
    BancRegistre()
    {
        model.sim.xEix = -80;
        model.sim.xMin = -120;
        model.sim.xMax = 120;
        model.sim.yMin = -70;
        model.sim.yMax = 70;
        model.sim.dosObjectes = true;
        model.sim.modeValors = ModeValors::Velocitat;
    }
    void tick(int n = 1)
    {
        for (int k = 0; k < n; ++k)
            Timer1_Timer(ctx);
    }
    std::array<double, 6> valors(int i) const
    {
        const EstatObjecte &e = model.actual[i];
        return { e.x, e.y, e.vx, e.vy, e.ax, e.ay };
    }
    QStringList lectures() const
    {
        QStringList l { c.txtTemps->text() };
        for (QLineEdit *v : c.txtValors)
            l << v->text();
        return l;
    }
};

// Every tick of every movement type is kept as its law gave it, both objects, in order, from
// the state at time 0 on.
TEST(Registre, KeepsEveryTickAsTheLawsGaveIt)
{
    struct
    {
        int tipus;
        QStringList dades;
        std::function<std::array<double, 6>(double)> llei; // object 1's, worked out here
    } casos[] = {
        { 0, { "1", "2", "3", "-1" },
            [](double t) {
                return std::array<double, 6> { 1 + 3 * t, 2 - t, 3, -1, 0, 0 };
            } },
        { 1, { "0", "5", "2", "0", "1", "-9,8" },
            [](double t) {
                return std::array<double, 6> { 2 * t + t * t / 2, 5 - 4.9 * t * t, 2 + t, -9.8 * t,
                    1, -9.8 };
            } },
        { 2, { "0", "0", "30", "0,5", "0", "" },
            [](double t) {
                const double th = 0.5 * t;
                return std::array<double, 6> { 30 * std::cos(th), 30 * std::sin(th),
                    -15 * std::sin(th), 15 * std::cos(th), -7.5 * std::cos(th),
                    -7.5 * std::sin(th) };
            } },
        { 3, { "0", "0", "20", "1", "0", "0,1" },
            [](double t) {
                const double th = t + 0.05 * t * t, w = 1 + 0.1 * t;
                return std::array<double, 6> { 20 * std::cos(th), 20 * std::sin(th),
                    -20 * std::sin(th) * w, 20 * std::cos(th) * w,
                    -20 * std::sin(th) * 0.1 - 20 * std::cos(th) * w * w,
                    20 * std::cos(th) * 0.1 - 20 * std::sin(th) * w * w };
            } },
        { 4, { "0", "0", "30", "10", "2", "0" },
            [](double t) {
                const double th = 2 * t;
                return std::array<double, 6> { 30 * std::cos(th), 10 * std::cos(th),
                    -60 * std::sin(th), -20 * std::sin(th), -120 * std::cos(th),
                    -40 * std::cos(th) };
            } },
    };
    for (const auto &cas : casos) {
        SCOPED_TRACE(cas.tipus);
        BancRegistre b;
        b.objecte(1, cas.tipus, cas.dades);
        b.objecte(2, 0, { "0", "0", "1", "1" });
        cmdComenca_Click(b.ctx);
        b.tick(25);
        ASSERT_EQ(b.model.registre.mida(), 26u);
        for (std::size_t n = 0; n <= 25; ++n) {
            const Mostra &m = b.model.registre[n];
            const double t = n * 0.1;
            EXPECT_EQ(m.pas, static_cast<long long>(n));
            EXPECT_NEAR(m.t, t, 1e-12);
            EXPECT_TRUE(m.dosObjectes);
            const std::array<double, 6> esperat = cas.llei(m.t);
            for (int k = 0; k < 6; ++k)
                EXPECT_NEAR(m.objectes[0][k], esperat[k], 1e-9) << "tick " << n << " value " << k;
            EXPECT_NEAR(m.objectes[1][0], m.t, 1e-12);
        }
        EXPECT_EQ(b.model.registre.ultima().objectes[1], b.valors(2));
    }
}

// "Continua" goes on with the same record, a new start from 0 clears it and records the state at
// 0; one object, one set.
TEST(Registre, ContinuaAppendsAndANewStartClears)
{
    BancRegistre b;
    b.model.sim.dosObjectes = false;
    b.objecte(1, 0, { "0", "5", "5", "0" });
    cmdComenca_Click(b.ctx);
    b.tick(3);
    cmdPausa_Click(b.ctx);
    cmdComenca_Click(b.ctx);
    b.tick(2);
    ASSERT_EQ(b.model.registre.mida(), 6u);
    EXPECT_NEAR(b.model.registre.ultima().t, 0.5, 1e-12);
    EXPECT_FALSE(b.model.registre.ultima().dosObjectes);
    cmdPara_Click(b.ctx);
    b.objecte(1, 0, { "7", "5", "5", "0" });
    cmdComenca_Click(b.ctx);
    ASSERT_EQ(b.model.registre.mida(), 1u);
    EXPECT_EQ(b.model.registre[0].t, 0);
    EXPECT_EQ(b.model.registre[0].objectes[0][0], 7) << "the new run's state at 0";
    b.tick();
    EXPECT_EQ(b.model.registre.mida(), 2u);
}

TEST(Registre, KeepsTheNewestTicksWithinItsCapacity)
{
    Registre r(3);
    for (int n = 0; n < 5; ++n)
        r.afegeix(Mostra { double(n), false, {} });
    ASSERT_EQ(r.mida(), 3u);
    EXPECT_EQ(r[0].t, 2);
    EXPECT_EQ(r.ultima().t, 4);
    const unsigned long v = r.versio();
    r.treuUltima();
    EXPECT_EQ(r.ultima().t, 3);
    EXPECT_NE(r.versio(), v);
}

// A step forward is a tick; a step back returns to the same state and readouts, and takes the
// undone tick out of the record. The run stays paused.
TEST(Pas, ForwardThenBackReturnsToTheSameStateAndReadouts)
{
    BancRegistre b;
    b.objecte(1, 2, { "0", "0", "30", "0,5", "0", "" });
    b.objecte(2, 4, { "0", "0", "30", "10", "2", "0" });
    cmdComenca_Click(b.ctx);
    b.tick(7);
    cmdPausa_Click(b.ctx);
    const auto abans1 = b.valors(1), abans2 = b.valors(2);
    const QStringList lectures = b.lectures();
    const double t = b.model.sim.t;
    const std::size_t mida = b.model.registre.mida();
    EXPECT_TRUE(passaEndavant(b.ctx));
    EXPECT_NEAR(b.model.sim.t, t + 0.1, 1e-12);
    EXPECT_EQ(b.model.registre.mida(), mida + 1);
    EXPECT_NE(b.valors(1), abans1);
    EXPECT_TRUE(passaEnrere(b.ctx));
    EXPECT_NEAR(b.model.sim.t, t, 1e-12);
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(b.valors(1)[k], abans1[k], 1e-12);
        EXPECT_NEAR(b.valors(2)[k], abans2[k], 1e-12);
    }
    EXPECT_EQ(b.lectures(), lectures);
    EXPECT_EQ(b.model.registre.mida(), mida);
    EXPECT_EQ(b.estat(), "paused");
    EXPECT_TRUE(b.missatges.isEmpty());
}

// A step is one tick of the current dt: slow motion and inverted time change it.
TEST(Pas, HonoursInvertedTimeAndSlowMotion)
{
    struct
    {
        bool lenta, invertit;
        double dt;
    } casos[] = { { false, false, 0.1 }, { true, false, 0.01 }, { false, true, -0.1 },
        { true, true, -0.01 } };
    for (const auto &cas : casos) {
        BancRegistre b;
        b.objecte(1, 0, { "0", "5", "5", "0" });
        b.objecte(2, 0, { "0", "0", "1", "0" });
        if (cas.lenta)
            mnuOCLenta_Click(b.ctx);
        if (cas.invertit)
            mnuOTInvertit_Click(b.ctx);
        cmdComenca_Click(b.ctx);
        b.tick(3);
        cmdPausa_Click(b.ctx);
        const double t = b.model.sim.t;
        passaEndavant(b.ctx);
        EXPECT_NEAR(b.model.sim.t, t + cas.dt, 1e-12);
        EXPECT_NEAR(b.model.actual[1].x, 5 * (t + cas.dt), 1e-9);
        passaEnrere(b.ctx);
        passaEnrere(b.ctx);
        EXPECT_NEAR(b.model.sim.t, t - cas.dt, 1e-12);
        EXPECT_NEAR(b.model.actual[1].x, 5 * (t - cas.dt), 1e-9);
        EXPECT_EQ(b.estat(), "paused");
    }
}

// Only while paused: a running or stopped program is not stepped.
TEST(Pas, OnlyWhilePaused)
{
    BancRegistre b;
    b.objecte(1, 0, { "0", "5", "5", "0" });
    EXPECT_FALSE(passaEndavant(b.ctx));
    cmdComenca_Click(b.ctx);
    b.tick();
    EXPECT_FALSE(passaEndavant(b.ctx));
    EXPECT_FALSE(passaEnrere(b.ctx));
    EXPECT_NEAR(b.model.sim.t, 0.1, 1e-12);
    EXPECT_EQ(b.model.registre.mida(), 2u);
}

// A tick whose computation failed for an object keeps no values of that object: the object 1
// case is the one a student meets (a typo, the message, the box corrected, "Continua"), the
// object 2 case a run paused by its error with object 1 still computed. No row at 0 when the
// state at 0 cannot be computed.
TEST(Registre, AFailedComputationLeavesNoValues)
{
    struct
    {
        int objecte; // the one with the bad box
        int caixa;
        const char *dolent, *bo;
    } casos[] = { { 1, 3, "5,5x", "30" }, { 2, 2, "abc", "2" } };
    for (const auto &cas : casos) {
        SCOPED_TRACE(cas.objecte);
        BancRegistre b;
        b.objecte(1, 1, { "2", "0", "0", "30", "0", "-9,8" });
        b.objecte(2, 0, { "0", "30", "2", "0" });
        QLineEdit *caixa = b.c.txtDades[cas.caixa + 10 * (cas.objecte - 1)];
        caixa->setText(QString::fromLatin1(cas.dolent));
        cmdComenca_Click(b.ctx);
        EXPECT_TRUE(b.model.registre.buit()) << "no row at 0";
        b.tick();
        ASSERT_EQ(b.estat(), "paused by error");
        ASSERT_EQ(b.missatges.size(), 1);
        caixa->setText(QString::fromLatin1(cas.bo));
        cmdComenca_Click(b.ctx);
        b.tick(3);
        const Registre &r = b.model.registre;
        ASSERT_EQ(r.mida(), 4u);
        EXPECT_FALSE(r[0].te(cas.objecte - 1));
        EXPECT_EQ(r[0].te(2 - cas.objecte), true) << "the other object was computed";
        for (std::size_t n = 1; n < r.mida(); ++n) {
            const double t = r[n].t;
            ASSERT_TRUE(r[n].te(0) && r[n].te(1));
            const std::array<double, 6> u { 2, 30 * t - 4.9 * t * t, 0, 30 - 9.8 * t, 0, -9.8 };
            const std::array<double, 6> d { 2 * t, 30, 2, 0, 0, 0 };
            for (int k = 0; k < 6; ++k) {
                EXPECT_NEAR(r[n].objectes[0][k], u[k], 1e-9) << n << " " << k;
                EXPECT_NEAR(r[n].objectes[1][k], d[k], 1e-9) << n << " " << k;
            }
        }
    }
}

// The state at 0 is computed silently: nothing shown, drawn or changed, even where the tick
// would show a message (over the angular-velocity limit) and replace a text.
TEST(Registre, TheStateAtZeroIsComputedSilently)
{
    BancRegistre b;
    b.objecte(1, 2, { "0", "0", "30", "20", "0", "" });
    b.objecte(2, 0, { "1", "2", "3", "4" });
    cmdComenca_Click(b.ctx);
    const std::size_t figures = b.g.figures.size();
    ASSERT_EQ(b.model.registre.mida(), 1u);
    EXPECT_TRUE(b.missatges.isEmpty());
    EXPECT_EQ(b.c.txtDades[3]->text(), QStringLiteral("20"));
    EXPECT_EQ(b.g.figures.size(), figures);
    // The over-limit speed reads as the "1" the first tick puts in its place.
    const Mostra &m = b.model.registre[0];
    EXPECT_EQ(m.t, 0);
    EXPECT_NEAR(m.objectes[0][0], 30, 1e-12);
    EXPECT_NEAR(m.objectes[0][3], 30, 1e-12);
    EXPECT_EQ(m.objectes[1], (std::array<double, 6> { 1, 2, 3, 4, 0, 0 }));
}

// Whatever the steps, the record holds exactly the ticks from the start to the current one, in
// order, each as a plain run gives it; a step back past the start leaves none.
TEST(Pas, RandomStepsKeepExactlyTheTicksOfAPlainRun)
{
    for (const bool dos : { false, true }) {
        SCOPED_TRACE(dos);
        BancRegistre b;
        b.model.sim.dosObjectes = dos;
        b.objecte(1, 0, { "0", "50", "1", "0" });
        b.objecte(2, 1, { "0", "0", "0", "0", "0,1", "0,2" });
        cmdComenca_Click(b.ctx);
        b.tick(100);
        cmdPausa_Click(b.ctx);
        long long pas = 100;
        std::uint32_t llavor = 12345;
        auto aleatori = [&] {
            llavor = llavor * 1664525u + 1013904223u;
            return llavor >> 16;
        };
        for (int n = 0; n < 3000; ++n) {
            // Now and then a long way back, past the start.
            // Within the plot: between 5 s before the start and 30 s after it.
            const bool enrere = n % 500 == 250 || (pas > -50 && (pas > 300 || aleatori() % 2 == 0));
            const int passos = n % 500 == 250 ? 120 : 1;
            for (int k = 0; k < passos; ++k) {
                ASSERT_TRUE(enrere ? passaEnrere(b.ctx) : passaEndavant(b.ctx))
                    << "step " << n << " at " << pas << ": " << b.estat() << " x "
                    << b.model.actual[1].x << " y " << b.model.actual[1].y << " xEix "
                    << b.model.sim.xEix;
                pas += enrere ? -1 : 1;
            }
            ASSERT_EQ(b.model.pas, pas);
            const Registre &r = b.model.registre;
            ASSERT_EQ(r.mida(), static_cast<std::size_t>(std::max(pas + 1, 0ll))) << "step " << n;
            if (r.buit())
                continue;
            // The whole record now and then, its end every time.
            const std::size_t desDe = n % 100 == 0 ? 0 : r.mida() - 1;
            for (std::size_t q = desDe; q < r.mida(); ++q) {
                const double t = q * 0.1;
                ASSERT_EQ(r[q].pas, static_cast<long long>(q));
                ASSERT_NEAR(r[q].t, t, 1e-9);
                ASSERT_NEAR(r[q].objectes[0][0], t, 1e-9);
                if (dos) {
                    ASSERT_NEAR(r[q].objectes[1][0], 0.05 * t * t, 1e-9);
                    ASSERT_NEAR(r[q].objectes[1][1], 0.1 * t * t, 1e-9);
                }
            }
        }
        EXPECT_EQ(b.estat(), "paused");
        EXPECT_TRUE(b.missatges.isEmpty());
    }
}

// A step back crosses an automatic pause's value without firing it; a step forward is a tick
// and fires it.
TEST(Pas, AStepBackTestsNoPause)
{
    struct
    {
        VariablePausa variable;
        const char *valor;
    } casos[] = { { VariablePausa::Temps, "0,75" }, { VariablePausa::Y, "1" },
        { VariablePausa::X, "1,5" }, { VariablePausa::Vy, "-2" } };
    for (const auto &cas : casos) {
        SCOPED_TRACE(cas.valor);
        BancRegistre b;
        b.model.sim.dosObjectes = false;
        // Up at 5 m/s, 2 m/s across.
        b.objecte(1, 1, { "0", "0", "2", "5", "0", "-10" });
        cmdComenca_Click(b.ctx);
        b.tick(10);
        cmdPausa_Click(b.ctx);
        b.c.txtPausa->setText(QString::fromLatin1(cas.valor));
        txtPausa_Change(b.ctx);
        b.model.sim.variablePausa = cas.variable;
        for (int k = 0; k < 9; ++k)
            ASSERT_TRUE(passaEnrere(b.ctx));
        EXPECT_EQ(b.model.sim.variablePausa, cas.variable) << "still armed";
        EXPECT_EQ(b.estat(), "paused");
        for (int k = 0; k < 9 && b.model.sim.variablePausa != VariablePausa::Res; ++k)
            ASSERT_TRUE(passaEndavant(b.ctx));
        EXPECT_EQ(b.model.sim.variablePausa, VariablePausa::Res)
            << "the steps forward reach the pause";
    }
}

} // namespace
