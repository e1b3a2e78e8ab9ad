// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The probe: with the run paused or stopped, the pointer near a mark of the trace or an object
// shows that tick's time, position and velocity beside it; a click pins the label, Esc takes the
// pins away. The labels are controls over the plot, never drawn into its picture.
#include "ui/frm_principal.h"

#include "fisica/numeros.h"
#include "run/estats.h"
#include "sim/lleis.h"
#include "toolkit/accessibilitat.h"

#include <QLabel>
#include <cmath>

namespace {

// How near the pointer must be to a mark, in pixels.
constexpr double prop = 6;

QLabel *etiquetaSonda(QWidget *pare)
{
    auto *e = new QLabel(pare);
    e->setTextFormat(Qt::PlainText);
    e->setAutoFillBackground(true);
    QPalette p = e->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 225));
    p.setColor(QPalette::WindowText, Qt::black);
    e->setPalette(p);
    e->setFrameShape(QFrame::Box);
    e->setMargin(3);
    e->setAccessibleName(QStringLiteral("Sonda"));
    e->hide();
    return e;
}

} // namespace

QString FrmPrincipal::textSonda(double t, const std::array<double, 6> &v, int i)
{
    const double modul = std::hypot(v[2], v[3]);
    const double graus = std::atan2(v[3], v[2]) * 180 / model.sim.pi;
    return QStringLiteral("Objecte %1, t = %2 s\nx = %3 m  y = %4 m\n|v| = %5 m/s  direcció %6°\n"
                          "vx = %7 m/s  vy = %8 m/s")
        .arg(i)
        .arg(formata(t, 2), formata(v[0]), formata(v[1]), formata(modul),
            formata(modul == 0 ? 0 : graus), formata(v[2]), formata(v[3]));
}

void FrmPrincipal::mouSonda(QPointF punter)
{
    if (!m_sonda)
        m_sonda = etiquetaSonda(superficie);
    m_sonda->hide();
    if (model.estat == EstatExecucio::EnMarxa || model.registre.buit() || amagat(Repte::Lectures))
        return;
    // The nearest mark within reach: a recorded tick of an object shown, not a free object that
    // the pointer is moving. Of marks equally near (an object at rest leaves one per tick on
    // the same place), the newest, drawn on top. Only the mark is looked for here; its label is
    // written once, for the one found.
    const Registre &r = model.registre;
    double millor = prop * prop;
    int quin = 0;
    std::size_t on = 0;
    for (int i = 1; i <= (model.sim.dosObjectes ? 2 : 1); ++i) {
        if (tipusDeFila(c.lstTipusMov[i - 1]->currentRow()) == Lliure)
            continue;
        for (std::size_t n = 0; n < r.mida(); ++n) {
            const Mostra &m = r[n];
            if (!m.te(i - 1))
                continue;
            const QPointF p = superficie->aPixel(m.objectes[i - 1][0], m.objectes[i - 1][1]);
            const double dx = p.x() - punter.x(), dy = p.y() - punter.y();
            const double d = dx * dx + dy * dy;
            if (d <= millor) {
                millor = d;
                quin = i;
                on = n;
            }
        }
    }
    if (quin == 0)
        return;
    const Mostra &marca = r[on];
    const QString text = textSonda(marca.t, marca.objectes[quin - 1], quin);
    m_sonda->setText(text);
    m_sonda->adjustSize();
    // Beside the pointer, inside the plot.
    QPoint lloc = (punter + QPointF(12, 12)).toPoint();
    lloc.setX(std::min(lloc.x(), superficie->width() - m_sonda->width()));
    lloc.setY(std::min(lloc.y(), superficie->height() - m_sonda->height()));
    m_sonda->move(lloc);
    m_sonda->show();
    m_sonda->raise();
    // Read out on the screen, and announced when it reads another mark.
    posaTextLlegible(m_sonda, text);
}

void FrmPrincipal::fixaSonda()
{
    if (!m_sonda || !m_sonda->isVisible())
        return;
    QLabel *pin = etiquetaSonda(superficie);
    posaTextLlegible(pin, m_sonda->text());
    pin->setAccessibleName(QStringLiteral("Etiqueta fixada de la sonda"));
    pin->adjustSize();
    pin->move(m_sonda->pos());
    pin->show();
    m_pins.push_back(pin);
}

void FrmPrincipal::treuPins()
{
    for (QLabel *pin : m_pins)
        delete pin;
    m_pins.clear();
    if (m_sonda)
        m_sonda->hide();
}
