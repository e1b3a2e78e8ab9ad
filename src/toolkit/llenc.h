// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QColor>
#include <QImage>
#include <array>
#include <cstdint>
#include <string>

// A colour as a (red, green, blue) triple.
struct Color
{
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color &) const = default;
};

// A colour of the drawing interface as Qt's painter takes it.
inline QColor qcolor(Color c)
{
    return QColor(c.r, c.g, c.b);
}

namespace colors {
inline constexpr Color negre { 0, 0, 0 };
inline constexpr Color blanc { 255, 255, 255 };
inline constexpr Color blau { 0, 0, 255 };
inline constexpr Color vermell { 255, 0, 0 };
inline constexpr Color verdFosc { 0, 128, 0 };
inline constexpr Color magenta { 255, 0, 255 };
inline constexpr Color taronja { 230, 120, 0 };
} // namespace colors

// A copy of a surface's whole picture (Llenc::copia), with what shaped the figures drawn on it:
// the picture's size and density, the surface's size, its world's edges, the line width and the
// fill colour when it was taken.
struct CopiaLlenc
{
    QImage imatge;
    std::array<double, 12> forma {};
    bool buida() const { return imatge.isNull(); }
};

// The plot's drawing surface in world coordinates. Points are given in double precision and
// rounded to single precision by the surface, as the plot's coordinates are single.
// The window's own surface implements it; tests implement it to record what is drawn.
class Llenc
{
public:
    virtual ~Llenc() = default;

    // The size of the whole window's frame (not of the drawing surface), whose ratio shapes the
    // world coordinates.
    virtual int ampladaMarcFinestra() const = 0;
    virtual int alcadaMarcFinestra() const = 0;

    // (x1, y1) becomes the top-left corner and (x2, y2) the bottom-right. Does not clear.
    virtual void Scale(double x1, double y1, double x2, double y2) = 0;
    // Clears to white; the current position becomes (0, 0).
    virtual void Cls() = 0;
    // A segment DrawWidth pixels wide in the given colour.
    virtual void Line(double x1, double y1, double x2, double y2, Color c) = 0;
    // A segment in ForeColor.
    void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor()); }
    // The filled box with these opposite corners.
    virtual void Box(double x1, double y1, double x2, double y2, Color c) = 0;
    // A circle outlined in c and filled with FillColor; the radius is in x units.
    virtual void Circle(double x, double y, double radius, Color c) = 0;

    virtual void setForeColor(Color c) = 0;
    virtual Color ForeColor() const = 0;
    virtual void setFillColor(Color c) = 0;
    virtual Color FillColor() const = 0;
    virtual void setDrawWidth(int w) = 0;
    virtual int DrawWidth() const = 0;

    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;
    // Writes the text in ForeColor with its top-left at the current position.
    virtual void Print(const std::string &text) = 0;
    // How wide the text prints, in world units; 0 where nothing is printed.
    virtual double TextWidth(const std::string &) const { return 0; }
    // How far apart, in world units, two equal figures may lie and still look as one: 0 where
    // only figures at the very same point do (a surface of pixels).
    virtual double toleranciaFigures() const { return 0; }

    // A surface of pixels keeps a copy of its picture, to be put back later in place of drawing
    // again what it holds; other surfaces give an empty copy. The copy is the surface's own, made
    // now, into the picture of `reusa` where it is one of the same size that nothing else shares
    // (a copy no longer wanted): a picture's memory taken afresh costs more than the copying.
    virtual CopiaLlenc copia(CopiaLlenc reusa = {}) const
    {
        (void)reusa;
        return {};
    }
    // The bytes of a copy; 0 where the surface gives none.
    virtual qsizetype midaCopia() const { return 0; }
    // Whether a copy can be put back: the figures it holds would be drawn now exactly as they
    // were then.
    virtual bool admet(const CopiaLlenc &) const { return false; }
    // Puts a copy back as the whole picture, in place of Cls (the current position becomes
    // (0, 0)), copied into the surface's own; false, and nothing changed, where the surface does
    // not admit it.
    virtual bool restaura(const CopiaLlenc &) { return false; }
    // The current position, where the next text prints.
    virtual double CurrentX() const { return 0; }
    virtual double CurrentY() const { return 0; }
};

// A surface's drawing state as the plot sets it: the colours, the line width and the current
// position, kept for the figures drawn after.
class LlencAmbEstat : public Llenc
{
public:
    void setForeColor(Color c) override { m_fore = c; }
    Color ForeColor() const override { return m_fore; }
    void setFillColor(Color c) override { m_fill = c; }
    Color FillColor() const override { return m_fill; }
    void setDrawWidth(int w) override { m_drawWidth = w < 1 ? 1 : w; }
    int DrawWidth() const override { return m_drawWidth; }
    void setCurrentX(double x) override { m_curX = x; }
    void setCurrentY(double y) override { m_curY = y; }
    double CurrentX() const override { return m_curX; }
    double CurrentY() const override { return m_curY; }

protected:
    Color m_fore = colors::negre;
    Color m_fill = colors::negre;
    int m_drawWidth = 1;
    double m_curX = 0, m_curY = 0;
};
