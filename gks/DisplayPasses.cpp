#include "gks/DisplayPasses.h"

#include "gks/DrawingPass.h"
#include "gks/GraphicsState.h"
#include "gks/Workstation.h"
#include "platform/DeviceContext.h"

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

void DrawSegments(DeviceContext& dc, GraphicsState& state)
{
    DrawingPass pass(dc, state.mapping, state.caches);
    for (gksSegment& segment : state.segments)
        segment.Draw(pass);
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
    DrawSegments(dc, state);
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
    DrawSegments(dc, state);
    EndPass(dc, state, saved);
    FitToClientArea(state, view);
    state.mapping.ComputeTransformation();
}

void SetWorkstation(Workstation* view)
{
    State().workstation = view;
}

} // namespace gks
