// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/finestra_auxiliar.h"

#include "toolkit/fonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

namespace {

// A rectangle moved, as little as it can, within another: where it is larger, its top left
// corner stays in.
QRect dins(const QRect &pantalla, QRect r)
{
    r.moveRight(std::min(r.right(), pantalla.right()));
    r.moveBottom(std::min(r.bottom(), pantalla.bottom()));
    r.moveLeft(std::max(r.left(), pantalla.left()));
    r.moveTop(std::max(r.top(), pantalla.top()));
    return r;
}

} // namespace

// A tool window of the main one: a window manager keeps it above the main window (a click on
// "Continua" does not send it behind) and closes it with it.
FinestraAuxiliar::FinestraAuxiliar(QWidget *pare, const QString &titol, bool segueix)
    : QWidget(pare, Qt::Tool)
    , m_segueix(segueix)
{
    setWindowTitle(titol);
    m_rellotge.setInterval(100);
    connect(&m_rellotge, &QTimer::timeout, this, [this] { actualitza(); });
}

void FinestraAuxiliar::segueixZoom()
{
    QFont f = QApplication::font();
    f.setPointSizeF(f.pointSizeF() * factorZoom());
    setFont(f);
}

void FinestraAuxiliar::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    actualitza();
    if (m_segueix)
        m_rellotge.start();
}

void FinestraAuxiliar::hideEvent(QHideEvent *e)
{
    m_rellotge.stop();
    QWidget::hideEvent(e);
}

void FinestraAuxiliar::dinsPantalla()
{
    const QScreen *pantalla = screen();
    if (!isVisible() || !pantalla)
        return;
    const QRect lloc = dins(pantalla->availableGeometry(), frameGeometry());
    if (lloc.topLeft() != frameGeometry().topLeft())
        move(lloc.topLeft());
}

void FinestraAuxiliar::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(e);
}

void mostraAlDavant(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}
