// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// Studying a run through the window: stepping from the menu, the graphs and the table, and
// the exports of data and pictures.
#include "finestra_prova.h"

#include "analisi/exporta.h"
#include "analisi/full_treball.h"
#include "analisi/grafiques.h"
#include "analisi/taula.h"
#include "fisica/numeros.h"
#include "plot/dibuix.h"
#include "run/botons.h"
#include "run/estats.h"
#include "run/pausa.h"
#include "toolkit/dialegs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWindow>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

namespace {

class Analisi : public FinestraProva
{
protected:
    void SetUp() override
    {
        FinestraProva::SetUp();
        abansDialegs = setDialegsFitxer([this](const QString &) { return resposta; });
    }
    void TearDown() override
    {
        setDialegsFitxer(std::move(abansDialegs));
        FinestraProva::TearDown();
    }

    // Two objects in uniform motion, run for n ticks.
    void corre(int n)
    {
        w->dosobj();
        w->c.lstTipusMov[0]->setCurrentRow(0);
        w->c.lstTipusMov[1]->setCurrentRow(1);
        w->c.txtDades[2]->setText(QStringLiteral("5"));
        w->c.txtDades[3]->setText(QStringLiteral("1,5"));
        w->c.txtDades[13]->setText(QStringLiteral("2"));
        w->c.txtDades[15]->setText(QStringLiteral("-1"));
        w->c.cmdComenca->click();
        for (int k = 0; k < n; ++k)
            tick();
        ASSERT_EQ(estatExecucio(w->c), EstatExecucio::EnMarxa);
    }

    QByteArray contingut(const QString &cami)
    {
        QFile f(cami);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString resposta;
    std::function<QString(const QString &)> abansDialegs;
};

// The menu's steps act only while paused; Ctrl+Right in a text box moves its cursor instead.
TEST_F(Analisi, StepsFromTheMenuWhilePausedOnly)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    ASSERT_NO_FATAL_FAILURE(corre(5));
    w->menus.mnuAEndavant->trigger();
    EXPECT_NEAR(w->model.sim.t, 0.5, 1e-12) << "not while running";
    w->c.cmdPausa->click();
    w->menus.mnuAEndavant->trigger();
    w->menus.mnuAEndavant->trigger();
    EXPECT_NEAR(w->model.sim.t, 0.7, 1e-12);
    EXPECT_EQ(w->c.txtTemps->text(), QStringLiteral("0,7 s"));
    w->menus.mnuAEnrere->trigger();
    EXPECT_NEAR(w->model.sim.t, 0.6, 1e-12);
    EXPECT_EQ(estatExecucio(w->c), EstatExecucio::Pausat);

    QLineEdit *caixa = w->c.txtDades[1];
    w->activateWindow();
    caixa->setFocus();
    caixa->setText(QStringLiteral("12 34"));
    caixa->setCursorPosition(0);
    QTest::keyClick(caixa, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_GT(caixa->cursorPosition(), 0);
    EXPECT_NEAR(w->model.sim.t, 0.6, 1e-12) << "the text box keeps its key";
}

// The graphs draw the record: each tick's value where the graph puts it, in the object's
// colour; a line marks the current time once the run is paused.
TEST_F(Analisi, GraphsDrawTheRecordAndMarkTheTimeWhenPaused)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    ASSERT_NO_FATAL_FAILURE(corre(20));
    w->menus.mnuAGrafiques->trigger();
    FinestraGrafiques *f = w->grafiques();
    ASSERT_TRUE(f && f->isVisible());
    auto proper = [](const QImage &img, QPointF p, QRgb color) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint q = p.toPoint() + QPoint(dx, dy);
                if (img.rect().contains(q) && (img.pixel(q) & 0xffffff) == (color & 0xffffff))
                    return true;
            }
        return false;
    };
    for (int k : { 0, 3 }) { // x and vy
        GraficaTemps *g = f->grafica(k);
        const QImage img = g->grab().toImage();
        const Registre &r = w->model.registre;
        ASSERT_EQ(r.mida(), 21u);
        for (std::size_t n = 0; n < r.mida(); n += 4) {
            EXPECT_TRUE(proper(img, g->aPixel(r[n].t, r[n].objectes[0][k]), qRgb(0, 0, 0)))
                << "object 1, quantity " << k << ", tick " << n;
            EXPECT_TRUE(proper(img, g->aPixel(r[n].t, r[n].objectes[1][k]), qRgb(255, 0, 255)))
                << "object 2, quantity " << k << ", tick " << n;
        }
        EXPECT_EQ(pixelsDe(img, qRgb(255, 0, 0)), 0) << "no time line while running";
    }
    w->c.cmdPausa->click();
    f->actualitza();
    GraficaTemps *g = f->grafica(0);
    const QImage img = g->grab().toImage();
    EXPECT_TRUE(g->marcaTemps());
    const int x = qRound(g->aPixel(w->model.sim.t, 0).x());
    int vermells = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int dx = -1; dx <= 1; ++dx)
            vermells += (img.pixel(x + dx, y) & 0xffffff) == 0xff0000;
    EXPECT_GT(vermells, 20);
    // Resized, it still draws the record where its scale says.
    f->resize(500, 400);
    QCoreApplication::processEvents();
    const QImage petita = g->grab().toImage();
    EXPECT_TRUE(proper(petita,
        g->aPixel(w->model.registre[8].t, w->model.registre[8].objectes[0][0]), qRgb(0, 0, 0)));
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Analisi, TheTableHasARowPerTickFromTheStart)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    ASSERT_NO_FATAL_FAILURE(corre(12));
    w->menus.mnuATaula->trigger();
    FinestraTaula *f = w->taula();
    ASSERT_TRUE(f && f->isVisible());
    ModelTaula *m = f->model();
    ASSERT_EQ(m->rowCount(), 13);
    ASSERT_EQ(m->columnCount(), 13);
    EXPECT_EQ(
        m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("t (s)"));
    EXPECT_EQ(
        m->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("ax1 (m/s²)"));
    EXPECT_EQ(
        m->headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("y2 (m)"));
    const Mostra &darrera = w->model.registre.ultima();
    EXPECT_EQ(m->data(m->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("0,0"));
    EXPECT_EQ(m->data(m->index(12, 0), Qt::DisplayRole).toString(), QStringLiteral("1,2"));
    EXPECT_EQ(
        m->data(m->index(12, 1), Qt::DisplayRole).toString(), formata(darrera.objectes[0][0], 3));
    EXPECT_EQ(
        m->data(m->index(12, 10), Qt::DisplayRole).toString(), formata(darrera.objectes[1][3], 3));
    tick();
    f->actualitza();
    EXPECT_EQ(m->rowCount(), 14);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

// Both conventions read back to the very doubles of the record.
TEST_F(Analisi, CsvInBothConventionsReadsBackTheSameNumbers)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    ASSERT_NO_FATAL_FAILURE(corre(9));
    const Registre &r = w->model.registre;
    for (const ConvencioCsv conv : { ConvencioCsv::Catalana, ConvencioCsv::Simple }) {
        const bool catala = conv == ConvencioCsv::Catalana;
        resposta = dir.filePath(catala ? QStringLiteral("ca.csv") : QStringLiteral("simple.csv"));
        (catala ? w->menus.mnuFCsvCatala : w->menus.mnuFCsvSimple)->trigger();
        QByteArray dades = contingut(resposta);
        ASSERT_FALSE(dades.isEmpty());
        EXPECT_EQ(dades.startsWith("\xEF\xBB\xBF"), catala);
        if (catala)
            dades.remove(0, 3);
        const QStringList files
            = QString::fromUtf8(dades).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(files.size(), static_cast<int>(r.mida()) + 1);
        const QChar sep = catala ? u';' : u',';
        const QStringList capcalera = files[0].split(sep);
        ASSERT_EQ(capcalera.size(), 13);
        EXPECT_EQ(capcalera[0], QStringLiteral("t (s)"));
        EXPECT_EQ(capcalera[4], QStringLiteral("vy1 (m/s)"));
        EXPECT_EQ(capcalera[12], QStringLiteral("ay2 (m/s²)"));
        for (std::size_t n = 0; n < r.mida(); ++n) {
            const QStringList camps = files[static_cast<int>(n) + 1].split(sep);
            ASSERT_EQ(camps.size(), 13);
            auto valor = [&](int c) {
                QString s = camps[c];
                if (catala) {
                    EXPECT_FALSE(s.contains(u'.')) << s.toStdString();
                    s.replace(u',', u'.');
                }
                bool ok = false;
                const double v = s.toDouble(&ok);
                EXPECT_TRUE(ok) << camps[c].toStdString();
                return v;
            };
            EXPECT_EQ(valor(0), r[n].t);
            for (int i = 0; i < 2; ++i)
                for (int k = 0; k < 6; ++k)
                    EXPECT_EQ(valor(1 + 6 * i + k), r[n].objectes[i][k]);
        }
    }
    EXPECT_TRUE(missatges.isEmpty());
}

// An export that cannot be written says so, and leaves no file behind.
TEST_F(Analisi, AFailedExportSaysWhyAndLeavesNoFile)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    ASSERT_NO_FATAL_FAILURE(corre(3));
    for (QAction *a : { w->menus.mnuFCsvCatala, w->menus.mnuFImatge, w->menus.mnuFPdf }) {
        missatges.clear();
        resposta = dir.filePath(QStringLiteral("no/hi/es/fitxer"));
        a->trigger();
        ASSERT_EQ(missatges.size(), 1) << a->text().toStdString();
        EXPECT_TRUE(missatges[0].contains(QStringLiteral("la carpeta no existeix")));
        EXPECT_TRUE(missatges[0].contains(QDir::toNativeSeparators(resposta)));
        EXPECT_FALSE(QFile::exists(resposta));
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The PNG holds exactly the surface's pixels; the PDF is a PDF page.
// The PNG holds exactly the plot's pixels from the axes' left end to the right edge: its left
// column is the grid's first line, not the panel's ground.
TEST_F(Analisi, ThePictureIsThePlotAreaPixelForPixel)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    ASSERT_NO_FATAL_FAILURE(corre(6));
    resposta = dir.filePath(QStringLiteral("grafica.png"));
    w->menus.mnuFImatge->trigger();
    const QImage llegida
        = QImage::fromData(contingut(resposta), "PNG").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(llegida.isNull());
    const QImage &tota = w->superficie->imatge();
    const int x = qRound(w->superficie->aPixel(w->model.sim.xEix, 0).x() * tota.devicePixelRatio());
    ASSERT_GT(x, 0);
    EXPECT_EQ(llegida.size(), QSize(tota.width() - x, tota.height()));
    EXPECT_EQ(diferents(llegida, tota.copy(x, 0, tota.width() - x, tota.height())), 0);
    int negres = 0;
    for (int y = 0; y < llegida.height(); ++y)
        negres += (llegida.pixel(0, y) & 0xffffff) == 0;
    EXPECT_GT(negres, llegida.height() * 9 / 10) << "the grid's first line";
    EXPECT_TRUE(missatges.isEmpty());
}

// A key as the user presses it: to the widget with the focus, or to the active window when no
// widget in it takes the focus.
void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier)
{
    QWidget *desti = QApplication::focusWidget();
    if (!desti)
        desti = QApplication::activeWindow();
    ASSERT_TRUE(desti);
    QTest::keyClick(desti, k, m);
}

// A click on "Pausa" disables it and the focus moves on to the read-only time box; the stepping
// keys still step from there, from a readout, a list, a check box, after an automatic pause,
// and from the graphs and table windows.
TEST_F(Analisi, SteppingKeysWorkWhereverTheFocusIsWhilePaused)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    ASSERT_NO_FATAL_FAILURE(corre(5));
    QApplication::setActiveWindow(w.get());
    QTest::mouseClick(w->c.cmdPausa, Qt::LeftButton);
    ASSERT_EQ(estatExecucio(w->c), EstatExecucio::Pausat);
    ASSERT_TRUE(QApplication::focusWidget());
    double t = w->model.sim.t;
    auto passos = [&](const char *on) {
        SCOPED_TRACE(on);
        tecla(Qt::Key_Right);
        EXPECT_NEAR(w->model.sim.t, t + 0.1, 1e-9);
        tecla(Qt::Key_Right);
        tecla(Qt::Key_Left);
        EXPECT_NEAR(w->model.sim.t, t + 0.1, 1e-9);
        t = w->model.sim.t;
    };
    passos("after the click");
    w->mnuVVelocitat_Click();
    for (QWidget *on : std::initializer_list<QWidget *> {
             w->c.txtTemps, w->c.txtValors[1], w->c.lstTipusMov[0], w->c.chkPosicio[0] }) {
        ASSERT_TRUE(on->isVisible()) << on->accessibleName().toStdString();
        on->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), on) << on->accessibleName().toStdString();
        passos(on->accessibleName().toUtf8().constData());
    }

    // An automatic pause with the focus in its own box, which the pause hides.
    w->c.cmdComenca->click();
    w->c.txtPausa->setText(formata(t + 0.3));
    w->model.sim.variablePausa = VariablePausa::Temps;
    txtPausa_Change(w->ctx);
    w->c.txtPausa->setVisible(true);
    w->c.txtPausa->setFocus();
    for (int k = 0; k < 10 && estatExecucio(w->c) == EstatExecucio::EnMarxa; ++k)
        tick();
    ASSERT_EQ(estatExecucio(w->c), EstatExecucio::Pausat);
    t = w->model.sim.t;
    passos("after an automatic pause");

    for (QAction *finestra : { w->menus.mnuAGrafiques, w->menus.mnuATaula }) {
        finestra->trigger();
        QWidget *f = finestra == w->menus.mnuAGrafiques ? static_cast<QWidget *>(w->grafiques())
                                                        : w->taula();
        QApplication::setActiveWindow(f);
        ASSERT_EQ(QApplication::activeWindow(), f);
        passos(finestra == w->menus.mnuAGrafiques ? "graphs" : "table");
        f->close();
    }
}

// Slow motion: the table writes t to the hundredth and the values with two decimals more, so
// that consecutive rows differ; the readouts keep their one decimal.
TEST_F(Analisi, TheTableShowsTheStepOfSlowMotion)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->c.mnuOCLenta->trigger();
    ASSERT_NEAR(w->model.sim.dt, 0.01, 1e-15);
    ASSERT_NO_FATAL_FAILURE(corre(15));
    EXPECT_EQ(w->c.txtTemps->text(), QStringLiteral("0,1 s")) << "the readout as ever";
    w->menus.mnuATaula->trigger();
    ModelTaula *m = w->taula()->model();
    ASSERT_EQ(m->rowCount(), 16);
    for (int fila = 0; fila < 16; ++fila) {
        EXPECT_EQ(m->data(m->index(fila, 0), Qt::DisplayRole).toString(), formata(fila * 0.01, 2));
        if (fila > 0) {
            // x1 moves 5 m/s: 0,05 m a row.
            EXPECT_NE(m->data(m->index(fila, 1), Qt::DisplayRole),
                m->data(m->index(fila - 1, 1), Qt::DisplayRole));
        }
    }
    EXPECT_EQ(m->data(m->index(3, 1), Qt::DisplayRole).toString().toStdString(), "0,1500");
}

// The CSV writes each number as the shortest text that reads back as the same double, and
// leaves the cells of a failed computation empty.
TEST(Csv, ShortestTextsAndEmptyCellsForFailedTicks)
{
    Registre r;
    Mostra a;
    a.t = 0.1;
    a.dosObjectes = true;
    a.objectes = { { { 2, 0.1 + 0.2, 30, -9.8 * 1.0, 0, -9.8 },
        { 1e-300, 123456789012, 0, 0, 0, -0.0001 } } };
    r.afegeix(a);
    Mostra b = a;
    b.t = 0.2;
    b.pas = 2;
    b.calculat = { false, true };
    r.afegeix(b);
    const QStringList ca
        = QString::fromUtf8(csv(r, ConvencioCsv::Catalana).mid(3)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(ca[1].toStdString(),
        "0,1;2;0,30000000000000004;30;-9,8;0;-9,8;1e-300;123456789012;0;0;0;-0,0001");
    EXPECT_EQ(ca[2].toStdString(), "0,2;;;;;;;1e-300;123456789012;0;0;0;-0,0001");
    const QStringList simple
        = QString::fromUtf8(csv(r, ConvencioCsv::Simple)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(simple[1].toStdString(),
        "0.1,2,0.30000000000000004,30,-9.8,0,-9.8,1e-300,123456789012,0,0,0,-0.0001");
}

// Where both objects have the same value the graph shows both colours, and a quantity that grows
// goes up the graph (told from the pixels alone).
TEST_F(Analisi, GraphsShowBothCurvesTheRightWayUp)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->dosobj();
    w->c.lstTipusMov[0]->setCurrentRow(0);
    w->c.lstTipusMov[1]->setCurrentRow(1);
    // The same x for both (2 m/s across from x = 0), different y.
    w->c.txtDades[1]->setText(QStringLiteral("20"));
    w->c.txtDades[2]->setText(QStringLiteral("2"));
    w->c.txtDades[3]->setText(QStringLiteral("0"));
    w->c.txtDades[11]->setText(QStringLiteral("40"));
    w->c.txtDades[12]->setText(QStringLiteral("2"));
    w->c.txtDades[13]->setText(QStringLiteral("0"));
    w->c.txtDades[14]->setText(QStringLiteral("0"));
    w->c.txtDades[15]->setText(QStringLiteral("0"));
    w->c.cmdComenca->click();
    for (int k = 0; k < 30; ++k)
        tick();
    w->c.cmdPausa->click();
    w->menus.mnuAGrafiques->trigger();
    const QImage img = w->grafiques()->grafica(0)->grab().toImage();
    // Inside the frame (the axes' numbers and the legend lie outside it).
    const QRect dins(62, 28, img.width() - 80, img.height() - 66);
    int negres = 0, magentes = 0;
    double yEsquerra = 0, yDreta = 0;
    int nEsquerra = 0, nDreta = 0;
    for (int y = dins.top(); y <= dins.bottom(); ++y)
        for (int x = dins.left(); x <= dins.right(); ++x) {
            const QRgb p = img.pixel(x, y) & 0xffffff;
            negres += p == 0x000000;
            if (p != 0xff00ff)
                continue;
            ++magentes;
            if (x < dins.left() + dins.width() / 4)
                yEsquerra += y, ++nEsquerra;
            else if (x > dins.right() - dins.width() / 4)
                yDreta += y, ++nDreta;
        }
    EXPECT_GT(negres, 100) << "object 1 seen over object 2";
    EXPECT_GT(magentes, 100) << "object 2 seen under object 1";
    ASSERT_GT(nEsquerra, 0);
    ASSERT_GT(nDreta, 0);
    EXPECT_GT(yEsquerra / nEsquerra, yDreta / nDreta + 50) << "x grows, so the curve rises";
}

// A graph with values whose step is lost in their rounding, or a time far from 0, is drawn and
// the program goes on.
TEST_F(Analisi, GraphsWithHugeValuesAreDrawn)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->menus.mnuAGrafiques->trigger();
    struct
    {
        const char *vx1, *vx2;
        const char *pausa; // a time pause, or none
    } casos[] = { { "9000000000000000", "1", nullptr },
        { "100000000000000000", "100000000000000016", nullptr }, { "1", "1", "-5000000000000000" },
        { "1E300", "-1E300", nullptr } };
    for (const auto &cas : casos) {
        SCOPED_TRACE(cas.vx1);
        cmdPara_Click(w->ctx);
        w->dosobj();
        w->c.lstTipusMov[0]->setCurrentRow(0);
        w->c.lstTipusMov[1]->setCurrentRow(0);
        w->c.txtDades[2]->setText(QString::fromLatin1(cas.vx1));
        w->c.txtDades[12]->setText(QString::fromLatin1(cas.vx2));
        w->model.sim.variablePausa = cas.pausa ? VariablePausa::Temps : VariablePausa::Res;
        w->c.txtPausa->setText(QString::fromLatin1(cas.pausa ? cas.pausa : ""));
        txtPausa_Change(w->ctx);
        w->c.cmdComenca->click();
        tick();
        ASSERT_NE(estatExecucio(w->c), EstatExecucio::EnMarxa);
        ASSERT_GE(w->model.registre.mida(), 1u);
        for (int k = 0; k < 6; ++k) {
            const QImage img = w->grafiques()->grafica(k)->grab().toImage();
            EXPECT_GT(noBlancs(img), 0);
        }
    }
}

// After a step back, and after a zoom change while paused, the plot shows what a plain run to
// the same time shows. Where the plain run has ink, the pictures agree; where it is white the
// redrawn one may still have ink, for a plain run erases each vector in white and scratches
// what lay under it. The marks of the undone ticks are told apart from such scratches by where
// they are: at each undone position the two pictures agree.
TEST_F(Analisi, AStepBackAndAZoomDrawWhatAPlainRunDraws)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    const QRect geometria = w->geometry();
    w->close();
    // The level is kept in the user's settings: back to 100 % whatever happens here.
    struct Normal
    {
        ~Normal() { FrmPrincipal().posaZoom(100); }
    } normal;
    auto finestra = [&](int zoom) {
        auto f = std::make_unique<FrmPrincipal>();
        f->showNormal();
        f->setGeometry(geometria);
        QCoreApplication::processEvents();
        f->posaZoom(zoom);
        return f;
    };
    auto compara = [](const QImage &p, const QImage &a, const std::vector<QPoint> &desfets) {
        ASSERT_EQ(p.size(), a.size());
        int perdudes = 0, ratllades = 0, tinta = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                const QRgb pp = p.pixel(x, y) & 0xffffff, pa = a.pixel(x, y) & 0xffffff;
                if (pp != 0xffffff) {
                    ++tinta;
                    perdudes += pa != pp;
                } else if (pa != 0xffffff) {
                    ++ratllades;
                }
            }
        EXPECT_EQ(perdudes, 0);
        EXPECT_GT(tinta, 1000);
        EXPECT_LT(ratllades, tinta / 4);
        for (const QPoint &q : desfets) {
            if (p.rect().contains(q)) {
                EXPECT_EQ(p.pixel(q), a.pixel(q)) << "an undone tick at " << q.x() << ", " << q.y();
            }
        }
    };
    void (FrmPrincipal::*exemples[3])() = { &FrmPrincipal::mnuExMRU_Click,
        &FrmPrincipal::mnuExMUA_Click, &FrmPrincipal::mnuEMVHS_Click };
    const int ticks[3] = { 30, 25, 40 };
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        for (const bool traca : { true, false }) {
            SCOPED_TRACE(traca);
            // The handler by value: the sanitizer misreads an index into an array of member
            // pointers taken inside a lambda.
            const auto exemple = exemples[n];
            auto prepara = [&, exemple](FrmPrincipal &f, int k) {
                (f.*exemple)();
                if (f.model.sim.traca != traca)
                    f.mnuVTraca_Click();
                for (int q = 0; q < k; ++q)
                    Timer1_Timer(f.ctx);
                cmdPausa_Click(f.ctx);
                ASSERT_EQ(estatExecucio(f.c), EstatExecucio::Pausat);
            };
            // Both windows settled at their size before either runs.
            auto plana = finestra(100);
            auto enrere = finestra(100);
            QCoreApplication::processEvents();
            ASSERT_NO_FATAL_FAILURE(prepara(*plana, ticks[n]));
            ASSERT_NO_FATAL_FAILURE(prepara(*enrere, ticks[n] + 5));
            std::vector<QPoint> desfets;
            const qreal dpr = enrere->superficie->imatge().devicePixelRatio();
            for (int q = 0; q < 5; ++q) {
                for (int i = 1; i <= (enrere->model.sim.dosObjectes ? 2 : 1); ++i) {
                    const EstatObjecte &e = enrere->model.actual[i];
                    desfets.push_back((enrere->superficie->aPixel(e.x, e.y) * dpr).toPoint());
                }
                enrere->menus.mnuAEnrere->trigger();
            }
            ASSERT_NEAR(enrere->model.sim.t, plana->model.sim.t, 1e-9);
            compara(plana->superficie->imatge(), enrere->superficie->imatge(), desfets);

            // On a screen too small for it, the zoom is not offered (the test zoom_pantalla_gran
            // runs this on one that offers it).
            if (!plana->nivellHiCap(125))
                continue;
            // Both zoomed the same way, one before its run and one after. The level is the
            // program's, not a window's: the first goes back to 100 % before the second zooms.
            auto plana125 = finestra(100);
            plana125->posaZoom(125);
            QCoreApplication::processEvents();
            ASSERT_NO_FATAL_FAILURE(prepara(*plana125, ticks[n]));
            const QImage imatge125 = plana125->superficie->imatge().copy();
            plana125->posaZoom(100);
            plana125.reset();
            auto zoom = finestra(100);
            ASSERT_NO_FATAL_FAILURE(prepara(*zoom, ticks[n]));
            zoom->posaZoom(125);
            QCoreApplication::processEvents();
            compara(imatge125, zoom->superficie->imatge(), {});
        }
    }
}

// The graphs, table and help windows stay in front of the main window: tool windows that the
// window manager keeps above it, transient for it.
TEST_F(Analisi, TheWindowsBesideStayInFrontOfTheMainOne)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    for (int n = 0; n < 3; ++n) {
        QAction *a
            = std::array { w->menus.mnuAGrafiques, w->menus.mnuATaula, w->menus.mnuJAjuda }[n];
        a->trigger();
        QWidget *f = std::array<QWidget *, 3> { w->grafiques(), w->taula(), w->ajuda() }[n];
        ASSERT_TRUE(f && f->isVisible()) << a->text().toStdString();
        EXPECT_EQ(f->windowType(), Qt::Tool);
        ASSERT_TRUE(f->windowHandle());
        EXPECT_EQ(f->windowHandle()->transientParent(), w->windowHandle());
        // A click on the main window's buttons leaves it shown.
        QTest::mouseClick(w->c.cmdComenca, Qt::LeftButton);
        QTest::mouseClick(w->c.cmdPausa, Qt::LeftButton);
        EXPECT_TRUE(f->isVisible());
        // From it, the run buttons' access keys run the program (a button pressed by its key
        // shows itself pressed for a moment before it acts).
        QApplication::setActiveWindow(f);
        tecla(Qt::Key_C, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->model.estat == EstatExecucio::EnMarxa; }, 2000))
            << a->text().toStdString();
        tecla(Qt::Key_U, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->model.estat == EstatExecucio::Pausat; }, 2000));
        f->close();
    }
}

// The worksheet, as a teacher prints it for "MRUA vs Tir Parabòlic": a header with the lesson's
// name and lines for the student, the parameters with units, the plot's numbers, the graphs
// and a table, all as text (vectors); a short run fits one table page, a long one is thinned to
// two pages and says so; a printer given a PDF file prints the same pages.
TEST_F(Analisi, TheWorksheetIsTextTheTeacherCanPrint)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->mnuExMUA_Click();
    for (int k = 0; k < 20; ++k)
        tick();
    w->c.cmdPausa->click();
    resposta = dir.filePath(QStringLiteral("full.pdf"));
    w->menus.mnuFPdf->trigger();
    ASSERT_TRUE(missatges.size() == 1) << "only the lesson's explanation";
    const QString text = textPdf(resposta);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
    for (const char *s : { "MRUA vs Tir Parabòlic", "Nom:", "Classe:", "Vxo = 30 m/s",
             "Ayo = -9,8 m/s²", "Temps: 2,00 s", "Gràfiques en funció del temps", "vy (m/s)",
             "ay (m/s²)", "Taula de dades", "vx1 (m/s)", "30,000", "x (m)", "y (m)" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    // The plot's numbers are text on the page: the grid's 10 m steps.
    for (const char *s : { "100", "-10", "60" })
        EXPECT_TRUE(text.contains(QString::fromLatin1(s))) << s;
    EXPECT_EQ(text.count(u'\f'), 3) << "the plot, the graphs, one page of the table";

    // A printer writing a PDF file prints the same pages.
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    const QString imprès = dir.filePath(QStringLiteral("imprès.pdf"));
    impressora.setOutputFileName(imprès);
    impressora.setPageSize(paperLocal());
    w->imprimeix(impressora);
    auto paraules = [](const QString &t) {
        QStringList p = t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        p.sort();
        return p;
    };
    EXPECT_EQ(paraules(textPdf(imprès)), paraules(text)) << "the same words on the pages";
    EXPECT_EQ(textPdf(imprès).count(u'\f'), 3);

    // A long run: the table thinned to two pages.
    w->c.cmdComenca->click();
    for (int k = 0; k < 40; ++k)
        tick();
    w->mnuExMRU_Click();
    for (int k = 0; k < 400; ++k)
        tick();
    w->c.cmdPausa->click();
    resposta = dir.filePath(QStringLiteral("llarg.pdf"));
    w->menus.mnuFPdf->trigger();
    const QString llarg = textPdf(resposta);
    EXPECT_EQ(llarg.count(u'\f'), 4);
    EXPECT_TRUE(llarg.contains(QRegularExpression(QStringLiteral("una fila de cada [2-9]\\)"))))
        << "401 rows thinned to two pages";
    EXPECT_TRUE(llarg.contains(QStringLiteral("MRU")));
}

// A step back draws the trace of the ticks the run has made since its start, not the start
// itself: a run's first mark is that of its first tick, as a plain run draws it.
TEST_F(Analisi, AStepBackLeavesNoMarkAtTheStart)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    Controls &c = w->c;
    c.lstTipusMov[0]->setCurrentRow(MRU);
    // 5 m a tick to the right along y = 13, off every grid line.
    for (int k = 0; k < 4; ++k)
        c.txtDades[k]->setText(QStringList { "-23", "13", "50", "0" }[k]);
    if (!c.mnuVTraca->isChecked())
        w->mnuVTraca_Click();
    c.cmdComenca->click();
    for (int k = 0; k < 3; ++k)
        tick();
    c.cmdPausa->click();
    w->activateWindow();
    w->superficie->setFocus();
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_Left));
    ASSERT_NEAR(w->model.sim.t, 0.2, 1e-9);
    const QImage img = w->superficie->imatge();
    auto tinta = [&](double x) {
        const QPoint p = w->superficie->aPixel(x, 13).toPoint();
        int n = 0;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                n += (img.pixel(p + QPoint(dx, dy)) & 0xffffff) != 0xffffff;
        return n;
    };
    EXPECT_EQ(tinta(-23), 0) << "the start, t = 0";
    EXPECT_GT(tinta(-18), 0) << "the first tick's mark";
}

// After a long run with the trace, a step back draws the scene from the pictures the window keeps
// of its trace, with the pixels of the scene drawn whole: back, forward and back again, and after
// a new size of the window has changed the plot.
TEST_F(Analisi, AStepBackAfterALongRunHasThePixelsOfTheSceneDrawnWhole)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->mnuEMVHS_Click();
    if (!w->model.sim.traca)
        w->mnuVTraca_Click();
    ASSERT_TRUE(w->model.sim.traca);
    for (int k = 0; k < 1500; ++k)
        tick();
    QTest::mouseClick(w->c.cmdPausa, Qt::LeftButton);
    ASSERT_TRUE(pausat(w->model));
    auto processa = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    auto tecla = [&](const QKeySequence &k) {
        w->activateWindow();
        w->superficie->setFocus();
        QTest::keySequence(QApplication::focusWidget(), k);
        processa();
    };
    const QKeySequence enrere(Qt::CTRL | Qt::Key_Left), endavant(Qt::CTRL | Qt::Key_Right);
    Context sencera { w->model, w->c, *w->superficie };
    auto compara = [&](const char *que) {
        const double t = w->model.sim.t;
        tecla(enrere);
        ASSERT_NEAR(w->model.sim.t, t - w->model.sim.dt, 1e-9) << que << ": a step back";
        ASSERT_TRUE(pausat(w->model)) << que;
        const QImage pas = imatge();
        DibuixaEscena(sencera);
        EXPECT_EQ(diferents(pas, imatge()), 0) << que;
    };
    for (const char *que : { "back", "back again", "and again" })
        compara(que);
    EXPECT_GE(w->memoriaTraca.mida(), 2u) << "pictures kept";
    tecla(endavant);
    tecla(endavant);
    compara("forward twice, then back");
    w->resize(w->width() + 80, w->height() + 60);
    processa();
    compara("a larger window");
}

// In slow motion the worksheet's times have the decimals of the 0,01 s step, as the table's do.
TEST_F(Analisi, TheWorksheetsTimesInSlowMotionShowTheirStep)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->mnuExMRU_Click();
    w->c.mnuOCLenta->trigger();
    ASSERT_NEAR(w->model.sim.dt, 0.01, 1e-15);
    for (int k = 0; k < 5; ++k)
        tick();
    w->c.cmdPausa->click();
    resposta = dir.filePath(QStringLiteral("lent.pdf"));
    w->menus.mnuFPdf->trigger();
    const QString text = textPdf(resposta);
    ASSERT_FALSE(text.isEmpty());
    for (const char *s : { "0,01", "0,03", "0,05" })
        EXPECT_TRUE(text.contains(QString::fromLatin1(s))) << s;
}

// "Ctrl+P" prints only the pages chosen in the dialog, and a printer that does not make copies
// itself (here one writing a PDF file) gets each copy drawn: whole copies in turn, or each page
// repeated, as the dialog says. A range past the last page prints nothing and says so.
TEST_F(Analisi, PrintingHonoursThePagesAndCopiesChosen)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    // Four pages: the plot, the graphs and the table thinned to two.
    w->mnuExMRU_Click();
    for (int k = 0; k < 400; ++k)
        tick();
    w->c.cmdPausa->click();
    missatges.clear();

    // Each page printed, by what it holds.
    auto pagines = [](const QString &cami) {
        const QStringList parts = textPdf(cami).split(u'\f');
        QString s;
        for (qsizetype i = 0; i + 1 < parts.size(); ++i)
            s += parts[i].contains(QStringLiteral("Nom:"))                           ? u'P'
                : parts[i].contains(QStringLiteral("Gràfiques en funció del temps")) ? u'G'
                : parts[i].contains(QStringLiteral("Taula de dades"))                ? u'T'
                                                                                     : u'?';
        return s;
    };
    struct Cas
    {
        int de, fins, copies;
        bool ordenades;
        const char *pagines;
    };
    const Cas casos[] = {
        { 0, 0, 1, true, "PGTT" }, // every page
        { 1, 1, 1, true, "P" }, { 2, 3, 1, true, "GT" },
        { 3, 9, 1, true, "TT" }, // past the end: up to the last page
        { 1, 1, 2, true, "PP" }, { 1, 2, 2, true, "PGPG" }, { 1, 2, 2, false, "PPGG" },
        { 5, 6, 1, true, "" }, // none
    };
    int n = 0;
    for (const Cas &c : casos) {
        SCOPED_TRACE(c.pagines);
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        const QString cami = dir.filePath(QStringLiteral("imprès%1.pdf").arg(++n));
        impressora.setOutputFileName(cami);
        impressora.setPageSize(paperLocal());
        if (c.de > 0) {
            impressora.setPrintRange(QPrinter::PageRange);
            impressora.setFromTo(c.de, c.fins);
        }
        impressora.setCopyCount(c.copies);
        impressora.setCollateCopies(c.ordenades);
        ASSERT_FALSE(impressora.supportsMultipleCopies());
        w->imprimeix(impressora);
        if (*c.pagines) {
            EXPECT_EQ(pagines(cami), QString::fromLatin1(c.pagines));
            EXPECT_TRUE(missatges.isEmpty());
        } else {
            EXPECT_FALSE(QFile::exists(cami)) << "not even a blank page";
            ASSERT_EQ(missatges.size(), 1);
            EXPECT_EQ(missatges[0],
                QStringLiteral("No s'ha imprès res: el full de treball només té 4 pàgines."));
        }
    }
}

// The graphs window saves its six graphs as a PNG picture or as an SVG drawing (vectors, which
// a word processor scales without blur) that an XML reader reads, with the six titles as text.
TEST_F(Analisi, TheGraphsAreSavedAsPngOrSvg)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    ASSERT_NO_FATAL_FAILURE(corre(15));
    w->menus.mnuAGrafiques->trigger();
    FinestraGrafiques *f = w->grafiques();
    ASSERT_TRUE(f);
    resposta = dir.filePath(QStringLiteral("grafiques.svg"));
    QTest::mouseClick(f->botoDesa(), Qt::LeftButton);
    QFile svg(resposta);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    QStringList textos;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::Characters)
            textos << xml.text().toString().trimmed();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(textos.contains(titolGrafica(k))) << titolGrafica(k).toStdString();

    resposta = dir.filePath(QStringLiteral("grafiques.png"));
    QTest::mouseClick(f->botoDesa(), Qt::LeftButton);
    const QImage png = QImage::fromData(contingut(resposta), "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_GT(noBlancs(png.convertToFormat(QImage::Format_RGB32)), 1000);
    EXPECT_TRUE(missatges.isEmpty());
}

// "Punts notables", off at first: on, it marks the apex of a launch (found on the law, between
// ticks) in orange over the plot while paused; off, or when the run moves on, the marks go and
// leave no pixel: the picture is the scene drawn again.
TEST_F(Analisi, NotablePointsAreMarkedAndGoWithoutATrace)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->c.lstTipusMov[0]->setCurrentRow(1);
    for (int k = 0; k < 6; ++k)
        w->c.txtDades[k]->setText(QStringList { "0", "0", "10", "20", "0", "-9,8" }[k]);
    w->c.cmdComenca->click();
    for (int k = 0; k < 30; ++k)
        tick();
    QTest::mouseClick(w->c.cmdPausa, Qt::LeftButton);
    ASSERT_EQ(w->model.estat, EstatExecucio::Pausat);
    const QRgb taronja = qRgb(230, 120, 0);
    EXPECT_FALSE(w->menus.mnuANotables->isChecked());
    EXPECT_EQ(pixelsDe(imatge(), taronja), 0) << "off at first";

    w->menus.mnuANotables->trigger();
    const QImage amb = imatge();
    EXPECT_GT(pixelsDe(amb, taronja), 20);
    // At the apex the law gives, t = 20/9,8 s: (10·t, 20²/(2·9,8)).
    const double t = 20 / 9.8;
    const QPoint cim
        = (w->superficie->aPixel(10 * t, 400 / 19.6) * amb.devicePixelRatio()).toPoint();
    int prop = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            prop += amb.rect().contains(cim + QPoint(dx, dy))
                && (amb.pixel(cim + QPoint(dx, dy)) & 0xffffff) == (taronja & 0xffffff);
    EXPECT_GT(prop, 0) << "a mark at the apex";

    w->menus.mnuANotables->trigger();
    const QImage sense = imatge();
    EXPECT_EQ(pixelsDe(sense, taronja), 0);
    DibuixaEscena(w->ctx);
    EXPECT_EQ(diferents(sense, imatge()), 0) << "the scene drawn again, nothing else";

    // On again, then "Continua": the marks go before the run moves on.
    w->menus.mnuANotables->trigger();
    ASSERT_GT(pixelsDe(imatge(), taronja), 0);
    w->c.cmdComenca->click();
    EXPECT_EQ(pixelsDe(imatge(), taronja), 0);
    tick();
    EXPECT_EQ(pixelsDe(imatge(), taronja), 0) << "a tick draws none";
}

// The probe: paused, the pointer near a mark of the trace shows that tick's values beside it,
// as the readouts write numbers; far from every mark, nothing; a click pins the label, Esc takes
// the pins away, "Continua" too; none of it touches the plot's picture.
TEST_F(Analisi, TheProbeReadsAMarkAndItsPinsGoWithEsc)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    ASSERT_NO_FATAL_FAILURE(corre(20));
    QTest::mouseClick(w->c.cmdPausa, Qt::LeftButton);
    const QImage abans = imatge();
    const Mostra &m = w->model.registre[10];
    const QPoint lloc = w->superficie->aPixel(m.objectes[0][0], m.objectes[0][1]).toPoint();
    QTest::mouseMove(w->superficie, lloc);
    auto sonda = [&]() -> QLabel * {
        for (QLabel *l : w->superficie->findChildren<QLabel *>())
            if (l->accessibleName() == QStringLiteral("Sonda") && l->isVisible())
                return l;
        return nullptr;
    };
    auto pins = [&] {
        int n = 0;
        for (QLabel *l : w->superficie->findChildren<QLabel *>())
            n += l->accessibleName() == QStringLiteral("Etiqueta fixada de la sonda");
        return n;
    };
    QLabel *s = sonda();
    ASSERT_TRUE(s) << "a label near the mark";
    const QString text = s->text();
    EXPECT_TRUE(text.contains(QStringLiteral("t = 1,00 s"))) << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("x = ") + formata(m.objectes[0][0]) + QStringLiteral(" m")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("vy = ") + formata(m.objectes[0][3]) + QStringLiteral(" m/s")));
    EXPECT_TRUE(text.contains(QStringLiteral("|v| = ")
        + formata(std::hypot(m.objectes[0][2], m.objectes[0][3])) + QStringLiteral(" m/s")));

    QTest::mouseClick(w->superficie, Qt::LeftButton, Qt::NoModifier, lloc);
    EXPECT_EQ(pins(), 1);
    QTest::mouseMove(w->superficie, QPoint(w->superficie->width() - 5, 5));
    EXPECT_FALSE(sonda()) << "far from every mark";
    EXPECT_EQ(pins(), 1) << "the pin stays";
    EXPECT_EQ(diferents(imatge(), abans), 0) << "the labels are not in the picture";

    QTest::keyClick(
        QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_Escape);
    EXPECT_EQ(pins(), 0);
    QTest::mouseClick(w->superficie, Qt::LeftButton, Qt::NoModifier, lloc);
    QTest::mouseClick(w->superficie, Qt::LeftButton, Qt::NoModifier, lloc);
    EXPECT_EQ(pins(), 2);
    w->c.cmdComenca->click();
    EXPECT_EQ(pins(), 0) << "the run moves on without them";
    QTest::mouseMove(w->superficie, lloc);
    EXPECT_FALSE(sonda()) << "not while running";
}

// An object at rest for an hour of slow motion leaves 36,000 marks on one pixel: the probe reads
// the newest of them, on the pointer and once pinned.
TEST_F(Analisi, TheProbeOnAnObjectAtRestForALongRunReadsItsNewestTick)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->c.lstTipusMov[0]->setCurrentRow(0);
    const char *const dades[] = { "20", "30", "0", "0" };
    for (int k = 0; k < 4; ++k)
        w->c.txtDades[k]->setText(QString::fromLatin1(dades[k]));
    w->c.cmdComenca->click();
    for (int k = 0; k < 36000; ++k)
        tick();
    QTest::mouseClick(w->c.cmdPausa, Qt::LeftButton);
    const Registre &r = w->model.registre;
    ASSERT_EQ(r.mida(), 36001u);
    const QString esperat
        = QStringLiteral("t = ") + formata(r.ultima().t, 2) + QStringLiteral(" s");
    ASSERT_NE(esperat, QStringLiteral("t = ") + formata(r[0].t, 2) + QStringLiteral(" s"));
    auto etiqueta = [&](const QString &nom) -> QLabel * {
        for (QLabel *l : w->superficie->findChildren<QLabel *>())
            if (l->accessibleName() == nom && l->isVisible())
                return l;
        return nullptr;
    };
    const QPoint lloc = w->superficie->aPixel(20, 30).toPoint();
    QTest::mouseMove(w->superficie, lloc);
    QLabel *sonda = etiqueta(QStringLiteral("Sonda"));
    ASSERT_TRUE(sonda);
    EXPECT_TRUE(sonda->text().contains(esperat)) << sonda->text().toStdString();
    EXPECT_TRUE(sonda->text().contains(QStringLiteral("x = 20,0 m  y = 30,0 m")))
        << sonda->text().toStdString();
    QTest::mouseClick(w->superficie, Qt::LeftButton, Qt::NoModifier, lloc);
    QLabel *pin = etiqueta(QStringLiteral("Etiqueta fixada de la sonda"));
    ASSERT_TRUE(pin);
    EXPECT_EQ(pin->text(), sonda->text());
}

// The worksheet of a long run says how far its drawing has gone, within the plot's page too (a
// long trace is most of the work), up to the end; a cancel, on the way to a PDF file or to a
// printer writing a file, leaves no file and no message.
TEST_F(Analisi, ALongWorksheetSaysHowFarItHasGoneAndACancelWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->mnuEMVHS_Click();
    if (!w->model.sim.traca)
        w->mnuVTraca_Click();
    ASSERT_TRUE(w->model.sim.traca);
    ASSERT_TRUE(w->model.sim.dosObjectes);
    for (int k = 0; k < 2000; ++k)
        tick();
    w->c.cmdPausa->click();
    missatges.clear();
    struct Restaura
    {
        std::function<bool(double)> abans;
        ~Restaura() { setDialegProgres(std::move(abans)); }
    };
    std::vector<double> parts;
    Restaura restaura { setDialegProgres([&](double f) {
        parts.push_back(f);
        return true;
    }) };

    resposta = dir.filePath(QStringLiteral("sencer.pdf"));
    w->menus.mnuFPdf->trigger();
    EXPECT_TRUE(QFile::exists(resposta));
    ASSERT_FALSE(parts.empty());
    EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end()));
    EXPECT_EQ(parts.front(), 0.0);
    EXPECT_EQ(parts.back(), 1.0);
    // Four pages (the plot, the graphs, the table thinned to two): the plot's is the first
    // quarter.
    EXPECT_GE(
        std::count_if(parts.begin(), parts.end(), [](double f) { return f > 0 && f < 0.2; }), 5);

    // Cancelled while drawing the plot.
    parts.clear();
    setDialegProgres([&](double f) {
        parts.push_back(f);
        return f < 0.1;
    });
    resposta = dir.filePath(QStringLiteral("cancel.pdf"));
    w->menus.mnuFPdf->trigger();
    EXPECT_FALSE(QFile::exists(resposta));
    ASSERT_FALSE(parts.empty());
    EXPECT_LT(parts.back(), 0.25) << "it stopped on the plot's page";

    // A printer writing a file, cancelled on the graphs' page.
    setDialegProgres([](double f) { return f < 0.3; });
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    const QString imprès = dir.filePath(QStringLiteral("cancel-imprès.pdf"));
    impressora.setOutputFileName(imprès);
    impressora.setPageSize(paperLocal());
    w->imprimeix(impressora);
    EXPECT_FALSE(QFile::exists(imprès));
    EXPECT_TRUE(missatges.isEmpty());
}

} // namespace
