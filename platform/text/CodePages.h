#pragma once

#include <array>

namespace platform {

// 8-bit code pages as Unicode tables, indexed by code. User programs hand us
// 8-bit text; which characters it stands for depends on the font it is drawn
// with: Windows ANSI for text fonts, the Wingdings or Symbol layout for
// symbol fonts.
using CodePage = std::array<char32_t, 256>;

const CodePage& ansiCodePage();
const CodePage& wingdingsCodePage();
const CodePage& symbolCodePage();

} // namespace platform
