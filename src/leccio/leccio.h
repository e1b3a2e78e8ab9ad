// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "leccio/repte.h"
#include "sim/estat.h"
#include "sim/lleis.h"

#include <QByteArray>
#include <QString>
#include <array>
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
    bool operator==(const Leccio &) const = default;
};

// The format's version, written "major.minor" in ASCII digits with no leading zero: a reader of
// version 1.x reads every 1.y file, however long y is, ignoring keys it does not know. This
// program reads majors 1 and 2 (a file with a challenge is 2.x, see below); a file of any other
// major version is refused.
inline constexpr int versioMajorLeccio = 1;
inline constexpr int versioMenorLeccio = 0;
// The minor version of a file with notes: a reader of 1.0 reads it, leaving the notes aside.
inline constexpr int versioMenorNotes = 1;
// The major version of a file with a challenge: a reader of 1.x refuses it rather than show the
// answer; this program reads both.
inline constexpr int versioMajorRepte = 2;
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
    const QByteArray &dades, int versioMajorMaxima = versioMajorRepte);
