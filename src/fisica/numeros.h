// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QString>
#include <optional>
#include <string>

// The numbers the user types are read with the Catalan convention whatever the system locale:
// a decimal comma, also a decimal point, optional exponent, no thousands separators, blanks
// around the number allowed. Anything else, and a result that is not finite, gives nothing.
std::optional<double> convertNombre(const QString &text);

// The longest leading number of the text (after leading blanks), with a comma or a point as the
// decimal separator. Never fails: text that does not begin with a number gives 0.
double nombreInicial(const QString &text);

// The "##0.0" pattern: one decimal, rounded half away from zero, a decimal comma and no
// thousands separator ("5,5", "-0,3", "1234,6").
QString formata(double v);
// The same with `decimals` decimals.
QString formata(double v, int decimals);

// The decimals a challenge's moment in time is written with, in its window and in the table.
inline constexpr int decimalsMoment = 3;

// A number as a person reads it, for tables and messages: as formata writes it with `decimals`
// decimals, but from 10^15 on with an exponent and at most 15 significant digits ("-1e+301",
// "1,26e+78"), so that it keeps its sign and is never cut. With `petits`, a value other than 0
// too small to show at those decimals is written with an exponent too ("3,2e-12"), not as 0.
QString formataLlegible(double v, int decimals, bool petits = false);

// How a number is printed on the plot: a leading blank when it is not negative and a trailing
// blank after it ("-40 ", " 0 ", " 12,5 ").
std::string textNombre(double v);
