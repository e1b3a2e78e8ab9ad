// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/accessibilitat.h"

#include <QWidget>

void posaConsell(QWidget *w, const QString &text)
{
    w->setToolTip(text);
    w->setAccessibleDescription(text);
}
