// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The help window: the program's own page, built in, so that it works without a network.
#include "ui/frm_principal.h"

#include "sim/parametres.h"
#include "toolkit/finestra_auxiliar.h"

#include <QFile>

#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Shows the built-in help page in a tool window: the page is read from the program's resources,
// and each placeholder comment for a movement type is replaced by an HTML table of that type's six
// parameter boxes. The window is made on the first use of the menu and is brought to the front
// after that.
const QString adreca = QStringLiteral("qrc:/ajuda/ajuda.html");

// The table of a movement type's boxes, from the same table the panel's labels and tooltips
// read.
QString taulaParametres(int tipus)
{
    QString t = QStringLiteral(
        "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">\n<tr><th>casella</th>"
        "<th>etiqueta</th><th>significat</th><th>unitat</th><th>de partida (obj. 1 / obj. "
        "2)</th></tr>\n");
    // Every one of the six boxes gets a row, used or not, so row k+1 always matches box k+1.
    for (int k = 0; k < 6; ++k) {
        const SlotParametre &s = slotsParametres[tipus][k];
        // A slot without a description is an unused box: its row says so and leaves the unit and
        // starting values blank.
        if (!s.descripcio) {
            t += QStringLiteral("<tr><td>%1</td><td>(buida)</td><td>no es fa servir</td><td></td>"
                                "<td></td></tr>\n")
                     .arg(k + 1);
            continue;
        }
        t += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3, %4</td><td>%5</td><td>%6 / "
                            "%7</td></tr>\n")
                 .arg(k + 1)
                 .arg(QString::fromUtf16(s.etiqueta).toHtmlEscaped(),
                     QString::fromUtf16(s.descripcio).toHtmlEscaped(), QString::fromUtf16(s.simbol),
                     QString::fromUtf16(s.unitat), valorPerDefecte(tipus, k, 0),
                     valorPerDefecte(tipus, k, 1));
    }
    return t + QStringLiteral("</table>\n");
}

// The built-in page with the tables of the boxes written in.
class PaginaAjuda : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int tipus, const QUrl &nom) override
    {
        // Any other resource, such as an image the page refers to, goes to the default loader;
        // only the help page itself is rewritten.
        if (tipus != QTextDocument::HtmlResource || nom != QUrl(adreca))
            return QTextBrowser::loadResource(tipus, nom);
        QFile f(QStringLiteral(":/ajuda/ajuda.html"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString html = QString::fromUtf8(f.readAll());
        // Placeholders 0 to 4 are replaced, one per movement type; a placeholder with any other
        // number stays an HTML comment and shows nothing.
        for (int t = 0; t < 5; ++t)
            html.replace(QStringLiteral("<!-- parametres %1 -->").arg(t), taulaParametres(t));
        return html;
    }
};

class FinestraAjuda : public FinestraAuxiliar
{
public:
    explicit FinestraAjuda(QWidget *pare)
        : FinestraAuxiliar(pare, QStringLiteral("Velotrax: ajuda"), false)
    {
        auto *pagina = new PaginaAjuda(this);
        pagina->setAccessibleName(QStringLiteral("Ajuda de Velotrax"));
        pagina->setOpenExternalLinks(false);
        pagina->setSource(QUrl(adreca));
        auto *capa = new QVBoxLayout(this);
        capa->setContentsMargins(0, 0, 0, 0);
        capa->addWidget(pagina);
        resize(760, 720);
        segueixZoom();
    }
};

} // namespace

void FrmPrincipal::mnuJAjuda_Click()
{
    if (!m_ajuda) {
        m_ajuda = new FinestraAjuda(this);
        comparteixTecles(m_ajuda);
    }
    mostraAlDavant(m_ajuda);
}
