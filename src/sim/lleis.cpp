// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "sim/lleis.h"

#include "sim/parametres.h"

#include <cmath>

namespace {

// Position is the start point in slots 0 and 1 moved by the constant velocity in slots 2 and 3,
// each sum through finit so that an overflow throws ErrorCalcul before the field is set.
void lleiMRU(double t, EstatObjecte &e, EntornLlei &en)
{
    e.x = finit(en.slot(0) + en.slot(2) * t);
    e.y = finit(en.slot(1) + en.slot(3) * t);
    e.vx = en.slot(2);
    e.vy = en.slot(3);
    e.ax = 0;
    e.ay = 0;
}

void lleiMUA(double t, EstatObjecte &e, EntornLlei &en)
{
    // x0 + v0·t + a·t²/2 with each term checked on its own, so the first term to overflow throws.
    // For example, slots 1, 2, 4 at t = 1 give 1 + 2 + 2 = 5.
    e.x = finit(finit(en.slot(0) + en.slot(2) * t) + finit(en.slot(4) / 2 * t * t));
    e.y = finit(finit(en.slot(1) + en.slot(3) * t) + finit(en.slot(5) / 2 * t * t));
    e.vx = finit(en.slot(2) + en.slot(4) * t);
    e.vy = finit(en.slot(3) + en.slot(5) * t);
    e.ax = en.slot(4);
    e.ay = en.slot(5);
}

void lleiMCU(double t, EstatObjecte &e, EntornLlei &en)
{
    // The check runs before any slot is read, as constantsDe also does.
    en.comprovaMCU();
    const double w = en.slot(3);
    const double th = finit(en.slot(4) + finit(w * t));
    const double r = en.slot(2);
    e.x = finit(en.slot(0) + r * std::cos(th));
    e.y = finit(en.slot(1) + r * std::sin(th));
    e.vx = finit(-(r * std::sin(th)) * w);
    e.vy = finit((r * std::cos(th)) * w);
    e.ax = finit((r * std::cos(th)) * finit(-w * w));
    e.ay = finit((r * std::sin(th)) * finit(-w * w));
}

void lleiMCUA(double t, EstatObjecte &e, EntornLlei &en)
{
    const double w0 = en.slot(3);
    const double alfa = en.slot(5);
    const double th = finit(en.slot(4) + finit(finit(w0 * t) + finit(alfa * t * t / 2)));
    const double r = en.slot(2);
    e.x = finit(en.slot(0) + r * std::cos(th));
    e.y = finit(en.slot(1) + r * std::sin(th));
    const double w = finit(w0 + alfa * t);
    // The angular speed limit is checked only after x and y are assigned and before any velocity
    // field is set.
    if (std::abs(w) > limitVelocitatAngular)
        en.excesMCUA();
    const double rs = r * std::sin(th), rc = r * std::cos(th);
    e.vx = finit(-rs * w);
    e.vy = finit(rc * w);
    // Acceleration is the tangential part -r·sin θ·α minus the centripetal part r·cos θ·ω², and
    // likewise for y.
    e.ax = finit(finit(-rs * alfa) - finit(rc * w * w));
    e.ay = finit(finit(rc * alfa) - finit(rs * w * w));
}

void lleiMVHS(double t, EstatObjecte &e, EntornLlei &en)
{
    const double w = en.slot(4);
    const double th = finit(en.slot(5) + finit(w * t));
    e.x = finit(en.slot(0) + en.slot(2) * std::cos(th));
    e.y = finit(en.slot(1) + en.slot(3) * std::cos(th));
    e.vx = finit(-en.slot(2) * w * std::sin(th));
    e.vy = finit(-en.slot(3) * w * std::sin(th));
    // Acceleration is -ω² times the displacement from the centre in slots 0 and 1, using the
    // position just assigned.
    e.ax = finit((e.x - en.slot(0)) * finit(-w * w));
    e.ay = finit((e.y - en.slot(1)) * finit(-w * w));
}

void lleiLliure(EstatObjecte &e, const EstatObjecte &ant, double xr, double yr, EntornLlei &en)
{
    en.modeLliure();
    e.x = finit(xr);
    e.y = finit(yr);
    // Velocity and acceleration are differences over a fixed 0.25 s against the state drawn last:
    // x moving from 1 to 1.5 gives vx = 2.
    e.vx = finit((e.x - ant.x) / 0.25);
    e.vy = finit((e.y - ant.y) / 0.25);
    e.ax = finit((e.vx - ant.vx) / 0.25);
    e.ay = finit((e.vy - ant.vy) / 0.25);
}

} // namespace

void aplicaLlei(TipusMoviment tipus, double t, EstatObjecte &actual, const EstatObjecte &anterior,
    double xRatoli, double yRatoli, EntornLlei &entorn)
{
    switch (tipus) {
    case MRU:
        return lleiMRU(t, actual, entorn);
    case MUA:
        return lleiMUA(t, actual, entorn);
    case MCU:
        return lleiMCU(t, actual, entorn);
    case MCUA:
        return lleiMCUA(t, actual, entorn);
    case MVHS:
        return lleiMVHS(t, actual, entorn);
    case Lliure:
        return lleiLliure(actual, anterior, xRatoli, yRatoli, entorn);
    }
}

std::optional<std::array<double, 6>> constantsDe(TipusMoviment tipus, EntornLlei &entorn)
{
    if (tipus == Lliure)
        return std::nullopt;
    std::array<double, 6> c {};
    try {
        if (tipus == MCU)
            entorn.comprovaMCU();
        // A slot is read only where this type's parameter table gives it a label; the others stay
        // 0.
        for (int k = 0; k < 6; ++k)
            if (*slotsParametres[tipus][k].etiqueta != u'\0')
                c[k] = entorn.slot(k);
    } catch (const ErrorCalcul &) {
        // Any unreadable or overflowing constant turns into none instead of propagating the
        // exception.
        return std::nullopt;
    }
    return c;
}
