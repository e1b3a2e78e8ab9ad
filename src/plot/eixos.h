// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

// Chooses the world rectangle from the window's shape, the centred axes and the number of
// objects, and hands it to the surface.
void AjustaEscala(Context &ctx);
// (At a zoom whose panel is wider than the margin, the world is moved left by
// desplacamentZoom.)

// How far the world moves left when the window says the zoomed panel reaches beyond the
// designed margin (vorePanell): whole 10 m divisions, just enough for the plot to start 10
// pixels clear of the panel; 0 at 100 %.
double desplacamentZoom(const Context &ctx);

// How far right of xMin the plot starts, in metres: 40 with one object and 70 with two, plus
// the zoom's move of the world, so that the axes start at the same x as at 100 %.
double margeEsquerre(const Context &ctx);

// Sets xEix and draws the axes, the 10 m grid, its numbers and the two labels, over whatever
// the surface holds.
void DibuixaEixos(Context &ctx);

// "Centra eixos": toggles the mark and the flag, clears and redraws in the new coordinates.
void mnuOCentra_Click(Context &ctx);
