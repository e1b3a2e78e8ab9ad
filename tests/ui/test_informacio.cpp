// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "finestra_prova.h"

#include <ostream>

namespace {

using Informacio = FinestraProva;

} // namespace

TEST_F(Informacio, ChoosingTheItemTwiceGivesOneAboutBoxWithItsTexts)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    // The first opening goes through the menu action and the second through the slot itself, so
    // both paths are checked to reuse one box rather than create a second.
    w->c.mnuIPrograma->trigger();
    // A QPointer becomes null if the box is deleted, so the equality check below cannot compare
    // against a dangling address.
    QPointer<FrmAbout> primer = w->about();
    ASSERT_TRUE(primer);
    w->mnuIPrograma_Click();
    EXPECT_EQ(w->about(), primer);
    EXPECT_EQ(w->findChildren<FrmAbout *>().size(), 1);

    FrmAbout *a = w->about();
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(a->isModal());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Informació sobre aquest programa"));
    EXPECT_EQ(a->lblTitle->text(), QStringLiteral("Velotrax"));
    EXPECT_EQ(a->lblVersion->text(), QStringLiteral("Versió 1.2"));
    EXPECT_EQ(a->lblDescription->text(), QString());
    EXPECT_EQ(a->Label2->text(), QString());
    EXPECT_EQ(a->cmdOK->text(), QStringLiteral("D'&acord"));
    EXPECT_EQ(a->Command1->text(), QStringLiteral("&Més Informació"));
    // On the first showing the keyboard focus starts on the OK button; the parameterised test
    // below checks this again after a reopen.
    EXPECT_EQ(a->focusWidget(), a->cmdOK);
    EXPECT_TRUE(missatges.isEmpty());
}

TEST_F(Informacio, MesInformacioShowsTheElevenLineDescription)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->mnuIPrograma_Click();
    FrmAbout *a = w->about();
    ASSERT_TRUE(a);
    a->Command1->click();

    ASSERT_EQ(missatges.size(), 1);
    const QStringList l = missatges[0].split(QChar(13));
    ASSERT_EQ(l.size(), 11);
    EXPECT_EQ(l[0],
        QStringLiteral(
            "Aquest programa permet visualitzar els següents moviments en 2 dimensions:"));
    EXPECT_EQ(l[1], QStringLiteral(" - Moviment Rectilini Uniforme."));
    EXPECT_EQ(l[2], QStringLiteral("  - Moviment Rectilini Uniformement Accelerat ."));
    EXPECT_EQ(l[3], QStringLiteral("  - Moviment Circular Uniforme."));
    EXPECT_EQ(l[4], QStringLiteral("  -Moviment Circular Uniformement Accelerat."));
    EXPECT_EQ(l[5], QStringLiteral("  -Moviment Vibratori Harmònic Simple."));
    EXPECT_EQ(l[6], QStringLiteral("  -Moviment introduït amb el ratolí."));
    EXPECT_EQ(l[7], QString());
    EXPECT_EQ(l[8],
        QStringLiteral("Poden incorporar-se un o dos objectes indicant en cada cas les constants "
                       "de moviment que calgui."));
    EXPECT_EQ(l[9],
        QStringLiteral("Poden visualitzar - se els vectors de posició, velocitat i/o "
                       "acceleració, així com els valors numèrics de les components d'un "
                       "d'aquest vectors."));
    EXPECT_EQ(l[10], QStringLiteral("..."));
    EXPECT_FALSE(missatges[0].contains(u'\n'));
    EXPECT_TRUE(w->about()) << "the about box stays open under the message";
}

namespace {

// One way of closing the box: a readable name plus the action applied to the open box.
struct Tancament
{
    const char *nom;
    std::function<void(FrmAbout *)> fes;
};

// Makes gtest print a parameter by its name instead of dumping the struct's bytes.
void PrintTo(const Tancament &t, std::ostream *os)
{
    *os << t.nom;
}

const Tancament tancaments[] = {
    { "Enter",
        [](FrmAbout *a) {
            QTest::keyClick(a, Qt::Key_Return);
        } },
    { "Esc",
        [](FrmAbout *a) {
            QTest::keyClick(a, Qt::Key_Escape);
        } },
    { "DAcord",
        [](FrmAbout *a) {
            a->cmdOK->click();
        } },
    { "CloseBox",
        [](FrmAbout *a) {
            a->close();
        } },
};

class TancaAbout : public FinestraProva, public ::testing::WithParamInterface<Tancament>
{
};

} // namespace

TEST_P(TancaAbout, ClosesTheAboutBox)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->mnuIPrograma_Click();
    FrmAbout *a = w->about();
    ASSERT_TRUE(a);
    GetParam().fes(a);
    // Flushes any queued deferred deletions before the checks. The box pointer `a` is still used
    // afterwards, and the same pointer comes back when the box is reopened, so closing must not
    // have destroyed it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w->about());
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(missatges.isEmpty());

    // Opening it again shows it as it was first shown, focus on "D'acord".
    a->Command1->setFocus();
    // Focus was moved to the other button just before this, so a box that kept its old state would
    // fail the focus check below.
    w->mnuIPrograma_Click();
    ASSERT_EQ(w->about(), a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->focusWidget(), a->cmdOK);
    EXPECT_EQ(w->findChildren<FrmAbout *>().size(), 1);
}

// gtest accepts only letters, digits and underscores in parameter names, which is why the OK case
// is named "DAcord". Test names come out as, for example,
// Maneres/TancaAbout.ClosesTheAboutBox/Esc.
INSTANTIATE_TEST_SUITE_P(Maneres, TancaAbout, ::testing::ValuesIn(tancaments),
    [](const ::testing::TestParamInfo<Tancament> &info) { return std::string(info.param.nom); });

TEST_F(Informacio, EscalaIUnitatsShowsItsMessageAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->c.cmdComenca->click();
    tick();
    // The picture and the simulated time are captured after one tick, so the check can show that
    // the menu item moved neither of them.
    const QImage abans = imatge();
    const double t = w->model.sim.t;

    w->c.mnuIEscalaiUnitats->trigger();

    ASSERT_EQ(missatges,
        QStringList { QStringLiteral(
            "Cada divisió de la trama representa 10 metres, el temps està indicat en segons , "
            "pels vectors de posició i d'acceleració , una divisió de l'escala equival a "
            "10m/s i 10 m/s/s respectivament") });
    EXPECT_EQ(diferents(imatge(), abans), 0);
    EXPECT_EQ(w->model.sim.t, t);
    // The timer keeps its interval of 100 after the message.
    EXPECT_EQ(w->c.Timer1->Interval(), 100);
}

namespace {

// Pixels darker than mid-grey in columns [x0, x1) of the picture, over its middle rows.
int foscos(const QImage &img, int x0, int x1)
{
    int n = 0;
    // Only the middle half of the rows is scanned. For a height of 57 that is rows 14 to 41, which
    // leaves out the button's top and bottom border.
    for (int y = img.height() / 4; y < img.height() * 3 / 4; ++y)
        for (int x = x0; x < x1; ++x)
            n += qGray(img.pixel(x, y)) < 128;
    return n;
}

} // namespace

// The caption shows whole: the button has grown about its designed centre, and no letter
// reaches its edges.
TEST_F(Informacio, MesInformacioCaptionFitsItsButton)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->mnuIPrograma_Click();
    QPushButton *b = w->about()->Command1;
    // The grab may hold more pixels than the widget has on a high-density screen. Scaling it back
    // to the widget size makes the column indices given to foscos match widget coordinates.
    const QImage img = b->grab().toImage().scaled(b->size());
    EXPECT_GT(foscos(img, 0, img.width()), 50) << "the caption is drawn";
    // Inside the border; a clipped caption runs on to it.
    EXPECT_EQ(foscos(img, 2, 4), 0) << "left edge";
    EXPECT_EQ(foscos(img, img.width() - 4, img.width() - 2), 0) << "right edge";
    // Integer arithmetic gives (2760 + 727) / 15 = 232, with a tolerance of one pixel for the
    // rounding of a grown width. The top is 3240 / 15 = 216 and the height is 855 / 15 = 57.
    EXPECT_NEAR(b->geometry().center().x(), (2760 + 1455 / 2) / 15, 1);
    EXPECT_EQ(b->geometry().top(), 3240 / 15);
    EXPECT_EQ(b->height(), 855 / 15);
    EXPECT_FALSE(b->geometry().intersects(w->about()->cmdOK->geometry()));
    EXPECT_LE(b->geometry().right(), w->about()->width());
}

// The logo stands on the system's window colour, not on the box's yellow.
TEST_F(Informacio, LogoStandsOnTheSystemWindowColour)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->mnuIPrograma_Click();
    QLabel *icon = w->about()->picIcon;
    const QImage img = icon->grab().toImage();
    // The alpha byte is masked off, so only the RGB values of the grabbed pixel and the palette
    // colour are compared.
    EXPECT_EQ(img.pixel(1, 1) & 0xffffff,
        QApplication::palette().color(QPalette::Window).rgb() & 0xffffff);
    EXPECT_NE(img.pixel(1, 1) & 0xffffff, 0xffff80u);
}
