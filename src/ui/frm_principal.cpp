// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "ui/frm_principal.h"

#include "leccio/leccio.h"

#include "plot/eixos.h"
#include "run/botons.h"
#include "run/calcul.h"
#include "run/estats.h"
#include "run/pausa.h"
#include "run/tick.h"
#include "toolkit/accessibilitat.h"
#include "toolkit/fonts.h"
#include "ui/disseny.h"
#include "ui/frm_about.h"
#include "ui/frm_splash.h"
#include "ui/peces.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>

namespace {

const QColor grisObjecte1(224, 224, 224);
const QColor magentaObjecte2(255, 192, 255);

QLineEdit *caixaText(QWidget *pare, const QRect &lloc, const QString &nomAccessible)
{
    auto *e = new QLineEdit(pare);
    colloca(e, lloc);
    e->setAccessibleName(nomAccessible);
    return e;
}

// The default colours of a box the user fills in (white, black text), instead of those of the
// frame it lies on.
void posaColorsCaixa(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
}

QString sense(const QString &caption)
{
    QString s = caption;
    return s.remove(u'&');
}

} // namespace

FrmPrincipal::FrmPrincipal(FrmSplash *splash)
    : m_splash(splash)
{
    registraAccessibilitat();
    qApp->installEventFilter(this);
    // Every window is laid out at the zoom the user chose last time, where it fits the screen;
    // main() has made the splash at the same level.
    posaNivellInicial();
    superficie->actualitzaFont();
    setWindowTitle(titolFinestra);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    posaFont(this, QStringLiteral("MS Sans Serif"));
    setCentralWidget(superficie);
    superficie->setAccessibleName(QStringLiteral("Gràfica"));
    // The plot takes the focus, from a click or from Tab, for the keys that move a free object:
    // it comes before the controls on it in the focus chain, so Tab reaches it after the last
    // control shown and goes on from it to the first.
    superficie->setFocusPolicy(Qt::StrongFocus);
    superficie->setAccessibleDescription(
        QStringLiteral("Amb un objecte lliure, les fletxes del teclat el mouen una divisió "
                       "(10 m); amb Shift, 1 m"));
    creaControls();
    creaMenus();
    ordreTabulacio();
    connecta();
    connectaCanvis();
    escalaIndicadors(this);
    // The restored window has a client area of 9165 x 7155 twips below its menu bar.
    const QRect client = twipsAPixels(QRect(1275, 945, 9165, 7155));
    setGeometry(client.adjusted(0, 0, 0, menuBar()->sizeHint().height()));
    Form_Load();
}

FrmPrincipal::~FrmPrincipal()
{
    delete m_splash;
    delete m_about;
}

void FrmPrincipal::creaControls()
{
    creaBotons();
    for (int i = 0; i < 2; ++i)
        creaPanell(i);
    creaLectures();
    c.Timer1 = new Temporitzador(this);
}

void FrmPrincipal::creaBotons()
{
    QWidget *s = superficie;
    c.cmdComenca = new QPushButton(QStringLiteral("&Comença"), s);
    colloca(c.cmdComenca, QRect(480, 120, 1095, 495));
    c.cmdPausa = new QPushButton(QStringLiteral("Pa&usa"), s);
    colloca(c.cmdPausa, QRect(120, 720, 855, 495));
    c.cmdPausa->setEnabled(false);
    c.cmdPara = new QPushButton(QStringLiteral("Pa&ra"), s);
    colloca(c.cmdPara, QRect(1080, 720, 855, 495));
    c.cmdPara->setEnabled(false);
    for (QPushButton *b : { c.cmdComenca, c.cmdPausa, c.cmdPara })
        b->setAutoDefault(false);
    posaConsell(c.cmdComenca,
        QStringLiteral("Comença el moviment des de t = 0 s o, després "
                       "d'una pausa, el continua (Alt+C)"));
    posaConsell(
        c.cmdPausa, QStringLiteral("Atura el moviment on és; «Continua» el reprèn (Alt+U)"));
    posaConsell(c.cmdPara,
        QStringLiteral("Atura el moviment; «Comença» el tornarà a engegar des de t = 0 s (Alt+R)"));

    c.txtTemps = caixaText(s, llocTemps, QStringLiteral("Temps"));
    c.txtTemps->setReadOnly(true);
    c.txtTemps->setAlignment(Qt::AlignCenter);
    posaFont(c.txtTemps, QStringLiteral("Arial"), 9.75);
    {
        QPalette p = c.txtTemps->palette();
        p.setColor(QPalette::Base, QColor(255, 255, 192));
        p.setColor(QPalette::Text, QColor(255, 0, 0));
        c.txtTemps->setPalette(p);
    }
    c.txtPausa = caixaText(s, QRect(4800, 360, 1095, 495), QStringLiteral("Valor de la pausa"));
    c.txtPausa->setMaxLength(2 * textMaximLeccio);
    {
        QPalette p = c.txtPausa->palette();
        p.setColor(QPalette::Base, QColor(255, 0, 0));
        c.txtPausa->setPalette(p);
    }
    c.txtPausa->setVisible(false);
    posaConsell(c.txtTemps, QStringLiteral("Temps del moviment, en s"));
    posaConsell(c.txtPausa,
        QStringLiteral("Valor per al qual el moviment es posa en pausa tot "
                       "sol (menú «Pausa quan...»): t en s, x i y en m, Vy en "
                       "m/s"));
}

void FrmPrincipal::creaPanell(int i)
{
    static const QStringList tipus
        = { QStringLiteral("MRU"), QStringLiteral("MUA"), QStringLiteral("MCU"),
              QStringLiteral("MCUA"), QStringLiteral("MVHS"), QStringLiteral("lliure") };
    static const QString checkPos[2] = { QStringLiteral("&posició"), QStringLiteral("p&osició") };
    static const QString checkVel[2]
        = { QStringLiteral("&velocitat"), QStringLiteral("ve&locitat") };
    static const QString checkAcc[2]
        = { QStringLiteral("&acceleració"), QStringLiteral("accelerac&ió") };

    QWidget *s = superficie;
    const QColor color = i == 0 ? grisObjecte1 : magentaObjecte2;
    const int esquerra = i == 0 ? 120 : 2040;
    const QString objecte = QStringLiteral("Objecte %1").arg(i + 1);

    auto *titol = new QLabel(objecte, s);
    colloca(titol, QRect(esquerra, 1440, 1815, 375));
    titol->setAlignment(Qt::AlignCenter);
    posaFont(titol, QStringLiteral("MS Sans Serif"), 12);
    posaColors(titol, color);
    c.lblObjecte[i] = titol;

    auto *llista = new LlistaTipus(s);
    llista->addItems(tipus);
    colloca(llista, QRect(esquerra, 1920, 1935, 645));
    llista->setSelectionMode(QAbstractItemView::SingleSelection);
    llista->setAccessibleName(objecte + QStringLiteral(": tipus de moviment"));
    posaColors(llista, color);
    c.lstTipusMov[i] = llista;

    auto *parametres = new Marc(QStringLiteral("Paràmetres"), s);
    colloca(parametres, llocParametres(i));
    parametres->setAccessibleName(objecte + QStringLiteral(": paràmetres"));
    posaColors(parametres, color);
    c.FraParametres[i] = parametres;
    for (int k = 0; k < 6; ++k) {
        // Wide enough for the longest caption ("acc.angular"), up to the box beside it.
        auto *etiqueta = new EtiquetaParam(QStringLiteral("..."), parametres);
        colloca(etiqueta, QRect(120, 240 + 360 * k, 900, 255));
        posaColors(etiqueta, color);
        auto *dada = caixaText(parametres, QRect(1080, 240 + 360 * k, 735, 285),
            objecte + QStringLiteral(", paràmetre %1").arg(k + 1));
        posaColorsCaixa(dada);
        // A lesson's text of the longest length, counted in characters, fits whole even when
        // each character takes two UTF-16 units.
        dada->setMaxLength(2 * textMaximLeccio);
        etiqueta->setBuddy(dada);
        c.lblParam[k + 10 * i] = etiqueta;
        c.txtDades[k + 10 * i] = dada;
    }

    auto *visualitzacio = new Marc(QStringLiteral("Visualització"), s);
    colloca(visualitzacio, QRect(esquerra, 5400, 1935, 1695));
    visualitzacio->setAccessibleName(objecte + QStringLiteral(": visualització"));
    posaColors(visualitzacio, color);
    c.fraVisualitzacio[i] = visualitzacio;
    auto casella = [&](const QString &text, int top, const QColor &fonsCasella) {
        auto *cb = new QCheckBox(text, visualitzacio);
        colloca(cb, QRect(240, top, 1455, 255));
        cb->setAccessibleName(objecte + QStringLiteral(": ") + sense(text));
        posaColors(cb, fonsCasella);
        posaColorsCaixa(cb);
        return cb;
    };
    c.chkPosicio[i] = casella(checkPos[i], 360, QColor(192, 255, 255));
    posaConsell(c.chkPosicio[i],
        QStringLiteral("Dibuixa el vector posició de l'objecte %1, en blau").arg(i + 1));
    c.chkPosicio[i]->setChecked(true);
    c.chkVelocitat[i] = casella(checkVel[i], 720, QColor(255, 192, 192));
    // Alt+V belongs to the "Veure" menu: object 1's "velocitat" keeps its underline
    // but not the key, which would otherwise take the focus instead of opening the menu.
    if (i == 0)
        c.chkVelocitat[i]->setShortcut(QKeySequence());
    c.chkAcceleracio[i] = casella(checkAcc[i], 1080, QColor(192, 255, 192));
    posaConsell(c.chkVelocitat[i],
        QStringLiteral(
            "Dibuixa el vector velocitat de l'objecte %1, en vermell (1 m de la gràfica per m/s)")
            .arg(i + 1));
    posaConsell(c.chkAcceleracio[i],
        QStringLiteral("Dibuixa el vector acceleració de l'objecte "
                       "%1, en verd (1 m de la gràfica per m/s²)")
            .arg(i + 1));

    if (i == 1) {
        for (QWidget *w :
            std::initializer_list<QWidget *> { titol, llista, parametres, visualitzacio })
            w->setVisible(false);
    }
}

void FrmPrincipal::creaLectures()
{
    for (int n = 0; n < 4; ++n) {
        QLineEdit *e = caixaText(superficie, llocsValors[n],
            QStringLiteral("Objecte %1, lectura %2").arg(n / 2 + 1).arg(n % 2 + 1));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignCenter);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, n < 2 ? grisObjecte1 : magentaObjecte2);
        e->setPalette(p);
        e->setVisible(false);
        posaConsell(e,
            QStringLiteral("Objecte %1: component %2 del vector triat al menú «Veure»")
                .arg(n / 2 + 1)
                .arg(n % 2 == 0 ? QStringLiteral("horitzontal") : QStringLiteral("vertical")));
        c.txtValors[n] = e;
    }
}

void FrmPrincipal::creaMenus()
{
    QMenuBar *barra = menuBar();
    auto item = [](QMenu *menu, const QString &text, bool marcable, bool marcat = false) {
        QAction *a = menu->addAction(text);
        a->setCheckable(marcable);
        a->setChecked(marcat);
        return a;
    };

    QMenu *veure = barra->addMenu(QStringLiteral("&Veure"));
    c.mnuVPosicio = item(veure, QStringLiteral("Valors Posició"), true);
    c.mnuVVelocitat = item(veure, QStringLiteral("Valors Velocitat"), true);
    c.mnuVAcceleracio = item(veure, QStringLiteral("Valors Acceleració"), true);
    c.mnuComponents = item(veure, QStringLiteral("Components"), true);
    c.mnuVNo = item(veure, QStringLiteral("No mostrar valors"), true, true);
    veure->addSeparator();
    // The trace starts off, and its mark with it.
    c.mnuVTraca = item(veure, QStringLiteral("&Traça"), true, false);
    veure->addSeparator();
    c.mnuVSortir = item(veure, QStringLiteral("&Sortir"), false);

    QMenu *opcions = barra->addMenu(QStringLiteral("Opcio&ns"));
    c.mnuO1Objecte = item(opcions, QStringLiteral("&1Objecte"), true, true);
    c.mnuO2Objectes = item(opcions, QStringLiteral("&2 Objectes"), true);
    opcions->addSeparator();
    c.mnuOCentra = item(opcions, QStringLiteral("Centra ei&xos"), true);
    opcions->addSeparator();
    c.mnuOCLenta = item(opcions, QStringLiteral("Cambra &Lenta"), true);
    c.mnuOTInvertit = item(opcions, QStringLiteral("Te&mps Invertit"), true);

    QMenu *pausa = barra->addMenu(QStringLiteral("Pausa quan..."));
    c.mnuPausaTemps = item(pausa, QStringLiteral("temps igual a..."), false);
    c.mnuPausaY = item(pausa, QStringLiteral("y igual a..."), false);
    c.mnuPausaX = item(pausa, QStringLiteral("x igual a..."), false);
    c.mnuParaVy = item(pausa, QStringLiteral("Vy igual a..."), false);

    QMenu *exemples = barra->addMenu(QStringLiteral("&Exemples"));
    c.mnuExMRU = item(exemples, QStringLiteral("MRU"), false);
    c.mnuExMUA = item(exemples, QStringLiteral("MRUA vs Tir Parabòlic"), false);
    c.mnuEMVHS = item(exemples, QStringLiteral("MCU vs MVHS"), false);

    creaMenusFitxerAnalisiZoomAjuda(barra);

    QMenu *informacio = barra->addMenu(QStringLiteral("In&formació"));
    c.mnuIPrograma = item(informacio, QStringLiteral("Informació d'aquest programa"), false);
    c.mnuIEscalaiUnitats = item(informacio, QStringLiteral("Escala i Unitats"), false);
}

// The menus of the features beyond the window's five, between "Exemples" and "Informació".
// Their access keys (Alt+T) clash with none of the window's.
void FrmPrincipal::creaMenusFitxerAnalisiZoomAjuda(QMenuBar *barra)
{
    using Handler = void (FrmPrincipal::*)();
    auto item
        = [this](QMenu *menu, const QString &text, const QKeySequence &tecla, Handler handler) {
              QAction *a = menu->addAction(text);
              a->setShortcut(tecla);
              connect(a, &QAction::triggered, this, handler);
              return a;
          };
    QMenu *fitxer = barra->addMenu(QStringLiteral("Fi&txer"));
    menus.mnuFObre = item(fitxer, QStringLiteral("&Obre una lliçó..."), QKeySequence::Open,
        &FrmPrincipal::mnuFObre_Click);
    menus.mnuFDesa = item(fitxer, QStringLiteral("&Desa la lliçó"), QKeySequence::Save,
        &FrmPrincipal::mnuFDesa_Click);
    menus.mnuFDesaCom = item(fitxer, QStringLiteral("Desa la lliçó &com a..."),
        QKeySequence(QStringLiteral("Ctrl+Shift+S")), &FrmPrincipal::mnuFDesaCom_Click);
    menus.mnuFNotes = item(fitxer, QStringLiteral("&Notes de la lliçó..."), QKeySequence(),
        &FrmPrincipal::mnuFNotes_Click);
    menus.mnuFRecents = fitxer->addMenu(QStringLiteral("Lliçons &recents"));
    actualitzaRecents();
    fitxer->addSeparator();
    menus.mnuFCsvCatala
        = item(fitxer, QStringLiteral("&Exporta les dades (CSV per a full de càlcul en català)..."),
            QKeySequence(QStringLiteral("Ctrl+Shift+E")), &FrmPrincipal::mnuFCsvCatala_Click);
    menus.mnuFCsvSimple
        = item(fitxer, QStringLiteral("Exporta les dades (CSV amb &punt decimal)..."),
            QKeySequence(QStringLiteral("Ctrl+Shift+D")), &FrmPrincipal::mnuFCsvSimple_Click);
    menus.mnuFImatge = item(fitxer, QStringLiteral("Desa la gràfica com a &imatge (PNG)..."),
        QKeySequence(QStringLiteral("Ctrl+Shift+I")), &FrmPrincipal::mnuFImatge_Click);
    menus.mnuFPdf = item(fitxer, QStringLiteral("Desa la gràfica en P&DF..."),
        QKeySequence(QStringLiteral("Ctrl+Shift+P")), &FrmPrincipal::mnuFPdf_Click);
    menus.mnuFImprimeix = item(fitxer, QStringLiteral("Imprimeix el &full de treball..."),
        QKeySequence::Print, &FrmPrincipal::mnuFImprimeix_Click);
    menus.mnuFNomAlumne = item(fitxer, QStringLiteral("Nom de l'&alumne..."), QKeySequence(),
        &FrmPrincipal::mnuFNomAlumne_Click);

    QMenu *analisi = barra->addMenu(QStringLiteral("Anàli&si"));
    menus.mnuAEndavant = item(analisi, QStringLiteral("&Avança un pas"),
        QKeySequence(QStringLiteral("Ctrl+Right")), &FrmPrincipal::mnuAEndavant_Click);
    menus.mnuAEnrere = item(analisi, QStringLiteral("&Retrocedeix un pas"),
        QKeySequence(QStringLiteral("Ctrl+Left")), &FrmPrincipal::mnuAEnrere_Click);
    analisi->addSeparator();
    menus.mnuAGrafiques = item(analisi, QStringLiteral("&Gràfiques..."),
        QKeySequence(QStringLiteral("Ctrl+G")), &FrmPrincipal::mnuAGrafiques_Click);
    menus.mnuATaula = item(analisi, QStringLiteral("&Taula de dades..."),
        QKeySequence(QStringLiteral("Ctrl+T")), &FrmPrincipal::mnuATaula_Click);
    analisi->addSeparator();
    menus.mnuANotables = item(analisi, QStringLiteral("Punts &notables"), QKeySequence(),
        &FrmPrincipal::mnuANotables_Click);
    menus.mnuANotables->setCheckable(true);
    // The attempts at the challenge, in the two conventions of the data's CSV.
    analisi->addSeparator();
    menus.mnuAIntentsCatala = item(analisi,
        QStringLiteral("Exporta els &intents (CSV per a full de càlcul en català)..."),
        QKeySequence(), &FrmPrincipal::mnuAIntentsCatala_Click);
    menus.mnuAIntentsSimple
        = item(analisi, QStringLiteral("Exporta els intents (CSV amb &punt decimal)..."),
            QKeySequence(), &FrmPrincipal::mnuAIntentsSimple_Click);

    creaMenuZoom(barra);

    QMenu *ajuda = barra->addMenu(QStringLiteral("A&juda"));
    menus.mnuJAjuda = item(ajuda, QStringLiteral("&Ajuda de Velotrax"), QKeySequence::HelpContents,
        &FrmPrincipal::mnuJAjuda_Click);

    creaMenuReptes(barra);

    // Ctrl+Q ends the program as "Sortir" does, without changing that item.
    auto *surt = new QAction(this);
    // Written out: a desktop with no key theme (or a platform without one) binds no Quit key.
    surt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(surt, &QAction::triggered, this, &FrmPrincipal::mnuVSortir_Click);
    addAction(surt);
}

void FrmPrincipal::ordreTabulacio()
{
    std::vector<QWidget *> ordre = { c.chkPosicio[0], c.chkVelocitat[0], c.chkAcceleracio[0] };
    for (int k = 0; k < 6; ++k)
        ordre.push_back(c.txtDades[k]);
    for (int k = 0; k < 6; ++k)
        ordre.push_back(c.txtDades[10 + k]);
    for (QWidget *w :
        std::initializer_list<QWidget *> { c.chkAcceleracio[1], c.chkVelocitat[1], c.chkPosicio[1],
            c.cmdComenca, c.cmdPausa, c.cmdPara, c.txtTemps, c.txtValors[0], c.lstTipusMov[0],
            c.lstTipusMov[1], c.txtValors[1], c.txtValors[2], c.txtValors[3], c.txtPausa })
        ordre.push_back(w);
    for (size_t n = 1; n < ordre.size(); ++n)
        setTabOrder(ordre[n - 1], ordre[n]);
}

void FrmPrincipal::connecta()
{
    // Every menu item runs a handler of this window. A checkable item's handler sets its own
    // mark, so Qt's automatic toggle is undone first.
    using Handler = void (FrmPrincipal::*)();
    const std::pair<QAction *, Handler> menus[] = {
        { c.mnuVPosicio, &FrmPrincipal::mnuVPosicio_Click },
        { c.mnuVVelocitat, &FrmPrincipal::mnuVVelocitat_Click },
        { c.mnuVAcceleracio, &FrmPrincipal::mnuVAcceleracio_Click },
        { c.mnuComponents, &FrmPrincipal::mnuComponents_Click },
        { c.mnuVNo, &FrmPrincipal::mnuVNo_Click },
        { c.mnuVTraca, &FrmPrincipal::mnuVTraca_Click },
        { c.mnuVSortir, &FrmPrincipal::mnuVSortir_Click },
        { c.mnuO1Objecte, &FrmPrincipal::mnuO1Objecte_Click },
        { c.mnuO2Objectes, &FrmPrincipal::mnuO2Objectes_Click },
        { c.mnuOCentra, &FrmPrincipal::mnuOCentra_Click },
        { c.mnuOCLenta, &FrmPrincipal::mnuOCLenta_Click },
        { c.mnuOTInvertit, &FrmPrincipal::mnuOTInvertit_Click },
        { c.mnuPausaTemps, &FrmPrincipal::mnuPausaTemps_Click },
        { c.mnuPausaY, &FrmPrincipal::mnuPausaY_Click },
        { c.mnuPausaX, &FrmPrincipal::mnuPausaX_Click },
        { c.mnuParaVy, &FrmPrincipal::mnuParaVy_Click },
        { c.mnuExMRU, &FrmPrincipal::mnuExMRU_Click },
        { c.mnuExMUA, &FrmPrincipal::mnuExMUA_Click },
        { c.mnuEMVHS, &FrmPrincipal::mnuEMVHS_Click },
        { c.mnuIPrograma, &FrmPrincipal::mnuIPrograma_Click },
        { c.mnuIEscalaiUnitats, &FrmPrincipal::mnuIEscalaiUnitats_Click },
    };
    for (const auto &[a, handler] : menus) {
        connect(a, &QAction::triggered, this, [this, a = a, handler = handler] {
            if (a->isCheckable()) {
                QSignalBlocker bloqueig(a);
                a->setChecked(!a->isChecked());
            }
            (this->*handler)();
        });
    }

    connect(c.cmdComenca, &QPushButton::clicked, this, [this] {
        // The marks of the notable points and the probe's labels go before the run moves on.
        treuNotables();
        treuPins();
        if (repteSenseComencar())
            return;
        cmdComenca_Click(ctx);
    });
    connect(c.cmdPausa, &QPushButton::clicked, this, [this] {
        const bool jaPausat = pausat(model);
        cmdPausa_Click(ctx);
        if (!jaPausat && pausat(model))
            enPausa();
    });
    connect(c.cmdPara, &QPushButton::clicked, this, [this] {
        cmdPara_Click(ctx);
        deixaIntent();
        treuNotables();
        treuPins();
    });
    connect(c.txtPausa, &QLineEdit::textChanged, this, [this] { txtPausa_Change(ctx); });
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 6; ++k)
            connect(c.txtDades[k + 10 * i], &QLineEdit::textChanged, this,
                [this, i, k] { validaCaixa(i, k); });
        connect(c.lstTipusMov[i], &QListWidget::currentRowChanged, this,
            [this, i] { lstTipusMov_Click(i); });
        connect(c.chkPosicio[i], &QCheckBox::toggled, this, [this, i] { chkPosicio_Click(i); });
        connect(c.chkVelocitat[i], &QCheckBox::toggled, this, [this, i] { chkVelocitat_Click(i); });
        connect(
            c.chkAcceleracio[i], &QCheckBox::toggled, this, [this, i] { chkAcceleracio_Click(i); });
    }
    // The timer ticks only while running: a tick that leaves the run paused was an automatic
    // pause (or a box that could not be read).
    c.Timer1->onTimer([this] {
        if (!m_prepara->isActive())
            m_prepara->start();
        if (m_partida.enVol()) {
            ticIntent();
            return;
        }
        Timer1_Timer(ctx);
        if (pausat(model))
            enPausa();
    });
    // What a challenge hides goes and comes back as its attempts go.
    m_partida.quanAmaga([this](bool amaga) { amagaRepte(amaga); });
    superficie->onMouseMove([this](float x, float y) { Form_MouseMove(ctx, x, y); });
    superficie->onPunter([this](QPointF p) { mouSonda(p); });
    superficie->onClic([this](QPointF p) {
        mouSonda(p);
        fixaSonda();
    });
    superficie->onFletxa([this](int dx, int dy, bool fi) { return Form_KeyDown(ctx, dx, dy, fi); });
    superficie->onResize([this] { Form_Resize(); });
    // While the run waits (paused or stopped after a long run with the trace), the pictures of
    // the trace that a step will start from are made a little at a time, so that the first step
    // does not draw the whole trace again.
    // The timer goes only from a run's tick until the pictures are made (or there is nothing
    // to make): a window that waits does not wake up for it.
    m_prepara = new QTimer(this);
    m_prepara->setInterval(40);
    connect(m_prepara, &QTimer::timeout, this, [this] { preparaTraca(); });
}

void FrmPrincipal::preparaTraca()
{
    constexpr std::size_t tickMinims = 2048, ticksPerVegada = 1024;
    // Not while the run goes on or a dialog waits for an answer: later.
    if (model.estat == EstatExecucio::EnMarxa || QApplication::activeModalWidget())
        return;
    if (!model.sim.traca || model.registre.mida() < tickMinims || !isVisible()
        || memoriaTraca.prepara(*superficie, model, model.sim.dosObjectes ? 2 : 1, ticksPerVegada))
        m_prepara->stop();
}

void FrmPrincipal::llegeixLectures()
{
    for (QLineEdit *e :
        { c.txtTemps, c.txtValors[0], c.txtValors[1], c.txtValors[2], c.txtValors[3] })
        if (e->isVisible())
            llegeixDeNou(e);
}

void FrmPrincipal::Form_Load()
{
    model.sim.pi = 4 * std::atan(1.0);
    c.Timer1->setInterval(0);
    if (!m_splash)
        m_splash = new FrmSplash();
    m_splash->setContinua([this] { mostraMaximitzada(); });
    m_splash->show();
    model.sim.dt = 0.1;
    hide();
    superficie->setForeColor(colors::negre);
    model.sim.dosObjectes = false;
    model.sim.centra = false;
    model.sim.components = false;
    model.sim.traca = c.mnuVTraca->isChecked();
    posaListIndex(0, 0);
    posaListIndex(1, 0);
}

void FrmPrincipal::mostraMaximitzada()
{
    showMaximized();
    // Without a window manager nobody maximises the window: fill the screen by hand, also when
    // the restored window would not fit it.
    QTimer::singleShot(250, this, [this] {
        const QRect disponible = screen()->availableGeometry();
        if ((frameGeometry().width() < disponible.width() * 9 / 10
                || !disponible.contains(frameGeometry()))
            && windowState().testFlag(Qt::WindowMaximized))
            setGeometry(disponible);
        // A window manager has framed the window by now; without one it has no frame.
        m_marcEstable = true;
        revisaMarc();
    });
}

void FrmPrincipal::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (!m_disposat) {
        Form_Activate();
        c.chkPosicio[0]->setFocus();
        // The level chosen on another screen may not fit this one; moved to another screen
        // (a projector), the window takes the level that fits there.
        ajustaNivellAPantalla();
        if (QWindow *finestra = windowHandle())
            connect(finestra, &QWindow::screenChanged, this, [this] { ajustaNivellAPantalla(); });
    }
}

void FrmPrincipal::closeEvent(QCloseEvent *e)
{
    if (!potTancar()) {
        e->ignore();
        return;
    }
    // Closing the working window ends the program, about box and all.
    QMainWindow::closeEvent(e);
    QApplication::quit();
}

void FrmPrincipal::Form_Activate()
{
    // The one-object layout is set up at the first showing only; coming back to the window
    // later keeps the layout and the picture.
    if (m_disposat)
        return;
    m_disposat = true;
    unobj();
    obreLeccioInicial();
}

void FrmPrincipal::Form_Resize()
{
    if (!m_disposat)
        return;
    if (model.sim.dosObjectes)
        dosobj();
    else
        unobj();
}

void FrmPrincipal::posaListIndex(int i, int fila)
{
    {
        QSignalBlocker bloqueig(c.lstTipusMov[i]);
        c.lstTipusMov[i]->setCurrentRow(fila);
    }
    lstTipusMov_Click(i);
}

void FrmPrincipal::posaValor(QCheckBox *caixa, int valor)
{
    caixa->setChecked(valor != 0);
}
