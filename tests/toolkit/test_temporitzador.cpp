// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/missatge.h"
#include "toolkit/temporitzador.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Positive intervals read back as set, while setting -5 reads back as 0, the same as a stopped
// timer.
TEST(Temporitzador, IntervalZeroStopsAndNonZeroRuns)
{
    Temporitzador t;
    EXPECT_EQ(t.Interval(), 0);
    t.setInterval(100);
    EXPECT_EQ(t.Interval(), 100);
    t.setInterval(0);
    EXPECT_EQ(t.Interval(), 0);
    t.setInterval(-5);
    EXPECT_EQ(t.Interval(), 0);
}

TEST(Temporitzador, NoTickWhileAMessageBoxIsOpen)
{
    Temporitzador t;
    int ticks = 0;
    t.onTimer([&] { ++ticks; });
    t.setInterval(100);
    bool obertDurant = false;
    auto abans = setMissatgeria([&](const QString &) {
        obertDurant = missatgeObert();
        // Fired from inside the box, this tick is lost rather than held back: the count is still 0
        // after the box closes, and only the next dispara() makes it 1.
        t.dispara(); // the period elapses while the box is open
    });
    missatge(QStringLiteral("prova"));
    // Restores the previous message handler so later tests do not run this lambda.
    setMissatgeria(std::move(abans));
    EXPECT_TRUE(obertDurant);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(missatgeObert());
    t.dispara();
    EXPECT_EQ(ticks, 1);
    t.setInterval(0);
}

TEST(Temporitzador, NoTickWhileAnyModalWindowIsOpen)
{
    Temporitzador t;
    int ticks = 0;
    t.onTimer([&] { ++ticks; });
    QWidget modal;
    // Any application-modal window blocks ticks as a message box does; hiding it lets them through
    // again.
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    t.dispara();
    EXPECT_EQ(ticks, 0);
    modal.hide();
    t.dispara();
    EXPECT_EQ(ticks, 1);
}

// The real timer, not a test calling the tick: it delivers ticks at its period until stopped.
TEST(Temporitzador, TheRealTimerCallsTheTick)
{
    Temporitzador t;
    int ticks = 0;
    t.onTimer([&] { ++ticks; });
    t.setInterval(5);
    // qWaitFor runs the event loop for up to 5 s, so the real 5 ms timer can deliver two ticks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
    t.setInterval(0);
    const int alAturar = ticks;
    // 30 ms is six periods, long enough that a tick from a still-running timer would show.
    QTest::qWait(30);
    EXPECT_EQ(ticks, alAturar);
}

} // namespace
