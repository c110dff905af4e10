#pragma once
// Contrast of a text against its background, as WCAG defines it: the ratio
// (L1 + 0.05) / (L2 + 0.05) of the two colours' relative luminances, from
// 1 (the same) to 21 (black on white). 4.5 is the least for body text.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace Contrast {

inline double channel(int c8)
{
    const double c = c8 / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(const QColor &c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour with alpha drawn over an opaque one.
inline QColor over(const QColor &top, const QColor &below)
{
    const double a = top.alphaF();
    return QColor(int(std::lround(top.red() * a + below.red() * (1 - a))),
                  int(std::lround(top.green() * a + below.green() * (1 - a))),
                  int(std::lround(top.blue() * a + below.blue() * (1 - a))));
}

// From pixels: the background is the commonest colour of the area, the text
// the colour furthest from it in luminance among those covering at least
// minPixels pixels (edges of antialiased glyphs are ignored that way).
inline double ratioInImage(const QImage &image, const QRect &area, QColor *text = nullptr, QColor *background = nullptr,
                           int minPixels = 4)
{
    QHash<QRgb, int> counts;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    if (counts.isEmpty())
        return 1.0;
    QRgb bg = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(bg))
            bg = it.key();
    QRgb fg = bg;
    double best = 1.0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() < minPixels)
            continue;
        const double q = ratio(QColor(it.key()), QColor(bg));
        if (q > best) {
            best = q;
            fg = it.key();
        }
    }
    if (text)
        *text = QColor(fg);
    if (background)
        *background = QColor(bg);
    return best;
}

} // namespace Contrast
