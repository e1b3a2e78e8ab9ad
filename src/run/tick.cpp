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

void acaba(Context &x, bool esborra)
{
    x.c.Timer1->setInterval(0);
    if (esborra)
        x.llenc.Cls();
    x.c.cmdComenca->setText(textComenca);
    botons(x.c, true, false, false);
}

} // namespace

void Timer1_Timer(Context &x)
{
    Model &m = x.model;
    m.sim.t = m.sim.t + m.sim.dt;
    provaPausaTemps(x);
    Calcula(x, 1);
    provesPausaObjecte1(x);
    if (!dinsVista(m.sim, m.actual[1]))
        acaba(x, true);
    Dibuixa(x, 1);
    if (!m.sim.dosObjectes)
        return;
    Calcula(x, 2);
    if (!dinsVista(m.sim, m.actual[2]))
        acaba(x, false);
    Dibuixa(x, 2);
}
