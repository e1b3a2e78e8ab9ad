// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The lesson file format on its own: what is written reads back the same, and every kind of
// bad file is refused with its reason.
#include "leccio/leccio.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Reads a file that the test expects to be good. On an error text it records a non-fatal failure
// with the reader's message and returns a default lesson, so the caller's comparison also fails
// and the run goes on to later checks.
Leccio llegeix(const QByteArray &dades)
{
    const auto r = llegeixLeccio(dades);
    // get_if gives a pointer only when the variant holds the error text; otherwise the variant
    // holds the Leccio.
    if (const QString *e = std::get_if<QString>(&r)) {
        ADD_FAILURE() << e->toStdString();
        return {};
    }
    return std::get<Leccio>(r);
}

// The base good lesson. canvia, substitueix and afegeix all start from what the writer makes of
// it, and substitueix relies on its sixth parameter "-9,8" appearing exactly once in that output.
Leccio ambDos()
{
    Leccio l;
    l.dosObjectes = true;
    // Decimal commas are plain text here: parameters are stored and compared as typed strings, not
    // numbers.
    l.objectes[0] = { MUA, { "0", "80", "30", "0", "0", "-9,8" }, false, false, true };
    l.objectes[1] = { MVHS, { "0", "0", "50", "0", "0,5", "0" }, true, true, false };
    l.valors = ModeValors::Velocitat;
    l.traca = true;
    return l;
}

TEST(Leccio, EveryFieldReadsBackAsWritten)
{
    // Cases are a default lesson, the two-object lesson, a variant with unparseable texts, every
    // flag on and the Vy pause, each remaining pause variable, and a text at the largest accepted
    // length.
    std::vector<Leccio> casos;
    casos.push_back(Leccio {});
    casos.push_back(ambDos());
    {
        Leccio l = ambDos();
        // Texts the program cannot read as numbers are kept as typed, and so are blanks.
        l.objectes[0].parametres = { "3 m/s", "", " 5 ", "1e400", "ω", "dotze" };
        l.objectes[1].tipus = Lliure;
        l.valors = ModeValors::Acceleracio;
        l.components = l.centra = l.cambraLenta = l.tempsInvertit = true;
        l.traca = false;
        l.pausa = VariablePausa::Vy;
        l.valorPausa = QStringLiteral("-19,6");
        casos.push_back(l);
    }
    // Together with Vy above and the default lesson, this reaches every VariablePausa value in a
    // round trip.
    for (VariablePausa v : { VariablePausa::Temps, VariablePausa::X, VariablePausa::Y }) {
        Leccio l;
        l.pausa = v;
        l.valorPausa = QStringLiteral("2,5 s");
        l.objectes[0].tipus = MCUA;
        l.objectes[1].tipus = MCU;
        l.valors = ModeValors::Posicio;
        casos.push_back(l);
    }
    {
        Leccio l;
        // The longest text a box accepts. One character more (textMaximLeccio + 1, shown as 32768
        // in the refusal tests) is refused, so textMaximLeccio is 32767.
        l.objectes[0].parametres[0] = QString(textMaximLeccio, u'9');
        casos.push_back(l);
    }
    // Compares with the whole-lesson operator==, so a field the writer drops or the reader
    // misplaces shows up as a mismatch.
    for (const Leccio &l : casos)
        EXPECT_EQ(llegeix(escriuLeccio(l)), l);
}

TEST(Leccio, TheFileIsReadableTextWithItsVersion)
{
    // Checks the written bytes themselves, not a parse of them: the format name, version 1.0 for a
    // lesson without notes, the movement name and a decimal-comma text must each appear verbatim.
    const QByteArray dades = escriuLeccio(ambDos());
    EXPECT_TRUE(dades.contains("\"format\": \"velotrax-leccio\""));
    EXPECT_TRUE(dades.contains("\"versio\": \"1.0\""));
    EXPECT_TRUE(dades.contains("\"tipus\": \"MUA\""));
    EXPECT_TRUE(dades.contains("\"-9,8\""));
    EXPECT_GT(dades.count('\n'), 20) << "one key a line";
}

// A newer minor version may add keys: they are ignored.
TEST(Leccio, UnknownKeysOfANewerMinorVersionAreIgnored)
{
    // The writer's output is parsed and changed through QJsonDocument: the minor version is raised
    // and one unknown key is added at the top and one inside objecte1. The reader must still
    // return exactly the original lesson.
    QJsonObject o = QJsonDocument::fromJson(escriuLeccio(ambDos())).object();
    o[QStringLiteral("versio")] = QStringLiteral("1.7");
    o[QStringLiteral("color")] = QStringLiteral("blau");
    QJsonObject u = o[QStringLiteral("objecte1")].toObject();
    u[QStringLiteral("massa")] = 3;
    o[QStringLiteral("objecte1")] = u;
    EXPECT_EQ(llegeix(QJsonDocument(o).toJson()), ambDos());
}

// The teacher's notes: written as version 1.1 only when there are some (a lesson without them
// is the 1.0 file it was), read back with their line breaks; a reader of 1.0 reads such a file,
// leaving them aside; a notes text with another control character, or longer than a box, is
// refused saying where.
TEST(Leccio, TheNotesTravelInVersionOneOne)
{
    Leccio l = ambDos();
    // With empty notes the writer leaves out the "notes" key entirely, which is what keeps such a
    // file at version 1.0.
    EXPECT_FALSE(escriuLeccio(l).contains("notes"));
    l.notesTitol = QStringLiteral("On cau el projectil?");
    l.notesText = QStringLiteral("Abans de prémer Comença, calcula-ho.\n\n1. Quant temps triga?");
    const QByteArray dades = escriuLeccio(l);
    EXPECT_TRUE(dades.contains("\"versio\": \"1.1\""));
    EXPECT_EQ(llegeix(dades), l);
    // What a 1.0 reader sees: the same set-up, without the notes (which it does not know).
    QJsonObject o = QJsonDocument::fromJson(dades).object();
    // The version stays "1.1" after the notes object is removed. Reading back equal to ambDos
    // shows that a 1.1 file without notes reads as empty notes.
    o.remove(QStringLiteral("notes"));
    EXPECT_EQ(llegeix(QJsonDocument(o).toJson()), ambDos());

    // Each case is written by escriuLeccio, which emits it anyway; only the reader refuses it.
    // motiu is the part of the message naming the key and the reason.
    struct
    {
        QString titol, text;
        const char *motiu;
    } dolents[] = {
        { QStringLiteral("a"), QStringLiteral("tab\there"),
            "«notes.text» conté caràcters de control" },
        { QStringLiteral("a\nb"), QStringLiteral("b"), "«notes.titol» conté caràcters de control" },
        { QStringLiteral("a"), QString(textMaximLeccio + 1, u'x'),
            "«notes.text» té 32768 caràcters" },
    };
    for (const auto &d : dolents) {
        Leccio dolenta = ambDos();
        dolenta.notesTitol = d.titol;
        dolenta.notesText = d.text;
        const auto r = llegeixLeccio(escriuLeccio(dolenta));
        const QString *error = std::get_if<QString>(&r);
        // ASSERT returns from the whole test, so a case that reads as a lesson stops the remaining
        // cases.
        ASSERT_TRUE(error) << d.motiu;
        EXPECT_TRUE(error->contains(QString::fromUtf8(d.motiu))) << error->toStdString();
    }
}

// The example of a lesson with notes in docs/leccions reads, its notes whole.
TEST(Leccio, TheDocumentedLessonWithNotesIsALesson)
{
    // The path comes from a preprocessor macro, so the file is read from wherever the build points
    // it.
    QFile f(QStringLiteral(VELOTRAX_EXEMPLE_NOTES));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const Leccio l = llegeix(f.readAll());
    EXPECT_EQ(l.notesTitol, QStringLiteral("On cau el projectil?"));
    // The notes text read back has four line breaks, so line breaks inside notes survive reading.
    EXPECT_EQ(l.notesText.count(u'\n'), 4);
    EXPECT_EQ(l.pausa, VariablePausa::Temps);
    EXPECT_EQ(l.objectes[0].parametres[2], QStringLiteral("30"));
}

// The lesson the README shows: "MRUA vs Tir Parabòlic" with a pause at t = 2 s.
TEST(Leccio, TheDocumentedExampleIsALesson)
{
    QFile f(QStringLiteral(VELOTRAX_EXEMPLE_LECCIO));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Same set-up as ambDos except the second object: an MUA with its third parameter "0" where
    // the first has "30".
    Leccio esperada = ambDos();
    esperada.objectes[1] = { MUA, { "0", "80", "0", "0", "0", "-9,8" }, false, false, true };
    esperada.pausa = VariablePausa::Temps;
    esperada.valorPausa = QStringLiteral("2");
    EXPECT_EQ(llegeix(f.readAll()), esperada);
}

QJsonObject json(const QByteArray &dades)
{
    // A document that fails to parse gives an empty QJsonObject here, not an error.
    return QJsonDocument::fromJson(dades).object();
}

// tests/leccio/golden.vtx, written by hand from the README: two objects, and every field set
// apart from its default value where it can be, and from the fields beside it.
QByteArray golden()
{
    // If the file cannot be opened the failure is recorded and readAll gives empty bytes, so every
    // test using it then fails on its comparison instead of crashing.
    QFile f(QStringLiteral(VELOTRAX_LECCIO_GOLDEN));
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot open " << VELOTRAX_LECCIO_GOLDEN;
    return f.readAll();
}

// The lesson golden.vtx must hold. Its values are chosen so neighbouring fields mostly differ: the
// two objects have opposite posicio and velocitat, and both types and every top-level flag differ
// from ambDos. A key read into the wrong field therefore changes the result.
Leccio esperadaGolden()
{
    Leccio l;
    l.dosObjectes = true;
    l.objectes[0].tipus = MCUA;
    l.objectes[0].parametres = { "1,5", "-2", "0,75", "3 m/s", "", "-0,25" };
    l.objectes[0].posicio = false;
    l.objectes[0].velocitat = true;
    l.objectes[0].acceleracio = true;
    l.objectes[1].tipus = Lliure;
    l.objectes[1].parametres = { "10", "20", "ω", "-4,5", "7", "dotze" };
    l.objectes[1].posicio = true;
    l.objectes[1].velocitat = false;
    l.objectes[1].acceleracio = true;
    l.valors = ModeValors::Acceleracio;
    l.components = true;
    l.traca = false;
    l.centra = true;
    l.cambraLenta = true;
    l.tempsInvertit = false;
    l.pausa = VariablePausa::X;
    l.valorPausa = QStringLiteral("12,5");
    return l;
}

TEST(Leccio, TheHandWrittenLessonReadsFieldByField)
{
    // Compared field by field first, so a failure names the field, and then as a whole, which also
    // catches fields not listed here such as the notes.
    const Leccio l = llegeix(golden());
    const Leccio e = esperadaGolden();
    EXPECT_EQ(l.dosObjectes, e.dosObjectes);
    for (int k = 0; k < 2; ++k) {
        // Labels any failure inside the loop with the object number, 1 or 2.
        SCOPED_TRACE(k + 1);
        const ObjecteLeccio &o = l.objectes[k], &eo = e.objectes[k];
        EXPECT_EQ(o.tipus, eo.tipus);
        for (int n = 0; n < 6; ++n)
            EXPECT_EQ(o.parametres[n], eo.parametres[n]) << "parameter " << n + 1;
        EXPECT_EQ(o.posicio, eo.posicio);
        EXPECT_EQ(o.velocitat, eo.velocitat);
        EXPECT_EQ(o.acceleracio, eo.acceleracio);
    }
    EXPECT_EQ(l.valors, e.valors);
    EXPECT_EQ(l.components, e.components);
    EXPECT_EQ(l.traca, e.traca);
    EXPECT_EQ(l.centra, e.centra);
    EXPECT_EQ(l.cambraLenta, e.cambraLenta);
    EXPECT_EQ(l.tempsInvertit, e.tempsInvertit);
    EXPECT_EQ(l.pausa, e.pausa);
    EXPECT_EQ(l.valorPausa, e.valorPausa);
    EXPECT_EQ(l, e);
}

TEST(Leccio, TheWriterWritesTheHandWrittenLesson)
{
    // Both sides are compared as parsed JSON objects, so indentation and key order do not matter.
    // Only keys and values must match. On failure both documents are printed.
    const QJsonObject escrita = json(escriuLeccio(esperadaGolden()));
    const QJsonObject aMa = json(golden());
    EXPECT_EQ(escrita, aMa) << QJsonDocument(escrita).toJson().toStdString() << "\n"
                            << QJsonDocument(aMa).toJson().toStdString();
}

// Five flags cannot all differ from each other in one lesson, so each is turned over in turn:
// only its own field may change.
TEST(Leccio, EachFlagSetsItsOwnField)
{
    const struct
    {
        const char *grup; // the object that holds the key, or "" at the top
        const char *clau;
        // Returns a reference to the lesson field the key should set, so the same lambda flips the
        // expected value.
        std::function<bool &(Leccio &)> camp;
    } casos[] = {
        { "", "components",
            [](Leccio &l) -> bool & {
                return l.components;
            } },
        { "", "traca",
            [](Leccio &l) -> bool & {
                return l.traca;
            } },
        { "", "centraEixos",
            [](Leccio &l) -> bool & {
                return l.centra;
            } },
        { "", "cambraLenta",
            [](Leccio &l) -> bool & {
                return l.cambraLenta;
            } },
        { "", "tempsInvertit",
            [](Leccio &l) -> bool & {
                return l.tempsInvertit;
            } },
        { "objecte1", "posicio",
            [](Leccio &l) -> bool & {
                return l.objectes[0].posicio;
            } },
        { "objecte1", "velocitat",
            [](Leccio &l) -> bool & {
                return l.objectes[0].velocitat;
            } },
        { "objecte1", "acceleracio",
            [](Leccio &l) -> bool & {
                return l.objectes[0].acceleracio;
            } },
        { "objecte2", "posicio",
            [](Leccio &l) -> bool & {
                return l.objectes[1].posicio;
            } },
        { "objecte2", "velocitat",
            [](Leccio &l) -> bool & {
                return l.objectes[1].velocitat;
            } },
        { "objecte2", "acceleracio",
            [](Leccio &l) -> bool & {
                return l.objectes[1].acceleracio;
            } },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.grup) + " " + c.clau);
        QJsonObject o = json(golden());
        const QString clau = QString::fromUtf8(c.clau);
        // An empty grup string means the key sits at the top level of the file.
        if (*c.grup) {
            QJsonObject g = o[QString::fromUtf8(c.grup)].toObject();
            // The key is flipped inside a copy of the nested object. QJsonObject values are
            // copies, so the changed object is stored back on the next line.
            g[clau] = !g[clau].toBool();
            o[QString::fromUtf8(c.grup)] = g;
        } else {
            o[clau] = !o[clau].toBool();
        }
        Leccio esperada = esperadaGolden();
        // Only the named field flips in the expected lesson. If the reader sent this key to
        // another field, two fields would differ and the comparison would fail.
        c.camp(esperada) = !c.camp(esperada);
        EXPECT_EQ(llegeix(QJsonDocument(o).toJson()), esperada);
    }
}

// The hand-written lesson with the value of a key inside one of its objects changed.
QByteArray goldenAmb(const QString &grup, const QString &clau, const QString &valor)
{
    // Changes one key of a nested object such as "pausa" or "objecte2". The nested object is taken
    // as a copy, changed and written back, because changing the copy alone leaves o unchanged.
    QJsonObject o = json(golden());
    QJsonObject g = o[grup].toObject();
    g[clau] = valor;
    o[grup] = g;
    return QJsonDocument(o).toJson();
}

// Every name the file uses for a choice stands for its own value, when read and when written.
TEST(Leccio, EachNameMapsToItsValueBothWays)
{
    // Each file name and its VariablePausa value: the writer must produce the name, and the reader
    // must map the name back to the value.
    const std::pair<const char *, VariablePausa> pauses[]
        = { { "cap", VariablePausa::Res }, { "t", VariablePausa::Temps }, { "x", VariablePausa::X },
              { "y", VariablePausa::Y }, { "vy", VariablePausa::Vy } };
    for (const auto &[nom, v] : pauses) {
        SCOPED_TRACE(nom);
        Leccio l = esperadaGolden();
        l.pausa = v;
        // Writer direction: the golden lesson with this pause variable must write exactly this
        // name.
        EXPECT_EQ(json(escriuLeccio(l))[QStringLiteral("pausa")][QStringLiteral("variable")],
            QJsonValue(QString::fromUtf8(nom)));
        // Reader direction: the golden file with only this name changed must read as this value.
        EXPECT_EQ(llegeix(goldenAmb(QStringLiteral("pausa"), QStringLiteral("variable"),
                              QString::fromUtf8(nom)))
                      .pausa,
            v);
    }
    const std::pair<const char *, ModeValors> valors[]
        = { { "cap", ModeValors::Cap }, { "posicio", ModeValors::Posicio },
              { "velocitat", ModeValors::Velocitat }, { "acceleracio", ModeValors::Acceleracio } };
    for (const auto &[nom, v] : valors) {
        SCOPED_TRACE(nom);
        Leccio l = esperadaGolden();
        l.valors = v;
        EXPECT_EQ(
            json(escriuLeccio(l))[QStringLiteral("valors")], QJsonValue(QString::fromUtf8(nom)));
        // "valors" is a top-level key, which goldenAmb does not reach, so the change is made here
        // directly.
        QJsonObject o = json(golden());
        o[QStringLiteral("valors")] = QString::fromUtf8(nom);
        EXPECT_EQ(llegeix(QJsonDocument(o).toJson()).valors, v);
    }
    const std::pair<const char *, TipusMoviment> tipus[] = { { "MRU", MRU }, { "MUA", MUA },
        { "MCU", MCU }, { "MCUA", MCUA }, { "MVHS", MVHS }, { "lliure", Lliure } };
    for (const auto &[nom, v] : tipus) {
        SCOPED_TRACE(nom);
        Leccio l = esperadaGolden();
        // Only the second object's type changes, so objecte1 keeps its MCUA as a fixed neighbour.
        l.objectes[1].tipus = v;
        EXPECT_EQ(json(escriuLeccio(l))[QStringLiteral("objecte2")][QStringLiteral("tipus")],
            QJsonValue(QString::fromUtf8(nom)));
        EXPECT_EQ(llegeix(goldenAmb(QStringLiteral("objecte2"), QStringLiteral("tipus"),
                              QString::fromUtf8(nom)))
                      .objectes[1]
                      .tipus,
            v);
    }
}

// One file the reader must refuse. nom becomes the gtest parameter name. fitxer builds the bytes
// only when the test runs. motiu must appear somewhere in the error text.
struct Dolent
{
    std::string nom;
    std::function<QByteArray()> fitxer;
    std::string motiu; // a part of the message
};

// Lets gtest print a case by its name instead of dumping the struct's bytes in failure messages.
void PrintTo(const Dolent &d, std::ostream *os)
{
    *os << d.nom;
}

// The good file with one change made to its JSON.
QByteArray canvia(const std::function<void(QJsonObject &)> &canvi)
{
    // Parses the writer's output, applies one change and re-serialises it. QJsonDocument cannot
    // produce duplicate keys or raw escapes, so substitueix and afegeix handle those cases.
    QJsonObject o = QJsonDocument::fromJson(escriuLeccio(ambDos())).object();
    canvi(o);
    return QJsonDocument(o).toJson();
}

void canviaObjecte1(QJsonObject &o, const QString &clau, const QJsonValue &v)
{
    // An undefined value removes the key instead of setting it, so the same helper covers missing
    // keys.
    QJsonObject u = o[QStringLiteral("objecte1")].toObject();
    if (v.isUndefined())
        u.remove(clau);
    else
        u[clau] = v;
    o[QStringLiteral("objecte1")] = u;
}

// The good file's bytes with one piece replaced, for what QJsonDocument would not write.
QByteArray substitueix(const QByteArray &de, const QByteArray &a)
{
    QByteArray bo = escriuLeccio(ambDos());
    // The piece must occur exactly once. Otherwise replace would change several places or none,
    // and the case would test something other than its name.
    EXPECT_EQ(bo.count(de), 1) << de.toStdString();
    return bo.replace(de, a);
}

// The good file's bytes with a text put in just after the first `despres`.
QByteArray afegeix(const QByteArray &despres, const QByteArray &text)
{
    QByteArray bo = escriuLeccio(ambDos());
    // Inserting after "{" puts text at the start of the top-level object, so inserted texts end in
    // a comma to keep the rest of the file valid JSON.
    const qsizetype i = bo.indexOf(despres);
    EXPECT_GE(i, 0) << despres.toStdString();
    return bo.insert(i + despres.size(), text);
}

QString emojis(qsizetype n)
{
    // Each emoji is one character outside the Basic Multilingual Plane and two UTF-16 units. For
    // example, emojis(32768) is 65536 QChars.
    return QStringLiteral("😀").repeated(n);
}

// Thousands of keys of a newer version, each once, and then maybe the first one again: well
// within the largest file read.
QByteArray milersDeClaus(bool repetida)
{
    // Entries "k0": 0, "k1": 0 and so on are added until at least 1,000,000 bytes. At 9 to 13
    // bytes each that is roughly 78 thousand distinct keys.
    QByteArray claus;
    for (int k = 0; claus.size() < 1'000'000; ++k)
        claus += "\"k" + QByteArray::number(k) + "\": 0,\n";
    // The repeat of k0 comes last, so a duplicate check must still remember the very first key
    // after all the others.
    if (repetida)
        claus += "\"k0\": 1,\n";
    return afegeix("{", claus);
}

std::vector<Dolent> dolents()
{
    // The expected reasons are substrings in Catalan. The JSON errors also give line and column,
    // and the key errors name the key in «».
    std::vector<Dolent> d = {
        { "empty", [] { return QByteArray(); }, "no és un document JSON vàlid" },
        { "plain_text", [] { return QByteArray("Lliçó de dijous\n"); },
            "no és un document JSON vàlid (línia 1, columna" },
        { "binary", [] { return QByteArray("\x00\xff\xfe\x01\x89PNG\r\n", 10); },
            "no és un document JSON vàlid" },
        { "truncated", [] { return escriuLeccio(ambDos()).left(200); },
            "no és un document JSON vàlid (línia" },
        { "not_a_lesson", [] { return QByteArray("{\"nom\": \"x\"}"); },
            "no hi ha la clau «format»" },
        { "array", [] { return QByteArray("[1, 2]"); }, "no hi ha la clau «format»" },
        { "newer_major",
            [] {
                // Majors 2 and 3 are known, since the cases below fail only on a missing key.
                // Major 4 is refused as a version.
                return canvia(
                    [](QJsonObject &o) { o[QStringLiteral("versio")] = QStringLiteral("4.0"); });
            },
            "és de la versió 4.0 del format" },
        { "challenge_version_without_challenge",
            [] {
                // A 2.0 file is accepted as a version but must then carry «repte», which a 1.0
                // lesson lacks.
                return canvia(
                    [](QJsonObject &o) { o[QStringLiteral("versio")] = QStringLiteral("2.0"); });
            },
            "hi falta la clau «repte»" },
        { "graphs_version_without_graphs",
            [] {
                return canvia(
                    [](QJsonObject &o) { o[QStringLiteral("versio")] = QStringLiteral("3.0"); });
            },
            "hi falta la clau «grafiques»" },
        { "bad_version",
            [] {
                // A version that is not digits, a point and digits is refused before any major is
                // compared.
                return canvia(
                    [](QJsonObject &o) { o[QStringLiteral("versio")] = QStringLiteral("u"); });
            },
            "ha de tenir la forma «1.0»" },
        { "unknown_type",
            [] {
                return canvia([](QJsonObject &o) {
                    canviaObjecte1(o, QStringLiteral("tipus"), QStringLiteral("MXX"));
                });
            },
            "«objecte1.tipus» té el valor desconegut «MXX»" },
        { "missing_key",
            [] { return canvia([](QJsonObject &o) { o.remove(QStringLiteral("traca")); }); },
            "hi falta la clau «traca»" },
        { "missing_object_key",
            [] {
                return canvia([](QJsonObject &o) {
                    canviaObjecte1(o, QStringLiteral("velocitat"), QJsonValue::Undefined);
                });
            },
            "hi falta la clau «objecte1.velocitat»" },
        { "wrong_kind_flag",
            [] {
                // A flag given as a string is refused rather than converted, even one that reads
                // like a yes.
                return canvia(
                    [](QJsonObject &o) { o[QStringLiteral("traca")] = QStringLiteral("si"); });
            },
            "«traca» ha de ser true o false" },
        { "wrong_kind_parameter",
            [] {
                // Numbers are refused where texts are expected. Parameters are counted from 1 in
                // the message.
                return canvia([](QJsonObject &o) {
                    canviaObjecte1(
                        o, QStringLiteral("parametres"), QJsonArray { 1, 2, 3, 4, 5, 6 });
                });
            },
            "el paràmetre 1 de «objecte1.parametres» ha de ser un text" },
        { "five_parameters",
            [] {
                return canvia([](QJsonObject &o) {
                    canviaObjecte1(
                        o, QStringLiteral("parametres"), QJsonArray { "1", "2", "3", "4", "5" });
                });
            },
            "ha de ser una llista de 6 textos" },
        { "text_too_long",
            [] {
                return canvia([](QJsonObject &o) {
                    QJsonObject p = o[QStringLiteral("pausa")].toObject();
                    // textMaximLeccio + 1 characters gives the 32768 the message reports.
                    p[QStringLiteral("valor")] = QString(textMaximLeccio + 1, u'1');
                    o[QStringLiteral("pausa")] = p;
                });
            },
            "«pausa.valor» té 32768 caràcters" },
        { "control_character",
            [] {
                return canvia([](QJsonObject &o) {
                    canviaObjecte1(o, QStringLiteral("parametres"),
                        QJsonArray { "1\n2", "2", "3", "4", "5", "6" });
                });
            },
            "conté caràcters de control" },
        { "three_objects",
            [] { return canvia([](QJsonObject &o) { o[QStringLiteral("objectes")] = 3; }); },
            "«objectes» ha de ser 1 o 2" },
        { "unknown_readout",
            [] {
                // An unknown readout name is refused with the name quoted.
                return canvia(
                    [](QJsonObject &o) { o[QStringLiteral("valors")] = QStringLiteral("massa"); });
            },
            "«valors» té el valor desconegut «massa»" },
        { "too_big", [] { return QByteArray(midaMaximaLeccio + 1, ' '); }, "massa gran" },
    };

    // A version is digits, a point and digits, with no sign, blank or leading zero.
    const std::pair<const char *, const char *> malFormades[] = { { "blank_before", " 1.0" },
        { "blank_after", "1.0 " }, { "leading_zeros", "01.00" }, { "minor_leading_zero", "1.00" },
        { "plus_sign", "1.+0" }, { "minus_sign_in_minor", "1.-1" }, { "negative", "-1.0" },
        { "no_minor", "1." }, { "no_major", ".0" }, { "no_point", "1" }, { "three_parts", "1.0.0" },
        { "comma", "1,0" }, { "letter", "1.0a" }, { "empty", "" }, { "fullwidth_digit", "１.0" },
        { "arabic_indic_digit", "1.٠" } };
    // The message quotes the bad version exactly as given, blanks and all. Fullwidth and
    // Arabic-Indic digits are Unicode digits but are refused like any other non-ASCII character.
    for (const auto &[nom, versio] : malFormades) {
        const QString v = QString::fromUtf8(versio);
        d.push_back({ std::string("version_") + nom,
            [v] { return canvia([&](QJsonObject &o) { o[QStringLiteral("versio")] = v; }); },
            std::string("ha de tenir la forma «1.0», no «") + versio + "»" });
    }
    // A well-formed version of another major one, older or newer, compared as text.
    const std::tuple<const char *, const char *, const char *> altres[] = {
        { "older", "0.9", "una versió antiga que aquest programa no admet" },
        { "zero", "0.0", "una versió antiga que aquest programa no admet" },
        { "major_ten", "10.0",
            "i aquest programa llegeix les versions 1.x a 3.x; cal una versió de Velotrax més "
            "nova" },
        { "major_past_any_int", "99999999999999999999.0",
            "i aquest programa llegeix les versions 1.x a 3.x; cal una versió de Velotrax més "
            "nova" },
        { "newer_long_minor", "4.99999999999",
            "i aquest programa llegeix les versions 1.x a 3.x; cal una versió de Velotrax més "
            "nova" },
    };
    // The reason follows "del format, ": versions below 1 are called too old, and those above 3
    // ask for a newer program.
    for (const auto &[nom, versio, motiu] : altres) {
        const QString v = QString::fromUtf8(versio);
        d.push_back({ std::string("version_") + nom,
            [v] { return canvia([&](QJsonObject &o) { o[QStringLiteral("versio")] = v; }); },
            std::string("és de la versió ") + versio + " del format, " + motiu });
    }
    // "4.1" followed by 999 zeros. The message shows only its first 40 characters ("4.1" plus 37
    // zeros) and then an ellipsis.
    d.push_back({ "version_long_shown_cut",
        [] {
            return canvia([](QJsonObject &o) {
                o[QStringLiteral("versio")] = QStringLiteral("4.1") + QString(999, u'0');
            });
        },
        "és de la versió 4.1" + std::string(37, '0') + "… del format" });
    // A JSON number 1.0 instead of a string gets its own message, not the malformed-version one.
    d.push_back({ "version_number",
        [] { return canvia([](QJsonObject &o) { o[QStringLiteral("versio")] = 1.0; }); },
        "«versio» ha de ser un text entre cometes" });

    // Control characters, wherever a text is: the C0 and C1 controls and DEL, the line and
    // paragraph separators, and the bidirectional embeddings, overrides and isolates.
    const char16_t refusats[] = { 0x00, 0x09, 0x1f, 0x7f, 0x80, 0x85, 0x9b, 0x9f, 0x2028, 0x2029,
        0x202a, 0x202e, 0x2066, 0x2069 };
    // Every place a text can go. posa writes the text there, and lloc is how the error message
    // names that place.
    const struct
    {
        const char *nom;
        std::function<void(QJsonObject &, const QString &)> posa;
        const char *lloc;
    } llocs[] = {
        { "parameter",
            [](QJsonObject &o, const QString &t) {
                canviaObjecte1(
                    o, QStringLiteral("parametres"), QJsonArray { "1", "2", "3", "4", "5", t });
            },
            "el paràmetre 6 de «objecte1.parametres»" },
        { "pause_value",
            [](QJsonObject &o, const QString &t) {
                QJsonObject p = o[QStringLiteral("pausa")].toObject();
                p[QStringLiteral("valor")] = t;
                o[QStringLiteral("pausa")] = p;
            },
            "la clau «pausa.valor»" },
        { "type",
            [](QJsonObject &o, const QString &t) {
                canviaObjecte1(o, QStringLiteral("tipus"), QStringLiteral("MRU") + t);
            },
            "la clau «objecte1.tipus»" },
        { "readout",
            [](QJsonObject &o, const QString &t) {
                // Names such as "cap", "MRU", "t" and "1.0" are valid on their own. Expecting the
                // control-character message, not an unknown value or bad version, shows the
                // control check comes first.
                o[QStringLiteral("valors")] = QStringLiteral("cap") + t;
            },
            "la clau «valors»" },
        { "pause_variable",
            [](QJsonObject &o, const QString &t) {
                QJsonObject p = o[QStringLiteral("pausa")].toObject();
                p[QStringLiteral("variable")] = QStringLiteral("t") + t;
                o[QStringLiteral("pausa")] = p;
            },
            "la clau «pausa.variable»" },
        { "version",
            [](QJsonObject &o, const QString &t) {
                o[QStringLiteral("versio")] = QStringLiteral("1.0") + t;
            },
            "la clau «versio»" },
    };
    for (const auto &l : llocs)
        for (char16_t c : refusats) {
            // The character sits between two ordinary ones, so it must be found in the middle of a
            // text, not only at its ends.
            const QString t = u'2' + QChar(c) + u'5';
            // Copies the std::function out of llocs, a local array that is gone by the time the
            // lambda runs inside a test.
            const auto posa = l.posa;
            // The case name carries the code in four uppercase hex digits, for example 0x9b
            // becomes "control_U009B_in_parameter".
            d.push_back({ QStringLiteral("control_U%1_in_%2")
                              .arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'),
                                  QString::fromUtf8(l.nom))
                              .toStdString(),
                [posa, t] { return canvia([&](QJsonObject &o) { posa(o, t); }); },
                std::string(l.lloc) + " conté caràcters de control" });
        }
    // Half of a surrogate pair, which QJsonDocument takes from an escape; and a control
    // character escaped.
    const std::pair<const char *, const char *> escapats[] = {
        { "lone_high_surrogate", "\\ud800" },
        { "lone_low_surrogate", "\\udc00" },
        { "surrogates_the_wrong_way_round", "\\udc00\\ud800" },
        { "high_surrogate_at_the_end", "9\\ud83d" },
        { "pair_split_by_a_letter", "\\ud83dx\\ude00" },
        { "escaped_c1_control", "\\u0085" },
    };
    // Each escape goes into raw bytes in two places: the sixth parameter, in place of "-9,8", and
    // the pause value. A lone or misordered surrogate is reported as control characters.
    for (const auto &[nom, t] : escapats) {
        const QByteArray text(t);
        d.push_back({ std::string(nom) + "_in_parameter",
            [text] { return substitueix("\"-9,8\"", '"' + text + '"'); },
            "el paràmetre 6 de «objecte1.parametres» conté caràcters de control" });
        d.push_back({ std::string(nom) + "_in_pause_value",
            [text] { return substitueix("\"valor\": \"\"", "\"valor\": \"" + text + '"'); },
            "la clau «pausa.valor» conté caràcters de control" });
    }

    // Characters, not UTF-16 units, are counted.
    d.push_back({ "emoji_too_many",
        [] {
            // 32768 emojis are 65536 UTF-16 units. The message reports 32768 characters, so the
            // limit counts characters, not QChar units.
            return canvia([](QJsonObject &o) {
                canviaObjecte1(o, QStringLiteral("parametres"),
                    QJsonArray { "1", "2", emojis(textMaximLeccio + 1), "4", "5", "6" });
            });
        },
        "el paràmetre 3 de «objecte1.parametres» té 32768 caràcters i un quadre en pot tenir "
        "32767 com a molt" });

    // A key twice in one object, at any depth, however it is written.
    const std::tuple<const char *, const char *, const char *, const char *> repetides[] = {
        { "format", "{", "\"format\": \"velotrax-leccio\",", "«format»" },
        { "objects", "{", "\"objectes\": 1,", "«objectes»" },
        { "version", "{", "\"versio\": \"1.0\",", "«versio»" },
        { "object_type", "\"objecte1\": {", "\"tipus\": \"MRU\",", "«objecte1.tipus»" },
        { "pause_value", "\"pausa\": {", "\"valor\": \"3\",", "«pausa.valor»" },
        { "escaped", "{", "\"\\u0074raca\": false,", "«traca»" },
        { "escaped_non_ascii", "{", "\"ç\": 0, \"\\u00e7\": 1,", "«ç»" },
        { "escaped_pair", "{", "\"😀\": 0, \"\\ud83d\\ude00\": 1,", "«😀»" },
        { "escaped_quote", "{", "\"a\\\"b\": 0, \"a\\\"b\": 1,", "«a\"b»" },
        // QJsonDocument reads an escape it does not know as the character after the backslash.
        { "unknown_escape", "{", "\"\\x\": 0, \"x\": 1,", "«x»" },
        { "unknown_key", "{", "\"color\": \"blau\", \"color\": \"verd\",", "«color»" },
        { "after_a_nested_object", "{", "\"a\": {\"b\": {}}, \"a\": 0,", "«a»" },
        { "nested_unknown", "{", "\"extra\": {\"b\": {\"c\": [], \"c\": {}}},", "«extra.b.c»" },
        { "in_a_list", "{", "\"extra\": [1, {\"a\": 1}, {\"b\": 1, \"b\": 2}],", "«extra[3].b»" },
        { "shown_without_control", "{", "\"\\u202e\": 0, \"\\u202e\": 1,", "«\uFFFD»" },
    };
    // Each tuple gives the case name, the anchor to insert after, the inserted keys and how the
    // message shows the repeated key. The escaped cases show the key after decoding, so keys are
    // compared decoded. "extra[3].b" marks the third list element, counted from 1.
    for (const auto &[nom, despres, text, clau] : repetides) {
        const QByteArray on(despres), claus(text);
        d.push_back({ std::string("duplicate_") + nom, [on, claus] { return afegeix(on, claus); },
            std::string("la clau ") + clau + " està repetida." });
    }
    // The repeat of k0 after tens of thousands of distinct keys must still be found.
    d.push_back({ "duplicate_among_thousands", [] { return milersDeClaus(true); },
        "la clau «k0» està repetida." });
    d.push_back({ "duplicate_deep_shown_by_its_end",
        [] {
            // Builds "extra" with 500 nested "a" objects and a doubled z at the bottom. The
            // message keeps only the end of the path: an ellipsis, 59 ".a" and ".z", 120
            // characters after the ellipsis.
            return afegeix("{",
                "\"extra\": " + QByteArray("{\"a\": ").repeated(500) + "{\"z\": 1, \"z\": 2}"
                    + QByteArray("}").repeated(500) + ",");
        },
        "«…" + QByteArray(".a").repeated(59).toStdString() + ".z» està repetida." });
    return d;
}

class FitxerDolent : public ::testing::TestWithParam<Dolent>
{
};

TEST_P(FitxerDolent, IsRefusedWithItsReason)
{
    // fitxer runs here, at test time, so each case's bytes are made only when that case runs.
    const auto r = llegeixLeccio(GetParam().fitxer());
    const QString *error = std::get_if<QString>(&r);
    ASSERT_TRUE(error) << "read as a lesson";
    // motiu only has to appear inside the message, so cases can check the key, the reason or both.
    EXPECT_TRUE(error->contains(QString::fromStdString(GetParam().motiu))) << error->toStdString();
}

// Case names become gtest parameter names, so each nom must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Tots, FitxerDolent, ::testing::ValuesIn(dolents()),
    [](const ::testing::TestParamInfo<Dolent> &i) { return i.param.nom; });

// One file the reader must accept, with the lesson it must produce.
struct Bo
{
    std::string nom;
    std::function<QByteArray()> fitxer;
    Leccio leccio;
};

void PrintTo(const Bo &b, std::ostream *os)
{
    *os << b.nom;
}

// k counts from 0 into the first object's six parameters.
Leccio ambDosIParametre(int k, const QString &text)
{
    Leccio l = ambDos();
    l.objectes[0].parametres[k] = text;
    return l;
}

// Files near the edge of what is refused, read as the lesson they hold.
std::vector<Bo> bons()
{
    std::vector<Bo> b;
    // These minor versions are accepted: with more than 11 digits, past any int, the two digits of
    // "1.10", and 40000 zeros, far beyond a box's limit. A minor part is not bounded like a text.
    const std::pair<const char *, QString> versions[] = { { "long_minor", "1.99999999999" },
        { "minor_past_any_int", "1.123456789012345678901234567890" }, { "minor_ten", "1.10" },
        { "minor_longer_than_a_box", QStringLiteral("1.1") + QString(40000, u'0') } };
    for (const auto &[nom, v] : versions)
        b.push_back({ std::string("version_") + nom,
            [v] { return canvia([&](QJsonObject &o) { o[QStringLiteral("versio")] = v; }); },
            ambDos() });

    // A surrogate pair is one character.
    for (const qsizetype n : { qsizetype(16384), textMaximLeccio }) {
        const Leccio l = ambDosIParametre(2, emojis(n));
        b.push_back({ "emoji_" + std::to_string(n), [l] { return escriuLeccio(l); }, l });
    }
    {
        Leccio l = ambDos();
        l.valorPausa = emojis(textMaximLeccio);
        b.push_back({ "emoji_pause_value", [l] { return escriuLeccio(l); }, l });
    }
    // A correctly ordered escaped pair decodes to one emoji, unlike the lone and reversed halves
    // that are refused.
    b.push_back({ "escaped_pair", [] { return substitueix("\"-9,8\"", "\"\\ud83d\\ude00\""); },
        ambDosIParametre(5, QStringLiteral("😀")) });

    // The neighbours of the refused characters, and the marks that only say a direction.
    {
        // Each character sits just outside a refused range: ~ before DEL, U+00A0 after the C1
        // block, U+2027 and U+202F around the separators and embeddings, U+2065 and U+206A around
        // the isolates. U+200E and U+200F are plain direction marks.
        const QString t = QStringLiteral("~\u00a0\u2027\u202f\u2065\u206a\u200e\u200f\ufffd😀é ");
        Leccio l = ambDosIParametre(0, t);
        l.valorPausa = t;
        b.push_back({ "next_to_the_refused_characters", [l] { return escriuLeccio(l); }, l });
    }

    // What looks like a key twice and is none: JSON in the texts, the same key in different
    // objects, keys that differ by case or by a blank, a value named as a key.
    {
        Leccio l = ambDos();
        // Braces, quotes and a doubled key inside string values are text, so a duplicate check
        // must not look into strings.
        l.objectes[0].parametres = { "{\"a\": 1, \"a\": 2}", "}", "[", "\\\"", "\"tipus\": ", "," };
        l.valorPausa = QStringLiteral("{");
        b.push_back({ "json_in_the_texts", [l] { return escriuLeccio(l); }, l });
    }
    b.push_back({ "same_key_in_other_objects",
        [] {
            // Repeated names in sibling or nested objects, names differing only by case or a
            // trailing blank, and a value spelled like a key are not duplicates.
            return afegeix("{",
                "\"extra\": [{\"a\": 1}, {\"a\": 2}], \"b\": {\"a\": {\"a\": 1}, \"b\": "
                "[{\"b\": 0}]}, \"A\": 0, \"a\": 0, \"a \": 0, \"valor\": \"valor\",");
        },
        ambDos() });
    b.push_back({ "thousands_of_keys", [] { return milersDeClaus(false); }, ambDos() });
    // A UTF-8 byte order mark before the JSON is accepted.
    b.push_back(
        { "byte_order_mark", [] { return "\xef\xbb\xbf" + escriuLeccio(ambDos()); }, ambDos() });
    return b;
}

class FitxerBo : public ::testing::TestWithParam<Bo>
{
};

TEST_P(FitxerBo, IsReadAsItsLesson)
{
    const auto r = llegeixLeccio(GetParam().fitxer());
    // On refusal the reader's message is shown and this case stops before comparing.
    if (const QString *error = std::get_if<QString>(&r))
        FAIL() << error->toStdString();
    EXPECT_TRUE(std::get<Leccio>(r) == GetParam().leccio);
}

// Named like the refused cases, so each nom here must also be a unique valid gtest name.
INSTANTIATE_TEST_SUITE_P(Tots, FitxerBo, ::testing::ValuesIn(bons()),
    [](const ::testing::TestParamInfo<Bo> &i) { return i.param.nom; });

} // namespace
