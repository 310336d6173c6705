#pragma once

#include <QString>

class QSaveFile;

namespace platform {

// Finishes a QSaveFile: the temporary file replaces the target only when all
// that was written reached the disk. On failure the temporary file is
// dropped, the target stays as it was, and `reason` says why.
bool commitSaveFile(QSaveFile& file, QString& reason);

} // namespace platform
