// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QPixmap>

// The program's logo: a thrown body's dotted path with its velocity arrow over a pair of axes.
QPixmap logoVelotrax(int mida = 100);
