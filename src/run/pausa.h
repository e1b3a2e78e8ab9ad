// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

// Arming an automatic pause: shows the red box, explains, then watches the quantity.
void mnuPausaTemps_Click(Context &ctx);
void mnuPausaY_Click(Context &ctx);
void mnuPausaX_Click(Context &ctx);
void mnuParaVy_Click(Context &ctx);

// Reads the pause value from the red box, by its leading number.
void txtPausa_Change(Context &ctx);

// The tick's tests: the time test right after t advances, the y, x and vy tests of object 1
// right after its computation. A test that fires pauses the run and disarms the pause. `pas` is
// the step the tick has just made: the run's own step, or a shorter one that ends at a moment.
void provaPausaTemps(Context &ctx, double pas);
void provesPausaObjecte1(Context &ctx, double pas);
