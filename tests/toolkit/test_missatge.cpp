// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The real message box, not the recorder the other tests put in its place.
#include "toolkit/missatge.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Shows `text` in the real box; `mira` looks at the open box, which is then closed.
void ambCaixaReal(const QString &text, const std::function<void(QMessageBox *)> &mira)
{
    auto abans = setMissatgeria({});
    bool vista = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The box as it stands once the events that its showing posted have been handled.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        if (box) {
            vista = true;
            mira(box);
            box->accept();
        }
    });
    missatge(text);
    setMissatgeria(std::move(abans));
    EXPECT_TRUE(vista) << "no message box was open";
}

// A line that fits on the screen is never broken, also not inside a unit such as "rad/s".
TEST(Missatge, ALineThatFitsOnTheScreenStaysWhole)
{
    const QString linia2 = QStringLiteral("l'objecte 2 ( magenta) es mou amb un moviment vibratori "
                                          "harmònic simple de pulsació 0,5 rad/s i amplitud 50 m ");
    const QString text
        = QStringLiteral("L'objecte 1 (negre) descriu un MCU de radi 50 m i velocitat angular "
                         "0,5 rad/s ")
        + salt + linia2;
    ambCaixaReal(text, [&](QMessageBox *box) {
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        const int ample = QFontMetrics(label->font()).horizontalAdvance(linia2);
        ASSERT_LT(ample, box->screen()->availableGeometry().width() - 60);
        EXPECT_GE(label->width(), ample);
        EXPECT_GE(box->width(), ample);
        // Two lines high, not three.
        EXPECT_LT(label->height(), 3 * QFontMetrics(label->font()).lineSpacing());
        // Grown, it is still wholly on the screen.
        EXPECT_TRUE(box->screen()->availableGeometry().contains(box->geometry()))
            << box->geometry().x() << "," << box->geometry().y() << " " << box->width() << "x"
            << box->height();
    });
}

// A line longer than the screen is wider still: it wraps, within the screen.
TEST(Missatge, ALineWiderThanTheScreenWrapsWithinIt)
{
    const QString llarg = QStringLiteral("paraula ").repeated(300);
    ambCaixaReal(llarg, [&](QMessageBox *box) {
        EXPECT_LE(box->width(), box->screen()->availableGeometry().width());
    });
}

// A message longer and wider than the screen (a lesson's notes: a word of 3000 letters and 400
// lines) comes in a box within the screen's free area whose text scrolls, wrapped within the long
// word; Return closes it and the window it stood over has the keyboard back, as before it.
TEST(Missatge, ALongMessageFitsTheScreenScrollsAndGivesTheKeysBack)
{
    QWidget finestra;
    auto *capa = new QVBoxLayout(&finestra);
    auto *caixa = new QLineEdit(&finestra);
    capa->addWidget(caixa);
    capa->addWidget(new QLineEdit(&finestra));
    finestra.show();
    finestra.activateWindow();
    caixa->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), caixa);

    const QString text = QString(3000, u'x') + salt + QStringLiteral("línia").repeated(400) + salt
        + QStringLiteral("Una línia de debò.\n").repeated(400);
    auto abans = setMissatgeria({});
    bool vista = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        if (!box)
            return;
        vista = true;
        const QRect area = box->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(box->frameGeometry()))
            << box->frameGeometry().x() << "," << box->frameGeometry().y() << " "
            << box->frameGeometry().width() << "x" << box->frameGeometry().height();
        EXPECT_EQ(box->parentWidget(), &finestra);
        auto *text = box->findChild<QPlainTextEdit *>();
        EXPECT_TRUE(text && text->isReadOnly());
        if (text) {
            EXPECT_TRUE(text->toPlainText().startsWith(QString(3000, u'x') + u'\n'));
            EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << "wrapped, even the long word";
            EXPECT_GT(text->verticalScrollBar()->maximum(), 0) << "it scrolls";
        }
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : box, Qt::Key_Return);
        if (box->isVisible()) {
            ADD_FAILURE() << "Return did not close the box";
            box->reject();
        }
    });
    missatgeLlarg(text, caixa);
    setMissatgeria(std::move(abans));
    EXPECT_TRUE(vista) << "no box was open";
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &finestra);
    EXPECT_EQ(QApplication::focusWidget(), caixa);
}

// Short notes come in a box of their own size, not one as large as the screen.
TEST(Missatge, AShortTextInTheScrollingBoxGetsASmallBox)
{
    auto abans = setMissatgeria({});
    QSize mida;
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        if (!box)
            return;
        mida = box->size();
        box->close();
    });
    missatgeLlarg(
        QStringLiteral("On cau?") + salt + salt + QStringLiteral("Calcula-ho abans."), nullptr);
    setMissatgeria(std::move(abans));
    ASSERT_FALSE(mida.isEmpty()) << "no box was open";
    const QSize pantalla = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_LT(mida.height(), pantalla.height() / 2);
    EXPECT_LT(mida.width(), pantalla.width());
}

// Qt's own texts are Catalan whatever the system locale: the box's button and the text boxes'
// context menu.
TEST(Missatge, QtsOwnTextsAreCatalan)
{
    ambCaixaReal(QStringLiteral("prova"), [](QMessageBox *box) {
        const QList<QAbstractButton *> botons = box->buttons();
        ASSERT_EQ(botons.size(), 1);
        EXPECT_EQ(botons[0]->text().remove(u'&'), QStringLiteral("D'acord"));
    });
    QLineEdit caixa;
    std::unique_ptr<QMenu> menu(caixa.createStandardContextMenu());
    QStringList textos;
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            textos << a->text().remove(u'&').section(u'\t', 0, 0);
    EXPECT_TRUE(textos.contains(QStringLiteral("Desfés"))) << textos.join(u'|').toStdString();
    EXPECT_FALSE(textos.contains(QStringLiteral("Undo")));
}

} // namespace
