// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "run/botons.h"
#include "run/pausa.h"
#include "run/tick.h"
#include "support/banc.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The bench sets the plot's bounds. The axis at x=-40 is the left edge of the view, xMax is 120,
// and y runs from -30 to 120. xMin, at -80, lies further left.
struct BancTick : Banc
{
    BancTick()
    {
        model.sim.xEix = -40;
        model.sim.xMin = -80;
        model.sim.xMax = 120;
        model.sim.yMin = -30;
        model.sim.yMax = 120;
    }
    // Counts the plot clears drawn, from the recorded figures of type "cls".
    int cls() const { return static_cast<int>(g.deTipus("cls").size()); }
};

TEST(DinsVista, BoundsAreInside)
{
    BancTick b;
    // Each bound itself is inside the view. An x between xMin and xEix (-60) is outside. The
    // comparison is in single precision, so 120.0000001 counts as 120, while 1e39, which is beyond
    // float range, and infinity are outside.
    struct
    {
        double x, y;
        bool dins;
    } casos[] = { { -40, 0, true }, { 120, 0, true }, { 0, -30, true }, { 0, 120, true },
        { -40.001, 0, false }, { 120.001, 0, false }, { 0, 120.0001, false },
        { -60, 0, false }, // the strip under the panels
        { 120.0000001, 0, true }, // rounds to 120 in single precision
        { 1e39, 0, false }, { -1e300, 1e300, false },
        { std::numeric_limits<double>::infinity(), 0, false } };
    for (const auto &c : casos) {
        // Only x and y are set. The rest of the state keeps its defaults.
        EstatObjecte e;
        e.x = c.x;
        e.y = c.y;
        EXPECT_EQ(dinsVista(b.model.sim, e), c.dins) << c.x << ", " << c.y;
    }
}

TEST(Tick, ObjectOneLeavingClearsAndStopsButIsStillDrawn)
{
    BancTick b;
    b.model.sim.dosObjectes = true;
    b.objecte(1, 0, { "119,8", "5", "5", "0" }); // past 120 at the first tick
    b.objecte(2, 0, { "0", "25", "5", "0" });
    cmdComenca_Click(b.ctx);
    // The figures are cleared after the start, so only what this tick draws is examined.
    b.g.figures.clear();
    // x becomes 119.8 + 5·0.1 = 120.3, which is past xMax.
    Timer1_Timer(b.ctx);
    EXPECT_EQ(b.estat(), "stopped");
    // Object 1 leaving the view clears the plot exactly once.
    EXPECT_EQ(b.cls(), 1);
    // Cleared first, then drawn: object 1's marker stands on the cleared plot.
    const auto &f = b.g.figures;
    const auto cls
        = std::find_if(f.begin(), f.end(), [](const auto &x) { return x.tipus == "cls"; });
    // Object 1's marker is the black circle whose a is above 120.
    const auto marcador = std::find_if(f.begin(), f.end(),
        [](const auto &x) { return x.tipus == "circle" && x.color == colors::negre && x.a > 120; });
    ASSERT_NE(marcador, f.end());
    // The clear comes before the marker in the figure list.
    EXPECT_LT(cls, marcador);
    // After the clear: the axes, object 1's marker where it is, and object 2 in the same tick.
    bool disc = false, quadrat = false;
    for (const auto &f : b.g.figures) {
        disc |= f.tipus == "circle" && f.color == colors::negre && f.a > 120;
        // Object 2 is drawn as the magenta box.
        quadrat |= f.tipus == "box" && f.color == colors::magenta;
    }
    EXPECT_TRUE(disc);
    EXPECT_TRUE(quadrat);
    // Object 2 is still computed in that tick: x = 0 + 5·0.1 = 0.5.
    EXPECT_DOUBLE_EQ(b.model.actual[2].x, 0.5);
}

TEST(Tick, ObjectTwoLeavingStopsWithoutClearing)
{
    BancTick b;
    b.model.sim.dosObjectes = true;
    b.objecte(1, 0, { "0", "5", "5", "0" });
    // y becomes 119.99 + 1·0.1 = 120.09, which is past yMax.
    b.objecte(2, 0, { "0", "119,99", "0", "1" });
    cmdComenca_Click(b.ctx);
    b.g.figures.clear();
    Timer1_Timer(b.ctx);
    EXPECT_EQ(b.estat(), "stopped");
    EXPECT_EQ(b.c.cmdComenca->text(), QStringLiteral("&Comença"));
    // Unlike object 1, object 2 leaving the view does not clear the plot.
    EXPECT_EQ(b.cls(), 0);
    EXPECT_FALSE(b.g.deTipus("box").empty()); // object 2 is drawn outside the plot
}

TEST(Tick, OneObjectNeverComputesTheSecond)
{
    BancTick b;
    // Object 2's data are blank or "x". With one object they are never read, so no message appears
    // and its state stays at the default.
    b.objecte(2, 1, { "", "x", "", "", "", "" });
    cmdComenca_Click(b.ctx);
    for (int n = 0; n < 5; ++n)
        Timer1_Timer(b.ctx);
    EXPECT_TRUE(b.missatges.isEmpty());
    EXPECT_EQ(b.model.actual[2], EstatObjecte {});
    EXPECT_TRUE(b.g.deTipus("box").empty());
}

TEST(Tick, EnteringTheStripLeftOfTheAxisEndsTheRun)
{
    BancTick b;
    // With vx = -1 the object moves left by 0.1 per tick.
    b.objecte(1, 0, { "-39,95", "5", "-1", "0" });
    cmdComenca_Click(b.ctx);
    Timer1_Timer(b.ctx); // x = -40.05 < xEix
    // Entering the strip between xMin and the axis ends the run like any other exit.
    EXPECT_EQ(b.estat(), "stopped");
}

// Arms an automatic pause. The menu handler runs first, choosing the variable and showing the
// pause box and its message. Then the value is typed, and txtPausa_Change reads it.
void arma(Banc &b, void (*menu)(Context &), const char *valor)
{
    menu(b.ctx);
    b.c.txtPausa->setText(QString::fromUtf8(valor));
    txtPausa_Change(b.ctx);
}

// Ticks until the run is no longer running; the number of that tick, or -1.
int fins(Banc &b, int maxim)
{
    // The loop returns at the first tick after which the state is anything other than "running".
    for (int n = 1; n <= maxim; ++n) {
        Timer1_Timer(b.ctx);
        if (b.estat() != "running")
            return n;
    }
    return -1;
}

// The fixture shares one BancTick, and its arma and fins members are bound to it.
class Pausa : public ::testing::Test
{
protected:
    void arma(void (*menu)(Context &), const char *valor) { ::arma(b, menu, valor); }
    int fins(int maxim) { return ::fins(b, maxim); }
    BancTick b;
};

TEST_F(Pausa, TimeAtTwoFiresAtTheTwentiethTick)
{
    // With vx = 1, x = t.
    b.objecte(1, 0, { "0", "5", "1", "0" });
    arma(mnuPausaTemps_Click, "2");
    EXPECT_FALSE(b.c.txtPausa->isHidden());
    EXPECT_EQ(b.missatges.value(0),
        QStringLiteral(
            "Escriu el valor del temps en segons per al que vols una pausa al quadre vermell"));
    cmdComenca_Click(b.ctx);
    // t reaches 2 at tick 20, since 20·0.1 = 2.
    EXPECT_EQ(fins(100), 20);
    // The equality is exact because the pause sets t to the armed value.
    EXPECT_EQ(b.model.sim.t, 2.0);
    EXPECT_DOUBLE_EQ(b.model.actual[1].x, 2.0);
    EXPECT_EQ(b.c.txtTemps->text(), QStringLiteral("2,0 s"));
    EXPECT_EQ(b.estat(), "paused");
    // Firing hides the box and disarms the pause (Res), so continuing does not pause again.
    EXPECT_TRUE(b.c.txtPausa->isHidden());
    EXPECT_EQ(b.model.sim.variablePausa, VariablePausa::Res);
    // Continuing goes on from 2, with no further pause.
    cmdComenca_Click(b.ctx);
    // Thirty more ticks take t from 2 to 5 without firing.
    EXPECT_EQ(fins(30), -1);
    EXPECT_NEAR(b.model.sim.t, 5.0, 1e-9);
}

TEST_F(Pausa, TimeAlreadyPassedJumpsBackAndInvertedTimeAsDescribed)
{
    b.objecte(1, 0, { "0", "5", "1", "0" });
    b.model.sim.t = 3;
    // The t=3 is discarded because the caption reads "&Comença", so starting resets t to 0. t is
    // then set to 3 again on the next line.
    cmdComenca_Click(b.ctx); // caption "&Comença": restarts at 0
    b.model.sim.t = 3;
    arma(mnuPausaTemps_Click, "2,5");
    EXPECT_FLOAT_EQ(b.model.sim.valorPausa, 2.5);
    // The armed value is already past, so the very next tick fires and t goes back to 2.5.
    EXPECT_EQ(fins(1), 1);
    EXPECT_EQ(b.model.sim.t, 2.5);

    // Inverted time: fires only when t >= p + |dt|/2, moving t down to p at once.
    mnuOTInvertit_Click(b.ctx);
    arma(mnuPausaTemps_Click, "1");
    b.model.sim.t = 1.2; // next tick at 1.1 < 1.05 + ...: 1.1 >= 1.05 fires
    cmdComenca_Click(b.ctx);
    // With dt = −0.1, t goes from 1.2 to 1.1. Since 1.1 ≥ 1 + 0.05 the pause fires, and t is set
    // to 1.0.
    EXPECT_EQ(fins(1), 1);
    EXPECT_EQ(b.model.sim.t, 1.0);
    arma(mnuPausaTemps_Click, "3");
    cmdComenca_Click(b.ctx);
    EXPECT_EQ(fins(50), -1); // a value above the time never fires backwards
}

TEST_F(Pausa, PositionAndVelocityWindowsIncludingARateOfZero)
{
    // Each case gives the menu, the value, the uniform data and the expected firing tick (-1 means
    // none within 60). The window is half a tick's change: x = 0.1n fires within 2,5 ± 0.05 at
    // n=25, and y = 5 + 0.2n meets 10 at n=25. An object at rest fires only when it sits exactly
    // on the value.
    struct
    {
        void (*menu)(Context &);
        const char *valor;
        QStringList dades;
        int tick;
    } casos[] = {
        { mnuPausaX_Click, "2,5", { "0", "5", "1", "0" }, 25 }, // x = 0.1 n, window +-0.05
        { mnuPausaY_Click, "10", { "0", "5", "0", "2" }, 25 },
        { mnuPausaX_Click, "7", { "7", "5", "0", "0" }, 1 }, // at rest exactly on p
        { mnuPausaX_Click, "7,01", { "7", "5", "0", "0" }, -1 }, // at rest beside p: never
        { mnuParaVy_Click, "0", { "0", "100", "0", "0" }, 1 }, // rate 0, value equals p
    };
    for (const auto &c : casos) {
        // Each case gets a new bench, so every run starts from an unarmed, stopped state.
        BancTick u;
        u.objecte(1, 0, c.dades);
        ::arma(u, c.menu, c.valor);
        cmdComenca_Click(u.ctx);
        EXPECT_EQ(::fins(u, 60), c.tick) << c.valor;
    }
    // vy under gravity: vy = -9.8 t crosses -19.6 at t = 2, window +-0.49.
    b.objecte(1, 1, { "0", "100", "0", "0", "0", "-9,8" });
    // The window is ±9.8·0.1/2 = 0.49 around -19.6, and vy is exactly -19.6 at tick 20.
    arma(mnuParaVy_Click, "-19,6");
    cmdComenca_Click(b.ctx);
    EXPECT_EQ(fins(60), 20);
    // The readout shows the time of the tick on which the pause fired.
    EXPECT_EQ(b.c.txtTemps->text(), QStringLiteral("2,0 s"));
}

TEST(PausaArma, EachItemExplainsShowsTheRedBoxAndArmsItsVariable)
{
    struct
    {
        void (*menu)(Context &);
        const char *text;
        VariablePausa variable;
    } casos[] = {
        { mnuPausaTemps_Click,
            "Escriu el valor del temps en segons per al que vols una pausa al quadre vermell",
            VariablePausa::Temps },
        { mnuPausaY_Click,
            "Escriu el valor de y en m per al que vols una pausa al quadre vermell. ",
            VariablePausa::Y },
        { mnuPausaX_Click,
            "Escriu el valor de x en m per al que vols una pausa al quadre vermell. ",
            VariablePausa::X },
        { mnuParaVy_Click,
            "Escriu el valor de la component vertical de la velocitat en m/s per al que vols una "
            "pausa al quadre vermell",
            VariablePausa::Vy },
    };
    for (const auto &c : casos) {
        BancTick b;
        bool visibleDurant = false;
        // Replacing the message sink samples the pause box's visibility at the moment the message
        // arrives.
        setMissatgeria([&](const QString &t) {
            b.missatges << t;
            visibleDurant = !b.c.txtPausa->isHidden();
        });
        c.menu(b.ctx);
        // Each menu item sends exactly one message, whose text is compared exactly, including any
        // trailing space.
        EXPECT_EQ(b.missatges, QStringList { QString::fromUtf8(c.text) });
        EXPECT_TRUE(visibleDurant) << "the red box shows before the explanation";
        EXPECT_EQ(b.model.sim.variablePausa, c.variable);
    }
}

TEST_F(Pausa, PauseAndLeavingInTheSameTickEndStopped)
{
    // x = 119.95 + 0.1 = 120.05 is out of view at t = 0.1, the same tick on which the pause fires,
    // and the run ends stopped.
    b.objecte(1, 0, { "119,95", "5", "1", "0" });
    arma(mnuPausaTemps_Click, "0,1");
    cmdComenca_Click(b.ctx);
    EXPECT_EQ(fins(1), 1);
    EXPECT_EQ(b.estat(), "stopped");
}

TEST_F(Pausa, FreeMotionPausesTheButtonsAndKeepsThePause)
{
    b.objecte(1, 5, {});
    arma(mnuPausaTemps_Click, "0,2");
    cmdComenca_Click(b.ctx);
    Timer1_Timer(b.ctx);
    // A tick in free motion sets the timer to 250 ms.
    EXPECT_EQ(b.c.Timer1->Interval(), 250);
    Timer1_Timer(b.ctx);
    // The pause holds: the free motion does not restart the timer.
    EXPECT_EQ(b.estat(), "paused");
    cmdComenca_Click(b.ctx);
    // Starting again from the pause sets the interval to 100 ms, and the next free tick sets it
    // back to 250 ms.
    EXPECT_EQ(b.c.Timer1->Interval(), 100);
    Timer1_Timer(b.ctx);
    EXPECT_EQ(b.c.Timer1->Interval(), 250);
}

TEST_F(Pausa, HugePauseValueKeepsTheTimeFinite)
{
    b.objecte(1, 0, { "0", "5", "1", "0" });
    // "-1e39" saturates to the lowest float, as the last test shows, and whatever the tick then
    // does, t must stay finite.
    arma(mnuPausaTemps_Click, "-1e39");
    cmdComenca_Click(b.ctx);
    Timer1_Timer(b.ctx);
    EXPECT_TRUE(std::isfinite(b.model.sim.t));
    EXPECT_TRUE(b.missatges.size() == 1); // the arming message only, no calculation error
    EXPECT_EQ(b.estat(), "stopped"); // the object is far out of view
}

TEST_F(Pausa, LeadingNumberOfThePauseBox)
{
    // The box is read by its leading number. A comma or a point is accepted, no number reads as 0,
    // trailing text is ignored, and out-of-range values saturate to ±float max.
    const std::pair<const char *, float> casos[] = { { "2,5", 2.5f }, { "2.5", 2.5f }, { "", 0 },
        { "abc", 0 }, { "-3x", -3 }, { "1e39", std::numeric_limits<float>::max() },
        { "-1e400", -std::numeric_limits<float>::max() } };
    for (const auto &[text, valor] : casos) {
        b.c.txtPausa->setText(QString::fromUtf8(text));
        txtPausa_Change(b.ctx);
        EXPECT_EQ(b.model.sim.valorPausa, valor) << text;
    }
}

} // namespace
