// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

#include "toolkit/finestra_auxiliar.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <array>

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
    void calculaEscala();
    void dibuixaFons(QPainter &g, const QRect &area) const;

    // What the picture of the axes was drawn for.
    struct Fons
    {
        QSize mida;
        qreal dpr = 0;
        double t0 = 0, t1 = 0, v0 = 0, v1 = 0;
        bool dos = false;
        QFont font;
        bool operator==(const Fons &) const = default;
    };

    const Context &m_ctx;
    int m_k;
    double m_t0 = 0, m_t1 = 1, m_v0 = -1, m_v1 = 1;
    bool m_dos = false;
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

private:
    const Context &m_ctx;
    std::array<GraficaTemps *, 6> m_grafiques {};
    unsigned long m_versio = ~0ul;
    double m_t = 0;
    bool m_marca = false;
};
