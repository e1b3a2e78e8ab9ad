// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "plot/dibuix.h"

#include "fisica/numeros.h"
#include "plot/eixos.h"
#include "plot/lectures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_set>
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

// Which of the trace's marks to draw, for the ticks [desDe, fins) of the record: for tick
// desDe + k, bit i - 1 of element k for object i. Every mark is opaque and an object's marks are
// all alike, so a mark that a later mark of the same object covers exactly (on a surface of
// pixels, one at the very same point) does not show: whatever is drawn between, the later one is
// drawn over it. Those are left out, so that an object at rest, or a slow one on paper, costs
// what its distinct places cost, with the same picture. On paper, where two figures closer than
// the surface's tolerance look as one, a mark is left out when a later mark of the same object
// lies in its square of the tolerance's side, however long after: a long run that goes round the
// same path again costs what the path's squares cost.
std::vector<std::uint8_t> marquesVisibles(
    const Model &m, const Llenc &g, int objectes, std::size_t desDe, std::size_t fins)
{
    const Registre &r = m.registre;
    const double tolerancia = g.toleranciaFigures();
    std::vector<std::uint8_t> dibuixa(fins - desDe, 0);
    // The square of a point on paper; none for a point too far out to be told apart by one.
    const auto quadrat = [tolerancia](double x, double y) -> std::optional<std::uint64_t> {
        const double qx = std::floor(x / tolerancia), qy = std::floor(y / tolerancia);
        constexpr double lim = 1 << 30;
        if (!(std::abs(qx) < lim) || !(std::abs(qy) < lim))
            return std::nullopt;
        return (std::uint64_t(std::int64_t(qx) + (1 << 30)) << 32)
            | std::uint64_t(std::int64_t(qy) + (1 << 30));
    };
    for (int i = 1; i <= objectes; ++i) {
        // From the newest back, each mark against those drawn after it.
        bool hiHa = false;
        double xSeguent = 0, ySeguent = 0;
        std::unordered_set<std::uint64_t> ocupats;
        for (std::size_t n = fins; n-- > desDe;) {
            const Mostra &mostra = r[n];
            if (mostra.pas < 1 || mostra.pas >= m.pas || !mostra.te(i - 1))
                continue;
            const double x = mostra.objectes[i - 1][0], y = mostra.objectes[i - 1][1];
            if (tolerancia > 0) {
                if (const auto q = quadrat(x, y); q && !ocupats.insert(*q).second)
                    continue;
            } else if (hiHa && x == xSeguent && y == ySeguent) {
                continue;
            }
            dibuixa[n - desDe] |= std::uint8_t(1u << (i - 1));
            hiHa = true;
            xSeguent = x;
            ySeguent = y;
        }
    }
    return dibuixa;
}

// The marks of the ticks [desDe, fins) of the record, in turn, each tick's objects in order.
void dibuixaMarques(Llenc &g, const Model &m, int objectes, std::size_t desDe, std::size_t fins)
{
    if (fins <= desDe)
        return;
    const Registre &r = m.registre;
    const std::vector<std::uint8_t> dibuixa = marquesVisibles(m, g, objectes, desDe, fins);
    for (std::size_t n = desDe; n < fins; ++n) {
        for (int i = 1; i <= objectes; ++i) {
            if (!(dibuixa[n - desDe] & (1u << (i - 1))))
                continue;
            EstatObjecte e;
            e.x = r[n].objectes[i - 1][0];
            e.y = r[n].objectes[i - 1][1];
            marcador(g, i, e, false);
        }
    }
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

namespace {

void dibuixaEscena(Llenc &g, const Model &m, const Controls &c, float xEix, MemoriaTraca *memoria)
{
    const int objectes = m.sim.dosObjectes ? 2 : 1;
    escriuTemps(c, m.sim.t);
    // The marks a run leaves, one for each tick it drew before this one; the axes, drawn again
    // at every tick, lie over them.
    if (!m.sim.traca) {
        g.Cls();
    } else if (memoria) {
        memoria->dibuixa(g, m, objectes);
    } else {
        g.Cls();
        dibuixaMarques(g, m, objectes, 0, m.registre.mida());
    }
    DibuixaEixos(g, m.sim, xEix, c.vorePanell);
    for (int i = 1; i <= objectes; ++i) {
        marcador(g, i, m.actual[i], false);
        figures(g, c, m.sim, i, m.actual[i], false);
    }
}

} // namespace

void DibuixaEscena(Context &ctx)
{
    ctx.model.sim.xEix = iniciEixos(ctx);
    // Without the trace, the pictures kept are of no use until it is on again.
    if (ctx.traca && !ctx.model.sim.traca)
        ctx.traca->oblida();
    dibuixaEscena(ctx.llenc, ctx.model, ctx.c, ctx.model.sim.xEix, ctx.traca);
}

void DibuixaEscena(Llenc &g, const Model &m, const Controls &c, float xEix)
{
    dibuixaEscena(g, m, c, xEix, nullptr);
}

MemoriaTraca::MemoriaTraca(std::size_t interval, std::size_t maxim)
    : m_interval(std::max<std::size_t>(1, interval))
    , m_maxim(std::max<std::size_t>(2, maxim))
{ }

std::size_t MemoriaTraca::capacitat(qsizetype mida) const
{
    const double bytes = std::max<double>(1, double(mida));
    return std::clamp<std::size_t>(std::size_t(pressupost / bytes), 2, m_maxim);
}

std::optional<std::pair<std::size_t, std::size_t>> MemoriaTraca::tram(const Model &m)
{
    const Registre &r = m.registre;
    // The ticks whose marks the scene shows: those after the start and before the current one,
    // [a, b) of the record, all of them between a and b.
    std::size_t a = 0, b = r.mida();
    while (a < b && r[a].pas < 1)
        ++a;
    while (b > a && r[b - 1].pas >= m.pas)
        --b;
    for (std::size_t n = a; n < b; ++n)
        if (!(r[n].pas >= 1 && r[n].pas < m.pas))
            return std::nullopt;
    return std::pair { a, b };
}

void MemoriaTraca::descarta(Llenc &g, const Registre &r, std::size_t a, int objectes)
{
    const auto caducat = [&](const Punt &p) {
        return p.objectes != objectes || p.marques == 0 || a + p.marques > r.mida()
            || r.entrada(a) != p.primera || r.entrada(a + p.marques - 1) != p.darrera
            || !g.admet(p.copia);
    };
    for (Punt &p : m_punts)
        if (caducat(p))
            recicla(std::move(p.copia));
    std::erase_if(m_punts, [](const Punt &p) { return p.copia.buida(); });
    if (m_provisional && caducat(*m_provisional)) {
        recicla(std::move(m_provisional->copia));
        m_provisional.reset();
    }
}

MemoriaTraca::Punt MemoriaTraca::nouPunt(
    Llenc &g, const Registre &r, std::size_t a, std::size_t k, int objectes)
{
    Punt p;
    CopiaLlenc reusa;
    if (!m_lliures.empty()) {
        reusa = std::move(m_lliures.back());
        m_lliures.pop_back();
    }
    p.copia = g.copia(std::move(reusa));
    p.objectes = objectes;
    p.marques = k;
    p.primera = r.entrada(a);
    p.darrera = r.entrada(a + k - 1);
    p.usat = ++m_rellotge;
    return p;
}

void MemoriaTraca::poda(
    std::size_t marques, const std::vector<std::size_t> &volguts, std::size_t cap)
{
    // Kept: the scene's own picture, those wanted, then the most recently used (the scene
    // before this one among them, for a step that comes back to it).
    const auto classe = [&](const Punt &p) {
        if (p.marques == marques)
            return 0;
        return std::find(volguts.begin(), volguts.end(), p.marques) != volguts.end() ? 1 : 2;
    };
    std::stable_sort(m_punts.begin(), m_punts.end(), [&](const Punt &x, const Punt &y) {
        const int cx = classe(x), cy = classe(y);
        return cx != cy ? cx < cy : x.usat > y.usat;
    });
    while (m_punts.size() > cap) {
        recicla(std::move(m_punts.back().copia));
        m_punts.pop_back();
    }
}

MemoriaTraca::Punt *MemoriaTraca::mesProper(std::size_t marques)
{
    // The most marks, none past `marques`; the picture made part of the way by a preparation is
    // as good as one kept.
    Punt *base = nullptr;
    for (Punt &p : m_punts)
        if (p.marques <= marques && (!base || p.marques > base->marques))
            base = &p;
    if (m_provisional && m_provisional->marques <= marques
        && (!base || m_provisional->marques > base->marques))
        base = &*m_provisional;
    return base;
}

void MemoriaTraca::dibuixa(Llenc &g, const Model &m, int objectes)
{
    const Registre &r = m.registre;
    const auto t = tram(m);
    const std::size_t cap = g.midaCopia() > 0 ? capacitat(g.midaCopia()) : 0;
    m_cap = cap;
    if (!t || cap == 0) {
        oblida();
        g.Cls();
        dibuixaMarques(g, m, objectes, 0, r.mida());
        return;
    }
    const auto [a, b] = *t;
    descarta(g, r, a, objectes);
    const std::size_t marques = b - a;
    Punt *base = mesProper(marques);
    std::size_t fet = 0;
    if (base && g.restaura(base->copia)) {
        fet = base->marques;
        base->usat = ++m_rellotge;
    } else {
        g.Cls();
    }

    // Pictures kept on the way: those the next scenes want that come after the one drawn from,
    // and the scene's own. The marks before each are drawn as on their own, so that the picture
    // is the one a scene of those ticks would draw.
    const std::vector<std::size_t> volguts = desitjats(marques, cap);
    std::vector<std::size_t> on;
    for (std::size_t k : volguts)
        if (k > fet)
            on.push_back(k);
    if (marques > fet)
        on.push_back(marques);
    std::sort(on.begin(), on.end());
    for (std::size_t k : on) {
        dibuixaMarques(g, m, objectes, a + fet, a + k);
        fet = k;
        m_punts.push_back(nouPunt(g, r, a, k, objectes));
    }
    poda(marques, volguts, cap);
}

bool MemoriaTraca::prepara(Llenc &g, const Model &m, int objectes, std::size_t maxim)
{
    const Registre &r = m.registre;
    const auto t = tram(m);
    const qsizetype mida = g.midaCopia();
    if (!m.sim.traca || !t || mida <= 0 || maxim == 0)
        return true;
    const auto [a, b] = *t;
    const std::size_t marques = b - a, cap = capacitat(mida);
    m_cap = cap;
    descarta(g, r, a, objectes);
    // The pictures the scene of `m` and its neighbours want that are not kept yet; the lowest
    // first.
    std::vector<std::size_t> volguts = desitjats(marques, cap);
    std::vector<std::size_t> falten;
    for (std::size_t k : volguts)
        if (k > 0 && std::none_of(m_punts.begin(), m_punts.end(), [k](const Punt &p) {
                return p.marques == k;
            }))
            falten.push_back(k);
    if (marques > 0 && std::none_of(m_punts.begin(), m_punts.end(), [&](const Punt &p) {
            return p.marques == marques;
        }))
        falten.push_back(marques);
    if (falten.empty())
        return true;
    const std::size_t cap0 = *std::min_element(falten.begin(), falten.end());
    // From the nearest picture below it, up to `maxim` ticks further.
    const Punt *base = mesProper(cap0);

    // The surface as it stands, and its drawing state, to be put back.
    CopiaLlenc ara;
    if (!m_lliures.empty()) {
        ara = std::move(m_lliures.back());
        m_lliures.pop_back();
    }
    ara = g.copia(std::move(ara));
    // A surface whose picture would not come back as it is (its size no longer the one its
    // widget asks for, until the next scene) is left alone.
    if (!g.admet(ara)) {
        recicla(std::move(ara));
        return true;
    }
    const Color tinta = g.ForeColor();
    const double x = g.CurrentX(), y = g.CurrentY();
    std::size_t fet = 0;
    if (base && g.restaura(base->copia))
        fet = base->marques;
    else
        g.Cls();
    const std::size_t fins = std::min(cap0, fet + maxim);
    dibuixaMarques(g, m, objectes, a + fet, a + fins);
    Punt p = nouPunt(g, r, a, fins, objectes);
    if (fins == cap0) {
        m_punts.push_back(std::move(p));
        if (m_provisional && m_provisional->marques <= fins) {
            recicla(std::move(m_provisional->copia));
            m_provisional.reset();
        }
    } else {
        if (m_provisional)
            recicla(std::move(m_provisional->copia));
        m_provisional = std::move(p);
    }
    g.restaura(ara);
    recicla(std::move(ara));
    g.setForeColor(tinta);
    g.setCurrentX(x);
    g.setCurrentY(y);
    volguts.push_back(marques);
    poda(marques, volguts, cap);
    return fins == cap0 && falten.size() == 1;
}

void MemoriaTraca::recicla(CopiaLlenc &&c)
{
    // One kept for the next picture to be copied into, beyond those the memory allows (a step
    // makes one picture and lets one go); the rest of the memory goes back.
    const std::size_t tenim = m_punts.size() + m_lliures.size() + (m_provisional ? 1 : 0);
    if (m_lliures.empty() && tenim <= m_cap && !c.buida())
        m_lliures.push_back(std::move(c));
    c = {};
}

std::vector<std::size_t> MemoriaTraca::desitjats(std::size_t marques, std::size_t cap) const
{
    // Besides the scene's own and one more, the run's every interval-th tick before the scene,
    // the newest; and, for the steps back beyond them, a third as many every eighth
    // interval-th, the newest before those.
    const std::size_t resta = cap - 2, grossos = resta / 3, fins = resta - grossos;
    std::vector<std::size_t> v;
    std::size_t k = marques == 0 ? 0 : (marques - 1) / m_interval * m_interval;
    for (; k > 0 && v.size() < fins; k -= m_interval)
        v.push_back(k);
    const std::size_t gros = 8 * m_interval;
    for (k = k / gros * gros; k > 0 && v.size() < fins + grossos; k -= gros)
        v.push_back(k);
    return v;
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
