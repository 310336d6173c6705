#pragma once

#include <cstdint>

namespace platform {
class Archive;
}

namespace shell {

// The save or load in progress, as the transfer routines see it: they write
// while the document is stored and read while it is loaded, so one EKSERIAL
// serves both directions.
class DocumentTransfer {
public:
    // Runs EKSERIAL with the archive as the current one.
    static void serialise(platform::Archive& archive);

    // Moves n bytes between the buffer and the current archive. `routine`
    // names the caller in the fatal message for a call outside a save or
    // load, or with a negative count.
    static void transfer(const char* routine, void* buffer, int64_t n);

private:
    static inline int s_storing = 0;
    static inline platform::Archive* s_archive = nullptr;
};

} // namespace shell
