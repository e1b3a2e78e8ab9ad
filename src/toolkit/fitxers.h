// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file or nothing: through a temporary file beside it that replaces the old one
// only once every byte is written, so that a full disk, a missing right or a folder that is gone
// leave the old file as it was. Returns an empty text, or the reason in Catalan.
QString desaSencer(const QString &cami, const QByteArray &dades);

// Reads a whole file of at most `maxim` bytes (one more is read, so that a larger file shows
// as larger). Returns an empty text, or the reason in Catalan.
QString llegeixSencer(const QString &cami, qsizetype maxim, QByteArray &dades);
