// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "repte/intents.h"

#include "fisica/numeros.h"
#include "repte/finestra_repte.h"
#include "sim/parametres.h"

#include <algorithm>
#include <cmath>

namespace {

// The free boxes of a challenge, in their order: (object index, box).
std::vector<std::pair<int, int>> caixesLliures(const Repte &r)
{
    // Collects object 0's boxes 0 to 5, then object 1's, so boxes [0][2] and [1][0] give (0,2),
    // (1,0). The headings, the rows, the texts `intentAturat` records and the list in
    // `textObjectiu` all use this order, so their columns line up.
    std::vector<std::pair<int, int>> c;
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 6; ++k)
            if (r.caixesLliures[i][k])
                c.emplace_back(i, k);
    return c;
}

QString nomVeredicte(Veredicte v)
{
    switch (v) {
    case Veredicte::Encert:
        return QStringLiteral("Molt bé!");
    case Veredicte::APropet:
        return QStringLiteral("A prop");
    case Veredicte::Lluny:
        // `Lluny` and any value outside the three cases fall through to the final return.
        break;
    }
    return QStringLiteral("Lluny");
}

QString abans(const QString &veredicte, bool moment)
{
    // `moment` false means the movement ended before the moment it asked for, so the verdict gets
    // a note saying so.
    return moment ? veredicte : veredicte + QStringLiteral(" (el moviment s'ha acabat abans)");
}

// Decimals that show a difference of the size of the tolerance: two at least, more for a small
// tolerance, so that the differences in the table compare as the verdicts do.
int decimals(const Repte &r, const std::vector<IntentRepte> &intents)
{
    double tolerancia = r.tolerancia;
    // With a percentage, the tolerance in the quantity's unit is the largest percentage of any
    // attempt's exact value. Attempts without an exact value do not count, and with none the
    // tolerance stays 0.
    if (r.percent) {
        tolerancia = 0;
        for (const IntentRepte &i : intents)
            if (i.exacte)
                tolerancia = std::max(tolerancia, r.tolerancia / 100 * std::abs(*i.exacte));
    }
    // A zero, negative, NaN or infinite tolerance falls back to two decimals.
    if (!(tolerancia > 0) || !std::isfinite(tolerancia))
        return 2;
    // One decimal past the tolerance's first digit, kept between 2 and 9: 0.05 gives ceil(1.30) +
    // 1 = 3; 0.5 gives 1 + 1 = 2; 10 gives -1 + 1, raised to 2.
    return std::clamp(static_cast<int>(std::ceil(-std::log10(tolerancia))) + 1, 2, 9);
}

QString text(const CelaIntent &c, int d)
{
    // A number is formatted with `d` decimals, a string is shown as it stands, and any other
    // alternative shows as an empty text.
    if (const double *v = std::get_if<double>(&c))
        return formataLlegible(*v, d, true);
    if (const QString *t = std::get_if<QString>(&c))
        return *t;
    return {};
}

CelaIntent cela(const std::optional<double> &v)
{
    // An absent value becomes a default-constructed cell.
    return v ? CelaIntent(*v) : CelaIntent();
}

} // namespace

QStringList IntentsRepte::capcalera(const Leccio &l)
{
    // Expects the lesson to have a challenge, which it dereferences. The columns must keep the
    // order `files` fills them in: number, time, the kind's own cells, then the verdict.
    const Repte &r = *l.repte;
    QStringList c { QStringLiteral("Intent"), QStringLiteral("Hora") };
    if (r.tipus == Repte::Tipus::Prediccio) {
        const QString u = unitatMagnitud(r.magnitud);
        c << QStringLiteral("Predicció (%1)").arg(u) << QStringLiteral("Valor exacte (%1)").arg(u)
          << QStringLiteral("Diferència (%1)").arg(u);
    } else {
        // A target's and a graph's: the free boxes, then where it ended and how far.
        const std::vector<std::pair<int, int>> lliures = caixesLliures(r);
        // The object is named when the boxes are of both.
        const bool dos = std::any_of(lliures.begin(), lliures.end(),
                             [](const auto &p) { return p.first == 0; })
            && std::any_of(
                lliures.begin(), lliures.end(), [](const auto &p) { return p.first == 1; });
        for (const auto &[i, k] : lliures) {
            // The box's name and unit come from the object's movement type. A box without a unit
            // gets no suffix.
            const SlotParametre &s = slotsParametres[l.objectes[i].tipus][k];
            QString nom = QString::fromUtf16(s.etiqueta);
            if (s.unitat)
                nom += QStringLiteral(" (%1)").arg(QString::fromUtf16(s.unitat));
            // With boxes (0,1) and (1,3), both headings are prefixed, as "Objecte 1: …" and
            // "Objecte 2: …", since `i` counts from 0.
            c << (dos ? QStringLiteral("Objecte %1: %2").arg(i + 1).arg(nom) : nom);
        }
        if (r.tipus == Repte::Tipus::Grafica)
            c << QStringLiteral("Separació màxima (%1)").arg(unitatEix(r.quantitatGrafica))
              << QStringLiteral("t de la separació (s)");
        else
            c << QStringLiteral("x (m)") << QStringLiteral("y (m)")
              << (r.diana == Repte::Diana::Terra ? QStringLiteral("Fora del tram (m)")
                                                 : QStringLiteral("Distància a la vora (m)"));
    }
    c << QStringLiteral("Veredicte");
    return c;
}

std::vector<std::vector<CelaIntent>> IntentsRepte::files(const Leccio &l) const
{
    const Repte &r = *l.repte;
    // Taken from the challenge as it is now, so every row gets as many box cells as the header has
    // columns.
    const std::size_t lliures = caixesLliures(r).size();
    std::vector<std::vector<CelaIntent>> f;
    int n = 0;
    for (const IntentRepte &i : m_intents) {
        // The attempt's number is stored as a double and counts from 1. `filesText` turns it back
        // into a whole number.
        std::vector<CelaIntent> fila { double(++n), i.hora.toString(QStringLiteral("HH:mm:ss")) };
        if (r.tipus == Repte::Tipus::Prediccio) {
            fila.push_back(cela(i.prediccio));
            fila.push_back(cela(i.exacte));
        } else {
            // A box's text as typed; a number when it reads as one.
            for (std::size_t k = 0; k < lliures; ++k) {
                // An attempt that recorded fewer boxes gets empty texts for the missing ones,
                // which keeps the row the header's width.
                const QString t = k < i.lliures.size() ? i.lliures[k] : QString();
                const std::optional<double> v = convertNombre(t);
                fila.push_back(v ? CelaIntent(*v) : CelaIntent(t));
            }
            if (r.tipus == Repte::Tipus::Diana) {
                fila.push_back(cela(i.x));
                fila.push_back(cela(i.y));
            }
        }
        // Every kind has this cell: the signed difference of a prediction, the distance outside a
        // target, or a graph's largest separation.
        fila.push_back(cela(i.diferencia));
        if (r.tipus == Repte::Tipus::Grafica)
            fila.push_back(cela(i.t));
        fila.push_back(i.veredicte);
        f.push_back(std::move(fila));
    }
    return f;
}

QList<QStringList> IntentsRepte::filesText(const Leccio &l) const
{
    const Repte &r = *l.repte;
    // A gap and a prediction's difference with the decimals their tolerance needs.
    const int d = r.tipus == Repte::Tipus::Diana ? 2 : decimals(r, m_intents);
    QList<QStringList> t;
    for (const std::vector<CelaIntent> &fila : files(l)) {
        QStringList s;
        // Column 0 always holds the double put there by `files`, so `std::get<double>` cannot
        // throw.
        for (std::size_t c = 0; c < fila.size(); ++c)
            // The attempt's number as a whole number; a free box's number as the student typed
            // it is shown with the decimals of the rest.
            s << (c == 0 ? QString::number(static_cast<int>(std::get<double>(fila[c])))
                         : text(fila[c], d));
        t << s;
    }
    return t;
}

IntentRepte intentPrediccio(
    const Repte &r, const RespostaRepte &resposta, double prediccio, bool moment, QTime hora)
{
    const Comparacio c = compara(r, resposta.valor, prediccio);
    IntentRepte i;
    i.hora = hora;
    i.prediccio = prediccio;
    i.exacte = resposta.valor;
    // Stores the signed difference from `compara`: its size multiplied by its `costat`.
    i.diferencia = c.costat * c.diferencia;
    i.veredicte = abans(nomVeredicte(c.veredicte), moment);
    return i;
}

IntentRepte intentDiana(
    const Repte &r, const Leccio &l, const Llancament &ll, bool moment, QTime hora)
{
    // Starts from a stopped attempt for its time and free boxes, then overwrites the verdict.
    IntentRepte i = intentAturat(r, l, std::nullopt, hora);
    i.x = ll.estat.x;
    i.y = ll.estat.y;
    if (r.diana == Repte::Diana::Terra) {
        // Measured only when the object landed on the ground. With the stretch from 2 to 5,
        // landing at 6.5 gives 1.5, at 1 gives -1, and inside gives 0.
        if (ll.aTerra)
            i.diferencia = ll.estat.x < r.x1 ? ll.estat.x - r.x1
                : ll.estat.x > r.x2          ? ll.estat.x - r.x2
                                             : 0.0;
    } else if (ll.encert) {
        i.diferencia = 0.0;
    } else if (std::isfinite(ll.distancia)) {
        // A miss records its distance to the disc, clamped at 0. A non-finite distance leaves the
        // cell empty.
        i.diferencia = std::max(0.0, ll.distancia);
    }
    i.veredicte = abans(
        ll.encert ? QStringLiteral("Diana!") : QStringLiteral("Fallada"), moment || !ll.tFi);
    return i;
}

IntentRepte intentGrafica(
    const Repte &r, const Leccio &l, const AjustGrafica &a, bool moment, QTime hora)
{
    IntentRepte i = intentAturat(r, l, std::nullopt, hora);
    // The graph's largest gap and the time it happened fill the row's difference and time cells.
    i.diferencia = a.buit;
    i.t = a.t;
    i.veredicte = abans(nomVeredicte(a.veredicte), moment);
    return i;
}

IntentRepte intentAturat(
    const Repte &r, const Leccio &l, std::optional<double> prediccio, QTime hora)
{
    IntentRepte i;
    i.hora = hora;
    i.prediccio = prediccio;
    for (const auto &[o, k] : caixesLliures(r))
        i.lliures.push_back(l.objectes[o].parametres[k]);
    i.veredicte = QStringLiteral("Aturat amb «Para»: sense resultat");
    return i;
}

QString textObjectiu(const Leccio &l)
{
    const Repte &r = *l.repte;
    // For a target or a graph the text is the target, the launched object (for a target only),
    // then the boxes the student may change.
    if (r.tipus != Repte::Tipus::Prediccio) {
        QStringList caixes;
        for (const auto &[i, k] : caixesLliures(r))
            caixes << QStringLiteral("%1 de l'objecte %2")
                          .arg(QString::fromUtf16(slotsParametres[l.objectes[i].tipus][k].etiqueta))
                          .arg(i + 1);
        const QString llancat = r.tipus == Repte::Tipus::Diana
            ? QStringLiteral(" Objecte llançat: l'objecte %1.").arg(r.objecte)
            : QString();
        return textDiana(r) + llancat
            + QStringLiteral(" Pots canviar: %1.").arg(caixes.join(QStringLiteral(", ")));
    }
    // Empty when the challenge has no value. `TornaAltura` then picks the variant with no `%2`.
    const QString valor = r.valorMoment ? formataLlegible(*r.valorMoment, 2, true) : QString();
    QString moment;
    switch (r.moment) {
    case Repte::Moment::TornaAltura:
        moment = r.valorMoment ? QStringLiteral("quan %1torna a baixar a l'altura de %2 m")
                               : QStringLiteral("quan %1torna a baixar a l'altura d'on surt");
        break;
    case Repte::Moment::AlturaMaxima:
        moment = QStringLiteral("quan %1és al punt més alt");
        break;
    case Repte::Moment::ArribaX:
        moment = QStringLiteral("quan %1arriba a x = %2 m");
        break;
    case Repte::Moment::ArribaY:
        moment = QStringLiteral("quan %1arriba a y = %2 m");
        break;
    case Repte::Moment::Temps:
        moment = QStringLiteral("en el temps t = %2 s");
        break;
    }
    // The object is named in the moment only when the quantity has named none.
    moment.replace(QStringLiteral("%1"),
        r.magnitud == Repte::Magnitud::Distancia ? QStringLiteral("l'objecte %1 ").arg(r.objecte)
                                                 : QString());
    moment.replace(QStringLiteral("%2"), valor);
    const QString frase = QString::fromUtf16(opcio(r.magnitud).frase);
    const QString que = r.magnitud == Repte::Magnitud::Distancia
        ? frase
        : QStringLiteral("%1 de l'objecte %2").arg(frase).arg(r.objecte);
    // A percentage is stated against the exact value; otherwise the tolerance is given in the
    // quantity's unit.
    const QString tolerancia = r.percent
        ? QStringLiteral("%1 % del valor exacte").arg(formataLlegible(r.tolerancia, 2, true))
        : QStringLiteral("%1 %2").arg(
            formataLlegible(r.tolerancia, 2, true), unitatMagnitud(r.magnitud));
    // The quantity's unit appears twice, once for the answer ("en …") and once, for an absolute
    // tolerance, inside the tolerance.
    return QStringLiteral("Es demana %1 %2, en %3. Tolerància: %4.")
        .arg(que, moment, unitatMagnitud(r.magnitud), tolerancia);
}
