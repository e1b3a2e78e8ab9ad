// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QString>
#include <functional>

class QWidget;

// The program's file dialogs: modal, in Catalan. Each returns the chosen path, or an empty
// text when the user cancels. Saving adds the default suffix when the name has none.
// `lloc` is where the dialog opens: a folder, or for saving a folder and a suggested name.
QString triaFitxerPerObrir(
    QWidget *pare, const QString &titol, const QString &filtre, const QString &lloc);
QString triaFitxerPerDesar(QWidget *pare, const QString &titol, const QString &filtre,
    const QString &sufix, const QString &lloc);

// The place the last dialog was opened at (for tests, whose answers stand in for the dialogs).
QString darrerLlocDialeg();

// Tests put here a function that answers in place of either dialog, given its title; an
// empty function restores the real dialogs. Returns the one that was in place.
std::function<QString(const QString &)> setDialegsFitxer(std::function<QString(const QString &)> f);
