#include "platform/CallStack.h"

#include <dlfcn.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <link.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

namespace {

constexpr int kDeepestStack = 128;

// An address in EkAPI's own code.
Dwarf_Addr ownAddress()
{
    return reinterpret_cast<Dwarf_Addr>(&currentCallStack);
}

// The dynamic linker names every shared library it loaded; the program
// itself has an empty name.
bool ekapiIsSharedLibrary()
{
    Dl_info info;
    link_map* map = nullptr;
    if (!dladdr1(reinterpret_cast<void*>(ownAddress()), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP))
        return false;
    return map && map->l_name && map->l_name[0] != '\0';
}

// Symbol tables and line tables through elfutils, from the files the process
// has mapped (and separately installed debug files).
class Symbolizer {
public:
    Symbolizer()
    {
        // The end of a process is no time to fetch debug information over
        // the network.
        unsetenv("DEBUGINFOD_URLS");
        m_dwfl = dwfl_begin(&m_callbacks);
        if (!m_dwfl)
            return;
        if (dwfl_linux_proc_report(m_dwfl, getpid()) != 0 || dwfl_report_end(m_dwfl, nullptr, nullptr) != 0) {
            dwfl_end(m_dwfl);
            m_dwfl = nullptr;
            return;
        }
        if (ekapiIsSharedLibrary())
            m_ekapiLibrary = dwfl_addrmodule(m_dwfl, ownAddress());
    }
    ~Symbolizer()
    {
        if (m_dwfl)
            dwfl_end(m_dwfl);
    }
    Symbolizer(const Symbolizer&) = delete;
    Symbolizer& operator=(const Symbolizer&) = delete;

    StackFrame frameAt(Dwarf_Addr address) const
    {
        StackFrame frame;
        Dwfl_Module* module = m_dwfl ? dwfl_addrmodule(m_dwfl, address) : nullptr;
        if (!module)
            return frame;
        frame.inEkApiLibrary = module == m_ekapiLibrary;
        if (const char* name = dwfl_module_addrname(module, address))
            frame.symbol = name;
        if (Dwfl_Line* line = dwfl_module_getsrc(module, address)) {
            int lineNumber = 0;
            if (const char* file = dwfl_lineinfo(line, nullptr, &lineNumber, nullptr, nullptr, nullptr)) {
                frame.file = file;
                frame.line = lineNumber;
            }
        }
        return frame;
    }

private:
    char* m_debugInfoPath = nullptr;
    const Dwfl_Callbacks m_callbacks = { dwfl_linux_proc_find_elf, dwfl_standard_find_debuginfo, nullptr,
                                         &m_debugInfoPath };
    Dwfl* m_dwfl = nullptr;
    Dwfl_Module* m_ekapiLibrary = nullptr;
};

} // namespace

std::vector<StackFrame> currentCallStack()
{
    void* returnAddresses[kDeepestStack];
    const int depth = backtrace(returnAddresses, kDeepestStack);
    const Symbolizer symbolizer;
    std::vector<StackFrame> frames;
    // Entry 0 is this function.
    for (int i = 1; i < depth; ++i) {
        // A return address points after its call, perhaps already into the
        // next line: the call itself is one byte before.
        const auto call = reinterpret_cast<Dwarf_Addr>(returnAddresses[i]) - 1;
        frames.push_back(symbolizer.frameAt(call));
    }
    return frames;
}

} // namespace platform
