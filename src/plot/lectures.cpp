// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "plot/lectures.h"

#include "fisica/numeros.h"

namespace {

// A readout is written only when its text changes: the time is written once for each object,
// and a coordinate that does not move reads the same at every tick.
void escriu(QLineEdit *caixa, const QString &text)
{
    if (caixa->text() != text)
        caixa->setText(text);
}

} // namespace

void escriuValors(Context &ctx, int i)
{
    const EstatObjecte &e = ctx.model.actual[i];
    QLineEdit *primer = ctx.c.txtValors[2 * (i - 1)];
    QLineEdit *segon = ctx.c.txtValors[2 * (i - 1) + 1];
    switch (ctx.model.sim.modeValors) {
    case ModeValors::Posicio:
        escriu(primer, QStringLiteral("x= ") + formata(e.x) + QStringLiteral(" m"));
        escriu(segon, QStringLiteral("y= ") + formata(e.y) + QStringLiteral(" m"));
        break;
    case ModeValors::Velocitat:
        escriu(primer, QStringLiteral("vx= ") + formata(e.vx) + QStringLiteral(" m/s"));
        escriu(segon, QStringLiteral("vy= ") + formata(e.vy) + QStringLiteral(" m/s"));
        break;
    case ModeValors::Acceleracio:
        escriu(primer, QStringLiteral("ax= ") + formata(e.ax) + QStringLiteral(" m/s2"));
        escriu(segon, QStringLiteral("ay= ") + formata(e.ay) + QStringLiteral(" m/s2"));
        break;
    case ModeValors::Cap:
        break;
    }
}

void escriuTemps(Context &ctx)
{
    escriuTemps(ctx.c, ctx.model.sim.t);
}

void escriuTemps(const Controls &c, double t)
{
    escriu(c.txtTemps, formata(t) + QStringLiteral(" s"));
}
