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
#include <cmath>

namespace {

// The pale yellow behind every label that etiqueta makes.
const QColor groc(255, 255, 192);

// Makes a centred label whose place and font are stored through colloca and posaFont, so
// aplicaZoom can rescale it along with the rest of the box.
QLabel *etiqueta(QWidget *pare, const QString &text, const QRect &lloc, const QString &font,
    double punts, bool negreta = false)
{
    auto *l = new QLabel(text, pare);
    colloca(l, lloc);
    l->setAlignment(Qt::AlignCenter);
    posaFont(l, font, punts, negreta);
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
    posaFont(this, QStringLiteral("MS Sans Serif"));
    // 5955 by 4740 twips, which is 397 by 316 pixels at zoom 1.
    midaFixa(this, 5955, 4740);
    // Only the top-left corner is used. The position is not stored, so aplicaZoom resizes the box
    // but does not move it.
    move(twipsAPixels(QRect(2340, 1935, 0, 0)).topLeft());
    posaColors(this, QColor(255, 255, 128));

    picIcon = new QLabel(this);
    colloca(picIcon, QRect(120, 240, 1560, 1545));
    picIcon->setPixmap(logoVelotrax(100));
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setAccessibleName(QStringLiteral("Logotip de Velotrax"));
    // The picture lies on the system's window colour, not on the box's yellow.
    picIcon->setAutoFillBackground(true);
    {
        QPalette p = picIcon->palette();
        // Takes the colour from the application palette, not from the dialog, whose Window role
        // posaColors has just set to yellow.
        p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        picIcon->setPalette(p);
    }

    lblTitle = etiqueta(this, QStringLiteral("Velotrax"), QRect(1920, 240, 3885, 480),
        QStringLiteral("Times New Roman"), 20.25, true);
    // versioVelotrax is read as Latin-1 text.
    lblVersion = etiqueta(this, QStringLiteral("Versió ") + QString::fromLatin1(versioVelotrax),
        QRect(1920, 1080, 3885, 225), QStringLiteral("MS Sans Serif"), 9.75, true);
    // This label and the two after it start empty. They keep their place and font, so text can be
    // set later without laying them out again.
    lblDescription = etiqueta(
        this, QString(), QRect(1920, 1560, 3885, 450), QStringLiteral("MS Sans Serif"), 9.75, true);
    Label2 = etiqueta(
        this, QString(), QRect(180, 2160, 1455, 600), QStringLiteral("MS Sans Serif"), 9.75, true);
    // No contact address is shown.
    Label1 = etiqueta(
        this, QString(), QRect(1920, 2160, 3855, 375), QStringLiteral("MS Sans Serif"), 12);

    cmdOK = new QPushButton(QStringLiteral("D'&acord"), this);
    colloca(cmdOK, QRect(1080, 3240, 1365, 825));
    posaFont(cmdOK, QStringLiteral("MS Sans Serif"), 12);
    posaColors(cmdOK, QColor(128, 255, 128));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);

    Command1 = new QPushButton(QStringLiteral("&Més Informació"), this);
    posaFont(Command1, QStringLiteral("MS Sans Serif"), 12);
    // The caption does not fit the designed width in the substituted font: the button grows
    // about its centre until it does.
    QRect lloc(2760, 3240, 1455, 855);
    // The size hint is in pixels at the current zoom. Multiplying by 15 and dividing by the zoom
    // turns it back into twips, rounded up. E.g. a hint of 120 pixels at zoom 1 gives 1800 twips,
    // more than 1455, so the left edge moves to 3487 - 900 = 2587.
    const int ample = std::max(lloc.width(),
        static_cast<int>(std::ceil(Command1->sizeHint().width() * 15 / factorZoom())));
    lloc.setLeft(lloc.center().x() - ample / 2);
    // setLeft alone would shrink the width by moving only the left edge; setWidth then sets the
    // right edge from the new left.
    lloc.setWidth(ample);
    colloca(Command1, lloc);
    posaColors(Command1, QColor(255, 192, 128));
    // Only "D'acord" acts on Enter.
    Command1->setAutoDefault(false);

    connect(cmdOK, &QPushButton::clicked, this, &FrmAbout::cmdOK_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmAbout::Command1_Click);
    // Esc closes the box as "D'acord" does.
    connect(this, &QDialog::rejected, this, &FrmAbout::cmdOK_Click);
    cmdOK->setFocus();
}

void FrmAbout::paintEvent(QPaintEvent *e)
{
    // The base class paints first, and the lines are drawn on top of it.
    QDialog::paintEvent(e);
    QPainter g(this);
    // Turns a twips point into pixels through a zero-size rectangle. The points are converted on
    // every paint, so the lines follow any change of zoom.
    const auto punt = [](int x, int y) {
        return twipsAPixels(QRect(x, y, 0, 0)).topLeft();
    };
    // A 2-pixel white line above a 1-pixel grey one, 120 twips lower, drawn as an etched
    // separator.
    g.setPen(QPen(Qt::white, 2));
    g.drawLine(punt(120, 2760), punt(5055, 2760));
    g.setPen(QPen(QColor(128, 128, 128), 1));
    g.drawLine(punt(120, 2880), punt(5070, 2880));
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
    // Lines are joined with salt; the empty QString gives a blank line between the list of motions
    // and the paragraphs.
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
