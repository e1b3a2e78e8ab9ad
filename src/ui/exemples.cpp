// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "ui/frm_principal.h"

#include "run/tick.h"

#include "run/estats.h"
#include "toolkit/missatge.h"

#include <optional>
#include <vector>

namespace {

// One object of a lesson: its row in the type list, the texts written over the defaults from
// the first box on (separated by "|"), and the values of its three check boxes ("001": only
// the acceleration) when the lesson sets them.
struct ObjecteExemple
{
    int fila;
    const char16_t *textos;
    const char16_t *caselles = nullptr;
};

// When the lesson clears the plot: before the layout, right after it, or after the objects.
enum class Esborrat { AbansDisposicio, DespresDisposicio, DespresObjectes };

// A built-in lesson, in the order its set-up runs: trace and centring, the layout, the
// objects (with the readout chosen after object 1), the explanation (before the objects or
// after them, its lines separated by "|"), the time back to 0 or not, and the run started.
struct Exemple
{
    std::optional<bool> traca, centra;
    bool dos;
    Esborrat esborrat;
    bool missatgeAbans;
    ModeValors valors;
    std::vector<ObjecteExemple> objectes;
    const char16_t *missatge;
    bool tempsZero;
};

// The launch speed of "MRUA vs Tir Parabòlic" matches its message: 30 m/s.
const Exemple exemples[3] = {
    { {}, {}, false, Esborrat::AbansDisposicio, true, ModeValors::Posicio, { { 0, u"-20|12|5" } },
        u"un objecte, inicialment situat al punt (-20 m ,12 m) es desplaça amb Moviment "
        u"Rectilini Uniforme cap a la dreta a 5 m/s)",
        true },
    { true, false, true, Esborrat::DespresDisposicio, false, ModeValors::Velocitat,
        { { 1, u"0|80|30|0|0|-9,8", u"001" }, { 1, u"0|80|0|0|0|-9,8", u"001" } },
        u"L'objecte 2 (Magenta) estava inicialment en repòs i cau amb a=9,8 m/s2 cap a baix|"
        u"l'objecte 1 (Negre) tenia una velocitat inicial de 30 m/s capa a la dreta i està "
        u"sotmés a la mateixa acceleració cap avall",
        true },
    { false, true, true, Esborrat::DespresObjectes, false, ModeValors::Posicio,
        { { 2, u"0|0|50|0,5|0|", u"110" }, { 4, u"0|0|50|0|0,5|0", u"110" } },
        u"L'objecte 1 (negre) descriu un MCU de radi 50 m i velocitat angular 0,5 rad/s |"
        u"l'objecte 2 ( magenta) es mou amb un moviment vibratori harmònic simple de pulsació "
        u"0,5 rad/s i amplitud 50 m ",
        false },
};

} // namespace

void FrmPrincipal::exemple(int n)
{
    const Exemple &e = exemples[n];
    if (e.traca) {
        model.sim.traca = *e.traca;
        c.mnuVTraca->setChecked(*e.traca);
    }
    if (e.centra) {
        model.sim.centra = *e.centra;
        c.mnuOCentra->setChecked(*e.centra);
    }
    if (e.esborrat == Esborrat::AbansDisposicio)
        superficie->Cls();
    if (e.dos)
        dosobj();
    else
        unobj();
    const QString text = QString::fromUtf16(e.missatge).replace(u'|', salt);
    if (e.missatgeAbans)
        missatge(text);
    if (e.esborrat == Esborrat::DespresDisposicio)
        superficie->Cls();
    for (int i = 0; i < static_cast<int>(e.objectes.size()); ++i) {
        const ObjecteExemple &o = e.objectes[i];
        posaListIndex(i, o.fila);
        const QStringList textos = QString::fromUtf16(o.textos).split(u'|');
        for (int k = 0; k < textos.size(); ++k)
            c.txtDades[k + 10 * i]->setText(textos[k]);
        if (o.caselles) {
            QCheckBox *caselles[3] = { c.chkPosicio[i], c.chkVelocitat[i], c.chkAcceleracio[i] };
            for (int v = 0; v < 3; ++v)
                posaValor(caselles[v], o.caselles[v] == u'1');
        }
        if (i == 0)
            valors(e.valors);
    }
    if (e.esborrat == Esborrat::DespresObjectes)
        superficie->Cls();
    if (!e.missatgeAbans)
        missatge(text);
    if (e.tempsZero)
        model.sim.t = 0;
    iniciaRegistre(ctx);
    // The run starts as the start button starts it, without touching the button's caption.
    posaEstatExecucio(ctx, EstatExecucio::EnMarxa);
}

void FrmPrincipal::mnuExMRU_Click()
{
    exemple(0);
}

void FrmPrincipal::mnuExMUA_Click()
{
    exemple(1);
}

void FrmPrincipal::mnuEMVHS_Click()
{
    exemple(2);
}
