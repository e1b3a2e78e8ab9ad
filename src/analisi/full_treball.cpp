// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "analisi/full_treball.h"

#include "analisi/grafiques.h"
#include "analisi/magnituds.h"
#include "analisi/taula.h"
#include "plot/dibuix.h"
#include "toolkit/llenc_pintor.h"
#include "toolkit/numeros.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Lengths on the page from millimetres, in the device's units.
class Pagina
{
public:
    explicit Pagina(QPagedPaintDevice &d)
        : m_d(d)
    { }
    double mm(double v) const { return v * m_d.logicalDpiX() / 25.4; }
    // The printable area, from the device's page layout.
    QRect area() const { return QRect(0, 0, m_d.width(), m_d.height()); }

private:
    QPagedPaintDevice &m_d;
};

// How far the worksheet's drawing has gone: its pages in turn, each an equal part of the whole,
// and within a page what its own drawing says. Once told to stop, it stays stopped.
class Avanc
{
public:
    explicit Avanc(const ProgresFull &f)
        : m_f(f)
    { }
    void posaPagines(std::size_t n) { m_pagines = std::max<std::size_t>(1, n); }
    // The k-th page drawn (from 0) begins; whether to go on.
    bool pagina(std::size_t k)
    {
        m_pagina = k;
        return avanca(0);
    }
    // A part of the page being drawn is done; whether to go on.
    bool avanca(double part)
    {
        if (!m_aturat && m_f)
            m_aturat = !m_f((double(m_pagina) + std::clamp(part, 0.0, 1.0)) / double(m_pagines));
        return !m_aturat;
    }
    bool aturat() const { return m_aturat; }

private:
    const ProgresFull &m_f;
    std::size_t m_pagines = 1, m_pagina = 0;
    bool m_aturat = false;
};

QFont lletra(double punts, bool negreta = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(punts);
    f.setBold(negreta);
    return f;
}

// Lines of text from the top of a rectangle; returns where the next line goes.
int escriuLinies(QPainter &g, const QRect &r, int y, const QStringList &linies)
{
    const QFontMetrics fm = g.fontMetrics();
    for (const QString &l : linies) {
        const QRect lloc(r.left(), y, r.width(), r.bottom() - y);
        const QRect ocupat = fm.boundingRect(lloc, Qt::TextWordWrap, l);
        g.drawText(lloc, Qt::TextWordWrap, l);
        y += std::max(ocupat.height(), fm.lineSpacing());
    }
    return y;
}

// The plot at the current time, cropped to the plot area (the axes' left end to the right
// edge, with room for the numbers across them), its shape kept, within the rectangle.
void dibuixaGrafica(QPainter &g, Context &ctx, const QRect &dins, const Pagina &p, Avanc &avanc)
{
    const Simulacio &s = ctx.model.sim;
    // A little room beyond the plot's ends, for the numbers printed across them.
    const double vora = 8;
    const QRectF mon(QPointF(s.xEix - vora, s.yMax), QPointF(s.xMax + vora, s.yMin));
    const QRectF normal = mon.normalized();
    if (!(normal.width() > 0) || !(normal.height() > 0))
        return;
    QSizeF mida(normal.width(), normal.height());
    mida.scale(dins.size(), Qt::KeepAspectRatio);
    const QRectF lloc(dins.topLeft(), mida);
    g.save();
    // One pixel of the screen's plot: its height over the world's, on paper.
    const double gruix = p.mm(0.2);
    LlencPintor llenc(g, QRectF(s.xEix - vora, s.yMin, normal.width(), normal.height()), lloc,
        ctx.llenc.ampladaMarcFinestra(), ctx.llenc.alcadaMarcFinestra(), gruix, lletra(8));
    // A long run's trace is most of the figures: about a mark per tick and object.
    llenc.posaAvanc(double(ctx.model.registre.mida()) * (s.dosObjectes ? 2 : 1) + 200,
        [&avanc](double part) { return avanc.avanca(part); });
    Context pagina { ctx.model, ctx.c, llenc };
    // The scene's drawing sets where the axes start, from the window's frame: the same place,
    // kept as it was.
    const float xEix = s.xEix;
    DibuixaEscena(pagina);
    ctx.model.sim.xEix = xEix;
    g.restore();
    g.setPen(QPen(Qt::gray, p.mm(0.2)));
    g.drawRect(lloc);
}

void dibuixaGrafiques(
    QPainter &g, const Context &ctx, const QRect &dins, const Pagina &p, Avanc &avanc)
{
    g.setFont(lletra(8));
    const double zoom = p.mm(25.4) / 96; // the screen's pixel, on paper
    const int columnes = 2, files = 3;
    const int ample = dins.width() / columnes, alt = dins.height() / files;
    const bool marca = !ctx.model.registre.buit() && ctx.model.estat != EstatExecucio::EnMarxa;
    for (int k = 0; k < 6 && avanc.avanca(k / 6.0); ++k) {
        const QRect r(dins.left() + (k % 2) * ample, dins.top() + (k / 2) * alt, ample - p.mm(3),
            alt - p.mm(3));
        const EscalaGrafica e = escalaGrafica(ctx.model.registre, k);
        const MargesGrafica m = margesGrafica(zoom, g.fontMetrics(), r, e.dos, k);
        pintaFonsGrafica(g, r, m, e, k);
        pintaCorbesGrafica(g, r, m, e, ctx.model.registre, k, p.mm(0.25));
        if (marca)
            pintaMarcaGrafica(g, r, m, e, ctx.model.sim.t);
    }
}

// Page 1: the header, the parameters and the plot.
void paginaGrafica(QPainter &g, Context &ctx, const FullTreball &f, const Pagina &p, Avanc &avanc)
{
    const QRect area = p.area();
    g.setFont(lletra(16, true));
    const int altTitol = g.fontMetrics().height();
    g.drawText(QRect(area.left(), area.top(), area.width(), altTitol), Qt::AlignLeft, f.titol);
    g.setFont(lletra(10));
    g.drawText(QRect(area.left(), area.top(), area.width(), altTitol),
        Qt::AlignRight | Qt::AlignVCenter,
        QLocale(QLocale::Catalan, QLocale::Spain).toString(f.data, QStringLiteral("d/M/yyyy")));
    int y = area.top() + altTitol + int(p.mm(4));
    g.setFont(lletra(11));
    const QString nom = QStringLiteral("Nom: ");
    const QString classe = QStringLiteral("Classe: ");
    const QFontMetrics fm = g.fontMetrics();
    g.drawText(area.left(), y + fm.ascent(), nom);
    const int linia = y + fm.ascent() + int(p.mm(0.8));
    g.setPen(QPen(Qt::black, p.mm(0.2)));
    const int finsNom = area.left() + area.width() * 65 / 100;
    g.drawLine(area.left() + fm.horizontalAdvance(nom), linia, finsNom - int(p.mm(5)), linia);
    g.drawText(finsNom, y + fm.ascent(), classe);
    g.drawLine(finsNom + fm.horizontalAdvance(classe), linia, area.right(), linia);
    y += fm.height() + int(p.mm(5));
    g.setFont(lletra(9));
    y = escriuLinies(g, area, y, f.parametres) + int(p.mm(4));
    dibuixaGrafica(g, ctx, QRect(area.left(), y, area.width(), area.bottom() - y), p, avanc);
}

// Page 2: the graphs.
void paginaGrafiques(QPainter &g, const Context &ctx, const Pagina &p, Avanc &avanc)
{
    const QRect area = p.area();
    g.setPen(Qt::black);
    g.setFont(lletra(12, true));
    g.drawText(area.left(), area.top() + g.fontMetrics().ascent(),
        QStringLiteral("Gràfiques en funció del temps"));
    const int dalt = area.top() + g.fontMetrics().height() + int(p.mm(3));
    dibuixaGrafiques(
        g, ctx, QRect(area.left(), dalt, area.width(), area.bottom() - dalt), p, avanc);
}

// The table: every row when they fit two pages, else every n-th.
struct Taula
{
    int altFila, altCapcalera, filesPagina;
    std::size_t cada;
    bool dos;
    int columnes, ampleColumna;
    QStringList titols;
    int dt;
};

Taula disposaTaula(const Registre &r, const QPaintDevice &d, const QRect &area)
{
    Taula t;
    const QFontMetrics ft(lletra(8), &d);
    t.altFila = ft.lineSpacing();
    t.altCapcalera = ft.height() * 3;
    t.filesPagina = std::max(1, (area.height() - t.altCapcalera) / t.altFila);
    const std::size_t cap = std::size_t(t.filesPagina) * 2;
    t.cada = (r.mida() + cap - 1) / cap;
    t.dos = false;
    for (std::size_t n = 0; n < r.mida() && !t.dos; ++n)
        t.dos = r[n].dosObjectes;
    t.columnes = 1 + 6 * (t.dos ? 2 : 1);
    t.ampleColumna = area.width() / t.columnes;
    t.titols = QStringList { QStringLiteral("t (s)") };
    for (int i = 1; i <= (t.dos ? 2 : 1); ++i)
        for (int k = 0; k < 6; ++k)
            t.titols << capcalera(k, i);
    t.dt = decimalsPas(r);
    return t;
}

// A page of the table, from row n.
void paginaTaula(QPainter &g, const Registre &r, const Taula &t, const Pagina &p, std::size_t n)
{
    const QRect area = p.area();
    g.setPen(Qt::black);
    g.setFont(lletra(12, true));
    QString titol = QStringLiteral("Taula de dades");
    if (t.cada > 1)
        titol += QStringLiteral(" (una fila de cada %1)").arg(t.cada);
    g.drawText(area.left(), area.top() + g.fontMetrics().ascent(), titol);
    int fy = area.top() + t.altCapcalera - t.altFila;
    g.setFont(lletra(8, true));
    for (int c = 0; c < t.columnes; ++c)
        g.drawText(QRect(area.left() + c * t.ampleColumna, fy, t.ampleColumna - 4, t.altFila),
            Qt::AlignRight, t.titols[c]);
    g.setFont(lletra(8));
    fy += t.altFila;
    for (int fila = 0; fila < t.filesPagina && n < r.mida(); ++fila, n += t.cada) {
        const Mostra &m = r[n];
        QStringList camps { formata(m.t, decimalsFila(m, t.dt)) };
        for (int i = 0; i < (t.dos ? 2 : 1); ++i)
            for (int k = 0; k < 6; ++k)
                camps << (m.te(i) ? formataLlegible(m.objectes[i][k], t.dt + 2) : QString());
        for (int c = 0; c < t.columnes; ++c)
            g.drawText(QRect(area.left() + c * t.ampleColumna, fy, t.ampleColumna - 4, t.altFila),
                Qt::AlignRight, camps[c]);
        fy += t.altFila;
    }
}

// The teacher's notes, with room to answer.
void paginaNotes(QPainter &g, const FullTreball &f, const Pagina &p)
{
    const QRect area = p.area();
    g.setPen(Qt::black);
    g.setFont(lletra(12, true));
    int ny = escriuLinies(g, area, area.top(),
        { f.notesTitol.isEmpty() ? QStringLiteral("Notes de la lliçó") : f.notesTitol });
    g.setFont(lletra(10));
    ny = escriuLinies(g, area, ny + int(p.mm(2)), f.notesText.split(u'\n')) + int(p.mm(6));
    g.setPen(QPen(Qt::gray, p.mm(0.2)));
    for (int l = ny + int(p.mm(8)); l < area.bottom(); l += int(p.mm(8)))
        g.drawLine(area.left(), l, area.right(), l);
}

} // namespace

QPageSize paperLocal()
{
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
            ? QPageSize::Letter
            : QPageSize::A4);
}

int dibuixaFullTreball(QPagedPaintDevice &dispositiu, Context &ctx, const FullTreball &f,
    const Tiratge &tiratge, const ProgresFull &progres)
{
    const Pagina p(dispositiu);
    Avanc avanc(progres);
    const Registre &r = ctx.model.registre;
    // Each page drawn by a function of its own, from a painter as it begins: any of them may
    // be printed alone, or again for a copy.
    std::vector<std::function<void(QPainter &)>> pagines;
    pagines.push_back([&](QPainter &g) { paginaGrafica(g, ctx, f, p, avanc); });
    pagines.push_back([&](QPainter &g) { paginaGrafiques(g, ctx, p, avanc); });
    std::optional<Taula> taula;
    if (!r.buit()) {
        taula = disposaTaula(r, dispositiu, p.area());
        const std::size_t perPagina = std::size_t(taula->filesPagina) * taula->cada;
        for (std::size_t n = 0; n < r.mida(); n += perPagina)
            pagines.push_back([&, n](QPainter &g) { paginaTaula(g, r, *taula, p, n); });
    }
    if (!f.notesText.isEmpty() || !f.notesTitol.isEmpty())
        pagines.push_back([&](QPainter &g) { paginaNotes(g, f, p); });

    const int total = int(pagines.size());
    std::vector<int> triades;
    for (int k = 1; k <= total; ++k)
        if (tiratge.pagines.isEmpty() || tiratge.pagines.contains(k))
            triades.push_back(k);
    std::vector<int> ordre;
    const int copies = std::max(1, tiratge.copies);
    if (tiratge.ordenades) {
        for (int c = 0; c < copies; ++c)
            ordre.insert(ordre.end(), triades.begin(), triades.end());
    } else {
        for (int k : triades)
            ordre.insert(ordre.end(), std::size_t(copies), k);
    }
    // Nothing in the range: no page at all, not a blank one.
    if (ordre.empty())
        return total;
    avanc.posaPagines(ordre.size());
    QPainter g(&dispositiu);
    for (std::size_t i = 0; i < ordre.size() && avanc.pagina(i); ++i) {
        if (i > 0)
            dispositiu.newPage();
        g.save();
        pagines[std::size_t(ordre[i] - 1)](g);
        g.restore();
    }
    g.end();
    if (!avanc.aturat())
        avanc.pagina(ordre.size());
    return total;
}

QByteArray pdfFullTreball(Context &ctx, const FullTreball &f, const ProgresFull &progres)
{
    QByteArray dades;
    QBuffer b(&dades);
    b.open(QIODevice::WriteOnly);
    QPdfWriter w(&b);
    w.setPageSize(paperLocal());
    w.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    w.setResolution(300);
    w.setTitle(f.titol);
    w.setCreator(QStringLiteral("Velotrax"));
    bool aturat = false;
    dibuixaFullTreball(w, ctx, f, {}, [&](double fet) {
        aturat = progres && !progres(fet);
        return !aturat;
    });
    return aturat ? QByteArray() : dades;
}
