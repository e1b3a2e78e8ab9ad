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

// A graph to match for object 1 of tirProva, whose Vxo the student may change: its vx against
// time over 3,5 s, within 0,25 m/s of the set-up's own throw.
inline Repte graficaProva(Eix q = Eix::Vx, int objecte = 1)
{
    Repte r;
    r.tipus = Repte::Tipus::Grafica;
    r.pregunta = QStringLiteral("Fes que la gràfica coincideixi");
    r.objecte = objecte;
    r.quantitatGrafica = q;
    r.duradaGrafica = 3.5;
    r.tolerancia = 0.25;
    r.tipusObjectiu = objecte == 1 ? MUA : MRU;
    r.constantsObjectiu = objecte == 1 ? std::array<double, 6> { 0, 0, 10, 20, 0, -9.8 }
                                       : std::array<double, 6> { 0, 10, 5, 0, 0, 0 };
    r.caixesLliures[objecte - 1][2] = true;
    return r;
}
