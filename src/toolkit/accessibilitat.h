// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QString>
#include <functional>

class QAccessibleEvent;
class QLabel;
class QLineEdit;
class QWidget;

// A control's hint: its tooltip and, the same text, its accessible description, so that a
// screen reader reads what the pointer shows. Every hint the program sets goes through here,
// and so the two never differ.
void posaConsell(QWidget *w, const QString &text);

// Asks a screen reader to read a read-only box's whole text again, though it has not changed:
// the box says "the whole text was replaced by itself".
//
// The event is a text update (QAccessibleTextUpdateEvent): Qt's AT-SPI bridge sends it on as
// "object:text-changed:delete" and "object:text-changed:insert" with the text, which Orca can
// speak. A value change would be lost: the bridge forwards one only from an object with a value
// interface, which a line edit has not. Nothing is built while no assistive technology listens.
void llegeixDeNou(QLineEdit *caixa);

// A text the user reads in a label whose accessible name says what it is ("Resultat"): shown,
// and the same text as the label's accessible description, which a screen reader reads with
// the name. A text that differs from the one before is announced as a changed description
// (QAccessible::DescriptionChanged); the same text again is not.
void posaTextLlegible(QLabel *etiqueta, const QString &text);

// Where the events of llegeixDeNou and posaTextLlegible go: Qt's accessibility bridge by
// default. Tests put a recorder here (on the offscreen platform Qt has no accessibility bridge
// and drops every event before any update handler sees it); an empty function restores the
// default. Returns the one that was in place.
std::function<void(QAccessibleEvent &)> setReceptorAccessibilitat(
    std::function<void(QAccessibleEvent &)> f);

// Installs the program's own accessible interfaces (once; before any window is shown): a line
// edit that cannot be typed in is read-only to a screen reader, and not also "editable".
void instalaAccessibilitat();
