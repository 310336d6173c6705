#include "shell/DocumentTransfer.h"

#include "binding/FatalError.h"
#include "binding/UserCalls.h"
#include "platform/files/Archive.h"

#include <string>

namespace shell {

void DocumentTransfer::serialise(platform::Archive& archive)
{
    s_storing = archive.isStoring() ? 1 : 0;
    s_archive = &archive;
    binding::callSerial(&s_storing);
    // The archive dies with the save or load; a transfer after this point is
    // a misuse, not a write into freed memory.
    s_archive = nullptr;
}

void DocumentTransfer::transfer(const char* routine, void* buffer, int64_t n)
{
    if (!s_archive)
        binding::fatalApiError(std::string(routine) + " - called outside a document save or load");
    if (n < 0)
        binding::fatalApiError(std::string(routine) + " - negative count", { binding::namedValue("count", int(n)) });
    if (s_storing)
        s_archive->write(buffer, n);
    else
        s_archive->read(buffer, n);
}

} // namespace shell
