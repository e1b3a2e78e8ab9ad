// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "analisi/corba_objectiu.h"
#include "plot/controls.h"
#include "sim/corbes.h"

#include "toolkit/finestra_auxiliar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class EinesGrafiques;
class QGridLayout;
class QKeyEvent;
class QMouseEvent;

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
// The same for a graph whose title is `titol`.
MargesGrafica margesGrafica(
    double zoom, const QFontMetrics &fm, const QRect &r, bool dos, const QString &titol);
// Where graph k drawn in r with those margins writes its title, the time axis's name and each
// object's entry of the legend (its line and name; object 2's empty with one object).
struct TextosGrafica
{
    QRect titol, temps;
    std::array<QRect, 2> llegenda;
};
TextosGrafica textosGrafica(
    const QFontMetrics &fm, const QRect &r, const MargesGrafica &m, bool dos, int k);
// The same for a graph titled `titol` whose horizontal axis is named `nomHoritzontal`.
TextosGrafica textosGrafica(const QFontMetrics &fm, const QRect &r, const MargesGrafica &m,
    bool dos, const QString &titol, const QString &nomHoritzontal);

// The scale of quantity k (0 to 5: x, y, vx, vy, ax, ay) for the record.
EscalaGrafica escalaGrafica(const Registre &r, int k);
// The scale of a graph of v (vertical) against h (horizontal) for the record: for a quantity
// against time the one above; against another quantity both ranges get the room values get,
// and none is kept after the newest tick.
EscalaGrafica escalaGrafica(const Registre &r, Eix v, Eix h);
// The scale for times from t0 to t1 and values from v0 to v1: the values get the room a record's
// get, and both ranges reach out to whole divisions.
EscalaGrafica escalaRangs(double t0, double t1, double v0, double v1);
// The quantity graph k (0 to 5) shows against time, as the window opens; the record's column
// (0 to 5) that holds a quantity, none for t and |v|.
Eix eixMagnitud(int k);
std::optional<int> columnaEix(Eix q);
// Quantity q of object i (0 or 1) at a tick of the record: its time for t.
double valorMostra(const Mostra &m, int i, Eix q);
// The frame of a graph drawn in the rectangle r, and where a point (t, v) lies in it.
QRect areaGrafica(const QRect &r, const MargesGrafica &m);
QPointF puntGrafica(const QRect &area, const EscalaGrafica &e, double t, double v);
// "x (m)", "vy (m/s)": a graph's title.
QString titolGrafica(int k);
// An axis's name with its unit: "t (s)", "x (m)", "|v| (m/s)", "ay (m/s²)".
QString titolEix(Eix q);
// The title of a graph of v against h: the vertical axis's name against time ("x (m)", as
// titolGrafica), "y (m) en funció de x (m)" against another quantity.
QString titolGrafica(Eix v, Eix h);

// A graph drawn with any painter (the window, a PDF page, a printer, an SVG file): its white
// ground, divisions, numbers, frame, title and legend; its curves (object 1 black over
// object 2 magenta, lines `gruix` times as wide as on the screen); a dashed red line at time t.
void pintaFonsGrafica(
    QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e, int k);
void pintaCorbesGrafica(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    const Registre &reg, int k, double gruix);
// The same for a graph of any two quantities: titled `titol`, its horizontal axis named
// `nomHoritzontal`; each tick's point is (h, v).
void pintaFonsGrafica(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    const QString &titol, const QString &nomHoritzontal);
void pintaCorbesGrafica(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    const Registre &reg, Eix v, Eix h, double gruix);
void pintaMarcaGrafica(
    QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e, double t);

// One quantity of the record against time: object 1 in black, object 2 in magenta, with axes,
// units, a legend and, when the run is not under way, a vertical line at the current time.
// The graph tools can set it to any quantity against another, and draw and work on it.
class GraficaTemps : public QWidget
{
public:
    GraficaTemps(const Context &ctx, int magnitud, QWidget *pare);

    // Where a point (t, value) of this graph is drawn, in the widget's coordinates; for a
    // graph against another quantity, (horizontal value, vertical value).
    QPointF aPixel(double t, double v) const;
    // Whether the current-time line is shown.
    bool marcaTemps() const;

    // The quantities it shows, vertical and horizontal: its own against time at first.
    std::pair<Eix, Eix> eixos() const { return m_eixos; }
    void posaEixos(std::pair<Eix, Eix> e);
    // The tools it is drawn and worked with; none: a graph of the record alone.
    void posaEines(EinesGrafiques *eines) { m_eines = eines; }
    // Its frame and the scale it is drawn with now, as its next drawing will draw them.
    std::pair<QRect, EscalaGrafica> marc() const;
    // The scale of its last drawing.
    const EscalaGrafica &escala() const { return m_escala; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    // What the picture of the axes (and of what the tools draw under the curves) was drawn for.
    struct Fons
    {
        QSize mida;
        qreal dpr = 0;
        EscalaGrafica escala;
        QFont font;
        std::pair<Eix, Eix> eixos;
        unsigned revisioEines = 0;
        bool operator==(const Fons &) const = default;
    };

    const Context &m_ctx;
    int m_k;
    std::pair<Eix, Eix> m_eixos;
    EinesGrafiques *m_eines = nullptr;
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
    ~FinestraGrafiques() override;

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

    // The button "Eines de les gràfiques", which shows the tools' panel under the graphs, and
    // the tools themselves (see eines_grafiques.h).
    QPushButton *botoEines() const { return m_botoEines; }
    EinesGrafiques &eines() const { return *m_eines; }
    // What a lesson or a challenge sets: the axes of the six graphs (refused, false, with a
    // quantity against itself) and what is told when the user changes them; the span of a
    // sketch's time axis when no pause gives one (none: 5 s); a challenge's target curve.
    std::array<std::pair<Eix, Eix>, 6> eixos() const;
    bool posaEixos(const std::array<std::pair<Eix, Eix>, 6> &e);
    void onEixos(std::function<void(const std::array<std::pair<Eix, Eix>, 6> &)> f);
    void posaDuradaEsbos(std::optional<double> s);
    void posaObjectiu(std::optional<CorbaObjectiu> o);
    // Graph k drawn with any painter in `lloc`, with what the tools draw on it, as png() and
    // svg() draw it (`marca`: with the current-time line where the graph has one).
    void pintaGrafica(
        QPainter &g, int k, const QRect &lloc, double zoom, double gruix, bool marca) const;

private:
    // The six graphs drawn with a painter in a rectangle of that size.
    void pinta(QPainter &g, const QSize &mida, double gruix) const;
    // The size the six graphs are saved at: the window's, less its bottom row and the panel.
    QSize midaImatge() const;
    void mostraEines(bool si);
    QPushButton *m_desa = nullptr;
    QPushButton *m_botoEines = nullptr;
    QWidget *m_panell = nullptr;
    QGridLayout *m_graella = nullptr;
    std::unique_ptr<EinesGrafiques> m_eines;
    std::function<void()> m_accioDesa;
    const Context &m_ctx;
    std::array<GraficaTemps *, 6> m_grafiques {};
    unsigned long m_versio = ~0ul;
    double m_t = 0;
    bool m_marca = false;
};
