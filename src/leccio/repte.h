// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "sim/corbes.h"
#include "sim/lleis.h"

#include <QString>
#include <array>
#include <optional>

// A challenge a lesson may carry: predict a number, then watch the motion check it; change a
// few boxes so that the object hits a target; or change a few boxes so that the graph of one of
// the object's quantities against time matches a target curve.
struct Repte
{
    enum class Tipus { Prediccio, Diana, Grafica };
    // The moment a prediction is about: the object coming back down to a height (its starting
    // height when none is given), its highest point, reaching a given x or y, or a given time.
    enum class Moment { TornaAltura, AlturaMaxima, ArribaX, ArribaY, Temps };
    // What is asked at that moment: the object's x, its y, the time, its speed, the direction
    // of its velocity (degrees from the x axis) or the distance between the two objects.
    enum class Magnitud { X, Y, T, Rapidesa, Direccio, Distancia };
    // What stays hidden until the answer is given; `opcionsAmagables` says what each part is.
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
    // The boxes the student may change, for a target or a graph: [object index 0 or 1][box 0 to
    // 5].
    std::array<std::array<bool, 6>, 2> caixesLliures {};

    // Matching a graph: the curve of `quantitatGrafica` (never the time) against time, from 0 to
    // `duradaGrafica` s, of the law of type `tipusObjectiu` with the constants
    // `constantsObjectiu` (the teacher's own set-up of the object, kept here and in no box: the
    // boxes are the student's). `tolerancia` is the largest gap allowed between the two curves,
    // in the quantity's unit (never a percentage).
    Eix quantitatGrafica = Eix::X;
    double duradaGrafica = 5;
    TipusMoviment tipusObjectiu = MRU;
    std::array<double, 6> constantsObjectiu {};

    // A lesson for students: while the challenge is open it cannot be taken away or changed from
    // the window, and "Desa" does not write over the file it was opened from. A classroom
    // convenience, not a lock: the file is plain text.
    bool alumne = false;

    bool operator==(const Repte &) const = default;
};

// The unit a quantity is given in ("m", "s", "m/s", "°").
QString unitatMagnitud(Repte::Magnitud m);
// The unit of a quantity of a graph ("s", "m", "m/s", "m/s²").
QString unitatEix(Eix q);

struct Leccio;

// One table per choice of a challenge, in the order of its enum, which is also the order of the
// teacher's list: a new choice is a row here (and its meaning where the program acts on it).
// `fitxer`: its name in the lesson file. `dialeg`: its label in the teacher's dialog. `unitat`:
// of the value it takes (a moment) or gives (a quantity); none where it has none.
struct OpcioRepte
{
    const char16_t *fitxer;
    const char16_t *dialeg;
    const char16_t *unitat = nullptr;
};
extern const std::array<OpcioRepte, 3> opcionsTipus;
extern const std::array<OpcioRepte, 5> opcionsMoment;
extern const std::array<OpcioRepte, 2> opcionsDiana;
// The quantities of a graph, in the order of `Eix`: a lesson's graphs set any two of them against
// each other, and a challenge's graph is one of them (not the time) against time.
extern const std::array<OpcioRepte, nombreEixos> opcionsEix;

// A quantity, also named in the words of the challenge's objective on paper (`frase`).
struct OpcioMagnitud
{
    const char16_t *fitxer;
    const char16_t *dialeg;
    const char16_t *unitat;
    const char16_t *frase;
};
extern const std::array<OpcioMagnitud, 6> opcionsMagnitud;

// A part a challenge may hide: its names, what it hides, and which of a lesson's settings are
// hidden with it. While hidden the window shows them otherwise, and a lesson saved then keeps
// them as the teacher set them: `recupera` copies them from the set-up `de` into `a`. What the
// window does to hide a part is one switch, in the window's code.
struct OpcioAmagable
{
    const char16_t *fitxer;
    const char16_t *dialeg;
    const char16_t *descripcio;
    void (*recupera)(Leccio &a, const Leccio &de);
};
extern const std::array<OpcioAmagable, Repte::nAmagables> opcionsAmagables;

// The table of an enum, chosen by its type.
inline const auto &opcions(Repte::Tipus)
{
    return opcionsTipus;
}
inline const auto &opcions(Repte::Moment)
{
    return opcionsMoment;
}
inline const auto &opcions(Repte::Magnitud)
{
    return opcionsMagnitud;
}
inline const auto &opcions(Repte::Diana)
{
    return opcionsDiana;
}
inline const auto &opcions(Repte::Amagable)
{
    return opcionsAmagables;
}
inline const auto &opcions(Eix)
{
    return opcionsEix;
}

// The row of a value in its table and in the teacher's list.
template<typename E> const auto &opcio(E valor)
{
    return opcions(E {})[static_cast<std::size_t>(valor)];
}
template<typename E> int filaDe(E valor)
{
    return static_cast<int>(valor);
}
// The value at a row of its table or list; none for a row out of range (-1 is a list with no
// row chosen).
template<typename E> std::optional<E> deFila(int fila)
{
    if (fila < 0 || fila >= static_cast<int>(opcions(E {}).size()))
        return std::nullopt;
    return static_cast<E>(fila);
}
