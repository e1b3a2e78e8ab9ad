// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

// What one of the six parameter boxes holds under one movement type.
struct SlotParametre
{
    const char16_t
        *etiqueta; // the caption on the box's label; empty when the type does not read it
    const char16_t *descripcio; // what the number is, in words
    const char16_t *simbol; // its symbol in the equations of the help page (HTML)
    const char16_t *unitat; // its unit
    const char16_t *nota; // what the box's tooltip adds after the unit
};

// Boxes that more than one type reads alike.
inline constexpr SlotParametre buida { u"", nullptr, nullptr, nullptr, nullptr };
inline constexpr SlotParametre xo { u"Xo", u"posició inicial horitzontal", u"x<sub>0</sub>", u"m",
    u"" };
inline constexpr SlotParametre yo { u"Yo", u"posició inicial vertical", u"y<sub>0</sub>", u"m",
    u"" };
inline constexpr SlotParametre xCentre { u"x centre",
    u"coordenada x del centre de la circumferència", u"x<sub>c</sub>", u"m", u"" };
inline constexpr SlotParametre yCentre { u"y centre",
    u"coordenada y del centre de la circumferència", u"y<sub>c</sub>", u"m", u"" };
inline constexpr SlotParametre radi { u"radi", u"radi de la circumferència", u"R", u"m", u"" };
inline constexpr SlotParametre fase { u"ϕ(0)", u"fase inicial: angle de la posició a t = 0 s",
    u"φ<sub>0</sub>", u"rad", u"" };

// The boxes of each movement type, in the order of the type lists (MRU, MUA, MCU, MCUA, MVHS,
// lliure) and of the boxes. The panel's labels and tooltips and the help page read it.
// Greek letters are written as such, in the normal font.
inline constexpr SlotParametre slotsParametres[6][6] = {
    { xo, yo, { u"Vx", u"velocitat horitzontal (constant)", u"v<sub>x</sub>", u"m/s", u"" },
        { u"Vy", u"velocitat vertical (constant)", u"v<sub>y</sub>", u"m/s", u"" }, buida, buida },
    { xo, yo, { u"Vxo", u"velocitat inicial horitzontal", u"v<sub>0x</sub>", u"m/s", u"" },
        { u"Vyo", u"velocitat inicial vertical", u"v<sub>0y</sub>", u"m/s", u"" },
        { u"Axo", u"acceleració horitzontal (constant)", u"a<sub>x</sub>", u"m/s²", u"" },
        { u"Ayo", u"acceleració vertical (constant)", u"a<sub>y</sub>", u"m/s²",
            u"; la gravetat és -9,8" } },
    { xCentre, yCentre, radi,
        { u"ω", u"velocitat angular", u"ω", u"rad/s", u" (com a molt 15 rad/s)" }, fase, buida },
    { xCentre, yCentre, radi,
        { u"ω(0)", u"velocitat angular inicial", u"ω<sub>0</sub>", u"rad/s", u"" }, fase,
        { u"acc.angular", u"acceleració angular", u"α", u"rad/s²", u"" } },
    { { u"x centre", u"coordenada x del centre de l'oscil·lació", u"x<sub>c</sub>", u"m", u"" },
        { u"y centre", u"coordenada y del centre de l'oscil·lació", u"y<sub>c</sub>", u"m", u"" },
        { u"Amplit.x", u"amplitud horitzontal", u"A<sub>x</sub>", u"m", u"" },
        { u"Amplit.y", u"amplitud vertical", u"A<sub>y</sub>", u"m", u"" },
        { u"pulsació", u"pulsació (freqüència angular)", u"ω", u"rad/s", u"" },
        { u"fase_inicial", u"fase inicial", u"φ<sub>0</sub>", u"rad", u"" } },
    { buida, buida, buida, buida, buida, buida },
};
