// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "leccio/leccio.h"

#include "sim/parametres.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <optional>
#include <tuple>
#include <type_traits>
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
// the read. `salts`: a line break is allowed (the notes' paragraphs).
qsizetype caracters(QStringView t, const QString &lloc, bool salts = false)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < t.size(); ++n)
        if (const char32_t c = caracter(t, i); refusat(c) && !(salts && c == u'\n'))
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
QString cadena(const QJsonValue &v, const QString &lloc, qsizetype &n, bool salts = false)
{
    if (!v.isString())
        throw Falla { QStringLiteral("%1 ha de ser un text entre cometes.").arg(lloc) };
    QString t = v.toString();
    n = caracters(t, lloc, salts);
    return t;
}

// A text that goes in a box: no longer than a box holds. `salts`: with line breaks (the notes).
QString text(const QJsonValue &v, const QString &lloc, bool salts = false)
{
    qsizetype n = 0;
    QString t = cadena(v, lloc, n, salts);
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

// "major.minor": every minor version of the majors read, whatever its length; the major read.
int comprovaVersio(const QJsonObject &arrel, int majorMaxim)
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
    const QStringView major = QStringView(versio).left(punt);
    const QString llegides = majorMaxim == versioMajorLeccio
        ? QStringLiteral("la versió %1.x").arg(versioMajorLeccio)
        : QStringLiteral("les versions %1.x a %2.x").arg(versioMajorLeccio).arg(majorMaxim);
    if (comparaNombres(major, QString::number(majorMaxim)) > 0)
        throw Falla { QStringLiteral("és de la versió %1 del format, i aquest programa llegeix "
                                     "%2; cal una versió de Velotrax més nova.")
                          .arg(mostrada, llegides) };
    if (comparaNombres(major, QString::number(versioMajorLeccio)) < 0)
        throw Falla { QStringLiteral("és de la versió %1 del format, una versió antiga que aquest "
                                     "programa no admet: només llegeix %2.")
                          .arg(mostrada, llegides) };
    return major.toInt();
}

// The JSON string whose opening quote is at p, decoded as QJsonDocument decodes it (an escape
// it does not know stands for the byte after the backslash); p moves past the closing quote.
QString textJson(const char *&p, const char *fi)
{
    QString r;
    const char *tros = ++p;
    for (; p < fi && *p != '"'; ++p) {
        if (*p != '\\')
            continue;
        r += QString::fromUtf8(tros, p - tros);
        if (++p == fi) {
            tros = p;
            break;
        }
        switch (*p) {
        case 'b':
            r += u'\b';
            break;
        case 'f':
            r += u'\f';
            break;
        case 'n':
            r += u'\n';
            break;
        case 'r':
            r += u'\r';
            break;
        case 't':
            r += u'\t';
            break;
        case 'u': {
            char16_t u = 0;
            for (int k = 0; k < 4 && p + 1 < fi; ++k) {
                const char h = *++p;
                u = static_cast<char16_t>(u * 16
                    + (h <= '9'        ? h - '0'
                            : h <= 'F' ? h - 'A' + 10
                                       : h - 'a' + 10));
            }
            r += QChar(u);
            break;
        }
        default:
            r += QChar(static_cast<uchar>(*p));
        }
        tros = p + 1;
    }
    r += QString::fromUtf8(tros, p - tros);
    if (p < fi)
        ++p;
    return r;
}

// Past the JSON string whose opening quote is at p, without decoding it.
void saltaText(const char *&p, const char *fi)
{
    for (++p; p < fi && *p != '"'; ++p)
        if (*p == '\\' && p + 1 < fi)
            ++p;
    if (p < fi)
        ++p;
}

// The first key that an object holds twice, with the way to it, as «objecte1.tipus» (an element
// of a list counted from 1, as «llista[2].clau»). QJsonDocument keeps one of the two and says
// nothing, so the bytes are read again, once and in order, after it has taken them as valid
// JSON: then only strings, braces, brackets and commas matter.
std::optional<QString> clauRepetida(const QByteArray &dades)
{
    struct Nivell
    {
        QString clauPare; // the key that holds it, in an object
        qsizetype elementPare = 0; // its place, from 1, in a list
        bool objecte = false;
        bool esperaClau = false; // the next string is a key
        qsizetype element = 1; // a list's element being read
        QString darreraClau;
        QSet<QString> claus;
    };
    std::vector<Nivell> pila;
    const char *p = dades.constData();
    const char *const fi = p + dades.size();
    while (p < fi) {
        const char c = *p;
        if (c == '"') {
            if (pila.empty() || !pila.back().objecte || !pila.back().esperaClau) {
                saltaText(p, fi);
                continue;
            }
            Nivell &n = pila.back();
            QString clau = textJson(p, fi);
            if (n.claus.contains(clau)) {
                QString cami;
                for (std::size_t k = 1; k < pila.size(); ++k) {
                    if (pila[k].elementPare > 0)
                        cami += QStringLiteral("[%1]").arg(pila[k].elementPare);
                    else
                        cami += (cami.isEmpty() ? QString() : QStringLiteral("."))
                            + pila[k].clauPare;
                }
                return (cami.isEmpty() ? QString() : cami + u'.') + clau;
            }
            n.claus.insert(clau);
            n.darreraClau = std::move(clau);
            n.esperaClau = false;
            continue;
        }
        if (c == '{' || c == '[') {
            Nivell nou;
            if (!pila.empty() && pila.back().objecte)
                nou.clauPare = pila.back().darreraClau;
            else if (!pila.empty())
                nou.elementPare = pila.back().element;
            nou.objecte = nou.esperaClau = c == '{';
            pila.push_back(std::move(nou));
        } else if (c == ',' && !pila.empty()) {
            if (pila.back().objecte)
                pila.back().esperaClau = true;
            else
                ++pila.back().element;
        } else if ((c == '}' || c == ']') && !pila.empty()) {
            pila.pop_back();
            if (pila.empty())
                break;
        }
        ++p;
    }
    return std::nullopt;
}

// A choice of a challenge by its name in the file, and back, from its table.
template<typename E> QString nomFitxer(E valor)
{
    return QString::fromUtf16(opcio(valor).fitxer);
}

template<typename E> E anomenat(const QJsonObject &o, const QString &clau, const QString &cami)
{
    const auto &taula = opcions(E {});
    std::array<QString, std::tuple_size_v<std::remove_cvref_t<decltype(taula)>>> noms;
    for (std::size_t n = 0; n < noms.size(); ++n)
        noms[n] = QString::fromUtf16(taula[n].fitxer);
    // `nom` gives a row of the table, or refuses the name.
    return *deFila<E>(nom(o, clau, cami, noms));
}

QJsonObject repte(const Repte &r)
{
    QJsonArray amaga;
    for (int k = 0; k < Repte::nAmagables; ++k)
        if (r.amaga[k])
            amaga.append(nomFitxer(Repte::Amagable(k)));
    QJsonObject o { { QStringLiteral("tipus"), nomFitxer(r.tipus) },
        { QStringLiteral("pregunta"), r.pregunta }, { QStringLiteral("objecte"), r.objecte },
        { QStringLiteral("amaga"), amaga } };
    // Written only when set: a teacher's lesson is the file it always was.
    if (r.alumne)
        o.insert(QStringLiteral("alumne"), true);
    if (r.tipus == Repte::Tipus::Prediccio) {
        QJsonObject moment { { QStringLiteral("tipus"), nomFitxer(r.moment) } };
        if (r.valorMoment)
            moment.insert(QStringLiteral("valor"), *r.valorMoment);
        o.insert(QStringLiteral("moment"), moment);
        o.insert(QStringLiteral("magnitud"), nomFitxer(r.magnitud));
        o.insert(QStringLiteral("tolerancia"), r.tolerancia);
        o.insert(QStringLiteral("percent"), r.percent);
        return o;
    }
    QJsonArray lliures;
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 6; ++k)
            if (r.caixesLliures[i][k])
                lliures.append(QJsonObject {
                    { QStringLiteral("objecte"), i + 1 }, { QStringLiteral("caixa"), k + 1 } });
    if (r.tipus == Repte::Tipus::Grafica) {
        o.insert(QStringLiteral("quantitat"), nomFitxer(r.quantitatGrafica));
        o.insert(QStringLiteral("durada"), r.duradaGrafica);
        o.insert(QStringLiteral("tolerancia"), r.tolerancia);
        // Never a percentage: written only should it be set, for the reader to refuse it.
        if (r.percent)
            o.insert(QStringLiteral("percent"), true);
        QJsonArray constants;
        for (double c : r.constantsObjectiu)
            constants.append(c);
        o.insert(QStringLiteral("objectiu"),
            QJsonObject { { QStringLiteral("tipus"), nomsTipus[r.tipusObjectiu] },
                { QStringLiteral("constants"), constants } });
        o.insert(QStringLiteral("caixesLliures"), lliures);
        return o;
    }
    QJsonObject diana { { QStringLiteral("tipus"), nomFitxer(r.diana) } };
    if (r.diana == Repte::Diana::Terra) {
        diana.insert(QStringLiteral("x1"), r.x1);
        diana.insert(QStringLiteral("x2"), r.x2);
    } else {
        diana.insert(QStringLiteral("x"), r.xDisc);
        diana.insert(QStringLiteral("y"), r.yDisc);
        diana.insert(QStringLiteral("radi"), r.radi);
    }
    o.insert(QStringLiteral("diana"), diana);
    o.insert(QStringLiteral("caixesLliures"), lliures);
    return o;
}

// A number of the file: a JSON number (never a text), finite.
double nombre(const QJsonObject &o, const QString &clau, const QString &cami)
{
    const QJsonValue v = valor(o, clau, cami);
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        throw Falla { QStringLiteral("la clau %1 ha de ser un nombre.").arg(on(cami + clau)) };
    return v.toDouble();
}

// A whole number of the file between 1 and `maxim`.
int enter(const QJsonObject &o, const QString &clau, const QString &cami, int maxim)
{
    const double v = nombre(o, clau, cami);
    if (v != std::floor(v) || v < 1 || v > maxim)
        throw Falla { QStringLiteral("la clau %1 ha de ser un nombre enter de l'1 al %2.")
                          .arg(on(cami + clau))
                          .arg(maxim) };
    return static_cast<int>(v);
}

// The boxes the student may change, each of an object the lesson shows and read by its type.
void llegeixLliures(const QJsonObject &o, const Leccio &l, Repte &r)
{
    const QString cami = QStringLiteral("repte.");
    const QJsonValue lliures = valor(o, QStringLiteral("caixesLliures"), cami);
    if (!lliures.isArray())
        throw Falla { QStringLiteral("la clau «repte.caixesLliures» ha de ser una llista.") };
    for (const QJsonValue &v : lliures.toArray()) {
        if (!v.isObject())
            throw Falla { QStringLiteral("cada element de «repte.caixesLliures» ha de ser un "
                                         "grup de claus entre { }.") };
        const QString camiC = QStringLiteral("repte.caixesLliures[].");
        const int i = enter(v.toObject(), QStringLiteral("objecte"), camiC, 2);
        const int k = enter(v.toObject(), QStringLiteral("caixa"), camiC, 6);
        if (i == 2 && !l.dosObjectes)
            throw Falla { QStringLiteral("una caixa lliure és de l'objecte 2, i la lliçó en "
                                         "mostra un.") };
        if (slotsParametres[l.objectes[i - 1].tipus][k - 1].etiqueta[0] == u'\0')
            throw Falla { QStringLiteral("la caixa %1 de l'objecte %2 és lliure, i el seu tipus "
                                         "de moviment no la fa servir.")
                              .arg(k)
                              .arg(i) };
        r.caixesLliures[i - 1][k - 1] = true;
    }
}

// The law of a challenge's graph: of a type with a law, the object's own (the student changes its
// boxes, never its type), its constants finite, 0 in the boxes the type does not read, and its
// curves finite over the whole graph; turning no faster than a run allows.
void llegeixObjectiu(const QJsonObject &o, const Leccio &l, Repte &r)
{
    const QJsonObject obj = subobjecte(o, QStringLiteral("objectiu"), QStringLiteral("repte."));
    const QString cami = QStringLiteral("repte.objectiu.");
    r.tipusObjectiu
        = static_cast<TipusMoviment>(nom(obj, QStringLiteral("tipus"), cami, nomsTipus));
    if (r.tipusObjectiu == Lliure)
        throw Falla { QStringLiteral("la corba objectiu no pot ser d'un moviment lliure: no té cap "
                                     "llei.") };
    const TipusMoviment tipus = l.objectes[r.objecte - 1].tipus;
    if (r.tipusObjectiu != tipus)
        throw Falla { QStringLiteral("la corba objectiu és d'un moviment «%1» i l'objecte %2 de "
                                     "la lliçó és «%3»: l'alumne no en pot canviar el tipus.")
                          .arg(nomsTipus[r.tipusObjectiu])
                          .arg(r.objecte)
                          .arg(nomsTipus[tipus]) };
    const QJsonValue c = valor(obj, QStringLiteral("constants"), cami);
    const auto noSonNombres = [] {
        return Falla { QStringLiteral(
            "la clau «repte.objectiu.constants» ha de ser una llista de 6 nombres.") };
    };
    if (!c.isArray() || c.toArray().size() != 6)
        throw noSonNombres();
    const QJsonArray constants = c.toArray();
    for (int k = 0; k < 6; ++k) {
        const QJsonValue v = constants[k];
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            throw noSonNombres();
        r.constantsObjectiu[k] = v.toDouble();
        if (*slotsParametres[tipus][k].etiqueta == u'\0' && r.constantsObjectiu[k] != 0)
            throw Falla { QStringLiteral("la constant %1 de la clau «repte.objectiu.constants» "
                                         "ha de ser 0: el moviment «%2» no la fa servir.")
                              .arg(k + 1)
                              .arg(nomsTipus[tipus]) };
    }
    // A run reads a faster uniform turn as 1 rad/s, and stops an accelerated one when it passes
    // the limit: such a curve could not be drawn by the run.
    const std::array<double, 6> &k = r.constantsObjectiu;
    const double d = r.duradaGrafica;
    if ((tipus == MCU && std::abs(k[3]) > limitVelocitatAngular)
        || (tipus == MCUA
            && std::max(std::abs(k[3]), std::abs(k[3] + k[5] * d)) > limitVelocitatAngular))
        throw Falla { QStringLiteral("la corba objectiu gira a més de %1 rad/s, el límit del "
                                     "moviment circular, abans del final de la gràfica.")
                          .arg(limitVelocitatAngular) };
    // Every quantity at evenly spread times from 0 to the end: constants so large that the curves
    // leave the numbers the program holds are refused here. A curve that would overflow only in a
    // sliver between two of these times is told when an attempt is judged: its gap has no value.
    constexpr int trams = 240;
    for (int n = 0; n <= trams; ++n)
        for (int q = 0; q < nombreEixos; ++q)
            if (!valorLlei(tipus, k, static_cast<Eix>(q), d * n / trams))
                throw Falla { QStringLiteral("la corba objectiu surt dels nombres que el programa "
                                             "representa: les constants de la clau "
                                             "«repte.objectiu.constants» són massa grans.") };
}

// Matching a graph: the quantity, the length of the graph, the tolerance in the quantity's unit,
// the target's law, and at least one box of the object that its type reads left free; the graphs
// never hidden, for they show the target.
void llegeixGrafica(const QJsonObject &o, const Leccio &l, Repte &r)
{
    const QString cami = QStringLiteral("repte.");
    r.quantitatGrafica = anomenat<Eix>(o, QStringLiteral("quantitat"), cami);
    if (r.quantitatGrafica == Eix::T)
        throw Falla { QStringLiteral("la clau «repte.quantitat» no pot ser «t»: la gràfica és "
                                     "d'una magnitud en funció del temps.") };
    r.duradaGrafica = nombre(o, QStringLiteral("durada"), cami);
    if (!(r.duradaGrafica > 0 && r.duradaGrafica <= duradaMaximaGrafica))
        throw Falla { QStringLiteral("la clau «repte.durada» ha de ser més gran que 0 s i com a "
                                     "molt de %1 s.")
                          .arg(duradaMaximaGrafica) };
    r.tolerancia = nombre(o, QStringLiteral("tolerancia"), cami);
    if (!(r.tolerancia > 0))
        throw Falla { QStringLiteral("la tolerància ha de ser més gran que 0.") };
    if (o.contains(QStringLiteral("percent")) && boolea(o, QStringLiteral("percent"), cami))
        throw Falla { QStringLiteral("la clau «repte.percent» ha de ser false: la tolerància "
                                     "d'una gràfica és en la unitat de la magnitud.") };
    llegeixObjectiu(o, l, r);
    if (r.amaga[Repte::Grafiques])
        throw Falla { QStringLiteral("un repte d'ajustar una gràfica no pot amagar les "
                                     "gràfiques: l'alumne no veuria la corba objectiu.") };
    llegeixLliures(o, l, r);
    const int i = r.objecte - 1;
    bool lliure = false;
    for (int k = 0; k < 6; ++k)
        lliure = lliure
            || (r.caixesLliures[i][k]
                && *slotsParametres[l.objectes[i].tipus][k].etiqueta != u'\0');
    if (!lliure)
        throw Falla { QStringLiteral("la clau «repte.caixesLliures» no deixa lliure cap caixa de "
                                     "l'objecte %1 que el seu tipus de moviment faci servir: "
                                     "l'alumne no podria canviar la corba.")
                          .arg(r.objecte) };
}

Repte llegeixRepte(const QJsonObject &arrel, const Leccio &l, int major)
{
    const QJsonObject o = subobjecte(arrel, QStringLiteral("repte"), QString());
    const QString cami = QStringLiteral("repte.");
    Repte r;
    r.tipus = anomenat<Repte::Tipus>(o, QStringLiteral("tipus"), cami);
    r.pregunta = text(valor(o, QStringLiteral("pregunta"), cami),
        QStringLiteral("la clau «repte.pregunta»"), true);
    r.objecte = enter(o, QStringLiteral("objecte"), cami, 2);
    if (r.objecte == 2 && !l.dosObjectes)
        throw Falla { QStringLiteral("el repte és sobre l'objecte 2, i la lliçó en mostra un.") };
    if (l.tempsInvertit)
        throw Falla { QStringLiteral("un repte necessita el temps endavant: la clau "
                                     "«tempsInvertit» ha de ser false.") };
    if (l.objectes[r.objecte - 1].tipus == Lliure)
        throw Falla { QStringLiteral("el repte és sobre l'objecte %1, que té moviment lliure: el "
                                     "seu camí no es pot saber per endavant.")
                          .arg(r.objecte) };
    const QJsonValue amaga = valor(o, QStringLiteral("amaga"), cami);
    if (!amaga.isArray())
        throw Falla { QStringLiteral("la clau «repte.amaga» ha de ser una llista de textos.") };
    for (const QJsonValue &v : amaga.toArray()) {
        const QJsonObject un { { QStringLiteral("amaga"), v } };
        r.amaga[anomenat<Repte::Amagable>(un, QStringLiteral("amaga"), cami)] = true;
    }
    // Optional: a lesson for students.
    if (o.contains(QStringLiteral("alumne")))
        r.alumne = boolea(o, QStringLiteral("alumne"), cami);
    if (r.tipus == Repte::Tipus::Grafica) {
        if (major < versioMajorGrafiques)
            throw Falla { QStringLiteral("la clau «repte.tipus» té el valor «%1», que és de la "
                                         "versió %2.0 del format o d'una de més nova.")
                              .arg(nomFitxer(r.tipus))
                              .arg(versioMajorGrafiques) };
        llegeixGrafica(o, l, r);
        return r;
    }
    if (r.tipus == Repte::Tipus::Prediccio) {
        const QJsonObject m = subobjecte(o, QStringLiteral("moment"), cami);
        const QString camiM = QStringLiteral("repte.moment.");
        r.moment = anomenat<Repte::Moment>(m, QStringLiteral("tipus"), camiM);
        const bool ambValor = m.contains(QStringLiteral("valor"));
        if (ambValor)
            r.valorMoment = nombre(m, QStringLiteral("valor"), camiM);
        if (r.moment == Repte::Moment::AlturaMaxima && ambValor)
            throw Falla { QStringLiteral("el moment «alturaMaxima» no porta cap valor.") };
        if (!ambValor && r.moment != Repte::Moment::AlturaMaxima
            && r.moment != Repte::Moment::TornaAltura)
            throw Falla { QStringLiteral("hi falta la clau «repte.moment.valor».") };
        if (r.moment == Repte::Moment::Temps && !(*r.valorMoment > 0))
            throw Falla { QStringLiteral("el temps del moment ha de ser més gran que 0 s.") };
        r.magnitud = anomenat<Repte::Magnitud>(o, QStringLiteral("magnitud"), cami);
        if (r.magnitud == Repte::Magnitud::Distancia && !l.dosObjectes)
            throw Falla { QStringLiteral("la distància entre els objectes demana dos objectes.") };
        if (r.magnitud == Repte::Magnitud::Distancia && l.objectes[2 - r.objecte].tipus == Lliure)
            throw Falla { QStringLiteral("la distància entre els objectes no es pot saber per "
                                         "endavant si un té moviment lliure.") };
        r.tolerancia = nombre(o, QStringLiteral("tolerancia"), cami);
        if (!(r.tolerancia > 0))
            throw Falla { QStringLiteral("la tolerància ha de ser més gran que 0.") };
        r.percent = boolea(o, QStringLiteral("percent"), cami);
        return r;
    }
    const QJsonObject d = subobjecte(o, QStringLiteral("diana"), cami);
    const QString camiD = QStringLiteral("repte.diana.");
    r.diana = anomenat<Repte::Diana>(d, QStringLiteral("tipus"), camiD);
    if (r.diana == Repte::Diana::Terra) {
        r.x1 = nombre(d, QStringLiteral("x1"), camiD);
        r.x2 = nombre(d, QStringLiteral("x2"), camiD);
        if (!(r.x1 < r.x2))
            throw Falla { QStringLiteral("el tram de terra de la diana ha d'anar d'una x a una x "
                                         "més gran.") };
    } else {
        r.xDisc = nombre(d, QStringLiteral("x"), camiD);
        r.yDisc = nombre(d, QStringLiteral("y"), camiD);
        r.radi = nombre(d, QStringLiteral("radi"), camiD);
        if (!(r.radi > 0))
            throw Falla { QStringLiteral("el radi de la diana ha de ser més gran que 0 m.") };
    }
    llegeixLliures(o, l, r);
    bool cap = true;
    for (const auto &o2 : r.caixesLliures)
        for (bool b : o2)
            cap = cap && !b;
    if (cap)
        throw Falla { QStringLiteral("una diana necessita alguna caixa que l'alumne pugui "
                                     "canviar.") };
    return r;
}

// The quantities of the six graphs and the length of a sketch, each optional.
void llegeixGrafiques(const QJsonObject &arrel, Leccio &l)
{
    const QJsonObject g = subobjecte(arrel, QStringLiteral("grafiques"), QString());
    const QString cami = QStringLiteral("grafiques.");
    if (g.contains(QStringLiteral("eixos"))) {
        const QJsonValue v = g.value(QStringLiteral("eixos"));
        if (!v.isArray() || v.toArray().size() != int(l.eixosGrafiques.size()))
            throw Falla { QStringLiteral("la clau «grafiques.eixos» ha de ser una llista de %1 "
                                         "parells de magnituds, com [\"y\", \"t\"].")
                              .arg(l.eixosGrafiques.size()) };
        const QJsonArray eixos = v.toArray();
        for (qsizetype n = 0; n < eixos.size(); ++n) {
            const QString element = QStringLiteral("eixos[%1]").arg(n + 1);
            if (!eixos[n].isArray() || eixos[n].toArray().size() != 2)
                throw Falla { QStringLiteral("la clau %1 ha de ser un parell de magnituds, com "
                                             "[\"y\", \"t\"].")
                                  .arg(on(cami + element)) };
            const QJsonArray parell = eixos[n].toArray();
            // Each name read as a key of its own, so that a refusal says which.
            const auto eix = [&](int k) {
                const QString clau = element + QStringLiteral("[%1]").arg(k + 1);
                return anomenat<Eix>(QJsonObject { { clau, parell[k] } }, clau, cami);
            };
            const std::pair<Eix, Eix> p { eix(0), eix(1) };
            if (p.first == p.second)
                throw Falla { QStringLiteral("la clau %1 posa «%2» als dos eixos de la gràfica.")
                                  .arg(on(cami + element), nomFitxer(p.first)) };
            l.eixosGrafiques[n] = p;
        }
    }
    if (g.contains(QStringLiteral("duradaEsbos"))) {
        const double d = nombre(g, QStringLiteral("duradaEsbos"), cami);
        if (!(d > 0 && d <= duradaMaximaGrafica))
            throw Falla { QStringLiteral("la clau «grafiques.duradaEsbos» ha de ser més gran que "
                                         "0 s i com a molt de %1 s.")
                              .arg(duradaMaximaGrafica) };
        l.duradaEsbos = d;
    }
}

} // namespace

QByteArray escriuLeccio(const Leccio &l)
{
    const bool notes = !l.notesTitol.isEmpty() || !l.notesText.isEmpty();
    const bool eixos = l.eixosGrafiques != eixosGrafiquesPerDefecte;
    const bool grafiques = eixos || l.duradaEsbos;
    const int major = grafiques || (l.repte && l.repte->tipus == Repte::Tipus::Grafica)
        ? versioMajorGrafiques
        : l.repte ? versioMajorRepte
                  : versioMajorLeccio;
    // Every reader of a newer major version knows the notes.
    const int menor = major > versioMajorLeccio || !notes ? versioMenorLeccio : versioMenorNotes;
    QJsonObject arrel {
        { QStringLiteral("format"), marca },
        { QStringLiteral("versio"), QStringLiteral("%1.%2").arg(major).arg(menor) },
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
    if (notes)
        arrel.insert(QStringLiteral("notes"),
            QJsonObject { { QStringLiteral("titol"), l.notesTitol },
                { QStringLiteral("text"), l.notesText } });
    if (l.repte)
        arrel.insert(QStringLiteral("repte"), repte(*l.repte));
    // Written only when not the program's own: a lesson without them is the file it always was.
    if (grafiques) {
        QJsonObject g;
        if (eixos) {
            QJsonArray parells;
            for (const auto &[vertical, horitzontal] : l.eixosGrafiques)
                parells.append(QJsonArray { nomFitxer(vertical), nomFitxer(horitzontal) });
            g.insert(QStringLiteral("eixos"), parells);
        }
        if (l.duradaEsbos)
            g.insert(QStringLiteral("duradaEsbos"), *l.duradaEsbos);
        arrel.insert(QStringLiteral("grafiques"), g);
    }
    return QJsonDocument(arrel).toJson(QJsonDocument::Indented);
}

std::variant<Leccio, QString> llegeixLeccio(const QByteArray &dades, int versioMajorMaxima)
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
        if (const std::optional<QString> cami = clauRepetida(dades))
            throw Falla {
                QStringLiteral("la clau %1 està repetida.").arg(on(perMostrar(*cami, 120, true)))
            };
        const int major = comprovaVersio(arrel, versioMajorMaxima);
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
        // The teacher's notes, from version 1.1 on; optional.
        if (arrel.contains(QStringLiteral("notes"))) {
            const QJsonObject notes = subobjecte(arrel, QStringLiteral("notes"), QString());
            l.notesTitol = text(valor(notes, QStringLiteral("titol"), QStringLiteral("notes.")),
                QStringLiteral("la clau «notes.titol»"));
            l.notesText = text(valor(notes, QStringLiteral("text"), QStringLiteral("notes.")),
                QStringLiteral("la clau «notes.text»"), true);
        }
        // The challenge makes the file of the next major version; a 1.x file's "repte", if any,
        // is a key that version does not know, and so is a 2.x file's "grafiques". A 3.x file
        // has the graphs of its own, or a graph to match, and a challenge when it has a key
        // "repte".
        if (major >= versioMajorGrafiques) {
            const bool grafiques = arrel.contains(QStringLiteral("grafiques"));
            if (grafiques)
                llegeixGrafiques(arrel, l);
            if (arrel.contains(QStringLiteral("repte")))
                l.repte = llegeixRepte(arrel, l, major);
            if (!grafiques && !(l.repte && l.repte->tipus == Repte::Tipus::Grafica))
                throw Falla { QStringLiteral("hi falta la clau «grafiques».") };
        } else if (major >= versioMajorRepte) {
            l.repte = llegeixRepte(arrel, l, major);
        }
        return l;
    } catch (const Falla &f) {
        return QStringLiteral("La lliçó no es pot obrir: ") + f.text;
    }
}
