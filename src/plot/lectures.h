// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

// Object i's two readout boxes, for the vector that modeValors chooses.
void escriuValors(Context &ctx, int i);

// The time readout.
void escriuTemps(Context &ctx);
// The time readout showing time t.
void escriuTemps(const Controls &c, double t);
