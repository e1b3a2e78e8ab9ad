// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "sim/notables.h"

#include <algorithm>
#include <cmath>

LleiFixa lleiFixa(TipusMoviment tipus, const std::array<double, 6> &constants)
{
    return [tipus, constants](double t) {
        EstatObjecte e;
        ValorsFixos valors(constants);
        aplicaLlei(tipus, t, e, e, 0, 0, valors);
        return e;
    };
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
        break;
    }
    return e.vy;
}

std::optional<double> creuament(
    const LleiFixa &llei, Quantitat q, double valor, double t0, double t1)
{
    auto f = [&](double t) {
        return quantitat(llei(t), q) - valor;
    };
    double a = std::min(t0, t1), b = std::max(t0, t1);
    double fa = f(a), fb = f(b);
    if (!std::isfinite(fa) || !std::isfinite(fb))
        return std::nullopt;
    if (fa == 0)
        return a;
    if (fb == 0)
        return b;
    if ((fa < 0) == (fb < 0))
        return std::nullopt;
    // Bisection: halves the bracket each time, so a span of a tick needs about 30 steps for
    // 1e-9 s, and the widest span of doubles about 1,100; bounded whatever the bracket.
    for (int n = 0; n < 2200 && b - a > 1e-10; ++n) {
        const double m = a + (b - a) / 2;
        const double fm = f(m);
        if (!std::isfinite(fm))
            return std::nullopt;
        if (fm == 0)
            return m;
        if ((fm < 0) == (fa < 0))
            a = m, fa = fm;
        else
            b = m;
    }
    return a + (b - a) / 2;
}

std::vector<PuntNotable> puntsNotables(
    const LleiFixa &llei, TipusMoviment tipus, const std::vector<double> &temps)
{
    std::vector<PuntNotable> punts;
    if (tipus == Lliure || temps.size() < 2)
        return punts;
    struct Busca
    {
        PuntNotable::Tipus tipus;
        Quantitat q;
        bool nomesBaixant; // the highest point: vy from positive to negative only
    };
    std::vector<Busca> busques = { { PuntNotable::CreuaY0, Quantitat::Y, false },
        { PuntNotable::CreuaX0, Quantitat::X, false } };
    if (tipus == MCU || tipus == MCUA || tipus == MVHS) {
        busques.push_back({ PuntNotable::GirX, Quantitat::Vx, false });
        busques.push_back({ PuntNotable::GirY, Quantitat::Vy, false });
    } else {
        busques.push_back({ PuntNotable::AlturaMaxima, Quantitat::Vy, true });
    }
    std::vector<EstatObjecte> estats;
    estats.reserve(temps.size());
    for (double t : temps)
        estats.push_back(llei(t));
    for (const Busca &b : busques) {
        for (std::size_t n = 1; n < temps.size(); ++n) {
            const double va = quantitat(estats[n - 1], b.q), vb = quantitat(estats[n], b.q);
            if (!std::isfinite(va) || !std::isfinite(vb))
                continue;
            // A change of side between the two ticks (a value of exactly 0 counts at its tick).
            const bool canvia = (va > 0 && vb <= 0) || (va < 0 && vb >= 0);
            if (!canvia || (b.nomesBaixant && !(va > 0)))
                continue;
            // A motion that stays at 0 (no vertical velocity at all) has no such point.
            if (va == 0 && vb == 0)
                continue;
            if (const std::optional<double> t = creuament(llei, b.q, 0, temps[n - 1], temps[n]))
                punts.push_back({ b.tipus, *t, llei(*t) });
        }
    }
    std::sort(punts.begin(), punts.end(),
        [](const PuntNotable &a, const PuntNotable &b) { return a.t < b.t; });
    return punts;
}
