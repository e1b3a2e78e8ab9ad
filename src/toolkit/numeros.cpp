#include "toolkit/numeros.h"

#include "toolkit/llenc.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

std::optional<double> llegeixC(const QString &ascii)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(ascii, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool esDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<double> convertNombre(const QString &text)
{
    static const QRegularExpression forma(
        QStringLiteral(R"(^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?$)"));
    const QString t = text.trimmed();
    if (!forma.match(t).hasMatch())
        return std::nullopt;
    QString ascii = t;
    ascii.replace(u',', u'.');
    return llegeixC(ascii);
}

double nombreInicial(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    QString ascii;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ascii += text[i++];
    qsizetype digits = 0;
    while (i < n && esDigit(text[i])) {
        ascii += text[i++];
        ++digits;
    }
    if (i < n && (text[i] == u'.' || text[i] == u',')) {
        qsizetype j = i + 1;
        QString fraccio;
        while (j < n && esDigit(text[j]))
            fraccio += text[j++];
        if (digits > 0 || !fraccio.isEmpty()) {
            ascii += u'.' + fraccio;
            digits += fraccio.size();
            i = j;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exp += text[j++];
        const qsizetype inici = j;
        while (j < n && esDigit(text[j]))
            exp += text[j++];
        if (j > inici)
            ascii += exp;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(ascii, &ok);
    if (std::isnan(v))
        return 0;
    // A number too large to hold reads as the largest one of its sign.
    if (std::isinf(v) || (!ok && std::abs(v) > 1))
        return std::copysign(std::numeric_limits<double>::max(), ascii.startsWith(u'-') ? -1 : 1);
    return ok ? v : 0;
}

QString formata(double v)
{
    QLocale ca(QLocale::Catalan, QLocale::Spain);
    ca.setNumberOptions(QLocale::OmitGroupSeparator);
    return ca.toString(v, 'f', 1);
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
