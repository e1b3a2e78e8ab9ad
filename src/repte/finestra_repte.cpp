// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "repte/finestra_repte.h"

#include "fisica/numeros.h"
#include "toolkit/accessibilitat.h"
#include "toolkit/fonts.h"
#include "toolkit/superficie.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A text the student reads: `nom` says what it is, its accessible description is the text
// (posaTextLlegible).
QLabel *etiqueta(QWidget *pare, const QString &nom)
{
    auto *e = new QLabel(pare);
    e->setWordWrap(true);
    e->setTextFormat(Qt::PlainText);
    e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    e->setAccessibleName(nom);
    return e;
}

// The question in a view that scrolls it: as tall as the label it holds up to its maximum
// height, beyond which it scrolls. Without a frame or a background of its own, so that a question
// that fits shows as the label alone would. The keys that page through a text page through it
// from the label, which keeps the keyboard focus it had.
class AreaPregunta : public QScrollArea
{
public:
    AreaPregunta(QLabel *etiqueta, QWidget *pare)
        : QScrollArea(pare)
        , m_etiqueta(etiqueta)
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setSizePolicy(etiqueta->sizePolicy());
        viewport()->setAutoFillBackground(false);
        setWidget(etiqueta);
        // As before, the window's own background shows through the label.
        etiqueta->setAutoFillBackground(false);
        etiqueta->installEventFilter(this);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int ample) const override
    {
        return std::min(m_etiqueta->heightForWidth(ample), maximumHeight());
    }
    QSize sizeHint() const override { return limita(m_etiqueta->sizeHint()); }
    QSize minimumSizeHint() const override { return limita(m_etiqueta->minimumSizeHint()); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        QScrollBar *barra = verticalScrollBar();
        if (o == m_etiqueta && e->type() == QEvent::KeyPress && barra->maximum() > 0) {
            const auto *tecla = static_cast<QKeyEvent *>(e);
            const bool ctrl = tecla->modifiers() & Qt::ControlModifier;
            const auto accio = tecla->key() == Qt::Key_PageDown ? QAbstractSlider::SliderPageStepAdd
                : tecla->key() == Qt::Key_PageUp                ? QAbstractSlider::SliderPageStepSub
                : ctrl && tecla->key() == Qt::Key_Home          ? QAbstractSlider::SliderToMinimum
                : ctrl && tecla->key() == Qt::Key_End           ? QAbstractSlider::SliderToMaximum
                                                                : QAbstractSlider::SliderNoAction;
            if (accio != QAbstractSlider::SliderNoAction) {
                barra->triggerAction(accio);
                return true;
            }
        }
        return QScrollArea::eventFilter(o, e);
    }

private:
    // A size of the label's, no taller than the view may be; wider by the scroll bar where the
    // label is taller.
    QSize limita(QSize mida) const
    {
        if (mida.height() > maximumHeight())
            mida = QSize(mida.width() + verticalScrollBar()->sizeHint().width(), maximumHeight());
        return mida;
    }

    QLabel *m_etiqueta;
};

const QString consellLlanca = QStringLiteral("Engega el moviment des de t = 0 s amb els valors "
                                             "de les caixes que pots canviar, i diu si l'objecte "
                                             "toca la diana");

} // namespace

QString textDiana(const Repte &r)
{
    if (r.tipus == Repte::Tipus::Grafica)
        return QStringLiteral("Fes que la gràfica %1 de l'objecte %2 coincideixi amb la corba "
                              "objectiu de t = 0 s a t = %3 s. Tolerància: %4 %5.")
            .arg(QString::fromUtf16(opcio(r.quantitatGrafica).dialeg))
            .arg(r.objecte)
            .arg(formataLlegible(r.duradaGrafica, 2, true), formataLlegible(r.tolerancia, 2, true),
                unitatEix(r.quantitatGrafica));
    if (r.diana == Repte::Diana::Terra)
        return QStringLiteral("La diana és el tram de terra (y = 0 m) entre x = %1 m i x = %2 m.")
            .arg(formata(r.x1, 2), formata(r.x2, 2));
    return QStringLiteral("La diana és el disc de centre (%1 m, %2 m) i radi %3 m.")
        .arg(formata(r.xDisc, 2), formata(r.yDisc, 2), formata(r.radi, 2));
}

FinestraRepte::FinestraRepte(QWidget *pare)
    : FinestraAuxiliar(pare, QStringLiteral("Repte"), false)
{
    setAccessibleName(QStringLiteral("Repte"));
    auto *capsa = new QVBoxLayout(this);
    lblPregunta = etiqueta(this, QStringLiteral("Pregunta"));
    QFont f = lblPregunta->font();
    f.setBold(true);
    lblPregunta->setFont(f);
    areaPregunta = new AreaPregunta(lblPregunta, this);
    capsa->addWidget(areaPregunta);

    auto *fila = new QHBoxLayout;
    lblResposta = new QLabel(QStringLiteral("La teva &predicció:"), this);
    txtResposta = new QLineEdit(this);
    txtResposta->setAccessibleName(QStringLiteral("La teva predicció"));
    posaConsell(txtResposta,
        QStringLiteral("Escriu el nombre que esperes, amb coma decimal (per exemple 12,5), i prem "
                       "«Comprova»"));
    lblResposta->setBuddy(txtResposta);
    lblUnitat = new QLabel(this);
    cmdComprova = new QPushButton(QStringLiteral("C&omprova"), this);
    posaConsell(cmdComprova,
        QStringLiteral("Engega el moviment, l'atura just en el moment de la pregunta i compara el "
                       "valor exacte amb la teva predicció"));
    fila->addWidget(lblResposta);
    fila->addWidget(txtResposta, 1);
    fila->addWidget(lblUnitat);
    fila->addWidget(cmdComprova);
    capsa->addLayout(fila);

    lblDiana = etiqueta(this, QStringLiteral("Diana"));
    capsa->addWidget(lblDiana);
    cmdLlanca = new QPushButton(QStringLiteral("&Llança"), this);
    posaConsell(cmdLlanca, consellLlanca);
    capsa->addWidget(cmdLlanca, 0, Qt::AlignLeft);

    lblResultat = etiqueta(this, QStringLiteral("Resultat"));
    capsa->addWidget(lblResultat);
    auto *peu = new QHBoxLayout;
    lblIntents = etiqueta(this, QStringLiteral("Intents"));
    cmdTornaAProvar = new QPushButton(QStringLiteral("&Torna-ho a provar"), this);
    posaConsell(cmdTornaAProvar,
        QStringLiteral("Torna a començar el repte des de t = 0 s, amb la mateixa pregunta"));
    for (QPushButton *b : { cmdComprova, cmdLlanca, cmdTornaAProvar })
        b->setAutoDefault(false);
    peu->addWidget(lblIntents, 1);
    peu->addWidget(cmdTornaAProvar);
    capsa->addLayout(peu);
    capsa->addStretch(1);
    // Enter in the box checks the prediction.
    connect(txtResposta, &QLineEdit::returnPressed, cmdComprova, &QPushButton::click);
    resize(sizeHint());
}

void FinestraRepte::mostra(const Repte &r, const QString &diana)
{
    const bool prediccio = r.tipus == Repte::Tipus::Prediccio;
    posaTextLlegible(lblPregunta, r.pregunta);
    for (QWidget *w :
        std::initializer_list<QWidget *> { lblResposta, txtResposta, lblUnitat, cmdComprova })
        w->setVisible(prediccio);
    lblDiana->setVisible(!prediccio);
    cmdLlanca->setVisible(!prediccio);
    const bool grafica = r.tipus == Repte::Tipus::Grafica;
    lblDiana->setAccessibleName(
        grafica ? QStringLiteral("Gràfica objectiu") : QStringLiteral("Diana"));
    posaConsell(cmdLlanca,
        grafica
            ? QStringLiteral("Engega el moviment des de t = 0 s fins al final de la gràfica amb "
                             "els valors de les caixes que pots canviar, i compara la gràfica "
                             "amb la corba objectiu")
            : consellLlanca);
    lblUnitat->setText(unitatMagnitud(r.magnitud));
    posaTextLlegible(lblDiana, diana);
    txtResposta->clear();
    posaResultat({});
}

QSize FinestraRepte::sizeHint() const
{
    return { 460 * fontMetrics().averageCharWidth() / 7, FinestraAuxiliar::sizeHint().height() };
}

void FinestraRepte::segueixZoom()
{
    FinestraAuxiliar::segueixZoom();
    // A number such as "-12345,678" whole in the box, beside its caption, unit and button: the
    // box's frame and the line edit's margins (2 pixels each side) around it.
    const QFontMetrics fm = txtResposta->fontMetrics();
    const int marc
        = txtResposta->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, txtResposta);
    txtResposta->setMinimumWidth(
        fm.horizontalAdvance(QStringLiteral("-12345,678")) + fm.averageCharWidth() + 2 * marc + 4);
    if (layout())
        layout()->activate();
    const int ample = std::max(qRound(width() * factorZoom() / m_zoom), minimumSizeHint().width());
    m_zoom = factorZoom();
    resize(ample, alcadaPer(ample));
    dinsPantalla();
}

int FinestraRepte::alcadaPer(int ample)
{
    const auto alcada = [this, ample] {
        const int h = heightForWidth(ample);
        return h > 0 ? h : sizeHint().height();
    };
    const QScreen *pantalla = screen();
    if (!pantalla || !layout())
        return alcada();
    // The rest of the window is what it takes whatever room the question has now.
    const QMargins m = layout()->contentsMargins();
    const int resta = alcada() - areaPregunta->heightForWidth(ample - m.left() - m.right());
    // The frame the window manager puts around it: measured once it has one, else a title bar.
    const int marc = isVisible() && frameGeometry().height() > height()
        ? frameGeometry().height() - height()
        : style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const int lloc = pantalla->availableGeometry().height() - marc - resta;
    const int maxim = std::max(3 * lblPregunta->fontMetrics().lineSpacing(), lloc);
    if (areaPregunta->maximumHeight() != maxim) {
        areaPregunta->setMaximumHeight(maxim);
        layout()->invalidate();
    }
    return alcada();
}

void FinestraRepte::ajustaAlcada()
{
    resize(width(), alcadaPer(width()));
    // What the estimate of the rest left over (a verdict laid out at its final width, a frame
    // measured late) comes off the question's area.
    if (const QScreen *pantalla = screen(); pantalla && isVisible()) {
        const int sobra = frameGeometry().height() - pantalla->availableGeometry().height();
        const int minim = 3 * lblPregunta->fontMetrics().lineSpacing();
        if (sobra > 0 && areaPregunta->maximumHeight() - sobra >= minim) {
            areaPregunta->setMaximumHeight(areaPregunta->maximumHeight() - sobra);
            layout()->activate();
            resize(width(), height() - sobra);
        }
    }
    dinsPantalla();
}

void FinestraRepte::showEvent(QShowEvent *e)
{
    FinestraAuxiliar::showEvent(e);
    dinsPantalla();
}

void FinestraRepte::posaResultat(const QString &text)
{
    // Shown before it changes, so that the news comes from a label on the screen.
    lblResultat->setVisible(!text.isEmpty());
    posaTextLlegible(lblResultat, text);
    // As tall as what it shows.
    ajustaAlcada();
}

void FinestraRepte::permet(bool comprova, bool llanca)
{
    cmdComprova->setEnabled(comprova);
    txtResposta->setReadOnly(!comprova);
    cmdLlanca->setEnabled(llanca);
}

void FinestraRepte::posaIntents(int n)
{
    posaTextLlegible(lblIntents, QStringLiteral("Intents: %1").arg(n));
}

QColor colorDiana()
{
    return QColor(150, 0, 170);
}

CapaDiana::CapaDiana(Superficie *pla)
    : QWidget(pla)
    , m_pla(pla)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    pla->installEventFilter(this);
    setGeometry(pla->rect());
    hide();
}

void CapaDiana::posa(const std::optional<Repte> &r)
{
    m_repte = r && r->tipus == Repte::Tipus::Diana ? r : std::nullopt;
    setGeometry(m_pla->rect());
    setVisible(m_repte.has_value());
    // Over the plot's picture, under the controls on it.
    lower();
    update();
}

bool CapaDiana::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_pla && e->type() == QEvent::Resize)
        setGeometry(m_pla->rect());
    return QWidget::eventFilter(o, e);
}

namespace {

// How far beyond the layer a figure may reach before it is cut, in pixels: more than the widest
// pen, and than the ground's posts.
constexpr double margeDiana = 16;
// Beyond this radius in pixels, or with a centre that far, a disc is drawn as the part of it
// that shows: Qt draws huge figures wrong.
constexpr double radiDirecte = 1e5;

// The part of a disc of centre (xc, yc) and radius `radi` (metres of the plot, where hits are
// judged) that shows in `vista` (the layer's pixels and a margin), as a polygon of pixels near
// the view: where the disc covers the whole view, the view; where its edge crosses it, the edge
// sampled finely enough for its curvature (the disc is then over 1e5 pixels across). The edge is
// worked out in metres from the view's centre, in double precision, so that no huge number
// reaches Qt: only points near the view are turned into pixels. Empty when nothing shows; `vora`
// gets the edge, when it crosses the view.
QPolygonF discVisible(
    const Superficie &pla, const QRectF &vista, double xc, double yc, double radi, QPolygonF &vora)
{
    vora.clear();
    const QPointF centre = pla.aMon(vista.center());
    const QRectF mon
        = QRectF(pla.aMon(vista.topLeft()), pla.aMon(vista.bottomRight())).normalized();
    // From the disc's centre to the view's, in halves: no overflow for any pair of finite numbers.
    const double a = centre.x() / 2 - xc / 2, b = centre.y() / 2 - yc / 2;
    const double g = std::hypot(a, b), r = std::abs(radi);
    const double l = std::hypot(mon.width(), mon.height()) / 2;
    if (!std::isfinite(g) || !(l > 0) || !std::isfinite(l))
        return {};
    // How far the view's centre lies outside the disc; its corners are l from it.
    const double fora = 2 * (g - r / 2);
    if (!(fora <= l))
        return {};
    if (fora < -l)
        return QPolygonF(vista);
    // Along u, away from the disc's centre; w across.
    const QPointF u = g > 0 ? QPointF(a / g, b / g) : QPointF(0, 1);
    const QPointF w(-u.y(), u.x());
    const double ample = 2 * l;
    const auto punt = [&](double t, double v) {
        const QPointF p = centre + t * u + v * w;
        return pla.aPixel(p.x(), p.y());
    };
    constexpr int trams = 64;
    for (int k = 0; k <= trams; ++k) {
        const double v = -ample + 2 * ample * k / trams;
        // The edge at distance v across: a circle's, written without cancellation.
        vora << punt(-fora - v * v / (r + std::sqrt(std::max(0.0, r * r - v * v))), v);
    }
    QPolygonF disc = vora;
    disc << punt(-3 * l, ample) << punt(-3 * l, -ample);
    return disc;
}

} // namespace

void CapaDiana::paintEvent(QPaintEvent *)
{
    if (!m_repte)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor color = colorDiana();
    // What is cut to the view is cut in the plot's numbers, before Qt sees a coordinate.
    const QRectF vista = QRectF(rect()).adjusted(-margeDiana, -margeDiana, margeDiana, margeDiana);
    if (m_repte->diana == Repte::Diana::Terra) {
        // A thick band on the ground, with a post at each end so that a short stretch shows.
        const double x1 = m_repte->x1, x2 = m_repte->x2;
        const double e = m_pla->aMon(vista.topLeft()).x(), d = m_pla->aMon(vista.topRight()).x();
        const double minim = std::min(e, d), maxim = std::max(e, d);
        const double terra = m_pla->aPixel(0, 0).y();
        if (!std::isfinite(x1) || !std::isfinite(x2) || !(terra >= vista.top())
            || !(terra <= vista.bottom()) || std::max(x1, x2) < minim || std::min(x1, x2) > maxim)
            return;
        const double c1 = std::clamp(x1, minim, maxim), c2 = std::clamp(x2, minim, maxim);
        const QPointF a = m_pla->aPixel(c1, 0), b = m_pla->aPixel(c2, 0);
        p.setPen(QPen(color, 7, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
        p.setPen(QPen(color, 3, Qt::SolidLine, Qt::FlatCap));
        for (const auto &[extrem, x] : { std::pair { a, x1 }, std::pair { b, x2 } })
            if (x >= minim && x <= maxim)
                p.drawLine(extrem + QPointF(0, -12), extrem + QPointF(0, 12));
        return;
    }
    const double xc = m_repte->xDisc, yc = m_repte->yDisc, radi = m_repte->radi;
    if (!std::isfinite(xc) || !std::isfinite(yc) || !std::isfinite(radi))
        return;
    const QPointF centre = m_pla->aPixel(xc, yc);
    const QPointF fiVora = m_pla->aPixel(xc + radi, yc);
    const double r = std::max(2.0, std::abs(fiVora.x() - centre.x()));
    if (std::isfinite(centre.x()) && std::isfinite(centre.y()) && r <= radiDirecte
        && std::abs(centre.x()) <= radiDirecte && std::abs(centre.y()) <= radiDirecte) {
        p.setPen(QPen(color, 2));
        color.setAlpha(70);
        p.setBrush(color);
        p.drawEllipse(centre, r, r);
        return;
    }
    QPolygonF vora;
    const QPolygonF disc = discVisible(*m_pla, vista, xc, yc, radi, vora);
    if (disc.isEmpty())
        return;
    QColor fons = color;
    fons.setAlpha(70);
    p.setPen(Qt::NoPen);
    p.setBrush(fons);
    p.drawPolygon(disc);
    if (!vora.isEmpty()) {
        p.setPen(QPen(color, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(vora);
    }
}
