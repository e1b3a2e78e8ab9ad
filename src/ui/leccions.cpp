// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// Lesson files: the "Fitxer" menu's first items, what a lesson takes from the window and how
// the window takes a lesson, through the same handlers a user triggers.
#include "ui/frm_principal.h"

#include "leccio/leccio.h"
#include "plot/dibuix.h"
#include "plot/eixos.h"
#include "run/botons.h"
#include "run/calcul.h"
#include "run/estats.h"
#include "toolkit/dialegs.h"
#include "toolkit/fitxers.h"
#include "toolkit/missatge.h"
#include "ui/preferencies.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTimer>

namespace {

const QString filtre = QStringLiteral("Lliçons de Velotrax (*.vtx);;Tots els fitxers (*)");
const QString clauRecents = QStringLiteral("leccions/recents");
constexpr int maximRecents = 5;

// A toggling menu item whose mark differs from what the lesson asks: its handler, as a click.
void iguala(QAction *a, bool vol, const std::function<void()> &handler)
{
    if (a->isChecked() != vol)
        handler();
}

} // namespace

Leccio FrmPrincipal::leccioActual() const
{
    Leccio l;
    l.dosObjectes = model.sim.dosObjectes;
    for (int i = 0; i < 2; ++i) {
        ObjecteLeccio &o = l.objectes[i];
        o.tipus = tipusDeFila(c.lstTipusMov[i]->currentRow()).value_or(MRU);
        for (int k = 0; k < 6; ++k)
            o.parametres[k] = c.txtDades[k + 10 * i]->text();
        o.posicio = c.chkPosicio[i]->isChecked();
        o.velocitat = c.chkVelocitat[i]->isChecked();
        o.acceleracio = c.chkAcceleracio[i]->isChecked();
    }
    l.valors = model.sim.modeValors;
    l.components = model.sim.components;
    l.traca = model.sim.traca;
    l.centra = model.sim.centra;
    l.cambraLenta = c.mnuOCLenta->isChecked();
    l.tempsInvertit = c.mnuOTInvertit->isChecked();
    l.pausa = model.sim.variablePausa;
    l.valorPausa = c.txtPausa->text();
    l.notesTitol = m_notesTitol;
    l.notesText = m_notesText;
    l.eixosGrafiques = m_eixosGrafiques;
    l.duradaEsbos = m_duradaEsbos;
    // A challenge's lesson is the set-up as the teacher left it, with nothing hidden.
    l = m_partida.desable(std::move(l));
    // A student's copy is a lesson for students too.
    if (l.repte && modeAlumne())
        l.repte->alumne = true;
    return l;
}

void FrmPrincipal::aplicaLeccio(const Leccio &l)
{
    // Whatever was under way ends: the lesson starts from a stopped program.
    const bool ambRepte = m_partida.obert();
    treuRepte();
    posaEstatExecucio(ctx, EstatExecucio::Aturat);
    m_notesTitol = l.notesTitol;
    m_notesText = l.notesText;
    m_eixosGrafiques = l.eixosGrafiques;
    m_duradaEsbos = l.duradaEsbos;
    mostraEixosGrafiques();
    m_notablesMostrats = false; // the plot is cleared below
    if (l.dosObjectes)
        mnuO2Objectes_Click();
    else
        mnuO1Objecte_Click();
    iguala(c.mnuComponents, l.components, [this] { mnuComponents_Click(); });
    iguala(c.mnuVTraca, l.traca, [this] { mnuVTraca_Click(); });
    iguala(c.mnuOCentra, l.centra, [this] { mnuOCentra_Click(); });
    iguala(c.mnuOCLenta, l.cambraLenta, [this] { mnuOCLenta_Click(); });
    iguala(c.mnuOTInvertit, l.tempsInvertit, [this] { mnuOTInvertit_Click(); });
    for (int i = 0; i < 2; ++i) {
        const ObjecteLeccio &o = l.objectes[i];
        posaListIndex(i, o.tipus);
        for (int k = 0; k < 6; ++k)
            c.txtDades[k + 10 * i]->setText(o.parametres[k]);
        posaValor(c.chkPosicio[i], o.posicio);
        posaValor(c.chkVelocitat[i], o.velocitat);
        posaValor(c.chkAcceleracio[i], o.acceleracio);
    }
    valors(l.valors);
    // The pause is armed as its menu item arms it, without the explanation.
    c.txtPausa->setText(l.valorPausa);
    c.txtPausa->setVisible(l.pausa != VariablePausa::Res);
    model.sim.variablePausa = l.pausa;
    // A challenge left behind is not left drawn where its last attempt ended.
    if (ambRepte)
        situaATempsZero();
    else
        tornaATempsZero();
    if (l.repte)
        posaRepte(*l.repte);
}

void FrmPrincipal::tornaATempsZero()
{
    model.sim.t = 0;
    model.pas = 0;
    model.registre.buida();
    c.txtTemps->clear();
    superficie->Cls();
    DibuixaEixos(ctx);
}

void FrmPrincipal::situaATempsZero()
{
    tornaATempsZero();
    // The objects and their readouts as the laws have them at 0, not where the last run left
    // them under a time of 0; a redraw (a zoom, a step) would otherwise bring back the old places.
    for (int i = 1; i <= (model.sim.dosObjectes ? 2 : 1); ++i)
        situaEnSilenci(ctx, i, 0);
    DibuixaEscena(ctx);
}

bool FrmPrincipal::obreLeccio(const QString &cami, const QByteArray &natiu)
{
    const QString nom = QDir::toNativeSeparators(cami);
    const QByteArray lloc = natiu.isEmpty() ? QFile::encodeName(cami) : natiu;
    QByteArray dades;
    if (const QString per = llegeixSencerNatiu(lloc, midaMaximaLeccio, dades); !per.isEmpty()) {
        missatge(QStringLiteral("No s'ha pogut obrir la lliçó «%1»: %2.").arg(nom, per));
        return false;
    }
    const std::variant<Leccio, QString> llegida = llegeixLeccio(dades);
    if (const QString *error = std::get_if<QString>(&llegida)) {
        missatge(QStringLiteral("No s'ha pogut obrir la lliçó «%1».").arg(nom) + salt + *error);
        return false;
    }
    const Leccio &leccio = std::get<Leccio>(llegida);
    // A challenge with no answer is refused as the dialog refuses it.
    if (const std::optional<QString> per = problemaRepte(leccio)) {
        missatge(QStringLiteral("No s'ha pogut obrir la lliçó «%1».").arg(nom) + salt
            + QStringLiteral("La lliçó porta un repte que no es pot jugar: ") + *per);
        return false;
    }
    aplicaLeccio(leccio);
    // A name the program cannot write as text is not where "Desa" would write.
    if (QFile::encodeName(cami) == lloc) {
        m_leccio = cami;
        recorda(cami);
    } else {
        m_leccio.clear();
    }
    // In student mode the teacher's file is never written over.
    m_fitxerProfessor = modeAlumne() ? QFileInfo(cami).absoluteFilePath() : QString();
    marcaDesada();
    // The teacher's explanation, as the built-in lessons show theirs, in a box that scrolls:
    // notes may be longer than the screen. Over this window, also when it is not yet the
    // active one (a lesson opened as the program starts), so that it has the keys back after.
    if (!leccio.notesTitol.isEmpty() || !leccio.notesText.isEmpty())
        missatgeLlarg(textNotes(leccio.notesTitol, leccio.notesText), this);
    return true;
}

QString FrmPrincipal::textNotes(const QString &titol, const QString &text)
{
    QString t = text;
    t.replace(u'\n', salt);
    return titol.isEmpty() ? t : titol + salt + salt + t;
}

void FrmPrincipal::mnuFNotes_Click()
{
    pausaSiEnMarxa();
    const std::optional<std::pair<QString, QString>> notes
        = editaNotes(this, m_notesTitol, m_notesText);
    if (!notes)
        return;
    // As long as a box may be, counted as characters.
    for (const QString &t : { notes->first, notes->second })
        if (t.toUcs4().size() > textMaximLeccio) {
            missatge(QStringLiteral("Les notes no han canviat: cada part pot tenir %1 caràcters "
                                    "com a molt, i aquesta en té %2.")
                         .arg(textMaximLeccio)
                         .arg(t.toUcs4().size()));
            return;
        }
    m_notesTitol = notes->first;
    m_notesText = notes->second;
    comprovaCanvis();
}

bool FrmPrincipal::desaLeccio(const QString &cami)
{
    const QString nom = QDir::toNativeSeparators(cami);
    if (esFitxerProfessor(cami)) {
        missatge(QStringLiteral("No s'ha desat la lliçó: «%1» és el fitxer d'on s'ha obert la "
                                "lliçó per a l'alumnat, i no s'hi escriu al damunt. Desa'n una "
                                "còpia amb un altre nom.")
                     .arg(nom));
        return false;
    }
    const QByteArray dades = escriuLeccio(leccioActual());
    // A box holding what a lesson file may not carry (a control character pasted in) would
    // give a file that does not open again: say so instead of writing it.
    if (const auto llegida = llegeixLeccio(dades);
        const QString *error = std::get_if<QString>(&llegida)) {
        QString per = *error;
        per.remove(QStringLiteral("La lliçó no es pot obrir: "));
        missatge(QStringLiteral("No s'ha pogut desar la lliçó «%1»: %2").arg(nom, per));
        return false;
    }
    const bool hiEra = QFileInfo::exists(cami);
    if (const QString per = desaSencer(cami, dades); !per.isEmpty()) {
        missatge(QStringLiteral("No s'ha pogut desar la lliçó «%1»: %2.").arg(nom, per)
            + (hiEra ? QStringLiteral(" El fitxer que hi havia no ha canviat.") : QString()));
        return false;
    }
    m_leccio = cami;
    recorda(cami);
    marcaDesada();
    return true;
}

void FrmPrincipal::marcaDesada()
{
    m_leccioDesada = leccioActual();
    if (!m_leccio.isEmpty())
        m_titolFull = QFileInfo(m_leccio).completeBaseName();
    if (m_leccio.isEmpty()) {
        setWindowTitle(titolFinestra);
        setWindowFilePath(QString());
    } else {
        setWindowFilePath(m_leccio);
        setWindowTitle(
            QStringLiteral("%1 - %2[*]").arg(titolFinestra, QFileInfo(m_leccio).fileName()));
    }
    setWindowModified(false);
}

void FrmPrincipal::comprovaCanvis()
{
    if (!m_leccio.isEmpty())
        setWindowModified(leccioActual() != m_leccioDesada);
}

void FrmPrincipal::connectaCanvis()
{
    // Whatever a lesson file holds: the boxes, the type lists, the check boxes and the menus'
    // options.
    for (QLineEdit *caixa : c.txtDades)
        if (caixa)
            connect(caixa, &QLineEdit::textChanged, this, &FrmPrincipal::comprovaCanvis);
    connect(c.txtPausa, &QLineEdit::textChanged, this, &FrmPrincipal::comprovaCanvis);
    for (int i = 0; i < 2; ++i) {
        connect(
            c.lstTipusMov[i], &QListWidget::currentRowChanged, this, &FrmPrincipal::comprovaCanvis);
        for (QCheckBox *caixa : { c.chkPosicio[i], c.chkVelocitat[i], c.chkAcceleracio[i] })
            connect(caixa, &QCheckBox::toggled, this, &FrmPrincipal::comprovaCanvis);
    }
    for (QAction *a : menuBar()->actions())
        if (QMenu *menu = a->menu())
            connect(menu, &QMenu::triggered, this, &FrmPrincipal::comprovaCanvis);
}

bool FrmPrincipal::potTancar()
{
    return demanaDesar(QStringLiteral("Vols desar-los abans de sortir?"));
}

bool FrmPrincipal::demanaDesar(const QString &abans)
{
    if (!isWindowModified())
        return true;
    const int resposta = pregunta(QStringLiteral("La lliçó «%1» té canvis que no s'han desat.")
                                      .arg(QFileInfo(m_leccio).fileName())
            + salt + abans,
        { QStringLiteral("&Desa"), QStringLiteral("&No desis"), QStringLiteral("Cancel·la") });
    if (resposta == 0)
        return desa();
    return resposta == 1;
}

bool FrmPrincipal::deixaLeccio()
{
    if (!potDeixarRepte(QStringLiteral("Si tries un exemple,")))
        return false;
    if (!demanaDesar(QStringLiteral("Vols desar-los abans de deixar-la per l'exemple?")))
        return false;
    // The example is not the lesson: its notes and its challenge go, and "Desa" asks for a name.
    treuRepte();
    m_leccio.clear();
    m_fitxerProfessor.clear();
    m_notesTitol.clear();
    m_notesText.clear();
    marcaDesada();
    return true;
}

bool FrmPrincipal::esFitxerProfessor(const QString &cami) const
{
    if (m_fitxerProfessor.isEmpty() || cami.isEmpty())
        return false;
    const QFileInfo a(cami), b(m_fitxerProfessor);
    // The same file by another way to it (a link, "..") is the same file.
    if (a.exists() && b.exists())
        return a.canonicalFilePath() == b.canonicalFilePath();
    return a.absoluteFilePath() == b.absoluteFilePath();
}

void FrmPrincipal::pausaSiEnMarxa()
{
    if (model.estat == EstatExecucio::EnMarxa)
        cmdPausa_Click(ctx);
}

QString FrmPrincipal::llocDialeg(const QString &tipus, const QString &sufix) const
{
    // The folder last used for this kind of file, else the user's documents, else home.
    QString carpeta = preferencies().value(QStringLiteral("dialegs/") + tipus).toString();
    if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir()) {
        carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir())
            carpeta = QDir::homePath();
    }
    if (sufix.isEmpty())
        return carpeta;
    // The lesson's name, else the program's and the day's; a student's copy of a teacher's
    // lesson with the student's name, or "alumne", after it.
    QString nom = m_leccio.isEmpty()
        ? QStringLiteral("velotrax-%1").arg(QDate::currentDate().toString(Qt::ISODate))
        : QFileInfo(m_leccio).completeBaseName();
    if (esFitxerProfessor(m_leccio)) {
        QString alumne = nomAlumne();
        alumne.replace(u'/', u'-').replace(u'\\', u'-');
        nom += u'-' + (alumne.isEmpty() ? QStringLiteral("alumne") : alumne);
    }
    return QDir(carpeta).filePath(nom + u'.' + sufix);
}

void FrmPrincipal::recordaCarpeta(const QString &tipus, const QString &cami)
{
    if (!cami.isEmpty())
        preferencies().setValue(QStringLiteral("dialegs/") + tipus, QFileInfo(cami).absolutePath());
}

void FrmPrincipal::mnuFObre_Click()
{
    pausaSiEnMarxa();
    if (!potDeixarRepte(QStringLiteral("Si obres una altra lliçó,")))
        return;
    const QString cami = triaFitxerPerObrir(
        this, QStringLiteral("Obre una lliçó"), filtre, llocDialeg(QStringLiteral("leccio")));
    recordaCarpeta(QStringLiteral("leccio"), cami);
    if (!cami.isEmpty())
        obreLeccio(cami);
}

void FrmPrincipal::mnuFDesa_Click()
{
    desa();
}

void FrmPrincipal::mnuFDesaCom_Click()
{
    desaCom();
}

bool FrmPrincipal::desa()
{
    if (m_leccio.isEmpty() || esFitxerProfessor(m_leccio))
        return desaCom();
    pausaSiEnMarxa();
    return desaLeccio(m_leccio);
}

bool FrmPrincipal::desaCom()
{
    pausaSiEnMarxa();
    const QString cami = triaFitxerPerDesar(this, QStringLiteral("Desa la lliçó"), filtre,
        QStringLiteral("vtx"), llocDialeg(QStringLiteral("leccio"), QStringLiteral("vtx")));
    recordaCarpeta(QStringLiteral("leccio"), cami);
    return !cami.isEmpty() && desaLeccio(cami);
}

QStringList FrmPrincipal::leccionsRecents() const
{
    return preferencies().value(clauRecents).toStringList();
}

void FrmPrincipal::recorda(const QString &cami)
{
    const QString absolut = QFileInfo(cami).absoluteFilePath();
    QStringList recents = leccionsRecents();
    recents.removeAll(absolut);
    recents.prepend(absolut);
    while (recents.size() > maximRecents)
        recents.removeLast();
    preferencies().setValue(clauRecents, recents);
    actualitzaRecents();
}

void FrmPrincipal::actualitzaRecents()
{
    QMenu *menu = menus.mnuFRecents;
    menu->clear();
    const QStringList recents = leccionsRecents();
    int n = 0;
    for (const QString &cami : recents) {
        QAction *a = menu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(
            QFileInfo(cami).fileName().replace(u'&', QStringLiteral("&&"))));
        a->setToolTip(QDir::toNativeSeparators(cami));
        connect(a, &QAction::triggered, this, [this, cami] {
            pausaSiEnMarxa();
            if (!potDeixarRepte(QStringLiteral("Si obres una altra lliçó,")))
                return;
            if (!obreLeccio(cami) && !QFileInfo::exists(cami)) {
                QStringList r = leccionsRecents();
                r.removeAll(cami);
                preferencies().setValue(clauRecents, r);
                actualitzaRecents();
            }
        });
    }
    if (recents.isEmpty())
        menu->addAction(QStringLiteral("(cap)"))->setEnabled(false);
}

void FrmPrincipal::setLeccioInicial(const QString &cami, const QByteArray &natiu, bool alumne)
{
    m_leccioInicial = cami;
    m_leccioInicialNativa = natiu;
    m_alumneSessio = m_alumneSessio || alumne;
    actualitzaMenuReptes();
}

QString FrmPrincipal::nomAlumne()
{
    return preferencies().value(QStringLiteral("alumne/nom")).toString();
}

void FrmPrincipal::obreLeccioInicial()
{
    if (m_leccioInicial.isEmpty())
        return;
    const QString cami = std::exchange(m_leccioInicial, QString());
    const QByteArray natiu = std::exchange(m_leccioInicialNativa, QByteArray());
    // After the window is on the screen, so that a message about the file stands over it.
    QTimer::singleShot(0, this, [this, cami, natiu] { obreLeccio(cami, natiu); });
}
