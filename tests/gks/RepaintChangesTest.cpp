// A screen pass after updates by handle redraws only the changed objects'
// boxes (gks::DrawChanges). Whatever it skips, it must leave the
// framebuffer byte for byte as a full pass over the same display would.
#include "api/ekapi.h"
#include "gks/DisplayPasses.h"
#include "gks/GraphicsState.h"
#include "tests/support/ImageWorkstation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The ek routines take every argument by address, so each helper copies its values into locals or
// parameters and passes pointers to them; this one sets one colour index of workstation 1, the
// only workstation these tests name.
void setColour(int index, float r, float g, float b)
{
    const int ws = 1;
    eksetcolour(&ws, &index, &r, &g, &b);
}

// Lets a one-int setter such as eksetfillstyle be called with a literal: the parameter gives the
// value an address for the call.
void setInt(void (*routine)(const int*), int value)
{
    routine(&value);
}

void setFloat(void (*routine)(const float*), float value)
{
    routine(&value);
}

// Arguments follow ekapi's order, x range then y range, and always act on transformation 1, like
// setWindow below.
void setViewport(float x0, float x1, float y0, float y1)
{
    const int t = 1;
    eksetviewport(&t, &x0, &x1, &y0, &y1);
}

void setWindow(float x0, float x1, float y0, float y1)
{
    const int t = 1;
    eksetwindow(&t, &x0, &x1, &y0, &y1);
}

// The vectors are taken by value so their data() pointers live through the call; the count comes
// from xs alone, so ys must be at least as long. Answers the handle that updateLine can later
// change.
int line(std::vector<float> xs, std::vector<float> ys)
{
    const int n = int(xs.size());
    return ekpolyline(&n, xs.data(), ys.data());
}

int markers(std::vector<float> xs, std::vector<float> ys)
{
    const int n = int(xs.size());
    return ekpolymarker(&n, xs.data(), ys.data());
}

// `edge` goes to ekpolygon as is; the cases pass 0 or 1.
int polygon(std::vector<float> xs, std::vector<float> ys, int edge)
{
    const int n = int(xs.size());
    return ekpolygon(&n, xs.data(), ys.data(), &edge);
}

// c_str() gives ektext the zero-terminated characters it reads.
int text(float x, float y, const std::string& characters)
{
    return ektext(&x, &y, characters.c_str());
}

// Changes an existing line by handle, the kind of change a DrawChanges pass may redraw by box
// alone; updateMarker and updatePolygon below do the same for markers and polygons.
void updateLine(int handle, int style, int width, int colour)
{
    ekupdateline(&handle, &style, &width, &colour);
}

void updateMarker(int handle, float size, int colour)
{
    ekupdatemarker(&handle, &size, &colour);
}

void updatePolygon(int handle, int colour)
{
    ekupdatepolygon(&handle, &colour);
}

// Later primitives go into `segment` until another is selected.
void select(int segment)
{
    ekselectsegment(&segment);
}

// Colours that tell apart, and a crowd of objects below and above.
void setUpColoursAndWindow()
{
    // Index 0 is white and 5 to 9 are red, blue, green, yellow and grey, far enough apart that a
    // pixel repainted in the wrong colour or order always changes the framebuffer.
    setColour(0, 1, 1, 1);
    setColour(5, 1, 0, 0);
    setColour(6, 0, 0, 1);
    setColour(7, 0, 0.6f, 0);
    setColour(8, 0.9f, 0.8f, 0.1f);
    setColour(9, 0.3f, 0.3f, 0.3f);
    useTenThousandWindow();
}

// Draws a filled triangle and a wide line before `changed` and markers and text after it, so the
// changed object lies over some ink and under other ink; a box repaint must redraw both layers, in
// order, inside the box.
void crowdBelowAndAbove(const std::function<void()>& changed)
{
    setInt(eksetfillstyle, 1);
    setInt(eksetfillcolour, 7);
    polygon({ 3000, 6000, 4500 }, { 3000, 3000, 5500 }, 1);
    setInt(eksetlinewidth, 5);
    setInt(eksetlinecolour, 9);
    line({ 2000, 8000 }, { 4000, 3500 });
    changed();
    setInt(eksetmarkercolour, 8);
    setFloat(eksetmarkersize, 0.03f);
    markers({ 4200, 4600, 5000 }, { 3900, 4100, 3800 });
    setFloat(eksetcharheight, 300);
    setInt(eksettextcolour, 6);
    text(3500, 3700, "Above");
}

// One scenario: `draw` records objects and answers handles, `update` changes them by those
// handles.
struct Case {
    const char* name;
    // Records the display; answers the handles that `update` changes.
    std::function<std::vector<int>()> draw;
    std::function<void(const std::vector<int>&)> update;
};

const std::vector<Case>& cases()
{
    // Built once on first use; the lambdas capture nothing, so both ratios and both tests reuse
    // the same table.
    static const std::vector<Case> table = {
        { "marker colour among others",
          [] {
              std::vector<int> h;
              crowdBelowAndAbove([&] {
                  setInt(eksetmarkercolour, 5);
                  setFloat(eksetmarkersize, 0.04f);
                  h.push_back(markers({ 4500 }, { 4000 }));
              });
              return h;
          },
          [](const std::vector<int>& h) { updateMarker(h[0], 0.04f, 6); } },
        { "marker grows over others",
          [] {
              std::vector<int> h;
              crowdBelowAndAbove([&] {
                  setFloat(eksetmarkersize, 0.01f);
                  h.push_back(markers({ 4500, 4700 }, { 4000, 4300 }));
              });
              return h;
          },
          [](const std::vector<int>& h) { updateMarker(h[0], 0.09f, 5); } },
        { "marker shrinks",
          [] {
              std::vector<int> h;
              crowdBelowAndAbove([&] {
                  setFloat(eksetmarkersize, 0.08f);
                  h.push_back(markers({ 4500 }, { 4000 }));
              });
              return h;
          },
          [](const std::vector<int>& h) { updateMarker(h[0], 0.01f, 5); } },
        { "wide line restyled",
          [] {
              std::vector<int> h;
              crowdBelowAndAbove([&] {
                  setInt(eksetlinewidth, 3);
                  h.push_back(line({ 1000, 5000, 9000 }, { 2000, 6000, 2500 }));
              });
              return h;
          },
          [](const std::vector<int>& h) { updateLine(h[0], 0, 15, 5); } },
        { "line to dashes and thin",
          [] {
              std::vector<int> h;
              crowdBelowAndAbove([&] {
                  setInt(eksetlinewidth, 12);
                  h.push_back(line({ 1500, 8500 }, { 4800, 3000 }));
              });
              return h;
          },
          [](const std::vector<int>& h) { updateLine(h[0], 1, 1, 6); } },
        { "hatched polygons recoloured",
          [] {
              std::vector<int> h;
              crowdBelowAndAbove([&] {
                  for (int style = 2; style <= 7; ++style) {
                      setInt(eksetfillstyle, style);
                      setInt(eksetfillcolour, 5);
                      // The triangles start 1500 apart and are 1400 wide, so they never overlap:
                      // style 2 starts at 500, style 7 at 8000. style % 2 gives edge flag 0 for
                      // even styles and 1 for odd.
                      const float left = 500 + float(style - 2) * 1500;
                      h.push_back(polygon({ left, left + 1400, left + 700 }, { 3000, 3200, 5000 }, style % 2));
                  }
              });
              return h;
          },
          [](const std::vector<int>& h) {
              // Recolours handles 0, 2 and 4 (styles 2, 4 and 6) only, so each changed box lies
              // beside triangles that stay red.
              for (std::size_t i = 0; i < h.size(); i += 2)
                  updatePolygon(h[i], 6);
          } },
        { "texts around an update: vertical, right aligned, condensed, symbols",
          [] {
              // Texts before and after the filled rectangle, each with other path, alignment,
              // width or font settings, so the rectangle's box cuts through text drawn several
              // ways.
              std::vector<int> h;
              setFloat(eksetcharheight, 400);
              setInt(eksettextcolour, 9);
              setInt(eksettextpath, 3);
              text(4400, 6000, "Down");
              setInt(eksettextpath, 0);
              const int right = 3, top = 1;
              eksettextalign(&right, &top);
              text(5200, 4400, "Right");
              setFloat(eksetcharwidth, 0.5f);
              text(6000, 3900, "Narrow gjq");
              const int symbols = 10, precision = 0;
              eksettextfont(&symbols, &precision);
              text(4000, 3500, "abc");
              setInt(eksetfillstyle, 1);
              setInt(eksetfillcolour, 8);
              h.push_back(polygon({ 4000, 5600, 5600, 4000 }, { 3600, 3600, 4600, 4600 }, 1));
              setInt(eksettextpath, 3);
              text(4700, 5000, "Over");
              return h;
          },
          [](const std::vector<int>& h) { updatePolygon(h[0], 5); } },
        { "viewports and clips in one segment",
          [] {
              std::vector<int> h;
              // With clipping on, the viewport and window change between the objects of one
              // segment, so each object's box must come from its own transformation and clip; the
              // line and polygon reach past their windows.
              setInt(eksetclipping, 1);
              setViewport(0.1f, 0.5f, 0.1f, 0.5f);
              setWindow(0, 1000, 0, 1000);
              setInt(eksetlinewidth, 9);
              h.push_back(line({ -200, 1200 }, { 500, 600 }));
              setFloat(eksetmarkersize, 0.06f);
              h.push_back(markers({ 980, 20 }, { 500, 990 }));
              setViewport(0.4f, 0.9f, 0.3f, 0.7f);
              setWindow(0, 10, 0, 10);
              setInt(eksetfillstyle, 3);
              setInt(eksetfillcolour, 7);
              h.push_back(polygon({ -2, 5, 12 }, { -1, 11, 3 }, 1));
              // Back to a 10000 x 7500 window for a last line that is never updated.
              setViewport(0.0f, 1.0f, 0.0f, 0.75f);
              setWindow(0, 10000, 0, 7500);
              line({ 1000, 9000 }, { 1000, 6500 });
              return h;
          },
          [](const std::vector<int>& h) {
              updateLine(h[0], 2, 21, 5);
              updateMarker(h[1], 0.1f, 6);
              updatePolygon(h[2], 8);
          } },
        { "segments below and above",
          [] {
              std::vector<int> h;
              // The triangle goes in segment 2, the updated marker in segment 1 and the line in
              // segment 3, each with its own window; segment 1 is selected again at the end.
              select(2);
              useTenThousandWindow();
              setInt(eksetfillstyle, 1);
              setInt(eksetfillcolour, 7);
              polygon({ 4000, 5200, 4600 }, { 3000, 3000, 4200 }, 0);
              select(1);
              useTenThousandWindow();
              setFloat(eksetmarkersize, 0.05f);
              h.push_back(markers({ 5000 }, { 3800 }));
              select(3);
              useTenThousandWindow();
              setInt(eksetlinewidth, 7);
              setInt(eksetlinecolour, 6);
              line({ 3000, 7000 }, { 3800, 3900 });
              select(1);
              return h;
          },
          [](const std::vector<int>& h) { updateMarker(h[0], 0.07f, 8); } },
        { "a dense crowd of one-point markers, in cells smaller than a marker",
          [] {
              // Enough objects for the finest grid: cells of 4 pixels under
              // markers some 16 wide.
              std::vector<int> h;
              setFloat(eksetmarkersize, 0.02f);
              // A fixed seed makes the same crowd each run. Each step is a linear congruential
              // update; seed >> 8 keeps 24 bits, divided by 2^24 gives a value in [0, 1), scaled
              // by `range`.
              unsigned seed = 1;
              const auto next = [&seed](float range) {
                  seed = seed * 1664525u + 1013904223u;
                  return float(seed >> 8) / float(1u << 24) * range;
              };
              for (int i = 0; i < 80'000; ++i) {
                  // Colour cycles through 5 to 9, changing every seven markers: i 0 to 6 gives 5,
                  // 7 to 13 gives 6, and 35 wraps back to 5.
                  setInt(eksetmarkercolour, 5 + (i / 7) % 5);
                  // The one tracked marker is drawn halfway, with 40000 random markers below it
                  // and 39999 above.
                  if (i == 40'000)
                      h.push_back(markers({ 4500 }, { 4000 }));
                  else
                      markers({ next(10000) }, { next(7500) });
              }
              return h;
          },
          [](const std::vector<int>& h) { updateMarker(h[0], 0.035f, 6); } },
        { "objects beyond the view's edges",
          [] {
              std::vector<int> h;
              setFloat(eksetmarkersize, 0.05f);
              // Both markers lie outside the 10000 x 7500 window and the line runs far past both
              // sides, so the updates grow boxes that reach beyond the framebuffer.
              h.push_back(markers({ -200, 10100 }, { 3000, 7600 }));
              setInt(eksetlinewidth, 9);
              h.push_back(line({ -5000, 20000 }, { 7400, 7600 }));
              return h;
          },
          [](const std::vector<int>& h) {
              updateMarker(h[0], 0.12f, 5);
              updateLine(h[1], 0, 25, 6);
          } },
    };
    return table;
}

// "" when both are equal byte for byte, else where they differ.
std::string differences(const QImage& a, const QImage& b)
{
    // Compares pixel() values, so two images of one size and format are equal exactly when every
    // pixel matches. Differences are reported as a count and bounding box: pixels differing at
    // 10,5 and 12,8 give "2 pixels in 10,5 3x4".
    if (a.size() != b.size() || a.format() != b.format())
        return "size or format";
    QRect where;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
                where |= QRect(x, y, 1, 1);
            }
    if (count == 0)
        return "";
    return std::to_string(count) + " pixels in " + std::to_string(where.left()) + "," + std::to_string(where.top())
        + " " + std::to_string(where.width()) + "x" + std::to_string(where.height());
}

// TearDown clears the kernel's workstation so no later test draws on a view that is gone.
class RepaintChangesTest : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { gks::SetWorkstation(nullptr); }
};

TEST_P(RepaintChangesTest, LeavesTheFramebufferAsAFullPassWould)
{
    // 1 or 2 from the instantiation below, passed as ImageWorkstation's third argument.
    const int ratio = GetParam();
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // A fresh view and kernel for each case, so no display or cache is carried from the case
        // before.
        ImageWorkstation view(640, 480, ratio);
        startKernelOn(view);
        setUpColoursAndWindow();
        const std::vector<int> handles = c.draw();
        view.paint();
        // A copy, since the next paint draws over view.image.
        const QImage before = view.image.copy();

        c.update(handles);
        // Asserted first, or the comparison below would only pit a full pass against itself.
        ASSERT_TRUE(gks::ChangesOnlyDue(view, view.framebufferKept));
        view.paint();
        const QImage repainted = view.image.copy();
        // The update must show, so a pass that drew nothing would fail here rather than pass the
        // byte comparison.
        EXPECT_NE(differences(repainted, before), "") << "the update shows";

        // A full pass over the same display, into the same framebuffer, is the reference the box
        // repaint must match.
        view.paintWhole();
        EXPECT_EQ(differences(repainted, view.image), "");
    }
}

// A full pass drawn in bands by as many threads, each object culled by its
// box, leaves what one thread drawing it all leaves.
TEST_P(RepaintChangesTest, BandsDrawWhatOneThreadDraws)
{
    const int ratio = GetParam();
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        ImageWorkstation view(640, 480, ratio);
        startKernelOn(view);
        setUpColoursAndWindow();
        c.update(c.draw());
        // Bands are turned off for the reference and on for the second pass; the fill to black
        // makes any pixel that no band draws differ from the reference.
        gks::DrawInBands(false);
        view.paintWhole();
        const QImage oneThread = view.image.copy();
        gks::DrawInBands(true);
        view.image.fill(Qt::black);
        view.paintWhole();
        EXPECT_EQ(differences(oneThread, view.image), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, RepaintChangesTest, ::testing::Values(1, 2));

// Only updates by handle are redrawn by box; every other change, and a
// framebuffer that no longer holds the last pass, makes a full pass.
TEST(RepaintRulesTest, EveryOtherChangeMakesAFullPass)
{
    // changesOnly is what ChangesOnlyDue must answer after the change.
    struct Rule {
        const char* name;
        std::function<void(ImageWorkstation&, int handle)> change;
        bool changesOnly;
    };
    const std::vector<Rule> rules = {
        { "nothing", [](ImageWorkstation&, int) {}, true },
        { "an update by handle", [](ImageWorkstation&, int h) { updateMarker(h, 0.02f, 5); }, true },
        { "a new primitive", [](ImageWorkstation&, int) { markers({ 100 }, { 100 }); }, false },
        { "a window", [](ImageWorkstation&, int) { setWindow(0, 1, 0, 1); }, false },
        { "a viewport", [](ImageWorkstation&, int) { setViewport(0, 1, 0, 1); }, false },
        { "clipping", [](ImageWorkstation&, int) { setInt(eksetclipping, 1); }, false },
        { "a clear",
          [](ImageWorkstation&, int) {
              const int ws = 1, flag = 1;
              ekclearworkstation(&ws, &flag);
          },
          false },
        { "a colour", [](ImageWorkstation&, int) { setColour(5, 0.5f, 0.5f, 0.5f); }, false },
        { "a font", [](ImageWorkstation&, int) { eksetmarkerfont("Symbol"); }, false },
        { "a pixel set",
          [](ImageWorkstation&, int) {
              const short x = 3, y = 3;
              const unsigned short colour = 5;
              eksetpixel(&x, &y, &colour);
          },
          false },
        { "a resize", [](ImageWorkstation& view, int) { view.image = QImage(300, 200, QImage::Format_RGB32); }, false },
        { "a new framebuffer", [](ImageWorkstation& view, int) { view.framebufferKept = false; }, false },
        { "too many updates",
          [](ImageWorkstation&, int h) {
              // Five thousand updates of one handle are expected to be more than the box repaint
              // takes.
              for (int i = 0; i < 5000; ++i)
                  updateMarker(h, 0.02f, 5);
          },
          false },
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.name);
        ImageWorkstation view(320, 240);
        startKernelOn(view);
        useTenThousandWindow();
        // One marker, painted once, so the framebuffer holds the last pass before each change.
        const int handle = markers({ 5000 }, { 3000 });
        view.paint();
        rule.change(view, handle);
        EXPECT_EQ(gks::ChangesOnlyDue(view, view.framebufferKept), rule.changesOnly);
    }
    // A plain TEST has no TearDown, so the workstation is cleared here after the last rule.
    gks::SetWorkstation(nullptr);
}

} // namespace
