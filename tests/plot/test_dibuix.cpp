// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "plot/dibuix.h"
#include "plot/eixos.h"
#include "sim/fletxes.h"
#include "support/banc.h"
#include "toolkit/superficie.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

const double pi = 4 * std::atan(1.0);
const double s5 = 5 * std::sin(0.2), c5 = 5 * std::cos(0.2);

EstatObjecte estat(double x, double y, double vx, double vy, double ax, double ay)
{
    EstatObjecte e;
    e.x = x;
    e.y = y;
    e.vx = vx;
    e.vy = vy;
    e.ax = ax;
    e.ay = ay;
    calculaFletxes(e, pi);
    return e;
}

// The figures of one pass, without the axes (black lines and texts between erase and draw).
std::vector<Gravadora::Figura> senseEixos(const std::vector<Gravadora::Figura> &fs)
{
    std::vector<Gravadora::Figura> r;
    for (const auto &f : fs)
        if (f.tipus != "print" && !(f.tipus == "line" && f.color == colors::negre))
            r.push_back(f);
    return r;
}

void esperaLinia(const Gravadora::Figura &f, double x1, double y1, double x2, double y2, Color c)
{
    EXPECT_EQ(f.tipus, "line");
    EXPECT_NEAR(f.a, x1, 1e-9);
    EXPECT_NEAR(f.b, y1, 1e-9);
    EXPECT_NEAR(f.c, x2, 1e-9);
    EXPECT_NEAR(f.d, y2, 1e-9);
    EXPECT_EQ(f.color, c);
}

TEST(Dibuixa, OnePassOfObjectOneInOrder)
{
    Banc b;
    b.c.chkVelocitat[0]->setChecked(true);
    b.model.anterior[1] = estat(10, 20, 3, 0, 0, 0);
    b.model.actual[1] = estat(11, 22, 3, 4, 0, 0);
    b.model.sim.t = 0.1;
    Dibuixa(b.ctx, 1);
    EXPECT_EQ(b.c.txtTemps->text(), QStringLiteral("0,1 s"));
    const auto &fs = b.g.figures;
    ASSERT_GE(fs.size(), 14u);
    const EstatObjecte &a = b.model.anterior[1], &n = b.model.actual[1];
    // Erase: position vector, velocity vector, then the previous marker, all in white.
    esperaLinia(fs[0], 0, 0, 10, 20, colors::blanc);
    esperaLinia(fs[1], 10, 20, a.fletxaPos.xa, a.fletxaPos.ya, colors::blanc);
    esperaLinia(fs[2], 10, 20, a.fletxaPos.xb, a.fletxaPos.yb, colors::blanc);
    esperaLinia(fs[3], 10, 20, 13, 20, colors::blanc);
    esperaLinia(fs[4], 13, 20, 10 + a.fletxaVel.xa, 20 + a.fletxaVel.ya, colors::blanc);
    esperaLinia(fs[5], 13, 20, 10 + a.fletxaVel.xb, 20 + a.fletxaVel.yb, colors::blanc);
    EXPECT_EQ(fs[6].tipus, "circle");
    EXPECT_EQ(fs[6].color, colors::blanc);
    EXPECT_EQ(fs[6].fill, colors::blanc);
    EXPECT_DOUBLE_EQ(fs[6].a, 10);
    EXPECT_DOUBLE_EQ(fs[6].c, 1);
    // Then the axes, then the new marker in black and the vectors in colour.
    EXPECT_EQ(fs[7].width, 3);
    const auto resta = senseEixos({ fs.begin() + 7, fs.end() });
    ASSERT_EQ(resta.size(), 7u);
    EXPECT_EQ(resta[0].tipus, "circle");
    EXPECT_EQ(resta[0].color, colors::negre);
    EXPECT_EQ(resta[0].fill, colors::negre);
    EXPECT_DOUBLE_EQ(resta[0].a, 11);
    EXPECT_DOUBLE_EQ(resta[0].b, 22);
    esperaLinia(resta[1], 0, 0, 11, 22, colors::blau);
    esperaLinia(resta[2], 11, 22, n.fletxaPos.xa, n.fletxaPos.ya, colors::blau);
    esperaLinia(resta[4], 11, 22, 14, 26, colors::vermell);
    esperaLinia(resta[6], 14, 26, 11 + n.fletxaVel.xb, 22 + n.fletxaVel.yb, colors::vermell);
}

TEST(Dibuixa, ObjectTwoHasASquareAndNoAxes)
{
    Banc b;
    b.model.sim.traca = false;
    b.model.anterior[2] = estat(5, 5, 0, 0, 0, 0);
    b.model.actual[2] = estat(6, 5, 0, 0, 0, 0);
    b.c.chkPosicio[1]->setChecked(false);
    Dibuixa(b.ctx, 2);
    const auto &fs = b.g.figures;
    ASSERT_EQ(fs.size(), 2u);
    EXPECT_EQ(fs[0].tipus, "box");
    EXPECT_EQ(fs[0].color, colors::blanc);
    EXPECT_DOUBLE_EQ(fs[0].a, 4);
    EXPECT_DOUBLE_EQ(fs[0].d, 6);
    EXPECT_EQ(fs[1].tipus, "box");
    EXPECT_EQ(fs[1].color, colors::magenta);
    EXPECT_DOUBLE_EQ(fs[1].a, 5);
    EXPECT_DOUBLE_EQ(fs[1].c, 7);
}

TEST(Dibuixa, TraceKeepsThePreviousMarker)
{
    Banc b;
    b.model.sim.traca = true;
    b.c.chkPosicio[0]->setChecked(false);
    b.model.anterior[1] = estat(5, 5, 0, 0, 0, 0);
    b.model.actual[1] = estat(6, 5, 0, 0, 0, 0);
    Dibuixa(b.ctx, 1);
    for (const auto &f : b.g.deTipus("circle"))
        EXPECT_EQ(f.color, colors::negre);
    EXPECT_EQ(b.g.deTipus("circle").size(), 1u);
}

TEST(Dibuixa, ComponentsWithZeroAndNegativeValues)
{
    Banc b;
    b.model.sim.components = true;
    b.c.chkPosicio[0]->setChecked(false);
    b.c.chkAcceleracio[0]->setChecked(true);
    // Acceleration (0, -9.8) from (10, 30): a zero horizontal and a negative vertical component.
    b.model.actual[1] = estat(10, 30, 0, 0, 0, -9.8);
    b.model.anterior[1] = b.model.actual[1];
    Dibuixa(b.ctx, 1);
    const auto resta = senseEixos(b.g.figures);
    // Erase: 3 + 6 white segments and the white disc; draw: disc, 3 + 6 green segments.
    ASSERT_EQ(resta.size(), 20u);
    const auto *comp = &resta[14];
    const Color g = colors::verdFosc;
    esperaLinia(comp[0], 10, 30, 10, 20.2, g);
    // Negative component: barbs point up, back towards the base.
    esperaLinia(comp[1], 10, 20.2, 10 + s5, 20.2 + c5, g);
    esperaLinia(comp[2], 10, 20.2, 10 - s5, 20.2 + c5, g);
    // Zero component: a zero-length segment whose barbs point straight out sideways.
    esperaLinia(comp[3], 10, 30, 10, 30, g);
    esperaLinia(comp[4], 10, 30, 10, 30 + s5, g);
    esperaLinia(comp[5], 10, 30, 10, 30 - s5, g);
    // The erase used the same figures in white.
    esperaLinia(resta[3], 10, 30, 10, 20.2, colors::blanc);
}

TEST(Dibuixa, NoVectorTickedDrawsNoComponents)
{
    Banc b;
    b.model.sim.components = true;
    b.c.chkPosicio[0]->setChecked(false);
    b.model.actual[1] = estat(10, 30, 1, 2, 3, 4);
    Dibuixa(b.ctx, 1);
    EXPECT_TRUE(senseEixos(b.g.figures).size() == 2u); // the two markers only
}

// The same passes on the real surface.
class Superficie1080 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s.resize(1000, 750);
        x.reset(new Context { b.model, b.c, s });
        AjustaEscala(*x);
        s.Cls();
        DibuixaEixos(*x);
        axes = s.imatge().copy();
    }

    // Pixels that differ from the picture with only the axes, counted by colour.
    int pixels(QRgb color) const
    {
        int n = 0;
        const QImage &img = s.imatge();
        for (int yy = 0; yy < img.height(); ++yy)
            for (int xx = 0; xx < img.width(); ++xx)
                if (img.pixel(xx, yy) != axes.pixel(xx, yy)
                    && (img.pixel(xx, yy) & 0xffffff) == color)
                    ++n;
        return n;
    }

    void pas(const EstatObjecte &e)
    {
        b.model.anterior[1] = b.model.actual[1];
        b.model.actual[1] = e;
        Dibuixa(*x, 1);
    }

    Banc b;
    Superficie s;
    std::unique_ptr<Context> x;
    QImage axes;
};

TEST_F(Superficie1080, WithoutTraceOnlyTheCurrentPictureRemains)
{
    b.c.chkVelocitat[0]->setChecked(true);
    b.c.chkAcceleracio[0]->setChecked(true);
    b.model.sim.components = true;
    for (int n = 0; n < 20; ++n)
        pas(estat(10 + 3 * n, 40 + n, 8, -3 + n, -2, -4));
    const int negre = pixels(0x000000), blau = pixels(0x0000ff);
    // Draw only the last picture on a fresh copy and compare: nothing is left of earlier ones.
    Superficie neta;
    neta.resize(1000, 750);
    Context y { b.model, b.c, neta };
    AjustaEscala(y);
    neta.Cls();
    b.model.anterior[1] = b.model.actual[1];
    Dibuixa(y, 1);
    EXPECT_EQ(s.imatge(), neta.imatge());
    EXPECT_GT(negre + blau, 0);
}

TEST_F(Superficie1080, TraceLeavesOneMarkerPerPassWithAScratch)
{
    b.model.sim.traca = true;
    // Far apart markers, position vector shown: each earlier marker keeps its disc, crossed by
    // the white of the erased shaft.
    for (int n = 0; n < 5; ++n)
        pas(estat(25 + 20 * n, 65, 0, 0, 0, 0));
    for (int n = 0; n < 4; ++n) {
        const QPointF centre = s.aPixel(25 + 20 * n, 65);
        const QRectF disc(centre - QPointF(6, 6), QSizeF(12, 12));
        int negres = 0;
        for (int yy = int(disc.top()); yy <= int(disc.bottom()); ++yy)
            for (int xx = int(disc.left()); xx <= int(disc.right()); ++xx)
                negres += (s.imatge().pixel(xx, yy) & 0xffffff) == 0;
        EXPECT_GT(negres, 0) << "marker " << n;
        // The erased shaft ran to the centre: a white scratch across the disc.
        EXPECT_EQ(s.imatge().pixel(centre.toPoint()) & 0xffffff, 0xffffffu) << "marker " << n;
    }
    // Without the trace, the same passes leave one disc.
    Superficie1080::SetUp();
    b.model.sim.traca = false;
    for (int n = 0; n < 5; ++n)
        pas(estat(25 + 20 * n, 65, 0, 0, 0, 0));
    for (int n = 0; n < 4; ++n) {
        const QPointF centre = s.aPixel(25 + 20 * n, 65);
        EXPECT_NE(s.imatge().pixel(centre.toPoint()) & 0xffffff, 0u) << n;
    }
}

TEST_F(Superficie1080, FarAwayObjectDrawsNothingWrong)
{
    b.c.chkVelocitat[0]->setChecked(true);
    b.model.sim.components = true;
    for (double lluny : { 1e10, 1e20, 1e38, 1e300 })
        pas(estat(lluny, -lluny, lluny, lluny, 0, 0));
    pas(estat(30, 30, 0, 0, 0, 0));
    pas(estat(30, 30, 0, 0, 0, 0));
    // After coming back, what is red is the zero velocity's small arrowhead at the object.
    const QPointF objecte = s.aPixel(30, 30);
    const QImage &img = s.imatge();
    int vermellsLluny = 0, vermells = 0;
    for (int yy = 0; yy < img.height(); ++yy)
        for (int xx = 0; xx < img.width(); ++xx)
            if ((img.pixel(xx, yy) & 0xffffff) == 0xff0000) {
                ++vermells;
                vermellsLluny += std::abs(xx - objecte.x()) > 40 || std::abs(yy - objecte.y()) > 40;
            }
    EXPECT_GT(vermells, 0);
    EXPECT_EQ(vermellsLluny, 0);
    EXPECT_GT(pixels(0x0000ff), 0);
}

// The record of a run in which object 1 rests on one place while object 2 rests over it for
// five ticks and then moves away, five more ticks: object 1 leaves ten marks on one place.
void registreEnRepos(Model &m)
{
    m.sim.traca = true;
    m.sim.dosObjectes = true;
    for (long long n = 1; n <= 10; ++n) {
        Mostra mostra;
        mostra.t = 0.1 * double(n);
        mostra.pas = n;
        mostra.dosObjectes = true;
        mostra.objectes[0] = { 30, 40, 0, 0, 0, 0 };
        mostra.objectes[1] = { n <= 5 ? 30.5 : 30.5 + 3 * double(n - 5), 40.5, 0, 0, 0, 0 };
        m.registre.afegeix(mostra);
    }
    m.pas = 11;
    m.actual[1] = estat(80, 60, 0, 0, 0, 0);
    m.actual[2] = estat(90, 60, 0, 0, 0, 0);
}

// Drawn again, the scene draws a mark repeated in place once, the last time, so that it lies
// over what object 2 drew on it in between, as the run left it: the picture is the one every
// mark drawn in turn makes.
TEST_F(Superficie1080, TheSceneDrawsAMarkRepeatedInPlaceOnceWithTheSamePicture)
{
    for (QCheckBox *caixa : b.c.chkPosicio)
        caixa->setChecked(false);
    registreEnRepos(b.model);
    DibuixaEscena(*x);

    Superficie tots;
    tots.resize(1000, 750);
    Context y { b.model, b.c, tots };
    AjustaEscala(y);
    tots.Cls();
    const Registre &r = b.model.registre;
    for (std::size_t n = 0; n < r.mida(); ++n) {
        const auto &o = r[n].objectes;
        tots.Circle(o[0][0], o[0][1], 1, colors::negre);
        tots.Box(o[1][0] - 1, o[1][1] - 1, o[1][0] + 1, o[1][1] + 1, colors::magenta);
    }
    DibuixaEixos(y);
    tots.Circle(80, 60, 1, colors::negre);
    tots.Box(89, 59, 91, 61, colors::magenta);
    EXPECT_EQ(s.imatge(), tots.imatge());
    // Object 1 over object 2 where they meet.
    EXPECT_EQ(s.imatge().pixel(s.aPixel(30.4, 40.4).toPoint()) & 0xffffff, 0u);

    // Recorded: object 1's place once, object 2's six places once each, and the objects.
    Banc g;
    for (QCheckBox *caixa : g.c.chkPosicio)
        caixa->setChecked(false);
    registreEnRepos(g.model);
    DibuixaEscena(g.ctx);
    EXPECT_EQ(g.g.deTipus("circle").size(), 2u);
    EXPECT_EQ(g.g.deTipus("box").size(), 7u);
}

// The scene drawn for another surface (the worksheet) with the axes' start given is the
// window's scene figure for figure, and leaves the model as it was: a worksheet drawn from a
// window whose axes were last placed elsewhere does not move them.
TEST(Escena, DrawnForAnotherSurfaceItIsTheSameSceneAndWritesNothing)
{
    auto prepara = [](Banc &b) {
        registreEnRepos(b.model);
        b.model.sim.components = true;
        b.model.sim.t = 1.1;
        b.c.chkVelocitat[0]->setChecked(true);
        b.c.chkAcceleracio[1]->setChecked(true);
        b.c.vorePanell = 420;
        b.model.actual[1] = estat(80, 60, 3, -2, 0, -9.8);
        AjustaEscala(b.ctx);
        b.g.figures.clear();
    };
    Banc finestra;
    prepara(finestra);
    DibuixaEscena(finestra.ctx);
    const float xEix = finestra.model.sim.xEix;
    ASSERT_GT(xEix, finestra.model.sim.xMin);

    Banc full;
    prepara(full);
    full.model.sim.xEix = 12345;
    DibuixaEscena(full.g, full.model, full.c, xEix);
    EXPECT_EQ(full.model.sim.xEix, 12345) << "the model is only read";
    EXPECT_EQ(full.c.txtTemps->text(), finestra.c.txtTemps->text());
    const auto &a = finestra.g.figures, &b = full.g.figures;
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t n = 0; n < a.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(a[n].tipus, b[n].tipus);
        EXPECT_EQ(a[n].a, b[n].a);
        EXPECT_EQ(a[n].b, b[n].b);
        EXPECT_EQ(a[n].c, b[n].c);
        EXPECT_EQ(a[n].d, b[n].d);
        EXPECT_EQ(a[n].color, b[n].color);
        EXPECT_EQ(a[n].fill, b[n].fill);
        EXPECT_EQ(a[n].width, b[n].width);
        EXPECT_EQ(a[n].text, b[n].text);
    }
}

// The window's surface, counting the markers drawn on it.
class SuperficieComptada : public Superficie
{
public:
    int marcadors = 0;
    void Box(double x1, double y1, double x2, double y2, Color c) override
    {
        ++marcadors;
        Superficie::Box(x1, y1, x2, y2, c);
    }
    void Circle(double x, double y, double r, Color c) override
    {
        ++marcadors;
        Superficie::Circle(x, y, r, c);
    }
};

// A tick of a run of two objects whose marks overlap each other's and their own: object 1 goes
// round a circle a little more than once every 20 ticks, object 2 back and forth across it,
// resting for three ticks at each end. `desvia` moves object 1 away.
Mostra mostraCreuada(long long n, double desvia = 0)
{
    Mostra m;
    m.t = 0.1 * double(n);
    m.pas = n;
    m.dosObjectes = true;
    const double angle = double(n) * (2 * pi / 20 + 0.05);
    m.objectes[0] = { 50 + 15 * std::cos(angle) + desvia, 40 + 15 * std::sin(angle), 0, 0, 0, 0 };
    const long long fase = n % 30;
    const double x = fase < 3 ? 30
        : fase < 15           ? 30 + 40 * double(fase - 3) / 12
        : fase < 18           ? 70
                              : 70 - 40 * double(fase - 18) / 12;
    m.objectes[1] = { x, 40 + 0.3 * double(fase % 4), 0, 0, 0, 0 };
    return m;
}

// The window's scene, drawn from the pictures its MemoriaTraca keeps, against the same scene
// drawn whole on a surface of its own, through steps back and forth, a run done again
// otherwise, and every change that makes a picture kept of no use.
class EscenaAmbMemoria : public ::testing::Test
{
protected:
    static constexpr std::size_t interval = 4, maxim = 8;

    void SetUp() override
    {
        b.model.sim.traca = true;
        b.model.sim.dosObjectes = true;
        for (QCheckBox *caixa : b.c.chkPosicio)
            caixa->setChecked(false);
        for (Superficie *x : { static_cast<Superficie *>(&s), &neta }) {
            x->resize(1000, 750);
            Context y { b.model, b.c, *x };
            AjustaEscala(y);
        }
        for (long long n = 0; n <= 60; ++n)
            b.model.registre.afegeix(mostraCreuada(n));
        b.model.pas = 60;
        b.model.actual[1] = estat(20, 60, 0, 0, 0, 0);
        b.model.actual[2] = estat(90, 60, 0, 0, 0, 0);
    }

    // Both scenes; the markers the window's drew.
    int escenes(const std::string &que)
    {
        SCOPED_TRACE(que);
        s.marcadors = 0;
        DibuixaEscena(amb);
        const int marcadors = s.marcadors;
        DibuixaEscena(sense);
        EXPECT_EQ(s.imatge(), neta.imatge()) << que;
        EXPECT_LE(memoria.mida(), maxim) << que;
        return marcadors;
    }

    void enrere()
    {
        --b.model.pas;
        b.model.registre.treuDesDe(b.model.pas + 1);
    }
    void endavant(double desvia)
    {
        ++b.model.pas;
        b.model.registre.afegeix(mostraCreuada(b.model.pas, desvia));
    }

    Banc b;
    SuperficieComptada s;
    Superficie neta;
    MemoriaTraca memoria { interval, maxim };
    Context amb { b.model, b.c, s, &memoria };
    Context sense { b.model, b.c, neta };
};

TEST_F(EscenaAmbMemoria, IsTheSceneDrawnWholeAndDrawsOnlyTheLastTicks)
{
    escenes("the whole run");
    ASSERT_GT(memoria.mida(), 1u);
    // A step back draws the marks after the nearest picture kept, fewer than `interval` ticks'
    // (two objects each), and the two objects.
    for (int k = 1; k <= 12; ++k) {
        enrere();
        EXPECT_LE(escenes("back " + std::to_string(k)), int(2 * interval + 2));
    }
    // Forward again to the same ticks' scenes, and back once more.
    for (int k = 1; k <= 3; ++k) {
        endavant(0);
        EXPECT_LE(escenes("forward " + std::to_string(k)), int(2 * interval + 2));
    }
    enrere();
    escenes("back after forward");
    // The ticks done again otherwise: no picture holds their marks as they were.
    for (int k = 0; k < 8; ++k)
        enrere();
    for (int k = 1; k <= 6; ++k) {
        endavant(3);
        escenes("forward elsewhere " + std::to_string(k));
    }
}

// While the run waits, the pictures are made a few ticks at a time on the window's own surface:
// each time its picture and drawing state are put back as they were, and once they are all
// made, the first step back draws only the marks after the nearest, as a full scene would.
TEST_F(EscenaAmbMemoria, PicturesMadeWhileTheRunWaitsLeaveTheSurfaceAsItWas)
{
    Context nua { b.model, b.c, s };
    DibuixaEscena(nua);
    const QImage abans = s.imatge();
    s.setForeColor(colors::vermell);
    s.setCurrentX(12);
    s.setCurrentY(34);
    int vegades = 1;
    for (; !memoria.prepara(s, b.model, 2, 3); ++vegades) {
        ASSERT_LT(vegades, 100) << "it ends";
        ASSERT_EQ(s.imatge(), abans) << vegades;
    }
    EXPECT_GT(vegades, 5) << "three ticks at a time";
    EXPECT_EQ(s.imatge(), abans);
    EXPECT_EQ(s.ForeColor(), colors::vermell);
    EXPECT_EQ(s.CurrentX(), 12);
    EXPECT_EQ(s.CurrentY(), 34);
    EXPECT_LE(memoria.mida(), maxim);
    EXPECT_TRUE(memoria.prepara(s, b.model, 2, 3)) << "nothing more to make";
    s.setForeColor(colors::negre);

    enrere();
    EXPECT_LE(escenes("the first step back"), int(2 * interval + 2));
    endavant(0);
    EXPECT_LE(escenes("and forward again"), int(2 * interval + 2));
}

TEST_F(EscenaAmbMemoria, AChangeOfWhatShapesTheMarksDrawsThemAnew)
{
    struct Cas
    {
        const char *nom;
        std::function<void()> canvi;
    };
    auto totes = [this](const std::function<void(Superficie &)> &f) {
        f(s);
        f(neta);
    };
    auto corre = [this](Registre r, double desvia) {
        b.model.registre = std::move(r);
        for (long long n = 0; n <= b.model.pas; ++n)
            b.model.registre.afegeix(mostraCreuada(n, desvia));
    };
    const Cas casos[] = {
        { "another world",
            [&] {
                totes([](Superficie &x) { x.Scale(-40, 110, 130, -20); });
            } },
        { "wider lines",
            [&] {
                totes([](Superficie &x) { x.setDrawWidth(2); });
            } },
        { "another fill",
            [&] {
                totes([](Superficie &x) { x.setFillColor(colors::blau); });
            } },
        { "resized",
            [&] {
                totes([](Superficie &x) { x.resize(900, 700); });
            } },
        { "one object",
            [this] {
                b.model.sim.dosObjectes = false;
            } },
        { "two objects",
            [this] {
                b.model.sim.dosObjectes = true;
            } },
        { "a new run as long",
            [&] {
                corre(Registre(), 2);
            } },
        { "the oldest ticks dropped",
            [&] {
                corre(Registre(40), 0);
            } },
        { "one more dropped",
            [this] {
                endavant(0);
            } },
    };
    escenes("before");
    for (const Cas &cas : casos) {
        cas.canvi();
        escenes(cas.nom);
        enrere();
        escenes(std::string(cas.nom) + ", then back");
    }
    // Without the trace the pictures go; with it again, the scene is the same.
    b.model.sim.traca = false;
    escenes("no trace");
    EXPECT_EQ(memoria.mida(), 0u);
    b.model.sim.traca = true;
    escenes("the trace again");
}

// On paper, where figures closer than the surface's tolerance look as one, a mark is left out
// for a later mark of the same object within the tolerance on both axes, however long after: a
// path gone round again leaves the marks of its last round, and an object at rest one mark.
TEST(Escena, OnPaperAMarkIsLeftOutForALaterOneThatCoversIt)
{
    class Paper : public Gravadora
    {
    public:
        double toleranciaFigures() const override { return 0.5; }
    };
    Banc b;
    Paper paper;
    Context ctx { b.model, b.c, paper };
    for (QCheckBox *caixa : b.c.chkPosicio)
        caixa->setChecked(false);
    b.model.sim.traca = true;
    b.model.sim.dosObjectes = true;
    // Object 1 round a circle of 40 ticks three times, each round 0,1 m further right, within
    // the same squares of 0,5 m; object 2 at rest until tick 60, then 1 m a tick to the right.
    const long long ticks = 120;
    for (long long n = 0; n <= ticks; ++n) {
        Mostra m;
        m.pas = n;
        m.dosObjectes = true;
        // The same angle, to the bit, at every round.
        const double angle = 2 * pi * double(n % 40) / 40;
        const auto quadrat = [](double v) {
            return 0.5 * std::floor(2 * v) + 0.125;
        };
        m.objectes[0] = { quadrat(50 + 20 * std::cos(angle)) + 0.1 * double(n / 40),
            quadrat(40 + 20 * std::sin(angle)), 0, 0, 0, 0 };
        m.objectes[1] = { n < 60 ? 10.25 : 10.25 + double(n - 60), 20.25, 0, 0, 0, 0 };
        b.model.registre.afegeix(m);
    }
    b.model.pas = ticks;
    DibuixaEscena(ctx);
    std::vector<Gravadora::Figura> marques;
    for (const auto &f : paper.figures)
        if (f.tipus == "circle" || f.tipus == "box")
            marques.push_back(f);
    // The last two are the objects themselves.
    ASSERT_GE(marques.size(), 2u);
    marques.resize(marques.size() - 2);
    // The newest tick with a mark where a figure is drawn.
    const Registre &r = b.model.registre;
    const auto tick = [&](const Gravadora::Figura &f) {
        const int i = f.tipus == "circle" ? 0 : 1;
        const double x = i == 0 ? f.a : f.a + 1, y = i == 0 ? f.b : f.b + 1;
        long long darrer = -1;
        for (std::size_t n = 0; n < r.mida(); ++n)
            if (r[n].objectes[i][0] == x && r[n].objectes[i][1] == y)
                darrer = r[n].pas;
        return darrer;
    };
    int cercles = 0, caixes = 0;
    for (const auto &f : marques) {
        const long long n = tick(f);
        if (f.tipus == "circle") {
            ++cercles;
            EXPECT_GE(n, 80) << "object 1's last round";
        } else {
            ++caixes;
            EXPECT_GE(n, 60) << "object 2's newest mark at rest, then each of its moves";
        }
    }
    EXPECT_EQ(cercles, 40);
    EXPECT_EQ(caixes, 60);
    // Every mark of the run is drawn, or lies within 0,5 m of one drawn of its object.
    for (std::size_t n = 1; n < std::size_t(ticks); ++n) {
        for (int i = 0; i < 2; ++i) {
            const double x = r[n].objectes[i][0], y = r[n].objectes[i][1];
            const double d = i == 0 ? 0 : 1;
            bool coberta = false;
            for (const auto &f : marques)
                coberta = coberta
                    || (f.tipus == (i == 0 ? "circle" : "box") && std::abs(f.a + d - x) < 0.5
                        && std::abs(f.b + d - y) < 0.5);
            EXPECT_TRUE(coberta) << "tick " << n << ", object " << i + 1;
        }
    }
}

} // namespace
