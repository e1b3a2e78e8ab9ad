// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The smallest Qt Widgets program that shows a window: start-up and memory baseline.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel finestra(QStringLiteral("Bare"));
    finestra.setWindowTitle(QStringLiteral("Bare"));
    finestra.resize(490, 390);
    finestra.show();
    return app.exec();
}
