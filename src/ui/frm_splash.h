// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <functional>

// The start-up window: the product's name and logo, until a key press or a click on its frame.
class FrmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit FrmSplash(QWidget *parent = nullptr);
    // What a key press or a click does: show the main window; the splash then closes and
    // deletes itself. A key pressed before this is set takes effect when it is.
    void setContinua(std::function<void()> continua);

    QFrame *Frame1 = nullptr;
    QLabel *imgLogo = nullptr;
    // The name, the motto and the prompt.
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QLabel *lblautor = nullptr;

    void Form_KeyPress();
    void Frame1_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void tanca();

    std::function<void()> m_continua;
    bool m_tancat = false;
    bool m_pendent = false;
};
