// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "sim/lleis.h"
#include "sim/notables.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// The moments at which a quantity of a law reaches a value, solved from the law's six constants
// (as the boxes hold them): linear for uniform motion, a quadratic for constant acceleration, an
// arccosine or arcsine and the period for circular and harmonic motion, and a quadratic per turn
// for accelerated circular motion. Nothing is sampled (but for the one case said below), so
// crossings closer together than any step are told apart, and a time is as exact as the rounding
// of the constants allows.

// Which reachings of the value count: any (a crossing or a touch, from either side); only those
// where the quantity was above the value just before ("comes back down to height h"; the highest
// point, vy from positive to 0); or only those where it was below. A touch (the quantity turning
// exactly at the value, within rounding) counts for the side it comes from.
enum class Sentit { Qualsevol, Baixant, Pujant };

// The first time t with desDe < t <= fins at which quantity q of the law reaches `valor` in the
// sense `sentit`. The start does not count: when q(desDe) equals `valor` exactly (as the law
// computes it), the answer is the next time it reaches it again (a launch from the ground
// "reaches y = 0" when it lands; a circle "reaches the x it starts at" a turn later). A quantity
// that stays at the value (a constant one) never reaches it. The time is the root itself, to the
// rounding of the constants (the law evaluated there may be a rounding short of the value); a
// root closer to desDe than doubles can tell is given as the double after desDe.
// Accelerated circular motion has closed forms for its position and for a velocity component of
// 0; a velocity component of any other value is found by the bracketing search of primeraArrel on
// the law, in steps within which the component cannot reach the value (its distance from the
// value over the largest rate of change it can have in the span, |r|·(|α| + ω²)) and no shorter
// than 1e-7 s, so that only two crossings closer together than that can be missed; that time is
// the search's Costat::Despres side, within precisioArrel after the root. None for free motion
// ("lliure"), for constants, a value or ends that are not finite, an empty span, or a law that
// overflows at desDe (such as harmonic motion at 1e300 rad/s, whose acceleration -ω²·x does).
std::optional<double> primerMoment(TipusMoviment tipus, const std::array<double, 6> &c, Quantitat q,
    double valor, double desDe, double fins, Sentit sentit);

// Every such time in (desDe, fins], in increasing order, distinct, at most `maxim` of them (for
// the notable points over a recorded run). The walk is bounded: it stops after
// maxIteracionsMoments turns of the phase, and a search by samples after maxMostresArrel samples
// for each time; past either bound the list ends where it is. A million turns is over 6,000 s at
// 1,000 rad/s.
std::vector<double> moments(TipusMoviment tipus, const std::array<double, 6> &c, Quantitat q,
    double valor, double desDe, double fins, Sentit sentit, std::size_t maxim);
inline constexpr long long maxIteracionsMoments = 1'000'000;

// Which side of a root a bracketing search gives: the last time found before the change (the
// function still on the side it came from) or the first time found after it (zero or the other
// side); the two are at most `precisioArrel` apart, or adjacent doubles where doubles are coarser.
enum class Costat { Abans, Despres };
inline constexpr double precisioArrel = 1e-9;
inline constexpr long long maxMostresArrel = 4'000'000;

// The one root finder for what has no closed form (the distance between two objects, the edge of
// a disc): the first change of side of f in (desDe, fins]. f is sampled at desDe + k·pas and at
// fins; the first interval whose left sample is on one side (positive or negative) and whose
// right sample is zero or on the other side is halved until it is at most precisioArrel wide (or
// its ends are adjacent doubles), and `costat` says which end is returned. A zero of f at desDe
// does not count: the side is that of the first sample after it that is not zero. A change and
// its return within one step are not seen, so the step must be finer than the fastest change of
// the function. More than maxMostresArrel samples are not taken: a finer step over a longer span
// is widened to the span divided by that number. None when there is no change, when a sample is
// not finite before the change is found, or when the span or the step is not finite and positive.
std::optional<double> primeraArrel(
    const std::function<double(double)> &f, double desDe, double fins, double pas, Costat costat);
