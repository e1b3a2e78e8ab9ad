// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "plot/lectures.h"
#include "run/botons.h"
#include "run/calcul.h"
#include "support/banc.h"

#include <gtest/gtest.h>

namespace {

const QString llarg7[7] = {
    QStringLiteral("S'ha produït un error en els càlculs per a l'objecte 2"),
    QStringLiteral("Probablement alguna de les dades no és un valor numèric"),
    QStringLiteral("comprova que"),
    QStringLiteral("  - cap quadre de dades està en blanc"),
    QStringLiteral("  - has utilitzat el separador decimal correcte"),
    QStringLiteral("  - no hi ha espais en blanc o lletres "),
    QStringLiteral("no hi ha cap lletra  o  en el lloc d'un nº 0 "),
};

TEST(Calcula, FailurePartWayPausesAndKeepsWhatWasAssigned)
{
    Banc b;
    // Posicio mode makes object 2's readouts show x and y, so its second readout box,
    // txtValors[3], holds y.
    b.model.sim.modeValors = ModeValors::Posicio;
    // Type 1 reads all six boxes, which are x0, y0, vx0, vy0, ax and ay, so here x0=1, y0=2,
    // vx0=3, vy0=4, ax=5 and ay=6. Object 2's boxes are txtDades[10] to [15].
    b.objecte(2, 1 /* MUA */, { "1", "2", "3", "4", "5", "6" });
    cmdComenca_Click(b.ctx);
    b.model.sim.t = 1;
    // At t=1, y = 2 + 4·1 + 6/2·1 = 9, shown with one decimal and a comma.
    Calcula(b.ctx, 2);
    // This is a copy and not a reference, because the next Calcula overwrites actual[2] and the
    // checks below need the t=1 state.
    const EstatObjecte bo = b.model.actual[2];
    const QString lectura = b.c.txtValors[3]->text();
    EXPECT_EQ(lectura, QStringLiteral("y= 9,0 m"));

    // Box 15 is object 2's ay. Its text is not a plain number, so reading ay fails after x has
    // already been computed.
    b.c.txtDades[15]->setText(QStringLiteral("6 m/s2")); // ay: read for y already
    b.model.sim.t = 2;
    Calcula(b.ctx, 2);
    const EstatObjecte &ara = b.model.actual[2];
    // anterior[2] receives the state from before the failing call, which is the t=1 state.
    EXPECT_EQ(b.model.anterior[2], bo);
    // x at t=2 is 1 + 3·2 + 5/2·4 = 17. It was stored before the reading of ay failed, while y and
    // vx keep their t=1 values.
    EXPECT_DOUBLE_EQ(ara.x, 1 + 3 * 2 + 5.0 / 2 * 4); // assigned before the failing read
    EXPECT_DOUBLE_EQ(ara.y, bo.y);
    EXPECT_DOUBLE_EQ(ara.vx, bo.vx);
    EXPECT_EQ(ara.fletxaPos, bo.fletxaPos);
    // A failure writes no readout and replaces no text, so both the readout and the faulty box
    // stay as they were.
    EXPECT_EQ(b.c.txtValors[3]->text(), lectura);
    EXPECT_EQ(b.c.txtDades[15]->text(), QStringLiteral("6 m/s2"));
    ASSERT_EQ(b.missatges.size(), 1);
    const QStringList linies = b.missatges[0].split(QChar(13));
    ASSERT_EQ(linies.size(), 7);
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(linies[n], llarg7[n]) << n;
    // An error pauses the run instead of stopping it, so the start button offers to continue.
    EXPECT_EQ(b.estat(), "paused by error");
    EXPECT_EQ(b.c.cmdComenca->text(), QStringLiteral("&Continua"));
}

TEST(Calcula, BlankSlotMattersOnlyWhereTheTypeReadsIt)
{
    // Each case blanks one slot for one type and says whether that blank must raise the error. By
    // these cases, type 0 reads slot 3 but not 4 or 5, type 1 reads slot 4, type 2 ignores slot 5,
    // type 3 reads slot 5, type 4 reads slot 0, and type 5 reads none.
    struct
    {
        int tipus, slot;
        bool error;
    } casos[] = { { 0, 4, false }, { 0, 5, false }, { 2, 5, false }, { 5, 0, false },
        { 1, 4, true }, { 0, 3, true }, { 3, 5, true }, { 4, 0, true } };
    for (const auto &cas : casos) {
        Banc b;
        b.objecte(1, cas.tipus, { "1", "1", "1", "1", "1", "1" });
        // Only the chosen slot is blanked. The other five hold "1", which is a valid number for
        // every type.
        b.c.txtDades[cas.slot]->clear();
        cmdComenca_Click(b.ctx);
        Calcula(b.ctx, 1);
        // A blank in a slot the type reads gives exactly one message and pauses. A blank in an
        // unread slot gives no message, and the run keeps going.
        EXPECT_EQ(b.missatges.size(), cas.error ? 1 : 0) << cas.tipus << "/" << cas.slot;
        EXPECT_EQ(b.estat(), cas.error ? "paused by error" : "running")
            << cas.tipus << "/" << cas.slot;
    }
}

TEST(Calcula, UniformCircularAngularVelocityCheck)
{
    // Each case gives a type 2 angular velocity text (radius 10 in slot 2, ω in slot 3), whether
    // it must be replaced, and the ω the tick then uses. Any size over 15 is replaced by "1",
    // including -16 and 15,5, while 15 and 14,9 pass.
    struct
    {
        const char *text;
        bool substituit;
        double omega;
    } casos[] = { { "20", true, 1 }, { "-16", true, 1 }, { "15", false, 15 }, { "15,5", true, 1 },
        { "20,5", true, 1 }, { "14,9", false, 14.9 } };
    for (const auto &cas : casos) {
        Banc b;
        b.objecte(1, 2, { "0", "0", "10", cas.text, "0", "" });
        cmdComenca_Click(b.ctx);
        // At t=0.1, vy = 10·cos(0.1ω)·ω. After a replacement ω is 1, so vy = 10·cos(0.1).
        b.model.sim.t = 0.1;
        Calcula(b.ctx, 1);
        // A replaced value shows exactly one message and writes "1" into box 3. An accepted value
        // shows no message.
        EXPECT_EQ(b.missatges.size(), cas.substituit ? 1 : 0) << cas.text;
        if (cas.substituit) {
            EXPECT_EQ(b.missatges.value(0),
                QStringLiteral("no poden acceptar-se velocitats angulars superiors a 15 rad/s"));
            EXPECT_EQ(b.c.txtDades[3]->text(), QStringLiteral("1"));
        }
        // This very tick runs with the angular velocity in the box afterwards.
        EXPECT_NEAR(b.model.actual[1].vy, 10 * std::cos(cas.omega * 0.1) * cas.omega, 1e-9)
            << cas.text;
        // Replacing the value is not an error, so the run is still running.
        EXPECT_EQ(b.estat(), "running") << cas.text;
    }
}

TEST(Calcula, AcceleratedCircularStopsAtTheTickThatPassesFifteen)
{
    Banc b;
    b.objecte(2, 3, { "0", "0", "10", "10", "0", "1" }); // omega = 10 + t
    cmdComenca_Click(b.ctx);
    // ω = 10 + 0.1n is exactly 15 at n=50, which is not over the limit. It first exceeds 15 at
    // n=51, where ω is 15.1.
    for (int n = 1; n <= 60; ++n) {
        b.model.sim.t = n * 0.1;
        Calcula(b.ctx, 2);
        if (!b.missatges.isEmpty()) {
            EXPECT_EQ(n, 51);
            break;
        }
    }
    ASSERT_EQ(b.missatges.size(), 1);
    EXPECT_EQ(b.missatges[0],
        QStringLiteral("l'objecte 2 gira massa depressa per a poder ser representat correctament"));
    // A speed check ends the run ("stopped by check"), whereas a reading error only pauses it.
    EXPECT_EQ(b.estat(), "stopped by check");
    // The state of that tick is computed all the same.
    const double th = 10 * 5.1 + 5.1 * 5.1 / 2;
    EXPECT_NEAR(b.model.actual[2].vx, -10 * std::sin(th) * 15.1, 1e-6);
}

TEST(Calcula, FreeMotionFollowsThePointerWithoutRestartingARun)
{
    Banc b;
    // Type 5 takes no data, because its state comes from the pointer position.
    b.objecte(1, 5, {});
    // Form_MouseMove uses xEix as the plot's left edge when it decides whether to store a pointer
    // position.
    b.model.sim.xEix = -40;
    cmdComenca_Click(b.ctx);
    // Before the pointer has been over the plot, the object sits at the origin.
    Calcula(b.ctx, 1);
    EXPECT_EQ(b.model.actual[1].x, 0);
    // Free motion sets the timer to 250 ms, and the differences below use that 0.25 s as their
    // step.
    EXPECT_EQ(b.c.Timer1->Interval(), 250);
    EXPECT_TRUE(b.c.txtTemps->isHidden());
    EXPECT_TRUE(b.missatges.isEmpty());

    // A pointer position is stored only when it lies strictly to the right of xEix.
    Form_MouseMove(b.ctx, -40, 50); // exactly on the plot's left edge: not stored
    EXPECT_EQ(b.model.sim.yRatoli[1], 0);
    Form_MouseMove(b.ctx, 10, 20);
    Calcula(b.ctx, 1);
    // Velocities are differences over 0.25 s: vx = (10 − 0)/0.25 = 40 and vy = 20/0.25 = 80. Then
    // ay = (80 − 0)/0.25 = 320.
    EXPECT_DOUBLE_EQ(b.model.actual[1].vx, 40);
    EXPECT_DOUBLE_EQ(b.model.actual[1].ay, 80 / 0.25);
    Calcula(b.ctx, 1); // pointer still: no velocity from the second tick
    EXPECT_DOUBLE_EQ(b.model.actual[1].vx, 0);
    // The position has not changed, so vx drops from 40 to 0 and ax = (0 − 40)/0.25 = −160.
    EXPECT_DOUBLE_EQ(b.model.actual[1].ax, -160);
    Calcula(b.ctx, 1); // and no acceleration from the third
    // After two ticks at rest both velocities are 0, so ax returns to 0.
    EXPECT_DOUBLE_EQ(b.model.actual[1].ax, 0);

    // A paused run stays paused.
    cmdPausa_Click(b.ctx);
    // Calcula on a free object does not resume a paused run.
    Calcula(b.ctx, 1);
    EXPECT_EQ(b.estat(), "paused");
    // Object 2 is not free: the pointer is stored for object 1 only.
    EXPECT_EQ(b.model.sim.xRatoli[2], 0);
}

// Object 1's message names object 1; a bad text in object 1 pauses the run before object 2.
TEST(Calcula, ErrorMessageNamesObjectOne)
{
    Banc b;
    // Slot 2 holds "cinc", which is not a number, so the uniform law (slots 0 to 3) fails on
    // object 1.
    b.objecte(1, 0, { "0", "5", "cinc", "0" });
    cmdComenca_Click(b.ctx);
    b.model.sim.t = 0.1;
    Calcula(b.ctx, 1);
    ASSERT_EQ(b.missatges.size(), 1);
    QStringList linies = b.missatges[0].split(QChar(13));
    ASSERT_EQ(linies.size(), 7);
    // Only the first line carries the object's number. The other lines match object 2's message.
    EXPECT_EQ(linies[0], QStringLiteral("S'ha produït un error en els càlculs per a l'objecte 1"));
    for (int n = 1; n < 7; ++n)
        EXPECT_EQ(linies[n], llarg7[n]) << n;
    EXPECT_EQ(b.estat(), "paused by error");
}

// The angular-velocity check reads the leading number of the text, the law the whole text:
// "20 rad/s" is over the limit and replaced; "14 rad/s" passes the check and fails the reading.
TEST(Calcula, AngularVelocityCheckAndReadingDifferOnTheSameText)
{
    {
        Banc b;
        b.objecte(1, 2, { "0", "0", "10", "20 rad/s", "0", "" });
        cmdComenca_Click(b.ctx);
        // The check reads the leading 20, which is over 15, so the text becomes "1". The law then
        // reads that plain "1" without any error.
        Calcula(b.ctx, 1);
        EXPECT_EQ(b.missatges,
            QStringList {
                QStringLiteral("no poden acceptar-se velocitats angulars superiors a 15 rad/s") });
        EXPECT_EQ(b.c.txtDades[3]->text(), QStringLiteral("1"));
        EXPECT_EQ(b.estat(), "running");
    }
    {
        Banc b;
        b.objecte(1, 2, { "0", "0", "10", "14 rad/s", "0", "" });
        cmdComenca_Click(b.ctx);
        // The leading 14 passes the check, but the law reads the whole "14 rad/s" and fails. The
        // run pauses with the calculation error, and the text is kept.
        Calcula(b.ctx, 1);
        ASSERT_EQ(b.missatges.size(), 1);
        EXPECT_TRUE(b.missatges[0].startsWith(QStringLiteral("S'ha produït un error")));
        EXPECT_EQ(b.c.txtDades[3]->text(), QStringLiteral("14 rad/s"));
        EXPECT_EQ(b.estat(), "paused by error");
    }
}

// Too fast after "Continua": the check stops the run, and the start button reads "Comença".
TEST(Calcula, AcceleratedCircularOverSpeedAfterContinuing)
{
    Banc b;
    b.objecte(1, 3, { "0", "0", "10", "14", "0", "1" }); // omega = 14 + t
    cmdComenca_Click(b.ctx);
    // Pausing and then clicking start again continues the run instead of restarting it, as the
    // caption check on the next line confirms.
    cmdPausa_Click(b.ctx);
    cmdComenca_Click(b.ctx);
    ASSERT_EQ(b.c.cmdComenca->text(), QStringLiteral("&Continua"));
    // At t=1.5, ω = 14 + 1.5 = 15.5, which is over 15. The message expected here is worded
    // differently from the tick-by-tick one in the earlier test.
    b.model.sim.t = 1.5;
    Calcula(b.ctx, 1);
    EXPECT_EQ(b.missatges,
        QStringList { QStringLiteral(
            "el programa no pot representar bé velocitats angulars superiors a 15 rad/s") });
    EXPECT_EQ(b.estat(), "stopped by check");
    // Stopping resets the caption, so the next click starts again from 0.
    EXPECT_EQ(b.c.cmdComenca->text(), QStringLiteral("&Comença"));
}

// Free motion for object 2 alone, and for both: each free object follows the pointer.
TEST(Calcula, FreeMotionOfObjectTwoAndOfBoth)
{
    // The test runs once with only object 2 free and once with both objects free.
    for (const bool tots : { false, true }) {
        SCOPED_TRACE(tots ? "both free" : "object 2 free");
        Banc b;
        // Object 2 is computed only when two objects are on.
        b.model.sim.dosObjectes = true;
        b.model.sim.xEix = -40;
        b.objecte(1, tots ? 5 : 0, { "0", "5", "5", "0" });
        b.objecte(2, 5, {});
        cmdComenca_Click(b.ctx);
        Form_MouseMove(b.ctx, 10, 20);
        Calcula(b.ctx, 1);
        Calcula(b.ctx, 2);
        // The free object 2 takes the pointer position itself.
        EXPECT_EQ(b.model.actual[2].x, 10);
        EXPECT_EQ(b.model.actual[2].y, 20);
        // The pointer is stored for object 1 only when that object is free. Otherwise its uniform
        // law gives its t=0 point, (0, 5).
        EXPECT_EQ(b.model.sim.xRatoli[1], tots ? 10 : 0);
        EXPECT_EQ(b.model.actual[1].x, tots ? 10 : 0);
        EXPECT_EQ(b.model.actual[1].y, tots ? 20 : 5);
        EXPECT_EQ(b.c.Timer1->Interval(), 250);
        EXPECT_TRUE(b.c.txtTemps->isHidden());
        EXPECT_TRUE(b.missatges.isEmpty());
    }
}

// Leaving free motion shows the time readout again at the next computation.
TEST(Calcula, TimeReadoutReturnsAfterFreeMotion)
{
    Banc b;
    b.model.sim.xEix = -40;
    b.objecte(1, 5, {});
    cmdComenca_Click(b.ctx);
    Calcula(b.ctx, 1);
    ASSERT_TRUE(b.c.txtTemps->isHidden());
    // The type is replaced in place, with no new start, and the next Calcula alone shows txtTemps
    // again.
    b.objecte(1, 0, { "0", "5", "5", "0" });
    Calcula(b.ctx, 1);
    EXPECT_FALSE(b.c.txtTemps->isHidden());
}

TEST(Lectures, EveryModeFormatsWithACommaAndItsUnit)
{
    Banc b;
    // Object 2's readouts go to txtValors[2] and [3], and object 1's go to [0] and [1].
    EstatObjecte &e = b.model.actual[2];
    e.x = 5.5;
    e.y = 12;
    e.vx = -0.25;
    e.vy = 1234.56;
    e.ax = 0;
    e.ay = -9.8;
    // These are the expected texts for modes 0 to 3. Mode 0 leaves the boxes empty. The other
    // modes write one decimal with a comma and the unit, so -0.25 becomes "-0,3", 1234.56 becomes
    // "1234,6" and 12 becomes "12,0".
    const std::pair<const char *, const char *> esperat[4]
        = { { "", "" }, { "x= 5,5 m", "y= 12,0 m" }, { "vx= -0,3 m/s", "vy= 1234,6 m/s" },
              { "ax= 0,0 m/s2", "ay= -9,8 m/s2" } };
    for (short mode = 0; mode <= 3; ++mode) {
        // The boxes are cleared before each mode, so each check sees only that mode's text.
        b.c.txtValors[2]->clear();
        b.c.txtValors[3]->clear();
        b.model.sim.modeValors = static_cast<ModeValors>(mode);
        escriuValors(b.ctx, 2);
        EXPECT_EQ(b.c.txtValors[2]->text().toStdString(), esperat[mode].first);
        EXPECT_EQ(b.c.txtValors[3]->text().toStdString(), esperat[mode].second);
    }
    EXPECT_TRUE(b.c.txtValors[0]->text().isEmpty()); // object 1's boxes untouched
    // Object 1 writes its own two boxes.
    b.model.actual[1] = e;
    // Mode 0's empty boxes were already checked above, so this loop starts at mode 1.
    for (short mode = 1; mode <= 3; ++mode) {
        b.model.sim.modeValors = static_cast<ModeValors>(mode);
        escriuValors(b.ctx, 1);
        EXPECT_EQ(b.c.txtValors[0]->text().toStdString(), esperat[mode].first);
        EXPECT_EQ(b.c.txtValors[1]->text().toStdString(), esperat[mode].second);
    }
    b.model.sim.t = -0.1;
    // A negative time keeps its sign and the same one-decimal format.
    escriuTemps(b.ctx);
    EXPECT_EQ(b.c.txtTemps->text(), QStringLiteral("-0,1 s"));
}

} // namespace
