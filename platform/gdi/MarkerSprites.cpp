// Rasterising, keeping and blending marker sprites; see MarkerSprites.h.
#include "platform/gdi/MarkerSprites.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::gdi {

namespace {

// x * a / 255 for each 8-bit channel of x, rounded as the painter rounds.
inline quint32 byteMul(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ffu) * a;
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = (x + ((x >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return x | t;
}

// A premultiplied pixel over another: the painter's blend of a glyph pixel.
inline void blendPixel(quint32& below, quint32 ink)
{
    const quint32 alpha = ink >> 24;
    if (alpha == 255)
        below = ink;
    else if (ink != 0)
        below = ink + byteMul(below, 255 - alpha);
}

// A row of premultiplied pixels over another, four at a time where the
// processor allows: the same arithmetic, rounded alike, for every pixel
// (where a pixel's ink is opaque it adds nothing of what is below, and
// where it has none it keeps what is below).
inline void blendRow(quint32* below, const quint32* ink, int count)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i lowBytes = _mm_set1_epi32(0x00ff00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i ones = _mm_set1_epi32(-1);
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ink + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below + i));
        // 255 - alpha in both 16-bit halves of each pixel.
        __m128i rest = _mm_srli_epi32(_mm_xor_si128(s, ones), 24);
        rest = _mm_or_si128(rest, _mm_slli_epi32(rest, 16));
        __m128i rb = _mm_mullo_epi16(_mm_and_si128(d, lowBytes), rest);
        __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(d, 8), rest);
        rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
        ag = _mm_andnot_si128(lowBytes, _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(below + i), _mm_add_epi32(s, _mm_or_si128(rb, ag)));
    }
#endif
    for (; i < count; ++i)
        blendPixel(below[i], ink[i]);
}

// The smallest rectangle of `canvas` holding every pixel with ink.
QRect inkOf(const QImage& canvas)
{
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (row[x] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

SpriteTarget::SpriteTarget(QImage& image, const QRect& clip)
    // The painter drawing on the image writes to these very pixels: its
    // buffer is not to be detached, which bits() might do.
    : m_bits(reinterpret_cast<quint32*>(const_cast<uchar*>(std::as_const(image).constBits())))
    , m_stride(image.bytesPerLine() / qsizetype(sizeof(quint32)))
    , m_clip(clip.intersected(image.rect()))
{
}

bool SpriteTarget::takes(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
}

void SpriteTarget::blendAtEach(const Sprite& sprite, std::span<const DevicePoint> points, int ratio)
{
    if (m_clip.isEmpty())
        return;
    // A sprite is smaller than this: a point further out shows nothing, and
    // its place would overflow the sums below.
    constexpr std::int64_t kFar = 1 << 20;
    for (const DevicePoint& p : points) {
        const std::int64_t x = std::int64_t(p.x) * ratio, y = std::int64_t(p.y) * ratio;
        if (x < m_clip.left() - kFar || x > m_clip.right() + kFar || y < m_clip.top() - kFar
            || y > m_clip.bottom() + kFar)
            continue;
        blendAt(sprite, int(x), int(y));
    }
}

void SpriteTarget::blendAt(const Sprite& sprite, int x, int y)
{
    // The ink's edges, and those of the part shown, the right and bottom
    // ones past the last pixel.
    const int inkLeft = x + sprite.offset.x(), inkTop = y + sprite.offset.y();
    const int left = std::max(inkLeft, m_clip.left()), right = std::min(inkLeft + sprite.width, m_clip.right() + 1);
    const int top = std::max(inkTop, m_clip.top()), bottom = std::min(inkTop + sprite.height, m_clip.bottom() + 1);
    if (left >= right || top >= bottom)
        return;
    const quint32* from = sprite.pixels.data() + std::ptrdiff_t(top - inkTop) * sprite.width + (left - inkLeft);
    quint32* to = m_bits + std::ptrdiff_t(top) * m_stride + left;
    for (int row = top; row < bottom; ++row) {
        blendRow(to, from, right - left);
        from += sprite.width;
        to += m_stride;
    }
}

bool MarkerSprites::Entry::matches(const Look& look, std::string_view otherText, int otherRatio) const
{
    const LogicalFont& f = look.font;
    return text == otherText && colour == look.colour && align == look.align && ratio == otherRatio
        && std::tie(font.height, font.width, font.weight, font.italic, font.charset, font.faceName)
        == std::tie(f.height, f.width, f.weight, f.italic, f.charset, f.faceName);
}

const Sprite* MarkerSprites::spriteFor(const Look& look, std::string_view text, int ratio, const Bounds& bounds,
                                       const Rasterise& rasterise)
{
    auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.matches(look, text, ratio); });
    if (found == m_entries.end()) {
        if (m_entries.size() >= kMostSprites)
            m_entries.pop_back();
        m_entries.push_front(Entry { look.font, std::string(text), look.align, look.colour, ratio,
                                     rasterised(ratio, bounds(), rasterise) });
        found = m_entries.begin();
    } else if (found != m_entries.begin()) {
        m_entries.splice(m_entries.begin(), m_entries, found);
    }
    return found->sprite ? &*found->sprite : nullptr;
}

std::optional<Sprite> MarkerSprites::rasterised(int ratio, const QRect& bounds, const Rasterise& rasterise)
{
    const QSize size = bounds.size() * ratio;
    if (bounds.isEmpty() || size.width() * size.height() > kMostPixels)
        return std::nullopt;
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(0);
    rasterise(canvas, -bounds.topLeft());
    const QRect ink = inkOf(canvas);
    // Rows of whole groups of four: the padding has no ink, which keeps
    // what is below as it is, and the blend need not stop short of it.
    const int width = (ink.width() + 3) / 4 * 4;
    Sprite sprite { bounds.topLeft() * ratio + ink.topLeft(), width, ink.height(), {} };
    sprite.pixels.reserve(std::size_t(width) * std::size_t(ink.height()));
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(canvas.constScanLine(y)) + ink.left();
        sprite.pixels.insert(sprite.pixels.end(), row, row + ink.width());
        sprite.pixels.resize(sprite.pixels.size() + std::size_t(width - ink.width()), 0);
    }
    return sprite;
}

} // namespace platform::gdi
