// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "sim/registre.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

// Barb end points of one vector's arrowhead: barb a is (xa, ya), barb b is (xb, yb), in m (the
// plot's world units: a vector is drawn at 1 m per m/s and per m/s²).
struct Fletxa
{
    double xa = 0, xb = 0, ya = 0, yb = 0;
    bool operator==(const Fletxa &) const = default;
};

// Kinematic state of one object: 18 doubles.
struct EstatObjecte
{
    double x = 0, y = 0; // position, m (y grows upwards)
    double vx = 0, vy = 0; // velocity, m/s
    double ax = 0, ay = 0; // acceleration, m/s²
    Fletxa fletxaPos; // arrowhead of the position vector: absolute points of the plane
    Fletxa fletxaVel; // arrowhead of the velocity vector: relative to (x, y)
    Fletxa fletxaAcc; // arrowhead of the acceleration vector: relative to (x, y)
    bool operator==(const EstatObjecte &) const = default;
};

// The vector whose components the readouts show.
enum class ModeValors : short { Cap = 0, Posicio = 1, Velocitat = 2, Acceleracio = 3 };

// The quantity an automatic pause watches; Res when no pause is armed.
enum class VariablePausa { Res, Temps, X, Y, Vy };

// The global values of the simulation. The world edges, xEix and valorPausa are single
// precision on purpose: the out-of-view test and the pause window depend on that rounding.
struct Simulacio
{
    double pi = 0; // π, computed at start-up
    double t = 0; // simulated time, s
    double dt = 0; // time step of a tick, s: 0,1, a tenth of it in slow motion, negative reversed
    // The pointer's last place over the plot for each object in free motion, m; index 1 and 2:
    // objects 1 and 2.
    std::array<double, 3> xRatoli {};
    std::array<double, 3> yRatoli {};
    float xMax = 0, xMin = 0, yMax = 0, yMin = 0; // the plot's world edges, m
    float xEix = 0; // where the plot's axes and grid start on the left, m
    bool dosObjectes = false; // two objects shown, or one
    bool traca = false; // "Traça": the markers of past ticks stay
    bool centra = false; // "Centra eixos"
    bool components = false; // "Components": each vector's horizontal and vertical parts drawn
    ModeValors modeValors = ModeValors::Cap; // which vector the readouts show
    float valorPausa = 0; // the automatic pause's value, in the unit of its variable
    VariablePausa variablePausa = VariablePausa::Res;
};

// The run states; run/estats.h says how the window shows each.
enum class EstatExecucio { Aturat, EnMarxa, Pausat, AturatPerComprovacio, PausatPerError };

// Everything the main window owns: the globals and the four object records, and the record
// of the run so far. actual[i] and anterior[i] are used for i = 1 and 2; index 0 is never
// touched.
struct Model
{
    Simulacio sim;
    std::array<EstatObjecte, 3> actual {};
    std::array<EstatObjecte, 3> anterior {};
    Registre registre;
    // Where the run stands: set with its view by posaEstatExecucio, read by whoever acts on it.
    EstatExecucio estat = EstatExecucio::Aturat;
    // The number of the current tick since the run started: a tick adds one, a step back takes
    // one away, and the record holds the ticks from 0 to this one.
    long long pas = 0;
};

// Rounds a double to single precision. Values beyond the single range become infinite
// (a plain cast would be undefined behaviour there); NaN stays NaN.
inline float aSimple(double v)
{
    constexpr double maxF = std::numeric_limits<float>::max();
    if (v > maxF)
        return std::numeric_limits<float>::infinity();
    if (v < -maxF)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}
