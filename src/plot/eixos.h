// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

// Chooses the world rectangle from the window's shape, the centred axes and the number of
// objects, and hands it to the surface.
void AjustaEscala(Context &ctx);

// How far right of xMin the plot starts, in metres: 40 with one object and 70 with two, and
// at a zoom other than 100 % at least far enough to clear the zoomed panel.
double margeEsquerre(const Context &ctx);

// Sets xEix and draws the axes, the 10 m grid, its numbers and the two labels, over whatever
// the surface holds.
void DibuixaEixos(Context &ctx);

// "Centra eixos": toggles the mark and the flag, clears and redraws in the new coordinates.
void mnuOCentra_Click(Context &ctx);
