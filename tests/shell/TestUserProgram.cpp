// A user program in C++ for the shell's tests. EKAPI_TEST_SCENARIO picks
// what its entry routines do; every scenario is small enough to read whole.
#include "EncodingRows.h"
#include "ekapi.h"
#include "shell/UserProgram.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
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

// Each misuse that must end the program, by name.
const std::map<std::string, std::function<void()>>& misuses()
{
    static const std::map<std::string, std::function<void()>> table = {
        { "eleven-pulldowns", [] { for (int i = 0; i < 11; ++i) ekaddpulldown("P"); } },
        { "item-pulldown-0", [] { int p = 0, v = 1; ekaddmenuitem(&p, "x", &v); } },
        { "item-pulldown-11", [] { int p = 11, v = 1; ekaddmenuitem(&p, "x", &v); } },
        { "item-missing-pulldown", [] { ekaddpulldown("A"); ekaddpulldown("B"); int p = 4, v = 1; ekaddmenuitem(&p, "x", &v); } },
        { "item-21", [] { int p = ekaddpulldown("A"), v = 1; for (int i = 0; i < 21; ++i) ekaddmenuitem(&p, "x", &v); } },
        { "clear-pulldown-beyond", [] { ekaddpulldown("A"); int p = 2; ekclearpulldown(&p); } },
        { "popup-21", [] { int v = 1; for (int i = 0; i < 21; ++i) ekaddpopupitem("x", &v); } },
        { "messagebox-type", [] { int t = 7, i = 1, d = 1; ekmessagebox("x", &t, &i, &d); } },
        { "messagebox-icon", [] { int t = 2, i = 0, d = 1; ekmessagebox("x", &t, &i, &d); } },
        { "messagebox-default", [] { int t = 2, i = 1, d = 4; ekmessagebox("x", &t, &i, &d); } },
        { "messagebox-order", [] { int t = 0, i = 0, d = 0; ekmessagebox("x", &t, &i, &d); } },
        { "filename-filters", [] {
              char name[256]; int s = 0, len = 256, n = 0, dl = 30, pl = 30;
              ekfilename(&s, name, &len, "t", "", "", &n, "", &dl, "", &pl); } },
        { "filename-length", [] {
              char name[300]; int s = 0, len = 255, n = 1, dl = 30, pl = 30;
              ekfilename(&s, name, &len, "t", "", "", &n, "All", &dl, "*", &pl); } },
        { "serial-outside", [] { int v = 1; ekserialint(&v); } },
    };
    return table;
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
    const char* labels[] = { "Title", "About", "Help", "Busy", "Idle", "Ask" };
    for (int i = 0; i < 6; ++i) {
        int v = 401 + i;
        ekaddmenuitem(&services, labels[i], &v);
    }
}

void iniStp()
{
    const std::string name = scenario();
    if (name.rfind("fatal:", 0) == 0) {
        misuses().at(name.substr(6))();
        say("still running");
        return;
    }
    if (name == "menus" || name == "serial")
        buildMenus();
    if (name == "services")
        buildServicesMenu();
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
    case 406: {
        int yesNo = 5, question = 3, first = 1;
        ekmessagebox("Go on?", &yesNo, &question, &first);
        break;
    }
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
    int one = 1, three = 3, zero = 0, negative = -1;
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
    if (name == "serial-negative")
        ekserialbytes(bytes, &negative);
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
