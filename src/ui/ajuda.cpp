// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The help window: the program's own page, built in, so that it works without a network.
#include "ui/frm_principal.h"

#include "toolkit/finestra_auxiliar.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

class FinestraAjuda : public FinestraAuxiliar
{
public:
    explicit FinestraAjuda(QWidget *pare)
        : FinestraAuxiliar(pare, QStringLiteral("Velotrax: ajuda"), false)
    {
        auto *pagina = new QTextBrowser(this);
        pagina->setAccessibleName(QStringLiteral("Ajuda de Velotrax"));
        pagina->setOpenExternalLinks(false);
        pagina->setSource(QUrl(QStringLiteral("qrc:/ajuda/ajuda.html")));
        auto *capa = new QVBoxLayout(this);
        capa->setContentsMargins(0, 0, 0, 0);
        capa->addWidget(pagina);
        resize(760, 720);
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
