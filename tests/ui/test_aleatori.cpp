// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// Seeded random actions on the real main window: whatever a student clicks, types or resizes,
// in any order, the window stays in one of its run states and nothing breaks.
#include "analisi/grafiques.h"
#include "analisi/taula.h"
#include "finestra_prova.h"
#include "repte/finestra_repte.h"
#include "run/botons.h"
#include "run/estats.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <cmath>
#include <random>

namespace {

// Texts that accio() types into the window's boxes and into challenge answers. They mix text that
// is not a number, values at or beyond the range of double, non-Latin scripts and plain values
// with a decimal comma, so some actions still leave a set-up that can run.
const QStringList hostils = {
    QString(),
    QStringLiteral("   "),
    QStringLiteral("abc"),
    QStringLiteral("1e308"),
    QStringLiteral("-1e308"),
    QStringLiteral("nan"),
    QStringLiteral("inf"),
    QStringLiteral("1,5,5"),
    QString(10000, u'9'),
    QStringLiteral("Ωμέγα"),
    QStringLiteral("速度"),
    QStringLiteral("سرعة"),
    QStringLiteral("20"),
    QStringLiteral("-16"),
    QStringLiteral("15,5"),
    QStringLiteral("0,5"),
    QStringLiteral("-9,8"),
    QStringLiteral("1.000"),
    QStringLiteral("2,5"),
    QStringLiteral("0"),
    QStringLiteral("50"),
    // Values whose steps are lost in their rounding: the graphs must still be drawn.
    QStringLiteral("9000000000000000"),
    QStringLiteral("100000000000000016"),
    QStringLiteral("-5000000000000000"),
};

// Drives the shown window `w` with actions drawn from one seeded generator and checks invariant()
// after each action. Every draw comes only from the seed, so the list of action texts lets a
// failing run be read back.
class Aleatori : public FinestraProva
{
protected:
    // The run state the controls show, or an empty text when they show none of the five.
    std::string estat() const
    {
        // Empty when the controls match none of the run states.
        const std::optional<EstatExecucio> e = estatExecucio(w->c);
        const int iv = w->c.Timer1->Interval();
        // A running state counts only while the timer interval is one of these two values; with
        // any other interval, estat() reports no state.
        if (!e || (*e == EstatExecucio::EnMarxa && iv != 100 && iv != 250))
            return {};
        return nomEstat(*e);
    }

    // The actions accio() may trigger: the control menus plus the window's own analysis items from
    // `w->menus`.
    std::vector<QAction *> menus() const
    {
        const Controls &c = w->c;
        // "Sortir" ends the program, which is no test of anything here.
        return { c.mnuVPosicio, c.mnuVVelocitat, c.mnuVAcceleracio, c.mnuComponents, c.mnuVNo,
            c.mnuVTraca, c.mnuO1Objecte, c.mnuO2Objectes, c.mnuOCentra, c.mnuOCLenta,
            c.mnuOTInvertit, c.mnuPausaTemps, c.mnuPausaY, c.mnuPausaX, c.mnuParaVy, c.mnuExMRU,
            c.mnuExMUA, c.mnuEMVHS, c.mnuIPrograma, c.mnuIEscalaiUnitats, w->menus.mnuAEndavant,
            w->menus.mnuAEnrere, w->menus.mnuAGrafiques, w->menus.mnuATaula };
    }

    std::vector<QLineEdit *> caixes() const
    {
        const Controls &c = w->c;
        // The pause and time boxes come first. Null entries of txtDades are skipped, while the
        // txtValors entries are taken as they stand.
        std::vector<QLineEdit *> r { c.txtPausa, c.txtTemps };
        for (QLineEdit *e : c.txtDades)
            if (e)
                r.push_back(e);
        for (QLineEdit *e : c.txtValors)
            r.push_back(e);
        return r;
    }

    // One action drawn from the generator; returns what it did, to replay a failing seed.
    QString accio(std::mt19937 &gen)
    {
        // Gives a value in [0, n). For example, with n = 11 a draw of 23 gives 1, the menu branch.
        // Each call advances `gen`, so the order of calls within an action is part of what a seed
        // replays. n must be positive.
        auto tria = [&](int n) {
            return static_cast<int>(gen() % static_cast<unsigned>(n));
        };
        Controls &c = w->c;
        // Branches 0 to 6 always act. Branch 9 acts unless it picked a challenge-window button
        // with no window shown, and then it falls into 7. Branch 7 acts only with an about box
        // open, then 8 only with an analysis window visible. Anything left, 10 included, reaches
        // the ticks.
        switch (tria(11)) {
        case 0: {
            QPushButton *b[3] = { c.cmdComenca, c.cmdPausa, c.cmdPara };
            QPushButton *quin = b[tria(3)];
            quin->click();
            return QStringLiteral("click %1").arg(quin->text());
        }
        case 1: {
            const auto ms = menus();
            QAction *a = ms[tria(static_cast<int>(ms.size()))];
            a->trigger();
            return QStringLiteral("menu %1").arg(a->text());
        }
        case 2: {
            const int i = tria(2), fila = tria(6);
            // Either movement list, row 0 to 5.
            c.lstTipusMov[i]->setCurrentRow(fila);
            return QStringLiteral("type %1 row %2").arg(i).arg(fila);
        }
        case 3: {
            const auto cs = caixes();
            QLineEdit *e = cs[tria(static_cast<int>(cs.size()))];
            const QString &text = hostils[tria(hostils.size())];
            e->setText(text);
            // Only the first 20 characters are logged, so the 10,000-digit text does not swamp the
            // action list.
            return QStringLiteral("type into %1: %2").arg(e->accessibleName(), text.left(20));
        }
        case 4: {
            const int i = tria(2);
            QCheckBox *cb[3] = { c.chkPosicio[i], c.chkVelocitat[i], c.chkAcceleracio[i] };
            QCheckBox *quina = cb[tria(3)];
            quina->click();
            return QStringLiteral("check %1").arg(quina->accessibleName());
        }
        case 5: {
            // One resize in three is 1 to 8 pixels a side. The rest are 200 to 1199 by 150 to 849.
            // processEvents lets layout and painting run before the invariant is checked.
            const QSize mida = tria(3) == 0 ? QSize(1 + tria(8), 1 + tria(8))
                                            : QSize(200 + tria(1000), 150 + tria(700));
            w->resize(mida);
            QCoreApplication::processEvents();
            return QStringLiteral("resize %1x%2").arg(mida.width()).arg(mida.height());
        }
        case 6: {
            // max(1, …) keeps tria's modulus above zero once a tiny resize leaves the surface with
            // no width or height.
            const QPointF p(tria(std::max(1, w->superficie->width())),
                tria(std::max(1, w->superficie->height())));
            QMouseEvent moviment(QEvent::MouseMove, p, w->superficie->mapToGlobal(p), Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w->superficie, &moviment);
            return QStringLiteral("mouse %1,%2").arg(p.x()).arg(p.y());
        }
        case 9: {
            // Challenges: put on the set-up as it stands, played with whatever is typed,
            // started over, taken away.
            switch (tria(6)) {
            case 0:
            case 1: {
                // A random challenge. x2 always exceeds x1 by 1 to 20. valorMoment, from -9.5 to
                // 29.5, is set for every moment but AlturaMaxima. The casts take the first five
                // moments and the first two targets, and the sixth magnitude only when two objects
                // run.
                Repte r;
                r.tipus = tria(2) ? Repte::Tipus::Prediccio : Repte::Tipus::Diana;
                r.moment = static_cast<Repte::Moment>(tria(5));
                if (r.moment != Repte::Moment::AlturaMaxima)
                    r.valorMoment = tria(40) - 10 + 0.5;
                r.magnitud = static_cast<Repte::Magnitud>(tria(w->model.sim.dosObjectes ? 6 : 5));
                r.tolerancia = 1 + tria(10);
                r.diana = static_cast<Repte::Diana>(tria(2));
                r.x1 = tria(50);
                r.x2 = r.x1 + 1 + tria(20);
                r.xDisc = tria(60);
                r.yDisc = tria(40);
                r.radi = 0.5 + tria(5);
                // One free box, in the first row.
                r.caixesLliures[0][tria(6)] = true;
                for (bool &b : r.amaga)
                    b = tria(2);
                w->posaRepte(r);
                return QStringLiteral("challenge of kind %1").arg(static_cast<int>(r.tipus));
            }
            case 2:
                // Cases 2 and 3 act only while the challenge window is visible. Otherwise break
                // leaves the inner switch and control falls into case 7.
                if (FinestraRepte *f = w->finestraRepte(); f && f->isVisible()) {
                    f->txtResposta->setText(hostils[tria(hostils.size())]);
                    f->cmdComprova->click();
                    return QStringLiteral("Comprova");
                }
                break;
            case 3:
                if (FinestraRepte *f = w->finestraRepte(); f && f->isVisible()) {
                    f->cmdLlanca->click();
                    return QStringLiteral("Llança");
                }
                break;
            case 4:
                w->menus.mnuRTorna->trigger();
                return QStringLiteral("Torna-ho a provar");
            default:
                w->menus.mnuRTreu->trigger();
                return QStringLiteral("Treu el repte");
            }
            [[fallthrough]];
        }
        case 7:
            // Acts only while an about box is open. Pending deferred deletions are then delivered,
            // so a box its button scheduled for deletion is gone before the invariant and the next
            // action.
            if (FrmAbout *a = w->about()) {
                if (tria(2))
                    a->Command1->click();
                else
                    a->cmdOK->click();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return QStringLiteral("about box button");
            }
            [[fallthrough]];
        case 8:
            // The analysis windows: drawn as they stand, then one of them closed.
            for (QWidget *f :
                { static_cast<QWidget *>(w->grafiques()), static_cast<QWidget *>(w->taula()) }) {
                if (f && f->isVisible()) {
                    f->grab();
                    f->close();
                    return QStringLiteral("close %1").arg(f->windowTitle());
                }
            }
            [[fallthrough]];
        default: {
            // One to three ticks. During an attempt that is running, the window's own timer fires,
            // so the attempt advances through its own path rather than through the fixture's
            // tick().
            const int n = 1 + tria(3);
            // An attempt at a challenge ticks through the window's timer, as it runs.
            for (int k = 0; k < n; ++k)
                if (w->intentEnCurs() && w->model.estat == EstatExecucio::EnMarxa)
                    w->c.Timer1->dispara();
                else
                    tick();
            return QStringLiteral("%1 ticks").arg(n);
        }
        }
    }

    // What must hold after every action; empty when it all does.
    QString invariant() const
    {
        // The checks run in order and the first one broken returns its message.
        const Simulacio &s = w->model.sim;
        if (estat().empty())
            return QStringLiteral("the controls show no run state");
        // The controls and the model must name the same state.
        if (estatExecucio(w->c) != w->model.estat)
            return QStringLiteral("the controls show another state than the model's");
        // The time step must be ±0.1 or ±0.01, to within 1e-12.
        const double dts[4] = { 0.1, 0.01, -0.1, -0.01 };
        if (std::none_of(std::begin(dts), std::end(dts),
                [&](double d) { return std::abs(s.dt - d) < 1e-12; }))
            return QStringLiteral("dt is %1").arg(s.dt);
        for (float v : { s.xMin, s.xMax, s.yMin, s.yMax, s.xEix })
            if (!std::isfinite(v))
                return QStringLiteral("a world edge is not finite");
        // With no challenge, no box is locked.
        if (!w->repte())
            for (QLineEdit *e : w->c.txtDades)
                if (e && e->isReadOnly())
                    return QStringLiteral("a box stays read-only with no challenge");
        // An attempt runs only on a challenge, and hides what it hides.
        if (w->intentEnCurs() && !w->repte())
            return QStringLiteral("an attempt without a challenge");
        if (w->intentEnCurs() && w->repte()->amaga[Repte::Grafiques]
            && ((w->grafiques() && w->grafiques()->isVisible())
                || (w->taula() && w->taula()->isVisible())))
            return QStringLiteral("the graphs show during an attempt that hides them");
        // The record holds ticks in order, none after the current one.
        const Registre &r = w->model.registre;
        // Steps must rise strictly, so a repeated step fails too.
        for (std::size_t n = 1; n < r.mida(); ++n)
            if (r[n].pas <= r[n - 1].pas)
                return QStringLiteral("the record's ticks are out of order");
        if (!r.buit() && r.ultima().pas > w->model.pas)
            return QStringLiteral("the record holds a tick after the current one");
        for (int i = 1; i <= 2; ++i)
            for (const EstatObjecte *e : { &w->model.actual[i], &w->model.anterior[i] }) {
                // Reads 18 doubles in a row from `x` in each object's current and previous state.
                // This relies on EstatObjecte holding them contiguously from that field. Objects
                // are indexed 1 and 2.
                const double *camps = &e->x;
                for (int n = 0; n < 18; ++n)
                    if (!std::isfinite(camps[n]))
                        return QStringLiteral("object %1 holds a value that is not finite").arg(i);
            }
        return {};
    }
};

TEST_F(Aleatori, TwentyThousandActionsKeepTheWindowSound)
{
    mostra();
    // VELOTRAX_LLAVOR, when set, gives the seed. Text that toUInt cannot read gives 0, which is
    // still a valid seed. Otherwise a fixed default is used.
    const unsigned llavor = qEnvironmentVariableIsSet("VELOTRAX_LLAVOR")
        ? qEnvironmentVariable("VELOTRAX_LLAVOR").toUInt()
        : 20261213u;
    std::mt19937 gen(llavor);
    // Each action's text, in the order done.
    QStringList fet;
    // "Treu el repte" asks first: the answer is yes, as the item did at once before it asked, so
    // that a seed replays the same actions.
    auto abans = setPreguntes([](const QString &, const QStringList &) { return 0; });
    // Puts back the previous question handler when the test returns, including the early return
    // from FAIL().
    const auto restaura = qScopeGuard([&] { setPreguntes(std::move(abans)); });
    // FAIL() returns, so the run stops at the first broken invariant.
    for (int n = 0; n < 20000; ++n) {
        fet << accio(gen);
        const QString error = invariant();
        if (!error.isEmpty()) {
            // Named by seed in the temporary directory. It holds every action so far, while the
            // failure message shows only the last 30.
            QFile registre(
                QDir::temp().filePath(QStringLiteral("velotrax-accions-%1.txt").arg(llavor)));
            if (registre.open(QIODevice::WriteOnly))
                registre.write(fet.join(u'\n').toUtf8());
            FAIL() << "seed " << llavor << ", action " << n << ": " << error.toStdString()
                   << "\nlast actions:\n"
                   << fet.mid(std::max<qsizetype>(0, fet.size() - 30)).join(u'\n').toStdString()
                   << "\nall actions: " << registre.fileName().toStdString()
                   << "\nreplay with VELOTRAX_LLAVOR=" << llavor;
        }
    }
}

} // namespace
