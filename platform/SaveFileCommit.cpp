#include "platform/SaveFileCommit.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace platform {

bool commitSaveFile(QSaveFile& file, QString& reason)
{
    // Flushing on our own catches a buffered write that the disk took only in
    // part (a full disk, the file-size limit): commit() alone lets that pass
    // and renames the cut-off file over the old one. Qt loses the system's
    // reason on the way, so it is read from errno right after the write.
    errno = 0;
    if (!file.flush()) {
        reason = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace platform
