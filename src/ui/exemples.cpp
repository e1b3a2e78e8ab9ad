// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The "Exemples" menu: three built-in lessons, written as data in the table below. Each leaves
// the lesson on the window first (which may ask about a challenge in student mode and about
// unsaved changes), then sets up the window in the order its entry says, shows its explanation
// and starts the run.
#include "ui/exemples.h"

#include "ui/frm_principal.h"

#include "fisica/numeros.h"
#include "run/estats.h"
#include "run/tick.h"
#include "toolkit/missatge.h"

const std::array<Exemple, 3> exemplesIncorporats = {
    // One object in uniform motion to the right; the plot is cleared before the layout, and the
    // explanation comes before the object is set up. The trace, the centring and the check
    // boxes stay as the user had them.
    Exemple {
        .menu = &Controls::mnuExMRU,
        .traca = std::nullopt,
        .centra = std::nullopt,
        .dosObjectes = false,
        .esborrat = MomentEsborrat::AbansDisposicio,
        .explicacio = MomentExplicacio::AbansObjectes,
        .objectes
        = { ObjecteExemple {
                .tipus = MRU, .textos = { u"-20", u"12", u"5" }, .vectors = std::nullopt },
            {} },
        .valors = ModeValors::Posicio,
        .linies = { u"un objecte, inicialment situat al punt (-20 m ,12 m) es desplaça amb "
                    u"Moviment Rectilini Uniforme cap a la dreta a 5 m/s)",
            nullptr },
        .tempsAZero = true,
    },
    // A horizontal launch at 30 m/s beside a fall from rest, both from 80 m, with the trace;
    // the explanation comes last. The launch speed matches the explanation.
    Exemple {
        .menu = &Controls::mnuExMUA,
        .traca = true,
        .centra = false,
        .dosObjectes = true,
        .esborrat = MomentEsborrat::DespresDisposicio,
        .explicacio = MomentExplicacio::DespresObjectes,
        .objectes = { ObjecteExemple { .tipus = MUA,
                          .textos = { u"0", u"80", u"30", u"0", u"0", u"-9,8" },
                          .vectors = std::array { false, false, true } },
            ObjecteExemple { .tipus = MUA,
                .textos = { u"0", u"80", u"0", u"0", u"0", u"-9,8" },
                .vectors = std::array { false, false, true } } },
        .valors = ModeValors::Velocitat,
        .linies = { u"L'objecte 2 (Magenta) estava inicialment en repòs i cau amb a=9,8 m/s2 "
                    u"cap a baix",
            u"l'objecte 1 (Negre) tenia una velocitat inicial de 30 m/s capa a la dreta i està "
            u"sotmés a la mateixa acceleració cap avall" },
        .tempsAZero = true,
    },
    // A circle of 50 m at 0,5 rad/s beside a vibration of the same amplitude and pulsation,
    // with the axes centred; the plot is cleared after the objects, and the time goes on from
    // where it was.
    Exemple {
        .menu = &Controls::mnuEMVHS,
        .traca = false,
        .centra = true,
        .dosObjectes = true,
        .esborrat = MomentEsborrat::DespresObjectes,
        .explicacio = MomentExplicacio::DespresObjectes,
        .objectes = { ObjecteExemple { .tipus = MCU,
                          .textos = { u"0", u"0", u"50", u"0,5", u"0", u"" },
                          .vectors = std::array { true, true, false } },
            ObjecteExemple { .tipus = MVHS,
                .textos = { u"0", u"0", u"50", u"0", u"0,5", u"0" },
                .vectors = std::array { true, true, false } } },
        .valors = ModeValors::Posicio,
        .linies = { u"L'objecte 1 (negre) descriu un MCU de radi 50 m i velocitat angular "
                    u"0,5 rad/s ",
            u"l'objecte 2 ( magenta) es mou amb un moviment vibratori harmònic simple de "
            u"pulsació 0,5 rad/s i amplitud 50 m " },
        .tempsAZero = false,
    },
};

std::array<double, 6> constantsExemple(const ObjecteExemple &o, int i)
{
    std::array<double, 6> valors {};
    bool escrit = true;
    for (int k = 0; k < 6; ++k) {
        escrit = escrit && o.textos[k];
        const QString text
            = escrit ? QString::fromUtf16(o.textos[k]) : valorPerDefecte(o.tipus, k, i);
        valors[k] = convertNombre(text).value_or(0);
    }
    return valors;
}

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

void FrmPrincipal::posaObjecteExemple(int i, const ObjecteExemple &o)
{
    posaListIndex(i, o.tipus);
    for (int k = 0; k < 6 && o.textos[k]; ++k)
        c.txtDades[k + 10 * i]->setText(QString::fromUtf16(o.textos[k]));
    if (o.vectors) {
        posaValor(c.chkPosicio[i], (*o.vectors)[0]);
        posaValor(c.chkVelocitat[i], (*o.vectors)[1]);
        posaValor(c.chkAcceleracio[i], (*o.vectors)[2]);
    }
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

void FrmPrincipal::executaExemple(const Exemple &e)
{
    if (!deixaLeccio())
        return;
    m_titolFull = (c.*e.menu)->text().remove(u'&');
    const auto explica = [&e] {
        QString text = QString::fromUtf16(e.linies[0]);
        if (e.linies[1])
            text += salt + QString::fromUtf16(e.linies[1]);
        missatge(text);
    };
    if (e.traca)
        posaTracaExemple(*e.traca);
    if (e.centra)
        posaCentraExemple(*e.centra);
    if (e.esborrat == MomentEsborrat::AbansDisposicio)
        superficie->Cls();
    if (e.dosObjectes)
        dosobj();
    else
        unobj();
    if (e.esborrat == MomentEsborrat::DespresDisposicio)
        superficie->Cls();
    if (e.explicacio == MomentExplicacio::AbansObjectes)
        explica();
    for (int i = 0; i < (e.dosObjectes ? 2 : 1); ++i) {
        posaObjecteExemple(i, e.objectes[std::size_t(i)]);
        if (i == 0)
            valors(e.valors);
    }
    if (e.esborrat == MomentEsborrat::DespresObjectes)
        superficie->Cls();
    if (e.explicacio == MomentExplicacio::DespresObjectes)
        explica();
    comencaExemple(e.tempsAZero);
}

void FrmPrincipal::mnuExMRU_Click()
{
    executaExemple(exemplesIncorporats[0]);
}

void FrmPrincipal::mnuExMUA_Click()
{
    executaExemple(exemplesIncorporats[1]);
}

void FrmPrincipal::mnuEMVHS_Click()
{
    executaExemple(exemplesIncorporats[2]);
}
