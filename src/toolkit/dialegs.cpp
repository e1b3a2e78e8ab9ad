// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/dialegs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Set by tests to answer both file dialogs; while empty, the real QFileDialog is shown.
std::function<QString(const QString &)> g_dialegs;
QString g_darrerLloc;

QString tria(QWidget *pare, const QString &titol, const QString &filtre, const QString &sufix,
    const QString &lloc, QFileDialog::AcceptMode mode)
{
    // Recorded before the test hook is tried, so darrerLlocDialeg reports the place even when no
    // dialog is shown.
    g_darrerLloc = lloc;
    if (g_dialegs)
        return g_dialegs(titol);
    QFileDialog d(pare, titol, lloc, filtre);
    d.setAcceptMode(mode);
    // Saving accepts a name that does not exist yet; opening only accepts an existing file.
    d.setFileMode(
        mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!sufix.isEmpty())
        d.setDefaultSuffix(sufix);
    // Cancelling, or accepting with nothing selected, gives an empty text, which callers read as
    // no choice.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().constFirst();
}

} // namespace

QString triaFitxerPerObrir(
    QWidget *pare, const QString &titol, const QString &filtre, const QString &lloc)
{
    return tria(pare, titol, filtre, QString(), lloc, QFileDialog::AcceptOpen);
}

QString triaFitxerPerDesar(QWidget *pare, const QString &titol, const QString &filtre,
    const QString &sufix, const QString &lloc)
{
    return tria(pare, titol, filtre, sufix, lloc, QFileDialog::AcceptSave);
}

namespace {
RespostaNotes g_notes;
} // namespace

std::optional<std::pair<QString, QString>> editaNotes(
    QWidget *pare, const QString &titol, const QString &text)
{
    // The hook gets the title and text only, never the parent widget.
    if (g_notes)
        return g_notes(titol, text);
    QDialog d(pare);
    d.setWindowTitle(QStringLiteral("Notes de la lliçó"));
    auto *capa = new QFormLayout(&d);
    auto *caixaTitol = new QLineEdit(titol, &d);
    caixaTitol->setAccessibleName(QStringLiteral("Títol de les notes"));
    auto *caixaText = new QPlainTextEdit(text, &d);
    caixaText->setAccessibleName(QStringLiteral("Text de les notes"));
    // Without this, Tab would type a tab into the notes instead of moving on to the buttons.
    caixaText->setTabChangesFocus(true);
    capa->addRow(QStringLiteral("&Títol:"), caixaTitol);
    capa->addRow(QStringLiteral("&Explicació i preguntes:"), caixaText);
    auto *botons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(botons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    capa->addRow(botons);
    d.resize(560, 420);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return std::pair { caixaTitol->text(), caixaText->toPlainText() };
}

RespostaNotes setDialegNotes(RespostaNotes f)
{
    // std::exchange hands back the previous function, so a test can put it back when it ends.
    return std::exchange(g_notes, std::move(f));
}

namespace {
RespostaLinia g_linia;
} // namespace

std::optional<QString> demanaLinia(
    QWidget *pare, const QString &titol, const QString &etiqueta, const QString &text)
{
    if (g_linia)
        return g_linia(titol, text);
    QDialog d(pare);
    d.setWindowTitle(titol);
    auto *capa = new QFormLayout(&d);
    auto *caixa = new QLineEdit(text, &d);
    // The label's mnemonic and colon are dropped for the screen reader, so "&Nom:" gives the
    // accessible name "Nom".
    caixa->setAccessibleName(QString(etiqueta).remove(u'&').remove(u':'));
    capa->addRow(etiqueta, caixa);
    auto *botons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(botons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    capa->addRow(botons);
    // The width is fixed at 400; the height is what the layout asks for.
    d.resize(400, d.sizeHint().height());
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return caixa->text();
}

RespostaLinia setDialegLinia(RespostaLinia f)
{
    return std::exchange(g_linia, std::move(f));
}

QString darrerLlocDialeg()
{
    return g_darrerLloc;
}

std::function<QString(const QString &)> setDialegsFitxer(std::function<QString(const QString &)> f)
{
    return std::exchange(g_dialegs, std::move(f));
}

namespace {
std::function<bool(double)> g_progres;
} // namespace

DialegProgres::DialegProgres(QWidget *pare, const QString &text)
{
    if (g_progres)
        return;
    // Built only when no test hook is set; the range 0 to 1000 shows progress in thousandths.
    m_dialeg = std::make_unique<QProgressDialog>(text, QStringLiteral("Cancel·la"), 0, 1000, pare);
    m_dialeg->setWindowTitle(QStringLiteral("Velotrax"));
    m_dialeg->setWindowModality(Qt::ApplicationModal);
    // The dialog appears only once the task has lasted 400 ms; with auto reset and auto close off,
    // reaching 1000 neither resets nor hides it, and it goes away with this object.
    m_dialeg->setMinimumDuration(400);
    m_dialeg->setAutoReset(false);
    m_dialeg->setAutoClose(false);
    m_dialeg->setValue(0);
}

DialegProgres::~DialegProgres() = default;

bool DialegProgres::avanca(double fet)
{
    // Once cancelled, the answer stays false, and neither the hook nor the dialog is consulted
    // again.
    if (m_cancellat)
        return false;
    if (!m_dialeg) {
        // Without a dialog, the hook decides; if it was emptied after construction, the task
        // simply goes on.
        m_cancellat = g_progres && !g_progres(fet);
        return !m_cancellat;
    }
    // A new value shows, and once the dialog is on the screen lets it answer the user.
    const int valor
        = static_cast<int>(1000 * (std::isfinite(fet) ? std::clamp(fet, 0.0, 1.0) : 0.0));
    // For example, fet 0.4567 gives 456, 1.5 gives 1000, and NaN or an infinity gives 0; the value
    // is set only when it differs.
    if (valor != m_dialeg->value())
        m_dialeg->setValue(valor);
    // Read on every call, so a click on "Cancel·la" is seen at the next step.
    m_cancellat = m_dialeg->wasCanceled();
    return !m_cancellat;
}

std::function<bool(double)> setDialegProgres(std::function<bool(double)> f)
{
    return std::exchange(g_progres, std::move(f));
}
