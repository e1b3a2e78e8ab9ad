// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "sim/notables.h"

#include "sim/moments.h"

#include <algorithm>
#include <cmath>

LleiFixa lleiFixa(TipusMoviment tipus, const std::array<double, 6> &constants)
{
    // The lambda keeps copies of tipus and constants, so it stays usable after the caller's array
    // is gone; each call builds a fresh state and fresh ValorsFixos.
    return [tipus, constants](double t) {
        EstatObjecte e;
        ValorsFixos valors(constants);
        aplicaLlei(tipus, t, e, e, 0, 0, valors);
        return e;
    };
}

std::optional<EstatObjecte> estatLlei(TipusMoviment tipus, const std::array<double, 6> &c, double t)
{
    if (tipus == Lliure || !std::isfinite(t))
        return std::nullopt;
    try {
        EstatObjecte e;
        ValorsFixos valors(c);
        aplicaLlei(tipus, t, e, e, 0, 0, valors);
        return e;
    } catch (const ErrorCalcul &) {
        return std::nullopt;
    }
}

double quantitat(const EstatObjecte &e, Quantitat q)
{
    switch (q) {
    case Quantitat::X:
        return e.x;
    case Quantitat::Y:
        return e.y;
    case Quantitat::Vx:
        return e.vx;
    case Quantitat::Vy:
        // Vy breaks out to the final return, so a q outside the four listed values also gives vy.
        break;
    }
    return e.vy;
}

std::vector<PuntNotable> puntsNotables(TipusMoviment tipus, const std::array<double, 6> &constants,
    double desDe, double fins, std::size_t maxim)
{
    std::vector<PuntNotable> punts;
    // Written as !(desDe < fins) so that a NaN end also gives an empty list.
    if (tipus == Lliure || !(desDe < fins))
        return punts;
    struct Busca
    {
        PuntNotable::Tipus tipus;
        Quantitat q;
        Sentit sentit; // the highest point: vy from positive to 0 only
    };
    std::vector<Busca> busques = { { PuntNotable::CreuaY0, Quantitat::Y, Sentit::Qualsevol },
        { PuntNotable::CreuaX0, Quantitat::X, Sentit::Qualsevol } };
    // Circular and harmonic motion get turning points in x and y; the other types get the highest
    // point, where vy goes from positive to zero.
    if (tipus == MCU || tipus == MCUA || tipus == MVHS) {
        busques.push_back({ PuntNotable::GirX, Quantitat::Vx, Sentit::Qualsevol });
        busques.push_back({ PuntNotable::GirY, Quantitat::Vy, Sentit::Qualsevol });
    } else {
        busques.push_back({ PuntNotable::AlturaMaxima, Quantitat::Vy, Sentit::Baixant });
    }
    const LleiFixa llei = lleiFixa(tipus, constants);
    for (const Busca &b : busques)
        for (double t : moments(tipus, constants, b.q, 0, desDe, fins, b.sentit, maxim)) {
            EstatObjecte e;
            try {
                e = llei(t);
            } catch (const ErrorCalcul &) {
                continue;
            }
            punts.push_back({ b.tipus, t, e });
        }
    // std::sort is not stable, so points of different kinds at the same time come out in no fixed
    // order.
    std::sort(punts.begin(), punts.end(),
        [](const PuntNotable &a, const PuntNotable &b) { return a.t < b.t; });
    return punts;
}
