/*
 * Draws the segments of the shared graphics state into a device context in three passes. The full
 * screen pass may be split into horizontal bands drawn by parallel threads. The changes pass
 * redraws only the boxes of objects updated since the last screen pass. The print pass draws onto
 * a page. Each pass saves window, viewport and clipping and realises the colour table, then puts
 * them back with the previous palette. A full screen pass records the revisions it drew from, and
 * ChangesOnlyDue compares that record to allow the cheaper changes pass.
 */
#include "gks/DisplayPasses.h"

#include "binding/FatalError.h"
#include "gks/DrawingPass.h"
#include "gks/GraphicsState.h"
#include "gks/Workstation.h"
#include "platform/gdi/DeviceContext.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <thread>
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
    // The palette slot is filled below, once the table's palette has replaced the context's.
    PassState saved { state.mapping.window, state.mapping.viewport, state.mapping.clipping, nullptr };
    state.caches.BeginPass();
    saved.previousPalette = RealizeColourTable(dc, state.colours);
    return saved;
}

void EndPass(DeviceContext& dc, GraphicsState& state, const PassState& saved)
{
    state.mapping.window = saved.window;
    state.mapping.viewport = saved.viewport;
    state.mapping.clipping = saved.clipping;
    // Only the plain fields are restored, so the derived transformation must be computed again
    // from them.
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
    // made is true so that a real record differs from the default one. Segment number n is stored
    // at index n-1.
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
    // A print pass neither measures nor keeps boxes, because its boxes would be in page units.
    pass.keepBoxes = screen;
    pass.view = ViewBox(dc);
    for (gksSegment& segment : state.segments)
        segment.Draw(pass);
}

bool g_drawInBands = true;

// Each band draws with its own context, mapping, caches and pass, reading
// the segments only; the first keeps every object's box in its segment.
// Answers what its caches made.
CacheCounts DrawBand(DeviceContext& band, std::size_t index, GraphicsState& state, const PixelBox& view,
                     const PixelBox& area)
{
    // Each band works on its own copy of the mapping, because the bands draw at the same time.
    Transformation mapping = state.mapping;
    ResourceCache cache(mapping, state.fonts);
    cache.BeginPass();
    // Each band context needs the palette as well. The palette it had before is not kept.
    RealizeColourTable(band, state.colours);
    DrawingPass pass(band, mapping, cache);
    pass.measure = true;
    // Only band 0 keeps boxes, so only one thread writes them into the segments.
    pass.keepBoxes = index == 0;
    pass.band = area;
    pass.view = view;
    for (gksSegment& segment : state.segments)
        segment.Draw(pass);
    cache.EndPass(band);
    return cache.counts();
}

void DrawSegmentsInBands(DeviceContext& dc, GraphicsState& state)
{
    // With banding off, or when the context gives no bands, one thread draws and measures
    // everything.
    std::vector<std::unique_ptr<DeviceContext>> bands =
        g_drawInBands ? dc.bandContexts(DeviceContext::bandCount()) : decltype(bands) {};
    if (bands.empty()) {
        DrawSegments(dc, state, true);
        return;
    }
    // This runs on this thread before any band thread starts.
    for (gksSegment& segment : state.segments)
        segment.BeginFullPass();
    const PixelBox view = ViewBox(dc);
    const auto bandArea = [&](std::size_t i) {
        // Bands split the height in 64-bit arithmetic. A height of 1000 in 3 bands gives rows
        // 0-333, 333-666 and 666-1000, with bottoms outside, so no row is missed or drawn twice.
        const int top = int(std::int64_t(dc.height()) * std::int64_t(i) / std::int64_t(bands.size()));
        const int bottom = int(std::int64_t(dc.height()) * std::int64_t(i + 1) / std::int64_t(bands.size()));
        return PixelBox::of(DeviceRect { 0, top, dc.width(), bottom });
    };
    // A band that fails (no memory, a font the platform refuses) keeps its
    // failure until every band is done: only this thread may end the
    // program, and not while other threads still draw.
    std::vector<std::exception_ptr> failures(bands.size());
    std::vector<CacheCounts> made(bands.size());
    const auto drawBand = [&](std::size_t i) {
        try {
            made[i] = DrawBand(*bands[i], i, state, view, bandArea(i));
        } catch (...) {
            failures[i] = std::current_exception();
        }
    };
    // This thread draws band 0 while the other threads draw bands 1 and up. All threads are joined
    // before any failure is acted on.
    std::vector<std::thread> others;
    for (std::size_t i = 1; i < bands.size(); ++i)
        others.emplace_back(drawBand, i);
    drawBand(0);
    for (std::thread& other : others)
        other.join();
    // Failures are handed on in band order, and only after every thread has finished.
    for (const std::exception_ptr& failure : failures)
        if (failure)
            binding::endWithDeferredFatal(failure);
    // Cache counts are added on this thread after the joins, so no band touches the shared caches.
    for (const CacheCounts& counts : made)
        state.caches.AddCounts(counts);
    // The boxes band 0 kept are indexed against the view once every band is done.
    for (gksSegment& segment : state.segments)
        segment.IndexBoxes(view);
}

void FillBackground(DeviceContext& dc, GraphicsState& state, const DeviceRect& area)
{
    // Removes any clip left by objects drawn before, so that the fill reaches the whole area.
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
    // Boxes come in pairs, old then new. An odd last box is ignored.
    for (std::size_t i = 0; i + 1 < boxes.size(); i += 2) {
        const PixelBox area = boxes[i].united(boxes[i + 1]).intersected(view);
        if (area.empty())
            continue;
        areas.push_back(area);
        covered += (long long)(area.right - area.left) * (area.bottom - area.top);
    }
    const long long whole = (long long)(view.right - view.left) * (view.bottom - view.top);
    // Overlapping areas are counted twice in covered. In a 100x100 view, areas covering 5001
    // pixels make the whole view the only area.
    if (covered > whole / 2)
        return { view };
    // Sorting puts equal areas next to each other so that unique can drop the duplicates.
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

void DrawInBands(bool on)
{
    g_drawInBands = on;
}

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
    // The whole client area is filled before the segments are drawn over it.
    state.caches.UseBrush(dc, 1, 0);
    dc.fillRect(DeviceRect { 0, 0, view.clientWidth(), view.clientHeight() });
    DrawSegmentsInBands(dc, state);
    EndPass(dc, state, saved);
    // Recorded after EndPass, so the record describes what this pass left on the framebuffer.
    state.lastScreenPass = RecordOf(state, view);
}

bool ChangesOnlyDue(const Workstation& view, bool framebufferKept)
{
    GraphicsState& state = State();
    // A first pass, a changed revision, a changed size or a lost framebuffer each force a full
    // pass.
    if (!framebufferKept || !state.lastScreenPass.made || !(state.lastScreenPass == RecordOf(state, view)))
        return false;
    // A crowded segment also forces a full pass.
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
    // Each updated object adds its old and its new box to changed.
    for (gksSegment& segment : state.segments)
        segment.MeasureUpdated(pass, changed);
    for (const PixelBox& area : AreasToRedraw(changed, pass.view)) {
        // Everything drawn for this area stays inside it, so nothing outside the refilled area
        // changes.
        dc.limitDrawing(area.rect());
        FillBackground(dc, state, area.rect());
        // Becomes true once any earlier segment holds letters, and is handed to each later
        // segment.
        bool lettersBefore = false;
        for (gksSegment& segment : state.segments) {
            segment.DrawWithin(pass, area, lettersBefore);
            lettersBefore = lettersBefore || segment.HasLetters();
        }
    }
    // The limit is removed before EndPass, so later drawing into dc is not confined to the last
    // area.
    dc.removeDrawingLimit();
    EndPass(dc, state, saved);
}

void PrintDisplay(DeviceContext& dc, Workstation& view, int pageLeft, int pageTop, int pageWidth, int pageHeight)
{
    GraphicsState& state = State();
    state.workstation = &view;
    FitToClientArea(state, view);
    // Taken before the area switches to the page. A 1000-pixel screen and a 5000-unit page give a
    // pixel scale of 5.
    const double screenWidth = state.mapping.drawingWidth();
    state.mapping.SetDrawingArea(pageLeft, pageTop, pageLeft + pageWidth, pageTop + pageHeight);
    // The page looks like the screen: pen widths and hatches, given in the
    // screen's pixels, grow as the drawing area grows from screen to page.
    dc.setPixelScale(state.mapping.drawingWidth() / screenWidth);
    // No background: the paper stays white where nothing is drawn.
    const PassState saved = BeginPass(dc, state);
    DrawSegments(dc, state, false);
    EndPass(dc, state, saved);
    // EndPass computed the mapping with the page area, so the screen area is set back and the
    // mapping computed again.
    FitToClientArea(state, view);
    state.mapping.ComputeTransformation();
}

void SetWorkstation(Workstation* view)
{
    State().workstation = view;
}

} // namespace gks
