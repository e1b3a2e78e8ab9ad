// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "fisica/respostes.h"
#include "leccio/leccio.h"
#include "repte/intents.h"

#include <QTime>
#include <functional>
#include <optional>

// The challenge on the window, played: the challenge and the set-up the teacher opened it on
// (which what it hides comes back to), the attempts, where the current one stands, and the
// verdict of each. No widget: the window shows it, and tells it what the student and the run do.
//
// What it hides is hidden while it is ready, in flight or stopped, and shows once resolved.
class PartidaRepte
{
public:
    // Preparat: waiting for an attempt. EnVol: an attempt runs towards its end. Resolt: an
    // attempt reached its end (or the run ended before it) and has its verdict. Aturat: the
    // attempt was stopped with "Para", with no result.
    enum class Estat { Preparat, EnVol, Resolt, Aturat };

    // Called when what the challenge hides is hidden (true) or shown again (false): after the
    // state has changed, and while the challenge and its set-up are still there to show.
    void quanAmaga(std::function<void(bool)> f) { m_quanAmaga = std::move(f); }

    // A challenge opened on the set-up `l`, as the teacher left it before anything was hidden:
    // ready, everything it hides hidden, no attempts.
    void obre(const Repte &r, const Leccio &l);
    // No challenge: what it hid shows again, and the attempts go.
    void tanca();

    bool obert() const { return m_repte.has_value(); }
    const std::optional<Repte> &repte() const { return m_repte; }
    const Leccio &preparacio() const { return m_preparacio; }
    Estat estat() const { return m_estat; }
    bool enVol() const { return obert() && m_estat == Estat::EnVol; }
    // "Comença" now would run the motion with no attempt: one has not been made, or was stopped.
    bool senseComencar() const
    {
        return obert() && (m_estat == Estat::Preparat || m_estat == Estat::Aturat);
    }
    bool amagat() const { return m_amagat; }
    bool amagat(Repte::Amagable a) const { return m_amagat && m_repte->amaga[a]; }

    // A lesson read from the window `l`, as its file keeps it: with the challenge, and the
    // settings it hides, while hidden, as the set-up had them.
    Leccio desable(Leccio l) const;

    // "Torna-ho a provar": ready again, everything hidden. An attempt in flight is dropped
    // unrecorded; it still counts.
    void tornaAProvar();
    // An attempt starts, and counts: a prediction to be checked against its exact answer, a
    // launch at the target, or a graph judged against the target curve. Returns where its run
    // stops.
    double comenca(double prediccio, const RespostaRepte &resposta);
    std::optional<double> comenca(const Llancament &llancament);
    double comenca(const AjustGrafica &ajust);
    // The end of the attempt in flight, when a tick from time `t` by `dt` would reach or pass
    // it: the tick is then the attempt's last, shortened to end there.
    std::optional<double> fiEnElPas(double t, double dt) const;
    // The attempt in flight ended, at its end (`moment`) or before it (the run stopped): it is
    // resolved, recorded, and what was hidden shows. Returns the verdict as the student reads
    // it (nothing when no attempt was in flight). `l`: the lesson as the window has it (a
    // launch's or a graph's free boxes); `hora`: the time of day.
    QString acaba(bool moment, const Leccio &l, QTime hora);
    // "Para" during an attempt: stopped with no result, and recorded all the same. Returns what
    // the student reads; nothing when no attempt was in flight.
    std::optional<QString> deixa(const Leccio &l, QTime hora);

    // The attempts begun, and those that ended, recorded.
    int intents() const { return m_intents; }
    const IntentsRepte &registre() const { return m_registre; }

private:
    void amaga(bool amaga);
    void comenca(std::optional<double> tFi);

    std::optional<Repte> m_repte;
    Leccio m_preparacio;
    Estat m_estat = Estat::Preparat;
    bool m_amagat = false;
    // The attempt in flight or last made: where its run stops, and what the student gave.
    std::optional<double> m_tFi;
    double m_prediccio = 0;
    RespostaRepte m_resposta;
    Llancament m_llancament;
    AjustGrafica m_ajust;
    int m_intents = 0;
    IntentsRepte m_registre;
    std::function<void(bool)> m_quanAmaga;
};
