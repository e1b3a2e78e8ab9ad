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
// The same scene on any surface, with the axes starting at `xEix`, reading the model and
// writing nothing of it: for a picture of the plot other than the window's (the worksheet).
// The time readout is written as the window's scene writes it.
void DibuixaEscena(Llenc &g, const Model &m, const Controls &c, float xEix);

// The notable points of object 1 or 2 marked over the plot: a small orange cross and a label
// with the time and the coordinate that makes the point notable. Removed by drawing the scene
// again.
void DibuixaNotables(Context &ctx, int i, const std::vector<PuntNotable> &punts);
