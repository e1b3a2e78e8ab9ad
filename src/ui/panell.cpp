// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "ui/frm_principal.h"

#include "sim/lleis.h"
#include "toolkit/numeros.h"
#include "ui/disseny.h"

namespace {

// A default written into a box: a fixed text, or `base + perObjecte * i` for object index i.
struct Valor
{
    int slot;
    const char16_t *text;
    int base = 0;
    int perObjecte = 0;
};

struct Tipus
{
    const char16_t *captions[6];
    std::initializer_list<Valor> valors;
};

// Captions and defaults of each movement type, in the order they are written. Greek letters
// are written as such in the normal font.
const Tipus tipus[6] = {
    { { u"Xo", u"Yo", u"Vx", u"Vy", u"", u"" },
        { { 1, nullptr, 5, 20 }, { 2, u"5" }, { 4, u"" }, { 5, u"" } } },
    { { u"Xo", u"Yo", u"Vxo", u"Vyo", u"Axo", u"Ayo" }, { { 1, nullptr, 5, 20 }, { 4, u"1" } } },
    { { u"x centre", u"y centre", u"radi", u"ω", u"ϕ(0)", u"" },
        { { 0, u"20" }, { 5, u"" }, { 2, nullptr, 30, 10 }, { 3, u"0,2" } } },
    { { u"x centre", u"y centre", u"radi", u"ω(0)", u"ϕ(0)", u"acc.angular" },
        { { 0, u"20" }, { 2, nullptr, 15, 10 }, { 5, u"0,05" } } },
    { { u"x centre", u"y centre", u"Amplit.x", u"Amplit.y", u"pulsació", u"fase_inicial" },
        { { 0, u"20" }, { 2, u"30" }, { 1, nullptr, 35, 20 }, { 4, u"0,8" } } },
    { { u"", u"", u"", u"", u"", u"" },
        { { 0, u"" }, { 1, u"" }, { 2, u"" }, { 3, u"" }, { 4, u"" }, { 5, u"" } } },
};

// What each box holds under each movement type, and its unit; nullptr where the type does not
// read the box.
const char16_t *const ajudes[6][6] = {
    { u"posició inicial horitzontal, en m", u"posició inicial vertical, en m",
        u"velocitat horitzontal (constant), en m/s", u"velocitat vertical (constant), en m/s",
        nullptr, nullptr },
    { u"posició inicial horitzontal, en m", u"posició inicial vertical, en m",
        u"velocitat inicial horitzontal, en m/s", u"velocitat inicial vertical, en m/s",
        u"acceleració horitzontal (constant), en m/s²",
        u"acceleració vertical (constant), en m/s²; la gravetat és -9,8" },
    { u"coordenada x del centre de la circumferència, en m",
        u"coordenada y del centre de la circumferència, en m", u"radi de la circumferència, en m",
        u"velocitat angular, en rad/s (com a molt 15 rad/s)",
        u"fase inicial: angle de la posició a t = 0 s, en rad", nullptr },
    { u"coordenada x del centre de la circumferència, en m",
        u"coordenada y del centre de la circumferència, en m", u"radi de la circumferència, en m",
        u"velocitat angular inicial, en rad/s",
        u"fase inicial: angle de la posició a t = 0 s, en rad", u"acceleració angular, en rad/s²" },
    { u"coordenada x del centre de l'oscil·lació, en m",
        u"coordenada y del centre de l'oscil·lació, en m", u"amplitud horitzontal, en m",
        u"amplitud vertical, en m", u"pulsació (freqüència angular), en rad/s",
        u"fase inicial, en rad" },
    { nullptr, nullptr, nullptr, nullptr, nullptr, nullptr },
};

} // namespace

void FrmPrincipal::validaCaixa(int i, int k)
{
    QLineEdit *caixa = c.txtDades[k + 10 * i];
    const std::optional<TipusMoviment> tipusMov = tipusDeFila(c.lstTipusMov[i]->currentRow());
    const char16_t *ajuda = tipusMov ? ajudes[*tipusMov][k] : nullptr;
    QString consell = ajuda ? QString::fromUtf16(ajuda)
                            : QStringLiteral("Aquest tipus de moviment no fa servir aquest quadre");
    // Only a box the computation will read can stop it.
    const bool dolent = ajuda && !convertNombre(caixa->text());
    if (dolent) {
        consell += u'\n';
        consell += caixa->text().trimmed().isEmpty()
            ? QStringLiteral("El quadre és buit: cal un nombre.")
            : QStringLiteral("«%1» no és un nombre que el programa pugui llegir: escriu-lo amb "
                             "xifres i coma decimal (per exemple 2,5), sense unitats ni lletres, "
                             "i no massa gran.")
                  .arg(caixa->text());
    }
    caixa->setToolTip(consell);
    if (caixa->property("velotrax_marcada").toBool() == dolent)
        return;
    caixa->setProperty("velotrax_marcada", dolent);
    QPalette p = caixa->palette();
    p.setColor(QPalette::Base, dolent ? QColor(255, 200, 200) : QColor(Qt::white));
    caixa->setPalette(p);
}

void FrmPrincipal::lstTipusMov_Click(int i)
{
    for (int k = 0; k < 6; ++k)
        c.txtDades[k + 10 * i]->setText(QStringLiteral("0"));
    posaFont(c.lblParam[3 + 10 * i], QStringLiteral("MS Sans Serif"));
    posaFont(c.lblParam[4 + 10 * i], QStringLiteral("MS Sans Serif"));
    const std::optional<TipusMoviment> tipusMov = tipusDeFila(c.lstTipusMov[i]->currentRow());
    if (!tipusMov)
        return;
    const Tipus &t = tipus[*tipusMov];
    for (int k = 0; k < 6; ++k)
        c.lblParam[k + 10 * i]->setText(QString::fromUtf16(t.captions[k]));
    for (const Valor &v : t.valors) {
        const QString text
            = v.text ? QString::fromUtf16(v.text) : QString::number(v.base + v.perObjecte * i);
        c.txtDades[v.slot + 10 * i]->setText(text);
    }
    for (int k = 0; k < 6; ++k)
        validaCaixa(i, k);
}
