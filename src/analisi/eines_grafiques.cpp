// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "analisi/eines_grafiques.h"

#include "analisi/grafiques.h"
#include "fisica/numeros.h"
#include "run/calcul.h"
#include "sim/moments.h"
#include "toolkit/accessibilitat.h"
#include "toolkit/caixa_nombre.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

// How far ahead a pause on x, y or vy is looked for, to give a sketch its time axis.
constexpr double horitzoPausa = 3600;
// A press and a release closer than this, in pixels, make a click, not a drag.
constexpr double distanciaClic = 3;
// The keys' steps: a fiftieth of the time axis, a twentieth of the values; with Shift, ten
// times finer.
constexpr double passosTemps = 50, passosValor = 20, finor = 10;

// The hint for the span box. The panel gives it to the box when it builds it, and every call to
// marcaNombre on that box passes it again, whether the call sets the box's mark or clears it.
const QString consellDurada = QStringLiteral(
    "Quants segons dura l'eix del temps d'un esbós quan no hi ha cap pausa automàtica");

// Where the record's points lie on a graph of v against h, before any room or rounding.
struct ExtensioRegistre
{
    // Each minimum starts at +infinity and each maximum at -infinity, so the first finite point
    // sets both ends. With no finite point, h0 stays +inf and h1 stays -inf, and comparisons such
    // as x.h0 < e.t0 are then false, so an empty extent never widens any axes.
    double h0 = std::numeric_limits<double>::infinity(), h1 = -h0, v0 = h0, v1 = -h0;
    // Set when any tick has two objects, even if none of that tick's values is finite.
    bool dos = false;
};

// Walks every tick and both object slots, and skips an absent object. It keeps the smallest and
// largest values on the horizontal axis h and the vertical axis v, with no margin added.
ExtensioRegistre extensioRegistre(const Registre &r, Eix v, Eix h)
{
    ExtensioRegistre x;
    for (std::size_t n = 0; n < r.mida(); ++n) {
        const Mostra &m = r[n];
        // An or, so a single tick with two objects is enough to set the flag for the whole record.
        x.dos |= m.dosObjectes;
        for (int i = 0; i < 2; ++i) {
            if (!m.te(i))
                continue;
            const double a = valorMostra(m, i, h), b = valorMostra(m, i, v);
            // A point counts only if both of its coordinates are finite, so a value missing on one
            // axis never stretches the other.
            if (!std::isfinite(a) || !std::isfinite(b))
                continue;
            x.h0 = std::min(x.h0, a), x.h1 = std::max(x.h1, a);
            x.v0 = std::min(x.v0, b), x.v1 = std::max(x.v1, b);
        }
    }
    return x;
}

// The smallest box holding both scales, with two objects if either has them. Example: t 0..5 and v
// -2..2 joined with t 0..3 and v -1..4 give t 0..5 and v -2..4.
EscalaGrafica unioEscales(const EscalaGrafica &a, const EscalaGrafica &b)
{
    return { std::min(a.t0, b.t0), std::max(a.t1, b.t1), std::min(a.v0, b.v0), std::max(a.v1, b.v1),
        a.dos || b.dos };
}

// A time with its unit, written the tools' way: 1.5 becomes "1,50 s".
QString segonsEina(double t)
{
    return nombreEina(t) + QStringLiteral(" s");
}

// A number typed in the box of the sketch's span, as a person writes it.
QString textDurada(double s)
{
    // Up to twelve significant digits with no trailing zeros, and a decimal comma: 2.5 shows as
    // "2,5" and 5 as "5". This differs from nombreEina's fixed two decimals.
    return QString::number(s, 'g', 12).replace(u'.', u',');
}

} // namespace

// Graph k starts as quantity eixMagnitud(k) against time. No sketch, mark or target exists until
// the tools are used.
EinesGrafiques::EinesGrafiques(const Context &ctx, const std::array<GraficaTemps *, 6> &grafiques)
    : m_ctx(ctx)
    , m_grafiques(grafiques)
{
    for (int k = 0; k < 6; ++k)
        m_eixos[std::size_t(k)] = { eixMagnitud(k), Eix::T };
}

// What the tools read of the window.

std::optional<LleiEina> EinesGrafiques::lleiActual() const
{
    // The law comes from the first type list's row and from constantsDeCaixes for object 1. A free
    // movement (Lliure) or a missing type gives no law.
    const auto tipus = tipusDeFila(m_ctx.c.lstTipusMov[0]->currentRow());
    if (!tipus || *tipus == Lliure)
        return std::nullopt;
    const auto c = constantsDeCaixes(m_ctx, 1);
    // A single non-finite constant rejects the whole law, so no tool ever samples a law with NaN
    // or infinite constants.
    if (!c || !std::all_of(c->begin(), c->end(), [](double v) { return std::isfinite(v); }))
        return std::nullopt;
    return LleiEina { *tipus, *c };
}

// True when the boxes' law matches the run on the graphs, or when there is nothing to match
// against (an empty record, or no tick that has object 1). False when there is no law.
bool EinesGrafiques::lleiDelRegistre() const
{
    const std::optional<LleiEina> llei = lleiActual();
    const Registre &r = m_ctx.model.registre;
    if (!llei)
        return false;
    // The newest tick where object 1 has values: the law must put it where the run did.
    for (std::size_t n = r.mida(); n-- > 0;) {
        const Mostra &m = r[n];
        if (!m.te(0))
            continue;
        for (const auto &[q, valor] :
            { std::pair { Eix::X, m.objectes[0][0] }, std::pair { Eix::Y, m.objectes[0][1] } }) {
            const std::optional<double> v = valorLlei(llei->tipus, llei->constants, q, m.t);
            // The tolerance is relative above 1 and absolute below it. For a value of 1000 a gap
            // up to 1e-6 is allowed; for a value of 0.2 a gap up to 1e-9. A law with no value at
            // that time also fails.
            if (!v || std::abs(*v - valor) > 1e-9 * std::max(1.0, std::abs(valor)))
                return false;
        }
        // Only the newest tick that has object 1 is checked. Earlier ticks are not compared.
        return true;
    }
    return true;
}

// A sketch needs time on the horizontal axis and some other quantity on the vertical one.
bool EinesGrafiques::esbossable(int k) const
{
    const auto [v, h] = m_eixos[std::size_t(k)];
    return h == Eix::T && v != Eix::T;
}

// Nothing has run yet: either there are no ticks, or the last one is at t = 0.
bool EinesGrafiques::registreFresc() const
{
    const Registre &r = m_ctx.model.registre;
    return r.buit() || r.ultima().t == 0;
}

// Never while the run is going. Otherwise only before a run, or once it is stopped. A paused run
// that has advanced past t = 0 does not allow a sketch.
bool EinesGrafiques::potEsbossar() const
{
    const EstatExecucio e = m_ctx.model.estat;
    return e != EstatExecucio::EnMarxa
        && (registreFresc() || e == EstatExecucio::Aturat
            || e == EstatExecucio::AturatPerComprovacio);
}

// Measuring needs at least one tick and a run that is not going: paused or stopped both qualify.
bool EinesGrafiques::potMesurar() const
{
    return !m_ctx.model.registre.buit() && m_ctx.model.estat != EstatExecucio::EnMarxa;
}

// The first and last ticks' times in increasing order, or 0 to 0 when the record is empty.
std::pair<double, double> EinesGrafiques::tempsRegistre() const
{
    const Registre &r = m_ctx.model.registre;
    if (r.buit())
        return { 0, 0 };
    const double a = r[0].t, b = r.ultima().t;
    return { std::min(a, b), std::max(a, b) };
}

// Keeps a measured time on the recorded curve. With a record from 0 to 4 s, a pointer at 5.3 s
// measures at 4 s.
double EinesGrafiques::tempsMesura(double t) const
{
    const auto [t0, t1] = tempsRegistre();
    return std::clamp(t, t0, t1);
}

// The span comes from the pause setting when one can be found. A time pause with a positive finite
// value gives that value. A pause on x, y or vy gives the time primerMoment returns for the law
// reaching the pause value, searched between 0 and horitzoPausa seconds in either direction, if
// that time is after 0. In every other case the box's span is used.
double EinesGrafiques::duradaEsbos(const LleiEina &llei) const
{
    const Simulacio &s = m_ctx.model.sim;
    const double p = s.valorPausa;
    std::optional<Quantitat> q;
    switch (s.variablePausa) {
    case VariablePausa::Temps:
        if (p > 0 && std::isfinite(p))
            return p;
        break;
    case VariablePausa::X:
        q = Quantitat::X;
        break;
    case VariablePausa::Y:
        q = Quantitat::Y;
        break;
    case VariablePausa::Vy:
        q = Quantitat::Vy;
        break;
    case VariablePausa::Res:
        break;
    }
    // q is set only for the three quantity pauses. A time pause with a zero or non-finite value,
    // or no pause at all, falls through to m_durada.
    if (q)
        if (const auto t
            = primerMoment(llei.tipus, llei.constants, *q, p, 0, horitzoPausa, Sentit::Qualsevol);
            t && *t > 0)
            return *t;
    return m_durada;
}

// Caches graph k's span and symmetric value range in m_previsions. They are computed again only
// when the law, the graph's quantity, the pause variable, the pause value or the box's span has
// changed. That keeps the pause search out of every repaint.
std::pair<double, double> EinesGrafiques::duradaIRang(int k, const LleiEina &llei) const
{
    const Simulacio &s = m_ctx.model.sim;
    const Eix q = m_eixos[std::size_t(k)].first;
    std::optional<Previsio> &p = m_previsions[std::size_t(k)];
    if (!p || !(p->llei == llei) || p->q != q || p->variable != s.variablePausa
        || p->valor != s.valorPausa || p->caixa != m_durada) {
        Previsio n { llei, q, s.variablePausa, s.valorPausa, m_durada };
        n.durada = duradaEsbos(llei);
        const double r = rangSimetric(llei.tipus, llei.constants, q, n.durada);
        // A range that is not finite or not positive, for example for a quantity that stays at
        // zero, becomes 1, so the axes run from -1 to 1 rather than collapsing.
        n.rang = std::isfinite(r) && r > 0 ? r : 1;
        p = n;
    }
    return { p->durada, p->rang };
}

// A sketch that already exists keeps the span and range it was created with, even if the settings
// change later. Otherwise the same values are only offered as a preview.
std::optional<std::pair<double, double>> EinesGrafiques::rangEsbos(int k) const
{
    const Grafica &gr = m_g[std::size_t(k)];
    if (gr.esbos)
        return std::pair(gr.esbos->durada, gr.esbos->rang);
    // Before its first point, the axes a sketch will have are offered where nothing on the
    // graph would be hidden by them.
    if (!m_actives || m_eina != Eina::Esbos || !esbossable(k) || !potEsbossar() || !registreFresc())
        return std::nullopt;
    const auto llei = lleiActual();
    if (!llei)
        return std::nullopt;
    return duradaIRang(k, *llei);
}

// Sketch axes go from 0 to the span in time and from -range to +range in value. With no sketch,
// the record's own scale is used, joined with the target's when the target's quantity is drawn on
// graph k.
EscalaGrafica EinesGrafiques::escala(int k) const
{
    const auto [v, h] = m_eixos[std::size_t(k)];
    const Registre &reg = m_ctx.model.registre;
    if (const auto esbos = rangEsbos(k)) {
        // The sketch's own axes: they do not tell where the curve lies.
        EscalaGrafica e { 0, esbos->first, -esbos->second, esbos->second, false };
        if (reg.buit())
            return e;
        const ExtensioRegistre x = extensioRegistre(reg, v, h);
        // The two-objects flag follows the record even when the axes are the sketch's own.
        e.dos = x.dos;
        // The record widens the sketch's box only if the record is shown and reaches outside the
        // box. Example: a sketch over 0..5 s with a run reaching 6 s takes the union with the
        // record's scale.
        if (mostraRegistre(k) && (x.h0 < e.t0 || x.h1 > e.t1 || x.v0 < e.v0 || x.v1 > e.v1))
            e = unioEscales(e, escalaGrafica(reg, v, h));
        return e;
    }
    EscalaGrafica e = escalaGrafica(reg, v, h);
    if (m_objectiu && graficaDe(m_objectiu->q) == k)
        e = reg.buit() ? m_escalaObjectiu : unioEscales(e, m_escalaObjectiu);
    return e;
}

// The record is hidden only while the sketch's amaga equals the record's current version. A new
// run changes the version and shows the record again.
bool EinesGrafiques::mostraRegistre(int k) const
{
    const std::optional<Esbos> &s = m_g[std::size_t(k)].esbos;
    return !(s && s->amaga && *s->amaga == m_ctx.model.registre.versio());
}

// The lowest-numbered graph that shows q against time, or -1 when none does. When two graphs share
// the pair, only the first is found.
int EinesGrafiques::graficaDe(Eix q) const
{
    for (int k = 0; k < 6; ++k)
        if (m_eixos[std::size_t(k)] == std::pair(q, Eix::T))
            return k;
    return -1;
}

// Turns a pixel into (time, value) using the frame the widget last reported. An empty frame gives
// the bottom-left corner's values.
QPointF EinesGrafiques::valorsDePixel(int k, QPointF p) const
{
    const auto [area, e] = m_grafiques[std::size_t(k)]->marc();
    if (area.width() <= 0 || area.height() <= 0)
        return { e.t0, e.v0 };
    // Weighed between the ends rather than along the span: a sketch's range from -1e308 to
    // 1e308 has no finite span.
    const double ft = (p.x() - area.left()) / area.width();
    const double fv = (p.y() - area.top()) / area.height();
    // The vertical axis is flipped, so the frame's top is v1. Example: left 50, width 400, t from
    // 0 to 8, and x = 150 give ft = 0.25 and t = 2.
    return { (1 - ft) * e.t0 + ft * e.t1, (1 - fv) * e.v1 + fv * e.v0 };
}

// Needs graph k to have a sketch, since it dereferences it. The point is clamped into the sketch's
// box of 0..span by -range..+range.
std::pair<double, double> EinesGrafiques::puntEsbos(int k, QPointF p) const
{
    const Esbos &s = *m_g[std::size_t(k)].esbos;
    const QPointF v = valorsDePixel(k, p);
    return { std::clamp(v.x(), 0.0, s.durada), std::clamp(v.y(), -s.rang, s.rang) };
}

// The axes.

bool EinesGrafiques::posaEixos(const EixosGrafiques &e)
{
    // All six pairs are checked before any is applied. A pair with the same quantity on both axes,
    // or an index outside the axes' list, leaves every graph unchanged.
    for (const auto &[v, h] : e) {
        const int a = static_cast<int>(v), b = static_cast<int>(h);
        if (v == h || a < 0 || a >= nombreEixos || b < 0 || b >= nombreEixos)
            return false;
    }
    for (int k = 0; k < 6; ++k)
        canviaEixos(k, e[std::size_t(k)], false);
    return true;
}

// Changing a graph's pair drops its sketch, comparison, fixed times and pointer state. Every graph
// is then marked for redrawing underneath, because the target's graph may have moved.
void EinesGrafiques::canviaEixos(int k, std::pair<Eix, Eix> e, bool usuari)
{
    // A quantity against itself is refused. The lists are set back so that the combo boxes stop
    // showing the refused choice.
    if (e.first == e.second) {
        actualitzaLlistes();
        return;
    }
    // Choosing the pair the graph already shows changes nothing.
    if (m_eixos[std::size_t(k)] == e)
        return;
    m_eixos[std::size_t(k)] = e;
    Grafica &gr = m_g[std::size_t(k)];
    gr.esbos.reset();
    gr.comparat.reset();
    gr.temps = {};
    gr.punter.reset();
    gr.teclat = gr.tracant = gr.arrossegant = false;
    gr.avis.clear();
    ++gr.revisioSota;
    m_grafiques[std::size_t(k)]->posaEixos(e);
    // The target goes where its quantity is shown against time.
    for (Grafica &g : m_g)
        ++g.revisioSota;
    recalculaMarques();
    comparaEsbossos();
    actualitzaLlistes();
    actualitzaTextos();
    redibuixa();
    if (usuari && m_avisEixos)
        m_avisEixos(m_eixos);
}

// The title alone when the pair is unique. When graphs 2 and 5 both show x against t, they read "…
// (gràfica 2)" and "… (gràfica 5)", numbered from 1.
QString EinesGrafiques::nomGrafica(int k) const
{
    const auto [v, h] = m_eixos[std::size_t(k)];
    const QString titol = titolGrafica(v, h);
    const bool repetit = std::count(m_eixos.begin(), m_eixos.end(), m_eixos[std::size_t(k)]) > 1;
    return repetit ? QStringLiteral("%1 (gràfica %2)").arg(titol).arg(k + 1) : titol;
}

// The sketch's span, the target.

void EinesGrafiques::posaDuradaEsbos(std::optional<double> s)
{
    // A missing, non-finite or non-positive span becomes 5 s.
    m_durada = s && std::isfinite(*s) && *s > 0 ? *s : 5;
    // The box exists only once the panel has been built. It is given the value actually used, and
    // its error mark is cleared.
    if (m_caixaDurada) {
        m_caixaDurada->setText(textDurada(m_durada));
        marcaNombre(m_caixaDurada, consellDurada, false);
    }
    redibuixa();
}

// Setting a target may switch graph 0 to the target's quantity against time when no graph shows
// it. Clearing the target with nullopt leaves m_escalaObjectiu in place, but it is not used while
// m_objectiu is empty.
void EinesGrafiques::posaObjectiu(std::optional<CorbaObjectiu> o)
{
    m_objectiu = o;
    if (o) {
        if (graficaDe(o->q) < 0 && o->q != Eix::T)
            canviaEixos(0, { o->q, Eix::T }, false);
        // Its range, from the law sampled finely enough for the axes' round numbers.
        double v0 = std::numeric_limits<double>::infinity(), v1 = -v0;
        constexpr int mostres = 1000;
        // 1001 evenly spaced samples including both ends: for a 4 s target, one every 0.004 s.
        // Samples with no value or a non-finite value are skipped.
        for (int j = 0; j <= mostres; ++j) {
            const double t = o->durada * j / mostres;
            if (const auto v = valorLlei(o->tipus, o->constants, o->q, t); v && std::isfinite(*v))
                v0 = std::min(v0, *v), v1 = std::max(v1, *v);
        }
        m_escalaObjectiu = escalaRangs(0, o->durada, v0, v1);
    }
    for (Grafica &g : m_g)
        ++g.revisioSota;
    redibuixa();
}

// The tools.

void EinesGrafiques::activa(bool si)
{
    // Focus and mouse tracking are on only while the tools are active, so that hovering and keys
    // reach the graphs. Every mark is cleared on each call.
    m_actives = si;
    for (GraficaTemps *g : m_grafiques) {
        g->setFocusPolicy(si ? Qt::StrongFocus : Qt::NoFocus);
        g->setMouseTracking(si);
    }
    netejaMarques();
    // Turning the tools off drops sketches that were begun but have no points yet. Sketches with
    // points stay.
    if (!si)
        for (Grafica &gr : m_g)
            if (gr.esbos && gr.esbos->punts.empty()) {
                gr.esbos.reset();
                ++gr.revisioSota;
            }
    recalculaMarques();
    comparaEsbossos();
    actualitzaTextos();
    redibuixa();
}

// Choosing the tool already in use does nothing. Changing tools clears warnings and drops any
// sketch that has no points.
void EinesGrafiques::posaEina(Eina e)
{
    if (e == m_eina)
        return;
    m_eina = e;
    // Each tool's fixed times and marks stay; only what followed the pointer goes.
    deixaPunter();
    for (Grafica &gr : m_g) {
        gr.avis.clear();
        if (gr.esbos && gr.esbos->punts.empty()) {
            gr.esbos.reset();
            ++gr.revisioSota;
        }
    }
    recalculaMarques();
    comparaEsbossos();
    actualitzaLlistes();
    actualitzaTextos();
    redibuixa();
}

// Indices outside 0..5 are ignored. Only the lists and texts are refreshed; no graph is redrawn.
void EinesGrafiques::triaGrafica(int k)
{
    if (k < 0 || k >= 6)
        return;
    m_triada = k;
    actualitzaLlistes();
    actualitzaTextos();
}

// Points into graph k's sketch. The pointer is valid only until that sketch is reset or replaced.
const Punts *EinesGrafiques::esbos(int k) const
{
    const std::optional<Esbos> &s = m_g[std::size_t(k)].esbos;
    return s ? &s->punts : nullptr;
}

// Does nothing when graph k has no sketch.
void EinesGrafiques::esborraEsbos(int k)
{
    Grafica &gr = m_g[std::size_t(k)];
    if (!gr.esbos)
        return;
    gr.esbos.reset();
    gr.comparat.reset();
    gr.textEsbos.clear();
    gr.tracant = false;
    ++gr.revisioSota;
    actualitzaTextos();
    redibuixa();
}

// The slot in each graph's fixed times and marks for a tool. Cap and Esbos have no slot.
std::optional<std::size_t> EinesGrafiques::mesuraDe(Eina e)
{
    switch (e) {
    case Eina::Pendent:
        return mesuraPendent;
    case Eina::Area:
        return mesuraArea;
    case Eina::Cap:
    case Eina::Esbos:
        break;
    }
    return std::nullopt;
}

// Empty for a tool with no slot, as well as when no first time is fixed.
std::optional<double> EinesGrafiques::tempsA(int k, Eina e) const
{
    const auto i = mesuraDe(e);
    return i ? m_g[std::size_t(k)].temps[*i].a : std::nullopt;
}

std::optional<double> EinesGrafiques::tempsB(int k, Eina e) const
{
    const auto i = mesuraDe(e);
    return i ? m_g[std::size_t(k)].temps[*i].b : std::nullopt;
}

// Null for Cap and Esbos. Its callers dereference it, and they reach it only with Pendent or Area.
EinesGrafiques::TempsFixats *EinesGrafiques::fixatsActuals(int k)
{
    const auto i = mesuraDe(m_eina);
    return i ? &m_g[std::size_t(k)].temps[*i] : nullptr;
}

// True when any graph has a pointer time or a fixed time for either tool.
bool EinesGrafiques::algunaMarca() const
{
    const auto fixat = [](const TempsFixats &f) {
        return f.a || f.b;
    };
    return std::any_of(m_g.begin(), m_g.end(), [&fixat](const Grafica &gr) {
        return gr.punter || std::any_of(gr.temps.begin(), gr.temps.end(), fixat);
    });
}

// Drops only what follows the mouse or the keys. Fixed times stay.
void EinesGrafiques::deixaPunter()
{
    for (Grafica &gr : m_g) {
        gr.punter.reset();
        gr.teclat = gr.arrossegant = gr.tracant = false;
    }
}

// Drops the pointer state and also every fixed time of both tools on every graph.
void EinesGrafiques::netejaMarques()
{
    deixaPunter();
    for (Grafica &gr : m_g)
        gr.temps = {};
}

// Graph k's warning replaces any earlier one. It is cleared when a later check passes.
void EinesGrafiques::avisa(int k, const QString &text)
{
    m_g[std::size_t(k)].avis = text;
    actualitzaTextos();
}

// The checks run in order, and the warning names only the first one that fails: a time axis, a
// state that allows sketching, then a usable law.
bool EinesGrafiques::comencaEsbos(int k)
{
    Grafica &gr = m_g[std::size_t(k)];
    if (!esbossable(k)) {
        avisa(k,
            QStringLiteral("L'esbós es dibuixa en una gràfica en funció del temps: tria t "
                           "com a eix horitzontal."));
        return false;
    }
    if (!potEsbossar()) {
        avisa(k,
            QStringLiteral("L'esbós es dibuixa abans de la simulació: para-la amb el botó "
                           "Para i dibuixa'l abans de tornar a començar."));
        return false;
    }
    const auto llei = lleiActual();
    if (!llei) {
        avisa(k,
            QStringLiteral("Per a fer un esbós, l'objecte 1 ha de tenir un tipus de moviment "
                           "que no sigui lliure i totes les dades escrites."));
        return false;
    }
    // A sketch drawn for another law is dropped. A new sketch takes its span and range once, keeps
    // them for its whole life, and puts the keys' cursor at the origin.
    if (gr.esbos && !(gr.esbos->llei == *llei))
        gr.esbos.reset();
    if (!gr.esbos) {
        Esbos s;
        s.llei = *llei;
        std::tie(s.durada, s.rang) = duradaIRang(k, *llei);
        gr.esbos = s;
        gr.cursor = { 0, 0 };
    }
    // An earlier run's curve is not shown beside a prediction of the next one.
    const Registre &reg = m_ctx.model.registre;
    // After a run, amaga holds the record's version, so that run stays hidden until a newer one
    // begins. Before any run there is nothing to hide.
    gr.esbos->amaga = registreFresc() ? std::nullopt : std::optional(reg.versio());
    gr.avis.clear();
    return true;
}

// Needs a sketch. Increasing revisio makes comparaEsbossos's cached key stale, so the next
// comparison is computed again. Only graph k is repainted.
void EinesGrafiques::editat(int k)
{
    Grafica &gr = m_g[std::size_t(k)];
    ++gr.esbos->revisio;
    ++gr.revisioSota;
    comparaEsbossos();
    actualitzaTextos();
    m_grafiques[std::size_t(k)]->update();
}

// Example: with a = 1 and b unset, a click at 3 sets b = 3. A further click at 5 sets a = 5 and
// clears b.
void EinesGrafiques::fixaTemps(int k, double t)
{
    TempsFixats &f = *fixatsActuals(k);
    // A first time, then a second; a third starts again.
    if (f.a && !f.b)
        f.b = t;
    else
        f.a = t, f.b.reset();
}

// Checks in order: a graph against time, a quantity with a primitive (for the area only), a run
// that is paused or stopped, a usable law, and that law matching the recorded run.
bool EinesGrafiques::mesurable(int k)
{
    const auto [q, h] = m_eixos[std::size_t(k)];
    const bool pendent = m_eina == Eina::Pendent;
    if (h != Eix::T || q == Eix::T || (!pendent && !primitivaDe(q))) {
        avisa(k,
            pendent ? QStringLiteral("El pendent es mesura en una gràfica en funció del temps.")
                    : QStringLiteral("L'àrea es mesura sota una gràfica de vx, vy, ax o ay en "
                                     "funció del temps."));
        return false;
    }
    if (!potMesurar()) {
        avisa(k,
            QStringLiteral("Per a mesurar, fes córrer la simulació i posa-la en pausa o "
                           "para-la."));
        return false;
    }
    if (!lleiActual()) {
        avisa(k,
            QStringLiteral("Les mesures es fan amb la llei de l'objecte 1: ha de tenir un "
                           "tipus de moviment que no sigui lliure i totes les dades "
                           "escrites."));
        return false;
    }
    if (!lleiDelRegistre()) {
        avisa(k,
            QStringLiteral("Les dades de l'objecte 1 han canviat després de la simulació: "
                           "torna-la a fer per mesurar la corba que es veu."));
        return false;
    }
    m_g[std::size_t(k)].avis.clear();
    return true;
}

// Returns true whenever the tools are active with a tool chosen, even if a check failed and a
// warning was shown instead, so that the press is not handled elsewhere.
bool EinesGrafiques::prem(int k, QPointF p)
{
    if (!m_actives || m_eina == Eina::Cap)
        return false;
    triaGrafica(k);
    Grafica &gr = m_g[std::size_t(k)];
    if (m_eina == Eina::Esbos) {
        if (!comencaEsbos(k))
            return true;
        // Sketch press: the point goes in and tracing begins. Later moves draw strokes from
        // gr.darrer.
        const auto punt = puntEsbos(k, p);
        posaPuntEsbos(gr.esbos->punts, punt.first, punt.second);
        gr.tracant = true;
        gr.darrer = punt;
        gr.cursor = punt;
        editat(k);
        return true;
    }
    if (!mesurable(k))
        return true;
    const double t = tempsMesura(valorsDePixel(k, p).x());
    TempsFixats &f = *fixatsActuals(k);
    gr.teclat = false;
    // The slope tool fixes the time and also puts the pointer there. For the area, a press while
    // only a first time is fixed completes the pair; otherwise it starts again from a new first
    // time and a possible drag.
    if (m_eina == Eina::Pendent) {
        fixaTemps(k, t);
        gr.punter = t;
    } else if (f.a && !f.b) {
        f.b = t;
    } else {
        f.a = t, f.b.reset();
        gr.arrossegant = true;
        gr.premut = p;
    }
    recalculaMarques();
    return true;
}

// Returns whether the move changed anything. The slope tool follows the mouse without any click,
// checking only the axes and the run's state, so hovering shows no warnings.
bool EinesGrafiques::mou(int k, QPointF p)
{
    if (!m_actives)
        return false;
    Grafica &gr = m_g[std::size_t(k)];
    switch (m_eina) {
    case Eina::Esbos:
        if (!gr.tracant || !gr.esbos)
            return false;
        {
            const auto punt = puntEsbos(k, p);
            tracaEsbos(gr.esbos->punts, gr.darrer, punt);
            gr.darrer = gr.cursor = punt;
        }
        editat(k);
        return true;
    case Eina::Pendent: {
        const auto [q, h] = m_eixos[std::size_t(k)];
        if (h != Eix::T || q == Eix::T || !potMesurar())
            return false;
        gr.punter = tempsMesura(valorsDePixel(k, p).x());
        gr.teclat = false;
        recalculaMarques();
        return true;
    }
    case Eina::Area:
        // Small moves are ignored. Example: a press at (100, 50) and a move to (102, 51) are about
        // 2.2 px apart, under distanciaClic, so the second time is not set.
        if (!gr.arrossegant || QLineF(p, gr.premut).length() <= distanciaClic)
            return false;
        gr.temps[mesuraArea].b = tempsMesura(valorsDePixel(k, p).x());
        recalculaMarques();
        return true;
    case Eina::Cap:
        break;
    }
    return false;
}

// On release a stroke is completed through its last point. An area press becomes a click or a drag
// depending on how far the mouse went.
bool EinesGrafiques::deixa(int k, QPointF p)
{
    Grafica &gr = m_g[std::size_t(k)];
    if (gr.tracant) {
        mou(k, p);
        gr.tracant = false;
        return true;
    }
    if (gr.arrossegant) {
        gr.arrossegant = false;
        // A click fixes the first time and waits for the second; a drag fixes both.
        std::optional<double> &b = gr.temps[mesuraArea].b;
        // After a click, b is cleared, so the next press sets it (see prem).
        if (QLineF(p, gr.premut).length() > distanciaClic)
            b = tempsMesura(valorsDePixel(k, p).x());
        else
            b.reset();
        recalculaMarques();
        return true;
    }
    return false;
}

// Leaving the graph hides the slope tool's tangent only when it followed the mouse. A pointer set
// with the keys stays.
void EinesGrafiques::surt(int k)
{
    Grafica &gr = m_g[std::size_t(k)];
    if (m_eina == Eina::Pendent && gr.punter && !gr.teclat) {
        gr.punter.reset();
        recalculaMarques();
    }
}

// The keys' cursor is drawn only on the graph that has focus, so that graph is repainted either
// way.
void EinesGrafiques::enfocada(int k, bool si)
{
    m_g[std::size_t(k)].enfocada = si;
    if (si && m_actives)
        triaGrafica(k);
    m_grafiques[std::size_t(k)]->update();
}

// Handles the arrows, Space, Return, Enter and Delete only. Any other key returns false and is
// left for other handlers.
bool EinesGrafiques::tecla(int k, const QKeyEvent &e)
{
    if (!m_actives || m_eina == Eina::Cap)
        return false;
    const int key = e.key();
    const bool fletxa
        = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool fixa = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool esborra = key == Qt::Key_Delete;
    if (!fletxa && !fixa && !esborra)
        return false;
    // Shift divides each step by ten.
    const double pas = e.modifiers() & Qt::ShiftModifier ? finor : 1;
    Grafica &gr = m_g[std::size_t(k)];
    if (m_eina == Eina::Esbos) {
        // Delete is not consumed in the sketch tool: it returns false. If the sketch cannot be
        // started, the key is consumed with a warning.
        if (esborra || !comencaEsbos(k))
            return !esborra;
        const Esbos &s = *gr.esbos;
        auto &[t, v] = gr.cursor;
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            t += (key == Qt::Key_Right ? 1 : -1) * s.durada / passosTemps / pas;
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            v += (key == Qt::Key_Up ? 1 : -1) * 2 * s.rang / passosValor / pas;
        t = std::clamp(t, 0.0, s.durada);
        v = std::clamp(v, -s.rang, s.rang);
        // Space, Return or Enter put the cursor's point into the sketch. Arrows only move the
        // cursor.
        if (fixa) {
            posaPuntEsbos(gr.esbos->punts, t, v);
            editat(k);
        } else {
            m_grafiques[std::size_t(k)]->update();
        }
        return true;
    }
    TempsFixats &f = *fixatsActuals(k);
    if (esborra) {
        // Only this tool's times on this graph: the other tool's marks stay.
        f = {};
        recalculaMarques();
        return true;
    }
    // The measuring tools take no vertical steps, so up and down are left unconsumed.
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        return false;
    if (!mesurable(k))
        return true;
    const auto [t0, t1] = tempsRegistre();
    // Moves start from the pointer, else from the first fixed time, else from the record's start.
    double t = gr.punter.value_or(f.a.value_or(t0));
    if (fletxa) {
        const EscalaGrafica e = m_grafiques[std::size_t(k)]->marc().second;
        // The step is a fiftieth of the time span the graph shows, not of the record: 0.2 s on a
        // frame from 0 to 10 s.
        t += (key == Qt::Key_Right ? 1 : -1) * (e.t1 - e.t0) / passosTemps / pas;
    }
    t = std::clamp(t, t0, t1);
    gr.punter = t;
    gr.teclat = true;
    if (fixa)
        fixaTemps(k, t);
    recalculaMarques();
    // The keys' cursor moves even where no mark has changed.
    m_grafiques[std::size_t(k)]->update();
    return true;
}

// What the tools show.

void EinesGrafiques::marquesPendent(
    int k, const LleiEina &l, std::array<std::array<Marques, nombreMesures>, 6> &noves) const
{
    // Writes into noves, not into gr.marques, so that recalculaMarques can compare the old marks
    // with the new ones. It may also write into the slot of the derivative's graph.
    const Grafica &gr = m_g[std::size_t(k)];
    const TempsFixats &f = gr.temps[mesuraPendent];
    const Eix q = m_eixos[std::size_t(k)].first;
    const auto valor = [&l](Eix quina, double t) {
        return valorLlei(l.tipus, l.constants, quina, t);
    };
    Marques &mq = noves[std::size_t(k)][mesuraPendent];
    // The tangent: at the pointer's (or the keys') time while the tool is used; else, where a
    // first time is fixed alone, at that time, which stays while another tool is used.
    std::optional<double> tTangent;
    if (m_eina == Eina::Pendent && gr.punter)
        tTangent = gr.punter;
    else if (f.a && !f.b)
        tTangent = f.a;
    // Both the value and the slope must exist for a tangent. A value without a slope only adds the
    // text about an angle.
    if (tTangent) {
        const double t = *tTangent;
        const auto v = valor(q, t);
        const auto s = pendent(l.tipus, l.constants, q, t);
        if (v && s) {
            mq.tangent = MarcaTangent { t, *v, *s, textPendent(q, t, *s) };
            mq.textos << mq.tangent->text + u'.';
            // Its height on the graph of the derivative: the same number.
            const auto d = derivadaDe(q);
            const int j = d ? graficaDe(*d) : -1;
            // A derivative point is marked only when the derivative's quantity is shown against
            // time on some graph.
            if (j >= 0) {
                Marques &mj = noves[std::size_t(j)][mesuraPendent];
                const QString n = nombreEina(*s) + u' ' + unitatPendent(q);
                mj.derivada = MarcaPunt { t, *s, n };
                mj.textos << QStringLiteral("%1 a t = %2: %3, el pendent de %4 en aquest "
                                            "instant.")
                                 .arg(nomEix(*d), segonsEina(t), n, nomEix(q));
            }
        } else if (v) {
            mq.textos << QStringLiteral("A t = %1 la corba fa un angle: no hi té pendent.")
                             .arg(segonsEina(t));
        }
    }
    if (f.a && f.b) {
        const auto va = valor(q, *f.a), vb = valor(q, *f.b);
        const auto pm = pendentMitjana(l.tipus, l.constants, q, *f.a, *f.b);
        // If either value or the mean slope is missing, the only result is the text asking for two
        // different times.
        if (va && vb && pm) {
            mq.corda = MarcaSegment { { *f.a, *va }, { *f.b, *vb },
                textPendentMitja(q, *f.a, *f.b, *pm) };
            mq.textos << mq.corda->text + u'.';
        } else {
            mq.textos << QStringLiteral("Els dos instants han de ser diferents.");
        }
    } else if (f.a) {
        if (const auto va = valor(q, *f.a))
            mq.fixats.push_back({ *f.a, *va });
        mq.textos << QStringLiteral("Primer instant a t = %1: tria'n un altre per al pendent "
                                    "mitjà.")
                         .arg(segonsEina(*f.a));
    }
}

void EinesGrafiques::marquesArea(
    int k, const LleiEina &l, std::array<std::array<Marques, nombreMesures>, 6> &noves) const
{
    const TempsFixats &f = m_g[std::size_t(k)].temps[mesuraArea];
    const Eix q = m_eixos[std::size_t(k)].first;
    // Only a quantity with a primitive has an area. For any other the slot stays empty.
    const auto p = primitivaDe(q);
    if (!p)
        return;
    const auto valor = [&l](Eix quina, double t) {
        return valorLlei(l.tipus, l.constants, quina, t);
    };
    Marques &mq = noves[std::size_t(k)][mesuraArea];
    // Equal times make no area. The times are put in order, so a = 3 and b = 1 measure from 1 to
    // 3.
    if (f.a && f.b && *f.a != *f.b) {
        const double t1 = std::min(*f.a, *f.b), t2 = std::max(*f.a, *f.b);
        const auto ar = area(l.tipus, l.constants, q, t1, t2);
        if (!ar)
            return;
        mq.area = MarcaArea { t1, t2, l, textArea(q, ar->total) };
        QString text = QStringLiteral("Entre %1 i %2, %3.")
                           .arg(segonsEina(t1), segonsEina(t2), mq.area->text);
        // When the curve is above the axis for part of the interval and below it for another part,
        // the text adds each part separately.
        if (ar->positiva > 0 && ar->negativa < 0)
            text += QStringLiteral(" Per sobre de l'eix: %1 %3; per sota: %2 %3.")
                        .arg(nombreEina(ar->positiva), nombreEina(ar->negativa), unitatEix(*p));
        mq.textos << text;
        // The same change on the graph of the primitive.
        const int j = graficaDe(*p);
        const auto p1 = valor(*p, t1), p2 = valor(*p, t2);
        // The bracket goes on the primitive's graph only if that graph exists and the primitive
        // has a value at both ends.
        if (j >= 0 && p1 && p2) {
            Marques &mj = noves[std::size_t(j)][mesuraArea];
            const QString canvi = textCanvi(*p, ar->total);
            mj.primitiva = MarcaSegment { { t1, *p1 }, { t2, *p2 }, canvi };
            mj.textos << QStringLiteral("%1 entre %2 i %3, igual que l'àrea sota la gràfica de "
                                        "%4.")
                             .arg(canvi, segonsEina(t1), segonsEina(t2), nomEix(q));
        }
    } else if (f.a || f.b) {
        // With a single time fixed, that time is marked on the curve and the text asks for the
        // end.
        const double t = f.a.value_or(f.b.value_or(0));
        if (const auto va = valor(q, t))
            mq.fixats.push_back({ t, *va });
        mq.textos << QStringLiteral("Inici a t = %1: tria el final.").arg(segonsEina(t));
    }
}

// Builds every mark again from the fixed times and the pointer, then keeps the new set. Nothing is
// measured unless the tools are active, measuring is allowed and the law matches the run.
void EinesGrafiques::recalculaMarques()
{
    std::array<std::array<Marques, nombreMesures>, 6> noves;
    // Both tools' marks, whichever is used, while the tools are shown.
    // Measured on the curve shown: not on boxes changed since the run.
    m_lleiMarques = m_actives && potMesurar() && lleiDelRegistre() ? lleiActual() : std::nullopt;
    // When no mark is set on any graph, the sampling is skipped and every slot stays empty.
    if (m_lleiMarques && algunaMarca())
        for (int k = 0; k < 6; ++k) {
            const auto [q, h] = m_eixos[std::size_t(k)];
            if (h != Eix::T || q == Eix::T)
                continue;
            marquesPendent(k, *m_lleiMarques, noves);
            marquesArea(k, *m_lleiMarques, noves);
        }
    // Only the graphs with marks, before or now, are drawn again.
    const auto buides = [](const Marques &m) {
        return !m.tangent && !m.corda && m.fixats.empty() && !m.derivada && !m.area && !m.primitiva;
    };
    for (int k = 0; k < 6; ++k) {
        Grafica &gr = m_g[std::size_t(k)];
        auto &nova = noves[std::size_t(k)];
        // The area is drawn under the curves, so a change in it marks that layer as changed, in
        // the same way as a change to a sketch or a target.
        if (!(nova[mesuraArea].area == gr.marques[mesuraArea].area))
            ++gr.revisioSota;
        const bool canvia = std::any_of(nova.begin(), nova.end(), std::not_fn(buides))
            || std::any_of(gr.marques.begin(), gr.marques.end(), std::not_fn(buides));
        // A graph is repainted if it had marks or has them now. Graphs with no marks before or
        // after are left alone.
        if (canvia)
            m_grafiques[std::size_t(k)]->update();
        gr.marques = std::move(nova);
    }
    actualitzaTextos();
}

// Builds each graph's sketch text in stages: a prompt for an empty sketch, a point count before
// any shown run, a wait until the run reaches the sketch's end, and then the comparison.
void EinesGrafiques::comparaEsbossos()
{
    const Registre &reg = m_ctx.model.registre;
    const EstatExecucio estat = m_ctx.model.estat;
    for (int k = 0; k < 6; ++k) {
        Grafica &gr = m_g[std::size_t(k)];
        if (!gr.esbos) {
            gr.textEsbos.clear();
            continue;
        }
        const Esbos &s = *gr.esbos;
        const Eix q = m_eixos[std::size_t(k)].first;
        const QString nom = titolEix(q);
        if (s.punts.empty()) {
            gr.textEsbos = QStringLiteral("Esbós de %1: dibuixa la corba que esperes amb el "
                                          "ratolí, o amb les fletxes i l'espai.")
                               .arg(nom);
            continue;
        }
        // A shown run that got past t = 0. While the record is hidden by amaga, the sketch is
        // treated as not yet compared.
        const bool corregut = mostraRegistre(k) && !reg.buit() && reg.ultima().t > 0;
        const double fi = s.punts.back().first;
        if (!corregut) {
            gr.textEsbos = QStringLiteral("Esbós de %1: %2 punts fins a t = %3. Comença la "
                                          "simulació per comparar-lo amb la corba real.")
                               .arg(nom)
                               .arg(s.punts.size())
                               .arg(segonsEina(fi));
            continue;
        }
        const double tFinal = reg.ultima().t;
        // Ready once the run reaches the sketch's last time, or once the run is stopped before it.
        const bool acabat = tFinal >= fi || estat == EstatExecucio::Aturat
            || estat == EstatExecucio::AturatPerComprovacio;
        if (!acabat) {
            gr.textEsbos = QStringLiteral("Esbós de %1: es compararà amb la corba real quan la "
                                          "simulació arribi a t = %2.")
                               .arg(nom, segonsEina(fi));
            gr.comparat.reset();
            continue;
        }
        // Against the law, over the times both the sketch and the run cover: the same sketch
        // over the same times reads the same, tick after tick.
        const double fins = std::min(tFinal, fi);
        // Example: a sketch at revisio 7 that ends at 4 s, with a run at 6 s, gives the key (7,
        // 4). Later ticks give the same key, so the comparison is not repeated.
        const std::pair clau(s.revisio, fins);
        if (gr.comparat == clau)
            continue;
        gr.comparat = clau;
        // Only the part of the sketch from the record's first time to fins is compared, cut where
        // its lines cross those times.
        const Punts tros = retallaEsbos(s.punts, tempsRegistre().first, fins);
        std::optional<ComparacioEsbos> c;
        // With fewer than two points in that span there is no comparison, and the text asks for a
        // sketch over the run's times.
        if (tros.size() >= 2)
            c = comparaEsbos(s.llei.tipus, s.llei.constants, q, tros, s.durada / 50);
        gr.textEsbos = c ? textComparacio(q, *c)
                         : QStringLiteral("L'esbós no es pot comparar amb la corba real: "
                                          "dibuixa'l al llarg dels temps que recorre la "
                                          "simulació.");
    }
}

// Joins, in order, the warning, the sketch text and the measures' texts, separated by spaces. The
// result is empty when there are none.
QString EinesGrafiques::textResultat(int k) const
{
    const Grafica &gr = m_g[std::size_t(k)];
    QStringList parts;
    if (!gr.avis.isEmpty())
        parts << gr.avis;
    if (!gr.textEsbos.isEmpty())
        parts << gr.textEsbos;
    // The slope's, then the area's.
    for (const Marques &mq : gr.marques)
        parts << mq.textos;
    return parts.join(u' ');
}

// The hint shown when the chosen graph has no result to show.
QString EinesGrafiques::consellEina() const
{
    switch (m_eina) {
    case Eina::Esbos:
        return QStringLiteral("Abans de començar, dibuixa en una gràfica en funció del temps la "
                              "corba que esperes (amb el ratolí, o amb les fletxes i l'espai); "
                              "després fes córrer la simulació.");
    case Eina::Pendent:
        return QStringLiteral("Amb la simulació en pausa, passa el ratolí per una gràfica en "
                              "funció del temps per veure'n el pendent; fes clic en dos instants "
                              "per al pendent mitjà.");
    case Eina::Area:
        return QStringLiteral("Amb la simulació en pausa, fes clic en dos instants (o arrossega) "
                              "en una gràfica de vx, vy, ax o ay per mesurar l'àrea sota la "
                              "corba.");
    case Eina::Cap:
        break;
    }
    return QStringLiteral("Tria una eina per treballar amb les gràfiques.");
}

// A graph's accessible description is changed only when its text changes. The panel shows the
// chosen graph's result, and the delete button is enabled only while that graph has a sketch.
void EinesGrafiques::actualitzaTextos()
{
    for (int k = 0; k < 6; ++k) {
        Grafica &gr = m_g[std::size_t(k)];
        const QString text = textResultat(k);
        if (text != gr.resultat) {
            gr.resultat = text;
            m_grafiques[std::size_t(k)]->setAccessibleDescription(text);
        }
    }
    if (m_resultat) {
        const QString &text = m_g[std::size_t(m_triada)].resultat;
        posaTextLlegible(m_resultat, text.isEmpty() ? consellEina() : text);
    }
    if (m_botoEsborra)
        m_botoEsborra->setEnabled(m_g[std::size_t(m_triada)].esbos.has_value());
}

// m_posantLlistes stays set while the combo boxes are filled, so their change handlers do not feed
// these settings back into triaGrafica, canviaEixos or posaEina.
void EinesGrafiques::actualitzaLlistes()
{
    if (!m_panell)
        return;
    m_posantLlistes = true;
    for (int k = 0; k < 6; ++k)
        m_llistaGrafica->setItemText(k, nomGrafica(k));
    m_llistaGrafica->setCurrentIndex(m_triada);
    const auto [v, h] = m_eixos[std::size_t(m_triada)];
    const auto posa = [](QComboBox *llista, Eix triat, Eix prohibit) {
        // The combo index is the axis's number, which relies on the lists being filled in the
        // order of Eix.
        llista->setCurrentIndex(static_cast<int>(triat));
        // The other axis's quantity is not offered: a graph of a quantity against itself says
        // nothing.
        if (auto *model = qobject_cast<QStandardItemModel *>(llista->model()))
            for (int i = 0; i < model->rowCount(); ++i)
                model->item(i)->setEnabled(i != static_cast<int>(prohibit));
    };
    posa(m_llistaVertical, v, h);
    posa(m_llistaHoritzontal, h, v);
    m_llistaEina->setCurrentIndex(static_cast<int>(m_eina));
    m_posantLlistes = false;
}

void EinesGrafiques::redibuixa()
{
    for (GraficaTemps *g : m_grafiques)
        g->update();
}

// Keeps sketches and marks in step with the boxes and the run. It returns early when the tools are
// off and no graph has a sketch.
void EinesGrafiques::actualitza()
{
    const bool esbossos
        = std::any_of(m_g.begin(), m_g.end(), [](const Grafica &gr) { return gr.esbos; });
    if (!m_actives && !esbossos)
        return;
    const bool marques = algunaMarca();
    if (esbossos || marques) {
        const auto llei = lleiActual();
        const Registre &reg = m_ctx.model.registre;
        for (int k = 0; k < 6; ++k) {
            Grafica &gr = m_g[std::size_t(k)];
            if (!gr.esbos)
                continue;
            // A sketch belongs to the set-up it was drawn for.
            if (!llei || !(*llei == gr.esbos->llei)) {
                gr.esbos.reset();
                gr.comparat.reset();
                gr.tracant = false;
                gr.avis = QStringLiteral("S'ha esborrat l'esbós: han canviat les dades de "
                                         "l'objecte 1.");
                ++gr.revisioSota;
                m_grafiques[std::size_t(k)]->update();
            } else if (gr.esbos->amaga && *gr.esbos->amaga != reg.versio()) {
                // A new run has begun: from now on its curve is the one to compare.
                gr.esbos->amaga.reset();
                m_grafiques[std::size_t(k)]->update();
            }
        }
        // While the run is going, every mark is cleared. Otherwise marks are measured again when
        // the law differs from the one they used, which includes the boxes becoming unusable.
        if (marques && m_ctx.model.estat == EstatExecucio::EnMarxa) {
            netejaMarques();
            recalculaMarques();
        } else if (marques && llei != m_lleiMarques) {
            recalculaMarques();
        }
    }
    comparaEsbossos();
    actualitzaTextos();
}

// Drawing.

void EinesGrafiques::pintaSota(QPainter &g, int k, const QRect &r, const MargesGrafica &m,
    const EscalaGrafica &e, double gruix) const
{
    // Drawn under the curves, in this order: the area, the target, then the sketch on top. The two
    // sample caches save sampling each curve again on each repaint.
    const Grafica &gr = m_g[std::size_t(k)];
    const Eix q = m_eixos[std::size_t(k)].first;
    if (const auto &area = gr.marques[mesuraArea].area) {
        const MarcaArea &a = *area;
        pintaArea(g, r, m, e, a.llei, q, a.t1, a.t2, QString(), gruix, &gr.mostresArea);
    }
    if (m_objectiu && graficaDe(m_objectiu->q) == k)
        pintaObjectiu(g, r, m, e, *m_objectiu, gruix, &m_mostresObjectiu);
    if (gr.esbos)
        pintaEsbos(g, r, m, e, gr.esbos->punts, gruix);
}

void EinesGrafiques::pintaSobre(QPainter &g, int k, const QRect &r, const MargesGrafica &m,
    const EscalaGrafica &e, double gruix, bool pantalla) const
{
    // Fixed points first, then the chord, tangent, derivative point and bracket. The labels are
    // drawn last so that the lines never cover them.
    const Grafica &gr = m_g[std::size_t(k)];
    const Marques &mp = gr.marques[mesuraPendent], &ma = gr.marques[mesuraArea];
    for (const Marques *mq : { &ma, &mp })
        for (const QPointF &p : mq->fixats)
            pintaTempsFixat(g, r, m, e, p, gruix);
    if (mp.corda)
        pintaCorda(g, r, m, e, mp.corda->a, mp.corda->b, QString(), gruix);
    if (mp.tangent)
        pintaTangent(
            g, r, m, e, mp.tangent->t, mp.tangent->valor, mp.tangent->pendent, QString(), gruix);
    if (mp.derivada)
        pintaPuntDerivada(
            g, r, m, e, mp.derivada->t, mp.derivada->alcada, mp.derivada->text, gruix);
    if (ma.primitiva)
        pintaClauPrimitiva(g, r, m, e, ma.primitiva->a, ma.primitiva->b, ma.primitiva->text, gruix);
    // The texts over the lines, at the frame's top left: the tangent's on the first row, the
    // chord's on the second, the area's under them.
    if (mp.tangent)
        pintaRetolEina(g, r, m, 0, mp.tangent->text, ColorsEines::tangent);
    if (mp.corda)
        pintaRetolEina(g, r, m, 1, mp.corda->text, ColorsEines::corda);
    if (ma.area) {
        // The area's label takes the first free row: row 1 with a tangent and no chord, row 2 with
        // a chord.
        const int fila = mp.corda ? 2 : (mp.tangent ? 1 : 0);
        pintaRetolEina(g, r, m, fila, ma.area->text, ColorsEines::primitiva);
    }
    // The keys' cursors are drawn only on screen, with the tools active and on the graph that has
    // focus, so a PDF or SVG copy never shows them.
    if (!pantalla || !m_actives || !gr.enfocada)
        return;
    // Only the sketch and area tools draw a cursor here. The slope tool's key position appears as
    // its tangent.
    if (m_eina == Eina::Esbos && rangEsbos(k))
        pintaCursorPunt(g, r, m, e, QPointF(gr.cursor.first, gr.cursor.second));
    else if (m_eina == Eina::Area && gr.teclat && gr.punter)
        pintaCursorTemps(g, r, m, e, *gr.punter);
}

// The panel.

QWidget *EinesGrafiques::panell(QWidget *pare)
{
    // Built once. Later calls return the same widget and ignore pare.
    if (m_panell)
        return m_panell;
    m_panell = new QWidget(pare);
    m_panell->setAccessibleName(QStringLiteral("Eines de les gràfiques"));
    auto *files = new QVBoxLayout(m_panell);
    files->setContentsMargins(0, 0, 0, 0);
    auto *fila1 = new QHBoxLayout;
    auto *fila2 = new QHBoxLayout;
    files->addLayout(fila1);
    files->addLayout(fila2);
    // Each field gets a label that is its buddy, an accessible name and a hint, laid out side by
    // side in its row.
    const auto amb = [this](QHBoxLayout *fila, const QString &text, QWidget *w, const QString &nom,
                         const QString &consell) {
        auto *etiqueta = new QLabel(text, m_panell);
        etiqueta->setBuddy(w);
        w->setAccessibleName(nom);
        posaConsell(w, consell);
        fila->addWidget(etiqueta);
        fila->addWidget(w);
    };

    m_llistaGrafica = new QComboBox(m_panell);
    for (int k = 0; k < 6; ++k)
        m_llistaGrafica->addItem(nomGrafica(k));
    amb(fila1, QStringLiteral("Gràfica:"), m_llistaGrafica, QStringLiteral("Gràfica"),
        QStringLiteral("La gràfica on treballen les eines: la triada aquí, o l'última on has fet "
                       "clic"));
    m_llistaVertical = new QComboBox(m_panell);
    m_llistaHoritzontal = new QComboBox(m_panell);
    // Filled in the order of Eix, so that an index and the axis's number stay the same in the
    // handlers and in actualitzaLlistes.
    for (int i = 0; i < nombreEixos; ++i) {
        m_llistaVertical->addItem(titolEix(static_cast<Eix>(i)));
        m_llistaHoritzontal->addItem(titolEix(static_cast<Eix>(i)));
    }
    amb(fila1, QStringLiteral("Eix vertical:"), m_llistaVertical, QStringLiteral("Eix vertical"),
        QStringLiteral("La magnitud que la gràfica triada posa a l'eix vertical"));
    amb(fila1, QStringLiteral("Eix horitzontal:"), m_llistaHoritzontal,
        QStringLiteral("Eix horitzontal"),
        QStringLiteral("La magnitud que la gràfica triada posa a l'eix horitzontal: t per a una "
                       "gràfica en funció del temps, x per a la trajectòria y en funció de x"));
    m_llistaEina = new QComboBox(m_panell);
    // Indices are cast to Eina in the handler and set back from it, so this order must stay the
    // enum's order.
    m_llistaEina->addItems({ QStringLiteral("Cap"), QStringLiteral("Esbós"),
        QStringLiteral("Pendent"), QStringLiteral("Àrea") });
    amb(fila1, QStringLiteral("Eina:"), m_llistaEina, QStringLiteral("Eina"),
        QStringLiteral("Esbós: dibuixa la corba que esperes abans de la simulació. Pendent: la "
                       "tangent i la corda d'una corba. Àrea: l'àrea sota una corba de "
                       "velocitat o d'acceleració"));
    fila1->addStretch(1);

    m_caixaDurada = new QLineEdit(textDurada(m_durada), m_panell);
    m_caixaDurada->setValidator(new ValidadorNombre(m_caixaDurada));
    // About ten digits wide at the current font.
    m_caixaDurada->setMaximumWidth(m_caixaDurada->fontMetrics().horizontalAdvance(u'0') * 10);
    amb(fila2, QStringLiteral("Durada (s):"), m_caixaDurada,
        QStringLiteral("Durada de l'esbós en segons"), consellDurada);
    m_botoEsborra = new QPushButton(QStringLiteral("Esborra l'esbós"), m_panell);
    m_botoEsborra->setAccessibleName(QStringLiteral("Esborra l'esbós"));
    posaConsell(m_botoEsborra, QStringLiteral("Treu l'esbós de la gràfica triada"));
    fila2->addWidget(m_botoEsborra);
    m_resultat = new QLabel(m_panell);
    m_resultat->setWordWrap(true);
    m_resultat->setAccessibleName(QStringLiteral("Resultat de l'eina"));
    m_resultat->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fila2->addWidget(m_resultat, 1);
    segueixZoom();

    QObject::connect(m_llistaGrafica, &QComboBox::currentIndexChanged, m_panell, [this](int i) {
        if (!m_posantLlistes)
            triaGrafica(i);
    });
    QObject::connect(m_llistaVertical, &QComboBox::currentIndexChanged, m_panell, [this](int i) {
        // An index of -1, which the list reports when it has no current item, is ignored.
        if (!m_posantLlistes && i >= 0)
            canviaEixos(
                m_triada, { static_cast<Eix>(i), m_eixos[std::size_t(m_triada)].second }, true);
    });
    QObject::connect(m_llistaHoritzontal, &QComboBox::currentIndexChanged, m_panell, [this](int i) {
        if (!m_posantLlistes && i >= 0)
            canviaEixos(
                m_triada, { m_eixos[std::size_t(m_triada)].first, static_cast<Eix>(i) }, true);
    });
    QObject::connect(m_llistaEina, &QComboBox::currentIndexChanged, m_panell, [this](int i) {
        if (!m_posantLlistes && i >= 0)
            posaEina(static_cast<Eina>(i));
    });
    // textEdited fires only for typing, not for setText. A number that is not positive marks the
    // box and keeps the old span. A good number changes previews, but existing sketches keep their
    // own span.
    QObject::connect(m_caixaDurada, &QLineEdit::textEdited, m_panell, [this](const QString &t) {
        const std::optional<double> s = convertNombre(t);
        const bool bo = s && *s > 0;
        marcaNombre(m_caixaDurada, consellDurada, !bo);
        if (bo) {
            m_durada = *s;
            redibuixa();
        }
    });
    QObject::connect(
        m_botoEsborra, &QPushButton::clicked, m_panell, [this] { esborraEsbos(m_triada); });
    // The panel starts with no mark on the box, lists matching the graphs and the current texts.
    marcaNombre(m_caixaDurada, consellDurada, false);
    actualitzaLlistes();
    actualitzaTextos();
    return m_panell;
}

// Meant to be called again whenever the label's font changes, so the reserved height follows it:
// three line spacings plus 4 px.
void EinesGrafiques::segueixZoom()
{
    // Room for three lines of a result, so that the graphs do not move as it grows.
    if (m_resultat)
        m_resultat->setMinimumHeight(3 * m_resultat->fontMetrics().lineSpacing() + 4);
}
