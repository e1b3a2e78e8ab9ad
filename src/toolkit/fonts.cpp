// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/fonts.h"

#include <QCoreApplication>

namespace {

// The program's level, a child of the application object: made with the first level set, and
// gone with the application.
class Zoom : public QObject
{
public:
    using QObject::QObject;
    double factor = 1;
};

Zoom *zoomPrograma()
{
    QCoreApplication *aplicacio = QCoreApplication::instance();
    if (!aplicacio)
        return nullptr;
    for (QObject *fill : aplicacio->children())
        if (auto *zoom = dynamic_cast<Zoom *>(fill))
            return zoom;
    return nullptr;
}

} // namespace

double factorZoom()
{
    const Zoom *zoom = zoomPrograma();
    return zoom ? zoom->factor : 1;
}

void setFactorZoom(double factor)
{
    Zoom *zoom = zoomPrograma();
    if (!zoom && QCoreApplication::instance())
        zoom = new Zoom(QCoreApplication::instance());
    if (zoom)
        zoom->factor = factor;
}

QFont fontPer(const QString &nom, double punts, bool negreta)
{
    return fontPerNivell(factorZoom(), nom, punts, negreta);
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
