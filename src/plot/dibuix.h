// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"
#include "sim/notables.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// Brings object i's picture up to date: erases the previous picture (drawn from anterior[i])
// in white, redraws the axes for object 1, then draws the marker and the vectors of actual[i].
// Nothing here clears the surface.
void Dibuixa(Context &ctx, int i);

// Draws the scene again from the model and the record, as a run that reached the current
// time would have drawn it: a cleared plot, the trace marks of the ticks recorded before this
// one (with the trace on), the axes, then each object's marker and vectors at the current time.
// With the context's MemoriaTraca, the cleared plot and its marks come from the nearest picture
// it keeps, with the same pixels.
void DibuixaEscena(Context &ctx);
// The same scene on any surface, with the axes starting at `xEix`, reading the model and
// writing nothing of it: for a picture of the plot other than the window's (the worksheet).
// The time readout is written as the window's scene writes it.
void DibuixaEscena(Llenc &g, const Model &m, const Controls &c, float xEix);

// The notable points of object 1 or 2 marked over the plot: a small orange cross and a label
// with the time and the coordinate that makes the point notable. Removed by drawing the scene
// again.
void DibuixaNotables(Context &ctx, int i, const std::vector<PuntNotable> &punts);

// Pictures of the trace on a surface of pixels, kept between two scenes (DibuixaEscena): the
// cleared plot with the marks of the run's first ticks drawn on it, so that a scene starts from
// the nearest picture and draws only the marks of the ticks after it. A step back or a step with
// the notable points shown then costs the marks of a few ticks, not of the whole run.
//
// It keeps the last scenes' pictures and, along the run, one every `interval` ticks (the newest
// that fit) and a few every 8 `interval` ticks before those, `maxim` pictures at most and fewer
// where they are large: a step costs at most the marks of `interval` ticks, and one in many steps
// back, past the pictures near the newest tick, those of 8 `interval` ticks. A picture is put back
// only where the surface admits it (same size, world's edges, line width and fill colour) and the
// record still holds, unchanged, the ticks whose marks it holds; the others go as soon as a scene
// finds them so.
class MemoriaTraca
{
public:
    explicit MemoriaTraca(std::size_t interval = 1024, std::size_t maxim = 8);

    // Clears the surface and draws the marks the run has left, as a scene does, from the
    // nearest picture kept; keeps the pictures the next scenes will want.
    void dibuixa(Llenc &g, const Model &m, int objectes);
    // Between scenes, while the window waits: makes the pictures the next scene of `m` will want
    // (a step back or forward from where the run stands), drawing at most `maxim` ticks' marks
    // each time, and puts the surface's picture and drawing state back as they were. True once
    // they are all made (or none can be); the first step after a long run then draws a few
    // ticks' marks instead of the whole trace.
    bool prepara(Llenc &g, const Model &m, int objectes, std::size_t maxim);
    // Lets every picture go.
    void oblida()
    {
        m_punts.clear();
        m_lliures.clear();
        m_provisional.reset();
    }
    // How many pictures it holds.
    std::size_t mida() const { return m_punts.size(); }

    // The most memory the pictures take, beyond two of them.
    static constexpr double pressupost = 64.0 * 1024 * 1024;

private:
    struct Punt
    {
        CopiaLlenc copia;
        int objectes = 1;
        // How many ticks' marks it holds, from the first after the start, and the first and
        // last of those ticks by their entry in the record.
        std::size_t marques = 0;
        unsigned long long primera = 0, darrera = 0;
        // When it was last drawn from or made.
        unsigned long long usat = 0;
    };
    // How many pictures of `mida` bytes it keeps.
    std::size_t capacitat(qsizetype mida) const;
    // A picture no longer wanted, kept for the next copy to be made into.
    void recicla(CopiaLlenc &&c);
    // The ticks whose marks the scene of `m` shows, [a, b) of the record; none when they are not
    // the ticks from the first after the start up to the current one, one after another.
    static std::optional<std::pair<std::size_t, std::size_t>> tram(const Model &m);
    // Lets go the pictures whose ticks the record no longer holds as they were, or that `g`
    // would not draw alike; the marks of the first of the scene's ticks are at `a`.
    void descarta(Llenc &g, const Registre &r, std::size_t a, int objectes);
    // Keeps at most `cap` pictures: the scene's (of `marques` ticks), those wanted, then the
    // most recently used.
    void poda(std::size_t marques, const std::vector<std::size_t> &volguts, std::size_t cap);
    Punt nouPunt(Llenc &g, const Registre &r, std::size_t a, std::size_t k, int objectes);
    // The picture to draw a scene of `marques` ticks' marks from: the nearest below or at it.
    Punt *mesProper(std::size_t marques);
    // The pictures (by their number of ticks' marks) the scenes after one of `marques` want,
    // besides its own, when `cap` are kept.
    std::vector<std::size_t> desitjats(std::size_t marques, std::size_t cap) const;

    std::size_t m_interval, m_maxim;
    std::vector<Punt> m_punts;
    std::vector<CopiaLlenc> m_lliures;
    // How many pictures the memory allows at the size last drawn (capacitat).
    std::size_t m_cap = 0;
    // A picture made part of the way to one that is wanted, from which the next preparation
    // goes on.
    std::optional<Punt> m_provisional;
    unsigned long long m_rellotge = 0;
};
