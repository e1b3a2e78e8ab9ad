// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/accessibilitat.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <utility>

namespace {
std::function<void(QAccessibleEvent &)> g_receptor;
}

void posaConsell(QWidget *w, const QString &text)
{
    w->setToolTip(text);
    w->setAccessibleDescription(text);
}

void llegeixDeNou(QLineEdit *caixa)
{
    if (!g_receptor && !QAccessible::isActive())
        return;
    const QString text = caixa->text();
    QAccessibleTextUpdateEvent e(caixa, 0, text, text);
    if (g_receptor)
        g_receptor(e);
    else
        QAccessible::updateAccessibility(&e);
}

void posaTextLlegible(QLabel *etiqueta, const QString &text)
{
    etiqueta->setText(text);
    if (etiqueta->accessibleDescription() == text)
        return;
    // Qt's setter itself sends DescriptionChanged to the accessibility bridge, at every call:
    // sending it again would have the news read twice. A recorder gets the same event here.
    etiqueta->setAccessibleDescription(text);
    if (g_receptor) {
        QAccessibleEvent e(etiqueta, QAccessible::DescriptionChanged);
        g_receptor(e);
    }
}

std::function<void(QAccessibleEvent &)> setReceptorAccessibilitat(
    std::function<void(QAccessibleEvent &)> f)
{
    return std::exchange(g_receptor, std::move(f));
}

namespace {

// A line edit as a screen reader sees it: its text, and editable only while one can type in it.
// Qt's own interface calls every line edit editable, read-only or not, and a screen reader then
// invites the student to type into the time or a locked box.
class CaixaAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface
{
public:
    explicit CaixaAccessible(QLineEdit *e)
        : QAccessibleWidget(e, QAccessible::EditableText)
    { }

    QLineEdit *caixa() const { return static_cast<QLineEdit *>(object()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface && !caixa()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = caixa()->isReadOnly() || !caixa()->isEnabled();
        s.editable = !s.readOnly;
        s.selectableText = true;
        if (caixa()->echoMode() != QLineEdit::Normal)
            s.passwordEdit = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return caixa()->text();
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = caixa()->placeholderText();
        return text;
    }

    // The text interface, over the box's text.
    void selection(int n, int *inici, int *fi) const override
    {
        *inici = *fi = 0;
        if (n == 0 && caixa()->hasSelectedText()) {
            *inici = caixa()->selectionStart();
            *fi = *inici + int(caixa()->selectedText().size());
        }
    }
    int selectionCount() const override { return caixa()->hasSelectedText() ? 1 : 0; }
    void addSelection(int inici, int fi) override { setSelection(0, inici, fi); }
    void removeSelection(int) override { caixa()->deselect(); }
    void setSelection(int, int inici, int fi) override { caixa()->setSelection(inici, fi - inici); }
    int cursorPosition() const override { return caixa()->cursorPosition(); }
    void setCursorPosition(int p) override { caixa()->setCursorPosition(p); }
    QString text(int inici, int fi) const override
    {
        return caixa()->text().mid(inici, fi - inici);
    }
    int characterCount() const override { return int(caixa()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &p) const override
    {
        return caixa()->cursorPositionAt(caixa()->mapFromGlobal(p));
    }
    void scrollToSubstring(int inici, int) override { caixa()->setCursorPosition(inici); }
    QString attributes(int offset, int *inici, int *fi) const override
    {
        *inici = *fi = offset;
        return {};
    }

    // Editing through an assistive technology, while one can type.
    void deleteText(int inici, int fi) override { replaceText(inici, fi, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int inici, int fi, const QString &text) override
    {
        if (caixa()->isReadOnly())
            return;
        QString t = caixa()->text();
        t.replace(inici, fi - inici, text);
        caixa()->setText(t);
    }
};

QAccessibleInterface *fabricaCaixes(const QString &, QObject *o)
{
    if (auto *e = qobject_cast<QLineEdit *>(o))
        return new CaixaAccessible(e);
    return nullptr;
}

} // namespace

void instalaAccessibilitat()
{
    static bool fet = false;
    if (fet)
        return;
    fet = true;
    QAccessible::installFactory(fabricaCaixes);
}
