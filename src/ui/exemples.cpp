// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "ui/frm_principal.h"

#include "run/estats.h"
#include "toolkit/missatge.h"

namespace {

void escriu(Controls &c, int objecte, std::initializer_list<const char16_t *> textos)
{
    int k = 0;
    for (const char16_t *t : textos)
        c.txtDades[k++ + 10 * objecte]->setText(QString::fromUtf16(t));
}

} // namespace

// The run starts as the start button starts it, without touching the button's caption.
void FrmPrincipal::engega()
{
    posaEstatExecucio(c, EstatExecucio::EnMarxa);
}

void FrmPrincipal::mnuExMRU_Click()
{
    superficie->Cls();
    unobj();
    missatge(QStringLiteral("un objecte, inicialment situat al punt (-20 m ,12 m) es desplaça "
                            "amb Moviment Rectilini Uniforme cap a la dreta a 5 m/s)"));
    posaListIndex(0, 0);
    c.txtDades[0]->setText(QStringLiteral("-20"));
    c.txtDades[1]->setText(QStringLiteral("12"));
    c.txtDades[2]->setText(QStringLiteral("5"));
    mnuVPosicio_Click();
    model.sim.t = 0;
    engega();
}

void FrmPrincipal::mnuExMUA_Click()
{
    model.sim.centra = false;
    c.mnuOCentra->setChecked(false);
    dosobj();
    model.sim.traca = true;
    c.mnuVTraca->setChecked(true);
    superficie->Cls();
    posaListIndex(0, 1);
    // The launch speed matches the lesson's message: 30 m/s.
    escriu(c, 0, { u"0", u"80", u"30", u"0", u"0", u"-9,8" });
    posaValor(c.chkPosicio[0], 0);
    posaValor(c.chkVelocitat[0], 0);
    posaValor(c.chkAcceleracio[0], 1);
    mnuVVelocitat_Click();
    posaListIndex(1, 1);
    escriu(c, 1, { u"0", u"80", u"0", u"0", u"0", u"-9,8" });
    posaValor(c.chkPosicio[1], 0);
    posaValor(c.chkVelocitat[1], 0);
    posaValor(c.chkAcceleracio[1], 1);
    missatge(QStringLiteral("L'objecte 2 (Magenta) estava inicialment en repòs i cau amb a=9,8 "
                            "m/s2 cap a baix")
        + salt
        + QStringLiteral("l'objecte 1 (Negre) tenia una velocitat inicial de 30 m/s capa a la "
                         "dreta i està sotmés a la mateixa acceleració cap avall"));
    model.sim.t = 0;
    engega();
}

void FrmPrincipal::mnuEMVHS_Click()
{
    model.sim.traca = false;
    c.mnuVTraca->setChecked(false);
    model.sim.centra = true;
    c.mnuOCentra->setChecked(true);
    dosobj();
    posaListIndex(0, 2);
    escriu(c, 0, { u"0", u"0", u"50", u"0,5", u"0", u"" });
    posaValor(c.chkPosicio[0], 1);
    posaValor(c.chkVelocitat[0], 1);
    posaValor(c.chkAcceleracio[0], 0);
    mnuVPosicio_Click();
    posaListIndex(1, 4);
    escriu(c, 1, { u"0", u"0", u"50", u"0", u"0,5", u"0" });
    posaValor(c.chkPosicio[1], 1);
    posaValor(c.chkVelocitat[1], 1);
    posaValor(c.chkAcceleracio[1], 0);
    superficie->Cls();
    missatge(QStringLiteral("L'objecte 1 (negre) descriu un MCU de radi 50 m i velocitat angular "
                            "0,5 rad/s ")
        + salt
        + QStringLiteral("l'objecte 2 ( magenta) es mou amb un moviment vibratori harmònic "
                         "simple de pulsació 0,5 rad/s i amplitud 50 m "));
    engega();
}

void FrmPrincipal::mnuIEscalaiUnitats_Click()
{
    missatge(QStringLiteral(
        "Cada divisió de la trama representa 10 metres, el temps està indicat en segons , pels "
        "vectors de posició i d'acceleració , una divisió de l'escala equival a 10m/s i 10 "
        "m/s/s respectivament"));
}
