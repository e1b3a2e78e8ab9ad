// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The exact answers of challenges, against the projectile's formulas worked by hand, the three
// bands of the verdict at their edges, and targets that the exact crossing decides where the
// ticks would decide otherwise.
#include "fisica/respostes.h"

#include "fisica/numeros.h"
#include "sim/corbes.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr double g = 9.8;

// Object 1 thrown from the origin at (20, 30) m/s under gravity; object 2 moving along y = 10
// at 5 m/s.
Leccio tir()
{
    Leccio l;
    l.dosObjectes = true;
    l.objectes[0] = { MUA, { "0", "0", "20", "30", "0", "-9,8" } };
    l.objectes[1] = { MRU, { "0", "10", "5", "0", "", "" } };
    return l;
}

Leccio ambPrediccio(Repte::Moment moment, std::optional<double> valor, Repte::Magnitud magnitud)
{
    Leccio l = tir();
    Repte r;
    r.moment = moment;
    r.valorMoment = valor;
    r.magnitud = magnitud;
    l.repte = r;
    return l;
}

TEST(Respostes, EachQuantityAgreesWithTheFormulas)
{
    using M = Repte::Moment;
    using Q = Repte::Magnitud;
    const double vuelo = 2 * 30 / g;
    const double pujant20 = (30 - std::sqrt(900 - 2 * g * 20)) / g;
    const double baixant20 = (30 + std::sqrt(900 - 2 * g * 20)) / g;
    const double y2 = 30 * 2 - g / 2 * 4;
    const struct
    {
        const char *nom;
        M moment;
        std::optional<double> valor;
        Q magnitud;
        double t, esperat;
    } casos[] = {
        { "range", M::TornaAltura, std::nullopt, Q::X, vuelo, 20 * vuelo },
        { "time_of_flight", M::TornaAltura, std::nullopt, Q::T, vuelo, vuelo },
        { "greatest_height", M::AlturaMaxima, std::nullopt, Q::Y, 30 / g, 900 / (2 * g) },
        { "apex_x", M::AlturaMaxima, std::nullopt, Q::X, 30 / g, 20 * 30 / g },
        { "landing_speed", M::TornaAltura, std::nullopt, Q::Rapidesa, vuelo, std::hypot(20, 30) },
        { "landing_direction", M::TornaAltura, std::nullopt, Q::Direccio, vuelo,
            std::atan2(-30, 20) * 180 / std::acos(-1.0) },
        { "down_to_a_height", M::TornaAltura, 20.0, Q::X, baixant20, 20 * baixant20 },
        { "up_to_a_y", M::ArribaY, 20.0, Q::T, pujant20, pujant20 },
        { "to_an_x", M::ArribaX, 50.0, Q::Y, 2.5, 30 * 2.5 - g / 2 * 2.5 * 2.5 },
        { "distance_at_a_time", M::Temps, 2.0, Q::Distancia, 2, std::hypot(40 - 10, y2 - 10) },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nom);
        const auto r = respostaExacta(ambPrediccio(c.moment, c.valor, c.magnitud));
        ASSERT_TRUE(std::holds_alternative<RespostaRepte>(r));
        const RespostaRepte &resposta = std::get<RespostaRepte>(r);
        EXPECT_NEAR(resposta.t, c.t, 2e-9);
        // The time comes from below: the object is still on the side it comes from.
        EXPECT_LE(resposta.t, c.t + 1e-12);
        EXPECT_NEAR(resposta.valor, c.esperat, 1e-7 * std::max(1.0, std::abs(c.esperat)));
    }
}

TEST(Respostes, TheQuantityThatDefinesTheMomentIsExact)
{
    using M = Repte::Moment;
    using Q = Repte::Magnitud;
    // Found a billionth of a second early, the landing's y and the apex's direction would be a
    // few 1e-8 off: they are the moment's own values.
    const auto valor = [](const Leccio &l) {
        return std::get<RespostaRepte>(respostaExacta(l)).valor;
    };
    EXPECT_EQ(valor(ambPrediccio(M::TornaAltura, std::nullopt, Q::Y)), 0);
    EXPECT_EQ(valor(ambPrediccio(M::TornaAltura, 20.0, Q::Y)), 20);
    EXPECT_EQ(valor(ambPrediccio(M::AlturaMaxima, std::nullopt, Q::Direccio)), 0);
    EXPECT_EQ(valor(ambPrediccio(M::ArribaX, 50.0, Q::X)), 50);
    EXPECT_EQ(valor(ambPrediccio(M::ArribaY, 20.0, Q::Y)), 20);
    // Reached from above: moving left, x = -50 m at 2,5 s.
    Leccio esquerra = ambPrediccio(M::ArribaX, -50.0, Q::T);
    esquerra.objectes[0].parametres[2] = "-20";
    EXPECT_NEAR(valor(esquerra), 2.5, 2e-9);
    // A percentage of an exact 0 admits no difference: refused, saying to give it in the unit.
    Leccio percent = ambPrediccio(M::AlturaMaxima, std::nullopt, Q::Direccio);
    percent.repte->percent = true;
    const std::optional<QString> per = problemaRepte(percent);
    ASSERT_TRUE(per);
    EXPECT_TRUE(per->contains(QStringLiteral("Doneu-la en °"))) << per->toStdString();
}

TEST(Respostes, AMomentThatNeverComesIsRefusedSayingWhy)
{
    using M = Repte::Moment;
    Leccio avall = ambPrediccio(M::TornaAltura, std::nullopt, Repte::Magnitud::X);
    avall.objectes[0].parametres[3] = "-5"; // thrown downwards: it never comes back up
    Leccio amunt = ambPrediccio(M::AlturaMaxima, std::nullopt, Repte::Magnitud::Y);
    amunt.objectes[0].parametres[5] = "9,8"; // falls upwards: no highest point
    Leccio massaAlt = ambPrediccio(M::TornaAltura, 50.0, Repte::Magnitud::X); // apex 45,9 m
    Leccio lluny = ambPrediccio(M::ArribaX, -10.0, Repte::Magnitud::T);
    Leccio lliure = ambPrediccio(M::TornaAltura, std::nullopt, Repte::Magnitud::X);
    lliure.objectes[0].tipus = Lliure;
    Leccio tard = ambPrediccio(M::Temps, 600.5, Repte::Magnitud::X);
    Leccio text = ambPrediccio(M::TornaAltura, std::nullopt, Repte::Magnitud::X);
    text.objectes[0].parametres[2] = "vint";
    const std::pair<Leccio, const char *> casos[] = {
        { avall, "no torna mai a baixar a l'altura de 0,00 m en els primers 600 s" },
        { amunt, "no arriba a cap punt més alt" },
        { massaAlt, "no torna mai a baixar a l'altura de 50,00 m" },
        { lluny, "no arriba mai a x = -10,00 m" },
        { lliure, "té moviment lliure" },
        { text, "no són nombres que el programa pugui llegir" },
        { tard, "és t = 600,50 s, i un repte mira com a molt els primers 600 s" },
    };
    for (const auto &[l, motiu] : casos) {
        SCOPED_TRACE(motiu);
        const std::optional<QString> per = problemaRepte(l);
        ASSERT_TRUE(per);
        EXPECT_TRUE(per->contains(QString::fromUtf8(motiu))) << per->toStdString();
    }
    EXPECT_FALSE(problemaRepte(ambPrediccio(M::TornaAltura, std::nullopt, Repte::Magnitud::X)));
    EXPECT_FALSE(problemaRepte(ambPrediccio(M::Temps, 600, Repte::Magnitud::X)));
}

TEST(Respostes, AnAngularSpeedOverTheLimitIsReadAsARunReadsIt)
{
    // A run puts "1" in place of an angular speed over 15 rad/s: the answer is that circle's.
    Leccio l;
    l.objectes[0] = { MCU, { "0", "0", "10", "40", "0", "" } };
    Repte r;
    r.moment = Repte::Moment::AlturaMaxima;
    r.magnitud = Repte::Magnitud::T;
    l.repte = r;
    const auto resposta = respostaExacta(l);
    ASSERT_TRUE(std::holds_alternative<RespostaRepte>(resposta));
    EXPECT_NEAR(std::get<RespostaRepte>(resposta).valor, std::acos(-1.0) / 2, 1e-8);
}

TEST(Respostes, TheVerdictsBandsAtTheirEdges)
{
    Repte absoluta;
    absoluta.tolerancia = 0.5;
    Repte percent;
    percent.tolerancia = 5;
    percent.percent = true;
    Repte direccio;
    direccio.magnitud = Repte::Magnitud::Direccio;
    direccio.tolerancia = 3;
    const struct
    {
        const Repte &r;
        double exacte, alumne;
        Veredicte v;
    } casos[] = {
        { absoluta, 10, 10, Veredicte::Encert },
        { absoluta, 10, 10.5, Veredicte::Encert },
        { absoluta, 10, 9.5, Veredicte::Encert },
        { absoluta, 10, std::nextafter(10.5, 11.0), Veredicte::APropet },
        { absoluta, 10, 11, Veredicte::APropet },
        { absoluta, 10, std::nextafter(11.0, 12.0), Veredicte::Lluny },
        { absoluta, 10, 9, Veredicte::APropet },
        { absoluta, 10, -10, Veredicte::Lluny },
        { percent, 200, 210, Veredicte::Encert },
        { percent, -200, -190, Veredicte::Encert },
        { percent, 200, 220, Veredicte::APropet },
        { percent, 200, 220.001, Veredicte::Lluny },
        { direccio, 179, -179, Veredicte::Encert },
        { direccio, -178, 178, Veredicte::APropet },
        { direccio, 90, 97, Veredicte::Lluny },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.exacte << " vs " << c.alumne);
        EXPECT_EQ(compara(c.r, c.exacte, c.alumne).veredicte, c.v);
    }
    EXPECT_DOUBLE_EQ(compara(percent, 200, 212).tolerancia, 10);
    EXPECT_DOUBLE_EQ(compara(direccio, 179, -179).diferencia, 2);
}

// The verdict as the student reads it, at the edges of the bands: the difference says on which
// side the prediction is, and as many decimals as it takes for the difference and the tolerance
// shown to compare as the exact ones do; the time of the moment appears once.
TEST(Respostes, TheVerdictsTextAtTheBandsEdges)
{
    const auto repte = [](Repte::Magnitud m, double tolerancia, bool percent = false) {
        Repte r;
        r.magnitud = m;
        r.tolerancia = tolerancia;
        r.percent = percent;
        return r;
    };
    using Q = Repte::Magnitud;
    const double t = 4.0406101782;
    const struct
    {
        const char *nom;
        Repte r;
        double exacte, alumne;
        bool moment;
        std::vector<const char *> diu, noDiu;
    } casos[] = {
        // 0,0912 m over a tolerance of 0,09 m: at two decimals both would read 0,09.
        { "just_beyond", repte(Q::X, 0.09), 10, 10.0912, true,
            { "Valor exacte: 10,000 m (a t = 4,041 s)\nLa teva predicció: 10,091 m\n",
                "Diferència: 0,091 m per sobre del valor exacte\n",
                "A prop: la diferència passa de la tolerància (0,090 m)" },
            {} },
        { "on_the_edge", repte(Q::X, 0.09), 10, 9.91, true,
            { "Diferència: 0,09 m per sota del valor exacte\n",
                "Molt bé! La diferència és dins la tolerància (0,09 m)." },
            {} },
        { "rounds_onto_the_edge", repte(Q::X, 0.5), 10, 10.504, true,
            { "Diferència: 0,504 m per sobre", "passa de la tolerància (0,500 m)" }, {} },
        { "twice_exactly", repte(Q::X, 0.5), 10, 9, true,
            { "Diferència: 1,00 m per sota",
                "A prop: la diferència passa de la tolerància (0,50 m), "
                "però no en el doble." },
            {} },
        { "a_ten_millionth_beyond_twice", repte(Q::X, 0.5), 10, 11.0000001, true,
            { "Valor exacte: 10,0000000 m", "Diferència: 1,0000001 m per sobre",
                "Lluny: la diferència és més del doble de la tolerància (0,5000000 m)." },
            {} },
        { "percent", repte(Q::X, 5, true), 200, 189.99, true,
            { "Diferència: 10,01 m per sota", "passa de la tolerància (10,00 m)" }, {} },
        // Turned 2° anticlockwise past 179°.
        { "direction_across_180", repte(Q::Direccio, 3), 179, -179, true,
            { "Diferència: 2,00° per sobre del valor exacte", "dins la tolerància (3,00°)" }, {} },
        { "direction_below", repte(Q::Direccio, 3), -178, 178, true,
            { "Diferència: 4,00° per sota del valor exacte", "A prop:" }, {} },
        { "exact", repte(Q::X, 0.5), 10, 10, true, { "Diferència: 0,00 m\n" }, { "per s" } },
        { "reads_as_zero", repte(Q::X, 0.5), 10, 10.001, true, { "Diferència: 0,00 m\n" },
            { "per s" } },
        // The time asked is the value itself: no second time beside it.
        { "the_time", repte(Q::T, 0.1), t, 4, true,
            { "Valor exacte: 4,04 s\nLa teva predicció: 4,00 s\n", "Diferència: 0,04 s per sota" },
            { "t = " } },
        { "ended_before", repte(Q::X, 2), 40.406101782, 40, false,
            { "El moviment s'ha acabat abans del moment de la pregunta: un objecte ha sortit de "
              "la gràfica, o el programa l'ha aturat.\nValor exacte: 40,41 m (a t = 4,041 s)\n" },
            {} },
    };
    const QRegularExpression diferencia(QStringLiteral("Diferència: (\\d+,\\d+)"));
    const QRegularExpression tolerancia(QStringLiteral("tolerància \\((\\d+,\\d+)"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nom);
        const QString text = textVeredicte(c.r, { t, c.exacte }, c.alumne, c.moment);
        const std::string llegit = text.toStdString();
        for (const char *tros : c.diu)
            EXPECT_TRUE(text.contains(QString::fromUtf8(tros))) << tros << "\nin:\n" << llegit;
        for (const char *tros : c.noDiu)
            EXPECT_FALSE(text.contains(QString::fromUtf8(tros))) << tros << "\nin:\n" << llegit;
        // The comparison shown is the comparison made.
        const std::optional<double> d = convertNombre(diferencia.match(text).captured(1));
        const std::optional<double> tol = convertNombre(tolerancia.match(text).captured(1));
        ASSERT_TRUE(d && tol) << llegit;
        const Veredicte v = compara(c.r, c.exacte, c.alumne).veredicte;
        EXPECT_EQ(*d <= *tol, v == Veredicte::Encert) << llegit;
        EXPECT_EQ(*d <= 2 * *tol, v != Veredicte::Lluny) << llegit;
        // The moment's time, once.
        EXPECT_EQ(text.count(QStringLiteral("t = ")), c.r.magnitud == Q::T ? 0 : 1) << llegit;
    }
}

Leccio ambDiana(Repte::Diana d, double a, double b, double radi = 0)
{
    Leccio l = tir();
    Repte r;
    r.tipus = Repte::Tipus::Diana;
    r.diana = d;
    if (d == Repte::Diana::Terra) {
        r.x1 = a;
        r.x2 = b;
    } else {
        r.xDisc = a;
        r.yDisc = b;
        r.radi = radi;
    }
    r.caixesLliures[0][3] = true;
    l.repte = r;
    return l;
}

TEST(Respostes, TheTargetIsJudgedOnTheExactCrossingNotTheTicks)
{
    // The object lands at x = 122,449 m (t = 6,1224 s); the ticks at 0,1 s put it at x = 122 m
    // still in the air, then at 124 m under the ground.
    const double aterra = 20 * 60 / g;
    const double tApex = 30 / g, xApex = 20 * tApex, yApex = 900 / (2 * g);
    const struct
    {
        const char *nom;
        Leccio l;
        bool encert;
    } casos[] = {
        // Neither tick is in the stretch, the landing is.
        { "ground_hit_between_ticks", ambDiana(Repte::Diana::Terra, 122.3, 122.6), true },
        // The tick under the ground is in the stretch, the landing a centimetre short of it.
        { "ground_near_miss", ambDiana(Repte::Diana::Terra, aterra + 0.01, 124.5), false },
        { "ground_edge", ambDiana(Repte::Diana::Terra, 100, aterra + 1e-6), true },
        // The path passes 0,2 m under the centre of a 0,3 m disc above the apex; the nearest
        // tick (t = 3,1 s) is 0,78 m to the side of it.
        { "disc_grazed", ambDiana(Repte::Diana::Disc, xApex, yApex + 0.2, 0.3), true },
        { "disc_near_miss", ambDiana(Repte::Diana::Disc, xApex, yApex + 0.31, 0.3), false },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nom);
        const auto r = llanca(c.l);
        ASSERT_TRUE(std::holds_alternative<Llancament>(r));
        const Llancament &ll = std::get<Llancament>(r);
        EXPECT_EQ(ll.encert, c.encert);
        ASSERT_TRUE(ll.tFi);
        if (c.l.repte->diana == Repte::Diana::Terra) {
            EXPECT_NEAR(*ll.tFi, 60 / g, 2e-9);
            EXPECT_NEAR(ll.estat.x, aterra, 1e-7);
        } else if (c.encert) {
            EXPECT_NEAR(std::hypot(ll.estat.x - xApex, ll.estat.y - yApex - 0.2), 0.3, 1e-6);
        } else {
            EXPECT_NEAR(ll.distancia, 0.01, 1e-6);
            EXPECT_NEAR(*ll.tFi, 60 / g, 2e-9); // the miss ends on the ground
        }
    }
}

TEST(Respostes, ADiscMissedByACircleEndsAtTheNearestApproach)
{
    // A circle of radius 10 m about (0, 50) from angle 0 at 1 rad/s never comes down to the
    // ground; a disc of radius 2 m at (0, 65) is missed by 3 m at the top, at t = π/2.
    Leccio l = ambDiana(Repte::Diana::Disc, 0, 65, 2);
    l.objectes[0] = { MCU, { "0", "50", "10", "1", "0", "" } };
    const auto resultat = llanca(l);
    ASSERT_TRUE(std::holds_alternative<Llancament>(resultat));
    const Llancament &ll = std::get<Llancament>(resultat);
    EXPECT_FALSE(ll.encert);
    ASSERT_TRUE(ll.tFi);
    EXPECT_NEAR(*ll.tFi, std::acos(-1.0) / 2, 2e-8);
    EXPECT_NEAR(ll.distancia, 3, 1e-9);
}

// Moments the old 0,01 s search walked past or refused, solved on the law: each against its
// answer worked by hand.
TEST(Respostes, MomentsBetweenAnyTwoStepsAndAtTheStartingValue)
{
    using M = Repte::Moment;
    using Q = Repte::Magnitud;
    const double pi = std::acos(-1.0);
    struct Cas
    {
        const char *nom;
        ObjecteLeccio o;
        M moment;
        std::optional<double> valor;
        double t;
    };
    const Cas casos[] = {
        // vy0 = 1,4 m/s: above 0,099 m only from 0,1286 s to 0,1571 s (y = 1,4 t - 4,9 t²);
        // a search in steps of 0,1 s sees it on neither side.
        { "a_brief_height", { MUA, { "0", "0", "0", "1,4", "0", "-9,8" } }, M::ArribaY, 0.099,
            (1.4 - std::sqrt(1.4 * 1.4 - 4 * 4.9 * 0.099)) / (2 * 4.9) },
        // An 8 ms hop: up and back to the ground in 2·0,0392/9,8 s.
        { "a_short_hop", { MUA, { "0", "0", "1", "0,0392", "0", "-9,8" } }, M::TornaAltura,
            std::nullopt, 2 * 0.0392 / 9.8 },
        // ω = 1000: x = 5 cos(1000 t) is first 0 at π/2000 s, not at the third crossing.
        { "a_fast_vibration", { MVHS, { "0", "0", "5", "0", "1000", "0" } }, M::ArribaX, 0.0,
            pi / 2000 },
        // Thrown up from the ground: "reaches y = 0" is the landing, 2·20/9,8 s.
        { "back_to_the_start", { MUA, { "0", "0", "0", "20", "0", "-9,8" } }, M::ArribaY, 0.0,
            40 / 9.8 },
        // A circle starting at angle 0 is at x = 10 m again a turn later, 2π/2 s.
        { "a_circles_start", { MCU, { "0", "0", "10", "2", "0", "" } }, M::ArribaX, 10.0, pi },
        // From 80 m at -1e154 m/s²: 80 = 0,5e154 t².
        { "a_huge_acceleration", { MUA, { "0", "80", "0", "0", "0", "-1e154" } }, M::TornaAltura,
            0.0, std::sqrt(160 / 1e154) },
    };
    for (const Cas &c : casos) {
        SCOPED_TRACE(c.nom);
        Leccio l;
        l.objectes[0] = c.o;
        Repte r;
        r.moment = c.moment;
        r.valorMoment = c.valor;
        r.magnitud = Q::T;
        l.repte = r;
        const auto resposta = respostaExacta(l);
        ASSERT_TRUE(std::holds_alternative<RespostaRepte>(resposta))
            << std::get<QString>(resposta).toStdString();
        EXPECT_NEAR(std::get<RespostaRepte>(resposta).t, c.t, 1e-9 * std::max(1.0, c.t));
        EXPECT_NEAR(std::get<RespostaRepte>(resposta).t / c.t, 1, 1e-9);
    }
    // The landing speed of the huge acceleration is its own, not the speed at the start.
    Leccio l;
    l.objectes[0] = casos[5].o;
    Repte r;
    r.moment = M::TornaAltura;
    r.valorMoment = 0.0;
    r.magnitud = Q::Rapidesa;
    l.repte = r;
    const auto resposta = respostaExacta(l);
    ASSERT_TRUE(std::holds_alternative<RespostaRepte>(resposta));
    EXPECT_NEAR(std::get<RespostaRepte>(resposta).valor / std::sqrt(2 * 1e154 * 80), 1, 1e-9);
}

// What cannot be played is refused, saying why in the teacher's words; and the words of a
// refusal name numbers as a person reads them.
TEST(Respostes, ChallengesThatCannotBePlayedAreRefused)
{
    // The launched object is 1, but only a box of object 2 is free.
    Leccio alAltre = ambDiana(Repte::Diana::Terra, 10, 20);
    alAltre.repte->caixesLliures = {};
    alAltre.repte->caixesLliures[1][2] = true;
    // Free, but a box uniform motion does not read.
    Leccio buida = ambDiana(Repte::Diana::Terra, 10, 20);
    buida.repte->caixesLliures = {};
    buida.repte->caixesLliures[0][4] = true;
    buida.objectes[0] = { MRU, { "0", "10", "5", "0", "", "" } };
    // Thrown straight up: at the highest point the velocity is zero and has no direction.
    Leccio direccio
        = ambPrediccio(Repte::Moment::AlturaMaxima, std::nullopt, Repte::Magnitud::Direccio);
    direccio.objectes[0].parametres[2] = "0";
    // 1e-320 % of 101 m admits no difference that can be written; the value is no 0.
    Leccio tolerancia = ambPrediccio(Repte::Moment::TornaAltura, std::nullopt, Repte::Magnitud::X);
    tolerancia.repte->percent = true;
    tolerancia.repte->tolerancia = 1e-320;
    // ω = 1e300 overflows: too large, not "no numbers".
    Leccio desborda = ambPrediccio(Repte::Moment::Temps, 1.0, Repte::Magnitud::X);
    desborda.objectes[0] = { MVHS, { "0", "0", "5", "0", "1e300", "1" } };
    const std::pair<Leccio, const char *> casos[] = {
        { alAltre, "no pot canviar cap dada de l'objecte 1" },
        { buida, "no pot canviar cap dada de l'objecte 1" },
        { direccio, "la velocitat de l'objecte 1 és zero i no té cap direcció" },
        { tolerancia, "Una tolerància del 1E-320 % de 122,45 m" },
        { desborda, "massa grans" },
    };
    for (const auto &[l, motiu] : casos) {
        SCOPED_TRACE(motiu);
        const std::optional<QString> per = problemaRepte(l);
        ASSERT_TRUE(per);
        EXPECT_TRUE(per->contains(QString::fromUtf8(motiu))) << per->toStdString();
        EXPECT_FALSE(per->contains(QStringLiteral("gairebé")));
        // No number runs to hundreds of digits.
        EXPECT_LT(per->size(), 400) << per->toStdString();
    }
    EXPECT_FALSE(problemaRepte(ambDiana(Repte::Diana::Terra, 10, 20)));
}

// Every aimed attempt ends: a path that never comes down nor near the target ends after a
// stated time, with no hit; a disc entered only about the apex, between two search steps, is hit.
TEST(Respostes, EveryLaunchEnds)
{
    Leccio cercle = ambDiana(Repte::Diana::Terra, 10, 20);
    cercle.objectes[0] = { MCU, { "0", "50", "10", "1", "0", "" } };
    Leccio quiet = ambDiana(Repte::Diana::Terra, 10, 20);
    quiet.objectes[0] = { MRU, { "0", "10", "0", "0", "", "" } };
    quiet.repte->caixesLliures[0][2] = true;
    for (const Leccio &l : { cercle, quiet }) {
        const auto r = llanca(l);
        ASSERT_TRUE(std::holds_alternative<Llancament>(r));
        const Llancament &ll = std::get<Llancament>(r);
        EXPECT_FALSE(ll.encert);
        EXPECT_FALSE(ll.aTerra);
        ASSERT_TRUE(ll.tFi);
        EXPECT_DOUBLE_EQ(*ll.tFi, duradaIntentSenseFi);
    }
    // A 4,5 cm disc 4 cm above the apex: the path is inside it for a few milliseconds only.
    const double tApex = 30 / g, xApex = 20 * tApex, yApex = 900 / (2 * g);
    const auto r = llanca(ambDiana(Repte::Diana::Disc, xApex, yApex + 0.04, 0.045));
    ASSERT_TRUE(std::holds_alternative<Llancament>(r));
    EXPECT_TRUE(std::get<Llancament>(r).encert);
}

// Lessons a hostile file may carry, each answered at once: numbers written with as many
// characters as a box holds (read once, not at every step of the law), and paths that never
// reach their target. Run also under a deadline of its own (the ctest "repte_hostil").
TEST(Hostils, LongTextsAndEndlessPathsAreAnsweredAtOnce)
{
    const QString zeros(32765, u'0');
    const QString u = QStringLiteral("1,") + zeros; // 1, written at full length
    Leccio cercle;
    cercle.objectes[0] = { MCU, { "0", "0", "10", u, "0", "" } };
    Repte r;
    r.moment = Repte::Moment::ArribaX;
    r.valorMoment = 10; // where it starts: a turn later, 2π s
    r.magnitud = Repte::Magnitud::T;
    cercle.repte = r;
    Leccio tir;
    tir.objectes[0] = { MUA,
        { u, u, QStringLiteral("2,") + zeros, u, u, QStringLiteral("-9,8") + zeros.left(32763) } };
    Repte d;
    d.tipus = Repte::Tipus::Diana;
    d.x1 = 10;
    d.x2 = 12;
    d.caixesLliures[0][3] = true;
    tir.repte = d;
    for (int n = 0; n < 20; ++n) {
        const auto resposta = respostaExacta(cercle);
        ASSERT_TRUE(std::holds_alternative<RespostaRepte>(resposta));
        EXPECT_NEAR(std::get<RespostaRepte>(resposta).t, 2 * std::acos(-1.0), 1e-9);
        EXPECT_FALSE(problemaRepte(tir));
        const auto ll = llanca(tir);
        ASSERT_TRUE(std::holds_alternative<Llancament>(ll));
        EXPECT_TRUE(std::get<Llancament>(ll).aTerra);
    }
}

} // namespace

// A student may give a harmonic motion a pulse of 10⁷ rad/s and sketch its speed with a long
// drag: two thousand segments, each with thousands of turns under it. The comparison, the slope
// and the area still come at once (the test's deadline is ctest's, outside the program), and
// the comparison says where the sketch is farthest: at least the curve's own height away.
TEST(Hostils, AGraphOfAMotionFasterThanASketchCanShowIsComparedAtOnce)
{
    const std::array<double, 6> rapid { 0, 0, 1, 1, 1e7, 0 };
    Punts esbos;
    for (int k = 0; k <= 2000; ++k)
        esbos.push_back({ k * 0.0025, (k % 2) ? 3.0 : -3.0 });
    const std::optional<ComparacioEsbos> c = comparaEsbos(MVHS, rapid, Eix::V, esbos, 0.01);
    ASSERT_TRUE(c);
    EXPECT_GE(c->buitMaxim, 3.0);
    EXPECT_TRUE(pendent(MVHS, rapid, Eix::V, 2.5));
    const std::optional<AreaCorba> a = area(MVHS, rapid, Eix::Ax, 0, 5);
    ASSERT_TRUE(a);
    // The integral of ax is vx: -A·ω·sin(ω·t).
    EXPECT_NEAR(a->total, -1e7 * std::sin(5e7), 1e-2);
    const std::optional<BuitMaxim> b
        = buitEntreLleis(MVHS, rapid, MVHS, { 0, 0, 1, 1, 1e7 + 1, 0 }, Eix::V, 0, 600);
    ASSERT_TRUE(b);
    EXPECT_LE(b->buit, 2 * std::sqrt(2.0) * 1e7 + 1);
}
