// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "ui/frm_principal.h"

#include "plot/eixos.h"

#include <QApplication>

namespace {

void disposicio(FrmPrincipal &w, bool dos)
{
    Controls &c = w.c;
    w.model.sim.dosObjectes = dos;
    // The plot starts clear of what the panel covers at this zoom: of the time box with one
    // object, of object 2's column with two. At 100 % the designed margin holds.
    const QWidget *vora = dos ? static_cast<QWidget *>(c.FraParametres[1]) : c.txtTemps;
    c.vorePanell = w.zoom() == 100 ? 0 : vora->geometry().right() + 1;
    w.superficie->Cls();
    AjustaEscala(w.ctx);
    DibuixaEixos(w.ctx);
    c.mnuO2Objectes->setChecked(dos);
    c.mnuO1Objecte->setChecked(!dos);
    c.lblObjecte[1]->setVisible(dos);
    c.FraParametres[1]->setVisible(dos);
    c.fraVisualitzacio[1]->setVisible(dos);
    c.lstTipusMov[1]->setVisible(dos);
    if (!dos || w.model.sim.modeValors != ModeValors::Cap) {
        c.txtValors[2]->setVisible(dos);
        c.txtValors[3]->setVisible(dos);
    }
}

} // namespace

void FrmPrincipal::unobj()
{
    disposicio(*this, false);
}

void FrmPrincipal::dosobj()
{
    disposicio(*this, true);
}

void FrmPrincipal::mnuO1Objecte_Click()
{
    unobj();
}

void FrmPrincipal::mnuO2Objectes_Click()
{
    dosobj();
}

void FrmPrincipal::valors(ModeValors mode)
{
    c.mnuVPosicio->setChecked(mode == ModeValors::Posicio);
    c.mnuVVelocitat->setChecked(mode == ModeValors::Velocitat);
    c.mnuVAcceleracio->setChecked(mode == ModeValors::Acceleracio);
    c.mnuVNo->setChecked(mode == ModeValors::Cap);
    if (mode == ModeValors::Cap) {
        for (QLineEdit *e : c.txtValors)
            e->setVisible(false);
    } else {
        const int fins = model.sim.dosObjectes ? 3 : 1;
        for (int n = 0; n <= fins; ++n)
            c.txtValors[n]->setVisible(true);
    }
    model.sim.modeValors = mode;
}

void FrmPrincipal::mnuVPosicio_Click()
{
    valors(ModeValors::Posicio);
}

void FrmPrincipal::mnuVVelocitat_Click()
{
    valors(ModeValors::Velocitat);
}

void FrmPrincipal::mnuVAcceleracio_Click()
{
    valors(ModeValors::Acceleracio);
}

void FrmPrincipal::mnuVNo_Click()
{
    valors(ModeValors::Cap);
}

void FrmPrincipal::mnuComponents_Click()
{
    superficie->Cls();
    DibuixaEixos(ctx);
    c.mnuComponents->setChecked(!c.mnuComponents->isChecked());
    model.sim.components = c.mnuComponents->isChecked();
}

void FrmPrincipal::mnuVTraca_Click()
{
    superficie->Cls();
    c.mnuVTraca->setChecked(!c.mnuVTraca->isChecked());
    model.sim.traca = c.mnuVTraca->isChecked();
    DibuixaEixos(ctx);
}

void FrmPrincipal::mnuVSortir_Click()
{
    // As the window's close button: closing asks about unsaved changes once and ends the
    // program. Asking here first and then quitting would ask again, for the quit closes the
    // window.
    close();
}

void FrmPrincipal::opcioDibuix()
{
    superficie->Cls();
    DibuixaEixos(ctx);
}

void FrmPrincipal::chkPosicio_Click(int)
{
    opcioDibuix();
}

void FrmPrincipal::chkVelocitat_Click(int)
{
    opcioDibuix();
}

void FrmPrincipal::chkAcceleracio_Click(int)
{
    opcioDibuix();
}
