// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "run/botons.h"

#include "run/estats.h"
#include "run/tick.h"
#include "toolkit/temporitzador.h"

// A click queued by an access key can arrive after its button was disabled: a disabled button
// does nothing.
void cmdComenca_Click(Context &ctx)
{
    if (!ctx.c.cmdComenca->isEnabled())
        return;
    posaEstatExecucio(ctx, EstatExecucio::EnMarxa);
    if (ctx.c.cmdComenca->text() == textComenca) {
        ctx.model.sim.t = 0;
        ctx.llenc.Cls();
        iniciaRegistre(ctx);
    }
}

void cmdPausa_Click(Context &ctx)
{
    if (!ctx.c.cmdPausa->isEnabled())
        return;
    posaEstatExecucio(ctx, EstatExecucio::Pausat);
}

void cmdPara_Click(Context &ctx)
{
    if (!ctx.c.cmdPara->isEnabled())
        return;
    posaEstatExecucio(ctx, EstatExecucio::Aturat);
}

void mnuOCLenta_Click(Context &ctx)
{
    QAction *a = ctx.c.mnuOCLenta;
    a->setChecked(!a->isChecked());
    if (a->isChecked())
        ctx.model.sim.dt = ctx.model.sim.dt / 10;
    else
        ctx.model.sim.dt = ctx.model.sim.dt * 10;
}

void mnuOTInvertit_Click(Context &ctx)
{
    ctx.model.sim.dt = -ctx.model.sim.dt;
    ctx.c.mnuOTInvertit->setChecked(!ctx.c.mnuOTInvertit->isChecked());
}
