// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "plot/eixos.h"
#include "support/banc.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Disposicio
{
    const char *nom;
    bool centra, dos;
    float xMin, xMax, yMin, yMax, xEix;
    int liniesVerticals; // grid lines, one pixel wide
    float primera, darrera;
};

void PrintTo(const Disposicio &d, std::ostream *os)
{
    *os << d.nom;
}

class Coordenades : public ::testing::TestWithParam<Disposicio>
{
};

TEST_P(Coordenades, FourToThreeWindow)
{
    const Disposicio d = GetParam();
    Banc b;
    b.g.amplada = 800;
    b.g.alcada = 600;
    b.model.sim.centra = d.centra;
    b.model.sim.dosObjectes = d.dos;
    AjustaEscala(b.ctx);
    DibuixaEixos(b.ctx);
    const Simulacio &s = b.model.sim;
    EXPECT_FLOAT_EQ(s.xMin, d.xMin);
    EXPECT_NEAR(s.xMax, d.xMax, 1e-4);
    EXPECT_FLOAT_EQ(s.yMin, d.yMin);
    EXPECT_FLOAT_EQ(s.yMax, d.yMax);
    EXPECT_FLOAT_EQ(s.xEix, d.xEix);

    const auto escales = b.g.deTipus("scale");
    ASSERT_EQ(escales.size(), 1u);
    EXPECT_FLOAT_EQ(escales[0].a, d.xMin);
    EXPECT_FLOAT_EQ(escales[0].b, d.yMax);
    EXPECT_NEAR(escales[0].c, d.xMax, 1e-4);
    EXPECT_FLOAT_EQ(escales[0].d, d.yMin);
    // Only the centred layout clears the surface itself.
    EXPECT_EQ(b.g.deTipus("cls").size(), d.centra ? 1u : 0u);

    std::vector<double> verticals, horitzontals;
    int eixos = 0;
    for (const auto &f : b.g.deTipus("line")) {
        EXPECT_EQ(f.color, colors::negre);
        if (f.width == 3) {
            ++eixos;
            continue;
        }
        if (f.a == f.c)
            verticals.push_back(f.a);
        else if (f.b == f.d) {
            horitzontals.push_back(f.b);
            EXPECT_NEAR(f.a, d.xMax, 1e-4); // from the right edge
            EXPECT_FLOAT_EQ(f.c, d.xEix); // to the plot's left edge
        }
    }
    EXPECT_EQ(eixos, 2);
    ASSERT_EQ(static_cast<int>(verticals.size()), d.liniesVerticals);
    EXPECT_FLOAT_EQ(verticals.front(), d.primera);
    EXPECT_FLOAT_EQ(verticals.back(), d.darrera);
    // Horizontal lines from the bottom edge to the top edge, every 10 m.
    ASSERT_EQ(horitzontals.size(), static_cast<size_t>((d.yMax - d.yMin) / 10 + 1));
    EXPECT_FLOAT_EQ(horitzontals.front(), d.yMin);
    EXPECT_FLOAT_EQ(horitzontals.back(), d.yMax);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Coordenades,
    ::testing::Values(
        Disposicio { "one_object", false, false, -80, 120, -30, 120, -40, 17, -40, 120 },
        Disposicio { "two_objects", false, true, -80, 120, -30, 120, -10, 14, -10, 120 },
        Disposicio {
            "centred_one", true, false, -110, 140 * 4.0f / 3 - 110, -70, 70, -70, 15, -70, 70 },
        Disposicio {
            "centred_two", true, true, -130, 140 * 4.0f / 3 - 130, -70, 70, -60, 12, -60, 50 }));

TEST(Eixos, NumbersAndLabelsAtTheirPlaces)
{
    Banc b;
    b.g.amplada = 800;
    b.g.alcada = 600;
    AjustaEscala(b.ctx);
    DibuixaEixos(b.ctx);
    const auto textos = b.g.deTipus("print");
    // 17 x numbers, 16 y numbers and the two labels.
    ASSERT_EQ(textos.size(), 17u + 16u + 2u);
    EXPECT_EQ(textos[0].text, "-40 ");
    EXPECT_DOUBLE_EQ(textos[0].a, -42);
    EXPECT_DOUBLE_EQ(textos[0].b, -3);
    EXPECT_EQ(textos[4].text, " 0 ");
    EXPECT_EQ(textos[17].text, "-30 ");
    EXPECT_DOUBLE_EQ(textos[17].a, -6);
    EXPECT_DOUBLE_EQ(textos[17].b, -28);
    EXPECT_EQ(textos[20].text, " 0 "); // the origin carries two zeros
    EXPECT_EQ(textos[33].text, "x (m)");
    EXPECT_NEAR(textos[33].a, 115, 1e-4);
    EXPECT_DOUBLE_EQ(textos[33].b, -7);
    EXPECT_EQ(textos[34].text, "y (m)");
    EXPECT_DOUBLE_EQ(textos[34].a, 4);
    EXPECT_DOUBLE_EQ(textos[34].b, 114);
    for (const auto &t : textos)
        EXPECT_EQ(t.color, colors::negre);
    EXPECT_EQ(b.g.DrawWidth(), 1); // left for the drawing of the objects
}

// A window whose shape gives an absurd plot (far wider than high, or so wide that a step of
// 10 m is lost in the rounding of its edges) still draws its axes in bounded time.
TEST(Eixos, AnAbsurdShapeDrawsABoundedGrid)
{
    for (const int amplada : { 100000000, 2000000000 }) {
        Banc b;
        b.g.amplada = amplada;
        b.g.alcada = 1;
        AjustaEscala(b.ctx);
        ASSERT_GT(b.model.sim.xMax, 1e9f);
        DibuixaEixos(b.ctx);
        EXPECT_LE(b.g.deTipus("print").size(), 2u * 100000u + 2u);
    }
}

TEST(Eixos, ResizeToAnotherShapeChangesXMaxOnly)
{
    Banc b;
    b.g.amplada = 800;
    b.g.alcada = 600;
    AjustaEscala(b.ctx);
    const Simulacio abans = b.model.sim;
    b.g.amplada = 1200;
    AjustaEscala(b.ctx);
    EXPECT_EQ(b.model.sim.xMin, abans.xMin);
    EXPECT_EQ(b.model.sim.yMin, abans.yMin);
    EXPECT_EQ(b.model.sim.yMax, abans.yMax);
    EXPECT_FLOAT_EQ(b.model.sim.xMax, 1200 * 150.0f / 600 - 80);
}

TEST(Eixos, WindowWithoutHeightKeepsItsCoordinates)
{
    Banc b;
    AjustaEscala(b.ctx);
    const float xMax = b.model.sim.xMax;
    b.g.alcada = 0;
    b.g.figures.clear();
    AjustaEscala(b.ctx);
    EXPECT_EQ(b.model.sim.xMax, xMax);
    EXPECT_TRUE(b.g.deTipus("scale").empty());
    // A very flat window draws many grid lines, but a bounded number.
    b.g.alcada = 1;
    b.g.amplada = 100000;
    AjustaEscala(b.ctx);
    DibuixaEixos(b.ctx);
    EXPECT_LE(b.g.deTipus("line").size(), 200100u);
}

// The world the window's scale sets is the one monGrafic gives for its frame, layout and panel,
// which the zoom's check reads too; a zoomed panel moves it left by whole divisions, so that the
// axes start where they start at 100 % and the plot starts 10 pixels clear of the panel.
TEST(Eixos, TheScaleTakesTheWorldFromMonGraficAndClearsAZoomedPanel)
{
    struct Marc
    {
        int ample, alt;
    };
    for (const Marc marc : { Marc { 800, 600 }, Marc { 1366, 700 }, Marc { 2560, 1500 } }) {
        for (const bool centra : { false, true }) {
            for (const bool dos : { false, true }) {
                const MonGrafic normal = monGrafic(marc.ample, marc.alt, centra, dos, 0);
                for (const double vora : { 0.0, 150.0, 301.0, 520.0 }) {
                    SCOPED_TRACE(testing::Message()
                        << marc.ample << " x " << marc.alt << (centra ? " centred" : "")
                        << (dos ? " two" : " one") << " panel " << vora);
                    Banc b;
                    b.g.amplada = marc.ample;
                    b.g.alcada = marc.alt;
                    b.model.sim.centra = centra;
                    b.model.sim.dosObjectes = dos;
                    b.c.vorePanell = vora;
                    AjustaEscala(b.ctx);
                    DibuixaEixos(b.ctx);
                    const Simulacio &s = b.model.sim;
                    const MonGrafic m = monGrafic(marc.ample, marc.alt, centra, dos, vora);
                    EXPECT_EQ(s.xMin, m.xMin);
                    EXPECT_EQ(s.xMax, m.xMax);
                    EXPECT_EQ(s.yMin, m.yMin);
                    EXPECT_EQ(s.yMax, m.yMax);
                    EXPECT_EQ(s.xEix, m.xEix);
                    // The same height and the same start of the axes at every level.
                    EXPECT_EQ(m.yMin, normal.yMin);
                    EXPECT_EQ(m.yMax, normal.yMax);
                    EXPECT_EQ(m.xEix, normal.xEix);
                    const double pixelsPerMetre = marc.alt / double(m.yMax - m.yMin);
                    const double inici = (m.xEix - m.xMin) * pixelsPerMetre;
                    const double mou = normal.xMin - m.xMin;
                    EXPECT_EQ(std::fmod(mou, 10), 0) << "whole divisions";
                    if (mou > 0) {
                        EXPECT_GE(inici, vora + 10) << "clear of the panel";
                        EXPECT_LT(inici - 10 * pixelsPerMetre, vora + 10) << "no further";
                        EXPECT_NEAR(m.xMax, normal.xMax - mou, 1e-3);
                    } else {
                        EXPECT_EQ(m.xMin, normal.xMin);
                        EXPECT_EQ(m.xMax, normal.xMax);
                    }
                }
            }
        }
    }
}

TEST(Eixos, CentreTwiceBringsBackTheFirstCoordinates)
{
    Banc b;
    AjustaEscala(b.ctx);
    DibuixaEixos(b.ctx);
    const Simulacio abans = b.model.sim;
    mnuOCentra_Click(b.ctx);
    EXPECT_TRUE(b.model.sim.centra);
    EXPECT_TRUE(b.c.mnuOCentra->isChecked());
    EXPECT_FLOAT_EQ(b.model.sim.yMin, -70);
    mnuOCentra_Click(b.ctx);
    EXPECT_FALSE(b.model.sim.centra);
    EXPECT_FALSE(b.c.mnuOCentra->isChecked());
    EXPECT_EQ(b.model.sim.xMin, abans.xMin);
    EXPECT_EQ(b.model.sim.xMax, abans.xMax);
    EXPECT_EQ(b.model.sim.yMin, abans.yMin);
    EXPECT_EQ(b.model.sim.xEix, abans.xEix);
}

} // namespace
