// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QString>
#include <array>
#include <optional>

// A challenge a lesson may carry: predict a number, then watch the motion check it; or change a
// few boxes so that the object hits a target.
struct Repte
{
    enum class Tipus { Prediccio, Diana };
    // The moment a prediction is about: the object coming back down to a height (its starting
    // height when none is given), its highest point, reaching a given x or y, or a given time.
    enum class Moment { TornaAltura, AlturaMaxima, ArribaX, ArribaY, Temps };
    // What is asked at that moment: the object's x, its y, the time, its speed, the direction
    // of its velocity (degrees from the x axis) or the distance between the two objects.
    enum class Magnitud { X, Y, T, Rapidesa, Direccio, Distancia };
    // What stays hidden until the answer is given: the readouts (and the probe and the notable
    // points, which read the same values), the trace, the vectors, the graphs and the table,
    // the exports of data, and stepping.
    enum Amagable { Lectures, Traca, Vectors, Grafiques, Exportacio, Passos, nAmagables };
    // A target: a stretch of the ground (y = 0) between two x values, or a disc.
    enum class Diana { Terra, Disc };

    Tipus tipus = Tipus::Prediccio;
    QString pregunta; // the teacher's question, lines joined by "\n"
    int objecte = 1; // the object asked about or launched: 1 or 2

    // Predicting.
    Moment moment = Moment::TornaAltura;
    std::optional<double> valorMoment; // the height, x, y (m) or time (s) of the moment
    Magnitud magnitud = Magnitud::X;
    double tolerancia = 1; // in the quantity's unit, or a percentage of the exact value
    bool percent = false;

    std::array<bool, nAmagables> amaga {};

    // Aiming at a target.
    Diana diana = Diana::Terra;
    double x1 = 0, x2 = 0; // the stretch of ground, m
    double xDisc = 0, yDisc = 0, radi = 0; // the disc, m
    // The boxes the student may change: [object index 0 or 1][box 0 to 5].
    std::array<std::array<bool, 6>, 2> caixesLliures {};

    // A lesson for students: while the challenge is open it cannot be taken away or changed from
    // the window, and "Desa" does not write over the file it was opened from. A classroom
    // convenience, not a lock: the file is plain text.
    bool alumne = false;

    bool operator==(const Repte &) const = default;
};

// The unit a quantity is given in ("m", "s", "m/s", "°").
QString unitatMagnitud(Repte::Magnitud m);
