// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The set-up and the targets the challenge tests play on.
#pragma once

#include "fisica/respostes.h"
#include "leccio/leccio.h"

#include <tuple>

// Object 1 is thrown from the origin at 10 m/s across and 20 m/s up: back on the ground at
// t = 40 / 9,8 s, at x = 40,82 m, its position and velocity vectors shown with the velocity
// readout and the trace. Object 2 moves across at 5 m/s along y = 10 m.
inline Leccio tirProva()
{
    Leccio l;
    l.objectes = { ObjecteLeccio { MUA, { "0", "0", "10", "20", "0", "-9,8" }, true, true, false },
        ObjecteLeccio { MRU, { "0", "10", "5", "0", "", "" } } };
    l.dosObjectes = true;
    l.valors = ModeValors::Velocitat;
    l.traca = true;
    return l;
}

// A target for object 1, whose Vyo the student may change, or for object 2 and its Vxo: the
// ground from x = 40 m to 45 m, or the disc of centre (30 m, 10 m) and radius 2 m.
inline Repte dianaProva(Repte::Diana quina, int objecte = 1)
{
    Repte r;
    r.diana = quina;
    if (quina == Repte::Diana::Terra)
        std::tie(r.x1, r.x2) = std::pair(40.0, 45.0);
    else
        std::tie(r.xDisc, r.yDisc, r.radi) = std::tuple(30.0, 10.0, 2.0);
    r.caixesLliures[objecte - 1][objecte == 1 ? 3 : 2] = true;
    r.tipus = Repte::Tipus::Diana;
    r.objecte = objecte;
    r.pregunta = QStringLiteral("Toca la diana");
    return r;
}

// A launch as the answers judge it: it ends at t = 4,0816 s at x = 40,816 m, on the ground or
// at y = 7,5 m.
inline Llancament llancamentProva(bool encert, bool aTerra, double distancia = 0)
{
    Llancament ll { encert, 4.0816, aTerra, {}, distancia };
    ll.estat.x = 40.816;
    ll.estat.y = aTerra ? 0 : 7.5;
    return ll;
}
