// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

// The windows are laid out in twips: 15 to a pixel at 96 dots per inch, times the zoom. Qt
// scales the pixels on screens of higher density by itself.
QRect twipsAPixels(const QRect &enTwips);

// Places a control at a rectangle given in twips, and remembers it for a change of zoom.
void colloca(QWidget *w, const QRect &enTwips);
// A window of fixed size given in twips, remembered likewise.
void midaFixa(QWidget *w, int ample, int alt);
// A control's font by its classic name and size (0: the default size), remembered likewise.
void posaFont(QWidget *w, const QString &nom, double punts = 0, bool negreta = false);
// Lays out again, at the current zoom, every remembered place, size and font of the window
// and of the controls in it.
void aplicaZoom(QWidget *arrel);
// The squares of the check boxes in the window at the size of the zoom (at 100 % the style's
// own).
void escalaIndicadors(QWidget *arrel);

// A control's background (as a window, a box or a button) and its text colour.
inline void posaColors(QWidget *w, const QColor &fons, const QColor &text = Qt::black)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole rol : { QPalette::Window, QPalette::Base, QPalette::Button })
        p.setColor(rol, fons);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
