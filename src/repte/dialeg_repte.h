// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "leccio/leccio.h"

#include <QDialog>
#include <array>
#include <optional>
#include <variant>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;

// "Crea un repte...": the teacher's dialog. It starts from the set-up on the window (the
// lesson `l`, and its challenge when it has one), asks the question, the kind of challenge and
// its details, and refuses, saying why, a challenge that cannot be played.
class DialegRepte : public QDialog
{
public:
    // What the teacher chose: try the challenge at once, or also save the lesson with it.
    enum Resultat { Prova = QDialog::Accepted, Desa = 2 };

    DialegRepte(const Leccio &l, QWidget *pare = nullptr);

    // The challenge as the fields give it, or what is wrong with it, in Catalan; checked on the
    // lesson (its event must happen, its path must be known).
    std::variant<Repte, QString> repte() const;
    // The challenge the dialog was accepted with; none before.
    const std::optional<Repte> &fet() const { return m_fet; }

    QComboBox *cmbTipus = nullptr;
    QPlainTextEdit *txtPregunta = nullptr;
    QComboBox *cmbObjecte = nullptr;
    QStackedWidget *pagines = nullptr;
    // Predicting.
    QComboBox *cmbMoment = nullptr;
    QLineEdit *txtValorMoment = nullptr;
    QComboBox *cmbMagnitud = nullptr;
    QLineEdit *txtTolerancia = nullptr;
    QComboBox *cmbUnitatTolerancia = nullptr;
    // Aiming.
    QComboBox *cmbDiana = nullptr;
    std::array<QLineEdit *, 2> txtTerra {}; // x1, x2
    std::array<QLineEdit *, 3> txtDisc {}; // x, y, radius
    std::array<std::array<QCheckBox *, 6>, 2> chkLliures {};
    // Either.
    std::array<QCheckBox *, Repte::nAmagables> chkAmaga {};
    // A lesson for students: the challenge cannot be taken away from the window.
    QCheckBox *chkAlumne = nullptr;
    QPushButton *cmdProva = nullptr;
    QPushButton *cmdDesa = nullptr;

private:
    // Accepts with `resultat` when the challenge can be played; else says why and stays open.
    void acaba(int resultat);
    void actualitza();

    Leccio m_leccio;
    std::optional<Repte> m_fet;
};
