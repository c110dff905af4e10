/*
 * Paints a horizontal step slider and turns presses and drags into tick indices. setSteps spaces
 * m_ticks evenly between the margins, setCurrentPosition puts the knob on a tick by index, and the
 * mouse handlers snap m_knobX to a tick and emit its index. setWidgetSize and setMargin do not
 * rebuild the ticks, so setSteps must follow them for the ticks to match the new geometry.
 */
#include "sliderCustomWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace {
constexpr int kSnapReach = 5; // a tick strictly closer than this catches the pointer
constexpr int kKnobRadius = 6;
} // namespace

sliderCustomWidget::sliderCustomWidget(QWidget *parent)
    : QWidget(parent)
{
    // The size matches the defaults: margin 10, groove ending at 120, groove at y = 15.
    setFixedSize(130, 30);
}

void sliderCustomWidget::setWidgetSize(int width, int height)
{
    setFixedSize(width, height);
    m_grooveEndX = width - m_margin;
    m_grooveY = height / 2;
    m_knobY = height / 2 - 1;
}

void sliderCustomWidget::setMargin(int margin)
{
    m_margin = margin;
}

void sliderCustomWidget::setSteps(int steps)
{
    // Zero steps are refused, which also keeps setCurrentPosition from dividing by zero.
    if (steps == 0)
        return;
    m_steps = steps;
    // Integer spacing: width 130, margin 10 and 5 steps give a step of 22 and ticks at 10, 32, 54,
    // 76, 98, 120. Any remainder is left past the last tick, where the groove now ends.
    const int step = (width() - 2 * m_margin) / steps;
    m_ticks.clear();
    for (int i = 0; i <= steps; ++i)
        m_ticks.append(m_margin + i * step);
    m_grooveEndX = m_margin + steps * step;
}

void sliderCustomWidget::setCurrentPosition(int index)
{
    // Uses the same spacing as setSteps, so index i lands on tick i. There is no range check, and
    // no signal is emitted.
    m_knobX = m_margin + index * ((width() - 2 * m_margin) / m_steps);
    update();
}

void sliderCustomWidget::setGrooveColor(QColor color)
{
    m_grooveColor = color;
    update();
}

void sliderCustomWidget::setTickColor(QColor color)
{
    m_tickColor = color;
    update();
}

void sliderCustomWidget::setKnobColor(QColor color)
{
    m_knobColor = color;
    update();
}

void sliderCustomWidget::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);

        painter.setPen(QPen(m_grooveColor, 3, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(m_margin, m_grooveY, m_grooveEndX, m_grooveY);

        painter.setPen(QPen(m_tickColor, 3));
        // Each tick is a short stroke just above the groove, from 3 px to 1 px above its line.
        for (int x : qAsConst(m_ticks))
            painter.drawLine(x, m_grooveY - 3, x, m_grooveY - 1);

        painter.setPen(Qt::NoPen);
        const QPointF centre(m_knobX, m_knobY);
        // The knob fades from full colour at its centre to transparent at a radius of 6, which
        // gives a soft dot.
        QRadialGradient gradient(centre, kKnobRadius, centre);
        gradient.setColorAt(0, m_knobColor);
        QColor clear = m_knobColor;
        clear.setAlpha(0);
        gradient.setColorAt(1, clear);
        painter.setBrush(gradient);
        painter.drawEllipse(centre, kKnobRadius, kKnobRadius);
    }
    QWidget::paintEvent(event);
}

void sliderCustomWidget::mousePressEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    m_lastPressX = x;

    for (int i = 0; i < m_ticks.size(); ++i) {
        const int t = m_ticks.at(i);
        // Snap range: with a press at x = 50, tick 54 is caught (45 < 54 < 55); with a press at x
        // = 49 it is not (54 < 54 fails).
        if (x - kSnapReach < t && t < x + kSnapReach) {
            m_knobX = t;
            emit sigBackCurrentPositionNum(i);
            update();
            return;
        }
    }

    // Elsewhere the knob moves one tick toward the press.
    if (m_knobX < x) {
        for (int i = 0; i < m_ticks.size(); ++i) {
            if (m_ticks.at(i) > m_knobX) {
                m_knobX = m_ticks.at(i);
                emit sigBackCurrentPositionNum(i);
                break;
            }
        }
    } else if (m_knobX > x) {
        for (int i = m_ticks.size() - 1; i >= 0; --i) {
            if (m_ticks.at(i) < m_knobX) {
                m_knobX = m_ticks.at(i);
                emit sigBackCurrentPositionNum(i);
                break;
            }
        }
    } else {
        // A press exactly at the knob's x changes nothing and skips the repaint.
        return;
    }
    update();
}

void sliderCustomWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    // Between ticks the knob stays put. Within reach of a tick the index is emitted on every move,
    // even when the tick has not changed.
    for (int i = 0; i < m_ticks.size(); ++i) {
        const int t = m_ticks.at(i);
        if (x - kSnapReach < t && t < x + kSnapReach) {
            m_knobX = t;
            emit sigBackCurrentPositionNum(i);
            break;
        }
    }
    update();
}
