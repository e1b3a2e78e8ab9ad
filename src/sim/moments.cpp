// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "sim/moments.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double dosPi = 2 * std::numbers::pi;
constexpr double eps = std::numeric_limits<double>::epsilon();

int signe(double v)
{
    return (v > 0) - (v < 0);
}

// Whether a reaching from side `abans` (+1 from above, -1 from below, 0 unknown) counts.
bool compta(Sentit sentit, int abans)
{
    switch (sentit) {
    case Sentit::Baixant:
        return abans > 0;
    case Sentit::Pujant:
        return abans < 0;
    case Sentit::Qualsevol:
        break;
    }
    return true;
}

// The times found, in order, as many as are wanted and no later than the end of the span.
class Recull
{
public:
    Recull(double desDe, double fins, Sentit sentit, std::size_t maxim)
        : m_desDe(desDe)
        , m_fins(fins)
        , m_sentit(sentit)
        , m_maxim(maxim)
    { }

    // A reaching s seconds after the start, coming from side `abans`; false when no more are
    // wanted (the list is full, or s is past the end or no number).
    bool ofereix(double s, int abans)
    {
        if (!(m_desDe + s <= m_fins))
            return false;
        if (!compta(m_sentit, abans))
            return true;
        return afegeix(m_desDe + s);
    }

    // A time already of the sense wanted.
    bool afegeix(double t)
    {
        if (!(t <= m_fins))
            return false;
        // A root nearer the start than doubles can tell is the double after it.
        if (t <= m_desDe)
            t = std::nextafter(m_desDe, m_fins);
        // Two roots within rounding of each other are one time.
        if (m_temps.empty() || t > m_temps.back())
            m_temps.push_back(t);
        return m_temps.size() < m_maxim;
    }

    bool ple() const { return m_temps.size() >= m_maxim; }
    std::vector<double> temps() && { return std::move(m_temps); }

private:
    double m_desDe, m_fins;
    Sentit m_sentit;
    std::size_t m_maxim;
    std::vector<double> m_temps;
};

// The real roots of a·s² + b·s + c = 0, in increasing order. The discriminant is formed on the
// coefficients scaled by powers of two (which is exact), so that no square overflows or
// underflows whatever their size (an acceleration of 1e154 and a height of 80 m give a landing at
// 1e-76 s), and the roots come from the stable form q = -(b + sign(b)·√disc)/2, q/a and c/q, which
// loses no digits to cancellation. A discriminant within rounding of 0 is a double root: the
// quantity touches the value.
struct Arrels
{
    int n = 0;
    double s[2] = { 0, 0 };
    bool doble = false;
};

Arrels arrelsQuadratica(double a, double b, double c)
{
    Arrels r;
    if (a == 0) {
        if (b != 0) {
            r.n = 1;
            r.s[0] = -c / b;
        }
        return r;
    }
    const double h = b / 2;
    if (h == 0 && c == 0) {
        r.n = 1;
        r.doble = true;
        return r;
    }
    const int ea = std::ilogb(a);
    const int eac = c == 0 ? std::numeric_limits<int>::min() : (ea + std::ilogb(c)) / 2;
    const int e = h == 0 ? eac : std::max(std::ilogb(h), eac);
    // h = hs·2^e, a = as·2^ea, c = cs·2^(2e-ea): h² - ac = (hs² - as·cs)·2^2e.
    const double hs = std::ldexp(h, -e);
    const double as = std::ldexp(a, -ea);
    const double cs = std::ldexp(c, ea - 2 * e);
    const double hh = hs * hs, ac = as * cs;
    const double d = hh - ac;
    if (std::abs(d) <= 8 * eps * (hh + std::abs(ac))) {
        r.n = 1;
        r.doble = true;
        r.s[0] = std::ldexp(-hs / as, e - ea);
        return r;
    }
    if (d < 0)
        return r;
    const double qs = -(hs + std::copysign(std::sqrt(d), hs));
    // q/a and c/q, each as a number of order one times a power of two.
    double s1 = std::ldexp(qs / as, e - ea);
    double s2 = std::ldexp(cs / qs, e - ea);
    if (s1 > s2)
        std::swap(s1, s2);
    r.n = 2;
    r.s[0] = s1;
    r.s[1] = s2;
    return r;
}

// A quantity that is a polynomial in the time since the start, a·s² + b·s + q0 (uniform or
// uniformly accelerated motion): where it reaches `valor`.
void momentsPolinomi(double a, double b, double q0, double valor, Recull &r)
{
    double c = q0 - valor;
    if (!std::isfinite(c)) {
        // Two values near the largest double of opposite signs: halving every coefficient keeps
        // the roots.
        a /= 2;
        b /= 2;
        c = q0 / 2 - valor / 2;
    }
    const Arrels ar = arrelsQuadratica(a, b, c);
    if (ar.doble) {
        // A touch comes from the side the parabola opens to.
        if (ar.s[0] > 0)
            r.ofereix(ar.s[0], signe(a));
        return;
    }
    if (ar.n == 1) {
        if (ar.s[0] > 0)
            r.ofereix(ar.s[0], -signe(b));
        return;
    }
    // Outside its two roots the polynomial has the sign of a: the first root is reached from
    // that side, the second from the other.
    for (int i = 0; i < ar.n; ++i)
        if (ar.s[i] > 0 && !r.ofereix(ar.s[i], i == 0 ? signe(a) : -signe(a)))
            return;
}

// The phase of circular or harmonic motion s seconds after the start: rho + w·s + alfa·s²/2,
// rho the angle at the start reduced to (-π, π].
struct Fase
{
    double rho = 0, w = 0, alfa = 0;
};

Fase faseA(double theta, double w, double alfa)
{
    // The library's sine and cosine reduce any angle exactly; an angle reduced by a rounded 2π
    // would drift from the law by a part in 1e16 of the angle.
    return { std::atan2(std::sin(theta), std::cos(theta)), w, alfa };
}

// An angle at which a component equals the value sought, with the sign of the slope of its cosine
// or sine there (0 where it turns: a touch).
struct Objectiu
{
    double angle = 0;
    int sigma = 0;
};
using Objectius = std::array<Objectiu, 2>;

double mod2Pi(double x)
{
    double r = x - dosPi * std::floor(x / dosPi);
    if (r >= dosPi || r < 0)
        r = 0;
    return r;
}

// Visits, in increasing order of D = dir·Δ (Δ the angle turned since the start), each D above
// `lo` (included or not) and up to `hi` at which the phase is on a target, calling
// `visita(Δ, sigma)`, which returns false to stop. Returns whether the walk reached `hi`; it
// also stops after maxIteracionsMoments turns in all and beyond 2^52 turns, where adding a turn
// no longer changes a double.
template<class Visita>
bool passa(const Objectius &obj, int n, double rho, int dir, double lo, bool loInclos, double hi,
    long long &iteracions, Visita visita)
{
    std::array<std::pair<double, int>, 2> residus;
    for (int i = 0; i < n; ++i)
        residus[i] = { mod2Pi(dir * (obj[i].angle - rho)), obj[i].sigma };
    if (n == 2 && residus[1].first < residus[0].first)
        std::swap(residus[0], residus[1]);
    double k = std::floor(lo / dosPi) - 1;
    if (!std::isfinite(k))
        return false;
    for (;;) {
        if (++iteracions > maxIteracionsMoments || std::abs(k) >= 0x1p52)
            return false;
        for (int i = 0; i < n; ++i) {
            const double d = residus[i].first + dosPi * k;
            if (loInclos ? d < lo : d <= lo)
                continue;
            if (d > hi)
                return true;
            if (!visita(dir * d, residus[i].second))
                return false;
        }
        k += 1;
    }
}

// The law at the start: the side of the value it is on (0: on it), and, off it, how long it would
// take at its rate of change there to reach it, for a crossing within rounding of the start.
struct Inici
{
    int costat = 0;
    double sProper = 0;
};

// Walks the phase from the start to S seconds after it and offers, in time order, each time it
// is on a target angle. The phase moves one way until its angular speed changes sign (the turn,
// at s = -w/alfa) and the other way after it, so the targets are walked in two monotone stretches;
// on each, a target is reached once, at a root of the quadratic alfa/2·s² + w·s - Δ (linear when
// alfa = 0). `abans(sigma, w, alTomb)` is the side the quantity comes from at a target (w the
// angular speed there, alTomb when the target is the turn itself); `tomb(sTomb, tocat)` is called
// at the turn, after the targets before it (tocat: one of them was at the turn), and returns
// false to stop.
// Within tolA of the start the closed form cannot tell a target from the start, and the law's
// value there decides: at the value it is the start and does not count; on the side the target
// is reached from it is still ahead (when the closed form puts it behind, it is reached at the
// law's rate of change at the start); else already passed.
template<class Abans, class Tomb>
void recorreFase(const Fase &fa, const Objectius &obj, int n, double S, double tolA,
    const Inici &inici, Abans abans, Tomb tomb, Recull &r)
{
    if (n == 0 || (fa.alfa == 0 && fa.w == 0))
        return;
    long long iteracions = 0;
    auto delta = [&](double s) {
        return s * (fa.w + fa.alfa * s / 2);
    };
    const double sTomb = fa.alfa != 0 ? -fa.w / fa.alfa : 0;
    const bool capAlTomb = fa.alfa != 0 && sTomb > 0; // the first stretch ends at a turn
    const bool ambTomb = capAlTomb && sTomb <= S; // the turn is within the span
    // The time at which the phase has turned by Δ: on the first stretch the root before the turn.
    auto temps = [&](double d, bool primer) {
        if (fa.alfa == 0)
            return d / fa.w;
        const Arrels a = arrelsQuadratica(fa.alfa / 2, fa.w, -d);
        if (a.n == 0)
            return sTomb; // beyond the turn by rounding: the turn
        if (a.n == 1)
            return a.s[0];
        return primer && capAlTomb ? a.s[0] : a.s[1];
    };

    const int dir1 = fa.w != 0 ? signe(fa.w) : signe(fa.alfa);
    const double delta1 = ambTomb ? sTomb * fa.w / 2 : delta(S);
    const double tolTomb = 16 * eps * std::max(std::abs(delta1), dosPi);
    bool tocat = false;
    const bool fi = passa(obj, n, fa.rho, dir1, -tolA, true,
        dir1 * delta1 + (ambTomb ? tolTomb : tolA), iteracions, [&](double d, int sigma) {
            if (std::abs(d) <= tolA) {
                if (inici.costat == 0 || abans(sigma, fa.w, fa.w == 0) != inici.costat)
                    return true;
                const double s = temps(d, true);
                return r.ofereix(s > 0 ? s : inici.sProper, inici.costat);
            }
            if (ambTomb && std::abs(d - delta1) <= tolTomb) {
                // A target at the turn within rounding: reached once, touching.
                tocat = true;
                return r.ofereix(sTomb, abans(sigma, 0.0, true));
            }
            const double s = temps(d, true);
            if (!(s > 0))
                return true;
            return r.ofereix(s, abans(sigma, fa.w + fa.alfa * s, false));
        });
    if (!fi || !ambTomb || !tomb(sTomb, tocat) || !(sTomb < S))
        return;
    const int dir2 = signe(fa.alfa);
    passa(obj, n, fa.rho, dir2, dir2 * delta1 + tolTomb, false, dir2 * delta(S) + tolA, iteracions,
        [&](double d, int sigma) {
            const double s = temps(d, false);
            return r.ofereix(s, abans(sigma, fa.w + fa.alfa * s, false));
        });
}

// A component of circular or harmonic motion: C + A·cos θ or C + A·sin θ, with A = A1·A2 kept as
// two factors so that a radius times an angular speed cannot overflow on its own.
struct Component
{
    double c = 0, a1 = 0, a2 = 0;
    bool sinus = false;
};

// Where the component reaches `valor`: the two angles a turn (one at a touch), and the tolerance
// within which such an angle cannot be told from the start (the rounding of the angle at the
// start and of the arccosine, which grows near a touch).
void momentsTrig(
    const Component &k, const Fase &fa, double valor, double S, const Inici &inici, Recull &r)
{
    const int signeA = signe(k.a1) * signe(k.a2);
    if (signeA == 0)
        return;
    const double d = valor - k.c;
    const double u0 = std::isfinite(d) ? d / k.a1 / k.a2 : (valor / 2 - k.c / 2) / k.a1 / k.a2 * 2;
    if (!std::isfinite(u0))
        return;
    const double relatiu = (std::abs(valor) + std::abs(k.c)) / std::abs(k.a1) / std::abs(k.a2);
    const double tolU = std::min(4 * eps * (1 + relatiu), 1e-9);
    double u = u0;
    if (std::abs(u) > 1 + tolU)
        return;
    if (std::abs(u) >= 1 - tolU)
        u = std::copysign(1.0, u); // at the edge of the amplitude within rounding: a touch
    Objectius obj;
    int n = 2;
    if (!k.sinus) {
        const double a0 = std::acos(u);
        if (std::abs(u) == 1) {
            obj[0] = { a0, 0 };
            n = 1;
        } else {
            obj = { Objectiu { a0, -1 }, Objectiu { -a0, 1 } };
        }
    } else {
        const double a0 = std::asin(u);
        if (std::abs(u) == 1) {
            obj[0] = { a0, 0 };
            n = 1;
        } else {
            obj = { Objectiu { a0, 1 }, Objectiu { pi - a0, -1 } };
        }
    }
    const double tolA = 16 * eps * pi
        + tolU / std::max(std::sqrt((1 - std::abs(u)) * (1 + std::abs(u))), std::sqrt(tolU));
    // The side the component comes from: at a touch, the side of the amplitude's bulge; at the
    // turn of the phase, the side the phase swings back from; else against the slope.
    auto abans = [&](int sigma, double w, bool alTomb) {
        if (sigma == 0)
            return -signeA * signe(u);
        if (alTomb)
            return signeA * sigma * signe(fa.alfa);
        return -signeA * sigma * signe(w);
    };
    recorreFase(
        fa, obj, n, S, tolA, inici, abans, [](double, bool) { return true; }, r);
}

// A velocity component of accelerated circular motion reaching 0: kf·ω(s)·sin θ or kf·ω(s)·cos θ,
// zero where the sine or cosine is (a quadratic per turn) and where ω is (once, at the turn).
void zerosVelocitatMCUA(
    double kf, bool sinus, const Fase &fa, double S, const Inici &inici, Recull &r)
{
    if (kf == 0)
        return;
    const Objectius obj = sinus ? Objectius { Objectiu { 0, 1 }, Objectiu { pi, -1 } }
                                : Objectius { Objectiu { pi / 2, -1 }, Objectiu { -pi / 2, 1 } };
    // Through a zero of the sine or cosine the component changes sign against kf·slope, whichever
    // way the phase turns (ω² > 0); through the turn alone, against kf·alfa·(sine or cosine).
    auto abans = [&](int sigma, double, bool) {
        return -signe(kf) * sigma;
    };
    auto tomb = [&](double sTomb, bool tocat) {
        if (tocat)
            return true;
        const double th = fa.rho + sTomb * fa.w / 2;
        return r.ofereix(
            sTomb, -signe(kf) * signe(fa.alfa) * signe(sinus ? std::sin(th) : std::cos(th)));
    };
    recorreFase(fa, obj, 2, S, 16 * eps * pi, inici, abans, tomb, r);
}

// The bracketing search: f sampled at the times `seguent(k, a, fa)` gives after the sample a
// (fa = f(a)), up to fins, at most maxMostresArrel samples; the first interval that changes side
// in the sense wanted is halved. A start on zero takes its side from the next sample that is not.
template<class Seguent>
std::optional<double> cerca(const std::function<double(double)> &f, double desDe, double fins,
    Seguent seguent, Sentit sentit, Costat costat)
{
    double a = desDe;
    const double fa = f(a);
    if (!std::isfinite(fa))
        return std::nullopt;
    int costatA = signe(fa);
    double valorA = fa;
    for (long long k = 1; k <= maxMostresArrel && a < fins; ++k) {
        const double b = std::min(fins, seguent(k, a, valorA));
        if (!(b > a))
            return std::nullopt;
        const double fb = f(b);
        if (!std::isfinite(fb))
            return std::nullopt;
        const int costatB = signe(fb);
        if (costatA != 0 && costatB != costatA && compta(sentit, costatA)) {
            // Halving: the left end stays on the side it came from, the right end has reached.
            double esq = a, dre = b;
            for (int i = 0; i < 2200 && dre - esq > precisioArrel; ++i) {
                const double mig = esq + (dre - esq) / 2;
                if (mig <= esq || mig >= dre)
                    break;
                const double fm = f(mig);
                if (!std::isfinite(fm))
                    return std::nullopt;
                (signe(fm) == costatA ? esq : dre) = mig;
            }
            return costat == Costat::Abans ? esq : dre;
        }
        a = b;
        valorA = fb;
        costatA = costatB;
    }
    return std::nullopt;
}

} // namespace

std::vector<double> moments(TipusMoviment tipus, const std::array<double, 6> &c, Quantitat q,
    double valor, double desDe, double fins, Sentit sentit, std::size_t maxim)
{
    if (maxim == 0 || tipus < MRU || tipus > MVHS)
        return {};
    for (double v : c)
        if (!std::isfinite(v))
            return {};
    if (!std::isfinite(valor) || !std::isfinite(desDe) || !std::isfinite(fins) || !(desDe < fins))
        return {};
    const std::optional<EstatObjecte> inici = estatLlei(tipus, c, desDe);
    if (!inici)
        return {};
    const double q0 = quantitat(*inici, q);
    Inici ini;
    ini.costat = (q0 > valor) - (q0 < valor);
    const double ritme = std::abs(q == Quantitat::X ? inici->vx
            : q == Quantitat::Y                     ? inici->vy
            : q == Quantitat::Vx                    ? inici->ax
                                                    : inici->ay);
    const double sProper = std::abs(q0 / 2 - valor / 2) / (ritme / 2);
    ini.sProper = std::isfinite(sProper) ? sProper : 0;
    const double S = fins - desDe;
    Recull r(desDe, fins, sentit, maxim);
    const bool posicio = q == Quantitat::X || q == Quantitat::Y;
    const bool x = q == Quantitat::X || q == Quantitat::Vx;
    switch (tipus) {
    case MRU:
        // The velocity is constant: it never reaches a value it does not start at.
        if (posicio)
            momentsPolinomi(0, c[x ? 2 : 3], q0, valor, r);
        break;
    case MUA: {
        const double a = c[x ? 4 : 5];
        if (posicio)
            momentsPolinomi(a / 2, x ? inici->vx : inici->vy, q0, valor, r);
        else
            momentsPolinomi(0, a, q0, valor, r);
        break;
    }
    case MCU: {
        // The angle as the law computes it, so that a start on the value is seen as such.
        const double w = c[3];
        const Fase fa = faseA(c[4] + w * desDe, w, 0);
        const Component k = posicio ? Component { c[x ? 0 : 1], c[2], 1, !x }
                                    : Component { 0, x ? -c[2] : c[2], w, x };
        momentsTrig(k, fa, valor, S, ini, r);
        break;
    }
    case MCUA: {
        const double alfa = c[5];
        const Fase fa
            = faseA(c[4] + (c[3] * desDe + alfa * desDe * desDe / 2), c[3] + alfa * desDe, alfa);
        if (posicio) {
            momentsTrig(Component { c[x ? 0 : 1], c[2], 1, !x }, fa, valor, S, ini, r);
        } else if (valor == 0) {
            zerosVelocitatMCUA(x ? -c[2] : c[2], x, fa, S, ini, r);
        } else {
            // No closed form: the law sampled in steps within which the component cannot reach
            // the value, |vx - valor| over the largest rate of change a component can have,
            // |r|·(|α| + ω²) (ω largest at an end of the span, being linear), and no shorter than
            // 1e-7 s: only two crossings closer together than that can be missed.
            const double wMax = std::max(std::abs(fa.w), std::abs(fa.w + alfa * S));
            const double ritmeMax = std::abs(c[2]) * (std::abs(alfa) + wMax * wMax);
            if (ritmeMax == 0)
                break; // the component stays at 0
            const std::function<double(double)> g = [&](double t) {
                const std::optional<EstatObjecte> e = estatLlei(tipus, c, t);
                return e ? quantitat(*e, q) - valor : std::numeric_limits<double>::quiet_NaN();
            };
            const auto seguent = [&](long long, double a, double ga) {
                return a + std::max(std::abs(ga) / ritmeMax, 1e-7);
            };
            double t0 = desDe;
            while (!r.ple()) {
                const std::optional<double> t
                    = cerca(g, t0, fins, seguent, sentit, Costat::Despres);
                if (!t || !r.afegeix(*t))
                    break;
                t0 = *t;
            }
        }
        break;
    }
    case MVHS: {
        const double w = c[4];
        const Fase fa = faseA(c[5] + w * desDe, w, 0);
        const double amplitud = c[x ? 2 : 3];
        const Component k = posicio ? Component { c[x ? 0 : 1], amplitud, 1, false }
                                    : Component { 0, -amplitud, w, true };
        momentsTrig(k, fa, valor, S, ini, r);
        break;
    }
    case Lliure:
        break;
    }
    return std::move(r).temps();
}

std::optional<double> primerMoment(TipusMoviment tipus, const std::array<double, 6> &c, Quantitat q,
    double valor, double desDe, double fins, Sentit sentit)
{
    const std::vector<double> t = moments(tipus, c, q, valor, desDe, fins, sentit, 1);
    if (t.empty())
        return std::nullopt;
    return t.front();
}

std::optional<double> primeraArrel(
    const std::function<double(double)> &f, double desDe, double fins, double pas, Costat costat)
{
    if (!f || !std::isfinite(desDe) || !std::isfinite(fins) || !(desDe < fins)
        || !std::isfinite(pas) || !(pas > 0) || !std::isfinite(fins - desDe))
        return std::nullopt;
    // Samples counted from desDe, not added up, so that a long walk does not drift.
    const double passos
        = std::min(std::ceil((fins - desDe) / pas), static_cast<double>(maxMostresArrel));
    const double amplada = std::ceil((fins - desDe) / pas) > passos ? (fins - desDe) / passos : pas;
    const auto seguent = [&](long long k, double, double) {
        return static_cast<double>(k) >= passos ? fins : desDe + static_cast<double>(k) * amplada;
    };
    return cerca(f, desDe, fins, seguent, Sentit::Qualsevol, costat);
}
