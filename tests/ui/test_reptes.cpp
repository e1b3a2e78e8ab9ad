// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// Challenges played on the real window as a student plays them, with clicks and keys: the
// attempt stops exactly at the moment, the verdict reads the exact value, the hidden parts stay
// hidden until then, a target is judged on the exact crossing; and made by a teacher in the
// dialog, saved and opened again.
#include "analisi/eines_grafiques.h"
#include "analisi/grafiques.h"
#include "analisi/taula.h"
#include "finestra_prova.h"
#include "fisica/numeros.h"
#include "fisica/respostes.h"
#include "repte/dialeg_repte.h"
#include "repte/finestra_repte.h"
#include "run/estats.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

namespace {

constexpr double g = 9.8;
// The projectile of the tests lands back on the ground at this time and x.
const double tVol = 40 / g;
const double xVol = 10 * tVol;

Leccio prediccio(std::array<bool, Repte::nAmagables> amaga)
{
    Leccio l = tir();
    Repte r;
    r.pregunta = QStringLiteral("A quina x tornarà a terra?");
    r.magnitud = Repte::Magnitud::X;
    r.tolerancia = 2;
    r.amaga = amaga;
    l.repte = r;
    return l;
}

Leccio diana(double x1, double x2)
{
    Leccio l = tir();
    Repte r;
    r.tipus = Repte::Tipus::Diana;
    r.pregunta = QStringLiteral("Fes que toqui el tram lila");
    r.x1 = x1;
    r.x2 = x2;
    r.caixesLliures[0][3] = true; // Vyo
    l.repte = r;
    return l;
}

constexpr std::array<bool, Repte::nAmagables> tot { true, true, true, true, true, true };

class Reptes : public FinestraProva
{
protected:
    QString resultat() const { return w->finestraRepte()->lblResultat->text(); }

    // The pixels of the target's colour on the plot as it shows on the screen.
    int pixelsDiana()
    {
        const QImage img = w->superficie->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return pixelsDe(img, colorDiana().rgb());
    }
};

TEST_F(Reptes, APredictionIsTypedCheckedAndStopsExactlyAtTheMoment)
{
    mostra();
    const Controls &c = w->c;
    w->aplicaLeccio(prediccio(tot));
    FinestraRepte *f = w->finestraRepte();
    ASSERT_TRUE(f && f->isVisible());
    EXPECT_EQ(f->lblPregunta->text(), QStringLiteral("A quina x tornarà a terra?"));
    EXPECT_TRUE(f->txtResposta->isVisible());
    EXPECT_FALSE(f->cmdLlanca->isVisible());
    EXPECT_EQ(f->lblUnitat->text(), QStringLiteral("m"));
    // The set-up cannot change under the question.
    EXPECT_TRUE(c.txtDades[3]->isReadOnly());
    EXPECT_FALSE(c.lstTipusMov[0]->isEnabled());

    // "Comença" does not run a challenge not yet tried.
    QTest::mouseClick(c.cmdComenca, Qt::LeftButton);
    EXPECT_EQ(w->model.estat, EstatExecucio::Aturat);
    ASSERT_FALSE(missatges.isEmpty());
    EXPECT_TRUE(missatges.last().contains(QStringLiteral("escriu la teva predicció")));

    // Not a number: said in the window, and nothing runs.
    escriu(f->txtResposta, QStringLiteral("cent"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(w->intentEnCurs());
    EXPECT_TRUE(resultat().contains(QStringLiteral("com un nombre")));

    escriu(f->txtResposta, QStringLiteral("38,5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(w->intentEnCurs());
    EXPECT_EQ(w->model.estat, EstatExecucio::EnMarxa);
    EXPECT_FALSE(f->cmdComprova->isEnabled());
    ASSERT_TRUE(fins());

    // Stopped at the landing itself, by a last tick shorter than the others.
    EXPECT_EQ(w->model.estat, EstatExecucio::Aturat);
    EXPECT_NEAR(w->model.sim.t, tVol, 2e-9);
    EXPECT_NEAR(w->model.actual[1].x, xVol, 1e-7);
    EXPECT_GE(w->model.actual[1].y, 0);
    const Registre &r = w->model.registre;
    ASSERT_GE(r.mida(), 3u);
    EXPECT_NEAR(r.ultima().t, tVol, 2e-9);
    EXPECT_NEAR(r[r.mida() - 2].t, 4.0, 1e-9);
    EXPECT_DOUBLE_EQ(w->model.sim.dt, 0.1);
    EXPECT_EQ(w->intentsRepte(), 1);
    EXPECT_TRUE(resultat().contains(QStringLiteral("Valor exacte: 40,82 m")))
        << resultat().toStdString();
    EXPECT_TRUE(resultat().contains(QStringLiteral("La teva predicció: 38,50 m")));
    EXPECT_TRUE(resultat().contains(QStringLiteral("Diferència: 2,32 m")));
    EXPECT_TRUE(resultat().contains(QStringLiteral("A prop:")));
    // Having seen the answer, the next prediction comes after "Torna-ho a provar".
    EXPECT_FALSE(f->cmdComprova->isEnabled());

    // Everything hidden is back as the lesson had it, the readouts showing the moment's velocity.
    EXPECT_TRUE(c.txtValors[0]->isVisible());
    EXPECT_EQ(c.txtValors[0]->text(), QStringLiteral("vx= 10,0 m/s"));
    EXPECT_EQ(c.txtValors[1]->text(), QStringLiteral("vy= -20,0 m/s"));
    EXPECT_TRUE(c.mnuVTraca->isChecked() && c.mnuVTraca->isEnabled());
    EXPECT_TRUE(c.chkPosicio[0]->isChecked() && c.chkVelocitat[0]->isChecked());
    EXPECT_TRUE(w->menus.mnuAGrafiques->isEnabled() && w->menus.mnuFCsvCatala->isEnabled());
    w->menus.mnuATaula->trigger();
    ASSERT_TRUE(w->taula());
    EXPECT_TRUE(w->taula()->isVisible());
    // The table keeps the decimals of the 0,1 s step; only the exact last row has more.
    {
        const QAbstractItemModel *m = w->taula()->findChild<QTableView *>()->model();
        const int files = m->rowCount();
        ASSERT_EQ(files, int(r.mida()));
        EXPECT_EQ(m->index(files - 2, 0).data().toString(), QStringLiteral("4,0"));
        EXPECT_EQ(m->index(files - 2, 2).data().toString(), QStringLiteral("1,600"));
        EXPECT_EQ(m->index(files - 1, 0).data().toString(), formata(tVol, decimalsMoment));
        EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("0,000"));
    }

    // Starting over: time 0, hidden again, the attempts kept.
    QTest::mouseClick(f->cmdTornaAProvar, Qt::LeftButton);
    EXPECT_EQ(w->model.sim.t, 0);
    EXPECT_TRUE(w->model.registre.buit());
    EXPECT_FALSE(c.txtValors[0]->isVisible());
    EXPECT_FALSE(w->taula()->isVisible());
    EXPECT_TRUE(resultat().isEmpty());
    EXPECT_TRUE(f->txtResposta->text().isEmpty());
    EXPECT_EQ(w->intentsRepte(), 1);
    escriu(f->txtResposta, QStringLiteral("40,8"));
    QTest::mouseClick(f->cmdComprova, Qt::LeftButton);
    ASSERT_TRUE(fins());
    EXPECT_TRUE(resultat().contains(QStringLiteral("Molt bé!")));
    EXPECT_EQ(f->lblIntents->text(), QStringLiteral("Intents: 2"));
}

TEST_F(Reptes, WhatIsHiddenRefusesUntilTheAnswerIsGiven)
{
    mostra();
    const Controls &c = w->c;
    w->aplicaLeccio(prediccio(tot));
    // Hidden from the start: the readouts, the trace, the vectors, and the items that would
    // show them are off.
    EXPECT_FALSE(c.txtValors[0]->isVisible());
    EXPECT_FALSE(c.mnuVTraca->isChecked() || c.mnuVTraca->isEnabled());
    EXPECT_FALSE(c.chkPosicio[0]->isChecked() || c.chkPosicio[0]->isEnabled());
    EXPECT_FALSE(c.mnuVVelocitat->isEnabled());
    EXPECT_FALSE(w->menus.mnuANotables->isEnabled());
    for (QAction *a : { w->menus.mnuAGrafiques, w->menus.mnuATaula, w->menus.mnuFCsvCatala,
             w->menus.mnuFCsvSimple, w->menus.mnuFImatge, w->menus.mnuFPdf, w->menus.mnuFImprimeix,
             w->menus.mnuAEndavant, w->menus.mnuAEnrere })
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    // The saved lesson is still the teacher's, with nothing hidden.
    const Leccio l = w->leccioActual();
    EXPECT_TRUE(l.traca);
    EXPECT_EQ(l.valors, ModeValors::Velocitat);
    EXPECT_TRUE(l.objectes[0].posicio && l.objectes[0].velocitat);

    escriu(w->finestraRepte()->txtResposta, QStringLiteral("100"));
    QTest::mouseClick(w->finestraRepte()->cmdComprova, Qt::LeftButton);
    for (int n = 0; n < 25; ++n)
        tic();
    QTest::mouseClick(c.cmdPausa, Qt::LeftButton);
    ASSERT_EQ(w->model.estat, EstatExecucio::Pausat);
    const double t = w->model.sim.t;
    // The keys of the hidden parts do nothing, wherever the focus is.
    w->activateWindow();
    w->superficie->setFocus();
    for (const QKeySequence &k :
        { QKeySequence(Qt::CTRL | Qt::Key_Right), QKeySequence(Qt::CTRL | Qt::Key_Left),
            QKeySequence(Qt::CTRL | Qt::Key_G), QKeySequence(Qt::CTRL | Qt::Key_T) })
        QTest::keySequence(QApplication::focusWidget(), k);
    EXPECT_EQ(w->model.sim.t, t);
    EXPECT_FALSE(w->grafiques());
    EXPECT_FALSE(w->taula());
    // The probe reads nothing over a recorded tick.
    const Mostra &m = w->model.registre[10];
    const QPointF p = w->superficie->aPixel(m.objectes[0][0], m.objectes[0][1]);
    QMouseEvent moviment(QEvent::MouseMove, p, w->superficie->mapToGlobal(p), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->superficie, &moviment);
    for (QLabel *e : w->superficie->findChildren<QLabel *>())
        EXPECT_FALSE(e->isVisible() && e->accessibleName() == QStringLiteral("Sonda"));
    // Continuing reaches the moment all the same.
    QTest::mouseClick(c.cmdComenca, Qt::LeftButton);
    ASSERT_TRUE(fins());
    EXPECT_NEAR(w->model.sim.t, tVol, 2e-9);
    EXPECT_TRUE(w->menus.mnuAEnrere->isEnabled());
    EXPECT_TRUE(w->menus.mnuANotables->isEnabled());
}

TEST_F(Reptes, AStepThatWouldPassTheMomentEndsTheAttemptThere)
{
    mostra();
    w->aplicaLeccio(prediccio({}));
    escriu(w->finestraRepte()->txtResposta, QStringLiteral("41"));
    QTest::mouseClick(w->finestraRepte()->cmdComprova, Qt::LeftButton);
    while (w->model.sim.t < 3.85)
        tic();
    QTest::mouseClick(w->c.cmdPausa, Qt::LeftButton);
    w->activateWindow();
    w->superficie->setFocus();
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_Right));
    EXPECT_TRUE(w->intentEnCurs());
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_Right));
    EXPECT_FALSE(w->intentEnCurs());
    EXPECT_NEAR(w->model.sim.t, tVol, 2e-9);
    EXPECT_TRUE(resultat().contains(QStringLiteral("Molt bé!")));
}

TEST_F(Reptes, ParaStopsAnAttemptAndNoBoxChangesInFlight)
{
    mostra();
    const Controls &c = w->c;
    w->aplicaLeccio(diana(40.6, 40.9));
    EXPECT_FALSE(c.txtDades[3]->isReadOnly());
    QTest::mouseClick(w->finestraRepte()->cmdLlanca, Qt::LeftButton);
    for (int n = 0; n < 10; ++n)
        tic();
    // The launch was judged on the boxes as they were: in flight, none takes a key.
    escriu(c.txtDades[3], QStringLiteral("5"));
    EXPECT_EQ(c.txtDades[3]->text(), QStringLiteral("20"));
    QTest::mouseClick(c.cmdPara, Qt::LeftButton);
    EXPECT_FALSE(w->intentEnCurs());
    EXPECT_EQ(w->model.estat, EstatExecucio::Aturat);
    EXPECT_EQ(w->intentsRepte(), 1);
    EXPECT_TRUE(resultat().contains(QStringLiteral("no té resultat")));
    EXPECT_FALSE(c.txtDades[3]->isReadOnly());
    EXPECT_TRUE(c.txtDades[2]->isReadOnly());
    EXPECT_TRUE(w->finestraRepte()->cmdLlanca->isEnabled());
}

TEST_F(Reptes, AStepOffThePlotEndsTheAttemptWithItsResult)
{
    mostra();
    // At 30 m/s to the right, object 1 leaves the plot long before t = 20 s.
    Leccio l;
    l.objectes[0] = { MRU, { "0", "10", "30", "0", "", "" } };
    Repte r;
    r.moment = Repte::Moment::Temps;
    r.valorMoment = 20;
    r.magnitud = Repte::Magnitud::X;
    l.repte = r;
    w->aplicaLeccio(l);
    escriu(w->finestraRepte()->txtResposta, QStringLiteral("600"));
    QTest::mouseClick(w->finestraRepte()->cmdComprova, Qt::LeftButton);
    tic();
    QTest::mouseClick(w->c.cmdPausa, Qt::LeftButton);
    w->activateWindow();
    w->superficie->setFocus();
    for (int n = 0; n < 100 && w->intentEnCurs(); ++n)
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_Right));
    EXPECT_FALSE(w->intentEnCurs());
    EXPECT_EQ(w->model.estat, EstatExecucio::Aturat);
    EXPECT_TRUE(resultat().contains(QStringLiteral("abans del moment")));
    EXPECT_TRUE(resultat().contains(QStringLiteral("Valor exacte: 600,00 m")));
    EXPECT_TRUE(resultat().contains(QStringLiteral("Molt bé!")));
}

TEST_F(Reptes, ATargetIsHitOrMissedOnTheExactCrossing)
{
    mostra();
    const Controls &c = w->c;
    // The landing, x = 40,816 m, is in the stretch; the ticks around it (40 m in the air, 41 m
    // under the ground) are not.
    w->aplicaLeccio(diana(40.6, 40.9));
    FinestraRepte *f = w->finestraRepte();
    EXPECT_TRUE(f->cmdLlanca->isVisible());
    EXPECT_FALSE(f->txtResposta->isVisible());
    EXPECT_TRUE(f->lblDiana->text().contains(QStringLiteral("entre x = 40,60 m i x = 40,90 m")));
    // Only the free box takes what is typed.
    escriu(c.txtDades[2], QStringLiteral("99"));
    EXPECT_EQ(c.txtDades[2]->text(), QStringLiteral("10"));
    EXPECT_GT(pixelsDiana(), 0);

    QTest::mouseClick(f->cmdLlanca, Qt::LeftButton);
    ASSERT_TRUE(fins());
    EXPECT_NEAR(w->model.sim.t, tVol, 2e-9);
    EXPECT_TRUE(resultat().startsWith(QStringLiteral("Diana!"))) << resultat().toStdString();

    // Vy = 19,999 lands 2 mm short of x = 40,816 m: a millimetre short of a stretch whose
    // start the tick under the ground (41 m) has passed.
    w->aplicaLeccio(diana(xVol - 0.001, 41.5));
    escriu(c.txtDades[3], QStringLiteral("19,999"));
    EXPECT_EQ(c.txtDades[3]->text(), QStringLiteral("19,999"));
    QTest::mouseClick(w->finestraRepte()->cmdLlanca, Qt::LeftButton);
    ASSERT_TRUE(fins());
    EXPECT_TRUE(
        resultat().startsWith(QStringLiteral("Fallada: l'objecte 1 arriba a terra a x = 40,81 m")))
        << resultat().toStdString();
    EXPECT_EQ(w->intentsRepte(), 1);
    // The target outlives whatever clears the plot.
    w->c.mnuComponents->trigger();
    EXPECT_GT(pixelsDiana(), 0);
    // Taking it away is asked first; the answer "Treu el repte" takes it.
    int preguntes = 0;
    auto abans = setPreguntes([&](const QString &, const QStringList &) {
        ++preguntes;
        return 0;
    });
    w->menus.mnuRTreu->trigger();
    setPreguntes(std::move(abans));
    EXPECT_EQ(preguntes, 1);
    EXPECT_EQ(pixelsDiana(), 0);
    EXPECT_FALSE(c.txtDades[2]->isReadOnly());
    EXPECT_FALSE(w->repte());
}

// A target of any extent is drawn, cut to the plot: a stretch of ground from -1e300 m to 1e300 m
// across the whole plot, or from -1e300 m to 20 m with its post at 20 m; a disc of radius 1e200 m
// (or the largest number) over all of it; a disc of radius 1e6 m whose edge crosses the plot
// where it lies, 10 m up, where hits are judged. One wholly off the plot draws nothing.
TEST_F(Reptes, ATargetOfAnyExtentIsDrawnCutToThePlot)
{
    mostra();
    w->aplicaLeccio(tir());
    Repte r;
    r.tipus = Repte::Tipus::Diana;
    r.caixesLliures[0][3] = true;
    w->posaRepte(r);
    QWidget *capa = nullptr;
    for (QObject *o : w->superficie->children())
        if (auto *c = dynamic_cast<CapaDiana *>(o))
            capa = c;
    ASSERT_TRUE(capa);
    Superficie *s = w->superficie;
    auto imatge = [&] {
        return s->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QRgb lila = colorDiana().rgb();
    auto esLila = [&](const QImage &img, QPointF p) {
        return (img.pixel(p.toPoint()) & 0xffffff) == (lila & 0xffffff);
    };
    const int terra = qRound(s->aPixel(0, 0).y());
    const double dreta = s->width() - 3;

    struct Cas
    {
        const char *nom;
        Repte::Diana diana;
        double a, b, c; // x1, x2; or the centre and the radius
    };
    const Cas casos[] = {
        { "ground everywhere", Repte::Diana::Terra, -1e300, 1e300, 0 },
        { "ground up to 20 m", Repte::Diana::Terra, -1e300, 20, 0 },
        { "ground far right", Repte::Diana::Terra, 1e300, 2e300, 0 },
        { "disc of radius 1e200", Repte::Diana::Disc, 0, 0, 1e200 },
        { "disc of the largest radius", Repte::Diana::Disc, -1e308, 0, 1.7e308 },
        { "disc whose edge crosses", Repte::Diana::Disc, 0, -1e6, 1e6 + 10 },
        { "disc far away", Repte::Diana::Disc, 1e300, 1e300, 1e300 },
    };
    for (const Cas &c : casos) {
        SCOPED_TRACE(c.nom);
        r.diana = c.diana;
        r.x1 = c.a;
        r.x2 = c.b;
        r.xDisc = c.a;
        r.yDisc = c.b;
        r.radi = c.c;
        w->posaRepte(r);
        QCoreApplication::processEvents();
        ASSERT_TRUE(capa->isVisible());
        capa->hide();
        const QImage sense = imatge();
        capa->show();
        const QImage amb = imatge();
        const int canviats = diferents(amb, sense);
        const int tots = amb.width() * amb.height();
        const QString nom = QString::fromLatin1(c.nom);
        if (nom.startsWith(QStringLiteral("ground"))) {
            const bool fora = nom.endsWith(QStringLiteral("far right"));
            EXPECT_EQ(pixelsDiana() > 0, !fora);
            EXPECT_EQ(
                esLila(amb, QPointF(dreta, terra)), nom.endsWith(QStringLiteral("everywhere")))
                << "the plot's right edge";
            if (nom.endsWith(QStringLiteral("20 m"))) {
                EXPECT_TRUE(esLila(amb, s->aPixel(10, 0)));
                EXPECT_TRUE(esLila(amb, s->aPixel(20, 0) + QPointF(0, -9))) << "the post";
            }
            if (fora) {
                EXPECT_EQ(canviats, 0);
            }
        } else if (nom.endsWith(QStringLiteral("crosses"))) {
            // Its edge in the target's colour along y = 10 m; tinted below, not above.
            const int vora = qRound(s->aPixel(0, 10).y());
            int lila1 = 0, lluny = 0;
            for (int y = 0; y < amb.height(); ++y)
                for (int x = 0; x < amb.width(); ++x)
                    if ((amb.pixel(x, y) & 0xffffff) == (lila & 0xffffff)) {
                        ++lila1;
                        lluny += std::abs(y - vora) > 3;
                    }
            EXPECT_GT(lila1, 100);
            EXPECT_EQ(lluny, 0);
            const QPoint sota = s->aPixel(30, 3).toPoint(), sobre = s->aPixel(30, 20).toPoint();
            EXPECT_NE(amb.pixel(sota), sense.pixel(sota));
            EXPECT_EQ(amb.pixel(sobre), sense.pixel(sobre));
        } else if (nom.endsWith(QStringLiteral("far away"))) {
            EXPECT_EQ(canviats, 0);
        } else {
            // The whole plot tinted, around the controls on it.
            EXPECT_GT(canviats, tots / 3) << canviats << " of " << tots;
            const QPoint dalt(int(dreta), terra / 2);
            EXPECT_NE(amb.pixel(dalt), sense.pixel(dalt));
        }
    }
}

// A question of 5,000 lines scrolls within the challenge window, which stays on the screen with
// its controls: the answer box and "Comprova" show inside the screen and work, the page keys
// scroll the question from it, and a screen reader still reads the whole question.
TEST_F(Reptes, ALongQuestionScrollsAndTheControlsStayOnTheScreen)
{
    mostra();
    Leccio l = prediccio({});
    QStringList linies;
    for (int n = 1; n <= 5000; ++n)
        linies << QStringLiteral("Línia %1 de la pregunta.").arg(n);
    l.repte->pregunta = linies.join(u'\n');
    w->aplicaLeccio(l);
    FinestraRepte *f = w->finestraRepte();
    ASSERT_TRUE(f && f->isVisible());
    QCoreApplication::processEvents();
    auto dinsPantalla = [&](const char *quan) {
        SCOPED_TRACE(quan);
        const QRect pantalla = f->screen()->availableGeometry();
        EXPECT_TRUE(pantalla.contains(f->frameGeometry()))
            << f->frameGeometry().x() << "," << f->frameGeometry().y() << " "
            << f->frameGeometry().width() << "x" << f->frameGeometry().height() << " in "
            << pantalla.width() << "x" << pantalla.height() << " min "
            << f->minimumSizeHint().height();
        for (QWidget *c : std::initializer_list<QWidget *> {
                 f->txtResposta, f->cmdComprova, f->cmdTornaAProvar, f->lblIntents }) {
            EXPECT_TRUE(c->isVisible()) << c->accessibleName().toStdString();
            EXPECT_TRUE(f->rect().contains(QRect(c->mapTo(f, QPoint(0, 0)), c->size())))
                << c->accessibleName().toStdString();
            EXPECT_TRUE(pantalla.contains(QRect(c->mapToGlobal(QPoint(0, 0)), c->size())))
                << c->accessibleName().toStdString();
        }
    };
    dinsPantalla("shown");

    EXPECT_EQ(f->lblPregunta->text(), l.repte->pregunta);
    EXPECT_EQ(f->lblPregunta->accessibleDescription(), l.repte->pregunta);
    ASSERT_TRUE(f->areaPregunta);
    QScrollBar *barra = f->areaPregunta->verticalScrollBar();
    EXPECT_TRUE(barra->isVisible());
    EXPECT_GT(barra->maximum(), 0);
    QApplication::setActiveWindow(f);
    f->lblPregunta->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), f->lblPregunta);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_GT(barra->value(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(barra->value(), barra->maximum());

    escriu(f->txtResposta, QStringLiteral("41"));
    QTest::mouseClick(f->cmdComprova, Qt::LeftButton);
    ASSERT_TRUE(fins());
    EXPECT_TRUE(resultat().contains(QStringLiteral("Valor exacte"))) << resultat().toStdString();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->lblResultat->isVisible());
    dinsPantalla("with the verdict");
}

TEST_F(Reptes, ATeacherMakesOneInTheDialogSavesItAndAStudentOpensIt)
{
    mostra();
    w->aplicaLeccio(tir());
    int vegades = 0;
    // The dialog, filled in as a teacher would: first a height the object never comes back
    // to, which is refused, then its starting height.
    std::function<void()> omple = [&] {
        auto *d = dynamic_cast<DialegRepte *>(QApplication::activeModalWidget());
        if (!d) {
            QTimer::singleShot(10, omple);
            return;
        }
        ++vegades;
        d->txtPregunta->setPlainText(QStringLiteral("Quina altura màxima assolirà?"));
        d->cmbMoment->setCurrentIndex(0);
        d->txtValorMoment->setText(QStringLiteral("60"));
        d->cmbMagnitud->setCurrentIndex(static_cast<int>(Repte::Magnitud::Y));
        d->chkAmaga[Repte::Lectures]->setChecked(true);
        QTest::mouseClick(d->cmdProva, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        ASSERT_FALSE(missatges.isEmpty());
        EXPECT_TRUE(missatges.last().contains(QStringLiteral("no torna mai a baixar a l'altura "
                                                             "de 60,00 m")));
        d->cmbMoment->setCurrentIndex(static_cast<int>(Repte::Moment::AlturaMaxima));
        EXPECT_FALSE(d->txtValorMoment->isEnabled());
        d->txtTolerancia->setText(QStringLiteral("3"));
        QTest::mouseClick(d->cmdProva, Qt::LeftButton);
    };
    QTimer::singleShot(0, omple);
    w->menus.mnuRCrea->trigger();
    EXPECT_EQ(vegades, 1);
    ASSERT_TRUE(w->repte());
    EXPECT_EQ(w->repte()->moment, Repte::Moment::AlturaMaxima);
    EXPECT_TRUE(w->repte()->percent);
    EXPECT_EQ(w->repte()->tolerancia, 3);
    EXPECT_TRUE(w->finestraRepte()->isVisible());

    QTemporaryDir dir;
    const QString cami = dir.filePath(QStringLiteral("repte.vtx"));
    ASSERT_TRUE(w->desaLeccio(cami));
    QFile fitxer(cami);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fitxer.readAll().contains("\"versio\": \"2.0\""));

    // A student opens it in a fresh window and gets it right.
    FrmPrincipal alumne;
    ASSERT_TRUE(alumne.obreLeccio(cami));
    ASSERT_TRUE(alumne.repte());
    EXPECT_EQ(*alumne.repte(), *w->repte());
    EXPECT_FALSE(alumne.c.txtValors[0]->isVisible());
    alumne.finestraRepte()->txtResposta->setText(QStringLiteral("20,3"));
    alumne.finestraRepte()->cmdComprova->click();
    for (int n = 0; n < 100 && alumne.intentEnCurs(); ++n)
        alumne.c.Timer1->dispara();
    EXPECT_NEAR(alumne.model.sim.t, 20 / g, 2e-9);
    EXPECT_TRUE(alumne.finestraRepte()->lblResultat->text().contains(
        QStringLiteral("Valor exacte: 20,41 m")));
    EXPECT_TRUE(alumne.finestraRepte()->lblResultat->text().contains(QStringLiteral("Molt bé!")));
}

TEST_F(Reptes, TheDialogMakesATargetFromItsFields)
{
    Leccio l = tir();
    l.dosObjectes = true;
    l.objectes[1] = { MVHS, { "0", "0", "5", "5", "1", "0" } };
    DialegRepte d(l);
    d.cmbTipus->setCurrentIndex(1);
    EXPECT_EQ(d.pagines->currentIndex(), 1);
    d.txtPregunta->setPlainText(QStringLiteral("Encerta el disc"));
    d.cmbDiana->setCurrentIndex(1);
    EXPECT_FALSE(d.txtTerra[0]->isEnabled());
    d.txtDisc[0]->setText(QStringLiteral("30"));
    d.txtDisc[1]->setText(QStringLiteral("12,5"));
    // Without a free box there is nothing for the student to do.
    auto r = d.repte();
    ASSERT_TRUE(std::holds_alternative<QString>(r));
    EXPECT_TRUE(std::get<QString>(r).contains(QStringLiteral("alguna caixa")));
    // Object 1's Vxo and Vyo; object 2's boxes that its type reads, and no other.
    EXPECT_TRUE(d.chkLliures[1][5]->isEnabled());
    EXPECT_EQ(d.chkLliures[0][2]->text(), QStringLiteral("Vxo"));
    d.chkLliures[0][2]->setChecked(true);
    d.chkLliures[0][3]->setChecked(true);
    d.chkAmaga[Repte::Traca]->setChecked(true);
    r = d.repte();
    ASSERT_TRUE(std::holds_alternative<Repte>(r)) << std::get<QString>(r).toStdString();
    const Repte &repte = std::get<Repte>(r);
    EXPECT_EQ(repte.tipus, Repte::Tipus::Diana);
    EXPECT_EQ(repte.diana, Repte::Diana::Disc);
    EXPECT_EQ(repte.xDisc, 30);
    EXPECT_EQ(repte.yDisc, 12.5);
    EXPECT_EQ(repte.radi, 2);
    EXPECT_TRUE(repte.caixesLliures[0][2] && repte.caixesLliures[0][3]);
    EXPECT_FALSE(repte.caixesLliures[1][5]);
    EXPECT_TRUE(repte.amaga[Repte::Traca] && !repte.amaga[Repte::Lectures]);
    // A disc of radius 0 is refused with the reason.
    d.txtDisc[2]->setText(QStringLiteral("0"));
    r = d.repte();
    ASSERT_TRUE(std::holds_alternative<QString>(r));
    EXPECT_TRUE(std::get<QString>(r).contains(QStringLiteral("radi")));
    d.txtDisc[2]->setText(QStringLiteral("2"));
    // Only object 2's box free for a launch of object 1: nothing the student does changes it.
    d.chkLliures[0][2]->setChecked(false);
    d.chkLliures[0][3]->setChecked(false);
    d.chkLliures[1][5]->setChecked(true);
    r = d.repte();
    ASSERT_TRUE(std::holds_alternative<QString>(r));
    EXPECT_TRUE(
        std::get<QString>(r).contains(QStringLiteral("no pot canviar cap dada de l'objecte 1")))
        << std::get<QString>(r).toStdString();
    // A question with a control character is refused naming the dialog's field, not the file's key.
    d.chkLliures[0][3]->setChecked(true);
    d.txtPregunta->setPlainText(QStringLiteral("Encerta\u0001 el disc"));
    r = d.repte();
    ASSERT_TRUE(std::holds_alternative<QString>(r));
    EXPECT_TRUE(std::get<QString>(r).contains(QStringLiteral("«Pregunta»")))
        << std::get<QString>(r).toStdString();
    EXPECT_FALSE(std::get<QString>(r).contains(QStringLiteral("repte.")));
}

TEST_F(Reptes, AChallengeThatCannotBePlayedIsRefusedOnOpeningAndChangesNothing)
{
    mostra();
    w->aplicaLeccio(tir());
    const Leccio abans = w->leccioActual();
    Leccio dolenta = prediccio({});
    dolenta.objectes[0].parametres[3] = QStringLiteral("-5"); // thrown down: never comes back
    QTemporaryDir dir;
    const QString cami = dir.filePath(QStringLiteral("dolent.vtx"));
    QFile f(cami);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(escriuLeccio(dolenta));
    f.close();
    EXPECT_FALSE(w->obreLeccio(cami));
    ASSERT_FALSE(missatges.isEmpty());
    EXPECT_TRUE(missatges.last().contains(QStringLiteral("no torna mai a baixar")));
    EXPECT_EQ(w->leccioActual(), abans);
    EXPECT_FALSE(w->repte());
}

TEST_F(Reptes, TheExampleChallengesOpenAndPlay)
{
    mostra();
    const QString carpeta = QStringLiteral(VELOTRAX_LLICONS);
    ASSERT_TRUE(w->obreLeccio(carpeta + QStringLiteral("/repte-on-tocara-terra.vtx")));
    ASSERT_TRUE(w->repte());
    // Object 1 leaves 80 m at 25 m/s: it lands at x = 25 * sqrt(2 * 80 / 9,8) m, inside the
    // plot of a 4:3 window, which ends at x = 120 m.
    const double x = 25 * std::sqrt(160 / g);
    w->finestraRepte()->txtResposta->setText(QStringLiteral("98"));
    QTest::mouseClick(w->finestraRepte()->cmdComprova, Qt::LeftButton);
    ASSERT_TRUE(fins());
    EXPECT_NEAR(w->model.actual[1].x, x, 1e-7);
    EXPECT_FALSE(resultat().contains(QStringLiteral("abans"))) << resultat().toStdString();
    EXPECT_TRUE(resultat().contains(QStringLiteral("Valor exacte: 101,02 m")));
    EXPECT_TRUE(resultat().contains(QStringLiteral("Molt bé!")));

    ASSERT_TRUE(w->obreLeccio(carpeta + QStringLiteral("/repte-diana.vtx")));
    ASSERT_TRUE(w->repte());
    EXPECT_FALSE(w->c.txtDades[3]->isReadOnly());
    EXPECT_TRUE(w->c.txtDades[2]->isReadOnly());
    // Vyo = 19 m/s lands at x = 12 * 38 / 9,8 = 46,5 m, inside 45 to 48 m.
    w->c.txtDades[3]->setText(QStringLiteral("19"));
    QTest::mouseClick(w->finestraRepte()->cmdLlanca, Qt::LeftButton);
    ASSERT_TRUE(fins());
    EXPECT_TRUE(resultat().startsWith(QStringLiteral("Diana!"))) << resultat().toStdString();
}

// The graph to match of docs/leccions: its target on the graphs window, the one box to find empty
// and open, the others locked; a guess far off, then the launch speed of the target's curve.
TEST_F(Reptes, TheExampleGraphChallengeIsPlayedToAVerdict)
{
    mostra();
    // The graphs window already open, as a student may have it.
    w->menus.mnuAGrafiques->trigger();
    const QString carpeta = QStringLiteral(VELOTRAX_LLICONS);
    ASSERT_TRUE(w->obreLeccio(carpeta + QStringLiteral("/repte-grafica-vy.vtx")));
    ASSERT_TRUE(w->repte());
    ASSERT_TRUE(w->grafiques() && w->grafiques()->isVisible()) << "the target is drawn there";
    const std::optional<CorbaObjectiu> &objectiu = w->grafiques()->eines().objectiu();
    ASSERT_TRUE(objectiu);
    EXPECT_EQ(objectiu->q, Eix::Vy);
    EXPECT_EQ(objectiu->durada, 3);
    EXPECT_NE(w->grafiques()->eines().graficaDe(Eix::Vy), -1);
    EXPECT_TRUE(w->c.txtDades[3]->text().isEmpty());
    EXPECT_FALSE(w->c.txtDades[3]->isReadOnly());
    EXPECT_TRUE(w->c.txtDades[2]->isReadOnly());

    // vy = 10 - 9,8 t against 15 - 9,8 t: 5 m/s apart all along, over twice the 0,5 m/s.
    escriu(w->c.txtDades[3], QStringLiteral("10"));
    QTest::mouseClick(w->finestraRepte()->cmdLlanca, Qt::LeftButton);
    ASSERT_TRUE(fins());
    EXPECT_NEAR(w->model.sim.t, 3, 1e-12) << "the run ends with the target's curve";
    EXPECT_TRUE(resultat().contains(QStringLiteral("Lluny"))) << resultat().toStdString();
    EXPECT_TRUE(resultat().contains(QStringLiteral("5,00 m/s"))) << resultat().toStdString();

    QTest::mouseClick(w->finestraRepte()->cmdTornaAProvar, Qt::LeftButton);
    escriu(w->c.txtDades[3], QStringLiteral("15,2"));
    QTest::mouseClick(w->finestraRepte()->cmdLlanca, Qt::LeftButton);
    ASSERT_TRUE(fins());
    EXPECT_TRUE(resultat().contains(QStringLiteral("Molt bé!"))) << resultat().toStdString();

    // Taken away, the target goes from the graphs.
    w->aplicaLeccio(tir());
    EXPECT_FALSE(w->grafiques()->eines().objectiu());
}

// Hostile graph lessons, made from the example: a target no box left free can reach, a target
// that overflows, an axis that names no quantity, a quantity against itself. Each is refused with
// a message that says where, and the window, its graphs' axes included, stays as it was.
TEST_F(Reptes, AHostileGraphLessonIsRefusedAndChangesNothing)
{
    mostra();
    w->menus.mnuAGrafiques->trigger();
    const QString carpeta = QStringLiteral(VELOTRAX_LLICONS);
    const QJsonObject repte
        = QJsonDocument::fromJson(contingut(carpeta + QStringLiteral("/repte-grafica-vy.vtx")))
              .object();
    const QJsonObject esbos = QJsonDocument::fromJson(
        contingut(carpeta + QStringLiteral("/esbos-mrua-vs-tir-parabolic.vtx")))
                                  .object();
    const auto ambObjectiu = [&](const QJsonArray &constants) {
        QJsonObject r = repte[QStringLiteral("repte")].toObject();
        QJsonObject o = r[QStringLiteral("objectiu")].toObject();
        o[QStringLiteral("constants")] = constants;
        r[QStringLiteral("objectiu")] = o;
        QJsonObject l = repte;
        l[QStringLiteral("repte")] = r;
        return l;
    };
    const auto ambEixos = [&](const QJsonArray &parell) {
        QJsonArray eixos;
        for (const char *q : { "x", "y", "vx", "vy", "ax" })
            eixos.append(QJsonArray { QString::fromLatin1(q), QStringLiteral("t") });
        eixos.append(parell);
        QJsonObject l = esbos;
        l[QStringLiteral("grafiques")] = QJsonObject { { QStringLiteral("eixos"), eixos } };
        return l;
    };
    const struct
    {
        QJsonObject leccio;
        QString diu;
    } casos[] = {
        { ambObjectiu({ 0, 0, 6, 15, 0, -9.8 }), QStringLiteral("«Vxo»") },
        { ambObjectiu({ 0, 0, 5, 1e308, 0, -9.8 }), QStringLiteral("repte.objectiu") },
        { ambEixos({ QStringLiteral("z"), QStringLiteral("t") }), QStringLiteral("«z»") },
        { ambEixos({ QStringLiteral("ay"), QStringLiteral("ay") }), QStringLiteral("grafiques") },
    };
    QTemporaryDir dir;
    w->c.mnuEMVHS->trigger();
    const Leccio abans = w->leccioActual();
    const auto eixosAbans = w->grafiques()->eines().eixos();
    for (const auto &cas : casos) {
        SCOPED_TRACE(cas.diu.toStdString());
        const QString cami = dir.filePath(QStringLiteral("hostil.vtx"));
        escriuFitxer(cami, QJsonDocument(cas.leccio).toJson());
        missatges.clear();
        EXPECT_FALSE(w->obreLeccio(cami));
        ASSERT_EQ(missatges.size(), 1);
        EXPECT_TRUE(missatges[0].contains(cas.diu)) << missatges[0].toStdString();
        EXPECT_EQ(w->leccioActual(), abans);
        EXPECT_EQ(w->grafiques()->eines().eixos(), eixosAbans);
        EXPECT_FALSE(w->repte());
    }
}

// The sketch-then-run lesson of docs/leccions gives its sketch's length to the graphs window,
// and keeps it when saved again.
TEST_F(Reptes, TheExampleSketchLessonSetsTheSketchsLength)
{
    mostra();
    const QString cami = QStringLiteral(VELOTRAX_LLICONS "/esbos-mrua-vs-tir-parabolic.vtx");
    ASSERT_TRUE(w->obreLeccio(cami));
    EXPECT_EQ(w->leccioActual().duradaEsbos, 2.0);
    w->menus.mnuAGrafiques->trigger();
    ASSERT_TRUE(w->grafiques());
    EXPECT_EQ(w->grafiques()->eines().duradaCaixa(), 2.0);
    // What the window would save is the lesson as the file has it.
    const auto delFitxer = llegeixLeccio(contingut(cami));
    ASSERT_TRUE(std::holds_alternative<Leccio>(delFitxer));
    EXPECT_EQ(w->leccioActual(), std::get<Leccio>(delFitxer));
    EXPECT_FALSE(w->isWindowModified());
}

TEST_F(Reptes, AltKOpensTheMenuAndAnExampleEndsTheChallenge)
{
    mostra();
    w->activateWindow();
    w->superficie->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(w->menuBar()->activeAction(), w->menus.mnuReptes->menuAction());
    QTest::keyClick(w->menuBar(), Qt::Key_Escape);
    QTest::keyClick(w->menus.mnuReptes, Qt::Key_Escape);

    w->aplicaLeccio(prediccio(tot));
    ASSERT_TRUE(w->repte());
    EXPECT_FALSE(w->c.mnuVTraca->isEnabled());
    w->c.mnuExMUA->trigger();
    EXPECT_FALSE(w->repte());
    // Nothing stays hidden or locked.
    for (QAction *a :
        { w->c.mnuVTraca, w->c.mnuVVelocitat, w->menus.mnuAGrafiques, w->menus.mnuFCsvCatala,
            w->menus.mnuAEndavant, w->menus.mnuANotables, w->c.mnuO2Objectes, w->c.mnuOTInvertit })
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(w->c.chkPosicio[0]->isEnabled());
    EXPECT_FALSE(w->finestraRepte()->isVisible());
    EXPECT_FALSE(w->c.txtDades[0]->isReadOnly());
    EXPECT_TRUE(w->c.lstTipusMov[0]->isEnabled());
}

// Ending a challenge leaves the window at time 0: the objects where the laws put them then and
// the readouts to match, not where the last attempt landed.
TEST_F(Reptes, EndingAChallengeLeavesTheWindowAtTimeZero)
{
    mostra();
    const Controls &c = w->c;
    w->aplicaLeccio(prediccio({}));
    escriu(w->finestraRepte()->txtResposta, QStringLiteral("41"));
    QTest::mouseClick(w->finestraRepte()->cmdComprova, Qt::LeftButton);
    ASSERT_TRUE(fins());
    ASSERT_NEAR(w->model.actual[1].vy, -20, 1e-6);
    auto abans = setPreguntes([](const QString &, const QStringList &) { return 0; });
    w->menus.mnuRTreu->trigger();
    setPreguntes(std::move(abans));
    EXPECT_EQ(w->model.sim.t, 0);
    EXPECT_EQ(w->model.actual[1].x, 0);
    EXPECT_EQ(w->model.actual[1].y, 0);
    EXPECT_EQ(w->model.actual[1].vy, 20);
    EXPECT_EQ(c.txtValors[1]->text(), QStringLiteral("vy= 20,0 m/s"));
    EXPECT_EQ(c.txtTemps->text(), QStringLiteral("0,0 s"));
    // Drawn at the origin, with nothing left at the landing point.
    const QImage img = w->superficie->imatge();
    const QPoint origen = w->superficie->aPixel(0, 0).toPoint();
    const QPoint aterra = w->superficie->aPixel(xVol, 2).toPoint();
    auto tinta = [&](QPoint p) {
        int n = 0;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                n += img.pixel(p + QPoint(dx, dy)) == qRgb(0, 0, 0);
        return n;
    };
    EXPECT_GT(tinta(origen + QPoint(0, -4)), 0);
    EXPECT_EQ(tinta(aterra), 0);
}

// During a challenge the set-up is locked: the number of objects and reversed time too, and the
// boxes again after every attempt; a step back off the plot ends the attempt, as a step forward
// does, and the steps go on working.
TEST_F(Reptes, TheSetUpStaysLockedAndAStepBackOffThePlotEndsTheAttempt)
{
    mostra();
    const Controls &c = w->c;
    Leccio l;
    // Moving left from x = 3 m: two steps back from t = 0,1 s take it off the plot's left edge.
    l.objectes[0] = { MRU, { "3", "10", "-25", "0", "", "" } };
    l.objectes[0].parametres[2] = "25";
    l.objectes[0].parametres[0] = "1";
    Repte r;
    r.moment = Repte::Moment::Temps;
    r.valorMoment = 3;
    r.magnitud = Repte::Magnitud::X;
    l.repte = r;
    w->aplicaLeccio(l);
    for (QAction *a : { c.mnuO1Objecte, c.mnuO2Objectes, c.mnuOTInvertit })
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    escriu(w->finestraRepte()->txtResposta, QStringLiteral("76"));
    QTest::mouseClick(w->finestraRepte()->cmdComprova, Qt::LeftButton);
    tic();
    QTest::mouseClick(c.cmdPausa, Qt::LeftButton);
    w->activateWindow();
    w->superficie->setFocus();
    for (int n = 0; n < 20 && w->intentEnCurs(); ++n)
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_Left));
    EXPECT_FALSE(w->intentEnCurs());
    EXPECT_TRUE(resultat().contains(QStringLiteral("abans del moment")))
        << resultat().toStdString();
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(c.txtDades[k]->isReadOnly()) << k;
    for (QAction *a : { c.mnuO1Objecte, c.mnuO2Objectes, c.mnuOTInvertit })
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    // "Torna-ho a provar" plays again.
    QTest::mouseClick(w->finestraRepte()->cmdTornaAProvar, Qt::LeftButton);
    escriu(w->finestraRepte()->txtResposta, QStringLiteral("76"));
    QTest::mouseClick(w->finestraRepte()->cmdComprova, Qt::LeftButton);
    EXPECT_TRUE(w->intentEnCurs());
}

// An aimed attempt whose path neither comes down nor reaches the target ends by itself.
TEST_F(Reptes, AnAttemptThatCannotReachItsTargetEnds)
{
    mostra();
    Leccio l = diana(40, 41);
    l.objectes[0] = { MCU, { "0", "50", "10", "1", "0", "" } };
    l.repte->caixesLliures = {};
    l.repte->caixesLliures[0][2] = true;
    w->aplicaLeccio(l);
    QTest::mouseClick(w->finestraRepte()->cmdLlanca, Qt::LeftButton);
    ASSERT_TRUE(w->intentEnCurs());
    EXPECT_TRUE(fins(int(duradaIntentSenseFi / 0.1) + 5));
    EXPECT_NEAR(w->model.sim.t, duradaIntentSenseFi, 1e-9);
    EXPECT_TRUE(resultat().contains(QStringLiteral("no arriba a la diana")))
        << resultat().toStdString();
}

// "Crea un repte..." left with a cancel after a refusal comes back with what the teacher typed;
// a changed set-up, or a challenge made, starts afresh.
TEST_F(Reptes, TheDialogKeepsWhatTheTeacherTypedUntilTheSetUpChanges)
{
    mostra();
    w->aplicaLeccio(tir());
    QString vist;
    int refusades = 0;
    auto obre = [&](std::function<void(DialegRepte *)> fes) {
        std::function<void()> espera = [&, fes] {
            auto *d = dynamic_cast<DialegRepte *>(QApplication::activeModalWidget());
            if (!d) {
                QTimer::singleShot(10, espera);
                return;
            }
            fes(d);
        };
        QTimer::singleShot(0, espera);
        w->menus.mnuRCrea->trigger();
    };
    obre([&](DialegRepte *d) {
        d->txtPregunta->setPlainText(QStringLiteral("Fins on arriba?"));
        d->txtValorMoment->setText(QStringLiteral("60"));
        const qsizetype abans = missatges.size();
        QTest::mouseClick(d->cmdProva, Qt::LeftButton);
        refusades += int(missatges.size() - abans);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(refusades, 1);
    EXPECT_FALSE(w->repte());
    obre([&](DialegRepte *d) {
        vist = d->txtPregunta->toPlainText() + u'|' + d->txtValorMoment->text();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(vist, QStringLiteral("Fins on arriba?|60"));
    // Another set-up: the dialog is made for it.
    w->c.txtDades[2]->setText(QStringLiteral("12"));
    obre([&](DialegRepte *d) {
        vist = d->txtPregunta->toPlainText();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_TRUE(vist.isEmpty()) << vist.toStdString();
}

} // namespace
