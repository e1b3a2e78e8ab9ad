// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"

#include "toolkit/finestra_auxiliar.h"
#include <QAbstractTableModel>
#include <QTableView>
#include <array>
#include <vector>

// The decimals that write the shortest step between consecutive rows of the record exactly:
// 1 for 0,1 s, 2 for 0,01 s or a pause at 2,05 s; at least 1, at most 9. The table and the
// worksheet write t with them, and the values with two more.
int decimalsPas(const Registre &r);
// The decimals of a row's time: the step's, and a moment's own for the exact tick of a challenge.
int decimalsFila(const Mostra &m, int decimalsPas);

// The record as a table: one row per tick, t and then the six values of each object, with a
// decimal comma. t has as many decimals as the time step between rows needs (one at 0,1 s,
// two in slow motion), the values two more, so that a quantity that changes by more than
// 0,01 of its unit a second differs from one row to the next. An object whose computation
// failed in a tick has empty cells there. It reads the record in place; actualitza() tells
// the view that the record has moved.
class ModelTaula : public QAbstractTableModel
{
public:
    ModelTaula(const Registre &r, QObject *pare);

    int rowCount(const QModelIndex &pare = {}) const override;
    int columnCount(const QModelIndex &pare = {}) const override;
    QVariant data(const QModelIndex &index, int rol) const override;
    QVariant headerData(int seccio, Qt::Orientation orientacio, int rol) const override;

    void actualitza();
    // The decimals of the time column.
    int decimalsTemps() const { return m_decimals; }
    // The texts of a column's lowest and highest value, as its cells write them: with digits of
    // one width, the widest of its texts is one of them. Empty for an empty column.
    std::array<QString, 2> extrems(int columna) const;

private:
    const Registre &m_registre;
    std::vector<std::array<QString, 2>> m_extrems;
    int m_decimals = 1;
    unsigned long m_versio = ~0ul;
    int m_objectes = 1;
};

// The window of the table. While shown it looks at the record ten times a second, keeping the
// newest row in sight while the user has not scrolled away from it. Esc closes it.
class FinestraTaula : public FinestraAuxiliar
{
public:
    FinestraTaula(const Context &ctx, QWidget *pare);

    QTableView *vista() const { return m_vista; }
    ModelTaula *model() const { return m_model; }
    void actualitza() override;
    void segueixZoom() override;

private:
    // The columns at least as wide as the widest value of any, with the cell's margins around
    // it: stretched over the window while they fit, wider than it they scroll.
    void ajustaColumnes();

    QTableView *m_vista;
    ModelTaula *m_model;
    int m_ample = -1; // the widest value's room the columns were last set for
};
