// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "sim/registre.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <variant>
#include <vector>

// The two ways of writing numbers in a CSV file: the Catalan spreadsheet convention
// (semicolon between fields, decimal comma, with a byte order mark so that spreadsheets read
// it as UTF-8) and the plain one (comma between fields, decimal point).
enum class ConvencioCsv { Catalana, Simple };

// The record as CSV: a header row with units, then one row per tick, every value with enough
// digits to read back the same double. Object 2's columns are there when a tick has it.
QByteArray csv(const Registre &r, ConvencioCsv convencio);

// Any table as CSV in either convention: a header row, then each row's cells. A cell is empty, a
// number (written as the record's numbers are) or a text, quoted when it holds the separator, a
// quote or a line break.
using CelaCsv = std::variant<std::monostate, double, QString>;
QByteArray csvTaula(const QStringList &capcalera, const std::vector<std::vector<CelaCsv>> &files,
    ConvencioCsv convencio);

// The picture of the plot as PNG, pixel for pixel, with its pixel density.
QByteArray png(const QImage &imatge);
