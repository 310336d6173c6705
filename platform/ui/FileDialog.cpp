/*
 * Asks for a file to open or save, either through a Qt file dialog or, in scripted and unattended
 * runs, from the queued answers. chooseScripted checks each file answer as the dialog would: an
 * open answer must exist; a save answer must be a name in an existing folder, gets the default
 * suffix, and asks before replacing a file. Any problem makes it go on to the next answer.
 */
#include "platform/ui/FileDialog.h"

#include "platform/automation/AnswerQueue.h"
#include "platform/automation/RunMode.h"
#include "platform/automation/ScriptDriver.h"
#include "platform/automation/Transcript.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxCodes.h"
#include "platform/ui/ModalRun.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

namespace {

// The suffix is added only when the path has none: "out" with "svg" gives "out.svg", while
// "out.txt", or an empty suffix, leaves the path as it is.
QString withDefaultSuffix(const QString& path, const QString& suffix)
{
    if (suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}

// Why a scripted answer cannot be taken, or an empty text when it can. The
// path is as the script gave it, before it was made absolute.
QString problemWith(const QString& givenPath, const QString& path, const FileDialogRequest& request)
{
    const QFileInfo info(path);
    if (!request.save && !info.isFile())
        return QStringLiteral("%1\nFile not found.\nCheck the file name and try again.").arg(path);
    if (request.save && !isFileName(givenPath))
        return QStringLiteral("%1\nThis is not a valid file name.").arg(givenPath);
    if (request.save && !info.absoluteDir().exists())
        return QStringLiteral("%1\nPath does not exist.\nCheck the path and try again.").arg(path);
    return {};
}

bool confirmReplace(QWidget* owner, const QString& path, const QString& title)
{
    const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(path);
    const MessageBoxCodes codes { box::YesNo, box::Exclamation, 2 };
    const int pressed = messageBox(owner, title, question, codes);
    // A box a person would see gets its line, like the user program's own.
    recordMessageBox(codes, question, pressed);
    return pressed == id::Yes;
}

std::optional<QString> chooseScripted(QWidget* owner, const FileDialogRequest& request)
{
    // A wrong answer is reported or refused, and the loop takes the next one, so a script can
    // follow a refused answer with a good one; a cancel answer ends the request at once.
    while (std::optional<ScriptAnswer> answer = AnswerQueue::instance().take()) {
        if (answer->kind == ScriptAnswer::Kind::Cancel)
            return std::nullopt;
        if (answer->kind != ScriptAnswer::Kind::File) {
            platform::reportScriptError(
                answer->line,
                QStringLiteral("the file dialog \"%1\" takes answer file \"PATH\" or answer cancel")
                    .arg(request.title));
            continue;
        }
        QString path = QFileInfo(answer->text).absoluteFilePath();
        if (request.save)
            path = withDefaultSuffix(path, request.defaultSuffix);
        if (const QString problem = problemWith(answer->text, path, request); !problem.isEmpty()) {
            refuseEntry(owner, problem);
            continue;
        }
        // Declining the replace question does not cancel; the loop goes on to the next queued
        // answer.
        if (request.save && request.confirmOverwrite && QFileInfo::exists(path)
            && !confirmReplace(owner, path, request.title))
            continue;
        return path;
    }
    // Reached only when the queue is empty: the transcript gets an unanswered line and,
    // unattended, the run is told that the dialog was cancelled, with no path returned.
    Transcript::instance().record(QStringLiteral("unanswered ") + Transcript::quoted(request.title));
    if (RunMode::instance().unattended())
        RunMode::instance().reportUnattended(
            QStringLiteral("nobody can answer \"%1\": it was cancelled").arg(request.title));
    return std::nullopt;
}

std::optional<QString> chooseInteractively(QWidget* owner, const FileDialogRequest& request)
{
    QFileDialog dialog(owner, request.title, dialogStartFolder(request.initialDirectory));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    // An accepted dialog with no selection still counts as cancelled, so constFirst below never
    // reads an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

bool isFileName(const QString& path)
{
    // Both '/' and the native separator count, so a path ending in either is a folder, not a file
    // name; a name of blanks only is refused as well.
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QDir::separator()))
        return false;
    return !QFileInfo(path).fileName().trimmed().isEmpty();
}

QString dialogStartFolder(const QString& initialDirectory)
{
    // A start folder that is empty, missing or not a folder falls back to the current working
    // folder.
    if (!initialDirectory.isEmpty() && QFileInfo(initialDirectory).isDir())
        return QFileInfo(initialDirectory).absoluteFilePath();
    return QDir::currentPath();
}

std::optional<QString> chooseFile(QWidget* owner, const FileDialogRequest& request)
{
    // Unattended, no answer is queued: the request is cancelled at once.
    if (RunMode::instance().scripted() || RunMode::instance().unattended())
        return chooseScripted(owner, request);
    return chooseInteractively(owner, request);
}

} // namespace platform
