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
    posaEstatExecucio(ctx, EstatExecucio::Aturat);
    if (esborra)
        ctx.llenc.Cls();
}

void registra(Model &m, const std::array<bool, 2> &calculat, bool exacte)
{
    m.registre.treuDesDe(m.pas);
    // A tick before the start (a step back past it, then forward) is no part of the run.
    if (m.pas < 0)
        return;
    Mostra mostra;
    mostra.t = m.sim.t;
    mostra.pas = m.pas;
    mostra.dosObjectes = m.sim.dosObjectes;
    mostra.calculat = calculat;
    mostra.exacte = exacte;
    for (int i = 1; i <= (m.sim.dosObjectes ? 2 : 1); ++i) {
        const EstatObjecte &e = m.actual[i];
        mostra.objectes[i - 1] = { e.x, e.y, e.vx, e.vy, e.ax, e.ay };
    }
    m.registre.afegeix(mostra);
}

// The tick's work once the time is set: each object computed, tested and drawn, and the tick
// added to the record. A step back neither tests the pauses nor adds to the record, and draws
// the whole scene again, so that the marks of the undone ticks go.
void calculaIDibuixa(Context &ctx, bool endavant, double pas = 0, bool exacte = false)
{
    Model &m = ctx.model;
    std::array<bool, 2> calculat { true, true };
    calculat[0] = Calcula(ctx, 1);
    if (endavant)
        provesPausaObjecte1(ctx, pas);
    if (!dinsVista(m.sim, m.actual[1]))
        acaba(ctx, true);
    if (endavant)
        Dibuixa(ctx, 1);
    if (m.sim.dosObjectes) {
        calculat[1] = Calcula(ctx, 2);
        if (!dinsVista(m.sim, m.actual[2]))
            acaba(ctx, false);
        if (endavant)
            Dibuixa(ctx, 2);
    }
    if (endavant)
        registra(m, calculat, exacte);
    else
        DibuixaEscena(ctx);
}

} // namespace

void iniciaRegistre(Context &ctx)
{
    Model &m = ctx.model;
    m.pas = 0;
    m.registre.buida();
    if (m.sim.t != 0)
        return;
    Mostra mostra;
    mostra.dosObjectes = m.sim.dosObjectes;
    for (int i = 1; i <= (m.sim.dosObjectes ? 2 : 1); ++i) {
        const auto valors = calculaEnSilenci(ctx, i, 0);
        if (!valors)
            return;
        mostra.objectes[i - 1] = *valors;
    }
    m.registre.afegeix(mostra);
}

void Timer1_Timer(Context &ctx)
{
    Model &m = ctx.model;
    m.sim.t = m.sim.t + m.sim.dt;
    ++m.pas;
    provaPausaTemps(ctx, m.sim.dt);
    calculaIDibuixa(ctx, true, m.sim.dt);
}

void avancaFinsA(Context &ctx, double t)
{
    Model &m = ctx.model;
    const double pas = t - m.sim.t;
    m.sim.t = t;
    ++m.pas;
    provaPausaTemps(ctx, pas);
    calculaIDibuixa(ctx, true, pas, true);
}

bool passaEndavant(Context &ctx)
{
    if (!pausat(ctx.model))
        return false;
    Timer1_Timer(ctx);
    return true;
}

bool passaEnrere(Context &ctx)
{
    if (!pausat(ctx.model))
        return false;
    Model &m = ctx.model;
    // The tick being undone leaves the record.
    --m.pas;
    m.registre.treuDesDe(m.pas + 1);
    m.sim.t = m.sim.t - m.sim.dt;
    calculaIDibuixa(ctx, false);
    return true;
}
