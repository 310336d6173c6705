#pragma once

#include <cstdint>

class QIODevice;

namespace platform {

// Raw bytes to or from a document file. An archive either stores or loads;
// it never converts what it moves.
class Archive {
public:
    Archive(QIODevice& device, bool storing)
        : m_device(device)
        , m_storing(storing)
    {
    }

    bool isStoring() const { return m_storing; }

    // Writes n bytes; false when the device refused them.
    bool write(const void* data, int64_t n);
    // Reads up to n bytes and returns how many arrived.
    int64_t read(void* data, int64_t n);

    // Bytes a load asked for but the file no longer held.
    int64_t shortfall() const { return m_shortfall; }
    bool failed() const { return m_failed; }

private:
    QIODevice& m_device;
    bool m_storing;
    bool m_failed = false;
    int64_t m_shortfall = 0;
};

} // namespace platform
