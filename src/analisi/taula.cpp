// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "analisi/taula.h"

#include "analisi/magnituds.h"
#include "fisica/numeros.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

// Presents the record as a read-only Qt table of t plus six values for each of one or two objects,
// and sizes its columns to fit. ModelTaula reads the record by reference, and its actualitza()
// rebuilds only when the record's version changes: it recounts objects, takes the time decimals
// from decimalsPas, and caches each column's formatted lowest and highest text. FinestraTaula
// refreshes the model, then measures those cached texts to set the header's minimum column width.
int decimalsPas(const Registre &r)
{
    // Stays infinite when no step counts: fewer than two rows, only zero steps, or only exact
    // ticks. In that case 1 is returned.
    double pas = std::numeric_limits<double>::infinity();
    for (std::size_t n = 1; n < r.mida(); ++n) {
        // The short tick that ends at a challenge's moment says nothing of the run's step.
        if (r[n].exacte)
            continue;
        const double d = std::abs(r[n].t - r[n - 1].t);
        if (d > 0)
            pas = std::min(pas, d);
    }
    if (!std::isfinite(pas))
        return 1;
    double escala = 10;
    // The first d at which step·10^d is a whole number, at least 0.5, wins: 0,05 s gives 0,5 at d
    // = 1, then 5 at d = 2, so 2. Without the 0.5 floor a step of 1e-8 would give 1e-7 at d = 1,
    // round to 0 within 1e-6, and return 1.
    for (int d = 1; d < 9; ++d, escala *= 10) {
        const double x = pas * escala;
        if (std::abs(x - std::round(x)) < 1e-6 && x >= 0.5)
            return d;
    }
    // Steps that need more than eight decimals, or that no decimal writes exactly, get the most.
    return 9;
}

int decimalsFila(const Mostra &m, int decimalsPas)
{
    // An exact tick gets at least decimalsMoment (3), so a 0,1 s run shows 2,347 there.
    return m.exacte ? std::max(decimalsPas, decimalsMoment) : decimalsPas;
}

ModelTaula::ModelTaula(const Registre &r, QObject *pare)
    : QAbstractTableModel(pare)
    , m_registre(r)
{ }

int ModelTaula::rowCount(const QModelIndex &pare) const
{
    return pare.isValid() ? 0 : static_cast<int>(m_registre.mida());
}

int ModelTaula::columnCount(const QModelIndex &pare) const
{
    // One time column, then six for each object. m_objectes is 1 or 2, as actualitza() last set
    // it.
    return pare.isValid() ? 0 : 1 + 6 * m_objectes;
}

QVariant ModelTaula::data(const QModelIndex &index, int rol) const
{
    // The record is read live, so a row past its current size gives nothing.
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= m_registre.mida())
        return {};
    if (rol == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (rol != Qt::DisplayRole)
        return {};
    const Mostra &m = m_registre[index.row()];
    if (index.column() == 0)
        return formata(m.t, decimalsFila(m, m_decimals));
    // Column c is object (c−1)/6 and quantity (c−1)%6: column 8 is object 1, quantity 1.
    const int i = (index.column() - 1) / 6, k = (index.column() - 1) % 6;
    if (!m.te(i))
        return QString();
    return formataLlegible(m.objectes[i][k], m_decimals + 2);
}

QVariant ModelTaula::headerData(int seccio, Qt::Orientation orientacio, int rol) const
{
    if (rol != Qt::DisplayRole)
        return {};
    if (orientacio == Qt::Vertical)
        return seccio + 1;
    if (seccio == 0)
        return QStringLiteral("t (s)");
    // The quantity index goes with a 1-based object number.
    return capcalera((seccio - 1) % 6, (seccio - 1) / 6 + 1);
}

void ModelTaula::actualitza()
{
    // The initial ~0ul makes the first call rebuild unless the record's version is that very
    // value.
    if (m_registre.versio() == m_versio)
        return;
    m_versio = m_registre.versio();
    beginResetModel();
    m_objectes = 1;
    // Two objects as soon as any tick has dosObjectes. The loop stops there.
    for (std::size_t n = 0; n < m_registre.mida() && m_objectes == 1; ++n)
        m_objectes = m_registre[n].dosObjectes ? 2 : 1;
    m_decimals = decimalsPas(m_registre);
    // Each column's lowest and highest value; a failed object's cells are empty.
    const int columnes = columnCount();
    constexpr double infinit = std::numeric_limits<double>::infinity();
    std::vector<double> minims(columnes, infinit), maxims(columnes, -infinit);
    const auto compta = [&](int columna, double v) {
        if (std::isfinite(v)) {
            minims[columna] = std::min(minims[columna], v);
            maxims[columna] = std::max(maxims[columna], v);
        }
    };
    for (std::size_t n = 0; n < m_registre.mida(); ++n) {
        const Mostra &m = m_registre[n];
        compta(0, m.t);
        for (int i = 0; i < m_objectes; ++i)
            if (m.te(i))
                for (int k = 0; k < 6; ++k)
                    compta(1 + 6 * i + k, m.objectes[i][k]);
    }
    // Clears the previous texts. A column with no finite value keeps minimum above maximum and
    // stays empty.
    m_extrems.assign(columnes, {});
    for (int c = 0; c < columnes; ++c)
        if (minims[c] <= maxims[c]) {
            // Time with the step's decimals, values with two more, as the cells write them.
            const int d = c == 0 ? m_decimals : m_decimals + 2;
            m_extrems[c] = { formata(minims[c], d), formata(maxims[c], d) };
        }
    // The caches are complete before views query the reset model.
    endResetModel();
}

std::array<QString, 2> ModelTaula::extrems(int columna) const
{
    if (columna < 0 || static_cast<std::size_t>(columna) >= m_extrems.size())
        return {};
    return m_extrems[columna];
}

FinestraTaula::FinestraTaula(const Context &ctx, QWidget *pare)
    : FinestraAuxiliar(pare, QStringLiteral("Velotrax: taula de dades"), true)
    , m_vista(new QTableView(this))
    , m_model(new ModelTaula(ctx.model.registre, this))
{
    m_vista->setModel(m_model);
    m_vista->setAccessibleName(QStringLiteral("Taula de dades"));
    m_vista->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto *capa = new QVBoxLayout(this);
    capa->addWidget(m_vista);
    resize(900, 500);
    // Sets row height and column widths for the current font.
    segueixZoom();
}

void FinestraTaula::segueixZoom()
{
    FinestraAuxiliar::segueixZoom();
    m_vista->verticalHeader()->setDefaultSectionSize(m_vista->fontMetrics().height() + 4);
    // Forces ajustaColumnes to reapply even if the measured width comes out the same.
    m_ample = -1;
    ajustaColumnes();
}

void FinestraTaula::actualitza()
{
    QScrollBar *barra = m_vista->verticalScrollBar();
    // Checked before the reset, which can change the scroll range.
    const bool alFinal = barra->value() == barra->maximum();
    m_model->actualitza();
    ajustaColumnes();
    if (alFinal)
        m_vista->scrollToBottom();
}

void FinestraTaula::ajustaColumnes()
{
    // A cell writes its text within a margin each side and leaves a pixel for the grid.
    const QFontMetrics fm = m_vista->fontMetrics();
    // Each side gets the focus margin plus one pixel, and one more pixel for the grid: a margin of
    // 2 gives 2·3 + 1 = 7.
    const int vores
        = 2 * (m_vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_vista) + 1)
        + 1;
    int ample = 0;
    for (int c = 0; c < m_model->columnCount(); ++c)
        for (const QString &text : m_model->extrems(c))
            if (!text.isEmpty())
                ample = std::max(ample, fm.horizontalAdvance(text) + vores);
    if (ample == m_ample)
        return;
    m_ample = ample;
    QHeaderView *capcalera = m_vista->horizontalHeader();
    // Never below the style's own minimum, which the header keeps while none is set.
    capcalera->setMinimumSectionSize(-1);
    capcalera->setMinimumSectionSize(std::max(ample, capcalera->minimumSectionSize()));
    // The sections stretched again with that minimum.
    capcalera->setSectionResizeMode(QHeaderView::Stretch);
}
