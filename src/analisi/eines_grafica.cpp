// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "analisi/eines_grafica.h"

#include "fisica/numeros.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

// The names follow Eix's values from T to Ay in order; the clamp turns a value outside the enum
// into the first or last name instead of reading past the table.
QString nomEix(Eix q)
{
    static const char16_t *const noms[nombreEixos]
        = { u"t", u"x", u"y", u"vx", u"vy", u"|v|", u"ax", u"ay" };
    return QString::fromUtf16(noms[std::clamp(static_cast<int>(q), 0, nombreEixos - 1)]);
}

// A slope's unit is q's unit per second: positions give m/s, velocities m/s², accelerations m/s³,
// and t against t gives an empty unit.
QString unitatPendent(Eix q)
{
    switch (q) {
    case Eix::X:
    case Eix::Y:
        return QStringLiteral("m/s");
    case Eix::Vx:
    case Eix::Vy:
    case Eix::V:
        return QStringLiteral("m/s²");
    case Eix::Ax:
    case Eix::Ay:
        return QStringLiteral("m/s³");
    case Eix::T:
        break;
    }
    return {};
}

// All numbers in the tool texts below pass through here, so they all share two decimals: -0.004 is
// written as 0,00, while -0.006 keeps its sign.
QString nombreEina(double v)
{
    // Half a hundredth either way is written 0,00, never "-0,00".
    return formataLlegible(std::abs(v) < 0.005 ? 0.0 : v, 2);
}

namespace {

// A time with its unit, e.g. 1.02 becomes "1,02 s".
QString segons(double t)
{
    return nombreEina(t) + QStringLiteral(" s");
}

// "entre 0,00 s i 1,02 s", several of them joined as a sentence joins them.
QString textTrams(const std::vector<std::pair<double, double>> &trams)
{
    // No spans give an empty text, one span gives its bare phrase, and three give "A, B i C":
    // commas between all but the last two, which " i " joins.
    QStringList parts;
    for (const auto &[a, b] : trams)
        parts << QStringLiteral("entre %1 i %2").arg(segons(a), segons(b));
    if (parts.size() < 2)
        return parts.join(QString());
    const QString darrer = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" i ") + darrer;
}

// Relative tolerance of 1e-12 of the larger magnitude, but never below 1e-12 absolute, since the
// floor is 1. For example, 1000 and 1000 + 5e-10 differ by less than 1e-9 and count as the same
// time.
bool mateixTemps(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::max({ 1.0, std::abs(a), std::abs(b) });
}

} // namespace

QString textPendent(Eix q, double t, double pendent)
{
    return QStringLiteral("pendent a t = %1: %2 %3")
        .arg(segons(t), nombreEina(pendent), unitatPendent(q));
}

// A chord's average slope is named as a velocity for x and y, an acceleration for vx and vy, and
// generically otherwise. Its two times are written in increasing order, whichever was fixed first.
QString textPendentMitja(Eix q, double t1, double t2, double pendent)
{
    QString nom = QStringLiteral("pendent mitjà");
    if (q == Eix::X || q == Eix::Y)
        nom = QStringLiteral("velocitat mitjana");
    else if (q == Eix::Vx || q == Eix::Vy)
        nom = QStringLiteral("acceleració mitjana");
    return QStringLiteral("%1 entre %2 i %3: %4 %5")
        .arg(nom, segons(std::min(t1, t2)), segons(std::max(t1, t2)), nombreEina(pendent),
            unitatPendent(q));
}

QString textCanvi(Eix q, double canvi)
{
    return QStringLiteral("Δ%1 = %2 %3").arg(nomEix(q), nombreEina(canvi), unitatEix(q));
}

// The area under q's curve is the change in q's primitive, so when primitivaDe gives one, the text
// reads as that change (for example àrea = Δy = … m). Otherwise it reads as a bare number.
QString textArea(Eix q, double area)
{
    const std::optional<Eix> p = primitivaDe(q);
    return QStringLiteral("àrea = %1").arg(p ? textCanvi(*p, area) : nombreEina(area));
}

// Starts with the largest gap and its time, then adds each list of disagreeing spans that is
// non-empty. Only when both lists are empty does it add the sentence saying the sketch agrees.
QString textComparacio(Eix q, const ComparacioEsbos &c)
{
    QString text = QStringLiteral("Distància màxima entre el teu esbós i la corba real: %1 %2 a "
                                  "t = %3.")
                       .arg(nombreEina(c.buitMaxim), unitatEix(q), segons(c.tBuitMaxim));
    if (!c.pendentContrari.empty())
        text += QStringLiteral(" El pendent és contrari %1 (l'esbós puja quan la corba baixa o "
                               "al revés).")
                    .arg(textTrams(c.pendentContrari));
    if (!c.signeContrari.empty())
        text += QStringLiteral(" L'esbós és a l'altra banda del zero %1.")
                    .arg(textTrams(c.signeContrari));
    if (c.pendentContrari.empty() && c.signeContrari.empty())
        text += QStringLiteral(" L'esbós puja i baixa quan la corba ho fa, i és al mateix costat "
                               "del zero.");
    return text;
}

// Expects `esbos` sorted by time and keeps it that way, with at most one point per time as
// mateixTemps judges it. lower_bound gives the first point not earlier than t, but a point just
// before t can also fall within the tolerance, so both neighbours are checked. A match has its
// value overwritten; otherwise the point is inserted in order.
void posaPuntEsbos(Punts &esbos, double t, double v)
{
    auto it = std::lower_bound(esbos.begin(), esbos.end(), t,
        [](const std::pair<double, double> &p, double temps) { return p.first < temps; });
    if (it != esbos.end() && mateixTemps(it->first, t)) {
        it->second = v;
        return;
    }
    if (it != esbos.begin() && mateixTemps(std::prev(it)->first, t)) {
        std::prev(it)->second = v;
        return;
    }
    esbos.insert(it, { t, v });
}

// A straight stroke replaces everything strictly between its two times, then sets both ends, in
// either direction. For example, points at 1, 2 and 3 with a stroke from (2.5, v) to (0.5, w) lose
// 1 and 2, keep 3, and gain 0.5 and 2.5.
void tracaEsbos(Punts &esbos, std::pair<double, double> a, std::pair<double, double> b)
{
    const double t0 = std::min(a.first, b.first), t1 = std::max(a.first, b.first);
    std::erase_if(esbos, [&](const std::pair<double, double> &p) {
        return p.first > t0 && p.first < t1 && !mateixTemps(p.first, t0)
            && !mateixTemps(p.first, t1);
    });
    posaPuntEsbos(esbos, a.first, a.second);
    posaPuntEsbos(esbos, b.first, b.second);
}

// The sketch's part within [t0, t1]. Where a bound falls inside the sketch's own span, a point is
// interpolated there, so the clipped line still reaches the bound. An empty sketch, a reversed
// range or a NaN bound gives nothing.
Punts retallaEsbos(const Punts &esbos, double t0, double t1)
{
    Punts r;
    if (esbos.empty() || !(t1 >= t0))
        return r;
    // The sketch's line at a time strictly inside its span.
    const auto valorEn = [&esbos](double t) {
        // Only called with t strictly between the first and last times, so `it` is neither begin
        // nor end, and tb > ta keeps the division finite.
        const auto it = std::lower_bound(esbos.begin(), esbos.end(), t,
            [](const std::pair<double, double> &p, double temps) { return p.first < temps; });
        const auto &[tb, vb] = *it;
        const auto &[ta, va] = *std::prev(it);
        return va + (vb - va) * (t - ta) / (tb - ta);
    };
    // Drops a point at the same time as the last one kept, so an interpolated bound equal to a
    // stored point is not added twice.
    const auto afegeix = [&r](double t, double v) {
        if (r.empty() || !mateixTemps(r.back().first, t))
            r.emplace_back(t, v);
    };
    const double primer = esbos.front().first, darrer = esbos.back().first;
    if (t0 > primer && t0 < darrer)
        afegeix(t0, valorEn(t0));
    for (const auto &[t, v] : esbos)
        if (t >= t0 && t <= t1)
            afegeix(t, v);
    if (t1 > primer && t1 < darrer)
        afegeix(t1, valorEn(t1));
    return r;
}

// Samples a law one value per pixel column over [t0, t1] and returns separate polylines, split
// wherever the law gives no value or a non-finite pixel. Reversed times are swapped first. A
// zero-length span, an empty frame or a degenerate time scale gives no pieces.
std::vector<QPolygonF> mostrejaLlei(
    const QRect &area, const EscalaGrafica &e, const LleiEina &llei, Eix q, double t0, double t1)
{
    std::vector<QPolygonF> trams;
    if (t1 < t0)
        std::swap(t0, t1);
    if (!(t1 > t0) || area.width() < 1 || !(e.t1 > e.t0))
        return trams;
    // The columns the span covers within the frame (a pixel beyond each side).
    const double x0 = puntGrafica(area, e, t0, 0).x(), x1 = puntGrafica(area, e, t1, 0).x();
    // The span's columns, cut to one pixel beyond each side of the frame, so off-screen time is
    // never sampled.
    const double a = std::max(x0, area.left() - 1.0), b = std::min(x1, area.right() + 1.0);
    if (!(b >= a) || !std::isfinite(a) || !std::isfinite(b))
        return trams;
    // The ends map back to their exact times to avoid rounding through pixels. Other columns
    // invert the frame's linear scale: with left 100, width 400 and 0–10 s, x = 300 gives 5 s.
    const auto temps = [&](double x) {
        if (x == x0)
            return t0;
        if (x == x1)
            return t1;
        return e.t0 + (x - area.left()) / area.width() * (e.t1 - e.t0);
    };
    QPolygonF tram;
    // At most 20,000 steps. For example, a = 100 and b = 350.4 give 251 steps, with the last
    // sample placed at b itself rather than at 351.
    const int columnes = std::min(20000, static_cast<int>(std::ceil(b - a)));
    for (int j = 0; j <= columnes; ++j) {
        const double x = j == columnes ? b : a + j;
        const double t = temps(x);
        const std::optional<double> v = valorLlei(llei.tipus, llei.constants, q, t);
        const double y = v ? puntGrafica(area, e, t, *v).y() : NAN;
        if (!std::isfinite(y)) {
            if (!tram.isEmpty())
                trams.push_back(std::exchange(tram, QPolygonF()));
            continue;
        }
        // Far outside the graph a point is clipped anyway; the painter draws wrong there.
        tram << QPointF(x, std::clamp(y, -1e6, 1e6));
    }
    if (!tram.isEmpty())
        trams.push_back(tram);
    return trams;
}

// Caches only the last call. A call with the same frame, scale, law, quantity and times returns
// the stored pieces without sampling again; any difference resamples. The reference stays valid
// until a call with a different key.
const std::vector<QPolygonF> &MostresLlei::corba(
    const QRect &area, const EscalaGrafica &e, const LleiEina &llei, Eix q, double t0, double t1)
{
    const Clau clau { area, e, llei, q, t0, t1 };
    if (!m_clau || !(*m_clau == clau)) {
        m_trams = mostrejaLlei(area, e, llei, q, t0, t1);
        m_clau = clau;
    }
    return m_trams;
}

namespace {

// Without a cache the samples go into the caller's `propies`, so the returned reference lives as
// long as the caller's vector does.
const std::vector<QPolygonF> &mostres(MostresLlei *cache, std::vector<QPolygonF> &propies,
    const QRect &area, const EscalaGrafica &e, const LleiEina &llei, Eix q, double t0, double t1)
{
    if (cache)
        return cache->corba(area, e, llei, q, t0, t1);
    propies = mostrejaLlei(area, e, llei, q, t0, t1);
    return propies;
}

// Clamped to ±1e6 for the same reason as the sampled curves.
QPointF aPixelEina(const QRect &area, const EscalaGrafica &e, QPointF p)
{
    const QPointF q = puntGrafica(area, e, p.x(), p.y());
    return { std::clamp(q.x(), -1e6, 1e6), std::clamp(q.y(), -1e6, 1e6) };
}

// A text in a white box with a border of its mark's colour, at the frame's top left on row
// `fila`.
void retolFila(QPainter &g, const QRect &area, int fila, const QString &text, const QColor &color)
{
    const QFontMetrics fm = g.fontMetrics();
    // Row n sits at top + 4 + n·(alt + 2), so rows stack without touching. The box is never wider
    // than the frame minus 8.
    const int alt = fm.height() + 4;
    const QRect caixa(area.left() + 4, area.top() + 4 + fila * (alt + 2),
        std::min(fm.horizontalAdvance(text) + 8, area.width() - 8), alt);
    g.setPen(QPen(color, 1));
    g.setBrush(QColor(255, 255, 255, 235));
    g.drawRect(caixa);
    g.setPen(Qt::black);
    g.drawText(caixa.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A text in a white box beside a point, inside the frame.
void retolPunt(QPainter &g, const QRect &area, QPointF p, const QString &text, const QColor &color)
{
    const QFontMetrics fm = g.fontMetrics();
    const int alt = fm.height() + 4, ample = fm.horizontalAdvance(text) + 8;
    // The box goes above and to the right of the point first, moves to its left past the right
    // edge, and moves below past the top. It is then clamped inside the frame; the max keeps the
    // clamp's bounds ordered when the frame is narrower than the box, as std::clamp requires.
    QRectF caixa(p.x() + 8, p.y() - alt - 4, ample, alt);
    if (caixa.right() > area.right() - 2)
        caixa.moveRight(p.x() - 8);
    if (caixa.top() < area.top() + 2)
        caixa.moveTop(p.y() + 6);
    caixa.moveLeft(std::clamp(
        caixa.left(), area.left() + 2.0, std::max(area.left() + 2.0, area.right() - 2.0 - ample)));
    caixa.moveTop(std::clamp(
        caixa.top(), area.top() + 2.0, std::max(area.top() + 2.0, area.bottom() - 2.0 - alt)));
    g.setPen(QPen(color, 1));
    g.setBrush(QColor(255, 255, 255, 235));
    g.drawRect(caixa);
    g.setPen(Qt::black);
    g.drawText(caixa.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void punt(QPainter &g, QPointF p, const QColor &color, double radi)
{
    g.setPen(Qt::NoPen);
    g.setBrush(color);
    g.drawEllipse(p, radi, radi);
}

// The painter clipped to the frame, inside its border, until it goes out of scope.
class DinsMarc
{
public:
    DinsMarc(QPainter &g, const QRect &area)
        : m_g(g)
    {
        m_g.save();
        // Shrunk by one pixel on each side, so marks never paint over the frame's border line.
        m_g.setClipRect(area.adjusted(1, 1, -1, -1));
    }
    ~DinsMarc() { m_g.restore(); }
    DinsMarc(const DinsMarc &) = delete;
    DinsMarc &operator=(const DinsMarc &) = delete;

private:
    QPainter &m_g;
};

// The painter as it was given, back when the drawing is done: no pen, brush or clip of a mark is
// left to what is drawn next.
class DesaPintor
{
public:
    explicit DesaPintor(QPainter &g)
        : m_g(g)
    {
        m_g.save();
    }
    ~DesaPintor() { m_g.restore(); }
    DesaPintor(const DesaPintor &) = delete;
    DesaPintor &operator=(const DesaPintor &) = delete;

private:
    QPainter &m_g;
};

} // namespace

// Joins the sketch's points in time order as a dashed line three times `gruix` wide.
void pintaEsbos(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    const Punts &esbos, double gruix)
{
    const DesaPintor desa(g);
    if (esbos.empty())
        return;
    const QRect area = areaGrafica(r, m);
    DinsMarc dins(g, area);
    QPolygonF linia;
    for (const auto &[t, v] : esbos)
        linia << aPixelEina(area, e, { t, v });
    QPen llapis(ColorsEines::esbos, 3 * gruix, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin);
    g.setPen(llapis);
    g.setBrush(Qt::NoBrush);
    if (linia.size() > 1)
        g.drawPolyline(linia);
    // A sketch of few points (made with the keys) shows where each one is.
    if (linia.size() <= 40)
        for (const QPointF &p : linia)
            punt(g, p, ColorsEines::esbos, 3 * gruix);
}

// The target curve over [0, durada]. A piece of a single sample is drawn as a point, so an
// isolated valid value between gaps still shows.
void pintaObjectiu(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    const CorbaObjectiu &o, double gruix, MostresLlei *cache)
{
    const DesaPintor desa(g);
    const QRect area = areaGrafica(r, m);
    std::vector<QPolygonF> propies;
    const std::vector<QPolygonF> &trams
        = mostres(cache, propies, area, e, { o.tipus, o.constants }, o.q, 0, o.durada);
    DinsMarc dins(g, area);
    g.setPen(QPen(ColorsEines::objectiu, 2 * gruix, Qt::DashLine, Qt::FlatCap));
    g.setBrush(Qt::NoBrush);
    for (const QPolygonF &tram : trams) {
        if (tram.size() == 1)
            g.drawPoint(tram[0]);
        else
            g.drawPolyline(tram);
    }
}

// Fills between the curve and the zero line over the span. The same polygon is clipped once to the
// part above zero and once to the part below, so each side takes its own colour.
void pintaArea(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    const LleiEina &llei, Eix q, double t1, double t2, const QString &text, double gruix,
    MostresLlei *cache)
{
    const DesaPintor desa(g);
    const QRect area = areaGrafica(r, m);
    std::vector<QPolygonF> propies;
    const std::vector<QPolygonF> &trams
        = mostres(cache, propies, area, e, llei, q, std::min(t1, t2), std::max(t1, t2));
    {
        DinsMarc dins(g, area);
        // The pixel row of value zero, clamped to one pixel beyond the frame. When zero is off the
        // graph, the fill then reaches the frame's edge. Only y matters, so any time would do.
        const double zero
            = std::clamp(puntGrafica(area, e, e.t0, 0).y(), area.top() - 1.0, area.bottom() + 1.0);
        const QRectF sobre(area.left(), area.top(), area.width(), zero - area.top());
        const QRectF sota(area.left(), zero, area.width(), area.bottom() + 1 - zero);
        g.setPen(Qt::NoPen);
        for (const QPolygonF &tram : trams) {
            if (tram.size() < 2)
                continue;
            // Between the curve and the axis: the curve, then back along the axis.
            QPolygonF regio = tram;
            regio << QPointF(tram.last().x(), zero) << QPointF(tram.first().x(), zero);
            for (const auto &[part, color] : { std::pair { sobre, ColorsEines::areaPositiva },
                     std::pair { sota, ColorsEines::areaNegativa } }) {
                // When zero lies at or beyond the frame's top or bottom, one half has no height
                // and is skipped.
                if (part.height() <= 0)
                    continue;
                g.save();
                g.setClipRect(part, Qt::IntersectClip);
                g.setBrush(color);
                g.drawPolygon(regio, Qt::OddEvenFill);
                g.restore();
            }
            // Its ends, where the times are.
            g.setPen(QPen(ColorsEines::primitiva, gruix));
            // Vertical lines from the axis to the curve at both ends mark where the integration
            // times are.
            g.drawLine(QPointF(tram.first().x(), zero), tram.first());
            g.drawLine(QPointF(tram.last().x(), zero), tram.last());
            g.setPen(Qt::NoPen);
        }
    }
    if (!text.isEmpty())
        retolFila(g, area, 0, text, ColorsEines::primitiva);
}

// A line through (t, valor) with slope `pendent`, reaching a fifth of the time axis on each side.
// For example, on 0–10 s a tangent at t = 4 runs from 2 s to 6 s.
void pintaTangent(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    double t, double valor, double pendent, const QString &text, double gruix)
{
    const DesaPintor desa(g);
    const QRect area = areaGrafica(r, m);
    {
        DinsMarc dins(g, area);
        // A fifth of the time axis on either side.
        const double dt = (e.t1 - e.t0) * 0.2;
        const QPointF a = aPixelEina(area, e, { t - dt, valor - pendent * dt });
        const QPointF b = aPixelEina(area, e, { t + dt, valor + pendent * dt });
        g.setPen(QPen(ColorsEines::tangent, 2 * gruix));
        g.drawLine(a, b);
        punt(g, aPixelEina(area, e, { t, valor }), ColorsEines::tangent, 3.5 * gruix);
    }
    if (!text.isEmpty())
        retolFila(g, area, 0, text, ColorsEines::tangent);
}

// Its text goes on row 1, so it stacks below the tangent's or area's text on row 0.
void pintaCorda(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    QPointF a, QPointF b, const QString &text, double gruix)
{
    const DesaPintor desa(g);
    const QRect area = areaGrafica(r, m);
    {
        DinsMarc dins(g, area);
        const QPointF pa = aPixelEina(area, e, a), pb = aPixelEina(area, e, b);
        // A little beyond both points, so that the line reads as a line through them.
        const QPointF d = (pb - pa) * 0.15;
        g.setPen(QPen(ColorsEines::corda, 2 * gruix));
        g.drawLine(pa - d, pb + d);
        punt(g, pa, ColorsEines::corda, 3.5 * gruix);
        punt(g, pb, ColorsEines::corda, 3.5 * gruix);
    }
    if (!text.isEmpty())
        retolFila(g, area, 1, text, ColorsEines::corda);
}

// A dotted vertical through a fixed time, with a dot at its value, while the second time is
// awaited.
void pintaTempsFixat(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    QPointF p, double gruix)
{
    const DesaPintor desa(g);
    const QRect area = areaGrafica(r, m);
    DinsMarc dins(g, area);
    const QPointF q = aPixelEina(area, e, p);
    g.setPen(QPen(ColorsEines::corda, gruix, Qt::DotLine));
    g.drawLine(QPointF(q.x(), area.top()), QPointF(q.x(), area.bottom()));
    punt(g, q, ColorsEines::corda, 3.5 * gruix);
}

// The text is shown only when the point lies inside the frame, so it never labels a clipped dot.
void pintaPuntDerivada(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    double t, double alcada, const QString &text, double gruix)
{
    const DesaPintor desa(g);
    const QRect area = areaGrafica(r, m);
    const QPointF p = aPixelEina(area, e, { t, alcada });
    {
        DinsMarc dins(g, area);
        // From the value axis to the point: its height is the number.
        g.setPen(QPen(ColorsEines::tangent, gruix, Qt::DashLine));
        g.drawLine(QPointF(area.left(), p.y()), p);
        punt(g, p, ColorsEines::tangent, 4.5 * gruix);
    }
    if (!text.isEmpty() && area.contains(p.toPoint()))
        retolPunt(g, area, p, text, ColorsEines::tangent);
}

// The bracket stands 12·gruix to the right of the rightmost point, clamped to 4 px inside the
// frame. Both points are joined to it horizontally.
void pintaClauPrimitiva(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    QPointF a, QPointF b, const QString &text, double gruix)
{
    const DesaPintor desa(g);
    const QRect area = areaGrafica(r, m);
    const QPointF pa = aPixelEina(area, e, a), pb = aPixelEina(area, e, b);
    const double x = std::clamp(std::max(pa.x(), pb.x()) + 12 * gruix, area.left() + 4.0,
        std::max(area.left() + 4.0, area.right() - 4.0));
    {
        DinsMarc dins(g, area);
        g.setPen(QPen(ColorsEines::primitiva, 2 * gruix));
        for (const QPointF &p : { pa, pb })
            g.drawLine(QPointF(p.x() - 8 * gruix, p.y()), QPointF(x, p.y()));
        g.drawLine(QPointF(x, pa.y()), QPointF(x, pb.y()));
        // The bracket's middle points at the text.
        const double mig = (pa.y() + pb.y()) / 2;
        g.drawLine(QPointF(x, mig), QPointF(x + 5 * gruix, mig));
    }
    if (!text.isEmpty())
        retolPunt(g, area, QPointF(x, (pa.y() + pb.y()) / 2), text, ColorsEines::primitiva);
}

void pintaRetolEina(QPainter &g, const QRect &r, const MargesGrafica &m, int fila,
    const QString &text, const QColor &color)
{
    const DesaPintor desa(g);
    if (!text.isEmpty())
        retolFila(g, areaGrafica(r, m), fila, text, color);
}

// A crosshair of ±9 px with a 5 px circle at the pointer's graph point.
void pintaCursorPunt(
    QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e, QPointF p)
{
    const DesaPintor desa(g);
    const QRect area = areaGrafica(r, m);
    DinsMarc dins(g, area);
    const QPointF q = aPixelEina(area, e, p);
    g.setPen(QPen(ColorsEines::cursor, 1));
    g.setBrush(Qt::NoBrush);
    g.drawLine(q - QPointF(9, 0), q + QPointF(9, 0));
    g.drawLine(q - QPointF(0, 9), q + QPointF(0, 9));
    g.drawEllipse(q, 5, 5);
}

// A dashed vertical across the frame at time t.
void pintaCursorTemps(
    QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e, double t)
{
    const DesaPintor desa(g);
    const QRect area = areaGrafica(r, m);
    DinsMarc dins(g, area);
    const double x = puntGrafica(area, e, t, 0).x();
    g.setPen(QPen(ColorsEines::cursor, 1, Qt::DashLine));
    g.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
}
