// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

#include "toolkit/finestra_auxiliar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

// The scale of one graph of a quantity against time: its time and value ranges, and whether
// object 2 is in it.
struct EscalaGrafica
{
    double t0 = 0, t1 = 1, v0 = -1, v1 = 1;
    bool dos = false;
    bool operator==(const EscalaGrafica &) const = default;
};
// The room around a graph's frame for its numbers, title and legend, at a zoom factor; the
// title's row is the top of the room above the frame.
struct MargesGrafica
{
    int esquerra, dreta, dalt, baix;
    int filaTitol;
};
MargesGrafica margesGrafica(double zoom);
// The same for graph k drawn in r with the letters of `fm` (`dos`: with object 2): where the
// legend does not fit beside the title, the room above the frame grows by a row for it, or by a
// row for each object where one row cannot hold it either.
MargesGrafica margesGrafica(double zoom, const QFontMetrics &fm, const QRect &r, bool dos, int k);
// Where graph k drawn in r with those margins writes its title, the time axis's name and each
// object's entry of the legend (its line and name; object 2's empty with one object).
struct TextosGrafica
{
    QRect titol, temps;
    std::array<QRect, 2> llegenda;
};
TextosGrafica textosGrafica(
    const QFontMetrics &fm, const QRect &r, const MargesGrafica &m, bool dos, int k);

// The scale of quantity k (0 to 5: x, y, vx, vy, ax, ay) for the record.
EscalaGrafica escalaGrafica(const Registre &r, int k);
// The frame of a graph drawn in the rectangle r, and where a point (t, v) lies in it.
QRect areaGrafica(const QRect &r, const MargesGrafica &m);
QPointF puntGrafica(const QRect &area, const EscalaGrafica &e, double t, double v);
// "x (m)", "vy (m/s)": a graph's title.
QString titolGrafica(int k);

// A graph drawn with any painter (the window, a PDF page, a printer, an SVG file): its white
// ground, divisions, numbers, frame, title and legend; its curves (object 1 black over
// object 2 magenta, lines `gruix` times as wide as on the screen); a dashed red line at time t.
void pintaFonsGrafica(
    QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e, int k);
void pintaCorbesGrafica(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    const Registre &reg, int k, double gruix);
void pintaMarcaGrafica(
    QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e, double t);

// One quantity of the record against time: object 1 in black, object 2 in magenta, with axes,
// units, a legend and, when the run is not under way, a vertical line at the current time.
class GraficaTemps : public QWidget
{
public:
    GraficaTemps(const Context &ctx, int magnitud, QWidget *pare);

    // Where a point (t, value) of this graph is drawn, in the widget's coordinates.
    QPointF aPixel(double t, double v) const;
    // Whether the current-time line is shown.
    bool marcaTemps() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    // What the picture of the axes was drawn for.
    struct Fons
    {
        QSize mida;
        qreal dpr = 0;
        EscalaGrafica escala;
        QFont font;
        bool operator==(const Fons &) const = default;
    };

    const Context &m_ctx;
    int m_k;
    EscalaGrafica m_escala;
    Fons m_clauFons;
    QPixmap m_fons;
};
// The window of the six graphs. It follows the run: while shown it looks at the record ten
// times a second and draws again only when something has changed. Esc closes it.
class FinestraGrafiques : public FinestraAuxiliar
{
public:
    FinestraGrafiques(const Context &ctx, QWidget *pare);

    GraficaTemps *grafica(int magnitud) const { return m_grafiques[magnitud]; }
    // Looks at the record and the time; draws again if they have moved.
    void actualitza() override;
    void segueixZoom() override;

    // The six graphs as a picture at the screen's density (PNG), and as vectors (SVG), which a
    // word processor scales without blur; each at the window's size.
    QByteArray png() const;
    QByteArray svg() const;
    // The button "Desa les gràfiques..." and what it does: the window that owns the files'
    // dialogs says.
    QPushButton *botoDesa() const { return m_desa; }
    void onDesa(std::function<void()> f) { m_accioDesa = std::move(f); }

private:
    // The six graphs drawn with a painter in a rectangle of that size.
    void pinta(QPainter &g, const QSize &mida, double gruix) const;
    QPushButton *m_desa = nullptr;
    std::function<void()> m_accioDesa;
    const Context &m_ctx;
    std::array<GraficaTemps *, 6> m_grafiques {};
    unsigned long m_versio = ~0ul;
    double m_t = 0;
    bool m_marca = false;
};
