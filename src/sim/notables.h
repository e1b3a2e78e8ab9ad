// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "sim/lleis.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The law of an object with its constants fixed: its state at any time.
using LleiFixa = std::function<EstatObjecte(double t)>;
// The law of a movement type with six constants (as the boxes hold them), for the types whose
// state depends on time alone (not "lliure").
LleiFixa lleiFixa(TipusMoviment tipus, const std::array<double, 6> &constants);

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

// The time in [t0, t1] at which quantity q of the law reaches `valor`, to within 1e-9 s, found
// on the law itself by bisection; none when the values at the two ends are on the same side of
// it (or a value is not finite).
std::optional<double> creuament(
    const LleiFixa &llei, Quantitat q, double valor, double t0, double t1);

// The notable points of a path: the highest point (vy from positive to negative), the crossings of
// y = 0 and x = 0, and for circular and harmonic motion the turning points in x and y (vx or vy
// through 0). Found between consecutive times of `temps` (those of the recorded ticks) where the
// quantity changes side, then refined on the law to within 1e-9 s: not the nearest tick.
struct PuntNotable
{
    enum Tipus { AlturaMaxima, CreuaY0, CreuaX0, GirX, GirY } tipus;
    double t;
    EstatObjecte estat;
};
std::vector<PuntNotable> puntsNotables(
    const LleiFixa &llei, TipusMoviment tipus, const std::vector<double> &temps);
