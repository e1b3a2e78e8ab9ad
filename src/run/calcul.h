// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"
#include "sim/notables.h"

#include <array>
#include <memory>
#include <optional>

// Computes object i (1 or 2) for the current time: copies actual[i] to anterior[i], applies the
// law of the chosen movement type to the typed constants, then the arrowheads and readouts.
// A constant that cannot be read, or a value that overflows, ends the computation with the
// error message and leaves the run paused; the tick goes on either way. False when it failed.
bool Calcula(Context &ctx, int i);

// The law of object i with the constants its boxes hold, read once, silently; empty for a free
// object or no type. A box that cannot be read gives states that are not finite.
LleiFixa lleiDeCaixes(const Context &ctx, int i);
// The constants of object i's law as its boxes hold them, read silently; none for a free object,
// no type, or a box that cannot be read.
std::optional<std::array<double, 6>> constantsDeCaixes(const Context &ctx, int i);

// x, y, vx, vy, ax, ay of object i at time t by the same laws and boxes, with nothing shown,
// drawn or changed; none when no type is chosen or the computation fails.
std::optional<std::array<double, 6>> calculaEnSilenci(const Context &ctx, int i, double t);
// Object i put where its law has it at time t, with no message: its state and arrowheads (as the
// one before too, so that nothing is left to erase) and its readouts. The plot is the caller's.
// False, the object left as it was, where no type is chosen or the law cannot be computed.
bool situaEnSilenci(Context &ctx, int i, double t);

// Stores the pointer for each object in free motion while it is right of the plot's left edge.
void Form_MouseMove(Context &ctx, float xmouse, float ymouse);

// An arrow key over the plot moves the stored pointer as a pointer move would: by one grid
// division (10 m) along the key's axis, or by a tenth of one (1 m) with Shift, from where the
// first object shown in free motion holds it. Like the pointer, it is stored only where it lies
// in the plot: right of its left edge (as Form_MouseMove asks) and within its other edges, so
// that a key never takes an object out of view. False when no object shown is in free motion:
// the key is then not used.
bool Form_KeyDown(Context &ctx, int dx, int dy, bool fi);
