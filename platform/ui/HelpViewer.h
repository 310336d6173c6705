#pragma once

#include <QString>

class QWidget;

namespace platform {

// Help files on this desktop are HTML. A name ending in .HLP that does not
// exist is looked for with .html or .htm beside it, in either letter case.
// A plain file name not found in the working folder is looked for beside the
// executable, then in ../share/ekapi from there. Returns the file to show,
// or an empty text when there is none.
QString resolveHelpFile(const QString& name);

// Shows the help file at its contents in the help window, which stays open
// beside the main window. Returns false when the file cannot be found.
bool showHelpContents(QWidget* owner, const QString& name);

// The help window if one was opened, for inspection.
QWidget* helpWindow();

} // namespace platform
