// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "analisi/exporta.h"

#include "analisi/magnituds.h"

#include <QBuffer>
#include <QImageWriter>
#include <charconv>
#include <cmath>

namespace {

// The shortest text that reads back as the same double: 0.1 is "0.1", not
// "0.10000000000000001", and -0.0001 is "-0.0001".
QString nombre(double v, ConvencioCsv convencio)
{
    char text[64];
    // Plain decimals where they stay short, an exponent only for the very large or small.
    const double a = std::abs(v);
    const auto [fi, error] = v == 0 || (a >= 1e-5 && a < 1e16)
        ? std::to_chars(text, text + sizeof text, v, std::chars_format::fixed)
        : std::to_chars(text, text + sizeof text, v);
    QString s
        = error == std::errc() ? QString::fromLatin1(text, fi - text) : QString::number(v, 'g', 17);
    if (convencio == ConvencioCsv::Catalana)
        s.replace(u'.', u',');
    return s;
}

// A text cell: as it is, or quoted with its quotes doubled when it would break the row.
QString textCsv(const QString &t, QChar sep)
{
    if (!t.contains(sep) && !t.contains(u'"') && !t.contains(u'\n') && !t.contains(u'\r'))
        return t;
    QString q = t;
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QByteArray ambMarca(const QString &text, ConvencioCsv convencio)
{
    QByteArray dades = text.toUtf8();
    if (convencio == ConvencioCsv::Catalana)
        dades.prepend("\xEF\xBB\xBF");
    return dades;
}

} // namespace

QByteArray csvTaula(const QStringList &capcalera, const std::vector<std::vector<CelaCsv>> &files,
    ConvencioCsv convencio)
{
    const QChar sep = convencio == ConvencioCsv::Catalana ? u';' : u',';
    QStringList camps;
    for (const QString &t : capcalera)
        camps << textCsv(t, sep);
    QString text = camps.join(sep) + QStringLiteral("\r\n");
    for (const std::vector<CelaCsv> &fila : files) {
        camps.clear();
        for (const CelaCsv &c : fila) {
            if (const double *v = std::get_if<double>(&c))
                camps << nombre(*v, convencio);
            else if (const QString *t = std::get_if<QString>(&c))
                camps << textCsv(*t, sep);
            else
                camps << QString();
        }
        text += camps.join(sep) + QStringLiteral("\r\n");
    }
    return ambMarca(text, convencio);
}

QByteArray csv(const Registre &r, ConvencioCsv convencio)
{
    const QChar sep = convencio == ConvencioCsv::Catalana ? u';' : u',';
    bool dos = false;
    for (std::size_t n = 0; n < r.mida() && !dos; ++n)
        dos = r[n].dosObjectes;
    const int objectes = dos ? 2 : 1;

    QStringList camps { QStringLiteral("t (s)") };
    for (int i = 1; i <= objectes; ++i)
        for (int k = 0; k < 6; ++k)
            camps << capcalera(k, i);
    QString text = camps.join(sep) + QStringLiteral("\r\n");
    for (std::size_t n = 0; n < r.mida(); ++n) {
        const Mostra &m = r[n];
        camps = { nombre(m.t, convencio) };
        for (int i = 0; i < objectes; ++i)
            for (int k = 0; k < 6; ++k)
                camps << (m.te(i) ? nombre(m.objectes[i][k], convencio) : QString());
        text += camps.join(sep) + QStringLiteral("\r\n");
    }
    return ambMarca(text, convencio);
}

QByteArray png(const QImage &imatge)
{
    QByteArray dades;
    QBuffer b(&dades);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, "png");
    QImage i = imatge;
    // The density of the screen it was drawn for, in dots per metre.
    const int dpm = qRound(96 * imatge.devicePixelRatio() / 0.0254);
    i.setDotsPerMeterX(dpm);
    i.setDotsPerMeterY(dpm);
    w.write(i);
    return dades;
}
