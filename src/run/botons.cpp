// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "run/botons.h"

#include "run/estats.h"
#include "toolkit/temporitzador.h"

// A click queued by an access key can arrive after its button was disabled: a disabled button
// does nothing.
void cmdComenca_Click(Context &x)
{
    if (!x.c.cmdComenca->isEnabled())
        return;
    botons(x.c, false, true, true);
    x.c.Timer1->setInterval(100);
    if (x.c.cmdComenca->text() == textComenca) {
        x.model.sim.t = 0;
        x.llenc.Cls();
    }
}

void cmdPausa_Click(Context &x)
{
    if (!x.c.cmdPausa->isEnabled())
        return;
    x.c.cmdComenca->setText(textContinua);
    botons(x.c, true, false, false);
    x.c.Timer1->setInterval(0);
}

void cmdPara_Click(Context &x)
{
    if (!x.c.cmdPara->isEnabled())
        return;
    x.c.Timer1->setInterval(0);
    x.c.cmdComenca->setText(textComenca);
    botons(x.c, true, false, false);
}

void mnuOCLenta_Click(Context &x)
{
    QAction *a = x.c.mnuOCLenta;
    a->setChecked(!a->isChecked());
    if (a->isChecked())
        x.model.sim.dt = x.model.sim.dt / 10;
    else
        x.model.sim.dt = x.model.sim.dt * 10;
}

void mnuOTInvertit_Click(Context &x)
{
    x.model.sim.dt = -x.model.sim.dt;
    x.c.mnuOTInvertit->setChecked(!x.c.mnuOTInvertit->isChecked());
}
