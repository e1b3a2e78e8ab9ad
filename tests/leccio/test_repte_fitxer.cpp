// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// A challenge in a lesson file: written as version 2.0, read back whole, refused by a reader of
// version 1.x, and refused with its reason when it is malformed.
#include "leccio/leccio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A lesson of two objects with the trace on and no challenge. Every other builder starts from it,
// and a 1.x read of a file holding a challenge must give exactly this back.
Leccio base()
{
    Leccio l;
    l.dosObjectes = true;
    // The values are kept as texts with a comma as the decimal mark. Object 2 leaves its last two
    // boxes empty, which the free-box case relies on when it frees box 5 of object 2.
    l.objectes[0] = { MUA, { "0", "0", "20", "30", "0", "-9,8" }, true, true, false };
    l.objectes[1] = { MRU, { "0", "10", "5", "0", "", "" }, true, false, false };
    l.traca = true;
    return l;
}

// A prediction challenge: the kind stays at its default, since only the target builder sets one.
// Its moment carries a value, its tolerance is a percentage, and it hides two parts.
Leccio prediccio()
{
    Leccio l = base();
    Repte r;
    // The line break must survive the round trip, while the malformed cases refuse a tab as a
    // control character. So the reader accepts one but not the other.
    r.pregunta = QStringLiteral("On tocarà a terra?\nDigues la x en metres.");
    r.moment = Repte::Moment::ArribaY;
    r.valorMoment = 12.5;
    r.magnitud = Repte::Magnitud::Direccio;
    r.tolerancia = 2.5;
    r.percent = true;
    r.amaga[Repte::Lectures] = r.amaga[Repte::Passos] = true;
    l.repte = r;
    return l;
}

// A disc target for object 2, with two boxes left for the student to change. Both boxes hold
// non-empty texts in base(), so the reader accepts them as used by their motion.
Leccio diana()
{
    Leccio l = base();
    Repte r;
    r.tipus = Repte::Tipus::Diana;
    r.pregunta = QStringLiteral("Encerta el disc");
    r.objecte = 2;
    r.diana = Repte::Diana::Disc;
    r.xDisc = 40;
    r.yDisc = 10.25;
    r.radi = 1.5;
    r.caixesLliures[1][2] = r.caixesLliures[0][3] = true;
    r.amaga[Repte::Traca] = r.amaga[Repte::Grafiques] = true;
    l.repte = r;
    return l;
}

// The lesson is written, parsed to JSON, and its "repte" object is handed to canvi and put back.
// It is then read with the default reader. The result is either the lesson read or the reader's
// refusal text. The written version is left as it was, so the change reaches the challenge reader
// and is not skipped as an unknown key.
std::variant<Leccio, QString> canviada(
    const std::function<void(QJsonObject &)> &canvi, const Leccio &l = prediccio())
{
    QJsonObject o = QJsonDocument::fromJson(escriuLeccio(l)).object();
    QJsonObject r = o[QStringLiteral("repte")].toObject();
    canvi(r);
    o[QStringLiteral("repte")] = r;
    return llegeixLeccio(QJsonDocument(o).toJson());
}

TEST(RepteFitxer, ChallengesReadBackAsWrittenInVersionTwo)
{
    // A stretch of ground as the target, from a negative x to a larger one.
    Leccio terra = diana();
    terra.repte->diana = Repte::Diana::Terra;
    terra.repte->x1 = -3.5;
    terra.repte->x2 = 120;
    terra.repte->xDisc = terra.repte->yDisc = terra.repte->radi = 0; // what a stretch has not
    Leccio senseValor = prediccio();
    senseValor.repte->moment = Repte::Moment::TornaAltura;
    // An empty optional makes the moment be written without a "valor" key.
    senseValor.repte->valorMoment.reset();
    senseValor.notesTitol = QStringLiteral("Notes");
    for (const Leccio &l : { prediccio(), diana(), terra, senseValor }) {
        const QByteArray dades = escriuLeccio(l);
        // The match assumes the written JSON puts one space after each colon.
        EXPECT_TRUE(dades.contains("\"versio\": \"2.0\"")) << dades.toStdString();
        const auto r = llegeixLeccio(dades);
        // gtest builds the streamed message only when the check fails, so std::get<QString> is
        // reached only when the result holds the refusal text.
        ASSERT_TRUE(std::holds_alternative<Leccio>(r)) << std::get<QString>(r).toStdString();
        EXPECT_EQ(std::get<Leccio>(r), l);
    }
    // Without a challenge the file stays what it was.
    EXPECT_TRUE(escriuLeccio(base()).contains("\"versio\": \"1.0\""));
}

// A lesson for students carries the mark inside its challenge: written only when set, read back,
// and refused by a reader of 1.x as any challenge is, so that no older reader opens it as a
// teacher's lesson.
TEST(RepteFitxer, TheStudentMarkTravelsInsideTheChallenge)
{
    Leccio l = diana();
    // The key is written only when the mark is set, so a teacher's lesson keeps the same bytes as
    // before.
    EXPECT_FALSE(escriuLeccio(l).contains("\"alumne\"")) << "a teacher's lesson is as it was";
    l.repte->alumne = true;
    const QByteArray dades = escriuLeccio(l);
    EXPECT_TRUE(dades.contains("\"alumne\": true")) << dades.toStdString();
    EXPECT_TRUE(dades.contains("\"versio\": \"2.0\""));
    const auto r = llegeixLeccio(dades);
    ASSERT_TRUE(std::holds_alternative<Leccio>(r)) << std::get<QString>(r).toStdString();
    EXPECT_EQ(std::get<Leccio>(r), l);
    EXPECT_TRUE(std::get<Leccio>(r).repte->alumne);
    // The second argument is the version the reader knows. A reader of 1.x refuses the student
    // lesson, because it carries a challenge.
    EXPECT_TRUE(std::holds_alternative<QString>(llegeixLeccio(dades, 1)));
    // Only true or false.
    const auto text
        = canviada([](QJsonObject &o) { o[QStringLiteral("alumne")] = QStringLiteral("sí"); }, l);
    ASSERT_TRUE(std::holds_alternative<QString>(text));
    EXPECT_TRUE(std::get<QString>(text).contains(
        QStringLiteral("la clau «repte.alumne» ha de ser true o false")))
        << std::get<QString>(text).toStdString();
}

TEST(RepteFitxer, AReaderOfVersionOneRefusesItInsteadOfShowingTheAnswer)
{
    // The same reader, given a prediction challenge, must refuse it, and the refusal must name
    // both versions.
    const auto r = llegeixLeccio(escriuLeccio(prediccio()), 1);
    ASSERT_TRUE(std::holds_alternative<QString>(r));
    EXPECT_TRUE(std::get<QString>(r).contains(
        QStringLiteral("és de la versió 2.0 del format, i aquest programa llegeix la versió 1.x; "
                       "cal una versió de Velotrax més nova")))
        << std::get<QString>(r).toStdString();
    // A "repte" in a 1.x file is a key that version does not know: left aside.
    QJsonObject o = QJsonDocument::fromJson(escriuLeccio(prediccio())).object();
    // With the version forced back to 1.0, the default reader takes the file as 1.x. It skips
    // "repte", so the result compares equal to base(), which has no challenge.
    o[QStringLiteral("versio")] = QStringLiteral("1.0");
    const auto u = llegeixLeccio(QJsonDocument(o).toJson());
    ASSERT_TRUE(std::holds_alternative<Leccio>(u));
    EXPECT_EQ(std::get<Leccio>(u), base());
}

TEST(RepteFitxer, AMalformedChallengeIsRefusedSayingWhere)
{
    using J = QJsonObject;
    // Each helper returns a change for canviada. The key names are string literals, so keeping
    // their pointers in the capture outlives the call.
    const auto posa = [](const char *clau, QJsonValue v) {
        return [clau, v](J &r) {
            r[QString::fromUtf8(clau)] = v;
        };
    };
    // An empty optional leaves out the "valor" key altogether, which is different from writing a
    // null.
    const auto moment = [](QJsonValue tipus, std::optional<QJsonValue> valor) {
        return [tipus, valor](J &r) {
            J m { { QStringLiteral("tipus"), tipus } };
            if (valor)
                m[QStringLiteral("valor")] = *valor;
            r[QStringLiteral("moment")] = m;
        };
    };
    const auto dianaAmb = [](J d) {
        return [d](J &r) {
            r[QStringLiteral("diana")] = d;
        };
    };
    const auto lliures = [](QJsonArray a) {
        return [a](J &r) {
            r[QStringLiteral("caixesLliures")] = a;
        };
    };
    // A free box as the file writes it, with the object and the box counted from 1.
    const auto caixa = [](QJsonValue i, QJsonValue k) {
        return J { { QStringLiteral("objecte"), i }, { QStringLiteral("caixa"), k } };
    };
    // A one-object lesson. It is used where the challenge asks for a second object or for a
    // distance.
    Leccio unSol = prediccio();
    unSol.dosObjectes = false;
    unSol.repte->magnitud = Repte::Magnitud::X;
    // Neither this lesson nor the next changes the challenge's JSON. The refusal must come from
    // the lesson the challenge sits in.
    Leccio invertit = prediccio();
    invertit.tempsInvertit = true;
    Leccio lliure = prediccio();
    lliure.objectes[0].tipus = Lliure;
    // Each case has a name for the trace, the change to the challenge, the lesson it is applied
    // to, and a part of the refusal text that must appear. Matching a part lets the full message
    // carry more context around it.
    const struct
    {
        const char *nom;
        std::function<void(J &)> canvi;
        Leccio l;
        const char *motiu;
    } casos[] = {
        { "unknown_kind", posa("tipus", "endevina"), prediccio(),
            "la clau «repte.tipus» té el valor desconegut «endevina»" },
        { "no_question", [](J &r) { r.remove(QStringLiteral("pregunta")); }, prediccio(),
            "hi falta la clau «repte.pregunta»" },
        { "question_with_a_control", posa("pregunta", QStringLiteral("a\tb")), prediccio(),
            "conté caràcters de control" },
        { "object_three", posa("objecte", 3), prediccio(), "de l'1 al 2" },
        { "object_half", posa("objecte", 1.5), prediccio(), "de l'1 al 2" },
        { "object_as_text", posa("objecte", "1"), prediccio(), "ha de ser un nombre" },
        { "object_two_of_one", posa("objecte", 2), unSol, "l'objecte 2, i la lliçó en mostra un" },
        { "free_motion", [](J &) {}, lliure, "moviment lliure" },
        { "reversed_time", [](J &) {}, invertit, "necessita el temps endavant" },
        { "hidden_unknown", posa("amaga", QJsonArray { "lectures", "tot" }), prediccio(),
            "té el valor desconegut «tot»" },
        { "hidden_not_a_list", posa("amaga", "lectures"), prediccio(), "ha de ser una llista" },
        { "moment_unknown", moment("aviat", std::nullopt), prediccio(),
            "«repte.moment.tipus» té el valor desconegut «aviat»" },
        { "moment_without_value", moment("arribaX", std::nullopt), prediccio(),
            "hi falta la clau «repte.moment.valor»" },
        { "apex_with_value", moment("alturaMaxima", 3), prediccio(), "no porta cap valor" },
        { "time_zero", moment("temps", 0), prediccio(), "més gran que 0 s" },
        { "value_as_text", moment("arribaX", "3"), prediccio(), "ha de ser un nombre" },
        { "distance_of_one", posa("magnitud", "distancia"), unSol, "demana dos objectes" },
        { "tolerance_zero", posa("tolerancia", 0), prediccio(), "més gran que 0" },
        { "tolerance_negative", posa("tolerancia", -1), prediccio(), "més gran que 0" },
        { "percent_missing", [](J &r) { r.remove(QStringLiteral("percent")); }, prediccio(),
            "hi falta la clau «repte.percent»" },
        { "stretch_backwards",
            dianaAmb(J { { QStringLiteral("tipus"), "terra" }, { QStringLiteral("x1"), 5 },
                { QStringLiteral("x2"), 5 } }),
            diana(), "d'una x a una x més gran" },
        { "disc_radius_zero",
            dianaAmb(J { { QStringLiteral("tipus"), "disc" }, { QStringLiteral("x"), 5 },
                { QStringLiteral("y"), 5 }, { QStringLiteral("radi"), 0 } }),
            diana(), "el radi de la diana" },
        { "no_free_box", lliures({}), diana(), "alguna caixa que l'alumne pugui canviar" },
        { "free_box_seven", lliures({ caixa(1, 7) }), diana(), "de l'1 al 6" },
        { "free_box_unused", lliures({ caixa(2, 5) }), diana(),
            "la caixa 5 de l'objecte 2 és lliure, i el seu tipus de moviment no la fa servir" },
        { "free_box_not_an_object", lliures({ 3 }), diana(), "grup de claus entre { }" },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nom);
        const auto r = canviada(c.canvi, c.l);
        // An ASSERT here returns from the whole test. A case that is wrongly accepted stops the
        // remaining cases from running.
        ASSERT_TRUE(std::holds_alternative<QString>(r));
        EXPECT_TRUE(std::get<QString>(r).contains(QString::fromUtf8(c.motiu)))
            << std::get<QString>(r).toStdString();
    }
}

// Every choice of a challenge is written by the name older files have used for it, and read back
// to the same choice: the names come from one table per choice, and a row renamed or moved would
// break the files already written.
TEST(RepteFitxer, EveryChoiceKeepsItsNameInTheFile)
{
    // Writes the lesson and returns its challenge object as JSON.
    const auto json = [](const Leccio &l) {
        return QJsonDocument::fromJson(escriuLeccio(l))
            .object()[QStringLiteral("repte")]
            .toObject();
    };
    // EXPECT is used rather than ASSERT, so each loop keeps going after a failure. The check for
    // the Leccio alternative keeps std::get from throwing when the read was refused.
    const auto tornada = [](const Leccio &l) {
        const auto r = llegeixLeccio(escriuLeccio(l));
        EXPECT_TRUE(std::holds_alternative<Leccio>(r)) << std::get<QString>(r).toStdString();
        if (std::holds_alternative<Leccio>(r)) {
            EXPECT_EQ(std::get<Leccio>(r), l);
        }
    };
    // The names are listed in enum order: Moment(k) casts row k, so the table and the enum must
    // stay in the same order.
    const char *moments[] = { "tornaAltura", "alturaMaxima", "arribaX", "arribaY", "temps" };
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(moments[k]);
        Leccio l = prediccio();
        l.repte->moment = Repte::Moment(k);
        // Row 1 is the apex, which takes no value (the reader refuses one there). Every other
        // moment gets 2.5.
        l.repte->valorMoment = k == 1 ? std::nullopt : std::optional(2.5);
        EXPECT_EQ(json(l)[QStringLiteral("moment")].toObject()[QStringLiteral("tipus")].toString(),
            QString::fromUtf8(moments[k]));
        tornada(l);
    }
    const char *magnituds[] = { "x", "y", "t", "rapidesa", "direccio", "distancia" };
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(magnituds[k]);
        Leccio l = prediccio();
        l.repte->magnitud = Repte::Magnitud(k);
        EXPECT_EQ(json(l)[QStringLiteral("magnitud")].toString(), QString::fromUtf8(magnituds[k]));
        tornada(l);
    }
    const char *dianes[] = { "terra", "disc" };
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(dianes[k]);
        Leccio l = diana();
        l.repte->diana = Repte::Diana(k);
        // A stretch needs x1 below x2, and its disc fields are zeroed, as in the round-trip test.
        if (l.repte->diana == Repte::Diana::Terra) {
            l.repte->x1 = 1;
            l.repte->x2 = 2;
            l.repte->xDisc = l.repte->yDisc = l.repte->radi = 0;
        }
        EXPECT_EQ(json(l)[QStringLiteral("diana")].toObject()[QStringLiteral("tipus")].toString(),
            QString::fromUtf8(dianes[k]));
        // Both kinds of target write "diana" as the challenge's kind. The particular target goes
        // in the nested object.
        EXPECT_EQ(json(l)[QStringLiteral("tipus")].toString(), QStringLiteral("diana"));
        tornada(l);
    }
    EXPECT_EQ(json(prediccio())[QStringLiteral("tipus")].toString(), QStringLiteral("prediccio"));
    Leccio tot = prediccio();
    // With every part hidden, the list is written in the order of the Amagable enum.
    tot.repte->amaga.fill(true);
    EXPECT_EQ(json(tot)[QStringLiteral("amaga")].toArray(),
        (QJsonArray { "lectures", "traca", "vectors", "grafiques", "exportacio", "passos" }));
    tornada(tot);
}

// A list's row becomes a choice only within the table: a list with no row chosen (-1) or a row
// past the last is refused, never cast into a value the enum does not have.
TEST(RepteFitxer, ARowBecomesAChoiceOnlyWithinItsTable)
{
    // deFila returns an empty optional outside the table. So -1 (no row chosen) and each table's
    // size are refused, and the last valid rows map to their values.
    EXPECT_FALSE(deFila<Repte::Moment>(-1));
    EXPECT_FALSE(deFila<Repte::Moment>(5));
    EXPECT_FALSE(deFila<Repte::Magnitud>(6));
    EXPECT_FALSE(deFila<Repte::Tipus>(3));
    EXPECT_EQ(deFila<Repte::Tipus>(2), Repte::Tipus::Grafica);
    EXPECT_FALSE(deFila<Eix>(nombreEixos));
    EXPECT_EQ(deFila<Eix>(0), Eix::T);
    EXPECT_EQ(deFila<Eix>(7), Eix::Ay);
    EXPECT_FALSE(deFila<Repte::Diana>(2));
    EXPECT_FALSE(deFila<Repte::Amagable>(Repte::nAmagables));
    EXPECT_EQ(deFila<Repte::Moment>(4), Repte::Moment::Temps);
    EXPECT_EQ(deFila<Repte::Magnitud>(0), Repte::Magnitud::X);
    EXPECT_EQ(deFila<Repte::Diana>(1), Repte::Diana::Disc);
    // filaDe undoes deFila for every quantity, so a row read from a list comes back as the same
    // row.
    for (int fila = 0; fila < 6; ++fila)
        EXPECT_EQ(filaDe(*deFila<Repte::Magnitud>(fila)), fila);
    // Each quantity's unit, as the window and the table of attempts show it.
    const char *unitats[] = { "m", "m", "s", "m/s", "°", "m" };
    // The units are indexed in enum order. A quantity and its row must share a position.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(unitatMagnitud(Repte::Magnitud(k)), QString::fromUtf8(unitats[k])) << k;
    const char *unitatsEixos[] = { "s", "m", "m", "m/s", "m/s", "m/s", "m/s²", "m/s²" };
    for (int q = 0; q < nombreEixos; ++q)
        EXPECT_EQ(unitatEix(Eix(q)), QString::fromUtf8(unitatsEixos[q])) << q;
}

// A value added to a choice without its row would leave an empty row (or none) behind it: every
// row has its names, distinct within its table, and a hidden part also what it hides and what
// a saved lesson keeps of it.
TEST(RepteFitxer, EveryRowOfTheChoicesIsComplete)
{
    // Checks any table whose rows have UTF-16 fitxer and dialeg names. Each name must be present
    // and non-empty. Counting the names in a set checks that they are distinct: a duplicate makes
    // the set smaller than the table. An ASSERT here returns only from the lambda.
    const auto comprova = [](const auto &taula, const char *nom) {
        QSet<QString> fitxer, dialeg;
        for (const auto &o : taula) {
            SCOPED_TRACE(nom);
            ASSERT_TRUE(o.fitxer && o.dialeg);
            EXPECT_FALSE(QString::fromUtf16(o.fitxer).isEmpty());
            EXPECT_FALSE(QString::fromUtf16(o.dialeg).isEmpty());
            fitxer.insert(QString::fromUtf16(o.fitxer));
            dialeg.insert(QString::fromUtf16(o.dialeg));
        }
        EXPECT_EQ(fitxer.size(), qsizetype(taula.size())) << nom;
        EXPECT_EQ(dialeg.size(), qsizetype(taula.size())) << nom;
    };
    comprova(opcionsTipus, "kinds");
    comprova(opcionsMoment, "moments");
    comprova(opcionsMagnitud, "quantities");
    comprova(opcionsDiana, "targets");
    comprova(opcionsAmagables, "hidden parts");
    comprova(opcionsEix, "quantities of a graph");
    // Each graph quantity also needs its unit.
    for (const OpcioRepte &e : opcionsEix)
        EXPECT_TRUE(e.unitat) << QString::fromUtf16(e.fitxer).toStdString();
    for (const OpcioMagnitud &m : opcionsMagnitud)
        EXPECT_TRUE(m.unitat && m.frase) << QString::fromUtf16(m.fitxer).toStdString();
    for (const OpcioAmagable &a : opcionsAmagables)
        EXPECT_TRUE(a.descripcio && a.recupera) << QString::fromUtf16(a.fitxer).toStdString();
    // What a saved lesson keeps of each hidden part: the settings it hides, and no other.
    Leccio de = base();
    // The source lesson differs from base() in the values mode and in object 2's velocity.
    de.valors = ModeValors::Acceleracio;
    de.objectes[1].velocitat = true;
    // The target lesson differs from base() in the trace and in object 1's position. Copying a
    // hidden part's settings from the source is then visible as a change.
    const Leccio a = [] {
        Leccio l = base();
        l.traca = false;
        l.objectes[0].posicio = false;
        return l;
    }();
    // One row per hidden part, in Amagable order: what recupera should copy from the source. The
    // last three parts copy nothing.
    const std::function<void(Leccio &)> esperat[Repte::nAmagables] = {
        [](Leccio &l) { l.valors = ModeValors::Acceleracio; },
        [](Leccio &l) { l.traca = true; },
        [](Leccio &l) {
            l.objectes[0].posicio = true;
            l.objectes[1].velocitat = true;
        },
        [](Leccio &) {},
        [](Leccio &) {},
        [](Leccio &) {},
    };
    for (int k = 0; k < Repte::nAmagables; ++k) {
        SCOPED_TRACE(QString::fromUtf16(opcionsAmagables[k].fitxer).toStdString());
        // The result and the expectation both start from the target. Any setting that recupera
        // copies beyond the expected ones shows up as a difference.
        Leccio l = a, e = a;
        // recupera writes into its first argument the settings of the second that this part hides.
        opcionsAmagables[k].recupera(l, de);
        esperat[k](e);
        EXPECT_EQ(l, e);
    }
}

} // namespace
