// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "sim/fletxes.h"

#include "sim/lleis.h"

#include <cmath>

double angle(double x, double y, double pi)
{
    double r = 0;
    if (x == 0 && y > 0)
        r = pi / 2;
    if (x == 0 && y < 0)
        r = -pi / 2;
    // A quotient that overflows is an overflow of the computation, not a right angle.
    if (x != 0)
        r = std::atan(finit(y / x));
    if (x < 0)
        r = r + pi;
    return r;
}

Fletxa fletxaDe(double X, double Y, double pi)
{
    const double th = (X != 0 || Y != 0) ? angle(X, Y, pi) : 0.0;
    Fletxa f;
    f.xa = X - 5 * std::cos(th - 0.2);
    f.xb = X - 5 * std::cos(th + 0.2);
    f.ya = Y - 5 * std::sin(th - 0.2);
    f.yb = Y - 5 * std::sin(th + 0.2);
    return f;
}

void calculaFletxes(EstatObjecte &e, double pi)
{
    const Fletxa p = fletxaDe(e.x, e.y, pi);
    const Fletxa v = fletxaDe(e.vx, e.vy, pi);
    const Fletxa a = fletxaDe(e.ax, e.ay, pi);
    e.fletxaPos = p;
    e.fletxaVel = v;
    e.fletxaAcc = a;
}
