// A page printed to PDF or SVG, and the view exported as SVG, look like the
// screen: rasterised at the screen's scale, the red line is three pixels
// wide, the hatch lines one pixel wide and eight apart, and a line of one
// point a dot of its pen's width, in the screen's colours, as in the view's
// snapshot.
#include "ScalePictureRun.h"
#include "gks/Transformation.h"
#include "shell/PictureFiles.h"

#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

namespace {

const std::string kScript = "resize 800 600\n"
                            "menu \"Scale/Picture\"\n"
                            "snapshot \"DIR/screen.png\"\n"
                            "snapshot \"DIR/view.svg\"\n"
                            "file print \"DIR/page.pdf\"\n"
                            "file print \"DIR/page.svg\"\n";

const QSize kView(800, 600);
const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 153, 0), kBlue = qRgb(0, 0, 255);
// Where scale_picture.f90 draws them in an 800 x 600 view.
constexpr int kRedLineRow = 120;
const QRect kHatchedBox(80, 280, 240, 240);
// The blue line of one point, nine pixels wide, and room around it.
const QRect kDotArea(740, 20, 40, 40);

// Page units for one screen pixel: the page's drawing area over the view's.
double pageUnitsPerScreenPixel()
{
    const QRect printable = shell::printedPage().paintRectPixels(shell::kPrintResolution);
    gks::Transformation page, screen;
    page.SetDrawingArea(0, 0, printable.width(), printable.height());
    screen.SetDrawingArea(0, 0, kView.width(), kView.height());
    return double(page.drawingWidth()) / screen.drawingWidth();
}

// The PDF page's drawing area at the screen's scale.
QImage rasterisedPdf(const TempDir& dir)
{
    const double scale = pageUnitsPerScreenPixel();
    const QPoint margin = shell::printedPage().paintRectPixels(shell::kPrintResolution).topLeft();
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   { "-r", QString::number(shell::kPrintResolution / scale, 'f', 4), "-x",
                     QString::number(qRound(margin.x() / scale)), "-y", QString::number(qRound(margin.y() / scale)),
                     "-W", QString::number(kView.width()), "-H", QString::number(kView.height()), "-png", "-singlefile",
                     QString::fromStdString(dir.path("page.pdf")), QString::fromStdString(dir.path("page-pdf")) });
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitStatus() != QProcess::NormalExit || pdftoppm.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm (Debian's poppler-utils) could not rasterise the PDF: "
                      << pdftoppm.errorString().toStdString() << pdftoppm.readAllStandardError().toStdString();
        return {};
    }
    return loadImage(dir, "page-pdf.png");
}

// The part `viewBox` of an SVG, drawn into an image of the view's size.
QImage rasterisedSvg(const std::string& path, const std::function<QRectF(const QSvgRenderer&)>& viewBox)
{
    QSvgRenderer renderer(QString::fromStdString(path));
    if (!renderer.isValid())
        return {};
    renderer.setViewBox(viewBox(renderer));
    QImage image(kView, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// How much of `ink` a pixel shows on white: 0 for white, 1 for the ink; NaN
// for a colour that is no blend of the two.
double inkCoverage(QRgb pixel, QRgb ink)
{
    const double towardsInk[3] = { qRed(ink) - 255.0, qGreen(ink) - 255.0, qBlue(ink) - 255.0 };
    const double fromWhite[3] = { qRed(pixel) - 255.0, qGreen(pixel) - 255.0, qBlue(pixel) - 255.0 };
    double along = 0, length = 0;
    for (int i = 0; i < 3; ++i) {
        along += fromWhite[i] * towardsInk[i];
        length += towardsInk[i] * towardsInk[i];
    }
    const double t = along / length;
    double aside = 0;
    for (int i = 0; i < 3; ++i)
        aside += std::pow(fromWhite[i] - t * towardsInk[i], 2);
    return std::sqrt(aside) > 40 ? NAN : std::clamp(t, 0.0, 1.0);
}

struct HatchLine {
    double centre = 0; // row, weighted by ink
    double width = 0;  // the ink across it, in pixels
};

// The lines of ink met going down column x from row `top` to `bottom`.
std::vector<HatchLine> linesDown(const QImage& image, int x, int top, int bottom, QRgb ink, bool& foreign)
{
    std::vector<HatchLine> lines;
    HatchLine current;
    for (int y = top; y <= bottom + 1; ++y) {
        const double c = y <= bottom ? inkCoverage(image.pixel(x, y), ink) : 0;
        foreign |= std::isnan(c);
        if (c >= 0.25) {
            current.centre += c * y;
            current.width += c;
        } else if (current.width > 0) {
            current.centre /= current.width;
            lines.push_back(current);
            current = HatchLine {};
        }
    }
    return lines;
}

// What the test compares: the red line's width, the hatch lines' spacing
// and width, and whether any pixel there shows a colour that is not the
// figure's (or a blend of it with white).
struct Look {
    double lineWidth = 0;
    double hatchSpacing = 0;
    double widestHatchGap = 0;
    double narrowestHatchGap = 1e9;
    double hatchLineWidth = 0;
    double dotInk = 0; // in pixels
    QSize dotSize;
    bool foreignColours = false;
};

// A line of no length is a dot of the pen's width: about 64 pixels of ink
// for a width of nine, nine pixels each way.
void measureDot(const QImage& image, Look& look)
{
    QRect covered;
    for (int y = kDotArea.top(); y <= kDotArea.bottom(); ++y)
        for (int x = kDotArea.left(); x <= kDotArea.right(); ++x) {
            const double c = inkCoverage(image.pixel(x, y), kBlue);
            look.foreignColours |= std::isnan(c);
            if (std::isnan(c) || c == 0)
                continue;
            look.dotInk += c;
            if (c >= 0.5)
                covered |= QRect(x, y, 1, 1);
        }
    look.dotSize = covered.size();
}

Look lookOf(const QImage& image)
{
    Look look;
    const int columns[] = { 120, 200, 280 };
    for (int x : columns)
        for (int y = kRedLineRow - 8; y <= kRedLineRow + 8; ++y) {
            const double c = inkCoverage(image.pixel(x, y), kRed);
            look.foreignColours |= std::isnan(c);
            look.lineWidth += std::isnan(c) ? 0 : c / std::size(columns);
        }
    measureDot(image, look);
    std::vector<double> gaps, widths;
    for (int x : columns) {
        const std::vector<HatchLine> lines =
            linesDown(image, x, kHatchedBox.top() + 4, kHatchedBox.bottom() - 4, kGreen, look.foreignColours);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            widths.push_back(lines[i].width);
            if (i > 0)
                gaps.push_back(lines[i].centre - lines[i - 1].centre);
        }
    }
    if (gaps.empty())
        return look;
    look.hatchSpacing = std::accumulate(gaps.begin(), gaps.end(), 0.0) / gaps.size();
    look.widestHatchGap = *std::max_element(gaps.begin(), gaps.end());
    look.narrowestHatchGap = *std::min_element(gaps.begin(), gaps.end());
    look.hatchLineWidth = std::accumulate(widths.begin(), widths.end(), 0.0) / widths.size();
    return look;
}

class PrintLook : public ::testing::Test {
protected:
    static void SetUpTestSuite() { run = runScalePicture(dir(), kScript); }
    static const TempDir& dir()
    {
        static const TempDir folder;
        return folder;
    }
    static inline ScriptedRun run;
};

TEST_F(PrintLook, TheScreenHasTheLookThePagesAreComparedWith)
{
    ASSERT_EQ(run.child.exitStatus, 0) << run.child.err << run.text();
    const Look screen = lookOf(loadImage(dir(), "screen.png"));
    EXPECT_FALSE(screen.foreignColours);
    EXPECT_DOUBLE_EQ(screen.lineWidth, 3);
    EXPECT_DOUBLE_EQ(screen.narrowestHatchGap, 8);
    EXPECT_DOUBLE_EQ(screen.widestHatchGap, 8);
    EXPECT_DOUBLE_EQ(screen.hatchLineWidth, 1);
    EXPECT_NEAR(screen.dotInk, 3.14159 * 4.5 * 4.5, 8);
    EXPECT_NEAR(screen.dotSize.width(), 9, 1);
    EXPECT_NEAR(screen.dotSize.height(), 9, 1);
}

TEST_F(PrintLook, PdfAndSvgRasterisedAtTheScreensScaleLookLikeTheScreen)
{
    ASSERT_EQ(run.child.exitStatus, 0) << run.child.err << run.text();
    const double scale = pageUnitsPerScreenPixel();
    const struct {
        const char* name;
        QImage picture;
    } outputs[] = {
        { "PDF page", rasterisedPdf(dir()) },
        { "SVG page",
          rasterisedSvg(dir().path("page.svg"),
                        [&](const QSvgRenderer&) { return QRectF(QPointF(0, 0), QSizeF(kView) * scale); }) },
        { "SVG of the view",
          rasterisedSvg(dir().path("view.svg"), [](const QSvgRenderer& r) { return r.viewBoxF(); }) },
    };
    for (const auto& output : outputs) {
        SCOPED_TRACE(output.name);
        ASSERT_EQ(output.picture.size(), kView);
        const Look look = lookOf(output.picture);
        EXPECT_FALSE(look.foreignColours);
        EXPECT_NEAR(look.lineWidth, 3, 0.5);
        EXPECT_NEAR(look.hatchSpacing, 8, 0.2);
        EXPECT_NEAR(look.narrowestHatchGap, 8, 1);
        EXPECT_NEAR(look.widestHatchGap, 8, 1);
        EXPECT_NEAR(look.hatchLineWidth, 1, 0.5);
        EXPECT_NEAR(look.dotInk, 3.14159 * 4.5 * 4.5, 8);
        EXPECT_NEAR(look.dotSize.width(), 9, 1);
        EXPECT_NEAR(look.dotSize.height(), 9, 1);
    }
}

} // namespace
