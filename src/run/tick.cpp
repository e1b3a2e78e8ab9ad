// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "run/tick.h"

#include "plot/dibuix.h"
#include "run/calcul.h"
#include "run/estats.h"
#include "run/pausa.h"
#include "toolkit/temporitzador.h"

bool dinsVista(const Simulacio &s, const EstatObjecte &e)
{
    const float x = aSimple(e.x), y = aSimple(e.y);
    return s.xEix <= x && x <= s.xMax && s.yMin <= y && y <= s.yMax;
}

namespace {

void acaba(Context &ctx, bool esborra)
{
    posaEstatExecucio(ctx.c, EstatExecucio::Aturat);
    if (esborra)
        ctx.llenc.Cls();
}

void registra(Model &m)
{
    Mostra mostra;
    mostra.t = m.sim.t;
    mostra.dosObjectes = m.sim.dosObjectes;
    for (int i = 1; i <= (m.sim.dosObjectes ? 2 : 1); ++i) {
        const EstatObjecte &e = m.actual[i];
        mostra.objectes[i - 1] = { e.x, e.y, e.vx, e.vy, e.ax, e.ay };
    }
    m.registre.afegeix(mostra);
}

// The tick's work once the time is set: each object computed, tested and drawn. A step back
// neither tests the pauses nor adds to the record.
void calculaIDibuixa(Context &ctx, bool endavant)
{
    Model &m = ctx.model;
    Calcula(ctx, 1);
    if (endavant)
        provesPausaObjecte1(ctx);
    if (!dinsVista(m.sim, m.actual[1]))
        acaba(ctx, true);
    Dibuixa(ctx, 1);
    if (m.sim.dosObjectes) {
        Calcula(ctx, 2);
        if (!dinsVista(m.sim, m.actual[2]))
            acaba(ctx, false);
        Dibuixa(ctx, 2);
    }
    if (endavant)
        registra(m);
}

} // namespace

void Timer1_Timer(Context &ctx)
{
    Model &m = ctx.model;
    m.sim.t = m.sim.t + m.sim.dt;
    provaPausaTemps(ctx);
    calculaIDibuixa(ctx, true);
}

namespace {

bool pausat(const Controls &c)
{
    const std::optional<EstatExecucio> e = estatExecucio(c);
    return e == EstatExecucio::Pausat || e == EstatExecucio::PausatPerError;
}

} // namespace

bool passaEndavant(Context &ctx)
{
    if (!pausat(ctx.c))
        return false;
    Timer1_Timer(ctx);
    return true;
}

bool passaEnrere(Context &ctx)
{
    if (!pausat(ctx.c))
        return false;
    Model &m = ctx.model;
    // The tick being undone leaves the record.
    if (!m.registre.buit() && m.registre.ultima().t == m.sim.t)
        m.registre.treuUltima();
    m.sim.t = m.sim.t - m.sim.dt;
    calculaIDibuixa(ctx, false);
    return true;
}
