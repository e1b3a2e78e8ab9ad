// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// A box for one number: what its validator makes of a text, what the box takes from the keys,
// and the mark of a text that is no number.
#include "toolkit/caixa_nombre.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each text as the program's reader sees it: a number, something a number may yet become or be
// mended into, or a text with a character no number has.
TEST(CaixaNombre, TheValidatorJudgesByTheProgramsReader)
{
    using S = QValidator::State;
    const struct
    {
        const char *text;
        S estat;
    } casos[] = {
        { "12,5", S::Acceptable },
        { "-9.8", S::Acceptable },
        { " 3 ", S::Acceptable },
        { "1e3", S::Acceptable },
        { "1,", S::Acceptable }, // the reader takes it as 1
        { "", S::Intermediate },
        { "-", S::Intermediate },
        { ",", S::Intermediate },
        { "2e", S::Intermediate },
        { "2e-", S::Intermediate },
        { "e5", S::Intermediate }, // "1e5" with its first digit deleted
        { "1,,2", S::Intermediate },
        { "1e999", S::Intermediate }, // too large: no number, but made of a number's characters
        { "1.000,5", S::Intermediate }, // no thousands separators
        { "12 m", S::Invalid },
        { "inf", S::Invalid },
        { "nan", S::Invalid },
        { "x", S::Invalid },
    };
    ValidadorNombre v;
    for (const auto &c : casos) {
        QString text = QString::fromUtf8(c.text);
        int pos = static_cast<int>(text.size());
        EXPECT_EQ(v.validate(text, pos), c.estat) << c.text;
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << "the text is left as typed";
    }
}

// Typed with the keys: every beginning of a number is taken, a letter is not, and a digit can be
// deleted from inside a number.
TEST(CaixaNombre, TheBoxTakesEveryBeginningOfANumberAndNoLetter)
{
    QLineEdit caixa;
    caixa.setValidator(new ValidadorNombre(&caixa));
    caixa.show();
    caixa.setFocus();
    QTest::keyClicks(&caixa, QStringLiteral("-1,5e-"));
    EXPECT_EQ(caixa.text(), QStringLiteral("-1,5e-"));
    EXPECT_FALSE(caixa.hasAcceptableInput());
    QTest::keyClicks(&caixa, QStringLiteral("2 m"));
    EXPECT_EQ(caixa.text(), QStringLiteral("-1,5e-2 ")) << "the unit is refused";
    EXPECT_TRUE(caixa.hasAcceptableInput());
    caixa.setText(QStringLiteral("1e5"));
    caixa.setCursorPosition(0);
    QTest::keyClick(&caixa, Qt::Key_Delete);
    EXPECT_EQ(caixa.text(), QStringLiteral("e5"));
}

// The mark: a pink background and the hint followed by why, once; taken away when mended.
TEST(CaixaNombre, AMarkedBoxSaysWhyAndIsUnmarkedWhenMended)
{
    QLineEdit caixa;
    const QColor abans = caixa.palette().color(QPalette::Base);
    caixa.setText(QStringLiteral("2,5 m"));
    marcaNombre(&caixa, QStringLiteral("La tolerància"), true);
    EXPECT_EQ(caixa.palette().color(QPalette::Base), QColor(255, 200, 200));
    EXPECT_TRUE(
        caixa.toolTip().startsWith(QStringLiteral("La tolerància\n«2,5 m» no és un nombre")))
        << caixa.toolTip().toStdString();
    EXPECT_EQ(caixa.accessibleDescription(), caixa.toolTip());
    caixa.clear();
    marcaNombre(&caixa, QStringLiteral("La tolerància"), true);
    EXPECT_EQ(caixa.toolTip(), QStringLiteral("La tolerància\nEl quadre és buit: cal un nombre."));
    caixa.setText(QStringLiteral("2,5"));
    marcaNombre(&caixa, QStringLiteral("La tolerància"), false);
    EXPECT_EQ(caixa.toolTip(), QStringLiteral("La tolerància"));
    EXPECT_EQ(caixa.palette().color(QPalette::Base), QColor(Qt::white));
    // A box never marked keeps the palette it had.
    QLineEdit neta;
    marcaNombre(&neta, QStringLiteral("x1"), false);
    EXPECT_EQ(neta.palette().color(QPalette::Base), abans);
}

} // namespace
