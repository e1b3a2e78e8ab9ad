// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "analisi/eines_grafica.h"
#include "plot/controls.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <utility>

class GraficaTemps;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The axes of the six graphs: (vertical, horizontal) for each.
using EixosGrafiques = std::array<std::pair<Eix, Eix>, 6>;

// What students do with the six graphs of the graphs' window: choose the quantities each one
// sets against each other, sketch a curve before a run and compare it with the real one after,
// read the slope of a curve (the tangent at a time, the chord between two) and the area under
// it, each with its match on the graph of the derivative or the primitive; and a challenge's
// target curve drawn on the graph of its quantity. The measures come from object 1's law (the
// constants its boxes hold), not from the ticks.
//
// The tools are shown and hidden by the window's button: hidden, no graph takes the focus or
// follows the pointer, and with none of them used (no axes chosen, no sketch, no target) the
// graphs draw exactly what they drew without them. Axes, sketches and a target stay while the
// tools are hidden; a slope or an area is measured only while they are shown. The slope's marks
// and the area's are kept apart, each with its own fixed times on every graph: changing the tool
// keeps both and draws both, and the pointer and the keys work on the current tool's alone.
class EinesGrafiques
{
public:
    enum class Eina { Cap = 0, Esbos, Pendent, Area };

    EinesGrafiques(const Context &ctx, const std::array<GraficaTemps *, 6> &grafiques);

    // The panel of the tools' controls, made on the first call as a child of `pare`.
    QWidget *panell(QWidget *pare);
    // Shows the tools (the graphs take the focus with a click or Tab and follow the pointer) or
    // hides them (the graphs are as they always were).
    void activa(bool si);
    bool actives() const { return m_actives; }

    // The axes of each graph. posaEixos refuses (false, nothing changed) a pair with the same
    // quantity twice; a graph whose pair changes loses its sketch and its marks. onEixos is
    // told when the user changes them, not when posaEixos does.
    const EixosGrafiques &eixos() const { return m_eixos; }
    bool posaEixos(const EixosGrafiques &e);
    void onEixos(std::function<void(const EixosGrafiques &)> f) { m_avisEixos = std::move(f); }

    // The span of a sketch's time axis when no automatic pause gives one: the "Durada (s)" box,
    // 5 s unless set (none: back to 5 s).
    void posaDuradaEsbos(std::optional<double> s);
    double duradaCaixa() const { return m_durada; }
    // The time axis a sketch of object 1's law gets now: the automatic pause's time (its value
    // for a pause on time; on x, y or vy, when object 1 first reaches it), else the box's.
    double duradaEsbos(const LleiEina &llei) const;

    // A challenge's target curve, drawn on the graph of its quantity against time (graph 0 is
    // switched to it where none shows it); none takes it away.
    void posaObjectiu(std::optional<CorbaObjectiu> o);
    const std::optional<CorbaObjectiu> &objectiu() const { return m_objectiu; }
    // The graph that shows quantity q against time; -1 for none.
    int graficaDe(Eix q) const;

    // The tool in use. Choosing another keeps every tool's fixed times and marks; what followed
    // the pointer or the keys (the moving tangent, a stroke, a drag) goes.
    Eina eina() const { return m_eina; }
    void posaEina(Eina e);
    // The graph the panel works on: the one chosen in its list, or clicked or focused last.
    int graficaTriada() const { return m_triada; }
    void triaGrafica(int k);

    // Graph k's sketch (none where it has none).
    const Punts *esbos(int k) const;
    void esborraEsbos(int k);
    // The times fixed on graph k by the slope tool or by the area tool (e): each tool keeps its
    // own, and its marks, while another is used. Without e, the current tool's (none with the
    // sketch or no tool).
    std::optional<double> tempsA(int k) const { return tempsA(k, m_eina); }
    std::optional<double> tempsB(int k) const { return tempsB(k, m_eina); }
    std::optional<double> tempsA(int k, Eina e) const;
    std::optional<double> tempsB(int k, Eina e) const;
    // What the tools have to say about graph k (also its accessible description): a warning,
    // the sketch, the slope's marks, then the area's; empty for nothing.
    const QString &resultat(int k) const { return m_g[std::size_t(k)].resultat; }

    // The panel's controls; none before the panel is made.
    QComboBox *llistaGrafica() const { return m_llistaGrafica; }
    QComboBox *llistaVertical() const { return m_llistaVertical; }
    QComboBox *llistaHoritzontal() const { return m_llistaHoritzontal; }
    QComboBox *llistaEina() const { return m_llistaEina; }
    QLineEdit *caixaDurada() const { return m_caixaDurada; }
    QPushButton *botoEsborra() const { return m_botoEsborra; }
    QLabel *etiquetaResultat() const { return m_resultat; }

    // Looks at the set-up and the run (the window does, ten times a second): a sketch whose
    // object 1 has changed goes, a sketch whose run has reached its end is compared, marks of a
    // run that goes on go. Does nothing while no tool is shown and no sketch is kept.
    void actualitza();

    // For graph k's drawing: its scale (a sketch's fixed one, widened only where the record
    // leaves it; the record's with the target in it; the record's), whether the record is
    // drawn (not while a sketch waits for the next run), what changes the part drawn under the
    // curves, and the marks under and over the curves (`pantalla`: with the keyboard's
    // cursor).
    EscalaGrafica escala(int k) const;
    bool mostraRegistre(int k) const;
    unsigned revisioSota(int k) const { return m_g[std::size_t(k)].revisioSota; }
    void pintaSota(QPainter &g, int k, const QRect &r, const MargesGrafica &m,
        const EscalaGrafica &e, double gruix) const;
    void pintaSobre(QPainter &g, int k, const QRect &r, const MargesGrafica &m,
        const EscalaGrafica &e, double gruix, bool pantalla) const;

    // Graph k's pointer (in its pixels) and keys; true where a tool used them.
    bool prem(int k, QPointF p);
    bool mou(int k, QPointF p);
    bool deixa(int k, QPointF p);
    void surt(int k);
    bool tecla(int k, const QKeyEvent &e);
    void enfocada(int k, bool si);
    // The letters have changed size: the result's room follows them.
    void segueixZoom();

private:
    struct Esbos
    {
        Punts punts;
        // Object 1's law when it was drawn, and the axes it was drawn on.
        LleiEina llei;
        double durada = 5, rang = 1;
        // While the record is still this version (an earlier run's), it is not shown on the
        // sketch's graph: the sketch is a prediction of the next run.
        std::optional<unsigned long> amaga;
        unsigned revisio = 0;
    };
    struct MarcaTangent
    {
        double t, valor, pendent;
        QString text;
    };
    struct MarcaSegment
    {
        QPointF a, b;
        QString text;
    };
    struct MarcaPunt
    {
        double t, alcada;
        QString text;
    };
    struct MarcaArea
    {
        double t1, t2;
        LleiEina llei;
        QString text;
        bool operator==(const MarcaArea &) const = default;
    };
    struct Marques
    {
        std::optional<MarcaTangent> tangent;
        std::optional<MarcaSegment> corda;
        std::vector<QPointF> fixats;
        std::optional<MarcaPunt> derivada;
        std::optional<MarcaArea> area;
        std::optional<MarcaSegment> primitiva;
        QStringList textos;
    };
    // Two times fixed on a graph: a first, then a second.
    struct TempsFixats
    {
        std::optional<double> a, b;
    };
    // The tools that measure, each with its own fixed times and marks on every graph: the
    // slope's at [mesuraPendent], the area's at [mesuraArea].
    static constexpr std::size_t mesuraPendent = 0, mesuraArea = 1, nombreMesures = 2;
    static std::optional<std::size_t> mesuraDe(Eina e);
    struct Grafica
    {
        std::optional<Esbos> esbos;
        // The keyboard's point for the sketch, and the stroke being drawn.
        std::pair<double, double> cursor { 0, 0 };
        bool tracant = false;
        std::pair<double, double> darrer { 0, 0 };
        // The current tool's time under the pointer (or the keys'): the slope's moving tangent,
        // the area's cursor.
        std::optional<double> punter;
        bool teclat = false;
        bool arrossegant = false;
        QPointF premut;
        // By measuring tool: the times it fixed, and what it draws and says of them.
        std::array<TempsFixats, nombreMesures> temps;
        std::array<Marques, nombreMesures> marques;
        // What is said of the sketch, and the sketch's revision and the time up to which it was
        // last compared.
        QString textEsbos;
        std::optional<std::pair<unsigned, double>> comparat;
        QString avis, resultat;
        unsigned revisioSota = 0;
        bool enfocada = false;
        mutable MostresLlei mostresArea;
    };

    std::optional<LleiEina> lleiActual() const;
    // Whether object 1's law as the boxes hold it is the one the recorded run followed: the
    // measures are of the curve shown.
    bool lleiDelRegistre() const;
    bool esbossable(int k) const;
    bool registreFresc() const;
    bool potEsbossar() const;
    bool potMesurar() const;
    std::pair<double, double> tempsRegistre() const;
    std::pair<double, double> duradaIRang(int k, const LleiEina &llei) const;
    std::optional<std::pair<double, double>> rangEsbos(int k) const;
    QPointF valorsDePixel(int k, QPointF p) const;
    std::pair<double, double> puntEsbos(int k, QPointF p) const;
    double tempsMesura(double t) const;

    bool mesurable(int k);
    bool comencaEsbos(int k);
    void editat(int k);
    void avisa(int k, const QString &text);
    TempsFixats *fixatsActuals(int k);
    void fixaTemps(int k, double t);
    void canviaEixos(int k, std::pair<Eix, Eix> e, bool usuari);
    bool algunaMarca() const;
    void deixaPunter();
    void netejaMarques();
    void recalculaMarques();
    void marquesPendent(
        int k, const LleiEina &l, std::array<std::array<Marques, nombreMesures>, 6> &noves) const;
    void marquesArea(
        int k, const LleiEina &l, std::array<std::array<Marques, nombreMesures>, 6> &noves) const;
    void comparaEsbossos();
    void actualitzaTextos();
    void actualitzaLlistes();
    void redibuixa();
    QString nomGrafica(int k) const;
    QString consellEina() const;
    QString textResultat(int k) const;

    const Context &m_ctx;
    std::array<GraficaTemps *, 6> m_grafiques;
    std::array<Grafica, 6> m_g;
    EixosGrafiques m_eixos;
    std::function<void(const EixosGrafiques &)> m_avisEixos;
    Eina m_eina = Eina::Cap;
    bool m_actives = false;
    int m_triada = 0;
    double m_durada = 5;
    std::optional<CorbaObjectiu> m_objectiu;
    EscalaGrafica m_escalaObjectiu;
    mutable MostresLlei m_mostresObjectiu;
    std::optional<LleiEina> m_lleiMarques;
    // The span and range a sketch is offered before its first point, kept for the law and the
    // quantity they were found for.
    struct Previsio
    {
        LleiEina llei;
        Eix q = Eix::T;
        VariablePausa variable = VariablePausa::Res;
        float valor = 0;
        double caixa = 0;
        double durada = 0, rang = 1;
    };
    mutable std::array<std::optional<Previsio>, 6> m_previsions;

    QWidget *m_panell = nullptr;
    QComboBox *m_llistaGrafica = nullptr;
    QComboBox *m_llistaVertical = nullptr;
    QComboBox *m_llistaHoritzontal = nullptr;
    QComboBox *m_llistaEina = nullptr;
    QLineEdit *m_caixaDurada = nullptr;
    QPushButton *m_botoEsborra = nullptr;
    QLabel *m_resultat = nullptr;
    bool m_posantLlistes = false;
};
