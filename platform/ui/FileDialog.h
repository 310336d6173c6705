#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace platform {

// What the standard open and save dialogs are asked for.
struct FileDialogRequest {
    bool save = false;
    QString title;
    QString initialDirectory;
    QString initialName;
    QString defaultSuffix; // without the dot; added to a name that has none
    QStringList filters;   // "Description (*.a *.b)", the first one selected
    bool confirmOverwrite = true;
};

// Runs the open or save dialog and returns the chosen absolute path, or
// nothing when it was cancelled. An open must name an existing file; a save
// must name a file in an existing folder and asks before replacing a file.
// In a scripted run the dialog takes `answer file "PATH"` from the queue (a
// refused path is noted in the transcript and the next answer gets its turn).
std::optional<QString> chooseFile(QWidget* owner, const FileDialogRequest& request);

// False for a name the save dialog refuses: empty once its blanks are
// trimmed, or naming a folder by ending in a folder separator.
bool isFileName(const QString& path);

// The folder a dialog opens in: the initial directory when it is a folder
// here, otherwise the working folder (a program may name folders of another
// system, such as "c:\MsDev\lib\").
QString dialogStartFolder(const QString& initialDirectory);

} // namespace platform
