// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QString>
#include <array>

// The six quantities the record keeps for each object, in its order, with their units.
struct Magnitud
{
    const char16_t *nom; // "x", "vx"...
    const char16_t *unitat; // "m", "m/s", "m/s²"
};

inline constexpr std::array<Magnitud, 6> magnituds
    = { Magnitud { u"x", u"m" }, Magnitud { u"y", u"m" }, Magnitud { u"vx", u"m/s" },
          Magnitud { u"vy", u"m/s" }, Magnitud { u"ax", u"m/s²" }, Magnitud { u"ay", u"m/s²" } };

// "x1 (m)": the quantity k of object i (1 or 2), with its unit.
inline QString capcalera(int k, int i)
{
    return QStringLiteral("%1%2 (%3)")
        .arg(QString::fromUtf16(magnituds[k].nom))
        .arg(i)
        .arg(QString::fromUtf16(magnituds[k].unitat));
}
