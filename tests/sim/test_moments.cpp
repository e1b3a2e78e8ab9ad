// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The moments at which a quantity reaches a value, solved from the laws' constants: against
// answers worked out by hand, and against a fine bracketing search on the law itself.
#include "sim/moments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

struct CasMoment
{
    const char *nom;
    TipusMoviment tipus;
    std::array<double, 6> c;
    Quantitat q;
    double valor;
    Sentit sentit;
    double desDe, fins;
    std::optional<double> esperat;
    double tolerancia = 1e-12;
};

void PrintTo(const CasMoment &c, std::ostream *os)
{
    *os << c.nom;
}

const auto X = Quantitat::X;
const auto Y = Quantitat::Y;
const auto Vx = Quantitat::Vx;
const auto Vy = Quantitat::Vy;
const auto Qualsevol = Sentit::Qualsevol;
const auto Baixant = Sentit::Baixant;
const auto Pujant = Sentit::Pujant;

std::vector<CasMoment> casos()
{
    return {
        // 2 + 3t = 11: t = 3.
        { "MRU_x", MRU, { 2, 0, 3, 0, 0, 0 }, X, 11, Qualsevol, 0, 10, 3.0 },
        // 2t = 4 at t = 2, the end of the span, which is included.
        { "MRU_at_the_end", MRU, { 0, 0, 2, 0, 0, 0 }, X, 4, Qualsevol, 0, 2, 2.0 },
        // 10 - 4t = 2: t = 2, coming down; it never comes up to 2.
        { "MRU_Baixant", MRU, { 10, 0, -4, 0, 0, 0 }, X, 2, Baixant, 0, 10, 2.0 },
        { "MRU_not_Pujant", MRU, { 10, 0, -4, 0, 0, 0 }, X, 2, Pujant, 0, 10, std::nullopt },
        // y stays at 5: it starts there and never reaches it again.
        { "MRU_stays_at_it", MRU, { 0, 5, 3, 0, 0, 0 }, Y, 5, Qualsevol, 0, 10, std::nullopt },
        // From the ground: 23t - 4,9t² = 0 again at t = 2·23/9,8 (the start does not count).
        { "MUA_launch_lands", MUA, { 0, 0, 30, 23, 0, -9.8 }, Y, 0, Qualsevol, 0, 10,
            2 * 23 / 9.8 },
        // The apex: 23 - 9,8t from positive to 0 at t = 23/9,8; vy never comes up to 0.
        { "MUA_apex", MUA, { 0, 0, 30, 23, 0, -9.8 }, Vy, 0, Baixant, 0, 10, 23 / 9.8 },
        { "MUA_apex_not_Pujant", MUA, { 0, 0, 30, 23, 0, -9.8 }, Vy, 0, Pujant, 0, 10,
            std::nullopt },
        // 23t - 4,9t² = 10: t = (23 ∓ √(23² - 4·4,9·10))/9,8 = (23 ∓ √333)/9,8, up then down.
        { "MUA_up_through_10m", MUA, { 0, 0, 30, 23, 0, -9.8 }, Y, 10, Pujant, 0, 10,
            (23 - std::sqrt(333.0)) / 9.8 },
        { "MUA_back_down_to_10m", MUA, { 0, 0, 30, 23, 0, -9.8 }, Y, 10, Baixant, 0, 10,
            (23 + std::sqrt(333.0)) / 9.8 },
        // 19,6t - 4,9t² has its top, 19,6 m, at t = 2: a touch from below, so not Baixant.
        { "MUA_touches_apex", MUA, { 0, 0, 0, 19.6, 0, -9.8 }, Y, 19.6, Qualsevol, 0, 10, 2.0,
            1e-7 },
        { "MUA_touch_is_Pujant", MUA, { 0, 0, 0, 19.6, 0, -9.8 }, Y, 19.6, Pujant, 0, 10, 2.0,
            1e-7 },
        { "MUA_touch_not_Baixant", MUA, { 0, 0, 0, 19.6, 0, -9.8 }, Y, 19.6, Baixant, 0, 10,
            std::nullopt },
        // The top of a throw at 3,3 m/s, 3,3²/19,6 m at t = 3,3/9,8, where the discriminant comes
        // out a rounding below 0: a touch all the same.
        { "MUA_top_within_rounding", MUA, { 0, 0, 0, 3.3, 0, -9.8 }, Y, 3.3 * 3.3 / 19.6, Qualsevol,
            0, 10, 3.3 / 9.8, 1e-7 },
        // A hop of 8 ms: 0,0392t - 4,9t² = 0 at t = 0,0392/4,9 = 0,008 s.
        { "MUA_8ms_hop", MUA, { 0, 0, 0, 0.0392, 0, -9.8 }, Y, 0, Baixant, 0, 600, 0.008 },
        // The top is 10²/19,6 = 5,10 m: 6 m is never reached.
        { "MUA_never_that_high", MUA, { 0, 0, 0, 10, 0, -9.8 }, Y, 6, Qualsevol, 0, 600,
            std::nullopt },
        // 80 + 25t - 5e153·t² = 0: t = (25 + √(625 + 1,6e156))/1e154 = √(160/1e154) to 1 part in
        // 1e76.
        { "MUA_a_minus_1e154", MUA, { 0, 80, 0, 25, 0, -1e154 }, Y, 0, Baixant, 0, 600,
            std::sqrt(160 / 1e154), 1e-90 },
        // No acceleration: 5t = 10 at t = 2; vx = 5 - 2t is 0 at t = 2,5.
        { "MUA_linear_x", MUA, { 0, 0, 5, 0, 0, 0 }, X, 10, Qualsevol, 0, 10, 2.0 },
        { "MUA_vx_to_0", MUA, { 0, 0, 5, 0, -2, 0 }, Vx, 0, Baixant, 0, 10, 2.5 },
        // x = 10 + 30·cos(0,3 + 0,5t) is back at its start when 0,3 + 0,5t = 2π - 0,3.
        { "MCU_back_to_start_x", MCU, { 10, 0, 30, 0.5, 0.3, 0 }, X, 10 + 30 * std::cos(0.3),
            Qualsevol, 0, 600, (2 * pi - 0.6) / 0.5 },
        // vx = -15·sin(0,5t) starts at 0 and is next 0 at 0,5t = π.
        { "MCU_turns_in_x", MCU, { 10, 0, 30, 0.5, 0, 0 }, Vx, 0, Qualsevol, 0, 600, 2 * pi },
        // y = 2·sin t touches 2 from below at t = π/2, and every turn after.
        { "MCU_touches_top", MCU, { 0, 0, 2, 1, 0, 0 }, Y, 2, Qualsevol, 0, 10, pi / 2 },
        { "MCU_top_not_Baixant", MCU, { 0, 0, 2, 1, 0, 0 }, Y, 2, Baixant, 0, 10, std::nullopt },
        // 0,1 + 0,2·sin t = 0,3 is the top, although (0,3 - 0,1)/0,2 rounds to 1 - 1e-16: still
        // one touch at π/2 (to the square root of the rounding), not a pair of crossings.
        { "MCU_top_within_rounding", MCU, { 0, 0.1, 0.2, 1, 0, 0 }, Y, 0.3, Qualsevol, 0, 10,
            pi / 2, 1e-7 },
        { "MCU_top_within_rounding_not_Baixant", MCU, { 0, 0.1, 0.2, 1, 0, 0 }, Y, 0.3, Baixant, 0,
            10, std::nullopt },
        // Clockwise, θ = -2t: sin θ = 0,5 first at θ = 5π/6 - 2π = -7π/6, t = 7π/12.
        { "MCU_clockwise", MCU, { 0, 0, 1, -2, 0, 0 }, Y, 0.5, Qualsevol, 0, 10, 7 * pi / 12 },
        // ω = 0: x stays at 1.
        { "MCU_at_rest", MCU, { 0, 0, 1, 0, 0, 0 }, X, 0, Qualsevol, 0, 600, std::nullopt },
        // x = 5 + 2·cos 1000t: at 5 when 1000t = π/2 (coming down) and 3π/2 (going up).
        { "MVHS_w1000_first", MVHS, { 5, 0, 2, 0, 1000, 0 }, X, 5, Qualsevol, 0, 600, pi / 2000 },
        { "MVHS_w1000_Pujant", MVHS, { 5, 0, 2, 0, 1000, 0 }, X, 5, Pujant, 0, 600, 3 * pi / 2000 },
        // cos(-1000t) = cos 1000t: the same first crossing, coming down.
        { "MVHS_negative_w", MVHS, { 5, 0, 2, 0, -1000, 0 }, X, 5, Baixant, 0, 600, pi / 2000 },
        // No vertical amplitude: y stays at 0.
        { "MVHS_no_amplitude", MVHS, { 5, 0, 2, 0, 1000, 0 }, Y, 0, Qualsevol, 0, 600,
            std::nullopt },
        // cos(1e150·t) = 0 at t = (π/2)/1e150. At 1e300 rad/s the law's acceleration, -ω²·x,
        // overflows from the start: no state, no moment.
        { "MVHS_w_1e150", MVHS, { 0, 0, 1, 0, 1e150, 0 }, X, 0, Qualsevol, 0, 600, pi / 2 / 1e150,
            1e-162 },
        { "MVHS_w_1e300_overflows", MVHS, { 0, 0, 1, 0, 1e300, 0 }, X, 0, Qualsevol, 0, 600,
            std::nullopt },
        // φ0 = π/2 as a double is 6,1e-17 rad short of π/2: the law puts x = cos φ0 = 6,1e-17 m
        // right of the centre, crossed at 1 m/s 6,1e-17 s later; up through it at 3π/2 - φ0.
        { "MVHS_start_a_hair_off_centre", MVHS, { 0, 0, 1, 0, 1, pi / 2 }, X, 0, Qualsevol, 0, 10,
            std::cos(pi / 2), 1e-30 },
        { "MVHS_start_a_hair_off_Pujant", MVHS, { 0, 0, 1, 0, 1, pi / 2 }, X, 0, Pujant, 0, 10,
            pi },
        // vx = -2·sin 2t starts at 0 and is next 0 at 2t = π.
        { "MVHS_turns", MVHS, { 0, 0, 1, 0, 2, 0 }, Vx, 0, Qualsevol, 0, 600, pi / 2 },
        // θ = t + t²: cos θ = 0 at t² + t - π/2 = 0, t = (-1 + √(1 + 2π))/2.
        { "MCUA_speeding_up", MCUA, { 0, 0, 1, 1, 0, 2 }, X, 0, Qualsevol, 0, 600,
            (-1 + std::sqrt(1 + 2 * pi)) / 2 },
        // θ = 2t - t²/2 rises to 2 rad at t = 2 and comes back: π/2 at t² - 4t + π = 0, first at
        // 2 - √(4 - π) (x coming down), then at 2 + √(4 - π) (x going up).
        { "MCUA_turning_back", MCUA, { 0, 0, 1, 2, 0, -1 }, X, 0, Qualsevol, 0, 600,
            2 - std::sqrt(4 - pi) },
        { "MCUA_turning_back_Pujant", MCUA, { 0, 0, 1, 2, 0, -1 }, X, 0, Pujant, 0, 600,
            2 + std::sqrt(4 - pi) },
        // vx = -ω·sin θ: ω = 2 - t is 0 at t = 2 (θ = 2, sin θ ≠ 0), before θ is back at 0.
        { "MCUA_vx_at_the_turn", MCUA, { 0, 0, 1, 2, 0, -1 }, Vx, 0, Qualsevol, 0, 600, 2.0 },
        // There vx goes from -ω·sin θ < 0 (ω > 0) to > 0 (ω < 0): up. Down at t = 4, where θ
        // comes back through 0 with ω = -2 and vx = 2·sin θ goes from positive to negative.
        { "MCUA_vx_at_the_turn_Pujant", MCUA, { 0, 0, 1, 2, 0, -1 }, Vx, 0, Pujant, 0, 600, 2.0 },
        { "MCUA_vx_Baixant", MCUA, { 0, 0, 1, 2, 0, -1 }, Vx, 0, Baixant, 0, 600, 4.0 },
        // vy = ω·cos θ: 0 first where θ = π/2.
        { "MCUA_vy_zero", MCUA, { 0, 0, 1, 2, 0, -1 }, Vy, 0, Qualsevol, 0, 600,
            2 - std::sqrt(4 - pi) },
        // ω = 0 and α = 0: x stays at 1.
        { "MCUA_still", MCUA, { 0, 0, 1, 0, 0, 0 }, X, 0, Qualsevol, 0, 600, std::nullopt },
        // θ = 5e299·t² = π/2 at t = √(π/1e300).
        { "MCUA_alpha_1e300", MCUA, { 0, 0, 1, 0, 0, 1e300 }, X, 0, Qualsevol, 0, 600,
            std::sqrt(pi / 1e300), 1e-162 },
        // vy = cos t, from 1 down to 0,5 at t = π/3: found by the search, within its 1e-9 s.
        { "MCUA_vy_by_search", MCUA, { 0, 0, 1, 1, 0, 0 }, Vy, 0.5, Qualsevol, 0, 600, pi / 3,
            2e-9 },
        // Up through 0,999999 at 2π - acos 0,999999, 2,8 ms before it comes back down: a pair
        // between two samples of a 0,01 s grid, which the search's steps do not jump over.
        { "MCUA_vy_close_pair_by_search", MCUA, { 0, 0, 1, 1, 0, 0 }, Vy, 0.999999, Pujant, 0, 600,
            2 * pi - std::acos(0.999999), 2e-9 },
        // From t = 1 the launch of above is still to land at 2·23/9,8; its apex is behind.
        { "MUA_from_later", MUA, { 0, 0, 30, 23, 0, -9.8 }, Y, 0, Baixant, 1, 10, 2 * 23 / 9.8 },
        { "MUA_apex_behind", MUA, { 0, 0, 30, 23, 0, -9.8 }, Vy, 0, Baixant, 2.5, 10,
            std::nullopt },
        // Free motion has no law in advance; nothing that is not a number has a moment.
        { "Lliure", Lliure, { 0, 0, 0, 0, 0, 0 }, X, 0, Qualsevol, 0, 600, std::nullopt },
        { "NaN_constant", MRU, { nan, 0, 1, 0, 0, 0 }, X, 5, Qualsevol, 0, 600, std::nullopt },
        { "Infinite_value", MRU, { 0, 0, 1, 0, 0, 0 }, X, inf, Qualsevol, 0, 600, std::nullopt },
        { "Empty_span", MRU, { 0, 0, 1, 0, 0, 0 }, X, 5, Qualsevol, 6, 6, std::nullopt },
    };
}

class Moment : public ::testing::TestWithParam<CasMoment>
{
};

TEST_P(Moment, SolvedByHand)
{
    const CasMoment &c = GetParam();
    const std::optional<double> t
        = primerMoment(c.tipus, c.c, c.q, c.valor, c.desDe, c.fins, c.sentit);
    ASSERT_EQ(t.has_value(), c.esperat.has_value()) << (t ? *t : 0);
    if (c.esperat) {
        EXPECT_NEAR(*t, *c.esperat, c.tolerancia);
    }
}

INSTANTIATE_TEST_SUITE_P(Taula, Moment, ::testing::ValuesIn(casos()),
    [](const ::testing::TestParamInfo<CasMoment> &i) { return std::string(i.param.nom); });

void esperaTemps(const std::vector<double> &t, const std::vector<double> &esperat)
{
    ASSERT_EQ(t.size(), esperat.size());
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_NEAR(t[i], esperat[i], 1e-12) << i;
}

// Every moment over a span, in order: the notable points of a recorded run.
TEST(Moments, AllTheCrossingsInOrder)
{
    // θ = 2t - t²/2 up to 2 rad and back down to -6 rad at t = 6: cos θ = 0 at π/2 (twice),
    // -π/2 and -3π/2, where t² - 4t + 2θ = 0.
    esperaTemps(moments(MCUA, { 0, 0, 1, 2, 0, -1 }, X, 0, 0, 6, Qualsevol, 100),
        { 2 - std::sqrt(4 - pi), 2 + std::sqrt(4 - pi), 2 + std::sqrt(4 + pi),
            2 + std::sqrt(4 + 3 * pi) });
    // vx = -ω·sin θ is 0 at the turn (t = 2), where θ is back at 0 (t = 4) and at -π.
    esperaTemps(moments(MCUA, { 0, 0, 1, 2, 0, -1 }, Vx, 0, 0, 6, Qualsevol, 100),
        { 2, 4, 2 + std::sqrt(4 + 2 * pi) });
    // At most `maxim`: the first three crossings 1000t = π/2, 3π/2, 5π/2; going up only, 3π/2 and
    // 7π/2.
    esperaTemps(moments(MVHS, { 5, 0, 2, 0, 1000, 0 }, X, 5, 0, 600, Qualsevol, 3),
        { pi / 2000, 3 * pi / 2000, 5 * pi / 2000 });
    esperaTemps(moments(MVHS, { 5, 0, 2, 0, 1000, 0 }, X, 5, 0, 600, Pujant, 2),
        { 3 * pi / 2000, 7 * pi / 2000 });
    // The two turns in y of a circle over 12 s: θ = 0,5t at π/2 and 3π/2.
    esperaTemps(
        moments(MCU, { 10, 0, 30, 0.5, 0, 0 }, Vy, 0, 0, 12, Qualsevol, 100), { pi, 3 * pi });
    // The search's moments, each after the one before: vy = cos t at 0,5 on (0, 8].
    const std::vector<double> cerca
        = moments(MCUA, { 0, 0, 1, 1, 0, 0 }, Vy, 0.5, 0, 8, Qualsevol, 100);
    ASSERT_EQ(cerca.size(), 3u);
    EXPECT_NEAR(cerca[0], pi / 3, 2e-9);
    EXPECT_NEAR(cerca[1], 5 * pi / 3, 2e-9);
    EXPECT_NEAR(cerca[2], 7 * pi / 3, 2e-9);
    EXPECT_TRUE(moments(MRU, { 0, 0, 1, 0, 0, 0 }, X, 5, 0, 600, Qualsevol, 0).empty());
}

// A phase that turns more often in the span than any list could hold ends the walk after
// maxIteracionsMoments turns instead of looping: ω from 1e150 rad/s, turning back after 1 s.
TEST(Moments, AHugeAngularSpeedEnds)
{
    const std::vector<double> t = moments(MCUA, { 0, 0, 1, 1e150, 0, -1e150 }, X, 0, 0, 2, Pujant,
        std::numeric_limits<std::size_t>::max());
    ASSERT_GE(t.size(), 5u);
    EXPECT_LE(t.size(), static_cast<std::size_t>(maxIteracionsMoments));
    // θ ≈ 1e150·t at first: cos θ = 0 going up at (3π/2 + 2kπ)/1e150.
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(t[k], (3 * pi / 2 + 2 * k * pi) / 1e150, 1e-162) << k;
    EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
}

// The one root finder: the first change of side, and the side of it that was asked for.
TEST(PrimeraArrel, ReturnsTheSideAskedFor)
{
    // Two objects 10 m apart closing at 2 m/s come within 1 m at t = 4,5.
    const auto f = [](double t) {
        return std::abs(10 - 2 * t) - 1;
    };
    const std::optional<double> abans = primeraArrel(f, 0, 10, 0.03, Costat::Abans);
    const std::optional<double> despres = primeraArrel(f, 0, 10, 0.03, Costat::Despres);
    ASSERT_TRUE(abans && despres);
    EXPECT_LT(*abans, 4.5);
    EXPECT_GT(f(*abans), 0) << "still on the side it comes from";
    EXPECT_GE(*despres, 4.5);
    EXPECT_LE(f(*despres), 0) << "reached";
    EXPECT_LE(*despres - *abans, precisioArrel);
    // A zero at the start does not count: sin t changes side next at π.
    const std::optional<double> pi1
        = primeraArrel([](double t) { return std::sin(t); }, 0, 10, 0.1, Costat::Despres);
    ASSERT_TRUE(pi1);
    EXPECT_NEAR(*pi1, pi, 1e-9);
    EXPECT_GE(*pi1, pi);
}

TEST(PrimeraArrel, EndsWhereDoublesCannotHalve)
{
    // At 1e12 s adjacent doubles are 1,2e-4 s apart: the bracket stops there, around the root.
    const double arrel = 1e12 + 0.5;
    const auto f = [&](double t) {
        return t - arrel;
    };
    const std::optional<double> abans = primeraArrel(f, 1e12, 1e12 + 2, 0.25, Costat::Abans);
    const std::optional<double> despres = primeraArrel(f, 1e12, 1e12 + 2, 0.25, Costat::Despres);
    ASSERT_TRUE(abans && despres);
    EXPECT_EQ(*despres, arrel);
    EXPECT_EQ(*abans, std::nextafter(arrel, 0.0));
    // A step a trillion times too fine for a span of 1e6 s is widened, and still finds the root.
    const std::optional<double> ample
        = primeraArrel([](double t) { return t - 123456.789; }, 0, 1e6, 1e-12, Costat::Despres);
    ASSERT_TRUE(ample);
    EXPECT_NEAR(*ample, 123456.789, 1e-9);
}

TEST(PrimeraArrel, RefusesWhatCannotBeSearched)
{
    const auto f = [](double t) {
        return t - 1;
    };
    EXPECT_FALSE(primeraArrel(f, 0, 10, 0, Costat::Abans));
    EXPECT_FALSE(primeraArrel(f, 0, 10, -1, Costat::Abans));
    EXPECT_FALSE(primeraArrel(f, 0, 10, nan, Costat::Abans));
    EXPECT_FALSE(primeraArrel(f, 5, 5, 0.1, Costat::Abans));
    EXPECT_FALSE(primeraArrel(f, 0, inf, 0.1, Costat::Abans));
    EXPECT_FALSE(primeraArrel(f, 2, 10, 0.1, Costat::Abans)) << "no change after the start";
    EXPECT_FALSE(primeraArrel([](double) { return nan; }, 0, 10, 0.1, Costat::Abans));
    EXPECT_FALSE(primeraArrel(nullptr, 0, 10, 0.1, Costat::Abans));
}

// An independent check: on random laws (a fixed seed), the closed form against a bracketing search
// on the law itself with a step of 1e-4 s, refined by halving, over three seconds.
std::optional<double> cercaFina(
    const LleiFixa &llei, Quantitat q, double valor, double desDe, double fins, Sentit sentit)
{
    const auto g = [&](double t) {
        return quantitat(llei(t), q) - valor;
    };
    const auto costat = [](double v) {
        return (v > 0) - (v < 0);
    };
    const int passos = 30000;
    double a = desDe;
    int ca = costat(g(a));
    for (int k = 1; k <= passos; ++k) {
        const double b = k == passos ? fins : desDe + (fins - desDe) * k / passos;
        const int cb = costat(g(b));
        const bool sentitBo
            = sentit == Sentit::Qualsevol || (sentit == Sentit::Baixant) == (ca > 0);
        if (ca != 0 && cb != ca && sentitBo) {
            double esq = a, dre = b;
            for (int i = 0; i < 200; ++i) {
                const double mig = (esq + dre) / 2;
                (costat(g(mig)) == ca ? esq : dre) = mig;
            }
            return dre;
        }
        a = b;
        ca = cb;
    }
    return std::nullopt;
}

TEST(Moments, AgreeWithAFineSearchOnRandomLaws)
{
    std::mt19937 gen(20260317);
    // Uniform on [lo, hi] from the generator's raw output, the same on every library.
    const auto entre = [&](double lo, double hi) {
        return lo + (hi - lo) * (gen() / 4294967295.0);
    };
    int trobats = 0, cap = 0;
    for (TipusMoviment tipus : { MRU, MUA, MCU, MCUA, MVHS }) {
        for (Quantitat q : { X, Y, Vx, Vy }) {
            for (Sentit sentit : { Qualsevol, Baixant, Pujant }) {
                for (int n = 0; n < 4; ++n) {
                    std::array<double, 6> c {};
                    switch (tipus) {
                    case MRU:
                    case MUA:
                        c = { entre(-50, 50), entre(-50, 50), entre(-20, 20), entre(-20, 20),
                            entre(-10, 10), entre(-10, 10) };
                        break;
                    case MCU:
                    case MCUA:
                        c = { entre(-20, 20), entre(-20, 20), entre(0.5, 30), entre(-8, 8),
                            entre(-pi, pi), entre(-6, 6) };
                        break;
                    default:
                        c = { entre(-20, 20), entre(-20, 20), entre(-20, 20), entre(-20, 20),
                            entre(-15, 15), entre(-pi, pi) };
                        break;
                    }
                    const LleiFixa llei = lleiFixa(tipus, c);
                    const double desDe = entre(0, 2), fins = desDe + 3;
                    // A value the quantity takes within the span, the one it starts at (the next
                    // return), 0 for a velocity (the turning points), or any value.
                    const bool velocitat = q == Vx || q == Vy;
                    const double valor = n == 0 ? quantitat(llei(entre(desDe, fins)), q)
                        : n == 1                ? quantitat(llei(desDe), q)
                        : n == 2 && velocitat   ? 0
                        : n == 2                ? quantitat(llei(entre(desDe, fins)), q)
                                                : entre(-20, 20);
                    std::ostringstream cas;
                    cas << "type " << tipus << " quantity " << static_cast<int>(q) << " sense "
                        << static_cast<int>(sentit) << " constants";
                    for (double v : c)
                        cas << ' ' << v;
                    cas << " value " << valor << " from " << desDe;
                    SCOPED_TRACE(cas.str());
                    const std::optional<double> t
                        = primerMoment(tipus, c, q, valor, desDe, fins, sentit);
                    const std::optional<double> ref
                        = cercaFina(llei, q, valor, desDe, fins, sentit);
                    ASSERT_EQ(t.has_value(), ref.has_value()) << (t ? *t : *ref);
                    if (t) {
                        EXPECT_NEAR(*t, *ref, 1e-9);
                        ++trobats;
                    } else {
                        ++cap;
                    }
                }
            }
        }
    }
    // Both outcomes are exercised.
    EXPECT_GT(trobats, 100);
    EXPECT_GT(cap, 20);
}

} // namespace
