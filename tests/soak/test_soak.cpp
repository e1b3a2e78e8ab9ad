// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// A long lesson: 100,000 ticks of "MCU vs MVHS" with the trace, the readouts and the
// components on. Memory must settle and a tick must not grow dearer.
#include "ui/finestra_prova.h"

#include "analisi/grafiques.h"
#include "analisi/taula.h"

#include <QElapsedTimer>
#include <QFile>
#include <unistd.h>

namespace {

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> camps = statm.readAll().split(' ');
    return camps.size() > 1 ? camps[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// The cheapest block of a range: what a tick costs when nothing else on the machine (another
// test running beside this one) gets in the way.
double minim(std::vector<double> v)
{
    return *std::min_element(v.begin(), v.end());
}

class Resistencia : public FinestraProva
{
};

TEST_F(Resistencia, HundredThousandTicksOfALesson)
{
    mostra();
    // A record of 1,000 ticks fills in the first block: from then on it must hold its memory.
    w->model.registre = Registre(1000);
    w->mnuEMVHS_Click();
    w->mnuVTraca_Click();
    w->mnuComponents_Click();
    ASSERT_TRUE(w->model.sim.traca);
    ASSERT_TRUE(w->model.sim.components);
    ASSERT_EQ(w->model.sim.modeValors, ModeValors::Posicio);
    // The graphs and the table follow the run all along.
    w->menus.mnuAGrafiques->trigger();
    w->menus.mnuATaula->trigger();
    ASSERT_TRUE(w->grafiques()->isVisible() && w->taula()->isVisible());

    constexpr int bloc = 1000, blocs = 100;
    std::vector<double> cost; // microseconds per tick, per block
    long memoriaInicial = 0;
    for (int b = 0; b < blocs; ++b) {
        QElapsedTimer r;
        r.start();
        for (int n = 0; n < bloc; ++n)
            tick();
        cost.push_back(r.nsecsElapsed() / 1000.0 / bloc);
        QCoreApplication::processEvents(); // the window paints what changed
        w->grafiques()->actualitza();
        w->grafiques()->grab();
        w->taula()->actualitza();
        w->taula()->grab();
        // From the tenth block on: by then the record is full and the windows beside have
        // made what they keep (the table's rows, the graphs' pictures of their axes).
        if (b == 10)
            memoriaInicial = residentKiB();
        ASSERT_EQ(w->c.Timer1->Interval(), 100) << "the lesson stopped at block " << b;
    }
    const long creixement = residentKiB() - memoriaInicial;
    EXPECT_LT(creixement, 1024) << "resident memory grew by " << creixement << " KiB";
    const double inici = minim({ cost.begin() + 1, cost.begin() + 11 });
    const double final = minim({ cost.end() - 10, cost.end() });
    EXPECT_LT(final, 2 * inici) << "a tick cost " << inici << " us at first and " << final
                                << " us at the end";
    RecordProperty("tick_us_first", std::to_string(inici));
    RecordProperty("tick_us_last", std::to_string(final));
    RecordProperty("rss_growth_kib", std::to_string(creixement));
    std::printf("tick: %.1f us at first, %.1f us at the end; resident memory grew by %ld KiB\n",
        inici, final, creixement);
    EXPECT_TRUE(missatges.size() == 1); // the lesson's own explanation, nothing else
    EXPECT_EQ(w->model.registre.mida(), 1000u);
    EXPECT_NEAR(w->model.registre.ultima().t, w->model.sim.t, 1e-9);
}

} // namespace

namespace {

// Opening and closing the about box again and again: the style's picture cache must not fill
// with the pictures of ever new buttons.
TEST_F(Resistencia, TwoHundredAboutBoxesKeepMemoryFlat)
{
    mostra();
    auto obreITanca = [this] {
        w->mnuIPrograma_Click();
        FrmAbout *a = w->about();
        a->grab();
        a->cmdOK->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (int n = 0; n < 20; ++n)
        obreITanca();
    const long inicial = residentKiB();
    for (int n = 0; n < 200; ++n)
        obreITanca();
    const long creixement = residentKiB() - inicial;
    std::printf("200 about boxes: resident memory grew by %ld KiB\n", creixement);
    EXPECT_LT(creixement, 2048) << "resident memory grew by " << creixement << " KiB";
}

} // namespace
