// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

// Shows a window, or brings it to the front and gives it the focus if it was already shown.
void mostraAlDavant(QWidget *w);

// Where a window whose frame is `mida` opens on a screen with room `pantalla`, beside the main
// window (whose frame is `principal`) where there is room, else over the main window's right
// part below `sostre` (the top of its plot, under the menu bar), or right after what it must not
// cover: clear of `evita` (the run buttons) and of `ocupat` (the objects on the plot) where one
// such place exists, else clear of `evita` where one exists. `dalt`: at the top, else at the
// bottom. The place is the frame's top left corner, on the screen.
QPoint llocAuxiliar(const QRect &pantalla, const QRect &principal, int sostre, const QSize &mida,
    const QRect &evita, const QRect &ocupat, bool dalt);

// A window beside the main one (graphs, table, help): Esc closes it, and while it is shown it
// can look again at what it shows ten times a second, through actualitza().
class FinestraAuxiliar : public QWidget
{
public:
    FinestraAuxiliar(QWidget *pare, const QString &titol, bool segueix);

    // Looks at what the window shows and draws again if it has moved; nothing by default.
    virtual void actualitza() { }
    // Takes the zoom's level: the window's letters grow by it.
    virtual void segueixZoom();
    // What to do when the window is hidden (closed, or hidden with the main window): the main
    // window keeps where it was.
    void onAmaga(std::function<void()> f) { m_amaga = std::move(f); }

protected:
    // Moves the window, when shown, so that its frame is within its screen's room.
    void dinsPantalla();

    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QTimer m_rellotge;
    bool m_segueix;
    std::function<void()> m_amaga;
};
