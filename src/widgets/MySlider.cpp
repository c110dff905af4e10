/*
 * Keeps a press from moving the value: QSlider still handles the press (so a handle drag can
 * start), but the value is restored afterwards. Each press is then sent synchronously to the
 * parent widget as a custom event. Wheel events are passed on unhandled.
 */
#include "MySlider.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWheelEvent>

MySlider::MySlider(QWidget *parent)
    : QSlider(parent)
{
}

void MySlider::setExtraParams(int first, int second)
{
    m_extraFirst = first;
    m_extraSecond = second;
}

void MySlider::mousePressEvent(QMouseEvent *event)
{
    const int before = value();
    QSlider::mousePressEvent(event);
    setValue(before);
    if (QWidget *p = parentWidget()) {
        // The event lives on the stack; sendEvent delivers it before returning, so this is valid.
        QEvent pressed(static_cast<QEvent::Type>(PressEventType));
        QCoreApplication::sendEvent(p, &pressed);
    }
}

void MySlider::wheelEvent(QWheelEvent *event)
{
    // The ignored wheel event goes on to the parent instead of changing the value.
    event->ignore();
}
