// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "run/lector.h"

#include "toolkit/numeros.h"

#include <cmath>

// Parses box k once and caches it in m_valors; a box that is not a number throws ErrorCalcul and
// leaves the cache empty, so the next call parses it again.
double LectorParametres::slot(int k)
{
    if (!m_valors[k]) {
        const std::optional<double> v = convertNombre(text(k));
        if (!v)
            throw ErrorCalcul("dada no numèrica");
        m_valors[k] = v;
    }
    return *m_valors[k];
}

void LectorParametres::comprovaMCU()
{
    if (std::abs(nombreInicial(text(3))) > limitVelocitatAngular) {
        avisMCU();
        posaText(3, QStringLiteral("1"));
        // This makes slot(3) read the 1 just written instead of the cached value.
        m_valors[3].reset();
    }
}
