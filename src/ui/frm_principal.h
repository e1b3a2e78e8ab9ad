// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#pragma once

#include "analisi/full_treball.h"
#include "fisica/respostes.h"
#include "leccio/leccio.h"
#include "plot/controls.h"
#include "plot/dibuix.h"
#include "repte/partida.h"
#include "sim/estat.h"
#include "toolkit/superficie.h"
#include "toolkit/temporitzador.h"
#include "ui/frm_about.h"
#include "ui/frm_splash.h"

class CapaDiana;
class DialegRepte;
struct Exemple;
struct ObjecteExemple;
class FinestraAuxiliar;
class FinestraGrafiques;
class FinestraRepte;
class QPrinter;
class FinestraTaula;
enum class ConvencioCsv;

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

// The text parameter box k of object index i takes when movement type `tipus` (a list row) is
// chosen.
QString valorPerDefecte(int tipus, int k, int i);

// The working window's caption; a lesson's file name follows it once one is opened or saved.
inline const QString titolFinestra = QStringLiteral("Velotrax  Moviment en 2 Dimensions");

// The program's working window: the plot surface with the run buttons, the object panels and
// the readouts on it, and its menus. It owns the whole simulation state.
//
// Where its parts are:
//   frm_principal.cpp            creation of the controls and menus, the table that connects the
//                                five menus of the window to their handlers, window events,
//                                the readouts read out again after a pause
//   panell.cpp                   the movement type lists and the parameter boxes
//   vistes.cpp                   "Veure", the one- and two-object layouts, the check boxes
//   opcions.cpp                  "Opcions" and "Pausa quan..."
//   exemples.cpp                 "Exemples": the three built-in lessons, from their table
//   informacio.cpp               "Informació"
//   leccions.cpp                 "Fitxer": lesson files, recent lessons, the command line's lesson,
//                                leaving a lesson for an example, the teacher's file in student
//                                mode
//   analisi_i_exportacions.cpp   "Anàlisi" (steps, graphs, table, the attempts' CSV), the exports
//                                of "Fitxer" and the student's name, the stepping keys wherever the
//                                focus is
//   sonda.cpp                    the probe over the plot
//   zoom.cpp                     "Zoom"
//   ajuda.cpp                    "Ajuda"
//   reptes.cpp                   "Reptes": a lesson's challenge (a PartidaRepte, which holds it
//                                and its attempts) shown as it is played, and made; what hiding
//                                each part does; student mode's locks and questions
class FrmPrincipal : public QMainWindow
{
    Q_OBJECT
public:
    // `splash`: the start-up window, already on the screen, that the program showed before
    // making this one; without it the window makes and shows its own.
    explicit FrmPrincipal(FrmSplash *splash = nullptr);
    ~FrmPrincipal() override;

    // The state, the controls by name and the drawing surface, which the plot, run and
    // analysis code works on.
    Model model;
    Controls c;
    Superficie *superficie = new Superficie();
    // Pictures of the trace, from which a scene drawn again starts.
    MemoriaTraca memoriaTraca;
    Context ctx { model, c, *superficie, &memoriaTraca };

    // Layouts.
    void unobj();
    void dosobj();

    // Handlers of the window's menus that other code triggers as a user would.
    void mnuVVelocitat_Click();
    void mnuComponents_Click();
    void mnuVTraca_Click();
    void mnuOCentra_Click();
    void mnuOCLenta_Click();
    void mnuOTInvertit_Click();
    void mnuPausaTemps_Click();
    void mnuPausaY_Click();
    void mnuPausaX_Click();
    void mnuParaVy_Click();
    void mnuExMRU_Click();
    void mnuExMUA_Click();
    void mnuEMVHS_Click();
    void mnuIPrograma_Click();

    // The analysis windows, made on first use; none before.
    FinestraGrafiques *grafiques() const { return m_grafiques; }
    FinestraTaula *taula() const { return m_taula; }
    // The worksheet on a printer whose page and options are chosen.
    void imprimeix(QPrinter &impressora);
    // The set-up a lesson file holds, read from the controls, and applied to them through the
    // handlers a user would trigger; the program ends stopped at time 0 on a cleared plot.
    Leccio leccioActual() const;
    void aplicaLeccio(const Leccio &l);
    // Reading or writing a lesson file; a failure shows its reason and changes nothing.
    // `natiu`, when given, is the path as the system's bytes: a name that is not valid text
    // opens, and is then not kept as the lesson's place (it could not be written back).
    bool obreLeccio(const QString &cami, const QByteArray &natiu = {});
    bool desaLeccio(const QString &cami);
    // The lessons opened or saved last, newest first, kept in the user's configuration.
    QStringList leccionsRecents() const;
    // A lesson named on the command line, opened once the splash has gone.
    // `natiu`: the name as the system's bytes, when it is not valid text. `alumne`: the program
    // is in student mode from then on, for this lesson and any other it opens.
    void setLeccioInicial(const QString &cami, const QByteArray &natiu = {}, bool alumne = false);
    // Student mode: the command line asked for it, or the challenge on the window is marked for
    // students. While a challenge is open in it, it cannot be taken away or changed, leaving it
    // for an example or another lesson is asked first, and no save writes over the file the
    // lesson was opened from.
    bool modeAlumne() const { return m_alumneSessio || (repte() && repte()->alumne); }
    // The student's name for the worksheet, kept in the user's configuration.
    static QString nomAlumne();

    // The items of the menus "Fitxer", "Anàlisi", "Zoom" and "Ajuda", which come after
    // "Exemples".
    struct MenusFitxerAnalisiZoomAjuda
    {
        // Fitxer: lessons, then exports.
        QAction *mnuFObre = nullptr, *mnuFDesa = nullptr, *mnuFDesaCom = nullptr;
        QMenu *mnuFRecents = nullptr;
        QAction *mnuFCsvCatala = nullptr, *mnuFCsvSimple = nullptr;
        QAction *mnuFImatge = nullptr, *mnuFPdf = nullptr, *mnuFImprimeix = nullptr;
        QAction *mnuFNotes = nullptr;
        QAction *mnuFNomAlumne = nullptr;
        // Anàlisi.
        QAction *mnuAEndavant = nullptr, *mnuAEnrere = nullptr;
        QAction *mnuAGrafiques = nullptr, *mnuATaula = nullptr, *mnuANotables = nullptr;
        QAction *mnuAIntentsCatala = nullptr, *mnuAIntentsSimple = nullptr;
        // Zoom and Ajuda.
        QAction *mnuZAmplia = nullptr, *mnuZRedueix = nullptr, *mnuZNormal = nullptr;
        std::array<QAction *, 5> mnuZNivells {};
        QAction *mnuJAjuda = nullptr;
        // Reptes, after them all.
        QMenu *mnuReptes = nullptr;
        QAction *mnuRCrea = nullptr, *mnuRMostra = nullptr, *mnuRTorna = nullptr,
                *mnuRTreu = nullptr;
    } menus;

    // A challenge on the window: the student plays it from its own window; the lesson holds it.
    // The boxes the student may not change are read-only, and what it hides stays hidden until
    // an attempt ends.
    void posaRepte(const Repte &r);
    void treuRepte();
    // The graphs window, when made, shows the lesson's axes and sketch length, and a graph
    // challenge's target curve.
    void mostraEixosGrafiques();
    // The graphs window, made on first use; not shown.
    void fesGrafiques();
    const std::optional<Repte> &repte() const { return m_partida.repte(); }
    FinestraRepte *finestraRepte() const { return m_finestraRepte; }
    int intentsRepte() const { return m_partida.intents(); }
    // Each attempt at the challenge on the window, kept until it ends.
    const IntentsRepte &registreIntents() const { return m_partida.registre(); }
    // An attempt is under way: the run stops at the challenge's moment.
    bool intentEnCurs() const { return m_partida.enVol(); }

    // The help window, made on first use.
    QWidget *ajuda() const { return m_ajuda; }

    // "Zoom": the windows at 100 % to 200 %, the level kept across runs.
    static const std::array<int, 5> nivellsZoom;
    // The level in the user's configuration; 100 when there is none.
    static int zoomDesat();
    // The level the program starts at, decided before any window is made: the one in the
    // configuration, lowered to the largest that fits the primary screen with the frame a
    // window will have there.
    static int nivellInicial();
    // Sets the program's level to nivellInicial(): main() before it shows the splash, and each
    // working window as it is made, before it lays itself out. Besides the "Zoom" menu, the one
    // place the level is set.
    static void posaNivellInicial();
    int zoom() const;
    // The user's choice of level: kept in the configuration, and applied when it fits this
    // screen (a larger one is refused, and its menu item is disabled).
    void posaZoom(int percent);
    // Whether a level fits the window's screen: the whole panel, readouts included, within the
    // plot's height, and the built-in lessons' objects right of where the plot begins. 100 %
    // always does.
    bool nivellHiCap(int percent) const;
    // The same for a screen whose room for windows (less the desktop's panels) is `disponible`
    // and a window whose frame is `marc`: the plot is that room less the frame and the menu bar.
    static bool nivellHiCap(int percent, const QRect &disponible, const QMargins &marc);
    // The largest level that fits.
    int nivellMaxim() const;
    // The level chosen, lowered to the largest that fits the screen the window is on now.
    void ajustaNivellAPantalla();
    // The frame the window manager puts around the window: measured once the window has one;
    // before that (not yet shown, or shown but not yet framed) the frame it will likely have.
    QMargins marcFinestra() const;

    // Where the controls whose places decide which levels fit lie, in twips at 100 %: the time
    // box ends the panel on the right with one object, object 2's parameters with two, and the
    // readouts are the lowest controls.
    static constexpr QRect llocTemps { 2760, 360, 1095, 495 };
    static constexpr QRect llocParametres(int i)
    {
        return { i == 0 ? 120 : 2040, 2640, 1935, 2655 };
    }
    static constexpr std::array<QRect, 4> llocsValors { QRect(360, 7200, 1455, 495),
        QRect(360, 7800, 1455, 495), QRect(2400, 7200, 1455, 495), QRect(2400, 7800, 1455, 495) };

    FrmSplash *splash() const { return m_splash; }
    // The about box while it is open.
    FrmAbout *about() const { return m_about && m_about->isVisible() ? m_about.data() : nullptr; }

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // A window manager frames the window after it is shown, and may change the frame when it
    // maximises it: the levels that fit follow.
    void moveEvent(QMoveEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    // While paused, the stepping keys step wherever the focus is, but in a box one can type in.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Start-up and window events.
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    // Shows the window maximised, with the restored size the window was designed for.
    void mostraMaximitzada();

    // The movement type list of object i and what assigning its ListIndex does.
    void lstTipusMov_Click(int i);
    // The hint on parameter box k of object i: its tooltip says what to type and in which
    // unit, and a text the computation could not read marks it, saying why.
    void validaCaixa(int i, int k);
    void posaListIndex(int i, int fila);
    // A check box's Value set from code runs its handler, as a click does.
    static void posaValor(QCheckBox *caixa, int valor);

    // The other handlers of the window's five menus and its check boxes.
    void mnuVPosicio_Click();
    void mnuVAcceleracio_Click();
    void mnuVNo_Click();
    void mnuVSortir_Click();
    void mnuO1Objecte_Click();
    void mnuO2Objectes_Click();
    void chkPosicio_Click(int index);
    void chkVelocitat_Click(int index);
    void chkAcceleracio_Click(int index);
    void mnuIEscalaiUnitats_Click();

    // "Fitxer": lesson files, then exports.
    void mnuFObre_Click();
    void mnuFDesa_Click();
    void mnuFDesaCom_Click();
    void mnuFCsvCatala_Click();
    void mnuFCsvSimple_Click();
    void mnuFImatge_Click();
    void mnuFPdf_Click();
    void mnuFImprimeix_Click();
    void mnuFNotes_Click();
    void mnuFNomAlumne_Click();
    // The notes as a message shows them: the title, then the text, its lines broken.
    static QString textNotes(const QString &titol, const QString &text);
    // "Anàlisi": one tick forward or back while paused, the graphs and the table.
    void mnuAEndavant_Click();
    void mnuAEnrere_Click();
    void mnuAGrafiques_Click();
    void mnuATaula_Click();
    // "Punts notables": the apex, the crossings of the axes and the turning points of each
    // object's path, marked over the plot while the run is paused or stopped.
    void mnuANotables_Click();
    void mostraNotables();
    void treuNotables();
    // What a pause or a step asks of the window: the readouts read out again, the notable
    // points marked when they are on.
    void enPausa();
    // The probe over the plot: the label beside the pointer near a recorded tick, the labels
    // pinned by a click, and taking them away (Esc, "Para", a new start).
    void mouSonda(QPointF punter);
    void fixaSonda();
    void treuPins();
    QString textSonda(double t, const std::array<double, 6> &valors, int i);
    // "Zoom" and "Ajuda".
    void mnuZAmplia_Click();
    void mnuZRedueix_Click();
    void mnuZNormal_Click();
    void mnuJAjuda_Click();

    // "Reptes".
    void creaMenuReptes(QMenuBar *barra);
    void mnuRCrea_Click();
    void mnuRTreu_Click();
    // Which of its items can be used: none that would change or take away a challenge open in
    // student mode; the exports of attempts while there is a challenge.
    void actualitzaMenuReptes();
    // In student mode, whether the student means to leave the challenge open on the window for
    // what `accio` says; outside it, or with no challenge, yes at once.
    bool potDeixarRepte(const QString &accio);
    // "Exporta els intents...": the attempts as CSV, in either convention of the data's.
    void exportaIntents(ConvencioCsv convencio);
    void mnuAIntentsCatala_Click();
    void mnuAIntentsSimple_Click();
    // "Comprova" and "Llança": an attempt from t = 0 that stops at the moment (the event's
    // time, by one last shorter tick); "Torna-ho a provar": back to t = 0 with all hidden again.
    void comprovaRepte();
    void llancaRepte();
    void tornaAProvarRepte();
    // The run stopped and cleared of marks, before a challenge is made ready or an attempt
    // starts; the window at time 0, ready for an attempt.
    void aturaPerRepte();
    void mostraRepteAPunt();
    // The window once an attempt has started.
    void iniciaIntent();
    // A tick of an attempt, and what its end shows; `moment`: the run reached the moment
    // (else it ended before it).
    void ticIntent();
    void acabaIntent(bool moment);
    // After a tick or a step of an attempt: a run that has stopped (an object off the plot, the
    // angular-velocity check) ends it before its moment. True when it did.
    bool acabaIntentSiAturat();
    // "Para" during an attempt: it ends with no result.
    void deixaIntent();
    // "Comença" on a challenge not yet tried: the student is told to start it from its window.
    bool repteSenseComencar();
    // The parts the challenge hides, hidden or shown again as the lesson had them: what the
    // window does for each part is in amagaPart.
    void amagaRepte(bool amaga);
    void amagaPart(Repte::Amagable a, bool amaga);
    bool amagat(Repte::Amagable a) const { return m_partida.amagat(a); }
    // The boxes, lists and layout items the student may not change, locked or freed.
    void bloquejaRepte(bool bloqueja);

    // Back to time 0 with an empty record, on a cleared plot with its axes.
    void tornaATempsZero();
    // The same, with the objects drawn where their laws put them at 0 and readouts to match.
    void situaATempsZero();

    void creaControls();
    void creaBotons();
    void creaPanell(int i);
    void creaLectures();
    void creaMenus();
    void ordreTabulacio();
    void connecta();
    void valors(ModeValors mode);
    void opcioDibuix();
    // A built-in lesson carried out as its entry says (ui/exemples.h), and its steps.
    void executaExemple(const Exemple &e);
    void posaTracaExemple(bool traca);
    void posaCentraExemple(bool centra);
    void posaObjecteExemple(int i, const ObjecteExemple &o);
    void comencaExemple(bool tempsZero);
    void creaMenusFitxerAnalisiZoomAjuda(QMenuBar *barra);
    void creaMenuZoom(QMenuBar *barra);
    // Lays every window out again at a level, without asking whether it fits or keeping it.
    void canviaZoom(int percent);
    // Which levels the menu offers, and which is checked.
    void actualitzaNivells();
    // The window's frame has changed since the levels were last decided: decide them again.
    void revisaMarc();
    void pausaSiEnMarxa();
    // Where a file dialog for a kind of file opens: the folder last used for it, else the
    // documents folder, else home; for saving, with a suggested name (the lesson's, else
    // "velotrax-" and the date) and the suffix.
    QString llocDialeg(const QString &tipus, const QString &sufix = {}) const;
    void recordaCarpeta(const QString &tipus, const QString &cami);
    // A lesson file opened or saved: the title names it, and it is not modified. Any change of
    // what it holds marks the title modified.
    void marcaDesada();
    void comprovaCanvis();
    void connectaCanvis();
    // Whether the window may close: with unsaved changes to a lesson, the user chooses to save
    // them, to leave them or to stay.
    bool potTancar();
    // The same question before leaving the lesson for something else, `abans` saying for what;
    // true when the window may go on (saved, or left unsaved).
    bool demanaDesar(const QString &abans);
    // "Exemples": the window stops being the lesson it was. In student mode with a challenge, the
    // student is asked first; unsaved changes are asked about as on closing. Then the title loses
    // the file's name, "Desa" asks for one, and the notes and the challenge go. False when the
    // user chose to stay.
    bool deixaLeccio();
    // "Desa": where the lesson was opened or saved, except over the file a lesson in student
    // mode was opened from; else as "Desa com a". True once written.
    bool desa();
    bool desaCom();
    // The file a lesson in student mode was opened from, which no save writes over.
    bool esFitxerProfessor(const QString &cami) const;
    // After a pause or a step, a screen reader is asked to read the time and the readouts that
    // show, though their texts may not have changed. Never during a run: a tick costs no more.
    void llegeixLectures();
    void recorda(const QString &cami);
    void actualitzaRecents();
    void obreLeccioInicial();
    void exportaCsv(ConvencioCsv convencio);
    // The windows beside this one answer the same keys for stepping, graphs, table and zoom.
    void comparteixTecles(QWidget *finestra);
    // Where the graphs or the table open the first time: where the user left them last (kept
    // under `clau` in the configuration when they are hidden), else clear of the run buttons and,
    // where the screen has room, of the objects on the plot; `dalt`: at the top, else at the
    // bottom.
    void situaAuxiliar(FinestraAuxiliar *f, const QString &clau, bool dalt);
    // Where the objects have been on the plot during the run so far, on the screen; empty
    // before a run.
    QRect zonaObjectes() const;
    QStringList descripcioLeccio() const;
    // The plot's picture from the axes' left end to the right edge, at the screen's density.
    QImage imatgeGrafica() const;
    // "Desa les gràfiques..." of the graphs window: PNG, or SVG by the name's suffix.
    void desaGrafiques();
    // What the worksheet says: the title, the date, the parameters and the lesson's notes.
    FullTreball fullTreball() const;

    QPointer<FrmSplash> m_splash;
    QPointer<FrmAbout> m_about;
    bool m_disposat = false;
    // The frame the levels were last decided with, and whether the window manager has had its
    // time to frame the window (without one, a frame of nothing is then the frame).
    QMargins m_marc;
    bool m_marcEstable = false;
    QString m_leccio; // the lesson file last opened or saved: where "Desa" writes
    Leccio m_leccioDesada; // what the lesson file holds, to tell a change
    QString m_leccioInicial;
    QByteArray m_leccioInicialNativa;
    bool m_alumneSessio = false; // the command line asked for student mode
    QString m_fitxerProfessor; // the file a lesson in student mode was opened from
    QString m_titolFull; // the lesson's name, file or built-in, for the worksheet's title
    QString m_notesTitol, m_notesText; // the teacher's notes of the lesson
    // What the lesson chose for the graphs: each graph's axes, and the length of the run a sketch
    // is drawn over. The graphs window shows them and tells the window when the student changes
    // them.
    std::array<std::pair<Eix, Eix>, 6> m_eixosGrafiques = eixosGrafiquesPerDefecte;
    std::optional<double> m_duradaEsbos;
    // Makes a part of the trace's pictures while the run waits, on its own timer.
    void preparaTraca();
    QTimer *m_prepara = nullptr;
    bool m_notablesMostrats = false; // the notable points are marked on the plot
    QLabel *m_sonda = nullptr; // the probe's label, made on first use
    std::vector<QLabel *> m_pins; // the probe's pinned labels
    FinestraGrafiques *m_grafiques = nullptr; // made on first use, owned by the window
    FinestraTaula *m_taula = nullptr;
    QWidget *m_ajuda = nullptr;
    // The challenge on the window, its set-up, its attempts and where they stand.
    PartidaRepte m_partida;
    FinestraRepte *m_finestraRepte = nullptr;
    // The teacher's dialog left with a cancel (or after a refusal), kept with what was typed in
    // it for as long as the set-up it was opened on stays the same.
    DialegRepte *m_dialegRepte = nullptr;
    QByteArray m_leccioDialeg; // the set-up it was opened on, as a lesson file writes it
    CapaDiana *m_capaDiana = nullptr;
};
