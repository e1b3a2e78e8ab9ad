// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "sim/corbes.h"

#include "sim/moments.h"
#include "sim/notables.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

// The library is compiled as one unit with the other files of this folder: the helpers below
// have names of their own.
namespace {

constexpr double senseValor = std::numeric_limits<double>::quiet_NaN();

// The most times (zeros, equal slopes) looked for in one span. Ten thousand zeros of a component
// turning at the 15 rad/s of the fastest drawable circle take over half an hour of motion.
constexpr std::size_t maxTempsCorba = 10000;

// The largest round value a range can have: 1, 2 or 5 times a power of ten, and finite.
constexpr double maxRangRodo = 1e308;

int signeCorba(double v)
{
    return (v > 0) - (v < 0);
}

bool teLlei(TipusMoviment tipus)
{
    return tipus >= MRU && tipus < Lliure;
}

std::optional<double> siFinit(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

// The jerk of the law at t (the slope of the acceleration), component x or y, from the same
// phase the law computes. Circular motion: ax = -r·ω²·cos θ, so jx = r·ω³·sin θ and
// jy = -r·ω³·cos θ; harmonic motion: ax = -A·ω²·cos θ, jx = A·ω³·sin θ. Accelerated circular
// motion, with rs = r·sin θ, rc = r·cos θ, θ' = ω and ω' = α: ax = -rs·α - rc·ω² gives
// jx = -rc·ω·α - (-rs·ω·ω² + 2·rc·ω·α) = rs·ω³ - 3·rc·ω·α, and ay = rc·α - rs·ω² gives
// jy = -rs·ω·α - (rc·ω·ω² + 2·rs·ω·α) = -rc·ω³ - 3·rs·ω·α.
std::optional<double> sacsejada(
    TipusMoviment tipus, const std::array<double, 6> &c, bool x, double t)
{
    switch (tipus) {
    case MRU:
    case MUA:
        return 0.0;
    case MCU: {
        const double w = c[3];
        const double th = c[4] + w * t;
        const double rw3 = c[2] * w * w * w;
        return siFinit(x ? rw3 * std::sin(th) : -rw3 * std::cos(th));
    }
    case MCUA: {
        const double w0 = c[3];
        const double alfa = c[5];
        const double th = c[4] + (w0 * t + alfa * t * t / 2);
        const double w = w0 + alfa * t;
        const double rs = c[2] * std::sin(th), rc = c[2] * std::cos(th);
        const double w3 = w * w * w;
        return siFinit(x ? rs * w3 - 3 * rc * w * alfa : -rc * w3 - 3 * rs * w * alfa);
    }
    case MVHS: {
        const double w = c[4];
        const double th = c[5] + w * t;
        return siFinit(c[x ? 2 : 3] * w * w * w * std::sin(th));
    }
    case Lliure:
        break;
    }
    return std::nullopt;
}

// The slope of q at t, e being the law's state there.
std::optional<double> pendentEstat(
    TipusMoviment tipus, const std::array<double, 6> &c, const EstatObjecte &e, Eix q, double t)
{
    switch (q) {
    case Eix::T:
        return 1.0;
    case Eix::X:
        return e.vx;
    case Eix::Y:
        return e.vy;
    case Eix::Vx:
        return e.ax;
    case Eix::Vy:
        return e.ay;
    case Eix::Ax:
        return sacsejada(tipus, c, true, t);
    case Eix::Ay:
        return sacsejada(tipus, c, false, t);
    case Eix::V:
        break;
    }
    if (e.vx == 0 && e.vy == 0)
        return std::nullopt; // the corner of the speed's curve
    // Circular motion, exactly: |v| = |r·ω| is constant, and for accelerated circular motion its
    // slope is |r|·α·sign ω (v·a = r²·ω·α once the terms in ω³ cancel, which in rounding they
    // would not quite do).
    if (tipus == MCU)
        return 0.0;
    if (tipus == MCUA) {
        const double w = c[3] + c[5] * t;
        return siFinit(std::abs(c[2]) * c[5] * signeCorba(w));
    }
    // (v·a)/|v| with v scaled to a unit vector first, so that no product overflows.
    const double m = std::max(std::abs(e.vx), std::abs(e.vy));
    const double ux = e.vx / m, uy = e.vy / m;
    const double n = std::hypot(ux, uy);
    return siFinit(ux / n * e.ax + uy / n * e.ay);
}

// The slope of q at t for the searches: NaN where the law overflows, and 0 at the corner of the
// speed (|v| = 0), where its slope jumps from one side to the other.
double pendentCerca(TipusMoviment tipus, const std::array<double, 6> &c, Eix q, double t)
{
    const std::optional<EstatObjecte> e = estatLlei(tipus, c, t);
    if (!e)
        return senseValor;
    if (q == Eix::V && e->vx == 0 && e->vy == 0)
        return 0;
    return pendentEstat(tipus, c, *e, q, t).value_or(senseValor);
}

double valorCerca(TipusMoviment tipus, const std::array<double, 6> &c, Eix q, double t)
{
    const std::optional<EstatObjecte> e = estatLlei(tipus, c, t);
    return e ? valorEix(*e, t, q) : senseValor;
}

// How soon the slope of q can go from one side of a value to the other and back over [a, b]:
// the time of half a turn at the fastest angular speed of the span for circular and harmonic
// motion (a third of it for accelerated circular motion, whose acceleration and jerk turn with a
// phase up to three times as fast as θ, and no longer than the time the angular acceleration
// takes to turn it half a turn from rest); for the speed of constant acceleration the time its
// velocity takes to swing round (its smallest speed over |a|); infinite where the slope is
// constant or linear in time.
double escalaTemps(TipusMoviment tipus, const std::array<double, 6> &c, Eix q, double a, double b)
{
    constexpr double infinit = std::numeric_limits<double>::infinity();
    constexpr double pi = std::numbers::pi;
    switch (tipus) {
    case MRU:
    case Lliure:
        return infinit;
    case MUA: {
        if (q != Eix::V)
            return infinit;
        const double a2 = c[4] * c[4] + c[5] * c[5];
        const double tau = std::abs(c[2] * c[5] - c[3] * c[4]) / a2;
        return std::isfinite(tau) && tau > 0 ? tau : infinit;
    }
    case MCU:
        return q == Eix::V || c[3] == 0 ? infinit : pi / std::abs(c[3]);
    case MVHS:
        return c[4] == 0 ? infinit : pi / std::abs(c[4]);
    case MCUA: {
        const double wMax = std::max(std::abs(c[3] + c[5] * a), std::abs(c[3] + c[5] * b));
        const double perGir = wMax > 0 ? pi / (3 * wMax) : infinit;
        const double perAcceleracio = c[5] != 0 ? std::sqrt(pi / std::abs(c[5])) : infinit;
        return std::min(perGir, perAcceleracio);
    }
    }
    return infinit;
}

// The step of a bracketing search over [a, b] for a function that changes over `escala`: an
// eighth of it, no finer than 1e-7 s nor than the span over maxMostresArrel (so that a whole
// span costs at most that many samples, whatever the number of roots), and no coarser than the
// span (a function that is monotone there needs its two ends only).
// The finest step the searches of one whole computation may take: a sketch of many short
// segments is searched segment by segment, and its searches together, not each, are held to
// about maxMostresArrel samples. 0: none beyond each search's own.
thread_local double pasMinimCerca = 0;

// Sets pasMinimCerca for a computation over `span` seconds that searches it `cerques` times,
// and sets it back when the computation ends.
struct PasMinim
{
    PasMinim(double span, int cerques)
        : abans(pasMinimCerca)
    {
        pasMinimCerca = std::max(abans, span * cerques / maxMostresArrel);
    }
    ~PasMinim() { pasMinimCerca = abans; }
    PasMinim(const PasMinim &) = delete;
    PasMinim &operator=(const PasMinim &) = delete;
    double abans;
};

double pasCerca(double escala, double a, double b)
{
    const double span = b - a;
    const double pas = std::max({ escala / 8, 1e-7, span / maxMostresArrel, pasMinimCerca });
    return std::min(pas, span);
}

// The times in (a, b) at which f changes side (crosses 0, or reaches it from one side), in
// increasing order, at most `maxim`: the search of primeraArrel taken up again from each one
// found. Each is within precisioArrel after the root; two changes within one step are not seen.
std::vector<double> canvisDeCostat(
    const std::function<double(double)> &f, double a, double b, double pas, std::size_t maxim)
{
    std::vector<double> temps;
    double desDe = a;
    while (temps.size() < maxim) {
        const std::optional<double> t = primeraArrel(f, desDe, b, pas, Costat::Despres);
        if (!t || !(*t < b))
            break;
        temps.push_back(*t);
        desDe = *t;
    }
    return temps;
}

// moments() over (a, b), the end left out.
std::vector<double> momentsDins(TipusMoviment tipus, const std::array<double, 6> &c, Quantitat q,
    double valor, double a, double b, std::size_t maxim)
{
    std::vector<double> t = moments(tipus, c, q, valor, a, b, Sentit::Qualsevol, maxim + 1);
    while (!t.empty() && !(t.back() < b))
        t.pop_back();
    if (t.size() > maxim)
        t.resize(maxim);
    return t;
}

// The times in (a, b) at which the acceleration's component x (or y) reaches `valor`.
std::vector<double> arribaAcceleracio(TipusMoviment tipus, const std::array<double, 6> &c, bool x,
    double valor, double a, double b, std::size_t maxim)
{
    switch (tipus) {
    case MCU:
    case MVHS: {
        // a = -ω²·(x - xc): the position reaching xc - valor/ω².
        const double w = tipus == MCU ? c[3] : c[4];
        const double w2 = w * w;
        if (w2 == 0)
            return {};
        const double centre = c[x ? 0 : 1];
        const double objectiu = centre - valor / w2;
        if (!std::isfinite(objectiu))
            return {};
        return momentsDins(tipus, c, x ? Quantitat::X : Quantitat::Y, objectiu, a, b, maxim);
    }
    case MCUA: {
        const Eix q = x ? Eix::Ax : Eix::Ay;
        const std::function<double(double)> f = [&](double t) {
            return valorCerca(tipus, c, q, t) - valor;
        };
        return canvisDeCostat(f, a, b, pasCerca(escalaTemps(tipus, c, q, a, b), a, b), maxim);
    }
    case MRU:
    case MUA:
    case Lliure:
        break;
    }
    return {}; // constant: it never reaches a value it does not start at
}

// The times in (a, b) at which q changes sign or touches 0.
std::vector<double> zerosDe(TipusMoviment tipus, const std::array<double, 6> &c, Eix q, double a,
    double b, std::size_t maxim)
{
    switch (q) {
    case Eix::T:
        if (a < 0 && 0 < b && maxim > 0)
            return { 0.0 };
        return {};
    case Eix::X:
        return momentsDins(tipus, c, Quantitat::X, 0, a, b, maxim);
    case Eix::Y:
        return momentsDins(tipus, c, Quantitat::Y, 0, a, b, maxim);
    case Eix::Vx:
        return momentsDins(tipus, c, Quantitat::Vx, 0, a, b, maxim);
    case Eix::Vy:
        return momentsDins(tipus, c, Quantitat::Vy, 0, a, b, maxim);
    case Eix::Ax:
        return arribaAcceleracio(tipus, c, true, 0, a, b, maxim);
    case Eix::Ay:
        return arribaAcceleracio(tipus, c, false, 0, a, b, maxim);
    case Eix::V:
        break;
    }
    return {}; // the speed is never below 0: it does not change sign
}

// The times in (a, b) at which the slope of q reaches s: closed forms where the slope is a
// quantity moments() solves (vx for x, and so on; for circular and harmonic motion the jerk is
// -ω² times the velocity), the bracketing search on the slope otherwise.
std::vector<double> momentsPendent(TipusMoviment tipus, const std::array<double, 6> &c, Eix q,
    double s, double a, double b, std::size_t maxim)
{
    switch (q) {
    case Eix::T:
        return {};
    case Eix::X:
        return momentsDins(tipus, c, Quantitat::Vx, s, a, b, maxim);
    case Eix::Y:
        return momentsDins(tipus, c, Quantitat::Vy, s, a, b, maxim);
    case Eix::Vx:
        return arribaAcceleracio(tipus, c, true, s, a, b, maxim);
    case Eix::Vy:
        return arribaAcceleracio(tipus, c, false, s, a, b, maxim);
    case Eix::Ax:
    case Eix::Ay: {
        const bool x = q == Eix::Ax;
        if (tipus == MCU || tipus == MVHS) {
            const double w = tipus == MCU ? c[3] : c[4];
            const double objectiu = -s / (w * w);
            if (!std::isfinite(objectiu))
                return {}; // ω = 0: no jerk
            return momentsDins(tipus, c, x ? Quantitat::Vx : Quantitat::Vy, objectiu, a, b, maxim);
        }
        if (tipus != MCUA)
            return {};
        break;
    }
    case Eix::V:
        // Constant speed for uniform and circular motion; for constant acceleration the speed's
        // curve is convex, its slope never decreasing: one bracket over the span.
        if (tipus == MRU || tipus == MCU)
            return {};
        if (tipus == MUA) {
            const std::function<double(double)> f = [&](double t) {
                return pendentCerca(tipus, c, q, t) - s;
            };
            return canvisDeCostat(f, a, b, b - a, maxim);
        }
        break;
    }
    const std::function<double(double)> f = [&](double t) {
        return pendentCerca(tipus, c, q, t) - s;
    };
    return canvisDeCostat(f, a, b, pasCerca(escalaTemps(tipus, c, q, a, b), a, b), maxim);
}

// The range for a curve whose largest |q| is `maxim`: the smallest 1, 2 or 5 times a power of
// ten at least twice it.
double rangRodo(double maxim)
{
    if (!(maxim > 0))
        return 1;
    const double objectiu = 2 * maxim;
    if (!(objectiu <= maxRangRodo))
        return maxRangRodo;
    // The decade from the logarithm, with one either side for its rounding.
    const int e = static_cast<int>(std::floor(std::log10(objectiu)));
    for (int n = e - 1; n <= e + 1; ++n) {
        const double p = std::pow(10.0, n);
        for (double f : { 1.0, 2.0, 5.0 }) {
            const double r = f * p;
            if (!std::isfinite(r) || r > maxRangRodo)
                return maxRangRodo;
            if (r >= objectiu)
                return r;
        }
    }
    return maxRangRodo;
}

// Adds [a, b] after the stretches already found, joined to the last when they touch.
void afegeixTram(std::vector<std::pair<double, double>> &trams, double a, double b)
{
    if (!trams.empty() && a <= trams.back().second)
        trams.back().second = std::max(trams.back().second, b);
    else
        trams.emplace_back(a, b);
}

void treuCurts(std::vector<std::pair<double, double>> &trams, double minimTram)
{
    std::erase_if(
        trams, [&](const std::pair<double, double> &t) { return t.second - t.first < minimTram; });
}

// The times that bound the pieces of [a, b]: a, the cuts inside it in order, b.
std::vector<double> vores(double a, std::vector<double> talls, double b)
{
    std::sort(talls.begin(), talls.end());
    std::vector<double> v { a };
    for (double t : talls)
        if (t > v.back() && t < b)
            v.push_back(t);
    v.push_back(b);
    return v;
}

} // namespace

std::optional<Eix> eixDeFila(int fila)
{
    if (fila < 0 || fila >= nombreEixos)
        return std::nullopt;
    return static_cast<Eix>(fila);
}

double valorEix(const EstatObjecte &e, double t, Eix q)
{
    switch (q) {
    case Eix::T:
        return t;
    case Eix::X:
        return e.x;
    case Eix::Y:
        return e.y;
    case Eix::Vx:
        return e.vx;
    case Eix::Vy:
        return e.vy;
    case Eix::V:
        return std::hypot(e.vx, e.vy);
    case Eix::Ax:
        return e.ax;
    case Eix::Ay:
        break;
    }
    return e.ay;
}

std::optional<double> valorLlei(
    TipusMoviment tipus, const std::array<double, 6> &c, Eix q, double t)
{
    const std::optional<EstatObjecte> e = estatLlei(tipus, c, t);
    if (!e)
        return std::nullopt;
    return siFinit(valorEix(*e, t, q));
}

std::optional<Eix> derivadaDe(Eix q)
{
    switch (q) {
    case Eix::X:
        return Eix::Vx;
    case Eix::Y:
        return Eix::Vy;
    case Eix::Vx:
        return Eix::Ax;
    case Eix::Vy:
        return Eix::Ay;
    default:
        return std::nullopt;
    }
}

std::optional<Eix> primitivaDe(Eix q)
{
    switch (q) {
    case Eix::Vx:
        return Eix::X;
    case Eix::Vy:
        return Eix::Y;
    case Eix::Ax:
        return Eix::Vx;
    case Eix::Ay:
        return Eix::Vy;
    default:
        return std::nullopt;
    }
}

std::optional<double> pendent(TipusMoviment tipus, const std::array<double, 6> &c, Eix q, double t)
{
    const std::optional<EstatObjecte> e = estatLlei(tipus, c, t);
    if (!e)
        return std::nullopt;
    return pendentEstat(tipus, c, *e, q, t);
}

std::optional<double> pendentMitjana(
    TipusMoviment tipus, const std::array<double, 6> &c, Eix q, double t1, double t2)
{
    if (t1 == t2)
        return std::nullopt;
    const std::optional<double> q1 = valorLlei(tipus, c, q, t1);
    const std::optional<double> q2 = valorLlei(tipus, c, q, t2);
    if (!q1 || !q2)
        return std::nullopt;
    return siFinit((*q2 - *q1) / (t2 - t1));
}

// The zeros are the first maxTempsCorba in the span. Past the last of them when there are more
// (a component of a circle turning for hours), the rest of the span is one piece counted whole
// by the sign of its net area: the total stays exact and equal to positiva + negativa, but each
// part may then be short of what it is.
std::optional<AreaCorba> area(
    TipusMoviment tipus, const std::array<double, 6> &c, Eix q, double t1, double t2)
{
    const std::optional<Eix> p = primitivaDe(q);
    if (!p || !teLlei(tipus))
        return std::nullopt;
    const std::optional<double> p1 = valorLlei(tipus, c, *p, t1);
    const std::optional<double> p2 = valorLlei(tipus, c, *p, t2);
    if (!p1 || !p2)
        return std::nullopt;
    AreaCorba r;
    const std::optional<double> total = siFinit(*p2 - *p1);
    if (!total)
        return std::nullopt;
    r.total = *total;
    if (t1 == t2)
        return r;
    const double lo = std::min(t1, t2), hi = std::max(t1, t2);
    r.zeros = zerosDe(tipus, c, q, lo, hi, maxTempsCorba + 1);
    const bool totsElsZeros = r.zeros.size() <= maxTempsCorba;
    if (!totsElsZeros)
        r.zeros.resize(maxTempsCorba);
    const std::vector<double> v = vores(lo, r.zeros, hi);
    double pa = t1 < t2 ? *p1 : *p2;
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        const bool darrer = i + 2 == v.size();
        const std::optional<double> pb
            = darrer ? (t1 < t2 ? p2 : p1) : valorLlei(tipus, c, *p, v[i + 1]);
        if (!pb)
            return std::nullopt;
        const double d = *pb - pa;
        int s = 0;
        if (darrer && !totsElsZeros) {
            s = signeCorba(d);
        } else {
            const std::optional<double> mig = valorLlei(tipus, c, q, v[i] + (v[i + 1] - v[i]) / 2);
            if (!mig)
                return std::nullopt;
            s = *mig != 0 ? signeCorba(*mig) : signeCorba(d);
        }
        // A piece's change has the sign of q in it, but for rounding.
        if (s > 0)
            r.positiva += std::max(d, 0.0);
        else if (s < 0)
            r.negativa += std::min(d, 0.0);
        pa = *pb;
    }
    if (!std::isfinite(r.positiva) || !std::isfinite(r.negativa))
        return std::nullopt;
    return r;
}

// Segment by segment: the gap's extremes are at the segment's ends and where the law's slope
// equals the segment's; the slopes disagree between the ends and the times where the law's
// slope is 0; the signs between the ends, the sketch's zero and the law's. The times come from
// closed forms where moments() has them; where a bracketing search finds them (accelerated
// circular motion, the speed), two within one step of it (see escalaTemps) are not told apart.
std::optional<ComparacioEsbos> comparaEsbos(TipusMoviment tipus, const std::array<double, 6> &c,
    Eix q, const Punts &esbos, double minimTram)
{
    if (!teLlei(tipus) || q == Eix::T || esbos.size() < 2)
        return std::nullopt;
    for (std::size_t i = 0; i < esbos.size(); ++i) {
        if (!std::isfinite(esbos[i].first) || !std::isfinite(esbos[i].second))
            return std::nullopt;
        if (i > 0 && !(esbos[i - 1].first < esbos[i].first))
            return std::nullopt;
    }
    ComparacioEsbos r;
    bool cap = true;
    // Three searches over each segment: where the slopes are equal, where the curve's slope is
    // 0, where the curve is.
    const PasMinim pasMinim(esbos.back().first - esbos.front().first, 3);
    // And as many times found, over the whole sketch, as over one curve: a law that turns
    // faster than a sketch can show (thousands of turns a second) is compared at what was found.
    std::size_t queden = maxTempsCorba;
    const auto compta = [&](std::vector<double> t) {
        queden -= std::min(queden, t.size());
        return t;
    };
    // The gap at t, the sketch being at l there; false where the law overflows.
    auto buit = [&](double t, double l) {
        const std::optional<double> v = valorLlei(tipus, c, q, t);
        if (!v)
            return false;
        const double g = std::abs(l - *v);
        if (!std::isfinite(g))
            return false;
        if (cap || g > r.buitMaxim) {
            r.buitMaxim = g;
            r.tBuitMaxim = t;
            cap = false;
        }
        return true;
    };
    for (std::size_t i = 0; i + 1 < esbos.size(); ++i) {
        const double ta = esbos[i].first, ya = esbos[i].second;
        const double tb = esbos[i + 1].first, yb = esbos[i + 1].second;
        const double s = (yb - ya) / (tb - ta);
        if (!std::isfinite(s))
            return std::nullopt;
        auto esbosA = [&](double t) {
            return t >= tb ? yb : ya + s * (t - ta);
        };

        if (!buit(ta, ya) || !buit(tb, yb))
            return std::nullopt;
        for (double t : compta(momentsPendent(tipus, c, q, s, ta, tb, queden)))
            if (!buit(t, esbosA(t)))
                return std::nullopt;

        if (s != 0) {
            const std::vector<double> v
                = vores(ta, compta(momentsPendent(tipus, c, q, 0, ta, tb, queden)), tb);
            for (std::size_t k = 0; k + 1 < v.size(); ++k) {
                const double mig = v[k] + (v[k + 1] - v[k]) / 2;
                if (signeCorba(pendentCerca(tipus, c, q, mig)) == -signeCorba(s))
                    afegeixTram(r.pendentContrari, v[k], v[k + 1]);
            }
        }

        std::vector<double> talls = compta(zerosDe(tipus, c, q, ta, tb, queden));
        if (signeCorba(ya) * signeCorba(yb) < 0)
            talls.push_back(ta + (tb - ta) * (ya / (ya - yb)));
        const std::vector<double> v = vores(ta, std::move(talls), tb);
        for (std::size_t k = 0; k + 1 < v.size(); ++k) {
            const double mig = v[k] + (v[k + 1] - v[k]) / 2;
            const std::optional<double> lleiMig = valorLlei(tipus, c, q, mig);
            if (!lleiMig)
                return std::nullopt;
            if (signeCorba(esbosA(mig)) * signeCorba(*lleiMig) < 0)
                afegeixTram(r.signeContrari, v[k], v[k + 1]);
        }
    }
    treuCurts(r.pendentContrari, minimTram);
    treuCurts(r.signeContrari, minimTram);
    return r;
}

// The ends, and the times where the slopes are equal found by a bracketing search on their
// difference in steps fine for the faster of the two laws (see escalaTemps and pasCerca). Every
// time the search looks at counts as well, so that two such times within one step, which it
// does not tell apart, lose no more than the gap changes within that step.
std::optional<BuitMaxim> buitEntreLleis(TipusMoviment tipusA, const std::array<double, 6> &a,
    TipusMoviment tipusB, const std::array<double, 6> &b, Eix q, double t0, double t1)
{
    if (!teLlei(tipusA) || !teLlei(tipusB) || !std::isfinite(t0) || !std::isfinite(t1))
        return std::nullopt;
    if (t1 < t0)
        std::swap(t0, t1);
    BuitMaxim r;
    bool cap = true;
    auto mira = [&](double t, const EstatObjecte &eA, const EstatObjecte &eB) {
        const double g = std::abs(valorEix(eA, t, q) - valorEix(eB, t, q));
        if (!std::isfinite(g))
            return false;
        if (cap || g > r.buit) {
            r.buit = g;
            r.t = t;
            cap = false;
        }
        return true;
    };
    for (double t : { t0, t1 }) {
        const std::optional<EstatObjecte> eA = estatLlei(tipusA, a, t);
        const std::optional<EstatObjecte> eB = estatLlei(tipusB, b, t);
        if (!eA || !eB || !mira(t, *eA, *eB))
            return std::nullopt;
    }
    if (!(t0 < t1))
        return r;
    const std::function<double(double)> f = [&](double t) {
        const std::optional<EstatObjecte> eA = estatLlei(tipusA, a, t);
        const std::optional<EstatObjecte> eB = estatLlei(tipusB, b, t);
        if (!eA || !eB || !mira(t, *eA, *eB))
            return senseValor;
        const bool cantoA = q == Eix::V && eA->vx == 0 && eA->vy == 0;
        const bool cantoB = q == Eix::V && eB->vx == 0 && eB->vy == 0;
        const double pa = cantoA ? 0 : pendentEstat(tipusA, a, *eA, q, t).value_or(senseValor);
        const double pb = cantoB ? 0 : pendentEstat(tipusB, b, *eB, q, t).value_or(senseValor);
        return pa - pb;
    };
    const double escala
        = std::min(escalaTemps(tipusA, a, q, t0, t1), escalaTemps(tipusB, b, q, t0, t1));
    canvisDeCostat(f, t0, t1, pasCerca(escala, t0, t1), maxTempsCorba);
    return r;
}

// The largest |q| is at an end or where q's slope is 0 (for the speed also where it has a
// corner, but that is where it is 0).
double rangSimetric(TipusMoviment tipus, const std::array<double, 6> &c, Eix q, double durada)
{
    if (!teLlei(tipus))
        return 1;
    double a = 0, b = std::isfinite(durada) ? durada : 0;
    if (b < a)
        std::swap(a, b);
    double maxim = 0;
    // A law that overflows in the span has no finite range: the largest.
    auto mira = [&](double t) {
        const std::optional<double> v = valorLlei(tipus, c, q, t);
        maxim = v ? std::max(maxim, std::abs(*v)) : std::numeric_limits<double>::infinity();
    };
    mira(a);
    mira(b);
    if (a < b)
        for (double t : momentsPendent(tipus, c, q, 0, a, b, maxTempsCorba))
            mira(t);
    return rangRodo(maxim);
}
