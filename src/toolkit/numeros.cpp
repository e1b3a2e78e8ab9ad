// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/numeros.h"

#include <QLocale>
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

} // namespace

std::optional<double> convertNombre(const QString &text)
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

double nombreInicial(const QString &text)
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
