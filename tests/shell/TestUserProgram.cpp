// A user program in C++ for the shell's tests. EKAPI_TEST_SCENARIO picks
// what its entry routines do; every scenario is small enough to read whole.
#include "EncodingRows.h"
#include "ekapi.h"
#include "shell/UserProgram.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kFirstTextValue = 501;

std::string scenario()
{
    const char* name = std::getenv("EKAPI_TEST_SCENARIO");
    return name ? name : "";
}


void say(const std::string& text)
{
    int type = 2, icon = 2, def = 1;
    ekmessagebox(text.c_str(), &type, &icon, &def);
}

void buildMenus()
{
    const int alpha = ekaddpulldown("&Alpha");
    const int beta = ekaddpulldown("Beta");
    int v;
    v = 101; ekaddmenuitem(&alpha, "A&1", &v);
    v = 0; ekaddmenuitem(&alpha, "SEPARATOR", &v);
    v = 102; ekaddmenuitem(&alpha, "A2", &v);
    v = 201; ekaddmenuitem(&beta, "B1", &v);
    v = 0; ekaddmenuitem(&beta, "SEPARATOR--", &v);
    v = 202; ekaddmenuitem(&beta, "B2", &v);
    v = 203; ekaddmenuitem(&beta, "separator", &v);
    v = 301; ekaddpopupitem("P1", &v);
    v = 302; ekaddpopupitem("SEPARATOR", &v);
}

// One item for each text of the encoding rows, its label the text itself.
void buildTextsMenu()
{
    const int texts = ekaddpulldown("Texts");
    for (size_t row = 0; row < encodingRows().size(); ++row) {
        int v = kFirstTextValue + int(row);
        ekaddmenuitem(&texts, encodingRows()[row].bytes.c_str(), &v);
    }
}

// Shows the text in a message box, offers it in the string dialog, and shows
// the bytes that came back, in hexadecimal.
void showAndEditText(const std::string& text)
{
    say(text);
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    int length = int(sizeof buffer);
    ekstringdlg("Edit", buffer, &length);
    std::string returned(buffer, sizeof buffer);
    returned.erase(returned.find_last_not_of(' ') + 1);
    std::string hex = "returned";
    for (unsigned char byte : returned) {
        char digits[4];
        std::snprintf(digits, sizeof digits, " %02x", byte);
        hex += digits;
    }
    say(hex);
}

void buildServicesMenu()
{
    const int services = ekaddpulldown("Services");
    const char* labels[] = { "Title", "About", "Help", "Busy", "Idle", "Ask", "Two lines" };
    for (int i = 0; i < 7; ++i) {
        int v = 401 + i;
        ekaddmenuitem(&services, labels[i], &v);
    }
}

// Two black lines, a horizontal one across the middle and a vertical one;
// "Recolour" turns the horizontal one red by its handle.
void buildDrawMenu()
{
    const int draw = ekaddpulldown("Draw");
    int v = 501;
    ekaddmenuitem(&draw, "Lines", &v);
    v = 502;
    ekaddmenuitem(&draw, "Recolour", &v);
    v = 503;
    ekaddmenuitem(&draw, "Text", &v);
}

int g_horizontalLine = 0;

void drawTwoLines()
{
    const int ws = 1, off = 0, segment = 1;
    const int white = 0, black = 1, red = 2;
    const float one = 1.0f, none = 0.0f;
    ekopengks();
    eksetcolour(&ws, &white, &one, &one, &one);
    eksetcolour(&ws, &black, &none, &none, &none);
    eksetcolour(&ws, &red, &one, &none, &none);
    ekselectsegment(&segment);
    const float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 0.75f, w0 = 0.0f, w1 = 100.0f;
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

void recolourFirstLine()
{
    const int ws = 1, off = 0, segment = 1, solid = 0, width = 1, red = 2;
    ekselectsegment(&segment);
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
    if (*value == 101) {
        ekdisplaypopup();
        say("popup closed");
    } else if (*value == 102) {
        int p = 1;
        ekclearpulldown(&p);
        int v = 111;
        ekaddmenuitem(&p, "Fresh", &v);
    } else if (*value == 201) {
        ekremoveallpulldowns();
        int v = 901;
        const int p = ekaddpulldown("Again");
        ekaddmenuitem(&p, "Only", &v);
    }
    if (scenario() == "encodings" && *value >= kFirstTextValue)
        showAndEditText(encodingRows().at(size_t(*value - kFirstTextValue)).bytes);
    switch (*value) {
    case 401: eksettitle("Custom title"); break;
    case 402: ekabout(); break;
    case 403: ekhelpcontents(std::getenv("EKAPI_TEST_HELP")); break;
    case 404: ekbusycursor(); break;
    case 405: ekremovebusycursor(); break;
    case 501: drawTwoLines(); break;
    case 502: recolourFirstLine(); break;
    case 406: {
        // The answer goes into the title, where the transcript shows it.
        int yesNo = 5, question = 3, first = 1;
        const std::string answered = "answered " + std::to_string(ekmessagebox("Go on?", &yesNo, &question, &first));
        eksettitle(answered.c_str());
        break;
    }
    case 407: say("first\nsecond\r\"third\""); break;
    case 503: drawText(); break;
    }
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
    if (!*storing)
        one = 0, real = 0.0f, ints[0] = ints[1] = ints[2] = 0, std::memset(bytes, '-', 3);
    ekserialint(&one);
    ekserialreal(&real);
    ekserialintarray(ints, &three);
    ekserialbytes(bytes, &three);
    ekserialbytes(bytes, &zero);
    if (!*storing) {
        char text[128];
        std::snprintf(text, sizeof text, "loaded %d %g %d %d %d %.3s", one, real, ints[0], ints[1], ints[2], bytes);
        say(text);
    }
}

void newDoc() { }
void exitProgram() { }

} // namespace

int main(int argc, char** argv)
{
    UserProgram program;
    program.iniStp = iniStp;
    program.newDoc = newDoc;
    program.menu = menu;
    program.serial = serial;
    program.exit = exitProgram;
    return runEkApi(argc, argv, program);
}
