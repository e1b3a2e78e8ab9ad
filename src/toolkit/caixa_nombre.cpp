// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "toolkit/caixa_nombre.h"

#include "fisica/numeros.h"
#include "toolkit/accessibilitat.h"

#include <QLineEdit>
#include <algorithm>

QValidator::State ValidadorNombre::validate(QString &text, int &) const
{
    // Whatever the program's reader takes is Acceptable before any character is looked at, so a
    // number in any form that reader accepts is never refused here.
    if (convertNombre(text))
        return Acceptable;
    const auto deNombre = [](QChar c) {
        return (c >= u'0' && c <= u'9') || QStringView(u"+-,.eE \t").contains(c);
    };
    // An empty text passes std::all_of and so is Intermediate; a single character outside the set,
    // such as "k" in "5 km", makes the whole text Invalid.
    return std::all_of(text.cbegin(), text.cend(), deNombre) ? Intermediate : Invalid;
}

void marcaNombre(QLineEdit *caixa, QString consell, bool dolent)
{
    if (dolent) {
        consell += u'\n';
        // A text of only blanks counts as empty and gets the "needs a number" reason; any other
        // text is quoted as typed, untrimmed.
        consell += caixa->text().trimmed().isEmpty()
            ? QStringLiteral("El quadre és buit: cal un nombre.")
            : QStringLiteral("«%1» no és un nombre que el programa pugui llegir: escriu-lo amb "
                             "xifres i coma decimal (per exemple 2,5), sense unitats ni lletres, "
                             "i no massa gran.")
                  .arg(caixa->text());
    }
    posaConsell(caixa, consell);
    // The hint is refreshed on every call, but the palette only when the marking flips; an unset
    // property reads as false, so a box never marked keeps its own palette when unmarked.
    if (caixa->property("velotrax_marcada").toBool() == dolent)
        return;
    caixa->setProperty("velotrax_marcada", dolent);
    QPalette p = caixa->palette();
    p.setColor(QPalette::Base, dolent ? QColor(255, 200, 200) : QColor(Qt::white));
    caixa->setPalette(p);
}
