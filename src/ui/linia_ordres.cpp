// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
#include "ui/linia_ordres.h"

#include "toolkit/missatge.h"
#include "velotrax/versio.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char *const llicencia
    = "Llicència GPLv3+: GNU GPL versió 3 o posterior <https://gnu.org/licenses/gpl.html>.\n"
      "Això és programari lliure: el podeu modificar i redistribuir.\n"
      "No hi ha CAP GARANTIA, en la mesura que ho permeti la llei.\n";

// Converts to the locale's 8-bit encoding and flushes at once, so the help or version text is
// fully out before main returns `codi`.
void escriu(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

std::optional<LiniaOrdres> llegeixLiniaOrdres(int &argc, char **argv, int &codi)
{
    // The usual start, with no argument or a lesson's name (for students or not), needs no
    // parser: an application object made and destroyed here would cost the start-up time.
    const auto fitxer = [](const char *a) {
        // An argument counts as a lesson name when it is not empty and does not start with '-'; ""
        // or "-x" therefore falls through to the parser, which reports it.
        return a[0] != '-' && a[0] != '\0';
    };
    // The fast path takes student mode only in the exact form `--alumne FITXER`; `FITXER --alumne`
    // and `--alumne=FITXER` go through the parser instead.
    const bool perAlumne = argc == 3 && std::strcmp(argv[1], "--alumne") == 0 && fitxer(argv[2]);
    if (argc == 1 || (argc == 2 && fitxer(argv[1])) || perAlumne) {
        LiniaOrdres l;
        if (argc >= 2) {
            // In both fast forms the lesson is the last argument: argv[1] when argc is 2, argv[2]
            // when argc is 3.
            l.fitxerNatiu = QByteArray(argv[argc - 1]);
            l.fitxer = QFile::decodeName(l.fitxerNatiu);
        }
        l.alumne = perAlumne;
        return l;
    }
    // This core object lives only until the function returns, so it is gone before creaAplicacio
    // builds the QApplication.
    QCoreApplication nucli(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velotrax"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(versioVelotrax));
    carregaTraduccions();

    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Velotrax: cinemàtica en dues dimensions. Anima un o dos objectes en un "
                       "pla vertical i en dibuixa els vectors posició, velocitat i acceleració.\n"
                       "Programari lliure sota la GNU GPL, versió 3 o posterior."));
    const QCommandLineOption ajuda({ QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Mostra aquesta ajuda i surt."));
    const QCommandLineOption versio({ QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Mostra la versió del programa i surt."));
    const QCommandLineOption alumne(QStringLiteral("alumne"),
        QStringLiteral("Obre la lliçó FITXER per a l'alumnat: mentre el seu repte és obert no es "
                       "pot treure ni canviar, i «Desa» no escriu sobre FITXER (en desa una "
                       "còpia). És una ajuda per a la classe, no un pany: una lliçó és text que "
                       "es pot editar."));
    p.addOption(ajuda);
    p.addOption(versio);
    p.addOption(alumne);
    p.addPositionalArgument(QStringLiteral("FITXER"),
        QStringLiteral("Lliçó de Velotrax (.vtx) que s'obre en començar."),
        QStringLiteral("[FITXER]"));

    // parse, unlike process, never ends the program itself, so every error below is reported in
    // the same format with exit code 1.
    if (!p.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "velotrax: %s\nProveu «velotrax --help» per a més informació.\n",
            p.errorText().toLocal8Bit().constData());
        codi = 1;
        return std::nullopt;
    }
    if (p.isSet(ajuda)) {
        // The usage line names the program, not the path it was started from.
        QString text = p.helpText();
        // The program path, or an empty string when there is no argument 0. For example, a usage
        // line starting "/usr/bin/velotrax [options]" becomes "velotrax [options]".
        const QString cami = QCoreApplication::arguments().value(0);
        // The contains check keeps indexOf from returning -1 into replace. Only the first
        // occurrence is replaced.
        if (!cami.isEmpty() && text.contains(cami))
            text.replace(text.indexOf(cami), cami.size(), QStringLiteral("velotrax"));
        escriu(text);
        codi = 0;
        return std::nullopt;
    }
    if (p.isSet(versio)) {
        escriu(QStringLiteral("Velotrax %1\n").arg(QString::fromLatin1(versioVelotrax)));
        escriu(QString::fromUtf8(llicencia));
        codi = 0;
        return std::nullopt;
    }
    const QStringList posicionals = p.positionalArguments();
    // For example, "velotrax a.vtx b.vtx" ends here with code 1.
    if (posicionals.size() > 1) {
        std::fprintf(stderr,
            "velotrax: s'esperava com a molt un fitxer\nProveu «velotrax --help» per a més "
            "informació.\n");
        codi = 1;
        return std::nullopt;
    }
    // "--alumne" without a lesson is refused here, because student mode is tied to the lesson that
    // is opened.
    if (p.isSet(alumne) && posicionals.isEmpty()) {
        std::fprintf(stderr,
            "velotrax: l'opció --alumne demana una lliçó\nProveu «velotrax --help» per a més "
            "informació.\n");
        codi = 1;
        return std::nullopt;
    }
    LiniaOrdres l;
    l.fitxer = posicionals.value(0);
    l.alumne = p.isSet(alumne);
    // The argument's own bytes, found again among the arguments.
    for (int n = 1; n < argc && !l.fitxer.isEmpty(); ++n)
        if (QFile::decodeName(QByteArray(argv[n])) == l.fitxer)
            l.fitxerNatiu = QByteArray(argv[n]);
    return l;
}

namespace {

// g_arrencant is true only while creaAplicacio constructs the QApplication. g_anterior is the
// handler that was replaced, and g_retinguts holds non-fatal messages in arrival order until they
// are replayed.
bool g_arrencant = false;
QtMessageHandler g_anterior = nullptr;
QList<std::pair<QtMsgType, QString>> g_retinguts;

// While the application object is being made, Qt's messages are held back; a fatal one
// (no display, no platform) becomes one line in Catalan and exit code 1.
void missatgesArrencada(QtMsgType tipus, const QMessageLogContext &context, const QString &text)
{
    if (!g_arrencant) {
        // Outside start-up, every message goes to the handler that was there before.
        g_anterior(tipus, context, text);
        return;
    }
    if (tipus == QtFatalMsg) {
        std::fputs("velotrax: no es pot obrir cap pantalla (cal un entorn gràfic)\n", stderr);
        std::fflush(stderr);
        // _Exit runs no atexit handlers or destructors, and any held messages are never printed.
        std::_Exit(1);
    }
    g_retinguts.append({ tipus, text });
}

} // namespace

QApplication *creaAplicacio(int &argc, char **argv)
{
    g_arrencant = true;
    // The handler is installed before the constructor runs, so messages raised during construction
    // are caught.
    g_anterior = qInstallMessageHandler(missatgesArrencada);
    auto *app = new QApplication(argc, argv);
    g_arrencant = false;
    for (const auto &[tipus, text] : std::as_const(g_retinguts))
        g_anterior(tipus, QMessageLogContext(), text);
    g_retinguts.clear();
    return app;
}
