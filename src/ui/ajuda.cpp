// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The help window: the program's own page, built in, so that it works without a network.
#include "ui/frm_principal.h"

#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

class FinestraAjuda : public QWidget
{
public:
    explicit FinestraAjuda(QWidget *pare)
        : QWidget(pare, Qt::Window)
    {
        setWindowTitle(QStringLiteral("Velotrax: ajuda"));
        auto *pagina = new QTextBrowser(this);
        pagina->setAccessibleName(QStringLiteral("Ajuda de Velotrax"));
        pagina->setOpenExternalLinks(false);
        pagina->setSource(QUrl(QStringLiteral("qrc:/ajuda/ajuda.html")));
        auto *capa = new QVBoxLayout(this);
        capa->setContentsMargins(0, 0, 0, 0);
        capa->addWidget(pagina);
        resize(760, 720);
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Escape)
            close();
        else
            QWidget::keyPressEvent(e);
    }
};

} // namespace

void FrmPrincipal::mnuJAjuda_Click()
{
    if (!m_ajuda)
        m_ajuda = new FinestraAjuda(this);
    m_ajuda->show();
    m_ajuda->raise();
    m_ajuda->activateWindow();
}
