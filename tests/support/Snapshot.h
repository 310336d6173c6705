#pragma once

#include <QImage>
#include <QRect>

#include <string>

// Probing the pictures a run wrote with `snapshot`: colours without the
// alpha byte, as the view's framebuffer holds them.
inline QImage loadImage(const std::string& path)
{
    return QImage(QString::fromStdString(path));
}

inline QRgb colourAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// How many pixels differ between two pictures of the same size.
inline int pixelsDiffering(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// How many pixels of `area` (cut to the image) have `colour`.
inline int countColour(const QImage& image, const QRect& area, QRgb colour)
{
    int n = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += colourAt(image, x, y) == colour;
    return n;
}
