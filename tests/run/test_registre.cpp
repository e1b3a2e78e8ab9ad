// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The record of a run and stepping while paused.
#include "run/botons.h"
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

// Every tick of every movement type is kept as its law gave it, both objects, in order.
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
        ASSERT_EQ(b.model.registre.mida(), 25u);
        for (std::size_t n = 0; n < 25; ++n) {
            const Mostra &m = b.model.registre[n];
            const double t = (n + 1) * 0.1;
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

// "Continua" goes on with the same record, a new start from 0 clears it; one object, one set.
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
    ASSERT_EQ(b.model.registre.mida(), 5u);
    EXPECT_NEAR(b.model.registre.ultima().t, 0.5, 1e-12);
    EXPECT_FALSE(b.model.registre.ultima().dosObjectes);
    cmdPara_Click(b.ctx);
    cmdComenca_Click(b.ctx);
    EXPECT_TRUE(b.model.registre.buit());
    b.tick();
    EXPECT_EQ(b.model.registre.mida(), 1u);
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
    EXPECT_EQ(b.model.registre.mida(), 1u);
}

} // namespace
