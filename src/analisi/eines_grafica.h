// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "analisi/corba_objectiu.h"
#include "analisi/grafiques.h"
#include "leccio/repte.h"
#include "sim/corbes.h"

#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// What the graph tools draw over a graph and what they write, apart from the window: a
// student's sketch, a tangent and a chord with their slopes, the area under a curve, the
// matching marks on the graph of the derivative or the primitive, and a challenge's target
// curve. Every painter takes any QPainter (the window, a PDF page, an SVG file), the graph's
// rectangle, margins and scale, as pintaCorbesGrafica does, and `gruix` widens its lines as it
// widens the curves.

// A law as the tools read it: a type and its six constants.
struct LleiEina
{
    TipusMoviment tipus = MRU;
    std::array<double, 6> constants {};
    bool operator==(const LleiEina &) const = default;
};

// An axis's name alone: "x", "|v|"; its unit is the lesson's table's (unitatEix).
QString nomEix(Eix q);
// The unit of q's slope against time: "m/s" for a position, "m/s²" for a velocity or the speed,
// "m/s³" for an acceleration; empty for time.
QString unitatPendent(Eix q);
// A number as the tools write it: two decimals with a comma, 0 rather than "-0,00".
QString nombreEina(double v);

// "pendent a t = 1,50 s: 12,30 m/s".
QString textPendent(Eix q, double t, double pendent);
// The chord's slope between t1 and t2 by its name: "velocitat mitjana entre 0,50 s i 1,50 s:
// 7,10 m/s" for a position, "acceleració mitjana ..." for a velocity component, "pendent mitjà
// ..." otherwise. The earlier time first.
QString textPendentMitja(Eix q, double t1, double t2, double pendent);
// The area under q as the change of its primitive: "àrea = Δx = 24,50 m".
QString textArea(Eix q, double area);
// The change of q itself: "Δx = 24,50 m".
QString textCanvi(Eix q, double canvi);
// What a sketch of q got right and wrong, in a student's words: the largest gap and where, the
// stretches where it rises while the curve falls or the other way, and those on the other side
// of zero.
QString textComparacio(Eix q, const ComparacioEsbos &c);

// A sketch drawn by hand. A stroke from a to b replaces what the sketch had strictly between
// their times and puts b in; a point goes in its place by time, in place of one at the same
// time.
void posaPuntEsbos(Punts &esbos, double t, double v);
void tracaEsbos(Punts &esbos, std::pair<double, double> a, std::pair<double, double> b);
// The part of a sketch between t0 and t1, its ends cut where the lines cross them.
Punts retallaEsbos(const Punts &esbos, double t0, double t1);

// The curve of q of a law against time between t0 and t1, as pixels of a graph's frame: a point
// per pixel column and at both ends, in stretches broken where the law has no value.
std::vector<QPolygonF> mostrejaLlei(
    const QRect &area, const EscalaGrafica &e, const LleiEina &llei, Eix q, double t0, double t1);
// The same kept: sampled again only when the frame, the scale, the law, the quantity or the
// times change, so that a graph drawn again with nothing changed computes nothing.
class MostresLlei
{
public:
    const std::vector<QPolygonF> &corba(const QRect &area, const EscalaGrafica &e,
        const LleiEina &llei, Eix q, double t0, double t1);

private:
    struct Clau
    {
        QRect area;
        EscalaGrafica escala;
        LleiEina llei;
        Eix q = Eix::T;
        double t0 = 0, t1 = 0;
        bool operator==(const Clau &) const = default;
    };
    std::optional<Clau> m_clau;
    std::vector<QPolygonF> m_trams;
};

// The colours of the tools' marks, for the tests and for a key.
namespace ColorsEines {
inline const QColor esbos(255, 140, 0);
inline const QColor objectiu(140, 0, 200);
inline const QColor tangent(0, 150, 0);
inline const QColor corda(0, 90, 220);
inline const QColor areaPositiva(110, 175, 255, 150);
inline const QColor areaNegativa(255, 120, 120, 150);
inline const QColor primitiva(20, 60, 160);
inline const QColor cursor(0, 120, 255);
} // namespace ColorsEines

// A sketch: a thick dashed orange line through its points.
void pintaEsbos(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    const Punts &esbos, double gruix);
// A target curve: dashed purple over [0, durada].
void pintaObjectiu(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    const CorbaObjectiu &o, double gruix, MostresLlei *mostres = nullptr);
// The region between q's curve and the time axis from t1 to t2: light blue above the axis,
// light red below, and its text at the frame's top left.
void pintaArea(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    const LleiEina &llei, Eix q, double t1, double t2, const QString &text, double gruix,
    MostresLlei *mostres = nullptr);
// The tangent through (t, valor) with that slope, its point, and its text at the frame's top
// left (first row).
void pintaTangent(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    double t, double valor, double pendent, const QString &text, double gruix);
// The chord from a to b (points (t, value)), both points, and its text (second row).
void pintaCorda(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    QPointF a, QPointF b, const QString &text, double gruix);
// A fixed time on a curve: a point at (t, value) and a thin line down the frame.
void pintaTempsFixat(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    QPointF p, double gruix);
// On the graph of the derivative: a point at (t, height) with its number beside it.
void pintaPuntDerivada(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    double t, double alcada, const QString &text, double gruix);
// On the graph of the primitive: a short horizontal line at each of (t1, v1) and (t2, v2), a
// bracket joining their heights, and the change written beside it.
void pintaClauPrimitiva(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    QPointF a, QPointF b, const QString &text, double gruix);
// A text in a white box with a border of `color`, at the frame's top left on row `fila` (0, 1...).
void pintaRetolEina(QPainter &g, const QRect &r, const MargesGrafica &m, int fila,
    const QString &text, const QColor &color);
// The keyboard's cursor on the screen: a cross at (t, value), or a vertical line at time t.
void pintaCursorPunt(
    QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e, QPointF p);
void pintaCursorTemps(
    QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e, double t);
