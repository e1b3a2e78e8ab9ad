// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The plot layer reaching down into its own and lower layers: this compiles.
#include "plot/dibuix.h"
#include "sim/lleis.h"
#include "toolkit/superficie.h"
