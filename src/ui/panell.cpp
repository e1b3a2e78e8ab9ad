// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "ui/frm_principal.h"

#include "sim/lleis.h"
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

} // namespace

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
}
