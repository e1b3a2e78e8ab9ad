// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QHashFunctions>
#include <QRect>
#include <QRgb>
#include <QtGlobal>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

// The log of what has been drawn on a picture, so that a figure drawn again and again (the
// axes, the grid and their numbers, at every tick) can be checked cheaply: once a figure is
// found whole, only what has been drawn since can have spoilt it.
//
// Invariant: every write to the picture is logged with anota() before the picture is looked at
// again, and oblida() is called whenever the whole picture changes (cleared, replaced). A write
// that is not logged could spoil a figure that the log then calls whole.
//
// The log holds at most `capacitat` drawings; when it is full it starts again empty, and the
// figures found whole before are no longer known (they are checked whole again next time).
class RegistreCanvis
{
public:
    // A figure drawn again and again: its device rectangle, its colour and its text (0 for a
    // line).
    using Figura = std::tuple<int, int, int, int, QRgb, qint64>;
    static Figura figura(const QRect &r, QRgb color, qint64 text = 0)
    {
        return { r.left(), r.top(), r.right(), r.bottom(), color & 0xffffff, text };
    }

    static constexpr std::size_t capacitatPerDefecte = 4096;
    explicit RegistreCanvis(std::size_t capacitat = capacitatPerDefecte)
        : m_capacitat(capacitat < 1 ? 1 : capacitat)
    { }

    // A drawing touched this rectangle of the picture (device pixels).
    void anota(const QRect &r)
    {
        if (m_canvis.size() >= m_capacitat) {
            m_primer += m_canvis.size();
            m_canvis.clear();
        }
        m_canvis.push_back(r);
    }

    // The figure stands whole now.
    void sencer(const Figura &f)
    {
        if (m_sencers.size() >= m_capacitat)
            m_sencers.clear();
        m_sencers[f] = m_primer + m_canvis.size();
    }

    // The drawings made since the figure was last found whole; none known when it never was,
    // or when the log has started again since.
    std::optional<std::span<const QRect>> desDe(const Figura &f) const
    {
        const auto it = m_sencers.find(f);
        if (it == m_sencers.end() || it->second < m_primer)
            return std::nullopt;
        const std::size_t des = it->second - m_primer;
        return std::span<const QRect>(m_canvis).subspan(des);
    }

    // The whole picture changed: nothing logged or found whole holds any more.
    void oblida()
    {
        m_primer += m_canvis.size();
        m_canvis.clear();
        m_sencers.clear();
    }

private:
    struct HashFigura
    {
        size_t operator()(const Figura &f) const
        {
            return qHashMulti(0, std::get<0>(f), std::get<1>(f), std::get<2>(f), std::get<3>(f),
                std::get<4>(f), std::get<5>(f));
        }
    };

    std::size_t m_capacitat;
    // The device rectangle of each drawing, in order; m_primer numbers the first of them.
    std::vector<QRect> m_canvis;
    quint64 m_primer = 0;
    // For each figure found whole, the number the next drawing had at that time.
    std::unordered_map<Figura, quint64, HashFigura> m_sencers;
};
