// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/fonts.h"

namespace {
double g_zoom = 1;
} // namespace

double factorZoom()
{
    return g_zoom;
}

void setFactorZoom(double factor)
{
    g_zoom = factor;
}

QFont fontPer(const QString &nom, double punts, bool negreta)
{
    return fontPerNivell(g_zoom, nom, punts, negreta);
}

QFont fontPerNivell(double zoom, const QString &nom, double punts, bool negreta)
{
    // Liberation Sans keeps the narrow metrics the window's texts were laid out for.
    QString familia = QStringLiteral("Liberation Sans");
    if (nom == u"Times New Roman")
        familia = QStringLiteral("Liberation Serif");
    QFont f(familia);
    f.setStyleHint(nom == u"Times New Roman" ? QFont::Serif : QFont::SansSerif);
    f.setPointSizeF((punts > 0 ? punts : 8.25) * zoom);
    f.setBold(negreta);
    return f;
}
