// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "toolkit/llenc.h"

#include <QFont>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

// The plot drawn with any painter (a PDF page, a printer, an SVG file) as vectors: a world
// rectangle mapped onto a rectangle of the device, everything clipped to it. White figures,
// which on the screen erase, are drawn too, so a scene drawn here should be drawn whole
// (DibuixaEscena), not tick by tick. Texts are text, in the given font.
//
// A long trace is tens of thousands of markers which, drawn as as many figures, each with its pen
// and brush, make a page the device takes long to write. Markers alike (discs of one colour and
// size, or boxes of one colour) are therefore held and drawn together as one figure, the same
// picture: a held marker that a marker of another kind would overlap is drawn first, so that
// whatever lies over what still does, and anything else drawn draws every held marker before it.
// acaba() draws those still held, before the painter's state (its clip) changes.
class LlencPintor : public LlencAmbEstat
{
public:
    // `mon`: the world rectangle shown (x from left to right, y from bottom to top); `lloc`:
    // where on the device; `marcAmple`, `marcAlt`: the window's frame the plot's shape comes
    // from; `gruix`: a line one pixel wide on the screen, in the device's units.
    LlencPintor(QPainter &g, const QRectF &mon, const QRectF &lloc, int marcAmple, int marcAlt,
        double gruix, const QFont &font);
    ~LlencPintor() override;
    LlencPintor(const LlencPintor &) = delete;
    LlencPintor &operator=(const LlencPintor &) = delete;

    int ampladaMarcFinestra() const override { return m_marcAmple; }
    int alcadaMarcFinestra() const override { return m_marcAlt; }
    void Scale(double, double, double, double) override { }
    void Cls() override;
    using Llenc::Line;
    void Line(double x1, double y1, double x2, double y2, Color c) override;
    void Box(double x1, double y1, double x2, double y2, Color c) override;
    void Circle(double x, double y, double radius, Color c) override;
    void Print(const std::string &text) override;
    double TextWidth(const std::string &text) const override;
    // A quarter of a screen's pixel: on paper no one tells such figures apart.
    double toleranciaFigures() const override;

    // A long drawing told how far it has gone: `avanc` gets the part drawn, out of about
    // `figures` figures, every few hundred figures; once it answers false, nothing more is drawn.
    void posaAvanc(double figures, std::function<bool(double)> avanc);

    // Draws the markers still held.
    void acaba();

private:
    // Markers alike held to be drawn together: discs of a colour and a diameter (their outline
    // included), drawn as round dots, or boxes of a colour; and the squares of the device they
    // touch, of side m_costat, to tell whether another marker would overlap them.
    struct Lot
    {
        bool disc = false;
        QRgb color = 0;
        double diametre = 0;
        std::vector<QPointF> centres;
        QList<QRectF> caixes;
        std::unordered_set<std::uint64_t> quadrats;
    };

    QPointF punt(double x, double y) const;
    // Counts a figure about to be drawn; false once the drawing has been stopped.
    bool segueix();
    // Holds a marker that covers `abast` on the device: a disc's centre or a box, in the lot of
    // its kind; false where it is too large to hold (it is then drawn at once).
    bool rete(bool disc, Color c, double diametre, const QRectF &abast, const QPointF &centre,
        const QRectF &caixa);
    void dibuixaLot(Lot &l);

    QPainter &m_g;
    QRectF m_mon, m_lloc;
    int m_marcAmple, m_marcAlt;
    double m_gruix;
    QFont m_font;
    std::function<bool(double)> m_avanc;
    double m_figuresPrevistes = 1;
    long long m_figures = 0;
    bool m_aturat = false;
    std::vector<Lot> m_lots;
    double m_costat = 0;
};
