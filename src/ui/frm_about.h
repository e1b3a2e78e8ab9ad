// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

// "Informació sobre aquest programa": name, version and a longer description on request.
// Not modal. Closing hides it, and the main window shows the same box again the next time:
// every new box would bring new palettes, and the style caches its buttons' pictures by
// palette, so that memory would grow with each opening.
class FrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit FrmAbout(QWidget *parent = nullptr);

    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *Command1 = nullptr;

    void cmdOK_Click();
    void Command1_Click();

    // The text of "Més Informació", its lines joined by the character 13.
    static QString textMesInformacio();

protected:
    void paintEvent(QPaintEvent *e) override;
};
