// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// Lesson files through the window: saved from the controls, opened into them, and every way
// that can fail.
#include "finestra_prova.h"
#include "ui/linia_ordres.h"

#include "leccio/leccio.h"
#include "run/botons.h"
#include "run/estats.h"
#include "toolkit/dialegs.h"
#include "ui/preferencies.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>

namespace {

class Leccions : public FinestraProva
{
protected:
    void SetUp() override
    {
        FinestraProva::SetUp();
        abansDialegs = setDialegsFitxer([this](const QString &titol) {
            titolsDialegs << titol;
            return respostaDialeg;
        });
    }
    void TearDown() override
    {
        setDialegsFitxer(std::move(abansDialegs));
        FinestraProva::TearDown();
    }

    // What the user sees of a set-up beyond the lesson record itself.
    struct Vista
    {
        double dt;
        bool objecte2, valors2, pausa;
        bool marques[9];
        bool operator==(const Vista &) const = default;
    };
    Vista vista() const
    {
        const Controls &c = w->c;
        return { w->model.sim.dt, c.FraParametres[1]->isVisibleTo(w.get()),
            c.txtValors[2]->isVisibleTo(w.get()), c.txtPausa->isVisibleTo(w.get()),
            { c.mnuVPosicio->isChecked(), c.mnuVVelocitat->isChecked(),
                c.mnuVAcceleracio->isChecked(), c.mnuVNo->isChecked(), c.mnuComponents->isChecked(),
                c.mnuVTraca->isChecked(), c.mnuOCentra->isChecked(), c.mnuO1Objecte->isChecked(),
                c.mnuO2Objectes->isChecked() } };
    }

    QTemporaryDir dir;
    QString respostaDialeg;
    QStringList titolsDialegs;
    std::function<QString(const QString &)> abansDialegs;
};

Leccio llarga()
{
    Leccio l;
    l.dosObjectes = true;
    l.objectes[0] = { MCUA, { "20", "0", "15", "0", "0", "0,05" }, true, true, true };
    l.objectes[1] = { MUA, { "0", "25", "3 m/s", "", "1", "0" }, false, true, false };
    l.valors = ModeValors::Acceleracio;
    l.components = l.traca = l.centra = l.cambraLenta = l.tempsInvertit = true;
    l.pausa = VariablePausa::Y;
    l.valorPausa = QStringLiteral("10");
    return l;
}

// Applied to the window and read back, then saved and opened in another window: every field
// and what it shows are the same, and the program is stopped at 0 on a plot with only the axes.
TEST_F(Leccions, EverySetUpRoundTripsThroughTheWindowAndAFile)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    std::vector<Leccio> casos = { Leccio {}, llarga() };
    {
        Leccio l;
        l.objectes[0] = { Lliure, {}, false, true, false };
        l.valors = ModeValors::Posicio;
        l.cambraLenta = true;
        l.pausa = VariablePausa::Temps;
        l.valorPausa = QStringLiteral("no és un nombre");
        casos.push_back(l);
    }
    for (size_t n = 0; n < casos.size(); ++n) {
        SCOPED_TRACE(n);
        w->aplicaLeccio(casos[n]);
        EXPECT_EQ(w->leccioActual(), casos[n]);
        const Vista v = vista();
        const QString cami = dir.filePath(QStringLiteral("l%1.vtx").arg(n));
        ASSERT_TRUE(w->desaLeccio(cami));

        FrmPrincipal altra;
        altra.showNormal();
        altra.setGeometry(w->geometry());
        QCoreApplication::processEvents();
        // Something under way in the other window first: the lesson ends it.
        altra.mnuExMUA_Click();
        Timer1_Timer(altra.ctx);
        missatges.clear();
        ASSERT_TRUE(altra.obreLeccio(cami));
        EXPECT_EQ(altra.leccioActual(), casos[n]);
        EXPECT_EQ(estatExecucio(altra.c), EstatExecucio::Aturat);
        EXPECT_EQ(altra.model.sim.t, 0);
        EXPECT_NEAR(altra.model.sim.dt, v.dt, 1e-15);
        EXPECT_EQ(altra.c.FraParametres[1]->isVisibleTo(&altra), v.objecte2);
        EXPECT_EQ(altra.c.txtPausa->isVisibleTo(&altra), v.pausa);
        EXPECT_TRUE(missatges.isEmpty()) << missatges.join(u'|').toStdString();
        const QImage vist = altra.superficie->imatge().copy();
        altra.superficie->Cls();
        DibuixaEixos(altra.ctx);
        EXPECT_EQ(diferents(vist, altra.superficie->imatge()), 0) << "only the axes";
        altra.close();
    }
}

// The three built-in lessons, saved and opened again, give the set-up of their menu items,
// and then the same picture at every tick.
TEST_F(Leccions, BuiltInLessonsSavedAndOpenedGiveTheSameSetUpAndPictures)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    void (FrmPrincipal::*exemples[3])() = { &FrmPrincipal::mnuExMRU_Click,
        &FrmPrincipal::mnuExMUA_Click, &FrmPrincipal::mnuEMVHS_Click };
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        (w.get()->*exemples[n])();
        const Leccio l = w->leccioActual();
        const Vista v = vista();
        const QString cami = dir.filePath(QStringLiteral("exemple%1.vtx").arg(n));
        ASSERT_TRUE(w->desaLeccio(cami));
        cmdPara_Click(w->ctx);

        FrmPrincipal altra;
        altra.showNormal();
        altra.setGeometry(w->geometry());
        QCoreApplication::processEvents();
        ASSERT_TRUE(altra.obreLeccio(cami));
        EXPECT_EQ(altra.leccioActual(), l);
        EXPECT_NEAR(altra.model.sim.dt, v.dt, 1e-15);
        EXPECT_EQ(altra.c.FraParametres[1]->isVisibleTo(&altra), v.objecte2);
        EXPECT_EQ(altra.c.txtValors[2]->isVisibleTo(&altra), v.valors2);

        // A fresh window running the menu item and one started on the lesson by the start
        // button: the same picture at every tick.
        FrmPrincipal menu;
        menu.showNormal();
        menu.setGeometry(w->geometry());
        QCoreApplication::processEvents();
        (menu.*exemples[n])();
        cmdComenca_Click(altra.ctx);
        for (int t = 0; t < 30; ++t) {
            Timer1_Timer(menu.ctx);
            Timer1_Timer(altra.ctx);
            ASSERT_EQ(diferents(menu.superficie->imatge(), altra.superficie->imatge()), 0)
                << "tick " << t;
        }
        menu.close();
        altra.close();
    }
}

TEST_F(Leccions, ABadFileChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->mnuEMVHS_Click();
    tick();
    tick();
    cmdPausa_Click(w->ctx);
    missatges.clear();
    const Leccio abans = w->leccioActual();
    const QImage imatgeAbans = imatge();
    const double t = w->model.sim.t;
    const QString dolent = dir.filePath(QStringLiteral("dolent.vtx"));
    escriuFitxer(dolent, escriuLeccio(llarga()).replace("\"MUA\"", "\"MXX\""));

    for (const QString &cami :
        { dolent, dir.filePath(QStringLiteral("no_hi_es.vtx")), dir.path() }) {
        SCOPED_TRACE(cami.toStdString());
        missatges.clear();
        EXPECT_FALSE(w->obreLeccio(cami));
        ASSERT_EQ(missatges.size(), 1);
        EXPECT_TRUE(missatges[0].contains(QDir::toNativeSeparators(cami)));
        EXPECT_EQ(w->leccioActual(), abans);
        EXPECT_EQ(diferents(imatge(), imatgeAbans), 0);
        EXPECT_EQ(w->model.sim.t, t);
        EXPECT_EQ(estatExecucio(w->c), EstatExecucio::Pausat);
    }
    EXPECT_TRUE(missatges.value(0).contains(QStringLiteral("és una carpeta")));
}

// A save that fails (here the file-size limit stands in for a full disk) leaves the old file
// as it was, byte for byte, and says why; so does a folder that is gone.
TEST_F(Leccions, AFailedSaveLeavesTheOldFileUntouched)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    const QString cami = dir.filePath(QStringLiteral("vella.vtx"));
    const QByteArray vella = "{\"una lliçó\": \"vella\"}\n";
    escriuFitxer(cami, vella);

    rlimit abans {};
    getrlimit(RLIMIT_FSIZE, &abans);
    const auto senyal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit petit = abans;
    petit.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &petit);
    const bool desat = w->desaLeccio(cami);
    setrlimit(RLIMIT_FSIZE, &abans);
    std::signal(SIGXFSZ, senyal);

    EXPECT_FALSE(desat);
    EXPECT_EQ(contingut(cami), vella);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("vella.vtx") })
        << "no half-written file is left behind";
    ASSERT_EQ(missatges.size(), 1);
    EXPECT_TRUE(missatges[0].contains(QDir::toNativeSeparators(cami)));
    EXPECT_TRUE(missatges[0].contains(QStringLiteral("no ha canviat")));

    missatges.clear();
    const QString perduda = dir.filePath(QStringLiteral("no/hi/es/l.vtx"));
    EXPECT_FALSE(w->desaLeccio(perduda));
    ASSERT_EQ(missatges.size(), 1);
    EXPECT_TRUE(missatges[0].contains(QStringLiteral("la carpeta no existeix")));
    EXPECT_FALSE(QFile::exists(perduda));
}

// The menu: saving while a run is under way pauses it first; "Desa" then writes where the
// lesson was saved; the lesson is remembered among the recent ones.
TEST_F(Leccions, TheMenuPausesSavesOpensAndRemembers)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->c.cmdComenca->click();
    tick();
    respostaDialeg = dir.filePath(QStringLiteral("menu.vtx"));
    w->menus.mnuFDesaCom->trigger();
    EXPECT_EQ(estatExecucio(w->c), EstatExecucio::Pausat);
    EXPECT_EQ(titolsDialegs, QStringList { QStringLiteral("Desa la lliçó") });
    EXPECT_EQ(llegeixLeccio(contingut(respostaDialeg)).index(), 0u);

    w->c.txtDades[2]->setText(QStringLiteral("7"));
    w->menus.mnuFDesa->trigger();
    EXPECT_EQ(titolsDialegs.size(), 1) << "no dialog for a lesson that has a file";
    const auto desada = llegeixLeccio(contingut(respostaDialeg));
    ASSERT_EQ(desada.index(), 0u);
    EXPECT_EQ(std::get<Leccio>(desada).objectes[0].parametres[2], QStringLiteral("7"));
    EXPECT_EQ(w->leccionsRecents().value(0), QFileInfo(respostaDialeg).absoluteFilePath());

    w->c.txtDades[2]->setText(QStringLiteral("1"));
    ASSERT_FALSE(w->model.registre.buit());
    w->menus.mnuFObre->trigger();
    EXPECT_EQ(w->c.txtDades[2]->text(), QStringLiteral("7"));
    EXPECT_TRUE(w->model.registre.buit()) << "the old run's data go with it";
    EXPECT_EQ(titolsDialegs.last(), QStringLiteral("Obre una lliçó"));
    // The recent lessons are in the menu of a window made later.
    FrmPrincipal altra;
    const QList<QAction *> recents = altra.menus.mnuFRecents->actions();
    ASSERT_FALSE(recents.isEmpty());
    EXPECT_EQ(recents[0]->toolTip(),
        QDir::toNativeSeparators(QFileInfo(respostaDialeg).absoluteFilePath()));
    EXPECT_TRUE(missatges.isEmpty()) << missatges.join(u'|').toStdString();
}

// "velotrax FITXER": the lesson opens once the splash has gone.
TEST_F(Leccions, ALessonNamedOnTheCommandLineOpensAfterTheSplash)
{
    const QString cami = dir.filePath(QStringLiteral("ordres.vtx"));
    escriuFitxer(cami, escriuLeccio(llarga()));
    w->setLeccioInicial(cami);
    QCoreApplication::processEvents();
    EXPECT_NE(w->leccioActual(), llarga()) << "not before the splash has gone";
    ASSERT_NO_FATAL_FAILURE(mostra());
    QCoreApplication::processEvents();
    EXPECT_EQ(w->leccioActual(), llarga());
    EXPECT_TRUE(missatges.isEmpty());
}

// A name that is not valid text (a file copied from an old system) opens by its bytes, from the
// command line; "Desa" then asks where to write, for that name cannot be written back.
TEST_F(Leccions, ANameThatIsNotTextOpensFromTheCommandLine)
{
    const QByteArray nom = QFile::encodeName(dir.path()) + "/lli\xe7\xf3.vtx";
    {
        QFile f;
        ASSERT_TRUE(f.open(
            ::fopen(nom.constData(), "wb"), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        f.write(escriuLeccio(llarga()));
    }
    QByteArray arg0 = "velotrax";
    QByteArray arg1 = nom;
    char *argv[] = { arg0.data(), arg1.data(), nullptr };
    int argc = 2, codi = -1;
    const std::optional<LiniaOrdres> ordres = llegeixLiniaOrdres(argc, argv, codi);
    ASSERT_TRUE(ordres);
    EXPECT_EQ(ordres->fitxerNatiu, nom);
    w->setLeccioInicial(ordres->fitxer, ordres->fitxerNatiu);
    ASSERT_NO_FATAL_FAILURE(mostra());
    QCoreApplication::processEvents();
    EXPECT_EQ(w->leccioActual(), llarga());
    EXPECT_TRUE(missatges.isEmpty()) << missatges.join(u'|').toStdString();
    respostaDialeg.clear();
    titolsDialegs.clear();
    w->menus.mnuFDesa->trigger();
    EXPECT_EQ(titolsDialegs.size(), 1) << "asks where";
}

// Saving says the old file stays only when there was one.
TEST_F(Leccions, AFailedSaveMentionsTheOldFileOnlyWhenThereWasOne)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    const QString perduda = dir.filePath(QStringLiteral("no/hi/es/l.vtx"));
    EXPECT_FALSE(w->desaLeccio(perduda));
    ASSERT_EQ(missatges.size(), 1);
    EXPECT_FALSE(missatges[0].contains(QStringLiteral("no ha canviat")))
        << missatges[0].toStdString();
    // A box holding what a lesson may not carry is not written into a file that would not open.
    missatges.clear();
    const QString cami = dir.filePath(QStringLiteral("control.vtx"));
    w->c.txtDades[0]->setText(QStringLiteral("1\u202E2"));
    EXPECT_FALSE(w->desaLeccio(cami));
    ASSERT_EQ(missatges.size(), 1);
    EXPECT_TRUE(missatges[0].contains(QStringLiteral("caràcters de control")))
        << missatges[0].toStdString();
    EXPECT_FALSE(QFile::exists(cami));
}

// The longest text a lesson may carry, in characters that take two UTF-16 units each, opens
// whole in its box.
TEST_F(Leccions, TheLongestTextOfWideCharactersOpensWhole)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    Leccio l = llarga();
    QString emoji;
    for (int n = 0; n < textMaximLeccio; ++n)
        emoji += QStringLiteral("\U0001F600");
    l.objectes[0].parametres[4] = emoji;
    const QString cami = dir.filePath(QStringLiteral("llarga.vtx"));
    escriuFitxer(cami, escriuLeccio(l));
    ASSERT_TRUE(w->obreLeccio(cami)) << missatges.join(u'|').toStdString();
    EXPECT_EQ(w->c.txtDades[4]->text().size(), emoji.size());
}

// The save dialogs open in the folder last used for that kind of file (else the documents folder
// if there is one, else home) with a name: the lesson's, else "velotrax" and the date.
TEST_F(Leccions, SaveDialogsSuggestAFolderAndAName)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    for (const char *tipus : { "leccio", "dades", "imatge", "pdf" })
        preferencies().remove(QStringLiteral("dialegs/") + QString::fromLatin1(tipus));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString carpeta = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    const QString avui = QDate::currentDate().toString(Qt::ISODate);
    w->c.cmdComenca->click();
    tick();
    respostaDialeg.clear();
    w->menus.mnuFCsvCatala->trigger();
    EXPECT_EQ(
        darrerLlocDialeg(), QDir(carpeta).filePath(QStringLiteral("velotrax-%1.csv").arg(avui)));

    // Chosen once in a folder, the next dialog of that kind opens there; another kind does not.
    respostaDialeg = dir.filePath(QStringLiteral("dades.csv"));
    w->menus.mnuFCsvSimple->trigger();
    ASSERT_TRUE(QFile::exists(respostaDialeg));
    respostaDialeg.clear();
    w->menus.mnuFCsvCatala->trigger();
    EXPECT_EQ(
        darrerLlocDialeg(), QDir(dir.path()).filePath(QStringLiteral("velotrax-%1.csv").arg(avui)));
    w->menus.mnuFImatge->trigger();
    EXPECT_EQ(
        darrerLlocDialeg(), QDir(carpeta).filePath(QStringLiteral("velotrax-%1.png").arg(avui)));

    // With a lesson, its name.
    const QString leccio = dir.filePath(QStringLiteral("tir.vtx"));
    ASSERT_TRUE(w->desaLeccio(leccio));
    w->menus.mnuFPdf->trigger();
    EXPECT_TRUE(darrerLlocDialeg().endsWith(QStringLiteral("/tir.pdf")))
        << darrerLlocDialeg().toStdString();
    for (const char *tipus : { "leccio", "dades", "imatge", "pdf" })
        preferencies().remove(QStringLiteral("dialegs/") + QString::fromLatin1(tipus));
}

// The real file dialogs for lessons offer lesson files first and every file second.
TEST_F(Leccions, TheLessonDialogsFilterLessonFiles)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    auto abans = setDialegsFitxer({});
    for (QAction *a : { w->menus.mnuFObre, w->menus.mnuFDesaCom }) {
        SCOPED_TRACE(a->text().toStdString());
        QStringList filtres;
        QString triat;
        QTimer::singleShot(0, w.get(), [&] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!d)
                return;
            filtres = d->nameFilters();
            triat = d->selectedNameFilter();
            d->reject();
        });
        a->trigger();
        EXPECT_EQ(filtres,
            (QStringList { QStringLiteral("Lliçons de Velotrax (*.vtx)"),
                QStringLiteral("Tots els fitxers (*)") }));
        EXPECT_EQ(triat, QStringLiteral("Lliçons de Velotrax (*.vtx)"));
    }
    setDialegsFitxer(std::move(abans));
    EXPECT_TRUE(missatges.isEmpty());
}

// With no lesson the caption is the window's own and closing asks nothing; with one, the title
// names it, a change marks it, and closing asks to save, to leave the changes or to stay.
TEST_F(Leccions, TheTitleNamesTheLessonAndClosingAsksAboutChanges)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    QStringList preguntes;
    int resposta = 2;
    auto abans = setPreguntes([&](const QString &text, const QStringList &botons) {
        preguntes << text;
        EXPECT_EQ(botons,
            (QStringList { QStringLiteral("&Desa"), QStringLiteral("&No desis"),
                QStringLiteral("Cancel·la") }));
        return resposta;
    });
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Velotrax  Moviment en 2 Dimensions"));
    w->c.txtDades[2]->setText(QStringLiteral("7"));
    EXPECT_FALSE(w->isWindowModified());

    const QString cami = dir.filePath(QStringLiteral("classe.vtx"));
    ASSERT_TRUE(w->desaLeccio(cami));
    EXPECT_EQ(
        w->windowTitle(), QStringLiteral("Velotrax  Moviment en 2 Dimensions - classe.vtx[*]"));
    EXPECT_EQ(w->windowFilePath(), cami);
    EXPECT_FALSE(w->isWindowModified());
    w->c.txtDades[2]->setText(QStringLiteral("8"));
    EXPECT_TRUE(w->isWindowModified());
    w->c.txtDades[2]->setText(QStringLiteral("7"));
    EXPECT_FALSE(w->isWindowModified()) << "back as it was saved";
    w->c.mnuOCLenta->trigger();
    EXPECT_TRUE(w->isWindowModified()) << "an option the lesson holds";
    w->c.mnuOCLenta->trigger();
    w->c.chkVelocitat[0]->click();
    ASSERT_TRUE(w->isWindowModified());

    resposta = 2; // Cancel·la
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(preguntes.size(), 1);
    EXPECT_TRUE(preguntes[0].contains(QStringLiteral("classe.vtx")));
    resposta = 0; // Desa
    EXPECT_TRUE(w->close());
    const auto desada = llegeixLeccio(contingut(cami));
    ASSERT_EQ(desada.index(), 0u);
    EXPECT_TRUE(std::get<Leccio>(desada).objectes[0].velocitat) << "the change was saved";
    setPreguntes(std::move(abans));
}

// "Sortir" and Ctrl+Q, pressed as keys with the event loop running as in the program (where
// quitting closes the windows), ask about unsaved changes once: "Desa" saves and ends,
// "No desis" ends leaving the file as it was, "Cancel·la" stays.
TEST_F(Leccions, EndingFromTheMenuOrCtrlQAsksOnce)
{
    const QString cami = dir.filePath(QStringLiteral("sortir.vtx"));
    const std::pair<const char *, std::function<void()>> maneres[] = {
        { "Ctrl+Q",
            [] {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
            } },
        { "Alt+V, S",
            [] {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
                QWidget *menu = QApplication::activePopupWidget();
                ASSERT_TRUE(menu);
                QTest::keyClick(menu, Qt::Key_S);
            } },
    };
    for (const auto &manera : maneres)
        for (int resposta : { 0, 1, 2 }) {
            SCOPED_TRACE(std::string(manera.first) + ", answer " + std::to_string(resposta));
            w = std::make_unique<FrmPrincipal>();
            ASSERT_NO_FATAL_FAILURE(mostra());
            ASSERT_TRUE(w->desaLeccio(cami));
            const QByteArray desada = contingut(cami);
            w->c.txtDades[2]->setText(QStringLiteral("123"));
            ASSERT_TRUE(w->isWindowModified());
            w->activateWindow();
            QCoreApplication::processEvents();
            ASSERT_TRUE(QApplication::focusWidget());
            ASSERT_EQ(QApplication::focusWidget()->window(), w.get());

            int preguntes = 0;
            auto abans = setPreguntes([&](const QString &, const QStringList &) {
                ++preguntes;
                return resposta;
            });
            // A refused end leaves the loop running: it is ended here once the keys are handled.
            QTimer fi;
            fi.setSingleShot(true);
            QObject::connect(&fi, &QTimer::timeout, [] { QCoreApplication::exit(0); });
            QTimer::singleShot(0, w.get(), [&] {
                manera.second();
                fi.start(0);
            });
            QApplication::exec();
            setPreguntes(std::move(abans));

            EXPECT_EQ(preguntes, 1);
            EXPECT_EQ(w->isVisible(), resposta == 2);
            if (resposta == 0)
                EXPECT_NE(contingut(cami), desada) << "saved";
            else
                EXPECT_EQ(contingut(cami), desada);
        }
}

// A lesson with the teacher's notes shows them when it opens, as a built-in lesson shows its
// explanation; "Notes de la lliçó..." edits them, which marks the lesson changed, and they are
// saved with it; notes longer than a box may hold are refused and change nothing.
TEST_F(Leccions, TheTeachersNotesAreShownEditedAndSaved)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    Leccio l = llarga();
    l.notesTitol = QStringLiteral("On cau?");
    l.notesText = QStringLiteral("Calcula-ho abans.\nDesprés comprova-ho.");
    const QString cami = dir.filePath(QStringLiteral("notes.vtx"));
    escriuFitxer(cami, escriuLeccio(l));
    ASSERT_TRUE(w->obreLeccio(cami));
    ASSERT_EQ(missatges.size(), 1);
    EXPECT_EQ(missatges[0],
        QStringLiteral("On cau?") + salt + salt + QStringLiteral("Calcula-ho abans.") + salt
            + QStringLiteral("Després comprova-ho."));
    EXPECT_EQ(w->leccioActual(), l);

    QStringList vistes;
    auto abans = setDialegNotes([&](const QString &titol, const QString &text) {
        vistes << titol << text;
        return std::optional(std::pair { titol, text + QStringLiteral("\n3. Per què?") });
    });
    w->menus.mnuFNotes->trigger();
    EXPECT_EQ(vistes, (QStringList { l.notesTitol, l.notesText }));
    EXPECT_TRUE(w->isWindowModified());
    w->menus.mnuFDesa->trigger();
    const auto desada = llegeixLeccio(contingut(cami));
    ASSERT_EQ(desada.index(), 0u);
    EXPECT_TRUE(std::get<Leccio>(desada).notesText.endsWith(QStringLiteral("3. Per què?")));

    missatges.clear();
    setDialegNotes([](const QString &titol, const QString &) {
        return std::optional(std::pair { titol, QString(textMaximLeccio + 1, u'x') });
    });
    w->menus.mnuFNotes->trigger();
    ASSERT_EQ(missatges.size(), 1);
    EXPECT_TRUE(missatges[0].contains(QStringLiteral("32767"))) << missatges[0].toStdString();
    EXPECT_TRUE(w->leccioActual().notesText.endsWith(QStringLiteral("3. Per què?")));
    setDialegNotes(std::move(abans));
}

// Notes longer and wider than the screen (a word of 2000 letters, 300 lines) open in a box within
// the screen's free area that scrolls; closed with a key, the window has the keys back: Alt+V
// opens "Veure" with no click first.
TEST_F(Leccions, LongNotesFitTheScreenAndTheMenuKeysWorkAfterThem)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    Leccio l = llarga();
    l.notesTitol = QStringLiteral("Llarga");
    l.notesText = QString(2000, u'm') + QStringLiteral("\nPregunta.").repeated(300);
    const QString cami = dir.filePath(QStringLiteral("llarga.vtx"));
    escriuFitxer(cami, escriuLeccio(l));
    respostaDialeg = cami;
    w->activateWindow();
    QCoreApplication::processEvents();

    auto abans = setMissatgeria({});
    bool vista = false;
    QTimer::singleShot(0, w.get(), [&] {
        QWidget *box = QApplication::activeModalWidget();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        if (!box)
            return;
        vista = true;
        EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry()))
            << box->frameGeometry().width() << "x" << box->frameGeometry().height();
        auto *text = box->findChild<QPlainTextEdit *>();
        EXPECT_TRUE(text && text->verticalScrollBar()->maximum() > 0) << "it scrolls";
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : box, Qt::Key_Escape);
        if (box->isVisible()) {
            ADD_FAILURE() << "Esc did not close the box";
            box->close();
        }
    });
    w->menus.mnuFObre->trigger();
    setMissatgeria(std::move(abans));
    ASSERT_TRUE(vista) << "no box was open";
    EXPECT_EQ(w->leccioActual(), l);

    QCoreApplication::processEvents();
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus) << "no widget has the keys";
    EXPECT_EQ(focus->window(), w.get());
    QTest::keyClick(focus, Qt::Key_V, Qt::AltModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu) << "Alt+V did nothing";
    EXPECT_EQ(menu->title(), QStringLiteral("&Veure"));
    menu->close();
}

} // namespace
