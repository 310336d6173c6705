/*
 * Builds the table of misuse cases, each pairing a way to make a wrong call with the fatal message
 * and detail the program must report. A Misuse says when its call runs: at start, at the next
 * drawing pass, during a document save, or through a script that drives a named program, with the
 * helpers supplying the script text that brings that moment about. The local helpers wrap ekapi
 * routines so that each case passes plain values, whose addresses become the pointer arguments the
 * routines take. fatalCases builds the list once in a function-local static and returns it by
 * reference.
 */
#include "FatalCases.h"

#include "api/FatalMessages.h"
#include "api/ekapi.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

// Runs the call as soon as the misuse program starts, with no script.
Misuse atStart(std::function<void()> call)
{
    return { Misuse::When::AtStart, std::move(call), "", "" };
}

// A snapshot runs the drawing pass that is due.
Misuse atNextPass(std::function<void()> call)
{
    return { Misuse::When::AtNextPass, std::move(call), "", "snapshot \"pass.png\"\n" };
}

Misuse whileSaving(std::function<void()> call)
{
    // The script saves the document as misuse.eka, so the call runs during a save, where the
    // document transfer routines are allowed and their arguments are checked.
    return { Misuse::When::WhileSaving, std::move(call), "", "file saveas \"misuse.eka\"\n" };
}

// Has no call of its own: the named program runs under the script, and the script's menu choice
// causes the misuse.
Misuse byScript(const std::string& program, const std::string& script)
{
    return { Misuse::When::ByScript, nullptr, program, script };
}

// GoogleTest finds this through argument-dependent lookup when it prints a parameter, so a failing
// case is named by its name rather than shown as raw bytes.
void PrintTo(const FatalCase& fatalCase, std::ostream* out)
{
    *out << fatalCase.name;
}

namespace {

// The calls the cases get wrong, with the arguments as values.

void addMenuItem(int pulldown)
{
    const int value = 1;
    ekaddmenuitem(&pulldown, "x", &value);
}

void messageBox(int type, int icon, int defaultButton)
{
    ekmessagebox("x", &type, &icon, &defaultButton);
}

void selectSegment(int number)
{
    ekselectsegment(&number);
}

// Records a two-point line and returns its handle. After one line the cases expect that handle to
// be 1, so handle 2 lies beyond the last.
int polyline()
{
    const int n = 2;
    const float xs[2] = { 0, 1 }, ys[2] = { 0, 1 };
    return ekpolyline(&n, xs, ys);
}

// Uses line type 1 by default. The pen style case passes 9, which is taken here and fails only
// when the next pass creates its pen.
void updateLine(int handle, int type = 1)
{
    const int width = 1, colour = 1;
    ekupdateline(&handle, &type, &width, &colour);
}

// A line is recorded, then `handle` is updated as a line.
void recordLineThenUpdate(int handle)
{
    polyline();
    updateLine(handle);
}

// The point arrays hold a single value, which is enough because a count of zero or less must be
// refused before any point is read.
void noPoints(int (*routine)(const int*, const float*, const float*), int n)
{
    const float xy[1] = { 0 };
    routine(&n, xy, xy);
}

void intDialog(int minimum, int maximum, int defaultValue)
{
    ekintdlg("n", &minimum, &maximum, &defaultValue);
}

void realDialog(float minimum, float maximum, float defaultValue)
{
    ekrealdlg("x", &minimum, &maximum, &defaultValue);
}

// Pads the buffer with '#' up to length + 8 bytes, so when the initial text has length characters
// or more, the first length bytes hold no NUL: "thirteen char" in 13 bytes and "abcdefgh" in 4. A
// negative length pads from 0, which keeps the resize small.
void stringDialog(int length, std::string buffer)
{
    buffer.resize(size_t(std::max(length, 0)) + 8, '#');
    ekstringdlg("s", buffer.data(), &length);
}

void listDialog(int itemSize, int itemCount)
{
    // Zeroes itemSize times itemCount bytes, and a negative product gives an empty vector. The
    // cases show that the item count is checked before the item size.
    std::vector<char> items(size_t(std::max(itemSize * itemCount, 0)), '\0');
    eklistboxdlg("l", items.data(), &itemSize, &itemCount);
}

// The misuse program runs in a scratch folder of its own: a relative name
// that is not there, and the folder itself.
void listFile(const char* name)
{
    // The text buffer is exactly the 10 bytes its length says.
    int index = 0;
    char text[10];
    const int length = 10;
    ekfilelistboxdlg("f", name, &index, text, &length);
}

// As `ulimit -v` would: the address space the program has now, and a quarter
// of a gigabyte more.
void limitMemory()
{
    // The first field of /proc/self/statm is the total program size in pages. If it cannot be
    // read, pages stays 0 and the limit is only the 256 MiB added.
    unsigned long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    // 256 << 20 is 268 435 456 bytes. Setting the soft and hard limits to the same value keeps the
    // program from raising the limit again.
    const rlim_t bytes = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(256) << 20);
    const rlimit limit { bytes, bytes };
    setrlimit(RLIMIT_AS, &limit);
}

// Both names are relative, so they are looked up in the scratch folder, and they appear quoted in
// the expected details.
constexpr const char* kMissingFile = "no such file";
constexpr const char* kFolder = ".";

} // namespace

const std::vector<FatalCase>& fatalCases()
{
    // Every ordered comparison with a quiet NaN is false. The cases expect a NaN minimum to be
    // refused as an illegal range and a NaN default as an illegal default, each reported as nan;
    // the lambdas capture it by value.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Built once on the first call, so every caller gets the same vector. The second field is the
    // fatal message and the third the detail expected with it, which is null for the two errors
    // raised in a drawing pass.
    static const std::vector<FatalCase> cases = {
        // Menus
        { "eleven pulldowns", atStart([] {
              // The eleventh pulldown ends the program.
              for (int i = 0; i < 11; ++i)
                  ekaddpulldown("P");
          }),
          fatal::ekaddpulldown::too_many_pulldowns, "in ekaddpulldown" },
        { "item in pulldown 0", atStart([] { addMenuItem(0); }), fatal::ekaddmenuitem::illegal_pulldown,
          "in ekaddmenuitem, pulldown 0" },
        { "item in pulldown 11", atStart([] { addMenuItem(11); }), fatal::ekaddmenuitem::illegal_pulldown,
          "in ekaddmenuitem, pulldown 11" },
        { "item in a pulldown not added", atStart([] {
              ekaddpulldown("A");
              ekaddpulldown("B");
              // Number 4 is neither of the numbers refused as illegal, but only pulldowns 1 and 2
              // exist, so the error is a missing submenu.
              addMenuItem(4);
          }),
          fatal::ekaddmenuitem::couldnt_get_submenu, "in ekaddmenuitem, pulldown 4" },
        { "item 21", atStart([] {
              ekaddpulldown("A");
              // Twenty items fit in pulldown 1; the twenty-first ends the program, with a detail
              // naming the 20 already there.
              for (int i = 0; i < 21; ++i)
                  addMenuItem(1);
          }),
          fatal::ekaddmenuitem::illegal_pulldown, "in ekaddmenuitem, pulldown 1 already has 20 items" },
        { "clearing a pulldown not added", atStart([] {
              ekaddpulldown("A");
              // Only pulldown 1 exists, so clearing pulldown 2 is refused.
              int p = 2;
              ekclearpulldown(&p);
          }),
          fatal::ekclearpulldown::illegal_pulldown, "in ekclearpulldown, pulldown 2" },
        { "popup item 21", atStart([] {
              const int value = 1;
              // The twenty-first popup item is fatal.
              for (int i = 0; i < 21; ++i)
                  ekaddpopupitem("x", &value);
          }),
          fatal::ekaddpopupitem::too_many_items, "in ekaddpopupitem" },

        // Message boxes and file names
        { "box type 7", atStart([] { messageBox(7, 1, 1); }), fatal::ekmessagebox::invalid_box_type,
          "in ekmessagebox, box type 7" },
        { "icon 0", atStart([] { messageBox(2, 0, 1); }), fatal::ekmessagebox::invalid_icon_type,
          "in ekmessagebox, icon 0" },
        { "default button 4", atStart([] { messageBox(2, 1, 4); }), fatal::ekmessagebox::invalid_default_button,
          "in ekmessagebox, default button 4" },
        { "box type checked before icon", atStart([] { messageBox(0, 0, 0); }), fatal::ekmessagebox::invalid_box_type,
          "in ekmessagebox, box type 0" },
        { "no file filters", atStart([] {
              // The name length of 256 is legal, so only the filter count of 0 can be at fault.
              char name[256];
              int save = 0, length = 256, filters = 0, descriptionLength = 30, patternLength = 30;
              ekfilename(&save, name, &length, "t", "", "", &filters, "", &descriptionLength, "", &patternLength);
          }),
          fatal::ekfilename::illegal_num_filters, "in ekfilename, number of filters 0" },
        { "file name length 255", atStart([] {
              char name[300];
              // One filter is given, so only the name length is refused: 255 is just under the 256
              // to 300 range the message names.
              int save = 0, length = 255, filters = 1, descriptionLength = 30, patternLength = 30;
              ekfilename(&save, name, &length, "t", "", "", &filters, "All", &descriptionLength, "*", &patternLength);
          }),
          fatal::ekfilename::illegal_name_length_must_be_256_to_300, "in ekfilename, name length 255" },

        // Document transfer
        { "transfer outside a save or load", atStart([] {
              int value = 1;
              ekserialint(&value);
          }),
          fatal::ekserialint::called_outside_a_document_save_or_load, "in ekserialint" },
        { "negative byte count", whileSaving([] {
              char bytes[1];
              // Inside a save, a count of -1 is refused and reported with its value.
              int count = -1;
              ekserialbytes(bytes, &count);
          }),
          fatal::ekserialbytes::negative_count, "in ekserialbytes, count -1" },

        // Graphics
        { "segment 0", atStart([] { selectSegment(0); }), fatal::ekselectsegment::illegal_segment_number,
          "in ekselectsegment, segment number 0" },
        { "segment 101", atStart([] { selectSegment(101); }), fatal::ekselectsegment::illegal_segment_number,
          "in ekselectsegment, segment number 101" },
        { "marker updated as a line", atStart([] {
              const int n = 1;
              const float x = 0.5f, y = 0.5f;
              // ekpolymarker returns the marker's handle, which the expected detail shows as 1; a
              // line update with that handle is refused because it is not a line.
              updateLine(ekpolymarker(&n, &x, &y));
          }),
          fatal::ekupdateline::invalid_line_handle, "in ekupdateline, handle 1" },
        { "line handle 0", atStart([] { recordLineThenUpdate(0); }), fatal::ekupdateline::invalid_line_handle,
          "in ekupdateline, handle 0" },
        { "line handle -1", atStart([] { recordLineThenUpdate(-1); }), fatal::ekupdateline::invalid_line_handle,
          "in ekupdateline, handle -1" },
        { "line handle beyond the last", atStart([] { recordLineThenUpdate(2); }),
          fatal::ekupdateline::invalid_line_handle, "in ekupdateline, handle 2" },
        { "line handle of another segment", atStart([] {
              const int line = polyline();
              // The line was recorded before segment 2 was selected, so its handle 1 is refused
              // once segment 2 is current.
              selectSegment(2);
              updateLine(line);
          }),
          fatal::ekupdateline::invalid_line_handle, "in ekupdateline, handle 1" },
        { "line updated as a marker", atStart([] {
              const int line = polyline();
              const float size = 1;
              const int colour = 1;
              // Handles are checked against the kind of object: a line's handle is neither a
              // marker's nor a polygon's.
              ekupdatemarker(&line, &size, &colour);
          }),
          fatal::ekupdatemarker::invalid_marker_handle, "in ekupdatemarker, handle 1" },
        { "line updated as a polygon", atStart([] {
              const int line = polyline();
              const int colour = 1;
              ekupdatepolygon(&line, &colour);
          }),
          fatal::ekupdatepolygon::invalid_polygon_handle, "in ekupdatepolygon, handle 1" },
        { "polyline of 0 points", atStart([] { noPoints(ekpolyline, 0); }), fatal::ekpolyline::illegal_number_of_points,
          "in ekpolyline, number of points 0" },
        { "polymarker of -5 points", atStart([] { noPoints(ekpolymarker, -5); }),
          fatal::ekpolymarker::illegal_number_of_points, "in ekpolymarker, number of points -5" },
        { "polygon of 0 points", atStart([] {
              const int n = 0, edge = 1;
              const float xy[1] = { 0 };
              ekpolygon(&n, xy, xy, &edge);
          }),
          fatal::ekpolygon::illegal_number_of_points, "in ekpolygon, number of points 0" },
        // Out of memory: past the address space the program may have, a
        // count the routine cannot find room for, recording one object after
        // another until none fits, and a pass that finds no room.
        { "points that cannot be allocated", atStart([] {
              limitMemory();
              // The limit is set first, so INT_MAX points cannot get room. The input holds only
              // four floats, so the routine must fail on the allocation before it reads any point.
              const int n = INT_MAX;
              const float xy[4] = {};
              ekpolyline(&n, xy, xy);
          }),
          fatal::ekpolyline::out_of_memory, "in ekpolyline, n 2147483647" },
        { "markers past the memory limit", atStart([] {
              // The input is built before the limit, so only what the routine records counts
              // against the headroom; the loop has no exit except the fatal error.
              const int n = 100000;
              const std::vector<float> xy(n, 0.5f);
              limitMemory();
              for (;;)
                  ekpolymarker(&n, xy.data(), xy.data());
          }),
          fatal::ekpolymarker::out_of_memory, "in ekpolymarker, n 100000" },
        { "a pass past the memory limit", atNextPass([] {
              // The points fit; the pass's device points for them do not.
              const int n = 20'000'000;
              // The 20 000 000 floats take 80 000 000 bytes, allocated once before the limit and
              // kept for the life of the program as a static.
              static const std::vector<float> xy(n, 0.5f);
              limitMemory();
              ekpolyline(&n, xy.data(), xy.data());
              const int workstation = 1, regenerate = 0;
              ekupdateworkstation(&workstation, &regenerate);
          }),
          fatal::out_of_memory, nullptr },
        { "font ID 0", atStart([] {
              const int id = 0;
              // Font IDs 0 and 11 are both refused, as are text fonts 0 and 11 below.
              ekdefinefont("Arial", &id);
          }),
          fatal::ekdefinefont::font_id_invalid, "in ekdefinefont, font ID 0" },
        { "font ID 11", atStart([] {
              const int id = 11;
              ekdefinefont("Arial", &id);
          }),
          fatal::ekdefinefont::font_id_invalid, "in ekdefinefont, font ID 11" },
        { "text font 0", atStart([] {
              const int font = 0, precision = 1;
              eksettextfont(&font, &precision);
          }),
          fatal::eksettextfont::illegal_font_number, "in eksettextfont, font number 0" },
        { "text font 11", atStart([] {
              const int font = 11, precision = 1;
              eksettextfont(&font, &precision);
          }),
          fatal::eksettextfont::illegal_font_number, "in eksettextfont, font number 11" },
        { "unknown pen style at the next pass", atNextPass([] {
              // Pen style 9 is accepted by the update. The pass that draws the line cannot create
              // its pen, so the error has no routine detail.
              updateLine(polyline(), 9);
              const int workstation = 1, regenerate = 0;
              ekupdateworkstation(&workstation, &regenerate);
          }),
          fatal::paint::couldnt_create_pen, nullptr },

        // Dialogs: each argument is checked before any dialog shows, in order.
        { "integer range before default", atStart([] { intDialog(6, 5, 0); }), fatal::ekintdlg::illegal_range,
          "in ekintdlg, minimum 6, maximum 5" },
        { "integer default below", atStart([] { intDialog(-5, 5, -6); }), fatal::ekintdlg::illegal_default,
          "in ekintdlg, default -6, minimum -5, maximum 5" },
        { "integer default above", atStart([] { intDialog(-5, 5, 6); }), fatal::ekintdlg::illegal_default,
          "in ekintdlg, default 6, minimum -5, maximum 5" },
        { "real range", atStart([] { realDialog(1.0f, 0.5f, 0.75f); }), fatal::ekrealdlg::illegal_range,
          "in ekrealdlg, minimum 1, maximum 0.5" },
        { "real range NaN", atStart([nan] { realDialog(nan, 1.0f, 0.5f); }), fatal::ekrealdlg::illegal_range,
          "in ekrealdlg, minimum nan, maximum 1" },
        // The report prints six digits: 1.0000001 shows as 1.
        { "real default just above", atStart([] { realDialog(0.0f, 1.0f, std::nextafter(1.0f, 2.0f)); }),
          fatal::ekrealdlg::illegal_default, "in ekrealdlg, default 1, minimum 0, maximum 1" },
        { "real default NaN", atStart([nan] { realDialog(0.0f, 1.0f, nan); }), fatal::ekrealdlg::illegal_default,
          "in ekrealdlg, default nan, minimum 0, maximum 1" },
        { "string length 0", atStart([] { stringDialog(0, ""); }), fatal::ekstringdlg::illegal_length,
          "in ekstringdlg, length 0" },
        { "string length negative", atStart([] { stringDialog(-3, ""); }), fatal::ekstringdlg::illegal_length,
          "in ekstringdlg, length -3" },
        { "initial text as long as the buffer", atStart([] { stringDialog(13, "thirteen char"); }),
          fatal::ekstringdlg::illegal_length_initial_string, "in ekstringdlg, no CHAR(0) within length 13" },
        { "initial text without NUL in the buffer", atStart([] { stringDialog(4, "abcdefgh"); }),
          fatal::ekstringdlg::illegal_length_initial_string, "in ekstringdlg, no CHAR(0) within length 4" },
        { "one list item, checked before the item size", atStart([] { listDialog(1, 1); }),
          fatal::eklistboxdlg::illegal_number_items, "in eklistboxdlg, number of items 1" },
        { "list item size 1", atStart([] { listDialog(1, 4); }), fatal::eklistboxdlg::illegal_item_size,
          "in eklistboxdlg, item size 1" },
        { "list item size 201", atStart([] { listDialog(201, 4); }), fatal::eklistboxdlg::illegal_item_size,
          "in eklistboxdlg, item size 201" },
        // Sizes far past the arguments they size: refused before anything of
        // those arguments is read, by the trace too.
        { "list item size past the items", atStart([] {
              const char items[3][4] = { "one", "two", "six" };
              const int itemSize = 100000000, itemCount = 3;
              // The array holds 12 bytes, while an item size of 100 000 000 would make three items
              // span 300 000 000, so the size must be refused before any item is read.
              eklistboxdlg("Pick one", items[0], &itemSize, &itemCount);
          }),
          fatal::eklistboxdlg::illegal_item_size, "in eklistboxdlg, item size 100000000" },
        { "file name length past the name", atStart([] {
              char name[8] = { 'N', 'O', 'N', 'E', 'N', 'O', 'N', 'E' };
              // The eight name bytes hold no NUL and the length far exceeds them, so the name must
              // not be read before the length is refused.
              int save = 0, length = 100000000, filters = 1, descriptionLength = 4, patternLength = 2;
              ekfilename(&save, name, &length, "t", "", "", &filters, "All", &descriptionLength, "*", &patternLength);
          }),
          fatal::ekfilename::illegal_name_length_must_be_256_to_300, "in ekfilename, name length 100000000" },
        { "list of a missing file", atStart([] { listFile(kMissingFile); }), fatal::ekfilelistboxdlg::cannot_open_file,
          "in ekfilelistboxdlg, file \"no such file\"" },
        { "list of a folder", atStart([] { listFile(kFolder); }), fatal::ekfilelistboxdlg::cannot_open_file,
          "in ekfilelistboxdlg, file \".\"" },
        { "view of a missing file", atStart([] { ektextdlg(kMissingFile); }), fatal::ektextdlg::cannot_open_file,
          "in ektextdlg, file \"no such file\"" },

        // The FORTRAN module: a length larger than the variable a text comes
        // back in ends the program before any dialog.
        { "module: string dialog",
          byScript(MODULE_CHECKS_PROGRAM, "answer text \"Bob\"\nanswer button OK\nmenu \"Check/String\"\n"),
          fatal::ekstringdlg::length_more_than_text(40, 10), "in ekstringdlg" },
        { "module: file name",
          byScript(MODULE_CHECKS_PROGRAM, "answer file \"lines.txt\"\nanswer button OK\nmenu \"Check/File name\"\n"),
          fatal::ekfilename::namelen_more_than_name(256, 100), "in ekfilename" },
        { "module: file line",
          byScript(MODULE_CHECKS_PROGRAM, "answer select 1\nanswer button OK\nmenu \"Check/File line\"\n"),
          fatal::ekfilelistboxdlg::length_more_than_text(11, 10), "in ekfilelistboxdlg" },
    };
    return cases;
}
