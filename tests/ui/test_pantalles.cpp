// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The zoom on the screen the test runs on (ctest runs these once for each screen schools use):
// the levels offered are those that fit it, and at each of them the panel is whole on the
// screen, the plot starts clear of it and the built-in lessons run.
#include "finestra_prova.h"

#include "analisi/grafiques.h"
#include "analisi/taula.h"
#include "run/botons.h"
#include "run/estats.h"
#include "toolkit/fonts.h"
#include "ui/preferencies.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <vector>

namespace {

// A length in twips at a level, in pixels, as the windows lay it out.
int aPixels(int twips, int nivell)
{
    return static_cast<int>(std::floor(twips * (nivell / 100.0) / 15));
}

class Pantalles : public FinestraProva
{
protected:
    void TearDown() override
    {
        if (w)
            w->posaZoom(100);
        FinestraProva::TearDown();
    }

    // The window as it stands maximised on the screen.
    void maximitza()
    {
        ASSERT_NO_FATAL_FAILURE(mostra());
        w->setGeometry(w->screen()->availableGeometry());
        QCoreApplication::processEvents();
    }

    // Every control shown on the plot lies within its height.
    void panellDinsDelGrafic()
    {
        for (QWidget *control : w->superficie->findChildren<QWidget *>()) {
            if (control->isVisibleTo(w.get())) {
                EXPECT_LE(control->geometry().bottom(), w->superficie->height() - 1)
                    << control->accessibleName().toStdString();
            }
        }
    }
};

TEST_F(Pantalles, EachLevelOfferedFitsTheScreenAndNoOtherIs)
{
    ASSERT_NO_FATAL_FAILURE(maximitza());
    const QRect pantalla = w->screen()->availableGeometry();
    SCOPED_TRACE(
        QStringLiteral("%1 x %2").arg(pantalla.width()).arg(pantalla.height()).toStdString());
    // How many ticks lesson l runs before it ends by itself, up to twenty seconds. Lesson 3
    // centres the axes, and lesson 0 after it keeps them centred.
    auto comenca = [&](int l) {
        if (l == 0)
            w->mnuExMRU_Click();
        else if (l == 1)
            w->mnuExMUA_Click();
        else
            w->mnuEMVHS_Click();
    };
    auto ticks = [&](int l) {
        comenca(l);
        int n = 0;
        while (n < 200 && w->model.estat == EstatExecucio::EnMarxa) {
            tick();
            ++n;
        }
        cmdPara_Click(w->ctx);
        return n;
    };
    const int ordre[4] = { 0, 1, 2, 0 };
    int ticksA100[4];
    for (int l = 0; l < 4; ++l)
        ticksA100[l] = ticks(ordre[l]);
    int maxim = 100;
    for (std::size_t n = 0; n < FrmPrincipal::nivellsZoom.size(); ++n) {
        const int nivell = FrmPrincipal::nivellsZoom[n];
        SCOPED_TRACE(nivell);
        QAction *item = w->menus.mnuZNivells[n];
        w->posaZoom(100);
        QCoreApplication::processEvents();
        EXPECT_EQ(item->isEnabled(), w->nivellHiCap(nivell));
        item->trigger();
        QCoreApplication::processEvents();
        if (!w->nivellHiCap(nivell)) {
            EXPECT_EQ(w->zoom(), 100) << "a level that does not fit is refused";
            continue;
        }
        maxim = nivell;
        ASSERT_EQ(w->zoom(), nivell);
        // No caption cut: each button's, check box's and label's text fits its control.
        for (QWidget *control : w->superficie->findChildren<QWidget *>()) {
            if (!control->isVisibleTo(w.get()))
                continue;
            QString text;
            if (auto *b = qobject_cast<QAbstractButton *>(control))
                text = b->text();
            else if (auto *l = qobject_cast<QLabel *>(control))
                text = l->text();
            text.remove(u'&');
            if (text.isEmpty())
                continue;
            EXPECT_LE(control->fontMetrics().horizontalAdvance(text), control->width())
                << text.toStdString();
        }
        // Nothing of the panel below the plot, which ends at the screen's bottom edge.
        for (QWidget *control : w->superficie->findChildren<QWidget *>()) {
            if (control->isVisibleTo(w.get())) {
                EXPECT_LE(control->geometry().bottom(), w->superficie->height() - 1)
                    << control->accessibleName().toStdString();
            }
        }
        // Each built-in lesson runs as long as at 100 %, and zoomed, its axes start clear of the
        // panel (at 100 % the designed margin holds, which a small screen's panel overlaps).
        if (w->model.sim.centra)
            w->mnuOCentra_Click();
        for (int l = 0; l < 4; ++l) {
            SCOPED_TRACE(l);
            EXPECT_EQ(ticks(ordre[l]), ticksA100[l]);
            if (nivell == 100)
                continue;
            comenca(ordre[l]);
            const QWidget *vora = w->model.sim.dosObjectes
                ? static_cast<QWidget *>(w->c.FraParametres[1])
                : w->c.txtTemps;
            EXPECT_GT(w->superficie->aPixel(w->model.sim.xEix, 0).x(), vora->geometry().right())
                << "the axes start clear of the panel";
            cmdPara_Click(w->ctx);
        }
    }
    if (qEnvironmentVariableIsSet("VELOTRAX_NIVELL_MAXIM")) {
        EXPECT_EQ(maxim, qEnvironmentVariable("VELOTRAX_NIVELL_MAXIM").toInt());
    }
    // Ctrl++ stops at the largest level that fits.
    w->posaZoom(100);
    for (int k = 0; k < 6; ++k)
        QTest::keyClick(w.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(w->zoom(), maxim);
}

// A level chosen on a larger screen is lowered to the largest that fits this one, and stays the
// user's choice, to come back on the larger screen.
TEST_F(Pantalles, ALevelFromALargerScreenIsLoweredAndKept)
{
    preferencies().setValue(QStringLiteral("finestra/zoom"), 200);
    ASSERT_NO_FATAL_FAILURE(maximitza());
    EXPECT_EQ(w->zoom(), w->nivellMaxim());
    EXPECT_EQ(FrmPrincipal::zoomDesat(), 200);
}

// The splash opens at the saved level, as main() makes it before the working window.
TEST_F(Pantalles, TheSplashOpensAtTheSavedLevel)
{
    preferencies().setValue(QStringLiteral("finestra/zoom"), 150);
    setFactorZoom(FrmPrincipal::zoomDesat() / 100.0);
    FrmSplash splash;
    const QSize a150 = splash.size();
    setFactorZoom(1);
    FrmSplash normal;
    EXPECT_NEAR(double(a150.width()) / normal.width(), 1.5, 0.01);
    EXPECT_NEAR(double(a150.height()) / normal.height(), 1.5, 0.01);
    preferencies().setValue(QStringLiteral("finestra/zoom"), 100);
}

// A level remembered from a larger screen: as main() starts the program, the splash and the
// window are made at the largest level that fits this screen, and the window opens within it.
TEST_F(Pantalles, ARememberedLevelOpensTheSplashAndTheWindowAtTheLevelThatFits)
{
    w.reset();
    preferencies().setValue(QStringLiteral("finestra/zoom"), 200);
    const int nivell = FrmPrincipal::nivellInicial();
    setFactorZoom(nivell / 100.0);
    auto *splash = new FrmSplash();
    w = std::make_unique<FrmPrincipal>(splash);
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    SCOPED_TRACE(
        QStringLiteral("%1 x %2").arg(pantalla.width()).arg(pantalla.height()).toStdString());
    EXPECT_EQ(nivell, w->nivellMaxim()) << "the largest level that fits, as the window finds it";
    EXPECT_EQ(w->zoom(), nivell);
    EXPECT_EQ(splash->size(), QSize(aPixels(7380, nivell), aPixels(5820, nivell)));
    EXPECT_TRUE(pantalla.contains(splash->frameGeometry()));
    // Not yet maximised, with the frame it will have, the window fits the screen.
    EXPECT_TRUE(pantalla.contains(w->geometry() + w->marcFinestra()));
    QTest::keyClick(splash, Qt::Key_Space);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->zoom(), nivell) << "shown, it keeps the level it was made at";
    EXPECT_TRUE(pantalla.contains(w->frameGeometry()));
    w->mnuVVelocitat_Click();
    panellDinsDelGrafic();
    EXPECT_EQ(FrmPrincipal::zoomDesat(), 200) << "still the user's choice";
}

// The levels offered count the frame around the window and the desktop's panels. The frame is
// counted before the window is shown (a window manager frames it only then), and a level that
// fits with a window manager's title bar and borders, chosen, leaves the whole panel on the plot
// of a window that the window manager has maximised within them.
TEST_F(Pantalles, TheLevelsOfferedCountTheWindowsFrame)
{
    const QMargins abans = w->marcFinestra();
    const int maximAbans = w->nivellMaxim();
    ASSERT_NO_FATAL_FAILURE(maximitza());
    ASSERT_TRUE(w->windowHandle());
    EXPECT_EQ(abans, w->windowHandle()->frameMargins());
    EXPECT_EQ(w->marcFinestra(), w->windowHandle()->frameMargins());
    EXPECT_EQ(maximAbans, w->nivellMaxim()) << "the levels offered before it is shown stay";
    const QRect pantalla = w->screen()->availableGeometry();
    const QMargins marc(4, 30, 4, 4);
    w->setGeometry(pantalla - marc);
    w->dosobj();
    w->mnuVVelocitat_Click();
    QCoreApplication::processEvents();
    // 100 % is the design, offered on any screen.
    for (int nivell : FrmPrincipal::nivellsZoom) {
        SCOPED_TRACE(nivell);
        if (nivell == 100 || !FrmPrincipal::nivellHiCap(nivell, pantalla, marc))
            continue;
        EXPECT_TRUE(w->nivellHiCap(nivell)) << "its own frame is thinner";
        w->posaZoom(nivell);
        QCoreApplication::processEvents();
        ASSERT_EQ(w->zoom(), nivell);
        panellDinsDelGrafic();
    }
}

// The graphs and the table open clear of the run buttons and, where the screen has room, of the
// objects on the plot, the graphs below the menu bar; the next run opens them where the user
// left them.
TEST_F(Pantalles, TheGraphsAndTheTableOpenClearOfTheButtonsAndTheObjectsAndWhereLeft)
{
    preferencies().remove(QStringLiteral("finestres"));
    ASSERT_NO_FATAL_FAILURE(maximitza());
    const QRect pantalla = w->screen()->availableGeometry();
    SCOPED_TRACE(
        QStringLiteral("%1 x %2").arg(pantalla.width()).arg(pantalla.height()).toStdString());
    // One object moving right from the left of the plot, paused after a second.
    w->mnuExMRU_Click();
    for (int n = 0; n < 10; ++n)
        tick();
    QTest::mouseClick(w->c.cmdPausa, Qt::LeftButton);
    ASSERT_EQ(w->model.estat, EstatExecucio::Pausat);
    QRect botons;
    for (const QWidget *b : { w->c.cmdComenca, w->c.cmdPausa, w->c.cmdPara })
        botons |= QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
    std::vector<QPoint> objectes;
    int dretaObjectes = pantalla.left();
    const Registre &r = w->model.registre;
    for (std::size_t n = 0; n < r.mida(); ++n) {
        const QPointF p = w->superficie->aPixel(r[n].objectes[0][0], r[n].objectes[0][1]);
        objectes.push_back(w->superficie->mapToGlobal(p.toPoint()));
        dretaObjectes = std::max(dretaObjectes, objectes.back().x());
    }
    const int sostre = w->superficie->mapToGlobal(QPoint(0, 0)).y();
    w->menus.mnuAGrafiques->trigger();
    w->menus.mnuATaula->trigger();
    QCoreApplication::processEvents();
    FinestraAuxiliar *finestres[2] = { w->grafiques(), w->taula() };
    for (FinestraAuxiliar *f : finestres) {
        ASSERT_TRUE(f && f->isVisible());
        SCOPED_TRACE(f->windowTitle().toStdString());
        const QRect marc = f->frameGeometry();
        if (marc.width() <= pantalla.width() && marc.height() <= pantalla.height()) {
            EXPECT_TRUE(pantalla.contains(marc));
        }
        if (pantalla.right() - botons.right() >= marc.width()) {
            EXPECT_FALSE(marc.intersects(botons)) << "over the run buttons";
        }
        if (pantalla.right() - dretaObjectes >= marc.width()) {
            for (const QPoint &p : objectes)
                EXPECT_FALSE(marc.contains(p)) << "over the object at " << p.x() << ", " << p.y();
        }
    }
    if (pantalla.bottom() + 1 - sostre >= w->grafiques()->frameGeometry().height()) {
        EXPECT_GE(w->grafiques()->frameGeometry().top(), sostre) << "over the menu bar";
    }

    // Moved, made smaller and closed with Esc, they open there the next time.
    QRect deixades[2];
    for (int n = 0; n < 2; ++n) {
        FinestraAuxiliar *f = finestres[n];
        f->resize(f->minimumSize());
        f->move(pantalla.topLeft() + QPoint(20 + 30 * n, 60 + 20 * n));
        QCoreApplication::processEvents();
        deixades[n] = f->frameGeometry();
        QApplication::setActiveWindow(f);
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
    }
    w.reset();
    w = std::make_unique<FrmPrincipal>();
    ASSERT_NO_FATAL_FAILURE(maximitza());
    w->menus.mnuAGrafiques->trigger();
    w->menus.mnuATaula->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->grafiques() && w->taula());
    EXPECT_EQ(w->grafiques()->frameGeometry(), deixades[0]);
    EXPECT_EQ(w->taula()->frameGeometry(), deixades[1]);
    w->grafiques()->close();
    w->taula()->close();
    preferencies().remove(QStringLiteral("finestres"));
}

} // namespace
