// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "repte/dialeg_repte.h"

#include "fisica/numeros.h"
#include "fisica/respostes.h"
#include "sim/parametres.h"
#include "toolkit/accessibilitat.h"
#include "toolkit/caixa_nombre.h"
#include "toolkit/missatge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A box for a number: it takes only what a number is written with, and is marked while it holds
// a text that is no number (a blank one is left to the check on accepting: it may mean "none").
QLineEdit *caixa(QWidget *pare, const QString &nom, const QString &consell)
{
    // The validator is created as a child of the box, so Qt deletes it with the box; the box
    // itself belongs to `pare`.
    auto *e = new QLineEdit(pare);
    e->setAccessibleName(nom);
    e->setValidator(new ValidadorNombre(e));
    posaConsell(e, consell);
    // The lambda uses the box as its context object, so the connection ends when the box is
    // destroyed. On every edit, the box is marked only when its trimmed text is not blank and the
    // validator does not accept it; a blank or all-space text is never marked here.
    QObject::connect(e, &QLineEdit::textChanged, e, [e, consell](const QString &text) {
        marcaNombre(e, consell, !text.trimmed().isEmpty() && !e->hasAcceptableInput());
    });
    return e;
}

// A number as a box shows it to be read back the same: the shortest exact form, with a decimal
// comma.
QString text(double v)
{
    // QLocale::c() always writes a point, whatever the user's locale, and FloatingPointShortest
    // gives the fewest digits that read back to the same double. The point is then swapped for a
    // comma, so 12.5 shows as "12,5" and can be read back by llegeix.
    return QLocale::c().toString(v, 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
}

// A label whose access key goes to `camp`, for a row whose field is a group of controls.
QLabel *etiqueta(const QString &text, QWidget *camp)
{
    // The label is parented to the field's parent, so `camp` must already have one. Its buddy
    // makes the label's & key move the focus to `camp`, for rows whose field is a layout rather
    // than a single widget.
    auto *e = new QLabel(text, camp->parentWidget());
    e->setBuddy(camp);
    return e;
}

// A form with no margin of its own: a part of the dialog lies as if the dialog held its fields.
QFormLayout *formulari(QWidget *pagina)
{
    // Building the layout on `pagina` installs it as that page's layout.
    auto *f = new QFormLayout(pagina);
    f->setContentsMargins(0, 0, 0, 0);
    return f;
}

// A list of an enum's choices, labelled from its table.
template<typename E> QComboBox *llista(QWidget *pare, const QString &nom)
{
    // `opcions` is chosen by overload on a value-initialised E. Rows are added in table order, so
    // a row's index is its position in the table, which is the index that triat later passes to
    // deFila.
    auto *c = new QComboBox(pare);
    for (const auto &o : opcions(E {}))
        c->addItem(QString::fromUtf16(o.dialeg));
    c->setAccessibleName(nom);
    return c;
}

// The choice a list holds; none, with the reason, when it holds no row of the table.
template<typename E> std::optional<E> triat(const QComboBox *c, const QString &nom, QString &error)
{
    // When deFila gives no value, the error is written only if it is still empty. Within one
    // page's reading, the first failing field therefore keeps its message.
    const std::optional<E> v = deFila<E>(c->currentIndex());
    if (!v && error.isEmpty())
        error = QStringLiteral("Trieu una opció a «%1».").arg(nom);
    return v;
}

// Reads a box as a number and gives it, or gives none and records the first failure's reason with
// the field's name. Callers that use value_or(0) still store a field, but the returned error stops
// the challenge.
std::optional<double> llegeix(QLineEdit *e, const QString &nom, QString &error)
{
    const std::optional<double> v = convertNombre(e->text());
    if (!v && error.isEmpty())
        error = QStringLiteral("«%1» ha de ser un nombre (amb coma decimal, per exemple 12,5).")
                    .arg(nom);
    return v;
}

// A box that does not apply is off, and read-only, so that no screen reader calls it editable.
void usa(QLineEdit *e, bool si)
{
    e->setEnabled(si);
    e->setReadOnly(!si);
}

} // namespace

// Builds the type list, the question box and the object list, whose row number plus one is the
// object's number; "Objecte 2" is offered only when the lesson has two objects.
PaginaGeneral::PaginaGeneral(const Leccio &l, QWidget *pare)
    : QWidget(pare)
{
    auto *f = formulari(this);
    cmbTipus = llista<Repte::Tipus>(this, QStringLiteral("Tipus de repte"));
    f->addRow(QStringLiteral("&Tipus:"), cmbTipus);
    txtPregunta = new QPlainTextEdit(this);
    // Tab leaves the question for the next field instead of typing a tab into it.
    txtPregunta->setTabChangesFocus(true);
    txtPregunta->setAccessibleName(QStringLiteral("Pregunta"));
    posaConsell(txtPregunta,
        QStringLiteral("La pregunta que veurà l'alumne, amb les vostres "
                       "paraules"));
    // Four lines high, measured with the box's own font.
    txtPregunta->setFixedHeight(txtPregunta->fontMetrics().lineSpacing() * 4);
    f->addRow(QStringLiteral("&Pregunta:"), txtPregunta);
    cmbObjecte = new QComboBox(this);
    cmbObjecte->addItem(QStringLiteral("Objecte 1"));
    if (l.dosObjectes)
        cmbObjecte->addItem(QStringLiteral("Objecte 2"));
    cmbObjecte->setAccessibleName(QStringLiteral("Objecte del repte"));
    f->addRow(QStringLiteral("&Objecte:"), cmbObjecte);
}

void PaginaGeneral::mostra(const Repte &r)
{
    cmbTipus->setCurrentIndex(filaDe(r.tipus));
    txtPregunta->setPlainText(r.pregunta);
    // r.objecte counts from 1. The min keeps the row within the list: a challenge on object 2 in a
    // one-object lesson gives min(1, 0) = 0, so it shows object 1.
    cmbObjecte->setCurrentIndex(std::min(r.objecte - 1, cmbObjecte->count() - 1));
}

// Fills r from the page and returns the first reason it finds, or an empty text. The fields are
// written even when a reason is returned.
QString PaginaGeneral::llegeix(Repte &r) const
{
    QString error;
    if (const auto tipus = triat<Repte::Tipus>(cmbTipus, QStringLiteral("Tipus"), error))
        r.tipus = *tipus;
    r.pregunta = txtPregunta->toPlainText();
    // The question is checked only when the type was read without error.
    if (error.isEmpty() && r.pregunta.trimmed().isEmpty())
        error = QStringLiteral("Escriviu la pregunta que veurà l'alumne.");
    r.objecte = cmbObjecte->currentIndex() + 1;
    return error;
}

// Builds the moment row (a list plus its value), the asked quantity, and the tolerance row (a
// value plus its unit).
PaginaPrediccio::PaginaPrediccio(QWidget *pare)
    : QWidget(pare)
{
    auto *fp = formulari(this);
    cmbMoment = llista<Repte::Moment>(this, QStringLiteral("Moment"));
    txtValorMoment = caixa(this, QStringLiteral("Valor del moment"),
        QStringLiteral("L'altura, la x, la y o el temps del moment; per a l'altura, en blanc vol "
                       "dir l'altura d'on surt"));
    auto *moment = new QHBoxLayout;
    // The list takes the row's spare width (stretch 1), and the value box keeps its natural width.
    moment->addWidget(cmbMoment, 1);
    moment->addWidget(txtValorMoment);
    fp->addRow(etiqueta(QStringLiteral("&Moment:"), cmbMoment), moment);
    cmbMagnitud = llista<Repte::Magnitud>(this, QStringLiteral("Magnitud que es demana"));
    fp->addRow(QStringLiteral("Es &demana:"), cmbMagnitud);
    txtTolerancia = caixa(this, QStringLiteral("Tolerància"),
        QStringLiteral("Quant pot diferir la predicció del valor exacte per a ser correcta"));
    // A new challenge starts at 5 % of the exact value, because row 1 of the unit list below is
    // the percentage.
    txtTolerancia->setText(QStringLiteral("5"));
    cmbUnitatTolerancia = new QComboBox(this);
    // The row order is a rule: mostra and llegeix take row 1 to mean a percentage and row 0 the
    // quantity's unit.
    cmbUnitatTolerancia->addItems(
        { QStringLiteral("en la unitat de la magnitud"), QStringLiteral("% del valor exacte") });
    cmbUnitatTolerancia->setCurrentIndex(1);
    cmbUnitatTolerancia->setAccessibleName(QStringLiteral("Unitat de la tolerància"));
    // On Linux Qt names a list by its value and leaves its name to the label whose buddy it is
    // (AT-SPI's "labelled by"); this list has none on the screen, so it gets one of no size.
    auto *nomUnitat = new QLabel(this);
    nomUnitat->setAccessibleName(cmbUnitatTolerancia->accessibleName());
    nomUnitat->setBuddy(cmbUnitatTolerancia);
    nomUnitat->setFixedSize(0, 0);
    auto *tolerancia = new QHBoxLayout;
    tolerancia->addWidget(txtTolerancia);
    tolerancia->addWidget(cmbUnitatTolerancia, 1);
    fp->addRow(etiqueta(QStringLiteral("To&lerància:"), txtTolerancia), tolerancia);
}

void PaginaPrediccio::mostra(const Repte &r)
{
    cmbMoment->setCurrentIndex(filaDe(r.moment));
    // Without a moment value the box keeps its text, which is blank on a fresh page.
    if (r.valorMoment)
        txtValorMoment->setText(text(*r.valorMoment));
    cmbMagnitud->setCurrentIndex(filaDe(r.magnitud));
    txtTolerancia->setText(text(r.tolerancia));
    cmbUnitatTolerancia->setCurrentIndex(r.percent ? 1 : 0);
}

QString PaginaPrediccio::llegeix(Repte &r, const Leccio &l) const
{
    QString error;
    if (const auto moment = triat<Repte::Moment>(cmbMoment, QStringLiteral("Moment"), error))
        r.moment = *moment;
    // The value is read for every moment except the maximum height, and except a return to a
    // height whose box is blank. In those two cases r.valorMoment is left as r had it, and a blank
    // box for any other moment fails in llegeix.
    if (r.moment != Repte::Moment::AlturaMaxima
        && !(r.moment == Repte::Moment::TornaAltura && txtValorMoment->text().trimmed().isEmpty()))
        r.valorMoment = ::llegeix(txtValorMoment, QStringLiteral("Moment"), error);
    if (const auto magnitud
        = triat<Repte::Magnitud>(cmbMagnitud, QStringLiteral("Es demana"), error))
        r.magnitud = *magnitud;
    // A tolerance that is not a number is stored as 0, but the error already names it, so repte()
    // returns that error instead of the challenge.
    r.tolerancia = ::llegeix(txtTolerancia, QStringLiteral("Tolerància"), error).value_or(0);
    r.percent = cmbUnitatTolerancia->currentIndex() == 1;
    // The distance between objects needs the second object; this is checked only after every field
    // read cleanly.
    if (error.isEmpty() && r.magnitud == Repte::Magnitud::Distancia && !l.dosObjectes)
        error = QStringLiteral("La distància entre els objectes demana dos objectes: trieu "
                               "«2 Objectes» a Opcions abans de crear el repte.");
    return error;
}

void PaginaPrediccio::actualitza()
{
    // If deFila gives no moment, the empty optional compares unequal to AlturaMaxima, so the box
    // stays on.
    usa(txtValorMoment,
        deFila<Repte::Moment>(cmbMoment->currentIndex()) != Repte::Moment::AlturaMaxima);
}

// Builds the target list, the two ends of the ground stretch and the disc's centre and radius.
// Each box has a visible unit label, and each row's access key goes to its first box.
PaginaDiana::PaginaDiana(QWidget *pare)
    : QWidget(pare)
{
    auto *fd = formulari(this);
    cmbDiana = llista<Repte::Diana>(this, QStringLiteral("Diana"));
    fd->addRow(QStringLiteral("D&iana:"), cmbDiana);
    auto *terra = new QHBoxLayout;
    const QString nomsTerra[2] = { QStringLiteral("x1 (m)"), QStringLiteral("x2 (m)") };
    for (int k = 0; k < 2; ++k) {
        txtTerra[k] = caixa(this, nomsTerra[k],
            QStringLiteral("On comença i on acaba el tram de terra de la diana, en m"));
        terra->addWidget(new QLabel(nomsTerra[k], this));
        terra->addWidget(txtTerra[k]);
    }
    fd->addRow(etiqueta(QStringLiteral("Tr&am:"), txtTerra[0]), terra);
    auto *disc = new QHBoxLayout;
    const QString nomsDisc[3]
        = { QStringLiteral("x (m)"), QStringLiteral("y (m)"), QStringLiteral("radi (m)") };
    for (int k = 0; k < 3; ++k) {
        txtDisc[k] = caixa(this, QStringLiteral("Disc, ") + nomsDisc[k],
            QStringLiteral("El centre i el radi del disc de la diana, en m"));
        disc->addWidget(new QLabel(nomsDisc[k], this));
        disc->addWidget(txtDisc[k]);
    }
    // A new disc starts with a radius of 2 m.
    txtDisc[2]->setText(QStringLiteral("2"));
    fd->addRow(etiqueta(QStringLiteral("Di&sc:"), txtDisc[0]), disc);
}

void PaginaDiana::mostra(const Repte &r)
{
    cmbDiana->setCurrentIndex(filaDe(r.diana));
    // The five values follow the order of the boxes: k = 0 and 1 go to the stretch, and k = 2 to 4
    // go to txtDisc[k − 2].
    const double xs[5] = { r.x1, r.x2, r.xDisc, r.yDisc, r.radi };
    for (int k = 0; k < 5; ++k)
        (k < 2 ? txtTerra[k] : txtDisc[k - 2])->setText(text(xs[k]));
}

QString PaginaDiana::llegeix(Repte &r) const
{
    QString error;
    if (const auto diana = triat<Repte::Diana>(cmbDiana, QStringLiteral("Diana"), error))
        r.diana = *diana;
    // Only the chosen target's boxes are read; the other target's fields keep the values r had.
    if (r.diana == Repte::Diana::Terra) {
        r.x1 = ::llegeix(txtTerra[0], QStringLiteral("x1"), error).value_or(0);
        r.x2 = ::llegeix(txtTerra[1], QStringLiteral("x2"), error).value_or(0);
    } else {
        r.xDisc = ::llegeix(txtDisc[0], QStringLiteral("x"), error).value_or(0);
        r.yDisc = ::llegeix(txtDisc[1], QStringLiteral("y"), error).value_or(0);
        r.radi = ::llegeix(txtDisc[2], QStringLiteral("radi"), error).value_or(0);
    }
    return error;
}

void PaginaDiana::actualitza()
{
    // Any choice but the ground stretch, including no choice, turns on the disc's boxes.
    const bool terra = deFila<Repte::Diana>(cmbDiana->currentIndex()) == Repte::Diana::Terra;
    for (QLineEdit *e : txtTerra)
        usa(e, terra);
    for (QLineEdit *e : txtDisc)
        usa(e, !terra);
}

// Builds the quantity list, the duration and tolerance boxes, and the target curve's text. It then
// fills the unit and the target once, so the page is complete before any challenge is shown.
PaginaGrafica::PaginaGrafica(const Leccio &l, QWidget *pare)
    : QWidget(pare)
    , m_leccio(l)
{
    auto *fg = formulari(this);
    cmbQuantitat = new QComboBox(this);
    // Every quantity of a graph but the time, against which it is drawn.
    for (int fila = filaDe(Eix::T) + 1; fila < nombreEixos; ++fila)
        cmbQuantitat->addItem(QString::fromUtf16(opcionsEix[fila].dialeg));
    cmbQuantitat->setAccessibleName(QStringLiteral("Magnitud de la gràfica"));
    posaConsell(cmbQuantitat,
        QStringLiteral("La magnitud de l'objecte la gràfica de la qual, en funció del temps, ha "
                       "de coincidir amb la corba objectiu"));
    fg->addRow(QStringLiteral("&Gràfica:"), cmbQuantitat);
    txtDurada = caixa(this, QStringLiteral("Durada (s)"),
        QStringLiteral("Fins a quin temps es compara la gràfica amb la corba objectiu, en s"));
    txtDurada->setText(QStringLiteral("5"));
    fg->addRow(QStringLiteral("Dura&da (s):"), txtDurada);
    txtTolerancia = caixa(this, QStringLiteral("Tolerància de la gràfica"),
        QStringLiteral("Quant es pot allunyar com a molt la gràfica de la corba objectiu per a "
                       "ser correcta, en la unitat de la magnitud"));
    txtTolerancia->setText(QStringLiteral("0,5"));
    lblUnitat = new QLabel(this);
    auto *tolerancia = new QHBoxLayout;
    tolerancia->addWidget(txtTolerancia);
    tolerancia->addWidget(lblUnitat, 1);
    fg->addRow(etiqueta(QStringLiteral("To&lerància:"), txtTolerancia), tolerancia);
    lblObjectiu = new QLabel(this);
    lblObjectiu->setWordWrap(true);
    lblObjectiu->setTextFormat(Qt::PlainText);
    lblObjectiu->setAccessibleName(QStringLiteral("Corba objectiu"));
    cmdDadesActuals = new QPushButton(QStringLiteral("Pren les dades a&ctuals"), this);
    // In a dialog, push buttons are auto-default. Turning this off keeps Enter in a field from
    // discarding the challenge's curve.
    cmdDadesActuals->setAutoDefault(false);
    posaConsell(cmdDadesActuals,
        QStringLiteral("La corba objectiu serà la de les dades que té ara l'objecte a la "
                       "finestra, en lloc de la del repte"));
    auto *objectiu = new QVBoxLayout;
    objectiu->addWidget(lblObjectiu);
    objectiu->addWidget(cmdDadesActuals, 0, Qt::AlignLeft);
    fg->addRow(QStringLiteral("Corba objectiu:"), objectiu);
    // A new quantity changes the unit and redraws the target for the object last shown.
    connect(cmbQuantitat, &QComboBox::currentIndexChanged, this, [this] { actualitza(m_objecte); });
    // Dropping the kept curve makes objectiu fall back to the object's current constants, and it
    // also turns this button off.
    connect(cmdDadesActuals, &QPushButton::clicked, this, [this] {
        m_repte.reset();
        actualitza(m_objecte);
    });
    actualitza(m_objecte);
}

void PaginaGrafica::mostra(const Repte &r)
{
    cmbQuantitat->setCurrentIndex(filaDe(r.quantitatGrafica) - 1);
    txtDurada->setText(text(r.duradaGrafica));
    txtTolerancia->setText(text(r.tolerancia));
    // Only a graph challenge brings a target curve; for other types, m_repte stays as it was.
    if (r.tipus == Repte::Tipus::Grafica)
        m_repte = Objectiu { r.objecte, r.tipusObjectiu, r.constantsObjectiu };
    actualitza(r.objecte);
}

bool PaginaGrafica::delRepte(int objecte) const
{
    // The kept curve counts only for the same object and only while the lesson's object still has
    // the kind the curve was made for. Otherwise, the object's current data are used. `objecte`
    // counts from 1.
    return m_repte && m_repte->objecte == objecte
        && m_repte->tipus == m_leccio.objectes[objecte - 1].tipus;
}

std::variant<PaginaGrafica::Objectiu, QString> PaginaGrafica::objectiu(int objecte) const
{
    if (delRepte(objecte))
        return *m_repte;
    // Either a reason why the object gives no curve, or its six constants.
    const auto c = constantsObjecte(m_leccio, objecte);
    if (const QString *per = std::get_if<QString>(&c))
        return *per;
    return Objectiu { objecte, m_leccio.objectes[objecte - 1].tipus,
        std::get<std::array<double, 6>>(c) };
}

void PaginaGrafica::actualitza(int objecte)
{
    // Remembered so that the list and button connections redraw for the same object.
    m_objecte = objecte;
    const std::optional<Eix> q = deFila<Eix>(cmbQuantitat->currentIndex() + 1);
    lblUnitat->setText(q ? unitatEix(*q) : QString());
    const auto o = objectiu(objecte);
    if (const QString *per = std::get_if<QString>(&o)) {
        lblObjectiu->setText(*per);
    } else {
        const Objectiu &c = std::get<Objectiu>(o);
        QStringList valors;
        for (int k = 0; k < 6; ++k)
            if (const SlotParametre &s = slotsParametres[c.tipus][k]; *s.etiqueta != u'\0')
                valors << QStringLiteral("%1 = %2").arg(
                    QString::fromUtf16(s.etiqueta), text(c.constants[k]));
        lblObjectiu->setText(
            (delRepte(objecte) ? QStringLiteral("La del repte, de l'objecte %1: %2.")
                               : QStringLiteral("Les dades actuals de l'objecte %1: %2."))
                .arg(objecte)
                .arg(valors.join(QStringLiteral(", "))));
    }
    // The button is on only while a kept curve exists, because clicking it is the only way to drop
    // that curve.
    cmdDadesActuals->setEnabled(m_repte.has_value());
}

QString PaginaGrafica::llegeix(Repte &r) const
{
    QString error;
    // A row that maps to no axis, or to time, fails; this is the page's first read, so its reason
    // is always kept.
    if (const auto q = deFila<Eix>(cmbQuantitat->currentIndex() + 1); q && *q != Eix::T)
        r.quantitatGrafica = *q;
    else
        error = QStringLiteral("Trieu una opció a «Gràfica».");
    r.duradaGrafica = ::llegeix(txtDurada, QStringLiteral("Durada"), error).value_or(0);
    r.tolerancia = ::llegeix(txtTolerancia, QStringLiteral("Tolerància"), error).value_or(0);
    // A graph's tolerance is always in the quantity's unit, never a percentage.
    r.percent = false;
    // This uses the r.objecte that PaginaGeneral::llegeix has just set, so repte() must read the
    // general part first.
    const auto o = objectiu(r.objecte);
    if (const QString *per = std::get_if<QString>(&o)) {
        // The object's reason is reported only if no field failed before it.
        if (error.isEmpty())
            error = *per;
    } else {
        r.tipusObjectiu = std::get<Objectiu>(o).tipus;
        r.constantsObjectiu = std::get<Objectiu>(o).constants;
    }
    return error;
}

// Builds a two-row grid: one row per object and one checkbox per parameter slot of that object's
// kind.
PaginaLliures::PaginaLliures(const Leccio &l, QWidget *pare)
    : QWidget(pare)
{
    auto *capsa = new QVBoxLayout(this);
    capsa->setContentsMargins(0, 0, 0, 0);
    auto *lliures = new QGroupBox(QStringLiteral("Caixes que l'alumne pot canviar"), this);
    auto *gl = new QGridLayout(lliures);
    for (int i = 0; i < 2; ++i) {
        gl->addWidget(new QLabel(QStringLiteral("Objecte %1:").arg(i + 1), lliures), i, 0);
        for (int k = 0; k < 6; ++k) {
            const SlotParametre &s = slotsParametres[l.objectes[i].tipus][k];
            const QString nom = QString::fromUtf16(s.etiqueta);
            chkLliures[i][k] = new QCheckBox(nom.isEmpty() ? QStringLiteral("—") : nom, lliures);
            chkLliures[i][k]->setAccessibleName(
                QStringLiteral("Objecte %1, caixa %2 lliure").arg(i + 1).arg(k + 1));
            // A slot with no label shows a dash and is off, and object 2's whole row is off when
            // the lesson has one object.
            chkLliures[i][k]->setEnabled(!nom.isEmpty() && (i == 0 || l.dosObjectes));
            gl->addWidget(chkLliures[i][k], i, k + 1);
        }
    }
    capsa->addWidget(lliures);
}

void PaginaLliures::mostra(const Repte &r)
{
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 6; ++k)
            chkLliures[i][k]->setChecked(r.caixesLliures[i][k]);
}

void PaginaLliures::llegeix(Repte &r) const
{
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 6; ++k)
            r.caixesLliures[i][k] = chkLliures[i][k]->isEnabled() && chkLliures[i][k]->isChecked();
}

// Builds the hide options in two columns (option k at row k/2, column k%2; k = 3 gives row 1,
// column 1) and the mark for a student's lesson.
PaginaAmaga::PaginaAmaga(QWidget *pare)
    : QWidget(pare)
{
    auto *capsa = new QVBoxLayout(this);
    capsa->setContentsMargins(0, 0, 0, 0);
    auto *amaga = new QGroupBox(QStringLiteral("Amaga fins que es resolgui"), this);
    auto *ga = new QGridLayout(amaga);
    for (int k = 0; k < Repte::nAmagables; ++k) {
        chkAmaga[k] = new QCheckBox(QString::fromUtf16(opcionsAmagables[k].dialeg), amaga);
        ga->addWidget(chkAmaga[k], k / 2, k % 2);
    }
    capsa->addWidget(amaga);
    chkAlumne = new QCheckBox(QStringLiteral("Lliçó per a l'al&umnat"), this);
    posaConsell(chkAlumne,
        QStringLiteral("Mentre el repte és obert, l'alumne no el pot treure ni canviar, i «Desa» "
                       "no escriu sobre el fitxer de la lliçó: en desa una còpia"));
    capsa->addWidget(chkAlumne);
}

void PaginaAmaga::mostra(const Repte &r)
{
    for (int k = 0; k < Repte::nAmagables; ++k)
        chkAmaga[k]->setChecked(r.amaga[k]);
    chkAlumne->setChecked(r.alumne);
}

void PaginaAmaga::llegeix(Repte &r) const
{
    for (int k = 0; k < Repte::nAmagables; ++k)
        r.amaga[k] = chkAmaga[k]->isChecked();
    r.alumne = chkAlumne->isChecked();
}

// The three type pages are children of the stacked widget, while the general, free-box and hide
// parts are children of the dialog.
DialegRepte::DialegRepte(const Leccio &l, QWidget *pare)
    : QDialog(pare)
    , m_general(new PaginaGeneral(l, this))
    , m_pagines(new QStackedWidget(this))
    , m_prediccio(new PaginaPrediccio(m_pagines))
    , m_diana(new PaginaDiana(m_pagines))
    , m_grafica(new PaginaGrafica(l, m_pagines))
    , m_lliures(new PaginaLliures(l, this))
    , m_amaga(new PaginaAmaga(this))
    , m_leccio(l)
{
    setWindowTitle(QStringLiteral("Crea un repte"));
    auto *capsa = new QVBoxLayout(this);
    capsa->addWidget(m_general);
    // actualitza shows the page at the type list's current row, so these three must be added in
    // the row order of the type table.
    m_pagines->addWidget(m_prediccio);
    m_pagines->addWidget(m_diana);
    m_pagines->addWidget(m_grafica);
    capsa->addWidget(m_pagines);
    capsa->addWidget(m_lliures);
    capsa->addWidget(m_amaga);

    auto *botons = new QDialogButtonBox(this);
    // Neither button accepts directly: each goes through acaba, which closes the dialog only once
    // the challenge is valid.
    cmdProva = botons->addButton(QStringLiteral("P&rova'l"), QDialogButtonBox::AcceptRole);
    posaConsell(cmdProva, QStringLiteral("Posa el repte a la finestra per a provar-lo ara"));
    cmdDesa = botons->addButton(
        QStringLiteral("Prova'l i d&esa la lliçó..."), QDialogButtonBox::ActionRole);
    posaConsell(cmdDesa,
        QStringLiteral("Posa el repte a la finestra i desa la lliçó amb el repte en un fitxer"));
    botons->addButton(QStringLiteral("Cancel·la"), QDialogButtonBox::RejectRole);
    capsa->addWidget(botons);
    connect(cmdProva, &QPushButton::clicked, this, [this] { acaba(Prova); });
    connect(cmdDesa, &QPushButton::clicked, this, [this] { acaba(Desa); });
    // Cancel closes the dialog without checking anything.
    connect(botons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // From the lesson's challenge, when there is one.
    if (const auto &r = l.repte) {
        // Every page shows the challenge, including those of other types, so switching the type
        // keeps the lesson's values there.
        m_general->mostra(*r);
        m_prediccio->mostra(*r);
        m_diana->mostra(*r);
        m_grafica->mostra(*r);
        m_lliures->mostra(*r);
        m_amaga->mostra(*r);
    }
    // The connections are made after mostra, so filling the lists does not call actualitza; the
    // single call afterwards lays the dialog out once.
    for (QComboBox *c : { cmbTipus, cmbObjecte, cmbMoment, cmbDiana })
        connect(c, &QComboBox::currentIndexChanged, this, [this] { actualitza(); });
    actualitza();
}

void DialegRepte::actualitza()
{
    m_pagines->setCurrentIndex(cmbTipus->currentIndex());
    // The dialog as tall as the page shown, not as the tallest.
    for (int k = 0; k < m_pagines->count(); ++k)
        m_pagines->widget(k)->setSizePolicy(QSizePolicy::Preferred,
            k == m_pagines->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    // The free boxes are hidden for a prediction, and a type list with no valid choice counts as a
    // prediction.
    m_lliures->setVisible(
        deFila<Repte::Tipus>(cmbTipus->currentIndex()).value_or(Repte::Tipus::Prediccio)
        != Repte::Tipus::Prediccio);
    // The size policies must be set before these two calls, so the dialog can shrink to the page
    // now shown.
    m_pagines->adjustSize();
    adjustSize();
    m_prediccio->actualitza();
    m_diana->actualitza();
    // The graph's object is the general part's row plus one.
    m_grafica->actualitza(cmbObjecte->currentIndex() + 1);
}

namespace {

// The reader's reason, whole, with the file's keys named as the dialog's own fields.
QString enParaulesDelDialeg(QString per)
{
    // Only a leading prefix is removed; a reason that does not start with it is kept whole.
    const QString prefix = QStringLiteral("La lliçó no es pot obrir: ");
    if (per.startsWith(prefix))
        per.remove(0, prefix.size());
    // Each key is matched with its closing quote, so «repte.diana.x» never matches inside
    // «repte.diana.x1», and the order of the pairs does not matter.
    const std::pair<const char16_t *, const char16_t *> noms[] = {
        { u"la clau «repte.pregunta»", u"la «Pregunta»" },
        { u"la clau «repte.tolerancia»", u"la «Tolerància»" },
        { u"la clau «repte.moment.valor»", u"el valor del «Moment»" },
        { u"la clau «repte.diana.x1»", u"la x1 del «Tram»" },
        { u"la clau «repte.diana.x2»", u"la x2 del «Tram»" },
        { u"la clau «repte.diana.x»", u"la x del «Disc»" },
        { u"la clau «repte.diana.y»", u"la y del «Disc»" },
        { u"la clau «repte.diana.radi»", u"el radi del «Disc»" },
        { u"la clau «repte.caixesLliures»", u"«Caixes que l'alumne pot canviar»" },
        { u"la clau «repte.durada»", u"la «Durada»" },
        { u"la clau «repte.quantitat»", u"la «Gràfica»" },
        { u"la clau «repte.objectiu.constants»", u"la «Corba objectiu»" },
    };
    // Every occurrence of a key is replaced, not just the first.
    for (const auto &[clau, camp] : noms)
        per.replace(QString::fromUtf16(clau), QString::fromUtf16(camp));
    return per;
}

} // namespace

std::variant<Repte, QString> DialegRepte::repte() const
{
    // A fresh challenge: any field that no page reads keeps Repte's default.
    Repte r;
    // The general part first: without a question nothing else is looked at.
    if (const QString error = m_general->llegeix(r); !error.isEmpty())
        return error;
    // Hiding options are read for every type, and free boxes only for target and graph challenges.
    m_amaga->llegeix(r);
    QString error;
    switch (r.tipus) {
    case Repte::Tipus::Prediccio:
        error = m_prediccio->llegeix(r, m_leccio);
        break;
    case Repte::Tipus::Diana:
        error = m_diana->llegeix(r);
        m_lliures->llegeix(r);
        break;
    case Repte::Tipus::Grafica:
        error = m_grafica->llegeix(r);
        m_lliures->llegeix(r);
        break;
    }
    // Reversed time is checked only after every page has read cleanly.
    if (error.isEmpty() && m_leccio.tempsInvertit)
        error = QStringLiteral("Un repte necessita el temps endavant: desmarqueu «Temps "
                               "Invertit» al menú Opcions abans de crear-lo.");
    if (!error.isEmpty())
        return error;
    // The lesson with this challenge is written and read back, so the dialog accepts exactly what
    // the file reader will accept when the saved lesson is opened.
    Leccio l = m_leccio;
    l.repte = r;
    // The file's reader refuses what it refuses (a tolerance or a radius that is not positive, a
    // stretch backwards, a target with no free box...), with its reason.
    const auto llegida = llegeixLeccio(escriuLeccio(l));
    if (const QString *per = std::get_if<QString>(&llegida))
        return enParaulesDelDialeg(*per);
    // A lesson the reader accepts can still fail problemaRepte, which gives its own reason.
    if (const std::optional<QString> per = problemaRepte(l))
        return *per;
    return r;
}

void DialegRepte::acaba(int resultat)
{
    const auto r = repte();
    if (const QString *per = std::get_if<QString>(&r)) {
        QString motiu = *per;
        // Reasons such as the reader's may start in lower case; the message starts its sentence
        // with a capital.
        motiu[0] = motiu[0].toUpper();
        missatge(QStringLiteral("El repte no es pot fer així.") + salt + salt + motiu);
        return;
    }
    // The checked challenge is kept, and done() returns Prova or Desa as the dialog's result, so
    // the caller can tell the two buttons apart.
    m_fet = std::get<Repte>(r);
    done(resultat);
}
