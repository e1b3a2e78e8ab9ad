// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/dialegs.h"

#include <QFileDialog>
#include <utility>

namespace {

std::function<QString(const QString &)> g_dialegs;
QString g_darrerLloc;

QString tria(QWidget *pare, const QString &titol, const QString &filtre, const QString &sufix,
    const QString &lloc, QFileDialog::AcceptMode mode)
{
    g_darrerLloc = lloc;
    if (g_dialegs)
        return g_dialegs(titol);
    QFileDialog d(pare, titol, lloc, filtre);
    d.setAcceptMode(mode);
    d.setFileMode(
        mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!sufix.isEmpty())
        d.setDefaultSuffix(sufix);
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

QString darrerLlocDialeg()
{
    return g_darrerLloc;
}

std::function<QString(const QString &)> setDialegsFitxer(std::function<QString(const QString &)> f)
{
    return std::exchange(g_dialegs, std::move(f));
}
