// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "toolkit/llenc.h"
#include "toolkit/registre_canvis.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <optional>

// A rendered text: its ink, the screen's density and the text.
struct ClauText
{
    QRgb tinta;
    qreal dpr;
    QString text;
    bool operator==(const ClauText &) const = default;
};
inline size_t qHash(const ClauText &k, size_t seed = 0)
{
    return qHashMulti(seed, k.tinta, k.dpr, k.text);
}

// The main window's client area: a white drawing surface over a persistent image, in world
// coordinates, and the parent of the window's controls. What is drawn stays until Cls.
// Drawing is aliased, so drawing a figure again in white removes it without a trace.
class Superficie : public QWidget, public LlencAmbEstat
{
    Q_OBJECT
public:
    // The plot's numbers and labels take the font of the current zoom.
    void actualitzaFont();
    // `capacitatCanvis`: how many drawings the log of changes holds before it starts again.
    explicit Superficie(QWidget *parent = nullptr,
        std::size_t capacitatCanvis = RegistreCanvis::capacitatPerDefecte);

    int ampladaMarcFinestra() const override;
    int alcadaMarcFinestra() const override;
    void Scale(double x1, double y1, double x2, double y2) override;
    void Cls() override;
    using Llenc::Line;
    void Line(double x1, double y1, double x2, double y2, Color c) override;
    void Box(double x1, double y1, double x2, double y2, Color c) override;
    void Circle(double x, double y, double radius, Color c) override;
    void Print(const std::string &text) override;
    double TextWidth(const std::string &text) const override;
    // The picture is kept whole: a copy costs nothing until the surface draws again, and is put
    // back after a resize, a change of the world's edges, of the line width or of the fill
    // colour only if they are as they were.
    CopiaLlenc copia(CopiaLlenc reusa = {}) const override;
    qsizetype midaCopia() const override { return m_img.sizeInBytes(); }
    bool admet(const CopiaLlenc &c) const override;
    bool restaura(const CopiaLlenc &c) override;

    // The picture as it stands (device pixels).
    const QImage &imatge() const
    {
        acaba();
        return m_img;
    }
    // World point to surface point in logical pixels, and back.
    QPointF aPixel(double x, double y) const;
    QPointF aMon(QPointF pixel) const;

    // Pointer moves over the surface itself (not over a control), in world coordinates.
    void onMouseMove(std::function<void(float, float)> f) { m_mouseMove = std::move(f); }
    // The pointer over the surface itself, in logical pixels: every move, and a press of the
    // left button.
    void onPunter(std::function<void(QPointF)> f) { m_punter = std::move(f); }
    void onClic(std::function<void(QPointF)> f) { m_clic = std::move(f); }
    // Called after the surface has taken a new size (its picture is then blank).
    void onResize(std::function<void()> f) { m_resize = std::move(f); }
    // An arrow key pressed while the surface has the focus, alone or with Shift: the direction
    // on each axis in world coordinates (-1, 0 or 1; up is +1) and whether Shift was held. The
    // handler answers whether it used the key; a key it did not use goes on to the window.
    void onFletxa(std::function<bool(int dx, int dy, bool fi)> f) { m_fletxa = std::move(f); }

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    // While the surface has the focus, the style's focus frame is drawn over its edge (as with any
    // control, most styles show it only once the keyboard has moved the focus), on the screen
    // only, never into the picture.
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;

private:
    void novaImatge();
    // The picture's size in device pixels for the widget's size, never empty.
    QSize midaImatge() const;
    // The widget's area with the margin within which figures are drawn before being clipped.
    QRectF areaVisible() const;
    // What shapes a figure drawn after Cls: the picture's size and density Cls leaves, the
    // widget's size, the world's edges, the line width and the fill colour.
    std::array<double, 12> forma() const;
    bool punt(double x, double y, QPointF &p) const;
    // Every write to the picture goes through here: `dibuixa` paints with the picture's
    // painter, and the logical rectangle `r` it touched is logged and shown.
    template<class F> void pinta(const QRectF &r, F &&dibuixa)
    {
        dibuixa(pintor());
        toca(r);
    }
    void toca(const QRectF &r);
    // A rectangle of logical pixels as the device pixels it covers, within the picture.
    QRect aDispositiu(const QRectF &r) const;
    // The smallest device rectangle holding every pixel of dev that lacks the colour (empty when
    // all have it). Where dev was found whole before, only what has been drawn since is looked at.
    QRect falta(const QRect &dev, QRgb color) const;
    QRect diferents(const QRect &dev, QRgb color) const;
    // Whether every opaque pixel of a rendered text, within dins, already has its colour where
    // it would land.
    bool jaEscrit(const QImage &text, QPoint origen, QRgb color, const QRect &dins) const;
    // One painter stays open on the picture between figures: opening one costs more than
    // most figures. It is closed before the picture is shown, read or replaced.
    QPainter &pintor();
    void acaba() const;

    QImage m_img;
    mutable QPainter m_pintor;
    QRect m_brut;
    RegistreCanvis m_canvis;
    bool m_avisPendent = false;
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    bool m_escalat = false;
    QFont m_font;
    // Rendered texts by colour and content: the axes print the same few dozen at every tick.
    QHash<ClauText, QImage> m_textos;
    std::function<void(float, float)> m_mouseMove;
    std::function<void(QPointF)> m_punter, m_clic;
    std::function<void()> m_resize;
    std::function<bool(int, int, bool)> m_fletxa;
};
