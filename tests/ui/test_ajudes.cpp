// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// Reading the window on any screen: the zoom, the tooltips, the mark on a box that cannot be
// read, and the help.
#include "finestra_prova.h"

#include "analisi/grafiques.h"
#include "analisi/taula.h"
#include "repte/finestra_repte.h"
#include "toolkit/fonts.h"
#include "ui/disseny.h"
#include "ui/preferencies.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <cmath>

namespace {

class Ajudes : public FinestraProva
{
protected:
    // Whether this screen offers every level; ctest runs these tests again on a large screen.
    bool totsElsNivells() const { return w->nivellMaxim() == 200; }

    // The levels this screen offers.
    std::vector<int> nivells() const
    {
        std::vector<int> r;
        for (int n : FrmPrincipal::nivellsZoom)
            if (n <= w->nivellMaxim())
                r.push_back(n);
        return r;
    }

    // Two objects (the example "MRUA vs Tir Parabòlic") run for n ticks, then paused with the
    // button.
    void corre(int n)
    {
        w->mnuExMUA_Click();
        for (int k = 0; k < n; ++k)
            tick();
        QTest::mouseClick(w->c.cmdPausa, Qt::LeftButton);
        ASSERT_EQ(w->model.estat, EstatExecucio::Pausat);
    }

    // A window beside the main one closed, and where it was forgotten, so that the tests after
    // find none.
    void tanca(QWidget *f)
    {
        f->close();
        preferencies().remove(QStringLiteral("finestres"));
    }

    void TearDown() override
    {
        if (w)
            w->posaZoom(100);
        FinestraProva::TearDown();
    }
};

int aPixels(int twips, double z)
{
    return static_cast<int>(std::floor(twips * z / 15));
}

// Every control is laid out from its twips times the level, its font grown by the level, and
// the plot's left edge follows the panel; 100 % is the design.
TEST_F(Ajudes, ZoomLaysEveryWindowOutFromItsTwips)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    if (!totsElsNivells())
        GTEST_SKIP() << "this screen does not offer every level (the test zoom_pantalla_gran has "
                        "one that does)";
    w->mnuIPrograma_Click();
    struct Cas
    {
        QWidget *(*control)(FrmPrincipal &);
        QRect twips;
        double punts;
    };
    const Cas casos[] = {
        { [](FrmPrincipal &f) -> QWidget * { return f.c.cmdComenca; }, QRect(480, 120, 1095, 495),
            8.25 },
        { [](FrmPrincipal &f) -> QWidget * { return f.c.txtTemps; }, QRect(2760, 360, 1095, 495),
            9.75 },
        { [](FrmPrincipal &f) -> QWidget * { return f.c.lblObjecte[0]; },
            QRect(120, 1440, 1815, 375), 12 },
        { [](FrmPrincipal &f) -> QWidget * { return f.c.FraParametres[0]; },
            QRect(120, 2640, 1935, 2655), 8.25 },
        { [](FrmPrincipal &f) -> QWidget * { return f.c.txtDades[5]; }, QRect(1080, 2040, 735, 285),
            8.25 },
        { [](FrmPrincipal &f) -> QWidget * { return f.c.chkAcceleracio[1]; },
            QRect(240, 1080, 1455, 255), 8.25 },
        { [](FrmPrincipal &f) -> QWidget * { return f.c.txtValors[3]; },
            QRect(2400, 7800, 1455, 495), 8.25 },
        { [](FrmPrincipal &f) -> QWidget * { return f.about()->cmdOK; },
            QRect(1080, 3240, 1365, 825), 12 },
    };
    for (int nivell : FrmPrincipal::nivellsZoom) {
        SCOPED_TRACE(nivell);
        w->posaZoom(nivell);
        const double z = nivell / 100.0;
        EXPECT_EQ(w->zoom(), nivell);
        for (const Cas &c : casos) {
            QWidget *x = c.control(*w);
            const QRect r(aPixels(c.twips.left(), z), aPixels(c.twips.top(), z),
                aPixels(c.twips.width(), z), aPixels(c.twips.height(), z));
            EXPECT_EQ(x->geometry(), r) << x->accessibleName().toStdString();
            EXPECT_DOUBLE_EQ(x->font().pointSizeF(), c.punts * z);
        }
        EXPECT_EQ(w->about()->size(), QSize(aPixels(5955, z), aPixels(4740, z)));
        // Zoomed, the plot starts right of the panel, and never nearer than at 100 % (where the
        // window keeps its designed margin).
        EXPECT_GE(w->model.sim.xEix, w->model.sim.xMin + 40);
        if (nivell == 100)
            continue;
        EXPECT_GT(
            w->superficie->aPixel(w->model.sim.xEix, 0).x(), w->c.txtTemps->geometry().right());
        w->dosobj();
        EXPECT_GT(w->superficie->aPixel(w->model.sim.xEix, 0).x(),
            w->c.FraParametres[1]->geometry().right());
        w->unobj();
        EXPECT_EQ(w->menus.mnuZNivells[(nivell - 100) / 25]->isChecked(), true);
    }
    w->posaZoom(100);
    EXPECT_EQ(w->c.cmdComenca->geometry(), QRect(32, 8, 73, 33));
    EXPECT_EQ(w->model.sim.xEix, w->model.sim.xMin + 40);
}

// The plot's numbers grow with the level: the same number printed at the same place takes about
// the square of the level in ink.
TEST_F(Ajudes, ThePlotsNumbersGrowWithTheLevel)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    if (!totsElsNivells())
        GTEST_SKIP() << "this screen does not offer every level (the test zoom_pantalla_gran has "
                        "one that does)";
    auto tinta = [this](int nivell) {
        w->posaZoom(nivell);
        w->superficie->Cls();
        w->superficie->setForeColor(colors::negre);
        w->superficie->setCurrentX(30);
        w->superficie->setCurrentY(60);
        w->superficie->Print(" 120 ");
        return noBlancs(imatge());
    };
    const int a100 = tinta(100), a200 = tinta(200);
    EXPECT_GT(a100, 20);
    EXPECT_GT(a200, 3 * a100) << a100 << " pixels at 100 %, " << a200 << " at 200 %";
}

// At every level the plot's top rows hold no half of a number: the y axis's highest number is
// written whole below the top edge or not at all.
TEST_F(Ajudes, NoNumberIsHalfUnderThePlotsTopEdge)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    if (!totsElsNivells())
        GTEST_SKIP() << "this screen does not offer every level (the test zoom_pantalla_gran has "
                        "one that does)";
    struct Normal
    {
        FrmPrincipal *f;
        ~Normal() { f->posaZoom(100); }
    } normal { w.get() };
    for (int nivell : { 100, 125, 150, 175, 200 }) {
        SCOPED_TRACE(nivell);
        w->posaZoom(nivell);
        w->superficie->Cls();
        DibuixaEixos(w->ctx);
        const QImage img = imatge();
        const Simulacio &s = w->model.sim;
        // The numbers of the y axis stand left of it, between its grid line and the panel.
        const int dreta = qRound(w->superficie->aPixel(-1, 0).x());
        const int esquerra = qRound(w->superficie->aPixel(s.xEix, 0).x()) + 2;
        auto blanc = [&](int x, int y) {
            return (img.pixel(x, y) & 0xffffff) == 0xffffff;
        };
        // Not the grid: a vertical line goes on below, a horizontal one fills its row.
        const int sota = 20 * nivell / 100;
        int tinta = 0;
        for (int y = 0; y < 3 * nivell / 100; ++y) {
            int fila = 0, negres = 0;
            for (int x = esquerra; x < dreta; ++x) {
                negres += !blanc(x, y);
                fila += !blanc(x, y) && blanc(x, y + sota);
            }
            if (negres < dreta - esquerra - 2)
                tinta += fila;
        }
        EXPECT_EQ(tinta, 0);
    }
}

// The keys step through the levels; the level chosen is there at the next start.
TEST_F(Ajudes, TheLevelStepsAndIsRememberedAcrossRuns)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    if (!totsElsNivells())
        GTEST_SKIP() << "this screen does not offer every level (the test zoom_pantalla_gran has "
                        "one that does)";
    w->menus.mnuZAmplia->trigger();
    w->menus.mnuZAmplia->trigger();
    EXPECT_EQ(w->zoom(), 150);
    w->menus.mnuZRedueix->trigger();
    EXPECT_EQ(w->zoom(), 125);
    w->menus.mnuZAmplia->trigger();
    EXPECT_EQ(FrmPrincipal::zoomDesat(), 150);
    {
        FrmPrincipal altra;
        EXPECT_EQ(altra.zoom(), 150);
        EXPECT_EQ(altra.c.cmdComenca->width(), aPixels(1095, 1.5));
    }
    w->menus.mnuZNormal->trigger();
    EXPECT_EQ(FrmPrincipal::zoomDesat(), 100);
    for (int n = 0; n < 6; ++n)
        w->menus.mnuZRedueix->trigger();
    EXPECT_EQ(w->zoom(), 100);
}

// Every box says what to type and in which unit, for the type chosen.
TEST_F(Ajudes, EachBoxSaysWhatToTypeAndItsUnit)
{
    struct
    {
        int tipus, slot;
        const char *conte;
    } casos[] = { { 0, 2, "velocitat horitzontal (constant), en m/s" },
        { 0, 4, "no fa servir aquest quadre" }, { 1, 5, "en m/s²" }, { 2, 3, "en rad/s" },
        { 2, 4, "en rad" }, { 3, 5, "acceleració angular, en rad/s²" },
        { 4, 4, "pulsació (freqüència angular), en rad/s" }, { 4, 2, "amplitud horitzontal, en m" },
        { 5, 0, "no fa servir aquest quadre" } };
    for (const auto &c : casos) {
        for (int i = 0; i < 2; ++i) {
            w->c.lstTipusMov[i]->setCurrentRow(c.tipus);
            EXPECT_TRUE(
                w->c.txtDades[c.slot + 10 * i]->toolTip().contains(QString::fromUtf8(c.conte)))
                << c.tipus << "/" << c.slot << ": "
                << w->c.txtDades[c.slot + 10 * i]->toolTip().toStdString();
        }
    }
    for (QWidget *x : std::initializer_list<QWidget *> { w->c.cmdComenca, w->c.cmdPausa,
             w->c.cmdPara, w->c.chkPosicio[0], w->c.chkVelocitat[1], w->c.chkAcceleracio[0],
             w->c.txtValors[0], w->c.txtPausa, w->c.txtTemps })
        EXPECT_FALSE(x->toolTip().isEmpty()) << x->accessibleName().toStdString();
}

// A text the computation could not read marks its box as soon as it is typed, and the mark
// goes when the text is good again; a box the type does not read is never marked.
TEST_F(Ajudes, ABoxThatCannotBeReadIsMarkedWhileTyping)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    QLineEdit *vx = w->c.txtDades[2];
    auto fons = [](QLineEdit *e) {
        return e->grab().toImage().pixel(e->width() - 4, e->height() / 2) & 0xffffff;
    };
    EXPECT_EQ(fons(vx), 0xffffffu);
    for (const char *dolent : { "5 m/s", "", "1.000,5", "1e400", "cinc" }) {
        vx->setText(QString::fromUtf8(dolent));
        EXPECT_NE(fons(vx), 0xffffffu) << dolent;
        EXPECT_TRUE(vx->toolTip().contains(QStringLiteral("nombre"))) << dolent;
    }
    vx->setText(QStringLiteral("-2,5"));
    EXPECT_EQ(fons(vx), 0xffffffu);
    EXPECT_FALSE(vx->toolTip().contains(QStringLiteral("no és un nombre")));
    // MRU does not read slot 4.
    w->c.txtDades[4]->setText(QStringLiteral("cinc"));
    EXPECT_EQ(fons(w->c.txtDades[4]), 0xffffffu);
    // Under MUA it does.
    w->c.lstTipusMov[0]->setCurrentRow(1);
    w->c.txtDades[4]->setText(QStringLiteral("cinc"));
    EXPECT_NE(fons(w->c.txtDades[4]), 0xffffffu);
    // Only a hint: the run still fails as before when it starts.
    w->c.cmdComenca->click();
    tick();
    ASSERT_EQ(missatges.size(), 1);
    EXPECT_TRUE(missatges[0].startsWith(QStringLiteral("S'ha produït un error")));
}

TEST_F(Ajudes, F1OpensTheHelpAndEscClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    EXPECT_EQ(w->menus.mnuJAjuda->shortcut(), QKeySequence(Qt::Key_F1));
    w->menus.mnuJAjuda->trigger();
    QWidget *ajuda = w->ajuda();
    ASSERT_TRUE(ajuda && ajuda->isVisible());
    auto *pagina = ajuda->findChild<QTextBrowser *>();
    ASSERT_TRUE(pagina);
    const QString text = pagina->toPlainText();
    for (const char *paraula :
        { "MRU", "MCUA", "acc.angular", "rad/s²", "Ctrl+→", "Ctrl+Shift+D", "F1" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(paraula))) << paraula;
    QTest::keyClick(ajuda, Qt::Key_Escape);
    EXPECT_FALSE(ajuda->isVisible());
}

// Section 7 says what the PDF worksheet holds as the worksheet has it: several pages, with the
// graphs against time and the table of data, not "one page with the plot".
TEST_F(Ajudes, TheHelpDescribesTheWorksheetsPages)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->menus.mnuJAjuda->trigger();
    ASSERT_TRUE(w->ajuda());
    auto *pagina = w->ajuda()->findChild<QTextBrowser *>();
    ASSERT_TRUE(pagina);
    const QString text = pagina->toPlainText();
    const qsizetype de = text.indexOf(QStringLiteral("7. Anàlisi del moviment"));
    const qsizetype fins = text.indexOf(QStringLiteral("8. Reptes"));
    ASSERT_GE(de, 0);
    ASSERT_GT(fins, de);
    const QString seccio = text.mid(de, fins - de);
    const qsizetype pdf = seccio.indexOf(QStringLiteral("Desa la gràfica en PDF"));
    ASSERT_GE(pdf, 0);
    const QString entrada = seccio.mid(pdf, seccio.indexOf(u'\n', pdf) - pdf);
    EXPECT_FALSE(entrada.contains(QStringLiteral("una pàgina"))) << entrada.toStdString();
    for (const char *part : { "pàgines", "gràfiques en funció del temps", "taula de dades" })
        EXPECT_TRUE(entrada.contains(QString::fromUtf8(part), Qt::CaseInsensitive))
            << part << ": " << entrada.toStdString();
}

// The help's tables of the boxes and the panel say the same of each box: its caption, what it
// is, its unit and the default the panel writes into it.
TEST_F(Ajudes, TheHelpAndThePanelDescribeEachBoxAlike)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->menus.mnuJAjuda->trigger();
    auto *pagina = w->ajuda()->findChild<QTextBrowser *>();
    ASSERT_TRUE(pagina);
    const QString text = pagina->toPlainText();
    w->dosobj();
    for (int tipus = 0; tipus < 5; ++tipus) {
        w->c.lstTipusMov[0]->setCurrentRow(tipus);
        w->c.lstTipusMov[1]->setCurrentRow(tipus);
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(tipus * 10 + k);
            const QString etiqueta = w->c.lblParam[k]->text();
            const QString consell = w->c.txtDades[k]->toolTip().section(u'\n', 0, 0);
            if (etiqueta.isEmpty())
                continue;
            // "posició inicial horitzontal, en m" in the tooltip; in the help's row the caption,
            // the same words, the unit and both objects' defaults.
            const QString descripcio = consell.section(QStringLiteral(", en "), 0, 0);
            const QString unitat = consell.section(QStringLiteral(", en "), 1)
                                       .section(QRegularExpression(QStringLiteral("[ ;]")), 0, 0);
            // The help's row, one cell a line: number, caption, "what it is, symbol", unit,
            // defaults.
            const QString fila
                = QStringLiteral("\n%1\n%2\n%3, ").arg(k + 1).arg(etiqueta, descripcio);
            // Within the type's own section ("MCU: moviment circular uniforme").
            const QString seccio
                = QStringLiteral("\n%1: ").arg(w->c.lstTipusMov[0]->item(tipus)->text());
            const qsizetype on = text.indexOf(fila, text.indexOf(seccio));
            ASSERT_GE(on, 0) << fila.toStdString();
            const QStringList cel = text.mid(on + fila.size(), 200).split(u'\n');
            ASSERT_GE(cel.size(), 3);
            EXPECT_EQ(cel[1], unitat);
            EXPECT_EQ(cel[2],
                QStringLiteral("%1 / %2").arg(
                    w->c.txtDades[k]->text(), w->c.txtDades[10 + k]->text()));
        }
    }
}

// Every window follows the level: the check boxes' squares, and the graphs', table's and help's
// letters (the table's rows with them), opened before the change or after it.
TEST_F(Ajudes, EveryWindowFollowsTheLevel)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    if (!totsElsNivells())
        GTEST_SKIP() << "this screen does not offer every level (the test zoom_pantalla_gran has "
                        "one that does)";
    w->menus.mnuAGrafiques->trigger();
    w->menus.mnuATaula->trigger();
    QCheckBox *caixa = w->c.chkPosicio[0];
    auto quadrat = [&] {
        return caixa->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, caixa);
    };
    const int quadrat100 = quadrat();
    const double lletra100 = w->grafiques()->font().pointSizeF();
    const int fila100 = w->taula()->vista()->verticalHeader()->defaultSectionSize();
    w->posaZoom(150);
    EXPECT_EQ(quadrat(), qRound(quadrat100 * 1.5));
    EXPECT_DOUBLE_EQ(w->grafiques()->font().pointSizeF(), lletra100 * 1.5);
    EXPECT_DOUBLE_EQ(w->taula()->font().pointSizeF(), lletra100 * 1.5);
    EXPECT_GT(w->taula()->vista()->verticalHeader()->defaultSectionSize(), fila100);
    w->menus.mnuJAjuda->trigger();
    EXPECT_DOUBLE_EQ(w->ajuda()->font().pointSizeF(), lletra100 * 1.5) << "made after the change";
    w->posaZoom(100);
    EXPECT_EQ(quadrat(), quadrat100);
    EXPECT_DOUBLE_EQ(w->grafiques()->font().pointSizeF(), lletra100);
}

// The challenge window follows the level as the other windows do and grows with it: its whole
// question shows, its number box holds a whole number, and it stays on the screen.
TEST_F(Ajudes, TheChallengeWindowFollowsTheLevel)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    Leccio l;
    l.objectes[0] = { MUA, { "0", "0", "10", "20", "0", "-9,8" }, true, true, false };
    Repte r;
    r.pregunta = QStringLiteral(
        "Una pilota surt de terra a 10 m/s cap a la dreta i a 20 m/s cap amunt. A quina "
        "distància horitzontal del punt de llançament tornarà a tocar a terra?");
    r.magnitud = Repte::Magnitud::X;
    l.repte = r;
    w->aplicaLeccio(l);
    FinestraRepte *f = w->finestraRepte();
    ASSERT_TRUE(f && f->isVisible());
    const double lletra100 = f->font().pointSizeF();
    for (int nivell : nivells()) {
        SCOPED_TRACE(nivell);
        w->posaZoom(nivell);
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(f->font().pointSizeF(), lletra100 * (nivell / 100.0));
        QLabel *pregunta = f->lblPregunta;
        EXPECT_GE(pregunta->height(), pregunta->heightForWidth(pregunta->width()))
            << "the question's last line is cut";
        QLineEdit *caixa = f->txtResposta;
        const int marc = caixa->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, caixa);
        EXPECT_GE(caixa->width() - 2 * marc - 4,
            caixa->fontMetrics().horizontalAdvance(QStringLiteral("-1234,567")))
            << "a box " << caixa->width() << " pixels wide";
        for (QWidget *control : f->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisibleTo(f)) {
                EXPECT_TRUE(f->rect().contains(control->geometry()))
                    << control->accessibleName().toStdString();
            }
        }
        EXPECT_TRUE(f->screen()->availableGeometry().contains(f->frameGeometry()));
    }
}

// At every level the table's columns hold their cells' texts whole, with the margins a cell
// leaves around its text.
TEST_F(Ajudes, TheTablesCellsShowTheirValuesWholeAtEveryLevel)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    ASSERT_NO_FATAL_FAILURE(corre(30));
    w->menus.mnuATaula->trigger();
    FinestraTaula *t = w->taula();
    ASSERT_TRUE(t && t->isVisible());
    QTableView *vista = t->vista();
    const int vores
        = 2 * (vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1) + 1;
    for (int nivell : nivells()) {
        SCOPED_TRACE(nivell);
        w->posaZoom(nivell);
        t->actualitza();
        QCoreApplication::processEvents();
        const QAbstractItemModel *m = vista->model();
        ASSERT_EQ(m->columnCount(), 13);
        ASSERT_GT(m->rowCount(), 30);
        const QFontMetrics fm = vista->fontMetrics();
        for (int c = 0; c < m->columnCount(); ++c)
            for (int fila = 0; fila < m->rowCount(); ++fila) {
                const QString text = m->index(fila, c).data().toString();
                EXPECT_LE(fm.horizontalAdvance(text) + vores, vista->columnWidth(c))
                    << text.toStdString() << " in column " << c;
            }
    }
    tanca(t);
}

// At every level, in the window as it opens and at its smallest, each graph's legend keeps
// clear of its title, of the time axis's name and of the values' numbers left of the frame, and
// the graph draws it there.
TEST_F(Ajudes, TheGraphsLegendsKeepClearOfTheirTitlesAtEveryLevel)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    ASSERT_NO_FATAL_FAILURE(corre(10));
    w->menus.mnuAGrafiques->trigger();
    FinestraGrafiques *f = w->grafiques();
    ASSERT_TRUE(f && f->isVisible());
    const QSize mida = f->size();
    for (int nivell : nivells()) {
        for (bool petita : { false, true }) {
            SCOPED_TRACE(nivell);
            SCOPED_TRACE(petita ? "at its smallest" : "as it opens");
            w->posaZoom(nivell);
            f->resize(petita ? f->minimumSize() : mida.expandedTo(f->minimumSize()));
            QCoreApplication::processEvents();
            for (int k = 0; k < 6; ++k) {
                SCOPED_TRACE(k);
                GraficaTemps *g = f->grafica(k);
                const QFontMetrics fm = g->fontMetrics();
                const EscalaGrafica e = escalaGrafica(w->model.registre, k);
                ASSERT_TRUE(e.dos);
                const MargesGrafica m = margesGrafica(factorZoom(), fm, g->rect(), e.dos, k);
                const TextosGrafica t = textosGrafica(fm, g->rect(), m, e.dos, k);
                const QRect area = areaGrafica(g->rect(), m);
                EXPECT_FALSE(t.llegenda[0].intersects(t.llegenda[1]));
                for (const QRect &entrada : t.llegenda) {
                    EXPECT_FALSE(entrada.intersects(t.titol)) << "over the title";
                    EXPECT_FALSE(entrada.intersects(t.temps)) << "over the time axis's name";
                    EXPECT_GE(entrada.left(), area.left()) << "over the values' numbers";
                    EXPECT_LE(entrada.right(), area.right());
                    EXPECT_GE(entrada.top(), 0);
                    EXPECT_LT(entrada.bottom(), area.top()) << "inside the frame";
                }
                // Object 2's line is drawn in its entry, and nothing magenta over the title.
                const QImage img = g->grab().toImage().convertToFormat(QImage::Format_RGB32);
                const double dpr = img.devicePixelRatio();
                auto tros = [&](const QRect &r) {
                    return img.copy(QRect(
                        (QRectF(r).topLeft() * dpr).toPoint(), (QSizeF(r.size()) * dpr).toSize()));
                };
                EXPECT_GT(pixelsDe(tros(t.llegenda[1]), qRgb(255, 0, 255)), 0);
                EXPECT_EQ(pixelsDe(tros(t.titol), qRgb(255, 0, 255)), 0);
            }
        }
    }
    tanca(f);
}

} // namespace
