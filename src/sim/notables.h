// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "sim/lleis.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// The law of an object with its constants fixed: its state at any time.
using LleiFixa = std::function<EstatObjecte(double t)>;
// The law of a movement type with six constants (as the boxes hold them), for the types whose
// state depends on time alone (not "lliure").
LleiFixa lleiFixa(TipusMoviment tipus, const std::array<double, 6> &constants);

// The state of the law of `tipus` with constants c at time t; none for free motion, a time that is
// not finite, or where the law overflows.
std::optional<EstatObjecte> estatLlei(
    TipusMoviment tipus, const std::array<double, 6> &c, double t);

// The constants of a law given as values, with none of the window's checks or messages.
class ValorsFixos : public EntornLlei
{
public:
    explicit ValorsFixos(const std::array<double, 6> &v)
        : m_v(v)
    { }
    double slot(int k) override { return m_v[k]; }
    void comprovaMCU() override { }
    void excesMCUA() override { }
    void modeLliure() override { }

private:
    std::array<double, 6> m_v;
};

// One quantity of the state: a coordinate or a component of the velocity.
enum class Quantitat { X, Y, Vx, Vy };
double quantitat(const EstatObjecte &e, Quantitat q);

// The notable points of a path over the times [desDe, fins] of a run: the highest point (vy from
// positive to 0), the crossings of y = 0 and x = 0, and for circular and harmonic motion the
// turning points in x and y (vx or vy through 0). Solved on the law's constants (see moments.h),
// not looked for between ticks, so that a run of any length costs the same; a reaching at desDe
// itself does not count. At most `maxim` of each kind, the earliest.
struct PuntNotable
{
    enum Tipus { AlturaMaxima, CreuaY0, CreuaX0, GirX, GirY } tipus;
    double t;
    EstatObjecte estat;
};
inline constexpr std::size_t maxPuntsNotables = 2000;
std::vector<PuntNotable> puntsNotables(TipusMoviment tipus, const std::array<double, 6> &constants,
    double desDe, double fins, std::size_t maxim = maxPuntsNotables);
