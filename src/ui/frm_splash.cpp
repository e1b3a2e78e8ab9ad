// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "ui/frm_splash.h"

#include "toolkit/fonts.h"
#include "ui/disseny.h"
#include "ui/logo.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

namespace {

// The frame that fills the splash: a click on it (not on its texts or picture) goes on.
class MarcClicable : public QFrame
{
public:
    MarcClicable(QWidget *pare, std::function<void()> clic)
        : QFrame(pare)
        , m_clic(std::move(clic))
    { }

protected:
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            m_clic();
    }

private:
    std::function<void()> m_clic;
};

QLabel *etiqueta(QWidget *pare, const QString &text, const QRect &lloc)
{
    auto *l = new QLabel(text, pare);
    colloca(l, lloc);
    l->setAlignment(Qt::AlignCenter);
    // Clicks on the texts and the picture do nothing: they do not reach the frame.
    l->setAttribute(Qt::WA_NoMousePropagation);
    return l;
}

} // namespace

FrmSplash::FrmSplash(QWidget *parent)
    // A frameless tool window: kept out of the task bar, yet able to take the keyboard focus,
    // which some window managers refuse to splash-screen windows.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    midaFixa(this, 7380, 5820);
    setWindowTitle(QStringLiteral("Velotrax"));
    setAccessibleName(QStringLiteral("Velotrax"));
    posaFont(this, QStringLiteral("MS Sans Serif"));

    Frame1 = new MarcClicable(this, [this] { Frame1_Click(); });
    colloca(Frame1, QRect(30, 60, 7305, 5715));
    Frame1->setFrameShape(QFrame::Box);
    posaColors(Frame1, QColor(128, 128, 255));

    imgLogo = etiqueta(Frame1, QString(), QRect(360, 795, 1815, 2385));
    imgLogo->setPixmap(logoVelotrax(100));
    imgLogo->setScaledContents(true);
    imgLogo->setAccessibleName(QStringLiteral("Logotip de Velotrax"));

    Label1 = etiqueta(Frame1, QStringLiteral("Velotrax"), QRect(2640, 840, 3975, 975));
    posaFont(Label1, QStringLiteral("Arial"), 36, true);
    Label1->setFrameShape(QFrame::Box);
    posaColors(Label1, QColor(192, 192, 255), QColor(255, 0, 0));

    Label2 = etiqueta(Frame1,
        QStringLiteral("Explora i experimenta amb el moviment en dues dimensions "),
        QRect(2640, 2160, 3975, 1575));
    posaFont(Label2, QStringLiteral("MS Sans Serif"), 18);
    Label2->setWordWrap(true);
    Label2->setFrameShape(QFrame::Box);
    posaColors(Label2, QColor(192, 192, 255), QColor(255, 0, 255));

    Label3 = etiqueta(Frame1, QStringLiteral("Clica amb el ratolí o prem una tecla per a començar"),
        QRect(120, 4800, 4215, 375));
    posaColors(Label3, QColor(128, 128, 255));

    lblautor = etiqueta(Frame1, QStringLiteral("Quelmarit"), QRect(4560, 4920, 2415, 255));
    posaFont(lblautor, QStringLiteral("Arial"), 12);
    posaColors(lblautor, QColor(128, 128, 255));

    if (QScreen *pantalla = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(pantalla->availableGeometry().center());
        move(r.topLeft());
    }
}

void FrmSplash::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    activateWindow();
    setFocus();
}

void FrmSplash::closeEvent(QCloseEvent *e)
{
    // Closed from the window manager (its close button, Alt+F4): go on as a key press does,
    // or the program would be left running without a window.
    if (!m_tancat && !m_continua) {
        // Before the working window exists: it goes on as soon as it does.
        m_pendent = true;
        e->ignore();
        return;
    }
    if (!m_tancat) {
        m_tancat = true;
        m_continua();
    }
    QWidget::closeEvent(e);
}

void FrmSplash::keyPressEvent(QKeyEvent *e)
{
    // A key that produces nothing on its own (Shift, Ctrl...) is not yet a key press.
    switch (e->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        QWidget::keyPressEvent(e);
        return;
    default:
        Form_KeyPress();
    }
}

void FrmSplash::Form_KeyPress()
{
    tanca();
}

void FrmSplash::Frame1_Click()
{
    tanca();
}

void FrmSplash::setContinua(std::function<void()> continua)
{
    m_continua = std::move(continua);
    if (m_pendent) {
        m_pendent = false;
        tanca();
    }
}

void FrmSplash::tanca()
{
    if (m_tancat)
        return;
    if (!m_continua) {
        m_pendent = true;
        return;
    }
    m_tancat = true;
    if (m_continua)
        m_continua();
    close();
}
