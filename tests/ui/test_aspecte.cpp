// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The window's layout as a user sees it: places and sizes, the colours on real pixels, the
// typefaces that are actually drawn, and the order of the Tab key.
#include "ui/finestra_prova.h"

#include <QFontInfo>
#include <QStyleOptionButton>

namespace {

// Turns twips into pixels at 15 to the pixel, truncating: tw(480, 120, 1095, 495) gives QRect(32,
// 8, 73, 33).
QRect tw(int l, int t, int w, int h)
{
    return QRect(l / 15, t / 15, w / 15, h / 15);
}

// The grab is at the device pixel ratio, so the logical point is scaled before it is read; at
// ratio 2, (3, 4) reads (6, 8). Alpha is masked off so the result compares against plain RGB.
QRgb pixel(QWidget *w, QPoint p)
{
    const QImage img = w->grab().toImage();
    const qreal dpr = img.devicePixelRatio();
    return img.pixel(QPointF(p * dpr).toPoint()) & 0xffffff;
}

// The background colours: grey for object 0, magenta for object 1, white for the input boxes.
constexpr QRgb gris = 0xe0e0e0, magenta = 0xffc0ff, blanc = 0xffffff;

struct Control
{
    std::string nom;
    QWidget *w;
    // Expected geometry relative to the parent widget.
    QRect lloc;
    QRgb fons; // 0: the style's own colour, not checked
    QPoint on; // where the background shows; negative coordinates count from the far edge
    // Expected font size in points, compared exactly.
    double punts;
};

class Aspecte : public FinestraProva
{
protected:
    std::vector<Control> controls()
    {
        Controls &c = w->c;
        std::vector<Control> v = {
            { "cmdComenca", c.cmdComenca, tw(480, 120, 1095, 495), 0, {}, 8.25 },
            { "cmdPausa", c.cmdPausa, tw(120, 720, 855, 495), 0, {}, 8.25 },
            { "cmdPara", c.cmdPara, tw(1080, 720, 855, 495), 0, {}, 8.25 },
            { "txtTemps", c.txtTemps, tw(2760, 360, 1095, 495), 0xffffc0, { -4, 4 }, 9.75 },
            { "txtPausa", c.txtPausa, tw(4800, 360, 1095, 495), 0xff0000, { -4, 4 }, 8.25 },
        };
        // Object 1's controls sit at x = 2040 twips instead of 120, in magenta instead of grey.
        for (int i = 0; i < 2; ++i) {
            const int x = i == 0 ? 120 : 2040;
            const QRgb color = i == 0 ? gris : magenta;
            const std::string n = std::to_string(i);
            v.push_back(
                { "lblObjecte" + n, c.lblObjecte[i], tw(x, 1440, 1815, 375), color, { 2, 2 }, 12 });
            v.push_back({ "lstTipusMov" + n, c.lstTipusMov[i], tw(x, 1920, 1935, 645), color,
                { 60, -4 }, 8.25 });
            v.push_back({ "FraParametres" + n, c.FraParametres[i], tw(x, 2640, 1935, 2655), color,
                { 64, -8 }, 8.25 });
            v.push_back({ "fraVisualitzacio" + n, c.fraVisualitzacio[i], tw(x, 5400, 1935, 1695),
                color, { 64, -8 }, 8.25 });
            // Labels and boxes are placed relative to their frame, so both objects share these
            // coordinates; the rows are 360 twips (24 px) apart.
            for (int k = 0; k < 6; ++k) {
                const std::string nk = std::to_string(k + 10 * i);
                // Wider than designed (615), so that "acc.angular" shows whole.
                v.push_back({ "lblParam" + nk, c.lblParam[k + 10 * i],
                    tw(120, 240 + 360 * k, 900, 255), color, { -1, 1 }, 8.25 });
                v.push_back({ "txtDades" + nk, c.txtDades[k + 10 * i],
                    tw(1080, 240 + 360 * k, 735, 285), blanc, { -4, 4 }, 8.25 });
            }
            v.push_back({ "chkPosicio" + n, c.chkPosicio[i], tw(240, 360, 1455, 255), 0xc0ffff,
                { -3, 3 }, 8.25 });
            v.push_back({ "chkVelocitat" + n, c.chkVelocitat[i], tw(240, 720, 1455, 255), 0xffc0c0,
                { -3, 3 }, 8.25 });
            v.push_back({ "chkAcceleracio" + n, c.chkAcceleracio[i], tw(240, 1080, 1455, 255),
                0xc0ffc0, { -3, 3 }, 8.25 });
        }
        // The four value boxes form two columns of two, the first two grey and the last two
        // magenta.
        const QRect valors[4] = { tw(360, 7200, 1455, 495), tw(360, 7800, 1455, 495),
            tw(2400, 7200, 1455, 495), tw(2400, 7800, 1455, 495) };
        for (int n = 0; n < 4; ++n)
            v.push_back({ "txtValors" + std::to_string(n), c.txtValors[n], valors[n],
                n < 2 ? gris : magenta, { -4, 4 }, 8.25 });
        return v;
    }
};

TEST_F(Aspecte, EveryControlHasItsPlaceSizeColourAndTypeface)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    // Called before the checks, since the list includes object 1's controls.
    w->dosobj();
    for (const Control &c : controls()) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(c.w->geometry(), c.lloc);
        if (c.fons != 0) {
            // A negative offset counts back from the far edge: on a box 73 pixels wide, -4 reads x
            // = 69.
            const QPoint on(c.on.x() < 0 ? c.w->width() + c.on.x() : c.on.x(),
                c.on.y() < 0 ? c.w->height() + c.on.y() : c.on.y());
            EXPECT_EQ(pixel(c.w, on), c.fons) << "at " << on.x() << "," << on.y();
        }
        // QFontInfo reports the family that was actually resolved, which may differ from the one
        // requested.
        const QFontInfo vist(c.w->font());
        EXPECT_EQ(vist.family(), QStringLiteral("Liberation Sans"));
        EXPECT_DOUBLE_EQ(c.w->font().pointSizeF(), c.punts);
    }
}

// An unticked check box shows a white square, whatever the colour of the box around it.
TEST_F(Aspecte, CheckBoxSquaresAreWhite)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->dosobj();
    // Only unticked boxes are taken, so no check mark covers the square's centre.
    for (QCheckBox *cb : { w->c.chkVelocitat[0], w->c.chkAcceleracio[0], w->c.chkVelocitat[1],
             w->c.chkAcceleracio[1] }) {
        SCOPED_TRACE(cb->text().toStdString());
        ASSERT_FALSE(cb->isChecked());
        QStyleOptionButton opt;
        opt.initFrom(cb);
        // The style gives the indicator's own rectangle, so the pixel read is inside the square
        // and not on the text.
        const QRect quadre = cb->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, cb);
        EXPECT_EQ(pixel(cb, quadre.center()), blanc);
    }
}

// The frame, its labels and the space between them are one colour, and the frame's line runs
// above the first row of labels, not through it.
TEST_F(Aspecte, FramesAreOneFlatColourWithTheirLineAboveTheLabels)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    w->dosobj();
    for (int i = 0; i < 2; ++i) {
        QGroupBox *marc = w->c.FraParametres[i];
        const QRgb color = i == 0 ? gris : magenta;
        const QImage img = marc->grab().toImage();
        // Between each label and its box, and right of the boxes.
        for (int k = 0; k < 6; ++k) {
            const QRect l = w->c.lblParam[k + 10 * i]->geometry();
            const QRect d = w->c.txtDades[k + 10 * i]->geometry();
            // Just right of the midpoint between the label and its box; with l.right() = 59 and
            // d.left() = 72, x = 66.
            EXPECT_EQ(img.pixel((l.right() + d.left()) / 2 + 1, l.center().y()) & 0xffffff, color)
                << "row " << k;
            EXPECT_EQ(img.pixel(l.center()) & 0xffffff, color) << "inside label " << k;
        }
        // The line: the first non-background pixel down the frame's right part.
        const int x = marc->width() / 2 + 20;
        int linia = -1;
        // The scan stops at the first row that differs from the background.
        for (int y = 0; y < img.height() && linia < 0; ++y)
            if ((img.pixel(x, y) & 0xffffff) != color)
                linia = y;
        ASSERT_GE(linia, 0);
        EXPECT_LT(linia, w->c.lblParam[10 * i]->geometry().top());
    }
}

TEST_F(Aspecte, TabVisitsTheControlsInTheWindowsOrder)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    Controls &c = w->c;
    std::vector<QWidget *> esperat = { c.chkPosicio[0], c.chkVelocitat[0], c.chkAcceleracio[0] };
    for (int k = 0; k < 6; ++k)
        esperat.push_back(c.txtDades[k]);
    for (int k = 0; k < 6; ++k)
        esperat.push_back(c.txtDades[10 + k]);
    // Object 1's check boxes are expected in reverse order: acceleration, velocity, position.
    for (QWidget *x :
        std::initializer_list<QWidget *> { c.chkAcceleracio[1], c.chkVelocitat[1], c.chkPosicio[1],
            c.cmdComenca, c.cmdPausa, c.cmdPara, c.txtTemps, c.txtValors[0], c.lstTipusMov[0],
            c.lstTipusMov[1], c.txtValors[1], c.txtValors[2], c.txtValors[3], c.txtPausa })
        esperat.push_back(x);
    std::vector<QWidget *> vist;
    QWidget *x = esperat.front();
    // The loop follows the focus chain from the first widget, keeping only the expected ones. It
    // stops on returning to the start or once one more widget than expected has been kept, so a
    // chain that never comes back cannot loop forever.
    do {
        if (std::find(esperat.begin(), esperat.end(), x) != esperat.end())
            vist.push_back(x);
        x = x->nextInFocusChain();
    } while (x != esperat.front() && vist.size() < esperat.size() + 1);
    EXPECT_EQ(vist, esperat);
}

} // namespace
