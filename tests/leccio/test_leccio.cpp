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

Leccio llegeix(const QByteArray &dades)
{
    const auto r = llegeixLeccio(dades);
    if (const QString *e = std::get_if<QString>(&r)) {
        ADD_FAILURE() << e->toStdString();
        return {};
    }
    return std::get<Leccio>(r);
}

Leccio ambDos()
{
    Leccio l;
    l.dosObjectes = true;
    l.objectes[0] = { MUA, { "0", "80", "30", "0", "0", "-9,8" }, false, false, true };
    l.objectes[1] = { MVHS, { "0", "0", "50", "0", "0,5", "0" }, true, true, false };
    l.valors = ModeValors::Velocitat;
    l.traca = true;
    return l;
}

TEST(Leccio, EveryFieldReadsBackAsWritten)
{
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
        l.objectes[0].parametres[0] = QString(textMaximLeccio, u'9');
        casos.push_back(l);
    }
    for (const Leccio &l : casos)
        EXPECT_EQ(llegeix(escriuLeccio(l)), l);
}

TEST(Leccio, TheFileIsReadableTextWithItsVersion)
{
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
    QJsonObject o = QJsonDocument::fromJson(escriuLeccio(ambDos())).object();
    o[QStringLiteral("versio")] = QStringLiteral("1.7");
    o[QStringLiteral("color")] = QStringLiteral("blau");
    QJsonObject u = o[QStringLiteral("objecte1")].toObject();
    u[QStringLiteral("massa")] = 3;
    o[QStringLiteral("objecte1")] = u;
    EXPECT_EQ(llegeix(QJsonDocument(o).toJson()), ambDos());
}

// The lesson the README shows: "MRUA vs Tir Parabòlic" with a pause at t = 2 s.
TEST(Leccio, TheDocumentedExampleIsALesson)
{
    QFile f(QStringLiteral(VELOTRAX_EXEMPLE_LECCIO));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    Leccio esperada = ambDos();
    esperada.objectes[1] = { MUA, { "0", "80", "0", "0", "0", "-9,8" }, false, false, true };
    esperada.pausa = VariablePausa::Temps;
    esperada.valorPausa = QStringLiteral("2");
    EXPECT_EQ(llegeix(f.readAll()), esperada);
}

struct Dolent
{
    const char *nom;
    std::function<QByteArray()> fitxer;
    const char *motiu; // a part of the message
};

void PrintTo(const Dolent &d, std::ostream *os)
{
    *os << d.nom;
}

// The good file with one change made to its JSON.
QByteArray canvia(const std::function<void(QJsonObject &)> &canvi)
{
    QJsonObject o = QJsonDocument::fromJson(escriuLeccio(ambDos())).object();
    canvi(o);
    return QJsonDocument(o).toJson();
}

void canviaObjecte1(QJsonObject &o, const QString &clau, const QJsonValue &v)
{
    QJsonObject u = o[QStringLiteral("objecte1")].toObject();
    if (v.isUndefined())
        u.remove(clau);
    else
        u[clau] = v;
    o[QStringLiteral("objecte1")] = u;
}

const Dolent dolents[] = {
    { "empty", [] { return QByteArray(); }, "no és un document JSON vàlid" },
    { "plain_text", [] { return QByteArray("Lliçó de dijous\n"); },
        "no és un document JSON vàlid (línia 1, columna" },
    { "binary", [] { return QByteArray("\x00\xff\xfe\x01\x89PNG\r\n", 10); },
        "no és un document JSON vàlid" },
    { "truncated", [] { return escriuLeccio(ambDos()).left(200); },
        "no és un document JSON vàlid (línia" },
    { "not_a_lesson", [] { return QByteArray("{\"nom\": \"x\"}"); }, "no hi ha la clau «format»" },
    { "array", [] { return QByteArray("[1, 2]"); }, "no hi ha la clau «format»" },
    { "newer_major",
        [] {
            return canvia(
                [](QJsonObject &o) { o[QStringLiteral("versio")] = QStringLiteral("2.0"); });
        },
        "és de la versió 2.0 del format" },
    { "bad_version",
        [] {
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
            return canvia(
                [](QJsonObject &o) { o[QStringLiteral("traca")] = QStringLiteral("si"); });
        },
        "«traca» ha de ser true o false" },
    { "wrong_kind_parameter",
        [] {
            return canvia([](QJsonObject &o) {
                canviaObjecte1(o, QStringLiteral("parametres"), QJsonArray { 1, 2, 3, 4, 5, 6 });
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
            return canvia(
                [](QJsonObject &o) { o[QStringLiteral("valors")] = QStringLiteral("massa"); });
        },
        "«valors» té el valor desconegut «massa»" },
    { "too_big", [] { return QByteArray(midaMaximaLeccio + 1, ' '); }, "massa gran" },
};

class FitxerDolent : public ::testing::TestWithParam<Dolent>
{
};

TEST_P(FitxerDolent, IsRefusedWithItsReason)
{
    const auto r = llegeixLeccio(GetParam().fitxer());
    const QString *error = std::get_if<QString>(&r);
    ASSERT_TRUE(error) << "read as a lesson";
    EXPECT_TRUE(error->contains(QString::fromUtf8(GetParam().motiu))) << error->toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tots, FitxerDolent, ::testing::ValuesIn(dolents),
    [](const ::testing::TestParamInfo<Dolent> &i) { return std::string(i.param.nom); });

} // namespace
