// platform/gdi/: drawing. The device context and what it draws with: objects,
// pixel inversion, pixel lines and masks, hatch, text shaping, fonts, the SVG device.

#pragma once

#include "platform/gdi/GdiObjects.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

class QImage;
class QPaintDevice;

namespace platform::gdi {

class PixelMask;

// A drawing context with the semantics of a Windows device context, drawn
// through Qt's painter on any paint device: the view's framebuffer image, a
// printer or a PDF writer. The graphics kernel and the cursors draw only
// through this class.
//
// One pen, brush, font and palette are selected at a time; every select
// returns what was selected before so the caller can put it back. Colours may
// be palette indices, resolved against the selected palette when drawing.
// Lines and fills are not anti-aliased.
//
// Coordinates are in the context's pixels. On an image with a device pixel
// ratio (a framebuffer made for a HiDPI screen; a whole number) each pixel
// is a ratio by ratio block of the image's pixels: figures and text are
// drawn at the image's resolution, while pixels are set, read and inverted
// as whole blocks, and a line one pixel wide covers whole blocks as it
// covers its pixels at ratio 1.
class DeviceContext {
public:
    explicit DeviceContext(QPaintDevice& device);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // False when drawing could not begin on the device (a printer or PDF
    // file that refused to start); nothing drawn then reaches it.
    bool isActive() const;

    // Object creation; null when the request cannot be met (an unknown pen
    // style or hatch, an unusable font request).
    static PenRef createPen(int style, int width, ColourRef colour);
    static BrushRef createSolidBrush(ColourRef colour);
    static BrushRef createHatchBrush(int hatch, ColourRef colour);
    static FontRef createFont(const LogicalFont& request);
    static PaletteRef createPalette(const Palette& palette);
    // The solid one-pixel white pen that rubber bands draw with.
    static PenRef stockWhitePen();

    // A null object selects nothing and answers what is selected.
    PenRef selectPen(PenRef pen);
    BrushRef selectBrush(BrushRef brush);
    FontRef selectFont(FontRef font);
    // Whether it is realised as a foreground or background palette makes no
    // difference here: there is no system palette to compete for.
    PaletteRef selectPalette(PaletteRef palette, bool asBackground);
    int realizePalette();

    ColourRef setBackgroundColour(ColourRef colour);
    BackgroundMode setBackgroundMode(BackgroundMode mode);
    ColourRef setTextColour(ColourRef colour);
    int setTextAlign(int flags);
    RasterOp setRasterOp(RasterOp op);

    void setClipRect(const DeviceRect& rect);
    void removeClip();
    // Keeps everything drawn from now on inside `area`, whatever clip is set
    // or removed: a pass that redraws part of the view, or one band of it,
    // draws each figure whole and lets this keep it to its part.
    void limitDrawing(const DeviceRect& area);
    void removeDrawingLimit();

    void moveTo(int x, int y);
    // Draws from the current position to (x, y), which becomes current.
    void lineTo(int x, int y);
    void polyline(std::span<const DevicePoint> points);
    // Filled with the selected brush (alternate rule), outlined with the pen.
    void polygon(std::span<const DevicePoint> points);
    // Fills with the selected brush; no outline.
    void fillRect(const DeviceRect& rect);
    // Draws 8-bit text at (x, y), placed as the text-alignment flags say and
    // decoded as the selected font's character set says: a text face reads
    // the user program's text by its one rule (CallerText.h), a symbol face
    // draws each byte as the symbol it codes.
    void textOut(int x, int y, std::string_view text);
    // Draws the same text at each point, as textOut at each in turn would,
    // but, where that draws the same pixels, as one glyph run: markers come
    // by the hundred thousand, and a glyph costs far less in a run than in a
    // text of its own. A device that places copies itself (FigureCopies:
    // SVG) gets the text drawn once.
    void textOutAtEach(std::span<const DevicePoint> points, std::string_view text);
    // On an image, textOutAtEach blends a sprite of the text, rasterised
    // once (gdi/MarkerSprites.h), where that gives the glyph run's pixels.
    // Off, every context draws the glyphs: the pixels the sprites must equal.
    static void useMarkerSprites(bool on);
    // A rectangle holding every pixel textOut(x, y, text) would touch now:
    // the character cells and the glyphs' ink, with a pixel to spare for
    // the edges that anti-aliasing and hinting blur.
    DeviceRect textBounds(int x, int y, std::string_view text);
    // The characters of such a text, each as the bytes that make it up, as
    // the selected font reads them: one byte each for a symbol face.
    std::vector<std::string_view> characters(std::string_view text);

    // Inverts the pixels of the line from `from` to `to` that `covered` does
    // not hold yet, and adds them to it: a figure built up line by line this
    // way shows exactly the pixels that drawing it whole as one polyline in
    // invert mode with a one-pixel pen shows, at the cost of the new line
    // only. `covered` has the size of the device. Does nothing unless the
    // context draws on an image in invert mode.
    void invertUncovered(DevicePoint from, DevicePoint to, PixelMask& covered);

    // Both answer kInvalidColour for a pixel outside the device or the clip,
    // and on devices whose pixels cannot be read back (printers).
    ColourRef setPixel(int x, int y, ColourRef colour);
    ColourRef getPixel(int x, int y) const;

    // The explicit colour that `colour` stands for under the selected palette.
    ColourRef resolve(ColourRef colour) const;

    // Pen widths (with their dashes) and the spacing of hatches are in
    // screen pixels; on a page one screen pixel is `units` of the page's
    // units, so that the page looks like the screen. 1 on the screen; only
    // there does a pen of width 1 or less draw exactly one device pixel wide.
    void setPixelScale(double units);

    // Contexts on `count` horizontal bands of this context's image, each
    // with a painter of its own on the same pixels and its drawing limited
    // to its band, so that as many threads can draw the bands at once
    // while this context draws nothing. Empty unless it draws on an image.
    std::vector<std::unique_ptr<DeviceContext>> bandContexts(int count);
    // A band for each core the machine has, and at least two; none (draw in
    // one thread) when the environment says EKAPI_BANDS=off.
    static int bandCount();

    // The size in the context's pixels.
    int width() const;
    int height() const;

private:
    // A context on an image of its own (a band's view of another's pixels).
    explicit DeviceContext(std::unique_ptr<QImage> image);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform::gdi
