#include "shell/PictureFiles.h"
#include "api/ekapi_routines.h"

#include "binding/OutOfMemory.h"
#include "gks/DisplayPasses.h"
#include "platform/files/OutputFile.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/SvgPaintDevice.h"
#include "shell/EkAPIView.h"

#include <QFileInfo>
#include <QPdfWriter>

#include <functional>
#include <new>

using platform::gdi::DeviceContext;

namespace shell {

namespace {

// An SVG snapshot has the view's size at 96 pixels an inch and keeps its
// points to an eighth of a pixel, as smooth as a print.
constexpr int kScreenResolution = 96;
constexpr int kSvgUnitsPerPixel = 8;

bool hasSuffix(const QString& path, const char* suffix)
{
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

bool namesSvg(const QString& path)
{
    return hasSuffix(path, "svg");
}

// Writes the file through a new file beside it, so that a full disk or the
// file-size limit leaves no cut file behind as if it were the whole: `write`
// fills the file and says why it could not.
QString writeWhole(const QString& path, const std::function<QString(platform::OutputFile&)>& write)
{
    platform::OutputFile file(path);
    if (!file.open())
        return file.errorText();
    const QString problem = write(file);
    // A failed write comes first: a writer that stopped short says only that
    // it did.
    if (file.failed())
        return file.errorText();
    if (!problem.isEmpty())
        return problem;
    file.commit();
    return file.errorText();
}

QString writePng(const QImage& image, platform::OutputFile& file)
{
    if (image.save(&file, "PNG"))
        return {};
    return QStringLiteral("the picture could not be written");
}

QString writePdf(CEkAPIView& view, const QString& title, platform::OutputFile& file)
{
    // The writer finishes the PDF (its trailer) when it goes out of scope.
    QPdfWriter writer(&file);
    writer.setPageLayout(printedPage());
    writer.setResolution(kPrintResolution);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("EkAPI"));
    if (!printPage(view, writer, writer.width(), writer.height()))
        return QStringLiteral("the PDF could not be started");
    return {};
}

// The print pass on a drawing of `drawing` units, placed as `picture` says.
QString writeSvg(CEkAPIView& view, const platform::SvgPicture& picture, QSize drawing, platform::OutputFile& file)
{
    // The picture is written as it is drawn and closed when the drawing ends.
    platform::SvgPaintDevice svg(file, picture);
    if (!printPage(view, svg, drawing.width(), drawing.height()))
        return QStringLiteral("the SVG could not be started");
    return {};
}

QString writeSvgPage(CEkAPIView& view, const QString& title, platform::OutputFile& file)
{
    const QPageLayout page = printedPage();
    const QRect whole = page.fullRectPixels(kPrintResolution);
    const QRect printable = page.paintRectPixels(kPrintResolution);
    // The drawing begins at the margin, as on the PDF's page.
    const platform::SvgPicture picture { whole.size(), QRectF(-printable.topLeft(), whole.size()), kPrintResolution,
                                         title };
    return writeSvg(view, picture, printable.size(), file);
}

QString writeSvgSnapshot(CEkAPIView& view, platform::OutputFile& file)
{
    const QSize drawing = view.clientSize() * kSvgUnitsPerPixel;
    const platform::SvgPicture picture { drawing, QRectF(QPointF(0, 0), drawing), kScreenResolution * kSvgUnitsPerPixel,
                                         view.window()->windowTitle() };
    return writeSvg(view, picture, drawing, file);
}

} // namespace

QString writeSnapshot(CEkAPIView& view, const QString& path)
{
    if (namesSvg(path))
        return writeWhole(path, [&](platform::OutputFile& file) { return writeSvgSnapshot(view, file); });
    // What the screen shows at this moment: a drawing pass that is due runs
    // now, and a rubber band that is up is already in the framebuffer.
    const QImage& image = view.currentFramebuffer();
    return writeWhole(path, [&](platform::OutputFile& file) { return writePng(image, file); });
}

QString writePrint(CEkAPIView& view, const QString& title, const QString& path)
{
    if (namesSvg(path))
        return writeWhole(path, [&](platform::OutputFile& file) { return writeSvgPage(view, title, file); });
    // A name that promises another format must not get a PDF.
    if (!hasSuffix(path, "pdf"))
        return QStringLiteral("a print is written only as PDF (.pdf) or SVG (.svg)");
    return writeWhole(path, [&](platform::OutputFile& file) { return writePdf(view, title, file); });
}

QPageLayout printedPage()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

bool printPage(CEkAPIView& view, QPaintDevice& page, int width, int height)
{
    try {
        DeviceContext dc(page);
        if (!dc.isActive())
            return false;
        gks::PrintDisplay(dc, view, 0, 0, width, height);
        return true;
    } catch (const std::bad_alloc&) {
        // Not through Qt's event loop, which would only complain and rethrow.
        binding::fatalOutOfMemory(api::kOutOfMemory);
    }
}

} // namespace shell
