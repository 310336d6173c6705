#include "binding/OutOfMemory.h"

#include "binding/FatalError.h"

#include <sys/mman.h>

#include <exception>
#include <new>

namespace binding {

namespace {

// Enough for the report's strings, its transcript line and the call stack's
// debug information: reading the line tables of a program that has EkAPI
// linked in statically needs more than 64 MB, and libdw asserts, not fails,
// when it gets no memory. Only address space is taken (it is never touched),
// so a run that never runs out costs nothing for it but under `ulimit -v`.
constexpr std::size_t kReportReserve = std::size_t(256) << 20;

void* g_reserve = nullptr;
const char* g_uncaughtMessage = nullptr;
std::terminate_handler g_previousTerminate = nullptr;

void releaseReserve()
{
    if (g_reserve)
        munmap(g_reserve, kReportReserve);
    g_reserve = nullptr;
}

[[noreturn]] void onTerminate()
{
    if (const std::exception_ptr pending = std::current_exception()) {
        try {
            std::rethrow_exception(pending);
        } catch (const std::bad_alloc&) {
            fatalOutOfMemory(g_uncaughtMessage);
        } catch (...) {
        }
    }
    (g_previousTerminate ? g_previousTerminate : std::abort)();
    std::abort();
}

} // namespace

void keepMemoryForReports()
{
    if (g_reserve)
        return;
    void* reserve = mmap(nullptr, kReportReserve, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    g_reserve = reserve == MAP_FAILED ? nullptr : reserve;
}

void fatalOutOfMemory(std::string_view message, const platform::RefusedCall& call)
{
    releaseReserve();
    fatalApiError(message, call);
}

void endUncaughtOutOfMemoryWith(const char* message)
{
    g_uncaughtMessage = message;
    const std::terminate_handler previous = std::set_terminate(onTerminate);
    if (previous != onTerminate)
        g_previousTerminate = previous;
}

} // namespace binding
