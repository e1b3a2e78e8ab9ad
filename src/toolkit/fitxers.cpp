// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/fitxers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Why a file could not be read or written, in Catalan, with the system's own words after it.
QString motiu(const QFileDevice &f, const QString &cami, bool escriptura)
{
    const QFileInfo info(cami);
    QString per;
    if (escriptura && !info.absoluteDir().exists())
        per = QStringLiteral("la carpeta no existeix");
    else if (info.isDir())
        per = QStringLiteral("és una carpeta, no un fitxer");
    else if (!escriptura && !info.exists())
        per = QStringLiteral("el fitxer no existeix");
    else if (f.error() == QFileDevice::OpenError || f.error() == QFileDevice::PermissionsError)
        per = escriptura ? QStringLiteral("no hi ha permís per a escriure-hi")
                         : QStringLiteral("no hi ha permís per a llegir-lo");
    else if (escriptura)
        per = QStringLiteral("no s'ha pogut escriure tot el contingut (potser el disc és ple)");
    else
        per = QStringLiteral("no s'ha pogut llegir");
    const QString detall = f.errorString();
    return detall.isEmpty() || f.error() == QFileDevice::NoError
        ? per
        : QStringLiteral("%1 (%2)").arg(per, detall);
}

} // namespace

QString desaSencer(const QString &cami, const QByteArray &dades)
{
    QSaveFile f(cami);
    // Unbuffered, so that a short write shows here: a buffered one can be committed short.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return motiu(f, cami, true);
    qint64 escrit = 0;
    while (escrit < dades.size()) {
        const qint64 n = f.write(dades.constData() + escrit, dades.size() - escrit);
        if (n <= 0)
            break;
        escrit += n;
    }
    if (escrit != dades.size()) {
        const QString per = motiu(f, cami, true);
        f.cancelWriting();
        return per;
    }
    if (!f.commit())
        return motiu(f, cami, true);
    return {};
}

QString llegeixSencer(const QString &cami, qsizetype maxim, QByteArray &dades)
{
    QFile f(cami);
    if (QFileInfo(cami).isDir() || !f.open(QIODevice::ReadOnly))
        return motiu(f, cami, false);
    dades = f.read(maxim + 1);
    if (f.error() != QFileDevice::NoError)
        return motiu(f, cami, false);
    return {};
}
