#include "ui/frm_principal.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velotrax"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    FrmPrincipal principal;
    return app.exec();
}
