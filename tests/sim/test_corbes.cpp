// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// What the graphs read off a law: values and slopes against the textbook formulas (and the jerk
// and the speed's slope against finite differences of the law), areas split where the curve
// crosses the axis, a student's sketch against the law, the gap between two laws, and the round
// range of a sketch's axis.
#include "sim/corbes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;
using Constants = std::array<double, 6>;

// Laws used by several tests.
const Constants mru { 1, 2, 3, -4, 0, 0 }; // x = 1 + 3t, y = 2 - 4t
const Constants mua { 1, 2, 3, 4, 0.5, -9.8 }; // vx = 3 + 0.5t, vy = 4 - 9.8t
const Constants mcu { 1, -2, 3, 0.8, 0.3, 0 }; // r = 3, θ = 0.3 + 0.8t
const Constants mcua { 0, 0, 2, 0.5, 0.1, 0.7 }; // r = 2, ω = 0.5 + 0.7t, θ = 0.1 + 0.5t + 0.35t²
const Constants mvhs { 1, 2, 3, 1.5, 2, 0.4 }; // Ax = 3, Ay = 1.5, θ = 0.4 + 2t

double valor(TipusMoviment tipus, const Constants &c, Eix q, double t)
{
    const std::optional<double> v = valorLlei(tipus, c, q, t);
    EXPECT_TRUE(v.has_value()) << "t = " << t;
    return v.value_or(std::numeric_limits<double>::quiet_NaN());
}

// ---------------------------------------------------------------------------------------------
// Axes and values

TEST(Eixos, RowsAndTheQuantitiesTheyStandFor)
{
    EXPECT_EQ(eixDeFila(0), Eix::T);
    EXPECT_EQ(eixDeFila(3), Eix::Vx);
    EXPECT_EQ(eixDeFila(5), Eix::V);
    EXPECT_EQ(eixDeFila(7), Eix::Ay);
    EXPECT_FALSE(eixDeFila(-1));
    EXPECT_FALSE(eixDeFila(nombreEixos));

    // Every row's quantity, at a time between two ticks: x = 1 + 3t + t²/4,
    // y = 2 + 4t - 4.9t², vx = 3 + t/2, vy = 4 - 9.8t.
    const double t = 1.537;
    const double vx = 3 + 0.5 * t, vy = 4 - 9.8 * t;
    const double esperat[] = { t, 1 + 3 * t + 0.25 * t * t, 2 + 4 * t - 4.9 * t * t, vx, vy,
        std::sqrt(vx * vx + vy * vy), 0.5, -9.8 };
    for (int fila = 0; fila < nombreEixos; ++fila)
        EXPECT_NEAR(valor(MUA, mua, *eixDeFila(fila), t), esperat[fila], 1e-12) << "row " << fila;
}

TEST(Eixos, DerivativeAndPrimitiveAreTheLawsOwnSlopes)
{
    // The derivative of q is the quantity whose value is q's slope, and q is the slope of its
    // primitive: checked on a law whose every component changes.
    const Eix totes[] = { Eix::T, Eix::X, Eix::Y, Eix::Vx, Eix::Vy, Eix::V, Eix::Ax, Eix::Ay };
    int derivades = 0, primitives = 0;
    for (Eix q : totes) {
        if (const std::optional<Eix> d = derivadaDe(q)) {
            ++derivades;
            EXPECT_EQ(primitivaDe(*d), q);
            EXPECT_NEAR(*pendent(MCUA, mcua, q, 1.537), valor(MCUA, mcua, *d, 1.537), 1e-12);
        }
        if (const std::optional<Eix> p = primitivaDe(q)) {
            ++primitives;
            EXPECT_EQ(derivadaDe(*p), q);
        }
    }
    EXPECT_EQ(derivades, 4); // x, y, vx, vy
    EXPECT_EQ(primitives, 4); // vx, vy, ax, ay
    EXPECT_FALSE(derivadaDe(Eix::V));
    EXPECT_FALSE(derivadaDe(Eix::Ax));
    EXPECT_FALSE(primitivaDe(Eix::X));
    EXPECT_FALSE(primitivaDe(Eix::V));
}

TEST(Eixos, NoValueForFreeMotionOrAnOverflow)
{
    EXPECT_FALSE(valorLlei(Lliure, mru, Eix::X, 1));
    // x = 1e308·t²/2 overflows at t = 10.
    const Constants enorme { 0, 0, 0, 0, 1e308, 0 };
    EXPECT_FALSE(valorLlei(MUA, enorme, Eix::X, 10));
    EXPECT_FALSE(pendent(MUA, enorme, Eix::X, 1e300));
    // Components near the largest double: the speed overflows though neither component does.
    const Constants rapid { 0, 0, 1.5e308, 1.5e308, 0, 0 };
    EXPECT_FALSE(valorLlei(MRU, rapid, Eix::V, 0));
    EXPECT_TRUE(valorLlei(MRU, rapid, Eix::Vx, 0));
}

// ---------------------------------------------------------------------------------------------
// Slopes

struct CasPendent
{
    const char *nom;
    TipusMoviment tipus;
    Constants c;
    Eix q;
    double esperat;
};

void PrintTo(const CasPendent &c, std::ostream *os)
{
    *os << c.nom;
}

class PendentTaula : public ::testing::TestWithParam<CasPendent>
{
};

TEST_P(PendentTaula, TextbookFormulaBetweenTwoTicks)
{
    const CasPendent &c = GetParam();
    const std::optional<double> p = pendent(c.tipus, c.c, c.q, 1.537);
    ASSERT_TRUE(p);
    EXPECT_NEAR(*p, c.esperat, 1e-11 * (1 + std::abs(c.esperat)));
}

std::vector<CasPendent> casosPendent()
{
    const double t = 1.537;
    // Uniformly accelerated motion.
    const double vx = 3 + 0.5 * t, vy = 4 - 9.8 * t;
    // Circular motion: θ = 0.3 + 0.8t, r = 3.
    const double thC = 0.3 + 0.8 * t;
    // Accelerated circular motion: ω = 0.5 + 0.7t, θ = 0.1 + 0.5t + 0.35t², r = 2.
    const double wA = 0.5 + 0.7 * t, thA = 0.1 + 0.5 * t + 0.35 * t * t;
    // Harmonic motion: θ = 0.4 + 2t; x = 1 + 3 cos θ, y = 2 + 1.5 cos θ.
    const double thH = 0.4 + 2 * t;
    const double ampV = std::sqrt(3 * 3 + 1.5 * 1.5); // |v| = 2·ampV·|sin θ|
    return {
        { "MRU_x", MRU, mru, Eix::X, 3 },
        { "MRU_y", MRU, mru, Eix::Y, -4 },
        { "MRU_vx", MRU, mru, Eix::Vx, 0 },
        { "MRU_ax", MRU, mru, Eix::Ax, 0 },
        { "MRU_speed", MRU, mru, Eix::V, 0 },
        { "MRU_t", MRU, mru, Eix::T, 1 },
        { "MUA_x", MUA, mua, Eix::X, vx },
        { "MUA_y", MUA, mua, Eix::Y, vy },
        { "MUA_vx", MUA, mua, Eix::Vx, 0.5 },
        { "MUA_vy", MUA, mua, Eix::Vy, -9.8 },
        { "MUA_ay", MUA, mua, Eix::Ay, 0 },
        { "MUA_speed", MUA, mua, Eix::V, (vx * 0.5 + vy * -9.8) / std::hypot(vx, vy) },
        { "MCU_x", MCU, mcu, Eix::X, -3 * 0.8 * std::sin(thC) },
        { "MCU_y", MCU, mcu, Eix::Y, 3 * 0.8 * std::cos(thC) },
        { "MCU_vx", MCU, mcu, Eix::Vx, -3 * 0.64 * std::cos(thC) },
        { "MCU_vy", MCU, mcu, Eix::Vy, -3 * 0.64 * std::sin(thC) },
        { "MCU_ax", MCU, mcu, Eix::Ax, 3 * 0.512 * std::sin(thC) },
        { "MCU_ay", MCU, mcu, Eix::Ay, -3 * 0.512 * std::cos(thC) },
        { "MCU_speed", MCU, mcu, Eix::V, 0 },
        { "MCUA_x", MCUA, mcua, Eix::X, -2 * wA * std::sin(thA) },
        { "MCUA_y", MCUA, mcua, Eix::Y, 2 * wA * std::cos(thA) },
        { "MCUA_vx", MCUA, mcua, Eix::Vx, -2 * std::sin(thA) * 0.7 - 2 * std::cos(thA) * wA * wA },
        { "MCUA_vy", MCUA, mcua, Eix::Vy, 2 * std::cos(thA) * 0.7 - 2 * std::sin(thA) * wA * wA },
        // |v| = r·ω: its slope is r·α.
        { "MCUA_speed", MCUA, mcua, Eix::V, 2 * 0.7 },
        { "MVHS_x", MVHS, mvhs, Eix::X, -3 * 2 * std::sin(thH) },
        { "MVHS_y", MVHS, mvhs, Eix::Y, -1.5 * 2 * std::sin(thH) },
        { "MVHS_vx", MVHS, mvhs, Eix::Vx, -3 * 4 * std::cos(thH) },
        { "MVHS_vy", MVHS, mvhs, Eix::Vy, -1.5 * 4 * std::cos(thH) },
        { "MVHS_ax", MVHS, mvhs, Eix::Ax, 3 * 8 * std::sin(thH) },
        { "MVHS_ay", MVHS, mvhs, Eix::Ay, 1.5 * 8 * std::sin(thH) },
        { "MVHS_speed", MVHS, mvhs, Eix::V,
            2 * 2 * ampV * std::cos(thH) * (std::sin(thH) > 0 ? 1 : -1) },
    };
}

INSTANTIATE_TEST_SUITE_P(SixTypes, PendentTaula, ::testing::ValuesIn(casosPendent()),
    [](const ::testing::TestParamInfo<CasPendent> &i) { return std::string(i.param.nom); });

struct Llei
{
    const char *nom;
    TipusMoviment tipus;
    Constants c;
};

// The jerk and the speed's slope against a central difference of the law's own acceleration and
// speed, for every type and at times away from the ticks.
TEST(Pendent, JerkAndSpeedSlopeAgreeWithAFiniteDifferenceOfTheLaw)
{
    const Llei lleis[]
        = { { "MRU", MRU, mru }, { "MUA", MUA, mua }, { "MCU", MCU, mcu }, { "MCUA", MCUA, mcua },
              { "MCUA_braking", MCUA, { 1, 1, 1.5, 3, -0.4, -1.3 } }, { "MVHS", MVHS, mvhs } };
    const double h = 1e-5;
    for (const Llei &l : lleis)
        for (double t : { 0.3, 1.537, 2.7 })
            for (Eix q : { Eix::Ax, Eix::Ay, Eix::V, Eix::X, Eix::Vy }) {
                const double diferencia
                    = (valor(l.tipus, l.c, q, t + h) - valor(l.tipus, l.c, q, t - h)) / (2 * h);
                const std::optional<double> p = pendent(l.tipus, l.c, q, t);
                ASSERT_TRUE(p) << l.nom << " t = " << t;
                EXPECT_NEAR(*p, diferencia, 1e-6 * (1 + std::abs(diferencia)))
                    << l.nom << " t = " << t << " axis " << static_cast<int>(q);
            }
}

TEST(Pendent, NoneForFreeMotionAndAtTheCornerOfTheSpeed)
{
    EXPECT_FALSE(pendent(Lliure, mru, Eix::X, 1));
    EXPECT_FALSE(pendent(Lliure, mru, Eix::T, 1));
    // At rest: the speed's curve has a corner (|v| cannot go below 0).
    EXPECT_FALSE(pendent(MRU, { 0, 0, 0, 0, 0, 0 }, Eix::V, 1));
    // A stone thrown straight up stops at t = 2: a corner in |v| = |20 - 10t|, slopes ±10 around.
    const Constants vertical { 0, 0, 0, 20, 0, -10 };
    EXPECT_FALSE(pendent(MUA, vertical, Eix::V, 2));
    EXPECT_NEAR(*pendent(MUA, vertical, Eix::V, 1.9), -10, 1e-12);
    EXPECT_NEAR(*pendent(MUA, vertical, Eix::V, 2.1), 10, 1e-12);
    // Accelerated circular motion with ω = 1 - t: at rest at t = 1, |v| = 2|1 - t|.
    const Constants frena { 0, 0, 2, 1, 0, -1 };
    EXPECT_FALSE(pendent(MCUA, frena, Eix::V, 1));
    EXPECT_NEAR(*pendent(MCUA, frena, Eix::V, 0.5), -2, 1e-12);
    EXPECT_NEAR(*pendent(MCUA, frena, Eix::V, 1.5), 2, 1e-12);
}

TEST(PendentMitjana, TheChordsSlope)
{
    // Constant acceleration: the chord over [1, 3] has the slope of the tangent at 2.
    EXPECT_NEAR(*pendentMitjana(MUA, mua, Eix::X, 1, 3), 3 + 0.5 * 2, 1e-12);
    EXPECT_NEAR(*pendentMitjana(MUA, mua, Eix::Y, 3, 1), 4 - 9.8 * 2, 1e-12);
    // Over a whole turn a circle comes back: no average rate.
    const double volta = 2 * pi / 0.8;
    EXPECT_NEAR(*pendentMitjana(MCU, mcu, Eix::X, 0.2, 0.2 + volta), 0, 1e-12);
    // Half a turn of the circle x = 3 cos(0.8t + 0.3) + 1 from θ = 0: from 4 to -2 in π/0.8 s.
    EXPECT_NEAR(
        *pendentMitjana(MCU, mcu, Eix::X, -0.3 / 0.8, (pi - 0.3) / 0.8), -6 / (pi / 0.8), 1e-12);
    EXPECT_FALSE(pendentMitjana(MUA, mua, Eix::X, 1, 1));
    EXPECT_FALSE(pendentMitjana(Lliure, mua, Eix::X, 1, 2));
    EXPECT_FALSE(pendentMitjana(MUA, { 0, 0, 0, 0, 1e308, 0 }, Eix::X, 0, 10));
}

// ---------------------------------------------------------------------------------------------
// Areas

struct CasArea
{
    const char *nom;
    TipusMoviment tipus;
    Constants c;
    Eix q;
    double t1, t2;
    double total, positiva, negativa;
    std::vector<double> zeros;
};

void PrintTo(const CasArea &c, std::ostream *os)
{
    *os << c.nom;
}

class AreaTaula : public ::testing::TestWithParam<CasArea>
{
};

TEST_P(AreaTaula, WorkedOutByHand)
{
    const CasArea &c = GetParam();
    const std::optional<AreaCorba> a = area(c.tipus, c.c, c.q, c.t1, c.t2);
    ASSERT_TRUE(a);
    EXPECT_NEAR(a->total, c.total, 1e-12);
    EXPECT_NEAR(a->positiva, c.positiva, 1e-12);
    EXPECT_NEAR(a->negativa, c.negativa, 1e-12);
    ASSERT_EQ(a->zeros.size(), c.zeros.size());
    for (std::size_t i = 0; i < c.zeros.size(); ++i)
        EXPECT_NEAR(a->zeros[i], c.zeros[i], 1e-12) << "zero " << i;
}

std::vector<CasArea> casosArea()
{
    // A projectile thrown up at 20 m/s: y = 20t - 4.9t², vy = 20 - 9.8t, at the top at
    // t = 20/9.8 where y = 400/19.6. Over [1, 4]: y goes 15.1 -> 400/19.6 -> 1.6.
    const Constants projectil { 0, 0, 3, 20, 0, -9.8 };
    const double dalt = 400 / 19.6;
    // A circle x = 5 + 2 cos t, y = 2 sin t: vx = -2 sin t, ax = -2 cos t.
    const Constants cercle { 5, 0, 2, 1, 0, 0 };
    // Harmonic motion y = 1 + 3 cos 2t: vy = -6 sin 2t, ay = -12 cos 2t, 0 at t = π/4.
    const Constants molla { 0, 1, 0, 3, 2, 0 };
    return {
        { "projectile_vy_across_the_top", MUA, projectil, Eix::Vy, 1, 4, 1.6 - 15.1, dalt - 15.1,
            1.6 - dalt, { 20 / 9.8 } },
        // Backwards the total changes sign; the parts are those of [1, 4].
        { "projectile_vy_backwards", MUA, projectil, Eix::Vy, 4, 1, 15.1 - 1.6, dalt - 15.1,
            1.6 - dalt, { 20 / 9.8 } },
        { "projectile_vx_constant", MUA, projectil, Eix::Vx, 1, 4, 9, 9, 0, {} },
        { "projectile_ay_constant", MUA, projectil, Eix::Ay, 1, 4, -9.8 * 3, 0, -9.8 * 3, {} },
        { "uniform_ax_is_zero", MRU, mru, Eix::Ax, 0, 5, 0, 0, 0, {} },
        // Half a turn from the top to the bottom: x goes 5 -> 3 -> 5, vx < 0 then > 0.
        { "circle_vx_half_turn", MCU, cercle, Eix::Vx, pi / 2, 3 * pi / 2, 0, 2, -2, { pi } },
        // ax = -2 cos t over [0, π]: vx goes 0 -> -2 -> 0.
        { "circle_ax_half_turn", MCU, cercle, Eix::Ax, 0, pi, 0, 2, -2, { pi / 2 } },
        { "spring_ay", MVHS, molla, Eix::Ay, 0, 1.5, -6 * std::sin(3.0), 6 - 6 * std::sin(3.0), -6,
            { pi / 4 } },
        { "empty_span", MUA, projectil, Eix::Vy, 2, 2, 0, 0, 0, {} },
    };
}

INSTANTIATE_TEST_SUITE_P(Casos, AreaTaula, ::testing::ValuesIn(casosArea()),
    [](const ::testing::TestParamInfo<CasArea> &i) { return std::string(i.param.nom); });

// Accelerated circular motion has no closed form for the zeros of its acceleration: they are
// searched for. Checked against a scan of the law on a fine grid and the parts against a midpoint
// sum of ax's positive and negative parts.
TEST(Area, AcceleratedCircleAccelerationAgainstAFineScan)
{
    const Constants c { 0, 0, 1.5, 1, 0.2, 0.5 };
    const double fins = 4;
    const std::optional<AreaCorba> a = area(MCUA, c, Eix::Ax, 0, fins);
    ASSERT_TRUE(a);
    const int n = 400000;
    const double h = fins / n;
    std::vector<double> canvis;
    double positiva = 0, negativa = 0;
    double abans = valor(MCUA, c, Eix::Ax, 0);
    for (int k = 1; k <= n; ++k) {
        const double ara = valor(MCUA, c, Eix::Ax, k * h);
        if ((abans > 0) != (ara > 0))
            canvis.push_back(k * h);
        abans = ara;
        const double mig = valor(MCUA, c, Eix::Ax, (k - 0.5) * h);
        (mig > 0 ? positiva : negativa) += mig * h;
    }
    ASSERT_EQ(canvis.size(), 3u); // near 1.20, 2.73 and 3.90 s
    ASSERT_EQ(a->zeros.size(), canvis.size());
    for (std::size_t i = 0; i < canvis.size(); ++i) {
        EXPECT_GE(a->zeros[i], canvis[i] - h - 1e-9);
        EXPECT_LE(a->zeros[i], canvis[i] + 1e-9);
        EXPECT_NEAR(valor(MCUA, c, Eix::Ax, a->zeros[i]), 0, 1e-7);
    }
    EXPECT_NEAR(a->total, valor(MCUA, c, Eix::Vx, fins) - valor(MCUA, c, Eix::Vx, 0), 1e-12);
    EXPECT_NEAR(a->positiva, positiva, 1e-7);
    EXPECT_NEAR(a->negativa, negativa, 1e-7);
    EXPECT_NEAR(a->positiva + a->negativa, a->total, 1e-9);
}

TEST(Area, OnlyForVelocityAndAccelerationComponentsOfALaw)
{
    EXPECT_FALSE(area(MUA, mua, Eix::X, 0, 1));
    EXPECT_FALSE(area(MUA, mua, Eix::V, 0, 1));
    EXPECT_FALSE(area(MUA, mua, Eix::T, 0, 1));
    EXPECT_FALSE(area(Lliure, mua, Eix::Vx, 0, 1));
    EXPECT_FALSE(area(MUA, { 0, 0, 0, 0, 1e308, 0 }, Eix::Vx, 0, 10));
}

// A circle turning for long: far more zeros than are listed, and still the exact total.
TEST(Area, ManyTurnsKeepTheTotalExact)
{
    const Constants c { 0, 0, 1, 15, 0, 0 }; // vx = -15 sin 15t
    const double fins = 5000;
    const std::optional<AreaCorba> a = area(MCU, c, Eix::Vx, 0, fins);
    ASSERT_TRUE(a);
    EXPECT_NEAR(a->total, std::cos(15 * fins) - 1, 1e-9);
    EXPECT_NEAR(a->positiva + a->negativa, a->total, 1e-6);
    EXPECT_GE(a->positiva, 0);
    EXPECT_LE(a->negativa, 0);
    ASSERT_FALSE(a->zeros.empty());
    EXPECT_TRUE(std::is_sorted(a->zeros.begin(), a->zeros.end()));
    // The listed zeros are the first ones, a half turn (π/15 s) apart.
    EXPECT_NEAR(a->zeros[0], pi / 15, 1e-12);
    EXPECT_NEAR(a->zeros[1], 2 * pi / 15, 1e-12);
}

// ---------------------------------------------------------------------------------------------
// A sketch against the law

using Trams = std::vector<std::pair<double, double>>;

void esperaTrams(const Trams &trobats, const Trams &esperats, const char *que)
{
    ASSERT_EQ(trobats.size(), esperats.size()) << que;
    for (std::size_t i = 0; i < esperats.size(); ++i) {
        EXPECT_NEAR(trobats[i].first, esperats[i].first, 1e-9) << que << " " << i;
        EXPECT_NEAR(trobats[i].second, esperats[i].second, 1e-9) << que << " " << i;
    }
}

// vy = 20 - 10t over [0, 4]. The sketch is right on [0, 1] and [3, 4]; on [1, 2.5] it rises
// (10 -> 16) while vy falls, and stays above 0 while vy is below from t = 2; on [2.5, 3] it
// falls to -10 crossing 0 at 2.5 + 16/52 s. The largest gap is at 2.5: 16 against -5.
TEST(ComparaEsbos, WrongSlopeAndWrongSignOfAVelocity)
{
    const Constants c { 0, 0, 0, 20, 0, -10 };
    const Punts esbos { { 0, 20 }, { 1, 10 }, { 2.5, 16 }, { 3, -10 }, { 4, -20 } };
    const std::optional<ComparacioEsbos> r = comparaEsbos(MUA, c, Eix::Vy, esbos, 0.1);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->buitMaxim, 21, 1e-12);
    EXPECT_NEAR(r->tBuitMaxim, 2.5, 1e-12);
    esperaTrams(r->pendentContrari, { { 1, 2.5 } }, "slope");
    esperaTrams(r->signeContrari, { { 2, 2.5 + 16.0 / 52 } }, "sign");

    // A stretch shorter than the least is left out: the sign's is 0.81 s.
    const std::optional<ComparacioEsbos> llarg = comparaEsbos(MUA, c, Eix::Vy, esbos, 0.9);
    ASSERT_TRUE(llarg);
    esperaTrams(llarg->pendentContrari, { { 1, 2.5 } }, "slope");
    EXPECT_TRUE(llarg->signeContrari.empty());
}

// y = 20t - 5t², up to 20 m at t = 2 and back to 0 at t = 4. The sketch rises straight to 10 m at
// t = 4 (slope 2.5) and drops to 2 m at 4.2 s, where y = -4.2 m. The largest gap is inside the
// first segment, where vy = 2.5 (t = 1.75): 19.6875 - 4.375.
TEST(ComparaEsbos, LargestGapWhereTheSlopesAreEqual)
{
    const Constants c { 0, 0, 0, 20, 0, -10 };
    const Punts esbos { { 0, 0 }, { 4, 10 }, { 4.2, 2 } };
    const std::optional<ComparacioEsbos> r = comparaEsbos(MUA, c, Eix::Y, esbos, 0.1);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->buitMaxim, 15.3125, 1e-12);
    EXPECT_NEAR(r->tBuitMaxim, 1.75, 1e-12);
    esperaTrams(r->pendentContrari, { { 2, 4 } }, "slope");
    esperaTrams(r->signeContrari, { { 4, 4.2 } }, "sign");
}

// x = cos t against a sketch from (0, 1) to (π, -0.5) to (1.5π, -0.6). On the first segment the
// gap is largest where -sin t equals the slope -1.5/π, at t = π - asin(1.5/π); the sketch crosses
// 0 at 2π/3 and the curve at π/2; on the second the sketch falls while the curve rises.
TEST(ComparaEsbos, AgainstACircle)
{
    const Constants c { 0, 0, 1, 1, 0, 0 };
    const Punts esbos { { 0, 1 }, { pi, -0.5 }, { 1.5 * pi, -0.6 } };
    const std::optional<ComparacioEsbos> r = comparaEsbos(MCU, c, Eix::X, esbos, 0.01);
    ASSERT_TRUE(r);
    const double t2 = pi - std::asin(1.5 / pi);
    EXPECT_NEAR(r->tBuitMaxim, t2, 1e-9);
    EXPECT_NEAR(r->buitMaxim, std::abs(1 - 1.5 * t2 / pi - std::cos(t2)), 1e-12);
    EXPECT_GT(r->buitMaxim, 0.6); // beyond the ends' 0.5 and 0.6
    esperaTrams(r->pendentContrari, { { pi, 1.5 * pi } }, "slope");
    esperaTrams(r->signeContrari, { { pi / 2, 2 * pi / 3 } }, "sign");
}

// On accelerated circular motion the equal slopes are searched for: the largest gap agrees with
// a fine scan of the segment.
TEST(ComparaEsbos, AcceleratedCircleAgainstAFineScan)
{
    const Constants c { 0, 0, 1.5, 1, 0.2, 0.5 };
    const Punts esbos { { 0, 0 }, { 1.3, 2 }, { 4, -1 } };
    auto esbosA = [](double t) {
        return t <= 1.3 ? 2 * t / 1.3 : 2 - 3 * (t - 1.3) / 2.7;
    };
    for (Eix q : { Eix::X, Eix::Vy, Eix::Ax, Eix::V }) {
        const std::optional<ComparacioEsbos> r = comparaEsbos(MCUA, c, q, esbos, 0);
        ASSERT_TRUE(r);
        double maxim = 0;
        const int n = 200000;
        for (int k = 0; k <= n; ++k) {
            const double t = 4.0 * k / n;
            maxim = std::max(maxim, std::abs(esbosA(t) - valor(MCUA, c, q, t)));
        }
        // No less than the scan finds, and the gap at a time of the sketch (so no more than the
        // largest there is).
        EXPECT_GE(r->buitMaxim, maxim - 1e-12) << static_cast<int>(q);
        ASSERT_GE(r->tBuitMaxim, 0);
        ASSERT_LE(r->tBuitMaxim, 4);
        EXPECT_NEAR(
            std::abs(esbosA(r->tBuitMaxim) - valor(MCUA, c, q, r->tBuitMaxim)), r->buitMaxim, 1e-12)
            << static_cast<int>(q);
    }
}

TEST(ComparaEsbos, NothingToCompare)
{
    const Punts esbos { { 0, 0 }, { 1, 1 } };
    EXPECT_FALSE(comparaEsbos(Lliure, mru, Eix::X, esbos, 0));
    EXPECT_FALSE(comparaEsbos(MRU, mru, Eix::T, esbos, 0));
    EXPECT_FALSE(comparaEsbos(MRU, mru, Eix::X, { { 0, 0 } }, 0));
    EXPECT_FALSE(comparaEsbos(MRU, mru, Eix::X, {}, 0));
    // Not in time order, or two points at one time.
    EXPECT_FALSE(comparaEsbos(MRU, mru, Eix::X, { { 1, 0 }, { 0, 1 } }, 0));
    EXPECT_FALSE(comparaEsbos(MRU, mru, Eix::X, { { 0, 0 }, { 1, 1 }, { 1, 2 } }, 0));
}

// ---------------------------------------------------------------------------------------------
// The gap between two laws

TEST(BuitEntreLleis, TwoUniformMotionsDriftApartToAnEnd)
{
    // x = t and x = 2 + 3t: the gap 2 + 2t grows to 8 at t = 3.
    const Constants a { 0, 0, 1, 0, 0, 0 }, b { 2, 0, 3, 0, 0, 0 };
    std::optional<BuitMaxim> r = buitEntreLleis(MRU, a, MRU, b, Eix::X, 0, 3);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->buit, 8, 1e-12);
    EXPECT_NEAR(r->t, 3, 1e-12);
    // x = 5 - t and x = t cross at 2.5: |5 - 2t| is largest at the start.
    const Constants c { 5, 0, -1, 0, 0, 0 };
    r = buitEntreLleis(MRU, c, MRU, a, Eix::X, 4, 0);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->buit, 5, 1e-12);
    EXPECT_NEAR(r->t, 0, 1e-12);
}

TEST(BuitEntreLleis, TwoHarmonicMotionsAQuarterTurnApart)
{
    // x = 2 cos t and x = 2 cos(t + π/2) = -2 sin t: the gap 2|cos t + sin t| = 2√2|sin(t + π/4)|
    // is largest inside [0, 2], at π/4.
    const Constants a { 0, 0, 2, 0, 1, 0 }, b { 0, 0, 2, 0, 1, pi / 2 };
    const std::optional<BuitMaxim> r = buitEntreLleis(MVHS, a, MVHS, b, Eix::X, 0, 2);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->buit, 2 * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(r->t, pi / 4, 1e-7);
}

// Laws of different types and rates: the largest gap agrees with a fine scan.
TEST(BuitEntreLleis, AgreesWithAFineScan)
{
    struct Cas
    {
        const char *nom;
        TipusMoviment ta;
        Constants a;
        TipusMoviment tb;
        Constants b;
        Eix q;
    };
    const Cas casos[] = {
        { "circle_and_accelerated_circle_x", MCU, mcu, MCUA, mcua, Eix::X },
        { "accelerated_circles_ay", MCUA, mcua, MCUA, { 0, 1, 1.5, 3, -0.4, -1.3 }, Eix::Ay },
        { "spring_and_projectile_speed", MVHS, mvhs, MUA, mua, Eix::V },
        { "two_throws_speed", MUA, { 0, 0, 0, 20, 0, -10 }, MUA, { 0, 0, 1, 12, 0, -10 }, Eix::V },
        { "spring_and_circle_vy", MVHS, mvhs, MCU, mcu, Eix::Vy },
    };
    const double t0 = 0.2, t1 = 4.5;
    for (const Cas &c : casos) {
        const std::optional<BuitMaxim> r = buitEntreLleis(c.ta, c.a, c.tb, c.b, c.q, t0, t1);
        ASSERT_TRUE(r) << c.nom;
        double maxim = 0;
        const int n = 200000;
        for (int k = 0; k <= n; ++k) {
            const double t = t0 + (t1 - t0) * k / n;
            maxim = std::max(maxim, std::abs(valor(c.ta, c.a, c.q, t) - valor(c.tb, c.b, c.q, t)));
        }
        // No less than the scan finds, and the gap at a time of the span (so no more than the
        // largest there is).
        EXPECT_GE(r->buit, maxim - 1e-12) << c.nom;
        EXPECT_GE(r->t, t0);
        EXPECT_LE(r->t, t1);
        EXPECT_NEAR(
            std::abs(valor(c.ta, c.a, c.q, r->t) - valor(c.tb, c.b, c.q, r->t)), r->buit, 1e-12)
            << c.nom;
    }
}

TEST(BuitEntreLleis, NoneWithoutALaw)
{
    EXPECT_FALSE(buitEntreLleis(Lliure, mru, MRU, mru, Eix::X, 0, 1));
    EXPECT_FALSE(buitEntreLleis(MRU, mru, Lliure, mru, Eix::X, 0, 1));
    EXPECT_FALSE(buitEntreLleis(MUA, { 0, 0, 0, 0, 1e308, 0 }, MRU, mru, Eix::X, 0, 10));
    // One time: the gap there.
    const std::optional<BuitMaxim> r = buitEntreLleis(MRU, mru, MUA, mua, Eix::X, 2, 2);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->buit, std::abs(7 - (1 + 6 + 1)), 1e-12);
    EXPECT_EQ(r->t, 2);
}

// ---------------------------------------------------------------------------------------------
// Round ranges

struct CasRang
{
    const char *nom;
    TipusMoviment tipus;
    Constants c;
    Eix q;
    double durada;
    double esperat;
};

void PrintTo(const CasRang &c, std::ostream *os)
{
    *os << c.nom;
}

class Rang : public ::testing::TestWithParam<CasRang>
{
};

TEST_P(Rang, SmallestRoundValueAtLeastTwiceTheLargest)
{
    const CasRang &c = GetParam();
    EXPECT_DOUBLE_EQ(rangSimetric(c.tipus, c.c, c.q, c.durada), c.esperat);
}

INSTANTIATE_TEST_SUITE_P(Casos, Rang,
    ::testing::Values(
        // x = 1 + 2t reaches 7: 14 -> 20.
        CasRang { "line_at_an_end", MRU, { 1, 0, 2, 0, 0, 0 }, Eix::X, 3, 20 },
        // vy from 20 to 10.2: 40 -> 50.
        CasRang { "velocity_at_the_start", MUA, { 0, 0, 0, 20, 0, -9.8 }, Eix::Vy, 1, 50 },
        // y = 20t - 5t² is 0 at both ends and 20 at t = 2: 40 -> 50.
        CasRang { "projectile_top_inside", MUA, { 0, 0, 0, 20, 0, -10 }, Eix::Y, 4, 50 },
        // x = 2 + 2 cos(t + π/2): 2 at both ends of a turn, 4 at t = 3π/2: 8 -> 10.
        CasRang { "circle_inside", MCU, { 2, 0, 2, 1, pi / 2, 0 }, Eix::X, 2 * pi, 10 },
        // |v| = 2·1.5 = 3: 6 -> 10.
        CasRang { "circle_speed", MCU, { 2, 0, 2, 1.5, 0, 0 }, Eix::V, 5, 10 },
        // ax = -4 cos(π/2 + 2t): 0 at the start, -1.12 at t = 3, 4 at t = π/4: 8 -> 10.
        CasRang { "accelerated_circle_ax_inside", MCUA, { 0, 0, 1, 2, pi / 2, 0 }, Eix::Ax, 3, 10 },
        // Exactly twice the largest is round: 2.5 -> 5.
        CasRang { "exactly_round", MRU, { 2.5, 0, 0, 0, 0, 0 }, Eix::X, 1, 5 },
        CasRang { "small", MRU, { 3e-7, 0, 0, 0, 0, 0 }, Eix::X, 1, 1e-6 },
        CasRang { "stays_at_zero", MRU, { 0, 0, 0, 0, 0, 0 }, Eix::X, 10, 1 },
        CasRang { "free_motion", Lliure, { 3, 3, 3, 3, 3, 3 }, Eix::X, 10, 1 },
        // 2·1e308 overflows; 8e307 fits under the largest round value.
        CasRang { "beyond_the_doubles", MRU, { 1e308, 0, 0, 0, 0, 0 }, Eix::X, 1, 1e308 },
        CasRang { "up_to_the_largest", MRU, { 4e307, 0, 0, 0, 0, 0 }, Eix::X, 1, 1e308 },
        // x = 1e308·t²/2 overflows before the end.
        CasRang { "law_overflows", MUA, { 0, 0, 0, 0, 1e308, 0 }, Eix::X, 10, 1e308 }),
    [](const ::testing::TestParamInfo<CasRang> &i) { return std::string(i.param.nom); });

} // namespace
