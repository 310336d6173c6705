#include "platform/gdi/FontMapper.h"

#include "platform/text/CallerText.h"

#include <QHash>
#include <mutex>

#include <algorithm>
#include <cmath>

namespace platform::gdi {

namespace {

const char* const kSansFamily = "DejaVu Sans";
const char* const kSymbolFamily = "Symbola";

// GDI accepts at most this cell height; beyond it glyphs would only cost
// memory without showing more of themselves.
constexpr int kLargestPixelSize = 32767;
// What GDI gives for a height of 0: a readable default.
constexpr int kDefaultCellHeight = 16;

struct FaceAlias {
    const char* windowsName;
    const char* family;
};

const FaceAlias kAliases[] = {
    { "Arial", "Liberation Sans" },  { "Helvetica", "Liberation Sans" },   { "Times New Roman", "Liberation Serif" },
    { "Times", "Liberation Serif" }, { "Courier New", "Liberation Mono" }, { "Courier", "Liberation Mono" },
    { "System", kSansFamily },       { "MS Sans Serif", kSansFamily },     { "", kSansFamily },
};

bool sameName(QStringView a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// "Arial Bold Italic" asks for the bold italic style of Arial.
bool takeStyleSuffix(QString& name, const char* suffix, bool& flag)
{
    const QLatin1String text(suffix);
    if (!name.endsWith(text, Qt::CaseInsensitive))
        return false;
    name.chop(text.size());
    flag = true;
    return true;
}

struct FaceMetrics {
    double cellPerEm = 1.0;    // (ascent + descent) / em
    double averagePerEm = 0.5; // average character width / em
};

// Measured once per family and style at a large size, where rounding does
// not matter.
FaceMetrics faceMetrics(const QFont& font)
{
    // Passes drawn in bands realise fonts from several threads at once.
    static std::mutex guard;
    const std::lock_guard<std::mutex> lock(guard);
    static QHash<QString, FaceMetrics> known;
    const QString key =
        font.family() + QLatin1Char('|') + QString::number(font.bold()) + QString::number(font.italic());
    auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    constexpr int kReferenceSize = 1000;
    QFont reference(font);
    reference.setPixelSize(kReferenceSize);
    const QFontMetricsF metrics(reference);
    FaceMetrics measured;
    if (metrics.ascent() + metrics.descent() > 0)
        measured.cellPerEm = (metrics.ascent() + metrics.descent()) / kReferenceSize;
    if (metrics.averageCharWidth() > 0)
        measured.averagePerEm = metrics.averageCharWidth() / kReferenceSize;
    known.insert(key, measured);
    return measured;
}

int pixelSizeFor(int requestedHeight, const FaceMetrics& metrics)
{
    double emPixels;
    if (requestedHeight > 0)
        emPixels = requestedHeight / metrics.cellPerEm;
    else if (requestedHeight < 0)
        emPixels = -double(requestedHeight); // character height, no leading
    else
        emPixels = kDefaultCellHeight / metrics.cellPerEm;
    return int(std::clamp(std::lround(emPixels), 1L, long(kLargestPixelSize)));
}

int stretchFor(int requestedWidth, int pixelSize, const FaceMetrics& metrics)
{
    const double natural = metrics.averagePerEm * pixelSize;
    const long percent = std::lround(100.0 * std::abs(double(requestedWidth)) / natural);
    return int(std::clamp(percent, 1L, 4000L));
}

} // namespace

FaceChoice chooseFace(std::string_view faceName, int charset)
{
    FaceChoice choice;
    QString name = platform::decodeCallerBytes(faceName).text.trimmed();
    while (takeStyleSuffix(name, " Bold", choice.bold) || takeStyleSuffix(name, " Italic", choice.italic))
        name = name.trimmed();

    if (sameName(name, "Wingdings")) {
        choice.family = QLatin1String(kSymbolFamily);
        choice.codePage = &wingdingsCodePage();
        choice.substitute = true;
        return choice;
    }
    // A symbol-set request for a text face gets a symbol face, as the
    // Windows font mapper does: the character set outranks the name.
    if (sameName(name, "Symbol") || charset == Charset::Symbol) {
        choice.family = QLatin1String(kSymbolFamily);
        choice.codePage = &symbolCodePage();
        choice.substitute = true;
        return choice;
    }
    choice.codePage = &ansiCodePage();
    choice.family = name;
    for (const FaceAlias& alias : kAliases) {
        if (sameName(name, alias.windowsName)) {
            choice.family = QLatin1String(alias.family);
            break;
        }
    }
    return choice;
}

std::unique_ptr<Font::Realisation> realiseFont(const LogicalFont& request)
{
    const FaceChoice face = chooseFace(request.faceName, request.charset);
    QFont font(face.family);
    font.setStyleStrategy(QFont::PreferOutline);
    font.setBold(face.bold || request.weight >= 600);
    font.setItalic(face.italic || request.italic);

    const FaceMetrics metrics = faceMetrics(font);
    const int pixelSize = pixelSizeFor(request.height, metrics);
    font.setPixelSize(pixelSize);
    if (request.width != 0 && !face.substitute)
        font.setStretch(stretchFor(request.width, pixelSize, metrics));

    const QFontMetricsF fontMetrics(font);
    return std::unique_ptr<Font::Realisation>(new Font::Realisation { font, fontMetrics, face.codePage });
}

} // namespace platform::gdi
