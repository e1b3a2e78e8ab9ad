// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "fisica/numeros.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

// One row of the conversion table: the text, and the value convertNombre must give, or nullopt
// where the text must be refused.
struct CasConversio
{
    const char *text;
    std::optional<double> esperat;
};

// Google Test finds this overload by argument lookup and prints each row as its quoted text, so a
// failing instance names its input rather than raw bytes.
void PrintTo(const CasConversio &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class Conversio : public ::testing::TestWithParam<CasConversio>
{
};

TEST_P(Conversio, CatalanConventionWhateverTheSystemLocale)
{
    const CasConversio c = GetParam();
    const std::optional<double> v = convertNombre(QString::fromUtf8(c.text));
    // ASSERT makes a mismatch stop the case before the optional is dereferenced.
    ASSERT_EQ(v.has_value(), c.esperat.has_value());
    if (v) {
        EXPECT_DOUBLE_EQ(*v, *c.esperat);
    }
}

// Either comma or point is the decimal separator, so "1.000" is 1, not a thousand. Refused: a
// second separator, blanks inside the number, non-finite words, full-width or other-script digits,
// and magnitudes past the double range such as "1e400".
INSTANTIATE_TEST_SUITE_P(Taula, Conversio,
    ::testing::Values(CasConversio { "0", 0.0 }, CasConversio { "0,2", 0.2 },
        CasConversio { "0.2", 0.2 }, CasConversio { "-9,8", -9.8 }, CasConversio { "+5", 5.0 },
        CasConversio { ",5", 0.5 }, CasConversio { "5,", 5.0 }, CasConversio { " 12 ", 12.0 },
        CasConversio { "1e3", 1000.0 }, CasConversio { "1,5E-2", 0.015 },
        CasConversio { "1.000", 1.0 }, CasConversio { "-1e308", -1e308 },
        // Refused: empty, blanks, letters, thousands separators, several separators,
        // non-finite texts and values beyond the double range.
        CasConversio { "", std::nullopt }, CasConversio { "   ", std::nullopt },
        CasConversio { "abc", std::nullopt }, CasConversio { "5a", std::nullopt },
        CasConversio { "1 000", std::nullopt }, CasConversio { "1.000,5", std::nullopt },
        CasConversio { "1,5,5", std::nullopt }, CasConversio { "inf", std::nullopt },
        CasConversio { "nan", std::nullopt }, CasConversio { "1e400", std::nullopt },
        CasConversio { "-", std::nullopt }, CasConversio { ",", std::nullopt },
        CasConversio { "1e", std::nullopt }, CasConversio { "０", std::nullopt },
        CasConversio { "٣", std::nullopt }));

struct CasInicial
{
    const char *text;
    double esperat;
};

void PrintTo(const CasInicial &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class Inicial : public ::testing::TestWithParam<CasInicial>
{
};

// Unlike convertNombre, nombreInicial reads the longest valid prefix and gives 0 when there is
// none. So "3e+" stops at 3, before the unfinished exponent, and "1e999" clamps to the largest
// finite double.
TEST_P(Inicial, LongestLeadingNumberNeverFails)
{
    const CasInicial c = GetParam();
    EXPECT_DOUBLE_EQ(nombreInicial(QString::fromUtf8(c.text)), c.esperat);
}

INSTANTIATE_TEST_SUITE_P(Taula, Inicial,
    ::testing::Values(CasInicial { "2", 2 }, CasInicial { "2,5", 2.5 }, CasInicial { "2.5", 2.5 },
        CasInicial { "15,5", 15.5 }, CasInicial { "-16", -16 }, CasInicial { "  20abc", 20 },
        CasInicial { "3e2x", 300 }, CasInicial { "3e", 3 }, CasInicial { "3e+", 3 },
        CasInicial { "1,5,5", 1.5 }, CasInicial { "", 0 }, CasInicial { "abc", 0 },
        CasInicial { "-", 0 }, CasInicial { ".", 0 }, CasInicial { ".5", 0.5 },
        CasInicial { "nan", 0 }, CasInicial { "inf", 0 },
        CasInicial { "1e999", 1.7976931348623157e308 },
        CasInicial { "-1e999", -1.7976931348623157e308 }));

// Halves round away from zero, 0,25 to 0,3 and -0,25 to -0,3, and large values get no digit
// grouping, as 1e7 shows.
TEST(Formata, PatternWithOneDecimalAndComma)
{
    const std::pair<double, const char *> casos[] = {
        { 5.5, "5,5" },
        { 12, "12,0" },
        { 0.25, "0,3" },
        { -0.25, "-0,3" },
        { 0.75, "0,8" },
        { -9.8, "-9,8" },
        { 1234.56, "1234,6" },
        { 1e7, "10000000,0" },
        { 0, "0,0" },
        { 0.04, "0,0" },
    };
    for (const auto &[v, text] : casos)
        EXPECT_EQ(formata(v).toStdString(), text) << v;
}

// Whole values show no decimals, and negative zero prints as a plain 0 with the leading blank of a
// non-negative value.
TEST(TextNombre, BlankBeforeNonNegativeAndAfterEvery)
{
    EXPECT_EQ(textNombre(-40), "-40 ");
    EXPECT_EQ(textNombre(0), " 0 ");
    EXPECT_EQ(textNombre(-0.0), " 0 ");
    EXPECT_EQ(textNombre(120), " 120 ");
    EXPECT_EQ(textNombre(12.5), " 12,5 ");
}

} // namespace
