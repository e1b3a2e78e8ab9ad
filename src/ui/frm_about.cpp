// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "ui/frm_about.h"

#include "toolkit/fonts.h"
#include "toolkit/missatge.h"
#include "ui/disseny.h"
#include "ui/logo.h"
#include "velotrax/versio.h"

#include <QApplication>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace {

const QColor groc(255, 255, 192);

QLabel *etiqueta(QWidget *pare, const QString &text, const QRect &lloc, const QFont &font)
{
    auto *l = new QLabel(text, pare);
    l->setGeometry(lloc);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(font);
    posaColors(l, groc);
    return l;
}

} // namespace

FrmAbout::FrmAbout(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
{
    setModal(false);
    setWindowTitle(QStringLiteral("Informació sobre aquest programa"));
    setFont(fontPer(QStringLiteral("MS Sans Serif")));
    setFixedSize(twips(0, 0, 5955, 4740).size());
    move(twips(2340, 1935, 0, 0).topLeft());
    posaColors(this, QColor(255, 255, 128));

    picIcon = new QLabel(this);
    picIcon->setGeometry(twips(120, 240, 1560, 1545));
    picIcon->setPixmap(logoVelotrax(100));
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setAccessibleName(QStringLiteral("Logotip de Velotrax"));
    // The picture lies on the system's window colour, not on the box's yellow.
    picIcon->setAutoFillBackground(true);
    {
        QPalette p = picIcon->palette();
        p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        picIcon->setPalette(p);
    }

    lblTitle = etiqueta(this, QStringLiteral("Velotrax"), twips(1920, 240, 3885, 480),
        fontPer(QStringLiteral("Times New Roman"), 20.25, true));
    lblVersion = etiqueta(this, QStringLiteral("Versió ") + QString::fromLatin1(versioVelotrax),
        twips(1920, 1080, 3885, 225), fontPer(QStringLiteral("MS Sans Serif"), 9.75, true));
    lblDescription = etiqueta(this, QString(), twips(1920, 1560, 3885, 450),
        fontPer(QStringLiteral("MS Sans Serif"), 9.75, true));
    Label2 = etiqueta(this, QString(), twips(180, 2160, 1455, 600),
        fontPer(QStringLiteral("MS Sans Serif"), 9.75, true));
    // No contact address is shown.
    Label1 = etiqueta(this, QString(), twips(1920, 2160, 3855, 375),
        fontPer(QStringLiteral("MS Sans Serif"), 12));

    cmdOK = new QPushButton(QStringLiteral("D'&acord"), this);
    cmdOK->setGeometry(twips(1080, 3240, 1365, 825));
    cmdOK->setFont(fontPer(QStringLiteral("MS Sans Serif"), 12));
    posaColors(cmdOK, QColor(128, 255, 128));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);

    Command1 = new QPushButton(QStringLiteral("&Més Informació"), this);
    Command1->setFont(fontPer(QStringLiteral("MS Sans Serif"), 12));
    // The caption does not fit the designed width in the substituted font: the button grows
    // about its centre until it does.
    QRect lloc = twips(2760, 3240, 1455, 855);
    const int ample = std::max(lloc.width(), Command1->sizeHint().width());
    lloc.setLeft(lloc.center().x() - ample / 2);
    lloc.setWidth(ample);
    Command1->setGeometry(lloc);
    posaColors(Command1, QColor(255, 192, 128));
    Command1->setAutoDefault(false);

    connect(cmdOK, &QPushButton::clicked, this, &FrmAbout::cmdOK_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmAbout::Command1_Click);
    // Esc closes the box as "D'acord" does.
    connect(this, &QDialog::rejected, this, &FrmAbout::cmdOK_Click);
    cmdOK->setFocus();
}

void FrmAbout::paintEvent(QPaintEvent *e)
{
    QDialog::paintEvent(e);
    QPainter g(this);
    g.setPen(QPen(Qt::white, 2));
    g.drawLine(QPoint(120 / 15, 2760 / 15), QPoint(5055 / 15, 2760 / 15));
    g.setPen(QPen(QColor(128, 128, 128), 1));
    g.drawLine(QPoint(120 / 15, 2880 / 15), QPoint(5070 / 15, 2880 / 15));
}

void FrmAbout::cmdOK_Click()
{
    close();
}

void FrmAbout::Command1_Click()
{
    missatge(textMesInformacio());
}

QString FrmAbout::textMesInformacio()
{
    return QStringList {
        QStringLiteral(
            "Aquest programa permet visualitzar els següents moviments en 2 dimensions:"),
        QStringLiteral(" - Moviment Rectilini Uniforme."),
        QStringLiteral("  - Moviment Rectilini Uniformement Accelerat ."),
        QStringLiteral("  - Moviment Circular Uniforme."),
        QStringLiteral("  -Moviment Circular Uniformement Accelerat."),
        QStringLiteral("  -Moviment Vibratori Harmònic Simple."),
        QStringLiteral("  -Moviment introduït amb el ratolí."),
        QString(),
        QStringLiteral("Poden incorporar-se un o dos objectes indicant en cada cas les constants "
                       "de moviment que calgui."),
        QStringLiteral("Poden visualitzar - se els vectors de posició, velocitat i/o acceleració, "
                       "així com els valors numèrics de les components d'un d'aquest vectors."),
        QStringLiteral("..."),
    }
        .join(salt);
}
