// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// What a user waits for on the main window after a long run, an hour of slow motion: the probe
// over the plot (pointer and click), a step with the notable points on, and the worksheet of a
// run of 50,000 ticks with its peak memory and the longest wait between two updates of its
// progress. bench/compare.sh reads them against their budgets.
#include "analisi/full_treball.h"
#include "run/tick.h"
#include "toolkit/missatge.h"
#include "toolkit/superficie.h"
#include "ui/frm_principal.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 where there is none.
double kib(const QByteArray &camp)
{
    QFile estat(QStringLiteral("/proc/self/status"));
    if (!estat.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linia : estat.readAll().split('\n'))
        if (linia.startsWith(camp + ':'))
            return linia.mid(camp.size() + 1).trimmed().split(' ').value(0).toDouble();
    return -1;
}

// The peak resident memory starts again from what is resident now.
void oblidaPic()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void processa(int ms)
{
    QElapsedTimer r;
    r.start();
    while (r.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The main window as the tests see it (past the splash, 960 x 720), after a run of `ticks`
// recorded ticks of a lesson, paused. Message boxes are answered at once.
struct FinestraLlarga
{
    std::unique_ptr<FrmPrincipal> w;
    std::function<void(const QString &)> abans;

    FinestraLlarga(const std::function<void(FrmPrincipal &)> &comenca, int ticks)
    {
        abans = setMissatgeria([](const QString &) {});
        w = std::make_unique<FrmPrincipal>();
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(w->splash(), &tecla);
        processa(300);
        w->showNormal();
        w->setGeometry(QRect(10, 40, 960, 720));
        processa(300);
        comenca(*w);
        for (int n = 1; n < ticks; ++n)
            Timer1_Timer(w->ctx);
        // The last through the window's own timer, as the running program gets its ticks.
        w->c.Timer1->dispara();
        w->c.cmdPausa->click();
        processa(100);
    }
    ~FinestraLlarga()
    {
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setMissatgeria(std::move(abans));
    }
};

// "Cambra Lenta" and the trace on.
void lentaAmbTraca(FrmPrincipal &w)
{
    if (!w.model.sim.traca)
        w.mnuVTraca_Click();
    if (!w.c.mnuOCLenta->isChecked())
        w.mnuOCLenta_Click();
}

enum class Escenari { Repos, Circular, FullTreball };

// One scenario at a time, made once for all the runs of a benchmark; gone before the
// application is.
std::unique_ptr<FinestraLlarga> actual;
Escenari quin = Escenari::Repos;

FinestraLlarga &escenari(Escenari e)
{
    if (actual && quin == e)
        return *actual;
    actual.reset();
    quin = e;
    switch (e) {
    case Escenari::Repos:
        // Object 1 at rest at (20 m, 30 m): 36,000 marks on one pixel.
        actual = std::make_unique<FinestraLlarga>(
            [](FrmPrincipal &w) {
                w.c.lstTipusMov[0]->setCurrentRow(0);
                const char *const dades[] = { "20", "30", "0", "0" };
                for (int k = 0; k < 4; ++k)
                    w.c.txtDades[k]->setText(QString::fromLatin1(dades[k]));
                lentaAmbTraca(w);
                w.c.cmdComenca->click();
            },
            36000);
        break;
    case Escenari::Circular:
    case Escenari::FullTreball:
        // "MCU vs MVHS", which keeps both objects on the plot however long it runs.
        actual = std::make_unique<FinestraLlarga>(
            [](FrmPrincipal &w) {
                w.mnuEMVHS_Click();
                lentaAmbTraca(w);
            },
            e == Escenari::Circular ? 36000 : 50000);
        break;
    }
    return *actual;
}

QLabel *etiqueta(FrmPrincipal &w, const QString &nom)
{
    for (QLabel *l : w.superficie->findChildren<QLabel *>())
        if (l->accessibleName() == nom && l->isVisible())
            return l;
    return nullptr;
}

void enviaRatoli(
    Superficie *s, QEvent::Type tipus, QPointF p, Qt::MouseButton boto, Qt::MouseButtons botons)
{
    QMouseEvent e(tipus, p, s->mapToGlobal(p), boto, botons, Qt::NoModifier);
    QCoreApplication::sendEvent(s, &e);
}

// The pointer over the object at rest, and a pixel beside it, in turn.
void BM_SondaPunter(benchmark::State &state)
{
    FrmPrincipal &w = *escenari(Escenari::Repos).w;
    Superficie *s = w.superficie;
    const QPointF lloc = s->aPixel(20, 30);
    int n = 0;
    for (auto _ : state)
        enviaRatoli(s, QEvent::MouseMove, lloc + QPointF(n++ % 2, 0), Qt::NoButton, Qt::NoButton);
    if (!etiqueta(w, QStringLiteral("Sonda")))
        state.SkipWithError("the probe read nothing");
    state.counters["ticks_in_record"] = double(w.model.registre.mida());
}
BENCHMARK(BM_SondaPunter)->Unit(benchmark::kMillisecond);

// A click that pins the probe on the object at rest; Esc takes the pin away between clicks.
void BM_SondaClic(benchmark::State &state)
{
    FrmPrincipal &w = *escenari(Escenari::Repos).w;
    Superficie *s = w.superficie;
    const QPointF lloc = s->aPixel(20, 30);
    bool fixada = true;
    for (auto _ : state) {
        enviaRatoli(s, QEvent::MouseButtonPress, lloc, Qt::LeftButton, Qt::LeftButton);
        enviaRatoli(s, QEvent::MouseButtonRelease, lloc, Qt::LeftButton, Qt::NoButton);
        state.PauseTiming();
        fixada = fixada && etiqueta(w, QStringLiteral("Etiqueta fixada de la sonda"));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(s, &esc);
        state.ResumeTiming();
    }
    if (!fixada)
        state.SkipWithError("a click pinned no label");
    state.counters["ticks_in_record"] = double(w.model.registre.mida());
}
BENCHMARK(BM_SondaClic)->Unit(benchmark::kMillisecond);

// A step forward or back ("Anàlisi", Ctrl+Right and Ctrl+Left) in turn, with "Punts notables" on.
void BM_PasAmbNotables(benchmark::State &state)
{
    FrmPrincipal &w = *escenari(Escenari::Circular).w;
    if (!w.menus.mnuANotables->isChecked())
        w.menus.mnuANotables->trigger();
    int n = 0;
    for (auto _ : state)
        (n++ % 2 == 0 ? w.menus.mnuAEndavant : w.menus.mnuAEnrere)->trigger();
    state.counters["ticks_in_record"] = double(w.model.registre.mida());
}
BENCHMARK(BM_PasAmbNotables)->Unit(benchmark::kMillisecond);

// A walk back from the newest tick, 3,000 steps with "Punts notables" on (Ctrl+Left held down),
// then as many forward: the longest step of the walk, which the pictures of the trace kept for the
// steps must keep within a frame too, not only a step back and forth.
void BM_PasEnrereSeguits(benchmark::State &state)
{
    FrmPrincipal &w = *escenari(Escenari::Circular).w;
    if (!w.menus.mnuANotables->isChecked())
        w.menus.mnuANotables->trigger();
    double maxim = 0, primer = -1;
    int llargs = 0;
    const double abans = kib("VmRSS");
    // The window waits two seconds after the run, as a student reads the screen before the first
    // step; meanwhile it makes the pictures of the trace a step will start from.
    QElapsedTimer espera;
    espera.start();
    while (espera.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    for (auto _ : state) {
        for (QAction *a : { w.menus.mnuAEnrere, w.menus.mnuAEndavant })
            for (int n = 0; n < 3000; ++n) {
                QElapsedTimer rellotge;
                rellotge.start();
                a->trigger();
                const double ms = rellotge.nsecsElapsed() / 1e6;
                if (primer < 0)
                    primer = ms;
                maxim = std::max(maxim, ms);
                llargs += ms > 16;
            }
    }
    state.counters["longest_step_ms"] = maxim;
    state.counters["first_step_ms"] = primer;
    state.counters["steps_over_16_ms"] = llargs;
    state.counters["rss_before_kib"] = abans;
    state.counters["peak_kib"] = kib("VmHWM");
    state.counters["ticks_in_record"] = double(w.model.registre.mida());
}
BENCHMARK(BM_PasEnrereSeguits)->Unit(benchmark::kMillisecond)->Iterations(1);

// The worksheet of a run of 50,000 ticks as a PDF document, with both objects' traces: its
// time, the longest the user waits between two updates of its progress, its size, and its peak
// memory against the memory of the window before it.
void BM_FullTreball(benchmark::State &state)
{
    FrmPrincipal &w = *escenari(Escenari::FullTreball).w;
    FullTreball f;
    f.titol = QStringLiteral("MCU vs MVHS");
    f.data = QDate(2026, 1, 1);
    f.parametres = { QStringLiteral("Objecte 1 (negre): MCU."),
        QStringLiteral("Objecte 2 (magenta): MVHS.") };
    double espera = 0, abans = 0, pic = 0;
    QByteArray pdf;
    for (auto _ : state) {
        state.PauseTiming();
        pdf.clear();
        oblidaPic();
        abans = kib("VmRSS");
        state.ResumeTiming();
        QElapsedTimer rellotge;
        rellotge.start();
        qint64 darrer = 0;
        pdf = pdfFullTreball(w.ctx, f, [&](double) {
            const qint64 ara = rellotge.nsecsElapsed();
            espera = std::max(espera, (ara - darrer) / 1e6);
            darrer = ara;
            return true;
        });
        // From the last update to the document written.
        espera = std::max(espera, (rellotge.nsecsElapsed() - darrer) / 1e6);
        state.PauseTiming();
        pic = kib("VmHWM");
        state.ResumeTiming();
    }
    if (pdf.isEmpty())
        state.SkipWithError("no document");
    state.counters["ticks_in_record"] = double(w.model.registre.mida());
    state.counters["longest_wait_ms"] = espera;
    state.counters["pdf_kib"] = pdf.size() / 1024.0;
    state.counters["rss_before_kib"] = abans;
    state.counters["peak_kib"] = pic;
}
BENCHMARK(BM_FullTreball)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    actual.reset();
    benchmark::Shutdown();
    return 0;
}
