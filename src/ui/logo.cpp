// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "ui/logo.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

QPixmap logoVelotrax(int mida)
{
    QPixmap px(mida, mida);
    px.fill(Qt::transparent);
    QPainter g(&px);
    g.setRenderHint(QPainter::Antialiasing);
    // The logo is drawn in 100×100 units scaled to `mida`. For example, mida 32 gives a factor of
    // 0.32.
    g.scale(mida / 100.0, mida / 100.0);

    g.setPen(QPen(QColor(40, 40, 120), 2));
    g.setBrush(QColor(192, 192, 255));
    g.drawRoundedRect(QRectF(2, 2, 96, 96), 16, 16);

    // Axes.
    g.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(16, 84), QPointF(90, 84));
    g.drawLine(QPointF(16, 84), QPointF(16, 10));

    // A projectile's path as the trace of past positions.
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 0, 255));
    // Nine dots, with x linear and y quadratic in t, trace a parabola: t=0 gives (18,22) and t=1
    // gives (84,80), since y grows downward.
    for (int k = 0; k <= 8; ++k) {
        const double t = k / 8.0;
        const double x = 18 + 66 * t;
        const double y = 22 + 58 * t * t;
        g.drawEllipse(QPointF(x, y), 3.2, 3.2);
    }

    // The velocity at the last position shown, with its arrowhead.
    const QPointF p(18 + 66 * 0.5, 22 + 58 * 0.25);
    const QPointF v(20, 29);
    const QPointF tip = p + v;
    g.setPen(QPen(QColor(220, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(p, tip);
    const double th = std::atan2(v.y(), v.x());
    // Two 9-unit strokes run back from the tip at ±0.45 rad around the arrow's direction.
    for (double d : { -0.45, 0.45 })
        g.drawLine(tip, tip - QPointF(9 * std::cos(th + d), 9 * std::sin(th + d)));
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    g.drawEllipse(p, 4, 4);
    return px;
}
