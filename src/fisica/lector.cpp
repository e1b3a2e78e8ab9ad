// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "fisica/lector.h"

#include "fisica/numeros.h"

#include <cmath>
#include <limits>

// Lazily converts each of the six parameter texts and keeps the result, throwing when a text is
// unreadable. lleiDeLector's closure shares ownership of the reader, so values read once are kept.
// The closure turns ErrorCalcul into NaN position and velocity.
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
        // Drops the cached value so the next slot(3) reads the new "1".
        m_valors[3].reset();
    }
}

LleiFixa lleiDeLector(TipusMoviment tipus, std::shared_ptr<EntornLlei> entorn)
{
    return [tipus, entorn = std::move(entorn)](double t) {
        EstatObjecte e;
        try {
            aplicaLlei(tipus, t, e, e, 0, 0, *entorn);
        } catch (const ErrorCalcul &) {
            const double nan = std::numeric_limits<double>::quiet_NaN();
            e.x = e.y = e.vx = e.vy = nan;
        }
        return e;
    };
}
