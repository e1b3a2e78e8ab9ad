// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The log of changes to a picture: what a figure found whole must be checked against, across
// the log starting again when it is full.
#include "toolkit/registre_canvis.h"
#include "toolkit/superficie.h"

#include <QImage>
#include <gtest/gtest.h>
#include <random>

namespace {

std::vector<QRect> llista(const std::optional<std::span<const QRect>> &s)
{
    return s ? std::vector<QRect>(s->begin(), s->end()) : std::vector<QRect> {};
}

TEST(RegistreCanvis, AFigureIsCheckedAgainstWhatWasDrawnSinceItWasWhole)
{
    RegistreCanvis r(100);
    const auto linia = RegistreCanvis::figura(QRect(0, 10, 100, 1), qRgb(0, 0, 0));
    const auto text = RegistreCanvis::figura(QRect(0, 10, 100, 1), qRgb(0, 0, 0), 7);
    EXPECT_FALSE(r.desDe(linia)) << "never found whole";
    r.anota(QRect(1, 1, 2, 2));
    r.sencer(linia);
    EXPECT_TRUE(llista(r.desDe(linia)).empty());
    r.anota(QRect(3, 3, 4, 4));
    r.anota(QRect(5, 5, 6, 6));
    EXPECT_EQ(llista(r.desDe(linia)), (std::vector { QRect(3, 3, 4, 4), QRect(5, 5, 6, 6) }));
    EXPECT_FALSE(r.desDe(text)) << "a text at the same place is another figure";
    r.oblida();
    EXPECT_FALSE(r.desDe(linia)) << "the picture changed whole";
}

// When the log is full it starts again: a figure found whole before is then unknown, and one
// found whole late in the old log must not be read at its old place in the new one.
TEST(RegistreCanvis, StartingAgainForgetsWhatCameBefore)
{
    RegistreCanvis r(10);
    const auto aviat = RegistreCanvis::figura(QRect(0, 0, 5, 1), qRgb(0, 0, 0));
    const auto tard = RegistreCanvis::figura(QRect(0, 5, 5, 1), qRgb(0, 0, 0));
    r.sencer(aviat);
    for (int i = 0; i < 9; ++i)
        r.anota(QRect(i, 20, 1, 1));
    r.sencer(tard);
    EXPECT_EQ(llista(r.desDe(aviat)).size(), 9u);
    EXPECT_TRUE(llista(r.desDe(tard)).empty());
    r.anota(QRect(100, 100, 1, 1));
    r.anota(QRect(101, 101, 1, 1)); // the log is full: it starts again here
    EXPECT_FALSE(r.desDe(aviat));
    EXPECT_FALSE(r.desDe(tard)) << "its drawing since (100, 100) is gone with the old log";
    r.sencer(tard);
    r.anota(QRect(3, 5, 1, 1));
    EXPECT_EQ(llista(r.desDe(tard)), (std::vector { QRect(3, 5, 1, 1) }));
}

// A long sequence of figures drawn again and again with drawings across them: a surface whose
// log starts again every few drawings gives the very picture of one whose log never does.
TEST(RegistreCanvis, ASurfaceWhoseLogStartsAgainDrawsTheSamePicture)
{
    Superficie curta(nullptr, 7), llarga(nullptr, 1000000);
    for (Superficie *s : { &curta, &llarga }) {
        s->resize(320, 240);
        s->Scale(0, 240, 320, 0);
        s->Cls();
    }
    std::mt19937 gen(7);
    auto tria = [&](int n) {
        return static_cast<int>(gen() % static_cast<unsigned>(n));
    };
    const Color colors[] = { colors::negre, colors::blanc, colors::blau, colors::vermell };
    for (int n = 0; n < 20000; ++n) {
        const int quin = tria(10);
        const double a = tria(320), b = tria(240), c = tria(320), d = tria(240);
        const Color col = colors[tria(4)];
        for (Superficie *s : { &curta, &llarga }) {
            if (quin < 4) {
                // The grid: the same few lines, drawn again and again.
                const double v = 20 * (1 + quin);
                s->Line(0, v, 320, v, colors::negre);
                s->Line(v, 0, v, 240, colors::negre);
            } else if (quin < 6) {
                s->setCurrentX(20 * (quin - 3));
                s->setCurrentY(100);
                s->Print(" 10 ");
            } else if (quin < 8) {
                s->Line(a, b, c, d, col);
            } else {
                s->Box(a, b, a + 5, b + 5, col);
            }
        }
    }
    const QImage x = curta.imatge(), y = llarga.imatge();
    ASSERT_EQ(x.size(), y.size());
    int diferents = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i)
            diferents += (x.pixel(i, j) & 0xffffff) != (y.pixel(i, j) & 0xffffff);
    EXPECT_EQ(diferents, 0);
}

} // namespace
