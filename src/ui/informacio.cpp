// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The "Informació" menu: the about box and the scale message.
#include "ui/frm_principal.h"

#include "toolkit/finestra_auxiliar.h"
#include "toolkit/missatge.h"

void FrmPrincipal::mnuIPrograma_Click()
{
    if (!m_about)
        m_about = new FrmAbout(this);
    mostraAlDavant(m_about);
    m_about->cmdOK->setFocus();
}

void FrmPrincipal::mnuIEscalaiUnitats_Click()
{
    missatge(QStringLiteral(
        "Cada divisió de la trama representa 10 metres, el temps està indicat en segons , pels "
        "vectors de posició i d'acceleració , una divisió de l'escala equival a 10m/s i 10 "
        "m/s/s respectivament"));
}
