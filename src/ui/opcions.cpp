// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The menu items whose work lies in the plot and run layers, as handlers of this window.
#include "ui/frm_principal.h"

#include "plot/eixos.h"
#include "run/botons.h"
#include "run/pausa.h"

void FrmPrincipal::mnuOCentra_Click()
{
    ::mnuOCentra_Click(ctx);
}

void FrmPrincipal::mnuOCLenta_Click()
{
    ::mnuOCLenta_Click(ctx);
}

void FrmPrincipal::mnuOTInvertit_Click()
{
    ::mnuOTInvertit_Click(ctx);
}

void FrmPrincipal::mnuPausaTemps_Click()
{
    ::mnuPausaTemps_Click(ctx);
}

void FrmPrincipal::mnuPausaY_Click()
{
    ::mnuPausaY_Click(ctx);
}

void FrmPrincipal::mnuPausaX_Click()
{
    ::mnuPausaX_Click(ctx);
}

void FrmPrincipal::mnuParaVy_Click()
{
    ::mnuParaVy_Click(ctx);
}
