// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/fitxers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString ambDetall(const QString &per, int error)
{
    return error == 0 ? per
                      : QStringLiteral("%1 (%2)").arg(per, QString::fromLocal8Bit(strerror(error)));
}

// Why a path names no file that can be read, from the system's error.
QString perErrorCami(int error, bool escriptura)
{
    switch (error) {
    case ENOENT:
        return ambDetall(escriptura ? QStringLiteral("la carpeta no existeix")
                                    : QStringLiteral("el fitxer no existeix"),
            error);
    case ENOTDIR:
        return ambDetall(QStringLiteral("una part del camí no és una carpeta"), error);
    case ELOOP:
        return ambDetall(
            QStringLiteral("el camí té massa enllaços simbòlics (potser un enllaç que torna a ell "
                           "mateix)"),
            error);
    case ENAMETOOLONG:
        return ambDetall(
            QStringLiteral("el nom o el camí és més llarg del que el sistema admet"), error);
    case EACCES:
    case EPERM:
        return ambDetall(escriptura ? QStringLiteral("no hi ha permís per a escriure-hi")
                                    : QStringLiteral("no hi ha permís per a llegir-lo"),
            error);
    case EFBIG:
        return ambDetall(
            QStringLiteral("el fitxer passaria de la mida màxima que el sistema permet"), error);
    case ENOSPC:
    case EDQUOT:
        return ambDetall(QStringLiteral("el disc és ple"), error);
    case EROFS:
        return ambDetall(QStringLiteral("el disc només es pot llegir"), error);
    default:
        return ambDetall(escriptura ? QStringLiteral("no s'ha pogut escriure")
                                    : QStringLiteral("no s'ha pogut llegir"),
            error);
    }
}

// What a path that is no plain file is, by its type.
QString perTipus(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("és una carpeta, no un fitxer");
    if (S_ISFIFO(mode))
        return QStringLiteral("és una canonada (FIFO), no un fitxer");
    if (S_ISSOCK(mode))
        return QStringLiteral("és un sòcol, no un fitxer");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("és un dispositiu, no un fitxer");
    return QStringLiteral("no és un fitxer normal");
}

// Why a file could not be written. `error` is the system's error of the failed step, when
// known: a write over the file-size limit or on a full disk says so.
QString motiuEscriptura(const QFileDevice &f, const QString &cami, int error)
{
    const QFileInfo info(cami);
    const QByteArray natiu = QFile::encodeName(cami);
    struct stat st
    {
    };
    if (!info.absoluteDir().exists())
        return QStringLiteral("la carpeta no existeix");
    if (::stat(natiu.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return perTipus(st.st_mode);
        if (::access(natiu.constData(), W_OK) != 0)
            return perErrorCami(errno == EROFS ? EROFS : EACCES, true);
    } else if (errno != ENOENT) {
        return perErrorCami(errno, true);
    }
    const QByteArray carpeta = QFile::encodeName(info.absolutePath());
    if (::access(carpeta.constData(), W_OK) != 0)
        return perErrorCami(errno == EROFS ? EROFS : EACCES, true);
    if (error == EFBIG || error == ENOSPC || error == EDQUOT || error == EROFS)
        return perErrorCami(error, true);
    const QString detall = f.errorString();
    const QString per
        = QStringLiteral("no s'ha pogut escriure tot el contingut (potser el disc és ple)");
    return detall.isEmpty() || f.error() == QFileDevice::NoError
        ? per
        : QStringLiteral("%1 (%2)").arg(per, detall);
}

} // namespace

void preparaEscriptures()
{
    // Over the file-size limit (ulimit -f) the system would end the program with SIGXFSZ; ignored,
    // the write fails with EFBIG and the user is told, with the unsaved work still there.
    std::signal(SIGXFSZ, SIG_IGN);
}

QString desaSencer(const QString &cami, const QByteArray &dades)
{
    QSaveFile f(cami);
    // Unbuffered, so that a short write shows here: a buffered one can be committed short.
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return motiuEscriptura(f, cami, errno);
    qint64 escrit = 0;
    int error = 0;
    while (escrit < dades.size()) {
        errno = 0;
        const qint64 n = f.write(dades.constData() + escrit, dades.size() - escrit);
        if (n <= 0) {
            error = errno;
            break;
        }
        escrit += n;
    }
    if (escrit != dades.size()) {
        const QString per = motiuEscriptura(f, cami, error);
        f.cancelWriting();
        return per;
    }
    errno = 0;
    if (!f.commit())
        return motiuEscriptura(f, cami, errno);
    return {};
}

QString llegeixSencer(const QString &cami, qsizetype maxim, QByteArray &dades)
{
    return llegeixSencerNatiu(QFile::encodeName(cami), maxim, dades);
}

QString llegeixSencerNatiu(const QByteArray &cami, qsizetype maxim, QByteArray &dades)
{
    // The type first: opening a FIFO would wait for a writer for ever, and a socket cannot be
    // opened at all.
    struct stat st
    {
    };
    if (::stat(cami.constData(), &st) != 0)
        return perErrorCami(errno, false);
    if (!S_ISREG(st.st_mode))
        return perTipus(st.st_mode);
    // Not blocking, and the type checked again on what was opened: the path may have changed.
    const int fd = ::open(cami.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return perErrorCami(errno, false);
    QString per;
    if (::fstat(fd, &st) != 0) {
        per = perErrorCami(errno, false);
    } else if (!S_ISREG(st.st_mode)) {
        per = perTipus(st.st_mode);
    } else {
        QByteArray llegit(maxim + 1, Qt::Uninitialized);
        qsizetype n = 0;
        while (n < llegit.size()) {
            const ssize_t r = ::read(fd, llegit.data() + n, static_cast<size_t>(llegit.size() - n));
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0) {
                per = perErrorCami(errno, false);
                break;
            }
            if (r == 0)
                break;
            n += r;
        }
        llegit.truncate(n);
        if (per.isEmpty())
            dades = llegit;
    }
    ::close(fd);
    return per;
}
