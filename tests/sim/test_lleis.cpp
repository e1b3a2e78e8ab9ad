// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "sim/lleis.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace {

// The window around a law, with slots given as numbers or missing (a text that cannot be read).
struct EntornProva : EntornLlei
{
    // An empty slot stands for a text that cannot be read: `slot` throws ErrorCalcul for it, so a
    // test can make any single read fail.
    std::array<std::optional<double>, 6> slots;
    // Every index asked for, in call order, including a read that then throws, because the index
    // is pushed before the check.
    std::vector<int> llegits;
    // Each hook bumps its own counter, so a test can tell whether a law asked for the check, the
    // speed warning or free mode, and how often.
    int comprovacionsMCU = 0;
    int excessos = 0;
    int lliures = 0;

    // Records `k` first, so `llegits` also shows the read that failed.
    double slot(int k) override
    {
        llegits.push_back(k);
        if (!slots[k])
            throw ErrorCalcul("buit");
        return *slots[k];
    }
    void comprovaMCU() override { ++comprovacionsMCU; }
    void excesMCUA() override { ++excessos; }
    void modeLliure() override { ++lliures; }
};

// `tipus` is an int so the table can use the enum constants directly; it is cast back when the law
// is applied.
struct CasLlei
{
    const char *nom;
    int tipus;
    std::array<double, 6> slots;
    double t;
    std::array<double, 6> esperat; // x, y, vx, vy, ax, ay
};

void PrintTo(const CasLlei &c, std::ostream *os)
{
    *os << c.nom;
}

class Llei : public ::testing::TestWithParam<CasLlei>
{
};

// The law gets a default current and previous state and 0, 0 for the two trailing numbers, so only
// the slots and `t` decide the six fields.
TEST_P(Llei, ValuesWorkedOutByHand)
{
    const CasLlei c = GetParam();
    EntornProva en;
    for (int k = 0; k < 6; ++k)
        en.slots[k] = c.slots[k];
    EstatObjecte e, ant;
    aplicaLlei(static_cast<TipusMoviment>(c.tipus), c.t, e, ant, 0, 0, en);
    const double got[6] = { e.x, e.y, e.vx, e.vy, e.ax, e.ay };
    for (int n = 0; n < 6; ++n)
        EXPECT_NEAR(got[n], c.esperat[n], 1e-9) << "field " << n;
}

const double pi = 4 * std::atan(1.0);

// MCU_quarter_turn traced: θ = 0.5·π = π/2, so x = 20 + 30·cos θ = 20, y = 30, vx = -30·0.5·sin θ
// = -15, ay = -30·0.25 = -7.5. In MVHS_at_zero_phase, x = 20 + 30 = 50 and ax = -0.8²·30 = -19.2.
INSTANTIATE_TEST_SUITE_P(SixTypes, Llei,
    ::testing::Values(
        CasLlei { "MRU_at_0_1", MRU, { 5, 0, 5, 0, 0, 0 }, 0.1, { 5.5, 0, 5, 0, 0, 0 } },
        CasLlei { "MRU_backwards", MRU, { 0, 5, -2, 3, 0, 0 }, -2, { 4, -1, -2, 3, 0, 0 } },
        CasLlei { "MUA_at_2", MUA, { 1, 2, 3, 4, 1, -9.8 }, 2,
            { 1 + 6 + 2, 2 + 8 - 19.6, 5, 4 - 19.6, 1, -9.8 } },
        CasLlei {
            "MCU_quarter_turn", MCU, { 20, 0, 30, 0.5, 0, 0 }, pi, { 20, 30, -15, 0, 0, -7.5 } },
        CasLlei { "MCU_with_phase", MCU, { 0, 0, 10, 1, pi / 2, 0 }, 0, { 0, 10, -10, 0, 0, -10 } },
        CasLlei { "MCUA_at_2", MCUA, { 0, 0, 10, 1, 0, 0.5 }, 2,
            // theta = 2 + 1 = 3 rad, omega = 2 rad/s
            { 10 * std::cos(3.0), 10 * std::sin(3.0), -20 * std::sin(3.0), 20 * std::cos(3.0),
                -5 * std::sin(3.0) - 40 * std::cos(3.0), 5 * std::cos(3.0) - 40 * std::sin(3.0) } },
        CasLlei { "MVHS_at_zero_phase", MVHS, { 20, 35, 30, 0, 0.8, 0 }, 0,
            { 50, 35, 0, 0, -30 * 0.64, 0 } },
        CasLlei { "MVHS_along_a_slant", MVHS, { 0, 0, 3, 4, 2, 0 }, pi / 4,
            // theta = pi/2: at the centre, fastest
            { 0, 0, -6, -8, 0, 0 } }));

// Lliure ignores `t` (123) and reads no slot. It differences the given point (3, 2) against `ant`
// over 0.25 s: vx = (3 - 1)/0.25 = 8 and ax = (8 - 4)/0.25 = 16.
TEST(Llei, LliureDifferencesOverAQuarterSecond)
{
    EntornProva en;
    EstatObjecte ant;
    ant.x = 1;
    ant.y = 2;
    ant.vx = 4;
    ant.vy = 0;
    EstatObjecte e;
    aplicaLlei(Lliure, 123, e, ant, 3, 2, en);
    EXPECT_EQ(en.lliures, 1);
    EXPECT_TRUE(en.llegits.empty());
    EXPECT_DOUBLE_EQ(e.x, 3);
    EXPECT_DOUBLE_EQ(e.vx, 8);
    EXPECT_DOUBLE_EQ(e.ax, 16);
    EXPECT_DOUBLE_EQ(e.vy, 0);
    EXPECT_DOUBLE_EQ(e.ay, 0);
}

// Only a read of an empty slot can throw, so passing here means MRU reads at most slots 0 to 3 and
// MCU at most 0 to 4.
TEST(Llei, UnreadSlotsMayBeAnything)
{
    // MRU never reads slots 4 and 5; MCU never slot 5.
    struct
    {
        int tipus;
        std::vector<int> buits;
    } casos[] = { { MRU, { 4, 5 } }, { MCU, { 5 } } };
    for (const auto &c : casos) {
        EntornProva en;
        for (int k = 0; k < 6; ++k)
            en.slots[k] = 1.0;
        for (int k : c.buits)
            en.slots[k].reset();
        EstatObjecte e;
        EXPECT_NO_THROW(
            aplicaLlei(static_cast<TipusMoviment>(c.tipus), 1, e, EstatObjecte {}, 0, 0, en))
            << c.tipus;
    }
}

// Each field is written as soon as it is computed, so an exception leaves earlier fields set and
// later ones untouched. Here x = 1 + 3·1 + 5·1²/2 = 6.5, while y and vx keep -7 and -8.
TEST(Llei, FailurePartWayKeepsOnlyTheFieldsAlreadyAssigned)
{
    // MUA with slot 5 (ay) unreadable: x is assigned, y fails.
    EntornProva en;
    en.slots = { 1, 2, 3, 4, 5, std::nullopt };
    EstatObjecte e;
    e.y = -7;
    e.vx = -8;
    EXPECT_THROW(aplicaLlei(MUA, 1, e, EstatObjecte {}, 0, 0, en), ErrorCalcul);
    EXPECT_DOUBLE_EQ(e.x, 1 + 3 + 2.5);
    EXPECT_DOUBLE_EQ(e.y, -7);
    EXPECT_DOUBLE_EQ(e.vx, -8);

    // MVHS with slot 1 (yc) unreadable: x is assigned before y needs it.
    EntornProva en2;
    // MVHS at t = 0: x = 20 + 30·cos 0 = 50 is written before y needs the unreadable slot 1.
    en2.slots = { 20, std::nullopt, 30, 0, 0.8, 0 };
    EstatObjecte e2;
    EXPECT_THROW(aplicaLlei(MVHS, 0, e2, EstatObjecte {}, 0, 0, en2), ErrorCalcul);
    EXPECT_DOUBLE_EQ(e2.x, 50);
    EXPECT_DOUBLE_EQ(e2.y, 0);
}

// Each case pushes one result past the double range, for example x = 1e300·1e10 for MRU. The law
// must throw, and no infinite value may be left in the state.
TEST(Llei, OverflowIsAFailure)
{
    struct
    {
        int tipus;
        std::array<double, 6> slots;
        double t;
    } casos[] = {
        { MRU, { 0, 0, 1e300, 0, 0, 0 }, 1e10 },
        { MUA, { 0, 0, 0, 0, 1e300, 0 }, 1e10 },
        { MCU, { 0, 0, 1, 1e300, 0, 0 }, 1e10 },
        { MCUA, { 0, 0, 1, 0, 0, 1e300 }, 1e10 },
        { MVHS, { 0, 0, 1, 1, 1e200, 0 }, 1 },
    };
    for (const auto &c : casos) {
        EntornProva en;
        for (int k = 0; k < 6; ++k)
            en.slots[k] = c.slots[k];
        EstatObjecte e;
        EXPECT_THROW(
            aplicaLlei(static_cast<TipusMoviment>(c.tipus), c.t, e, EstatObjecte {}, 0, 0, en),
            ErrorCalcul)
            << c.tipus;
        for (double v : { e.x, e.y, e.vx, e.vy, e.ax, e.ay })
            EXPECT_TRUE(std::isfinite(v));
    }
}

// With slots ω0 = 10 and α = 1, ω = 10 + t. The warning fires only strictly above 15, and the
// state is still filled in afterwards.
TEST(Llei, McuaSpeedCheckFiresAboveFifteenAndStillComputes)
{
    // omega = 10 + t: 15 at t = 5 is not over the limit, 15.1 is.
    for (double t : { 4.9, 5.0, 5.1 }) {
        EntornProva en;
        en.slots = { 0, 0, 10, 10, 0, 1 };
        EstatObjecte e;
        aplicaLlei(MCUA, t, e, EstatObjecte {}, 0, 0, en);
        EXPECT_EQ(en.excessos, t > 5 ? 1 : 0) << t;
        // θ = ω0·t + α·t²/2 with phase 0, so vx = -r·ω·sin θ with r = 10.
        const double th = 10 * t + t * t / 2;
        EXPECT_NEAR(e.vx, -10 * std::sin(th) * (10 + t), 1e-9);
    }
}

TEST(Llei, McuCheckComesBeforeAnyRead)
{
    EntornProva en;
    en.slots = { 0, 0, 1, 1, 0, 0 };
    // Logs each step by name. `slot` always returns 1, so no read can fail and the order alone is
    // tested.
    struct Ordre : EntornProva
    {
        std::vector<std::string> passos;
        double slot(int k) override
        {
            passos.push_back("slot" + std::to_string(k));
            return 1;
        }
        void comprovaMCU() override { passos.push_back("check"); }
    } ordre;
    EstatObjecte e;
    aplicaLlei(MCU, 1, e, EstatObjecte {}, 0, 0, ordre);
    ASSERT_FALSE(ordre.passos.empty());
    // The MCU check has to come before the first slot read.
    EXPECT_EQ(ordre.passos.front(), "check");
    // MVHS has no angular-velocity check, whatever omega is.
    EntornProva mvhs;
    mvhs.slots = { 0, 0, 1, 1, 1000, 0 };
    aplicaLlei(MVHS, 1, e, EstatObjecte {}, 0, 0, mvhs);
    EXPECT_EQ(mvhs.comprovacionsMCU + mvhs.excessos, 0);
}

// An independent check of every law: the velocity it reports is the rate of change of its
// position, and the acceleration that of its velocity (central differences, step 1e-5 s).
TEST(Llei, VelocityAndAccelerationAreTheDerivatives)
{
    struct
    {
        int tipus;
        std::array<double, 6> slots;
    } casos[] = {
        { MRU, { 1, 2, 3, -4, 0, 0 } },
        { MUA, { 1, 2, 3, -4, 0.5, -9.8 } },
        { MUA, { -20, 80, 30, 0, 0, -9.8 } },
        { MCU, { 20, 0, 30, 0.2, 0, 0 } },
        { MCU, { 0, 0, 50, -0.5, 1.3, 0 } },
        { MCUA, { 20, 0, 15, 0, 0, 0.05 } },
        { MCUA, { 5, -3, 40, 0.7, 0.4, -0.2 } },
        { MVHS, { 20, 35, 30, 0, 0.8, 0 } },
        { MVHS, { 0, 0, 50, 20, 0.5, 1.1 } },
    };
    // A central difference has an error on the order of h², far below the tolerance, for these
    // smooth laws.
    const double h = 1e-5;
    // Builds a fresh environment and fresh states for each call, so the three evaluations at t -
    // h, t and t + h share nothing.
    auto en = [](int tipus, const std::array<double, 6> &slots, double t) {
        EntornProva entorn;
        for (int k = 0; k < 6; ++k)
            entorn.slots[k] = slots[k];
        EstatObjecte e, anterior;
        aplicaLlei(static_cast<TipusMoviment>(tipus), t, e, anterior, 0, 0, entorn);
        return e;
    };
    for (const auto &c : casos) {
        for (double t : { 0.0, 0.7, 3.3, 12.1 }) {
            SCOPED_TRACE(::testing::Message() << "type " << c.tipus << " at t = " << t);
            const EstatObjecte ara = en(c.tipus, c.slots, t);
            const EstatObjecte abans = en(c.tipus, c.slots, t - h);
            const EstatObjecte despres = en(c.tipus, c.slots, t + h);
            auto derivada = [h](double a, double b) {
                return (b - a) / (2 * h);
            };
            // The tolerance grows with the size of the velocities and accelerations, so large
            // values are compared relatively rather than absolutely.
            const double tol = 1e-4
                * (1 + std::abs(ara.vx) + std::abs(ara.vy) + std::abs(ara.ax) + std::abs(ara.ay));
            EXPECT_NEAR(derivada(abans.x, despres.x), ara.vx, tol);
            EXPECT_NEAR(derivada(abans.y, despres.y), ara.vy, tol);
            EXPECT_NEAR(derivada(abans.vx, despres.vx), ara.ax, tol);
            EXPECT_NEAR(derivada(abans.vy, despres.vy), ara.ay, tol);
        }
    }
}

} // namespace
