// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "sim/corbes.h"
#include "sim/lleis.h"

#include <array>

// A law's curve a challenge asks the student to match: quantity q against time over
// [0, durada], for object `objecte` (1 or 2). The graphs draw it dashed, in purple.
struct CorbaObjectiu
{
    Eix q = Eix::X;
    double durada = 0;
    TipusMoviment tipus = MRU;
    std::array<double, 6> constants {};
    int objecte = 1;
    bool operator==(const CorbaObjectiu &) const = default;
};
