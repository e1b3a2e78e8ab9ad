// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QString>

class QWidget;

// A control's hint: its tooltip and, the same text, its accessible description, so that a
// screen reader reads what the pointer shows. Every hint the program sets goes through here,
// and so the two never differ.
void posaConsell(QWidget *w, const QString &text);
