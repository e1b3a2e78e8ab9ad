// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The built-in lessons of "Exemples", as data: what each sets up, in which order, and what it
// says. The menu's handlers carry them out; the zoom's check of which levels fit runs their
// objects, as a run would, to see that they stay in view.
#pragma once

#include "plot/controls.h"
#include "sim/lleis.h"

#include <array>
#include <optional>

// One object of a lesson.
struct ObjecteExemple
{
    TipusMoviment tipus;
    // The texts written into the parameter boxes from the first on; from the first nullptr on,
    // the boxes keep what choosing the type put there.
    std::array<const char16_t *, 6> textos;
    // The position, velocity and acceleration check boxes; none: left as the user had them.
    std::optional<std::array<bool, 3>> vectors;
};

// Where in its steps a lesson clears the plot: before the layout, after it, or after the
// objects are set up.
enum class MomentEsborrat { AbansDisposicio, DespresDisposicio, DespresObjectes };
// Where its explanation comes: before the objects are set up or after them.
enum class MomentExplicacio { AbansObjectes, DespresObjectes };

// A lesson's steps, in this order: the trace and the centred axes, the layout, each object
// (type, texts, check boxes; the readouts' vector chosen after object 1), then the run starts.
// The clearing and the explanation come where the lesson says.
struct Exemple
{
    QAction *Controls::*menu; // its item, whose caption names the worksheet
    std::optional<bool> traca, centra; // none: left as the user had it
    bool dosObjectes;
    MomentEsborrat esborrat;
    MomentExplicacio explicacio;
    std::array<ObjecteExemple, 2> objectes; // the second only with two objects
    ModeValors valors; // which vector the readouts show
    std::array<const char16_t *, 2> linies; // the explanation, one message; nullptr: one line
    bool tempsAZero; // the run starts at t = 0, else it goes on from the time it was at
};

// In the menu's order: "MRU", "MRUA vs Tir Parabòlic", "MCU vs MVHS".
extern const std::array<Exemple, 3> exemplesIncorporats;

// The constants object index i's law reads once the lesson has set it up: the lesson's texts,
// and in the boxes it leaves, what choosing the type put there, read as the window reads them;
// 0 for a box with no number (one the type does not read).
std::array<double, 6> constantsExemple(const ObjecteExemple &o, int i);
