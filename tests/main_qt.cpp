// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/missatge.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Test discovery runs the binary without the test environment: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // The user's configuration (recent lessons, zoom) goes to a folder of the test run's own.
    QTemporaryDir configuracio;
    qputenv("XDG_CONFIG_HOME", configuracio.path().toLocal8Bit());
    QApplication app(argc, argv);
    carregaTraduccions();
    // A real message box would wait for a click that never comes: answer it and fail instead.
    setMissatgeria([](const QString &text) {
        ADD_FAILURE() << "unexpected message box: " << text.toStdString();
    });
    // Nor would a question: the last button (its Esc answer) is taken, and the test fails.
    setPreguntes([](const QString &text, const QStringList &botons) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return int(botons.size()) - 1;
    });
    return RUN_ALL_TESTS();
}
