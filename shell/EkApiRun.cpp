// Start-up and shut-down of the whole application.
#include "platform/Automation.h"
#include "shell/EkAPIApp.h"
#include "shell/MainFrm.h"
#include "shell/ScriptRunner.h"
#include "shell/UserCalls.h"
#include "shell/UserProgram.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>

namespace {

using platform::Automation;
using shell::CEkAPIApp;

struct Options {
    QString document;
    QString printDocument;
    QString script;
    QString transcript;
    bool transcriptWanted = false;
};

constexpr int kExitFailure = 1;
constexpr int kExitScriptFailed = 2;

// Parses the command line; on --help, --version or a mistake it has printed
// what is needed and `exitCode` holds the status.
std::optional<Options> parseCommandLine(const QApplication& app, int& exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("EkAPI: a window, menus, dialogs and graphics for a FORTRAN user program."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("document"), QStringLiteral("A document file (.eka) to open."), QStringLiteral("[document]"));
    const QCommandLineOption print({ QStringLiteral("p"), QStringLiteral("print") },
                                   QStringLiteral("Print the document to a PDF file beside it (its name with .pdf), then exit."),
                                   QStringLiteral("document"));
    const QCommandLineOption script(QStringLiteral("script"), QStringLiteral("Run the commands of a script file, then exit."),
                                    QStringLiteral("file"));
    const QCommandLineOption transcript(QStringLiteral("transcript"),
                                        QStringLiteral("Write the transcript of the run to a file (default with --script: standard output)."),
                                        QStringLiteral("file"));
    parser.addOptions({ print, script, transcript });
    if (!parser.parse(app.arguments())) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        exitCode = kExitFailure;
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qPrintable(parser.helpText()));
        exitCode = 0;
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("EkAPI %s\n", EKAPI_VERSION);
        exitCode = 0;
        return std::nullopt;
    }
    if (parser.positionalArguments().size() > 1) {
        std::fprintf(stderr, "EkAPI: only one document can be opened\n");
        exitCode = kExitFailure;
        return std::nullopt;
    }
    Options options;
    options.document = parser.positionalArguments().value(0);
    options.printDocument = parser.value(print);
    options.script = parser.value(script);
    options.transcript = parser.value(transcript);
    options.transcriptWanted = parser.isSet(transcript) || parser.isSet(script);
    return options;
}

std::unique_ptr<shell::ScriptRunner> loadScript(CEkAPIApp& app, const QString& path, bool& ok)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "EkAPI: cannot read the script %s\n", qPrintable(path));
        ok = false;
        return nullptr;
    }
    QString error;
    int errorLine = 0;
    const auto lines = shell::parseScript(QString::fromUtf8(file.readAll()), &error, &errorLine);
    if (!lines) {
        Automation::instance().record(QStringLiteral("error %1 %2").arg(errorLine).arg(Automation::quoted(error)));
        ok = false;
        return nullptr;
    }
    ok = true;
    return std::make_unique<shell::ScriptRunner>(app, *lines);
}

QString pdfBeside(const QString& document)
{
    const QFileInfo info(document);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf");
}

} // namespace

int runEkApi(int argc, char** argv, const UserProgram& program)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("EkAPI"));
    QApplication::setApplicationName(QStringLiteral("EkAPI"));
    QApplication::setApplicationVersion(QStringLiteral(EKAPI_VERSION));

    int exitCode = 0;
    const std::optional<Options> options = parseCommandLine(application, exitCode);
    if (!options)
        return exitCode;

    Automation& automation = Automation::instance();
    if (options->transcriptWanted && !automation.openTranscript(options->transcript)) {
        std::fprintf(stderr, "EkAPI: cannot write the transcript %s\n", qPrintable(options->transcript));
        return kExitFailure;
    }
    automation.setScripted(!options->script.isEmpty());
    shell::setUserProgram(program);

    CEkAPIApp app;
    // Printing from the command line: load, print, exit; the window is never shown.
    if (!options->printDocument.isEmpty()) {
        const bool printed = app.initInstance(options->printDocument) && app.printToPdf(pdfBeside(options->printDocument));
        return app.exitInstance(printed ? 0 : kExitFailure);
    }

    std::unique_ptr<shell::ScriptRunner> runner;
    if (!options->script.isEmpty()) {
        bool ok = false;
        runner = loadScript(app, options->script, ok);
        if (!ok)
            return kExitScriptFailed;
    }
    if (!app.initInstance(options->document))
        return app.exitInstance(kExitFailure);
    app.showMainWindow();
    if (runner)
        runner->start();
    const int status = QApplication::exec();
    const bool scriptFailed = runner && runner->failed();
    return app.exitInstance(scriptFailed ? kExitScriptFailed : status);
}
