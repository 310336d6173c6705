// Text in and out of the API follows one rule on every path: menus, message
// boxes and the string dialog, run by the C++ test user program.
#include "EncodingRows.h"
#include "ScriptedRun.h"
#include "TestProgram.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Turns each byte into a space and two lowercase hex digits, so "\xc3\xa9" gives " c3 e9". digits
// holds the space, the two digits and snprintf's NUL.
std::string hexOf(const std::string& bytes)
{
    std::string hex;
    for (unsigned char byte : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, " %02x", byte);
        hex += digits;
    }
    return hex;
}

TEST(Encodings, MenusMessageBoxesAndTheStringDialogReadOneRuleAndHandBackTheSameBytes)
{
    TempDir dir;
    const std::vector<EncodingRow>& rows = encodingRows();
    std::string script = "dump menus\n";
    // For each row, three OK answers are queued before item k of pulldown 1 is chosen. That is one
    // answer for each of the three windows checked per row below: two message boxes and the string
    // dialog.
    for (size_t k = 1; k <= rows.size(); ++k)
        script += "answer button OK\nanswer button OK\nanswer button OK\nmenu 1 " + std::to_string(k) + "\n";
    const ScriptedRun r = runScript(TEST_PROGRAM, "encodings", script, dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;

    for (size_t k = 1; k <= rows.size(); ++k) {
        const EncodingRow& row = rows[k - 1];
        SCOPED_TRACE(row.name);
        const std::string quoted = "\"" + row.expected + "\"";
        // Row k's item carries command id 33025 + k, so k = 1 gives 33026.
        const int commandId = 33000 + 25 + int(k);
        // The dumped item line holds the pulldown, the position, the command id, the text and a
        // value counting up from kFirstTextValue.
        EXPECT_TRUE(r.has("item 1 " + std::to_string(k) + " " + std::to_string(commandId) + " " + quoted + " "
                          + std::to_string(encodings::kFirstTextValue + int(k) - 1)))
            << r.text();
        EXPECT_TRUE(r.has("messagebox 2 2 1 " + quoted + " -> 5"));
        EXPECT_TRUE(r.has("dialog \"Type text\" \"Edit\" -> " + quoted));
        EXPECT_TRUE(r.has("messagebox 2 2 1 \"returned" + hexOf(row.bytes) + "\" -> 5"))
            << "an unchanged text comes back byte for byte";
    }
}

} // namespace
