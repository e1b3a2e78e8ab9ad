// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QFont>

// The program's fonts by their classic names: "Arial" and "MS Sans Serif" are drawn in
// Liberation Sans, "Times New Roman" in Liberation Serif.
// A size of 0 means the default size of 8.25 points. The size is multiplied by the zoom.
QFont fontPer(const QString &nom, double punts = 0, bool negreta = false);
// The same at a level that need not be the current one (1 at 100 %).
QFont fontPerNivell(double zoom, const QString &nom, double punts = 0, bool negreta = false);

// The zoom of the windows: 1 at 100 %, 1.5 at 150 %. Fonts and places are multiplied by it.
// A program has one level, whatever windows it has open, and a window made later opens at it:
// the application object holds it, at 100 % when the application is made (1 while there is no
// application). The main window is the one that sets it, when it starts and from its "Zoom"
// menu, and it passes each change on to the windows already open; the rest of the program only
// reads it.
double factorZoom();
void setFactorZoom(double factor);
