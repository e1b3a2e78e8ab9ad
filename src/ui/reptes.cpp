// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// "Reptes": a lesson's challenge played on the window. Predicting: the student types a number
// and "Comprova" runs the motion to the moment asked, where it stops exactly, and compares.
// Aiming: the student changes the boxes the teacher left free and "Llança" runs it, the hit
// judged on the law. What the challenge hides stays hidden until an attempt ends.
#include "ui/frm_principal.h"

#include "analisi/grafiques.h"
#include "analisi/taula.h"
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
#include "fisica/numeros.h"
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
    const bool alumne = m_repte && modeAlumne();
    menus.mnuRCrea->setEnabled(!alumne);
    menus.mnuRTreu->setEnabled(m_repte && !alumne);
    for (QAction *a :
        { menus.mnuRMostra, menus.mnuRTorna, menus.mnuAIntentsCatala, menus.mnuAIntentsSimple })
        a->setEnabled(m_repte.has_value());
}

void FrmPrincipal::mnuRTreu_Click()
{
    // A lesson for students keeps its challenge; the teacher is asked, for the attempts go too.
    if (!m_repte || modeAlumne())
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
    if (!m_repte || !modeAlumne())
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
    if (m_repte && modeAlumne())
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
    posaRepte(fet);
    if (resultat == DialegRepte::Desa)
        menus.mnuFDesaCom->trigger();
}

void FrmPrincipal::posaRepte(const Repte &r)
{
    treuRepte();
    m_leccioRepte = leccioActual();
    m_repte = r;
    m_intents = 0;
    m_registreIntents.buida();
    m_repteResolt = false;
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
    tornaAProvarRepte();
    // At the top right of the screen the window is on, over the plot's empty upper right rather
    // than the panel and readouts, whether or not the window is maximised yet.
    if (!m_finestraRepte->isVisible()) {
        const QRect pantalla = screen()->availableGeometry();
        m_finestraRepte->move(pantalla.right() - m_finestraRepte->width() - 24,
            pantalla.top() + menuBar()->sizeHint().height() + 40);
    }
    m_finestraRepte->show();
    m_finestraRepte->raise();
    comprovaCanvis();
}

void FrmPrincipal::treuRepte()
{
    if (!m_repte)
        return;
    if (m_intentEnCurs || model.estat != EstatExecucio::Aturat)
        posaEstatExecucio(ctx, EstatExecucio::Aturat);
    m_intentEnCurs = false;
    amagaRepte(false);
    treuNotables();
    treuPins();
    // The window back at time 0, the objects where the laws put them then: not where the last
    // attempt left them, under a time of 0.
    situaATempsZero();
    bloquejaRepte(false);
    m_repte.reset();
    m_registreIntents.buida();
    m_capaDiana->posa(std::nullopt);
    m_finestraRepte->hide();
    actualitzaMenuReptes();
}

bool FrmPrincipal::amagat(Repte::Amagable a) const
{
    return m_repte && m_repteAmagat && m_repte->amaga[a];
}

void FrmPrincipal::amagaRepte(bool amaga)
{
    if (!m_repte || m_repteAmagat == amaga)
        return;
    const Repte &r = *m_repte;
    const Leccio &l = m_leccioRepte;
    m_repteAmagat = amaga;
    if (r.amaga[Repte::Lectures]) {
        valors(amaga ? ModeValors::Cap : l.valors);
        for (QAction *a : { c.mnuVPosicio, c.mnuVVelocitat, c.mnuVAcceleracio, c.mnuVNo })
            a->setEnabled(!amaga);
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
    }
    if (r.amaga[Repte::Traca]) {
        if (c.mnuVTraca->isChecked() != (amaga ? false : l.traca))
            mnuVTraca_Click();
        c.mnuVTraca->setEnabled(!amaga);
    }
    if (r.amaga[Repte::Vectors]) {
        for (int i = 0; i < 2; ++i) {
            const ObjecteLeccio &o = l.objectes[i];
            posaValor(c.chkPosicio[i], !amaga && o.posicio);
            posaValor(c.chkVelocitat[i], !amaga && o.velocitat);
            posaValor(c.chkAcceleracio[i], !amaga && o.acceleracio);
            for (QCheckBox *b : { c.chkPosicio[i], c.chkVelocitat[i], c.chkAcceleracio[i] })
                b->setEnabled(!amaga);
        }
    }
    if (r.amaga[Repte::Grafiques]) {
        menus.mnuAGrafiques->setEnabled(!amaga);
        menus.mnuATaula->setEnabled(!amaga);
        if (amaga) {
            if (m_grafiques)
                m_grafiques->hide();
            if (m_taula)
                m_taula->hide();
        }
    }
    // The data's CSV is the table's values: hidden with the exports or with the table.
    if (r.amaga[Repte::Exportacio] || r.amaga[Repte::Grafiques])
        for (QAction *a : { menus.mnuFCsvCatala, menus.mnuFCsvSimple })
            a->setEnabled(!amaga);
    if (r.amaga[Repte::Exportacio])
        for (QAction *a : { menus.mnuFImatge, menus.mnuFPdf, menus.mnuFImprimeix })
            a->setEnabled(!amaga);
    if (r.amaga[Repte::Passos]) {
        menus.mnuAEndavant->setEnabled(!amaga);
        menus.mnuAEnrere->setEnabled(!amaga);
    }
}

void FrmPrincipal::bloquejaRepte(bool bloqueja)
{
    const bool diana = m_repte && m_repte->tipus == Repte::Tipus::Diana;
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 6; ++k)
            c.txtDades[k + 10 * i]->setReadOnly(
                bloqueja && !(diana && m_repte->caixesLliures[i][k]));
        c.lstTipusMov[i]->setEnabled(!bloqueja);
    }
    for (QAction *a : { c.mnuO1Objecte, c.mnuO2Objectes, c.mnuOTInvertit })
        a->setEnabled(!bloqueja);
}

void FrmPrincipal::tornaAProvarRepte()
{
    if (!m_repte)
        return;
    m_intentEnCurs = false;
    if (model.estat != EstatExecucio::Aturat)
        posaEstatExecucio(ctx, EstatExecucio::Aturat);
    treuNotables();
    treuPins();
    m_repteResolt = false;
    amagaRepte(true);
    tornaATempsZero();
    m_finestraRepte->mostra(*m_repte, textDiana(*m_repte));
    m_finestraRepte->permet(true, true);
}

void FrmPrincipal::iniciaIntent(std::optional<double> tFi)
{
    amagaRepte(true);
    treuNotables();
    treuPins();
    if (model.estat != EstatExecucio::Aturat)
        posaEstatExecucio(ctx, EstatExecucio::Aturat);
    m_tFiIntent = tFi;
    m_intentEnCurs = true;
    m_repteResolt = false;
    ++m_intents;
    m_finestraRepte->posaIntents(m_intents);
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
    if (!m_repte || m_intentEnCurs)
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
    m_prediccio = *v;
    m_resposta = std::get<RespostaRepte>(r);
    iniciaIntent(m_resposta.t);
}

void FrmPrincipal::llancaRepte()
{
    if (!m_repte || m_intentEnCurs)
        return;
    const auto ll = llanca(leccioActual());
    if (const QString *per = std::get_if<QString>(&ll)) {
        missatge(*per);
        return;
    }
    m_llancament = std::get<Llancament>(ll);
    iniciaIntent(m_llancament.tFi);
}

void FrmPrincipal::ticIntent()
{
    // The last tick is shorter: it ends exactly at the moment.
    const bool darrer = m_tFiIntent && model.sim.t + model.sim.dt >= *m_tFiIntent;
    if (darrer) {
        avancaFinsA(ctx, *m_tFiIntent);
        if (model.estat != EstatExecucio::Aturat)
            posaEstatExecucio(ctx, EstatExecucio::Aturat);
        acabaIntent(true);
        return;
    }
    Timer1_Timer(ctx);
    if (model.estat == EstatExecucio::Aturat || model.estat == EstatExecucio::AturatPerComprovacio)
        acabaIntent(false);
    else if (pausat(model))
        enPausa();
}

void FrmPrincipal::acabaIntent(bool moment)
{
    m_intentEnCurs = false;
    m_repteResolt = true;
    bloquejaRepte(true);
    const Repte &r = *m_repte;
    QString text;
    if (r.tipus == Repte::Tipus::Prediccio) {
        text = textVeredicte(r, m_resposta, m_prediccio, moment);
        m_registreIntents.afegeix(
            intentPrediccio(r, m_resposta, m_prediccio, moment, QTime::currentTime()));
    } else {
        m_registreIntents.afegeix(
            intentDiana(r, leccioActual(), m_llancament, moment, QTime::currentTime()));
        const Llancament &ll = m_llancament;
        if (ll.encert)
            text = QStringLiteral("Diana! L'objecte %1 la toca a t = %2 s, a x = %3 m, y = %4 m.")
                       .arg(r.objecte)
                       .arg(formata(*ll.tFi, 3), formata(ll.estat.x, 2), formata(ll.estat.y, 2));
        else if (r.diana == Repte::Diana::Terra && ll.aTerra)
            text = QStringLiteral("Fallada: l'objecte %1 arriba a terra a x = %2 m (t = %3 s).")
                       .arg(r.objecte)
                       .arg(formata(ll.estat.x, 2), formata(*ll.tFi, 3));
        else if (r.diana == Repte::Diana::Disc && std::isfinite(ll.distancia))
            text = QStringLiteral("Fallada: el camí de l'objecte %1 passa a %2 m de la vora del "
                                  "disc.")
                       .arg(r.objecte)
                       .arg(formata(ll.distancia, 2));
        else
            text = QStringLiteral("Fallada: l'objecte %1 no arriba a la diana.").arg(r.objecte);
        if (!moment && ll.tFi)
            text += QStringLiteral("\nEl moviment s'ha acabat abans (un objecte ha sortit de la "
                                   "gràfica, o el programa l'ha aturat).");
    }
    amagaRepte(false);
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
    if (!m_intentEnCurs)
        return;
    m_intentEnCurs = false;
    m_registreIntents.afegeix(intentAturat(*m_repte, leccioActual(),
        m_repte->tipus == Repte::Tipus::Prediccio ? std::optional(m_prediccio) : std::nullopt,
        QTime::currentTime()));
    bloquejaRepte(true);
    m_finestraRepte->permet(true, true);
    m_finestraRepte->posaResultat(
        QStringLiteral("Intent aturat amb «Para»: no té resultat, però compta com a intent."));
}

bool FrmPrincipal::repteSenseComencar()
{
    if (!m_repte || m_repteResolt || m_intentEnCurs || c.cmdComenca->text() != textComenca)
        return false;
    missatge(m_repte->tipus == Repte::Tipus::Prediccio
            ? QStringLiteral("Per a començar el repte, escriu la teva predicció a la finestra "
                             "«Repte» i prem «Comprova».")
            : QStringLiteral("Per a començar el repte, canvia les caixes que pots canviar i prem "
                             "«Llança» a la finestra «Repte»."));
    return true;
}
