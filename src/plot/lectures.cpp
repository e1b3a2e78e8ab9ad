// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "plot/lectures.h"

#include "toolkit/numeros.h"

void escriuValors(Context &ctx, int i)
{
    const EstatObjecte &e = ctx.model.actual[i];
    QLineEdit *primer = ctx.c.txtValors[2 * (i - 1)];
    QLineEdit *segon = ctx.c.txtValors[2 * (i - 1) + 1];
    switch (ctx.model.sim.modeValors) {
    case ModeValors::Posicio:
        primer->setText(QStringLiteral("x= ") + formata(e.x) + QStringLiteral(" m"));
        segon->setText(QStringLiteral("y= ") + formata(e.y) + QStringLiteral(" m"));
        break;
    case ModeValors::Velocitat:
        primer->setText(QStringLiteral("vx= ") + formata(e.vx) + QStringLiteral(" m/s"));
        segon->setText(QStringLiteral("vy= ") + formata(e.vy) + QStringLiteral(" m/s"));
        break;
    case ModeValors::Acceleracio:
        primer->setText(QStringLiteral("ax= ") + formata(e.ax) + QStringLiteral(" m/s2"));
        segon->setText(QStringLiteral("ay= ") + formata(e.ay) + QStringLiteral(" m/s2"));
        break;
    case ModeValors::Cap:
        break;
    }
}

void escriuTemps(Context &ctx)
{
    ctx.c.txtTemps->setText(formata(ctx.model.sim.t) + QStringLiteral(" s"));
}
