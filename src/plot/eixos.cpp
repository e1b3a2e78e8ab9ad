// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "plot/eixos.h"

#include "fisica/numeros.h"

#include <algorithm>
#include <cmath>

namespace {

// The plot's designed margin left of the axes: 40 m with one object, 70 m with two.
double margeDisseny(bool dos)
{
    return dos ? 70 : 40;
}

// How far the world moves left under a panel that ends `vorePanell` pixels right of the plot's
// left edge, in a frame `alt` pixels high showing yMin to yMax.
double desplacament(double alt, float yMin, float yMax, bool dos, double vorePanell)
{
    if (vorePanell <= 0)
        return 0;
    const double pixelsPerMetre = alt / double(yMax - yMin);
    if (!(pixelsPerMetre > 0))
        return 0;
    return std::max(
        0.0, std::ceil((vorePanell + 10) / pixelsPerMetre / 10) * 10 - margeDisseny(dos));
}

} // namespace

MonGrafic monGrafic(double ample, double alt, bool centra, bool dos, double vorePanell)
{
    MonGrafic m;
    m.xMin = -80;
    m.yMin = -30;
    m.yMax = 120;
    m.xMax = aSimple(ample * 150 / alt - 80);
    if (centra) {
        m.yMin = -70;
        m.yMax = 70;
        m.xMin = dos ? -130 : -110;
        m.xMax = aSimple(ample * 140 / alt + m.xMin);
    }
    const double d = desplacament(alt, m.yMin, m.yMax, dos, vorePanell);
    if (d > 0) {
        m.xMin = aSimple(m.xMin - d);
        m.xMax = aSimple(m.xMax - d);
    }
    m.xEix = aSimple(m.xMin + (margeDisseny(dos) + d));
    return m;
}

double desplacamentZoom(const Context &ctx)
{
    const Simulacio &s = ctx.model.sim;
    return desplacament(
        ctx.llenc.alcadaMarcFinestra(), s.yMin, s.yMax, s.dosObjectes, ctx.c.vorePanell);
}

void AjustaEscala(Context &ctx)
{
    Simulacio &s = ctx.model.sim;
    const double w = ctx.llenc.ampladaMarcFinestra(), h = ctx.llenc.alcadaMarcFinestra();
    // A window too small to have a height keeps the coordinates it had.
    if (h <= 0)
        return;
    if (s.centra)
        ctx.llenc.Cls();
    const MonGrafic m = monGrafic(w, h, s.centra, s.dosObjectes, ctx.c.vorePanell);
    s.xMin = m.xMin;
    s.xMax = m.xMax;
    s.yMin = m.yMin;
    s.yMax = m.yMax;
    ctx.llenc.Scale(s.xMin, s.yMax, s.xMax, s.yMin);
}

double margeEsquerre(const Context &ctx)
{
    return margeDisseny(ctx.model.sim.dosObjectes) + desplacamentZoom(ctx);
}

float iniciEixos(const Context &ctx)
{
    return aSimple(ctx.model.sim.xMin + margeEsquerre(ctx));
}

void DibuixaEixos(Context &ctx)
{
    Simulacio &s = ctx.model.sim;
    s.xEix = iniciEixos(ctx);
    DibuixaEixos(ctx.llenc, s, s.xEix, ctx.c.vorePanell);
}

void DibuixaEixos(Llenc &g, const Simulacio &s, float xEix, double vorePanell)
{
    g.setForeColor(colors::negre);
    g.setDrawWidth(3);
    g.Line(s.xMax, 0, xEix, 0);
    g.Line(0, s.yMax, 0, s.yMin);
    g.setDrawWidth(1);

    // However odd the window's shape, a tick draws a bounded number of grid lines.
    constexpr int maxLinies = 100000;
    const float fiX = s.xMax;
    int n = 0;
    for (float c = xEix; c <= fiX && n < maxLinies; c += 10, ++n) {
        g.Line(c, s.yMax, c, s.yMin);
        g.setCurrentY(-3);
        g.setCurrentX(c - 2);
        g.Print(textNombre(c));
    }
    const float fiY = s.yMax;
    n = 0;
    // Zoomed, a number whose top would stand above the plot's top edge is left out: its larger
    // letters would show half of it under the menu bar.
    const bool zoomed = vorePanell > 0;
    for (float e = s.yMin; e <= fiY && n < maxLinies; e += 10, ++n) {
        g.Line(s.xMax, e, xEix, e);
        if (zoomed && e + 2 > fiY)
            continue;
        g.setCurrentX(-6);
        g.setCurrentY(e + 2);
        g.Print(textNombre(e));
    }
    // Zoomed, the label's larger letters end before the plot's right edge.
    const float x = s.xMax - 5;
    const double ample = vorePanell > 0 ? g.TextWidth("x (m)") + 1 : 0;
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
