// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "leccio/leccio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <optional>
#include <vector>

namespace {

const QString marca = QStringLiteral("velotrax-leccio");

const std::array<QString, 6> nomsTipus
    = { QStringLiteral("MRU"), QStringLiteral("MUA"), QStringLiteral("MCU"), QStringLiteral("MCUA"),
          QStringLiteral("MVHS"), QStringLiteral("lliure") };
const std::array<QString, 4> nomsValors = { QStringLiteral("cap"), QStringLiteral("posicio"),
    QStringLiteral("velocitat"), QStringLiteral("acceleracio") };
const std::array<QString, 5> nomsPausa = { QStringLiteral("cap"), QStringLiteral("t"),
    QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("vy") };

QString nomPausa(VariablePausa v)
{
    switch (v) {
    case VariablePausa::Temps:
        return nomsPausa[1];
    case VariablePausa::X:
        return nomsPausa[2];
    case VariablePausa::Y:
        return nomsPausa[3];
    case VariablePausa::Vy:
        return nomsPausa[4];
    case VariablePausa::Res:
        break;
    }
    return nomsPausa[0];
}

const VariablePausa variablesPausa[5] = { VariablePausa::Res, VariablePausa::Temps,
    VariablePausa::X, VariablePausa::Y, VariablePausa::Vy };

QJsonObject objecte(const ObjecteLeccio &o)
{
    QJsonArray parametres;
    for (const QString &p : o.parametres)
        parametres.append(p);
    return QJsonObject { { QStringLiteral("tipus"), nomsTipus[o.tipus] },
        { QStringLiteral("parametres"), parametres }, { QStringLiteral("posicio"), o.posicio },
        { QStringLiteral("velocitat"), o.velocitat },
        { QStringLiteral("acceleracio"), o.acceleracio } };
}

// The failure of a read: what is wrong and where, for the message the user sees.
struct Falla
{
    QString text;
};

QString on(const QString &cami)
{
    return QStringLiteral("«%1»").arg(cami);
}

QJsonValue valor(const QJsonObject &o, const QString &clau, const QString &cami)
{
    const QJsonValue v = o.value(clau);
    if (v.isUndefined())
        throw Falla { QStringLiteral("hi falta la clau %1.").arg(on(cami + clau)) };
    return v;
}

bool boolea(const QJsonObject &o, const QString &clau, const QString &cami)
{
    const QJsonValue v = valor(o, clau, cami);
    if (!v.isBool())
        throw Falla { QStringLiteral("la clau %1 ha de ser true o false.").arg(on(cami + clau)) };
    return v.toBool();
}

// The characters no text of a lesson may hold: the C0 and C1 controls and DEL, an unpaired
// surrogate, the line and paragraph separators, and the bidirectional embeddings, overrides and
// isolates, which would turn the text around them in the boxes and the messages.
bool refusat(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0xd800 && c <= 0xdfff) || c == 0x2028
        || c == 0x2029 || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

// The character (code point) of t at i, a surrogate pair read as one; i moves past it. An
// unpaired surrogate is returned as it is.
char32_t caracter(QStringView t, qsizetype &i)
{
    const QChar c = t[i++];
    if (c.isHighSurrogate() && i < t.size() && t[i].isLowSurrogate())
        return QChar::surrogateToUcs4(c, t[i++]);
    return c.unicode();
}

// The characters of t as a user counts them, one for each code point; a refused character stops
// the read.
qsizetype caracters(QStringView t, const QString &lloc)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < t.size(); ++n)
        if (refusat(caracter(t, i)))
            throw Falla { QStringLiteral("%1 conté caràcters de control.").arg(lloc) };
    return n;
}

// A text taken from the file as a message shows it: a refused character becomes U+FFFD, and a
// long text keeps its first (or its last) characters, with "…" for the rest.
QString perMostrar(QStringView t, qsizetype maxim, bool final = false)
{
    std::vector<char32_t> c;
    for (qsizetype i = 0; i < t.size();) {
        const char32_t u = caracter(t, i);
        c.push_back(refusat(u) ? U'\ufffd' : u);
    }
    const qsizetype n = static_cast<qsizetype>(c.size());
    if (n <= maxim)
        return QString::fromUcs4(c.data(), n);
    if (final)
        return u'…' + QString::fromUcs4(c.data() + n - maxim, maxim);
    return QString::fromUcs4(c.data(), maxim) + u'…';
}

// A text value of the file with its characters checked, and how many there are in n.
QString cadena(const QJsonValue &v, const QString &lloc, qsizetype &n)
{
    if (!v.isString())
        throw Falla { QStringLiteral("%1 ha de ser un text entre cometes.").arg(lloc) };
    QString t = v.toString();
    n = caracters(t, lloc);
    return t;
}

// A text that goes in a box: no longer than a box holds.
QString text(const QJsonValue &v, const QString &lloc)
{
    qsizetype n = 0;
    QString t = cadena(v, lloc, n);
    if (n > textMaximLeccio)
        throw Falla { QStringLiteral("%1 té %2 caràcters i un quadre en pot tenir %3 com a molt.")
                          .arg(lloc)
                          .arg(n)
                          .arg(textMaximLeccio) };
    return t;
}

template<std::size_t N>
int nom(const QJsonObject &o, const QString &clau, const QString &cami,
    const std::array<QString, N> &noms)
{
    const QString t = text(valor(o, clau, cami), QStringLiteral("la clau ") + on(cami + clau));
    for (std::size_t n = 0; n < N; ++n)
        if (noms[n] == t)
            return static_cast<int>(n);
    QStringList valids;
    for (const QString &v : noms)
        valids << QStringLiteral("«%1»").arg(v);
    throw Falla { QStringLiteral("la clau %1 té el valor desconegut «%2» (valors possibles: %3).")
                      .arg(on(cami + clau), t, valids.join(QStringLiteral(", "))) };
}

QJsonObject subobjecte(const QJsonObject &o, const QString &clau, const QString &cami)
{
    const QJsonValue v = valor(o, clau, cami);
    if (!v.isObject())
        throw Falla {
            QStringLiteral("la clau %1 ha de ser un grup de claus entre { }.").arg(on(cami + clau))
        };
    return v.toObject();
}

ObjecteLeccio llegeixObjecte(const QJsonObject &arrel, const QString &clau)
{
    const QJsonObject o = subobjecte(arrel, clau, QString());
    const QString cami = clau + u'.';
    ObjecteLeccio r;
    r.tipus = static_cast<TipusMoviment>(nom(o, QStringLiteral("tipus"), cami, nomsTipus));
    const QJsonValue p = valor(o, QStringLiteral("parametres"), cami);
    if (!p.isArray() || p.toArray().size() != 6)
        throw Falla { QStringLiteral("la clau %1 ha de ser una llista de 6 textos.")
                          .arg(on(cami + QStringLiteral("parametres"))) };
    const QJsonArray llista = p.toArray();
    for (int k = 0; k < 6; ++k)
        r.parametres[k] = text(llista[k],
            QStringLiteral("el paràmetre %1 de %2")
                .arg(k + 1)
                .arg(on(cami + QStringLiteral("parametres"))));
    r.posicio = boolea(o, QStringLiteral("posicio"), cami);
    r.velocitat = boolea(o, QStringLiteral("velocitat"), cami);
    r.acceleracio = boolea(o, QStringLiteral("acceleracio"), cami);
    return r;
}

// A number of a version: ASCII digits only, with no sign, no blank and no leading zero.
bool nombreVersio(QStringView s)
{
    if (s.isEmpty() || (s.size() > 1 && s.front() == u'0'))
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Two numbers of a version compared as texts, so that none is too long to compare: below zero,
// zero or above zero as a is smaller than b, the same or greater.
int comparaNombres(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// "major.minor": every minor version of our major is read, whatever its length.
void comprovaVersio(const QJsonObject &arrel)
{
    const QString lloc = QStringLiteral("la clau «versio»");
    qsizetype n = 0;
    const QString versio = cadena(valor(arrel, QStringLiteral("versio"), QString()), lloc, n);
    const QString mostrada = perMostrar(versio, 40);
    const qsizetype punt = versio.indexOf(u'.');
    if (punt < 0 || !nombreVersio(QStringView(versio).left(punt))
        || !nombreVersio(QStringView(versio).mid(punt + 1)))
        throw Falla {
            QStringLiteral("%1 ha de tenir la forma «1.0», no «%2».").arg(lloc, mostrada)
        };
    const int c
        = comparaNombres(QStringView(versio).left(punt), QString::number(versioMajorLeccio));
    if (c > 0)
        throw Falla { QStringLiteral("és de la versió %1 del format, i aquest programa llegeix "
                                     "la versió %2.x; cal una versió de Velotrax més nova.")
                          .arg(mostrada)
                          .arg(versioMajorLeccio) };
    if (c < 0)
        throw Falla { QStringLiteral("és de la versió %1 del format, una versió antiga que aquest "
                                     "programa no admet: només llegeix la versió %2.x.")
                          .arg(mostrada)
                          .arg(versioMajorLeccio) };
}

} // namespace

QByteArray escriuLeccio(const Leccio &l)
{
    const QJsonObject arrel {
        { QStringLiteral("format"), marca },
        { QStringLiteral("versio"),
            QStringLiteral("%1.%2").arg(versioMajorLeccio).arg(versioMenorLeccio) },
        { QStringLiteral("objectes"), l.dosObjectes ? 2 : 1 },
        { QStringLiteral("objecte1"), objecte(l.objectes[0]) },
        { QStringLiteral("objecte2"), objecte(l.objectes[1]) },
        { QStringLiteral("valors"), nomsValors[static_cast<int>(l.valors)] },
        { QStringLiteral("components"), l.components },
        { QStringLiteral("traca"), l.traca },
        { QStringLiteral("centraEixos"), l.centra },
        { QStringLiteral("cambraLenta"), l.cambraLenta },
        { QStringLiteral("tempsInvertit"), l.tempsInvertit },
        { QStringLiteral("pausa"),
            QJsonObject { { QStringLiteral("variable"), nomPausa(l.pausa) },
                { QStringLiteral("valor"), l.valorPausa } } },
    };
    return QJsonDocument(arrel).toJson(QJsonDocument::Indented);
}

std::variant<Leccio, QString> llegeixLeccio(const QByteArray &dades)
{
    if (dades.size() > midaMaximaLeccio)
        return QStringLiteral("El fitxer és massa gran per a ser una lliçó de Velotrax (més de "
                              "%1 bytes).")
            .arg(midaMaximaLeccio);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(dades, &error);
    if (error.error != QJsonParseError::NoError) {
        // Where the text stops making sense, as a line and a column.
        const QByteArray abans = dades.left(error.offset);
        const qsizetype linia = abans.count('\n') + 1;
        const qsizetype columna = error.offset - (abans.lastIndexOf('\n') + 1) + 1;
        return QStringLiteral("El fitxer no és una lliçó de Velotrax: no és un document JSON "
                              "vàlid (línia %1, columna %2: %3).")
            .arg(linia)
            .arg(columna)
            .arg(error.errorString());
    }
    if (!doc.isObject() || doc.object().value(QStringLiteral("format")).toString() != marca)
        return QStringLiteral("El fitxer no és una lliçó de Velotrax: no hi ha la clau «format» "
                              "amb el valor «%1».")
            .arg(marca);
    const QJsonObject arrel = doc.object();
    try {
        comprovaVersio(arrel);
        Leccio l;
        const QJsonValue n = valor(arrel, QStringLiteral("objectes"), QString());
        if (n != QJsonValue(1) && n != QJsonValue(2))
            throw Falla { QStringLiteral("la clau «objectes» ha de ser 1 o 2.") };
        l.dosObjectes = n == QJsonValue(2);
        l.objectes[0] = llegeixObjecte(arrel, QStringLiteral("objecte1"));
        l.objectes[1] = llegeixObjecte(arrel, QStringLiteral("objecte2"));
        l.valors
            = static_cast<ModeValors>(nom(arrel, QStringLiteral("valors"), QString(), nomsValors));
        l.components = boolea(arrel, QStringLiteral("components"), QString());
        l.traca = boolea(arrel, QStringLiteral("traca"), QString());
        l.centra = boolea(arrel, QStringLiteral("centraEixos"), QString());
        l.cambraLenta = boolea(arrel, QStringLiteral("cambraLenta"), QString());
        l.tempsInvertit = boolea(arrel, QStringLiteral("tempsInvertit"), QString());
        const QJsonObject pausa = subobjecte(arrel, QStringLiteral("pausa"), QString());
        l.pausa = variablesPausa[nom(
            pausa, QStringLiteral("variable"), QStringLiteral("pausa."), nomsPausa)];
        l.valorPausa = text(valor(pausa, QStringLiteral("valor"), QStringLiteral("pausa.")),
            QStringLiteral("la clau «pausa.valor»"));
        return l;
    } catch (const Falla &f) {
        return QStringLiteral("La lliçó no es pot obrir: ") + f.text;
    }
}
