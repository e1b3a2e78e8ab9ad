// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "repte/partida.h"

#include "fisica/numeros.h"

#include <cmath>

namespace {

// The verdict of a launch: where it hit, or how it missed.
QString textLlancament(const Repte &r, const Llancament &ll, bool moment)
{
    QString text;
    // The cases are tried in order: a hit first, then a ground target the object reached, then a
    // disc whose path distance is finite. Any other miss gets the plain text. The hit and ground
    // texts read the end time tFi.
    if (ll.encert)
        text = QStringLiteral("Diana! L'objecte %1 la toca a t = %2 s, a x = %3 m, y = %4 m.")
                   .arg(r.objecte)
                   .arg(formata(*ll.tFi, 3), formata(ll.estat.x, 2), formata(ll.estat.y, 2));
    else if (r.diana == Repte::Diana::Terra && ll.aTerra)
        text = QStringLiteral("Fallada: l'objecte %1 arriba a terra a x = %2 m (t = %3 s).")
                   .arg(r.objecte)
                   .arg(formata(ll.estat.x, 2), formata(*ll.tFi, 3));
    else if (r.diana == Repte::Diana::Disc && std::isfinite(ll.distancia))
        text = QStringLiteral("Fallada: el camí de l'objecte %1 passa a %2 m de la vora del "
                              "disc.")
                   .arg(r.objecte)
                   .arg(formata(ll.distancia, 2));
    else
        text = QStringLiteral("Fallada: l'objecte %1 no arriba a la diana.").arg(r.objecte);
    // The early-end note is added only when the launch had an end time. A launch with no tFi gets
    // no note even when moment is false.
    if (!moment && ll.tFi)
        text += QStringLiteral("\nEl moviment s'ha acabat abans (un objecte ha sortit de la "
                               "gràfica, o el programa l'ha aturat).");
    return text;
}

} // namespace

void PartidaRepte::amaga(bool amaga)
{
    // The callback fires only on a real change, so repeated calls with the same value notify
    // nothing.
    if (m_amagat == amaga)
        return;
    m_amagat = amaga;
    if (m_quanAmaga)
        m_quanAmaga(amaga);
}

void PartidaRepte::obre(const Repte &r, const Leccio &l)
{
    // tanca runs while the old challenge is still set, so its quanAmaga(false) callback can still
    // show what the old challenge hid before m_repte is replaced.
    tanca();
    // Closed, it has no attempts.
    m_repte = r;
    // desable takes the hidden settings back from this copy.
    m_preparacio = l;
    // With m_repte now set, this makes the state Preparat and hides what the challenge hides.
    tornaAProvar();
}

void PartidaRepte::tanca()
{
    // With no challenge open there is nothing to undo, and the state is left as it is.
    if (!m_repte)
        return;
    m_estat = Estat::Preparat;
    // This must come before m_repte.reset(), because the callback may read the challenge and its
    // set-up.
    amaga(false);
    m_repte.reset();
    m_intents = 0;
    m_registre.buida();
}

Leccio PartidaRepte::desable(Leccio l) const
{
    if (!m_repte)
        return l;
    l.repte = m_repte;
    // Only while hidden: each setting this challenge hides is restored from m_preparacio, so the
    // saved lesson holds the set-up's value for it rather than the window's.
    if (m_amagat)
        for (int k = 0; k < Repte::nAmagables; ++k)
            if (m_repte->amaga[k])
                opcionsAmagables[k].recupera(l, m_preparacio);
    return l;
}

void PartidaRepte::tornaAProvar()
{
    if (!m_repte)
        return;
    // m_intents is not touched, so an attempt in flight is dropped from the record but stays
    // counted.
    m_estat = Estat::Preparat;
    amaga(true);
}

void PartidaRepte::comenca(std::optional<double> tFi)
{
    // The attempt is counted as it starts, so attempts later dropped by tornaAProvar or stopped by
    // deixa are still in m_intents. amaga(true) does nothing if already hidden.
    m_estat = Estat::EnVol;
    m_tFi = tFi;
    ++m_intents;
    amaga(true);
}

double PartidaRepte::comenca(double prediccio, const RespostaRepte &resposta)
{
    m_prediccio = prediccio;
    m_resposta = resposta;
    // A prediction's run stops at the time of its exact answer.
    comenca(std::optional(resposta.t));
    return resposta.t;
}

std::optional<double> PartidaRepte::comenca(const Llancament &llancament)
{
    m_llancament = llancament;
    // A launch may have no end time; fiEnElPas then never shortens a tick.
    comenca(llancament.tFi);
    return llancament.tFi;
}

double PartidaRepte::comenca(const AjustGrafica &ajust)
{
    m_ajust = ajust;
    comenca(std::optional(ajust.tFi));
    return ajust.tFi;
}

std::optional<double> PartidaRepte::fiEnElPas(double t, double dt) const
{
    // Example: with tFi 2.0, t 1.95 and dt 0.1, 2.05 >= 2.0, so 2.0 is returned. Outside flight
    // nothing is returned.
    if (enVol() && m_tFi && t + dt >= *m_tFi)
        return m_tFi;
    return std::nullopt;
}

QString PartidaRepte::acaba(bool moment, const Leccio &l, QTime hora)
{
    // When the state is ready, resolved or stopped, or no challenge is open, nothing is recorded
    // and the text is empty.
    if (!enVol())
        return {};
    const Repte &r = *m_repte;
    QString text;
    // Each branch reads the values stored by the comenca overload that matches r.tipus.
    switch (r.tipus) {
    case Repte::Tipus::Prediccio:
        text = textVeredicte(r, m_resposta, m_prediccio, moment);
        m_registre.afegeix(intentPrediccio(r, m_resposta, m_prediccio, moment, hora));
        break;
    case Repte::Tipus::Diana:
        m_registre.afegeix(intentDiana(r, l, m_llancament, moment, hora));
        text = textLlancament(r, m_llancament, moment);
        break;
    case Repte::Tipus::Grafica:
        m_registre.afegeix(intentGrafica(r, l, m_ajust, moment, hora));
        text = textGrafica(r, m_ajust, moment);
        break;
    }
    m_estat = Estat::Resolt;
    amaga(false);
    return text;
}

std::optional<QString> PartidaRepte::deixa(const Leccio &l, QTime hora)
{
    if (!enVol())
        return std::nullopt;
    // amaga is not called, so what the challenge hides stays hidden. m_intents is not raised
    // again: comenca already counted the attempt.
    m_estat = Estat::Aturat;
    m_registre.afegeix(intentAturat(*m_repte, l,
        m_repte->tipus == Repte::Tipus::Prediccio ? std::optional(m_prediccio) : std::nullopt,
        hora));
    return QStringLiteral("Intent aturat amb «Para»: no té resultat, però compta com a intent.");
}
