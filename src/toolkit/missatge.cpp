// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/missatge.h"

#include "toolkit/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>
#include <algorithm>
#include <utility>

namespace {
std::function<void(const QString &)> g_missatgeria;
int g_obert = 0;

// Qt's message box wraps a long text at about half the screen's width, even inside a unit
// ("rad/s"), and does so again whenever its layout is asked for. A line that fits on the screen
// stays whole: the box grows to its width instead.
class Caixa : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *e) override
    {
        QMessageBox::showEvent(e);
        desplega();
    }
    bool event(QEvent *e) override
    {
        const bool fet = QMessageBox::event(e);
        if (e->type() == QEvent::LayoutRequest && isVisible())
            desplega();
        return fet;
    }

private:
    void desplega()
    {
        auto *text = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!text || !text->wordWrap() || !layout())
            return;
        text->setWordWrap(false);
        layout()->activate();
        const QSize mida = layout()->totalMinimumSize();
        const QScreen *pantalla = screen();
        if (pantalla && mida.width() > pantalla->availableGeometry().width()) {
            text->setWordWrap(true);
            layout()->activate();
        } else {
            // Grown about its centre, and kept on the screen.
            QRect lloc(QPoint(), mida);
            lloc.moveCenter(geometry().center());
            if (pantalla) {
                const QRect area = pantalla->availableGeometry();
                lloc.moveLeft(std::clamp(lloc.left(), area.left(),
                    std::max(area.left(), area.right() + 1 - lloc.width())));
                lloc.moveTop(std::clamp(lloc.top(), area.top(),
                    std::max(area.top(), area.bottom() + 1 - lloc.height())));
            }
            setFixedSize(mida);
            move(lloc.topLeft());
        }
        // The layout request that this change posted would only wrap the text again.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
};

} // namespace

void missatge(const QString &text)
{
    ++g_obert;
    struct Tanca
    {
        ~Tanca() { --g_obert; }
    } tanca;
    if (g_missatgeria) {
        g_missatgeria(text);
        return;
    }
    QString mostrat = text;
    mostrat.replace(salt, u'\n');
    Caixa box(QMessageBox::NoIcon, QStringLiteral("Velotrax"), mostrat, QMessageBox::Ok,
        QApplication::activeWindow());
    if (factorZoom() != 1) {
        QFont f = box.font();
        f.setPointSizeF(f.pointSizeF() * factorZoom());
        box.setFont(f);
    }
    box.exec();
}

namespace {
std::function<int(const QString &, const QStringList &)> g_preguntes;
} // namespace

int pregunta(const QString &text, const QStringList &botons)
{
    ++g_obert;
    struct Tanca
    {
        ~Tanca() { --g_obert; }
    } tanca;
    if (g_preguntes)
        return g_preguntes(text, botons);
    QString mostrat = text;
    mostrat.replace(salt, u'\n');
    QMessageBox box(QMessageBox::Question, QStringLiteral("Velotrax"), mostrat,
        QMessageBox::NoButton, QApplication::activeWindow());
    if (factorZoom() != 1) {
        QFont f = box.font();
        f.setPointSizeF(f.pointSizeF() * factorZoom());
        box.setFont(f);
    }
    QList<QPushButton *> fets;
    for (const QString &b : botons)
        fets << box.addButton(b, QMessageBox::ActionRole);
    if (!fets.isEmpty()) {
        box.setDefaultButton(fets.constFirst());
        box.setEscapeButton(fets.constLast());
    }
    box.exec();
    const auto triat = fets.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return triat < 0 ? static_cast<int>(botons.size()) - 1 : static_cast<int>(triat);
}

std::function<int(const QString &, const QStringList &)> setPreguntes(
    std::function<int(const QString &, const QStringList &)> f)
{
    return std::exchange(g_preguntes, std::move(f));
}

bool missatgeObert()
{
    return g_obert > 0;
}

std::function<void(const QString &)> setMissatgeria(std::function<void(const QString &)> f)
{
    return std::exchange(g_missatgeria, std::move(f));
}

void carregaTraduccions()
{
    // One translator for the program's life, installed in each application object made.
    static QTranslator qt;
    static const bool carregat
        = qt.load(QLocale(QLocale::Catalan, QLocale::Spain), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (carregat)
        QCoreApplication::installTranslator(&qt);
}
