// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/missatge.h"

#include "toolkit/fonts.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTranslator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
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

// The window a box stood over has the keyboard back when the box closes: not every window
// manager gives it back, and until it has it the menus' keys go nowhere.
void tornaTeclat(const QPointer<QWidget> &pare)
{
    if (pare && pare->isVisible())
        pare->window()->activateWindow();
}

// A rectangle moved onto the area, as much of it as fits.
QRect dinsDe(QRect r, const QRect &area)
{
    r.moveLeft(
        std::clamp(r.left(), area.left(), std::max(area.left(), area.right() + 1 - r.width())));
    r.moveTop(
        std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() + 1 - r.height())));
    return r;
}

// A box open, for as long as it is: the tick waits meanwhile.
struct Obert
{
    Obert() { ++g_obert; }
    ~Obert() { --g_obert; }
    Obert(const Obert &) = delete;
    Obert &operator=(const Obert &) = delete;
};

// The text as a box shows it; none when a test's recorder has taken it instead.
std::optional<QString> textMostrat(const QString &text)
{
    if (g_missatgeria) {
        g_missatgeria(text);
        return std::nullopt;
    }
    QString mostrat = text;
    mostrat.replace(salt, u'\n');
    return mostrat;
}

} // namespace

void missatge(const QString &text)
{
    const Obert obert;
    const std::optional<QString> mostrat = textMostrat(text);
    if (!mostrat)
        return;
    const QPointer<QWidget> pare = QApplication::activeWindow();
    Caixa box(QMessageBox::NoIcon, QStringLiteral("Velotrax"), *mostrat, QMessageBox::Ok, pare);
    if (factorZoom() != 1) {
        QFont f = box.font();
        f.setPointSizeF(f.pointSizeF() * factorZoom());
        box.setFont(f);
    }
    box.exec();
    tornaTeclat(pare);
}

void missatgeLlarg(const QString &text, QWidget *pare)
{
    const Obert obert;
    const std::optional<QString> textBox = textMostrat(text);
    if (!textBox)
        return;
    const QString &mostrat = *textBox;
    const QPointer<QWidget> sobre = pare ? pare->window() : QApplication::activeWindow();
    QDialog box(sobre);
    box.setWindowTitle(QStringLiteral("Velotrax"));
    if (factorZoom() != 1) {
        QFont f = box.font();
        f.setPointSizeF(f.pointSizeF() * factorZoom());
        box.setFont(f);
    }
    auto *vista = new QPlainTextEdit(&box);
    vista->setPlainText(mostrat);
    vista->setReadOnly(true);
    vista->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    vista->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    vista->setTabChangesFocus(true);
    vista->setAccessibleName(QStringLiteral("Missatge"));
    auto *botons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    botons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(botons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto *capa = new QVBoxLayout(&box);
    capa->addWidget(vista);
    capa->addWidget(botons);

    // As large as the text asks, its lines up to about 70 characters, and no larger than the
    // screen's free area less the frame the window manager draws around a window.
    const QScreen *pantalla = sobre ? sobre->screen() : QGuiApplication::primaryScreen();
    const QRect area = pantalla ? pantalla->availableGeometry() : QRect(0, 0, 640, 480);
    QMargins marc;
    if (sobre) {
        const QRect f = sobre->frameGeometry(), g = sobre->geometry();
        marc = QMargins(std::max(0, g.left() - f.left()), std::max(0, g.top() - f.top()),
            std::max(0, f.right() - g.right()), std::max(0, f.bottom() - g.bottom()));
    }
    const QFontMetrics fm(vista->font());
    int llarga = 0;
    for (const QString &linia : mostrat.split(u'\n'))
        llarga = std::max(llarga, fm.horizontalAdvance(linia));
    const int ampleText
        = std::clamp(llarga, 30 * fm.averageCharWidth(), 70 * fm.averageCharWidth());
    const int altText
        = fm.boundingRect(QRect(0, 0, ampleText, 0), Qt::TextWrapAnywhere, mostrat).height();
    // The text box's frame, its document's margins and a scroll bar; the dialog's margins.
    const int voraText
        = 2 * (vista->frameWidth() + int(std::ceil(vista->document()->documentMargin())))
        + vista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vista);
    const QMargins m = capa->contentsMargins();
    const QSize mida = QSize(ampleText + voraText + m.left() + m.right(),
        altText + voraText + m.top() + m.bottom() + capa->spacing() + botons->sizeHint().height())
                           .boundedTo(area.marginsRemoved(marc).size());
    box.resize(mida);
    // Over the window it belongs to, on the screen.
    QRect lloc(QPoint(), mida.grownBy(marc));
    lloc.moveCenter(sobre ? sobre->frameGeometry().center() : area.center());
    box.move(dinsDe(lloc, area).topLeft());
    box.exec();
    tornaTeclat(sobre);
}

namespace {
std::function<int(const QString &, const QStringList &)> g_preguntes;
} // namespace

int pregunta(const QString &text, const QStringList &botons)
{
    const Obert obert;
    if (g_preguntes)
        return g_preguntes(text, botons);
    QString mostrat = text;
    mostrat.replace(salt, u'\n');
    const QPointer<QWidget> pare = QApplication::activeWindow();
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Velotrax"), mostrat, QMessageBox::NoButton, pare);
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
    tornaTeclat(pare);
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
