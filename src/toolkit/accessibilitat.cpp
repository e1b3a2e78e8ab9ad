// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/accessibilitat.h"

#include <QAccessible>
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
