#include "platform/text/CodePages.h"

namespace platform {

// Windows-1252: Latin-1 except for 0x80..0x9F, which hold typographic
// characters; the five codes it leaves unassigned stand for themselves.
const CodePage& ansiCodePage()
{
    static const CodePage table = [] {
        CodePage codes {};
        for (int code = 0; code < 256; ++code)
            codes[code] = char32_t(code);
        const char32_t windowsRange[32] = {
            0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
            0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
        };
        for (int i = 0; i < 32; ++i)
            codes[0x80 + i] = windowsRange[i];
        return codes;
    }();
    return table;
}

} // namespace platform
