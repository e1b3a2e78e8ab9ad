// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

// Whether a state lies in the plot area: xEix <= x <= xMax and yMin <= y <= yMax on the
// position rounded to single precision, all bounds inside. A position beyond the single range
// is out of view.
bool dinsVista(const Simulacio &s, const EstatObjecte &e);

// One animation tick: advance t, test the pauses, compute and draw object 1 and, with two
// objects, object 2, and end the run when an object has left the plot area.
void Timer1_Timer(Context &ctx);
