// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "plot/eixos.h"

#include "toolkit/numeros.h"

#include <algorithm>
#include <cmath>

void AjustaEscala(Context &ctx)
{
    Simulacio &s = ctx.model.sim;
    const double w = ctx.llenc.ampladaMarcFinestra(), h = ctx.llenc.alcadaMarcFinestra();
    // A window too small to have a height keeps the coordinates it had.
    if (h <= 0)
        return;
    s.xMin = -80;
    s.yMin = -30;
    s.yMax = 120;
    s.xMax = aSimple(w * 150 / h - 80);
    if (s.centra) {
        ctx.llenc.Cls();
        s.yMin = -70;
        s.yMax = 70;
        s.xMin = -110;
        s.xMax = aSimple(w * 140 / h - 110);
        if (s.dosObjectes) {
            s.xMin = -130;
            s.xMax = aSimple(w * 140 / h - 130);
        }
    }
    ctx.llenc.Scale(s.xMin, s.yMax, s.xMax, s.yMin);
}

double margeEsquerre(const Context &ctx)
{
    const Simulacio &s = ctx.model.sim;
    const double marge = s.dosObjectes ? 70 : 40;
    if (s.zoom == 1)
        return marge;
    // A zoomed panel is wider: the plot starts right of it (of the time box with one object,
    // of object 2's column with two), 10 pixels clear, and never nearer than at 100 %, so that
    // a lesson keeps as much of the plot as the panel leaves it; in whole grid divisions of
    // 10 m, so that the grid and its numbers stay on round values.
    const double pixelsPerMetre = ctx.llenc.alcadaMarcFinestra() / double(s.yMax - s.yMin);
    if (!(pixelsPerMetre > 0))
        return marge;
    const double panell = (s.dosObjectes ? 3975 : 3855) * s.zoom / 15 + 10;
    return std::max(marge, std::ceil(panell / pixelsPerMetre / 10) * 10);
}

void DibuixaEixos(Context &ctx)
{
    Simulacio &s = ctx.model.sim;
    Llenc &g = ctx.llenc;
    s.xEix = aSimple(s.xMin + margeEsquerre(ctx));
    g.setForeColor(colors::negre);
    g.setDrawWidth(3);
    g.Line(s.xMax, 0, s.xEix, 0);
    g.Line(0, s.yMax, 0, s.yMin);
    g.setDrawWidth(1);

    // However odd the window's shape, a tick draws a bounded number of grid lines.
    constexpr int maxLinies = 100000;
    const float fiX = s.xMax;
    int n = 0;
    for (float c = s.xEix; c <= fiX && n < maxLinies; c += 10, ++n) {
        g.Line(c, s.yMax, c, s.yMin);
        g.setCurrentY(-3);
        g.setCurrentX(c - 2);
        g.Print(textNombre(c));
    }
    const float fiY = s.yMax;
    n = 0;
    for (float e = s.yMin; e <= fiY && n < maxLinies; e += 10, ++n) {
        g.Line(s.xMax, e, s.xEix, e);
        g.setCurrentX(-6);
        g.setCurrentY(e + 2);
        g.Print(textNombre(e));
    }
    g.setCurrentX(s.xMax - 5);
    g.setCurrentY(-7);
    g.Print("x (m)");
    g.setCurrentX(4);
    g.setCurrentY(s.yMax - 6);
    g.Print("y (m)");
}

void mnuOCentra_Click(Context &ctx)
{
    ctx.c.mnuOCentra->setChecked(!ctx.c.mnuOCentra->isChecked());
    ctx.model.sim.centra = !ctx.model.sim.centra;
    ctx.llenc.Cls();
    AjustaEscala(ctx);
    DibuixaEixos(ctx);
}
