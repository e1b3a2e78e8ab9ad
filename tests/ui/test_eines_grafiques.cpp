// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The graphs' tools as a student uses them, with the pointer and the keys: a sketch before the
// run and what it got wrong after it, the slope of a curve and the height of its derivative, the
// area under a curve and the change of its primitive, the axes of choice, a challenge's target;
// and the graphs exactly as they were while the tools are not used.
#include "finestra_prova.h"

#include "analisi/eines_grafica.h"
#include "analisi/eines_grafiques.h"
#include "analisi/grafiques.h"
#include "run/estats.h"
#include "toolkit/accessibilitat.h"
#include "toolkit/dialegs.h"
#include "toolkit/fonts.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Pixels of colour c within `radi` pixels of p.
int pixelsProp(const QImage &img, QPoint p, QRgb c, int radi)
{
    int n = 0;
    for (int dy = -radi; dy <= radi; ++dy)
        for (int dx = -radi; dx <= radi; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            n += img.rect().contains(q) && (img.pixel(q) & 0xffffff) == (c & 0xffffff);
        }
    return n;
}

// Pixels within `tolerancia` of colour c in each channel, inside r.
int pixelsSemblants(const QImage &img, const QRect &r, QColor c, int tolerancia)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            n += std::abs(p.red() - c.red()) <= tolerancia
                && std::abs(p.green() - c.green()) <= tolerancia
                && std::abs(p.blue() - c.blue()) <= tolerancia;
        }
    return n;
}

// The fill of an area, as it shows over the white ground.
QColor sobreBlanc(const QColor &c)
{
    const double a = c.alphaF();
    const auto mescla = [a](int v) {
        return qRound(255 + (v - 255) * a);
    };
    return QColor(mescla(c.red()), mescla(c.green()), mescla(c.blue()));
}

// The six graphs as the window saved them before it had tools: the same painters, by quantity.
QImage dibuixSenseEines(const FinestraGrafiques &f, const Model &model)
{
    const QSize mida(f.width(), f.height() - f.botoDesa()->height());
    const qreal dpr = f.devicePixelRatioF();
    QImage imatge(mida * dpr, QImage::Format_RGB32);
    imatge.setDevicePixelRatio(dpr);
    QPainter g(&imatge);
    g.setFont(f.font());
    const Registre &r = model.registre;
    const bool marca = !r.buit() && model.estat != EstatExecucio::EnMarxa;
    const int ample = mida.width() / 2, alt = mida.height() / 3;
    g.fillRect(QRect(QPoint(0, 0), mida), Qt::white);
    for (int k = 0; k < 6; ++k) {
        const QRect lloc((k % 2) * ample, (k / 2) * alt, ample - 6, alt - 6);
        const EscalaGrafica e = escalaGrafica(r, k);
        const MargesGrafica m = margesGrafica(factorZoom(), g.fontMetrics(), lloc, e.dos, k);
        pintaFonsGrafica(g, lloc, m, e, k);
        pintaCorbesGrafica(g, lloc, m, e, r, k, 1);
        if (marca)
            pintaMarcaGrafica(g, lloc, m, e, model.sim.t);
    }
    return imatge;
}

class EinesGrafiquesProva : public FinestraProva
{
protected:
    // The throw of tir() (x = 10 t, y = 20 t - 4,9 t²) set on the window, stopped, with a pause
    // on time at `pausa` seconds.
    void llanca(const char *pausa)
    {
        Leccio l = tir();
        l.pausa = VariablePausa::Temps;
        l.valorPausa = QString::fromLatin1(pausa);
        w->aplicaLeccio(l);
        ASSERT_EQ(w->model.estat, EstatExecucio::Aturat);
    }

    // The window shown with the throw and its pause, and the graphs window open.
    void grafiquesDelTir(const char *pausa)
    {
        ASSERT_NO_FATAL_FAILURE(mostra());
        ASSERT_NO_FATAL_FAILURE(llanca(pausa));
        ASSERT_NO_FATAL_FAILURE(obre());
    }

    // "Comença", and the window's ticks until the run stops or pauses; the graphs' window then
    // looks at it, as its clock would.
    void corre()
    {
        w->c.cmdComenca->click();
        for (int n = 0; n < 1000 && w->model.estat == EstatExecucio::EnMarxa; ++n)
            tic();
        ASSERT_NE(w->model.estat, EstatExecucio::EnMarxa);
        f->actualitza();
    }

    void obre()
    {
        w->menus.mnuAGrafiques->trigger();
        f = w->grafiques();
        ASSERT_TRUE(f && f->isVisible());
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(f);
    }

    void ambEines()
    {
        QTest::mouseClick(f->botoEines(), Qt::LeftButton);
        ASSERT_TRUE(f->botoEines()->isChecked());
        ASSERT_TRUE(f->eines().llistaEina());
        QCoreApplication::processEvents();
    }

    // A row of a list chosen with the keys, as on a closed list: Home, then Down.
    void tria(QComboBox *llista, int fila)
    {
        QTest::keyClick(llista, Qt::Key_Home);
        for (int n = 0; n < 10 && llista->currentIndex() != fila; ++n)
            QTest::keyClick(llista, Qt::Key_Down);
        ASSERT_EQ(llista->currentIndex(), fila);
    }

    void eina(EinesGrafiques::Eina e)
    {
        ASSERT_NO_FATAL_FAILURE(tria(f->eines().llistaEina(), static_cast<int>(e)));
        ASSERT_EQ(f->eines().eina(), e);
    }

    // Where (t, v) lies on graph k now, and its frame.
    QPoint pixel(int k, double t, double v) const
    {
        const auto [area, e] = f->grafica(k)->marc();
        return puntGrafica(area, e, t, v).toPoint();
    }
    QRect marc(int k) const { return f->grafica(k)->marc().first; }
    // Just right of the frame, and left of it: the times there are the run's last and first.
    QPoint dreta(int k) const { return { marc(k).right() + 4, marc(k).center().y() }; }
    QPoint esquerra(int k) const { return { marc(k).left() - 10, marc(k).center().y() }; }

    void clic(int k, QPoint p) { QTest::mouseClick(f->grafica(k), Qt::LeftButton, {}, p); }
    void premTecla(Qt::Key k, Qt::KeyboardModifiers m = {})
    {
        QWidget *desti = QApplication::focusWidget();
        ASSERT_TRUE(desti);
        QTest::keyClick(desti, k, m);
    }
    // Tab until graph k has the focus.
    void enfocaAmbTab(int k)
    {
        for (int n = 0; n < 30 && QApplication::focusWidget() != f->grafica(k); ++n)
            QTest::keyClick(
                QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), f->grafica(k));
    }

    QString resultat() const { return f->eines().etiquetaResultat()->text(); }

    // Pixels of object 1's curve (black) inside graph k's frame, off its border.
    int negresDins(int k)
    {
        const QImage img = f->grafica(k)->grab().toImage();
        return pixelsDe(img.copy(marc(k).adjusted(2, 2, -2, -2)), qRgb(0, 0, 0));
    }

    FinestraGrafiques *f = nullptr;
};

// A sketch drawn with the pointer before the run: its axes give nothing away, the run is drawn
// over it, and then the result says, in a student's words, the largest gap (worked out here by
// hand) and where the slope and the side of zero are wrong. Drawn again after a run, it hides
// that run's curve until the next; a change of object 1's data takes it away.
TEST_F(EinesGrafiquesProva, ASketchDrawnWithThePointerIsComparedWithTheRunItPredicts)
{
    ASSERT_NO_FATAL_FAILURE(grafiquesDelTir("2"));
    ASSERT_NO_FATAL_FAILURE(ambEines());
    EinesGrafiques &ei = f->eines();
    ASSERT_NO_FATAL_FAILURE(eina(EinesGrafiques::Eina::Esbos));
    GraficaTemps *g = f->grafica(0);
    ASSERT_EQ(g->eixos(), std::pair(Eix::X, Eix::T));

    // The time axis ends at the pause; the values are a round range about 0, at least twice
    // the largest x (20 m), not fitted to the curve.
    const EscalaGrafica e = g->marc().second;
    EXPECT_EQ(e.t0, 0);
    EXPECT_EQ(e.t1, 2);
    EXPECT_EQ(e.v0, -e.v1);
    const double rang = e.v1;
    EXPECT_GE(rang, 40);

    // From (0, R/2) down to (2 s, -R/2): falling where x rises, and crossing zero.
    const QPoint a = pixel(0, 0, rang / 2), b = pixel(0, 2, -rang / 2);
    QTest::mousePress(g, Qt::LeftButton, {}, a);
    for (int n = 1; n <= 10; ++n)
        QTest::mouseMove(g, a + (b - a) * n / 10);
    QTest::mouseRelease(g, Qt::LeftButton, {}, b);
    const Punts *esbos = ei.esbos(0);
    ASSERT_TRUE(esbos);
    ASSERT_GE(esbos->size(), 5u);
    EXPECT_EQ(esbos->front().first, 0);
    EXPECT_EQ(esbos->back().first, 2);
    EXPECT_NEAR(esbos->front().second, rang / 2, rang / 40);
    EXPECT_NEAR(esbos->back().second, -rang / 2, rang / 40);
    for (std::size_t n = 1; n < esbos->size(); ++n)
        EXPECT_LT((*esbos)[n - 1].first, (*esbos)[n].first);
    EXPECT_GT(pixelsDe(g->grab().toImage(), ColorsEines::esbos.rgb()), 30);
    EXPECT_TRUE(resultat().contains(QStringLiteral("Comença la simulació")))
        << resultat().toStdString();

    // By hand: x = 10 t is a line, and the sketch is straight between its points, so the
    // largest gap is at one of them.
    double buit = -1, tBuit = 0;
    for (const auto &[t, v] : *esbos)
        if (std::abs(v - 10 * t) > buit)
            buit = std::abs(v - 10 * t), tBuit = t;

    ASSERT_NO_FATAL_FAILURE(corre());
    ASSERT_EQ(w->model.estat, EstatExecucio::Pausat);
    ASSERT_DOUBLE_EQ(w->model.registre.ultima().t, 2);
    const QString text = resultat();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Distància màxima entre el teu esbós i la corba "
                                               "real: %1 m a t = %2 s.")
                                    .arg(nombreEina(buit), nombreEina(tBuit))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("El pendent és contrari entre 0,00 s i 2,00 s "
                                             "(l'esbós puja quan la corba baixa o al revés).")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("L'esbós és a l'altra banda del zero entre ")))
        << text.toStdString();
    EXPECT_EQ(g->accessibleDescription(), text);
    // The record stayed within the sketch's axes: they have not moved. The run's curve is drawn
    // over the sketch.
    EXPECT_EQ(g->marc().second, e);
    EXPECT_GT(negresDins(0), 30);
    EXPECT_GT(pixelsDe(g->grab().toImage(), ColorsEines::esbos.rgb()), 30);

    // Stopped, a new point makes it a prediction again: the old run's curve and time line go
    // from this graph until the next run begins.
    w->c.cmdComenca->click();
    w->c.cmdPara->click();
    ASSERT_EQ(w->model.estat, EstatExecucio::Aturat);
    clic(0, pixel(0, 1, 0));
    EXPECT_EQ(negresDins(0), 0);
    EXPECT_GT(negresDins(1), 30) << "only the sketch's graph hides it";
    EXPECT_TRUE(resultat().contains(QStringLiteral("Comença la simulació")))
        << resultat().toStdString();
    w->c.cmdComenca->click();
    for (int n = 0; n < 5; ++n)
        tic();
    f->actualitza();
    EXPECT_GT(negresDins(0), 5) << "the new run's ticks";

    // The sketch belongs to the set-up it was drawn for.
    w->c.txtDades[2]->setText(QStringLiteral("12"));
    f->actualitza();
    EXPECT_FALSE(ei.esbos(0));
    EXPECT_TRUE(resultat().contains(QStringLiteral("S'ha esborrat l'esbós")))
        << resultat().toStdString();
}

// The same with the keys alone: Tab to the graph, the arrows move a cursor (a fiftieth of the
// time axis, a twentieth of the values, ten times finer with Shift), Space sets a point, in
// place of one at the same time.
TEST_F(EinesGrafiquesProva, ASketchIsDrawnWithTheKeysAlone)
{
    ASSERT_NO_FATAL_FAILURE(grafiquesDelTir("2"));
    ASSERT_NO_FATAL_FAILURE(ambEines());
    EinesGrafiques &ei = f->eines();
    ASSERT_NO_FATAL_FAILURE(eina(EinesGrafiques::Eina::Esbos));
    f->eines().llistaEina()->setFocus();
    ASSERT_NO_FATAL_FAILURE(enfocaAmbTab(0));
    const double rang = f->grafica(0)->marc().second.v1;

    premTecla(Qt::Key_Space);
    for (int n = 0; n < 25; ++n)
        premTecla(Qt::Key_Right);
    for (int n = 0; n < 5; ++n)
        premTecla(Qt::Key_Up);
    premTecla(Qt::Key_Space);
    for (int n = 0; n < 10; ++n)
        premTecla(Qt::Key_Down, Qt::ShiftModifier);
    premTecla(Qt::Key_Return);
    for (int n = 0; n < 30; ++n) // past the end: the cursor stops there
        premTecla(Qt::Key_Right);
    for (int n = 0; n < 9; ++n)
        premTecla(Qt::Key_Down);
    premTecla(Qt::Key_Space);

    const Punts *esbos = ei.esbos(0);
    ASSERT_TRUE(esbos);
    ASSERT_EQ(esbos->size(), 3u);
    const std::pair<double, double> esperats[3]
        = { { 0, 0 }, { 1, 0.4 * rang }, { 2, -0.5 * rang } };
    for (int n = 0; n < 3; ++n) {
        EXPECT_NEAR((*esbos)[n].first, esperats[n].first, 1e-9) << n;
        EXPECT_NEAR((*esbos)[n].second, esperats[n].second, 1e-9 * rang) << n;
    }
    EXPECT_EQ(QApplication::focusWidget(), f->grafica(0));

    ASSERT_NO_FATAL_FAILURE(corre());
    // By hand: |0,4 R - 10| at 1 s, |-0,5 R - 20| = 0,5 R + 20 at 2 s, the larger.
    EXPECT_TRUE(resultat().startsWith(QStringLiteral("Distància màxima entre el teu esbós i la "
                                                     "corba real: %1 m a t = 2,00 s.")
                                          .arg(nombreEina(0.5 * rang + 20))))
        << resultat().toStdString();
}

// x starting at 1e308 m: twice its size is past the largest number, and the sketch's range is the
// widest, -1e308 to 1e308, a span with no finite size. A point set with the pointer still lies
// where it was set: at 0 halfway up the frame, at 1e308 on its top row.
TEST_F(EinesGrafiquesProva, ASketchOnTheWidestRangeLiesUnderThePointer)
{
    ASSERT_NO_FATAL_FAILURE(grafiquesDelTir("2"));
    ASSERT_NO_FATAL_FAILURE(ambEines());
    EinesGrafiques &ei = f->eines();
    w->c.txtDades[0]->setText(QStringLiteral("1e308"));
    ASSERT_NO_FATAL_FAILURE(eina(EinesGrafiques::Eina::Esbos));
    const EscalaGrafica e = f->grafica(0)->marc().second;
    ASSERT_EQ(e.v1, 1e308);
    ASSERT_EQ(e.v0, -1e308);

    const QRect r = marc(0);
    clic(0, QPoint(pixel(0, 0.5, 0).x(), r.top() + r.height() / 2));
    clic(0, QPoint(pixel(0, 1.5, 0).x(), r.top()));
    const Punts *esbos = ei.esbos(0);
    ASSERT_TRUE(esbos);
    ASSERT_EQ(esbos->size(), 2u);
    // Within a pixel's height of 0: 2e308 over the frame's height.
    EXPECT_LE(std::abs((*esbos)[0].second), 2 * (1e308 / r.height())) << (*esbos)[0].second;
    EXPECT_EQ((*esbos)[1].second, 1e308);
    EXPECT_NEAR((*esbos)[1].first, 1.5, 0.02);
}

// "Pendent" on the throw paused at 1,5 s: the tangent's slope at a time is the height of the
// derivative's graph there, written with the same number on both; two times give the chord and
// its mean rate; the keys move the time and fix it; Delete takes the fixed times away.
TEST_F(EinesGrafiquesProva, TheSlopeOfACurveIsTheHeightOfItsDerivative)
{
    ASSERT_NO_FATAL_FAILURE(grafiquesDelTir("1,5"));
    ASSERT_NO_FATAL_FAILURE(corre());
    ASSERT_DOUBLE_EQ(w->model.registre.ultima().t, 1.5);
    ASSERT_NO_FATAL_FAILURE(ambEines());
    EinesGrafiques &ei = f->eines();
    ASSERT_NO_FATAL_FAILURE(eina(EinesGrafiques::Eina::Pendent));

    // x = 10 t: its slope at 1,5 s (the run's last time, right of the frame) is vx = 10 m/s,
    // and the vx graph marks that number at 1,5 s.
    clic(0, dreta(0));
    ASSERT_EQ(ei.tempsA(0), 1.5);
    EXPECT_TRUE(resultat().contains(QStringLiteral("pendent a t = 1,50 s: 10,00 m/s.")))
        << resultat().toStdString();
    EXPECT_TRUE(ei.resultat(2).contains(
        QStringLiteral("vx a t = 1,50 s: 10,00 m/s, el pendent de x en aquest instant.")))
        << ei.resultat(2).toStdString();
    EXPECT_TRUE(f->grafica(2)->accessibleDescription().contains(QStringLiteral("10,00 m/s")));

    // y = 20 t - 4,9 t²: its slope at 1,5 s is vy = 20 - 9,8 · 1,5 = 5,30 m/s; the vy graph
    // has a point at that height, and y's has its tangent.
    clic(1, dreta(1));
    EXPECT_TRUE(ei.resultat(1).contains(QStringLiteral("pendent a t = 1,50 s: 5,30 m/s.")))
        << ei.resultat(1).toStdString();
    EXPECT_TRUE(ei.resultat(3).contains(QStringLiteral("vy a t = 1,50 s: 5,30 m/s")))
        << ei.resultat(3).toStdString();
    const QPoint punt = pixel(3, 1.5, 5.3);
    EXPECT_GT(pixelsProp(f->grafica(3)->grab().toImage(), punt, ColorsEines::tangent.rgb(), 3), 8);
    EXPECT_GT(pixelsDe(f->grafica(1)->grab().toImage(), ColorsEines::tangent.rgb()), 40);

    // A second time, the run's start: the chord's slope is the mean velocity,
    // (y(1,5) - y(0)) / 1,5 = (30 - 11,025) / 1,5 = 12,65 m/s.
    clic(1, esquerra(1));
    EXPECT_TRUE(ei.resultat(1).contains(
        QStringLiteral("velocitat mitjana entre 0,00 s i 1,50 s: 12,65 m/s.")))
        << ei.resultat(1).toStdString();
    EXPECT_GT(pixelsDe(f->grafica(1)->grab().toImage(), ColorsEines::corda.rgb()), 40);
    // On vy, the chord is the mean acceleration: -9,80 m/s² whatever the times.
    clic(3, esquerra(3));
    clic(3, dreta(3));
    EXPECT_TRUE(ei.resultat(3).contains(
        QStringLiteral("acceleració mitjana entre 0,00 s i 1,50 s: %1 m/s².")
            .arg(nombreEina(-9.8))))
        << ei.resultat(3).toStdString();

    // A third click starts again.
    clic(1, marc(1).center());
    ASSERT_TRUE(ei.tempsA(1));
    EXPECT_FALSE(ei.tempsB(1));
    EXPECT_FALSE(ei.resultat(1).contains(QStringLiteral("velocitat mitjana")));

    // The keys, on the graph the clicks gave the focus to: Left moves the tangent a fiftieth of
    // the time axis back, Return fixes the second time, Delete takes both away.
    ASSERT_EQ(QApplication::focusWidget(), f->grafica(1));
    const double t0 = *ei.tempsA(1);
    const EscalaGrafica e = f->grafica(1)->marc().second;
    premTecla(Qt::Key_Left);
    const double t = std::max(0.0, t0 - (e.t1 - e.t0) / 50);
    EXPECT_TRUE(ei.resultat(1).contains(textPendent(Eix::Y, t, 20 - 9.8 * t)))
        << ei.resultat(1).toStdString();
    premTecla(Qt::Key_Return);
    ASSERT_TRUE(ei.tempsB(1));
    EXPECT_NEAR(*ei.tempsB(1), t, 1e-12);
    EXPECT_TRUE(ei.resultat(1).contains(QStringLiteral("velocitat mitjana")));
    premTecla(Qt::Key_Delete);
    EXPECT_FALSE(ei.tempsA(1));
    EXPECT_FALSE(ei.tempsB(1));
}

// "Àrea" on the throw paused at 3 s: a drag across vy's graph shades the region between the
// curve and the time axis, blue above and red below, and writes the area as the change of y,
// which y's graph marks between the same times with the same number; with the keys, Space
// twice. The picture saved has the marks too.
TEST_F(EinesGrafiquesProva, TheAreaUnderACurveIsTheChangeOfItsPrimitive)
{
    ASSERT_NO_FATAL_FAILURE(grafiquesDelTir("3"));
    ASSERT_NO_FATAL_FAILURE(corre());
    ASSERT_DOUBLE_EQ(w->model.registre.ultima().t, 3);
    ASSERT_NO_FATAL_FAILURE(ambEines());
    EinesGrafiques &ei = f->eines();
    ASSERT_NO_FATAL_FAILURE(eina(EinesGrafiques::Eina::Area));

    // Not on a position's graph.
    clic(1, marc(1).center());
    EXPECT_TRUE(resultat().contains(QStringLiteral("vx, vy, ax o ay"))) << resultat().toStdString();

    // From before the start to past the end: 0 to 3 s. Δy = y(3) - y(0) = 60 - 44,1 = 15,90 m;
    // above the axis until vy = 0 at 20/9,8 s, 20²/19,6 = 20,41 m; below, -4,51 m.
    GraficaTemps *g = f->grafica(3);
    QTest::mousePress(g, Qt::LeftButton, {}, esquerra(3));
    QTest::mouseMove(g, marc(3).center());
    QTest::mouseMove(g, dreta(3));
    QTest::mouseRelease(g, Qt::LeftButton, {}, dreta(3));
    ASSERT_EQ(ei.tempsA(3), 0);
    ASSERT_EQ(ei.tempsB(3), 3);
    EXPECT_TRUE(resultat().startsWith(
        QStringLiteral("Entre 0,00 s i 3,00 s, àrea = Δy = 15,90 m. Per sobre de l'eix: %1 m; "
                       "per sota: %2 m.")
            .arg(nombreEina(400 / 19.6), nombreEina(15.9 - 400 / 19.6))))
        << resultat().toStdString();
    EXPECT_TRUE(ei.resultat(1).contains(QStringLiteral("Δy = 15,90 m entre 0,00 s i 3,00 s")))
        << ei.resultat(1).toStdString();
    const QImage img = g->grab().toImage();
    const QRect dins = marc(3).adjusted(2, 2, -2, -2);
    EXPECT_GT(pixelsSemblants(img, dins, sobreBlanc(ColorsEines::areaPositiva), 3), 300);
    EXPECT_GT(pixelsSemblants(img, dins, sobreBlanc(ColorsEines::areaNegativa), 3), 30);
    EXPECT_GT(pixelsDe(f->grafica(1)->grab().toImage(), ColorsEines::primitiva.rgb()), 20);

    // The picture and the drawing saved have the marks: the shading, and the text.
    const QImage png = QImage::fromData(f->png(), "PNG").convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(pixelsSemblants(png, png.rect(), sobreBlanc(ColorsEines::areaPositiva), 3), 300);
    // The drawing saved as vectors fills the area in its colour (its text goes as outlines).
    EXPECT_TRUE(QString::fromUtf8(f->svg()).contains(ColorsEines::areaPositiva.name()));

    // With the keys, 0 to 2 s: Space fixes the start (where the last area began), Right moves
    // by a fiftieth of the time axis, Space fixes the end. Δy = 20 t - 4,9 t² at t.
    // The drag gave the graph the focus.
    ASSERT_EQ(QApplication::focusWidget(), g);
    premTecla(Qt::Key_Delete);
    EXPECT_FALSE(ei.tempsA(3));
    premTecla(Qt::Key_Space);
    ASSERT_EQ(ei.tempsA(3), 0);
    const EscalaGrafica e = g->marc().second;
    const int passos = qRound(2 / ((e.t1 - e.t0) / 50));
    for (int n = 0; n < passos; ++n)
        premTecla(Qt::Key_Right);
    premTecla(Qt::Key_Space);
    ASSERT_TRUE(ei.tempsB(3));
    const double t = *ei.tempsB(3);
    EXPECT_NEAR(t, 2, 1e-9);
    const QString dy = textCanvi(Eix::Y, 20 * t - 4.9 * t * t);
    EXPECT_TRUE(resultat().startsWith(
        QStringLiteral("Entre 0,00 s i %1 s, àrea = %2.").arg(nombreEina(t), dy)))
        << resultat().toStdString();
    EXPECT_TRUE(ei.resultat(1).contains(dy)) << ei.resultat(1).toStdString();
    // y(2) - y(0) = 40 - 19,6.
    EXPECT_EQ(dy, QStringLiteral("Δy = 20,40 m"));
}

// The classroom's sequence on the throw paused at 2 s: with "Pendent", the slope of x at 1,5 s is
// vx there; then with "Àrea", the area under vy from 0 to 2 s is the change of y. Each tool keeps
// its own marks while the other is used: the tangent stays on x's graph (and its point on vx's)
// beside the shaded area (and its bracket on y's). A graph with both says both, the slope
// first; Delete takes away the current tool's marks on its graph alone.
TEST_F(EinesGrafiquesProva, TheSlopeAndTheAreaAreShownTogether)
{
    using Eina = EinesGrafiques::Eina;
    ASSERT_NO_FATAL_FAILURE(grafiquesDelTir("2"));
    ASSERT_NO_FATAL_FAILURE(corre());
    ASSERT_DOUBLE_EQ(w->model.registre.ultima().t, 2);
    ASSERT_NO_FATAL_FAILURE(ambEines());
    EinesGrafiques &ei = f->eines();

    // x = 10 t: at the time clicked (1,5 s, to a pixel) its slope and vx are 10 m/s.
    ASSERT_NO_FATAL_FAILURE(eina(Eina::Pendent));
    clic(0, pixel(0, 1.5, 15));
    ASSERT_TRUE(ei.tempsA(0));
    const double t = *ei.tempsA(0);
    ASSERT_NEAR(t, 1.5, 0.01);
    const QString pendentX = textPendent(Eix::X, t, 10) + u'.';
    const QString derivadaX
        = QStringLiteral("vx a t = %1 s: 10,00 m/s, el pendent de x en aquest instant.")
              .arg(nombreEina(t));
    EXPECT_TRUE(resultat().startsWith(pendentX)) << resultat().toStdString();

    // The area tool: its own times, none yet; the slope's stay.
    ASSERT_NO_FATAL_FAILURE(eina(Eina::Area));
    EXPECT_FALSE(ei.tempsA(0));
    EXPECT_EQ(ei.tempsA(0, Eina::Pendent), t);
    GraficaTemps *vy = f->grafica(3);
    QTest::mousePress(vy, Qt::LeftButton, {}, esquerra(3));
    QTest::mouseMove(vy, marc(3).center());
    QTest::mouseMove(vy, dreta(3));
    QTest::mouseRelease(vy, Qt::LeftButton, {}, dreta(3));
    ASSERT_EQ(ei.tempsA(3), 0);
    ASSERT_EQ(ei.tempsB(3), 2);
    // vy = 20 - 9,8 t stays above the axis until 2,04 s: Δy = 40 - 19,6.
    const QString area = QStringLiteral("Entre 0,00 s i 2,00 s, àrea = Δy = 20,40 m.");
    EXPECT_TRUE(resultat().startsWith(area)) << resultat().toStdString();
    EXPECT_TRUE(ei.resultat(1).contains(QStringLiteral("Δy = 20,40 m entre 0,00 s i 2,00 s")))
        << ei.resultat(1).toStdString();
    EXPECT_TRUE(ei.resultat(0).contains(pendentX)) << ei.resultat(0).toStdString();
    EXPECT_TRUE(ei.resultat(2).contains(derivadaX)) << ei.resultat(2).toStdString();
    EXPECT_EQ(f->grafica(0)->accessibleDescription(), ei.resultat(0));

    // Both marks on their graphs: the tangent along x = 10 t and its point at (t, 10) on vx's;
    // the shading under vy and the bracket on y's.
    const QImage x = f->grafica(0)->grab().toImage();
    EXPECT_GT(pixelsDe(x, ColorsEines::tangent.rgb()), 40);
    EXPECT_GT(pixelsProp(x, pixel(0, t, 10 * t), ColorsEines::tangent.rgb(), 3), 8);
    EXPECT_GT(
        pixelsProp(f->grafica(2)->grab().toImage(), pixel(2, t, 10), ColorsEines::tangent.rgb(), 3),
        8);
    const QRect dinsVy = marc(3).adjusted(2, 2, -2, -2);
    EXPECT_GT(
        pixelsSemblants(vy->grab().toImage(), dinsVy, sobreBlanc(ColorsEines::areaPositiva), 3),
        300);
    EXPECT_GT(pixelsDe(f->grafica(1)->grab().toImage(), ColorsEines::primitiva.rgb()), 20);

    // The moving tangent is the slope tool's: with the area's, the pointer over y's graph draws
    // none.
    QTest::mouseMove(f->grafica(1), marc(1).center());
    EXPECT_EQ(pixelsDe(f->grafica(1)->grab().toImage(), ColorsEines::tangent.rgb()), 0);

    // Back to the slope, a tangent on vy too (its slope is ay, -9,80 m/s²): vy's graph says both,
    // the slope then the area, and shows both.
    ASSERT_NO_FATAL_FAILURE(eina(Eina::Pendent));
    EXPECT_FALSE(ei.tempsA(3));
    clic(3, pixel(3, 1, 10.2));
    ASSERT_TRUE(ei.tempsA(3));
    const QString pendentVy = textPendent(Eix::Vy, *ei.tempsA(3), -9.8) + u'.';
    const QString ambdos = resultat();
    EXPECT_TRUE(ambdos.startsWith(pendentVy)) << ambdos.toStdString();
    EXPECT_GT(ambdos.indexOf(area), ambdos.indexOf(pendentVy)) << ambdos.toStdString();
    EXPECT_EQ(ei.resultat(3), ambdos);
    EXPECT_EQ(vy->accessibleDescription(), ambdos);
    const QImage ambdues = vy->grab().toImage();
    EXPECT_GT(pixelsDe(ambdues, ColorsEines::tangent.rgb()), 40);
    EXPECT_GT(pixelsSemblants(ambdues, dinsVy, sobreBlanc(ColorsEines::areaPositiva), 3), 300);

    // Delete on vy's graph: the slope's times there go; its area, and x's tangent, stay.
    ASSERT_EQ(QApplication::focusWidget(), vy);
    premTecla(Qt::Key_Delete);
    EXPECT_FALSE(ei.tempsA(3));
    EXPECT_FALSE(ei.resultat(3).contains(QStringLiteral("Primer instant")))
        << ei.resultat(3).toStdString();
    EXPECT_EQ(ei.tempsA(3, Eina::Area), 0);
    EXPECT_EQ(ei.tempsB(3, Eina::Area), 2);
    EXPECT_TRUE(ei.resultat(3).contains(area)) << ei.resultat(3).toStdString();
    EXPECT_GT(
        pixelsSemblants(vy->grab().toImage(), dinsVy, sobreBlanc(ColorsEines::areaPositiva), 3),
        300);
    EXPECT_EQ(ei.tempsA(0, Eina::Pendent), t);
    EXPECT_TRUE(ei.resultat(0).contains(pendentX)) << ei.resultat(0).toStdString();
    EXPECT_GT(pixelsDe(f->grafica(0)->grab().toImage(), ColorsEines::tangent.rgb()), 40);

    // On paper: the marks' numbers on the graphs, and what the tools say under them, each
    // after its graph's title.
    QTemporaryDir dir;
    const QString cami = dir.filePath(QStringLiteral("full.pdf"));
    const auto abans = setDialegsFitxer([&](const QString &) { return cami; });
    w->menus.mnuFPdf->trigger();
    setDialegsFitxer(abans);
    const QString text = textPdf(cami, {}).simplified();
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
    EXPECT_TRUE(text.contains(QStringLiteral("àrea = Δy = 20,40 m"))) << text.toStdString();
    for (const int k : { 0, 1, 3 })
        EXPECT_TRUE(
            text.contains(titolGrafica(k) + QStringLiteral(": ") + ei.resultat(k).simplified()))
            << k << text.toStdString();
    EXPECT_TRUE(ei.resultat(3).contains(area));
}

// The measures are of the curve the run drew: once object 1's boxes change after the run, its
// tangent goes, and a new one is refused until the run is made again.
TEST_F(EinesGrafiquesProva, AMeasureIsOfTheRunShownNotOfBoxesChangedSince)
{
    ASSERT_NO_FATAL_FAILURE(grafiquesDelTir("2"));
    ASSERT_NO_FATAL_FAILURE(corre());
    ASSERT_NO_FATAL_FAILURE(ambEines());
    ASSERT_NO_FATAL_FAILURE(eina(EinesGrafiques::Eina::Pendent));
    clic(1, pixel(1, 1.5, 15));
    ASSERT_TRUE(f->eines().tempsA(1));
    EXPECT_TRUE(f->eines().resultat(1).contains(QStringLiteral("pendent a t =")))
        << resultat().toStdString();

    escriu(w->c.txtDades[3], QStringLiteral("15"));
    f->actualitza();
    EXPECT_FALSE(f->eines().resultat(1).contains(QStringLiteral("pendent a t =")))
        << f->eines().resultat(1).toStdString();
    clic(1, pixel(1, 1.0, 15));
    EXPECT_TRUE(resultat().contains(QStringLiteral("han canviat després de la simulació")))
        << resultat().toStdString();

    // Made again, the run is measured once more.
    ASSERT_NO_FATAL_FAILURE(corre());
    clic(1, pixel(1, 1.5, 15));
    EXPECT_TRUE(f->eines().resultat(1).contains(QStringLiteral("pendent a t =")))
        << f->eines().resultat(1).toStdString();
}

// The axes of a graph chosen from the panel: y against x draws the path where the run went; the
// quantity on one axis is not offered on the other, and a lesson cannot set it either.
TEST_F(EinesGrafiquesProva, AGraphOfYAgainstXDrawsThePath)
{
    ASSERT_NO_FATAL_FAILURE(grafiquesDelTir("3"));
    ASSERT_NO_FATAL_FAILURE(corre());
    ASSERT_NO_FATAL_FAILURE(ambEines());
    EinesGrafiques &ei = f->eines();
    std::vector<EixosGrafiques> avisos;
    f->onEixos([&](const EixosGrafiques &e) { avisos.push_back(e); });

    ASSERT_NO_FATAL_FAILURE(tria(ei.llistaGrafica(), 0));
    ASSERT_NO_FATAL_FAILURE(tria(ei.llistaVertical(), static_cast<int>(Eix::Y)));
    ASSERT_NO_FATAL_FAILURE(tria(ei.llistaHoritzontal(), static_cast<int>(Eix::X)));
    GraficaTemps *g = f->grafica(0);
    ASSERT_EQ(g->eixos(), std::pair(Eix::Y, Eix::X));
    ASSERT_FALSE(avisos.empty());
    EXPECT_EQ(avisos.back()[0], std::pair(Eix::Y, Eix::X));
    EXPECT_EQ(avisos.back()[1], std::pair(Eix::Y, Eix::T));
    EXPECT_EQ(f->eixos(), avisos.back());
    EXPECT_EQ(g->accessibleName(), QStringLiteral("Gràfica de y (m) en funció de x (m)"));
    EXPECT_EQ(ei.llistaGrafica()->itemText(0), QStringLiteral("y (m) en funció de x (m)"));

    const QImage img = g->grab().toImage();
    const Registre &r = w->model.registre;
    for (std::size_t n = 0; n < r.mida(); n += 3) {
        const double x = r[n].objectes[0][0], y = r[n].objectes[0][1];
        EXPECT_GT(pixelsProp(img, g->aPixel(x, y).toPoint(), qRgb(0, 0, 0), 2), 0) << n;
    }
    // The path's top (x = 20,41 m, y = 20,41 m) is at the top of the curve: no black above it
    // inside the frame.
    const QPoint cim = g->aPixel(400 / 19.6, 400 / 19.6).toPoint();
    EXPECT_EQ(pixelsDe(img.copy(QRect(marc(0).left() + 2, marc(0).top() + 2, marc(0).width() - 4,
                           cim.y() - marc(0).top() - 4)),
                  qRgb(0, 0, 0)),
        0);

    // y is the vertical axis: it is not offered as the horizontal one, nor x as the vertical.
    auto *model = qobject_cast<QStandardItemModel *>(ei.llistaHoritzontal()->model());
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->item(static_cast<int>(Eix::Y))->isEnabled());
    EXPECT_TRUE(model->item(static_cast<int>(Eix::T))->isEnabled());
    EixosGrafiques dolents = f->eixos();
    dolents[3] = { Eix::Vy, Eix::Vy };
    const std::size_t abans = avisos.size();
    EXPECT_FALSE(f->posaEixos(dolents));
    EXPECT_EQ(f->grafica(3)->eixos(), std::pair(Eix::Vy, Eix::T));
    // A lesson's axes are set without telling it back.
    EixosGrafiques lleco = f->eixos();
    lleco[5] = { Eix::V, Eix::T };
    EXPECT_TRUE(f->posaEixos(lleco));
    EXPECT_EQ(f->grafica(5)->eixos(), std::pair(Eix::V, Eix::T));
    EXPECT_EQ(avisos.size(), abans);
}

// A challenge's target curve: dashed purple over [0, durada] on the graph of its quantity, the
// graph's scale taking it in before any run; where no graph shows the quantity, graph 0 is
// switched to it.
TEST_F(EinesGrafiquesProva, ATargetCurveIsDrawnOnTheGraphOfItsQuantity)
{
    ASSERT_NO_FATAL_FAILURE(grafiquesDelTir("3"));
    const std::array<double, 6> c { 0, 0, 10, 20, 0, -9.8 };
    f->posaObjectiu(CorbaObjectiu { Eix::Y, 4, MUA, c, 1 });
    GraficaTemps *g = f->grafica(1);
    const EscalaGrafica e = g->marc().second;
    EXPECT_LE(e.t1 - 4, 1);
    EXPECT_GE(e.t1, 4);
    EXPECT_GE(e.v1, 400 / 19.6);
    const QImage img = g->grab().toImage();
    int cerca = 0;
    for (double t : { 0.5, 1.0, 2.0, 3.0, 3.5 })
        cerca += pixelsProp(img, pixel(1, t, 20 * t - 4.9 * t * t), ColorsEines::objectiu.rgb(), 3)
            > 0;
    EXPECT_GE(cerca, 4) << "dashes leave gaps, not most of the curve";
    EXPECT_EQ(pixelsDe(f->grafica(0)->grab().toImage(), ColorsEines::objectiu.rgb()), 0);

    f->posaObjectiu(CorbaObjectiu { Eix::V, 2, MUA, c, 1 });
    EXPECT_EQ(f->grafica(0)->eixos(), std::pair(Eix::V, Eix::T));
    EXPECT_GT(pixelsDe(f->grafica(0)->grab().toImage(), ColorsEines::objectiu.rgb()), 20);
    EXPECT_EQ(pixelsDe(f->grafica(1)->grab().toImage(), ColorsEines::objectiu.rgb()), 0);
    f->posaObjectiu(std::nullopt);
    EXPECT_EQ(pixelsDe(f->grafica(0)->grab().toImage(), ColorsEines::objectiu.rgb()), 0);
}

// With the tools untouched the window saves exactly what it saved before it had them, at the
// same size; shown and hidden again with nothing done, every graph is drawn as before, and the
// graphs take the focus only while the tools are shown.
TEST_F(EinesGrafiquesProva, UnusedToolsChangeNoPixel)
{
    ASSERT_NO_FATAL_FAILURE(grafiquesDelTir("1,2"));
    ASSERT_NO_FATAL_FAILURE(corre());
    const QImage antiga = dibuixSenseEines(*f, w->model);
    const QImage png = QImage::fromData(f->png(), "PNG").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(png.size(), antiga.size());
    EXPECT_EQ(diferents(png, antiga), 0);
    EXPECT_GT(noBlancs(png), 1000);

    std::array<QImage, 6> abans;
    for (int k = 0; k < 6; ++k) {
        abans[k] = f->grafica(k)->grab().toImage();
        EXPECT_EQ(f->grafica(k)->focusPolicy(), Qt::NoFocus);
    }
    ASSERT_NO_FATAL_FAILURE(ambEines());
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(f->grafica(k)->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(f->eines().llistaEina()->isVisible());
    QTest::mouseClick(f->botoEines(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f->eines().llistaEina()->isVisible());
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(f->grafica(k)->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(diferents(f->grafica(k)->grab().toImage(), abans[k]), 0) << k;
    }
    const QImage despres = QImage::fromData(f->png(), "PNG").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(diferents(despres, antiga), 0);
}

// Every control of the panel has a name and a description for a screen reader; the result is
// announced as it changes, and each graph's description carries its own result.
TEST_F(EinesGrafiquesProva, TheToolsAreNamedAndTheirResultIsRead)
{
    std::vector<QObject *> anunciats;
    struct Receptor
    {
        std::function<void(QAccessibleEvent &)> abans;
        ~Receptor() { setReceptorAccessibilitat(std::move(abans)); }
    } receptor { setReceptorAccessibilitat([&](QAccessibleEvent &e) {
        if (e.type() == QAccessible::DescriptionChanged)
            anunciats.push_back(e.object());
    }) };
    ASSERT_NO_FATAL_FAILURE(grafiquesDelTir("1,5"));
    ASSERT_NO_FATAL_FAILURE(corre());
    EXPECT_FALSE(f->botoEines()->accessibleName().isEmpty());
    EXPECT_FALSE(f->botoEines()->accessibleDescription().isEmpty());
    ASSERT_NO_FATAL_FAILURE(ambEines());
    EinesGrafiques &ei = f->eines();
    for (QWidget *c : std::initializer_list<QWidget *> { ei.llistaGrafica(), ei.llistaVertical(),
             ei.llistaHoritzontal(), ei.llistaEina(), ei.caixaDurada(), ei.botoEsborra() }) {
        EXPECT_FALSE(c->accessibleName().isEmpty()) << c->metaObject()->className();
        EXPECT_FALSE(c->accessibleDescription().isEmpty()) << c->accessibleName().toStdString();
    }
    EXPECT_EQ(ei.etiquetaResultat()->accessibleName(), QStringLiteral("Resultat de l'eina"));

    ASSERT_NO_FATAL_FAILURE(eina(EinesGrafiques::Eina::Pendent));
    anunciats.clear();
    clic(1, dreta(1));
    EXPECT_NE(
        std::find(anunciats.begin(), anunciats.end(), ei.etiquetaResultat()), anunciats.end());
    EXPECT_EQ(ei.etiquetaResultat()->accessibleDescription(), resultat());
    EXPECT_TRUE(f->grafica(1)->accessibleDescription().contains(QStringLiteral("5,30 m/s")));
}

// Paused, with a sketch, a tangent and an area on the graphs, the window's look at the run ten
// times a second draws nothing again while nothing moves.
TEST_F(EinesGrafiquesProva, NothingIsDrawnAgainWhileNothingMoves)
{
    ASSERT_NO_FATAL_FAILURE(grafiquesDelTir("2"));
    ASSERT_NO_FATAL_FAILURE(ambEines());
    ASSERT_NO_FATAL_FAILURE(eina(EinesGrafiques::Eina::Esbos));
    clic(0, pixel(0, 1, 0));
    ASSERT_TRUE(f->eines().esbos(0));
    ASSERT_NO_FATAL_FAILURE(corre());
    ASSERT_NO_FATAL_FAILURE(eina(EinesGrafiques::Eina::Pendent));
    clic(1, pixel(1, 1, 15.1));
    ASSERT_TRUE(f->eines().tempsA(1));
    ASSERT_NO_FATAL_FAILURE(eina(EinesGrafiques::Eina::Area));
    clic(3, esquerra(3));
    clic(3, dreta(3));
    ASSERT_TRUE(f->eines().tempsB(3));
    ASSERT_TRUE(f->eines().tempsA(1, EinesGrafiques::Eina::Pendent));
    ASSERT_GT(pixelsDe(f->grafica(1)->grab().toImage(), ColorsEines::tangent.rgb()), 40);
    struct Comptador : QObject
    {
        int pintades = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            pintades += e->type() == QEvent::Paint;
            return false;
        }
    } comptador;
    for (int k = 0; k < 6; ++k)
        f->grafica(k)->installEventFilter(&comptador);
    QCoreApplication::processEvents();
    comptador.pintades = 0;
    for (int n = 0; n < 5; ++n) {
        f->actualitza();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(comptador.pintades, 0);
    // A step forward is something that moved.
    w->menus.mnuAEndavant->trigger();
    f->actualitza();
    QCoreApplication::processEvents();
    EXPECT_GT(comptador.pintades, 0);
}

} // namespace
