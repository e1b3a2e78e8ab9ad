// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>

#include "sim/estat.h"
#include "toolkit/llenc.h"

class MemoriaTraca;
class Temporitzador;

// The main window's controls that the plot and the run control work on, by their names.
// Arrays follow the window's index rules: txtDades and lblParam by k + 10 * objectIndex
// (entries 6 to 9 are empty), the rest by objectIndex or readout number.
struct Controls
{
    QPushButton *cmdComenca = nullptr;
    QPushButton *cmdPausa = nullptr;
    QPushButton *cmdPara = nullptr;
    QLineEdit *txtTemps = nullptr;
    QLineEdit *txtPausa = nullptr;
    std::array<QLabel *, 2> lblObjecte {};
    std::array<QListWidget *, 2> lstTipusMov {};
    std::array<QGroupBox *, 2> FraParametres {};
    std::array<QGroupBox *, 2> fraVisualitzacio {};
    std::array<QLabel *, 16> lblParam {};
    std::array<QLineEdit *, 16> txtDades {};
    std::array<QLineEdit *, 4> txtValors {};
    std::array<QCheckBox *, 2> chkPosicio {};
    std::array<QCheckBox *, 2> chkVelocitat {};
    std::array<QCheckBox *, 2> chkAcceleracio {};
    Temporitzador *Timer1 = nullptr;
    // Where the panel on the plot ends on the right, in pixels from the plot's left edge, when
    // the zoom has made it wider than the design (the plot then starts clear of it); 0 at
    // 100 %, where the plot keeps its designed margin. A fact of the controls' layout, which
    // the window sets with it.
    double vorePanell = 0;

    QAction *mnuVPosicio = nullptr;
    QAction *mnuVVelocitat = nullptr;
    QAction *mnuVAcceleracio = nullptr;
    QAction *mnuComponents = nullptr;
    QAction *mnuVNo = nullptr;
    QAction *mnuVTraca = nullptr;
    QAction *mnuVSortir = nullptr;
    QAction *mnuO1Objecte = nullptr;
    QAction *mnuO2Objectes = nullptr;
    QAction *mnuOCentra = nullptr;
    QAction *mnuOCLenta = nullptr;
    QAction *mnuOTInvertit = nullptr;
    QAction *mnuPausaTemps = nullptr;
    QAction *mnuPausaY = nullptr;
    QAction *mnuPausaX = nullptr;
    QAction *mnuParaVy = nullptr;
    QAction *mnuExMRU = nullptr;
    QAction *mnuExMUA = nullptr;
    QAction *mnuEMVHS = nullptr;
    QAction *mnuIPrograma = nullptr;
    QAction *mnuIEscalaiUnitats = nullptr;
};

// What the plot and run procedures work on: the state, the controls and the surface, and the
// pictures of the trace kept for the surface between two scenes, where there are (the window's).
struct Context
{
    Model &model;
    Controls &c;
    Llenc &llenc;
    MemoriaTraca *traca = nullptr;
};
