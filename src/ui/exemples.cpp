// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The "Exemples" menu: three built-in lessons. Each leaves the lesson on the window first (which
// may ask about a challenge in student mode and about unsaved changes), then sets up the window
// in the order written here, shows its explanation and starts the run.
#include "ui/frm_principal.h"

#include "run/estats.h"
#include "run/tick.h"
#include "sim/lleis.h"
#include "toolkit/missatge.h"

void FrmPrincipal::posaTracaExemple(bool traca)
{
    model.sim.traca = traca;
    c.mnuVTraca->setChecked(traca);
}

void FrmPrincipal::posaCentraExemple(bool centra)
{
    model.sim.centra = centra;
    c.mnuOCentra->setChecked(centra);
}

void FrmPrincipal::posaObjecteExemple(int i, int tipus, std::initializer_list<const char *> textos)
{
    posaListIndex(i, tipus);
    int k = 0;
    for (const char *text : textos)
        c.txtDades[k++ + 10 * i]->setText(QString::fromUtf8(text));
}

void FrmPrincipal::posaVectorsExemple(int i, bool posicio, bool velocitat, bool acceleracio)
{
    posaValor(c.chkPosicio[i], posicio);
    posaValor(c.chkVelocitat[i], velocitat);
    posaValor(c.chkAcceleracio[i], acceleracio);
}

void FrmPrincipal::comencaExemple(bool tempsZero)
{
    m_notablesMostrats = false; // the lesson cleared the plot
    if (tempsZero)
        model.sim.t = 0;
    iniciaRegistre(ctx);
    // The run starts as the start button starts it, without touching the button's caption.
    posaEstatExecucio(ctx, EstatExecucio::EnMarxa);
}

// One object in uniform motion to the right; the plot is cleared before the layout, and the
// explanation comes before the object is set up.
void FrmPrincipal::mnuExMRU_Click()
{
    if (!deixaLeccio())
        return;
    m_titolFull = c.mnuExMRU->text().remove(u'&');
    superficie->Cls();
    unobj();
    missatge(QStringLiteral("un objecte, inicialment situat al punt (-20 m ,12 m) es desplaça amb "
                            "Moviment Rectilini Uniforme cap a la dreta a 5 m/s)"));
    posaObjecteExemple(0, MRU, { "-20", "12", "5" });
    valors(ModeValors::Posicio);
    comencaExemple(true);
}

// A horizontal launch at 30 m/s beside a fall from rest, both from 80 m, with the trace; the
// explanation comes last. The launch speed matches the explanation.
void FrmPrincipal::mnuExMUA_Click()
{
    if (!deixaLeccio())
        return;
    m_titolFull = c.mnuExMUA->text().remove(u'&');
    posaTracaExemple(true);
    posaCentraExemple(false);
    dosobj();
    superficie->Cls();
    posaObjecteExemple(0, MUA, { "0", "80", "30", "0", "0", "-9,8" });
    posaVectorsExemple(0, false, false, true);
    valors(ModeValors::Velocitat);
    posaObjecteExemple(1, MUA, { "0", "80", "0", "0", "0", "-9,8" });
    posaVectorsExemple(1, false, false, true);
    missatge(QStringList { QStringLiteral("L'objecte 2 (Magenta) estava inicialment en repòs i cau "
                                          "amb a=9,8 m/s2 cap a baix"),
        QStringLiteral("l'objecte 1 (Negre) tenia una velocitat inicial de 30 m/s capa a la dreta "
                       "i està sotmés a la mateixa acceleració cap avall") }
                 .join(salt));
    comencaExemple(true);
}

// A circle of 50 m at 0,5 rad/s beside a vibration of the same amplitude and pulsation, with
// the axes centred; the plot is cleared after the objects, and the time goes on from where it
// was.
void FrmPrincipal::mnuEMVHS_Click()
{
    if (!deixaLeccio())
        return;
    m_titolFull = c.mnuEMVHS->text().remove(u'&');
    posaTracaExemple(false);
    posaCentraExemple(true);
    dosobj();
    posaObjecteExemple(0, MCU, { "0", "0", "50", "0,5", "0", "" });
    posaVectorsExemple(0, true, true, false);
    valors(ModeValors::Posicio);
    posaObjecteExemple(1, MVHS, { "0", "0", "50", "0", "0,5", "0" });
    posaVectorsExemple(1, true, true, false);
    superficie->Cls();
    missatge(QStringList { QStringLiteral("L'objecte 1 (negre) descriu un MCU de radi 50 m i "
                                          "velocitat angular 0,5 rad/s "),
        QStringLiteral("l'objecte 2 ( magenta) es mou amb un moviment vibratori harmònic simple "
                       "de pulsació 0,5 rad/s i amplitud 50 m ") }
                 .join(salt));
    comencaExemple(false);
}
