// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The record of attempts: the signed difference and the verdict of each kind of attempt, the
// table's columns with their units, and its cells as numbers and as a person reads them.
#include "repte/intents.h"

#include <gtest/gtest.h>

namespace {

Leccio tir()
{
    Leccio l;
    l.dosObjectes = true;
    l.objectes[0] = { MUA, { "0", "0", "20", "30", "0", "-9,8" } };
    l.objectes[1] = { MRU, { "0", "10", "5", "0", "", "" } };
    return l;
}

Repte prediccio(Repte::Magnitud m, double tolerancia, bool percent = false)
{
    Repte r;
    r.magnitud = m;
    r.tolerancia = tolerancia;
    r.percent = percent;
    return r;
}

const QTime hora(10, 5, 7);

// The student's number against the exact one: the difference keeps the side it is on (for a
// direction, the smaller angle), and the verdict is the band's.
TEST(Intents, APredictionKeepsTheSignedDifferenceAndItsBand)
{
    using Q = Repte::Magnitud;
    const struct
    {
        const char *nom;
        Repte r;
        double exacte, alumne, diferencia;
        bool moment;
        const char *veredicte;
    } casos[] = {
        { "below_within", prediccio(Q::X, 2), 40, 38.5, -1.5, true, "Molt bé!" },
        { "above_near", prediccio(Q::X, 2), 40, 43, 3, true, "A prop" },
        { "below_far", prediccio(Q::Y, 1), 10, 7, -3, true, "Lluny" },
        { "percent", prediccio(Q::T, 10, true), 4, 4.3, 0.3, true, "Molt bé!" },
        // 350° is 20° below 10°, turning clockwise: the smaller angle, below.
        { "direction_across_zero", prediccio(Q::Direccio, 5), 10, 350, -20, true, "Lluny" },
        { "direction_above", prediccio(Q::Direccio, 5), 350, 2, 12, true, "Lluny" },
        { "ended_before", prediccio(Q::X, 2), 40, 40, 0, false,
            "Molt bé! (el moviment s'ha acabat abans)" },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nom);
        const IntentRepte i = intentPrediccio(c.r, { 1.5, c.exacte }, c.alumne, c.moment, hora);
        EXPECT_EQ(i.hora, hora);
        ASSERT_TRUE(i.prediccio && i.exacte && i.diferencia);
        EXPECT_EQ(*i.prediccio, c.alumne);
        EXPECT_EQ(*i.exacte, c.exacte);
        EXPECT_NEAR(*i.diferencia, c.diferencia, 1e-9);
        EXPECT_EQ(i.veredicte, QString::fromUtf8(c.veredicte));
    }
}

// A launch: where it ended, how far outside the stretch it came down (negative short of it,
// positive beyond), or how far from the disc's edge it passed; the free boxes as typed.
TEST(Intents, ALaunchSaysWhereItEndedAndHowFarFromTheTarget)
{
    Leccio l = tir();
    Repte terra;
    terra.tipus = Repte::Tipus::Diana;
    terra.x1 = 40;
    terra.x2 = 45;
    terra.caixesLliures[0][3] = true;
    Repte disc = terra;
    disc.diana = Repte::Diana::Disc;
    const auto llancament = [](bool encert, double x, bool aTerra, double distancia) {
        Llancament ll;
        ll.encert = encert;
        ll.tFi = 3;
        ll.aTerra = aTerra;
        ll.estat.x = x;
        ll.estat.y = aTerra ? 0 : 7;
        ll.distancia = distancia;
        return ll;
    };
    const struct
    {
        const char *nom;
        const Repte &r;
        Llancament ll;
        std::optional<double> diferencia;
        const char *veredicte;
    } casos[] = {
        { "short", terra, llancament(false, 37.5, true, 0), -2.5, "Fallada" },
        { "within", terra, llancament(true, 41, true, 0), 0.0, "Diana!" },
        { "beyond", terra, llancament(false, 46.25, true, 0), 1.25, "Fallada" },
        { "never_down", terra, llancament(false, 12, false, 0), std::nullopt, "Fallada" },
        { "disc_hit", disc, llancament(true, 30, false, 0), 0.0, "Diana!" },
        { "disc_missed", disc, llancament(false, 30, true, 3.5), 3.5, "Fallada" },
    };
    l.objectes[0].parametres[3] = QStringLiteral("19,5");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nom);
        const IntentRepte i = intentDiana(c.r, l, c.ll, true, hora);
        EXPECT_FALSE(i.prediccio);
        EXPECT_EQ(i.lliures, std::vector<QString> { QStringLiteral("19,5") });
        EXPECT_EQ(i.x, c.ll.estat.x);
        EXPECT_EQ(i.y, c.ll.estat.y);
        EXPECT_EQ(i.diferencia.has_value(), c.diferencia.has_value());
        if (c.diferencia && i.diferencia) {
            EXPECT_DOUBLE_EQ(*i.diferencia, *c.diferencia);
        }
        EXPECT_EQ(i.veredicte, QString::fromUtf8(c.veredicte));
    }
}

// The table: its columns with units, a free box named by its caption (and its object when both
// have one), its cells as numbers for CSV and as the worksheet prints them, with the decimals a
// small tolerance needs.
TEST(Intents, TheTableHasUnitsAndTheDecimalsTheToleranceNeeds)
{
    Leccio l = tir();
    Repte r = prediccio(Repte::Magnitud::Rapidesa, 0.01);
    l.repte = r;
    EXPECT_EQ(IntentsRepte::capcalera(l),
        (QStringList { "Intent", "Hora", "Predicció (m/s)", "Valor exacte (m/s)",
            "Diferència (m/s)", "Veredicte" }));
    IntentsRepte intents;
    intents.afegeix(intentPrediccio(r, { 2, 25.12345 }, 25.1, true, hora));
    intents.afegeix(intentAturat(r, l, 24.0, QTime(10, 6, 0)));
    const auto files = intents.files(l);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(std::get<double>(files[0][0]), 1);
    EXPECT_EQ(std::get<QString>(files[0][1]), QStringLiteral("10:05:07"));
    EXPECT_EQ(std::get<double>(files[0][3]), 25.12345);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(files[1][3])) << "stopped: no value";
    const QList<QStringList> text = intents.filesText(l);
    EXPECT_EQ(text[0], (QStringList { "1", "10:05:07", "25,100", "25,123", "-0,023", "Lluny" }));
    EXPECT_EQ(text[1][0], QStringLiteral("2"));
    EXPECT_EQ(text[1][2], QStringLiteral("24,000"));
    EXPECT_TRUE(text[1][5].contains(QStringLiteral("«Para»")));

    Repte d;
    d.tipus = Repte::Tipus::Diana;
    d.caixesLliures[0][2] = d.caixesLliures[1][2] = true;
    l.repte = d;
    EXPECT_EQ(IntentsRepte::capcalera(l),
        (QStringList { "Intent", "Hora", "Objecte 1: Vxo (m/s)", "Objecte 2: Vx (m/s)", "x (m)",
            "y (m)", "Fora del tram (m)", "Veredicte" }));
    IntentsRepte llancaments;
    l.objectes[1].parametres[2] = QStringLiteral("no és un nombre");
    llancaments.afegeix(intentAturat(d, l, std::nullopt, hora));
    const auto f = llancaments.files(l);
    EXPECT_EQ(std::get<double>(f[0][2]), 20) << "a box that reads as a number is one";
    EXPECT_EQ(std::get<QString>(f[0][3]), QStringLiteral("no és un nombre"));
}

// Paper says what is asked in words: the quantity, its object, the moment, the tolerance.
TEST(Intents, TheObjectiveSaysWhatIsAsked)
{
    Leccio l = tir();
    Repte r = prediccio(Repte::Magnitud::X, 5, true);
    r.moment = Repte::Moment::ArribaY;
    r.valorMoment = 12.5;
    l.repte = r;
    EXPECT_EQ(textObjectiu(l),
        QStringLiteral("Es demana la posició x de l'objecte 1 quan arriba a y = 12,50 m, en m. "
                       "Tolerància: 5,00 % del valor exacte."));
    r.magnitud = Repte::Magnitud::Distancia;
    r.moment = Repte::Moment::AlturaMaxima;
    r.tolerancia = 0.5;
    r.percent = false;
    l.repte = r;
    EXPECT_EQ(textObjectiu(l),
        QStringLiteral("Es demana la distància entre els dos objectes quan l'objecte 1 és al "
                       "punt més alt, en m. Tolerància: 0,50 m."));
    Repte d;
    d.tipus = Repte::Tipus::Diana;
    d.x1 = 40;
    d.x2 = 45;
    d.caixesLliures[0][3] = true;
    l.repte = d;
    EXPECT_TRUE(textObjectiu(l).contains(QStringLiteral("entre x = 40,00 m i x = 45,00 m")));
    EXPECT_TRUE(textObjectiu(l).endsWith(QStringLiteral("Pots canviar: Vyo de l'objecte 1.")));
}

// A graph's attempt: the free boxes as typed, the largest gap and its time, the band; the table's
// columns in the quantity's unit, its numbers with the decimals the tolerance needs; and paper
// says which graph to match, of which object, over how long, and what may change.
TEST(Intents, AGraphsAttemptKeepsItsGapAndItsTime)
{
    Leccio l = tir();
    Repte r;
    r.tipus = Repte::Tipus::Grafica;
    r.quantitatGrafica = Eix::Vy;
    r.duradaGrafica = 3.5;
    r.tolerancia = 0.05;
    r.caixesLliures[0][3] = true;
    l.repte = r;
    AjustGrafica a;
    a.buit = 0.0712;
    a.t = 1.25;
    a.tolerancia = 0.05;
    a.veredicte = Veredicte::APropet;
    const IntentRepte i = intentGrafica(r, l, a, true, hora);
    EXPECT_EQ(i.hora, hora);
    EXPECT_EQ(i.lliures, std::vector<QString> { QStringLiteral("30") });
    EXPECT_EQ(i.diferencia, 0.0712);
    EXPECT_EQ(i.t, 1.25);
    EXPECT_FALSE(i.prediccio || i.exacte || i.x || i.y);
    EXPECT_EQ(i.veredicte, QStringLiteral("A prop"));
    EXPECT_EQ(intentGrafica(r, l, a, false, hora).veredicte,
        QStringLiteral("A prop (el moviment s'ha acabat abans)"));

    EXPECT_EQ(IntentsRepte::capcalera(l),
        (QStringList { "Intent", "Hora", "Vyo (m/s)", "Separació màxima (m/s)",
            "t de la separació (s)", "Veredicte" }));
    IntentsRepte intents;
    intents.afegeix(i);
    intents.afegeix(intentAturat(r, l, std::nullopt, QTime(10, 6, 0)));
    const auto files = intents.files(l);
    ASSERT_EQ(files.size(), 2u);
    ASSERT_EQ(files[0].size(), 6u);
    EXPECT_EQ(std::get<double>(files[0][2]), 30);
    EXPECT_EQ(std::get<double>(files[0][3]), 0.0712);
    EXPECT_EQ(std::get<double>(files[0][4]), 1.25);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(files[1][3])) << "stopped: no gap";
    EXPECT_TRUE(std::holds_alternative<std::monostate>(files[1][4]));
    EXPECT_EQ(intents.filesText(l)[0],
        (QStringList { "1", "10:05:07", "30,000", "0,071", "1,250", "A prop" }));

    EXPECT_EQ(textObjectiu(l),
        QStringLiteral("Fes que la gràfica vy (m/s) de l'objecte 1 coincideixi amb la corba "
                       "objectiu de t = 0 s a t = 3,50 s. Tolerància: 0,05 m/s. Pots canviar: Vyo "
                       "de l'objecte 1."));
}

} // namespace
