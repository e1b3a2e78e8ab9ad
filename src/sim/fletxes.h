// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "sim/estat.h"

// Direction of the vector (x, y) in radians, not brought into any standard range:
// (0, 0) gives 0, x < 0 gives a value in (pi/2, 3pi/2). Throws ErrorCalcul when y / x overflows.
double angle(double x, double y, double pi);

// One arrowhead: barbs 5 units long, 0.2 rad either side of the vector (X, Y), seen from its tip.
Fletxa fletxaDe(double X, double Y, double pi);

// Recomputes the three arrowheads of a freshly computed state (of finite components). Throws
// ErrorCalcul when a vector's angle overflows.
void calculaFletxes(EstatObjecte &e, double pi);
