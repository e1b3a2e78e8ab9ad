// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

// Brings object i's picture up to date: erases the previous picture (drawn from anterior[i])
// in white, redraws the axes for object 1, then draws the marker and the vectors of actual[i].
// Nothing here clears the surface.
void Dibuixa(Context &ctx, int i);
