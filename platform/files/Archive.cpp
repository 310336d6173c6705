/*
 * Moves raw bytes between a caller's buffer and the device; a short write marks the archive
 * failed, and bytes a read could not supply add to its shortfall.
 */
#include "platform/files/Archive.h"

#include <QIODevice>

namespace platform {

bool Archive::write(const void* data, int64_t n)
{
    if (n <= 0)
        return true;
    const qint64 written = m_device.write(static_cast<const char*>(data), n);
    if (written != n)
        m_failed = true;
    return written == n;
}

int64_t Archive::read(void* data, int64_t n)
{
    if (n <= 0)
        return 0;
    const qint64 got = m_device.read(static_cast<char*>(data), n);
    // A read error (-1) counts as zero bytes, so all n are added to the shortfall.
    const int64_t arrived = got < 0 ? 0 : got;
    m_shortfall += n - arrived;
    return arrived;
}

} // namespace platform
