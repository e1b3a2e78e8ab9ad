// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "plot/controls.h"
#include "run/estats.h"
#include "support/gravadora.h"
#include "toolkit/missatge.h"
#include "toolkit/temporitzador.h"

#include <QStringList>
#include <QWidget>
#include <cmath>
#include <memory>

// The controls of the main window without the window: enough for the plot and run procedures,
// over a recording surface. Message boxes are recorded and answered at once.
struct Banc
{
    // Owns every widget the constructor creates. Members are destroyed in reverse order, so the
    // raw pointers in c are gone before pare deletes the widgets they point to.
    QWidget pare;
    Model model;
    Controls c;
    Gravadora g;
    // Declared after model, c and g, so those three are built before the context that refers to
    // them.
    Context ctx { model, c, g };
    QStringList missatges;

    Banc()
    {
        // Every message is appended to missatges instead of opening a box, and nothing waits for
        // an answer. The handler that was set before is kept so the destructor can put it back.
        m_abans = setMissatgeria([this](const QString &t) { missatges << t; });
        model.sim.pi = 4 * std::atan(1.0);
        model.sim.dt = 0.1;
        c.cmdComenca = new QPushButton(QStringLiteral("&Comença"), &pare);
        c.cmdPausa = new QPushButton(QStringLiteral("Pa&usa"), &pare);
        c.cmdPara = new QPushButton(QStringLiteral("Pa&ra"), &pare);
        // Only Comença starts enabled, as with no run under way.
        c.cmdPausa->setEnabled(false);
        c.cmdPara->setEnabled(false);
        c.txtTemps = new QLineEdit(&pare);
        c.txtPausa = new QLineEdit(&pare);
        c.txtPausa->setVisible(false);
        for (int i = 0; i < 2; ++i) {
            c.lstTipusMov[i] = new QListWidget(&pare);
            c.lstTipusMov[i]->addItems(
                { QStringLiteral("MRU"), QStringLiteral("MUA"), QStringLiteral("MCU"),
                    QStringLiteral("MCUA"), QStringLiteral("MVHS"), QStringLiteral("lliure") });
            c.lstTipusMov[i]->setCurrentRow(0);
            for (int k = 0; k < 6; ++k) {
                // Object i's six boxes are at k + 10·i: object 1 uses 0 to 5 and object 2 uses 10
                // to 15. For example, object 2's third parameter is txtDades[12].
                c.txtDades[k + 10 * i] = new QLineEdit(QStringLiteral("0"), &pare);
                c.lblParam[k + 10 * i] = new QLabel(&pare);
            }
            c.chkPosicio[i] = new QCheckBox(&pare);
            c.chkPosicio[i]->setChecked(true);
            c.chkVelocitat[i] = new QCheckBox(&pare);
            c.chkAcceleracio[i] = new QCheckBox(&pare);
        }
        for (auto &v : c.txtValors)
            v = new QLineEdit(&pare);
        c.Timer1 = new Temporitzador(&pare);
        for (QAction **a :
            { &c.mnuOCentra, &c.mnuOCLenta, &c.mnuOTInvertit, &c.mnuVTraca, &c.mnuComponents }) {
            *a = new QAction(&pare);
            (*a)->setCheckable(true);
        }
    }
    // Puts back the message handler that was in place before this bench.
    ~Banc() { setMissatgeria(std::move(m_abans)); }

    // Object i's type and its six parameter texts.
    void objecte(int i, int tipus, const QStringList &dades)
    {
        // i counts from 1, so objecte(2, …) sets list 1. tipus is the list row: 0 is MRU and 5 is
        // lliure.
        c.lstTipusMov[i - 1]->setCurrentRow(tipus);
        for (int k = 0; k < 6; ++k)
            c.txtDades[k + 10 * (i - 1)]->setText(k < dades.size() ? dades[k] : QString());
    }

    // The run state the controls show, by name.
    std::string estat() const
    {
        const std::optional<EstatExecucio> e = estatExecucio(c);
        // estatExecucio gives no value when the controls match no known run state.
        return e ? nomEstat(*e) : "inconsistent";
    }

private:
    std::function<void(const QString &)> m_abans;
};
