// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The "Zoom" menu: every window laid out again from its twips at 100 % to 200 %, the level
// kept in the user's configuration.
#include "ui/frm_principal.h"

#include "plot/dibuix.h"
#include "run/estats.h"
#include "toolkit/fonts.h"
#include "ui/disseny.h"
#include "ui/preferencies.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace {
const QString clauZoom = QStringLiteral("finestra/zoom");
} // namespace

const std::array<int, 5> FrmPrincipal::nivellsZoom = { 100, 125, 150, 175, 200 };

int FrmPrincipal::zoomDesat()
{
    const int desat = preferencies().value(clauZoom, 100).toInt();
    return std::find(nivellsZoom.begin(), nivellsZoom.end(), desat) != nivellsZoom.end() ? desat
                                                                                         : 100;
}

int FrmPrincipal::zoom() const
{
    return qRound(factorZoom() * 100);
}

void FrmPrincipal::posaZoom(int percent)
{
    if (std::find(nivellsZoom.begin(), nivellsZoom.end(), percent) == nivellsZoom.end())
        return;
    preferencies().setValue(clauZoom, percent);
    for (QAction *a : menus.mnuZNivells)
        a->setChecked(a->data().toInt() == percent);
    if (percent == zoom())
        return;
    setFactorZoom(percent / 100.0);
    model.sim.zoom = percent / 100.0;
    aplicaZoom(this);
    if (m_splash)
        aplicaZoom(m_splash);
    if (m_about)
        aplicaZoom(m_about);
    superficie->actualitzaFont();
    // The menu bar's new font changes the plot's size: that happens now, not after the picture
    // below has been drawn again.
    for (int k = 0; k < 3; ++k)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // As a change of the window's size does: the layout again, on a cleared plot; a run under
    // way or paused keeps its picture, drawn again at the new size.
    Form_Resize();
    if (model.estat == EstatExecucio::EnMarxa || pausat(model))
        DibuixaEscena(ctx);
}

void FrmPrincipal::mnuZAmplia_Click()
{
    const auto it = std::upper_bound(nivellsZoom.begin(), nivellsZoom.end(), zoom());
    if (it != nivellsZoom.end())
        posaZoom(*it);
}

void FrmPrincipal::mnuZRedueix_Click()
{
    const auto it = std::lower_bound(nivellsZoom.begin(), nivellsZoom.end(), zoom());
    if (it != nivellsZoom.begin())
        posaZoom(*(it - 1));
}

void FrmPrincipal::mnuZNormal_Click()
{
    posaZoom(100);
}

void FrmPrincipal::creaMenuZoom(QMenuBar *barra)
{
    QMenu *menu = barra->addMenu(QStringLiteral("&Zoom"));
    menus.mnuZAmplia = menu->addAction(QStringLiteral("&Amplia"));
    menus.mnuZAmplia->setShortcuts(
        { QKeySequence::ZoomIn, QKeySequence(QStringLiteral("Ctrl+=")) });
    connect(menus.mnuZAmplia, &QAction::triggered, this, &FrmPrincipal::mnuZAmplia_Click);
    menus.mnuZRedueix = menu->addAction(QStringLiteral("&Redueix"));
    menus.mnuZRedueix->setShortcut(QKeySequence::ZoomOut);
    connect(menus.mnuZRedueix, &QAction::triggered, this, &FrmPrincipal::mnuZRedueix_Click);
    menus.mnuZNormal = menu->addAction(QStringLiteral("&Mida normal"));
    menus.mnuZNormal->setShortcut(QKeySequence(QStringLiteral("Ctrl+0")));
    connect(menus.mnuZNormal, &QAction::triggered, this, &FrmPrincipal::mnuZNormal_Click);
    menu->addSeparator();
    auto *grup = new QActionGroup(this);
    for (std::size_t n = 0; n < nivellsZoom.size(); ++n) {
        const int nivell = nivellsZoom[n];
        QAction *a = menu->addAction(QStringLiteral("%1 %").arg(nivell));
        a->setCheckable(true);
        a->setChecked(nivell == zoom());
        a->setData(nivell);
        grup->addAction(a);
        connect(a, &QAction::triggered, this, [this, nivell] { posaZoom(nivell); });
        menus.mnuZNivells[n] = a;
    }
}
