// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The graphs of a lesson and a graph to match in a lesson file: written as version 3.0 only when
// a lesson has them, read back whole, refused by a reader of 2.x, and refused with their reason
// when malformed.
#include "leccio/leccio.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Object 1 thrown at (3, 20) m/s, whose Vxo the student changes towards the target's 10 m/s;
// object 2 moving across at 5 m/s along y = 10 m.
Leccio base()
{
    Leccio l;
    l.dosObjectes = true;
    // The object's constants are written as text the way a student types them, with a decimal
    // comma in "-9,8". The third string, "3", is the Vxo that grafica() frees.
    l.objectes[0] = { MUA, { "0", "0", "3", "20", "0", "-9,8" }, true, true, false };
    l.objectes[1] = { MRU, { "0", "10", "5", "0", "", "" }, true, false, false };
    return l;
}

// Builds a challenge whose target differs from object 1 only in its third constant (10 against the
// lesson's 3). Freeing just box [0][2] therefore leaves exactly one value for the student to find.
// The length of 4.25 s and the tolerance of 0.35 sit inside the ranges the reader accepts.
Leccio grafica()
{
    Leccio l = base();
    Repte r;
    r.tipus = Repte::Tipus::Grafica;
    r.pregunta = QStringLiteral("Fes que la gràfica vx coincideixi\namb la corba objectiu.");
    r.quantitatGrafica = Eix::Vx;
    r.duradaGrafica = 4.25;
    r.tolerancia = 0.35;
    r.tipusObjectiu = MUA;
    r.constantsObjectiu = { 0, 0, 10, 20, 0, -9.8 };
    r.caixesLliures[0][2] = true;
    // Hiding the trace and the readings is allowed. Hiding "grafiques" is refused in
    // AMalformedGraphIsRefusedSayingWhere, since the graph is what the student must match.
    r.amaga[Repte::Traca] = r.amaga[Repte::Lectures] = true;
    l.repte = r;
    return l;
}

// The graphs set otherwise than the program's own: every quantity on some axis, time on the
// vertical one too, and a sketch's length.
Leccio ambGrafiques()
{
    Leccio l = base();
    // Each pair here differs from eixosGrafiquesPerDefecte, so the writer must emit the "eixos"
    // key.
    l.eixosGrafiques = { { { Eix::Y, Eix::X }, { Eix::Vy, Eix::Vx }, { Eix::V, Eix::T },
        { Eix::Ax, Eix::T }, { Eix::Ay, Eix::Ax }, { Eix::T, Eix::X } } };
    l.duradaEsbos = 5;
    return l;
}

// Parses what escriuLeccio wrote, so a test can inspect the file's keys rather than the lesson it
// reads back to.
QJsonObject json(const Leccio &l)
{
    return QJsonDocument::fromJson(escriuLeccio(l)).object();
}

std::variant<Leccio, QString> llegida(const Leccio &l)
{
    return llegeixLeccio(escriuLeccio(l));
}

// Write, read and compare. When the read fails, ASSERT_TRUE returns only from this helper: the
// calling test keeps running its other cases, and the printout shows both the reader's message and
// the written file.
void tornaIgual(const Leccio &l)
{
    const QByteArray dades = escriuLeccio(l);
    const auto r = llegeixLeccio(dades);
    ASSERT_TRUE(std::holds_alternative<Leccio>(r)) << std::get<QString>(r).toStdString() << "\n"
                                                   << dades.toStdString();
    EXPECT_EQ(std::get<Leccio>(r), l) << dades.toStdString();
}

TEST(GrafiquesFitxer, TheGraphsReadBackAsWrittenInVersionThree)
{
    Leccio nomesEixos = ambGrafiques();
    // Clearing the sketch length leaves a lesson with axes only, to check that the two parts of
    // "grafiques" are written independently.
    nomesEixos.duradaEsbos.reset();
    Leccio nomesDurada = base();
    nomesDurada.duradaEsbos = 600; // the longest
    Leccio ambNotes = ambGrafiques();
    ambNotes.notesTitol = QStringLiteral("Gràfiques");
    // Changes the sketch length to 0.25 s, which is near the low end of the (0, 600] range the
    // reader accepts.
    ambNotes.duradaEsbos = 0.25;
    Leccio ambPrediccio = ambGrafiques();
    ambPrediccio.repte = Repte();
    // A default Repte alongside the graphs checks that a challenge from an earlier version still
    // round-trips inside a 3.0 file.
    ambPrediccio.repte->pregunta = QStringLiteral("A quina x?");
    Leccio tot = grafica();
    tot.eixosGrafiques = ambGrafiques().eixosGrafiques;
    // 1.0 / 3 has no short decimal form, so reading it back equal proves the writer keeps enough
    // digits.
    tot.duradaEsbos = 1.0 / 3;
    for (const Leccio &l :
        { ambGrafiques(), nomesEixos, nomesDurada, ambNotes, ambPrediccio, tot }) {
        // This matches the exact text, so it relies on the writer's indented layout putting a
        // space after the colon.
        EXPECT_TRUE(escriuLeccio(l).contains("\"versio\": \"3.0\""))
            << escriuLeccio(l).toStdString();
        tornaIgual(l);
    }
    // Each part written only when set.
    EXPECT_FALSE(json(nomesEixos)[QStringLiteral("grafiques")].toObject().contains(
        QStringLiteral("duradaEsbos")));
    EXPECT_FALSE(json(nomesDurada)[QStringLiteral("grafiques")].toObject().contains(
        QStringLiteral("eixos")));
}

// The program's own graphs are written as they always were: no key, and the version the lesson
// had without them. The hand-written golden file still reads to a lesson with them.
TEST(GrafiquesFitxer, ALessonWithoutThemIsTheFileItWas)
{
    Leccio notes = base();
    notes.notesText = QStringLiteral("Mira les gràfiques.");
    Leccio diana = base();
    diana.repte = Repte();
    diana.repte->tipus = Repte::Tipus::Diana;
    diana.repte->x1 = 1;
    diana.repte->x2 = 2;
    diana.repte->caixesLliures[0][3] = true;
    // The version written is the lowest one that holds what the lesson uses. An empty lesson and
    // base() give 1.0, notes give 1.1, and a target challenge gives 2.0.
    const std::pair<Leccio, const char *> casos[]
        = { { Leccio {}, "1.0" }, { base(), "1.0" }, { notes, "1.1" }, { diana, "2.0" } };
    for (const auto &[l, versio] : casos) {
        SCOPED_TRACE(versio);
        const QByteArray dades = escriuLeccio(l);
        // This checks the raw bytes, not just the root keys, so "grafiques" must not appear
        // anywhere in the file, nested keys included.
        EXPECT_FALSE(dades.contains("grafiques")) << dades.toStdString();
        EXPECT_TRUE(dades.contains("\"versio\": \"" + QByteArray(versio) + "\""));
        tornaIgual(l);
    }
    // The golden file's path comes from the VELOTRAX_LECCIO_GOLDEN macro. It is a file written
    // before graphs existed.
    QFile f(QStringLiteral(VELOTRAX_LECCIO_GOLDEN));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << VELOTRAX_LECCIO_GOLDEN;
    const auto r = llegeixLeccio(f.readAll());
    ASSERT_TRUE(std::holds_alternative<Leccio>(r)) << std::get<QString>(r).toStdString();
    // A file with no "grafiques" key reads to the default axes and no sketch length. Writing that
    // lesson again must then give back a 1.0 file.
    EXPECT_EQ(std::get<Leccio>(r).eixosGrafiques, eixosGrafiquesPerDefecte);
    EXPECT_FALSE(std::get<Leccio>(r).duradaEsbos);
    const QByteArray escrita = escriuLeccio(std::get<Leccio>(r));
    EXPECT_FALSE(escrita.contains("grafiques"));
    EXPECT_TRUE(escrita.contains("\"versio\": \"1.0\""));
}

// Each quantity keeps its name in the file, on either axis: a row of the table renamed or moved
// would break the files already written.
TEST(GrafiquesFitxer, EveryQuantityKeepsItsNameInTheFile)
{
    const QJsonArray eixos = json(ambGrafiques())[QStringLiteral("grafiques")]
                                 .toObject()[QStringLiteral("eixos")]
                                 .toArray();
    // The names must match the enum pairs in ambGrafiques() one for one, in the same order.
    EXPECT_EQ(eixos,
        (QJsonArray { QJsonArray { "y", "x" }, QJsonArray { "vy", "vx" }, QJsonArray { "v", "t" },
            QJsonArray { "ax", "t" }, QJsonArray { "ay", "ax" }, QJsonArray { "t", "x" } }));
    EXPECT_EQ(json(ambGrafiques())[QStringLiteral("grafiques")]
                  .toObject()[QStringLiteral("duradaEsbos")]
                  .toDouble(),
        5);
    // Indexed by the Eix value, so this table must follow the enum's order. The loop starts at 1
    // because time cannot be the quantity to match; the case "quantity_time" shows the reader
    // refusing it.
    const char *noms[] = { "t", "x", "y", "vx", "vy", "v", "ax", "ay" };
    for (int q = 1; q < nombreEixos; ++q) {
        SCOPED_TRACE(noms[q]);
        Leccio l = grafica();
        l.repte->quantitatGrafica = Eix(q);
        EXPECT_EQ(
            json(l)[QStringLiteral("repte")].toObject()[QStringLiteral("quantitat")].toString(),
            QString::fromUtf8(noms[q]));
        EXPECT_EQ(json(l)[QStringLiteral("repte")].toObject()[QStringLiteral("tipus")].toString(),
            QStringLiteral("grafica"));
        tornaIgual(l);
        Leccio g = base();
        // Pairs 3 and 4 put each quantity in both positions of a pair, against time.
        g.eixosGrafiques[2] = { Eix(q), Eix::T };
        g.eixosGrafiques[3] = { Eix::T, Eix(q) };
        tornaIgual(g);
    }
}

// The target's constants and the numbers of a graph come back to the last bit: none is rounded on
// the way to the file.
TEST(GrafiquesFitxer, AGraphToMatchReadsBackToTheLastBit)
{
    Leccio l = grafica();
    // 0.1 + 0.2 is not 0.3 exactly, 1e-300 is near the smallest normal double, and
    // 123456789.123456789 needs every significant digit. Any rounding by the writer would change
    // one of them.
    l.repte->constantsObjectiu
        = { 0.1 + 0.2, -1.0 / 3, 1e-300, 2.0 / 3, 123456789.123456789, -9.81 };
    l.repte->duradaGrafica = 600;
    l.repte->tolerancia = 1e-9;
    l.repte->alumne = true;
    const auto r = llegida(l);
    ASSERT_TRUE(std::holds_alternative<Leccio>(r)) << std::get<QString>(r).toStdString();
    const Repte &llegit = *std::get<Leccio>(r).repte;
    // Compared one by one, so a failure names the index k before the whole-lesson comparison.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(llegit.constantsObjectiu[k], l.repte->constantsObjectiu[k]) << k;
    EXPECT_EQ(std::get<Leccio>(r), l);
    // Written as the challenge's own keys: no percentage, no target of a launch.
    const QJsonObject o = json(l)[QStringLiteral("repte")].toObject();
    // A graph challenge must not carry the keys used by other challenge types: "percent" and
    // "diana".
    EXPECT_FALSE(o.contains(QStringLiteral("percent")));
    EXPECT_FALSE(o.contains(QStringLiteral("diana")));
    EXPECT_EQ(o[QStringLiteral("objectiu")].toObject()[QStringLiteral("tipus")].toString(),
        QStringLiteral("MUA"));
    // At the edges of what is read: an angular speed of exactly the limit, one reached at the
    // graph's very end.
    Leccio mcu = base();
    mcu.objectes[1] = { MCU, { "0", "0", "5", "2", "0", "" } };
    Repte c = *grafica().repte;
    c.objecte = 2;
    c.tipusObjectiu = MCU;
    // The fourth constant is set to the negative of limitVelocitatAngular. This checks that a
    // speed of exactly the limit's size is accepted and not refused as over it.
    c.constantsObjectiu = { 0, 0, 5, -limitVelocitatAngular, 0, 0 };
    c.caixesLliures = {};
    // caixesLliures[1][3] frees object 2's fourth box, the one holding the angular speed 2 set in
    // the object's constants.
    c.caixesLliures[1][3] = true;
    mcu.repte = c;
    tornaIgual(mcu);
    mcu.objectes[1].tipus = MCUA;
    mcu.repte->tipusObjectiu = MCUA;
    mcu.repte->duradaGrafica = 5;
    // With a length of 5 s, a speed of 10 growing by the sixth constant, 1, reaches 10 + 1 × 5 =
    // 15 rad/s only at the last instant. That is the highest speed the refusal message "gira a més
    // de 15 rad/s" allows.
    mcu.repte->constantsObjectiu = { 0, 0, 5, 10, 0, 1 };
    tornaIgual(mcu);
}

// A reader of 2.x refuses a 3.x file rather than show graphs the teacher did not choose or a
// challenge it cannot play; a 2.x file's "grafiques", if any, is a key that version does not know.
TEST(GrafiquesFitxer, AReaderOfVersionTwoRefusesIt)
{
    for (const Leccio &l : { ambGrafiques(), grafica() }) {
        // The second argument makes the reader accept majors only up to versioMajorRepte, which
        // the message shows as 2.x. Both a file with graphs only and one with a graph challenge
        // must be refused.
        const auto r = llegeixLeccio(escriuLeccio(l), versioMajorRepte);
        ASSERT_TRUE(std::holds_alternative<QString>(r));
        EXPECT_TRUE(std::get<QString>(r).contains(
            QStringLiteral("és de la versió 3.0 del format, i aquest programa llegeix les "
                           "versions 1.x a 2.x; cal una versió de Velotrax més nova")))
            << std::get<QString>(r).toStdString();
    }
    Leccio ambRepte = ambGrafiques();
    Repte r;
    r.pregunta = QStringLiteral("A quina x?");
    ambRepte.repte = r;
    QJsonObject o = json(ambRepte);
    // The same file relabelled 2.0 is read with its "grafiques" key ignored. The result equals
    // base() with the prediction challenge, so it has the default graphs.
    o[QStringLiteral("versio")] = QStringLiteral("2.0");
    const auto dos = llegeixLeccio(QJsonDocument(o).toJson());
    ASSERT_TRUE(std::holds_alternative<Leccio>(dos)) << std::get<QString>(dos).toStdString();
    Leccio esperada = base();
    esperada.repte = r;
    EXPECT_EQ(std::get<Leccio>(dos), esperada);
    // A graph to match in a 2.x file is refused: that version has no such challenge.
    QJsonObject g = json(grafica());
    g[QStringLiteral("versio")] = QStringLiteral("2.0");
    const auto vella = llegeixLeccio(QJsonDocument(g).toJson());
    ASSERT_TRUE(std::holds_alternative<QString>(vella));
    EXPECT_TRUE(std::get<QString>(vella).contains(
        QStringLiteral("«repte.tipus» té el valor «grafica», que és de la versió 3.0")))
        << std::get<QString>(vella).toStdString();
}

using J = QJsonObject;

// A change to the file of a lesson: to its root, or to its challenge.
std::function<void(J &)> arrel(std::function<void(J &)> f)
{
    // Identity, so that root-level edits read alike with alRepte in the case table.
    return f;
}

std::function<void(J &)> alRepte(std::function<void(J &)> f)
{
    // The challenge object is copied, edited and assigned back, because toObject() returns a copy
    // and editing it alone would leave the document unchanged.
    return [f](J &o) {
        J r = o[QStringLiteral("repte")].toObject();
        f(r);
        o[QStringLiteral("repte")] = r;
    };
}

std::function<void(J &)> eixos(QJsonValue v)
{
    return [v](J &o) {
        // If "grafiques" is absent, toObject() gives an empty group, so this also adds the key.
        J g = o[QStringLiteral("grafiques")].toObject();
        g[QStringLiteral("eixos")] = v;
        o[QStringLiteral("grafiques")] = g;
    };
}

std::function<void(J &)> duradaEsbos(QJsonValue v)
{
    return [v](J &o) {
        J g = o[QStringLiteral("grafiques")].toObject();
        g[QStringLiteral("duradaEsbos")] = v;
        o[QStringLiteral("grafiques")] = g;
    };
}

std::function<void(J &)> posa(const char *clau, QJsonValue v)
{
    // clau is a pointer captured by value. Each caller passes a string literal, which outlives the
    // returned function.
    return alRepte([clau, v](J &r) { r[QString::fromUtf8(clau)] = v; });
}

std::function<void(J &)> objectiu(QJsonValue tipus, QJsonValue constants)
{
    // This replaces the whole "objectiu" group, so a case must give both the type and the
    // constants.
    return posa("objectiu",
        J { { QStringLiteral("tipus"), tipus }, { QStringLiteral("constants"), constants } });
}

// Six pairs as the program's own, with pair n (from 1) given.
QJsonArray parells(int n, QJsonValue parell)
{
    // Pairs are numbered from 1 to match the reader's messages, so parells(3, …) is the one
    // reported as «grafiques.eixos[3]». With n = 0, no pair matches, and all six are {"x", "t"}.
    QJsonArray a;
    for (int k = 1; k <= 6; ++k)
        a.append(k == n ? parell : QJsonArray { "x", "t" });
    return a;
}

TEST(GrafiquesFitxer, AMalformedGraphIsRefusedSayingWhere)
{
    // The challenge on object 2, moving uniformly, or on a circle.
    Leccio mru = grafica();
    mru.repte->objecte = 2;
    mru.repte->tipusObjectiu = MRU;
    // For MRU only the first four constants are read, so the last two are 0. The case
    // "a_constant_the_type_does_not_read" sets the fifth to 1 and expects «la constant 5».
    mru.repte->constantsObjectiu = { 0, 10, 5, 0, 0, 0 };
    mru.repte->caixesLliures = {};
    mru.repte->caixesLliures[1][2] = true;
    Leccio mcu = mru;
    mcu.objectes[1] = { MCU, { "0", "0", "5", "2", "0", "" } };
    mcu.repte->tipusObjectiu = MCU;
    mcu.repte->constantsObjectiu = { 0, 0, 5, 2, 0, 0 };
    Leccio mcua = mcu;
    mcua.objectes[1].tipus = MCUA;
    mcua.repte->tipusObjectiu = MCUA;
    Leccio mvhs = mcu;
    mvhs.objectes[1].tipus = MVHS;
    mvhs.repte->tipusObjectiu = MVHS;
    // The target constants of grafica(), reused where only the type is changed.
    const QJsonArray seis { 0, 0, 10, 20, 0, -9.8 };
    Leccio ambPrediccio = ambGrafiques();
    ambPrediccio.repte = Repte();
    ambPrediccio.repte->pregunta = QStringLiteral("A quina x?");
    // Each case starts from a lesson that reads back correctly, edits its JSON and expects part of
    // the refusal. Some cases sit on an edge. "sketch_just_too_long" exceeds the 600 s that
    // nomesDurada writes and reads successfully. In "speeding_up_past_the_limit", the length stays
    // grafica()'s 4.25 s, so 10 + 1.25 × 4.25 = 15.3125 rad/s. In
    // "a_huge_acceleration_that_overflows_by_the_end", a fifth constant of 1e308 grows past the
    // largest double over 4.25 s.
    const struct
    {
        const char *nom;
        std::function<void(J &)> canvi;
        Leccio l;
        const char *motiu;
    } casos[] = {
        // The lesson's graphs.
        { "same_quantity_on_both_axes", eixos(parells(3, QJsonArray { "y", "y" })), ambGrafiques(),
            "la clau «grafiques.eixos[3]» posa «y» als dos eixos" },
        { "unknown_axis", eixos(parells(1, QJsonArray { "x", "z" })), ambGrafiques(),
            "la clau «grafiques.eixos[1][2]» té el valor desconegut «z»" },
        { "axis_as_a_number", eixos(parells(6, QJsonArray { 1, "t" })), ambGrafiques(),
            "la clau «grafiques.eixos[6][1]» ha de ser un text entre cometes" },
        { "seven_pairs", eixos([] {
             // Six default pairs plus a seventh. The count check must refuse this before any pair
             // is examined.
             QJsonArray a = parells(0, {});
             a.append(QJsonArray { "y", "t" });
             return a;
         }()),
            ambGrafiques(), "«grafiques.eixos» ha de ser una llista de 6 parells" },
        { "five_pairs", eixos([] {
             QJsonArray a = parells(0, {});
             a.removeLast();
             return a;
         }()),
            ambGrafiques(), "«grafiques.eixos» ha de ser una llista de 6 parells" },
        { "axes_not_a_list", eixos("y"), ambGrafiques(),
            "«grafiques.eixos» ha de ser una llista de 6 parells" },
        { "a_pair_of_three", eixos(parells(2, QJsonArray { "y", "t", "x" })), ambGrafiques(),
            "la clau «grafiques.eixos[2]» ha de ser un parell" },
        { "sketch_of_no_time", duradaEsbos(0), ambGrafiques(),
            "«grafiques.duradaEsbos» ha de ser més gran que 0 s i com a molt de 600 s" },
        { "sketch_negative", duradaEsbos(-1), ambGrafiques(), "més gran que 0 s" },
        { "sketch_too_long", duradaEsbos(1e300), ambGrafiques(),
            "«grafiques.duradaEsbos» ha de ser més gran que 0 s i com a molt de 600 s" },
        { "sketch_just_too_long", duradaEsbos(600.0000001), ambGrafiques(), "com a molt de 600 s" },
        { "sketch_as_text", duradaEsbos("x"), ambGrafiques(),
            "la clau «grafiques.duradaEsbos» ha de ser un nombre" },
        { "graphs_not_a_group", arrel([](J &o) { o[QStringLiteral("grafiques")] = 5; }),
            ambGrafiques(), "la clau «grafiques» ha de ser un grup de claus entre { }" },
        // A graph to match.
        { "quantity_time", posa("quantitat", "t"), grafica(),
            "la clau «repte.quantitat» no pot ser «t»" },
        { "quantity_unknown", posa("quantitat", "z"), grafica(),
            "la clau «repte.quantitat» té el valor desconegut «z»" },
        { "no_length", alRepte([](J &r) { r.remove(QStringLiteral("durada")); }), grafica(),
            "hi falta la clau «repte.durada»" },
        { "length_zero", posa("durada", 0), grafica(),
            "la clau «repte.durada» ha de ser més gran que 0 s i com a molt de 600 s" },
        { "length_huge", posa("durada", 1e300), grafica(), "com a molt de 600 s" },
        { "length_as_text", posa("durada", "5"), grafica(),
            "la clau «repte.durada» ha de ser un nombre" },
        { "tolerance_negative", posa("tolerancia", -0.5), grafica(),
            "la tolerància ha de ser més gran que 0" },
        { "tolerance_zero", posa("tolerancia", 0), grafica(), "la tolerància ha de ser més gran" },
        { "percent", posa("percent", true), grafica(), "la clau «repte.percent» ha de ser false" },
        { "target_free_motion", objectiu("lliure", QJsonArray { 0, 0, 0, 0, 0, 0 }), grafica(),
            "la corba objectiu no pot ser d'un moviment lliure" },
        { "target_of_another_type", objectiu("MRU", QJsonArray { 0, 0, 10, 20, 0, 0 }), grafica(),
            "la corba objectiu és d'un moviment «MRU» i l'objecte 1 de la lliçó és «MUA»" },
        { "target_unknown_type", objectiu("MRUA", seis), grafica(),
            "la clau «repte.objectiu.tipus» té el valor desconegut «MRUA»" },
        { "no_target", alRepte([](J &r) { r.remove(QStringLiteral("objectiu")); }), grafica(),
            "hi falta la clau «repte.objectiu»" },
        { "five_constants", objectiu("MUA", QJsonArray { 0, 0, 10, 20, 0 }), grafica(),
            "«repte.objectiu.constants» ha de ser una llista de 6 nombres" },
        { "a_constant_as_text", objectiu("MUA", QJsonArray { 0, 0, "10", 20, 0, -9.8 }), grafica(),
            "«repte.objectiu.constants» ha de ser una llista de 6 nombres" },
        { "a_constant_the_type_does_not_read", objectiu("MRU", QJsonArray { 0, 10, 5, 0, 1, 0 }),
            mru, "la constant 5 de la clau «repte.objectiu.constants» ha de ser 0" },
        { "huge_constants_that_overflow",
            objectiu("MVHS", QJsonArray { 0, 0, 1e300, 1e300, 1e300, 0 }), mvhs,
            "la corba objectiu surt dels nombres que el programa representa" },
        { "a_huge_acceleration_that_overflows_by_the_end",
            objectiu("MUA", QJsonArray { 0, 0, 0, 0, 1e308, 0 }), grafica(),
            "la corba objectiu surt dels nombres que el programa representa" },
        { "turning_faster_than_a_run_allows", objectiu("MCU", QJsonArray { 0, 0, 5, 15.5, 0, 0 }),
            mcu, "la corba objectiu gira a més de 15 rad/s" },
        { "speeding_up_past_the_limit", objectiu("MCUA", QJsonArray { 0, 0, 5, 10, 0, 1.25 }), mcua,
            "la corba objectiu gira a més de 15 rad/s" },
        { "graphs_hidden", posa("amaga", QJsonArray { "traca", "grafiques" }), grafica(),
            "no pot amagar les gràfiques" },
        { "no_free_box", posa("caixesLliures", QJsonArray {}), grafica(),
            "no deixa lliure cap caixa de l'objecte 1" },
        { "free_boxes_only_of_the_other_object",
            posa("caixesLliures",
                QJsonArray {
                    J { { QStringLiteral("objecte"), 2 }, { QStringLiteral("caixa"), 3 } } }),
            grafica(), "no deixa lliure cap caixa de l'objecte 1" },
        { "free_box_unused",
            posa("caixesLliures",
                QJsonArray {
                    J { { QStringLiteral("objecte"), 2 }, { QStringLiteral("caixa"), 5 } } }),
            mru,
            "la caixa 5 de l'objecte 2 és lliure, i el seu tipus de moviment no la fa servir" },
        // A 3.x file has graphs of its own or a graph to match.
        { "graphs_version_without_graphs",
            arrel([](J &o) { o.remove(QStringLiteral("grafiques")); }), ambPrediccio,
            "hi falta la clau «grafiques»" },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nom);
        // The change is applied to the JSON of a valid lesson, so each case's refusal comes from
        // its own edit alone.
        QJsonObject o = json(c.l);
        c.canvi(o);
        const auto r = llegeixLeccio(QJsonDocument(o).toJson());
        ASSERT_TRUE(std::holds_alternative<QString>(r)) << "read as a lesson";
        EXPECT_TRUE(std::get<QString>(r).contains(QString::fromUtf8(c.motiu)))
            << std::get<QString>(r).toStdString();
        // Every refusal, whatever its cause, begins with the same sentence saying the lesson
        // cannot be opened.
        EXPECT_TRUE(std::get<QString>(r).startsWith(QStringLiteral("La lliçó no es pot obrir: ")));
    }
}

} // namespace
