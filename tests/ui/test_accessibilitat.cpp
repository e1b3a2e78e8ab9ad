// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// What a screen reader finds in the windows: a name for every control that takes the focus, a
// description that says what its tooltip says, the time and readouts read again after a pause
// or a step, and the keys that move a free object over the plot.
#include "finestra_prova.h"
#include "repte/dialeg_repte.h"
#include "repte/finestra_repte.h"

#include "analisi/grafiques.h"
#include "analisi/taula.h"
#include "fisica/numeros.h"
#include "run/calcul.h"
#include "run/estats.h"
#include "toolkit/accessibilitat.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <map>
#include <set>

namespace {

// One event a screen reader would have been sent.
struct Lectura
{
    QObject *objecte;
    QAccessible::Event tipus;
    QString inserit, tret; // a changed description: the description then, in `inserit`
};

QString llegeix(QWidget *x, QAccessible::Text t)
{
    return QAccessible::queryAccessibleInterface(x)->text(t);
}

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
            } else if (e.type() == QAccessible::DescriptionChanged) {
                l.inserit = QAccessible::queryAccessibleInterface(e.object())
                                ->text(QAccessible::Description);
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

    // The descriptions announced since the last call, by object.
    std::map<QObject *, std::vector<std::string>> noticies()
    {
        std::map<QObject *, std::vector<std::string>> n;
        for (const Lectura &l : lectures)
            if (l.tipus == QAccessible::DescriptionChanged)
                n[l.objecte].push_back(l.inserit.toStdString());
        lectures.clear();
        return n;
    }

    // A prediction typed and checked with the mouse, then the attempt run to its end.
    void prediu(const QString &valor)
    {
        FinestraRepte *f = w->finestraRepte();
        f->txtResposta->setText(valor);
        QTest::mouseClick(f->cmdComprova, Qt::LeftButton);
        ASSERT_TRUE(w->intentEnCurs());
        for (int n = 0; n < 500 && w->intentEnCurs(); ++n)
            tickFinestra();
        ASSERT_FALSE(w->intentEnCurs());
    }

    // A key as the user presses it, to the widget with the focus.
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *desti = QApplication::focusWidget();
        ASSERT_TRUE(desti);
        QTest::keyClick(desti, k, m);
    }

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

// The arrow keys move the stored pointer of a free object by a grid division, or a tenth of
// one with Shift, and the next tick puts the object there; Ctrl with an arrow still steps.
TEST_F(Accessibilitat, ArrowKeysOverThePlotMoveAFreeObject)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    QApplication::setActiveWindow(w.get());
    Simulacio &s = w->model.sim;
    w->c.lstTipusMov[0]->setCurrentRow(5);

    // A click on the plot, where there is no control, gives it the focus.
    const QPoint buit(w->superficie->width() * 3 / 4, w->superficie->height() / 2);
    ASSERT_EQ(w->superficie->childAt(buit), nullptr);
    QTest::mouseClick(w->superficie, Qt::LeftButton, Qt::NoModifier, buit);
    ASSERT_EQ(QApplication::focusWidget(), w->superficie);

    Form_MouseMove(w->ctx, 0, 50);
    struct Cas
    {
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
        double x, y; // where the pointer is stored after the key
    };
    const Cas casos[] = {
        { Qt::Key_Right, Qt::NoModifier, 10, 50 },
        { Qt::Key_Up, Qt::NoModifier, 10, 60 },
        { Qt::Key_Up, Qt::ShiftModifier, 10, 61 },
        { Qt::Key_Left, Qt::ShiftModifier, 9, 61 },
        { Qt::Key_Down, Qt::NoModifier, 9, 51 },
        { Qt::Key_Left, Qt::NoModifier, -1, 51 },
        { Qt::Key_Right, Qt::KeypadModifier, 9, 51 },
    };
    w->c.cmdComenca->click();
    for (const Cas &k : casos) {
        SCOPED_TRACE(QKeySequence(k.tecla | k.mod).toString().toStdString());
        ASSERT_NO_FATAL_FAILURE(tecla(k.tecla, k.mod));
        EXPECT_DOUBLE_EQ(s.xRatoli[1], k.x);
        EXPECT_DOUBLE_EQ(s.yRatoli[1], k.y);
        tick();
        EXPECT_DOUBLE_EQ(w->model.actual[1].x, k.x);
        EXPECT_DOUBLE_EQ(w->model.actual[1].y, k.y);
    }
    ASSERT_EQ(w->model.estat, EstatExecucio::EnMarxa);

    // Only where a pointer over the plot could be: right of its left edge, within the others.
    struct Vora
    {
        double x, y;
        Qt::Key tecla;
    };
    const Vora vores[] = {
        { s.xEix + 5, 50, Qt::Key_Left },
        { 0, s.yMax - 5, Qt::Key_Up },
        { 0, s.yMin + 5, Qt::Key_Down },
        { s.xMax - 5, 50, Qt::Key_Right },
    };
    for (const Vora &v : vores) {
        SCOPED_TRACE(v.tecla);
        Form_MouseMove(w->ctx, aSimple(v.x), aSimple(v.y));
        ASSERT_NO_FATAL_FAILURE(tecla(v.tecla));
        EXPECT_DOUBLE_EQ(s.xRatoli[1], aSimple(v.x));
        EXPECT_DOUBLE_EQ(s.yRatoli[1], aSimple(v.y));
    }

    // Two free objects follow the same pointer, from where object 1 holds it.
    w->dosobj();
    w->c.lstTipusMov[1]->setCurrentRow(5);
    Form_MouseMove(w->ctx, 20, 30);
    ASSERT_EQ(QApplication::focusWidget(), w->superficie);
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Right));
    for (int i = 1; i <= 2; ++i) {
        EXPECT_DOUBLE_EQ(s.xRatoli[i], 30) << i;
        EXPECT_DOUBLE_EQ(s.yRatoli[i], 30) << i;
    }

    // An object that is not free does not move.
    w->c.lstTipusMov[0]->setCurrentRow(0);
    w->c.lstTipusMov[1]->setCurrentRow(0);
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Right));
    EXPECT_DOUBLE_EQ(s.xRatoli[1], 30);

    // Paused, Ctrl with an arrow steps, with the plot focused as anywhere else.
    tick();
    ASSERT_EQ(w->model.estat, EstatExecucio::EnMarxa);
    w->c.cmdPausa->click();
    w->superficie->setFocus();
    const double t = s.t;
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Right, Qt::ControlModifier));
    EXPECT_NEAR(s.t, t + 0.1, 1e-9);
}

// Tab reaches the plot after the last control shown and goes on from it to the first; the
// plot then shows that it has the focus.
TEST_F(Accessibilitat, TabReachesThePlotAfterTheLastControl)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    QApplication::setActiveWindow(w.get());
    EXPECT_EQ(w->superficie->accessibleName().toStdString(), "Gràfica");
    EXPECT_TRUE(w->superficie->accessibleDescription().contains(QStringLiteral("fletxes")));
    // The plot's right edge as the screen shows it, where no control lies.
    auto vora = [this] {
        const QImage img = w->superficie->grab().toImage();
        return img.copy(img.width() - 4, 0, 4, img.height());
    };
    const QImage sense = vora();
    const QImage dibuix = imatge();
    // With one object and no readouts, object 1's list is the last control shown.
    w->c.lstTipusMov[0]->setFocus();
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Tab));
    EXPECT_EQ(QApplication::focusWidget(), w->superficie);
    // Reached from the keyboard, it shows the style's focus frame, on the screen only.
    EXPECT_GT(diferents(vora(), sense), 0);
    EXPECT_EQ(imatge(), dibuix);
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Tab));
    EXPECT_EQ(QApplication::focusWidget(), w->c.chkPosicio[0]);
    EXPECT_EQ(diferents(vora(), sense), 0);
    ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Backtab, Qt::ShiftModifier));
    EXPECT_EQ(QApplication::focusWidget(), w->superficie);
}

// A projectile that lands at x = 40,82 m, asked where it lands.
Leccio tirAmbPregunta()
{
    Leccio l;
    l.objectes[0] = { MUA, { "0", "0", "10", "20", "0", "-9,8" } };
    Repte r;
    r.pregunta = QStringLiteral("A quina x tornarà a terra?");
    r.tolerancia = 2;
    l.repte = r;
    return l;
}

// A challenge's texts as a screen reader finds them: each label's name says what it is and its
// description is what it shows, in step with it; a new verdict and a new count of attempts are
// announced once each, with the text the label then shows.
TEST_F(Accessibilitat, TheChallengesTextsAreReadAndANewVerdictIsAnnounced)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->aplicaLeccio(tirAmbPregunta());
    FinestraRepte *f = w->finestraRepte();
    ASSERT_TRUE(f);
    const std::pair<QLabel *, const char *> textos[] = { { f->lblPregunta, "Pregunta" },
        { f->lblIntents, "Intents" }, { f->lblResultat, "Resultat" } };
    auto comprova = [&](const char *quan) {
        SCOPED_TRACE(quan);
        for (const auto &[e, nom] : textos) {
            EXPECT_EQ(llegeix(e, QAccessible::Name).toStdString(), nom);
            EXPECT_EQ(llegeix(e, QAccessible::Description).toStdString(), e->text().toStdString())
                << nom;
        }
    };
    comprova("shown");
    EXPECT_EQ(llegeix(f->lblPregunta, QAccessible::Description),
        QStringLiteral("A quina x tornarà a terra?"));
    EXPECT_EQ(llegeix(f->lblIntents, QAccessible::Description), QStringLiteral("Intents: 0"));

    lectures.clear();
    ASSERT_NO_FATAL_FAILURE(prediu(QStringLiteral("38,5")));
    const QString veredicte = f->lblResultat->text();
    ASSERT_TRUE(veredicte.contains(QStringLiteral("Valor exacte: 40,82 m")))
        << veredicte.toStdString();
    comprova("after an attempt");
    auto n = noticies();
    EXPECT_EQ(n[f->lblResultat], std::vector<std::string> { veredicte.toStdString() });
    EXPECT_EQ(n[f->lblIntents], std::vector<std::string> { "Intents: 1" });
    EXPECT_TRUE(n[f->lblPregunta].empty()) << "the question has not changed";

    // Starting over clears the verdict, for the ear too.
    QTest::mouseClick(f->cmdTornaAProvar, Qt::LeftButton);
    comprova("started over");
    EXPECT_EQ(noticies()[f->lblResultat], std::vector<std::string> { "" });

    // A target says where it is.
    Repte r;
    r.tipus = Repte::Tipus::Diana;
    r.x1 = 40;
    r.x2 = 41;
    r.caixesLliures[0][3] = true;
    w->posaRepte(r);
    EXPECT_EQ(llegeix(f->lblDiana, QAccessible::Name), QStringLiteral("Diana"));
    EXPECT_EQ(llegeix(f->lblDiana, QAccessible::Description), textDiana(r));
    EXPECT_EQ(f->lblDiana->text(), textDiana(r));
}

// The probe's values are read as its label shows them and announced when it reads another mark,
// not again for the same one; a pinned label reads the same.
TEST_F(Accessibilitat, TheProbesValuesAreReadAndAnnounced)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->c.lstTipusMov[0]->setCurrentRow(0);
    // Marks far enough apart that the pointer on one is near no other.
    w->c.txtDades[2]->setText(QStringLiteral("20"));
    w->c.txtDades[3]->setText(QStringLiteral("6"));
    w->c.cmdComenca->click();
    for (int k = 0; k < 20; ++k)
        tickFinestra();
    QTest::mouseClick(w->c.cmdPausa, Qt::LeftButton);
    lectures.clear();
    auto etiqueta = [&](const QString &nom) -> QLabel * {
        for (QLabel *l : w->superficie->findChildren<QLabel *>())
            if (l->accessibleName() == nom && l->isVisible())
                return l;
        return nullptr;
    };
    auto lloc = [&](int n) {
        const Mostra &m = w->model.registre[n];
        return w->superficie->aPixel(m.objectes[0][0], m.objectes[0][1]).toPoint();
    };
    std::vector<std::string> llegits;
    for (int n : { 10, 15 }) {
        SCOPED_TRACE(n);
        QTest::mouseMove(w->superficie, lloc(n));
        QLabel *s = etiqueta(QStringLiteral("Sonda"));
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->text().contains(QStringLiteral("t = ") + formata(n / 10.0, 2)))
            << s->text().toStdString();
        EXPECT_EQ(llegeix(s, QAccessible::Name), QStringLiteral("Sonda"));
        EXPECT_EQ(llegeix(s, QAccessible::Description).toStdString(), s->text().toStdString());
        llegits.push_back(s->text().toStdString());
    }
    QLabel *s = etiqueta(QStringLiteral("Sonda"));
    ASSERT_TRUE(s);
    EXPECT_EQ(noticies()[s], llegits);
    // The same mark again: nothing new to say.
    QTest::mouseMove(w->superficie, lloc(15) + QPoint(1, 0));
    ASSERT_EQ(etiqueta(QStringLiteral("Sonda")), s);
    ASSERT_EQ(s->text().toStdString(), llegits.back());
    EXPECT_TRUE(noticies().empty());

    QTest::mouseClick(w->superficie, Qt::LeftButton, Qt::NoModifier, lloc(15));
    QLabel *pin = etiqueta(QStringLiteral("Etiqueta fixada de la sonda"));
    ASSERT_TRUE(pin);
    EXPECT_EQ(llegeix(pin, QAccessible::Description).toStdString(), llegits.back());
    EXPECT_EQ(noticies()[pin], std::vector<std::string> { llegits.back() });
}

// Whatever cannot be typed in says so, and is not called editable: the time, the readouts, the
// boxes a challenge locks, the prediction once checked, the dialog's boxes that do not apply.
TEST_F(Accessibilitat, NoBoxThatCannotBeTypedInCallsItselfEditable)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    const Controls &c = w->c;
    w->mnuVVelocitat_Click();
    auto editable = [](QLineEdit *e) {
        const QAccessible::State s = QAccessible::queryAccessibleInterface(e)->state();
        EXPECT_NE(bool(s.editable), bool(s.readOnly)) << e->accessibleName().toStdString();
        return bool(s.editable);
    };
    for (QLineEdit *e :
        { c.txtTemps, c.txtValors[0], c.txtValors[1], c.txtValors[2], c.txtValors[3] })
        EXPECT_FALSE(editable(e)) << e->accessibleName().toStdString();
    EXPECT_TRUE(editable(c.txtDades[2]));

    w->aplicaLeccio(tirAmbPregunta());
    FinestraRepte *f = w->finestraRepte();
    ASSERT_TRUE(f);
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(editable(c.txtDades[k])) << k;
    EXPECT_TRUE(editable(f->txtResposta));
    ASSERT_NO_FATAL_FAILURE(prediu(QStringLiteral("40")));
    EXPECT_FALSE(editable(f->txtResposta)) << "checked";

    Repte r;
    r.tipus = Repte::Tipus::Diana;
    r.x1 = 40;
    r.x2 = 41;
    r.caixesLliures[0][3] = true;
    w->posaRepte(r);
    EXPECT_TRUE(editable(c.txtDades[3])) << "free";
    EXPECT_FALSE(editable(c.txtDades[2])) << "locked";

    DialegRepte d(tirAmbPregunta(), w.get());
    d.cmbMoment->setCurrentIndex(static_cast<int>(Repte::Moment::AlturaMaxima));
    ASSERT_FALSE(d.txtValorMoment->isEnabled());
    EXPECT_FALSE(editable(d.txtValorMoment));
    d.cmbMoment->setCurrentIndex(static_cast<int>(Repte::Moment::ArribaX));
    EXPECT_TRUE(editable(d.txtValorMoment));
    for (int disc : { 1, 0 }) {
        SCOPED_TRACE(disc);
        d.cmbDiana->setCurrentIndex(disc);
        for (QLineEdit *e : d.txtTerra)
            EXPECT_EQ(editable(e), !disc) << e->accessibleName().toStdString();
        for (QLineEdit *e : d.txtDisc)
            EXPECT_EQ(editable(e), bool(disc)) << e->accessibleName().toStdString();
    }
}

// The teacher's lists are named by what they choose, not by the value they hold. On Linux Qt
// gives a list its value as its name; a screen reader names it by the label it is "labelled by".
TEST_F(Accessibilitat, TheDialogsListsAreLabelledByWhatTheyChoose)
{
    Leccio l = tirAmbPregunta();
    l.dosObjectes = true;
    DialegRepte d(l, w.get());
    const std::map<QComboBox *, std::string> noms = { { d.cmbTipus, "Tipus:" },
        { d.cmbObjecte, "Objecte:" }, { d.cmbMoment, "Moment:" }, { d.cmbMagnitud, "Es demana:" },
        { d.cmbUnitatTolerancia, "Unitat de la tolerància" }, { d.cmbDiana, "Diana:" } };
    std::set<QComboBox *> vistes;
    for (QComboBox *llista : d.findChildren<QComboBox *>()) {
        SCOPED_TRACE(llista->accessibleName().toStdString());
        EXPECT_FALSE(llista->accessibleName().isEmpty());
        const auto rels
            = QAccessible::queryAccessibleInterface(llista)->relations(QAccessible::Label);
        ASSERT_FALSE(rels.isEmpty()) << "labelled by nothing";
        const QString nom = rels.first().first->text(QAccessible::Name).remove(u'&');
        EXPECT_FALSE(nom.isEmpty());
        for (int k = 0; k < llista->count(); ++k)
            EXPECT_NE(nom.toStdString(), llista->itemText(k).toStdString());
        if (noms.count(llista)) {
            EXPECT_EQ(nom.toStdString(), noms.at(llista));
        }
        vistes.insert(llista);
    }
    for (const auto &[llista, nom] : noms)
        EXPECT_TRUE(vistes.count(llista)) << nom;
}

// A window's accessibility tree: the window has a name, and so has every widget in it that
// takes the focus and shows; every one with a tooltip has it as its description, set as such
// (not only found by Qt's fallback to the tooltip). Returns the widgets seen.
std::set<QWidget *> recorre(QAccessibleInterface *arrel)
{
    EXPECT_FALSE(arrel->text(QAccessible::Name).isEmpty());
    std::set<QWidget *> vistos;
    std::vector<QAccessibleInterface *> pendents { arrel };
    while (!pendents.empty()) {
        QAccessibleInterface *iface = pendents.back();
        pendents.pop_back();
        for (int n = 0; n < iface->childCount(); ++n) {
            QAccessibleInterface *fill = iface->child(n);
            if (!fill || !fill->object() || !fill->object()->isWidgetType())
                continue;
            auto *x = static_cast<QWidget *>(fill->object());
            if (!vistos.insert(x).second)
                continue;
            pendents.push_back(fill);
            const std::string on = x->metaObject()->className() + std::string(" ")
                + x->objectName().toStdString() + " " + x->accessibleName().toStdString();
            if (x->focusPolicy() != Qt::NoFocus && x->isVisible()) {
                EXPECT_FALSE(fill->text(QAccessible::Name).isEmpty()) << on;
            }
            if (!x->toolTip().isEmpty()) {
                EXPECT_EQ(
                    fill->text(QAccessible::Description).toStdString(), x->toolTip().toStdString())
                    << on;
                EXPECT_EQ(x->accessibleDescription().toStdString(), x->toolTip().toStdString())
                    << on;
            }
        }
    }
    return vistos;
}

TEST_F(Accessibilitat, EveryControlThatTakesTheFocusHasANameAndItsHintAsDescription)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    // Everything the window can show: both objects, the readouts and the pause box.
    w->dosobj();
    w->mnuVVelocitat_Click();
    w->mnuPausaTemps_Click();
    const std::set<QWidget *> principal = recorre(QAccessible::queryAccessibleInterface(w.get()));
    for (QWidget *x : std::initializer_list<QWidget *> { w->superficie, w->c.txtDades[15],
             w->c.txtPausa, w->c.txtValors[3], w->c.lstTipusMov[1], w->c.cmdPara })
        EXPECT_TRUE(principal.count(x)) << x->accessibleName().toStdString();

    w->menus.mnuAGrafiques->trigger();
    w->menus.mnuATaula->trigger();
    w->menus.mnuJAjuda->trigger();
    ASSERT_TRUE(w->grafiques() && w->taula() && w->ajuda());
    // A challenge's window, with the controls of both kinds shown in turn.
    Repte r;
    r.pregunta = QStringLiteral("Quina x?");
    w->posaRepte(r);
    ASSERT_TRUE(w->finestraRepte());
    EXPECT_TRUE(recorre(QAccessible::queryAccessibleInterface(w->finestraRepte()))
                    .count(w->finestraRepte()->txtResposta));
    r.tipus = Repte::Tipus::Diana;
    r.caixesLliures[0][2] = true;
    w->posaRepte(r);
    EXPECT_TRUE(recorre(QAccessible::queryAccessibleInterface(w->finestraRepte()))
                    .count(w->finestraRepte()->cmdLlanca));
    struct Finestra
    {
        QWidget *finestra;
        QWidget *conte;
    };
    const Finestra finestres[] = {
        { w->grafiques(), w->grafiques()->findChild<GraficaTemps *>() },
        { w->taula(), w->taula()->findChild<QTableView *>() },
        { w->ajuda(), w->ajuda()->findChild<QTextBrowser *>() },
    };
    for (const Finestra &f : finestres) {
        ASSERT_TRUE(f.finestra && f.finestra->isVisible());
        SCOPED_TRACE(f.finestra->windowTitle().toStdString());
        ASSERT_TRUE(f.conte);
        EXPECT_TRUE(recorre(QAccessible::queryAccessibleInterface(f.finestra)).count(f.conte));
    }
}

} // namespace
