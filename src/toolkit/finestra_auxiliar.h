// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QTimer>
#include <QWidget>

// Shows a window, or brings it to the front and gives it the focus if it was already shown.
void mostraAlDavant(QWidget *w);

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

protected:
    // Moves the window, when shown, so that its frame is within its screen's room.
    void dinsPantalla();

    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QTimer m_rellotge;
    bool m_segueix;
};
