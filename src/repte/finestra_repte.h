// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "leccio/repte.h"
#include "toolkit/finestra_auxiliar.h"

#include <optional>

class QLabel;
class QScrollArea;
class Superficie;
class QLineEdit;
class QPushButton;

// The student's side of a challenge, beside the main window: the question, then either a box
// for the predicted number and "Comprova", or what the target is and "Llança"; the result of
// the last attempt, how many there have been, and "Torna-ho a provar".
class FinestraRepte : public FinestraAuxiliar
{
public:
    explicit FinestraRepte(QWidget *pare);

    // Shows a challenge's question and the controls of its kind; `diana`: the target (or the graph
    // to match) in words.
    void mostra(const Repte &r, const QString &diana);
    // The result of an attempt (empty while none has ended) and the number of attempts.
    void posaResultat(const QString &text);
    void posaIntents(int n);
    // What the student may do now: type and check a prediction, launch at the target.
    void permet(bool comprova, bool llanca);
    QSize sizeHint() const override;
    // Follows the zoom as the other windows do, and grows with its letters: as wide as before
    // times the change of level, the number box wide enough for a whole number, as tall as what
    // it shows at that width, and kept on the screen.
    void segueixZoom() override;

    // The question, in a view that scrolls it where it is longer than the screen has room for
    // beside the window's controls.
    QLabel *lblPregunta = nullptr;
    QScrollArea *areaPregunta = nullptr;

    QLabel *lblResposta = nullptr; // "La teva predicció:"
    QLineEdit *txtResposta = nullptr;
    QLabel *lblUnitat = nullptr;
    QLabel *lblDiana = nullptr;
    QPushButton *cmdComprova = nullptr;
    QPushButton *cmdLlanca = nullptr;
    QLabel *lblResultat = nullptr;
    QLabel *lblIntents = nullptr;
    QPushButton *cmdTornaAProvar = nullptr;

protected:
    // Kept on the screen as it opens.
    void showEvent(QShowEvent *e) override;

private:
    // The window's height for a width: what it shows, the question within the room the screen's
    // height leaves it beside the rest, so that the controls stay on the screen.
    int alcadaPer(int ample);
    // As tall as that at its width, and kept on the screen.
    void ajustaAlcada();

    // The level the window's size was last set for.
    double m_zoom = 1;
};

// The target of a challenge in words, with its numbers in the readouts' format: the stretch of
// ground or the disc, or the graph to match.
QString textDiana(const Repte &r);

// The target drawn over the plot in a colour of its own: a child of the surface that covers it,
// lets the pointer through, and is never part of the surface's picture, so that no clearing of
// the plot takes it away.
class CapaDiana : public QWidget
{
public:
    explicit CapaDiana(Superficie *pla);
    // The target to draw; none hides the layer.
    void posa(const std::optional<Repte> &r);

protected:
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    Superficie *m_pla;
    std::optional<Repte> m_repte;
};

// The target's colour.
QColor colorDiana();
