// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/llenc_pintor.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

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

QPointF LlencPintor::punt(double x, double y) const
{
    // Far outside the page a point is clipped anyway; the device draws wrong there.
    const double px = m_lloc.left() + (x - m_mon.left()) / m_mon.width() * m_lloc.width();
    const double py = m_lloc.top() + (m_mon.bottom() - y) / m_mon.height() * m_lloc.height();
    const double lim = 1e6;
    return { std::isfinite(px) ? std::clamp(px, -lim, lim) : 0.0,
        std::isfinite(py) ? std::clamp(py, -lim, lim) : 0.0 };
}

void LlencPintor::posaAvanc(double figures, std::function<bool(double)> avanc)
{
    m_figuresPrevistes = std::max(1.0, figures);
    m_avanc = std::move(avanc);
}

bool LlencPintor::segueix()
{
    if (m_aturat)
        return false;
    if (m_avanc && ++m_figures % 256 == 0)
        m_aturat = !m_avanc(std::min(1.0, double(m_figures) / m_figuresPrevistes));
    return !m_aturat;
}

void LlencPintor::Cls()
{
    m_g.fillRect(m_lloc, Qt::white);
}

void LlencPintor::Line(double x1, double y1, double x2, double y2, Color c)
{
    if (!segueix())
        return;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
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
    m_g.setPen(Qt::NoPen);
    m_g.setBrush(qcolor(c));
    m_g.drawRect(QRectF(punt(x1, y1), punt(x2, y2)).normalized());
}

void LlencPintor::Circle(double x, double y, double radius, Color c)
{
    if (!segueix())
        return;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius))
        return;
    const double r = std::abs(radius) / m_mon.width() * m_lloc.width();
    if (r > 1e5)
        return;
    m_g.setPen(QPen(qcolor(c), m_drawWidth * m_gruix));
    m_g.setBrush(qcolor(m_fill));
    m_g.drawEllipse(punt(x, y), r, r);
}

void LlencPintor::Print(const std::string &text)
{
    if (!segueix())
        return;
    if (!std::isfinite(m_curX) || !std::isfinite(m_curY))
        return;
    m_g.setFont(m_font);
    m_g.setPen(qcolor(m_fore));
    const QFontMetricsF fm(m_font, m_g.device());
    m_g.drawText(punt(m_curX, m_curY) + QPointF(0, fm.ascent()), QString::fromStdString(text));
}

double LlencPintor::TextWidth(const std::string &text) const
{
    const QFontMetricsF fm(m_font, m_g.device());
    return (fm.horizontalAdvance(QString::fromStdString(text)) + m_gruix * 2) / m_lloc.width()
        * m_mon.width();
}

double LlencPintor::toleranciaFigures() const
{
    const double t = m_gruix / 4 / m_lloc.width() * std::abs(m_mon.width());
    return std::isfinite(t) && t > 0 ? t : 0;
}
