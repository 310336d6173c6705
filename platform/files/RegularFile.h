#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace platform {

enum class RegularFileOpen { Opened, NotRegular, Failed };

// Opens `path` for reading only when it is a regular file (or a link to one).
// A folder, a named pipe or a device is refused before anything is read, and
// without waiting for a pipe's writer. On Failed, `error` gets the system's
// reason.
RegularFileOpen openRegularFile(QFile& file, const QString& path, QString& error);
// The same for a path given as the file system's own bytes.
RegularFileOpen openRegularFile(QFile& file, const QByteArray& encodedPath, QString& error);

} // namespace platform
