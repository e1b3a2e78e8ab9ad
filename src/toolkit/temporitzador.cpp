// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/temporitzador.h"

#include "toolkit/missatge.h"

#include <QApplication>

// Delivers timer ticks to a handler: a precise QTimer calls dispara, which runs the handler only
// when tickPermes allows it and a handler is set.
Temporitzador::Temporitzador(QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Temporitzador::dispara);
}

void Temporitzador::setInterval(int ms)
{
    // A negative period is taken as 0 and stops the timer.
    m_interval = ms < 0 ? 0 : ms;
    if (m_interval == 0) {
        m_timer.stop();
        return;
    }
    m_timer.start(m_interval);
}

void Temporitzador::dispara()
{
    if (!tickPermes() || !m_handler)
        return;
    m_handler();
}

bool tickPermes()
{
    return !missatgeObert() && QApplication::activeModalWidget() == nullptr;
}
