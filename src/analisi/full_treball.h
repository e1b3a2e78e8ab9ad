// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

#include <QByteArray>
#include <QDate>
#include <QPageRanges>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRect>
#include <QStringList>
#include <functional>
#include <optional>

// A challenge on paper: what it asks, room for the student's prediction and reasoning, and the
// attempts so far.
struct RepteFullTreball
{
    QString pregunta; // the teacher's question, lines joined by "\n"
    QString objectiu; // what is asked, or the target, in words
    QString caixa; // the caption of the box the student writes in
    QStringList capcalera; // the table of attempts: its column titles
    QList<QStringList> intents; // and its rows, as they print
    QString resultat; // the last attempt's result; empty before any
};

// What a worksheet says besides what the program draws.
struct FullTreball
{
    QString titol; // the lesson's name, else "Velotrax"
    QDate data;
    QStringList parametres; // each object's parameters with units, the options, the time shown
    QString notesTitol, notesText; // the teacher's notes, when the lesson has them
    QString alumne; // the student's name, on every page; empty: a line to write it on
    std::optional<RepteFullTreball> repte;
    // The graphs and the table of values, which a challenge may hide until an attempt ends.
    bool grafiques = true, taula = true;
    // How graph k (0 to 5) is drawn in `lloc` at a zoom, its lines `gruix` wide, with the
    // current-time line or not: the graphs' window's own drawing, with the axes chosen there and
    // what its tools show (FinestraGrafiques::pintaGrafica). None: each quantity against time.
    std::function<void(
        QPainter &g, int k, const QRect &lloc, double zoom, double gruix, bool marca)>
        grafica;
    // What the graphs' tools say (a sketch's comparison, a slope, an area), a line for each
    // graph that has something to say, printed under the graphs; none without them.
    QStringList resultatsGrafiques;
};

// Which pages of a worksheet go to the device, and how many times.
struct Tiratge
{
    QPageRanges pagines; // the pages' numbers from 1; none: every page
    int copies = 1; // copies the device does not make by itself
    bool ordenades = true; // each copy whole in turn (1 2, 1 2), else each page repeated (1 1, 2 2)
};

// How far the drawing of a worksheet has gone, from 0 to 1; the drawing stops as soon as this
// answers false.
using ProgresFull = std::function<bool(double fet)>;

// The paper of the system's locale: Letter where it measures in inches, A4 elsewhere.
QPageSize paperLocal();

// The worksheet drawn as vectors on a paged device (a PDF writer or a printer): a header with
// the title, the date and lines for the student's name and class, the parameters, the plot as
// the window shows it at the current time (cropped to the plot, its numbers at 8 points); the
// challenge, when there is one (its question, what it asks, a box for the student's prediction
// and reasoning, the table of attempts and the last result); the six graphs against time, a
// table of values (every row if they fit two pages, else every n-th row, saying so), and the
// teacher's notes with room to answer. The challenge and the notes flow over as many pages as
// they need, a word longer than a line broken where it must; with a student's name, it heads
// every page. The device's page size and margins are the caller's. Only the pages of `tiratge`, as
// many times as it says; nothing at all when none of them is in the worksheet. Returns the number
// of pages the worksheet has. `progres` is told how far the drawing has gone, often enough for a
// progress bar; when it answers false, nothing more is drawn. The model is only read.
int dibuixaFullTreball(QPagedPaintDevice &dispositiu, const Context &ctx, const FullTreball &f,
    const Tiratge &tiratge = {}, const ProgresFull &progres = {});

// The worksheet as a PDF document, on the paper of the locale; nothing when `progres` stopped it.
QByteArray pdfFullTreball(
    const Context &ctx, const FullTreball &f, const ProgresFull &progres = {});
