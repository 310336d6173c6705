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

// A full screen pass is drawn in horizontal bands, one per core and at
// least two, each by its own thread on the shared framebuffer, clipped to its
// band and drawing only the objects whose box meets it; the user program is
// never called meanwhile. Off, one thread draws it all: the pass the bands
// must equal byte for byte.
void DrawInBands(bool on);

// Whether the next screen pass may redraw only the objects updated by handle
// since the last one (DrawChanges): nothing else the display is drawn from
// changed (no object was added, no segment cleared or its clipping set, no
// colour or font changed, the view has the same size), and the framebuffer
// still holds what the last screen pass left, with nothing drawn over it
// (`framebufferKept`: the view knows its framebuffer, which a new size or
// pixel ratio or the pixel routines replace or change). A rubber band that
// is up is no obstacle: it is an exclusive-or, so drawing it again takes
// it off and leaves the framebuffer as the pass left it.
bool ChangesOnlyDue(const Workstation& view, bool framebufferKept);

// The screen pass of changes only: the old and new box of each object
// updated by handle is filled with the background and every object whose
// box meets it is drawn there, in recording order, clipped to it. It leaves
// the framebuffer exactly as DrawDisplay would. Only when ChangesOnlyDue.
void DrawChanges(platform::gdi::DeviceContext& dc, Workstation& view);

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
