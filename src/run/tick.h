// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

// Whether a state lies in the plot area: xEix <= x <= xMax and yMin <= y <= yMax on the
// position rounded to single precision, all bounds inside. A position beyond the single range
// is out of view.
bool dinsVista(const Simulacio &s, const EstatObjecte &e);

// One animation tick: advance t, test the pauses, compute and draw object 1 and, with two
// objects, object 2, end the run when an object has left the plot area, and add the tick to
// the record of the run (the values of an object whose computation failed are marked so).
void Timer1_Timer(Context &ctx);

// One tick that ends exactly at time t instead of a whole step on (t within a step of the
// current time, in the run's direction): the pauses are tested for the step actually made, and
// the record marks the tick as shorter than the run's step. The step itself is left as it was.
void avancaFinsA(Context &ctx, double t);

// A run starts: the tick count goes back to 0 and the record is emptied; when the time is 0,
// the state at 0 is its first tick, computed by the same laws with nothing shown, and left
// out when a computation fails.
void iniciaRegistre(Context &ctx);

// Stepping while paused: one tick of the current dt forward (exactly a tick), or back (the
// same computation at t - dt, without the pause tests, the undone tick leaving the record, and
// the scene drawn again as a run to that time drew it). Nothing happens unless the run is paused;
// returns whether a step was made.
bool passaEndavant(Context &ctx);
bool passaEnrere(Context &ctx);
