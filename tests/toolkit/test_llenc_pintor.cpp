// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The plot drawn with a painter (the worksheet's page): markers alike held and drawn together.
#include "toolkit/llenc_pintor.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Held to be drawn together, markers keep the order they were drawn in where those of different
// kinds overlap, lie under whatever else is drawn after them, and are all drawn by acaba().
TEST(LlencPintor, MarkersHeldTogetherKeepTheirOrderWhereTheyOverlap)
{
    // 20 pixels a metre, y up.
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter g(&img);
        LlencPintor llenc(g, QRectF(0, 0, 10, 10), QRectF(0, 0, 200, 200), 800, 600, 1, QFont());
        llenc.Circle(3, 5, 1, colors::negre);
        llenc.Box(3, 4, 5, 6, colors::magenta); // over the disc's right half
        llenc.Circle(5, 5, 1, colors::negre); // over the box's right end
        llenc.Circle(3, 8, 1, colors::negre); // apart
        llenc.setDrawWidth(3);
        llenc.Line(2, 8, 4, 8, colors::blau); // across the last disc
        llenc.Box(7, 1, 8, 2, colors::magenta); // apart, drawn by acaba()
        llenc.acaba();
    }
    const auto color = [&](double x, double y) {
        return img.pixel(int(20 * x), int(20 * (10 - y))) & 0xffffff;
    };
    const QRgb negre = 0x000000, magenta = 0xff00ff, blau = 0x0000ff;
    EXPECT_EQ(color(2.5, 5), negre) << "the first disc alone";
    EXPECT_EQ(color(3.6, 5), magenta) << "the box over the first disc";
    EXPECT_EQ(color(4.6, 5), negre) << "the second disc over the box";
    EXPECT_EQ(color(4, 5.9), magenta) << "the box alone";
    EXPECT_EQ(color(3, 8), blau) << "the line over a disc held";
    EXPECT_EQ(color(3, 8.6), negre) << "the disc under the line";
    EXPECT_EQ(color(7.5, 1.5), magenta) << "the box held to the end";
}

// A page with a long trace is small: thousands of discs held and drawn together cost the page a
// few bytes each, not the dozens of numbers of a circle drawn with its own pen and brush.
TEST(LlencPintor, ALongTraceCostsThePageFewBytesAMarker)
{
    const auto pdf = [](int discs) {
        QByteArray dades;
        QBuffer b(&dades);
        b.open(QIODevice::WriteOnly);
        QPdfWriter w(&b);
        w.setResolution(300);
        QPainter g(&w);
        LlencPintor llenc(
            g, QRectF(0, 0, 100, 100), QRectF(0, 0, 2000, 2000), 800, 600, 2.36, QFont());
        // A spiral of markers close together.
        for (int n = 0; n < discs; ++n) {
            const double angle = 0.04 * std::sqrt(double(n) * 250), radi = 2 + 0.4 * angle;
            llenc.Circle(
                50 + radi * std::cos(angle), 50 + radi * std::sin(angle), 1, colors::negre);
        }
        llenc.acaba();
        g.end();
        return dades.size();
    };
    const qsizetype poques = pdf(4000), moltes = pdf(8000);
    ASSERT_GT(moltes, poques);
    EXPECT_LT(double(moltes - poques) / 4000, 40) << poques << " and " << moltes << " bytes";
}

} // namespace
