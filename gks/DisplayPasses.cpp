#include "gks/DisplayPasses.h"

#include "gks/DrawingPass.h"
#include "gks/GraphicsState.h"
#include "gks/Workstation.h"
#include "platform/DeviceContext.h"

#include <algorithm>
#include <tuple>
#include <vector>

using platform::gdi::DeviceContext;
using platform::gdi::DeviceRect;
using platform::gdi::PaletteRef;

namespace gks {

namespace {

// What a pass changes and puts back, so that drawing never changes what the
// user program set.
struct PassState {
    Limits window;
    Limits viewport;
    int clipping = 0;
    PaletteRef previousPalette;
};

PassState BeginPass(DeviceContext& dc, GraphicsState& state)
{
    PassState saved{state.mapping.window, state.mapping.viewport, state.mapping.clipping, nullptr};
    state.caches.BeginPass();
    saved.previousPalette = RealizeColourTable(dc, state.colours);
    return saved;
}

void EndPass(DeviceContext& dc, GraphicsState& state, const PassState& saved)
{
    state.mapping.window = saved.window;
    state.mapping.viewport = saved.viewport;
    state.mapping.clipping = saved.clipping;
    state.mapping.ComputeTransformation();
    state.caches.EndPass(dc);
    dc.selectPalette(saved.previousPalette, true);
}

PixelBox ViewBox(const DeviceContext& dc)
{
    return PixelBox::of(DeviceRect { 0, 0, dc.width(), dc.height() });
}

ScreenRecord RecordOf(GraphicsState& state, const Workstation& view)
{
    ScreenRecord record {
        true, view.clientWidth(), view.clientHeight(), state.colours.revision(), state.fonts.revision(), {}
    };
    for (int number = 1; number <= kSegmentCount; ++number)
        record.segments[std::size_t(number - 1)] = state.segments[number].revision();
    return record;
}

void DrawSegments(DeviceContext& dc, GraphicsState& state, bool screen)
{
    DrawingPass pass(dc, state.mapping, state.caches);
    pass.measure = screen;
    pass.keepBoxes = screen;
    pass.view = ViewBox(dc);
    for (gksSegment& segment : state.segments)
        segment.Draw(pass);
}

void FillBackground(DeviceContext& dc, GraphicsState& state, const DeviceRect& area)
{
    dc.removeClip();
    state.caches.UseBrush(dc, 1, 0);
    dc.fillRect(area);
}

// The areas to redraw: each updated object's old and new box together,
// inside the view, each once; the whole view when they cover much of it,
// where one area costs less than many.
std::vector<PixelBox> AreasToRedraw(const std::vector<PixelBox>& boxes, const PixelBox& view)
{
    std::vector<PixelBox> areas;
    long long covered = 0;
    for (std::size_t i = 0; i + 1 < boxes.size(); i += 2) {
        const PixelBox area = boxes[i].united(boxes[i + 1]).intersected(view);
        if (area.empty())
            continue;
        areas.push_back(area);
        covered += (long long)(area.right - area.left) * (area.bottom - area.top);
    }
    const long long whole = (long long)(view.right - view.left) * (view.bottom - view.top);
    if (covered > whole / 2)
        return { view };
    std::sort(areas.begin(), areas.end(), [](const PixelBox& a, const PixelBox& b) {
        return std::tie(a.top, a.left, a.bottom, a.right) < std::tie(b.top, b.left, b.bottom, b.right);
    });
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
    return areas;
}

void FitToClientArea(GraphicsState& state, const Workstation& view)
{
    state.mapping.SetDrawingArea(0, 0, view.clientWidth(), view.clientHeight());
}

} // namespace

void ResetGraphicsDefaults()
{
    State().colours.Reset();
    State().fonts.Reset();
}

void DrawDisplay(DeviceContext& dc, Workstation& view, bool)
{
    GraphicsState& state = State();
    state.workstation = &view;
    FitToClientArea(state, view);
    const PassState saved = BeginPass(dc, state);
    state.caches.UseBrush(dc, 1, 0);
    dc.fillRect(DeviceRect{0, 0, view.clientWidth(), view.clientHeight()});
    DrawSegments(dc, state, true);
    EndPass(dc, state, saved);
    state.lastScreenPass = RecordOf(state, view);
}

bool ChangesOnlyDue(const Workstation& view, bool framebufferKept)
{
    GraphicsState& state = State();
    if (!framebufferKept || !state.lastScreenPass.made || !(state.lastScreenPass == RecordOf(state, view)))
        return false;
    for (const gksSegment& segment : state.segments)
        if (segment.Crowded())
            return false;
    return true;
}

void DrawChanges(DeviceContext& dc, Workstation& view)
{
    GraphicsState& state = State();
    state.workstation = &view;
    FitToClientArea(state, view);
    const PassState saved = BeginPass(dc, state);
    DrawingPass pass(dc, state.mapping, state.caches);
    pass.measure = true;
    pass.keepBoxes = true;
    pass.view = ViewBox(dc);
    std::vector<PixelBox> changed;
    for (gksSegment& segment : state.segments)
        segment.MeasureUpdated(pass, changed);
    for (const PixelBox& area : AreasToRedraw(changed, pass.view)) {
        dc.limitDrawing(area.rect());
        FillBackground(dc, state, area.rect());
        bool lettersBefore = false;
        for (gksSegment& segment : state.segments) {
            segment.DrawWithin(pass, area, lettersBefore);
            lettersBefore = lettersBefore || segment.HasLetters();
        }
    }
    dc.removeDrawingLimit();
    EndPass(dc, state, saved);
}

void PrintDisplay(DeviceContext& dc, Workstation& view, int pageLeft, int pageTop, int pageWidth, int pageHeight)
{
    GraphicsState& state = State();
    state.workstation = &view;
    FitToClientArea(state, view);
    const double screenWidth = state.mapping.drawingWidth();
    state.mapping.SetDrawingArea(pageLeft, pageTop, pageLeft + pageWidth, pageTop + pageHeight);
    // The page looks like the screen: pen widths and hatches, given in the
    // screen's pixels, grow as the drawing area grows from screen to page.
    dc.setPixelScale(state.mapping.drawingWidth() / screenWidth);
    // No background: the paper stays white where nothing is drawn.
    const PassState saved = BeginPass(dc, state);
    DrawSegments(dc, state, false);
    EndPass(dc, state, saved);
    FitToClientArea(state, view);
    state.mapping.ComputeTransformation();
}

void SetWorkstation(Workstation* view)
{
    State().workstation = view;
}

} // namespace gks
