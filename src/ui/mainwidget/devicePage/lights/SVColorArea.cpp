/*
 * Paints a fixed 120-pixel colour wheel centred at (60, 60): a cached disk with a hue sweep and a
 * white centre, a shaded ring, and a knob turned by m_value. A press within 40 pixels of the
 * centre sets saturation and value from the press coordinates, emits them with the hue, and
 * samples the screen pixel under the cursor as RGB and hex. A press farther out moves the knob,
 * and mouse moves keep moving it as long as the last press was not inside. Each repaint emits the
 * knob's value and angle.
 */
#include "SVColorArea.h"

#include "screen/ScreenPixelReader.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

SVColorArea::SVColorArea(QWidget *parent)
    : QWidget(parent)
{
    // The fixed size matches the centre (60, 60) that mousePressEvent and drawSelector use.
    // Changing the size means changing those constants too.
    setFixedSize(120, 120);
    drawWheelPixmap();
}

void SVColorArea::drawWheelPixmap()
{
    const int d = m_diameter;
    // With m_diameter 80, the pixmap is 100 by 100 and the disk spans 20 to 100 on both axes, so
    // its centre is (60, 60), the same as the gradients' centre (d / 2 + 20).
    m_wheel = QPixmap(d + 20, d + 20);
    m_wheel.fill(QColor(0, 0, 0, 0));
    QPainter p(&m_wheel);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // The hue sweep starts at -140 degrees and returns to green at the end, so the circle has no
    // seam.
    QConicalGradient hues(d / 2 + 20, d / 2 + 20, -140);
    hues.setColorAt(0.0, Qt::green);
    hues.setColorAt(0.16, Qt::cyan);
    hues.setColorAt(0.32, Qt::blue);
    hues.setColorAt(0.48, Qt::magenta);
    hues.setColorAt(0.64, Qt::red);
    hues.setColorAt(0.8, Qt::yellow);
    hues.setColorAt(1.0, Qt::green);
    p.setBrush(hues);
    p.drawEllipse(20, 20, d, d);

    QRadialGradient white(d / 2 + 20, d / 2 + 20, 43, d / 2 + 20, d / 2 + 20);
    white.setColorAt(0.0, Qt::white);
    white.setColorAt(1.0, Qt::transparent);
    p.setBrush(white);
    // The white glow is drawn in the rectangle (23, 22, 77, 77), which is centred near (61.5,
    // 60.5), and fades out at radius 43.
    p.drawEllipse(d / 2 - 17, d / 2 - 18, d - 3, d - 3);
}

void SVColorArea::resetSelector()
{
    // Only the knob moves. Hue, saturation and value stay as they are.
    m_value = 0.0;
    update();
}

void SVColorArea::hueChangedSlot(int hue)
{
    m_hue = hue;
    emit svChangedSignal(m_hue, m_saturation, m_valueHsv);
    update();
}

void SVColorArea::print2()
{
    ScreenPixelReader *reader = ScreenPixelReader::instance();
    QColor c;
    // A pixel that cannot be read counts as white, as an unreadable pixel
    // reads on the platform this control comes from.
    if (!reader || !reader->pixelAt(reader->cursorPos(), &c) || !c.isValid())
        c = QColor(255, 255, 255);
    const int r = c.red(), g = c.green(), b = c.blue();
    // Each channel becomes two upper-case hex digits padded with zeros. Example: (255, 8, 160)
    // gives "#FF08A0".
    const QString hex = QStringLiteral("#%1%2%3")
                            .arg(r, 2, 16, QLatin1Char('0'))
                            .arg(g, 2, 16, QLatin1Char('0'))
                            .arg(b, 2, 16, QLatin1Char('0'))
                            .toUpper();
    emit sigGetRGB(r, g, b);
    emit sigGetHexRGB(hex);
}

void SVColorArea::mousePressEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    const int y = event->pos().y();
    const float dx = float(x - 60), dy = float(y - 60);
    // The distance is truncated to an integer. Example: a press at (90, 60) gives 30, inside the
    // disk; a press at (110, 60) gives 50, on the ring.
    const int distance = int(std::sqrt(dx * dx + dy * dy));
    emit sigMouseIsPress(true);
    if (distance >= 40) {
        m_pressInside = false;
        moveSelectorTo(event->pos());
        return;
    }
    m_pressInside = true;
    // Raw widget coordinates are used, clamped to 0-255. In a 120-pixel widget, saturation ranges
    // over 0-119 and value over 136-255; for example, y = 20 gives a value of 235.
    m_saturation = qBound(0, x, 255);
    m_valueHsv = qBound(0, 255 - y, 255);
    emit svChangedSignal(m_hue, m_saturation, m_valueHsv);
    print2();
    // A press inside the disk also returns the knob to 0.
    m_value = 0.0;
    update();
}

void SVColorArea::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    emit sigMouseIsPress(false);
}

void SVColorArea::mouseMoveEvent(QMouseEvent *event)
{
    // A drag that began inside the disk never moves the knob.
    if (m_pressInside)
        return;
    moveSelectorTo(event->pos());
}

void SVColorArea::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void SVColorArea::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void SVColorArea::moveSelectorTo(const QPoint &p)
{
    const QPoint c = rect().center();
    const double dx = p.x() - c.x();
    const double dy = p.y() - c.y();
    // The arguments to atan2 are (dx, dy), so the angle is measured from straight below the
    // centre. Below gives 0, which maps to value 50. Right gives 90, which maps to 75. Left gives
    // -90, which maps to 25. Straight above maps to 0 or 100, depending on the sign of the angle.
    const double angle = std::atan2(dx, dy) * 180.0 / M_PI;
    double value = (360.0 / 2 + angle) * (m_maximum - m_minimum) / 360.0 + m_minimum;
    if (value <= m_minimum)
        value = m_minimum;
    else if (value >= m_maximum)
        value = m_maximum;
    m_value = value;
    update();
}

void SVColorArea::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, m_wheel);

    // The ring has radius 50 around (60, 60) with a 6-pixel pen, shaded from white to black along
    // a conical gradient that starts at 83 degrees.
    QConicalGradient shade(50, 50, 83);
    shade.setColorAt(0.0, QColor(255, 255, 255, 255));
    shade.setColorAt(1.0, QColor(0, 0, 0, 255));
    QPen ring(QBrush(shade), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(10, 10, 100, 100);

    drawSelector(p);
    p.end();
    QWidget::paintEvent(event);
}

void SVColorArea::drawSelector(QPainter &painter)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.translate(60, 60);
    // With both offsets at 0, each unit of value turns the knob 3.6 degrees. Example: value 25
    // gives -90, a quarter turn counter-clockwise from the top to the left side, which matches
    // where moveSelectorTo puts 25.
    const double rotation = -((360.0 - m_offset1 - m_offset2) / (m_maximum - m_minimum) * (m_value - m_minimum));
    painter.rotate(rotation);
    QLinearGradient knob(0, 0, 16, 16);
    knob.setColorAt(0.0, m_knobColor1);
    knob.setColorAt(1.0, m_knobColor2);
    painter.setBrush(knob);
    // The knob is drawn above the centre, so at rotation 0 it sits at the top of the ring.
    painter.drawEllipse(-10, -58, 16, 16);
    painter.restore();
    // Both numbers are truncated to integers. The signal fires on every repaint, not only when the
    // knob moves.
    emit sigMoveingStatus(int(m_value), int(rotation));
}
