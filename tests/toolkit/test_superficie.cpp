// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/superficie.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

int noBlancs(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *fila = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            n += (fila[x] & 0xffffff) != 0xffffff;
    }
    return n;
}

struct Figura
{
    int tipus;
    double a, b, c, d;
    Color color;
};

void dibuixa(Superficie &s, const std::vector<Figura> &figures, bool blanc)
{
    for (const Figura &f : figures) {
        const Color col = blanc ? colors::blanc : f.color;
        switch (f.tipus) {
        case 0:
            s.Line(f.a, f.b, f.c, f.d, col);
            break;
        case 1:
            s.Box(f.a, f.b, f.c, f.d, col);
            break;
        default:
            s.setFillColor(col);
            s.Circle(f.a, f.b, f.c, col);
            break;
        }
    }
}

class SuperficieProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s.resize(640, 480);
        s.Scale(-80, 120, 150 * 4.0 / 3 - 80, -30);
        s.Cls();
    }
    Superficie s;
};

TEST_F(SuperficieProva, DrawingAgainInWhiteLeavesNoTrace)
{
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> x(-90, 130), y(-40, 130), r(0.3, 3);
    const Color paleta[]
        = { colors::blau, colors::vermell, colors::verdFosc, colors::magenta, colors::negre };
    std::vector<Figura> figures;
    for (int n = 0; n < 400; ++n) {
        const int tipus = n % 5 < 3 ? 0 : n % 5 - 2;
        const double a = x(gen), b = y(gen);
        // Horizontal and vertical segments (the grid's kind) as well as slanted ones.
        if (tipus == 0 && n % 3 == 0)
            figures.push_back({ 0, a, b, a, y(gen), paleta[n % 5] });
        else if (tipus == 0 && n % 3 == 1)
            figures.push_back({ 0, a, b, x(gen), b, paleta[n % 5] });
        else if (tipus == 0)
            figures.push_back({ 0, a, b, x(gen), y(gen), paleta[n % 5] });
        else if (tipus == 1)
            figures.push_back({ 1, a - 1, b - 1, a + 1, b + 1, paleta[n % 5] });
        else
            figures.push_back({ 2, a, b, r(gen), 0, paleta[n % 5] });
    }
    for (int amplada : { 1, 3 }) {
        s.setDrawWidth(amplada);
        dibuixa(s, figures, false);
        ASSERT_GT(noBlancs(s.imatge()), 1000);
        dibuixa(s, figures, true);
        EXPECT_EQ(noBlancs(s.imatge()), 0) << "width " << amplada;
    }
}

TEST_F(SuperficieProva, HugeAndNonFinitePointsDrawNothingWrong)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Wholly outside the view, or not finite: nothing at all.
    s.Line(1e20, 1e20, 2e20, 3e20, colors::vermell);
    s.Line(0, 0, nan, 5, colors::vermell);
    s.Line(inf, 0, 0, 0, colors::vermell);
    s.Line(1e39, 0, 0, 0, colors::vermell); // beyond the single range
    s.Box(1e30, 1e30, 1e30 + 2, 1e30 + 2, colors::magenta);
    s.Circle(1e20, 1e20, 1, colors::negre);
    s.Circle(0, 0, 1e20, colors::negre);
    s.Circle(nan, 0, 1, colors::negre);
    EXPECT_EQ(noBlancs(s.imatge()), 0);

    // A segment from the view to very far away is clipped, not lost and not misplaced:
    // a horizontal line at y = 0 lands on y = 0's row only.
    s.Line(0, 0, 1e15, 0, colors::vermell);
    const QPointF origen = s.aPixel(0, 0);
    const QImage &img = s.imatge();
    int fora = 0, dins = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != 0xffffff)
                (std::abs(y - origen.y()) <= 1 ? dins : fora)++;
    EXPECT_EQ(fora, 0);
    EXPECT_GT(dins, img.width() / 2);
}

// A copy of the picture keeps its pixels while the surface draws on, and is put back whole, in
// place of Cls; a surface whose size, world, line width or fill colour has changed since would
// draw its figures otherwise, and refuses it, changing nothing.
TEST_F(SuperficieProva, ACopyIsPutBackOnlyWhereFiguresWouldBeDrawnAlike)
{
    s.Circle(10, 40, 3, colors::negre);
    s.Box(30, 30, 34, 34, colors::magenta);
    const QImage abans = s.imatge().copy();
    const CopiaLlenc copia = s.copia();
    ASSERT_FALSE(copia.buida());
    s.Line(-50, -20, 100, 100, colors::vermell);
    s.Circle(12, 40, 3, colors::negre);
    ASSERT_NE(s.imatge(), abans);
    EXPECT_EQ(copia.imatge, abans) << "the copy is not drawn on";
    ASSERT_TRUE(s.admet(copia));
    ASSERT_TRUE(s.restaura(copia));
    EXPECT_EQ(s.imatge(), abans);
    // The current position goes back to the origin, as with Cls.
    s.setCurrentX(0);
    s.setCurrentY(0);
    s.Print("x");
    const QImage escrit = s.imatge().copy();
    s.setCurrentX(70);
    s.setCurrentY(70);
    ASSERT_TRUE(s.restaura(copia));
    s.Print("x");
    EXPECT_EQ(s.imatge(), escrit);

    struct Cas
    {
        const char *nom;
        std::function<void(Superficie &)> canvi, desfa;
    };
    const Cas casos[] = {
        { "resized", [](Superficie &x) { x.resize(600, 480); },
            [](Superficie &x) {
                x.resize(640, 480);
            } },
        { "another world", [](Superficie &x) { x.Scale(-70, 120, 150 * 4.0 / 3 - 70, -30); },
            [](Superficie &x) {
                x.Scale(-80, 120, 150 * 4.0 / 3 - 80, -30);
            } },
        { "wider lines", [](Superficie &x) { x.setDrawWidth(3); },
            [](Superficie &x) {
                x.setDrawWidth(1);
            } },
        { "another fill", [](Superficie &x) { x.setFillColor(colors::blau); },
            [](Superficie &x) {
                x.setFillColor(colors::negre);
            } },
    };
    for (const Cas &cas : casos) {
        s.Cls();
        s.Box(0, 0, 20, 20, colors::blau);
        const QImage ara = s.imatge().copy();
        cas.canvi(s);
        EXPECT_FALSE(s.admet(copia)) << cas.nom;
        EXPECT_FALSE(s.restaura(copia)) << cas.nom;
        EXPECT_EQ(s.imatge(), ara) << cas.nom << ": nothing changed";
        cas.desfa(s);
        EXPECT_TRUE(s.admet(copia)) << cas.nom << ", undone";
    }
    EXPECT_FALSE(s.admet(CopiaLlenc())) << "an empty copy";
}

TEST_F(SuperficieProva, WorldCoordinatesMapToTheSurface)
{
    EXPECT_NEAR(s.aPixel(-80, 120).x(), 0, 1e-3);
    EXPECT_NEAR(s.aPixel(-80, 120).y(), 0, 1e-3);
    EXPECT_NEAR(s.aPixel(120, -30).x(), 640, 1e-3);
    EXPECT_NEAR(s.aPixel(120, -30).y(), 480, 1e-3);
    const QPointF w = s.aMon(QPointF(320, 240));
    EXPECT_NEAR(w.x(), 20, 1e-3);
    EXPECT_NEAR(w.y(), 45, 1e-3);
}

TEST(SuperficieDpr, SharpOnADoubleDensityScreen)
{
    // Run with QT_SCALE_FACTOR=2 (a ctest of its own does): the picture has twice the pixels
    // and the figures stay crisp, in their own colours only.
    Superficie s;
    s.resize(200, 100);
    s.show();
    if (s.devicePixelRatioF() < 2)
        GTEST_SKIP() << "the screen is not of double density";
    s.Scale(0, 100, 200, 0);
    s.Cls();
    EXPECT_EQ(s.imatge().width(), 400);
    EXPECT_EQ(s.imatge().height(), 200);
    s.Line(10, 10, 190, 73, colors::vermell);
    s.setFillColor(colors::blau);
    s.Circle(50, 50, 10, colors::blau);
    s.setCurrentX(120);
    s.setCurrentY(90);
    s.Print(" 120 ");
    int vermells = 0, altres = 0;
    const QImage &img = s.imatge();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y) & 0xffffff;
            vermells += p == 0xff0000;
            altres += p != 0xff0000 && p != 0x0000ff && p != 0x000000 && p != 0xffffff;
        }
    EXPECT_GT(vermells, 360); // at least one device pixel per column along the line
    EXPECT_EQ(altres, 0);
}

TEST(SuperficieContingut, PictureSurvivesBeingCoveredAndPainted)
{
    Superficie s;
    s.resize(200, 100);
    s.show();
    s.Scale(0, 100, 200, 0);
    s.Cls();
    s.Box(10, 10, 50, 50, colors::blau);
    const QImage captura = s.grab().toImage();
    s.hide();
    s.show();
    const QImage despres = s.grab().toImage();
    EXPECT_EQ(captura.pixelColor(30, 70), QColor(0, 0, 255));
    EXPECT_EQ(despres.pixelColor(30, 70), QColor(0, 0, 255));
}

// Records the area of every paint the surface receives.
class Pintades : public QObject
{
public:
    QRegion regio;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            regio |= static_cast<QPaintEvent *>(e)->region();
        return false;
    }
};

int pixelsSenseColor(const QImage &img, int fila, QRgb color)
{
    int n = 0;
    for (int x = 0; x < img.width(); ++x)
        n += ((img.pixel(x, fila) ^ color) & 0xffffff) != 0;
    return n;
}

// A shown surface, one world unit to the pixel, whose paints are recorded.
class SuperficieRepintat : public ::testing::Test
{
protected:
    void prepara(int amplada, int alcada)
    {
        s.resize(amplada, alcada);
        s.Scale(0, alcada, amplada, 0);
        s.show();
        s.Cls();
        s.installEventFilter(&pintades);
    }
    // What was drawn reaches the screen.
    static void mostra()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    Superficie s;
    Pintades pintades;
};

// A grid line drawn again after something was erased across it is whole again, and only the
// part that was spoilt is filled and shown again; where nothing spoilt it, nothing is.
TEST_F(SuperficieRepintat, ALineDrawnAgainRestoresOnlyWhatWasSpoilt)
{
    prepara(640, 480);
    const QRgb negre = qRgb(0, 0, 0);
    const int fila = qRound(s.aPixel(0, 240).y());
    s.Line(0, 240, 640, 240, colors::negre);
    mostra();
    ASSERT_EQ(pixelsSenseColor(s.imatge(), fila, negre), 0);

    struct Cas
    {
        const char *nom;
        int soroll; // small drawings elsewhere before the one that spoils the line
        bool espatlla;
    };
    for (const Cas &cas : { Cas { "nothing drawn since", 0, false },
             Cas { "a drawing elsewhere", 1, false }, Cas { "erased across it", 1, true },
             Cas { "erased across it after many drawings", 5000, true } }) {
        for (int i = 0; i < cas.soroll; ++i)
            s.Box(20 + i % 50, 50, 21 + i % 50, 51, colors::blau);
        if (cas.espatlla)
            s.Box(300, 230, 310, 250, colors::blanc);
        mostra();
        ASSERT_EQ(pixelsSenseColor(s.imatge(), fila, negre), cas.espatlla ? 11 : 0) << cas.nom;
        pintades.regio = QRegion();
        s.Line(0, 240, 640, 240, colors::negre);
        mostra();
        EXPECT_EQ(pixelsSenseColor(s.imatge(), fila, negre), 0) << cas.nom;
        if (cas.espatlla)
            EXPECT_LT(pintades.regio.boundingRect().width(), 40) << cas.nom;
        else
            EXPECT_TRUE(pintades.regio.isEmpty()) << cas.nom;
        EXPECT_EQ(s.grab().toImage().pixel(305, fila) & 0xffffff, 0u) << cas.nom;
    }
}

// The same for a text printed again at the same place: whole again after part of it was
// erased, untouched (and not shown again) when nothing was drawn over it.
TEST_F(SuperficieRepintat, ATextPrintedAgainIsWholeAgain)
{
    prepara(200, 100);
    auto escriu = [&] {
        s.setCurrentX(50);
        s.setCurrentY(60);
        s.Print("-120");
        mostra();
    };
    escriu();
    const QImage escrit = s.imatge().copy();
    ASSERT_GT(noBlancs(escrit), 10);
    for (bool espatlla : { false, true, true }) {
        if (espatlla) {
            s.Box(52, 40, 200, 70, colors::blanc);
            ASSERT_NE(s.imatge(), escrit);
        }
        mostra();
        pintades.regio = QRegion();
        escriu();
        EXPECT_EQ(s.imatge(), escrit) << espatlla;
        EXPECT_EQ(pintades.regio.isEmpty(), !espatlla);
    }
}

} // namespace

namespace {

TEST(SuperficieRatoli, MovesOverTheSurfaceOnlyInWorldCoordinates)
{
    Superficie s;
    s.resize(200, 100);
    s.Scale(-100, 50, 100, -50);
    auto *control = new QWidget(&s);
    control->setGeometry(0, 0, 50, 50);
    std::vector<std::pair<float, float>> vistos;
    s.onMouseMove([&](float x, float y) { vistos.emplace_back(x, y); });
    auto mou = [&](QPointF p) {
        QMouseEvent e(
            QEvent::MouseMove, p, s.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&s, &e);
    };
    mou(QPointF(150, 75)); // over the surface
    mou(QPointF(10, 10)); // over the control: not the surface's
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_FLOAT_EQ(vistos[0].first, 50);
    EXPECT_FLOAT_EQ(vistos[0].second, -25);
}

} // namespace
