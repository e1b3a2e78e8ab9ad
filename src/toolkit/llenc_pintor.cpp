// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/llenc_pintor.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

// Maps a world rectangle onto a device rectangle and draws the plot through a QPainter as vectors.
// Every drawing call first passes through segueix, which counts figures, polls the progress
// callback every 256 of them and stops all later drawing once it answers false. Filled boxes, and
// circles filled in their outline's colour, are held by rete in lots keyed by kind, colour and
// diameter, each with the grid squares it covers. A lot that a marker of another kind would
// overlap is drawn first. Lines, text, markers drawn at once, Cls and the destructor draw every
// held lot through acaba, so later figures still lie on top.
LlencPintor::LlencPintor(QPainter &g, const QRectF &mon, const QRectF &lloc, int marcAmple,
    int marcAlt, double gruix, const QFont &font)
    : m_g(g)
    , m_mon(mon)
    , m_lloc(lloc)
    , m_marcAmple(marcAmple)
    , m_marcAlt(marcAlt)
    , m_gruix(gruix)
    , m_font(font)
{
    m_g.setClipRect(m_lloc);
    m_g.setRenderHint(QPainter::Antialiasing);
}

LlencPintor::~LlencPintor()
{
    // Held markers are drawn only while the painter is still active; otherwise they are dropped.
    if (m_g.isActive())
        acaba();
}

QPointF LlencPintor::punt(double x, double y) const
{
    // Far outside the page a point is clipped anyway; the device draws wrong there.
    const double px = m_lloc.left() + (x - m_mon.left()) / m_mon.width() * m_lloc.width();
    // World y grows upward and device y downward: a y equal to m_mon.bottom(), the rectangle's
    // largest y, lands on m_lloc.top().
    const double py = m_lloc.top() + (m_mon.bottom() - y) / m_mon.height() * m_lloc.height();
    // A zero-sized world rectangle gives NaN or infinity, which becomes 0.
    const double lim = 1e6;
    return { std::isfinite(px) ? std::clamp(px, -lim, lim) : 0.0,
        std::isfinite(py) ? std::clamp(py, -lim, lim) : 0.0 };
}

void LlencPintor::posaAvanc(double figures, std::function<bool(double)> avanc)
{
    // At least 1, so the ratio in segueix never divides by zero.
    m_figuresPrevistes = std::max(1.0, figures);
    m_avanc = std::move(avanc);
}

bool LlencPintor::segueix()
{
    if (m_aturat)
        return false;
    // With 1000 figures expected, the 256th call reports 0.256; past the estimate the part is
    // capped at 1. A false answer stops this painter for good.
    if (m_avanc && ++m_figures % 256 == 0)
        m_aturat = !m_avanc(std::min(1.0, double(m_figures) / m_figuresPrevistes));
    return !m_aturat;
}

bool LlencPintor::rete(bool disc, Color c, double diametre, const QRectF &abast,
    const QPointF &centre, const QRectF &caixa)
{
    // `abast` has a screen's pixel of room around the marker, for the edge a device smooths.
    // The squares are of a marker's size, so that each touches four at most.
    if (m_costat <= 0)
        m_costat = std::max({ 1.0, abast.width(), abast.height() });
    // The square side is taken from the first marker held and kept for the painter's life; floor
    // gives negative indices left of or above the origin.
    const auto quadre = [this](double v) {
        return std::int64_t(std::floor(v / m_costat));
    };
    const std::int64_t x0 = quadre(abast.left()), x1 = quadre(abast.right());
    const std::int64_t y0 = quadre(abast.top()), y1 = quadre(abast.bottom());
    // Above 16 squares (a 4 by 4 block) the marker is not held, and the caller draws it at once.
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > 16)
        return false;
    std::vector<std::uint64_t> quadrats;
    for (std::int64_t qx = x0; qx <= x1; ++qx)
        for (std::int64_t qy = y0; qy <= y1; ++qy)
            quadrats.push_back((std::uint64_t(qx) << 32) ^ std::uint64_t(std::uint32_t(qy)));
    const QRgb color = qcolor(c).rgb();
    Lot *propi = nullptr;
    for (Lot &l : m_lots) {
        // Boxes match on colour alone, discs on colour and diameter.
        if (l.disc == disc && l.color == color && (!disc || l.diametre == diametre)) {
            propi = &l;
            continue;
        }
        // A marker of another kind held where this one goes lies under it: it is drawn first.
        for (std::uint64_t q : quadrats)
            if (l.quadrats.count(q)) {
                // Drawing the lot empties its squares, so it is found in no other square.
                dibuixaLot(l);
                break;
            }
    }
    if (!propi) {
        m_lots.push_back(Lot { disc, color, diametre, {}, {}, {} });
        // The pointer is taken after push_back, which may move the lots already stored.
        propi = &m_lots.back();
    }
    propi->quadrats.insert(quadrats.begin(), quadrats.end());
    if (disc)
        propi->centres.push_back(centre);
    else
        propi->caixes.push_back(caixa);
    return true;
}

void LlencPintor::dibuixaLot(Lot &l)
{
    // Once drawing has stopped, lots are emptied without being drawn.
    if (!m_aturat && l.disc && !l.centres.empty()) {
        // A round dot: a stroke too short to see, with round ends as wide as the disc.
        m_g.setPen(QPen(QColor::fromRgb(l.color), l.diametre, Qt::SolidLine, Qt::RoundCap));
        m_g.setBrush(Qt::NoBrush);
        QPainterPath punts;
        for (const QPointF &c : l.centres) {
            punts.moveTo(c);
            // A stroke 0.001 long with round caps paints a disc whose diameter is the pen width.
            punts.lineTo(c + QPointF(1e-3, 0));
        }
        m_g.drawPath(punts);
    } else if (!m_aturat && !l.disc && !l.caixes.isEmpty()) {
        m_g.setPen(Qt::NoPen);
        m_g.setBrush(QColor::fromRgb(l.color));
        m_g.drawRects(l.caixes);
    }
    l.centres.clear();
    l.caixes.clear();
    l.quadrats.clear();
}

void LlencPintor::acaba()
{
    for (Lot &l : m_lots)
        dibuixaLot(l);
}

void LlencPintor::Cls()
{
    // Held markers are drawn first, so the white fill covers them as it would have.
    acaba();
    m_g.fillRect(m_lloc, Qt::white);
}

void LlencPintor::Line(double x1, double y1, double x2, double y2, Color c)
{
    if (!segueix())
        return;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    // Drawn after every held marker, so the line lies over them.
    acaba();
    QPen p(qcolor(c), m_drawWidth * m_gruix);
    p.setCapStyle(Qt::FlatCap);
    m_g.setPen(p);
    m_g.drawLine(punt(x1, y1), punt(x2, y2));
}

void LlencPintor::Box(double x1, double y1, double x2, double y2, Color c)
{
    if (!segueix())
        return;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    const QRectF caixa = QRectF(punt(x1, y1), punt(x2, y2)).normalized();
    // The reach is padded by one screen pixel on each side for the smoothed edge.
    if (rete(false, c, 0, caixa.adjusted(-m_gruix, -m_gruix, m_gruix, m_gruix), {}, caixa))
        return;
    acaba();
    m_g.setPen(Qt::NoPen);
    m_g.setBrush(qcolor(c));
    m_g.drawRect(caixa);
}

void LlencPintor::Circle(double x, double y, double radius, Color c)
{
    if (!segueix())
        return;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius))
        return;
    // The radius is scaled by the horizontal ratio alone; circles above 1e5 device units are
    // skipped.
    const double r = std::abs(radius) / m_mon.width() * m_lloc.width();
    if (r > 1e5)
        return;
    const QPointF centre = punt(x, y);
    const double gruix = m_drawWidth * m_gruix;
    // Filled with its outline's colour, a circle is a disc out to its outline's outer edge.
    if (m_fill == c) {
        // For r 10, line width 2 and m_gruix 1: diameter 22 and a reach 24 units square.
        const double diametre = 2 * r + gruix;
        const double costat = diametre + 2 * m_gruix;
        const QRectF abast(centre.x() - costat / 2, centre.y() - costat / 2, costat, costat);
        if (rete(true, c, diametre, abast, centre, {}))
            return;
    }
    acaba();
    m_g.setPen(QPen(qcolor(c), gruix));
    m_g.setBrush(qcolor(m_fill));
    m_g.drawEllipse(centre, r, r);
}

void LlencPintor::Print(const std::string &text)
{
    if (!segueix())
        return;
    if (!std::isfinite(m_curX) || !std::isfinite(m_curY))
        return;
    acaba();
    m_g.setFont(m_font);
    m_g.setPen(qcolor(m_fore));
    const QFontMetricsF fm(m_font, m_g.device());
    // Qt places text by its baseline; adding the ascent puts its top-left corner at the current
    // position.
    m_g.drawText(punt(m_curX, m_curY) + QPointF(0, fm.ascent()), QString::fromStdString(text));
}

double LlencPintor::TextWidth(const std::string &text) const
{
    const QFontMetricsF fm(m_font, m_g.device());
    // A screen pixel is added on each side, then the width is scaled back to world units.
    return (fm.horizontalAdvance(QString::fromStdString(text)) + m_gruix * 2) / m_lloc.width()
        * m_mon.width();
}

double LlencPintor::toleranciaFigures() const
{
    // For m_gruix 4, a device width of 800 and a world width of 100: 4 / 4 / 800 × 100 = 0.125.
    const double t = m_gruix / 4 / m_lloc.width() * std::abs(m_mon.width());
    return std::isfinite(t) && t > 0 ? t : 0;
}
