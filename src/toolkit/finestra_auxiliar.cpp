// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/finestra_auxiliar.h"

#include "toolkit/fonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <vector>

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
    if (m_amaga)
        m_amaga();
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

QPoint llocAuxiliar(const QRect &pantalla, const QRect &principal, int sostre, const QSize &mida,
    const QRect &evita, const QRect &ocupat, bool dalt)
{
    std::vector<QRect> llocs;
    // Beside the main window, on the right and then on the left, level with its top or bottom.
    const int y = dalt ? principal.top() : principal.bottom() + 1 - mida.height();
    if (pantalla.right() - principal.right() >= mida.width())
        llocs.emplace_back(QPoint(principal.right() + 1, y), mida);
    if (principal.left() - pantalla.left() >= mida.width())
        llocs.emplace_back(QPoint(principal.left() - mida.width(), y), mida);
    // Over it: at its right edge, then right after what must stay in sight; below the menu bar.
    const int yDins = dalt ? sostre : principal.bottom() + 1 - mida.height();
    llocs.emplace_back(
        QPoint(std::min(principal.right(), pantalla.right()) + 1 - mida.width(), yDins), mida);
    if (!evita.isEmpty())
        llocs.emplace_back(QPoint(evita.right() + 1, yDins), mida);
    for (QRect &r : llocs)
        r = dins(pantalla, r);
    for (const QRect &r : llocs)
        if (!r.intersects(evita) && !r.intersects(ocupat))
            return r.topLeft();
    for (const QRect &r : llocs)
        if (!r.intersects(evita))
            return r.topLeft();
    return llocs.front().topLeft();
}

void mostraAlDavant(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}
