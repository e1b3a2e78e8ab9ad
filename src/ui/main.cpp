// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/fitxers.h"
#include "toolkit/missatge.h"
#include "ui/frm_principal.h"
#include "ui/linia_ordres.h"
#include "velotrax/versio.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>
#include <memory>

int main(int argc, char *argv[])
{
    preparaEscriptures();
    int codi = 0;
    const std::optional<LiniaOrdres> ordres = llegeixLiniaOrdres(argc, argv, codi);
    if (!ordres)
        return codi;

    std::unique_ptr<QApplication> app(creaAplicacio(argc, argv));
    QApplication::setApplicationName(QStringLiteral("Velotrax"));
    QApplication::setApplicationVersion(QString::fromLatin1(versioVelotrax));
    // Wayland desktops tie the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("cat.velotrax.velotrax"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    carregaTraduccions();
    // The splash goes on the screen first; the icon's pictures are read and the working window
    // is made while the user reads it.
    // At the level the user chose last time, lowered to one that fits the screen, from its
    // first picture on: the working window opens at the same level.
    FrmPrincipal::posaNivellInicial();
    auto *splash = new FrmSplash();
    splash->show();
    QCoreApplication::processEvents();
    QIcon icona; // The desktop's icon, built in from packaging/icons.
    for (int mida : { 16, 32, 48, 256 })
        icona.addFile(QStringLiteral(":/icons/%1x%1/apps/cat.velotrax.velotrax.png").arg(mida));
    QApplication::setWindowIcon(icona);
    FrmPrincipal principal(splash);
    principal.setLeccioInicial(ordres->fitxer, ordres->fitxerNatiu, ordres->alumne);
    return app->exec();
}
