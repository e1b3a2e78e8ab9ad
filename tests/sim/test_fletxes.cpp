// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "sim/fletxes.h"
#include "sim/lleis.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const double pi = 4 * std::atan(1.0);

struct CasAngle
{
    double x, y, esperat;
};

void PrintTo(const CasAngle &c, std::ostream *os)
{
    *os << "(" << c.x << ", " << c.y << ")";
}

class Angle : public ::testing::TestWithParam<CasAngle>
{
};

TEST_P(Angle, DirectionWithoutBringingIntoRange)
{
    const CasAngle c = GetParam();
    EXPECT_NEAR(angle(c.x, c.y, pi), c.esperat, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Quadrants, Angle,
    ::testing::Values(CasAngle { 1, 1, pi / 4 }, CasAngle { -1, 1, 3 * pi / 4 },
        CasAngle { -1, -1, 5 * pi / 4 }, CasAngle { 1, -1, -pi / 4 }, CasAngle { 3, 0, 0 },
        CasAngle { -3, 0, pi }, CasAngle { 0, 2, pi / 2 }, CasAngle { 0, -2, -pi / 2 },
        CasAngle { 0, 0, 0 }, CasAngle { -1e-300, 1, pi - pi / 2 }));

TEST(Fletxes, PositionArrowheadAtZeroFifty)
{
    const Fletxa f = fletxaDe(0, 50, pi);
    EXPECT_NEAR(f.xa, -0.9933, 1e-4);
    EXPECT_NEAR(f.ya, 45.0997, 1e-4);
    EXPECT_NEAR(f.xb, 0.9933, 1e-4);
    EXPECT_NEAR(f.yb, 45.0997, 1e-4);
}

TEST(Fletxes, StateGetsAbsolutePositionAndRelativeVelocityBarbs)
{
    EstatObjecte e;
    e.x = 7;
    e.y = -3;
    e.vx = 10;
    e.vy = 0;
    calculaFletxes(e, pi);
    // The velocity barbs do not depend on the position: they are stored relative to it.
    EXPECT_NEAR(e.fletxaVel.xa, 10 - 4.9003, 1e-4);
    EXPECT_NEAR(e.fletxaVel.ya, 0.9933, 1e-4);
    EXPECT_NEAR(e.fletxaVel.xb, 10 - 4.9003, 1e-4);
    EXPECT_NEAR(e.fletxaVel.yb, -0.9933, 1e-4);
    // Position barbs are absolute: 5 units back from (7, -3) along the vector's direction.
    const double th = std::atan2(-3.0, 7.0);
    EXPECT_NEAR(e.fletxaPos.xa, 7 - 5 * std::cos(th - 0.2), 1e-12);
    EXPECT_NEAR(e.fletxaPos.yb, -3 - 5 * std::sin(th + 0.2), 1e-12);
}

TEST(Fletxes, ZeroVectorsPointAlongPlusX)
{
    EstatObjecte e; // at the origin, at rest, no acceleration
    calculaFletxes(e, pi);
    for (const Fletxa &f : { e.fletxaPos, e.fletxaVel, e.fletxaAcc }) {
        EXPECT_NEAR(f.xa, -4.9003, 1e-4);
        EXPECT_NEAR(f.ya, 0.9933, 1e-4);
        EXPECT_NEAR(f.xb, -4.9003, 1e-4);
        EXPECT_NEAR(f.yb, -0.9933, 1e-4);
    }
}

// atan would turn an infinite quotient into a right angle and hide the overflow.
TEST(Fletxes, AngleQuotientOverflowIsAnOverflow)
{
    EXPECT_THROW(angle(1e-307, 50, pi), ErrorCalcul);
    EXPECT_THROW(angle(-1e-307, -50, pi), ErrorCalcul);
    EstatObjecte e;
    e.x = 1e-307;
    e.y = 50;
    EXPECT_THROW(calculaFletxes(e, pi), ErrorCalcul);
}

} // namespace
