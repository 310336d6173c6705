// A user program in C++ for the shell's tests. EKAPI_TEST_SCENARIO picks
// what its entry routines do; every scenario is small enough to read whole.
#include "EncodingRows.h"
#include "TestProgram.h"
#include "api/ekapi.h"
#include "shell/EkApiRun.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Read again on every call, so each entry routine follows the variable as it stands; an unset
// variable gives an empty name, which matches no scenario.
std::string scenario()
{
    const char* name = std::getenv("EKAPI_TEST_SCENARIO");
    return name ? name : "";
}

void say(const std::string& text)
{
    // These three values show up in the transcript as "messagebox 2 2 1" before the text.
    int type = 2, icon = 2, def = 1;
    ekmessagebox(text.c_str(), &type, &icon, &def);
}

void addItem(int pulldown, const TestMenuItem& item)
{
    const int value = item.value;
    ekaddmenuitem(&pulldown, item.label, &value);
}

void addPopupItem(const TestMenuItem& item)
{
    const int value = item.value;
    ekaddpopupitem(item.label, &value);
}

void buildMenus()
{
    const int alpha = ekaddpulldown(menus::kAlpha);
    const int beta = ekaddpulldown(menus::kBeta);
    addItem(alpha, menus::kShowPopup);
    addItem(alpha, menus::kAlphaSeparator);
    addItem(alpha, menus::kClearAlpha);
    addItem(beta, menus::kRemoveAll);
    addItem(beta, menus::kBetaSeparator);
    addItem(beta, menus::kBeta2);
    addItem(beta, menus::kLowerCaseSeparator);
    addPopupItem(menus::kPopupItem);
    addPopupItem(menus::kPopupSeparator);
}

void pickMenusItem(int value)
{
    if (value == menus::kShowPopup.value) {
        ekdisplaypopup();
        say("popup closed");
    } else if (value == menus::kClearAlpha.value) {
        // The literal 1 is passed here instead of the handle ekaddpulldown returned in buildMenus.
        const int alpha = 1;
        ekclearpulldown(&alpha);
        addItem(alpha, menus::kFresh);
    } else if (value == menus::kRemoveAll.value) {
        // A new pulldown is added right after the removal, so the menu bar is not left empty.
        ekremoveallpulldowns();
        addItem(ekaddpulldown(menus::kAgain), menus::kOnly);
    }
}

// One item for each text of the encoding rows, its label the text itself.
void buildTextsMenu()
{
    // The loop calls ekaddmenuitem with a pointer to `texts`, which is why the handle is kept in a
    // variable and not passed inline.
    const int texts = ekaddpulldown("Texts");
    for (size_t row = 0; row < encodingRows().size(); ++row) {
        // Row k gets kFirstTextValue + k, so row 2 is 503, and menu maps the value back to the row
        // by subtracting.
        const int value = encodings::kFirstTextValue + int(row);
        ekaddmenuitem(&texts, encodingRows()[row].bytes.c_str(), &value);
    }
}

// Shows the text in a message box, offers it in the string dialog, and shows
// the bytes that came back, in hexadecimal.
void showAndEditText(const std::string& text)
{
    say(text);
    char buffer[80];
    // snprintf cuts a longer text to 79 bytes and always ends it with a NUL, so the dialog gets a
    // terminated string that fits.
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    int length = int(sizeof buffer);
    ekstringdlg("Edit", buffer, &length);
    // All 80 bytes are read back, not up to the first NUL, so only trailing spaces are dropped;
    // NULs and other bytes after the text stay in the dump.
    std::string returned(buffer, sizeof buffer);
    // If every byte is a space, find_last_not_of gives npos, npos + 1 wraps to 0 and the whole
    // string is erased, so the box says just "returned".
    returned.erase(returned.find_last_not_of(' ') + 1);
    std::string hex = "returned";
    for (unsigned char byte : returned) {
        char digits[4];
        // Each byte becomes a space and two lower-case hex digits, so "caf" gives "returned 63 61
        // 66"; digits has room for those three characters and the NUL.
        std::snprintf(digits, sizeof digits, " %02x", byte);
        hex += digits;
    }
    say(hex);
}

void buildServicesMenu()
{
    const int pulldown = ekaddpulldown(services::kPulldown);
    for (const TestMenuItem& item : { services::kTitle, services::kAbout, services::kHelp, services::kBusy,
                                      services::kIdle, services::kAsk, services::kTwoLines })
        addItem(pulldown, item);
}

// The answer goes into the title, where the transcript shows it.
void askAndShowTheAnswer()
{
    int yesNo = 5, question = 3, first = 1;
    // The header calls this a Yes/No box; the number it returns goes into the title. The shell
    // test shows that a cancel ends the run before eksettitle runs.
    const std::string answered = "answered " + std::to_string(ekmessagebox("Go on?", &yesNo, &question, &first));
    eksettitle(answered.c_str());
}

void pickServicesItem(int value)
{
    if (value == services::kTitle.value)
        eksettitle(services::kCustomTitle);
    else if (value == services::kAbout.value)
        ekabout();
    else if (value == services::kHelp.value)
        ekhelpcontents(std::getenv("EKAPI_TEST_HELP"));
    else if (value == services::kBusy.value)
        ekbusycursor();
    else if (value == services::kIdle.value)
        ekremovebusycursor();
    else if (value == services::kAsk.value)
        askAndShowTheAnswer();
    else if (value == services::kTwoLines.value)
        say(services::kTwoLinesText);
}

void buildDrawMenu()
{
    const int pulldown = ekaddpulldown(draw::kPulldown);
    for (const TestMenuItem& item : { draw::kLines, draw::kRecolour, draw::kText })
        addItem(pulldown, item);
}

// Holds the handle ekpolyline returned for the horizontal line, so recolourFirstLine can address
// it later; it stays 0 until Lines has been picked.
int g_horizontalLine = 0;

// Two black lines, a horizontal one across the middle and a vertical one.
void drawTwoLines()
{
    const int ws = 1, off = 0, segment = 1;
    const int white = 0, black = 1, red = 2;
    const float one = 1.0f, none = 0.0f;
    ekopengks();
    // Colour indices 0, 1 and 2 are set to white, black and red by their RGB parts; red is only
    // used later, by recolourFirstLine.
    eksetcolour(&ws, &white, &one, &one, &one);
    eksetcolour(&ws, &black, &none, &none, &none);
    eksetcolour(&ws, &red, &one, &none, &none);
    ekselectsegment(&segment);
    const float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 0.75f, w0 = 0.0f, w1 = 100.0f;
    // The viewport is 1 wide and 0.75 high, the window 0 to 100 on both axes; so the horizontal
    // line runs at y 50 from x 10 to 90, and the vertical one at x 30 from y 10 to 90.
    eksetviewport(&ws, &x0, &x1, &y0, &y1);
    eksetwindow(&ws, &w0, &w1, &w0, &w1);
    eksetlinecolour(&black);
    const int two = 2;
    const float hx[2] = { 10.0f, 90.0f }, hy[2] = { 50.0f, 50.0f };
    const float vx[2] = { 30.0f, 30.0f }, vy[2] = { 10.0f, 90.0f };
    g_horizontalLine = ekpolyline(&two, hx, hy);
    ekpolyline(&two, vx, vy);
    ekupdateworkstation(&ws, &off);
}

// The horizontal line turns red, by its handle.
void recolourFirstLine()
{
    const int ws = 1, off = 0, segment = 1, solid = 0, width = 1, red = 2;
    ekselectsegment(&segment);
    // Acts on the handle kept by drawTwoLines, in the same segment 1 it selects there.
    ekupdateline(&g_horizontalLine, &solid, &width, &red);
    ekupdateworkstation(&ws, &off);
}

// A line of text: its font makes a printed page several kilobytes long.
void drawText()
{
    const int ws = 1, off = 0;
    const float x = 0.1f, y = 0.5f, height = 0.05f;
    ekopengks();
    eksetcharheight(&height);
    ektext(&x, &y, "The quick brown fox jumps over the lazy dog 0123456789");
    ekupdateworkstation(&ws, &off);
}

void pickDrawItem(int value)
{
    if (value == draw::kLines.value)
        drawTwoLines();
    else if (value == draw::kRecolour.value)
        recolourFirstLine();
    else if (value == draw::kText.value)
        drawText();
}

void iniStp()
{
    const std::string name = scenario();
    if (name == "menus" || name == "serial")
        buildMenus();
    if (name == "services")
        buildServicesMenu();
    if (name == "draw")
        buildDrawMenu();
    if (name == "encodings")
        buildTextsMenu();
}

void menu(int* pulldown, int* item, int* value)
{
    const std::string name = scenario();
    if (name == "menus" || name == "serial")
        pickMenusItem(*value);
    else if (name == "services")
        pickServicesItem(*value);
    else if (name == "draw")
        pickDrawItem(*value);
    else if (name == "encodings")
        showAndEditText(encodingRows().at(size_t(*value - encodings::kFirstTextValue)).bytes);
    // Scribbling on the arguments must not reach the menu tables.
    *pulldown = -1;
    *item = -1;
    *value = -1;
}

void serial(int* storing)
{
    const std::string name = scenario();
    if (name == "serial-empty")
        return;
    // The static block starts zeroed and stays off the stack. Storing writes 12288 zero bytes;
    // loading reads into it again.
    if (name == "serial-large") {
        // More than a lowered file-size limit lets through, but less than
        // the file's write buffer holds.
        static char block[12288];
        int size = int(sizeof block);
        ekserialbytes(block, &size);
        return;
    }
    int one = 1, three = 3, zero = 0;
    float real = 1.0f;
    int ints[3] = { 1, 2, 3 };
    char bytes[4] = { 'a', 'b', 'c', 0 };
    // When loading, every variable is first set to 0 or '-', so the message shows only what
    // serialization filled in; a store of 1, 1.0, {1, 2, 3} and "abc" loads back as "loaded 1 1 1
    // 2 3 abc".
    if (!*storing)
        one = 0, real = 0.0f, ints[0] = ints[1] = ints[2] = 0, std::memset(bytes, '-', 3);
    // The same call sequence runs for storing and loading, so the fields line up one by one. The
    // last call passes a count of zero.
    ekserialint(&one);
    ekserialreal(&real);
    ekserialintarray(ints, &three);
    ekserialbytes(bytes, &three);
    ekserialbytes(bytes, &zero);
    if (!*storing) {
        char text[128];
        // %.3s prints at most three bytes, and %g prints 1.0f as "1".
        std::snprintf(text, sizeof text, "loaded %d %g %d %d %d %.3s", one, real, ints[0], ints[1], ints[2], bytes);
        say(text);
    }
}

void newDoc()
{
}
void exitProgram()
{
}

} // namespace

int main(int argc, char** argv)
{
    // runEkApi takes over from here and calls these routines; the program itself does nothing
    // more.
    UserProgram program;
    program.iniStp = iniStp;
    program.newDoc = newDoc;
    program.menu = menu;
    program.serial = serial;
    program.exit = exitProgram;
    return runEkApi(argc, argv, program);
}
