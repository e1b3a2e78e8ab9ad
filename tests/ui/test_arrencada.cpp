// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "finestra_prova.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <cmath>
#include <utility>

namespace {

using Arrencada = FinestraProva;

// Collects the widgets that belong to object i: seven of its own plus six label and box pairs, 19
// in all, all of which the layout tests expect to show or hide together.
std::vector<QWidget *> controlsObjecte(const Controls &c, int i)
{
    std::vector<QWidget *> v = { c.lblObjecte[i], c.lstTipusMov[i], c.FraParametres[i],
        c.fraVisualitzacio[i], c.chkPosicio[i], c.chkVelocitat[i], c.chkAcceleracio[i] };
    // Each object owns a block of ten parameter slots and uses the first six, so object 1's third
    // row is index 2 + 10 = 12.
    for (int k = 0; k < 6; ++k) {
        v.push_back(c.lblParam[k + 10 * i]);
        v.push_back(c.txtDades[k + 10 * i]);
    }
    return v;
}

// Surface picture with nothing but the axes in the coordinates in force, compared with what the
// surface holds now; restores nothing, so it comes last.
void esperaNomesEixos(FrmPrincipal &w)
{
    // The deep copy keeps the picture from before the surface is cleared and redrawn; without it
    // the comparison could end up reading the redrawn surface on both sides.
    const QImage ara = w.superficie->imatge().copy();
    w.superficie->Cls();
    DibuixaEixos(w.ctx);
    // No differing pixels means the surface held the axes and grid alone, with no curve, trace or
    // leftover mark.
    EXPECT_EQ(diferents(ara, w.superficie->imatge()), 0);
}

} // namespace

TEST_F(Arrencada, MainWindowWaitsHiddenBehindTheSplashWithItsInitialSettings)
{
    const Controls &c = w->c;
    ASSERT_TRUE(w->splash());
    EXPECT_TRUE(w->splash()->isVisible());
    EXPECT_FALSE(w->isVisible());
    // A count of zero non-white pixels means the surface is still blank.
    EXPECT_EQ(noBlancs(w->superficie->imatge()), 0) << "nothing is drawn before the window shows";
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Velotrax  Moviment en 2 Dimensions"));

    EXPECT_EQ(c.Timer1->Interval(), 0);
    EXPECT_TRUE(c.cmdComenca->isEnabled());
    EXPECT_EQ(c.cmdComenca->text(), QStringLiteral("&Comença"));
    EXPECT_FALSE(c.cmdPausa->isEnabled());
    EXPECT_FALSE(c.cmdPara->isEnabled());

    // Each menu item with the check mark it should carry at start-up: of the views only "No" is
    // marked, and of the object counts only one object.
    const std::pair<QAction *, bool> marques[]
        = { { c.mnuVPosicio, false }, { c.mnuVVelocitat, false }, { c.mnuVAcceleracio, false },
              { c.mnuComponents, false }, { c.mnuVNo, true }, { c.mnuVTraca, false },
              { c.mnuO1Objecte, true }, { c.mnuO2Objectes, false }, { c.mnuOCentra, false },
              { c.mnuOCLenta, false }, { c.mnuOTInvertit, false } };
    // The item's text goes into the failure message, so a wrong mark names its menu item.
    for (const auto &[item, marcat] : marques)
        EXPECT_EQ(item->isChecked(), marcat) << item->text().toStdString();

    const Simulacio &s = w->model.sim;
    // dt is compared exactly against the literal 0.1, and pi only within a few units in the last
    // place.
    EXPECT_EQ(s.dt, 0.1);
    EXPECT_DOUBLE_EQ(s.pi, M_PI);
    EXPECT_EQ(s.t, 0);
    EXPECT_FALSE(s.dosObjectes);
    EXPECT_FALSE(s.centra);
    EXPECT_FALSE(s.components);
    EXPECT_FALSE(s.traca) << "the trace starts off, as its mark";
    EXPECT_EQ(s.modeValors, ModeValors::Cap);
    EXPECT_EQ(c.lstTipusMov[0]->currentRow(), 0);
    EXPECT_EQ(c.lstTipusMov[1]->currentRow(), 0);
}

TEST_F(Arrencada, KeyOnSplashShowsTheOneObjectLayoutWithAxesAndFocusOnPosition)
{
    const Controls &c = w->c;
    QTest::keyClick(w->splash(), Qt::Key_A);

    ASSERT_TRUE(w->isVisible());
    for (QWidget *wd : controlsObjecte(c, 0))
        EXPECT_TRUE(wd->isVisible()) << wd->metaObject()->className();
    for (QWidget *wd : controlsObjecte(c, 1))
        EXPECT_FALSE(wd->isVisible()) << wd->metaObject()->className();
    for (QLineEdit *e : c.txtValors)
        EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(c.txtTemps->isVisible());
    EXPECT_TRUE(c.txtTemps->text().isEmpty());
    EXPECT_FALSE(c.txtPausa->isVisible());
    // Both objects start with only position ticked, including object 1, whose boxes are still
    // hidden.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(c.chkPosicio[i]->isChecked());
        EXPECT_FALSE(c.chkVelocitat[i]->isChecked());
        EXPECT_FALSE(c.chkAcceleracio[i]->isChecked());
    }
    EXPECT_EQ(w->focusWidget(), c.chkPosicio[0]);
    EXPECT_TRUE(c.mnuO1Objecte->isChecked());
    EXPECT_FALSE(c.mnuO2Objectes->isChecked());

    const Simulacio &s = w->model.sim;
    EXPECT_FALSE(s.dosObjectes);
    EXPECT_EQ(s.xMin, -80);
    EXPECT_EQ(s.yMin, -30);
    EXPECT_EQ(s.yMax, 120);
    // With xMin = -80, the vertical axis is expected at x = -40.
    EXPECT_EQ(s.xEix, s.xMin + 40);
    // More than 1000 non-white pixels is taken as the grid and axes having been drawn, not a stray
    // mark.
    EXPECT_GT(noBlancs(w->superficie->imatge()), 1000) << "the axes and grid are drawn";

    // The splash is expected to be deleted through a deferred delete, so those events are flushed
    // before checking that splash() is now null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w->splash()) << "the splash is unloaded";
    // This clears and redraws the surface, so it must be the test's last step.
    esperaNomesEixos(*w);
}

TEST_F(Arrencada, ClicksOnSplashTextsOrPictureDoNothingAClickOnItsFrameGoesOn)
{
    FrmSplash *splash = w->splash();
    ASSERT_TRUE(splash);
    const std::pair<const char *, QWidget *> textos[] = { { "Label1", splash->Label1 },
        { "imgLogo", splash->imgLogo }, { "Label2", splash->Label2 }, { "Label3", splash->Label3 },
        { "lblautor", splash->lblautor } };
    for (const auto &[nom, text] : textos) {
        QTest::mouseClick(text, Qt::LeftButton);
        // Deferred deletions are flushed after every click, so a click that had dismissed the
        // splash would show up on this very row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(w->splash()) << nom;
        EXPECT_TRUE(splash->isVisible()) << nom;
        EXPECT_FALSE(w->isVisible()) << nom;
    }
    EXPECT_EQ(noBlancs(w->superficie->imatge()), 0);

    // A corner of the frame, clear of the labels and the logo.
    QTest::mouseClick(splash->Frame1, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->model.sim.xEix, w->model.sim.xMin + 40);
    EXPECT_GT(noBlancs(w->superficie->imatge()), 1000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w->splash());
}

// Closing the splash from the window manager (its close button, Alt+F4) goes on as a key press
// does, instead of leaving the program running with no window.
TEST_F(Arrencada, ClosingTheSplashGoesOnToTheMainWindow)
{
    ASSERT_TRUE(w->splash());
    // The native window exists only once the splash has been shown; closing it goes through the
    // window system, as the close button would.
    ASSERT_TRUE(w->splash()->windowHandle());
    EXPECT_TRUE(w->splash()->windowHandle()->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->model.sim.xEix, w->model.sim.xMin + 40);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w->splash());
}

namespace {

// An empty subclass of FinestraProva, so the keyboard tests are grouped under their own fixture
// name.
class Tecles : public FinestraProva
{
};

TEST_F(Tecles, AltWithTheMenuLettersOpensTheMenus)
{
    mostra();
    // The window must be active for an Alt+letter press to reach its menu bar.
    w->activateWindow();
    const std::pair<Qt::Key, QString> menus[] = { { Qt::Key_V, QStringLiteral("&Veure") },
        { Qt::Key_N, QStringLiteral("Opcio&ns") }, { Qt::Key_E, QStringLiteral("&Exemples") },
        { Qt::Key_F, QStringLiteral("In&formació") }, { Qt::Key_T, QStringLiteral("Fi&txer") } };
    for (const auto &[tecla, titol] : menus) {
        QTest::keyClick(w.get(), tecla, Qt::AltModifier);
        // The menu opened by the key is the application's active popup.
        QMenu *obert = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(obert) << titol.toStdString();
        EXPECT_EQ(obert->title(), titol);
        // Closing each menu means the next Alt+letter starts with no popup open.
        obert->close();
        // Closing a menu must not leave the focus on object 0's velocity check box.
        EXPECT_NE(QApplication::focusWidget(), w->c.chkVelocitat[0]) << titol.toStdString();
    }
}

} // namespace

// The window's five menus keep their order; the new ones stand between "Exemples" and
// "Informació", and no two menus share an access key.
TEST_F(Tecles, TheNewMenusComeAfterExemplesWithKeysOfTheirOwn)
{
    QStringList titols;
    for (QAction *a : w->menuBar()->actions())
        titols << a->text();
    // At least six titles leaves one or more menus between index 4 and the last one for the key
    // check below.
    ASSERT_GE(titols.size(), 6);
    EXPECT_EQ(titols.mid(0, 4),
        (QStringList { QStringLiteral("&Veure"), QStringLiteral("Opcio&ns"),
            QStringLiteral("Pausa quan..."), QStringLiteral("&Exemples") }));
    EXPECT_EQ(titols.last(), QStringLiteral("In&formació"));
    EXPECT_TRUE(titols.contains(QStringLiteral("Fi&txer")));
    // Keys already taken by the window: the menus, the run buttons and the check boxes.
    QString preses = QStringLiteral("vnefcuroplai");
    // Only the titles after the fixed first four and before the last one; with seven titles these
    // are indexes 4 and 5.
    for (const QString &t : titols.mid(4, titols.size() - 5)) {
        const int i = t.indexOf(u'&');
        // Every letter of "Reptes" is taken: its key, Alt+K, is a shortcut beside it.
        if (i < 0) {
            ASSERT_EQ(t, QStringLiteral("Reptes"));
        }
        // The access key is the letter after '&', lowercased; "Reptes" has no '&' and is given
        // 'k'.
        const QChar tecla = i < 0 ? u'k' : t.at(i + 1).toLower();
        EXPECT_FALSE(preses.contains(tecla)) << t.toStdString();
        // Each key checked is added to the taken set, so two of the new menus cannot share a key
        // either.
        preses += tecla;
    }
}
