// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "plot/eixos.h"

#include "fisica/numeros.h"

#include <algorithm>
#include <cmath>

namespace {

// The plot's designed margin left of the axes: 40 m with one object, 70 m with two.
double margeDisseny(const Simulacio &s)
{
    return s.dosObjectes ? 70 : 40;
}

} // namespace

double desplacamentZoom(const Context &ctx)
{
    const Simulacio &s = ctx.model.sim;
    if (s.vorePanell <= 0)
        return 0;
    const double pixelsPerMetre = ctx.llenc.alcadaMarcFinestra() / double(s.yMax - s.yMin);
    if (!(pixelsPerMetre > 0))
        return 0;
    const double marge = margeDisseny(s);
    return std::max(0.0, std::ceil((s.vorePanell + 10) / pixelsPerMetre / 10) * 10 - marge);
}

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
    // A zoomed panel wider than the margin: the world moves left under it, so that the axes
    // start where they start at 100 % and the plot ends that much sooner on the right.
    if (const double d = desplacamentZoom(ctx); d > 0) {
        s.xMin = aSimple(s.xMin - d);
        s.xMax = aSimple(s.xMax - d);
    }
    ctx.llenc.Scale(s.xMin, s.yMax, s.xMax, s.yMin);
}

double margeEsquerre(const Context &ctx)
{
    return margeDisseny(ctx.model.sim) + desplacamentZoom(ctx);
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
    // Zoomed, a number whose top would stand above the plot's top edge is left out: its larger
    // letters would show half of it under the menu bar.
    const bool zoomed = s.vorePanell > 0;
    for (float e = s.yMin; e <= fiY && n < maxLinies; e += 10, ++n) {
        g.Line(s.xMax, e, s.xEix, e);
        if (zoomed && e + 2 > fiY)
            continue;
        g.setCurrentX(-6);
        g.setCurrentY(e + 2);
        g.Print(textNombre(e));
    }
    // Zoomed, the label's larger letters end before the plot's right edge.
    const float x = s.xMax - 5;
    const double ample = s.vorePanell > 0 ? g.TextWidth("x (m)") + 1 : 0;
    g.setCurrentX(ample > 0 ? std::min<double>(x, s.xMax - ample) : x);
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
