// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "fisica/respostes.h"
#include "leccio/leccio.h"

#include <QList>
#include <QStringList>
#include <QTime>
#include <optional>
#include <variant>
#include <vector>

// One attempt at the challenge on the window, as the worksheet and the CSV of attempts list it.
struct IntentRepte
{
    QTime hora; // the time of day it ended
    // What the student gave: the predicted number; or the texts of the free boxes at the launch,
    // in the order of the challenge's free boxes (object 1's boxes 1 to 6, then object 2's).
    std::optional<double> prediccio;
    std::vector<QString> lliures;
    // A prediction: the exact value. A target: where the attempt ended.
    std::optional<double> exacte;
    std::optional<double> x, y;
    // A prediction: the student's number less the exact one (for a direction, the smaller angle,
    // with the side it is on). A target on the ground: how far outside the stretch the object
    // came down (negative short of it, positive beyond it, 0 within); a disc: how far the path
    // passed from its edge (0 on a hit). A graph: the largest gap between the student's curve
    // and the target's.
    std::optional<double> diferencia;
    // A graph: the time of that gap.
    std::optional<double> t;
    // "Molt bé!", "A prop", "Lluny", "Diana!", "Fallada", or that it was stopped with no result;
    // said so when the run ended before the moment.
    QString veredicte;
};

// A cell of the table of attempts: nothing, a number, or a text.
using CelaIntent = std::variant<std::monostate, double, QString>;

// The attempts of the challenge on the window, from the first to the last, until it ends.
class IntentsRepte
{
public:
    void afegeix(IntentRepte i) { m_intents.push_back(std::move(i)); }
    void buida() { m_intents.clear(); }
    const std::vector<IntentRepte> &llista() const { return m_intents; }
    bool buit() const { return m_intents.empty(); }

    // The table of attempts of the challenge of lesson `l`: its column titles, with units, and
    // each attempt's cells: its number from 1, the time of day, then what the student gave,
    // the value, the difference and the verdict.
    static QStringList capcalera(const Leccio &l);
    std::vector<std::vector<CelaIntent>> files(const Leccio &l) const;
    // The same cells as a person reads them: numbers with a decimal comma and the decimals that
    // the tolerance needs, never cut.
    QList<QStringList> filesText(const Leccio &l) const;

private:
    std::vector<IntentRepte> m_intents;
};

// An attempt that ended: a prediction checked against its answer, a launch at the target, a
// graph judged against the target curve, or one stopped with "Para" before its end. `moment`: the
// run reached the challenge's moment (a graph's end).
IntentRepte intentPrediccio(
    const Repte &r, const RespostaRepte &resposta, double prediccio, bool moment, QTime hora);
IntentRepte intentDiana(
    const Repte &r, const Leccio &l, const Llancament &ll, bool moment, QTime hora);
IntentRepte intentGrafica(
    const Repte &r, const Leccio &l, const AjustGrafica &a, bool moment, QTime hora);
IntentRepte intentAturat(
    const Repte &r, const Leccio &l, std::optional<double> prediccio, QTime hora);

// What the challenge asks, in words, for paper: for a prediction the quantity, the object, the
// moment and the tolerance; for a target where it is and the boxes the student may change; for a
// graph which, over how long, the tolerance and the boxes.
QString textObjectiu(const Leccio &l);
