// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// A challenge lesson in students' hands, driven with the keys and clicks a student would use:
// an example leaves the lesson's file alone, student mode keeps the challenge on the window and
// the teacher's file whole (its bytes compared after every way that could write it), and the
// attempts reach paper and CSV. Also the worksheet's notes over as many pages as they need.
#include "finestra_prova.h"

#include "analisi/exporta.h"
#include "leccio/leccio.h"
#include "repte/dialeg_repte.h"
#include "repte/finestra_repte.h"
#include "run/estats.h"
#include "toolkit/dialegs.h"
#include "ui/linia_ordres.h"
#include "ui/preferencies.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>

namespace {

Leccio prediccio(bool alumne, std::array<bool, Repte::nAmagables> amaga = {})
{
    Leccio l = tir();
    Repte r;
    r.pregunta = QStringLiteral("A quina x tornarà a terra?");
    r.magnitud = Repte::Magnitud::X;
    r.tolerancia = 2;
    r.amaga = amaga;
    r.alumne = alumne;
    l.repte = r;
    l.notesTitol = QStringLiteral("Tir des de terra");
    l.notesText = QStringLiteral("Prediu primer, després comprova-ho.");
    return l;
}

class Alumnat : public FinestraProva
{
protected:
    void SetUp() override
    {
        FinestraProva::SetUp();
        abansDialegs = setDialegsFitxer([this](const QString &titol) {
            titolsDialegs << titol;
            return respostaDialeg;
        });
        abansPreguntes = setPreguntes([this](const QString &text, const QStringList &botons) {
            preguntes << text;
            if (respostes.empty()) {
                ADD_FAILURE() << "unexpected question: " << text.toStdString();
                return int(botons.size()) - 1;
            }
            const int r = respostes.front();
            respostes.pop_front();
            return r;
        });
        abansLinia = setDialegLinia(
            [this](const QString &, const QString &) { return std::optional(respostaLinia); });
        preferencies().remove(QStringLiteral("alumne/nom"));
    }
    void TearDown() override
    {
        preferencies().remove(QStringLiteral("alumne/nom"));
        setDialegLinia(std::move(abansLinia));
        setPreguntes(std::move(abansPreguntes));
        setDialegsFitxer(std::move(abansDialegs));
        EXPECT_TRUE(respostes.empty()) << "a question that was expected was not asked";
        FinestraProva::TearDown();
    }

    // The keys go to the main window, as after a click on its plot.
    void enfoca()
    {
        QApplication::setActiveWindow(w.get());
        w->activateWindow();
        w->superficie->setFocus();
        QCoreApplication::processEvents();
    }

    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier)
    {
        enfoca();
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : w.get(), k, m);
    }

    // The menu a key opens (Alt and its letter, or Alt+K for "Reptes"), open.
    QMenu *obreMenu(Qt::Key lletra)
    {
        tecla(lletra, Qt::AltModifier);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // An item clicked with the mouse in the menu that key opens; false when the menu did not open
    // or the item is not in it.
    bool clica(Qt::Key lletra, QAction *item)
    {
        QMenu *menu = obreMenu(lletra);
        if (!menu)
            return false;
        const QRect r = menu->actionGeometry(item);
        if (!r.isValid()) {
            menu->close();
            return false;
        }
        QTest::mouseMove(menu, r.center());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, r.center());
        // A click on a disabled item leaves the menu open.
        if (QWidget *obert = QApplication::activePopupWidget())
            obert->close();
        return true;
    }

    // A modal dialog that should not open: closed at once, and said so.
    void capDialeg()
    {
        QTimer::singleShot(0, w.get(), [this] {
            if (QWidget *d = QApplication::activeModalWidget()) {
                dialegObert = true;
                d->close();
            }
        });
    }

    // A prediction typed and checked with Enter, played to its end.
    void prediu(const QString &valor)
    {
        FinestraRepte *f = w->finestraRepte();
        if (!f->cmdComprova->isEnabled())
            QTest::mouseClick(f->cmdTornaAProvar, Qt::LeftButton);
        escriu(f->txtResposta, valor);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(w->intentEnCurs());
        ASSERT_TRUE(fins());
    }

    QTemporaryDir dir;
    QString respostaDialeg;
    QStringList titolsDialegs;
    std::deque<int> respostes;
    QStringList preguntes;
    QString respostaLinia;
    bool dialegObert = false;
    std::function<QString(const QString &)> abansDialegs;
    std::function<int(const QString &, const QStringList &)> abansPreguntes;
    RespostaLinia abansLinia;
};

const QString desaLleco = QStringLiteral("Desa la lliçó");

// The sequence that wrote over a teacher's file: a challenge lesson with notes opened with
// Ctrl+O, "Exemples → MCU vs MVHS", Ctrl+S. The example is no longer that lesson: the title
// loses the file's name, and Ctrl+S asks where to save; the teacher's file keeps its bytes.
TEST_F(Alumnat, AnExampleLeavesTheLessonsFileAndCtrlSAsksForAName)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    const QString cami = dir.filePath(QStringLiteral("professor.vtx"));
    escriuFitxer(cami, escriuLeccio(prediccio(false)));
    const QByteArray professor = contingut(cami);
    respostaDialeg = cami;
    tecla(Qt::Key_O);
    ASSERT_TRUE(w->repte());
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("professor.vtx")));
    ASSERT_EQ(missatges.size(), 1) << "the notes";

    ASSERT_TRUE(clica(Qt::Key_E, w->c.mnuEMVHS));
    EXPECT_FALSE(w->repte());
    EXPECT_EQ(w->c.lstTipusMov[0]->currentRow(), MCU);
    EXPECT_EQ(w->windowTitle(), titolFinestra);
    EXPECT_TRUE(w->leccioActual().notesText.isEmpty()) << "the notes were the lesson's";
    EXPECT_TRUE(preguntes.isEmpty()) << "nothing unsaved, no student mode: nothing to ask";

    titolsDialegs.clear();
    respostaDialeg.clear(); // the user cancels the save dialog
    tecla(Qt::Key_S);
    EXPECT_EQ(titolsDialegs, QStringList { desaLleco });
    EXPECT_EQ(contingut(cami), professor);
    // Saved where the user says, the file holds the example, not the challenge nor the notes.
    respostaDialeg = dir.filePath(QStringLiteral("mcu.vtx"));
    tecla(Qt::Key_S);
    EXPECT_EQ(contingut(cami), professor);
    const auto desada = llegeixLeccio(contingut(respostaDialeg));
    ASSERT_TRUE(std::holds_alternative<Leccio>(desada));
    EXPECT_FALSE(std::get<Leccio>(desada).repte);
    EXPECT_TRUE(std::get<Leccio>(desada).notesText.isEmpty());
    EXPECT_EQ(std::get<Leccio>(desada).objectes[0].tipus, MCU);
}

// With unsaved changes, an example first asks as closing does: "Cancel·la" stays on the lesson,
// "No desis" leaves it with the file as it was, "Desa" writes the changes to it first.
TEST_F(Alumnat, AnExampleAsksAboutUnsavedChangesFirst)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    const QString cami = dir.filePath(QStringLiteral("canvis.vtx"));
    for (int resposta : { 2, 1, 0 }) {
        SCOPED_TRACE(resposta);
        escriuFitxer(cami, escriuLeccio(tir()));
        const QByteArray professor = contingut(cami);
        ASSERT_TRUE(w->obreLeccio(cami));
        escriu(w->c.txtDades[2], QStringLiteral("12"));
        ASSERT_TRUE(w->isWindowModified());
        preguntes.clear();
        respostes = { resposta };
        ASSERT_TRUE(clica(Qt::Key_E, w->c.mnuExMUA));
        ASSERT_EQ(preguntes.size(), 1);
        EXPECT_TRUE(preguntes[0].contains(QStringLiteral("canvis.vtx")));
        if (resposta == 2) {
            EXPECT_EQ(w->c.txtDades[2]->text(), QStringLiteral("12")) << "stayed";
            EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("canvis.vtx")));
            EXPECT_EQ(contingut(cami), professor);
            continue;
        }
        EXPECT_EQ(w->c.txtDades[2]->text(), QStringLiteral("30")) << "the example";
        EXPECT_EQ(w->windowTitle(), titolFinestra);
        if (resposta == 1) {
            EXPECT_EQ(contingut(cami), professor);
        } else {
            const auto desada = llegeixLeccio(contingut(cami));
            ASSERT_TRUE(std::holds_alternative<Leccio>(desada));
            EXPECT_EQ(std::get<Leccio>(desada).objectes[0].parametres[2], QStringLiteral("12"));
        }
    }
}

// Student mode, from the lesson's own mark or from "velotrax --alumne FITXER": the challenge
// cannot be taken away or changed, leaving it is asked, "Desa" never writes the teacher's file
// and a copy keeps the challenge and the mode.
TEST_F(Alumnat, StudentModeKeepsTheChallengeAndTheTeachersFile)
{
    for (const bool ordres : { false, true }) {
        SCOPED_TRACE(ordres ? "velotrax --alumne" : "the lesson's mark");
        const QString cami = dir.filePath(QStringLiteral("classe%1.vtx").arg(ordres));
        escriuFitxer(cami, escriuLeccio(prediccio(!ordres)));
        const QByteArray professor = contingut(cami);
        w = std::make_unique<FrmPrincipal>();
        missatges.clear();
        preguntes.clear();
        respostes.clear();
        if (ordres)
            w->setLeccioInicial(cami, {}, true);
        ASSERT_NO_FATAL_FAILURE(mostra());
        QCoreApplication::processEvents();
        if (!ordres) {
            respostaDialeg = cami;
            tecla(Qt::Key_O);
        }
        ASSERT_TRUE(w->repte());
        ASSERT_TRUE(w->modeAlumne());

        // "Treu el repte" and "Crea un repte..." are off: neither their keys nor a click do
        // anything, and no dialog opens.
        QMenu *reptes = obreMenu(Qt::Key_K);
        ASSERT_EQ(reptes, w->menus.mnuReptes);
        EXPECT_FALSE(w->menus.mnuRTreu->isEnabled());
        EXPECT_FALSE(w->menus.mnuRCrea->isEnabled());
        EXPECT_TRUE(w->menus.mnuRMostra->isEnabled());
        capDialeg();
        QTest::keyClick(reptes, Qt::Key_R);
        if (QWidget *obert = QApplication::activePopupWidget())
            obert->close();
        capDialeg();
        reptes = obreMenu(Qt::Key_K);
        ASSERT_TRUE(reptes);
        QTest::keyClick(reptes, Qt::Key_C);
        if (QWidget *obert = QApplication::activePopupWidget())
            obert->close();
        EXPECT_TRUE(clica(Qt::Key_K, w->menus.mnuRTreu));
        QCoreApplication::processEvents();
        EXPECT_FALSE(dialegObert);
        EXPECT_TRUE(w->repte());
        EXPECT_TRUE(preguntes.isEmpty()) << preguntes.join(u'|').toStdString();

        // An example and Ctrl+O ask first; "Cancel·la" stays, and no file dialog opens.
        respostes = { 1 };
        ASSERT_TRUE(clica(Qt::Key_E, w->c.mnuEMVHS));
        ASSERT_EQ(preguntes.size(), 1);
        EXPECT_TRUE(preguntes[0].contains(QStringLiteral("exemple")));
        EXPECT_TRUE(w->repte());
        EXPECT_TRUE(w->windowTitle().contains(QFileInfo(cami).fileName()));
        titolsDialegs.clear();
        respostes = { 1 };
        tecla(Qt::Key_O);
        EXPECT_EQ(preguntes.size(), 2);
        EXPECT_TRUE(titolsDialegs.isEmpty());
        // Leaving for a file the student then does not choose leaves the challenge on.
        respostes = { 0 };
        respostaDialeg.clear();
        tecla(Qt::Key_O);
        EXPECT_EQ(titolsDialegs, QStringList { QStringLiteral("Obre una lliçó") });
        EXPECT_TRUE(w->repte());
        // A recent lesson asks the same.
        const QList<QAction *> recents = w->menus.mnuFRecents->actions();
        ASSERT_FALSE(recents.isEmpty());
        respostes = { 1 };
        recents.first()->trigger();
        EXPECT_EQ(preguntes.size(), 4);
        EXPECT_TRUE(w->repte());

        // A played attempt changes nothing of this.
        ASSERT_NO_FATAL_FAILURE(prediu(QStringLiteral("40")));
        EXPECT_FALSE(w->menus.mnuRTreu->isEnabled());

        // Closing with a change ("Cambra Lenta", Alt+N, L) asks; its "Desa" asks where, and the
        // teacher's file chosen there is refused: the window stays, the file whole.
        QMenu *opcions = obreMenu(Qt::Key_N);
        ASSERT_TRUE(opcions);
        QTest::keyClick(opcions, Qt::Key_L);
        ASSERT_TRUE(w->isWindowModified());
        respostes = { 0 };
        respostaDialeg = cami;
        EXPECT_FALSE(w->close());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(contingut(cami), professor);

        // Ctrl+S asks where, like Ctrl+Shift+S; neither writes over the teacher's file, even
        // when it is chosen in the dialog.
        titolsDialegs.clear();
        missatges.clear();
        respostaDialeg = cami;
        tecla(Qt::Key_S);
        tecla(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(titolsDialegs, (QStringList { desaLleco, desaLleco }));
        EXPECT_EQ(missatges.size(), 2);
        EXPECT_TRUE(missatges.value(0).contains(QStringLiteral("Desa'n una còpia")));
        EXPECT_EQ(contingut(cami), professor);
        EXPECT_TRUE(darrerLlocDialeg().endsWith(QStringLiteral("-alumne.vtx")))
            << darrerLlocDialeg().toStdString();

        // A copy keeps the challenge and the mode; "Desa" then writes the copy.
        const QString copia = dir.filePath(QStringLiteral("copia%1.vtx").arg(ordres));
        respostaDialeg = copia;
        tecla(Qt::Key_S);
        EXPECT_EQ(contingut(cami), professor);
        const auto desada = llegeixLeccio(contingut(copia));
        ASSERT_TRUE(std::holds_alternative<Leccio>(desada));
        ASSERT_TRUE(std::get<Leccio>(desada).repte);
        EXPECT_TRUE(std::get<Leccio>(desada).repte->alumne);
        EXPECT_EQ(std::get<Leccio>(desada).repte->pregunta, w->repte()->pregunta);
        EXPECT_TRUE(w->windowTitle().contains(QFileInfo(copia).fileName()));
        titolsDialegs.clear();
        tecla(Qt::Key_S);
        EXPECT_TRUE(titolsDialegs.isEmpty()) << "the student's own copy is written in place";

        // Leaving for an example when the student says so; the teacher's file is still whole.
        preguntes.clear();
        respostes = { 0 };
        ASSERT_TRUE(clica(Qt::Key_E, w->c.mnuExMUA));
        EXPECT_EQ(preguntes.size(), 1);
        EXPECT_FALSE(w->repte());
        EXPECT_EQ(w->windowTitle(), titolFinestra);
        EXPECT_TRUE(w->menus.mnuRCrea->isEnabled());
        EXPECT_EQ(contingut(cami), professor);
    }
}

// Outside student mode "Treu el repte" asks; once taken away, the window stands at time 0 with
// the objects where the laws put them then, and nothing is written.
TEST_F(Alumnat, TakingAChallengeAwayAsksTheTeacherFirst)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    const QString cami = dir.filePath(QStringLiteral("treu.vtx"));
    escriuFitxer(cami, escriuLeccio(prediccio(false)));
    const QByteArray professor = contingut(cami);
    ASSERT_TRUE(w->obreLeccio(cami));
    EXPECT_FALSE(w->modeAlumne());
    EXPECT_TRUE(w->menus.mnuRCrea->isEnabled());
    ASSERT_NO_FATAL_FAILURE(prediu(QStringLiteral("41")));
    ASSERT_GT(w->model.sim.t, 4);
    // Outside student mode, opening another lesson does not ask about the challenge.
    respostaDialeg.clear();
    tecla(Qt::Key_O);
    EXPECT_EQ(titolsDialegs, QStringList { QStringLiteral("Obre una lliçó") });
    EXPECT_TRUE(preguntes.isEmpty());

    respostes = { 1 };
    QMenu *reptes = obreMenu(Qt::Key_K);
    ASSERT_TRUE(reptes);
    QTest::keyClick(reptes, Qt::Key_R);
    ASSERT_EQ(preguntes.size(), 1);
    EXPECT_TRUE(preguntes[0].contains(QStringLiteral("treure el repte")));
    EXPECT_TRUE(w->repte()) << "Cancel·la";
    EXPECT_EQ(w->registreIntents().llista().size(), 1u);

    respostes = { 0 };
    ASSERT_TRUE(clica(Qt::Key_K, w->menus.mnuRTreu));
    EXPECT_EQ(preguntes.size(), 2);
    EXPECT_FALSE(w->repte());
    EXPECT_TRUE(w->registreIntents().buit()) << "the attempts end with the challenge";
    EXPECT_EQ(w->model.sim.t, 0);
    EXPECT_EQ(w->model.actual[1].x, 0);
    EXPECT_EQ(w->model.actual[1].y, 0);
    EXPECT_EQ(w->c.txtValors[1]->text(), QStringLiteral("vy= 20,0 m/s"));
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(contingut(cami), professor);
}

// Three attempts on the worksheet: the question, what is asked, the three predictions, the
// exact value and the verdicts, with the student's name typed once on every page; and the same
// attempts as CSV in both conventions of the data's.
TEST_F(Alumnat, TheAttemptsReachTheWorksheetAndTheCsv)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    const QString cami = dir.filePath(QStringLiteral("tres.vtx"));
    escriuFitxer(cami, escriuLeccio(prediccio(true)));
    ASSERT_TRUE(w->obreLeccio(cami));
    for (const char *p : { "38,5", "40,8", "45" })
        ASSERT_NO_FATAL_FAILURE(prediu(QString::fromLatin1(p)));
    const std::vector<IntentRepte> &intents = w->registreIntents().llista();
    ASSERT_EQ(intents.size(), 3u);
    EXPECT_NEAR(*intents[0].diferencia, 38.5 - 400 / 9.8, 1e-6) << "below: negative";
    EXPECT_NEAR(*intents[2].diferencia, 45 - 400 / 9.8, 1e-6);

    // The name, typed once in "Fitxer → Nom de l'alumne..." (Alt+T, A).
    respostaLinia = QStringLiteral("Maria Puig");
    QMenu *fitxer = obreMenu(Qt::Key_T);
    ASSERT_TRUE(fitxer);
    QTest::keyClick(fitxer, Qt::Key_A);
    EXPECT_EQ(FrmPrincipal::nomAlumne(), QStringLiteral("Maria Puig"));

    respostaDialeg = dir.filePath(QStringLiteral("full.pdf"));
    tecla(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    const QString text = textPdf(respostaDialeg);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
    for (const char *s : { "A quina x tornarà a terra?", "Es demana la posició x de l'objecte 1",
             "La meva predicció i el meu raonament", "Intents", "Predicció (m)", "Valor exacte (m)",
             "38,50", "40,80", "45,00", "40,82", "A prop", "Molt bé!", "Lluny", "-2,32", "4,18",
             "Tir des de terra" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    const QStringList pagines = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pagines.size(), 4);
    for (qsizetype n = 0; n < pagines.size(); ++n)
        EXPECT_TRUE(pagines[n].contains(QStringLiteral("Maria Puig"))) << "page " << n + 1;
    // The challenge begins on page 1, under the plot, rather than leave half of it empty.
    EXPECT_TRUE(pagines[0].contains(QStringLiteral("A quina x tornarà a terra?")))
        << "under the plot";

    // "Anàlisi → Exporta els intents": Catalan (Alt+S, I) and with a decimal point (Alt+S, P).
    struct Cas
    {
        Qt::Key tecla;
        QChar sep;
        const char *prediccio;
        bool marca;
    };
    for (const Cas &c :
        { Cas { Qt::Key_I, u';', "38,5", true }, Cas { Qt::Key_P, u',', "38.5", false } }) {
        SCOPED_TRACE(c.prediccio);
        respostaDialeg = dir.filePath(QStringLiteral("intents-%1.csv").arg(c.marca));
        QMenu *analisi = obreMenu(Qt::Key_S);
        ASSERT_TRUE(analisi);
        EXPECT_EQ(analisi->actions().last(), w->menus.mnuAIntentsSimple) << "at the menu's end";
        QTest::keyClick(analisi, c.tecla);
        const QByteArray dades = contingut(respostaDialeg);
        EXPECT_EQ(dades.startsWith("\xEF\xBB\xBF"), c.marca);
        const QStringList files = QString::fromUtf8(dades)
                                      .remove(QChar(0xFEFF))
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(files.size(), 4);
        EXPECT_EQ(files[0].split(c.sep),
            (QStringList { QStringLiteral("Intent"), QStringLiteral("Hora"),
                QStringLiteral("Predicció (m)"), QStringLiteral("Valor exacte (m)"),
                QStringLiteral("Diferència (m)"), QStringLiteral("Veredicte") }));
        const QStringList primer = files[1].split(c.sep);
        ASSERT_EQ(primer.size(), 6) << files[1].toStdString();
        EXPECT_EQ(primer[0], QStringLiteral("1"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"))
                        .match(primer[1])
                        .hasMatch())
            << primer[1].toStdString();
        EXPECT_EQ(primer[2], QString::fromLatin1(c.prediccio));
        EXPECT_TRUE(primer[3].startsWith(
            c.marca ? QStringLiteral("40,81632653") : QStringLiteral("40.81632653")))
            << primer[3].toStdString();
        EXPECT_TRUE(primer[4].startsWith(u'-'));
        EXPECT_EQ(primer[5], QStringLiteral("A prop"));
        EXPECT_EQ(files[3].split(c.sep).value(5), QStringLiteral("Lluny"));
    }
}

// What a challenge hides stays off paper while an attempt runs: with the graphs and the
// readouts hidden (the exports not), the worksheet has no graphs and no table of values, and
// the data's CSV is off, until the attempt ends.
TEST_F(Alumnat, TheWorksheetKeepsBackWhatTheChallengeHides)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    std::array<bool, Repte::nAmagables> amaga {};
    amaga[Repte::Grafiques] = amaga[Repte::Lectures] = true;
    w->aplicaLeccio(prediccio(true, amaga));
    escriu(w->finestraRepte()->txtResposta, QStringLiteral("40"));
    QTest::mouseClick(w->finestraRepte()->cmdComprova, Qt::LeftButton);
    for (int n = 0; n < 20; ++n)
        tic();
    QTest::mouseClick(w->c.cmdPausa, Qt::LeftButton);
    ASSERT_TRUE(w->intentEnCurs());
    EXPECT_FALSE(w->menus.mnuFCsvCatala->isEnabled());
    EXPECT_FALSE(w->menus.mnuFCsvSimple->isEnabled());
    ASSERT_TRUE(w->menus.mnuFPdf->isEnabled());
    respostaDialeg = dir.filePath(QStringLiteral("amagat.pdf"));
    tecla(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QString text = textPdf(respostaDialeg);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("A quina x tornarà a terra?")));
    EXPECT_FALSE(text.contains(QStringLiteral("Gràfiques en funció del temps")));
    EXPECT_FALSE(text.contains(QStringLiteral("Taula de dades")));

    QTest::mouseClick(w->c.cmdComenca, Qt::LeftButton);
    ASSERT_TRUE(fins());
    EXPECT_TRUE(w->menus.mnuFCsvCatala->isEnabled());
    tecla(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    text = textPdf(respostaDialeg);
    EXPECT_TRUE(text.contains(QStringLiteral("Gràfiques en funció del temps")));
    EXPECT_TRUE(text.contains(QStringLiteral("Taula de dades")));
    EXPECT_TRUE(text.contains(QStringLiteral("Resultat de l'últim intent")));
}

// Notes of 32,400 characters flow over several pages and end on paper; a word longer than a
// line is broken at the edge and never passes it.
TEST_F(Alumnat, LongNotesFlowOverPagesAndALongWordWraps)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    Leccio l = tir();
    l.notesTitol = QStringLiteral("Notes llargues");
    QString text;
    for (int n = 0; text.size() + 8 + 9 <= 32400; ++n)
        text += QStringLiteral("mot%1 ").arg(n, 4, 10, QChar(u'0'));
    text += QStringLiteral("darrermot");
    ASSERT_LE(text.size(), 32400);
    ASSERT_GE(text.size(), 32390);
    l.notesText = text;
    w->aplicaLeccio(l);
    respostaDialeg = dir.filePath(QStringLiteral("notes.pdf"));
    tecla(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    const QString llegit = textPdf(respostaDialeg);
    ASSERT_FALSE(llegit.isEmpty());
    EXPECT_TRUE(llegit.contains(QStringLiteral("darrermot")));
    EXPECT_TRUE(llegit.contains(QStringLiteral("mot2000")));
    // The plot, the graphs, then the notes: more than one page of them.
    EXPECT_GE(llegit.count(u'\f'), 2 + 3) << "notes on several pages";

    // A word of 3000 letters: every letter on the page, none beyond its right edge.
    l.notesText = QStringLiteral("Abans ") + QString(3000, u'Z') + QStringLiteral(" després");
    w->aplicaLeccio(l);
    tecla(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(textPdf(respostaDialeg).count(u'Z'), 3000);
    const QString caixes = textPdf(respostaDialeg, { QStringLiteral("-bbox") });
    const QRegularExpression pagina(QStringLiteral("<page width=\"([0-9.]+)\""));
    const QRegularExpression paraula(QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>Z+<"));
    const double ample = pagina.match(caixes).captured(1).toDouble();
    ASSERT_GT(ample, 0);
    int trossos = 0;
    for (auto m = paraula.globalMatch(caixes); m.hasNext();) {
        ++trossos;
        EXPECT_LE(m.next().captured(1).toDouble(), ample);
    }
    EXPECT_GT(trossos, 3) << "the word is broken over lines";
}

// A table as CSV: numbers in the convention's form, an empty cell empty, a text quoted only
// where it holds the separator, a quote or a line break.
TEST(TaulaCsv, TextsThatWouldBreakARowAreQuoted)
{
    const QStringList capcalera { QStringLiteral("Nom"), QStringLiteral("x (m)"),
        QStringLiteral("Nota; \"final\"") };
    const std::vector<std::vector<CelaCsv>> files {
        { QStringLiteral("a,b"), -0.1, QStringLiteral("Molt bé!") },
        { QStringLiteral("a;b"), CelaCsv(), QStringLiteral("dues\nlínies") },
    };
    EXPECT_EQ(csvTaula(capcalera, files, ConvencioCsv::Catalana),
        QByteArray("\xEF\xBB\xBFNom;x (m);\"Nota; \"\"final\"\"\"\r\n"
                   "a,b;-0,1;Molt b\xC3\xA9!\r\n"
                   "\"a;b\";;\"dues\nl\xC3\xADnies\"\r\n"));
    EXPECT_EQ(csvTaula(capcalera, files, ConvencioCsv::Simple),
        QByteArray("Nom,x (m),\"Nota; \"\"final\"\"\"\r\n"
                   "\"a,b\",-0.1,Molt b\xC3\xA9!\r\n"
                   "a;b,,\"dues\nl\xC3\xADnies\"\r\n"));
}

// The teacher's check box marks the challenge for students; the command line's --alumne is
// read without starting anything else.
TEST_F(Alumnat, TheDialogAndTheCommandLineSetStudentMode)
{
    DialegRepte d(tir());
    d.txtPregunta->setPlainText(QStringLiteral("On cau?"));
    ASSERT_TRUE(d.chkAlumne);
    EXPECT_FALSE(d.chkAlumne->isChecked());
    auto r = d.repte();
    ASSERT_TRUE(std::holds_alternative<Repte>(r));
    EXPECT_FALSE(std::get<Repte>(r).alumne);
    d.chkAlumne->setChecked(true);
    r = d.repte();
    ASSERT_TRUE(std::holds_alternative<Repte>(r));
    EXPECT_TRUE(std::get<Repte>(r).alumne);
    // A challenge for students opens the dialog with the box ticked.
    Leccio l = prediccio(true);
    DialegRepte e(l);
    EXPECT_TRUE(e.chkAlumne->isChecked());

    QByteArray arg0 = "velotrax", arg1 = "--alumne", arg2 = "classe.vtx";
    char *argv[] = { arg0.data(), arg1.data(), arg2.data(), nullptr };
    int argc = 3, codi = -1;
    const std::optional<LiniaOrdres> o = llegeixLiniaOrdres(argc, argv, codi);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->alumne);
    EXPECT_EQ(o->fitxer, QStringLiteral("classe.vtx"));
    char *sol[] = { arg0.data(), arg2.data(), nullptr };
    argc = 2;
    const std::optional<LiniaOrdres> p = llegeixLiniaOrdres(argc, sol, codi);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->alumne);
}

} // namespace
