// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "finestra_prova.h"

#include <QAccessible>
#include <QFontInfo>

#include <array>
#include <ostream>

namespace {

// What the panel of one object shows after a movement type is chosen.
struct CasPanell
{
    const char *nomTipus;
    int tipus;
    int objecte; // 0 or 1
    std::array<const char16_t *, 6> captions;
    std::array<const char16_t *, 6> textos;
};

void PrintTo(const CasPanell &c, std::ostream *os)
{
    *os << c.nomTipus << " object " << c.objecte + 1;
}

const CasPanell casosPanell[] = {
    { "MRU", 0, 0, { u"Xo", u"Yo", u"Vx", u"Vy", u"", u"" }, { u"0", u"5", u"5", u"0", u"", u"" } },
    { "MRU", 0, 1, { u"Xo", u"Yo", u"Vx", u"Vy", u"", u"" },
        { u"0", u"25", u"5", u"0", u"", u"" } },
    { "MUA", 1, 0, { u"Xo", u"Yo", u"Vxo", u"Vyo", u"Axo", u"Ayo" },
        { u"0", u"5", u"0", u"0", u"1", u"0" } },
    { "MUA", 1, 1, { u"Xo", u"Yo", u"Vxo", u"Vyo", u"Axo", u"Ayo" },
        { u"0", u"25", u"0", u"0", u"1", u"0" } },
    { "MCU", 2, 0, { u"x centre", u"y centre", u"radi", u"ω", u"ϕ(0)", u"" },
        { u"20", u"0", u"30", u"0,2", u"0", u"" } },
    { "MCU", 2, 1, { u"x centre", u"y centre", u"radi", u"ω", u"ϕ(0)", u"" },
        { u"20", u"0", u"40", u"0,2", u"0", u"" } },
    { "MCUA", 3, 0, { u"x centre", u"y centre", u"radi", u"ω(0)", u"ϕ(0)", u"acc.angular" },
        { u"20", u"0", u"15", u"0", u"0", u"0,05" } },
    { "MCUA", 3, 1, { u"x centre", u"y centre", u"radi", u"ω(0)", u"ϕ(0)", u"acc.angular" },
        { u"20", u"0", u"25", u"0", u"0", u"0,05" } },
    { "MVHS", 4, 0,
        { u"x centre", u"y centre", u"Amplit.x", u"Amplit.y", u"pulsació", u"fase_inicial" },
        { u"20", u"35", u"30", u"0", u"0,8", u"0" } },
    { "MVHS", 4, 1,
        { u"x centre", u"y centre", u"Amplit.x", u"Amplit.y", u"pulsació", u"fase_inicial" },
        { u"20", u"55", u"30", u"0", u"0,8", u"0" } },
    { "lliure", 5, 0, { u"", u"", u"", u"", u"", u"" }, { u"", u"", u"", u"", u"", u"" } },
    { "lliure", 5, 1, { u"", u"", u"", u"", u"", u"" }, { u"", u"", u"", u"", u"", u"" } },
};

// The typeface a user sees on the labels.
const QString normal = QStringLiteral("Liberation Sans");

struct Panell
{
    QStringList captions, textos, fonts;
};

Panell panell(const Controls &c, int i)
{
    Panell p;
    for (int k = 0; k < 6; ++k) {
        p.captions << c.lblParam[k + 10 * i]->text();
        p.textos << c.txtDades[k + 10 * i]->text();
        p.fonts << QFontInfo(c.lblParam[k + 10 * i]->font()).family();
    }
    return p;
}

class TipusDeMoviment : public FinestraProva, public ::testing::WithParamInterface<CasPanell>
{
};

} // namespace

// The user picks the type in the list over another type and over typed values: every slot is
// rewritten, the other object's panel stays as it was.
TEST_P(TipusDeMoviment, ChoosingATypeWritesItsCaptionsAndDefaults)
{
    const CasPanell &cas = GetParam();
    Controls &c = w->c;
    const int i = cas.objecte;
    const int abans = cas.tipus == 5 ? 2 : 5;
    c.lstTipusMov[i]->setCurrentRow(abans);
    for (int k = 0; k < 6; ++k)
        c.txtDades[k + 10 * i]->setText(QStringLiteral("x"));
    c.lstTipusMov[1 - i]->setCurrentRow(3);
    const Panell altre = panell(c, 1 - i);

    c.lstTipusMov[i]->setCurrentRow(cas.tipus);

    const Panell p = panell(c, i);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(p.captions[k], QString::fromUtf16(cas.captions[k]));
        EXPECT_EQ(p.textos[k], QString::fromUtf16(cas.textos[k]));
        EXPECT_EQ(p.fonts[k], normal);
        // Read out as its own caption, also when that is empty (not as the frame's title).
        QLabel *l = c.lblParam[k + 10 * i];
        QAccessibleInterface *acc = QAccessible::queryAccessibleInterface(l);
        ASSERT_TRUE(acc);
        EXPECT_EQ(acc->text(QAccessible::Name), p.captions[k]);
        // Shown whole: the text fits and no ink reaches the label's right edge.
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(p.captions[k]), l->width());
        const QImage img = l->grab().toImage().scaled(l->size());
        for (int y = 0; y < img.height(); ++y)
            EXPECT_GE(qGray(img.pixel(img.width() - 1, y)), 128) << "row " << y;
    }
    const Panell altreDespres = panell(c, 1 - i);
    EXPECT_EQ(altreDespres.captions, altre.captions);
    EXPECT_EQ(altreDespres.textos, altre.textos);
}

INSTANTIATE_TEST_SUITE_P(TotsElsTipus, TipusDeMoviment, ::testing::ValuesIn(casosPanell),
    [](const ::testing::TestParamInfo<CasPanell> &info) {
        return std::string(info.param.nomTipus) + "_objecte"
            + std::to_string(info.param.objecte + 1);
    });

using Panells = FinestraProva;

TEST_F(Panells, StartUpShowsMruInBothPanels)
{
    for (int i = 0; i < 2; ++i) {
        const Panell p = panell(w->c, i);
        EXPECT_EQ(p.captions,
            (QStringList { QStringLiteral("Xo"), QStringLiteral("Yo"), QStringLiteral("Vx"),
                QStringLiteral("Vy"), QString(), QString() }));
        EXPECT_EQ(p.textos,
            (QStringList { QStringLiteral("0"), i == 0 ? QStringLiteral("5") : QStringLiteral("25"),
                QStringLiteral("5"), QStringLiteral("0"), QString(), QString() }));
    }
}

// The user clicks "MCU" and then "MRU" in the list of object 1: the Greek captions of slots 3
// and 4 go back to "Vy" and nothing, in the normal font.
TEST_F(Panells, McuThenMruBringsBackVyAndTheNormalFont)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    QListWidget *llista = w->c.lstTipusMov[0];
    auto clica = [llista](int fila) {
        QListWidgetItem *item = llista->item(fila);
        llista->scrollToItem(item);
        QTest::mouseClick(
            llista->viewport(), Qt::LeftButton, {}, llista->visualItemRect(item).center());
    };
    clica(2);
    ASSERT_EQ(llista->currentRow(), 2);
    EXPECT_EQ(w->c.lblParam[3]->text(), QStringLiteral("ω"));
    EXPECT_EQ(w->c.lblParam[4]->text(), QStringLiteral("ϕ(0)"));
    clica(0);
    ASSERT_EQ(llista->currentRow(), 0);
    EXPECT_EQ(w->c.lblParam[3]->text(), QStringLiteral("Vy"));
    EXPECT_EQ(w->c.lblParam[4]->text(), QString());
    EXPECT_EQ(w->c.txtDades[4]->text(), QString());
    EXPECT_EQ(QFontInfo(w->c.lblParam[3]->font()).family(), normal);
    EXPECT_EQ(QFontInfo(w->c.lblParam[4]->font()).family(), normal);
}

// A new type while a run goes on relabels the panel and nothing else: the run, the time and the
// picture stay.
TEST_F(Panells, ChoosingATypeLeavesTheRunAndThePlotAlone)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->c.cmdComenca->click();
    tick();
    tick();
    const QImage abans = imatge();
    const double t = w->model.sim.t;

    w->c.lstTipusMov[0]->setCurrentRow(4);

    EXPECT_EQ(w->c.txtDades[4]->text(), QStringLiteral("0,8"));
    EXPECT_EQ(diferents(imatge(), abans), 0);
    EXPECT_EQ(w->model.sim.t, t);
    EXPECT_EQ(w->c.Timer1->Interval(), 100);
    EXPECT_FALSE(w->c.cmdComenca->isEnabled());
    EXPECT_TRUE(w->c.cmdPara->isEnabled());
}

// Ctrl+click or Ctrl+Space on the chosen row, or a click below the rows, keep one row chosen.
TEST_F(Panells, TheListAlwaysKeepsExactlyOneRowSelected)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    QListWidget *llista = w->c.lstTipusMov[0];
    llista->setCurrentRow(2);
    QListWidgetItem *item = llista->item(2);
    llista->scrollToItem(item);
    QTest::mouseClick(llista->viewport(), Qt::LeftButton, Qt::ControlModifier,
        llista->visualItemRect(item).center());
    EXPECT_EQ(llista->selectedItems(), QList<QListWidgetItem *> { item });
    llista->setFocus();
    QTest::keyClick(llista, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(llista->selectedItems(), QList<QListWidgetItem *> { item });
    EXPECT_EQ(w->c.lblParam[3]->text(), QStringLiteral("ω"));
    llista->scrollToBottom();
    QTest::mouseClick(
        llista->viewport(), Qt::LeftButton, {}, QPoint(4, llista->viewport()->height() - 1));
    EXPECT_EQ(llista->selectedItems().size(), 1);
    EXPECT_EQ(llista->currentRow(), llista->row(llista->selectedItems().value(0)));
}
