// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The plot layer reaching up into the run layer: this must not compile.
#include "run/tick.h"
