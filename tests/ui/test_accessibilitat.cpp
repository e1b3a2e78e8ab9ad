// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// What a screen reader finds in the windows: a description that says what its tooltip says, and
// the time and readouts read again after a pause or a step.
#include "finestra_prova.h"

#include "run/estats.h"
#include "toolkit/accessibilitat.h"
#include "toolkit/numeros.h"

#include <QAccessible>
#include <QLineEdit>
#include <set>

namespace {

// One event a screen reader would have been sent.
struct Lectura
{
    QObject *objecte;
    QAccessible::Event tipus;
    QString inserit, tret;
};

class Accessibilitat : public FinestraProva
{
protected:
    void SetUp() override
    {
        FinestraProva::SetUp();
        abansReceptor = setReceptorAccessibilitat([this](QAccessibleEvent &e) {
            Lectura l { e.object(), e.type(), {}, {} };
            if (e.type() == QAccessible::TextUpdated) {
                const auto &t = static_cast<QAccessibleTextUpdateEvent &>(e);
                l.inserit = t.textInserted();
                l.tret = t.textRemoved();
            }
            lectures.push_back(l);
        });
    }

    void TearDown() override
    {
        setReceptorAccessibilitat(std::move(abansReceptor));
        FinestraProva::TearDown();
    }

    // The boxes read again since the last call, each checked to be a whole-text update that
    // carries the text the box shows.
    std::set<QObject *> llegides()
    {
        std::set<QObject *> caixes;
        for (const Lectura &l : lectures) {
            auto *caixa = qobject_cast<QLineEdit *>(l.objecte);
            EXPECT_TRUE(caixa);
            EXPECT_EQ(l.tipus, QAccessible::TextUpdated);
            if (caixa) {
                EXPECT_EQ(l.inserit.toStdString(), caixa->text().toStdString())
                    << caixa->accessibleName().toStdString();
                EXPECT_EQ(l.tret.toStdString(), caixa->text().toStdString())
                    << caixa->accessibleName().toStdString();
                EXPECT_FALSE(caixa->text().isEmpty()) << caixa->accessibleName().toStdString();
            }
            EXPECT_TRUE(caixes.insert(l.objecte).second) << "a box read twice";
        }
        lectures.clear();
        return caixes;
    }

    // A tick as the timer delivers it to the window.
    void tickFinestra() { w->c.Timer1->dispara(); }

    std::vector<Lectura> lectures;
    std::function<void(QAccessibleEvent &)> abansReceptor;
};

// A hint and the description a screen reader reads are the same text, also when the hint
// changes with the movement type or with a text that cannot be read.
TEST_F(Accessibilitat, EveryHintIsAlsoTheDescriptionAndFollowsItsChanges)
{
    auto comprova = [this](const char *quan) {
        SCOPED_TRACE(quan);
        std::vector<QWidget *> controls
            = { w->c.cmdComenca, w->c.cmdPausa, w->c.cmdPara, w->c.txtTemps, w->c.txtPausa };
        for (int i = 0; i < 2; ++i) {
            for (int k = 0; k < 6; ++k)
                controls.push_back(w->c.txtDades[k + 10 * i]);
            controls.push_back(w->c.chkPosicio[i]);
            controls.push_back(w->c.chkVelocitat[i]);
            controls.push_back(w->c.chkAcceleracio[i]);
        }
        for (QLineEdit *e : w->c.txtValors)
            controls.push_back(e);
        for (QWidget *x : controls) {
            EXPECT_FALSE(x->toolTip().isEmpty()) << x->accessibleName().toStdString();
            EXPECT_EQ(x->accessibleDescription().toStdString(), x->toolTip().toStdString())
                << x->accessibleName().toStdString();
        }
    };
    comprova("at start");
    for (int tipus = 0; tipus < 6; ++tipus) {
        w->c.lstTipusMov[0]->setCurrentRow(tipus);
        w->c.lstTipusMov[1]->setCurrentRow(5 - tipus);
        comprova(w->c.lstTipusMov[0]->item(tipus)->text().toUtf8().constData());
    }
    w->c.lstTipusMov[0]->setCurrentRow(0);
    QLineEdit *vx = w->c.txtDades[2];
    const QString bo = vx->accessibleDescription();
    vx->setText(QStringLiteral("cinc"));
    EXPECT_TRUE(vx->accessibleDescription().contains(QStringLiteral("«cinc» no és un nombre")))
        << vx->accessibleDescription().toStdString();
    comprova("a text that cannot be read");
    vx->setText(QStringLiteral("5"));
    EXPECT_EQ(vx->accessibleDescription().toStdString(), bo.toStdString());
}

// The time and the readouts shown are read again when the run pauses, by the button or by
// itself, and after each step; a running tick sends nothing.
TEST_F(Accessibilitat, PausesAndStepsHaveTheReadoutsReadRunningTicksDoNot)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    Controls &c = w->c;
    w->c.txtDades[2]->setText(QStringLiteral("5"));
    w->mnuVVelocitat_Click();
    const std::set<QObject *> visibles = { c.txtTemps, c.txtValors[0], c.txtValors[1] };
    c.cmdComenca->click();
    for (int k = 0; k < 3; ++k)
        tickFinestra();
    ASSERT_EQ(w->model.estat, EstatExecucio::EnMarxa);
    EXPECT_TRUE(llegides().empty()) << "running ticks";
    w->menus.mnuAEndavant->trigger();
    EXPECT_TRUE(llegides().empty()) << "no step while running";

    c.cmdPausa->click();
    EXPECT_EQ(llegides(), visibles) << "the Pausa button";
    for (QAction *pas : { w->menus.mnuAEndavant, w->menus.mnuAEnrere }) {
        const QString abans = c.txtTemps->text();
        pas->trigger();
        EXPECT_NE(c.txtTemps->text(), abans);
        EXPECT_EQ(llegides(), visibles) << pas->text().toStdString();
    }

    // Without readouts, the time alone; then an automatic pause 0,3 s later.
    w->c.mnuVNo->trigger();
    c.cmdComenca->click();
    w->mnuPausaTemps_Click();
    c.txtPausa->setText(formata(w->model.sim.t + 0.3));
    int ticks = 0;
    while (w->model.estat == EstatExecucio::EnMarxa && ticks < 10) {
        tickFinestra();
        ++ticks;
        if (w->model.estat == EstatExecucio::EnMarxa) {
            EXPECT_TRUE(llegides().empty()) << "running tick " << ticks;
        }
    }
    ASSERT_EQ(w->model.estat, EstatExecucio::Pausat);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(llegides(), std::set<QObject *> { c.txtTemps }) << "the automatic pause";
    EXPECT_EQ(c.txtTemps->text().toStdString(), (formata(w->model.sim.t) + " s").toStdString());

    // "Continua" sends nothing, and a click on the disabled "Pausa" neither.
    c.cmdComenca->click();
    c.cmdPausa->click();
    c.cmdPausa->click();
    EXPECT_EQ(llegides().size(), 1u);
}

} // namespace
