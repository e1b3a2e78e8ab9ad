// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The "Anàlisi" menu (stepping, graphs, table) and the exports of the "Fitxer" menu.
#include "ui/frm_principal.h"

#include "analisi/exporta.h"
#include "analisi/grafiques.h"
#include "analisi/taula.h"
#include "leccio/leccio.h"
#include "run/estats.h"
#include "run/tick.h"
#include "toolkit/dialegs.h"
#include "toolkit/finestra_auxiliar.h"
#include "toolkit/fitxers.h"
#include "toolkit/missatge.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>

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
    finestra->addActions({ menus.mnuAEndavant, menus.mnuAEnrere, menus.mnuAGrafiques,
        menus.mnuATaula, menus.mnuZAmplia, menus.mnuZRedueix, menus.mnuZNormal });
}

bool FrmPrincipal::eventFilter(QObject *o, QEvent *e)
{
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
    if (passaEndavant(ctx))
        llegeixLectures();
}

void FrmPrincipal::mnuAEnrere_Click()
{
    if (passaEnrere(ctx))
        llegeixLectures();
}

void FrmPrincipal::mnuAGrafiques_Click()
{
    if (!m_grafiques) {
        m_grafiques = new FinestraGrafiques(ctx, this);
        comparteixTecles(m_grafiques);
    }
    mostraAlDavant(m_grafiques);
}

void FrmPrincipal::mnuATaula_Click()
{
    if (!m_taula) {
        m_taula = new FinestraTaula(ctx, this);
        comparteixTecles(m_taula);
    }
    mostraAlDavant(m_taula);
}

void FrmPrincipal::exportaCsv(ConvencioCsv convencio)
{
    const QString cami = triaFitxerPerDesar(this, QStringLiteral("Exporta les dades"),
        QStringLiteral("Fitxers CSV (*.csv)"), QStringLiteral("csv"));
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

void FrmPrincipal::mnuFImatge_Click()
{
    const QString cami = triaFitxerPerDesar(this, QStringLiteral("Desa la gràfica com a imatge"),
        QStringLiteral("Imatges PNG (*.png)"), QStringLiteral("png"));
    desaExportacio(cami, png(superficie->imatge()), QStringLiteral("la imatge"));
}

void FrmPrincipal::mnuFPdf_Click()
{
    const QString cami = triaFitxerPerDesar(this, QStringLiteral("Desa la gràfica en PDF"),
        QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral("pdf"));
    if (cami.isEmpty())
        return;
    const QString titol = m_leccio.isEmpty()
        ? QStringLiteral("Velotrax")
        : QStringLiteral("Velotrax: %1").arg(QFileInfo(m_leccio).completeBaseName());
    desaExportacio(cami, pdf(superficie->imatge(), titol, descripcioLeccio()),
        QStringLiteral("el document PDF"));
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
            if (!etiqueta.isEmpty())
                parametres << QStringLiteral("%1 = %2").arg(etiqueta, o.parametres[k]);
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
