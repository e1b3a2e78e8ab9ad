// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "leccio/repte.h"

#include "leccio/leccio.h"

#include <tuple>
#include <type_traits>

// One row for each Repte::Tipus value: a short name and the text that describes the kind of
// challenge.
const std::array<OpcioRepte, 3> opcionsTipus = { {
    { u"prediccio", u"Predicció: l'alumne escriu un nombre i ho comprova" },
    { u"diana", u"Diana: l'alumne canvia algunes caixes i llança" },
    { u"grafica",
        u"Ajusta una gràfica: l'alumne canvia algunes caixes perquè la gràfica "
        u"coincideixi amb una corba" },
} };

// One row for each Repte::Moment value. Only the moments that need a number give a third field
// with its unit, so "alturaMaxima" has no unit.
const std::array<OpcioRepte, 5> opcionsMoment = { {
    { u"tornaAltura", u"quan torna a baixar a l'altura (m)", u"m" },
    { u"alturaMaxima", u"en el punt més alt" },
    { u"arribaX", u"quan arriba a x = (m)", u"m" },
    { u"arribaY", u"quan arriba a y = (m)", u"m" },
    { u"temps", u"en el temps t = (s)", u"s" },
} };

// For each Repte::Magnitud there are four texts: a short name, a label with its unit, the unit
// alone, and a label without the unit.
const std::array<OpcioMagnitud, 6> opcionsMagnitud = { {
    { u"x", u"la posició x (m)", u"m", u"la posició x" },
    { u"y", u"l'altura y (m)", u"m", u"l'altura y" },
    { u"t", u"el temps t (s)", u"s", u"el temps t" },
    { u"rapidesa", u"la rapidesa |v| (m/s)", u"m/s", u"la rapidesa |v|" },
    { u"direccio", u"la direcció de la velocitat (° des de l'eix x)", u"°",
        u"la direcció de la velocitat (graus des de l'eix x)" },
    { u"distancia", u"la distància entre els dos objectes (m)", u"m",
        u"la distància entre els dos objectes" },
} };

// The two kinds of target for a diana challenge: a stretch of ground at y = 0 between two x
// values, or a disc.
const std::array<OpcioRepte, 2> opcionsDiana = { {
    { u"terra", u"un tram de terra (y = 0) entre dues x" },
    { u"disc", u"un disc" },
} };

// The table is sized by nombreEixos and has one row for each Eix, from t to ay, and each row gives
// its unit.
const std::array<OpcioRepte, nombreEixos> opcionsEix = { {
    { u"t", u"t (s)", u"s" },
    { u"x", u"x (m)", u"m" },
    { u"y", u"y (m)", u"m" },
    { u"vx", u"vx (m/s)", u"m/s" },
    { u"vy", u"vy (m/s)", u"m/s" },
    { u"v", u"|v| (m/s)", u"m/s" },
    { u"ax", u"ax (m/s²)", u"m/s²" },
    { u"ay", u"ay (m/s²)", u"m/s²" },
} };

// Each item a challenge can hide has a name, a short and a long description, and a function. The
// function copies into `a` only the Leccio fields that the item governs, taken from `de`. The last
// three functions leave `a` unchanged.
const std::array<OpcioAmagable, Repte::nAmagables> opcionsAmagables = { {
    { u"lectures", u"les lectures (i la sonda i els punts notables)",
        u"Les lectures de posició, velocitat o acceleració, i la sonda i els punts notables, que "
        u"mostren els mateixos valors",
        [](Leccio &a, const Leccio &de) {
            a.valors = de.valors;
        } },
    { u"traca", u"la traça", u"La traça del camí dels objectes",
        [](Leccio &a, const Leccio &de) {
            a.traca = de.traca;
        } },
    { u"vectors", u"els vectors",
        u"Els vectors de posició, velocitat i acceleració de cada objecte",
        [](Leccio &a, const Leccio &de) {
            // Both objects are copied even when dosObjectes is false, so the second object's check
            // boxes come from `de` as well.
            for (int i = 0; i < 2; ++i) {
                a.objectes[i].posicio = de.objectes[i].posicio;
                a.objectes[i].velocitat = de.objectes[i].velocitat;
                a.objectes[i].acceleracio = de.objectes[i].acceleracio;
            }
        } },
    { u"grafiques", u"les gràfiques i la taula",
        u"Les gràfiques en funció del temps i la taula de valors, també al full de treball, i "
        u"l'exportació de les dades, que són els valors de la taula",
        [](Leccio &, const Leccio &) {
        } },
    { u"exportacio", u"l'exportació de dades",
        u"L'exportació de les dades, de la imatge i del PDF, i la impressió",
        [](Leccio &, const Leccio &) {
        } },
    { u"passos", u"els passos endavant i enrere",
        u"Els passos d'un interval endavant i enrere mentre el moviment és en pausa",
        [](Leccio &, const Leccio &) {
        } },
} };

// Each table has a row for every value of its enum, up to its last.
template<typename E, typename Taula> constexpr bool unaFilaPerValor(E ultim)
{
    // If the last enum value converts to 2, then a table of 3 rows passes. The check assumes the
    // values run from 0 without gaps.
    return std::tuple_size_v<Taula> == static_cast<std::size_t>(ultim) + 1;
}
// These checks compare only the row count. Nothing here checks that the rows follow the enum's
// order.
static_assert(unaFilaPerValor<Repte::Tipus, decltype(opcionsTipus)>(Repte::Tipus::Grafica));
static_assert(unaFilaPerValor<Repte::Moment, decltype(opcionsMoment)>(Repte::Moment::Temps));
static_assert(
    unaFilaPerValor<Repte::Magnitud, decltype(opcionsMagnitud)>(Repte::Magnitud::Distancia));
static_assert(unaFilaPerValor<Repte::Diana, decltype(opcionsDiana)>(Repte::Diana::Disc));
static_assert(unaFilaPerValor<Eix, decltype(opcionsEix)>(Eix::Ay));

// Turns the unit text of the row that opcio gives for m into a QString.
QString unitatMagnitud(Repte::Magnitud m)
{
    return QString::fromUtf16(opcio(m).unitat);
}

// Does the same as unitatMagnitud, but for a graph quantity.
QString unitatEix(Eix q)
{
    return QString::fromUtf16(opcio(q).unitat);
}
