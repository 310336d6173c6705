#include "platform/diagnostics/CallStack.h"

#include <dlfcn.h>
#include <dwarf.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <link.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <cstdlib>
#include <tuple>
#include <utility>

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

// The program's entry point is in the program's own file, whatever is linked
// into it.
Dwarf_Addr programAddress()
{
    return getauxval(AT_ENTRY);
}

// The compilation unit that holds an address. gfortran writes an index of
// the addresses each unit covers (.debug_aranges), which the usual look-up
// reads; Flang writes none, so the units' own address ranges are searched.
struct UnitAt {
    Dwarf_Die* die = nullptr;
    Dwarf_Addr bias = 0;
};

UnitAt unitAt(Dwfl_Module* module, Dwarf_Addr address)
{
    UnitAt unit;
    // (Without the index, the look-up may answer with a unit that does not
    // hold the address.)
    unit.die = dwfl_module_addrdie(module, address, &unit.bias);
    if (unit.die && dwarf_haspc(unit.die, address - unit.bias) == 1)
        return unit;
    for (Dwarf_Die* die = dwfl_module_nextcu(module, nullptr, &unit.bias); die;
         die = dwfl_module_nextcu(module, die, &unit.bias)) {
        if (dwarf_haspc(die, address - unit.bias) == 1) {
            unit.die = die;
            return unit;
        }
    }
    return {};
}

bool isFortran(Dwarf_Die* unit)
{
    switch (dwarf_srclang(unit)) {
    case DW_LANG_Fortran77:
    case DW_LANG_Fortran90:
    case DW_LANG_Fortran95:
    case DW_LANG_Fortran03:
    case DW_LANG_Fortran08: return true;
    default: return false;
    }
}

// A routine's name as the linker would know it where the debug information
// gives one (a module procedure's), else as written.
std::string nameOf(Dwarf_Die* routine)
{
    Dwarf_Attribute attribute;
    if (const char* linkage = dwarf_formstring(dwarf_attr_integrate(routine, DW_AT_linkage_name, &attribute)))
        return linkage;
    const char* name = dwarf_diename(routine);
    return name ? name : "";
}

// The file and line where an inlined routine was called.
std::pair<std::string, int> callSiteOf(Dwarf_Die* inlined, Dwarf_Die* unit)
{
    Dwarf_Files* files = nullptr;
    Dwarf_Attribute attribute;
    Dwarf_Word file = 0, line = 0;
    if (dwarf_getsrcfiles(unit, &files, nullptr) != 0
        || dwarf_formudata(dwarf_attr(inlined, DW_AT_call_file, &attribute), &file) != 0
        || dwarf_formudata(dwarf_attr(inlined, DW_AT_call_line, &attribute), &line) != 0)
        return {};
    const char* name = dwarf_filesrc(files, file, nullptr, nullptr);
    return { name ? name : "", int(line) };
}

// An optimised program's routine may hold routines it called, inlined: each
// is a call of its own to the programmer. `frame` is the machine's frame,
// with the line of the address; the inlined routines come before it,
// innermost first, and it takes the line where the outermost was called.
void addInlinedCalls(Dwarf_Die* unit, Dwarf_Addr address, StackFrame frame, std::vector<StackFrame>& frames)
{
    Dwarf_Die* scopes = nullptr;
    const int found = dwarf_getscopes(unit, address, &scopes);
    // The scopes of the address include those of each inlined routine's
    // abstract definition; the innermost's own chain is the calls.
    Dwarf_Die innermost = found > 0 ? scopes[0] : Dwarf_Die {};
    std::free(scopes);
    scopes = nullptr;
    const int depth = found > 0 ? dwarf_getscopes_die(&innermost, &scopes) : 0;
    for (int i = 0; i < depth && dwarf_tag(&scopes[i]) != DW_TAG_subprogram; ++i) {
        if (dwarf_tag(&scopes[i]) != DW_TAG_inlined_subroutine)
            continue;
        StackFrame inlined = frame;
        inlined.symbol = nameOf(&scopes[i]);
        frames.push_back(inlined);
        std::tie(frame.file, frame.line) = callSiteOf(&scopes[i], unit);
    }
    std::free(scopes);
    frames.push_back(frame);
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
        m_program = dwfl_addrmodule(m_dwfl, programAddress());
    }
    ~Symbolizer()
    {
        if (m_dwfl)
            dwfl_end(m_dwfl);
    }
    Symbolizer(const Symbolizer&) = delete;
    Symbolizer& operator=(const Symbolizer&) = delete;

    // The frame at `address`, and before it those of the routines inlined
    // there.
    void addFramesAt(Dwarf_Addr address, std::vector<StackFrame>& frames) const
    {
        StackFrame frame;
        Dwfl_Module* module = m_dwfl ? dwfl_addrmodule(m_dwfl, address) : nullptr;
        if (!module) {
            frames.push_back(frame);
            return;
        }
        frame.where = module == m_ekapiLibrary ? FrameFile::EkApiLibrary
            : module == m_program              ? FrameFile::Program
                                               : FrameFile::OtherLibrary;
        if (const char* name = dwfl_module_addrname(module, address))
            frame.symbol = name;
        Dwarf_Addr bias = 0;
        frame.fileHasDebugInfo = dwfl_module_getdwarf(module, &bias) != nullptr;
        const UnitAt unit = frame.fileHasDebugInfo ? unitAt(module, address) : UnitAt {};
        if (!unit.die) {
            frames.push_back(frame);
            return;
        }
        if (Dwarf_Line* line = dwarf_getsrc_die(unit.die, address - unit.bias)) {
            const char* file = dwarf_linesrc(line, nullptr, nullptr);
            frame.file = file ? file : "";
            dwarf_lineno(line, &frame.line);
        }
        if (isFortran(unit.die))
            addInlinedCalls(unit.die, address - unit.bias, frame, frames);
        else
            frames.push_back(frame);
    }

private:
    char* m_debugInfoPath = nullptr;
    const Dwfl_Callbacks m_callbacks = { dwfl_linux_proc_find_elf, dwfl_standard_find_debuginfo, nullptr,
                                         &m_debugInfoPath };
    Dwfl* m_dwfl = nullptr;
    Dwfl_Module* m_ekapiLibrary = nullptr;
    Dwfl_Module* m_program = nullptr;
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
        symbolizer.addFramesAt(call, frames);
    }
    return frames;
}

} // namespace platform
