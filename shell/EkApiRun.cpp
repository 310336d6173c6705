// Start-up and shut-down of the whole application.
#include "shell/EkApiRun.h"
#include "api/ekapi_routines.h"
#include "binding/OutOfMemory.h"
#include "binding/UserCalls.h"
#include "platform/automation/RunMode.h"
#include "platform/automation/Transcript.h"
#include "platform/diagnostics/ExitStatus.h"
#include "platform/diagnostics/Logging.h"
#include "platform/diagnostics/QtMessageFilter.h"
#include "platform/files/RegularFile.h"
#include "platform/text/VisibleText.h"
#include "shell/CommandIds.h"
#include "shell/EkAPIApp.h"
#include "shell/EkAPIView.h"
#include "shell/FloatingPointTraps.h"
#include "shell/MainFrm.h"
#include "shell/ScriptRunner.h"
#include "shell/WithoutDisplay.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QIcon>

#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

using platform::RunMode;
using platform::Transcript;
using shell::CEkAPIApp;

struct Options {
    QString document;
    QString printDocument;
    QString script;
    QString transcript;
    bool transcriptWanted = false;
};

using platform::kExitFailure;
using platform::kExitScriptFailed;
using platform::kExitSuccess;

// Far more than any script a person writes; a file beyond it is no script.
constexpr qint64 kLargestScript = 1 << 20;

// Parses the command line; on --help, --version or a mistake it has printed
// what is needed and `exitCode` holds the status.
std::optional<Options> parseCommandLine(const QApplication& app, int& exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("EkAPI: a window, menus, dialogs and graphics for a FORTRAN user program."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("document"), QStringLiteral("A document file (.eka) to open."),
                                 QStringLiteral("[document]"));
    const QCommandLineOption print(
        { QStringLiteral("p"), QStringLiteral("print") },
        QStringLiteral("Print the document to a PDF file beside it (its name with .pdf), then exit."),
        QStringLiteral("document"));
    const QCommandLineOption script(QStringLiteral("script"),
                                    QStringLiteral("Run the commands of a script file, then exit."),
                                    QStringLiteral("file"));
    const QCommandLineOption transcript(
        QStringLiteral("transcript"),
        QStringLiteral("Write the transcript of the run to a file (default with --script: standard output)."),
        QStringLiteral("file"));
    parser.addOptions({ print, script, transcript });
    if (!parser.parse(app.arguments())) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(platform::shownText(parser.errorText())));
        exitCode = kExitFailure;
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qPrintable(parser.helpText()));
        exitCode = kExitSuccess;
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("EkAPI %s\n", EKAPI_VERSION);
        exitCode = kExitSuccess;
        return std::nullopt;
    }
    if (parser.positionalArguments().size() > 1) {
        qCWarning(platform::lcRun, "only one document can be opened");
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

// The text of a script file: only a regular file (a device could be read
// without end, a pipe would wait for a writer) of at most kLargestScript bytes.
std::optional<QByteArray> readScript(const QString& path)
{
    QFile file;
    QString error;
    switch (platform::openRegularFile(file, path, error)) {
    case platform::RegularFileOpen::NotRegular:
        qCWarning(platform::lcRun, "the script %s is not a regular file", qUtf8Printable(platform::shownText(path)));
        return std::nullopt;
    case platform::RegularFileOpen::Failed:
        qCWarning(platform::lcRun, "cannot read the script %s: %s", qUtf8Printable(platform::shownText(path)),
                  qUtf8Printable(error));
        return std::nullopt;
    case platform::RegularFileOpen::Opened: break;
    }
    QByteArray bytes = file.read(kLargestScript + 1);
    if (bytes.size() > kLargestScript) {
        qCWarning(platform::lcRun, "the script %s is larger than %lld bytes", qUtf8Printable(platform::shownText(path)),
                  static_cast<long long>(kLargestScript));
        return std::nullopt;
    }
    return bytes;
}

std::unique_ptr<shell::ScriptRunner> loadScript(CEkAPIApp& app, const QString& path, bool& ok)
{
    ok = false;
    const std::optional<QByteArray> text = readScript(path);
    if (!text)
        return nullptr;
    QString error;
    int errorLine = 0;
    const auto lines = shell::parseScript(QString::fromUtf8(*text), &error, &errorLine);
    if (!lines) {
        Transcript::instance().record(QStringLiteral("error %1 %2").arg(errorLine).arg(Transcript::quoted(error)));
        return nullptr;
    }
    ok = true;
    return std::make_unique<shell::ScriptRunner>(app, *lines);
}

// The transcript would overwrite the script before it is read: the same
// file, also under another name or through a link.
bool isSameFile(const QString& a, const QString& b)
{
    struct stat first {
    }, second {};
    return stat(QFile::encodeName(a).constData(), &first) == 0 && stat(QFile::encodeName(b).constData(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Nobody can reach a window on a platform that shows nothing, and no script
// drives the run: once started up, the run says so and ends through File
// Exit, with a failing status, instead of waiting for ever.
void endOnceStartedUp(CEkAPIApp& app)
{
    QObject::connect(
        app.view(), &shell::CEkAPIView::startedUp, &app,
        [&app] {
            RunMode::instance().reportUnattended(
                QStringLiteral(
                    "nobody can use the window on the \"%1\" platform, and no script drives the run: it ends")
                    .arg(QGuiApplication::platformName()));
            app.onCommand(cmd::AppExit);
        },
        Qt::QueuedConnection);
}

QString pdfBeside(const QString& document)
{
    const QFileInfo info(document);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf");
}

// Loads the document and prints it beside itself. Nobody is there to answer
// a box: problems go to standard error.
int printFromCommandLine(CEkAPIApp& app, const QString& document)
{
    RunMode::instance().setUnattended(true);
    if (!app.initInstance(document))
        return app.exitInstance(kExitFailure);
    const QString pdf = pdfBeside(document);
    const QString problem = app.printToFile(pdf);
    if (!problem.isEmpty())
        qCWarning(platform::lcRun, "cannot print to %s: %s", qUtf8Printable(platform::shownText(pdf)),
                  qUtf8Printable(problem));
    return app.exitInstance(problem.isEmpty() ? kExitSuccess : kExitFailure);
}

// A run whose transcript could not be written, or that told of a problem on
// standard error because nobody could see a box, has not gone as it should.
int withProblemsNoticed(int status)
{
    if (status == 0 && (Transcript::instance().failed() || RunMode::instance().reportedUnattended()))
        return kExitFailure;
    return status;
}

// Each user program is a program of its own on the desktop, known by the
// name of its executable: its settings (the recent-file list) are kept under
// that name (~/.config/NAME/NAME.conf), and its window takes the desktop
// entry and icon of that name where it has them.
void identifyAsTheUserProgram()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QApplication::setOrganizationName(name);
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(QStringLiteral(EKAPI_VERSION));
    QGuiApplication::setDesktopFileName(name);
    QApplication::setWindowIcon(QIcon::fromTheme(name));
}

} // namespace

int runEkApi(int argc, char** argv, const UserProgram& program)
{
    // A write beyond the file-size limit must fail like any other write, so
    // that the error is reported and the work is not lost with the process.
    std::signal(SIGXFSZ, SIG_IGN);
    binding::keepMemoryForReports();
    binding::endUncaughtOutOfMemoryWith(api::kOutOfMemory);
    platform::installQtMessageFilter();
    if (!shell::choosePlatformWithoutDisplay(argc, argv))
        return kExitFailure;
    QApplication application(argc, argv);
    identifyAsTheUserProgram();
    shell::trapFloatingPointExceptionsAsAsked();

    int exitCode = kExitSuccess;
    const std::optional<Options> options = parseCommandLine(application, exitCode);
    if (!options)
        return exitCode;

    if (!options->script.isEmpty() && !options->transcript.isEmpty()
        && isSameFile(options->script, options->transcript)) {
        qCWarning(platform::lcRun, "the transcript %s is the script itself: writing it would destroy the script",
                  qUtf8Printable(platform::shownText(options->transcript)));
        return kExitScriptFailed;
    }
    if (options->transcriptWanted && !Transcript::instance().open(options->transcript)) {
        qCWarning(platform::lcRun, "cannot write the transcript %s",
                  qUtf8Printable(platform::shownText(options->transcript)));
        return kExitFailure;
    }
    RunMode::instance().setScripted(!options->script.isEmpty());
    binding::setUserProgram(program);

    CEkAPIApp app;
    // Printing from the command line: load, print, exit; the window is never shown.
    if (!options->printDocument.isEmpty())
        return withProblemsNoticed(printFromCommandLine(app, options->printDocument));

    std::unique_ptr<shell::ScriptRunner> runner;
    if (!options->script.isEmpty()) {
        bool ok = false;
        runner = loadScript(app, options->script, ok);
        if (!ok)
            return kExitScriptFailed;
        // Started before the start-up document: a locator in EKNEWDOC takes
        // the script's lines too.
        runner->start();
    }
    if (!app.initInstance(options->document))
        return withProblemsNoticed(app.exitInstance(kExitFailure));
    if (RunMode::instance().unattended())
        endOnceStartedUp(app);
    app.showMainWindow();
    int status = QApplication::exec();
    // From here on nobody answers in a person's place.
    RunMode::instance().setScriptOver(true);
    status = app.exitInstance(status);
    if (runner) {
        runner->reportUnusedAnswers();
        if (runner->failed())
            status = kExitScriptFailed;
    }
    return withProblemsNoticed(status);
}
