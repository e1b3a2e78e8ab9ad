// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "ui/disseny.h"

#include "toolkit/fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <cmath>

namespace {

// Names of the dynamic properties where colloca, midaFixa and posaFont keep the twips and font
// settings, so that aplicaZoom can lay the widget out again at another zoom.
const char *const propLloc = "velotrax_twips";
const char *const propMida = "velotrax_mida";
const char *const propFont = "velotrax_font";
const char *const propPunts = "velotrax_punts";
const char *const propNegreta = "velotrax_negreta";

int aPixels(int t)
{
    return static_cast<int>(std::floor(t * factorZoom() / 15));
}

} // namespace

QRect twipsAPixels(const QRect &r)
{
    // Each of the four values is floored on its own, so the right edge can land one pixel off the
    // sum of the converted left and width.
    return QRect(aPixels(r.left()), aPixels(r.top()), aPixels(r.width()), aPixels(r.height()));
}

void colloca(QWidget *w, const QRect &enTwips)
{
    // The twips rectangle is stored before the pixel geometry is set; aplicaZoom reads it back
    // from this property.
    w->setProperty(propLloc, enTwips);
    w->setGeometry(twipsAPixels(enTwips));
}

void midaFixa(QWidget *w, int ample, int alt)
{
    w->setProperty(propMida, QSize(ample, alt));
    w->setFixedSize(aPixels(ample), aPixels(alt));
}

void posaFont(QWidget *w, const QString &nom, double punts, bool negreta)
{
    w->setProperty(propFont, nom);
    w->setProperty(propPunts, punts);
    w->setProperty(propNegreta, negreta);
    w->setFont(fontPer(nom, punts, negreta));
}

namespace {

// The application's style with the check boxes' squares grown by the zoom.
class EstilZoom : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const override
    {
        // Only the check box square's width and height are scaled; e.g. a base of 13 at zoom 1.5
        // gives qRound(19.5) = 20. Every other metric passes through unchanged.
        const int base = QProxyStyle::pixelMetric(m, o, w);
        if (m == PM_IndicatorWidth || m == PM_IndicatorHeight)
            return qRound(base * factorZoom());
        return base;
    }
};

} // namespace

void escalaIndicadors(QWidget *arrel)
{
    // A single style object, made on the first call from a new instance of the application's
    // current style. It is parented to qApp, so it lives as long as the application.
    static EstilZoom *estil = [] {
        auto *e = new EstilZoom(QStyleFactory::create(QApplication::style()->name()));
        e->setParent(qApp);
        return e;
    }();
    for (QCheckBox *caixa : arrel->findChildren<QCheckBox *>()) {
        // At exactly zoom 1 a null style puts the box back on the application's style.
        // updateGeometry lets layouts pick up the new square size.
        caixa->setStyle(factorZoom() == 1 ? nullptr : estil);
        caixa->updateGeometry();
    }
}

void aplicaZoom(QWidget *arrel)
{
    escalaIndicadors(arrel);
    // findChildren leaves out the root itself, so it is prepended. Widgets that carry none of the
    // properties are left untouched.
    QList<QWidget *> tots = arrel->findChildren<QWidget *>();
    tots.prepend(arrel);
    for (QWidget *w : tots) {
        const QVariant font = w->property(propFont);
        if (font.isValid())
            w->setFont(fontPer(font.toString(), w->property(propPunts).toDouble(),
                w->property(propNegreta).toBool()));
        const QVariant lloc = w->property(propLloc);
        if (lloc.isValid())
            w->setGeometry(twipsAPixels(lloc.toRect()));
        const QVariant mida = w->property(propMida);
        if (mida.isValid())
            w->setFixedSize(aPixels(mida.toSize().width()), aPixels(mida.toSize().height()));
    }
}
