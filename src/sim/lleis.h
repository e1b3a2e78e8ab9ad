// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "sim/estat.h"

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

// Raised when a parameter cannot be read or a value overflows; the computation of the object
// ends at once and the caller shows the error message.
struct ErrorCalcul : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// A computed value that is not finite counts as an arithmetic overflow.
inline double finit(double v)
{
    if (!std::isfinite(v))
        throw ErrorCalcul("desbordament");
    return v;
}

// The movement types, in the order of the window's lists.
enum TipusMoviment : int { MRU = 0, MUA = 1, MCU = 2, MCUA = 3, MVHS = 4, Lliure = 5 };

// The type a list row stands for; a row outside the list (none chosen) is no type.
inline std::optional<TipusMoviment> tipusDeFila(int fila)
{
    if (fila < MRU || fila > Lliure)
        return std::nullopt;
    return static_cast<TipusMoviment>(fila);
}

// The angular velocity above which circular motion can no longer be drawn faithfully.
constexpr double limitVelocitatAngular = 15.0;

// What a law needs from the window around it.
struct EntornLlei
{
    virtual ~EntornLlei() = default;
    // The value of parameter slot k (0 to 5); throws ErrorCalcul. A reader converts each text
    // once and keeps the number.
    virtual double slot(int k) = 0;
    // Uniform circular motion, before anything is read: the check on slot 3's text.
    virtual void comprovaMCU() = 0;
    // Accelerated circular motion turning faster than the limit at this time.
    virtual void excesMCUA() = 0;
    // Free motion: the window's own settings for it (readout hidden, tick period).
    virtual void modeLliure() = 0;
};

// Applies the law of `tipus` at time t to `actual`, assigning x, y, vx, vy, ax, ay in that
// order; a failure part-way leaves exactly the fields already assigned. `anterior` is the state
// drawn last and (xRatoli, yRatoli) the stored pointer, both for the free motion.
void aplicaLlei(TipusMoviment tipus, double t, EstatObjecte &actual, const EstatObjecte &anterior,
    double xRatoli, double yRatoli, EntornLlei &entorn);

// The constants a law of `tipus` reads, through `entorn` as a computation would (the check of
// uniform circular motion first); the boxes the type does not read are 0. None for free motion
// or when a constant cannot be read.
std::optional<std::array<double, 6>> constantsDe(TipusMoviment tipus, EntornLlei &entorn);
