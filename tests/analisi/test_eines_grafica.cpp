// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The graph tools apart from any window: a sketch edited by strokes and points and cut to a run's
// times, the law's curve sampled once per pixel column and kept, and the words the tools write.
#include "analisi/eines_grafica.h"

#include <QRect>
#include <gtest/gtest.h>

namespace {

// A stroke replaces what the sketch had strictly between its ends, forwards or backwards; a
// point at a time the sketch has replaces that one.
TEST(Esbos, AStrokeReplacesTheStretchItCrosses)
{
    Punts p;
    tracaEsbos(p, { 0, 0 }, { 1, 1 });
    tracaEsbos(p, { 1, 1 }, { 2, 0 });
    EXPECT_EQ(p, (Punts { { 0, 0 }, { 1, 1 }, { 2, 0 } }));
    tracaEsbos(p, { 0.5, 5 }, { 1.5, 5 });
    EXPECT_EQ(p, (Punts { { 0, 0 }, { 0.5, 5 }, { 1.5, 5 }, { 2, 0 } }));
    // Back over its own stroke: what it passes over goes.
    tracaEsbos(p, { 1.5, 5 }, { 0.2, -1 });
    EXPECT_EQ(p, (Punts { { 0, 0 }, { 0.2, -1 }, { 1.5, 5 }, { 2, 0 } }));
    // A stroke that stays in one column is one point, the last.
    tracaEsbos(p, { 2, 3 }, { 2, 4 });
    EXPECT_EQ(p.back(), std::pair(2.0, 4.0));
    EXPECT_EQ(p.size(), 4u);

    posaPuntEsbos(p, 1, 3);
    posaPuntEsbos(p, 0.2, 9);
    posaPuntEsbos(p, -1, 2);
    EXPECT_EQ(p, (Punts { { -1, 2 }, { 0, 0 }, { 0.2, 9 }, { 1, 3 }, { 1.5, 5 }, { 2, 4 } }));
}

// A sketch cut to the times a run covers: its ends where its lines cross them.
TEST(Esbos, CutToASpanItsEndsLieOnItsLines)
{
    const Punts p { { 0, 0 }, { 2, 2 }, { 4, 0 } };
    const struct
    {
        double t0, t1;
        Punts esperat;
    } casos[] = {
        { 1, 3, { { 1, 1 }, { 2, 2 }, { 3, 1 } } },
        { -1, 5, p },
        { 0, 2, { { 0, 0 }, { 2, 2 } } },
        { 2.5, 2.5, { { 2.5, 1.5 } } },
        { 3, 9, { { 3, 1 }, { 4, 0 } } },
        { 5, 6, {} },
        { 3, 1, {} },
    };
    for (const auto &c : casos)
        EXPECT_EQ(retallaEsbos(p, c.t0, c.t1), c.esperat) << c.t0 << " to " << c.t1;
    EXPECT_TRUE(retallaEsbos({}, 0, 1).empty());
}

// The law's curve: a point per pixel column and at both ends, each on the law, in the frame's
// pixels; none for a law with no values (free motion). Asked again for the same frame, scale,
// law and times, the kept curve is given back, not sampled again.
TEST(MostresLlei, OnePointPerColumnOnTheLawAndKept)
{
    const QRect area(10, 20, 101, 50);
    const EscalaGrafica e { 0, 10, 0, 100, false };
    const LleiEina mru { MRU, { 0, 0, 10, 0, 0, 0 } };
    const std::vector<QPolygonF> trams = mostrejaLlei(area, e, mru, Eix::X, 2, 6);
    ASSERT_EQ(trams.size(), 1u);
    const QPolygonF &c = trams[0];
    EXPECT_EQ(c.first().x(), puntGrafica(area, e, 2, 0).x());
    EXPECT_EQ(c.last().x(), puntGrafica(area, e, 6, 0).x());
    EXPECT_GE(c.size(), 40);
    EXPECT_LE(c.size(), 43);
    for (const QPointF &p : c) {
        const double t = e.t0 + (p.x() - area.left()) / area.width() * (e.t1 - e.t0);
        EXPECT_NEAR(p.y(), puntGrafica(area, e, t, 10 * t).y(), 1e-9);
    }
    EXPECT_TRUE(mostrejaLlei(area, e, { Lliure, {} }, Eix::X, 0, 5).empty());

    MostresLlei cache;
    const QPolygonF *primera = cache.corba(area, e, mru, Eix::X, 2, 6).data();
    EXPECT_EQ(cache.corba(area, e, mru, Eix::X, 2, 6).data(), primera);
    EXPECT_EQ(cache.corba(area, e, mru, Eix::X, 2, 6)[0], c);
    const LleiEina mes { MRU, { 0, 0, 20, 0, 0, 0 } };
    EXPECT_NE(cache.corba(area, e, mes, Eix::X, 2, 6)[0], c);
    EXPECT_EQ(cache.corba(area, e, mru, Eix::X, 2, 7)[0].size(), c.size() + 10);
}

// The rate between two times named as a student learns it, in its unit, the earlier time first;
// the area as the change of the primitive.
TEST(TextosEines, RatesAndAreasByTheirNames)
{
    const struct
    {
        Eix q;
        const char *text;
    } mitjanes[] = {
        { Eix::X, "velocitat mitjana entre 0,50 s i 1,50 s: 7,10 m/s" },
        { Eix::Y, "velocitat mitjana entre 0,50 s i 1,50 s: 7,10 m/s" },
        { Eix::Vx, "acceleració mitjana entre 0,50 s i 1,50 s: 7,10 m/s²" },
        { Eix::V, "pendent mitjà entre 0,50 s i 1,50 s: 7,10 m/s²" },
        { Eix::Ay, "pendent mitjà entre 0,50 s i 1,50 s: 7,10 m/s³" },
    };
    for (const auto &m : mitjanes)
        EXPECT_EQ(textPendentMitja(m.q, 1.5, 0.5, 7.1), QString::fromUtf8(m.text));
    EXPECT_EQ(textPendent(Eix::X, 1.5, 12.3), QStringLiteral("pendent a t = 1,50 s: 12,30 m/s"));
    EXPECT_EQ(textArea(Eix::Vx, 24.5), QStringLiteral("àrea = Δx = 24,50 m"));
    EXPECT_EQ(textArea(Eix::Ay, -3), QStringLiteral("àrea = Δvy = %1 m/s").arg(nombreEina(-3)));
    EXPECT_EQ(nombreEina(-0.004), QStringLiteral("0,00"));

    ComparacioEsbos c;
    c.buitMaxim = 3.2;
    c.tBuitMaxim = 1.5;
    c.pendentContrari = { { 0, 1.02 } };
    c.signeContrari = { { 0, 1 }, { 2, 3 }, { 4, 5 } };
    EXPECT_EQ(textComparacio(Eix::X, c),
        QStringLiteral("Distància màxima entre el teu esbós i la corba real: 3,20 m a t = 1,50 s. "
                       "El pendent és contrari entre 0,00 s i 1,02 s (l'esbós puja quan la corba "
                       "baixa o al revés). L'esbós és a l'altra banda del zero entre 0,00 s i "
                       "1,00 s, entre 2,00 s i 3,00 s i entre 4,00 s i 5,00 s."));
}

} // namespace
