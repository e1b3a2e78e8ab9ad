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
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

// The parts of the teacher's dialog. Each owns its fields: it shows a challenge in them, and reads
// them back into one (`llegeix`), giving in the dialog's words the first thing it cannot read, or
// nothing. A number box takes only what a number is written with, and is marked while its text is
// no number.

// The kind of challenge, the question and the object.
class PaginaGeneral : public QWidget
{
public:
    PaginaGeneral(const Leccio &l, QWidget *pare);
    void mostra(const Repte &r);
    QString llegeix(Repte &r) const;

    QComboBox *cmbTipus = nullptr;
    QPlainTextEdit *txtPregunta = nullptr;
    QComboBox *cmbObjecte = nullptr;
};

// Predicting: the moment, the quantity asked and the tolerance.
class PaginaPrediccio : public QWidget
{
public:
    explicit PaginaPrediccio(QWidget *pare);
    void mostra(const Repte &r);
    // `l`: the lesson, for a distance that needs two objects.
    QString llegeix(Repte &r, const Leccio &l) const;
    // The moment's value applies to every moment but the highest point.
    void actualitza();

    QComboBox *cmbMoment = nullptr;
    QLineEdit *txtValorMoment = nullptr;
    QComboBox *cmbMagnitud = nullptr;
    QLineEdit *txtTolerancia = nullptr;
    QComboBox *cmbUnitatTolerancia = nullptr;
};

// Aiming: the target.
class PaginaDiana : public QWidget
{
public:
    explicit PaginaDiana(QWidget *pare);
    void mostra(const Repte &r);
    QString llegeix(Repte &r) const;
    // The boxes of the kind of target chosen apply; the others do not.
    void actualitza();

    QComboBox *cmbDiana = nullptr;
    std::array<QLineEdit *, 2> txtTerra {}; // x1, x2
    std::array<QLineEdit *, 3> txtDisc {}; // x, y, radius
};

// Matching a graph: the quantity, how long the graph runs, the tolerance in the quantity's unit,
// and the target curve: the law of the challenge shown (for the same object, of the same type), or
// else the set-up's own object as the lesson `l` has it, its boxes read as a run reads them.
// "Pren les dades actuals" takes the set-up's in place of the challenge's.
class PaginaGrafica : public QWidget
{
public:
    PaginaGrafica(const Leccio &l, QWidget *pare);
    void mostra(const Repte &r);
    QString llegeix(Repte &r) const;
    // The tolerance's unit, and the target curve as it would be taken for object `objecte`.
    void actualitza(int objecte);

    QComboBox *cmbQuantitat = nullptr;
    QLineEdit *txtDurada = nullptr;
    QLineEdit *txtTolerancia = nullptr;
    QLabel *lblUnitat = nullptr;
    QLabel *lblObjectiu = nullptr;
    QPushButton *cmdDadesActuals = nullptr;

private:
    // The target curve of the challenge shown, while it is the one taken.
    struct Objectiu
    {
        int objecte = 1;
        TipusMoviment tipus = MRU;
        std::array<double, 6> constants {};
    };
    // The challenge's curve is the one taken for `objecte`.
    bool delRepte(int objecte) const;
    // The curve taken for `objecte`, or why there is none.
    std::variant<Objectiu, QString> objectiu(int objecte) const;

    Leccio m_leccio;
    std::optional<Objectiu> m_repte;
    int m_objecte = 1;
};

// For a target and a graph: the boxes the student may change, named as the lesson's movement
// types name them.
class PaginaLliures : public QWidget
{
public:
    PaginaLliures(const Leccio &l, QWidget *pare);
    void mostra(const Repte &r);
    void llegeix(Repte &r) const;

    std::array<std::array<QCheckBox *, 6>, 2> chkLliures {};
};

// For any kind: what stays hidden until the challenge is solved, and whether the lesson is for
// students.
class PaginaAmaga : public QWidget
{
public:
    explicit PaginaAmaga(QWidget *pare);
    void mostra(const Repte &r);
    void llegeix(Repte &r) const;

    std::array<QCheckBox *, Repte::nAmagables> chkAmaga {};
    // A lesson for students: the challenge cannot be taken away from the window.
    QCheckBox *chkAlumne = nullptr;
};

// "Crea un repte...": the teacher's dialog. It starts from the set-up on the window (the
// lesson `l`, and its challenge when it has one), asks the question, the kind of challenge and
// its details, and refuses, saying why, a challenge that cannot be played.
class DialegRepte : public QDialog
{
    // Its parts, made in this order, which is the keyboard's: the general part, the pages of the
    // three kinds one over the other, the free boxes (for a target or a graph), and what is
    // hidden.
    PaginaGeneral *const m_general;
    QStackedWidget *const m_pagines;
    PaginaPrediccio *const m_prediccio;
    PaginaDiana *const m_diana;
    PaginaGrafica *const m_grafica;
    PaginaLliures *const m_lliures;
    PaginaAmaga *const m_amaga;

public:
    // What the teacher chose: try the challenge at once, or also save the lesson with it.
    enum Resultat { Prova = QDialog::Accepted, Desa = 2 };

    DialegRepte(const Leccio &l, QWidget *pare = nullptr);

    // The challenge as the fields give it, or what is wrong with it, in Catalan; checked on the
    // lesson (its event must happen, its path must be known).
    std::variant<Repte, QString> repte() const;
    // The challenge the dialog was accepted with; none before.
    const std::optional<Repte> &fet() const { return m_fet; }

    // The fields, each where its part keeps it.
    QComboBox *const &cmbTipus = m_general->cmbTipus;
    QPlainTextEdit *const &txtPregunta = m_general->txtPregunta;
    QComboBox *const &cmbObjecte = m_general->cmbObjecte;
    QStackedWidget *const &pagines = m_pagines;
    // Predicting.
    QComboBox *const &cmbMoment = m_prediccio->cmbMoment;
    QLineEdit *const &txtValorMoment = m_prediccio->txtValorMoment;
    QComboBox *const &cmbMagnitud = m_prediccio->cmbMagnitud;
    QLineEdit *const &txtTolerancia = m_prediccio->txtTolerancia;
    QComboBox *const &cmbUnitatTolerancia = m_prediccio->cmbUnitatTolerancia;
    // Aiming.
    QComboBox *const &cmbDiana = m_diana->cmbDiana;
    const std::array<QLineEdit *, 2> &txtTerra = m_diana->txtTerra;
    const std::array<QLineEdit *, 3> &txtDisc = m_diana->txtDisc;
    // Matching a graph.
    QComboBox *const &cmbQuantitat = m_grafica->cmbQuantitat;
    QLineEdit *const &txtDurada = m_grafica->txtDurada;
    QLineEdit *const &txtToleranciaGrafica = m_grafica->txtTolerancia;
    QLabel *const &lblObjectiu = m_grafica->lblObjectiu;
    QPushButton *const &cmdDadesActuals = m_grafica->cmdDadesActuals;
    // Aiming or matching a graph.
    const std::array<std::array<QCheckBox *, 6>, 2> &chkLliures = m_lliures->chkLliures;
    // Any.
    const std::array<QCheckBox *, Repte::nAmagables> &chkAmaga = m_amaga->chkAmaga;
    QCheckBox *const &chkAlumne = m_amaga->chkAlumne;
    QPushButton *cmdProva = nullptr;
    QPushButton *cmdDesa = nullptr;

private:
    // Accepts with `resultat` when the challenge can be played; else says why and stays open.
    void acaba(int resultat);
    void actualitza();

    Leccio m_leccio;
    std::optional<Repte> m_fet;
};
