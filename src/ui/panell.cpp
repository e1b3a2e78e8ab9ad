// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "ui/frm_principal.h"

#include "fisica/numeros.h"
#include "sim/lleis.h"
#include "sim/parametres.h"
#include "toolkit/caixa_nombre.h"
#include "ui/disseny.h"

namespace {

// A default written into a box: a fixed text, or `base + perObjecte * i` for object index i.
struct Valor
{
    // The box index k, from 0 to 5, among one object's six boxes.
    int slot;
    const char16_t *text;
    int base = 0;
    int perObjecte = 0;
};

// The defaults of each movement type, in the order they are written.
const std::initializer_list<Valor> valorsPerDefecte[6] = {
    { { 1, nullptr, 5, 20 }, { 2, u"5" }, { 4, u"" }, { 5, u"" } },
    { { 1, nullptr, 5, 20 }, { 4, u"1" } },
    { { 0, u"20" }, { 5, u"" }, { 2, nullptr, 30, 10 }, { 3, u"0,2" } },
    { { 0, u"20" }, { 2, nullptr, 15, 10 }, { 5, u"0,05" } },
    { { 0, u"20" }, { 2, u"30" }, { 1, nullptr, 35, 20 }, { 4, u"0,8" } },
    { { 0, u"" }, { 1, u"" }, { 2, u"" }, { 3, u"" }, { 4, u"" }, { 5, u"" } },
};

QString textValor(const Valor &v, int i)
{
    // For example, {1, nullptr, 5, 20} gives "5" for object 0 and "25" for object 1.
    return v.text ? QString::fromUtf16(v.text) : QString::number(v.base + v.perObjecte * i);
}

} // namespace

// `tipus` must lie in 0 to 5, because the table is indexed directly. The text starts as "0", and a
// slot that appears more than once takes its last entry.
QString valorPerDefecte(int tipus, int k, int i)
{
    QString text = QStringLiteral("0");
    for (const Valor &v : valorsPerDefecte[tipus])
        if (v.slot == k)
            text = textValor(v, i);
    return text;
}

void FrmPrincipal::validaCaixa(int i, int k)
{
    // Object i's boxes sit at indices 10*i + k.
    QLineEdit *caixa = c.txtDades[k + 10 * i];
    const std::optional<TipusMoviment> tipusMov = tipusDeFila(c.lstTipusMov[i]->currentRow());
    // With no movement type for the selected row, slot is null and every box gets the "unused"
    // hint.
    const SlotParametre *slot = tipusMov ? &slotsParametres[*tipusMov][k] : nullptr;
    // A slot without a description is one this movement type never reads.
    const bool llegeix = slot && slot->descripcio;
    const QString consell = llegeix
        ? QStringLiteral("%1, en %2%3")
              .arg(QString::fromUtf16(slot->descripcio), QString::fromUtf16(slot->unitat),
                  QString::fromUtf16(slot->nota))
        : QStringLiteral("Aquest tipus de moviment no fa servir aquest quadre");
    // Only a box the computation will read can stop it.
    marcaNombre(caixa, consell, llegeix && !convertNombre(caixa->text()));
}

void FrmPrincipal::lstTipusMov_Click(int i)
{
    // Every box is reset to "0" first, so a box that the new type's defaults leave out keeps no
    // value from the old type.
    for (int k = 0; k < 6; ++k)
        c.txtDades[k + 10 * i]->setText(QStringLiteral("0"));
    posaFont(c.lblParam[3 + 10 * i], QStringLiteral("MS Sans Serif"));
    posaFont(c.lblParam[4 + 10 * i], QStringLiteral("MS Sans Serif"));
    const std::optional<TipusMoviment> tipusMov = tipusDeFila(c.lstTipusMov[i]->currentRow());
    // With no type, the labels keep their old captions and the boxes show "0".
    if (!tipusMov)
        return;
    for (int k = 0; k < 6; ++k)
        c.lblParam[k + 10 * i]->setText(QString::fromUtf16(slotsParametres[*tipusMov][k].etiqueta));
    // For example, type 2 for object 1 writes "40" into slot 2.
    for (const Valor &v : valorsPerDefecte[*tipusMov])
        c.txtDades[v.slot + 10 * i]->setText(textValor(v, i));
    // Validation runs after the new texts are written, so the marks match what the boxes now hold.
    for (int k = 0; k < 6; ++k)
        validaCaixa(i, k);
}
