// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The program's one message box: modal, OK only, title "Velotrax". Lines are joined by the
// character 13, shown as line breaks. Returns once the box is closed.
void missatge(const QString &text);

// A message that may be longer than the screen (a lesson's notes): read-only text in a box that
// fits the screen's free area and scrolls, wrapped anywhere (within a long word too), with an OK
// button. It stands over `pare`, which has the keyboard back when it closes. Tests' recorder
// for messages answers it too.
void missatgeLlarg(const QString &text, QWidget *pare);

// A question with buttons of its own (Catalan captions, the first the default, the last the
// answer to Esc), in a box like the messages'. Returns the index of the button pressed.
int pregunta(const QString &text, const QStringList &botons);
// Tests put here a function that answers a question at once with a button's index; an empty
// function restores the real box. Returns the one that was in place.
std::function<int(const QString &, const QStringList &)> setPreguntes(
    std::function<int(const QString &, const QStringList &)> f);

// True while a message box of the program is open; the timer drops its ticks meanwhile.
bool missatgeObert();

// Tests put a recorder here that answers at once; an empty function restores the real box.
// Returns the one that was in place.
std::function<void(const QString &)> setMissatgeria(std::function<void(const QString &)> f);

// Qt's own texts (buttons of the message boxes, the text boxes' context menu) in Catalan,
// whatever the system locale. After each application object is made.
void carregaTraduccions();

// The character 13 that joins the lines of a message.
inline constexpr QChar salt = QChar(13);
