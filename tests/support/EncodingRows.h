#pragma once

// Texts as a user program hands them in, with what they must read as. The
// shell's and the kernel's tests run the same rows through menus, message
// boxes, the string dialog and ektext.

#include <string>
#include <vector>

struct EncodingRow {
    const char* name;
    std::string bytes;    // as the user program passes them
    std::string expected; // the text they stand for, in UTF-8
    // The same text in the other encoding; empty when both are the same bytes.
    std::string otherEncoding;
};

inline const std::vector<EncodingRow>& encodingRows()
{
    static const std::vector<EncodingRow> rows = {
        { "ASCII", "Plain text 42", "Plain text 42", "" },
        { "UTF-8", "caf\xc3\xa9 \xe2\x82\xac\xe2\x80\x93", "caf\u00e9 \u20ac\u2013", "caf\xe9 \x80\x96" },
        { "bytes 0x80 to 0x9F",
          "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8d\x8e\x8f"
          "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9a\x9b\x9c\x9d\x9e\x9f",
          "\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u008d\u017d\u008f"
          "\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u009d\u017e\u0178",
          "\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u008d\u017d\u008f"
          "\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u009d\u017e\u0178" },
        { "byte 0xE9", "caf\xe9", "caf\u00e9", "caf\xc3\xa9" },
    };
    return rows;
}
