// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "run/calcul.h"

#include "fisica/lector.h"
#include "plot/lectures.h"
#include "run/estats.h"
#include "sim/fletxes.h"
#include "sim/lleis.h"
#include "toolkit/missatge.h"
#include "toolkit/temporitzador.h"

#include <QStringList>
#include <limits>
#include <memory>

namespace {

// avisMCU shows this when a constant is over the limit.
const QString missatgeMCU
    = QStringLiteral("no poden acceptar-se velocitats angulars superiors a 15 rad/s");

// This is indexed by the object number less one: entry 0 for object 1, entry 1 for object 2.
const QString missatgeMCUA[2] = {
    QStringLiteral("el programa no pot representar bé velocitats angulars superiors a 15 rad/s"),
    QStringLiteral("l'objecte 2 gira massa depressa per a poder ser representat correctament"),
};

QString missatgeError(int i)
{
    // Only the first line carries the object number. salt joins the lines.
    const QStringList linies = {
        QStringLiteral("S'ha produït un error en els càlculs per a l'objecte %1").arg(i),
        QStringLiteral("Probablement alguna de les dades no és un valor numèric"),
        QStringLiteral("comprova que"),
        QStringLiteral("  - cap quadre de dades està en blanc"),
        QStringLiteral("  - has utilitzat el separador decimal correcte"),
        QStringLiteral("  - no hi ha espais en blanc o lletres "),
        QStringLiteral("no hi ha cap lletra  o  en el lloc d'un nº 0 "),
    };
    return linies.join(salt);
}

// The window around a law: the object's parameter boxes, its messages and run state.
class EntornFinestra : public LectorParametres
{
public:
    EntornFinestra(Context &ctx, int i)
        : m_ctx(ctx)
        , m_i(i)
    { }

    void excesMCUA() override
    {
        // After the message the run goes to AturatPerComprovacio: Comença is shown again with Para
        // still enabled, so the student starts over.
        missatge(missatgeMCUA[m_i - 1]);
        posaEstatExecucio(m_ctx, EstatExecucio::AturatPerComprovacio);
    }

    void modeLliure() override
    {
        // Calcula shows the time readout again on its next computation.
        m_ctx.c.txtTemps->setVisible(false);
        // The pointer sets the pace of a run under way; it never restarts a stopped one.
        if (m_ctx.c.Timer1->Interval() != 0)
            m_ctx.c.Timer1->setInterval(250);
    }

protected:
    QString text(int k) const override { return caixa(k)->text(); }
    void posaText(int k, const QString &text) override { caixa(k)->setText(text); }
    void avisMCU() override { missatge(missatgeMCU); }

private:
    // Both objects' boxes share one array, ten per object. Example: object 2, box 3 is
    // txtDades[13].
    QLineEdit *caixa(int k) const { return m_ctx.c.txtDades[k + 10 * (m_i - 1)]; }

    Context &m_ctx;
    int m_i;
};

// The same reading of the boxes with nothing shown and nothing changed: the over-limit text is
// read as the "1" a tick would put in its place.
class EntornSilencios : public LectorParametres
{
public:
    EntornSilencios(const Context &ctx, int i)
        : m_ctx(ctx)
        , m_i(i)
    { }

    void excesMCUA() override { }
    void modeLliure() override { }

protected:
    QString text(int k) const override
    {
        // Once posaText has replaced a box, every later read returns the replacement instead of
        // the window's text.
        return m_substitut[k] ? *m_substitut[k] : m_ctx.c.txtDades[k + 10 * (m_i - 1)]->text();
    }
    void posaText(int k, const QString &text) override { m_substitut[k] = text; }
    void avisMCU() override { }

private:
    const Context &m_ctx;
    int m_i;
    // There is one slot per box k from 0 to 5. A slot is empty until posaText writes it.
    std::optional<QString> m_substitut[6];
};

} // namespace

namespace {

std::optional<EstatObjecte> estatEnSilenci(const Context &ctx, int i, double t)
{
    const Model &m = ctx.model;
    const auto tipus = tipusDeFila(ctx.c.lstTipusMov[i - 1]->currentRow());
    if (!tipus)
        return std::nullopt;
    // The law is computed on a copy of actual[i], with actual[i] as the state before, so the model
    // is never changed.
    EstatObjecte e = m.actual[i];
    try {
        EntornSilencios entorn(ctx, i);
        aplicaLlei(*tipus, t, e, m.actual[i], m.sim.xRatoli[i], m.sim.yRatoli[i], entorn);
        // The arrowheads can overflow too, and a tick would then fail.
        calculaFletxes(e, m.sim.pi);
    } catch (const ErrorCalcul &) {
        // Any calculation error gives none silently: no message and no change of run state.
        return std::nullopt;
    }
    return e;
}

} // namespace

std::optional<std::array<double, 6>> calculaEnSilenci(const Context &ctx, int i, double t)
{
    const std::optional<EstatObjecte> e = estatEnSilenci(ctx, i, t);
    if (!e)
        return std::nullopt;
    return std::array<double, 6> { e->x, e->y, e->vx, e->vy, e->ax, e->ay };
}

bool situaEnSilenci(Context &ctx, int i, double t)
{
    const std::optional<EstatObjecte> e = estatEnSilenci(ctx, i, t);
    if (!e)
        return false;
    // Both states are set to the same value, so the next tick's anterior matches what is drawn.
    ctx.model.actual[i] = *e;
    ctx.model.anterior[i] = *e;
    escriuValors(ctx, i);
    return true;
}

std::optional<std::array<double, 6>> constantsDeCaixes(const Context &ctx, int i)
{
    const auto tipus = tipusDeFila(ctx.c.lstTipusMov[i - 1]->currentRow());
    if (!tipus)
        return std::nullopt;
    EntornSilencios entorn(ctx, i);
    return constantsDe(*tipus, entorn);
}

LleiFixa lleiDeCaixes(const Context &ctx, int i)
{
    const auto tipus = tipusDeFila(ctx.c.lstTipusMov[i - 1]->currentRow());
    // A free object, or no type chosen, gives an empty LleiFixa.
    if (!tipus || *tipus == Lliure)
        return {};
    // One reader for every time asked: each box is read the first time, then kept.
    return lleiDeLector(*tipus, std::make_shared<EntornSilencios>(ctx, i));
}

bool Calcula(Context &ctx, int i)
{
    Model &m = ctx.model;
    try {
        // The previous tick's state is kept before the law overwrites actual[i]; it is also passed
        // to the law as the state before.
        m.anterior[i] = m.actual[i];
        ctx.c.txtTemps->setVisible(true);
        // Unlike EntornSilencios, this reader may show messages, rewrite boxes and change the run
        // state.
        EntornFinestra entorn(ctx, i);
        // With no type chosen nothing is assigned.
        if (const auto tipus = tipusDeFila(ctx.c.lstTipusMov[i - 1]->currentRow()))
            aplicaLlei(*tipus, m.sim.t, m.actual[i], m.anterior[i], m.sim.xRatoli[i],
                m.sim.yRatoli[i], entorn);
        // This runs even with no type chosen, from actual[i] as it stands.
        calculaFletxes(m.actual[i], m.sim.pi);
        escriuValors(ctx, i);
        return true;
    } catch (const ErrorCalcul &) {
        missatge(missatgeError(i));
        // The caption becomes Continua with Para enabled, so the student can fix a box and
        // continue from the same time.
        posaEstatExecucio(ctx, EstatExecucio::PausatPerError);
        return false;
    }
}

void Form_MouseMove(Context &ctx, float xmouse, float ymouse)
{
    Simulacio &s = ctx.model.sim;
    // The negated test also rejects a NaN coordinate.
    if (!(xmouse > s.xEix))
        return;
    for (int i = 1; i <= 2; ++i) {
        // Every object in free motion takes the same pointer position.
        if (tipusDeFila(ctx.c.lstTipusMov[i - 1]->currentRow()) == Lliure) {
            s.xRatoli[i] = xmouse;
            s.yRatoli[i] = ymouse;
        }
    }
}

bool Form_KeyDown(Context &ctx, int dx, int dy, bool fi)
{
    const Simulacio &s = ctx.model.sim;
    int lliure = 0;
    // The loop runs from last to first, so lliure ends as the lowest-numbered free object. With
    // one object shown, only object 1 is checked.
    for (int i = (s.dosObjectes ? 2 : 1); i >= 1; --i)
        if (tipusDeFila(ctx.c.lstTipusMov[i - 1]->currentRow()) == Lliure)
            lliure = i;
    if (lliure == 0)
        return false;
    // Example: with xRatoli 30 and dx = 1, the new x is 40 without Shift and 31 with it.
    const double pas = fi ? 1 : 10;
    const double x = s.xRatoli[lliure] + dx * pas;
    const double y = s.yRatoli[lliure] + dy * pas;
    // A position outside the range is simply not stored, yet the key still counts as used. The
    // left edge is checked by Form_MouseMove.
    if (x <= s.xMax && s.yMin <= y && y <= s.yMax)
        Form_MouseMove(ctx, aSimple(x), aSimple(y));
    return true;
}
