// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "run/botons.h"
#include "run/tick.h"
#include "support/banc.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

const EstatExecucio estats[] = { EstatExecucio::Aturat, EstatExecucio::EnMarxa,
    EstatExecucio::Pausat, EstatExecucio::AturatPerComprovacio, EstatExecucio::PausatPerError };

// Puts the controls in one of the five run states, by its name.
void posaEstat(Banc &b, const std::string &estat)
{
    for (EstatExecucio e : estats)
        if (estat == nomEstat(e))
            posaEstatExecucio(b.ctx, e);
    ASSERT_EQ(b.estat(), estat);
}

// Every state read back as it was put, from every other; running keeps the caption it finds.
TEST(Estat, EachStateReadsBackFromAnyOther)
{
    for (EstatExecucio des : estats) {
        for (EstatExecucio a : estats) {
            Banc b;
            posaEstatExecucio(b.ctx, des);
            const QString caption = b.c.cmdComenca->text();
            posaEstatExecucio(b.ctx, a);
            EXPECT_EQ(estatExecucio(b.c), a) << nomEstat(des) << " -> " << nomEstat(a);
            if (a == EstatExecucio::EnMarxa) {
                EXPECT_EQ(b.c.cmdComenca->text(), caption);
            }
        }
    }
    // Controls that show none of the five.
    Banc b;
    b.c.cmdPausa->setEnabled(true);
    EXPECT_EQ(estatExecucio(b.c), std::nullopt);
    posaEstatExecucio(b.ctx, EstatExecucio::Aturat);
    b.c.cmdComenca->setText(QStringLiteral("Comença"));
    EXPECT_EQ(estatExecucio(b.c), std::nullopt);
}

// What each state shows, read straight off the controls: the start button's caption, which of
// the three buttons can be pressed, and the timer's interval.
TEST(Estat, EachStateShowsItsButtonsAndTimer)
{
    struct
    {
        EstatExecucio estat;
        const char *caption; // nullptr: the one it found
        bool comenca, pausa, para;
        int interval;
    } casos[] = {
        { EstatExecucio::Aturat, "&Comença", true, false, false, 0 },
        { EstatExecucio::EnMarxa, nullptr, false, true, true, 100 },
        { EstatExecucio::Pausat, "&Continua", true, false, false, 0 },
        { EstatExecucio::AturatPerComprovacio, "&Comença", true, false, true, 0 },
        { EstatExecucio::PausatPerError, "&Continua", true, false, true, 0 },
    };
    for (const char *abans : { "&Comença", "&Continua" }) {
        for (const auto &cas : casos) {
            SCOPED_TRACE(nomEstat(cas.estat));
            Banc b;
            b.c.cmdComenca->setText(QString::fromUtf8(abans));
            b.c.Timer1->setInterval(cas.interval == 0 ? 100 : 0);
            posaEstatExecucio(b.ctx, cas.estat);
            EXPECT_EQ(b.c.cmdComenca->text(), QString::fromUtf8(cas.caption ? cas.caption : abans));
            EXPECT_EQ(b.c.cmdComenca->isEnabled(), cas.comenca);
            EXPECT_EQ(b.c.cmdPausa->isEnabled(), cas.pausa);
            EXPECT_EQ(b.c.cmdPara->isEnabled(), cas.para);
            EXPECT_EQ(b.c.Timer1->Interval(), cas.interval);
            EXPECT_EQ(b.model.estat, cas.estat) << "the model holds the state it shows";
        }
    }
}

struct Transicio
{
    const char *nom;
    std::string des;
    std::function<void(Context &)> accio;
    std::string a;
    bool reinicia; // t back to 0 with a cleared plot
};

void PrintTo(const Transicio &t, std::ostream *os)
{
    *os << t.nom;
}

class Estats : public ::testing::TestWithParam<Transicio>
{
};

TEST_P(Estats, TransitionOnTheRealButtons)
{
    const Transicio tr = GetParam();
    Banc b;
    posaEstat(b, tr.des);
    b.model.sim.t = 3.5;
    b.g.figures.clear();
    tr.accio(b.ctx);
    EXPECT_EQ(b.estat(), tr.a);
    EXPECT_EQ(b.model.sim.t, tr.reinicia ? 0 : 3.5);
    EXPECT_EQ(b.g.deTipus("cls").size(), tr.reinicia ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Taula, Estats,
    ::testing::Values(
        Transicio { "start_from_stopped", "stopped", cmdComenca_Click, "running", true },
        Transicio { "start_after_check", "stopped by check", cmdComenca_Click, "running", true },
        Transicio { "continue_from_paused", "paused", cmdComenca_Click, "running", false },
        Transicio { "continue_after_error", "paused by error", cmdComenca_Click, "running", false },
        Transicio { "pause", "running", cmdPausa_Click, "paused", false },
        Transicio { "stop_running", "running", cmdPara_Click, "stopped", false },
        Transicio { "stop_after_check", "stopped by check", cmdPara_Click, "stopped", false },
        Transicio { "stop_after_error", "paused by error", cmdPara_Click, "stopped", false },
        // A click that arrives after its button was disabled (an access key is delivered
        // late) does nothing.
        Transicio { "disabled_start_running", "running", cmdComenca_Click, "running", false },
        Transicio { "disabled_pause_stopped", "stopped", cmdPausa_Click, "stopped", false },
        Transicio { "disabled_pause_paused", "paused", cmdPausa_Click, "paused", false },
        Transicio { "disabled_pause_after_error", "paused by error", cmdPausa_Click,
            "paused by error", false },
        Transicio { "disabled_stop_paused", "paused", cmdPara_Click, "paused", false },
        Transicio { "disabled_stop_stopped", "stopped", cmdPara_Click, "stopped", false }));

TEST(Botons, StartPauseContinueKeepsTimeAndShowsContinua)
{
    Banc b;
    b.objecte(1, 0, { "0", "5", "5", "0" });
    b.model.sim.xMin = -80; // the axes put the plot's left edge 40 m right of it
    b.model.sim.xEix = -40;
    b.model.sim.xMax = 120;
    b.model.sim.yMin = -30;
    b.model.sim.yMax = 120;
    cmdComenca_Click(b.ctx);
    Timer1_Timer(b.ctx);
    EXPECT_DOUBLE_EQ(b.model.sim.t, 0.1); // the first frame is at dt
    EXPECT_DOUBLE_EQ(b.model.actual[1].x, 0.5);
    Timer1_Timer(b.ctx);
    cmdPausa_Click(b.ctx);
    cmdComenca_Click(b.ctx);
    EXPECT_EQ(b.c.cmdComenca->text(), QStringLiteral("&Continua"));
    Timer1_Timer(b.ctx);
    EXPECT_NEAR(b.model.sim.t, 0.3, 1e-12);
    cmdPausa_Click(b.ctx);
    EXPECT_EQ(b.c.cmdComenca->text(), QStringLiteral("&Continua"));
    // Continue, stop and start again: from t = 0 on a cleared plot.
    cmdComenca_Click(b.ctx);
    cmdPara_Click(b.ctx);
    EXPECT_NEAR(b.model.sim.t, 0.3, 1e-12);
    b.g.figures.clear();
    cmdComenca_Click(b.ctx);
    EXPECT_EQ(b.model.sim.t, 0);
    EXPECT_EQ(b.g.figures.front().tipus, "cls");
}

TEST(Botons, SlowMotionAndInvertedTimeCombineAndUndo)
{
    Banc b;
    const std::pair<void (*)(Context &), double> passos[] = { { mnuOCLenta_Click, 0.01 },
        { mnuOTInvertit_Click, -0.01 }, { mnuOCLenta_Click, -0.1 }, { mnuOTInvertit_Click, 0.1 },
        { mnuOTInvertit_Click, -0.1 }, { mnuOTInvertit_Click, 0.1 } };
    for (const auto &[accio, dt] : passos) {
        accio(b.ctx);
        EXPECT_NEAR(b.model.sim.dt, dt, 1e-15);
    }
    EXPECT_FALSE(b.c.mnuOCLenta->isChecked());
    EXPECT_FALSE(b.c.mnuOTInvertit->isChecked());
    // Neither option touches the timer or the time.
    EXPECT_EQ(b.c.Timer1->Interval(), 0);
    EXPECT_EQ(b.model.sim.t, 0);
}

TEST(Botons, InvertedTimeFirstFrameAtMinusDt)
{
    Banc b;
    b.model.sim.xEix = -40;
    b.model.sim.xMax = 120;
    b.model.sim.yMin = -30;
    b.model.sim.yMax = 120;
    b.objecte(1, 0, { "0", "5", "5", "0" });
    mnuOTInvertit_Click(b.ctx);
    cmdComenca_Click(b.ctx);
    Timer1_Timer(b.ctx);
    EXPECT_DOUBLE_EQ(b.model.sim.t, -0.1);
    EXPECT_DOUBLE_EQ(b.model.actual[1].x, -0.5);
}

} // namespace
