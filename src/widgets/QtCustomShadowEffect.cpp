/*
 * Draws a graphics effect that paints a coloured, blurred copy of the source's silhouette behind
 * the source itself. The silhouette is enlarged by the distance on every side, blurred with
 * repeated box passes on its alpha, then tinted with one colour. Changing the distance or blur
 * updates the bounding rect, because both widen how far the shadow reaches.
 */
#include "QtCustomShadowEffect.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace {
// Three box-blur passes in each direction approximate a Gaussian; only the
// alpha matters because the shadow is filled with one colour afterwards.
void boxBlurAlpha(QImage &img, int radius)
{
    if (radius <= 0)
        return;
    const int w = img.width();
    const int h = img.height();
    // One buffer of the longer side serves both the row and the column passes.
    std::vector<int> line(size_t(qMax(w, h)));
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            // Each row is copied to line before being overwritten in place, so the sliding sum
            // reads only the original values.
            auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < w; ++x)
                line[size_t(x)] = qAlpha(row[x]);
            int sum = 0;
            for (int x = -radius; x <= radius; ++x)
                sum += (x >= 0 && x < w) ? line[size_t(x)] : 0;
            for (int x = 0; x < w; ++x) {
                // The window covers 2r+1 pixels and counts pixels outside the image as 0. With
                // radius 2, one isolated pixel of alpha 255 becomes 51 across five pixels in one
                // pass.
                row[x] = qRgba(0, 0, 0, sum / (2 * radius + 1));
                const int out = x - radius;
                const int in = x + radius + 1;
                if (out >= 0)
                    sum -= line[size_t(out)];
                if (in < w)
                    sum += line[size_t(in)];
            }
        }
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                line[size_t(y)] = qAlpha(reinterpret_cast<const QRgb *>(img.constScanLine(y))[x]);
            int sum = 0;
            for (int y = -radius; y <= radius; ++y)
                sum += (y >= 0 && y < h) ? line[size_t(y)] : 0;
            for (int y = 0; y < h; ++y) {
                reinterpret_cast<QRgb *>(img.scanLine(y))[x] = qRgba(0, 0, 0, sum / (2 * radius + 1));
                const int out = y - radius;
                const int in = y + radius + 1;
                if (out >= 0)
                    sum -= line[size_t(out)];
                if (in < h)
                    sum += line[size_t(in)];
            }
        }
    }
}
} // namespace

QtCustomShadowEffect::QtCustomShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

void QtCustomShadowEffect::setDistance(qreal distance)
{
    m_distance = distance;
    updateBoundingRect();
}

void QtCustomShadowEffect::setBlurRadius(qreal blurRadius)
{
    m_blurRadius = blurRadius;
    updateBoundingRect();
}

void QtCustomShadowEffect::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QRectF QtCustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    const qreal delta = m_blurRadius + m_distance;
    // The shadow may reach blur plus distance beyond the source on every side.
    return rect.united(rect.adjusted(-delta, -delta, delta, delta));
}

void QtCustomShadowEffect::draw(QPainter *painter)
{
    if (m_distance <= 0 && m_blurRadius <= 0) {
        drawSource(painter);
        return;
    }

    QPoint offset;
    // The pixmap is in device coordinates, so the world transform is cleared for drawing and
    // restored afterwards.
    const QPixmap px = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (px.isNull())
        return;

    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());

    const int d = int(m_distance);
    // The pixmap is stretched d pixels on each side, and it is drawn at offset minus (d,d), so the
    // shadow surrounds the source evenly.
    const QSize shadowSize = px.size() + QSize(2 * d, 2 * d);
    QImage shadow(shadowSize, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter sp(&shadow);
        sp.drawPixmap(QRect(QPoint(0, 0), shadowSize), px);
    }
    // Three passes of radius r approximate the requested blur, so the radius is divided by 3 and
    // rounded: a blur of 10 gives int(3.83), which is 3.
    boxBlurAlpha(shadow, int(m_blurRadius / 3.0 + 0.5));
    {
        QPainter sp(&shadow);
        // SourceIn keeps the blurred alpha and replaces the colour with m_color.
        sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        sp.fillRect(shadow.rect(), m_color);
    }

    painter->drawImage(offset - QPoint(d, d), shadow);
    painter->drawPixmap(offset, px);
    painter->setWorldTransform(restore);
}
