// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "fisica/numeros.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <limits>

namespace {

bool esDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool esBlanc(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The longest number at the start of `text` from position i: sign, digits, a comma or point
// with more digits, an exponent. Writes it in C form into `ascii` and returns where it ends;
// returns i itself when there is no number there.
qsizetype escaneja(const QString &text, qsizetype i, std::string &ascii)
{
    const qsizetype inici = i, n = text.size();
    ascii.clear();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ascii.push_back(static_cast<char>(text[i++].unicode()));
    qsizetype digits = 0;
    for (; i < n && esDigit(text[i]); ++i, ++digits)
        ascii.push_back(static_cast<char>(text[i].unicode()));
    if (i < n && (text[i] == u'.' || text[i] == u',')) {
        qsizetype j = i + 1, fraccio = 0;
        std::string decimals = ".";
        for (; j < n && esDigit(text[j]); ++j, ++fraccio)
            decimals.push_back(static_cast<char>(text[j].unicode()));
        if (digits + fraccio > 0) {
            ascii += decimals;
            digits += fraccio;
            i = j;
        }
    }
    if (digits == 0)
        return inici;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exp = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exp.push_back(static_cast<char>(text[j++].unicode()));
        const qsizetype digitsExp = j;
        for (; j < n && esDigit(text[j]); ++j)
            exp.push_back(static_cast<char>(text[j].unicode()));
        if (j > digitsExp) {
            ascii += exp;
            i = j;
        }
    }
    return i;
}

// The last long texts read and what they read as. A box's text is read at every computation of
// its law (a tick, or tens of thousands of times for a challenge's answer), and a text may be
// 32,767 characters long: each distinct text is converted once. A text shared with an entry
// (the same characters in memory, as a box hands out its text) is found without comparing it.
template<typename Valor> class Memoria
{
public:
    template<typename Lectura> Valor llegeix(const QString &text, Lectura lectura)
    {
        if (text.size() < llargMinim)
            return lectura(text);
        for (const Entrada &e : m_entrades)
            if (e.text.size() == text.size() && e.text.constData() == text.constData())
                return e.valor;
        for (const Entrada &e : m_entrades)
            if (e.text == text)
                return e.valor;
        const Valor v = lectura(text);
        m_entrades[m_seguent] = { text, v };
        m_seguent = (m_seguent + 1) % m_entrades.size();
        return v;
    }

private:
    // Shorter texts are read faster than they are looked up.
    static constexpr qsizetype llargMinim = 48;
    struct Entrada
    {
        QString text;
        Valor valor {};
    };
    // Twelve boxes and the red pause box, with room to spare.
    std::array<Entrada, 16> m_entrades {};
    std::size_t m_seguent = 0;
};

std::optional<double> converteix(const QString &text)
{
    qsizetype i = 0, n = text.size();
    while (i < n && esBlanc(text[i]))
        ++i;
    while (n > i && esBlanc(text[n - 1]))
        --n;
    std::string ascii;
    if (i == n || escaneja(text, i, ascii) != n)
        return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(QLatin1StringView(ascii.data(), ascii.size()), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double llegeixInicial(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && esBlanc(text[i]))
        ++i;
    std::string ascii;
    if (escaneja(text, i, ascii) == i)
        return 0;
    bool ok = false;
    const double v = QLocale::c().toDouble(QLatin1StringView(ascii.data(), ascii.size()), &ok);
    // A number too large to hold reads as the largest one of its sign.
    if (std::isinf(v) || (!ok && std::abs(v) > 1))
        return std::copysign(std::numeric_limits<double>::max(), ascii[0] == '-' ? -1 : 1);
    return ok && std::isfinite(v) ? v : 0;
}

} // namespace

std::optional<double> convertNombre(const QString &text)
{
    thread_local Memoria<std::optional<double>> memoria;
    return memoria.llegeix(text, converteix);
}

double nombreInicial(const QString &text)
{
    thread_local Memoria<double> memoria;
    return memoria.llegeix(text, llegeixInicial);
}

QString formata(double v)
{
    return formata(v, 1);
}

QString formata(double v, int decimals)
{
    QLocale ca(QLocale::Catalan, QLocale::Spain);
    ca.setNumberOptions(QLocale::OmitGroupSeparator);
    return ca.toString(v, 'f', decimals);
}

QString formataLlegible(double v, int decimals, bool petits)
{
    const double a = std::abs(v);
    const bool gran = a >= 1e15;
    const bool petit = petits && v != 0 && a < 0.5 * std::pow(10.0, -decimals);
    if (!std::isfinite(v) || !(gran || petit))
        return formata(v, decimals);
    QLocale ca(QLocale::Catalan, QLocale::Spain);
    ca.setNumberOptions(QLocale::OmitGroupSeparator);
    // The fewest significant digits, up to 15, that give the same number back.
    QString text;
    for (int xifres = 1; xifres <= 15; ++xifres) {
        text = ca.toString(v, 'g', xifres);
        if (xifres == 15 || ca.toDouble(text) == v)
            break;
    }
    return text;
}

std::string textNombre(double v)
{
    if (v == 0)
        return " 0 ";
    QLocale ca(QLocale::Catalan, QLocale::Spain);
    ca.setNumberOptions(QLocale::OmitGroupSeparator);
    std::string text(v < 0 ? 0 : 1, ' ');
    text.append(ca.toString(v, 'g', 7).toStdString());
    text.push_back(' ');
    return text;
}
