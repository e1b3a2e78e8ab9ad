// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

// The plot's world: its edges and where its axes and grid start on the left, in m, in single
// precision as the model keeps them.
struct MonGrafic
{
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    float xEix = 0;
};

// The world a window whose frame is `ample` x `alt` pixels (alt > 0) shows: its height fixed by
// the layout (centred axes or not), its width by the frame's shape, the axes 40 m right of its
// left edge with one object and 70 m with two. `vorePanell`: where the panel on the plot ends on
// the right, in pixels, when the zoom has made it wider than the designed margin (0: it has
// not); the world then moves left by whole 10 m divisions, just enough for the plot to start 10
// pixels clear of the panel, so that the axes start at the same x as at 100 % and the plot ends
// that much sooner on the right. The window's scale and the zoom's check of which levels fit
// both take the world from here.
MonGrafic monGrafic(double ample, double alt, bool centra, bool dos, double vorePanell);

// Chooses the world rectangle from the window's shape, the centred axes, the number of
// objects and the panel's edge (monGrafic), and hands it to the surface.
void AjustaEscala(Context &ctx);

// How far the world moves left when the window says the zoomed panel reaches beyond the
// designed margin (Controls::vorePanell), for the world's height the model has now; 0 at 100 %.
double desplacamentZoom(const Context &ctx);

// How far right of xMin the plot starts, in metres: 40 with one object and 70 with two, plus
// the zoom's move of the world, so that the axes start at the same x as at 100 %.
double margeEsquerre(const Context &ctx);

// Where the axes start on the left for the model's world on the context's surface:
// xMin + margeEsquerre. DibuixaEixos keeps it in xEix.
float iniciEixos(const Context &ctx);

// Sets xEix and draws the axes, the 10 m grid, its numbers and the two labels, over whatever
// the surface holds.
void DibuixaEixos(Context &ctx);
// The same drawing with the axes starting at `xEix`, on any surface, reading the model only.
// `vorePanell` as in monGrafic: a zoomed panel keeps the x label's larger letters within the plot.
void DibuixaEixos(Llenc &g, const Simulacio &s, float xEix, double vorePanell);

// "Centra eixos": toggles the mark and the flag, clears and redraws in the new coordinates.
void mnuOCentra_Click(Context &ctx);
