// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The "Anàlisi" menu (stepping, graphs, table) and the exports of the "Fitxer" menu.
#include "ui/frm_principal.h"

#include "analisi/eines_grafiques.h"
#include "analisi/exporta.h"
#include "analisi/full_treball.h"
#include "analisi/grafiques.h"
#include "analisi/taula.h"
#include "leccio/leccio.h"
#include "plot/dibuix.h"
#include "repte/finestra_repte.h"
#include "run/calcul.h"
#include "run/estats.h"
#include "run/tick.h"
#include "sim/parametres.h"
#include "toolkit/dialegs.h"
#include "toolkit/finestra_auxiliar.h"
#include "toolkit/fitxers.h"
#include "toolkit/missatge.h"
#include "ui/preferencies.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

// Writes an export and says so when it could not.
void desaExportacio(const QString &cami, const QByteArray &dades, const QString &que)
{
    if (cami.isEmpty())
        return;
    if (const QString per = desaSencer(cami, dades); !per.isEmpty())
        missatge(QStringLiteral("No s'ha pogut desar %1 a «%2»: %3.")
                     .arg(que, QDir::toNativeSeparators(cami), per));
}

} // namespace

void FrmPrincipal::comparteixTecles(QWidget *finestra)
{
    // As tool windows of this one they answer its shortcuts, the run buttons' access keys
    // among them; the menus' own keys are added for a window manager that would not say so.
    finestra->addActions({ menus.mnuAEndavant, menus.mnuAEnrere, menus.mnuAGrafiques,
        menus.mnuATaula, menus.mnuZAmplia, menus.mnuZRedueix, menus.mnuZNormal });
}

bool FrmPrincipal::eventFilter(QObject *o, QEvent *e)
{
    // Esc in this window takes the probe's pinned labels away.
    if (e->type() == QEvent::KeyPress && !m_pins.empty()
        && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape && o->isWidgetType()
        && static_cast<QWidget *>(o)->window() == this) {
        treuPins();
        return true;
    }
    // A read-only box (the time, a readout) or a list would keep Ctrl+Left and Ctrl+Right
    // for itself; a box one can type in keeps them for its cursor.
    if (e->type() == QEvent::ShortcutOverride) {
        const QKeySequence tecla(static_cast<QKeyEvent *>(e)->keyCombination());
        const auto *caixa = qobject_cast<QLineEdit *>(o);
        const bool escriptura = caixa && !caixa->isReadOnly();
        if (!escriptura
            && (tecla == menus.mnuAEndavant->shortcut() || tecla == menus.mnuAEnrere->shortcut())
            && pausat(model)) {
            e->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void FrmPrincipal::mnuAEndavant_Click()
{
    // In an attempt, a step that would pass the moment is the attempt's last tick.
    if (pausat(model) && m_partida.fiEnElPas(model.sim.t, model.sim.dt)) {
        posaEstatExecucio(ctx, EstatExecucio::EnMarxa);
        ticIntent();
        return;
    }
    // A step that ends the run (an object out of the plot) ends the attempt before its moment.
    if (passaEndavant(ctx) && !acabaIntentSiAturat())
        enPausa();
}

void FrmPrincipal::mnuAEnrere_Click()
{
    if (!passaEnrere(ctx))
        return;
    // The step drew the whole scene again: no notable point is left on it to clear.
    m_notablesMostrats = false;
    // A step back that takes an object off the plot ends the attempt as a step forward would.
    if (!acabaIntentSiAturat())
        enPausa();
}

void FrmPrincipal::enPausa()
{
    llegeixLectures();
    mostraNotables();
}

void FrmPrincipal::mostraNotables()
{
    if (!menus.mnuANotables->isChecked() || model.registre.buit()
        || model.estat == EstatExecucio::EnMarxa)
        return;
    // Over the times the run has covered, on each shown object's law as its boxes hold it.
    const Registre &r = model.registre;
    const double desDe = std::min(r[0].t, r.ultima().t), fins = std::max(r[0].t, r.ultima().t);
    if (m_notablesMostrats)
        DibuixaEscena(ctx);
    for (int i = 1; i <= (model.sim.dosObjectes ? 2 : 1); ++i) {
        const auto tipus = tipusDeFila(c.lstTipusMov[i - 1]->currentRow());
        const auto constants = constantsDeCaixes(ctx, i);
        if (!tipus || !constants)
            continue;
        DibuixaNotables(ctx, i, puntsNotables(*tipus, *constants, desDe, fins));
    }
    m_notablesMostrats = true;
}

void FrmPrincipal::treuNotables()
{
    if (!m_notablesMostrats)
        return;
    m_notablesMostrats = false;
    DibuixaEscena(ctx);
}

void FrmPrincipal::mnuANotables_Click()
{
    if (menus.mnuANotables->isChecked())
        mostraNotables();
    else
        treuNotables();
}

void FrmPrincipal::mnuAGrafiques_Click()
{
    fesGrafiques();
    mostraAlDavant(m_grafiques);
}

void FrmPrincipal::fesGrafiques()
{
    if (!m_grafiques) {
        m_grafiques = new FinestraGrafiques(ctx, this);
        m_grafiques->onDesa([this] { desaGrafiques(); });
        comparteixTecles(m_grafiques);
        situaAuxiliar(m_grafiques, QStringLiteral("finestres/grafiques"), true);
        m_grafiques->onEixos([this](const std::array<std::pair<Eix, Eix>, 6> &e) {
            m_eixosGrafiques = e;
            comprovaCanvis();
        });
        mostraEixosGrafiques();
    }
}

void FrmPrincipal::mostraEixosGrafiques()
{
    if (!m_grafiques)
        return;
    m_grafiques->posaEixos(m_eixosGrafiques);
    m_grafiques->posaDuradaEsbos(m_duradaEsbos);
    std::optional<CorbaObjectiu> objectiu;
    if (const std::optional<Repte> &r = m_partida.repte(); r && r->tipus == Repte::Tipus::Grafica)
        objectiu = CorbaObjectiu { r->quantitatGrafica, r->duradaGrafica, r->tipusObjectiu,
            r->constantsObjectiu, r->objecte };
    m_grafiques->posaObjectiu(objectiu);
}

void FrmPrincipal::mnuATaula_Click()
{
    if (!m_taula) {
        m_taula = new FinestraTaula(ctx, this);
        comparteixTecles(m_taula);
        situaAuxiliar(m_taula, QStringLiteral("finestres/taula"), false);
    }
    mostraAlDavant(m_taula);
}

void FrmPrincipal::situaAuxiliar(FinestraAuxiliar *f, const QString &clau, bool dalt)
{
    // The window, not this one, in what it does when hidden: it is also hidden while this one is
    // being destroyed. The configuration is written only when the place has changed.
    f->onAmaga([f, clau] {
        const QByteArray lloc = f->saveGeometry();
        QSettings configuracio = preferencies();
        if (configuracio.value(clau).toByteArray() != lloc)
            configuracio.setValue(clau, lloc);
    });
    if (const QByteArray desat = preferencies().value(clau).toByteArray();
        !desat.isEmpty() && f->restoreGeometry(desat))
        return;
    const QScreen *pantalla = screen();
    if (!pantalla)
        return;
    // Its size as it will show, the minimum of its level included, with a frame like this one's.
    if (f->layout())
        f->layout()->activate();
    const QSize mida = f->size().grownBy(marcFinestra());
    QRect botons;
    for (const QWidget *b : { c.cmdComenca, c.cmdPausa, c.cmdPara })
        botons |= QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
    f->move(llocAuxiliar(pantalla->availableGeometry(), frameGeometry(),
        superficie->mapToGlobal(QPoint(0, 0)).y(), mida, botons, zonaObjectes(), dalt));
}

QRect FrmPrincipal::zonaObjectes() const
{
    QRectF zona;
    const Registre &r = model.registre;
    for (std::size_t n = 0; n < r.mida(); ++n)
        for (int i = 0; i < 2; ++i) {
            if (!r[n].te(i))
                continue;
            const QPointF p = superficie->aPixel(r[n].objectes[i][0], r[n].objectes[i][1]);
            if (superficie->rect().contains(p.toPoint()))
                zona |= QRectF(p, QSizeF(1, 1));
        }
    if (zona.isNull())
        return {};
    // Room for the objects' marks around their places: 5 m of the plot.
    const double vora = std::abs(superficie->aPixel(5, 0).x() - superficie->aPixel(0, 0).x());
    return zona.adjusted(-vora, -vora, vora, vora)
        .toAlignedRect()
        .translated(superficie->mapToGlobal(QPoint(0, 0)));
}

void FrmPrincipal::exportaCsv(ConvencioCsv convencio)
{
    const QString cami = triaFitxerPerDesar(this, QStringLiteral("Exporta les dades"),
        QStringLiteral("Fitxers CSV (*.csv)"), QStringLiteral("csv"),
        llocDialeg(QStringLiteral("dades"), QStringLiteral("csv")));
    recordaCarpeta(QStringLiteral("dades"), cami);
    desaExportacio(cami, csv(model.registre, convencio), QStringLiteral("les dades"));
}

void FrmPrincipal::mnuFCsvCatala_Click()
{
    exportaCsv(ConvencioCsv::Catalana);
}

void FrmPrincipal::mnuFCsvSimple_Click()
{
    exportaCsv(ConvencioCsv::Simple);
}

void FrmPrincipal::exportaIntents(ConvencioCsv convencio)
{
    if (!m_partida.obert())
        return;
    if (m_partida.registre().buit()) {
        missatge(QStringLiteral("Encara no hi ha cap intent d'aquest repte per exportar."));
        return;
    }
    const Leccio l = leccioActual();
    const QString cami = triaFitxerPerDesar(this, QStringLiteral("Exporta els intents"),
        QStringLiteral("Fitxers CSV (*.csv)"), QStringLiteral("csv"),
        llocDialeg(QStringLiteral("dades"), QStringLiteral("csv")));
    recordaCarpeta(QStringLiteral("dades"), cami);
    desaExportacio(cami,
        csvTaula(IntentsRepte::capcalera(l), m_partida.registre().files(l), convencio),
        QStringLiteral("els intents"));
}

void FrmPrincipal::mnuAIntentsCatala_Click()
{
    exportaIntents(ConvencioCsv::Catalana);
}

void FrmPrincipal::mnuAIntentsSimple_Click()
{
    exportaIntents(ConvencioCsv::Simple);
}

void FrmPrincipal::mnuFNomAlumne_Click()
{
    const std::optional<QString> nom = demanaLinia(this, QStringLiteral("Nom de l'alumne"),
        QStringLiteral("&Nom de l'alumne (surt a cada pàgina del full de treball):"), nomAlumne());
    if (!nom)
        return;
    // One line, without controls, line breaks or marks that turn the text around, and of a
    // length a line holds.
    QString net;
    for (const QChar c : *nom)
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format
            && c.category() != QChar::Separator_Line && c.category() != QChar::Separator_Paragraph)
            net += c;
    net = net.simplified().left(120);
    QSettings configuracio = preferencies();
    if (net.isEmpty())
        configuracio.remove(QStringLiteral("alumne/nom"));
    else
        configuracio.setValue(QStringLiteral("alumne/nom"), net);
}

void FrmPrincipal::mnuFImatge_Click()
{
    const QString cami = triaFitxerPerDesar(this, QStringLiteral("Desa la gràfica com a imatge"),
        QStringLiteral("Imatges PNG (*.png)"), QStringLiteral("png"),
        llocDialeg(QStringLiteral("imatge"), QStringLiteral("png")));
    recordaCarpeta(QStringLiteral("imatge"), cami);
    desaExportacio(cami, png(imatgeGrafica()), QStringLiteral("la imatge"));
}

void FrmPrincipal::mnuFPdf_Click()
{
    const QString cami = triaFitxerPerDesar(this, QStringLiteral("Desa la gràfica en PDF"),
        QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral("pdf"),
        llocDialeg(QStringLiteral("pdf"), QStringLiteral("pdf")));
    recordaCarpeta(QStringLiteral("pdf"), cami);
    if (cami.isEmpty())
        return;
    // A long run's worksheet takes a while: it says how far it has gone, and a cancel writes
    // nothing. The dialog goes before any message about the file.
    QByteArray pdf;
    {
        DialegProgres progres(this, QStringLiteral("S'està preparant el document PDF..."));
        pdf = pdfFullTreball(ctx, fullTreball(), [&](double fet) { return progres.avanca(fet); });
        if (progres.cancellat())
            return;
    }
    desaExportacio(cami, pdf, QStringLiteral("el document PDF"));
}

void FrmPrincipal::desaGrafiques()
{
    const QString cami = triaFitxerPerDesar(m_grafiques, QStringLiteral("Desa les gràfiques"),
        QStringLiteral("Imatges PNG (*.png);;Imatges SVG, per a un processador de textos (*.svg)"),
        QStringLiteral("png"), llocDialeg(QStringLiteral("grafiques"), QStringLiteral("png")));
    recordaCarpeta(QStringLiteral("grafiques"), cami);
    if (cami.isEmpty())
        return;
    const bool svg = cami.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    desaExportacio(
        cami, svg ? m_grafiques->svg() : m_grafiques->png(), QStringLiteral("les gràfiques"));
}

QImage FrmPrincipal::imatgeGrafica() const
{
    // From the axes' left end to the right edge: the panel's strip left of it is not the plot.
    const QImage &tota = superficie->imatge();
    const qreal dpr = tota.devicePixelRatio();
    const int x
        = std::clamp(qRound(superficie->aPixel(model.sim.xEix, 0).x() * dpr), 0, tota.width() - 1);
    QImage retall = tota.copy(x, 0, tota.width() - x, tota.height());
    retall.setDevicePixelRatio(dpr);
    return retall;
}

FullTreball FrmPrincipal::fullTreball() const
{
    FullTreball f;
    f.titol = m_titolFull.isEmpty() ? QStringLiteral("Velotrax") : m_titolFull;
    f.data = QDate::currentDate();
    f.parametres = descripcioLeccio();
    const Leccio l = leccioActual();
    f.notesTitol = l.notesTitol;
    f.notesText = l.notesText;
    f.alumne = nomAlumne();
    // What a challenge hides until an attempt ends stays off paper too: the table of values
    // shows the readouts' numbers.
    f.grafiques = !amagat(Repte::Grafiques);
    f.taula = !amagat(Repte::Grafiques) && !amagat(Repte::Lectures);
    // The graphs as their window draws them: the axes chosen there and what its tools show.
    if (m_grafiques)
        f.grafica = [g = m_grafiques](QPainter &p, int k, const QRect &lloc, double zoom,
                        double gruix, bool marca) {
            g->pintaGrafica(p, k, lloc, zoom, gruix, marca);
        };
    if (m_grafiques && f.grafiques)
        for (int k = 0; k < 6; ++k)
            if (const QString &r = m_grafiques->eines().resultat(k); !r.isEmpty())
                f.resultatsGrafiques << QStringLiteral("%1: %2").arg(
                    titolGrafica(m_grafiques->eixos()[k].first, m_grafiques->eixos()[k].second), r);
    if (const std::optional<Repte> &repte = m_partida.repte()) {
        RepteFullTreball r;
        r.pregunta = repte->pregunta;
        r.objectiu = textObjectiu(l);
        r.caixa = repte->tipus == Repte::Tipus::Prediccio
            ? QStringLiteral("La meva predicció i el meu raonament:")
            : QStringLiteral("Els valors que triaré i el meu raonament:");
        r.capcalera = IntentsRepte::capcalera(l);
        r.intents = m_partida.registre().filesText(l);
        // The last result, once an attempt has ended and while it shows.
        if (m_finestraRepte && !m_partida.enVol())
            r.resultat = m_finestraRepte->lblResultat->text();
        f.repte = r;
    }
    return f;
}

void FrmPrincipal::mnuFImprimeix_Click()
{
    pausaSiEnMarxa();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageSize(paperLocal());
    impressora.setDocName(fullTreball().titol);
    QPrintDialog dialeg(&impressora, this);
    dialeg.setWindowTitle(QStringLiteral("Imprimeix el full de treball"));
    // The range is the program's to honour, also when printing to a file; left to the print
    // server, a file would get every page.
    dialeg.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialeg.exec() == QDialog::Accepted)
        imprimeix(impressora);
}

void FrmPrincipal::imprimeix(QPrinter &impressora)
{
    impressora.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // The pages and copies chosen in the print dialog: the program draws only those pages, and
    // draws them again for each copy when the printer does not make copies itself.
    Tiratge tiratge;
    if (impressora.printRange() == QPrinter::PageRange) {
        tiratge.pagines = impressora.pageRanges();
        if (tiratge.pagines.isEmpty() && impressora.fromPage() > 0)
            tiratge.pagines.addRange(
                impressora.fromPage(), std::max(impressora.fromPage(), impressora.toPage()));
    }
    if (!impressora.supportsMultipleCopies()) {
        tiratge.copies = impressora.copyCount();
        tiratge.ordenades = impressora.collateCopies();
    }
    int pagines = 0;
    {
        DialegProgres progres(this, QStringLiteral("S'està imprimint el full de treball..."));
        pagines = dibuixaFullTreball(impressora, ctx, fullTreball(), tiratge,
            [&](double fet) { return progres.avanca(fet); });
        if (progres.cancellat()) {
            // Qt's print engines cannot take back a job once it has begun; a file is removed.
            impressora.abort();
            if (!impressora.outputFileName().isEmpty())
                QFile::remove(impressora.outputFileName());
            return;
        }
    }
    if (!tiratge.pagines.isEmpty() && tiratge.pagines.firstPage() > pagines)
        missatge(QStringLiteral("No s'ha imprès res: el full de treball només té %1 pàgines.")
                     .arg(pagines));
}

QStringList FrmPrincipal::descripcioLeccio() const
{
    const Leccio l = leccioActual();
    QStringList linies;
    const auto si = [](bool b) {
        return b ? QStringLiteral("sí") : QStringLiteral("no");
    };
    for (int i = 0; i < (l.dosObjectes ? 2 : 1); ++i) {
        const ObjecteLeccio &o = l.objectes[i];
        QStringList parametres;
        for (int k = 0; k < 6; ++k) {
            const QString etiqueta = c.lblParam[k + 10 * i]->text();
            const SlotParametre &slot = slotsParametres[o.tipus][k];
            if (!etiqueta.isEmpty())
                parametres << QStringLiteral("%1 = %2 %3")
                                  .arg(etiqueta, o.parametres[k],
                                      slot.unitat ? QString::fromUtf16(slot.unitat) : QString())
                                  .trimmed();
        }
        linies << QStringLiteral("Objecte %1 (%2): %3. %4")
                      .arg(i + 1)
                      .arg(i == 0 ? QStringLiteral("negre") : QStringLiteral("magenta"))
                      .arg(c.lstTipusMov[i]->item(o.tipus)->text())
                      .arg(parametres.join(QStringLiteral("; ")));
        linies << QStringLiteral("    vectors: posició %1, velocitat %2, acceleració %3")
                      .arg(si(o.posicio), si(o.velocitat), si(o.acceleracio));
    }
    linies << QStringLiteral("Components: %1. Traça: %2. Eixos centrats: %3. Cambra lenta: %4. "
                             "Temps invertit: %5.")
                  .arg(si(l.components), si(l.traca), si(l.centra), si(l.cambraLenta),
                      si(l.tempsInvertit));
    linies << QStringLiteral("Temps: %1 s")
                  .arg(QString::number(model.sim.t, 'f', 2).replace(u'.', u','));
    return linies;
}
