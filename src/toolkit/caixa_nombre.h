// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QValidator>

class QLineEdit;

// A box for one number, judged by the program's own reader (convertNombre) as it is typed: a
// number is Acceptable; a blank text, or one made only of what numbers are written with (digits,
// a sign, a decimal comma or point, an exponent's e, blanks), is Intermediate, so that no
// beginning of a number ("-", "1,", "2e-") and no edit inside one is ever refused; any other
// character (a letter, a unit) is Invalid, and the box does not take it.
class ValidadorNombre : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &text, int &pos) const override;
};

// A number box marked or not: marked, its background is pink and its hint (`consell`, which it
// always gets, as posaConsell sets it) is followed by why its text is no number.
void marcaNombre(QLineEdit *caixa, QString consell, bool dolent);
