// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// What a screen reader finds in the windows: a description that says what its tooltip says.
#include "finestra_prova.h"

#include <QLineEdit>

namespace {

using Accessibilitat = FinestraProva;

// A hint and the description a screen reader reads are the same text, also when the hint
// changes with the movement type or with a text that cannot be read.
TEST_F(Accessibilitat, EveryHintIsAlsoTheDescriptionAndFollowsItsChanges)
{
    auto comprova = [this](const char *quan) {
        SCOPED_TRACE(quan);
        std::vector<QWidget *> controls
            = { w->c.cmdComenca, w->c.cmdPausa, w->c.cmdPara, w->c.txtTemps, w->c.txtPausa };
        for (int i = 0; i < 2; ++i) {
            for (int k = 0; k < 6; ++k)
                controls.push_back(w->c.txtDades[k + 10 * i]);
            controls.push_back(w->c.chkPosicio[i]);
            controls.push_back(w->c.chkVelocitat[i]);
            controls.push_back(w->c.chkAcceleracio[i]);
        }
        for (QLineEdit *e : w->c.txtValors)
            controls.push_back(e);
        for (QWidget *x : controls) {
            EXPECT_FALSE(x->toolTip().isEmpty()) << x->accessibleName().toStdString();
            EXPECT_EQ(x->accessibleDescription().toStdString(), x->toolTip().toStdString())
                << x->accessibleName().toStdString();
        }
    };
    comprova("at start");
    for (int tipus = 0; tipus < 6; ++tipus) {
        w->c.lstTipusMov[0]->setCurrentRow(tipus);
        w->c.lstTipusMov[1]->setCurrentRow(5 - tipus);
        comprova(w->c.lstTipusMov[0]->item(tipus)->text().toUtf8().constData());
    }
    w->c.lstTipusMov[0]->setCurrentRow(0);
    QLineEdit *vx = w->c.txtDades[2];
    const QString bo = vx->accessibleDescription();
    vx->setText(QStringLiteral("cinc"));
    EXPECT_TRUE(vx->accessibleDescription().contains(QStringLiteral("«cinc» no és un nombre")))
        << vx->accessibleDescription().toStdString();
    comprova("a text that cannot be read");
    vx->setText(QStringLiteral("5"));
    EXPECT_EQ(vx->accessibleDescription().toStdString(), bo.toStdString());
}

} // namespace
