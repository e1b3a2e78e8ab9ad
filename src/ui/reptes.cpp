// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// "Reptes": a lesson's challenge played on the window. Predicting: the student types a number
// and "Comprova" runs the motion to the moment asked, where it stops exactly, and compares.
// Aiming: the student changes the boxes the teacher left free and "Llança" runs it, the hit
// judged on the law. What the challenge hides stays hidden until an attempt ends.
#include "ui/frm_principal.h"

#include "analisi/grafiques.h"
#include "analisi/taula.h"
#include "fisica/numeros.h"
#include "plot/dibuix.h"
#include "plot/eixos.h"
#include "plot/lectures.h"
#include "repte/dialeg_repte.h"
#include "repte/finestra_repte.h"
#include "run/botons.h"
#include "run/calcul.h"
#include "run/estats.h"
#include "run/tick.h"
#include "toolkit/missatge.h"
#include "toolkit/temporitzador.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTime>
#include <cmath>

void FrmPrincipal::creaMenuReptes(QMenuBar *barra)
{
    // Every letter of "Reptes" is an access key of the window already: Alt+K opens it.
    menus.mnuReptes = barra->addMenu(QStringLiteral("Reptes"));
    auto *obre = new QShortcut(QKeySequence(QStringLiteral("Alt+K")), this);
    connect(obre, &QShortcut::activated, this, [barra, this] {
        // As an access key opens a menu: open, its first item ready for the keys.
        barra->setActiveAction(menus.mnuReptes->menuAction());
        // "Crea un repte..." is off while a challenge is open in student mode.
        menus.mnuReptes->setActiveAction(
            menus.mnuRCrea->isEnabled() ? menus.mnuRCrea : menus.mnuRMostra);
    });
    menus.mnuRCrea = menus.mnuReptes->addAction(QStringLiteral("&Crea un repte..."));
    connect(menus.mnuRCrea, &QAction::triggered, this, &FrmPrincipal::mnuRCrea_Click);
    menus.mnuRMostra = menus.mnuReptes->addAction(QStringLiteral("&Mostra el repte"));
    connect(menus.mnuRMostra, &QAction::triggered, this, [this] {
        if (m_finestraRepte)
            mostraAlDavant(m_finestraRepte);
    });
    menus.mnuRTorna = menus.mnuReptes->addAction(QStringLiteral("&Torna-ho a provar"));
    connect(menus.mnuRTorna, &QAction::triggered, this, &FrmPrincipal::tornaAProvarRepte);
    menus.mnuRTreu = menus.mnuReptes->addAction(QStringLiteral("T&reu el repte"));
    connect(menus.mnuRTreu, &QAction::triggered, this, &FrmPrincipal::mnuRTreu_Click);
    actualitzaMenuReptes();
}

void FrmPrincipal::actualitzaMenuReptes()
{
    // "Anàlisi" and "Reptes" are made one after the other: nothing to do before both are.
    if (!menus.mnuRTreu || !menus.mnuAIntentsCatala)
        return;
    const bool obert = m_partida.obert();
    const bool alumne = obert && modeAlumne();
    menus.mnuRCrea->setEnabled(!alumne);
    menus.mnuRTreu->setEnabled(obert && !alumne);
    for (QAction *a :
        { menus.mnuRMostra, menus.mnuRTorna, menus.mnuAIntentsCatala, menus.mnuAIntentsSimple })
        a->setEnabled(obert);
}

void FrmPrincipal::mnuRTreu_Click()
{
    // A lesson for students keeps its challenge; the teacher is asked, for the attempts go too.
    if (!m_partida.obert() || modeAlumne())
        return;
    pausaSiEnMarxa();
    if (pregunta(QStringLiteral("Vols treure el repte de la finestra?") + salt
                + QStringLiteral("La pregunta i el que amaga desapareixen, i la llista d'intents "
                                 "es perd. La lliçó desada no canvia fins que la desis."),
            { QStringLiteral("&Treu el repte"), QStringLiteral("Cancel·la") })
        != 0)
        return;
    treuRepte();
    comprovaCanvis();
}

bool FrmPrincipal::potDeixarRepte(const QString &accio)
{
    if (!m_partida.obert() || !modeAlumne())
        return true;
    return pregunta(QStringLiteral("Estàs fent el repte d'aquesta lliçó. %1 el repte es tancarà i "
                                   "es perdrà la llista dels teus intents (si la vols, desa "
                                   "abans el full de treball o exporta els intents).")
                        .arg(accio)
                   + salt + QStringLiteral("Vols deixar el repte?"),
               { QStringLiteral("&Deixa el repte"), QStringLiteral("Cancel·la") })
        == 0;
}

void FrmPrincipal::mnuRCrea_Click()
{
    // Disabled for a challenge in student mode; and so kept, should a key reach it.
    if (m_partida.obert() && modeAlumne())
        return;
    pausaSiEnMarxa();
    Leccio l = leccioActual();
    // A dialog left unfinished comes back as the teacher left it, if the set-up is the same.
    Leccio sense = l;
    sense.repte.reset();
    const QByteArray muntatge = escriuLeccio(sense);
    if (m_dialegRepte && m_leccioDialeg != muntatge) {
        delete m_dialegRepte;
        m_dialegRepte = nullptr;
    }
    if (!m_dialegRepte) {
        m_dialegRepte = new DialegRepte(l, this);
        m_leccioDialeg = muntatge;
    }
    DialegRepte &d = *m_dialegRepte;
    const int resultat = d.exec();
    if ((resultat != DialegRepte::Prova && resultat != DialegRepte::Desa) || !d.fet())
        return;
    const Repte fet = *d.fet();
    // Done: the next time it opens on the challenge as it is then.
    m_dialegRepte->deleteLater();
    m_dialegRepte = nullptr;
    // A graph to match is made from the set-up's own curve: the boxes the student is to find are
    // emptied, or the challenge would be met before it is tried.
    if (fet.tipus == Repte::Tipus::Grafica)
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 6; ++k)
                if (fet.caixesLliures[i][k])
                    c.txtDades[k + 10 * i]->clear();
    posaRepte(fet);
    if (resultat == DialegRepte::Desa)
        menus.mnuFDesaCom->trigger();
}

void FrmPrincipal::posaRepte(const Repte &r)
{
    treuRepte();
    const Leccio preparacio = leccioActual();
    aturaPerRepte();
    m_partida.obre(r, preparacio);
    if (!m_finestraRepte) {
        m_finestraRepte = new FinestraRepte(this);
        m_finestraRepte->segueixZoom();
        connect(m_finestraRepte->cmdComprova, &QPushButton::clicked, this,
            &FrmPrincipal::comprovaRepte);
        connect(
            m_finestraRepte->cmdLlanca, &QPushButton::clicked, this, &FrmPrincipal::llancaRepte);
        connect(m_finestraRepte->cmdTornaAProvar, &QPushButton::clicked, this,
            &FrmPrincipal::tornaAProvarRepte);
    }
    if (!m_capaDiana)
        m_capaDiana = new CapaDiana(superficie);
    m_capaDiana->posa(r);
    bloquejaRepte(true);
    m_finestraRepte->mostra(r, textDiana(r));
    m_finestraRepte->posaIntents(0);
    actualitzaMenuReptes();
    mostraRepteAPunt();
    // At the top right of the screen the window is on, over the plot's empty upper right rather
    // than the panel and readouts, whether or not the window is maximised yet.
    if (!m_finestraRepte->isVisible()) {
        const QRect pantalla = screen()->availableGeometry();
        m_finestraRepte->move(pantalla.right() - m_finestraRepte->width() - 24,
            pantalla.top() + menuBar()->sizeHint().height() + 40);
    }
    // A graph to match is played on the graphs window, where its target curve is drawn. It is
    // shown first and not made the active window, so that the challenge's window opens over it,
    // with its buttons in reach.
    if (r.tipus == Repte::Tipus::Grafica) {
        fesGrafiques();
        m_grafiques->show();
    }
    mostraEixosGrafiques();
    m_finestraRepte->show();
    m_finestraRepte->raise();
    comprovaCanvis();
}

void FrmPrincipal::treuRepte()
{
    if (!m_partida.obert())
        return;
    if (m_partida.enVol() || model.estat != EstatExecucio::Aturat)
        posaEstatExecucio(ctx, EstatExecucio::Aturat);
    m_partida.tanca();
    treuNotables();
    treuPins();
    // The window back at time 0, the objects where the laws put them then: not where the last
    // attempt left them, under a time of 0.
    situaATempsZero();
    bloquejaRepte(false);
    m_capaDiana->posa(std::nullopt);
    m_finestraRepte->hide();
    mostraEixosGrafiques();
    actualitzaMenuReptes();
}

void FrmPrincipal::amagaRepte(bool amaga)
{
    const Repte &r = *m_partida.repte();
    for (int k = 0; k < Repte::nAmagables; ++k)
        if (r.amaga[k])
            amagaPart(Repte::Amagable(k), amaga);
}

void FrmPrincipal::amagaPart(Repte::Amagable a, bool amaga)
{
    const Leccio &l = m_partida.preparacio();
    switch (a) {
    case Repte::Lectures:
        valors(amaga ? ModeValors::Cap : l.valors);
        for (QAction *m : { c.mnuVPosicio, c.mnuVVelocitat, c.mnuVAcceleracio, c.mnuVNo })
            m->setEnabled(!amaga);
        if (amaga) {
            menus.mnuANotables->setChecked(false);
            treuNotables();
            treuPins();
        }
        menus.mnuANotables->setEnabled(!amaga);
        // The readouts show the values of where the run stands, written while they were hidden.
        if (!amaga && !model.registre.buit())
            for (int i = 1; i <= (model.sim.dosObjectes ? 2 : 1); ++i)
                escriuValors(ctx, i);
        break;
    case Repte::Traca:
        if (c.mnuVTraca->isChecked() != (amaga ? false : l.traca))
            mnuVTraca_Click();
        c.mnuVTraca->setEnabled(!amaga);
        break;
    case Repte::Vectors:
        for (int i = 0; i < 2; ++i) {
            const ObjecteLeccio &o = l.objectes[i];
            posaValor(c.chkPosicio[i], !amaga && o.posicio);
            posaValor(c.chkVelocitat[i], !amaga && o.velocitat);
            posaValor(c.chkAcceleracio[i], !amaga && o.acceleracio);
            for (QCheckBox *b : { c.chkPosicio[i], c.chkVelocitat[i], c.chkAcceleracio[i] })
                b->setEnabled(!amaga);
        }
        break;
    case Repte::Grafiques:
        menus.mnuAGrafiques->setEnabled(!amaga);
        menus.mnuATaula->setEnabled(!amaga);
        if (amaga) {
            if (m_grafiques)
                m_grafiques->hide();
            if (m_taula)
                m_taula->hide();
        }
        // The data's CSV is the table's values: hidden with the table too.
        for (QAction *m : { menus.mnuFCsvCatala, menus.mnuFCsvSimple })
            m->setEnabled(!amaga);
        break;
    case Repte::Exportacio:
        for (QAction *m : { menus.mnuFCsvCatala, menus.mnuFCsvSimple, menus.mnuFImatge,
                 menus.mnuFPdf, menus.mnuFImprimeix })
            m->setEnabled(!amaga);
        break;
    case Repte::Passos:
        menus.mnuAEndavant->setEnabled(!amaga);
        menus.mnuAEnrere->setEnabled(!amaga);
        break;
    case Repte::nAmagables:
        break;
    }
}

void FrmPrincipal::bloquejaRepte(bool bloqueja)
{
    const std::optional<Repte> &r = m_partida.repte();
    // The kinds where the student changes boxes.
    const bool diana = r && r->tipus != Repte::Tipus::Prediccio;
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 6; ++k)
            c.txtDades[k + 10 * i]->setReadOnly(bloqueja && !(diana && r->caixesLliures[i][k]));
        c.lstTipusMov[i]->setEnabled(!bloqueja);
    }
    for (QAction *a : { c.mnuO1Objecte, c.mnuO2Objectes, c.mnuOTInvertit })
        a->setEnabled(!bloqueja);
}

void FrmPrincipal::aturaPerRepte()
{
    if (model.estat != EstatExecucio::Aturat)
        posaEstatExecucio(ctx, EstatExecucio::Aturat);
    treuNotables();
    treuPins();
}

void FrmPrincipal::mostraRepteAPunt()
{
    tornaATempsZero();
    m_finestraRepte->mostra(*m_partida.repte(), textDiana(*m_partida.repte()));
    m_finestraRepte->permet(true, true);
}

void FrmPrincipal::tornaAProvarRepte()
{
    if (!m_partida.obert())
        return;
    aturaPerRepte();
    m_partida.tornaAProvar();
    mostraRepteAPunt();
}

void FrmPrincipal::iniciaIntent()
{
    aturaPerRepte();
    m_finestraRepte->posaIntents(m_partida.intents());
    // The path was judged on the boxes as they are: none changes until the attempt ends.
    for (QLineEdit *e : c.txtDades)
        if (e)
            e->setReadOnly(true);
    m_finestraRepte->posaResultat({});
    m_finestraRepte->permet(false, false);
    cmdComenca_Click(ctx);
}

void FrmPrincipal::comprovaRepte()
{
    if (!m_partida.obert() || m_partida.enVol())
        return;
    const std::optional<double> v = convertNombre(m_finestraRepte->txtResposta->text());
    if (!v) {
        m_finestraRepte->posaResultat(
            QStringLiteral("Escriu la teva predicció com un nombre, amb coma decimal (per "
                           "exemple 12,5), i torna a prémer «Comprova»."));
        m_finestraRepte->txtResposta->setFocus();
        return;
    }
    const auto r = respostaExacta(leccioActual());
    if (const QString *per = std::get_if<QString>(&r)) {
        missatge(*per);
        return;
    }
    m_partida.comenca(*v, std::get<RespostaRepte>(r));
    iniciaIntent();
}

void FrmPrincipal::llancaRepte()
{
    if (!m_partida.obert() || m_partida.enVol())
        return;
    if (m_partida.repte()->tipus == Repte::Tipus::Grafica) {
        const auto a = ajustaGrafica(leccioActual());
        if (const QString *per = std::get_if<QString>(&a)) {
            missatge(*per);
            return;
        }
        m_partida.comenca(std::get<AjustGrafica>(a));
    } else {
        const auto ll = llanca(leccioActual());
        if (const QString *per = std::get_if<QString>(&ll)) {
            missatge(*per);
            return;
        }
        m_partida.comenca(std::get<Llancament>(ll));
    }
    iniciaIntent();
}

void FrmPrincipal::ticIntent()
{
    // The last tick is shorter: it ends exactly at the moment.
    if (const std::optional<double> fi = m_partida.fiEnElPas(model.sim.t, model.sim.dt)) {
        avancaFinsA(ctx, *fi);
        if (model.estat != EstatExecucio::Aturat)
            posaEstatExecucio(ctx, EstatExecucio::Aturat);
        acabaIntent(true);
        return;
    }
    Timer1_Timer(ctx);
    if (!acabaIntentSiAturat() && pausat(model))
        enPausa();
}

bool FrmPrincipal::acabaIntentSiAturat()
{
    if (!m_partida.enVol()
        || (model.estat != EstatExecucio::Aturat
            && model.estat != EstatExecucio::AturatPerComprovacio))
        return false;
    acabaIntent(false);
    return true;
}

void FrmPrincipal::acabaIntent(bool moment)
{
    bloquejaRepte(true);
    const QString text = m_partida.acaba(moment, leccioActual(), QTime::currentTime());
    // What the run drew, with what was hidden; and whole again should the object's leaving the
    // plot at the last tick have cleared it.
    DibuixaEscena(ctx);
    m_finestraRepte->posaResultat(text);
    // A prediction is made before the answer is seen: the next one after "Torna-ho a provar".
    // A target can be aimed at again at once.
    m_finestraRepte->permet(false, true);
    m_finestraRepte->show();
    m_finestraRepte->raise();
    enPausa();
}

void FrmPrincipal::deixaIntent()
{
    if (!m_partida.enVol())
        return;
    const std::optional<QString> text = m_partida.deixa(leccioActual(), QTime::currentTime());
    bloquejaRepte(true);
    m_finestraRepte->permet(true, true);
    m_finestraRepte->posaResultat(text.value_or(QString()));
}

bool FrmPrincipal::repteSenseComencar()
{
    if (!m_partida.senseComencar() || c.cmdComenca->text() != textComenca)
        return false;
    missatge(m_partida.repte()->tipus == Repte::Tipus::Prediccio
            ? QStringLiteral("Per a començar el repte, escriu la teva predicció a la finestra "
                             "«Repte» i prem «Comprova».")
            : QStringLiteral("Per a començar el repte, canvia les caixes que pots canviar i prem "
                             "«Llança» a la finestra «Repte»."));
    return true;
}
