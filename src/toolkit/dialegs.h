// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QProgressDialog;
class QWidget;

// The program's file dialogs: modal, in Catalan. Each returns the chosen path, or an empty
// text when the user cancels. Saving adds the default suffix when the name has none.
// `lloc` is where the dialog opens: a folder, or for saving a folder and a suggested name.
QString triaFitxerPerObrir(
    QWidget *pare, const QString &titol, const QString &filtre, const QString &lloc);
QString triaFitxerPerDesar(QWidget *pare, const QString &titol, const QString &filtre,
    const QString &sufix, const QString &lloc);

// The teacher's notes of a lesson, read and edited in a dialog: a title and a text of a few
// paragraphs. Nothing when the user cancels.
std::optional<std::pair<QString, QString>> editaNotes(
    QWidget *pare, const QString &titol, const QString &text);
// Tests put here a function that answers in place of the notes' dialog.
using RespostaNotes
    = std::function<std::optional<std::pair<QString, QString>>(const QString &, const QString &)>;
RespostaNotes setDialegNotes(RespostaNotes f);

// One line of text asked in a small dialog (a name): the text, or nothing when the user cancels.
std::optional<QString> demanaLinia(
    QWidget *pare, const QString &titol, const QString &etiqueta, const QString &text);
// Tests put here a function that answers in place of that dialog, given its title and text.
using RespostaLinia = std::function<std::optional<QString>(const QString &, const QString &)>;
RespostaLinia setDialegLinia(RespostaLinia f);

// The place the last dialog was opened at (for tests, whose answers stand in for the dialogs).
QString darrerLlocDialeg();

// Tests put here a function that answers in place of either dialog, given its title; an
// empty function restores the real dialogs. Returns the one that was in place.
std::function<QString(const QString &)> setDialegsFitxer(std::function<QString(const QString &)> f);

// How far a long task has gone, in a dialog with "Cancel·la" that shows once the task has taken
// a moment. It is modal to the whole program, so that nothing changes what the task reads
// meanwhile (the run's timer drops its ticks while it is open).
class DialegProgres
{
public:
    DialegProgres(QWidget *pare, const QString &text);
    ~DialegProgres();
    DialegProgres(const DialegProgres &) = delete;
    DialegProgres &operator=(const DialegProgres &) = delete;

    // The part of the task done, from 0 to 1; false once the user has cancelled, and from then
    // on.
    bool avanca(double fet);
    bool cancellat() const { return m_cancellat; }

private:
    std::unique_ptr<QProgressDialog> m_dialeg; // none while a test answers in its place
    bool m_cancellat = false;
};
// Tests put here a function that answers in place of the progress dialog: given the part done,
// whether to go on. An empty function restores the real dialog. Returns the one that was in place.
std::function<bool(double)> setDialegProgres(std::function<bool(double)> f);
