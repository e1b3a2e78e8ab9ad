// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "run/estats.h"

#include "toolkit/temporitzador.h"

namespace {

// The look of one run state: Comença's caption, whether each of the three buttons is enabled, and
// the timer interval.
struct Aspecte
{
    const QString *caption; // nullptr: left as it is
    bool comenca, pausa, para;
    int interval;
};

Aspecte aspecte(EstatExecucio e)
{
    switch (e) {
    case EstatExecucio::EnMarxa:
        // While running the caption stays as it is, so Comença or Continua keeps its text. Only
        // Pausa and Para are enabled, with a 100 ms timer.
        return { nullptr, false, true, true, 100 };
    case EstatExecucio::Pausat:
        return { &textContinua, true, false, false, 0 };
    case EstatExecucio::AturatPerComprovacio:
        return { &textComenca, true, false, true, 0 };
    case EstatExecucio::PausatPerError:
        return { &textContinua, true, false, true, 0 };
    case EstatExecucio::Aturat:
        break;
    }
    // Aturat, and any value not listed, gets the plain stopped look.
    return { &textComenca, true, false, false, 0 };
}

} // namespace

void posaEstatExecucio(Context &ctx, EstatExecucio e)
{
    // The model's state is set first, then the controls are made to match it.
    ctx.model.estat = e;
    Controls &c = ctx.c;
    const Aspecte a = aspecte(e);
    if (a.caption)
        c.cmdComenca->setText(*a.caption);
    c.cmdPausa->setEnabled(a.pausa);
    c.cmdPara->setEnabled(a.para);
    c.cmdComenca->setEnabled(a.comenca);
    c.Timer1->setInterval(a.interval);
}

// This reads the state back from the controls by inverting aspecte. Any combination aspecte never
// produces gives none.
std::optional<EstatExecucio> estatExecucio(const Controls &c)
{
    const QString text = c.cmdComenca->text();
    const bool comenca = text == textComenca;
    if (!comenca && text != textContinua)
        return std::nullopt;
    const bool com = c.cmdComenca->isEnabled(), pau = c.cmdPausa->isEnabled(),
               par = c.cmdPara->isEnabled();
    // A nonzero timer interval means the run is going.
    const bool enMarxa = c.Timer1->Interval() != 0;
    if (!com && pau && par && enMarxa)
        return EstatExecucio::EnMarxa;
    if (!com || pau || enMarxa)
        return std::nullopt;
    // Para being enabled tells the check and error states apart from a plain stop or pause.
    // Example: caption Continua with Para enabled is PausatPerError.
    if (par)
        return comenca ? EstatExecucio::AturatPerComprovacio : EstatExecucio::PausatPerError;
    return comenca ? EstatExecucio::Aturat : EstatExecucio::Pausat;
}

bool pausat(const Model &m)
{
    return m.estat == EstatExecucio::Pausat || m.estat == EstatExecucio::PausatPerError;
}

const char *nomEstat(EstatExecucio e)
{
    switch (e) {
    case EstatExecucio::EnMarxa:
        return "running";
    case EstatExecucio::Pausat:
        return "paused";
    case EstatExecucio::AturatPerComprovacio:
        return "stopped by check";
    case EstatExecucio::PausatPerError:
        return "paused by error";
    case EstatExecucio::Aturat:
        break;
    }
    // Aturat, and any value not listed, is named "stopped".
    return "stopped";
}
