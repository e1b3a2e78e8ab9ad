// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks for. --help and --version are answered on standard output by
// llegeixLiniaOrdres itself, before any window or display is needed.
struct LiniaOrdres
{
    QString fitxer; // a lesson to open after the splash; empty for none
    // The same name as the system's bytes: a name that is not valid text still opens.
    QByteArray fitxerNatiu;
    // --alumne: student mode, for this lesson and any other opened after it.
    bool alumne = false;
};

// Reads the arguments; returns nothing when the program must end at once with `codi`
// (0 after --help or --version, 1 after a wrong argument).
std::optional<LiniaOrdres> llegeixLiniaOrdres(int &argc, char **argv, int &codi);

// Creates the application object and ends the program with a one-line Catalan message and
// exit code 1 when no display can be opened, instead of Qt's abort.
class QApplication;
QApplication *creaAplicacio(int &argc, char **argv);
