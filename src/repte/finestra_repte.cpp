// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "repte/finestra_repte.h"

#include "toolkit/accessibilitat.h"
#include "toolkit/fonts.h"
#include "fisica/numeros.h"
#include "toolkit/superficie.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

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

} // namespace

QString textDiana(const Repte &r)
{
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
    capsa->addWidget(lblPregunta);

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
    posaConsell(cmdLlanca,
        QStringLiteral("Engega el moviment des de t = 0 s amb els valors de les caixes que pots "
                       "canviar, i diu si l'objecte toca la diana"));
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
    resize(ample, heightForWidth(ample) > 0 ? heightForWidth(ample) : sizeHint().height());
    dinsPantalla();
}

void FinestraRepte::posaResultat(const QString &text)
{
    // Shown before it changes, so that the news comes from a label on the screen.
    lblResultat->setVisible(!text.isEmpty());
    posaTextLlegible(lblResultat, text);
    // As tall as what it shows.
    resize(width(), heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());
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

void CapaDiana::paintEvent(QPaintEvent *)
{
    if (!m_repte)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor color = colorDiana();
    if (m_repte->diana == Repte::Diana::Terra) {
        // A thick band on the ground, with a post at each end so that a short stretch shows.
        const QPointF a = m_pla->aPixel(m_repte->x1, 0), b = m_pla->aPixel(m_repte->x2, 0);
        p.setPen(QPen(color, 7, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
        p.setPen(QPen(color, 3, Qt::SolidLine, Qt::FlatCap));
        for (const QPointF &e : { a, b })
            p.drawLine(e + QPointF(0, -12), e + QPointF(0, 12));
        return;
    }
    const QPointF centre = m_pla->aPixel(m_repte->xDisc, m_repte->yDisc);
    const QPointF vora = m_pla->aPixel(m_repte->xDisc + m_repte->radi, m_repte->yDisc);
    const double r = std::max(2.0, std::abs(vora.x() - centre.x()));
    p.setPen(QPen(color, 2));
    color.setAlpha(70);
    p.setBrush(color);
    p.drawEllipse(centre, r, r);
}
