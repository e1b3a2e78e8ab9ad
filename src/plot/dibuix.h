// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"
#include "sim/notables.h"

#include <vector>

// Brings object i's picture up to date: erases the previous picture (drawn from anterior[i])
// in white, redraws the axes for object 1, then draws the marker and the vectors of actual[i].
// Nothing here clears the surface.
void Dibuixa(Context &ctx, int i);

// Draws the scene again from the model and the record, as a run that reached the current
// time would have drawn it: a cleared plot, the trace marks of the ticks recorded before this
// one (with the trace on), the axes, then each object's marker and vectors at the current time.
void DibuixaEscena(Context &ctx);

// The notable points of object 1 or 2 marked over the plot: a small orange cross and a label
// with the time and the coordinate that makes the point notable. Removed by drawing the scene
// again.
void DibuixaNotables(Context &ctx, int i, const std::vector<PuntNotable> &punts);
