// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "fisica/respostes.h"

#include "fisica/lector.h"
#include "fisica/numeros.h"
#include "sim/corbes.h"
#include "sim/moments.h"
#include "sim/parametres.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string_view>

namespace {

// The six texts of a lesson's object, read as a run reads its boxes, with nothing shown.
class LectorLeccio : public LectorParametres
{
public:
    explicit LectorLeccio(const ObjecteLeccio &o)
        : m_textos(o.parametres)
    { }
    void excesMCUA() override { }
    void modeLliure() override { }

protected:
    QString text(int k) const override { return m_textos[k]; }
    void posaText(int k, const QString &text) override { m_textos[k] = text; }
    void avisMCU() override { }

private:
    std::array<QString, 6> m_textos;
};

// Where f changes side within [a, b] (f(a) on one side, f(b) zero or on the other): the last
// time, to within precisioArrel, still on a's side, by the program's one root finder.
double canviDeCostat(const std::function<double(double)> &f, double a, double b)
{
    return primeraArrel(f, a, b, b - a, Costat::Abans).value_or(a);
}

using Constants = std::array<double, 6>;

QString noLlegibles(int i)
{
    return QStringLiteral("Les dades de l'objecte %1 no són nombres que el programa pugui "
                          "llegir, i sense elles el camí no es pot saber.")
        .arg(i);
}

QString ambMovimentLliure(int i)
{
    return QStringLiteral("L'objecte %1 té moviment lliure: el seu camí no es pot saber per "
                          "endavant.")
        .arg(i);
}

// The six constants of object i of a lesson as a run reads them (the boxes its type does not
// read as 0), or why they cannot be read.
std::variant<Constants, QString> constantsLeccio(const ObjecteLeccio &o, int i)
{
    LectorLeccio lector(o);
    if (const std::optional<Constants> c = constantsDe(o.tipus, lector))
        return *c;
    return noLlegibles(i);
}

// The moment the quantity reaches the value, solved on the law's constants; given as the last
// double at which the object is still on the side it comes from (or on the value), so that a
// run stopped there has not yet passed it (a landing is not yet below the ground).
std::optional<double> momentExacte(const LleiFixa &llei, TipusMoviment tipus,
    const std::array<double, 6> &c, Quantitat q, double valor, Sentit sentit)
{
    std::optional<double> t = primerMoment(tipus, c, q, valor, 0, horitzoRepte, sentit);
    if (!t)
        return t;
    auto costat = [&](double s) {
        const double d = quantitat(llei(s), q) - valor;
        return d > 0 ? 1 : d < 0 ? -1 : 0;
    };
    const int origen = costat(*t - std::min(1e-9, *t / 2));
    for (int n = 0; n < 64 && *t > 0 && origen != 0 && costat(*t) == -origen; ++n)
        *t = std::nextafter(*t, 0.0);
    return t;
}

double valorDe(const Repte &r, double t, const EstatObjecte &e, const LleiFixa *altre)
{
    switch (r.magnitud) {
    case Repte::Magnitud::X:
        return e.x;
    case Repte::Magnitud::Y:
        return e.y;
    case Repte::Magnitud::T:
        return t;
    case Repte::Magnitud::Rapidesa:
        return std::hypot(e.vx, e.vy);
    case Repte::Magnitud::Direccio:
        return std::atan2(e.vy, e.vx) * 180 / std::numbers::pi;
    case Repte::Magnitud::Distancia: {
        const EstatObjecte o = (*altre)(t);
        return std::hypot(e.x - o.x, e.y - o.y);
    }
    }
    return 0;
}

QString metres(double v)
{
    return formataLlegible(v, 2, true);
}

// The decimals a result is shown with: two, and more when the tolerance is finer.
int decimals(double tolerancia)
{
    if (!(tolerancia > 0) || tolerancia >= 0.05)
        return 2;
    return std::min(9, 1 + static_cast<int>(std::ceil(-std::log10(tolerancia))));
}

QString ambUnitat(double v, int d, const QString &unitat)
{
    return formata(v, d) + (unitat == u"°" ? QString() : QStringLiteral(" ")) + unitat;
}

// A number as it reads with `d` decimals.
double mostrat(double v, int d)
{
    return convertNombre(formata(v, d)).value_or(v);
}

// The tolerance's decimals, and more while the difference and the tolerance as they read do
// not compare as the exact ones do (within it, beyond it, beyond twice it), up to about 12
// significant digits of the larger.
int decimalsVeredicte(const Comparacio &c)
{
    int d = decimals(c.tolerancia);
    const double major = std::max(c.diferencia, 2 * c.tolerancia);
    if (!(major > 0) || !std::isfinite(major))
        return d;
    const int maxim = std::max(d, 11 - static_cast<int>(std::floor(std::log10(major))));
    const auto coincideix = [&](int n) {
        const double dif = mostrat(c.diferencia, n), tol = mostrat(c.tolerancia, n);
        return (dif <= tol) == (c.diferencia <= c.tolerancia)
            && (dif <= 2 * tol) == (c.diferencia <= 2 * c.tolerancia);
    };
    while (d < maxim && !coincideix(d))
        ++d;
    return d;
}

// The moment's time on the law, or why it never comes.
std::variant<double, QString> tempsMoment(
    const Repte &r, const LleiFixa &llei, TipusMoviment tipus, const std::array<double, 6> &c)
{
    const int i = r.objecte;
    const QString mai = QStringLiteral("L'objecte %1 %2 en els primers %3 s: el repte no té "
                                       "resposta.");
    std::optional<double> t;
    QString que;
    switch (r.moment) {
    case Repte::Moment::TornaAltura: {
        const double h = r.valorMoment.value_or(llei(0).y);
        t = momentExacte(llei, tipus, c, Quantitat::Y, h, Sentit::Baixant);
        que = QStringLiteral("no torna mai a baixar a l'altura de %1 m").arg(metres(h));
        break;
    }
    case Repte::Moment::AlturaMaxima:
        t = momentExacte(llei, tipus, c, Quantitat::Vy, 0, Sentit::Baixant);
        que = QStringLiteral("no arriba a cap punt més alt (no puja, o no deixa de pujar)");
        break;
    case Repte::Moment::ArribaX:
    case Repte::Moment::ArribaY: {
        const bool x = r.moment == Repte::Moment::ArribaX;
        const double v = *r.valorMoment;
        // From whichever side it starts; starting on the value, the next time it comes back.
        t = momentExacte(llei, tipus, c, x ? Quantitat::X : Quantitat::Y, v, Sentit::Qualsevol);
        que = QStringLiteral("no arriba mai a %1 = %2 m")
                  .arg(QChar(x ? u'x' : u'y'))
                  .arg(metres(v));
        break;
    }
    case Repte::Moment::Temps:
        // A moment the run would take more than ten minutes to reach is not a question.
        if (*r.valorMoment > horitzoRepte)
            return QStringLiteral("El moment del repte és t = %1 s, i un repte mira com a molt "
                                  "els primers %2 s.")
                .arg(formataLlegible(*r.valorMoment, 2, true))
                .arg(horitzoRepte);
        return *r.valorMoment;
    }
    if (!t)
        return mai.arg(i).arg(que).arg(horitzoRepte);
    return *t;
}

} // namespace

std::variant<Constants, QString> constantsObjecte(const Leccio &l, int i)
{
    const ObjecteLeccio &o = l.objectes[i - 1];
    if (o.tipus == Lliure)
        return ambMovimentLliure(i);
    return constantsLeccio(o, i);
}

std::variant<LleiFixa, QString> lleiLeccio(const Leccio &l, int i)
{
    const ObjecteLeccio &o = l.objectes[i - 1];
    if (o.tipus == Lliure)
        return ambMovimentLliure(i);
    auto lector = std::make_shared<LectorLeccio>(o);
    const TipusMoviment tipus = o.tipus;
    try {
        EstatObjecte e;
        aplicaLlei(tipus, 0, e, e, 0, 0, *lector);
    } catch (const ErrorCalcul &e) {
        if (std::string_view(e.what()) == "desbordament")
            return QStringLiteral("Amb les dades de l'objecte %1 els càlculs surten dels nombres "
                                  "que el programa representa (són massa grans), i el camí no es "
                                  "pot saber.")
                .arg(i);
        return noLlegibles(i);
    }
    return lleiDeLector(tipus, lector);
}

std::variant<RespostaRepte, QString> respostaExacta(const Leccio &l)
{
    const Repte &r = *l.repte;
    const auto llei = lleiLeccio(l, r.objecte);
    if (const QString *per = std::get_if<QString>(&llei))
        return *per;
    LleiFixa altre;
    if (r.magnitud == Repte::Magnitud::Distancia) {
        const auto a = lleiLeccio(l, 3 - r.objecte);
        if (const QString *per = std::get_if<QString>(&a))
            return *per;
        altre = std::get<LleiFixa>(a);
    }
    const LleiFixa &f = std::get<LleiFixa>(llei);
    const ObjecteLeccio &o = l.objectes[r.objecte - 1];
    const auto c = constantsLeccio(o, r.objecte);
    if (const QString *per = std::get_if<QString>(&c))
        return *per;
    const auto t = tempsMoment(r, f, o.tipus, std::get<Constants>(c));
    if (const QString *per = std::get_if<QString>(&t))
        return *per;
    RespostaRepte resposta;
    resposta.t = std::get<double>(t);
    // The quantity that defines the moment holds its exact value there, not the value a
    // billionth of a second before: a landing is at y = 0, the highest point has vy = 0.
    EstatObjecte e = f(resposta.t);
    switch (r.moment) {
    case Repte::Moment::TornaAltura:
        e.y = r.valorMoment.value_or(f(0).y);
        break;
    case Repte::Moment::AlturaMaxima:
        e.vy = 0;
        break;
    case Repte::Moment::ArribaX:
        e.x = *r.valorMoment;
        break;
    case Repte::Moment::ArribaY:
        e.y = *r.valorMoment;
        break;
    case Repte::Moment::Temps:
        break;
    }
    // The direction of a velocity that is zero is no direction at all.
    if (r.magnitud == Repte::Magnitud::Direccio && e.vx == 0 && e.vy == 0)
        return QStringLiteral("En el moment del repte (t = %1 s) la velocitat de l'objecte %2 és "
                              "zero i no té cap direcció: pregunteu-ne una altra cosa.")
            .arg(formata(resposta.t, decimalsMoment))
            .arg(r.objecte);
    resposta.valor = valorDe(r, resposta.t, e, &altre);
    if (!std::isfinite(resposta.valor))
        return QStringLiteral("El valor que demana el repte no es pot calcular: surt dels nombres "
                              "que el programa representa.");
    return resposta;
}

Comparacio compara(const Repte &r, double exacte, double alumne)
{
    Comparacio c;
    c.diferencia = std::abs(alumne - exacte);
    if (r.magnitud == Repte::Magnitud::Direccio) {
        c.diferencia = std::fmod(c.diferencia, 360.0);
        c.diferencia = std::min(c.diferencia, 360 - c.diferencia);
    }
    const double signada = r.magnitud == Repte::Magnitud::Direccio
        ? std::remainder(alumne - exacte, 360.0)
        : alumne - exacte;
    c.costat = (signada > 0) - (signada < 0);
    c.tolerancia = r.percent ? r.tolerancia / 100 * std::abs(exacte) : r.tolerancia;
    c.veredicte = veredicteDe(c.diferencia, c.tolerancia);
    return c;
}

Veredicte veredicteDe(double diferencia, double tolerancia)
{
    return diferencia <= tolerancia    ? Veredicte::Encert
        : diferencia <= 2 * tolerancia ? Veredicte::APropet
                                       : Veredicte::Lluny;
}

QString textVeredicte(const Repte &r, const RespostaRepte &resposta, double prediccio, bool moment)
{
    const QString u = unitatMagnitud(r.magnitud);
    const Comparacio cmp = compara(r, resposta.valor, prediccio);
    const int d = decimalsVeredicte(cmp);
    const QString tol = ambUnitat(cmp.tolerancia, d, u);
    QString text;
    if (!moment)
        text = QStringLiteral("El moviment s'ha acabat abans del moment de la pregunta: un objecte "
                              "ha sortit de la gràfica, o el programa l'ha aturat.\n");
    // The time once: when it is what is asked, the value says it.
    const QString quan = r.magnitud == Repte::Magnitud::T
        ? QString()
        : QStringLiteral(" (a t = %1 s)").arg(formata(resposta.t, 3));
    QString diferencia = ambUnitat(cmp.diferencia, d, u);
    if (cmp.costat != 0 && mostrat(cmp.diferencia, d) != 0)
        diferencia += cmp.costat > 0 ? QStringLiteral(" per sobre del valor exacte")
                                     : QStringLiteral(" per sota del valor exacte");
    text += QStringLiteral("Valor exacte: %1%2\nLa teva predicció: %3\nDiferència: %4\n")
                .arg(ambUnitat(resposta.valor, d, u), quan, ambUnitat(prediccio, d, u), diferencia);
    switch (cmp.veredicte) {
    case Veredicte::Encert:
        text += QStringLiteral("Molt bé! La diferència és dins la tolerància (%1).").arg(tol);
        break;
    case Veredicte::APropet:
        text += QStringLiteral("A prop: la diferència passa de la tolerància (%1), però no en "
                               "el doble.")
                    .arg(tol);
        break;
    case Veredicte::Lluny:
        text += QStringLiteral("Lluny: la diferència és més del doble de la tolerància (%1).")
                    .arg(tol);
        break;
    }
    return text;
}

std::variant<Llancament, QString> llanca(const Leccio &l)
{
    const Repte &r = *l.repte;
    const auto llei = lleiLeccio(l, r.objecte);
    if (const QString *per = std::get_if<QString>(&llei))
        return *per;
    const LleiFixa &f = std::get<LleiFixa>(llei);
    Llancament ll;
    const ObjecteLeccio &o = l.objectes[r.objecte - 1];
    const auto c = constantsLeccio(o, r.objecte);
    if (const QString *per = std::get_if<QString>(&c))
        return *per;
    // The ground: the first time the object comes down to y = 0 from above it.
    const std::optional<double> terra
        = momentExacte(f, o.tipus, std::get<Constants>(c), Quantitat::Y, 0, Sentit::Baixant);
    if (r.diana == Repte::Diana::Terra) {
        ll.tFi = terra.value_or(duradaIntentSenseFi);
        ll.aTerra = terra.has_value();
        ll.estat = f(*ll.tFi);
        ll.encert = terra && r.x1 <= ll.estat.x && ll.estat.x <= r.x2;
        return ll;
    }
    // A disc: the first time the path comes within the radius, checked at each search step and
    // at each nearest approach between steps (where (p - c)·v turns from negative to positive).
    const double fins = terra.value_or(horitzoRepte);
    auto distancia = [&](double s) {
        const EstatObjecte e = f(s);
        return std::hypot(e.x - r.xDisc, e.y - r.yDisc);
    };
    // (p - c)·v: negative while the object comes nearer the centre.
    const auto apropament = [&](double s) {
        const EstatObjecte e = f(s);
        return (e.x - r.xDisc) * e.vx + (e.y - r.yDisc) * e.vy;
    };
    const auto apropa = [&](double s) {
        return apropament(s) < 0;
    };
    ll.distancia = std::numeric_limits<double>::infinity();
    std::optional<double> tMesProper; // the nearest approach between steps, when there is one
    const long long passos = static_cast<long long>(std::ceil(fins / pasCercaRepte));
    double a = 0;
    if (distancia(0) <= r.radi) {
        ll.encert = true;
        ll.tFi = 0;
        ll.estat = f(0);
        return ll;
    }
    const auto foraDelDisc = [&](double s) {
        return distancia(s) - r.radi;
    };
    for (long long k = 1; k <= passos; ++k) {
        const double b = std::min(fins, static_cast<double>(k) * pasCercaRepte);
        double dins = distancia(b) <= r.radi ? b : -1;
        if (dins < 0 && apropa(a) && !apropa(b)) {
            const double esq = canviDeCostat(apropament, a, b);
            const double d = distancia(esq);
            if (d - r.radi < ll.distancia)
                tMesProper = esq;
            ll.distancia = std::min(ll.distancia, d - r.radi);
            if (d <= r.radi)
                dins = esq;
        }
        if (dins >= 0) {
            ll.encert = true;
            ll.tFi = canviDeCostat(foraDelDisc, a, dins);
            ll.estat = f(*ll.tFi);
            return ll;
        }
        ll.distancia = std::min(ll.distancia, distancia(b) - r.radi);
        a = b;
    }
    // A miss ends on the ground; a path that never comes down (a circle, an oscillation)
    // ends at its nearest approach; else when the run ends.
    ll.tFi = terra ? terra : tMesProper;
    ll.aTerra = terra.has_value();
    if (!ll.tFi)
        ll.tFi = duradaIntentSenseFi;
    ll.estat = f(*ll.tFi);
    return ll;
}

std::optional<AjustGrafica> comparaGrafica(
    const Repte &r, TipusMoviment tipus, const std::array<double, 6> &c)
{
    const std::optional<BuitMaxim> b = buitEntreLleis(
        tipus, c, r.tipusObjectiu, r.constantsObjectiu, r.quantitatGrafica, 0, r.duradaGrafica);
    if (!b || !std::isfinite(b->buit))
        return std::nullopt;
    AjustGrafica a;
    a.buit = b->buit;
    a.t = b->t;
    a.tolerancia = r.tolerancia;
    a.veredicte = veredicteDe(a.buit, a.tolerancia);
    a.tFi = r.duradaGrafica;
    return a;
}

std::variant<AjustGrafica, QString> ajustaGrafica(const Leccio &l)
{
    const Repte &r = *l.repte;
    const auto c = constantsObjecte(l, r.objecte);
    if (const QString *per = std::get_if<QString>(&c))
        return *per;
    const std::optional<AjustGrafica> a
        = comparaGrafica(r, l.objectes[r.objecte - 1].tipus, std::get<Constants>(c));
    if (!a)
        return QStringLiteral("Amb les dades de l'objecte %1 la corba surt dels nombres que el "
                              "programa representa (són massa grans), i no es pot comparar amb "
                              "la corba objectiu.")
            .arg(r.objecte);
    return *a;
}

QString textGrafica(const Repte &r, const AjustGrafica &a, bool moment)
{
    const QString u = unitatEix(r.quantitatGrafica);
    Comparacio cmp;
    cmp.diferencia = a.buit;
    cmp.tolerancia = a.tolerancia;
    const int d = decimalsVeredicte(cmp);
    const auto ambUnitat = [&](double v) {
        return formataLlegible(v, d, true) + u' ' + u;
    };
    QString text = a.buit == 0
        ? QStringLiteral("La corba coincideix amb la corba objectiu.")
        : QStringLiteral("La corba s'allunya com a molt %1 de la corba objectiu (a t = %2 s).")
              .arg(ambUnitat(a.buit), formataLlegible(a.t, 2, true));
    text += QStringLiteral(" Tolerància: %1. ").arg(ambUnitat(a.tolerancia));
    switch (a.veredicte) {
    case Veredicte::Encert:
        text += QStringLiteral("Molt bé!");
        break;
    case Veredicte::APropet:
        text += QStringLiteral("A prop: passa de la tolerància, però no del doble.");
        break;
    case Veredicte::Lluny:
        text += QStringLiteral("Lluny: passa de més del doble de la tolerància.");
        break;
    }
    if (!moment)
        text += QStringLiteral("\nEl moviment s'ha acabat abans del final de la gràfica (un "
                               "objecte ha sortit de la gràfica, o el programa l'ha aturat): la "
                               "corba es compara sencera igualment.");
    return text;
}

namespace {

// A number as the teacher typed it, to the last digit: the shortest form that reads back the
// same, with a decimal comma.
QString sencer(double v)
{
    return QLocale::c().toString(v, 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
}

// A graph the student can reach: every box of the object that its type reads and the student
// cannot change holds, as a run reads it, the target's own constant.
std::optional<QString> senseResposta(const Leccio &l)
{
    const Repte &r = *l.repte;
    const int i = r.objecte - 1;
    const ObjecteLeccio &o = l.objectes[i];
    LectorLeccio lector(o);
    if (o.tipus == MCU)
        lector.comprovaMCU();
    for (int k = 0; k < 6; ++k) {
        const SlotParametre &s = slotsParametres[o.tipus][k];
        if (*s.etiqueta == u'\0' || r.caixesLliures[i][k])
            continue;
        const QString caixa = QStringLiteral("la caixa «%1» de l'objecte %2")
                                  .arg(QString::fromUtf16(s.etiqueta))
                                  .arg(r.objecte);
        std::optional<double> v;
        try {
            v = lector.slot(k);
        } catch (const ErrorCalcul &) { }
        if (!v)
            return QStringLiteral("No hi ha cap resposta: %1 no és un nombre que el programa "
                                  "pugui llegir, i l'alumne no la pot canviar.")
                .arg(caixa);
        if (*v != r.constantsObjectiu[k])
            return QStringLiteral("No hi ha cap resposta: %1 val %2 i la corba objectiu hi demana "
                                  "%3, i l'alumne no la pot canviar. Deixeu-la lliure, o poseu-hi "
                                  "el valor de la corba objectiu.")
                .arg(caixa, sencer(*v), sencer(r.constantsObjectiu[k]));
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> problemaRepte(const Leccio &l)
{
    if (!l.repte)
        return std::nullopt;
    if (l.repte->tipus == Repte::Tipus::Grafica)
        return senseResposta(l);
    if (l.repte->tipus == Repte::Tipus::Prediccio) {
        const auto r = respostaExacta(l);
        if (const QString *per = std::get_if<QString>(&r))
            return *per;
        // A percentage of nothing admits no difference at all; nor does one so small that no
        // difference shown could be within it.
        const double exacte = std::get<RespostaRepte>(r).valor;
        if (l.repte->percent && std::abs(exacte) < 1e-9)
            return QStringLiteral("El valor exacte és 0 (o gairebé): una tolerància en % no "
                                  "admetria cap diferència. Doneu-la en %1.")
                .arg(unitatMagnitud(l.repte->magnitud));
        if (l.repte->percent && compara(*l.repte, exacte, 0).tolerancia < 1e-9)
            return QStringLiteral("Una tolerància del %1 % de %2 %3 no admetria cap diferència "
                                  "que es pugui escriure. Doneu-ne una de més gran.")
                .arg(formataLlegible(l.repte->tolerancia, 2, true),
                    formataLlegible(exacte, 2, true), unitatMagnitud(l.repte->magnitud));
        return std::nullopt;
    }
    const auto ll = lleiLeccio(l, l.repte->objecte);
    if (const QString *per = std::get_if<QString>(&ll))
        return *per;
    // Only the launched object's own boxes change its path, and only those its type reads.
    const int i = l.repte->objecte - 1;
    const int tipus = l.objectes[i].tipus;
    bool lliure = false;
    for (int k = 0; k < 6; ++k)
        lliure = lliure
            || (l.repte->caixesLliures[i][k] && *slotsParametres[tipus][k].etiqueta != u'\0');
    if (!lliure)
        return QStringLiteral("L'alumne no pot canviar cap dada de l'objecte %1, que és el que es "
                              "llança: el resultat seria sempre el mateix. Deixeu lliure alguna "
                              "de les seves caselles.")
            .arg(l.repte->objecte);
    return std::nullopt;
}
