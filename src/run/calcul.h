// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

// Computes object i (1 or 2) for the current time: copies actual[i] to anterior[i], applies the
// law of the chosen movement type to the typed constants, then the arrowheads and readouts.
// A constant that cannot be read, or a value that overflows, ends the computation with the
// error message and leaves the run paused; the tick goes on either way.
void Calcula(Context &ctx, int i);

// Stores the pointer for each object in free motion while it is right of the plot's left edge.
void Form_MouseMove(Context &ctx, float xmouse, float ymouse);
