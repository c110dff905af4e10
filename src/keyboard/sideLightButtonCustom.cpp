/*
 * Paints one side-light segment as a rectangle filled with a linear gradient along its longer
 * side. setLightColor repaints only when the colour actually changes.
 */
#include "sideLightButtonCustom.h"

#include <QLinearGradient>
#include <QPainter>

sideLightButtonCustom::sideLightButtonCustom(QWidget *parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
}

void sideLightButtonCustom::setButSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
}

void sideLightButtonCustom::setButPos(int x, int y)
{
    m_x = x;
    m_y = y;
    m_pos = QPoint(x, y);
}

void sideLightButtonCustom::setIndexAndValidStatus(int index, int validStatus)
{
    m_index = index;
    m_validStatus = validStatus;
}

void sideLightButtonCustom::setLightColor(QColor c)
{
    if (m_lightColor == c)
        return;
    m_lightColor = c;
    update();
}

void sideLightButtonCustom::paintEvent(QPaintEvent *)
{
    const int W = m_width, H = m_height;
    if (W == H)
        return; // a square slot has no strip to show
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // For a 40×10 strip the axis runs from x 0 to x 40: it is clear at both ends and fully
    // m_lightColor at x 20. A taller-than-wide strip runs the same way down its height.
    QLinearGradient g(0, 0, W > H ? W : 0, W > H ? 0 : H);
    g.setColorAt(0.0, QColor(0, 0, 0, 0));
    g.setColorAt(0.5, m_lightColor);
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    g.setSpread(QGradient::RepeatSpread);
    p.setBrush(g);
    p.drawRect(0, 0, W, H);
}
