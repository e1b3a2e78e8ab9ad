// The smallest Qt Widgets program that shows a window: start-up and memory baseline.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "ui/mesura.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel finestra(QStringLiteral("Bare"));
    finestra.setWindowTitle(QStringLiteral("Bare"));
    finestra.resize(490, 390);
    surtEnMostrar(app);
    finestra.show();
    return app.exec();
}
