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

} // namespace

void Timer1_Timer(Context &ctx)
{
    Model &m = ctx.model;
    m.sim.t = m.sim.t + m.sim.dt;
    provaPausaTemps(ctx);
    Calcula(ctx, 1);
    provesPausaObjecte1(ctx);
    if (!dinsVista(m.sim, m.actual[1]))
        acaba(ctx, true);
    Dibuixa(ctx, 1);
    if (!m.sim.dosObjectes)
        return;
    Calcula(ctx, 2);
    if (!dinsVista(m.sim, m.actual[2]))
        acaba(ctx, false);
    Dibuixa(ctx, 2);
}
