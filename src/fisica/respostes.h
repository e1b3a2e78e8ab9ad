// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "leccio/leccio.h"
#include "sim/notables.h"

#include <array>
#include <optional>
#include <variant>

// How far ahead a challenge's moment is looked for, s. Moments are solved on the law's constants;
// only the entry into a disc, which has no closed form, is looked for in steps of
// `pasCercaRepte` (and at each nearest approach between them), then refined by the one root
// finder (primeraArrel, sim/moments.h) to its precisioArrel.
inline constexpr double horitzoRepte = 600;
inline constexpr double pasCercaRepte = 0.01;
// How long an aimed attempt runs, s, when the path neither reaches the target, nor the ground,
// nor comes nearest to a disc within `horitzoRepte`: it cannot hit, and ends then.
inline constexpr double duradaIntentSenseFi = 10;

// The six constants of object i (1 or 2) of a lesson as a run reads its boxes (an angular speed
// over the limit read as the "1" a run puts in its place; the boxes its type does not read as 0),
// or, in Catalan, why they cannot be read (free motion, a text that is no number).
std::variant<std::array<double, 6>, QString> constantsObjecte(const Leccio &l, int i);

// The law of object i (1 or 2) of a lesson, its boxes' texts read by the same rules as a run
// (an angular speed over the limit read as the "1" a run puts in its place); or, in Catalan,
// why the path cannot be known in advance (free motion, a text that is no number).
std::variant<LleiFixa, QString> lleiLeccio(const Leccio &l, int i);

// The moment of a prediction and the value asked, exact: the time is solved on the law, and
// given as the last double at which the object is still on the side it comes from (or on the
// value itself), so that a run stopped there has not passed it.
struct RespostaRepte
{
    double t = 0;
    double valor = 0;
};
// The answer of the lesson's prediction challenge, or why it has none (the moment never comes
// within `horitzoRepte`, the data cannot be read).
std::variant<RespostaRepte, QString> respostaExacta(const Leccio &l);

// The student's number against the exact one: within the tolerance, within twice it, or further.
// The tolerance in percent is of the exact value; directions differ by the smaller angle.
enum class Veredicte { Encert, APropet, Lluny };
// The band of a difference: within the tolerance, within twice it, or further.
Veredicte veredicteDe(double diferencia, double tolerancia);
struct Comparacio
{
    double diferencia = 0; // |student - exact|, in the quantity's unit
    double tolerancia = 0; // the tolerance, in the quantity's unit
    Veredicte veredicte = Veredicte::Lluny;
    // Which side of the exact value the student's number is on: 1 above, -1 below, 0 on it; a
    // direction is above when it is turned anticlockwise from the exact one.
    int costat = 0;
};
Comparacio compara(const Repte &r, double exacte, double alumne);

// The verdict of a prediction as the challenge window shows it: the exact value and its time,
// the student's number, the difference and on which side, and the band. The numbers have the
// decimals at which the difference and the tolerance as shown compare as the exact ones do.
// `moment`: the run reached the moment (else it ended before, and the text says so).
QString textVeredicte(const Repte &r, const RespostaRepte &resposta, double prediccio, bool moment);

// A launch at the lesson's target with the boxes as they are: whether it hits, judged on the
// law, and where the attempt ends: the time the object enters the disc or comes down to the
// ground (the last time before it, to within 1e-9 s); for a disc missed by a path that
// never comes down, its nearest approach; else `duradaIntentSenseFi`, so that every attempt ends.
struct Llancament
{
    bool encert = false;
    std::optional<double> tFi;
    bool aTerra = false; // the attempt ends with the object come down to the ground
    EstatObjecte estat; // the object at tFi
    double distancia = 0; // a disc missed: how near the path came to its edge, m
};
std::variant<Llancament, QString> llanca(const Leccio &l);

// A graph matched: how far the curve of the challenge's quantity with the student's constants
// lies from the target's over [0, duradaGrafica], at most (`buit`, in the quantity's unit) and
// where (`t`), in the bands of the verdict by the challenge's tolerance; and where the attempt's
// run ends (`tFi`: the end of the graph).
struct AjustGrafica
{
    double buit = 0;
    double t = 0;
    double tolerancia = 0;
    Veredicte veredicte = Veredicte::Lluny;
    double tFi = 0;
};
// The curve of a law of `tipus` with the constants `c` against the challenge's target; none where
// either curve leaves the numbers the program holds.
std::optional<AjustGrafica> comparaGrafica(
    const Repte &r, TipusMoviment tipus, const std::array<double, 6> &c);
// The lesson's challenge's graph with the boxes as they are, or why it cannot be judged (a box
// that is no number, a curve too large).
std::variant<AjustGrafica, QString> ajustaGrafica(const Leccio &l);
// The verdict of a graph as the challenge window shows it: the largest gap and its time, the
// tolerance, and the band; that the run ended before the graph's end when it did (`moment`
// false). The numbers have the decimals at which the gap and the tolerance as shown compare as the
// exact ones do.
QString textGrafica(const Repte &r, const AjustGrafica &a, bool moment);

// What makes a lesson's challenge unplayable, in Catalan: a prediction whose moment never
// comes, a path that cannot be known, a graph the student cannot reach (a box left fixed that
// holds another number than the target's); none when it can be played.
std::optional<QString> problemaRepte(const Leccio &l);
