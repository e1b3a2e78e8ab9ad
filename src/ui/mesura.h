#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

// For measuring start-up: with VELOTRAX_SURT_EN_MOSTRAR set, the program ends as soon as its
// first window has been painted. Header-only, so that a bare baseline program uses the same.
inline void surtEnMostrar(QApplication &app)
{
    if (qEnvironmentVariableIsEmpty("VELOTRAX_SURT_EN_MOSTRAR"))
        return;
    struct Filtre : QObject
    {
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && o->isWidgetType()
                && static_cast<QWidget *>(o)->isWindow())
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return false;
        }
    };
    app.installEventFilter(new Filtre);
}
