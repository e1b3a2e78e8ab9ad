// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "plot/dibuix.h"

#include "fisica/numeros.h"
#include "plot/eixos.h"
#include "plot/lectures.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct Punt
{
    double x, y;
};

struct Vector
{
    Punt base, comp;
    Punt barbA, barbB;
};

enum Quin { Posicio, Velocitat, Acceleracio };

Vector vectorDe(const EstatObjecte &s, Quin q)
{
    switch (q) {
    case Posicio:
        return { { 0, 0 }, { s.x, s.y }, { s.fletxaPos.xa, s.fletxaPos.ya },
            { s.fletxaPos.xb, s.fletxaPos.yb } };
    case Velocitat:
        return { { s.x, s.y }, { s.vx, s.vy }, { s.x + s.fletxaVel.xa, s.y + s.fletxaVel.ya },
            { s.x + s.fletxaVel.xb, s.y + s.fletxaVel.yb } };
    case Acceleracio:
    default:
        return { { s.x, s.y }, { s.ax, s.ay }, { s.x + s.fletxaAcc.xa, s.y + s.fletxaAcc.ya },
            { s.x + s.fletxaAcc.xb, s.y + s.fletxaAcc.yb } };
    }
}

void figuraVector(Llenc &g, const Vector &v, Color c)
{
    const Punt tip { v.base.x + v.comp.x, v.base.y + v.comp.y };
    g.Line(v.base.x, v.base.y, tip.x, tip.y, c);
    g.Line(tip.x, tip.y, v.barbA.x, v.barbA.y, c);
    g.Line(tip.x, tip.y, v.barbB.x, v.barbB.y, c);
}

double sgn(double v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

void figuraComponents(Llenc &g, const Vector &v, Color col)
{
    const double s = 5 * std::sin(0.2), c = 5 * std::cos(0.2);
    const double bx = v.base.x, by = v.base.y, cx = v.comp.x, cy = v.comp.y;
    g.Line(bx, by, bx, by + cy, col);
    g.Line(bx, by + cy, bx + s, by + cy - sgn(cy) * c, col);
    g.Line(bx, by + cy, bx - s, by + cy - sgn(cy) * c, col);
    g.Line(bx, by, bx + cx, by, col);
    g.Line(bx + cx, by, bx + cx - sgn(cx) * c, by + s, col);
    g.Line(bx + cx, by, bx + cx - sgn(cx) * c, by - s, col);
}

// Object 1 is a black disc of radius 1, object 2 a magenta square of side 2.
void marcador(Llenc &g, int i, const EstatObjecte &s, bool blanc)
{
    if (i == 1) {
        if (blanc) {
            g.setFillColor(colors::blanc);
            g.Circle(s.x, s.y, 1, colors::blanc);
            g.setFillColor(colors::negre);
        } else {
            g.Circle(s.x, s.y, 1, colors::negre);
        }
    } else {
        g.Box(s.x - 1, s.y - 1, s.x + 1, s.y + 1, blanc ? colors::blanc : colors::magenta);
    }
}

// The vectors object i's check boxes ask for, with their components when the model says so.
void figures(
    Llenc &g, const Controls &c, const Simulacio &sim, int i, const EstatObjecte &s, bool esborra)
{
    static constexpr Color colorDe[3] = { colors::blau, colors::vermell, colors::verdFosc };
    const int o = i - 1;
    const QCheckBox *caixes[3] = { c.chkPosicio[o], c.chkVelocitat[o], c.chkAcceleracio[o] };
    for (int q = Posicio; q <= Acceleracio; ++q) {
        if (!caixes[q]->isChecked())
            continue;
        const Color col = esborra ? colors::blanc : colorDe[q];
        const Vector v = vectorDe(s, static_cast<Quin>(q));
        figuraVector(g, v, col);
        if (sim.components)
            figuraComponents(g, v, col);
    }
}

void figures(Context &ctx, int i, const EstatObjecte &s, bool esborra)
{
    figures(ctx.llenc, ctx.c, ctx.model.sim, i, s, esborra);
}

// Which of the trace's marks to draw: for tick n of the record, bit i - 1 for object i. Every
// mark is opaque and an object's marks are all alike, so a mark that a later mark of the same
// object covers exactly (on a surface of pixels, one at the very same point) does not show:
// whatever is drawn between, the later one is drawn over it. Those are left out, so that an object
// at rest, or a slow one on paper, costs what its distinct places cost, with the same picture.
std::vector<std::uint8_t> marquesVisibles(const Model &m, const Llenc &g, int objectes)
{
    const Registre &r = m.registre;
    const double tolerancia = g.toleranciaFigures();
    const auto unaSola = [tolerancia](double x, double y, double x2, double y2) {
        if (tolerancia > 0)
            return std::abs(x - x2) <= tolerancia && std::abs(y - y2) <= tolerancia;
        return x == x2 && y == y2;
    };
    std::vector<std::uint8_t> dibuixa(r.mida(), 0);
    for (int i = 1; i <= objectes; ++i) {
        // From the newest back, each mark against the next one drawn after it.
        bool hiHa = false;
        double xSeguent = 0, ySeguent = 0;
        for (std::size_t n = r.mida(); n-- > 0;) {
            const Mostra &mostra = r[n];
            if (mostra.pas < 1 || mostra.pas >= m.pas || !mostra.te(i - 1))
                continue;
            const double x = mostra.objectes[i - 1][0], y = mostra.objectes[i - 1][1];
            if (hiHa && unaSola(x, y, xSeguent, ySeguent))
                continue;
            dibuixa[n] |= std::uint8_t(1u << (i - 1));
            hiHa = true;
            xSeguent = x;
            ySeguent = y;
        }
    }
    return dibuixa;
}

} // namespace

void Dibuixa(Context &ctx, int i)
{
    escriuTemps(ctx);
    const EstatObjecte &ant = ctx.model.anterior[i];
    figures(ctx, i, ant, true);
    if (!ctx.model.sim.traca)
        marcador(ctx.llenc, i, ant, true);
    if (i == 1)
        DibuixaEixos(ctx);
    const EstatObjecte &act = ctx.model.actual[i];
    marcador(ctx.llenc, i, act, false);
    figures(ctx, i, act, false);
}

void DibuixaEscena(Context &ctx)
{
    ctx.model.sim.xEix = iniciEixos(ctx);
    DibuixaEscena(ctx.llenc, ctx.model, ctx.c, ctx.model.sim.xEix);
}

void DibuixaEscena(Llenc &g, const Model &m, const Controls &c, float xEix)
{
    const int objectes = m.sim.dosObjectes ? 2 : 1;
    escriuTemps(c, m.sim.t);
    g.Cls();
    if (m.sim.traca) {
        // The marks a run leaves, one for each tick it drew before this one; the axes, drawn
        // again at every tick, lie over them.
        const Registre &r = m.registre;
        const std::vector<std::uint8_t> dibuixa = marquesVisibles(m, g, objectes);
        for (std::size_t n = 0; n < r.mida(); ++n) {
            for (int i = 1; i <= objectes; ++i) {
                if (!(dibuixa[n] & (1u << (i - 1))))
                    continue;
                EstatObjecte e;
                e.x = r[n].objectes[i - 1][0];
                e.y = r[n].objectes[i - 1][1];
                marcador(g, i, e, false);
            }
        }
    }
    DibuixaEixos(g, m.sim, xEix, c.vorePanell);
    for (int i = 1; i <= objectes; ++i) {
        marcador(g, i, m.actual[i], false);
        figures(g, c, m.sim, i, m.actual[i], false);
    }
}

void DibuixaNotables(Context &ctx, int i, const std::vector<PuntNotable> &punts)
{
    Llenc &g = ctx.llenc;
    const Color color = colors::taronja;
    const Color abans = g.ForeColor();
    for (const PuntNotable &p : punts) {
        const double x = p.estat.x, y = p.estat.y;
        // A cross of 1,5 m, and the label beside it.
        g.Line(x - 1.5, y - 1.5, x + 1.5, y + 1.5, color);
        g.Line(x - 1.5, y + 1.5, x + 1.5, y - 1.5, color);
        const bool perX = p.tipus == PuntNotable::CreuaY0 || p.tipus == PuntNotable::GirX;
        const std::string text = "t=" + formata(p.t, 2).toStdString() + " s "
            + (perX ? "x=" + formata(x, 2).toStdString() : "y=" + formata(y, 2).toStdString())
            + " m" + (i == 2 ? " (2)" : "");
        g.setForeColor(color);
        g.setCurrentX(x + 2);
        g.setCurrentY(y + 4);
        g.Print(text);
    }
    g.setForeColor(abans);
}
