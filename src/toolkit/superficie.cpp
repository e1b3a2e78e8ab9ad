// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/superficie.h"

#include "sim/estat.h"
#include "toolkit/fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A pen DrawWidth logical pixels wide: a cosmetic pen's width is in device pixels, hence the
// ratio.
QPen ploma(Color c, int amplada, qreal dpr)
{
    QPen p(qcolor(c), amplada * dpr);
    p.setCosmetic(true);
    return p;
}

// How far beyond the visible picture (in pixels) a figure may reach before it is clipped;
// clipping happens in double precision, before Qt sees a coordinate.
constexpr double marge = 64;

// Liang-Barsky clipping of the segment p-q to the rectangle r; false when nothing is left.
bool retalla(QPointF &p, QPointF &q, const QRectF &r)
{
    double t0 = 0, t1 = 1;
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    const double pp[4] = { -dx, dx, -dy, dy };
    const double qq[4]
        = { p.x() - r.left(), r.right() - p.x(), p.y() - r.top(), r.bottom() - p.y() };
    for (int i = 0; i < 4; ++i) {
        if (pp[i] == 0) {
            if (qq[i] < 0)
                return false;
            continue;
        }
        const double u = qq[i] / pp[i];
        if (pp[i] < 0) {
            if (u > t1)
                return false;
            if (u > t0)
                t0 = u;
        } else {
            if (u < t0)
                return false;
            if (u < t1)
                t1 = u;
        }
    }
    const QPointF a = p, d(dx, dy);
    if (t0 > 0)
        p = a + d * t0;
    if (t1 < 1)
        q = a + d * t1;
    return true;
}

// The common part of two rectangles (empty when none), without a call into the library: the
// grid's lines are checked against every drawing of a tick.
QRect comu(const QRect &a, const QRect &b)
{
    const int l = std::max(a.left(), b.left()), r = std::min(a.right(), b.right());
    const int t = std::max(a.top(), b.top()), u = std::min(a.bottom(), b.bottom());
    return l > r || t > u ? QRect() : QRect(QPoint(l, t), QPoint(r, u));
}

} // namespace

Superficie::Superficie(QWidget *parent, std::size_t capacitatCanvis)
    : QWidget(parent)
    , m_canvis(capacitatCanvis)
{
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    actualitzaFont();
    novaImatge();
}

void Superficie::actualitzaFont()
{
    m_font = fontPer(QStringLiteral("MS Sans Serif"));
    m_font.setStyleStrategy(QFont::NoAntialias);
    m_textos.clear();
}

int Superficie::ampladaMarcFinestra() const
{
    return window()->frameGeometry().width();
}
int Superficie::alcadaMarcFinestra() const
{
    return window()->frameGeometry().height();
}

void Superficie::Scale(double x1, double y1, double x2, double y2)
{
    m_x1 = aSimple(x1);
    m_y1 = aSimple(y1);
    m_x2 = aSimple(x2);
    m_y2 = aSimple(y2);
    m_escalat = true;
}

QPointF Superficie::aPixel(double x, double y) const
{
    if (!m_escalat || m_x2 == m_x1 || m_y2 == m_y1)
        return QPointF(x, y);
    return QPointF((x - m_x1) * width() / (m_x2 - m_x1), (y - m_y1) * height() / (m_y2 - m_y1));
}

QPointF Superficie::aMon(QPointF px) const
{
    if (!m_escalat || width() == 0 || height() == 0)
        return px;
    return QPointF(
        m_x1 + px.x() * (m_x2 - m_x1) / width(), m_y1 + px.y() * (m_y2 - m_y1) / height());
}

bool Superficie::punt(double x, double y, QPointF &p) const
{
    const double fx = aSimple(x), fy = aSimple(y);
    if (!std::isfinite(fx) || !std::isfinite(fy))
        return false;
    p = aPixel(fx, fy);
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

void Superficie::toca(const QRectF &r)
{
    // The window is told once per pass of the event loop what changed, not once per figure.
    const int w = m_drawWidth + 2;
    const QRect tocat = r.normalized().toAlignedRect().adjusted(-w, -w, w, w);
    m_brut |= tocat;
    m_canvis.anota(aDispositiu(tocat));
    if (m_avisPendent)
        return;
    m_avisPendent = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_avisPendent = false;
            update(m_brut);
            m_brut = QRect();
        },
        Qt::QueuedConnection);
}

QPainter &Superficie::pintor()
{
    if (!m_pintor.isActive())
        m_pintor.begin(&m_img);
    return m_pintor;
}

void Superficie::acaba() const
{
    if (m_pintor.isActive())
        m_pintor.end();
}

QRect Superficie::aDispositiu(const QRectF &r) const
{
    const qreal dpr = m_img.devicePixelRatio();
    const QPoint a(qRound(r.left() * dpr), qRound(r.top() * dpr));
    const QPoint b(qRound(r.right() * dpr), qRound(r.bottom() * dpr));
    return QRect(a, b - QPoint(1, 1)) & m_img.rect();
}

QRect Superficie::diferents(const QRect &dev, QRgb color) const
{
    int x0 = dev.right() + 1, x1 = dev.left() - 1, y0 = dev.bottom() + 1, y1 = dev.top() - 1;
    for (int y = dev.top(); y <= dev.bottom(); ++y) {
        const QRgb *fila = reinterpret_cast<const QRgb *>(m_img.constScanLine(y));
        for (int x = dev.left(); x <= dev.right(); ++x)
            if ((fila[x] ^ color) & 0xffffff) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    return x1 < x0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

QRect Superficie::falta(const QRect &dev, QRgb color) const
{
    const auto des = m_canvis.desDe(RegistreCanvis::figura(dev, color));
    if (!des)
        return diferents(dev, color);
    QRect r;
    for (const QRect &canvi : *des) {
        const QRect tros = comu(canvi, dev);
        if (!tros.isEmpty())
            r |= diferents(tros, color);
    }
    return r;
}

bool Superficie::jaEscrit(const QImage &text, QPoint origen, QRgb color, const QRect &dins) const
{
    const QRect area = comu(comu(QRect(origen, text.size()), dins), m_img.rect());
    for (int yy = area.top(); yy <= area.bottom(); ++yy) {
        const QRgb *glif = reinterpret_cast<const QRgb *>(text.constScanLine(yy - origen.y()));
        const QRgb *fila = reinterpret_cast<const QRgb *>(m_img.constScanLine(yy));
        for (int xx = area.left(); xx <= area.right(); ++xx) {
            const int alfa = qAlpha(glif[xx - origen.x()]);
            if (alfa == 0)
                continue;
            if (alfa != 255 || ((fila[xx] ^ color) & 0xffffff))
                return false;
        }
    }
    return true;
}

QRectF Superficie::areaVisible() const
{
    return QRectF(rect()).adjusted(-marge, -marge, marge, marge);
}

QSize Superficie::midaImatge() const
{
    return (QSizeF(size()) * devicePixelRatioF()).toSize().expandedTo(QSize(1, 1));
}

void Superficie::novaImatge()
{
    acaba();
    m_img = QImage(midaImatge(), QImage::Format_RGB32);
    m_img.setDevicePixelRatio(devicePixelRatioF());
    m_img.fill(Qt::white);
    m_canvis.oblida();
}

void Superficie::Cls()
{
    // A surface resized while hidden has not had its resize event yet.
    if (m_img.size() != midaImatge())
        novaImatge();
    acaba();
    m_img.fill(Qt::white);
    m_canvis.oblida();
    m_curX = 0;
    m_curY = 0;
    update();
}

std::array<double, 12> Superficie::forma() const
{
    // Cls keeps the picture it finds at the widget's size, and makes a new one otherwise.
    const QSize mida = midaImatge();
    const qreal dpr = m_img.size() == mida ? m_img.devicePixelRatio() : devicePixelRatioF();
    return { double(mida.width()), double(mida.height()), dpr, double(width()), double(height()),
        m_escalat ? 1.0 : 0.0, m_x1, m_y1, m_x2, m_y2, double(m_drawWidth),
        double(qcolor(m_fill).rgb() & 0xffffff) };
}

namespace {

// Copies a picture into another of the same size and format that nothing else shares; false
// where `a` is not one.
bool copiaDins(QImage &a, const QImage &de)
{
    if (a.isNull() || de.isNull() || a.size() != de.size() || a.format() != de.format()
        || a.bytesPerLine() != de.bytesPerLine() || !a.isDetached())
        return false;
    std::memcpy(a.bits(), de.constBits(), std::size_t(de.sizeInBytes()));
    a.setDevicePixelRatio(de.devicePixelRatio());
    return true;
}

} // namespace

CopiaLlenc Superficie::copia(CopiaLlenc reusa) const
{
    // A copy of its own, now: a picture shared with the surface would be copied whole, into
    // memory taken afresh, at the surface's next figure.
    acaba();
    CopiaLlenc c = std::move(reusa);
    if (!copiaDins(c.imatge, m_img))
        c.imatge = m_img.copy();
    c.forma = forma();
    return c;
}

bool Superficie::admet(const CopiaLlenc &c) const
{
    const std::array<double, 12> ara = forma();
    return !c.buida() && c.forma == ara && c.imatge.width() == int(ara[0])
        && c.imatge.height() == int(ara[1]) && c.imatge.devicePixelRatio() == ara[2];
}

bool Superficie::restaura(const CopiaLlenc &c)
{
    if (!admet(c))
        return false;
    acaba();
    if (!copiaDins(m_img, c.imatge))
        m_img = c.imatge.copy();
    m_canvis.oblida();
    m_curX = 0;
    m_curY = 0;
    update();
    return true;
}

void Superficie::Line(double x1, double y1, double x2, double y2, Color c)
{
    QPointF p, q;
    if (!punt(x1, y1, p) || !punt(x2, y2, q))
        return;
    const QRectF visible = areaVisible();
    if (!retalla(p, q, visible))
        return;
    if (p.x() == q.x() || p.y() == q.y()) {
        // The axes and the grid, drawn again at every tick across the whole plot: a filled box
        // is the same line, drawn far faster; only the part that lacks the colour is filled,
        // and the window is told to repaint that part alone.
        const double m = m_drawWidth / 2.0;
        const QRect dev = aDispositiu(QRectF(p, q).normalized().adjusted(-m, -m, m, m));
        if (dev.isEmpty())
            return;
        const QRgb color = qcolor(c).rgb();
        const QRect falten = falta(dev, color);
        if (!falten.isEmpty()) {
            const qreal dpr = m_img.devicePixelRatio();
            const QRectF caixa(QPointF(falten.topLeft()) / dpr, QSizeF(falten.size()) / dpr);
            pinta(caixa, [&](QPainter &g) { g.fillRect(caixa, qcolor(c)); });
        }
        m_canvis.sencer(RegistreCanvis::figura(dev, color));
        return;
    }
    pinta(QRectF(p, q), [&](QPainter &g) {
        g.setPen(ploma(c, m_drawWidth, m_img.devicePixelRatio()));
        g.drawLine(p, q);
    });
}

void Superficie::Box(double x1, double y1, double x2, double y2, Color c)
{
    QPointF p, q;
    if (!punt(x1, y1, p) || !punt(x2, y2, q))
        return;
    const QRectF visible = areaVisible();
    const QRectF caixa = QRectF(p, q).normalized().intersected(visible);
    if (caixa.isEmpty())
        return;
    pinta(caixa, [&](QPainter &g) {
        g.setPen(QPen(qcolor(c), 1));
        g.setBrush(qcolor(c));
        g.drawRect(caixa);
    });
}

void Superficie::Circle(double x, double y, double radius, Color c)
{
    QPointF centre;
    if (!punt(x, y, centre))
        return;
    const double r
        = std::abs(aSimple(radius) * (m_escalat && m_x2 != m_x1 ? width() / (m_x2 - m_x1) : 1.0));
    const QRectF visible = areaVisible();
    const QRectF caixa(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    // A circle larger than any screen, or wholly outside the picture, draws nothing.
    if (!std::isfinite(r) || r > 1e5 || !caixa.intersects(visible))
        return;
    pinta(caixa, [&](QPainter &g) {
        g.setPen(QPen(qcolor(c), m_drawWidth));
        g.setBrush(qcolor(m_fill));
        g.drawEllipse(centre, r, r);
    });
}

void Superficie::Print(const std::string &text)
{
    QPointF p;
    if (!punt(m_curX, m_curY, p))
        return;
    const QRectF visible = areaVisible();
    if (!visible.contains(p))
        return;
    const QString s = QString::fromStdString(text);
    const qreal dpr = m_img.devicePixelRatio();
    const QRgb tinta = qcolor(m_fore).rgb();
    const ClauText clau { tinta, dpr, s };
    auto it = m_textos.find(clau);
    if (it == m_textos.end()) {
        if (m_textos.size() > 4096)
            m_textos.clear();
        const QFontMetricsF fm(m_font);
        const QSizeF mida(fm.horizontalAdvance(s) + 2, fm.height() + 1);
        QImage img(
            (mida * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        QPainter t(&img);
        t.setFont(m_font);
        t.setPen(qcolor(m_fore));
        t.drawText(QPointF(0, fm.ascent()), s);
        t.end();
        it = m_textos.insert(clau, img);
    }
    const QPointF lloc(std::round(p.x() * dpr) / dpr, std::round(p.y() * dpr) / dpr);
    // The axes' numbers are printed again at every tick, mostly over themselves: where the
    // text was found whole before, only what has been drawn over it since is looked at.
    const QPoint origen(qRound(lloc.x() * dpr), qRound(lloc.y() * dpr));
    const QRect area(origen, it->size());
    const RegistreCanvis::Figura f = RegistreCanvis::figura(area, tinta, it->cacheKey());
    bool escrit = true;
    if (const auto des = m_canvis.desDe(f)) {
        for (const QRect &canvi : *des)
            if (!(escrit = jaEscrit(*it, origen, tinta, canvi)))
                break;
    } else {
        escrit = jaEscrit(*it, origen, tinta, area);
    }
    if (escrit) {
        m_canvis.sencer(f);
        return;
    }
    pinta(QRectF(lloc, it->deviceIndependentSize()), [&](QPainter &g) { g.drawImage(lloc, *it); });
}

double Superficie::TextWidth(const std::string &text) const
{
    const double pixels = QFontMetricsF(m_font).horizontalAdvance(QString::fromStdString(text)) + 2;
    if (!m_escalat || width() == 0 || m_x2 == m_x1)
        return pixels;
    return pixels * std::abs(m_x2 - m_x1) / width();
}

void Superficie::paintEvent(QPaintEvent *)
{
    // Qt clips to the region that needs painting, so only that part of the picture is copied.
    acaba();
    QPainter g(this);
    g.drawImage(QPointF(0, 0), m_img);
    if (hasFocus()) {
        QStyleOptionFocusRect marc;
        marc.initFrom(this);
        marc.rect = rect().adjusted(1, 1, -1, -1);
        marc.backgroundColor = Qt::white;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &marc, &g, this);
    }
}

void Superficie::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    update();
}

void Superficie::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    update();
}

void Superficie::keyPressEvent(QKeyEvent *e)
{
    const Qt::KeyboardModifiers tecles = e->modifiers() & ~Qt::KeypadModifier;
    int dx = 0, dy = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = 1;
        break;
    case Qt::Key_Down:
        dy = -1;
        break;
    default:
        break;
    }
    if ((dx != 0 || dy != 0) && (tecles == Qt::NoModifier || tecles == Qt::ShiftModifier)
        && m_fletxa && m_fletxa(dx, dy, tecles == Qt::ShiftModifier)) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Superficie::resizeEvent(QResizeEvent *)
{
    novaImatge();
    if (m_resize)
        m_resize();
}

void Superficie::mousePressEvent(QMouseEvent *e)
{
    QWidget::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && m_clic && childAt(e->position().toPoint()) == nullptr)
        m_clic(e->position());
}

void Superficie::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    if (childAt(pos) != nullptr)
        return;
    if (m_punter)
        m_punter(e->position());
    if (!m_mouseMove)
        return;
    const QPointF w = aMon(e->position());
    m_mouseMove(aSimple(w.x()), aSimple(w.y()));
}
