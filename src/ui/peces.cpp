// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "ui/peces.h"

#include "toolkit/accessibilitat.h"

#include <QAccessibleWidget>
#include <QPainter>

void Marc::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const QColor fons = palette().color(QPalette::Window);
    g.fillRect(rect(), fons);
    const QFontMetrics fm(font());
    // The frame line starts half a text height down, so the title sits centred across the top
    // line.
    const int dalt = fm.height() / 2;
    // An etched line: dark grey, with white one pixel inside.
    const QRect r = rect().adjusted(0, dalt, -1, -1);
    g.setPen(QColor(128, 128, 128));
    // The grey rectangle and the white one offset by one pixel form the etched edge.
    g.drawRect(r.adjusted(0, 0, -1, -1));
    g.setPen(Qt::white);
    g.drawRect(r.adjusted(1, 1, 0, 0));
    if (title().isEmpty())
        return;
    const int esquerra = 6;
    // The title area starts 6 px in and is 4 px wider than the text. Filling it with the
    // background breaks the line beneath the title.
    QRect lloc(esquerra, 0, fm.horizontalAdvance(title()) + 4, fm.height());
    g.fillRect(lloc, fons);
    g.setPen(palette().color(QPalette::WindowText));
    g.drawText(lloc, Qt::AlignCenter, title());
}

QItemSelectionModel::SelectionFlags LlistaTipus::selectionCommand(
    const QModelIndex &index, const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags f = QListWidget::selectionCommand(index, event);
    // An invalid index (a click below the last row), or any command that would deselect or toggle,
    // becomes NoUpdate, so one row stays chosen.
    if (!index.isValid()
        || f.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return f;
}

namespace {

class AccessibleEtiqueta : public QAccessibleWidget
{
public:
    explicit AccessibleEtiqueta(QWidget *w)
        : QAccessibleWidget(w, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // Mnemonic '&' markers are stripped so they are not read out. For example, "&Massa" is
            // read as "Massa".
            QString s = static_cast<QLabel *>(widget())->text();
            return s.remove(u'&');
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *fabrica(const QString &classe, QObject *o)
{
    // The factory matches on the class name string, which EtiquetaParam's Q_OBJECT metadata
    // supplies. It returns null for anything else, which leaves Qt's default interfaces in place.
    if (classe == QLatin1String("EtiquetaParam") && o && o->isWidgetType())
        return new AccessibleEtiqueta(static_cast<QWidget *>(o));
    return nullptr;
}

} // namespace

void registraAccessibilitat()
{
    // The static initialiser installs the factory only once, however often this is called.
    // instalaAccessibilitat still runs on every call.
    static const bool fet = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    (void)fet;
    instalaAccessibilitat();
}
