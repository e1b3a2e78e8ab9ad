// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "analisi/grafiques.h"

#include "analisi/eines_grafiques.h"
#include "analisi/magnituds.h"
#include "run/estats.h"
#include "toolkit/accessibilitat.h"
#include "toolkit/fonts.h"

#include <QBuffer>
#include <QGridLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStaticText>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The margins around a graph's frame, for its numbers, title and legend, at 100 %; they grow
// with the zoom.
constexpr int esquerra100 = 58, dreta100 = 12, dalt100 = 24, baix100 = 34;
const QColor colorsObjecte[2] = { Qt::black, QColor(255, 0, 255) };
const int amplesLinia[2] = { 1, 3 };

// A step between ticks of an axis: 1, 2 or 5 times a power of ten, giving about five ticks.
double pasDivisio(double amplada)
{
    const double brut = amplada / 5;
    const double potencia = std::pow(10.0, std::floor(std::log10(brut)));
    for (double m : { 1.0, 2.0, 5.0 })
        if (m * potencia >= brut)
            return m * potencia;
    return 10 * potencia;
}

// A text laid out once and drawn many times: the numbers of the axes come back at every
// drawing of every graph.
void text(QPainter &g, const QRect &r, int alineacio, const QString &s)
{
    static QHash<QString, QStaticText> textos;
    // By text and letter size: the zoom changes the latter.
    const QString clau = s + QChar(0) + QString::number(g.font().pointSizeF());
    auto it = textos.find(clau);
    if (it == textos.end()) {
        if (textos.size() > 256)
            textos.clear();
        it = textos.insert(clau, QStaticText(s));
        it->setTextFormat(Qt::PlainText);
        it->prepare(QTransform(), g.font());
    }
    const QSizeF mida = it->size();
    double x = r.left(), y = r.top();
    if (alineacio & Qt::AlignHCenter)
        x = r.left() + (r.width() - mida.width()) / 2;
    else if (alineacio & Qt::AlignRight)
        x = r.right() + 1 - mida.width();
    if (alineacio & Qt::AlignVCenter)
        y = r.top() + (r.height() - mida.height()) / 2;
    g.drawStaticText(QPointF(x, y), *it);
}

// The values where an axis from v0 to v1 has its divisions: whole multiples of the step, at
// most `maxDivisions` of them. Counted by an integer index, so that an axis whose step is lost
// in the rounding of its values (huge values, a tiny span) still ends; when its span cannot be
// written in steps at all, only its two ends.
std::vector<double> divisions(double v0, double v1, double pas)
{
    constexpr int maxDivisions = 50;
    std::vector<double> r;
    if (!std::isfinite(v0) || !std::isfinite(v1) || !(v1 > v0))
        return r;
    const double primer = std::ceil(v0 / pas);
    const double quantes = std::floor((v1 + pas * 1e-9) / pas) - primer + 1;
    if (!(pas > 0) || !std::isfinite(primer) || !(quantes >= 1 && quantes <= maxDivisions)) {
        r = { v0, v1 };
        return r;
    }
    const int n = static_cast<int>(quantes);
    for (int k = 0; k < n; ++k) {
        const double v = (primer + k) * pas;
        if (r.empty() || v > r.back())
            r.push_back(v);
    }
    return r;
}

// A division's number: six significant digits, or as many more (up to 15) as it takes for the
// next division, `pas` away, to read differently ("1,00000000001e+300", not "1e+300" twice).
QString etiqueta(double v, double pas)
{
    if (std::abs(v) < 1e-12)
        v = 0;
    int xifres = 6;
    if (v != 0 && pas > 0 && std::isfinite(pas))
        xifres = std::clamp(int(std::ceil(std::log10(std::abs(v) / pas))) + 2, 6, 15);
    return QString::number(v, 'g', xifres).replace(u'.', u',');
}

// A number right-aligned in `r`, in a smaller letter when it would run past the rectangle's
// left edge (the window's, for the value axis).
void textQueHiCap(QPainter &g, const QRect &r, int alineacio, const QString &s)
{
    const int ample = g.fontMetrics().horizontalAdvance(s);
    if (ample <= r.width() || r.width() <= 0) {
        text(g, r, alineacio, s);
        return;
    }
    g.save();
    QFont f = g.font();
    f.setPointSizeF(std::max(1.0, f.pointSizeF() * r.width() / ample));
    g.setFont(f);
    text(g, r, alineacio, s);
    g.restore();
}

} // namespace

MargesGrafica margesGrafica(double zoom)
{
    const int dalt = qRound(dalt100 * zoom);
    return { qRound(esquerra100 * zoom), qRound(dreta100 * zoom), dalt, qRound(baix100 * zoom),
        dalt };
}

namespace {

const QString nomsObjectes[2] = { QStringLiteral("Objecte 1"), QStringLiteral("Objecte 2") };
// An entry of the legend: its line, then a gap, then the object's name.
constexpr int liniaLlegenda = 18, abansNom = 4;
// Between one entry's name and the next entry's line, and after the last name.
constexpr int entreEntrades = 12, finalLlegenda = 4;

int ampleEntrada(const QFontMetrics &fm, int i)
{
    return liniaLlegenda + abansNom + fm.horizontalAdvance(nomsObjectes[i]);
}

// How many rows of its own the legend takes above the frame: none where it fits beside the
// title, one where it fits the frame's width, else one for each object.
int filesLlegenda(const QFontMetrics &fm, int ampleArea, bool dos, const QString &titol)
{
    const int n = dos ? 2 : 1;
    int llegenda = finalLlegenda + (n - 1) * entreEntrades;
    for (int i = 0; i < n; ++i)
        llegenda += ampleEntrada(fm, i);
    // Within the frame's width, from its right edge, and a letter clear of the title.
    const int ampleTitol = fm.horizontalAdvance(titol);
    if (ampleTitol + fm.averageCharWidth() + llegenda < ampleArea)
        return 0;
    return llegenda < ampleArea ? 1 : n;
}

// Where the legend's rows of its own begin below a graph's top: under the title's row, and
// under the title itself where its letters are taller than that row.
int iniciLlegenda(const QFontMetrics &fm, int filaTitol)
{
    return std::max(filaTitol, 2 + (filaTitol - 4 - fm.height()) / 2 + fm.height());
}

} // namespace

MargesGrafica margesGrafica(double zoom, const QFontMetrics &fm, const QRect &r, bool dos, int k)
{
    return margesGrafica(zoom, fm, r, dos, titolGrafica(k));
}

MargesGrafica margesGrafica(
    double zoom, const QFontMetrics &fm, const QRect &r, bool dos, const QString &titol)
{
    MargesGrafica m = margesGrafica(zoom);
    if (const int files = filesLlegenda(fm, r.width() - m.esquerra - m.dreta, dos, titol))
        m.dalt = std::max(m.dalt, iniciLlegenda(fm, m.filaTitol) + files * (fm.height() + 2) + 4);
    return m;
}

TextosGrafica textosGrafica(
    const QFontMetrics &fm, const QRect &r, const MargesGrafica &m, bool dos, int k)
{
    return textosGrafica(fm, r, m, dos, titolGrafica(k), QStringLiteral("t (s)"));
}

TextosGrafica textosGrafica(const QFontMetrics &fm, const QRect &r, const MargesGrafica &m,
    bool dos, const QString &titol, const QString &nomHoritzontal)
{
    TextosGrafica t;
    const QRect area = areaGrafica(r, m);
    const int alt = fm.height();
    // As the title and the time axis's name are drawn: the title left and halfway down its row,
    // the name at the bottom right.
    t.titol = QRect(
        area.left(), r.top() + 2 + (m.filaTitol - 4 - alt) / 2, fm.horizontalAdvance(titol), alt);
    const int ampleTemps = fm.horizontalAdvance(nomHoritzontal);
    t.temps = QRect(area.right() + 1 - ampleTemps, r.bottom() - alt, ampleTemps, alt);
    // The legend at the frame's right: on the title's row (its names' baseline 7 pixels above
    // the frame), or on rows of its own below the title's, when the margins made room for them.
    const int files = m.dalt > m.filaTitol ? filesLlegenda(fm, area.width(), dos, titol) : 0;
    const int n = dos ? 2 : 1;
    int dreta = area.right() - finalLlegenda; // where the next entry ends, excluded
    for (int i = n - 1; i >= 0; --i) {
        // One row for the whole legend (the title's, or its own), or one for each object.
        const int fila = files < 2 ? files : i + 1;
        if (files >= 2)
            dreta = area.right() - finalLlegenda;
        const int dalt = fila == 0
            ? area.top() - 7 - fm.ascent()
            : r.top() + iniciLlegenda(fm, m.filaTitol) + (fila - 1) * (alt + 2);
        const int ample = ampleEntrada(fm, i);
        t.llegenda[i] = QRect(dreta - ample, dalt, ample, alt);
        dreta -= ample + entreEntrades;
    }
    return t;
}

namespace {

// The range from a to b reached out to whole divisions: it changes only now and then as the
// run goes on, and the axes drawn for it can be kept. A span that whole divisions cannot hold
// stays as it is.
void arrodoneixRang(double a, double b, double &r0, double &r1)
{
    const double pas = pasDivisio(b - a);
    const double c0 = std::floor(a / pas) * pas, c1 = std::ceil(b / pas) * pas;
    if (std::isfinite(c0) && std::isfinite(c1) && c1 > c0)
        r0 = c0, r1 = c1;
    else
        r0 = a, r1 = b;
}

// The values' room: none seen gives -1 to 1, a single value a span of its own, and 5 % more
// on either side.
void ambMarge(double &v0, double &v1)
{
    if (!std::isfinite(v0))
        v0 = -1, v1 = 1;
    if (!(v1 > v0))
        v0 -= std::max(1.0, std::abs(v0) * 1e-6), v1 += std::max(1.0, std::abs(v1) * 1e-6);
    const double marge = (v1 - v0) * 0.05;
    if (std::isfinite(marge))
        v0 -= marge, v1 += marge;
}

} // namespace

EscalaGrafica escalaGrafica(const Registre &r, int k)
{
    EscalaGrafica e;
    if (r.buit())
        return e;
    double t0 = std::numeric_limits<double>::infinity(), t1 = -t0, v0 = t0, v1 = -t0;
    for (std::size_t n = 0; n < r.mida(); ++n) {
        const Mostra &m = r[n];
        t0 = std::min(t0, m.t);
        t1 = std::max(t1, m.t);
        e.dos |= m.dosObjectes;
        for (int i = 0; i < 2; ++i) {
            const double v = m.objectes[i][k];
            if (m.te(i) && std::isfinite(v)) {
                v0 = std::min(v0, v);
                v1 = std::max(v1, v);
            }
        }
    }
    // A single instant, or a single value, gets a span of its own that its numbers can hold.
    if (!(t1 > t0))
        t1 = t0 + std::max(1.0, std::abs(t0) * 1e-6);
    // A little room after the newest tick, where the current-time line stands.
    t1 += (t1 - t0) * 0.02;
    ambMarge(v0, v1);
    arrodoneixRang(t0, t1, e.t0, e.t1);
    arrodoneixRang(v0, v1, e.v0, e.v1);
    return e;
}

EscalaGrafica escalaRangs(double t0, double t1, double v0, double v1)
{
    EscalaGrafica e;
    if (!(t1 > t0))
        t1 = t0 + std::max(1.0, std::abs(t0) * 1e-6);
    ambMarge(v0, v1);
    arrodoneixRang(t0, t1, e.t0, e.t1);
    arrodoneixRang(v0, v1, e.v0, e.v1);
    return e;
}

Eix eixMagnitud(int k)
{
    constexpr std::array<Eix, 6> eixos { Eix::X, Eix::Y, Eix::Vx, Eix::Vy, Eix::Ax, Eix::Ay };
    return eixos[std::size_t(std::clamp(k, 0, 5))];
}

std::optional<int> columnaEix(Eix q)
{
    for (int k = 0; k < 6; ++k)
        if (eixMagnitud(k) == q)
            return k;
    return std::nullopt;
}

double valorMostra(const Mostra &m, int i, Eix q)
{
    if (q == Eix::T)
        return m.t;
    const std::array<double, 6> &o = m.objectes[std::size_t(i)];
    if (const auto k = columnaEix(q))
        return o[std::size_t(*k)];
    EstatObjecte e;
    e.x = o[0], e.y = o[1], e.vx = o[2], e.vy = o[3], e.ax = o[4], e.ay = o[5];
    return valorEix(e, m.t, q);
}

EscalaGrafica escalaGrafica(const Registre &r, Eix v, Eix h)
{
    if (h == Eix::T)
        if (const auto k = columnaEix(v))
            return escalaGrafica(r, *k);
    EscalaGrafica e;
    if (r.buit())
        return e;
    double h0 = std::numeric_limits<double>::infinity(), h1 = -h0, v0 = h0, v1 = -h0;
    for (std::size_t n = 0; n < r.mida(); ++n) {
        const Mostra &m = r[n];
        e.dos |= m.dosObjectes;
        if (h == Eix::T)
            h0 = std::min(h0, m.t), h1 = std::max(h1, m.t);
        for (int i = 0; i < 2; ++i) {
            if (!m.te(i))
                continue;
            const double x = valorMostra(m, i, h), y = valorMostra(m, i, v);
            // Against another quantity, only a point with both values counts.
            if (!std::isfinite(y) || !std::isfinite(x))
                continue;
            v0 = std::min(v0, y), v1 = std::max(v1, y);
            if (h != Eix::T)
                h0 = std::min(h0, x), h1 = std::max(h1, x);
        }
    }
    if (h == Eix::T) {
        if (!(h1 > h0))
            h1 = h0 + std::max(1.0, std::abs(h0) * 1e-6);
        h1 += (h1 - h0) * 0.02;
    } else {
        ambMarge(h0, h1);
    }
    ambMarge(v0, v1);
    arrodoneixRang(h0, h1, e.t0, e.t1);
    arrodoneixRang(v0, v1, e.v0, e.v1);
    return e;
}

QRect areaGrafica(const QRect &r, const MargesGrafica &m)
{
    return QRect(r.left() + m.esquerra, r.top() + m.dalt, r.width() - m.esquerra - m.dreta,
        r.height() - m.dalt - m.baix);
}

QPointF puntGrafica(const QRect &area, const EscalaGrafica &e, double t, double v)
{
    // In halves: a span from near the lowest double to near the highest still has a size.
    const double ft = (t / 2 - e.t0 / 2) / (e.t1 / 2 - e.t0 / 2);
    const double fv = (e.v1 / 2 - v / 2) / (e.v1 / 2 - e.v0 / 2);
    return { area.left() + ft * area.width(), area.top() + fv * area.height() };
}

void pintaFonsGrafica(
    QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e, int k)
{
    pintaFonsGrafica(g, r, m, e, titolGrafica(k), QStringLiteral("t (s)"));
}

void pintaFonsGrafica(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    const QString &titol, const QString &nomHoritzontal)
{
    const QRect area = areaGrafica(r, m);
    const QFontMetrics fm = g.fontMetrics();
    g.fillRect(r, Qt::white);

    // Axes with their divisions and numbers.
    const double pasT = pasDivisio(e.t1 - e.t0), pasV = pasDivisio(e.v1 - e.v0);
    for (const double t : divisions(e.t0, e.t1, pasT)) {
        const double px = puntGrafica(area, e, t, 0).x();
        if (!(px >= area.left() - 1 && px <= area.right() + 1))
            continue;
        const int x = qRound(px);
        g.setPen(QColor(220, 220, 220));
        g.drawLine(x, area.top(), x, area.bottom());
        g.setPen(Qt::black);
        text(g, QRect(x - 40, area.bottom() + 2, 80, fm.height()), Qt::AlignHCenter,
            etiqueta(t, pasT));
    }
    for (const double v : divisions(e.v0, e.v1, pasV)) {
        const double py = puntGrafica(area, e, e.t0, v).y();
        if (!(py >= area.top() - 1 && py <= area.bottom() + 1))
            continue;
        const int y = qRound(py);
        g.setPen(QColor(220, 220, 220));
        g.drawLine(area.left(), y, area.right(), y);
        g.setPen(Qt::black);
        textQueHiCap(g, QRect(r.left() + 2, y - fm.height() / 2, m.esquerra - 6, fm.height()),
            Qt::AlignRight | Qt::AlignVCenter, etiqueta(v, pasV));
    }
    g.setPen(Qt::black);
    g.drawRect(area);
    text(g, QRect(area.left(), r.top() + 2, area.width(), m.filaTitol - 4),
        Qt::AlignLeft | Qt::AlignVCenter, titol);
    text(g, QRect(area.left(), r.bottom() - fm.height(), area.width(), fm.height()), Qt::AlignRight,
        nomHoritzontal);

    // The legend: each object's line, then its name.
    const TextosGrafica t = textosGrafica(fm, r, m, e.dos, titol, nomHoritzontal);
    for (int i = e.dos ? 1 : 0; i >= 0; --i) {
        const QRect &entrada = t.llegenda[i];
        const int x = entrada.left() + liniaLlegenda + abansNom;
        const int y = entrada.top() + fm.ascent() - fm.ascent() / 3;
        g.setPen(Qt::black);
        text(g, QRect(x, entrada.top(), entrada.right() + 1 - x, fm.height()), Qt::AlignLeft,
            nomsObjectes[i]);
        g.setPen(QPen(colorsObjecte[i], amplesLinia[i] + 1));
        g.drawLine(entrada.left(), y, entrada.left() + liniaLlegenda, y);
    }
}

namespace {

// The curves of the record, each tick's point (h, v) given by `punt`.
template<class Punt>
void pintaCorbesRegistre(QPainter &g, const QRect &r, const MargesGrafica &m,
    const EscalaGrafica &e, const Registre &reg, double gruix, Punt punt)
{
    // One segment per pixel column at most: the first, lowest, highest and last value of the
    // ticks that fall in it. A tick whose computation failed leaves a gap. Object 2 goes first
    // and wider, so that where the two curves are one both colours show.
    const QRect area = areaGrafica(r, m);
    g.save();
    g.setClipRect(area.adjusted(1, 1, -1, -1));
    for (int i = e.dos ? 1 : 0; i >= 0; --i) {
        // On the screen a wide curve is that many lines a pixel apart: a wide pen would make the
        // painter work out every joint, which at every tick of a run costs more than the rest.
        const bool enPixels = gruix == 1 && amplesLinia[i] > 1;
        g.setPen(QPen(colorsObjecte[i], enPixels ? 1 : amplesLinia[i] * gruix));
        QPolygonF linia;
        int columna = std::numeric_limits<int>::min();
        double primer = 0, minim = 0, maxim = 0, darrer = 0;
        auto tanca = [&] {
            if (columna == std::numeric_limits<int>::min())
                return;
            for (double v : { primer, minim, maxim, darrer })
                linia << QPointF(columna + 0.5, v);
            columna = std::numeric_limits<int>::min();
        };
        auto dibuixa = [&] {
            tanca();
            const int costat = enPixels ? amplesLinia[i] / 2 : 0;
            for (int d = -costat; d <= costat; ++d) {
                const QPolygonF l = linia.translated(0, d);
                if (l.size() == 1)
                    g.drawPoint(l[0]);
                else
                    g.drawPolyline(l);
            }
            linia.clear();
        };
        for (std::size_t n = 0; n < reg.mida(); ++n) {
            const Mostra &mostra = reg[n];
            const std::pair<double, double> hv = punt(mostra, i);
            QPointF p = puntGrafica(area, e, hv.first, hv.second);
            if (!mostra.te(i) || !std::isfinite(p.x()) || !std::isfinite(p.y())) {
                dibuixa();
                continue;
            }
            // Far outside the graph a point is clipped anyway; the painter draws wrong there.
            p = QPointF(std::clamp(p.x(), -1e6, 1e6), std::clamp(p.y(), -1e6, 1e6));
            const int c = static_cast<int>(std::floor(p.x()));
            if (c != columna) {
                tanca();
                columna = c, primer = minim = maxim = p.y();
            }
            minim = std::min(minim, p.y()), maxim = std::max(maxim, p.y()), darrer = p.y();
        }
        dibuixa();
    }
    g.restore();
}

} // namespace

void pintaCorbesGrafica(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    const Registre &reg, int k, double gruix)
{
    pintaCorbesRegistre(g, r, m, e, reg, gruix, [k](const Mostra &mostra, int i) {
        return std::pair<double, double>(mostra.t, mostra.objectes[i][k]);
    });
}

void pintaCorbesGrafica(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    const Registre &reg, Eix v, Eix h, double gruix)
{
    if (h == Eix::T)
        if (const auto k = columnaEix(v)) {
            pintaCorbesGrafica(g, r, m, e, reg, *k, gruix);
            return;
        }
    pintaCorbesRegistre(g, r, m, e, reg, gruix, [v, h](const Mostra &mostra, int i) {
        return std::pair<double, double>(valorMostra(mostra, i, h), valorMostra(mostra, i, v));
    });
}

void pintaMarcaGrafica(
    QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e, double t)
{
    const QRect area = areaGrafica(r, m);
    const double px = puntGrafica(area, e, t, 0).x();
    const double x = std::isfinite(px) ? std::clamp(px, double(area.left()), double(area.right()))
                                       : double(area.right());
    g.setPen(QPen(Qt::red, 1, Qt::DashLine));
    g.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
}

QString titolGrafica(int k)
{
    return QStringLiteral("%1 (%2)").arg(
        QString::fromUtf16(magnituds[k].nom), QString::fromUtf16(magnituds[k].unitat));
}

QString titolEix(Eix q)
{
    static const char16_t *const noms[nombreEixos]
        = { u"t", u"x", u"y", u"vx", u"vy", u"|v|", u"ax", u"ay" };
    static const char16_t *const unitats[nombreEixos]
        = { u"s", u"m", u"m", u"m/s", u"m/s", u"m/s", u"m/s²", u"m/s²" };
    const int n = std::clamp(static_cast<int>(q), 0, nombreEixos - 1);
    return QStringLiteral("%1 (%2)").arg(
        QString::fromUtf16(noms[n]), QString::fromUtf16(unitats[n]));
}

QString titolGrafica(Eix v, Eix h)
{
    if (h == Eix::T)
        return titolEix(v);
    return QStringLiteral("%1 en funció de %2").arg(titolEix(v), titolEix(h));
}

GraficaTemps::GraficaTemps(const Context &ctx, int magnitud, QWidget *pare)
    : QWidget(pare)
    , m_ctx(ctx)
    , m_k(magnitud)
    , m_eixos(eixMagnitud(magnitud), Eix::T)
{
    setMinimumSize(220, 150);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Gràfica de %1 (%2) en funció del temps")
                          .arg(QString::fromUtf16(magnituds[magnitud].nom),
                              QString::fromUtf16(magnituds[magnitud].unitat)));
}

void GraficaTemps::posaEixos(std::pair<Eix, Eix> e)
{
    if (e == m_eixos)
        return;
    m_eixos = e;
    setAccessibleName(e.second == Eix::T
            ? QStringLiteral("Gràfica de %1 en funció del temps").arg(titolEix(e.first))
            : QStringLiteral("Gràfica de %1").arg(titolGrafica(e.first, e.second)));
    update();
}

bool GraficaTemps::marcaTemps() const
{
    return !m_ctx.model.registre.buit() && m_ctx.model.estat != EstatExecucio::EnMarxa;
}

QPointF GraficaTemps::aPixel(double t, double v) const
{
    const MargesGrafica m = margesGrafica(factorZoom(), fontMetrics(), rect(), m_escala.dos,
        titolGrafica(m_eixos.first, m_eixos.second));
    return puntGrafica(areaGrafica(rect(), m), m_escala, t, v);
}

std::pair<QRect, EscalaGrafica> GraficaTemps::marc() const
{
    const EscalaGrafica e = m_eines
        ? m_eines->escala(m_k)
        : escalaGrafica(m_ctx.model.registre, m_eixos.first, m_eixos.second);
    const MargesGrafica m = margesGrafica(
        factorZoom(), fontMetrics(), rect(), e.dos, titolGrafica(m_eixos.first, m_eixos.second));
    return { areaGrafica(rect(), m), e };
}

void GraficaTemps::paintEvent(QPaintEvent *)
{
    const auto [v, h] = m_eixos;
    const Registre &reg = m_ctx.model.registre;
    m_escala = m_eines ? m_eines->escala(m_k) : escalaGrafica(reg, v, h);
    const QString titol = titolGrafica(v, h);
    const MargesGrafica m = margesGrafica(factorZoom(), fontMetrics(), rect(), m_escala.dos, titol);
    QPainter g(this);
    const QRect area = areaGrafica(rect(), m);
    if (area.width() < 10 || area.height() < 10) {
        g.fillRect(rect(), Qt::white);
        return;
    }
    // The axes, numbers and legend are drawn again only when their scale, size or objects
    // change; in between they are one copied picture. What the tools draw under the curves (a
    // sketch, a target, a shaded area) is in it too, drawn again only when it changes.
    const Fons clau { size(), devicePixelRatioF(), m_escala, font(), m_eixos,
        m_eines ? m_eines->revisioSota(m_k) : 0 };
    if (!(clau == m_clauFons)) {
        m_fons = QPixmap(size() * devicePixelRatioF());
        m_fons.setDevicePixelRatio(devicePixelRatioF());
        QPainter f(&m_fons);
        f.setFont(font());
        pintaFonsGrafica(f, rect(), m, m_escala, titol, titolEix(h));
        if (m_eines)
            m_eines->pintaSota(f, m_k, rect(), m, m_escala, 1);
        m_clauFons = clau;
    }
    g.drawPixmap(0, 0, m_fons);
    // A sketch waiting for its run hides an earlier run's curve.
    const bool registre = !m_eines || m_eines->mostraRegistre(m_k);
    if (registre)
        pintaCorbesGrafica(g, rect(), m, m_escala, reg, v, h, 1);
    if (registre && h == Eix::T && marcaTemps())
        pintaMarcaGrafica(g, rect(), m, m_escala, m_ctx.model.sim.t);
    if (m_eines)
        m_eines->pintaSobre(g, m_k, rect(), m, m_escala, 1, true);
}

void GraficaTemps::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && m_eines && m_eines->prem(m_k, e->position()))
        e->accept();
    else
        QWidget::mousePressEvent(e);
}

void GraficaTemps::mouseMoveEvent(QMouseEvent *e)
{
    if (m_eines && m_eines->mou(m_k, e->position()))
        e->accept();
    else
        QWidget::mouseMoveEvent(e);
}

void GraficaTemps::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && m_eines && m_eines->deixa(m_k, e->position()))
        e->accept();
    else
        QWidget::mouseReleaseEvent(e);
}

void GraficaTemps::leaveEvent(QEvent *e)
{
    if (m_eines)
        m_eines->surt(m_k);
    QWidget::leaveEvent(e);
}

void GraficaTemps::keyPressEvent(QKeyEvent *e)
{
    if (m_eines && m_eines->tecla(m_k, *e))
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

void GraficaTemps::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    if (m_eines)
        m_eines->enfocada(m_k, true);
}

void GraficaTemps::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    if (m_eines)
        m_eines->enfocada(m_k, false);
}

FinestraGrafiques::FinestraGrafiques(const Context &ctx, QWidget *pare)
    : FinestraAuxiliar(pare, QStringLiteral("Velotrax: gràfiques en funció del temps"), true)
    , m_ctx(ctx)
{
    setAccessibleName(QStringLiteral("Gràfiques en funció del temps"));
    auto *graella = new QGridLayout(this);
    m_graella = graella;
    for (int k = 0; k < 6; ++k) {
        m_grafiques[k] = new GraficaTemps(ctx, k, this);
        graella->addWidget(m_grafiques[k], k / 2, k % 2);
    }
    m_desa = new QPushButton(QStringLiteral("Desa les gràfiques..."), this);
    m_desa->setAccessibleName(QStringLiteral("Desa les gràfiques"));
    connect(m_desa, &QPushButton::clicked, this, [this] {
        if (m_accioDesa)
            m_accioDesa();
    });
    graella->addWidget(m_desa, 3, 1, Qt::AlignRight);
    // The tools, in the same row, left: the graphs keep their size while they are hidden. Their
    // panel is made the first time they are shown.
    m_eines = std::make_unique<EinesGrafiques>(ctx, m_grafiques);
    for (GraficaTemps *g : m_grafiques)
        g->posaEines(m_eines.get());
    m_botoEines = new QPushButton(QStringLiteral("Eines de les gràfiques"), this);
    m_botoEines->setCheckable(true);
    m_botoEines->setAccessibleName(QStringLiteral("Eines de les gràfiques"));
    posaConsell(m_botoEines,
        QStringLiteral("Mostra les eines per treballar amb les gràfiques: els eixos de cada "
                       "gràfica, l'esbós abans de la simulació, el pendent i l'àrea"));
    connect(m_botoEines, &QPushButton::toggled, this, [this](bool si) { mostraEines(si); });
    graella->addWidget(m_botoEines, 3, 0, Qt::AlignLeft);
    resize(900, 680);
    segueixZoom();
}

FinestraGrafiques::~FinestraGrafiques()
{
    // The graphs and the panel are deleted with the window, after the tools they point at.
    for (GraficaTemps *g : m_grafiques)
        g->posaEines(nullptr);
    delete m_panell;
}

void FinestraGrafiques::mostraEines(bool si)
{
    if (si && !m_panell) {
        m_panell = m_eines->panell(this);
        // As tall as its rows: the room a tall window has left goes to the graphs.
        m_panell->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        m_graella->addWidget(m_panell, 4, 0, 1, 2);
    }
    if (m_panell)
        m_panell->setVisible(si);
    // The panel's rows are taken from the graphs; and where the window reaches past the bottom
    // of the screen, it goes up and then is made shorter, so that the panel's last row, the
    // results, is seen.
    if (si && isVisible() && screen()) {
        const QRect pantalla = screen()->availableGeometry();
        int sobra = frameGeometry().bottom() - pantalla.bottom();
        const int amunt = std::clamp(frameGeometry().top() - pantalla.top(), 0, std::max(sobra, 0));
        if (amunt > 0) {
            move(x(), y() - amunt);
            sobra -= amunt;
        }
        if (sobra > 0)
            resize(width(), std::max(minimumSizeHint().height(), height() - sobra));
    }
    // A graph that had the focus gives it back to the button that hid the tools.
    if (!si
        && std::find(m_grafiques.begin(), m_grafiques.end(), focusWidget()) != m_grafiques.end())
        m_botoEines->setFocus();
    m_eines->activa(si);
}

std::array<std::pair<Eix, Eix>, 6> FinestraGrafiques::eixos() const
{
    return m_eines->eixos();
}

bool FinestraGrafiques::posaEixos(const std::array<std::pair<Eix, Eix>, 6> &e)
{
    return m_eines->posaEixos(e);
}

void FinestraGrafiques::onEixos(std::function<void(const std::array<std::pair<Eix, Eix>, 6> &)> f)
{
    m_eines->onEixos(std::move(f));
}

void FinestraGrafiques::posaDuradaEsbos(std::optional<double> s)
{
    m_eines->posaDuradaEsbos(s);
}

void FinestraGrafiques::posaObjectiu(std::optional<CorbaObjectiu> o)
{
    m_eines->posaObjectiu(std::move(o));
}

void FinestraGrafiques::segueixZoom()
{
    FinestraAuxiliar::segueixZoom();
    for (GraficaTemps *g : m_grafiques) {
        g->setMinimumSize(qRound(220 * factorZoom()), qRound(150 * factorZoom()));
        g->update();
    }
    if (m_eines)
        m_eines->segueixZoom();
}

void FinestraGrafiques::actualitza()
{
    m_eines->actualitza();
    const unsigned long versio = m_ctx.model.registre.versio();
    const bool marca = m_grafiques[0]->marcaTemps();
    if (versio == m_versio && marca == m_marca && (!marca || m_t == m_ctx.model.sim.t))
        return;
    m_versio = versio;
    m_marca = marca;
    m_t = m_ctx.model.sim.t;
    for (GraficaTemps *g : m_grafiques)
        g->update();
}

void FinestraGrafiques::pintaGrafica(
    QPainter &g, int k, const QRect &lloc, double zoom, double gruix, bool marca) const
{
    const Registre &r = m_ctx.model.registre;
    const auto [v, h] = m_grafiques[k]->eixos();
    const EscalaGrafica e = m_eines->escala(k);
    const QString titol = titolGrafica(v, h);
    const MargesGrafica m = margesGrafica(zoom, g.fontMetrics(), lloc, e.dos, titol);
    pintaFonsGrafica(g, lloc, m, e, titol, titolEix(h));
    m_eines->pintaSota(g, k, lloc, m, e, gruix);
    const bool registre = m_eines->mostraRegistre(k);
    if (registre)
        pintaCorbesGrafica(g, lloc, m, e, r, v, h, gruix);
    if (marca && registre && h == Eix::T)
        pintaMarcaGrafica(g, lloc, m, e, m_ctx.model.sim.t);
    m_eines->pintaSobre(g, k, lloc, m, e, gruix, false);
}

void FinestraGrafiques::pinta(QPainter &g, const QSize &mida, double gruix) const
{
    const bool marca = m_grafiques[0]->marcaTemps();
    const int ample = mida.width() / 2, alt = mida.height() / 3;
    g.fillRect(QRect(QPoint(0, 0), mida), Qt::white);
    for (int k = 0; k < 6; ++k) {
        const QRect lloc((k % 2) * ample, (k / 2) * alt, ample - 6, alt - 6);
        pintaGrafica(g, k, lloc, factorZoom(), gruix, marca);
    }
}

QSize FinestraGrafiques::midaImatge() const
{
    int baix = m_desa->height();
    if (m_panell && m_panell->isVisible())
        baix += m_panell->height() + std::max(0, m_graella->verticalSpacing());
    return { width(), height() - baix };
}

QByteArray FinestraGrafiques::png() const
{
    const QSize mida = midaImatge();
    const qreal dpr = devicePixelRatioF();
    QImage imatge(mida * dpr, QImage::Format_RGB32);
    imatge.setDevicePixelRatio(dpr);
    {
        QPainter g(&imatge);
        g.setFont(font());
        pinta(g, mida, 1);
    }
    QByteArray dades;
    QBuffer b(&dades);
    b.open(QIODevice::WriteOnly);
    const int dpm = qRound(96 * dpr / 0.0254);
    imatge.setDotsPerMeterX(dpm);
    imatge.setDotsPerMeterY(dpm);
    imatge.save(&b, "PNG");
    return dades;
}

QByteArray FinestraGrafiques::svg() const
{
    const QSize mida = midaImatge();
    QByteArray dades;
    QBuffer b(&dades);
    b.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&b);
    svg.setSize(mida);
    svg.setViewBox(QRect(QPoint(0, 0), mida));
    svg.setTitle(QStringLiteral("Gràfiques en funció del temps"));
    svg.setDescription(QStringLiteral("Velotrax"));
    {
        QPainter g(&svg);
        g.setFont(font());
        pinta(g, mida, 1);
    }
    return dades;
}
