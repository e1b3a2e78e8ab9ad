// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QWidget>

// The windows are laid out in twips: 15 to a pixel at 96 dots per inch. Qt scales the pixels
// on screens of higher density by itself.
inline QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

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
