#include "finestra_prova.h"

#include <ostream>

namespace {

using Informacio = FinestraProva;

} // namespace

TEST_F(Informacio, ChoosingTheItemTwiceGivesOneAboutBoxWithItsTexts)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->c.mnuIPrograma->trigger();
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
    EXPECT_EQ(l[4], QStringLiteral("  -Moviment Circular Uniformement Accelerat."));
    EXPECT_EQ(l[6], QStringLiteral("  -Moviment introduït amb el ratolí."));
    EXPECT_EQ(l[7], QString());
    EXPECT_EQ(l[9],
        QStringLiteral("Poden visualitzar - se els vectors de posició, velocitat i/o "
                       "acceleració, així com els valors numèrics de les components d'un "
                       "d'aquest vectors."));
    EXPECT_EQ(l[10], QStringLiteral("..."));
    EXPECT_FALSE(missatges[0].contains(u'\n'));
    EXPECT_TRUE(w->about()) << "the about box stays open under the message";
}

namespace {

struct Tancament
{
    const char *nom;
    std::function<void(FrmAbout *)> fes;
};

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

TEST_P(TancaAbout, ClosesAndUnloadsTheAboutBox)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->mnuIPrograma_Click();
    ASSERT_TRUE(w->about());
    GetParam().fes(w->about());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w->about());
    EXPECT_TRUE(w->findChildren<FrmAbout *>().isEmpty());
    EXPECT_TRUE(missatges.isEmpty());

    // Opening it again loads a new one.
    w->mnuIPrograma_Click();
    ASSERT_TRUE(w->about());
    EXPECT_TRUE(w->about()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Maneres, TancaAbout, ::testing::ValuesIn(tancaments),
    [](const ::testing::TestParamInfo<Tancament> &info) { return std::string(info.param.nom); });

TEST_F(Informacio, EscalaIUnitatsShowsItsMessageAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->c.cmdComenca->click();
    tick();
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
    EXPECT_EQ(w->c.Timer1->Interval(), 100);
}
