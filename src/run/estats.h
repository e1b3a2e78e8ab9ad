// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

#include <QString>

inline const QString textComenca = QStringLiteral("&Comença");
inline const QString textContinua = QStringLiteral("&Continua");

// The three run buttons' enabled states, in the order the handlers set them.
inline void botons(Controls &c, bool comenca, bool pausa, bool para)
{
    c.cmdPausa->setEnabled(pausa);
    c.cmdPara->setEnabled(para);
    c.cmdComenca->setEnabled(comenca);
}
