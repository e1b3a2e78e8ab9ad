// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "sim/lleis.h"
#include "sim/notables.h"

#include <QString>
#include <memory>
#include <optional>

// The reader of one object's six parameter texts, for the laws: each slot is converted the
// first time a law asks for it in a computation, with the Catalan number rules; a text that
// cannot be read throws ErrorCalcul. The angular-velocity check of uniform circular motion
// reads the leading number of slot 3 and, above the limit, replaces the text with "1".
// Where the texts live, and what the limits show the user, is up to the derived class.
class LectorParametres : public EntornLlei
{
public:
    double slot(int k) override;
    void comprovaMCU() override;

protected:
    virtual QString text(int k) const = 0;
    virtual void posaText(int k, const QString &text) = 0;
    // The angular velocity typed for uniform circular motion is over the limit.
    virtual void avisMCU() = 0;

private:
    std::optional<double> m_valors[6];
};

// The law of a type with its constants read through `entorn` (read once, then kept), silently:
// where a constant cannot be read, the states are not finite.
LleiFixa lleiDeLector(TipusMoviment tipus, std::shared_ptr<EntornLlei> entorn);
