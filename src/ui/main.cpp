#include "toolkit/missatge.h"
#include "ui/frm_principal.h"
#include "ui/mesura.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velotrax"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    carregaTraduccions();
    QIcon icona; // The desktop's icon, built in from packaging/icons.
    for (int mida : { 16, 32, 48, 256 })
        icona.addFile(QStringLiteral(":/icons/%1x%1/apps/cat.velotrax.Velotrax.png").arg(mida));
    QApplication::setWindowIcon(icona);
    surtEnMostrar(app);
    FrmPrincipal principal;
    return app.exec();
}
