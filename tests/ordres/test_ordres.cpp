// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The program's command line, run as a user runs it: with no display at all.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct Cas
{
    const char *nom;
    QStringList arguments;
    int codi;
    const char *sortida; // a text the standard output holds
    const char *errors; // a text the standard error holds
};

void PrintTo(const Cas &c, std::ostream *os)
{
    *os << c.nom;
}

class Ordres : public ::testing::TestWithParam<Cas>
{
};

TEST_P(Ordres, AnswersWithoutADisplay)
{
    const Cas &c = GetParam();
    QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
    for (const char *v : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        entorn.remove(QString::fromLatin1(v));
    QProcess p;
    p.setProcessEnvironment(entorn);
    p.start(QStringLiteral(VELOTRAX_PROGRAMA), c.arguments);
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString sortida = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(p.exitCode(), c.codi) << errors.toStdString();
    EXPECT_TRUE(sortida.contains(QString::fromUtf8(c.sortida))) << sortida.toStdString();
    EXPECT_TRUE(errors.contains(QString::fromUtf8(c.errors))) << errors.toStdString();
    if (c.arguments.isEmpty()) {
        // Without a display: one line, not Qt's abort.
        EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();
    }
}

// The usage line names the program, not the path it was started from.
TEST(Ordres, TheUsageLineNamesTheProgram)
{
    QProcess p;
    p.start(QStringLiteral(VELOTRAX_PROGRAMA), { QStringLiteral("--help") });
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString sortida = QString::fromLocal8Bit(p.readAllStandardOutput());
    EXPECT_FALSE(sortida.contains(QStringLiteral(VELOTRAX_PROGRAMA))) << sortida.toStdString();
    EXPECT_TRUE(sortida.contains(QStringLiteral(" velotrax ["))
        || sortida.contains(QStringLiteral(": velotrax [")))
        << sortida.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Taula, Ordres,
    ::testing::Values(Cas { "help", { "--help" }, 0, "Mostra la versió del programa", "" },
        Cas { "h", { "-h" }, 0, "GNU GPL, versió 3 o posterior", "" },
        Cas { "version", { "--version" }, 0, "Velotrax " VELOTRAX_VERSIO "\n", "" },
        Cas { "v", { "-v" }, 0, "GPLv3+", "" },
        Cas { "no_display", {}, 1, "", "velotrax: no es pot obrir cap pantalla" },
        Cas { "unknown_option", { "--xyz" }, 1, "", "desconeguda" },
        Cas { "two_files", { "a.vtx", "b.vtx" }, 1, "", "com a molt un fitxer" },
        Cas { "help_student_mode", { "--help" }, 0, "--alumne", "" },
        Cas { "student_mode_without_a_lesson", { "--alumne" }, 1, "", "--alumne demana una lliçó" },
        // Taken as a lesson to open: what stops it is the missing display.
        Cas { "student_mode_lesson", { "--alumne", "classe.vtx" }, 1, "",
            "no es pot obrir cap pantalla" },
        Cas { "student_mode_after_the_lesson", { "classe.vtx", "--alumne" }, 1, "",
            "no es pot obrir cap pantalla" }),
    [](const ::testing::TestParamInfo<Cas> &i) { return std::string(i.param.nom); });

} // namespace
