#pragma once

#include <QPageLayout>
#include <QString>

class QPaintDevice;

namespace shell {

class CEkAPIView;

// The files the view and the print go to, by the name's suffix. Each is
// written through platform::OutputFile: it replaces `path` only when all of
// it was written, and only a regular file or a new name is written; each
// function returns why it could not, or an empty text.

// What the view shows: a PNG of the framebuffer, at the screen's resolution;
// for a name ending in .svg, the view drawn as the print draws it, as SVG.
QString writeSnapshot(CEkAPIView& view, const QString& path);

// The printed page: a PDF for a name ending in .pdf, the same page as SVG
// for one ending in .svg; any other name is refused.
// `title` names the document in the file.
QString writePrint(CEkAPIView& view, const QString& title, const QString& path);

// The page that a print to a file fills, in PDF and SVG alike: A4 upright
// with margins of ten points, in units of 1/1200 inch.
constexpr int kPrintResolution = 1200;
QPageLayout printedPage();

// Runs the print pass on a page of `width` by `height` device units; false
// when drawing could not begin on the device.
bool printPage(CEkAPIView& view, QPaintDevice& page, int width, int height);

} // namespace shell
