#pragma once
#include <QColor>
#include <QGraphicsEffect>

// A soft shadow: a blurred, colour-filled copy of the source, enlarged by the
// distance on every side, painted beneath the source.
class QtCustomShadowEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit QtCustomShadowEffect(QObject *parent = nullptr);

    QRectF boundingRectFor(const QRectF &rect) const override;

    void setDistance(qreal distance);
    qreal distance() const { return m_distance; }
    void setBlurRadius(qreal blurRadius);
    qreal blurRadius() const { return m_blurRadius; }
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

protected:
    void draw(QPainter *painter) override;

private:
    qreal m_distance = 4.0;
    qreal m_blurRadius = 10.0;
    QColor m_color{0, 0, 0, 80};
};
