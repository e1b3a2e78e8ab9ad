// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The "Zoom" menu: every window laid out again from its twips at 100 % to 200 %, the level
// kept in the user's configuration. A level is offered only where it fits the screen, with the
// window's frame and the desktop's panels counted.
#include "ui/frm_principal.h"

#include "repte/finestra_repte.h"

#include "analisi/grafiques.h"
#include "analisi/taula.h"
#include "plot/dibuix.h"
#include "plot/eixos.h"
#include "run/estats.h"
#include "sim/lleis.h"
#include "sim/notables.h"
#include "toolkit/finestra_auxiliar.h"
#include "toolkit/fonts.h"
#include "ui/disseny.h"
#include "ui/exemples.h"
#include "ui/preferencies.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
const QString clauZoom = QStringLiteral("finestra/zoom");

// How many ticks (at most 200: twenty seconds, long enough to show what the lesson shows) a
// built-in lesson runs before one of its objects leaves the plot that the world `mon` shows (right
// of where the axes start).
int ticksEnVista(const Exemple &e, const MonGrafic &mon)
{
    const int objectes = e.dosObjectes ? 2 : 1;
    std::array<std::array<double, 6>, 2> constants {};
    for (int i = 0; i < objectes; ++i)
        constants[std::size_t(i)] = constantsExemple(e.objectes[std::size_t(i)], i);
    for (int n = 1; n <= 200; ++n) {
        for (int i = 0; i < objectes; ++i) {
            EstatObjecte o;
            ValorsFixos valors(constants[std::size_t(i)]);
            aplicaLlei(e.objectes[std::size_t(i)].tipus, n * 0.1, o, o, 0, 0, valors);
            const float x = aSimple(o.x), y = aSimple(o.y);
            if (!(mon.xEix <= x && x <= mon.xMax && mon.yMin <= y && y <= mon.yMax))
                return n;
        }
    }
    return 200;
}

// The menu bar's height at a level: a bar in the window's letters at that level, measured as
// the window lays its own out (every item of a bar is as tall as the others).
int alcadaMenus(double z, int ample)
{
    QMenuBar barra;
    barra.setFont(fontPerNivell(z, QStringLiteral("MS Sans Serif")));
    barra.addAction(QStringLiteral("&Veure"));
    return std::max(barra.sizeHint().height(), barra.heightForWidth(ample));
}

// The frame a window will have before it has one to measure. A platform that frames windows by
// itself gives it as soon as a window exists; under a window manager, which frames a window only
// once it is shown, the title bar and borders of the style's own windows stand for it.
QMargins marcSuposat()
{
    static const QMargins marc = [] {
        QWindow prova;
        prova.create();
        if (const QMargins m = prova.frameMargins(); !m.isNull())
            return m;
        const QStyle *estil = QApplication::style();
        const int vora = estil->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        return QMargins(vora, estil->pixelMetric(QStyle::PM_TitleBarHeight) + vora, vora, vora);
    }();
    return marc;
}

int nivellMaximA(const QRect &disponible, const QMargins &marc)
{
    int maxim = 100;
    for (int n : FrmPrincipal::nivellsZoom)
        if (FrmPrincipal::nivellHiCap(n, disponible, marc))
            maxim = n;
    return maxim;
}

} // namespace

const std::array<int, 5> FrmPrincipal::nivellsZoom = { 100, 125, 150, 175, 200 };

int FrmPrincipal::zoomDesat()
{
    const int desat = preferencies().value(clauZoom, 100).toInt();
    return std::find(nivellsZoom.begin(), nivellsZoom.end(), desat) != nivellsZoom.end() ? desat
                                                                                         : 100;
}

void FrmPrincipal::posaNivellInicial()
{
    setFactorZoom(nivellInicial() / 100.0);
}

int FrmPrincipal::zoom() const
{
    return qRound(factorZoom() * 100);
}

int FrmPrincipal::nivellInicial()
{
    const int desat = zoomDesat();
    const QScreen *pantalla = QGuiApplication::primaryScreen();
    if (desat == 100 || !pantalla)
        return 100;
    return std::min(desat, nivellMaximA(pantalla->availableGeometry(), marcSuposat()));
}

QMargins FrmPrincipal::marcFinestra() const
{
    if (const QWindow *finestra = windowHandle(); finestra && isVisible()) {
        const QMargins m = finestra->frameMargins();
        if (!m.isNull() || m_marcEstable)
            return m;
    }
    return marcSuposat();
}

bool FrmPrincipal::nivellHiCap(int percent) const
{
    if (percent == 100)
        return true;
    const QScreen *pantalla = screen();
    return pantalla && nivellHiCap(percent, pantalla->availableGeometry(), marcFinestra());
}

bool FrmPrincipal::nivellHiCap(int percent, const QRect &disponible, const QMargins &marc)
{
    if (percent == 100)
        return true;
    const double z = percent / 100.0;
    // The plot's height at that level: the room less the window's frame and the menu bar, whose
    // letters grow with the level.
    const double menu = alcadaMenus(z, disponible.width() - marc.left() - marc.right());
    const double alcada = disponible.height() - marc.top() - marc.bottom() - menu;
    // The whole panel, its lowest control included, within the plot.
    int baix = 0;
    for (const QRect &r : llocsValors)
        baix = std::max(baix, r.bottom() + 1);
    if (std::floor(baix * z / 15) + 2 > alcada)
        return false;
    // Each built-in lesson runs as long as at 100 % (up to twenty seconds): the world moves left
    // under a wider panel (monGrafic), so the plot ends that much sooner on the right. The window
    // fills the screen, as it does maximised. A lesson that leaves the centring as it finds it
    // is run both ways.
    const double ample = disponible.width(), alt = disponible.height();
    for (const Exemple &e : exemplesIncorporats) {
        const QRect vora = e.dosObjectes ? llocParametres(1) : llocTemps;
        const double panell = std::floor((vora.right() + 1) * z / 15);
        for (const bool centra : { false, true }) {
            if (e.centra && *e.centra != centra)
                continue;
            if (ticksEnVista(e, monGrafic(ample, alt, centra, e.dosObjectes, panell))
                < ticksEnVista(e, monGrafic(ample, alt, centra, e.dosObjectes, 0)))
                return false;
        }
    }
    return true;
}

int FrmPrincipal::nivellMaxim() const
{
    int maxim = 100;
    for (int n : nivellsZoom)
        if (nivellHiCap(n))
            maxim = n;
    return maxim;
}

void FrmPrincipal::actualitzaNivells()
{
    const int maxim = nivellMaxim();
    for (QAction *a : menus.mnuZNivells) {
        a->setEnabled(a->data().toInt() <= maxim);
        a->setChecked(a->data().toInt() == zoom());
    }
    menus.mnuZAmplia->setEnabled(zoom() < maxim);
    menus.mnuZRedueix->setEnabled(zoom() > 100);
}

void FrmPrincipal::ajustaNivellAPantalla()
{
    m_marc = marcFinestra();
    // The level the user chose stays in the configuration: on a larger screen it comes back.
    const int triat = zoomDesat(), possible = std::min(triat, nivellMaxim());
    if (possible != zoom())
        canviaZoom(possible);
    actualitzaNivells();
}

void FrmPrincipal::revisaMarc()
{
    if (!m_disposat || !isVisible() || marcFinestra() == m_marc)
        return;
    // After the event that showed the change, not inside it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && marcFinestra() != m_marc)
            ajustaNivellAPantalla();
    });
}

void FrmPrincipal::moveEvent(QMoveEvent *e)
{
    QMainWindow::moveEvent(e);
    revisaMarc();
}

void FrmPrincipal::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    revisaMarc();
}

void FrmPrincipal::posaZoom(int percent)
{
    if (std::find(nivellsZoom.begin(), nivellsZoom.end(), percent) == nivellsZoom.end())
        return;
    if (percent > nivellMaxim()) {
        actualitzaNivells();
        return;
    }
    preferencies().setValue(clauZoom, percent);
    canviaZoom(percent);
    actualitzaNivells();
}

void FrmPrincipal::canviaZoom(int percent)
{
    if (percent == zoom())
        return;
    setFactorZoom(percent / 100.0);
    aplicaZoom(this);
    if (m_splash)
        aplicaZoom(m_splash);
    if (m_about)
        aplicaZoom(m_about);
    superficie->actualitzaFont();
    for (QWidget *f : { static_cast<QWidget *>(m_grafiques), static_cast<QWidget *>(m_taula),
             m_ajuda, static_cast<QWidget *>(m_finestraRepte) })
        if (auto *auxiliar = dynamic_cast<FinestraAuxiliar *>(f))
            auxiliar->segueixZoom();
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
    // What the menu offers is what fits the screen and the frame the window has when it opens,
    // the same test that choosing a level makes.
    connect(menu, &QMenu::aboutToShow, this, &FrmPrincipal::actualitzaNivells);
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
