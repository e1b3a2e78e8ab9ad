// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

#include <QString>
#include <optional>

inline const QString textComenca = QStringLiteral("&Comença");
inline const QString textContinua = QStringLiteral("&Continua");

// The run states (EstatExecucio, kept in the model), as the run buttons, the start button's
// caption and the timer show them:
//
//   state                  caption     Comença  Pausa  Para  timer
//   Aturat                 &Comença    on       off    off   0
//   EnMarxa                as it was   off      on     on    100 (250 in free motion)
//   Pausat                 &Continua   on       off    off   0
//   AturatPerComprovacio   &Comença    on       off    on    0     (angular speed too high)
//   PausatPerError         &Continua   on       off    on    0     (a box could not be read)

// Puts the program into a state: the model holds it, and the controls show it: the caption,
// then the buttons, then the timer.
void posaEstatExecucio(Context &ctx, EstatExecucio e);

// The state the controls show; nothing when they show none of the five. The model's state is
// the one the program acts on; this reads its view back, for checks.
std::optional<EstatExecucio> estatExecucio(const Controls &c);
// Paused by the button or an automatic pause, or by a box the computation could not read.
bool pausat(const Model &m);

// A name for messages and tests: "stopped", "running", "paused", "stopped by check",
// "paused by error".
const char *nomEstat(EstatExecucio e);
