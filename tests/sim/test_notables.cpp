// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The notable points of a path, found on the laws themselves between the recorded ticks: against
// values worked out by hand.
#include "sim/notables.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const PuntNotable *primer(const std::vector<PuntNotable> &p, PuntNotable::Tipus tipus)
{
    for (const PuntNotable &n : p)
        if (n.tipus == tipus)
            return &n;
    return nullptr;
}

// A launch at 30 m/s across and 23 m/s up from the ground, g = 9,8: the apex at t = 23/9,8,
// 23²/(2·9,8) m high, between two ticks; back on the ground at twice that time, 30 m/s times it
// away. A tick of 0,1 s would miss the apex by centimetres; the law does not.
TEST(PuntsNotables, AProjectilesApexAndRangeToTheNanosecond)
{
    const std::vector<PuntNotable> p = puntsNotables(MUA, { 0, 0, 30, 23, 0, -9.8 }, 0, 6);
    const PuntNotable *cim = primer(p, PuntNotable::AlturaMaxima);
    ASSERT_TRUE(cim);
    const double tCim = 23 / 9.8;
    EXPECT_NEAR(cim->t, tCim, 1e-9);
    EXPECT_NEAR(cim->estat.y, 23 * 23 / (2 * 9.8), 1e-9);
    EXPECT_NEAR(cim->estat.vy, 0, 1e-8);
    const PuntNotable *terra = primer(p, PuntNotable::CreuaY0);
    ASSERT_TRUE(terra);
    EXPECT_NEAR(terra->t, 2 * tCim, 1e-9);
    EXPECT_NEAR(terra->estat.x, 30 * 2 * tCim, 1e-7);
    EXPECT_FALSE(primer(p, PuntNotable::CreuaX0)) << "it starts at x = 0 and moves away";
    // The nearest tick is centimetres off the apex.
    const double tTick = std::round(tCim * 10) / 10;
    EXPECT_GT(std::abs(lleiFixa(MUA, { 0, 0, 30, 23, 0, -9.8 })(tTick).y - cim->estat.y), 1e-3);
}

// Uniform circular motion about (10, 0), radius 30, 0,5 rad/s from angle 0: it turns in x where
// the angle is π (t = 2π), in y at π/2 and 3π/2 (t = π, 3π), and crosses x = 0 where
// cos θ = -1/3.
TEST(PuntsNotables, ACircleTurnsAndCrossesWhereTheAnglesSay)
{
    const double pi = std::acos(-1.0);
    const std::vector<PuntNotable> p = puntsNotables(MCU, { 10, 0, 30, 0.5, 0, 0 }, 0, 12);
    std::vector<double> girsX, girsY, creuaX, creuaY;
    for (const PuntNotable &n : p) {
        if (n.tipus == PuntNotable::GirX)
            girsX.push_back(n.t);
        if (n.tipus == PuntNotable::GirY)
            girsY.push_back(n.t);
        if (n.tipus == PuntNotable::CreuaX0)
            creuaX.push_back(n.t);
        if (n.tipus == PuntNotable::CreuaY0)
            creuaY.push_back(n.t);
    }
    ASSERT_EQ(girsX.size(), 1u);
    EXPECT_NEAR(girsX[0], 2 * pi, 1e-9);
    ASSERT_EQ(girsY.size(), 2u);
    EXPECT_NEAR(girsY[0], pi, 1e-9);
    EXPECT_NEAR(girsY[1], 3 * pi, 1e-9);
    ASSERT_EQ(creuaX.size(), 2u);
    const double theta = std::acos(-1.0 / 3);
    EXPECT_NEAR(creuaX[0], theta / 0.5, 1e-9);
    EXPECT_NEAR(creuaX[1], (2 * pi - theta) / 0.5, 1e-9);
    ASSERT_EQ(creuaY.size(), 1u) << "y = 0 at θ = π, between ticks";
    EXPECT_NEAR(creuaY[0], 2 * pi, 1e-9);
}

// Simple harmonic motion along x about 5, amplitude 20, 2 rad/s: turning points where the
// phase is a whole number of π (t = kπ/2), crossings of x = 0 where cos θ = -1/4.
TEST(PuntsNotables, AHarmonicMotionTurnsAtItsEnds)
{
    const double pi = std::acos(-1.0);
    const std::vector<PuntNotable> p = puntsNotables(MVHS, { 5, 3, 20, 0, 2, 0 }, 0, 3.3);
    std::vector<PuntNotable> girs;
    for (const PuntNotable &n : p)
        if (n.tipus == PuntNotable::GirX)
            girs.push_back(n);
    ASSERT_EQ(girs.size(), 2u);
    EXPECT_NEAR(girs[0].t, pi / 2, 1e-9);
    EXPECT_NEAR(girs[0].estat.x, 5 - 20, 1e-8);
    EXPECT_NEAR(girs[1].t, pi, 1e-9);
    EXPECT_NEAR(girs[1].estat.x, 5 + 20, 1e-8);
    const PuntNotable *creua = primer(p, PuntNotable::CreuaX0);
    ASSERT_TRUE(creua);
    EXPECT_NEAR(creua->t, std::acos(-0.25) / 2, 1e-9);
    EXPECT_FALSE(primer(p, PuntNotable::GirY)) << "no vertical motion, no turning in y";
}

// Only a rise that turns back down is a highest point: falling upwards (vy from -10 m/s under
// +9,8 m/s²) passes vy = 0 from below, and has none. A long run of a fast circle gives at most the
// cap of each kind, the earliest; free motion gives none.
TEST(PuntsNotables, OnlyARiseThatTurnsIsAnApexAndTheCountIsBounded)
{
    const std::vector<PuntNotable> amunt = puntsNotables(MUA, { 0, 50, 3, -10, 0, 9.8 }, 0, 5);
    EXPECT_FALSE(primer(amunt, PuntNotable::AlturaMaxima));
    const std::vector<PuntNotable> avall = puntsNotables(MUA, { 0, 50, 3, 10, 0, -9.8 }, 0, 5);
    ASSERT_TRUE(primer(avall, PuntNotable::AlturaMaxima));
    EXPECT_NEAR(primer(avall, PuntNotable::AlturaMaxima)->t, 10 / 9.8, 1e-9);

    const std::vector<PuntNotable> rapid = puntsNotables(MCU, { 0, 0, 30, 15, 0, 0 }, 0, 3600, 50);
    EXPECT_EQ(rapid.size(), 4u * 50);
    EXPECT_TRUE(std::is_sorted(rapid.begin(), rapid.end(),
        [](const PuntNotable &a, const PuntNotable &b) { return a.t < b.t; }));
    EXPECT_TRUE(puntsNotables(Lliure, {}, 0, 1).empty());
}

} // namespace
