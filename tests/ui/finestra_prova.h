// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/eixos.h"
#include "run/tick.h"
#include "toolkit/missatge.h"
#include "toolkit/temporitzador.h"
#include "ui/frm_principal.h"
#include "ui/preferencies.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Pixels of exactly this colour.
inline int pixelsDe(const QImage &img, QRgb color)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *fila = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            n += (fila[x] & 0xffffff) == (color & 0xffffff);
    }
    return n;
}

inline int noBlancs(const QImage &img)
{
    return img.width() * img.height() - pixelsDe(img, qRgb(255, 255, 255));
}

// Pixels that differ between two pictures of the same size (all of them when the sizes differ).
inline int diferents(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *fa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *fb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            n += (fa[x] & 0xffffff) != (fb[x] & 0xffffff);
    }
    return n;
}

// The text of a PDF file as pdftotext reads it, pages ended by form feeds: what it finds is text,
// not a picture.
inline QString textPdf(
    const QString &cami, const QStringList &opcions = { QStringLiteral("-layout") })
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), opcions + QStringList { cami, QStringLiteral("-") });
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A throw from the ground at 10 m/s across and 20 m/s up, with the trace and the velocity's
// readouts: it lands at x = 40,82 m, t = 4,08 s.
inline Leccio tir()
{
    Leccio l;
    l.objectes[0] = { MUA, { "0", "0", "10", "20", "0", "-9,8" }, true, true, false };
    l.valors = ModeValors::Velocitat;
    l.traca = true;
    return l;
}

// A file's bytes, or none when it cannot be read.
inline QByteArray contingut(const QString &cami)
{
    QFile f(cami);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void escriuFitxer(const QString &cami, const QByteArray &dades)
{
    QFile f(cami);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dades);
}

// The main window, created behind a message recorder that answers at once, so that no message
// box ever blocks a test. The recorder keeps every text; `enMissatge` runs while a box would be
// open, to look at the window at that moment.
class FinestraProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        abans = setMissatgeria([this](const QString &text) {
            missatges.append(text);
            if (enMissatge)
                enMissatge();
        });
        // Each test starts with the tool windows where a first run puts them, not where an
        // earlier test of the same run left them.
        preferencies().remove(QStringLiteral("finestres"));
        w = std::make_unique<FrmPrincipal>();
    }

    void TearDown() override
    {
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setMissatgeria(std::move(abans));
    }

    // Dismisses the splash with a key, as the user does, lets the maximised window settle and
    // then gives it a 4:3 shape: the offscreen screen is square, while the examples' lessons
    // were laid out for a 4:3 screen (object 1's circle in "MCU vs MVHS" needs x up to 50).
    std::function<void(const QString &)> abans;

    void mostra()
    {
        ASSERT_TRUE(w->splash());
        QTest::keyClick(w->splash(), Qt::Key_Space);
        QCoreApplication::processEvents();
        w->showNormal();
        w->setGeometry(QRect(10, 40, 960, 720));
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->isVisible());
        ASSERT_FALSE(w->splash());
        ASSERT_NEAR(
            double(w->frameGeometry().width()) / w->frameGeometry().height(), 4.0 / 3, 0.01);
    }

    // What the surface holds when it has been cleared and only the axes drawn again, in the
    // current coordinates. Leaves the surface so.
    QImage nomesEixos()
    {
        w->superficie->Cls();
        DibuixaEixos(w->ctx);
        return w->superficie->imatge().copy();
    }

    QImage imatge() const { return w->superficie->imatge().copy(); }

    void tick() { Timer1_Timer(w->ctx); }

    // The window's own ticks, through its timer, as the running program gets them.
    void tic() { w->c.Timer1->dispara(); }

    // Ticks until a challenge's attempt ends; false when it has not ended after `maxim` ticks.
    bool fins(int maxim = 500)
    {
        for (int n = 0; n < maxim && w->intentEnCurs(); ++n)
            tic();
        return !w->intentEnCurs();
    }

    // Types a text into a box with the keyboard, after a click that gives it the focus.
    void escriu(QLineEdit *caixa, const QString &text)
    {
        QApplication::setActiveWindow(caixa->window());
        QTest::mouseClick(caixa, Qt::LeftButton);
        caixa->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), caixa);
        QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    std::unique_ptr<FrmPrincipal> w;
    QStringList missatges;
    std::function<void()> enMissatge;
};
