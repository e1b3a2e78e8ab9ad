// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The zoom is one level for the whole program, held by the application: however many times it
// changes there is one holder, the fonts follow it, and a font at another level leaves it alone.
TEST(Zoom, TheApplicationHoldsOneLevelThatTheFontsFollow)
{
    const double abans = factorZoom();
    setFactorZoom(1.5);
    const qsizetype fills = qApp->children().size();
    EXPECT_EQ(factorZoom(), 1.5);
    EXPECT_DOUBLE_EQ(fontPer(QStringLiteral("Arial"), 10).pointSizeF(), 15);
    setFactorZoom(1.25);
    setFactorZoom(1.25);
    EXPECT_EQ(qApp->children().size(), fills) << "one holder";
    EXPECT_EQ(factorZoom(), 1.25);
    EXPECT_DOUBLE_EQ(fontPer(QStringLiteral("MS Sans Serif")).pointSizeF(), 8.25 * 1.25);
    EXPECT_DOUBLE_EQ(fontPerNivell(2, QStringLiteral("Arial"), 10).pointSizeF(), 20);
    EXPECT_EQ(factorZoom(), 1.25) << "a font at another level does not change it";
    setFactorZoom(abans);
    EXPECT_EQ(factorZoom(), abans);
}

} // namespace
