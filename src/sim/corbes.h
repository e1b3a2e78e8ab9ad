// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "sim/lleis.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

// What the graphs read off a law: any quantity at any time, the slope of its curve against time,
// the area under it, and how far another curve (a student's sketch, a target's law) lies from
// it. Everything from the closed forms of the laws, not from the recorded ticks, so that a time
// between two ticks is as exact as a tick.

// The quantities a graph can set against each other: time, position, velocity, its size
// (speed) and acceleration.
enum class Eix : int { T = 0, X, Y, Vx, Vy, V, Ax, Ay };
inline constexpr int nombreEixos = 8;
// The axis at a row of the lists (0 to 7); none outside them.
std::optional<Eix> eixDeFila(int fila);

// Quantity q of a state at time t (the state's own time is not in it).
double valorEix(const EstatObjecte &e, double t, Eix q);
// Quantity q of a law with constants c at time t; none for free motion or where the law
// overflows.
std::optional<double> valorLlei(
    TipusMoviment tipus, const std::array<double, 6> &c, Eix q, double t);

// The quantity whose height is the slope of q against time (x -> vx, y -> vy, vx -> ax,
// vy -> ay), and the one whose change is the area under q (vx -> x, vy -> y, ax -> vx,
// ay -> vy); none for the others.
std::optional<Eix> derivadaDe(Eix q);
std::optional<Eix> primitivaDe(Eix q);

// The slope of q against time at t, exact: for x it is vx at t, for ax the law's jerk, for the
// speed (vx·ax + vy·ay)/|v|, for t itself 1. None for free motion, an overflow, or the speed
// where it is 0 (its curve has a corner there).
std::optional<double> pendent(TipusMoviment tipus, const std::array<double, 6> &c, Eix q, double t);
// The chord's slope between t1 and t2 (the average rate): (q(t2) - q(t1)) / (t2 - t1). None when
// t1 == t2 or either value is missing.
std::optional<double> pendentMitjana(
    TipusMoviment tipus, const std::array<double, 6> &c, Eix q, double t1, double t2);

// The area between the curve of q (vx, vy, ax or ay) against time and the time axis, from t1 to
// t2: `total` is the integral from t1 to t2, equal to q's primitive at t2 minus at t1 (negative
// when t2 < t1 and the curve is above the axis). `positiva` and `negativa` are the parts above
// and below the axis between the smaller and the larger time (negativa <= 0), split at the times
// where q crosses 0 (`zeros`, increasing, strictly inside the interval). None for another
// quantity, free motion or an overflow.
// The zeros come from the closed forms of moments.h, but for the acceleration of accelerated
// circular motion, which has none: it is searched for in steps of a fraction of the time its
// phase takes to turn half a turn at the fastest angular speed of the span (no finer than
// 1e-7 s), so that only two zeros closer together than a step are missed. At most 10,000 zeros
// are listed; past the last of them the rest of the span counts whole by the sign of its net
// area (the total is exact whatever the count).
struct AreaCorba
{
    double total = 0;
    double positiva = 0;
    double negativa = 0;
    std::vector<double> zeros;
};
std::optional<AreaCorba> area(
    TipusMoviment tipus, const std::array<double, 6> &c, Eix q, double t1, double t2);

// A curve of q against time given by points (a student's sketch): straight between them,
// sorted by time, at distinct times.
using Punts = std::vector<std::pair<double, double>>;

// How a sketch compares with the law over the time span both cover: the largest vertical gap
// |sketch(t) - q(t)| and the time where it is; the stretches [a, b] where one curve rises while
// the other falls (`pendentContrari`); and those where one is above 0 and the other below
// (`signeContrari`). Stretches are sorted and do not overlap; a stretch shorter than
// `minimTram` seconds is left out (a crossing a little early or late is not a mistake worth
// reading). The times where the slopes are equal or a curve changes sign come from the closed
// forms of moments.h where there are some, and from a bracketing search in steps fine for the
// law's fastest turn otherwise (accelerated circular motion, the speed): two within one step
// are not told apart. The whole sketch, however many its segments, is searched with about
// maxMostresArrel samples and up to 10,000 such times in all: past them, a law turning faster
// than a sketch can show is compared at its segments' ends and the times already found. None for
// free motion, an overflow, time itself, or a sketch of fewer than two points, out of time order
// or not finite.
struct ComparacioEsbos
{
    double buitMaxim = 0;
    double tBuitMaxim = 0;
    std::vector<std::pair<double, double>> pendentContrari;
    std::vector<std::pair<double, double>> signeContrari;
};
std::optional<ComparacioEsbos> comparaEsbos(TipusMoviment tipus, const std::array<double, 6> &c,
    Eix q, const Punts &esbos, double minimTram);

// The largest gap |qA(t) - qB(t)| between two laws' curves of q over [t0, t1], and the time
// where it is: the ends and every time where the two slopes are equal, found by a bracketing
// search on their difference in steps fine for the faster law; every time the search looks at
// counts too, so that two equal slopes within one step cost no more than the gap changes over
// it. t0 and t1 in either order. None for free motion or an overflow.
struct BuitMaxim
{
    double buit = 0;
    double t = 0;
};
std::optional<BuitMaxim> buitEntreLleis(TipusMoviment tipusA, const std::array<double, 6> &a,
    TipusMoviment tipusB, const std::array<double, 6> &b, Eix q, double t0, double t1);

// A round symmetric range [-R, R] for a sketch of q over [0, durada]: R is 1, 2 or 5 times a power
// of ten, at least twice the largest |q| over the span, so that the curve fits without the range
// telling where it lies. 1 for a curve that stays at 0 and for free motion; the largest round
// double, 1e308, when twice the largest |q| is beyond it or the law overflows in the span.
double rangSimetric(TipusMoviment tipus, const std::array<double, 6> &c, Eix q, double durada);
