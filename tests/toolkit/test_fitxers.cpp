// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// Reading and writing whole files: what is not a plain file is refused at once, each failure
// gives the reason a user can act on, and a write over the file-size limit is a failure, not
// the end of the program.
#include "toolkit/fitxers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray natiu(const QString &cami)
{
    return QFile::encodeName(cami);
}

// Every kind of path that holds no lesson: the answer comes at once and names the kind.
TEST(Fitxers, WhatIsNoPlainFileIsRefusedAtOnceWithItsKind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("x.vtx"));
    ASSERT_EQ(mkfifo(natiu(fifo).constData(), 0600), 0);

    const QString socol = dir.filePath(QStringLiteral("s.vtx"));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un adreca {};
    adreca.sun_family = AF_UNIX;
    std::strncpy(adreca.sun_path, natiu(socol).constData(), sizeof adreca.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&adreca), sizeof adreca), 0);

    const QString bucle = dir.filePath(QStringLiteral("bucle.vtx"));
    ASSERT_TRUE(QFile::link(bucle, bucle));
    const QString llarg = dir.filePath(QString(300, u'a') + QStringLiteral(".vtx"));
    QFile::link(fifo, dir.filePath(QStringLiteral("enllac.vtx")));

    struct
    {
        QString cami;
        const char *diu;
    } casos[] = {
        { fifo, "és una canonada (FIFO)" },
        { dir.filePath(QStringLiteral("enllac.vtx")), "és una canonada (FIFO)" },
        { socol, "és un sòcol" },
        { QStringLiteral("/dev/null"), "és un dispositiu" },
        { dir.path(), "és una carpeta" },
        { bucle, "massa enllaços simbòlics" },
        { llarg, "més llarg del que el sistema admet" },
        { dir.filePath(QStringLiteral("no_hi_es.vtx")), "el fitxer no existeix" },
        { dir.filePath(QStringLiteral("no_hi_es/l.vtx")), "el fitxer no existeix" },
    };
    for (const auto &cas : casos) {
        SCOPED_TRACE(cas.cami.toStdString());
        QByteArray dades = "res";
        const QString per = llegeixSencer(cas.cami, 1000, dades);
        EXPECT_TRUE(per.contains(QString::fromUtf8(cas.diu))) << per.toStdString();
        EXPECT_EQ(dades, "res") << "nothing read";
    }
    ::close(fd);
}

// A plain file is read whole, up to one byte beyond the limit; a name that is not valid text
// is read by its bytes.
TEST(Fitxers, APlainFileIsReadWholeByItsBytes)
{
    QTemporaryDir dir;
    const QByteArray nom = natiu(dir.path()) + "/lli\xe7\xf3.vtx";
    {
        const int fd = ::open(nom.constData(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "0123456789", 10), 10);
        ::close(fd);
    }
    QByteArray dades;
    EXPECT_TRUE(llegeixSencerNatiu(nom, 100, dades).isEmpty());
    EXPECT_EQ(dades, "0123456789");
    EXPECT_TRUE(llegeixSencerNatiu(nom, 4, dades).isEmpty());
    EXPECT_EQ(dades, "01234") << "one byte more than the limit, so that the caller sees it";
    // Decoded as text the name no longer names the file.
    EXPECT_FALSE(llegeixSencer(QFile::decodeName(nom), 100, dades).isEmpty());
}

// Over the file-size limit the write fails with its reason and the old file stays; the program
// is not ended by the system's signal. In a child process, whose death the test can see.
TEST(Fitxers, AWriteOverTheFileSizeLimitFailsAndSaysWhy)
{
    QTemporaryDir dir;
    const QString cami = dir.filePath(QStringLiteral("gran.csv"));
    ASSERT_TRUE(desaSencer(cami, "vell").isEmpty());
    const pid_t fill = fork();
    ASSERT_GE(fill, 0);
    if (fill == 0) {
        preparaEscriptures();
        rlimit petit { 64, 64 };
        setrlimit(RLIMIT_FSIZE, &petit);
        const QString per = desaSencer(cami, QByteArray(10000, 'x'));
        _exit(per.contains(QStringLiteral("mida màxima")) ? 0 : 3);
    }
    int estat = 0;
    ASSERT_EQ(waitpid(fill, &estat, 0), fill);
    ASSERT_TRUE(WIFEXITED(estat)) << "ended by signal " << WTERMSIG(estat);
    EXPECT_EQ(WEXITSTATUS(estat), 0) << "the reason names the size limit";
    QByteArray dades;
    ASSERT_TRUE(llegeixSencer(cami, 100, dades).isEmpty());
    EXPECT_EQ(dades, "vell");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("gran.csv") });
}

// Saving over a file one may not write says so, not that the disk may be full. Root may write
// anything, so this needs an ordinary user.
TEST(Fitxers, AReadOnlyFileIsNamedAsSuch)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    QTemporaryDir dir;
    const QString cami = dir.filePath(QStringLiteral("nomes.vtx"));
    ASSERT_TRUE(desaSencer(cami, "vell").isEmpty());
    QFile::setPermissions(cami, QFile::ReadOwner);
    const QString per = desaSencer(cami, "nou");
    EXPECT_TRUE(per.contains(QStringLiteral("no hi ha permís per a escriure-hi")))
        << per.toStdString();
    EXPECT_FALSE(per.contains(QStringLiteral("disc")));
}

} // namespace
