// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "leccio/repte.h"
#include "sim/estat.h"
#include "sim/lleis.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <variant>

// One object of a lesson: its movement type, the six parameter texts exactly as typed (a text
// that is no number is kept as it is) and its three vector check boxes.
struct ObjecteLeccio
{
    TipusMoviment tipus = MRU;
    std::array<QString, 6> parametres;
    bool posicio = true, velocitat = false, acceleracio = false;
    bool operator==(const ObjecteLeccio &) const = default;
};

// The quantities of the six graphs as the program shows them unless a lesson says otherwise:
// (vertical, horizontal) for each, x, y, vx, vy, ax and ay against time.
inline constexpr std::array<std::pair<Eix, Eix>, 6> eixosGrafiquesPerDefecte = { {
    { Eix::X, Eix::T },
    { Eix::Y, Eix::T },
    { Eix::Vx, Eix::T },
    { Eix::Vy, Eix::T },
    { Eix::Ax, Eix::T },
    { Eix::Ay, Eix::T },
} };

// The longest run a lesson's graph covers, s: a sketch's, or a challenge's graph. As far ahead as
// a challenge looks for its moments.
inline constexpr double duradaMaximaGrafica = 600;

// What a teacher prepares before class: the layout, both objects, the readout, the view and
// time options and the automatic pause. Not the run itself.
struct Leccio
{
    bool dosObjectes = false;
    std::array<ObjecteLeccio, 2> objectes;
    ModeValors valors = ModeValors::Cap;
    bool components = false, traca = false, centra = false;
    bool cambraLenta = false, tempsInvertit = false;
    VariablePausa pausa = VariablePausa::Res;
    QString valorPausa;
    // The teacher's notes: a title and a text of a few paragraphs (lines joined by "\n"), shown
    // when the lesson opens and on the worksheet; empty when there are none.
    QString notesTitol, notesText;
    // A challenge for the student; none in most lessons.
    std::optional<Repte> repte;
    // The quantities of the six graphs, (vertical, horizontal) for each, never the same one on
    // both axes; and the length, s, of the run a student sketches a prediction over, in
    // (0, duradaMaximaGrafica] (none: the program chooses it).
    std::array<std::pair<Eix, Eix>, 6> eixosGrafiques = eixosGrafiquesPerDefecte;
    std::optional<double> duradaEsbos;
    bool operator==(const Leccio &) const = default;
};

// The format's version, written "major.minor" in ASCII digits with no leading zero: a reader of
// version 1.x reads every 1.y file, however long y is, ignoring keys it does not know. This
// program reads majors 1 to 3 (a file with a challenge is 2.x, one with graphs of its own or a
// graph to match is 3.x, see below); a file of any other major version is refused.
inline constexpr int versioMajorLeccio = 1;
inline constexpr int versioMenorLeccio = 0;
// The minor version of a file with notes: a reader of 1.0 reads it, leaving the notes aside.
inline constexpr int versioMenorNotes = 1;
// The major version of a file with a challenge: a reader of 1.x refuses it rather than show the
// answer; this program reads both.
inline constexpr int versioMajorRepte = 2;
// The major version of a file whose graphs are not the program's own (other quantities, or a
// sketch's length given), or whose challenge is a graph to match: a reader of 2.x refuses it
// rather than show graphs the teacher did not choose, or a challenge it cannot play. A 3.x file
// carries the key "grafiques" or such a challenge, and a challenge of any kind when it has one.
inline constexpr int versioMajorGrafiques = 3;
// The longest file read, in bytes, and the longest text a box holds, in characters (code
// points, a surrogate pair being one).
inline constexpr qsizetype midaMaximaLeccio = 1 << 20;
inline constexpr qsizetype textMaximLeccio = 32767;

// The lesson as a UTF-8 JSON document.
QByteArray escriuLeccio(const Leccio &l);

// Reads a whole document; a lesson, or the reason it is none, in Catalan, saying where. A key
// twice in one object, or a text with a control character, an unpaired surrogate, a line or
// paragraph separator or a bidirectional embedding, override or isolate, is refused.
// `versioMajorMaxima`: the newest major version read; a reader of an older version refuses the
// files of a newer one by the same rule.
std::variant<Leccio, QString> llegeixLeccio(
    const QByteArray &dades, int versioMajorMaxima = versioMajorGrafiques);
