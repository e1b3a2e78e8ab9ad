// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "analisi/grafiques.h"

#include "analisi/magnituds.h"
#include "run/estats.h"
#include "toolkit/fonts.h"

#include <QBuffer>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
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
int filesLlegenda(const QFontMetrics &fm, int ampleArea, bool dos, int k)
{
    const int n = dos ? 2 : 1;
    int llegenda = finalLlegenda + (n - 1) * entreEntrades;
    for (int i = 0; i < n; ++i)
        llegenda += ampleEntrada(fm, i);
    // Within the frame's width, from its right edge, and a letter clear of the title.
    const int titol = fm.horizontalAdvance(titolGrafica(k));
    if (titol + fm.averageCharWidth() + llegenda < ampleArea)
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
    MargesGrafica m = margesGrafica(zoom);
    if (const int files = filesLlegenda(fm, r.width() - m.esquerra - m.dreta, dos, k))
        m.dalt = std::max(m.dalt, iniciLlegenda(fm, m.filaTitol) + files * (fm.height() + 2) + 4);
    return m;
}

TextosGrafica textosGrafica(
    const QFontMetrics &fm, const QRect &r, const MargesGrafica &m, bool dos, int k)
{
    TextosGrafica t;
    const QRect area = areaGrafica(r, m);
    const int alt = fm.height();
    // As the title and the time axis's name are drawn: the title left and halfway down its row,
    // the name at the bottom right.
    t.titol = QRect(area.left(), r.top() + 2 + (m.filaTitol - 4 - alt) / 2,
        fm.horizontalAdvance(titolGrafica(k)), alt);
    const int ampleTemps = fm.horizontalAdvance(QStringLiteral("t (s)"));
    t.temps = QRect(area.right() + 1 - ampleTemps, r.bottom() - alt, ampleTemps, alt);
    // The legend at the frame's right: on the title's row (its names' baseline 7 pixels above
    // the frame), or on rows of its own below the title's, when the margins made room for them.
    const int files = m.dalt > m.filaTitol ? filesLlegenda(fm, area.width(), dos, k) : 0;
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
    if (!std::isfinite(v0))
        v0 = -1, v1 = 1;
    if (!(v1 > v0))
        v0 -= std::max(1.0, std::abs(v0) * 1e-6), v1 += std::max(1.0, std::abs(v1) * 1e-6);
    const double marge = (v1 - v0) * 0.05;
    if (std::isfinite(marge))
        v0 -= marge, v1 += marge;
    // The ranges reach out to whole divisions: they change only now and then as the run goes
    // on, and the axes drawn for them can be kept. A span that whole divisions cannot hold
    // stays as it is.
    const auto arrodoneix = [](double a, double b, double &r0, double &r1) {
        const double pas = pasDivisio(b - a);
        const double c0 = std::floor(a / pas) * pas, c1 = std::ceil(b / pas) * pas;
        if (std::isfinite(c0) && std::isfinite(c1) && c1 > c0)
            r0 = c0, r1 = c1;
        else
            r0 = a, r1 = b;
    };
    arrodoneix(t0, t1, e.t0, e.t1);
    arrodoneix(v0, v1, e.v0, e.v1);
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
        Qt::AlignLeft | Qt::AlignVCenter, titolGrafica(k));
    text(g, QRect(area.left(), r.bottom() - fm.height(), area.width(), fm.height()), Qt::AlignRight,
        QStringLiteral("t (s)"));

    // The legend: each object's line, then its name.
    const TextosGrafica t = textosGrafica(fm, r, m, e.dos, k);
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

void pintaCorbesGrafica(QPainter &g, const QRect &r, const MargesGrafica &m, const EscalaGrafica &e,
    const Registre &reg, int k, double gruix)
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
            QPointF p = puntGrafica(area, e, mostra.t, mostra.objectes[i][k]);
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

GraficaTemps::GraficaTemps(const Context &ctx, int magnitud, QWidget *pare)
    : QWidget(pare)
    , m_ctx(ctx)
    , m_k(magnitud)
{
    setMinimumSize(220, 150);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Gràfica de %1 (%2) en funció del temps")
                          .arg(QString::fromUtf16(magnituds[magnitud].nom),
                              QString::fromUtf16(magnituds[magnitud].unitat)));
}

bool GraficaTemps::marcaTemps() const
{
    return !m_ctx.model.registre.buit() && m_ctx.model.estat != EstatExecucio::EnMarxa;
}

QPointF GraficaTemps::aPixel(double t, double v) const
{
    const MargesGrafica m = margesGrafica(factorZoom(), fontMetrics(), rect(), m_escala.dos, m_k);
    return puntGrafica(areaGrafica(rect(), m), m_escala, t, v);
}

void GraficaTemps::paintEvent(QPaintEvent *)
{
    m_escala = escalaGrafica(m_ctx.model.registre, m_k);
    const MargesGrafica m = margesGrafica(factorZoom(), fontMetrics(), rect(), m_escala.dos, m_k);
    QPainter g(this);
    const QRect area = areaGrafica(rect(), m);
    if (area.width() < 10 || area.height() < 10) {
        g.fillRect(rect(), Qt::white);
        return;
    }
    // The axes, numbers and legend are drawn again only when their scale, size or objects
    // change; in between they are one copied picture.
    const Fons clau { size(), devicePixelRatioF(), m_escala, font() };
    if (!(clau == m_clauFons)) {
        m_fons = QPixmap(size() * devicePixelRatioF());
        m_fons.setDevicePixelRatio(devicePixelRatioF());
        QPainter f(&m_fons);
        f.setFont(font());
        pintaFonsGrafica(f, rect(), m, m_escala, m_k);
        m_clauFons = clau;
    }
    g.drawPixmap(0, 0, m_fons);
    pintaCorbesGrafica(g, rect(), m, m_escala, m_ctx.model.registre, m_k, 1);
    if (marcaTemps())
        pintaMarcaGrafica(g, rect(), m, m_escala, m_ctx.model.sim.t);
}

FinestraGrafiques::FinestraGrafiques(const Context &ctx, QWidget *pare)
    : FinestraAuxiliar(pare, QStringLiteral("Velotrax: gràfiques en funció del temps"), true)
    , m_ctx(ctx)
{
    setAccessibleName(QStringLiteral("Gràfiques en funció del temps"));
    auto *graella = new QGridLayout(this);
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
    resize(900, 680);
    segueixZoom();
}

void FinestraGrafiques::segueixZoom()
{
    FinestraAuxiliar::segueixZoom();
    for (GraficaTemps *g : m_grafiques) {
        g->setMinimumSize(qRound(220 * factorZoom()), qRound(150 * factorZoom()));
        g->update();
    }
}

void FinestraGrafiques::actualitza()
{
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

void FinestraGrafiques::pinta(QPainter &g, const QSize &mida, double gruix) const
{
    const Registre &r = m_ctx.model.registre;
    const bool marca = m_grafiques[0]->marcaTemps();
    const int ample = mida.width() / 2, alt = mida.height() / 3;
    g.fillRect(QRect(QPoint(0, 0), mida), Qt::white);
    for (int k = 0; k < 6; ++k) {
        const QRect lloc((k % 2) * ample, (k / 2) * alt, ample - 6, alt - 6);
        const EscalaGrafica e = escalaGrafica(r, k);
        const MargesGrafica m = margesGrafica(factorZoom(), g.fontMetrics(), lloc, e.dos, k);
        pintaFonsGrafica(g, lloc, m, e, k);
        pintaCorbesGrafica(g, lloc, m, e, r, k, gruix);
        if (marca)
            pintaMarcaGrafica(g, lloc, m, e, m_ctx.model.sim.t);
    }
}

QByteArray FinestraGrafiques::png() const
{
    const QSize mida(width(), height() - m_desa->height());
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
    const QSize mida(width(), height() - m_desa->height());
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
