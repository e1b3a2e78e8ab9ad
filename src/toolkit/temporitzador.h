// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// A periodic timer with an Interval: 0 stops it, any other value runs it at that period
// (setting it restarts the count). No tick is delivered while a modal window is open.
class Temporitzador : public QObject
{
    Q_OBJECT
public:
    explicit Temporitzador(QObject *parent = nullptr);

    void setInterval(int ms);
    int Interval() const { return m_interval; }
    void onTimer(std::function<void()> f) { m_handler = std::move(f); }

    // The period has elapsed: runs the handler unless a modal window is open.
    void dispara();

private:
    QTimer m_timer;
    int m_interval = 0;
    std::function<void()> m_handler;
};

// Whether a tick may run now: not while a message box or another modal window is open.
bool tickPermes();
