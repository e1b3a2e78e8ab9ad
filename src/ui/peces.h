// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

// A titled frame drawn as one flat colour: an etched line around it and its title over the
// line, with nothing of the style's own shading, so that the labels on it, filled with the
// same colour, do not show as patches.
class Marc : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *e) override;
};

// A single-choice list that always keeps exactly one row selected: Ctrl+click or Ctrl+Space
// on the selected row, or a click below the last row, leave the choice as it is.
class LlistaTipus : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex &index, const QEvent *event = nullptr) const override;
};

// A label whose accessible name is its own caption, even when that is empty: a plain label
// without a caption would be read out with the title of the frame it lies on.
class EtiquetaParam : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// Registers the accessibility of EtiquetaParam; called once before any window is made.
void registraAccessibilitat();
