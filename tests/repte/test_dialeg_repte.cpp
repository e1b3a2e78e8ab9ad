// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The teacher's dialog by its pages: each shows its part of a challenge and reads it back; its
// number boxes judge what is typed as it is typed; a refusal gives the reader's reason whole.
#include "repte/dialeg_repte.h"

#include "prova_repte.h"

#include "fisica/respostes.h"
#include "toolkit/missatge.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

Repte prediccio(Repte::Moment m, std::optional<double> valor, Repte::Magnitud q)
{
    Repte r;
    r.pregunta = QStringLiteral("Quant?");
    r.moment = m;
    r.valorMoment = valor;
    r.magnitud = q;
    r.tolerancia = 2.5;
    return r;
}

// Each kind, moment, quantity and target, through the page that holds it and back: a page that
// showed a field in the wrong row or read another box would give back another challenge.
TEST(DialegRepte, EachPageShowsAndReadsBackItsPartOfTheChallenge)
{
    using M = Repte::Moment;
    using Q = Repte::Magnitud;
    std::vector<std::pair<const char *, Repte>> casos = {
        { "back_down_to_its_start_x", prediccio(M::TornaAltura, std::nullopt, Q::X) },
        { "back_down_to_5_distance", prediccio(M::TornaAltura, 5, Q::Distancia) },
        { "apex_y_percent", prediccio(M::AlturaMaxima, std::nullopt, Q::Y) },
        { "reaches_x_time", prediccio(M::ArribaX, 40, Q::T) },
        { "reaches_y_speed", prediccio(M::ArribaY, 10.25, Q::Rapidesa) },
        { "at_a_time_direction", prediccio(M::Temps, 1.5, Q::Direccio) },
    };
    casos[2].second.percent = true;
    casos[0].second.amaga[Repte::Lectures] = casos[0].second.amaga[Repte::Passos] = true;
    casos[1].second.alumne = true;
    Repte terra = dianaProva(Repte::Diana::Terra);
    terra.amaga[Repte::Traca] = terra.amaga[Repte::Grafiques] = true;
    casos.emplace_back("ground", terra);
    Repte disc = dianaProva(Repte::Diana::Disc, 2);
    disc.amaga[Repte::Exportacio] = true;
    casos.emplace_back("disc_object_2", disc);
    Repte grafica = graficaProva(Eix::Ay);
    grafica.amaga[Repte::Lectures] = true;
    grafica.caixesLliures[0][5] = true;
    casos.emplace_back("graph", grafica);
    casos.emplace_back("graph_object_2_speed", graficaProva(Eix::V, 2));
    for (const auto &[nom, r] : casos) {
        SCOPED_TRACE(nom);
        Leccio l = tirProva();
        l.repte = r;
        ASSERT_FALSE(problemaRepte(l)) << problemaRepte(l)->toStdString();
        DialegRepte d(l);
        EXPECT_EQ(d.pagines->currentIndex(), filaDe(r.tipus));
        const auto llegit = d.repte();
        ASSERT_TRUE(std::holds_alternative<Repte>(llegit))
            << std::get<QString>(llegit).toStdString();
        EXPECT_EQ(std::get<Repte>(llegit), r);
    }
}

class DialegRepteObert : public ::testing::Test
{
protected:
    void SetUp() override
    {
        abans = setMissatgeria([this](const QString &text) { missatges.append(text); });
    }
    void TearDown() override { setMissatgeria(abans); }

    // As a teacher types: a click in the box, then the keys, over all it held.
    static void escriu(QLineEdit *caixa, const QString &text)
    {
        QApplication::setActiveWindow(caixa->window());
        QTest::mouseClick(caixa, Qt::LeftButton);
        caixa->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    QStringList missatges;
    std::function<void(const QString &)> abans;
};

// A box of the dialog takes every beginning of a number and no letter, and is marked, saying
// why, while what it holds is no number.
TEST_F(DialegRepteObert, ANumberBoxIsMarkedWhileItHoldsNoNumber)
{
    DialegRepte d(tirProva());
    d.show();
    d.cmbMoment->setCurrentIndex(filaDe(Repte::Moment::ArribaX));
    const QString consell = d.txtValorMoment->toolTip();
    escriu(d.txtValorMoment, QStringLiteral("-"));
    ASSERT_EQ(QApplication::focusWidget(), d.txtValorMoment);
    EXPECT_EQ(d.txtValorMoment->text(), QStringLiteral("-"));
    EXPECT_TRUE(d.txtValorMoment->toolTip().contains(QStringLiteral("«-» no és un nombre")))
        << d.txtValorMoment->toolTip().toStdString();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4m0,5"));
    EXPECT_EQ(d.txtValorMoment->text(), QStringLiteral("-40,5")) << "the letter is refused";
    EXPECT_EQ(d.txtValorMoment->toolTip(), consell);
    // A text mended into a number is unmarked at once.
    escriu(d.txtTolerancia, QStringLiteral("1,,"));
    EXPECT_TRUE(d.txtTolerancia->toolTip().contains(QStringLiteral("no és un nombre")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(d.txtTolerancia->text(), QStringLiteral("1,"));
    EXPECT_FALSE(d.txtTolerancia->toolTip().contains(QStringLiteral("no és un nombre")));
    // A blank box is not marked: the moment's value may be left blank, and the others are checked
    // on accepting.
    escriu(d.txtValorMoment, QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_TRUE(d.txtValorMoment->text().isEmpty());
    EXPECT_EQ(d.txtValorMoment->toolTip(), consell);
}

// The dialog refuses a challenge with the reason the program gives, whole: past its first ':'.
TEST_F(DialegRepteObert, ARefusalGivesTheWholeReason)
{
    Leccio l = tirProva();
    DialegRepte d(l);
    d.show();
    d.txtPregunta->setPlainText(QStringLiteral("A quina altura torna?"));
    // The height it comes back down to is its start, 0: no percentage of it can be a tolerance.
    d.cmbMagnitud->setCurrentIndex(filaDe(Repte::Magnitud::Y));
    ASSERT_TRUE(d.cmbUnitatTolerancia->currentIndex() == 1) << "in % by default";
    QTest::mouseClick(d.cmdProva, Qt::LeftButton);
    const auto r = d.repte();
    ASSERT_TRUE(std::holds_alternative<QString>(r));
    l.repte = Repte();
    l.repte->pregunta = d.txtPregunta->toPlainText();
    l.repte->magnitud = Repte::Magnitud::Y;
    l.repte->tolerancia = 5;
    l.repte->percent = true;
    const std::optional<QString> per = problemaRepte(l);
    ASSERT_TRUE(per && per->contains(u':'));
    ASSERT_EQ(missatges.size(), 1);
    EXPECT_EQ(missatges[0], QStringLiteral("El repte no es pot fer així.") + salt + salt + *per);
    EXPECT_FALSE(d.fet());
    EXPECT_TRUE(d.isVisible()) << "it stays open to be mended";
}

// A graph to match made from the set-up: the kind, the quantity, the length and the tolerance as
// typed, the target curve the object's own as the window has it, a free box ticked; refused,
// naming the dialog's fields, until it can be played; and the file reads back the very challenge
// the dialog gave.
TEST_F(DialegRepteObert, TheDialogMakesAGraphFromTheSetUp)
{
    Leccio l = tirProva();
    DialegRepte d(l);
    d.show();
    d.cmbTipus->setCurrentIndex(filaDe(Repte::Tipus::Grafica));
    EXPECT_EQ(d.pagines->currentIndex(), 2);
    EXPECT_TRUE(d.chkLliures[0][2]->isVisible()) << "the free boxes, as for a target";
    d.txtPregunta->setPlainText(QStringLiteral("Fes que vy coincideixi"));
    d.cmbQuantitat->setCurrentIndex(filaDe(Eix::Vy) - 1);
    EXPECT_EQ(d.cmbQuantitat->currentText(), QStringLiteral("vy (m/s)"));
    escriu(d.txtDurada, QStringLiteral("3,5"));
    escriu(d.txtToleranciaGrafica, QStringLiteral("0,25"));
    EXPECT_EQ(d.lblObjectiu->text(),
        QStringLiteral("Les dades actuals de l'objecte 1: Xo = 0, Yo = 0, Vxo = 10, Vyo = 20, Axo "
                       "= 0, Ayo = -9,8."));
    EXPECT_FALSE(d.cmdDadesActuals->isEnabled()) << "they are the ones taken already";

    // Nothing for the student to change yet: refused in the dialog's words.
    QTest::mouseClick(d.cmdProva, Qt::LeftButton);
    ASSERT_EQ(missatges.size(), 1);
    EXPECT_TRUE(missatges[0].contains(QStringLiteral("«Caixes que l'alumne pot canviar» no deixa "
                                                     "lliure cap caixa de l'objecte 1")))
        << missatges[0].toStdString();
    EXPECT_FALSE(d.fet());

    QTest::mouseClick(d.chkLliures[0][3], Qt::LeftButton);
    ASSERT_TRUE(d.chkLliures[0][3]->isChecked());
    // A graph of no length, or with the graphs hidden, is refused, naming the fields.
    escriu(d.txtDurada, QStringLiteral("0"));
    auto r = d.repte();
    ASSERT_TRUE(std::holds_alternative<QString>(r));
    EXPECT_TRUE(std::get<QString>(r).contains(
        QStringLiteral("la «Durada» ha de ser més gran que 0 s i com a molt de 600 s")))
        << std::get<QString>(r).toStdString();
    escriu(d.txtDurada, QStringLiteral("3,5"));
    // On the box itself: the middle of a wide row is past its short caption.
    QTest::mouseClick(d.chkAmaga[Repte::Grafiques], Qt::LeftButton, {},
        QPoint(8, d.chkAmaga[Repte::Grafiques]->height() / 2));
    ASSERT_TRUE(d.chkAmaga[Repte::Grafiques]->isChecked());
    r = d.repte();
    ASSERT_TRUE(std::holds_alternative<QString>(r));
    EXPECT_TRUE(std::get<QString>(r).contains(QStringLiteral("no pot amagar les gràfiques")))
        << std::get<QString>(r).toStdString();
    QTest::mouseClick(d.chkAmaga[Repte::Grafiques], Qt::LeftButton, {},
        QPoint(8, d.chkAmaga[Repte::Grafiques]->height() / 2));

    QTest::mouseClick(d.cmdProva, Qt::LeftButton);
    ASSERT_TRUE(d.fet()) << missatges.join(u'\n').toStdString();
    const Repte &fet = *d.fet();
    Repte esperat = graficaProva(Eix::Vy);
    esperat.pregunta = QStringLiteral("Fes que vy coincideixi");
    esperat.caixesLliures = {};
    esperat.caixesLliures[0][3] = true;
    EXPECT_EQ(fet, esperat);
    // The file holds that very challenge, and it can be played.
    l.repte = fet;
    const auto llegida = llegeixLeccio(escriuLeccio(l));
    ASSERT_TRUE(std::holds_alternative<Leccio>(llegida))
        << std::get<QString>(llegida).toStdString();
    EXPECT_EQ(std::get<Leccio>(llegida).repte, fet);
    EXPECT_FALSE(problemaRepte(l));
}

// Opened on a graph to match whose free box the teacher has since changed, the dialog keeps the
// challenge's target, not the box's new number; "Pren les dades actuals" takes the set-up's. A
// challenge for the other object takes that object's own.
TEST_F(DialegRepteObert, TheDialogKeepsTheTargetOfTheGraphItShows)
{
    Leccio l = tirProva();
    l.repte = graficaProva();
    l.objectes[0].parametres[2] = QStringLiteral("3");
    DialegRepte d(l);
    d.show();
    EXPECT_EQ(d.pagines->currentIndex(), 2);
    EXPECT_TRUE(d.lblObjectiu->text().startsWith(QStringLiteral("La del repte, de l'objecte 1:")))
        << d.lblObjectiu->text().toStdString();
    EXPECT_TRUE(d.lblObjectiu->text().contains(QStringLiteral("Vxo = 10,")));
    auto r = d.repte();
    ASSERT_TRUE(std::holds_alternative<Repte>(r)) << std::get<QString>(r).toStdString();
    EXPECT_EQ(std::get<Repte>(r), *l.repte);

    // Object 2 moves uniformly: its own curve.
    d.cmbObjecte->setCurrentIndex(1);
    EXPECT_TRUE(d.lblObjectiu->text().startsWith(
        QStringLiteral("Les dades actuals de l'objecte 2: Xo = 0, Yo = 10, Vx = 5, Vy = 0.")))
        << d.lblObjectiu->text().toStdString();
    d.cmbObjecte->setCurrentIndex(0);

    ASSERT_TRUE(d.cmdDadesActuals->isEnabled());
    QTest::mouseClick(d.cmdDadesActuals, Qt::LeftButton);
    EXPECT_FALSE(d.cmdDadesActuals->isEnabled());
    EXPECT_TRUE(d.lblObjectiu->text().contains(QStringLiteral("Vxo = 3,")))
        << d.lblObjectiu->text().toStdString();
    r = d.repte();
    ASSERT_TRUE(std::holds_alternative<Repte>(r)) << std::get<QString>(r).toStdString();
    EXPECT_EQ(std::get<Repte>(r).constantsObjectiu[2], 3);
}

} // namespace
