// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

// The run buttons: "&Comença" starts from t = 0 on a cleared plot, "&Continua" goes on.
void cmdComenca_Click(Context &ctx);
void cmdPausa_Click(Context &ctx);
void cmdPara_Click(Context &ctx);

// Slow motion divides the step by ten; inverted time changes its sign.
void mnuOCLenta_Click(Context &ctx);
void mnuOTInvertit_Click(Context &ctx);
