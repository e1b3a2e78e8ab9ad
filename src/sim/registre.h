// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <deque>

// One tick of a run: the time and, for each object shown, its position, velocity and
// acceleration after its computation.
struct Mostra
{
    double t = 0;
    bool dosObjectes = false;
    // x, y, vx, vy, ax, ay of objects 1 and 2 (object 2's only with two objects).
    std::array<std::array<double, 6>, 2> objectes {};
    // The tick's number since the run started (0 is the state at the start itself).
    long long pas = 0;
    // Whether each object's computation succeeded in this tick: a failed one left values that
    // the laws never gave, and they are not to be shown.
    std::array<bool, 2> calculat { true, true };
    // A tick shorter than the run's step, that ended exactly at a moment asked for: its time is
    // no measure of the step between rows.
    bool exacte = false;

    // Whether object i (0 or 1) has values in this tick.
    bool te(int i) const { return calculat[i] && (i == 0 || dosObjectes); }
};

// The record of a run, oldest tick first. It keeps at most `capacitat` ticks and drops the
// oldest beyond that, so that a run of any length holds bounded memory.
class Registre
{
public:
    static constexpr std::size_t capacitatPerDefecte = 200000;

    explicit Registre(std::size_t capacitat = capacitatPerDefecte)
        : m_capacitat(capacitat)
    { }

    void afegeix(const Mostra &m)
    {
        if (m_mostres.size() == m_capacitat) {
            m_mostres.pop_front();
            m_series.pop_front();
        }
        m_mostres.push_back(m);
        m_series.push_back(s_seguent++);
        ++m_versio;
    }
    void treuUltima()
    {
        if (!m_mostres.empty()) {
            m_mostres.pop_back();
            m_series.pop_back();
            ++m_versio;
        }
    }
    // Takes out every tick numbered `pas` or later: the record then ends before that tick.
    void treuDesDe(long long pas)
    {
        bool treta = false;
        while (!m_mostres.empty() && m_mostres.back().pas >= pas) {
            m_mostres.pop_back();
            m_series.pop_back();
            treta = true;
        }
        if (treta)
            ++m_versio;
    }
    void buida()
    {
        m_mostres.clear();
        m_series.clear();
        ++m_versio;
    }

    std::size_t mida() const { return m_mostres.size(); }
    bool buit() const { return m_mostres.empty(); }
    const Mostra &operator[](std::size_t n) const { return m_mostres[n]; }
    const Mostra &ultima() const { return m_mostres.back(); }
    std::size_t capacitat() const { return m_capacitat; }
    // Changes with every change of the record: readers redraw only when it has moved.
    unsigned long versio() const { return m_versio; }
    // The n-th tick's number of entry: one for each tick ever added to any record, growing, so
    // that no two ticks share it, not even a tick taken out and the one added in its place, nor
    // the ticks of a record made anew. Ticks leave only from the two ends: while two of them
    // are still in the record, so is every tick that was between them, unchanged.
    unsigned long long entrada(std::size_t n) const { return m_series[n]; }

private:
    std::size_t m_capacitat;
    std::deque<Mostra> m_mostres;
    std::deque<unsigned long long> m_series;
    static inline std::atomic<unsigned long long> s_seguent = 0;
    unsigned long m_versio = 0;
};
