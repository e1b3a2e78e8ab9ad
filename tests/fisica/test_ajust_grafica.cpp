// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// A graph to match, judged: the largest gap against gaps worked by hand, the verdict's bands at
// their edges, its text, the student's boxes read as a run reads them, and the graphs that no
// student could match refused.
#include "fisica/respostes.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Object 1 thrown from the origin at (3, 20) m/s under gravity; the target is the same throw at
// (10, 20) m/s, over 4,25 s, and the student may change Vxo.
Leccio tir(Eix q = Eix::Vx, double tolerancia = 0.5)
{
    Leccio l;
    l.objectes[0] = { MUA, { "0", "0", "3", "20", "0", "-9,8" } };
    Repte r;
    r.tipus = Repte::Tipus::Grafica;
    r.pregunta = QStringLiteral("Fes que coincideixi");
    r.quantitatGrafica = q;
    r.duradaGrafica = 4.25;
    r.tolerancia = tolerancia;
    r.tipusObjectiu = MUA;
    r.constantsObjectiu = { 0, 0, 10, 20, 0, -9.8 };
    r.caixesLliures[0][2] = true;
    l.repte = r;
    return l;
}

AjustGrafica ajust(const Leccio &l)
{
    const auto a = ajustaGrafica(l);
    if (const QString *per = std::get_if<QString>(&a)) {
        ADD_FAILURE() << per->toStdString();
        return {};
    }
    return std::get<AjustGrafica>(a);
}

// The gaps of a throw, by hand: a velocity off by a constant is off by it all along; its position
// drifts away linearly and is furthest at the end; an acceleration off by a constant, likewise.
TEST(AjustGrafica, TheLargestGapIsTheOneWorkedByHand)
{
    const struct
    {
        const char *nom;
        Eix q;
        int caixa;
        const char *text;
        double buit;
        std::optional<double> t; // where it is, when only one time has it
    } casos[] = {
        { "vx_off_by_a_constant", Eix::Vx, 2, "10,3", 0.3, std::nullopt },
        { "x_drifting_away", Eix::X, 2, "10,3", 0.3 * 4.25, 4.25 },
        { "x_behind", Eix::X, 2, "9", 4.25, 4.25 },
        { "y_from_a_faster_throw_up", Eix::Y, 3, "21", 4.25, 4.25 },
        { "vy_off_by_a_constant", Eix::Vy, 3, "19,5", 0.5, std::nullopt },
        { "ay_off_by_a_constant", Eix::Ay, 5, "-9", 0.8, std::nullopt },
        { "ax_exact", Eix::Ax, 2, "12", 0, std::nullopt },
        { "the_target_itself", Eix::X, 2, "10", 0, std::nullopt },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nom);
        Leccio l = tir(c.q);
        l.objectes[0].parametres[c.caixa] = QString::fromUtf8(c.text);
        const AjustGrafica a = ajust(l);
        EXPECT_NEAR(a.buit, c.buit, 1e-9);
        if (c.t) {
            EXPECT_NEAR(a.t, *c.t, 1e-9);
        }
        EXPECT_GE(a.t, 0);
        EXPECT_LE(a.t, 4.25);
        EXPECT_EQ(a.tFi, 4.25) << "the attempt runs to the graph's end";
        EXPECT_EQ(a.tolerancia, 0.5);
    }
    // The speed of (0, 5) m/s is the speed of (3, 4) m/s: the same curve from another velocity.
    Leccio rapidesa = tir(Eix::V);
    rapidesa.objectes[0] = { MRU, { "0", "0", "0", "5", "", "" } };
    rapidesa.repte->tipusObjectiu = MRU;
    rapidesa.repte->constantsObjectiu = { 0, 0, 3, 4, 0, 0 };
    EXPECT_NEAR(ajust(rapidesa).buit, 0, 1e-12);
    rapidesa.repte->quantitatGrafica = Eix::Vx;
    EXPECT_NEAR(ajust(rapidesa).buit, 3, 1e-12);
}

// The bands are the predictions': within the tolerance, within twice it, beyond; each edge in
// the band below it. A gap of exactly 0,5 m/s (10,5 against 10) at each edge.
TEST(AjustGrafica, TheBandsAreThePredictionsAtTheirEdges)
{
    const struct
    {
        double tolerancia;
        Veredicte veredicte;
    } casos[] = {
        { 1, Veredicte::Encert },
        { 0.5, Veredicte::Encert },
        { 0.4999, Veredicte::APropet },
        { 0.25, Veredicte::APropet },
        { 0.2499, Veredicte::Lluny },
        { 0.01, Veredicte::Lluny },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tolerancia);
        Leccio l = tir(Eix::Vx, c.tolerancia);
        l.objectes[0].parametres[2] = QStringLiteral("10,5");
        EXPECT_EQ(ajust(l).buit, 0.5);
        EXPECT_EQ(ajust(l).veredicte, c.veredicte);
        // The one band rule, as the predictions use it.
        EXPECT_EQ(veredicteDe(0.5, c.tolerancia), c.veredicte);
        Repte r;
        r.tolerancia = c.tolerancia;
        EXPECT_EQ(compara(r, 10, 10.5).veredicte, c.veredicte);
    }
    EXPECT_EQ(veredicteDe(std::nan(""), 1), Veredicte::Lluny) << "no gap is no hit";
}

// The student's boxes are read as a run reads them: a decimal comma, an angular speed over the
// limit as the "1" a run puts in its place; a box that is no number, or a curve that leaves the
// numbers the program holds, cannot be judged, and says why.
TEST(AjustGrafica, TheBoxesAreReadAsARunReadsThem)
{
    Leccio mcu = tir(Eix::X);
    mcu.objectes[0] = { MCU, { "0", "0", "5", "20", "0", "" } };
    mcu.repte->tipusObjectiu = MCU;
    mcu.repte->constantsObjectiu = { 0, 0, 5, 1, 0, 0 };
    mcu.repte->caixesLliures = {};
    mcu.repte->caixesLliures[0][3] = true;
    EXPECT_NEAR(ajust(mcu).buit, 0, 1e-12) << "20 rad/s is run as 1 rad/s";

    Leccio text = tir();
    text.objectes[0].parametres[2] = QStringLiteral("deu");
    Leccio enorme = tir(Eix::X);
    enorme.repte->duradaGrafica = 600;
    enorme.objectes[0].parametres[2] = QStringLiteral("1e308");
    const std::pair<Leccio, const char *> casos[] = {
        { text, "Les dades de l'objecte 1 no són nombres que el programa pugui llegir" },
        { enorme, "la corba surt dels nombres que el programa representa" },
    };
    for (const auto &[l, motiu] : casos) {
        SCOPED_TRACE(motiu);
        const auto a = ajustaGrafica(l);
        ASSERT_TRUE(std::holds_alternative<QString>(a));
        EXPECT_TRUE(std::get<QString>(a).contains(QString::fromUtf8(motiu)))
            << std::get<QString>(a).toStdString();
    }
}

// The verdict as the student reads it: the gap, its time, the tolerance in the quantity's unit,
// the band; the decimals at which the gap and the tolerance shown compare as the exact ones do;
// and the run that ended before the graph's end said so.
TEST(AjustGrafica, TheVerdictsText)
{
    const auto ajustat = [](double buit, double t, double tolerancia) {
        AjustGrafica a;
        a.buit = buit;
        a.t = t;
        a.tolerancia = tolerancia;
        a.veredicte = veredicteDe(buit, tolerancia);
        return a;
    };
    const Repte x = *tir(Eix::X).repte;
    const Repte vx = *tir(Eix::Vx).repte;
    const Repte ax = *tir(Eix::Ax).repte;
    const struct
    {
        const char *nom;
        const Repte &r;
        AjustGrafica a;
        bool moment;
        QString text;
    } casos[] = {
        { "within", x, ajustat(0.35, 1.2, 0.5), true,
            QStringLiteral("La corba s'allunya com a molt 0,35 m de la corba objectiu (a t = 1,20 "
                           "s). Tolerància: 0,50 m. Molt bé!") },
        { "near", vx, ajustat(0.75, 0, 0.5), true,
            QStringLiteral("La corba s'allunya com a molt 0,75 m/s de la corba objectiu (a t = "
                           "0,00 s). Tolerància: 0,50 m/s. A prop: passa de la tolerància, però no "
                           "del doble.") },
        { "far", ax, ajustat(1.25, 4.25, 0.5), true,
            QStringLiteral("La corba s'allunya com a molt 1,25 m/s² de la corba objectiu (a t = "
                           "4,25 s). Tolerància: 0,50 m/s². Lluny: passa de més del doble de la "
                           "tolerància.") },
        // At two decimals 0,504 would read as 0,50, within a tolerance of 0,50.
        { "just_past_the_tolerance", x, ajustat(0.504, 2, 0.5), true,
            QStringLiteral("La corba s'allunya com a molt 0,504 m de la corba objectiu (a t = 2,00 "
                           "s). Tolerància: 0,500 m. A prop: passa de la tolerància, però no del "
                           "doble.") },
        { "the_same_curve", x, ajustat(0, 0, 0.5), true,
            QStringLiteral("La corba coincideix amb la corba objectiu. Tolerància: 0,50 m. Molt "
                           "bé!") },
        { "ended_before", x, ajustat(0.35, 1.2, 0.5), false,
            QStringLiteral("La corba s'allunya com a molt 0,35 m de la corba objectiu (a t = 1,20 "
                           "s). Tolerància: 0,50 m. Molt bé!\nEl moviment s'ha acabat abans del "
                           "final de la gràfica (un objecte ha sortit de la gràfica, o el programa "
                           "l'ha aturat): la corba es compara sencera igualment.") },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(textGrafica(c.r, c.a, c.moment), c.text);
    }
}

// A graph no student could match: a box the student cannot change that holds another number than
// the target's, read as a run reads it, to the last bit; or one that is no number. The free
// boxes may hold anything: the student changes them.
TEST(AjustGrafica, AGraphWithNoAnswerIsRefused)
{
    const auto amb = [](int caixa, const char *text) {
        Leccio l = tir();
        l.objectes[0].parametres[caixa] = QString::fromUtf8(text);
        return l;
    };
    Leccio mcu = tir(Eix::Y);
    mcu.objectes[0] = { MCU, { "0", "0", "5", "20", "0", "" } };
    mcu.repte->tipusObjectiu = MCU;
    mcu.repte->constantsObjectiu = { 0, 0, 5, 2, 0, 0 };
    mcu.repte->caixesLliures = {};
    mcu.repte->caixesLliures[0][0] = true;
    Leccio tercos = tir();
    tercos.repte->constantsObjectiu[3] = 0.1 + 0.2;
    tercos.objectes[0].parametres[3] = QStringLiteral("0,3");
    Leccio vyLliure = tir();
    vyLliure.repte->caixesLliures[0][3] = true;
    vyLliure.objectes[0].parametres[3] = QStringLiteral("res");
    const struct
    {
        const char *nom;
        Leccio l;
        const char *motiu; // none: it can be played
    } casos[] = {
        { "as_set_up", tir(), nullptr },
        { "blanks_and_an_exponent", amb(3, " 2e1 "), nullptr },
        { "a_free_box_not_yet_a_number", amb(2, ""), nullptr },
        { "a_fixed_box_of_another_number", amb(3, "21"),
            "No hi ha cap resposta: la caixa «Vyo» de l'objecte 1 val 21 i la corba objectiu hi "
            "demana 20, i l'alumne no la pot canviar." },
        { "a_fixed_box_no_number", amb(5, "g"),
            "No hi ha cap resposta: la caixa «Ayo» de l'objecte 1 no és un nombre que el programa "
            "pugui llegir" },
        { "off_in_the_last_bit", tercos,
            "la caixa «Vyo» de l'objecte 1 val 0,3 i la corba objectiu hi demana "
            "0,30000000000000004" },
        { "an_angular_speed_run_as_1", mcu,
            "la caixa «ω» de l'objecte 1 val 1 i la corba objectiu hi demana 2" },
        { "free_and_not_a_number", vyLliure, nullptr },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nom);
        const std::optional<QString> per = problemaRepte(c.l);
        if (!c.motiu) {
            EXPECT_FALSE(per) << per->toStdString();
            continue;
        }
        ASSERT_TRUE(per);
        EXPECT_TRUE(per->contains(QString::fromUtf8(c.motiu))) << per->toStdString();
    }
}

} // namespace
