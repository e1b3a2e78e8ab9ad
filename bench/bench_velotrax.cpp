// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// Costs of the computation of one object, one drawing pass and a whole tick, on real surfaces.
#include "analisi/eines_grafiques.h"
#include "analisi/grafiques.h"
#include "plot/dibuix.h"
#include "plot/eixos.h"
#include "run/botons.h"
#include "run/calcul.h"
#include "run/tick.h"
#include "support/banc.h"
#include "toolkit/superficie.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <limits>

namespace {

// The computation of one object from its six texts to its readouts.
void BM_Calcula(benchmark::State &state)
{
    Banc b;
    const int tipus = static_cast<int>(state.range(0));
    const QStringList dades[6] = { { "0", "5", "5", "0", "", "" },
        { "0", "5", "3", "4", "1", "-9,8" }, { "20", "0", "30", "0,2", "0", "" },
        { "20", "0", "15", "0", "0", "0,05" }, { "20", "35", "30", "0", "0,8", "0" }, {} };
    b.objecte(1, tipus, dades[tipus]);
    b.model.sim.modeValors = static_cast<ModeValors>(state.range(1));
    cmdComenca_Click(b.ctx);
    int n = 0;
    for (auto _ : state) {
        // Times within the first 10 s, so that no angular-velocity limit is reached.
        b.model.sim.t = (++n % 10000) * 0.001;
        Calcula(b.ctx, 1);
        benchmark::DoNotOptimize(b.model.actual[1]);
    }
    state.SetLabel(b.c.lstTipusMov[0]->item(tipus)->text().toStdString());
}
// The second argument is the readout mode: 0 writes no readouts, 2 the velocity's.
BENCHMARK(BM_Calcula)->ArgsProduct({ benchmark::CreateDenseRange(0, 5, 1), { 0, 2 } });

struct Escena
{
    Banc b;
    Superficie s;
    Context x { b.model, b.c, s };

    Escena(int amplada, int alcada, bool dos)
    {
        s.resize(amplada, alcada);
        b.model.sim.dosObjectes = dos;
        b.model.sim.components = true;
        b.model.sim.traca = true;
        b.model.sim.modeValors = ModeValors::Posicio;
        for (int i = 0; i < 2; ++i) {
            b.c.chkVelocitat[i]->setChecked(true);
            b.c.chkAcceleracio[i]->setChecked(true);
        }
        // The "MCU vs MVHS" lesson, which keeps both objects in view.
        b.model.sim.centra = true;
        b.objecte(1, 2, { "0", "0", "50", "0,5", "0", "" });
        b.objecte(2, 4, { "0", "0", "50", "0", "0,5", "0" });
        s.Cls();
        AjustaEscala(x);
        DibuixaEixos(x);
    }
};

// One pass of object 1 with all three vectors and their components: erase, axes, draw.
void BM_Dibuixa(benchmark::State &state)
{
    Escena e(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
    e.b.model.sim.traca = false;
    cmdComenca_Click(e.x);
    for (auto _ : state) {
        e.b.model.sim.t += 0.1;
        state.PauseTiming();
        Calcula(e.x, 1);
        state.ResumeTiming();
        Dibuixa(e.x, 1);
    }
}
BENCHMARK(BM_Dibuixa)->Args({ 1920, 1080 })->Args({ 3840, 2160 })->Unit(benchmark::kMicrosecond);

// The axes, grid, numbers and labels alone, which every pass of object 1 redraws.
void BM_Eixos(benchmark::State &state)
{
    Escena e(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
    for (auto _ : state)
        DibuixaEixos(e.x);
}
BENCHMARK(BM_Eixos)->Args({ 1920, 1080 })->Args({ 3840, 2160 })->Unit(benchmark::kMicrosecond);

// Drawing passes of an object far outside the view (1e10 to 1e300 m) and back: clipping in
// double precision keeps them as cheap as near ones.
void BM_DibuixaLluny(benchmark::State &state)
{
    Escena e(1920, 1080, false);
    e.b.model.sim.traca = false;
    const double llunys[] = { 1e10, 1e20, 1e38, 1e300, 30 };
    int n = 0;
    for (auto _ : state) {
        const double l = llunys[n++ % 5];
        EstatObjecte &a = e.b.model.actual[1];
        e.b.model.anterior[1] = a;
        a.x = l;
        a.y = -l;
        a.vx = l;
        a.vy = l;
        Dibuixa(e.x, 1);
    }
}
BENCHMARK(BM_DibuixaLluny)->Unit(benchmark::kMicrosecond);

// Segments and discs with huge or non-finite coordinates on the surface itself.
void BM_SuperficieEnorme(benchmark::State &state)
{
    Superficie s;
    s.resize(1920, 1080);
    s.Scale(-40, 120, 160, -30);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto _ : state) {
        s.Line(1e20, 1e20, 2e20, 3e20, colors::vermell);
        s.Line(0, 0, nan, 5, colors::vermell);
        s.Line(0, 0, 1e15, 0, colors::vermell);
        s.Circle(0, 0, 1e20, colors::negre);
    }
}
BENCHMARK(BM_SuperficieEnorme)->Unit(benchmark::kMicrosecond);

// A whole tick with two objects, all vectors, components and the trace on.
void BM_Tick(benchmark::State &state)
{
    Escena e(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
    cmdComenca_Click(e.x);
    for (auto _ : state)
        Timer1_Timer(e.x);
    if (e.b.estat() != "running")
        state.SkipWithError("the run stopped");
}
BENCHMARK(BM_Tick)->Args({ 1920, 1080 })->Unit(benchmark::kMicrosecond);

// The same tick with the graphs window open, drawn again after every tick (it redraws at most
// once a tick, when the record has moved): the record and the six graphs included. The record
// holds the ticks of the run so far, as many as the benchmark makes.
void BM_TickAmbGrafiques(benchmark::State &state)
{
    Escena e(1920, 1080, true);
    FinestraGrafiques grafiques(e.x, nullptr);
    grafiques.resize(900, 680);
    cmdComenca_Click(e.x);
    QPixmap pixmap(grafiques.size());
    for (auto _ : state) {
        Timer1_Timer(e.x);
        grafiques.render(&pixmap);
    }
    state.counters["ticks_in_record"] = static_cast<double>(e.b.model.registre.mida());
}
BENCHMARK(BM_TickAmbGrafiques)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The graphs window at 900 x 680 with its tools shown and a line sketched with the pointer on
// x's graph, before the run; `pixmap` of its size.
EinesGrafiques &ambEsbos(FinestraGrafiques &grafiques, QPixmap &pixmap)
{
    grafiques.resize(900, 680);
    pixmap = QPixmap(grafiques.size());
    grafiques.botoEines()->setChecked(true);
    grafiques.render(&pixmap); // lays the graphs out
    EinesGrafiques &eines = grafiques.eines();
    eines.posaEina(EinesGrafiques::Eina::Esbos);
    const QRect x = grafiques.grafica(0)->marc().first;
    eines.prem(0, x.topLeft() + QPoint(0, x.height() / 3));
    eines.mou(0, x.center());
    eines.deixa(0, x.bottomRight() - QPoint(0, x.height() / 3));
    return eines;
}

// The same tick with the graph tools shown and a sketch on x's graph drawn before the run: the
// run's curve drawn over it and compared with it as the run goes.
void BM_TickAmbEsbos(benchmark::State &state)
{
    Escena e(1920, 1080, true);
    FinestraGrafiques grafiques(e.x, nullptr);
    QPixmap pixmap;
    EinesGrafiques &eines = ambEsbos(grafiques, pixmap);
    if (!eines.esbos(0))
        state.SkipWithError("no sketch");
    cmdComenca_Click(e.x);
    // The window as the other benchmark draws it: the tools' panel, which a tick does not
    // change, is not drawn again (on the screen only what changed is).
    const QRegion grafica = QRegion(grafiques.rect()) - eines.panell(&grafiques)->geometry();
    for (auto _ : state) {
        Timer1_Timer(e.x);
        grafiques.actualitza();
        grafiques.render(&pixmap, QPoint(), grafica);
    }
    state.counters["ticks_in_record"] = static_cast<double>(e.b.model.registre.mida());
}
BENCHMARK(BM_TickAmbEsbos)->Unit(benchmark::kMicrosecond)->Iterations(600);

// A step of a paused run with the graph tools at work, the six graphs drawn again after it: a
// sketch on x's graph drawn before the run, the tangent on y's graph with its point on vy's, and
// the area under vy's curve with its change on y's, all shown at once.
void BM_PasAmbEinesGrafiques(benchmark::State &state)
{
    Escena e(1920, 1080, true);
    FinestraGrafiques grafiques(e.x, nullptr);
    QPixmap pixmap;
    EinesGrafiques &eines = ambEsbos(grafiques, pixmap);
    cmdComenca_Click(e.x);
    for (int n = 0; n < 100; ++n)
        Timer1_Timer(e.x);
    cmdPausa_Click(e.x);
    // Two times fixed on y's graph (a tangent, then a chord) and two on vy's (an area).
    const auto dosClics = [&](EinesGrafiques::Eina eina, int k) {
        eines.posaEina(eina);
        const QRect r = grafiques.grafica(k)->marc().first;
        for (const QPoint p : { r.topLeft() + QPoint(r.width() / 5, r.height() / 2), r.center() }) {
            eines.prem(k, p);
            eines.deixa(k, p);
        }
    };
    dosClics(EinesGrafiques::Eina::Pendent, 1);
    dosClics(EinesGrafiques::Eina::Area, 3);
    if (!eines.tempsB(1, EinesGrafiques::Eina::Pendent)
        || !eines.tempsB(3, EinesGrafiques::Eina::Area) || !eines.esbos(0))
        state.SkipWithError("no marks");
    for (auto _ : state) {
        passaEndavant(e.x);
        grafiques.actualitza();
        grafiques.render(&pixmap);
    }
    if (!eines.tempsB(1, EinesGrafiques::Eina::Pendent)
        || !eines.tempsB(3, EinesGrafiques::Eina::Area))
        state.SkipWithError("the marks went");
    state.SetLabel("sketch, tangent and area");
}
BENCHMARK(BM_PasAmbEinesGrafiques)->Unit(benchmark::kMicrosecond)->Iterations(300);

// The floor for a tick: the same number of segments, discs, boxes and texts drawn with
// QPainter straight onto an image of the same size.
void BM_PintaNu(benchmark::State &state)
{
    QImage img(1920, 1080, QImage::Format_RGB32);
    img.fill(Qt::white);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    font.setStyleStrategy(QFont::NoAntialias);
    int k = 0;
    for (auto _ : state) {
        QPainter g(&img);
        // Axes and grid: 2 wide lines, about 34 grid lines and 35 numbers.
        g.setPen(QPen(Qt::black, 3));
        g.drawLine(0, 540, 1919, 540);
        g.drawLine(960, 0, 960, 1079);
        g.setPen(QPen(Qt::black, 1));
        g.setFont(font);
        for (int n = 0; n < 34; ++n) {
            g.drawLine(n * 56, 0, n * 56, 1079);
            g.drawText(n * 56, 550, QStringLiteral(" %1 ").arg(n * 10));
        }
        // Two objects: 27 segments erased and 27 drawn each, and the markers.
        for (int o = 0; o < 2; ++o)
            for (int n = 0; n < 54; ++n) {
                g.setPen(QPen(n < 27 ? Qt::white : Qt::blue, 1));
                g.drawLine(500 + k % 50, 300 + n, 700 + n, 500 - k % 50);
            }
        g.setBrush(Qt::black);
        g.drawEllipse(QPointF(600, 400), 5, 5);
        g.fillRect(QRect(700, 400, 10, 10), Qt::magenta);
        ++k;
    }
}
BENCHMARK(BM_PintaNu)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
