// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QByteArray>
#include <QString>

// Called once at start-up: a write over the system's file-size limit then fails and is
// reported, instead of ending the program.
void preparaEscriptures();

// Writes a whole file or nothing: through a temporary file beside it that replaces the old one
// only once every byte is written, so that a full disk, a missing right or a folder that is gone
// leave the old file as it was. Returns an empty text, or the reason in Catalan.
QString desaSencer(const QString &cami, const QByteArray &dades);

// Reads a whole plain file of at most `maxim` bytes (one more is read, so that a larger file
// shows as larger). A folder, a FIFO, a socket or a device is refused without being opened for
// long: nothing here waits. Returns an empty text, or the reason in Catalan.
QString llegeixSencer(const QString &cami, qsizetype maxim, QByteArray &dades);
// The same for a path given as the system's own bytes, which need not be valid text.
QString llegeixSencerNatiu(const QByteArray &cami, qsizetype maxim, QByteArray &dades);
