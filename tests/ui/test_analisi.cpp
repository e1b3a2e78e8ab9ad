// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// Studying a run through the window: stepping from the menu, the graphs and the table, and
// the exports of data and pictures.
#include "finestra_prova.h"

#include "analisi/exporta.h"
#include "analisi/grafiques.h"
#include "analisi/taula.h"
#include "run/botons.h"
#include "run/estats.h"
#include "toolkit/dialegs.h"
#include "toolkit/numeros.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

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
    w->nous.mnuAEndavant->trigger();
    EXPECT_NEAR(w->model.sim.t, 0.5, 1e-12) << "not while running";
    w->c.cmdPausa->click();
    w->nous.mnuAEndavant->trigger();
    w->nous.mnuAEndavant->trigger();
    EXPECT_NEAR(w->model.sim.t, 0.7, 1e-12);
    EXPECT_EQ(w->c.txtTemps->text(), QStringLiteral("0,7 s"));
    w->nous.mnuAEnrere->trigger();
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
    w->nous.mnuAGrafiques->trigger();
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
        ASSERT_EQ(r.mida(), 20u);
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

TEST_F(Analisi, TheTableHasARowPerTickWrittenAsTheReadouts)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    ASSERT_NO_FATAL_FAILURE(corre(12));
    w->nous.mnuATaula->trigger();
    FinestraTaula *f = w->taula();
    ASSERT_TRUE(f && f->isVisible());
    ModelTaula *m = f->model();
    ASSERT_EQ(m->rowCount(), 12);
    ASSERT_EQ(m->columnCount(), 13);
    EXPECT_EQ(
        m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("t (s)"));
    EXPECT_EQ(
        m->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("ax1 (m/s²)"));
    EXPECT_EQ(
        m->headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("y2 (m)"));
    const Mostra &darrera = w->model.registre.ultima();
    EXPECT_EQ(m->data(m->index(11, 0), Qt::DisplayRole).toString(), QStringLiteral("1,2"));
    EXPECT_EQ(
        m->data(m->index(11, 1), Qt::DisplayRole).toString(), formata(darrera.objectes[0][0]));
    EXPECT_EQ(
        m->data(m->index(11, 10), Qt::DisplayRole).toString(), formata(darrera.objectes[1][3]));
    tick();
    f->actualitza();
    EXPECT_EQ(m->rowCount(), 13);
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
        (catala ? w->nous.mnuFCsvCatala : w->nous.mnuFCsvSimple)->trigger();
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
    for (QAction *a : { w->nous.mnuFCsvCatala, w->nous.mnuFImatge, w->nous.mnuFPdf }) {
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
TEST_F(Analisi, ThePictureIsTheSurfacePixelForPixel)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    ASSERT_NO_FATAL_FAILURE(corre(6));
    resposta = dir.filePath(QStringLiteral("grafica.png"));
    w->nous.mnuFImatge->trigger();
    const QImage llegida = QImage::fromData(contingut(resposta), "PNG");
    ASSERT_FALSE(llegida.isNull());
    EXPECT_EQ(llegida.size(), w->superficie->imatge().size());
    EXPECT_EQ(diferents(llegida.convertToFormat(QImage::Format_RGB32), w->superficie->imatge()), 0);

    resposta = dir.filePath(QStringLiteral("full.pdf"));
    w->nous.mnuFPdf->trigger();
    const QByteArray pdf = contingut(resposta);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_GT(pdf.size(), 2000);
    EXPECT_TRUE(missatges.isEmpty());
}

} // namespace
