// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QSettings>

// The user's configuration of Velotrax (the recent lessons, the zoom level), kept across runs
// in the user's configuration folder.
inline QSettings preferencies()
{
    return QSettings(QStringLiteral("Velotrax"), QStringLiteral("Velotrax"));
}
