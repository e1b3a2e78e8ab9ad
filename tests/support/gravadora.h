// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "toolkit/llenc.h"

#include <sstream>
#include <string>
#include <vector>

// A drawing surface that records every figure with its colour, for checking the exact sequence
// a procedure draws.
class Gravadora : public Llenc
{
public:
    struct Figura
    {
        std::string tipus; // "line", "box", "circle", "print", "cls", "scale"
        // Meaning depends on tipus. For line, box and scale these are the two corners. For circle
        // they are the centre and the radius in c, with d left 0. For print, a and b hold the
        // current position.
        double a = 0, b = 0, c = 0, d = 0;
        Color color;
        Color fill;
        int width = 1;
        std::string text;
    };

    // Lets a test build the figure it expects and compare it with what was recorded.
    static Figura fig(std::string tipus, double a = 0, double b = 0, double c = 0, double d = 0,
        Color color = {}, Color fill = {}, int width = 1)
    {
        Figura f;
        f.tipus = std::move(tipus);
        f.a = a;
        f.b = b;
        f.c = c;
        f.d = d;
        f.color = color;
        f.fill = fill;
        f.width = width;
        return f;
    }

    // Reported as the window frame's size, and a test may change them before drawing.
    int amplada = 800, alcada = 600;
    std::vector<Figura> figures;

    int ampladaMarcFinestra() const override { return amplada; }
    int alcadaMarcFinestra() const override { return alcada; }
    void Scale(double x1, double y1, double x2, double y2) override
    {
        figures.push_back(fig("scale", x1, y1, x2, y2));
    }
    void Cls() override
    {
        figures.push_back(fig("cls"));
        // Clearing also sends the current print position back to (0, 0).
        m_x = m_y = 0;
    }
    using Llenc::Line;
    void Line(double x1, double y1, double x2, double y2, Color c) override
    {
        // The line keeps the current fill colour and draw width, so changing either afterwards
        // leaves earlier figures unchanged.
        figures.push_back(fig("line", x1, y1, x2, y2, c, m_fill, m_width));
    }
    void Box(double x1, double y1, double x2, double y2, Color c) override
    {
        // A box is recorded as filled with its own colour, whatever the fill colour set.
        figures.push_back(fig("box", x1, y1, x2, y2, c, c, m_width));
    }
    void Circle(double x, double y, double r, Color c) override
    {
        figures.push_back(fig("circle", x, y, r, 0, c, m_fill, m_width));
    }
    void setForeColor(Color c) override { m_fore = c; }
    Color ForeColor() const override { return m_fore; }
    void setFillColor(Color c) override { m_fill = c; }
    Color FillColor() const override { return m_fill; }
    void setDrawWidth(int w) override { m_width = w; }
    int DrawWidth() const override { return m_width; }
    void setCurrentX(double x) override { m_x = x; }
    void setCurrentY(double y) override { m_y = y; }
    void Print(const std::string &text) override
    {
        // Text is placed at the position set by setCurrentX/Y and drawn in the fore colour. The
        // position is not moved on afterwards.
        Figura f = fig("print", m_x, m_y);
        f.color = m_fore;
        f.text = text;
        figures.push_back(f);
    }

    // Copies of the figures of one kind, in the order they were drawn; the result is empty if
    // there are none.
    std::vector<Figura> deTipus(const std::string &tipus) const
    {
        std::vector<Figura> r;
        for (const Figura &f : figures)
            if (f.tipus == tipus)
                r.push_back(f);
        return r;
    }

private:
    Color m_fore, m_fill;
    int m_width = 1;
    double m_x = 0, m_y = 0;
};
