// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "run/pausa.h"

#include "fisica/numeros.h"
#include "run/estats.h"
#include "toolkit/missatge.h"
#include "toolkit/temporitzador.h"

#include <algorithm>
#include <limits>

namespace {

// Arms a pause. The red box shows, the message explains it, and variablePausa picks which of the
// tick's tests can fire.
void arma(Context &ctx, const QString &text, VariablePausa variable)
{
    ctx.c.txtPausa->setVisible(true);
    missatge(text);
    ctx.model.sim.variablePausa = variable;
}

// Fires a pause. The run is paused, the box is hidden and the variable goes back to Res, so no
// test matches until the pause is armed again.
void dispara(Context &ctx)
{
    Controls &c = ctx.c;
    posaEstatExecucio(ctx, EstatExecucio::Pausat);
    c.txtPausa->setVisible(false);
    ctx.model.sim.variablePausa = VariablePausa::Res;
}

// The value v is within half a step's change of p, on either side.
bool dinsFinestra(double v, double ritme, double p, double dt)
{
    // For example, with ritme 2 m/s, dt 0.1 s and p 5, any v in [4.9, 5.1] fires. The window's
    // width is the change one step makes at that rate.
    return p - ritme * dt / 2 <= v && v <= p + ritme * dt / 2;
}

} // namespace

void mnuPausaTemps_Click(Context &ctx)
{
    arma(ctx,
        QStringLiteral("Escriu el valor del temps en segons per al que vols una pausa al quadre "
                       "vermell"),
        VariablePausa::Temps);
}

void mnuPausaY_Click(Context &ctx)
{
    arma(ctx,
        QStringLiteral("Escriu el valor de y en m per al que vols una pausa al quadre vermell. "),
        VariablePausa::Y);
}

void mnuPausaX_Click(Context &ctx)
{
    arma(ctx,
        QStringLiteral("Escriu el valor de x en m per al que vols una pausa al quadre vermell. "),
        VariablePausa::X);
}

void mnuParaVy_Click(Context &ctx)
{
    arma(ctx,
        QStringLiteral("Escriu el valor de la component vertical de la velocitat en m/s per al "
                       "que vols una pausa al quadre vermell"),
        VariablePausa::Vy);
}

void txtPausa_Change(Context &ctx)
{
    // A value beyond the single range stays the largest one of its sign: an infinite pause
    // time would carry the simulated time to infinity.
    constexpr double maxim = std::numeric_limits<float>::max();
    ctx.model.sim.valorPausa
        = static_cast<float>(std::clamp(nombreInicial(ctx.c.txtPausa->text()), -maxim, maxim));
}

void provaPausaTemps(Context &ctx, double pas)
{
    Simulacio &s = ctx.model.sim;
    const double p = s.valorPausa;
    // Fires once t is within half a step below p, or already past it, and sets t to p so the pause
    // lands on the asked time. For example, with p 1.0 and pas 0.1, t 0.95 fires and becomes 1.0.
    if (s.variablePausa == VariablePausa::Temps && p - pas / 2 <= s.t) {
        s.t = p;
        dispara(ctx);
    }
}

void provesPausaObjecte1(Context &ctx, double pas)
{
    Simulacio &s = ctx.model.sim;
    const EstatObjecte &e = ctx.model.actual[1];
    const double p = s.valorPausa;
    // The rate is the slope's size: |vy| for y, |vx| for x and |ay| for vy. With a rate of 0, the
    // window shrinks to v == p exactly.
    if (s.variablePausa == VariablePausa::Y && dinsFinestra(e.y, std::abs(e.vy), p, pas))
        dispara(ctx);
    if (s.variablePausa == VariablePausa::X && dinsFinestra(e.x, std::abs(e.vx), p, pas))
        dispara(ctx);
    if (s.variablePausa == VariablePausa::Vy && dinsFinestra(e.vy, std::abs(e.ay), p, pas))
        dispara(ctx);
}
