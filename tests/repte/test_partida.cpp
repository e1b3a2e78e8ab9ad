// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The challenge played, without a window: its states and what it hides as the attempts go, the
// tick that ends an attempt, the verdicts and the record, and the lesson it keeps.
#include "repte/partida.h"

#include "prova_repte.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Estat = PartidaRepte::Estat;

Repte prediccio()
{
    Repte r;
    r.pregunta = QStringLiteral("A quina x tornarà a terra?");
    r.magnitud = Repte::Magnitud::X;
    r.tolerancia = 2;
    r.amaga[Repte::Lectures] = r.amaga[Repte::Traca] = true;
    return r;
}

RespostaRepte resposta(const Repte &r)
{
    Leccio l = tirProva();
    l.repte = r;
    const auto v = respostaExacta(l);
    EXPECT_TRUE(std::holds_alternative<RespostaRepte>(v));
    return std::holds_alternative<RespostaRepte>(v) ? std::get<RespostaRepte>(v) : RespostaRepte {};
}

const QTime hora(11, 30, 0);

// Each step a student takes, and where it leaves the challenge: its state, whether what it
// hides is hidden, the attempts begun and recorded, whether "Comença" would start it without an
// attempt; and the calls that hide or show it, each once, with the state already changed.
TEST(Partida, AChallengeGoesThroughItsStatesHidingAsItGoes)
{
    PartidaRepte p;
    const Repte r = prediccio();
    const RespostaRepte exacta = resposta(r);
    std::vector<bool> avisos;
    p.quanAmaga([&](bool amaga) {
        avisos.push_back(amaga);
        EXPECT_TRUE(p.obert()) << "the challenge is still there to show";
        EXPECT_EQ(p.amagat(), amaga);
        EXPECT_FALSE(p.enVol() && !amaga) << "shown only once the attempt is over";
    });
    const struct
    {
        const char *nom;
        std::function<void()> fes;
        Estat estat;
        bool amagat;
        int intents;
        std::size_t registrats;
        bool senseComencar;
        std::vector<bool> avisos;
    } passos[] = {
        { "opened", [&] { p.obre(r, tirProva()); }, Estat::Preparat, true, 0, 0, true, { true } },
        { "checked", [&] { EXPECT_EQ(p.comenca(39, exacta), exacta.t); }, Estat::EnVol, true, 1, 0,
            false, {} },
        { "stopped", [&] { EXPECT_TRUE(p.deixa(tirProva(), hora)); }, Estat::Aturat, true, 1, 1,
            true, {} },
        { "stopped_again_does_nothing", [&] { EXPECT_FALSE(p.deixa(tirProva(), hora)); },
            Estat::Aturat, true, 1, 1, true, {} },
        { "checked_again", [&] { p.comenca(40, exacta); }, Estat::EnVol, true, 2, 1, false, {} },
        { "reached", [&] { EXPECT_FALSE(p.acaba(true, tirProva(), hora).isEmpty()); },
            Estat::Resolt, false, 2, 2, false, { false } },
        { "ended_again_does_nothing",
            [&] { EXPECT_TRUE(p.acaba(true, tirProva(), hora).isEmpty()); }, Estat::Resolt, false,
            2, 2, false, {} },
        { "tried_again", [&] { p.tornaAProvar(); }, Estat::Preparat, true, 2, 2, true, { true } },
        // Left in flight for a new start: it counts, with no record.
        { "dropped",
            [&] {
                p.comenca(41, exacta);
                p.tornaAProvar();
            },
            Estat::Preparat, true, 3, 2, true, {} },
        { "closed", [&] { p.tanca(); }, Estat::Preparat, false, 0, 0, false, { false } },
    };
    for (const auto &pas : passos) {
        SCOPED_TRACE(pas.nom);
        avisos.clear();
        pas.fes();
        EXPECT_EQ(p.estat(), pas.estat);
        EXPECT_EQ(p.amagat(), pas.amagat);
        EXPECT_EQ(p.amagat(Repte::Lectures), pas.amagat);
        EXPECT_FALSE(p.amagat(Repte::Vectors)) << "not among what it hides";
        EXPECT_EQ(p.intents(), pas.intents);
        EXPECT_EQ(p.registre().llista().size(), pas.registrats);
        EXPECT_EQ(p.senseComencar(), pas.senseComencar);
        EXPECT_EQ(p.enVol(), pas.estat == Estat::EnVol);
        EXPECT_EQ(avisos, pas.avisos);
    }
    EXPECT_FALSE(p.obert());
}

// The one test of whether a tick ends the attempt: the tick that reaches or passes its end,
// while it is in flight; never before it starts, after it ends, or for a run with no end.
TEST(Partida, ATickThatReachesTheEndIsTheAttemptsLast)
{
    PartidaRepte p;
    const Repte r = prediccio();
    const RespostaRepte exacta = resposta(r);
    p.obre(r, tirProva());
    EXPECT_FALSE(p.fiEnElPas(exacta.t, 1)) << "no attempt yet";
    p.comenca(40, exacta);
    const struct
    {
        double t, dt;
        bool darrer;
    } tics[] = {
        { 0, 0.1, false },
        { exacta.t - 0.2, 0.1, false },
        { exacta.t - 0.1, 0.1, true },
        { exacta.t - 0.05, 0.1, true },
        { exacta.t, 0, true },
    };
    for (const auto &c : tics) {
        const std::optional<double> fi = p.fiEnElPas(c.t, c.dt);
        EXPECT_EQ(fi.has_value(), c.darrer) << c.t << " + " << c.dt;
        if (fi) {
            EXPECT_EQ(*fi, exacta.t);
        }
    }
    p.acaba(true, tirProva(), hora);
    EXPECT_FALSE(p.fiEnElPas(exacta.t, 1)) << "ended";
    Llancament senseFi;
    p.comenca(senseFi);
    EXPECT_FALSE(p.fiEnElPas(1e9, 1)) << "a run with no end stops only by itself";
}

// A prediction's verdict is the one the answers give; a launch's says where it hit or how it
// missed, and that the run ended before when it did. Each attempt is recorded as the table
// lists it, a launch with its free boxes as the window has them.
TEST(Partida, EachAttemptEndsWithItsVerdictAndItsRecord)
{
    PartidaRepte p;
    const Repte r = prediccio();
    const RespostaRepte exacta = resposta(r);
    p.obre(r, tirProva());
    for (bool moment : { true, false }) {
        p.comenca(38.5, exacta);
        EXPECT_EQ(p.acaba(moment, tirProva(), hora), textVeredicte(r, exacta, 38.5, moment));
        const IntentRepte &i = p.registre().llista().back();
        EXPECT_EQ(i.prediccio, 38.5);
        EXPECT_EQ(i.exacte, exacta.valor);
        EXPECT_EQ(i.hora, hora);
        p.tornaAProvar();
    }

    const Repte terra = dianaProva(Repte::Diana::Terra);
    const Repte disc = dianaProva(Repte::Diana::Disc);
    const QString abans = QStringLiteral("\nEl moviment s'ha acabat abans (un objecte ha sortit "
                                         "de la gràfica, o el programa l'ha aturat).");
    const struct
    {
        const char *nom;
        const Repte &r;
        Llancament ll;
        bool moment;
        QString text;
    } casos[] = {
        { "hit", terra, llancamentProva(true, true, 0), true,
            QStringLiteral(
                "Diana! L'objecte 1 la toca a t = 4,082 s, a x = 40,82 m, y = 0,00 m.") },
        { "down_outside", terra, llancamentProva(false, true, 0), true,
            QStringLiteral("Fallada: l'objecte 1 arriba a terra a x = 40,82 m (t = 4,082 s).") },
        { "disc_passed_by", disc, llancamentProva(false, true, 3.25), true,
            QStringLiteral("Fallada: el camí de l'objecte 1 passa a 3,25 m de la vora del disc.") },
        { "never_there", terra, llancamentProva(false, false, 0), true,
            QStringLiteral("Fallada: l'objecte 1 no arriba a la diana.") },
        { "hit_ended_before", terra, llancamentProva(true, true, 0), false,
            QStringLiteral("Diana! L'objecte 1 la toca a t = 4,082 s, a x = 40,82 m, y = 0,00 m.")
                + abans },
    };
    Leccio l = tirProva();
    l.objectes[0].parametres[3] = QStringLiteral("19,5");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nom);
        p.obre(c.r, tirProva());
        EXPECT_EQ(p.comenca(c.ll), c.ll.tFi);
        EXPECT_EQ(p.acaba(c.moment, l, hora), c.text);
        ASSERT_EQ(p.registre().llista().size(), 1u);
        EXPECT_EQ(
            p.registre().llista()[0].lliures, std::vector<QString> { QStringLiteral("19,5") });
    }
    // "Para" records the prediction it stopped, with no verdict of its own.
    p.obre(r, tirProva());
    p.comenca(12, exacta);
    EXPECT_EQ(p.deixa(tirProva(), hora),
        QStringLiteral("Intent aturat amb «Para»: no té resultat, però compta com a intent."));
    EXPECT_EQ(p.registre().llista()[0].prediccio, 12);
    EXPECT_FALSE(p.registre().llista()[0].exacte);
}

// A graph's attempt runs to the graph's end and is judged there: the verdict the answers give,
// said so when the run ended before, and recorded with its free boxes, the largest gap and its
// time.
TEST(Partida, AGraphsAttemptEndsAtTheGraphsEndWithItsVerdict)
{
    PartidaRepte p;
    const Repte r = graficaProva();
    p.obre(r, tirProva());
    Leccio l = tirProva();
    l.repte = r;
    l.objectes[0].parametres[2] = QStringLiteral("10,5");
    const auto calculat = ajustaGrafica(l);
    ASSERT_TRUE(std::holds_alternative<AjustGrafica>(calculat))
        << std::get<QString>(calculat).toStdString();
    const AjustGrafica &ajust = std::get<AjustGrafica>(calculat);
    ASSERT_EQ(ajust.veredicte, Veredicte::APropet) << "0,5 m/s off, within twice 0,25 m/s";
    for (bool moment : { true, false }) {
        SCOPED_TRACE(moment);
        EXPECT_EQ(p.comenca(ajust), 3.5);
        EXPECT_TRUE(p.enVol());
        EXPECT_FALSE(p.fiEnElPas(3.3, 0.1));
        EXPECT_EQ(p.fiEnElPas(3.45, 0.1), 3.5);
        EXPECT_EQ(p.acaba(moment, l, hora), textGrafica(r, ajust, moment));
        EXPECT_EQ(p.estat(), Estat::Resolt);
        const IntentRepte &i = p.registre().llista().back();
        EXPECT_EQ(i.lliures, std::vector<QString> { QStringLiteral("10,5") });
        EXPECT_EQ(i.diferencia, ajust.buit);
        EXPECT_EQ(i.t, ajust.t);
        EXPECT_FALSE(i.prediccio || i.exacte || i.x || i.y);
        EXPECT_EQ(i.veredicte,
            moment ? QStringLiteral("A prop")
                   : QStringLiteral("A prop (el moviment s'ha acabat abans)"));
    }
    // "Para" records the boxes, with no gap.
    p.comenca(ajust);
    EXPECT_TRUE(p.deixa(l, hora));
    EXPECT_FALSE(p.registre().llista().back().diferencia);
    EXPECT_EQ(p.intents(), 3);
}

// While hidden, a lesson saved from the window keeps what is hidden as the teacher set it up,
// and the rest as the window has it; once shown, the window's own; with no challenge, the lesson
// is the window's alone.
TEST(Partida, ASavedLessonKeepsWhatIsHiddenAsTheTeacherSetItUp)
{
    PartidaRepte p;
    Repte r = prediccio();
    r.amaga[Repte::Vectors] = true;
    r.amaga[Repte::Traca] = false;
    const Leccio preparacio = tirProva();
    Leccio finestra = tirProva();
    finestra.valors = ModeValors::Cap;
    finestra.objectes[0].posicio = finestra.objectes[0].velocitat = false;
    finestra.traca = false; // not hidden: the window's
    finestra.objectes[0].parametres[2] = QStringLiteral("12");
    EXPECT_EQ(p.desable(finestra), finestra);

    p.obre(r, preparacio);
    Leccio desada = p.desable(finestra);
    ASSERT_TRUE(desada.repte);
    EXPECT_EQ(*desada.repte, r);
    EXPECT_EQ(desada.valors, ModeValors::Velocitat);
    EXPECT_TRUE(desada.objectes[0].posicio && desada.objectes[0].velocitat);
    EXPECT_FALSE(desada.traca);
    EXPECT_EQ(desada.objectes[0].parametres[2], QStringLiteral("12"));

    p.comenca(40, resposta(r));
    p.acaba(true, finestra, hora);
    desada = p.desable(finestra);
    EXPECT_EQ(desada.valors, ModeValors::Cap) << "shown: the window's own";
    EXPECT_FALSE(desada.objectes[0].posicio);
    desada.repte.reset();
    EXPECT_EQ(desada, finestra);
}

} // namespace
