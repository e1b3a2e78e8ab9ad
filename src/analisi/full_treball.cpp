// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "analisi/full_treball.h"

#include "analisi/grafiques.h"
#include "analisi/magnituds.h"
#include "analisi/taula.h"
#include "fisica/numeros.h"
#include "plot/dibuix.h"
#include "plot/eixos.h"
#include "toolkit/llenc_pintor.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Lengths on the page from millimetres, in the device's units.
class Pagina
{
public:
    // `dalt`: room kept at the top for a heading drawn on every page.
    explicit Pagina(QPagedPaintDevice &d, int dalt = 0)
        : m_d(d)
        , m_dalt(dalt)
    { }
    double mm(double v) const { return v * m_d.logicalDpiX() / 25.4; }
    // The printable area, from the device's page layout, less the heading's room.
    QRect area() const { return QRect(0, m_dalt, m_d.width(), m_d.height() - m_dalt); }
    QPagedPaintDevice &dispositiu() const { return m_d; }

private:
    QPagedPaintDevice &m_d;
    int m_dalt;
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

// The lines a text takes at a width, a line for each of its line breaks: broken between words,
// and a word longer than the width where it must, so that nothing passes the edge.
QStringList parteix(const QString &text, const QFont &font, const QPaintDevice &d, int ample)
{
    QStringList linies;
    QTextOption opcio;
    opcio.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraf : text.split(u'\n')) {
        if (paragraf.isEmpty()) {
            linies << QString();
            continue;
        }
        QTextLayout disposicio(paragraf, font, &d);
        disposicio.setTextOption(opcio);
        disposicio.beginLayout();
        for (QTextLine l = disposicio.createLine(); l.isValid(); l = disposicio.createLine()) {
            l.setLineWidth(ample);
            linies << paragraf.mid(l.textStart(), l.textLength());
        }
        disposicio.endLayout();
    }
    return linies;
}

// Lines of text from the top of a rectangle, each broken to its width; returns where the next
// line goes.
int escriuLinies(QPainter &g, const QRect &r, int y, const QStringList &linies)
{
    const QFontMetrics fm = g.fontMetrics();
    for (const QString &l : linies)
        for (const QString &tros : parteix(l, g.font(), *g.device(), r.width())) {
            g.drawText(r.left(), y + fm.ascent(), tros);
            y += fm.lineSpacing();
        }
    return y;
}

// A piece of a part that flows over pages (a line of text, a box, a row of a table): its height,
// and how it draws with its top at y.
struct Peca
{
    using Dibuix = std::function<void(QPainter &, const QRect &area, int y)>;
    Peca(int a, Dibuix d = {})
        : alt(a)
        , dibuixa(std::move(d))
    { }
    int alt = 0;
    Dibuix dibuixa;
    // A heading: on the page of the piece after it.
    bool ambSeguent = false;
    // A table's header, drawn again above a row that begins a page.
    const Peca *capcalera = nullptr;
};
// A page of a flowing part: each piece on it, with its top.
using PaginaFlux = std::vector<std::pair<const Peca *, int>>;

// The pieces laid one under another on as many pages as they need.
// The pieces laid from y on the first page (below what it already holds; none fits there, it
// stays empty) and from the top of every other.
std::vector<PaginaFlux> flueix(const std::vector<Peca> &peces, const QRect &area, int inici)
{
    std::vector<PaginaFlux> pagines(1);
    int y = inici;
    for (std::size_t n = 0; n < peces.size(); ++n) {
        const Peca &p = peces[n];
        // A heading goes with what follows it, up to the first piece that shows something.
        int cal = p.alt;
        for (std::size_t m = n + 1; p.ambSeguent && m < peces.size(); ++m) {
            cal += peces[m].alt;
            if (peces[m].dibuixa && !peces[m].ambSeguent)
                break;
        }
        if (y + cal > area.bottom() && (!pagines.back().empty() || y != area.top())) {
            pagines.emplace_back();
            y = area.top();
            if (p.capcalera) {
                pagines.back().emplace_back(p.capcalera, y);
                y += p.capcalera->alt;
            }
        }
        pagines.back().emplace_back(&p, y);
        y += p.alt;
    }
    return pagines;
}

std::vector<PaginaFlux> flueix(const std::vector<Peca> &peces, const QRect &area)
{
    return flueix(peces, area, area.top());
}

void dibuixaFlux(QPainter &g, const PaginaFlux &pagina, const QRect &area)
{
    for (const auto &[p, y] : pagina) {
        if (!p->dibuixa)
            continue;
        g.save();
        g.setPen(Qt::black);
        p->dibuixa(g, area, y);
        g.restore();
    }
}

// Room between pieces.
Peca espai(int alt)
{
    return Peca(alt);
}

// A text as lines of the width of the area, one piece each.
void afegeixText(std::vector<Peca> &peces, const QString &text, const QFont &lletraText,
    const QPaintDevice &d, int ample)
{
    const QFontMetrics fm(lletraText, &d);
    for (const QString &tros : parteix(text, lletraText, d, ample)) {
        if (tros.isEmpty()) {
            peces.push_back(espai(fm.lineSpacing()));
            continue;
        }
        peces.push_back({ fm.lineSpacing(), [tros, lletraText](QPainter &g, const QRect &a, int y) {
                             g.setFont(lletraText);
                             g.drawText(a.left(), y + g.fontMetrics().ascent(), tros);
                         } });
    }
}

// A heading of one or more lines, kept on the page of what follows it.
void afegeixTitol(std::vector<Peca> &peces, const QString &text, const QFont &lletraTitol,
    const QPaintDevice &d, int ample)
{
    const std::size_t primera = peces.size();
    afegeixText(peces, text, lletraTitol, d, ample);
    for (std::size_t n = primera; n < peces.size(); ++n)
        peces[n].ambSeguent = true;
}

// A little room beyond the plot's ends, for the numbers printed across them, and above its
// top, where the highest number of the y axis stands, m.
constexpr double voraGrafica = 8, voraDaltGrafica = 6;

// The world the page shows of the plot.
QRectF monGraficaFull(const Simulacio &s)
{
    return QRectF(QPointF(s.xEix - voraGrafica, s.yMax + voraDaltGrafica),
        QPointF(s.xMax + voraGrafica, s.yMin))
        .normalized();
}

// Where the plot stands on the page, its shape kept, within the rectangle; empty when the world
// has no size.
QRectF llocGrafica(const Simulacio &s, const QRect &dins)
{
    const QRectF normal = monGraficaFull(s);
    if (!(normal.width() > 0) || !(normal.height() > 0))
        return {};
    QSizeF mida(normal.width(), normal.height());
    mida.scale(dins.size(), Qt::KeepAspectRatio);
    return QRectF(dins.topLeft(), mida);
}

// The plot at the current time, cropped to the plot area (the axes' left end to the right
// edge, with room for the numbers across them), its shape kept, within the rectangle.
void dibuixaGrafica(
    QPainter &g, const Context &ctx, const QRect &dins, const Pagina &p, Avanc &avanc)
{
    const Model &m = ctx.model;
    const Simulacio &s = m.sim;
    const double vora = voraGrafica;
    const QRectF normal = monGraficaFull(s);
    const QRectF lloc = llocGrafica(s, dins);
    if (lloc.isEmpty())
        return;
    g.save();
    // One pixel of the screen's plot: its height over the world's, on paper.
    const double gruix = p.mm(0.2);
    LlencPintor llenc(g, QRectF(s.xEix - vora, s.yMin, normal.width(), normal.height()), lloc,
        ctx.llenc.ampladaMarcFinestra(), ctx.llenc.alcadaMarcFinestra(), gruix, lletra(8));
    // A long run's trace is most of the figures: about a mark per tick and object.
    llenc.posaAvanc(double(m.registre.mida()) * (s.dosObjectes ? 2 : 1) + 200,
        [&avanc](double part) { return avanc.avanca(part); });
    // The axes start where the window's scene would start them, from the window's frame, which
    // the page's surface reports: the model is only read.
    const Context pagina { ctx.model, ctx.c, llenc };
    DibuixaEscena(llenc, m, ctx.c, iniciEixos(pagina));
    // The markers it still holds, within the plot's clip.
    llenc.acaba();
    g.restore();
    g.setPen(QPen(Qt::gray, p.mm(0.2)));
    g.drawRect(lloc);
}

void dibuixaGrafiques(QPainter &g, const Context &ctx, const FullTreball &f, const QRect &dins,
    const Pagina &p, Avanc &avanc)
{
    g.setFont(lletra(8));
    const double zoom = p.mm(25.4) / 96; // the screen's pixel, on paper
    const int columnes = 2, files = 3;
    const int ample = dins.width() / columnes, alt = dins.height() / files;
    const bool marca = !ctx.model.registre.buit() && ctx.model.estat != EstatExecucio::EnMarxa;
    for (int k = 0; k < 6 && avanc.avanca(k / 6.0); ++k) {
        const QRect r(dins.left() + (k % 2) * ample, dins.top() + (k / 2) * alt, ample - p.mm(3),
            alt - p.mm(3));
        if (f.grafica) {
            f.grafica(g, k, r, zoom, p.mm(0.25), marca);
            continue;
        }
        const EscalaGrafica e = escalaGrafica(ctx.model.registre, k);
        const MargesGrafica m = margesGrafica(zoom, g.fontMetrics(), r, e.dos, k);
        pintaFonsGrafica(g, r, m, e, k);
        pintaCorbesGrafica(g, r, m, e, ctx.model.registre, k, p.mm(0.25));
        if (marca)
            pintaMarcaGrafica(g, r, m, e, ctx.model.sim.t);
    }
}

// The rectangle left for the plot on page 1, under the header and the parameters, measured as
// page 1 writes them.
QRect areaGraficaFull(const FullTreball &f, const Pagina &p)
{
    const QRect area = p.area();
    const QPaintDevice &d = p.dispositiu();
    int y = area.top() + QFontMetrics(lletra(16, true), &d).height() + int(p.mm(4));
    y += QFontMetrics(lletra(11), &d).height() + int(p.mm(5));
    const int linia = QFontMetrics(lletra(9), &d).lineSpacing();
    for (const QString &l : f.parametres)
        y += linia * int(parteix(l, lletra(9), d, area.width()).size());
    y += int(p.mm(4));
    return QRect(area.left(), y, area.width(), area.bottom() - y);
}

// Page 1: the header, the parameters and the plot.
void paginaGrafica(
    QPainter &g, const Context &ctx, const FullTreball &f, const Pagina &p, Avanc &avanc)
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
    const int finsNom = area.left() + area.width() * 65 / 100;
    // The student's name written on its line, when the program has it.
    if (!f.alumne.isEmpty()) {
        const int x = area.left() + fm.horizontalAdvance(nom) + int(p.mm(1));
        g.drawText(x, y + fm.ascent(),
            fm.elidedText(f.alumne, Qt::ElideRight, finsNom - int(p.mm(6)) - x));
    }
    g.setPen(QPen(Qt::black, p.mm(0.2)));
    g.drawLine(area.left() + fm.horizontalAdvance(nom), linia, finsNom - int(p.mm(5)), linia);
    g.drawText(finsNom, y + fm.ascent(), classe);
    g.drawLine(finsNom + fm.horizontalAdvance(classe), linia, area.right(), linia);
    y += fm.height() + int(p.mm(5));
    g.setFont(lletra(9));
    escriuLinies(g, area, y, f.parametres);
    dibuixaGrafica(g, ctx, areaGraficaFull(f, p), p, avanc);
}

// Page 2: the graphs.
void paginaGrafiques(
    QPainter &g, const Context &ctx, const FullTreball &f, const Pagina &p, Avanc &avanc)
{
    const QRect area = p.area();
    g.setPen(Qt::black);
    g.setFont(lletra(12, true));
    g.drawText(area.left(), area.top() + g.fontMetrics().ascent(),
        QStringLiteral("Gràfiques en funció del temps"));
    const int dalt = area.top() + g.fontMetrics().height() + int(p.mm(3));
    // What the tools say goes under the graphs, which leave it the room it needs (at most a
    // third of the page).
    int baix = area.bottom();
    QStringList linies;
    if (!f.resultatsGrafiques.isEmpty()) {
        g.setFont(lletra(9));
        for (const QString &r : f.resultatsGrafiques)
            linies << parteix(r, g.font(), *g.device(), area.width());
        const int alt = std::min<int>(
            int(linies.size()) * g.fontMetrics().lineSpacing(), (area.bottom() - dalt) / 3);
        baix -= alt + int(p.mm(2));
    }
    dibuixaGrafiques(g, ctx, f, QRect(area.left(), dalt, area.width(), baix - dalt), p, avanc);
    if (!linies.isEmpty()) {
        g.setPen(Qt::black);
        g.setFont(lletra(9));
        g.save();
        g.setClipRect(QRect(area.left(), baix, area.width(), area.bottom() - baix + 1));
        escriuLinies(g, QRect(area.left(), baix, area.width(), area.bottom() - baix),
            baix + int(p.mm(2)), linies);
        g.restore();
    }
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

// The teacher's notes, with room to answer: as many pages as the text needs, the ruled lines
// filling the last.
std::vector<Peca> pecesNotes(const FullTreball &f, const Pagina &p)
{
    const QPaintDevice &d = p.dispositiu();
    const int ample = p.area().width();
    std::vector<Peca> peces;
    afegeixTitol(peces, f.notesTitol.isEmpty() ? QStringLiteral("Notes de la lliçó") : f.notesTitol,
        lletra(12, true), d, ample);
    peces.push_back(espai(int(p.mm(2))));
    afegeixText(peces, f.notesText, lletra(10), d, ample);
    peces.push_back(espai(int(p.mm(6))));
    // The ruled lines fill the rest of the last page, which has room for three at least.
    peces.push_back({ int(p.mm(24)), [p](QPainter &g, const QRect &a, int y) {
                         g.setPen(QPen(Qt::gray, p.mm(0.2)));
                         for (int l = y + int(p.mm(8)); l < a.bottom(); l += int(p.mm(8)))
                             g.drawLine(a.left(), l, a.right(), l);
                     } });
    return peces;
}

// A table whose columns share the width by what they hold, each cell's text broken to its
// column; the header again at the top of each page it runs onto.
void afegeixTaula(std::vector<Peca> &peces, std::vector<std::unique_ptr<Peca>> &capcaleres,
    const QStringList &titols, const QList<QStringList> &files, const Pagina &p)
{
    const QPaintDevice &d = p.dispositiu();
    const QRect area = p.area();
    const QFont normal = lletra(9), negreta = lletra(9, true);
    const QFontMetrics fn(normal, &d), fb(negreta, &d);
    const int marge = int(p.mm(1.5));
    const std::size_t columnes = std::size_t(titols.size());
    // A title may take two lines; a cell's number or word would rather keep to one.
    std::vector<double> natural(columnes, 1.0);
    for (std::size_t c = 0; c < columnes; ++c) {
        natural[c] = std::max(
            natural[c], double(fb.horizontalAdvance(titols[qsizetype(c)]) / 2 + 2 * marge));
        for (const QStringList &fila : files)
            natural[c] = std::max(
                natural[c], double(fn.horizontalAdvance(fila.value(qsizetype(c))) + 2 * marge));
    }
    double total = 0;
    for (double v : natural)
        total += v;
    auto ample = std::make_shared<std::vector<int>>(columnes, 0);
    for (std::size_t c = 0; c < columnes; ++c)
        (*ample)[c] = int(natural[c] * area.width() / total);
    const auto fila = [&p, &d, ample, marge](const QStringList &cel, const QFont &font, bool fons) {
        // Each cell's lines, and the row as tall as its tallest cell.
        std::vector<QStringList> linies;
        std::size_t mesLlarga = 1;
        for (std::size_t c = 0; c < ample->size(); ++c) {
            linies.push_back(parteix(cel.value(qsizetype(c)), font, d, (*ample)[c] - 2 * marge));
            mesLlarga = std::max(mesLlarga, std::size_t(linies.back().size()));
        }
        const int alt = int(mesLlarga) * QFontMetrics(font, &d).lineSpacing() + 2 * marge;
        return Peca(
            alt, [p, ample, marge, linies, font, fons, alt](QPainter &g, const QRect &a, int y) {
                g.setFont(font);
                const QFontMetrics fm = g.fontMetrics();
                int x = a.left();
                for (std::size_t c = 0; c < ample->size(); ++c) {
                    const QRect r(x, y, (*ample)[c], alt);
                    if (fons)
                        g.fillRect(r, QColor(235, 235, 235));
                    g.setPen(QPen(Qt::gray, p.mm(0.2)));
                    g.drawRect(r);
                    g.setPen(Qt::black);
                    int ly = y + marge;
                    for (const QString &l : linies[c]) {
                        g.drawText(x + marge, ly + fm.ascent(), l);
                        ly += fm.lineSpacing();
                    }
                    x += (*ample)[c];
                }
            });
    };
    capcaleres.push_back(std::make_unique<Peca>(fila(titols, negreta, true)));
    const Peca *capcalera = capcaleres.back().get();
    peces.push_back(*capcalera);
    peces.back().ambSeguent = true;
    for (const QStringList &f : files) {
        peces.push_back(fila(f, normal, false));
        peces.back().capcalera = capcalera;
    }
}

// The challenge: the question, what it asks, a box for the student's prediction and reasoning,
// the attempts and the last result.
std::vector<Peca> pecesRepte(
    const RepteFullTreball &r, const Pagina &p, std::vector<std::unique_ptr<Peca>> &capcaleres)
{
    const QPaintDevice &d = p.dispositiu();
    const int ample = p.area().width();
    std::vector<Peca> peces;
    afegeixTitol(peces, QStringLiteral("Repte"), lletra(12, true), d, ample);
    peces.push_back(espai(int(p.mm(2))));
    afegeixText(peces, r.pregunta, lletra(11, true), d, ample);
    peces.push_back(espai(int(p.mm(2))));
    afegeixText(peces, r.objectiu, lletra(10), d, ample);
    peces.push_back(espai(int(p.mm(5))));
    afegeixTitol(peces, r.caixa, lletra(10, true), d, ample);
    peces.push_back(
        { int(p.mm(50)), [p](QPainter &g, const QRect &a, int y) {
             const QRect caixa(a.left(), y + int(p.mm(1)), a.width(), int(p.mm(48)));
             g.setPen(QPen(QColor(190, 190, 190), p.mm(0.2)));
             for (int l = caixa.top() + int(p.mm(8)); l < caixa.bottom(); l += int(p.mm(8)))
                 g.drawLine(caixa.left() + int(p.mm(2)), l, caixa.right() - int(p.mm(2)), l);
             g.setPen(QPen(Qt::black, p.mm(0.3)));
             g.drawRect(caixa);
         } });
    peces.push_back(espai(int(p.mm(5))));
    afegeixTitol(peces, QStringLiteral("Intents"), lletra(11, true), d, ample);
    peces.push_back(espai(int(p.mm(1))));
    if (r.intents.isEmpty())
        afegeixText(peces, QStringLiteral("Encara no hi ha cap intent."), lletra(10), d, ample);
    else
        afegeixTaula(peces, capcaleres, r.capcalera, r.intents, p);
    if (!r.resultat.isEmpty()) {
        peces.push_back(espai(int(p.mm(5))));
        afegeixTitol(
            peces, QStringLiteral("Resultat de l'últim intent"), lletra(11, true), d, ample);
        peces.push_back(espai(int(p.mm(1))));
        afegeixText(peces, r.resultat, lletra(10), d, ample);
    }
    return peces;
}

// With a student's name, every page after the first says whose it is, above a thin line.
void capcaleraAlumne(QPainter &g, const FullTreball &f, const Pagina &p)
{
    const QRect area(0, 0, p.dispositiu().width(), p.dispositiu().height());
    g.save();
    g.setFont(lletra(9));
    g.setPen(Qt::black);
    const QFontMetrics fm = g.fontMetrics();
    const int y = area.top() + fm.ascent();
    const QString nom = fm.elidedText(f.alumne, Qt::ElideRight, area.width() / 2);
    g.drawText(area.right() - fm.horizontalAdvance(nom), y, nom);
    g.drawText(
        area.left(), y, fm.elidedText(f.titol, Qt::ElideRight, area.width() / 2 - int(p.mm(5))));
    g.setPen(QPen(Qt::gray, p.mm(0.2)));
    const int linia = area.top() + fm.height() + int(p.mm(1));
    g.drawLine(area.left(), linia, area.right(), linia);
    g.restore();
}

} // namespace

QPageSize paperLocal()
{
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
            ? QPageSize::Letter
            : QPageSize::A4);
}

int dibuixaFullTreball(QPagedPaintDevice &dispositiu, const Context &ctx, const FullTreball &f,
    const Tiratge &tiratge, const ProgresFull &progres)
{
    const Pagina primera(dispositiu);
    // With a student's name, the pages after the first keep room for it at their top.
    const int dalt = f.alumne.isEmpty()
        ? 0
        : QFontMetrics(lletra(9), &dispositiu).height() + int(primera.mm(4));
    const Pagina p(dispositiu, dalt);
    Avanc avanc(progres);
    const Registre &r = ctx.model.registre;
    // Each page drawn by a function of its own, from a painter as it begins: any of them may
    // be printed alone, or again for a copy.
    std::vector<std::function<void(QPainter &)>> pagines;
    std::vector<std::unique_ptr<Peca>> capcaleres;
    std::vector<Peca> repte;
    std::vector<PaginaFlux> fluxRepte;
    if (f.repte) {
        // The challenge begins on page 1, under the plot, where there is room for its start.
        repte = pecesRepte(*f.repte, p, capcaleres);
        const QRectF grafica = llocGrafica(ctx.model.sim, areaGraficaFull(f, primera));
        const int sota = grafica.isEmpty() ? p.area().bottom() + 1
                                           : int(std::ceil(grafica.bottom())) + int(p.mm(8));
        fluxRepte = flueix(repte, p.area(), std::min(sota, p.area().bottom() + 1));
    }
    pagines.push_back([&](QPainter &g) {
        paginaGrafica(g, ctx, f, primera, avanc);
        if (!fluxRepte.empty())
            dibuixaFlux(g, fluxRepte.front(), p.area());
    });
    for (std::size_t k = 1; k < fluxRepte.size(); ++k)
        pagines.push_back([&, pf = &fluxRepte[k]](QPainter &g) { dibuixaFlux(g, *pf, p.area()); });
    if (f.grafiques)
        pagines.push_back([&](QPainter &g) { paginaGrafiques(g, ctx, f, p, avanc); });
    std::optional<Taula> taula;
    if (f.taula && !r.buit()) {
        taula = disposaTaula(r, dispositiu, p.area());
        const std::size_t perPagina = std::size_t(taula->filesPagina) * taula->cada;
        for (std::size_t n = 0; n < r.mida(); n += perPagina)
            pagines.push_back([&, n](QPainter &g) { paginaTaula(g, r, *taula, p, n); });
    }
    std::vector<Peca> notes;
    std::vector<PaginaFlux> fluxNotes;
    if (!f.notesText.isEmpty() || !f.notesTitol.isEmpty()) {
        notes = pecesNotes(f, p);
        fluxNotes = flueix(notes, p.area());
        for (const PaginaFlux &pf : fluxNotes)
            pagines.push_back([&, pf = &pf](QPainter &g) { dibuixaFlux(g, *pf, p.area()); });
    }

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
        if (dalt > 0 && ordre[i] > 1)
            capcaleraAlumne(g, f, p);
        pagines[std::size_t(ordre[i] - 1)](g);
        g.restore();
    }
    g.end();
    if (!avanc.aturat())
        avanc.pagina(ordre.size());
    return total;
}

QByteArray pdfFullTreball(const Context &ctx, const FullTreball &f, const ProgresFull &progres)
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
