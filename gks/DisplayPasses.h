#pragma once

namespace platform::gdi {
class DeviceContext;
}

namespace gks {

class Workstation;

// Per-document initialisation: colour table and font names to their defaults.
void ResetGraphicsDefaults();

// The screen pass: fits the drawing area to the client area and draws every
// segment into dc, which works on the view's framebuffer.
//
// `firstPaint` is not read: the first paint draws exactly what every later
// one draws. What is special about the first paint, calling EKINISTP once it
// has drawn, belongs to the view. The view hands the flag on all the same,
// so that the pass keeps the arguments the design gives it.
void DrawDisplay(platform::gdi::DeviceContext& dc, Workstation& view, bool firstPaint);

// The print pass: draws every segment into the page rectangle (printer device
// units) of dc, then restores the screen mapping of `view`. Pen widths and
// hatches scale from the screen's drawing area to the page's, so that the
// page looks like the screen.
void PrintDisplay(platform::gdi::DeviceContext& dc, Workstation& view, int pageLeft, int pageTop, int pageWidth,
                  int pageHeight);

// The workstation of the last pass, or the one the shell registered at
// start-up; null before either.
void SetWorkstation(Workstation* view);

} // namespace gks
