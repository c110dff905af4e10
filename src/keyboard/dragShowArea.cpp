/*
 * Turns left-button drags into a painted band and a finished rectangle, and forwards pointer
 * motion and clicks while the host says the pointer is over one key. Everything is ignored until
 * setDragEnabled(true). With the one-key flag set, a left press and release go out as press and
 * release signals. Without it, a press starts a band, motion moves its clamped corner and
 * repaints, and release emits the start and the clamped end.
 */
#include "dragShowArea.h"

#include <QMouseEvent>
#include <QPainter>

dragShowArea::dragShowArea(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void dragShowArea::setDragAreaColor(int r, int g, int b)
{
    m_r = r;
    m_g = g;
    m_b = b;
}

void dragShowArea::setSelectedOneKeyStatus(bool isSelectedOneKey) { m_overOneKey = isSelectedOneKey; }
void dragShowArea::setDragEnabled(bool enabled) { m_enabled = enabled; }

QPoint dragShowArea::clamped(const QPoint &p) const
{
    const QRect c = contentsRect();
    // Keeps a point inside the contents, e.g. (-5, 300) in a 200 x 100 area becomes (0, 100).
    return QPoint(qBound(0, p.x(), c.width()), qBound(0, p.y(), c.height()));
}

void dragShowArea::mousePressEvent(QMouseEvent *event)
{
    if (!m_enabled)
        return;
    if (event->button() == Qt::LeftButton) {
        // No band starts over a single key, so motion keeps being forwarded for hover.
        if (m_overOneKey) {
            m_dragging = false;
            emit sigDragAreaMousePressOrRelease(true);
        } else {
            m_start = m_current = m_end = event->pos();
            m_dragging = true;
        }
    } else if (event->button() == Qt::RightButton) {
        // A right click reports a zero rectangle, start and end at the origin.
        emit sigDragArea(0, 0, 0, 0);
    }
}

void dragShowArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_enabled)
        return;
    if (!m_dragging) {
        // Without a band, every move is passed on so the host can hit-test the key under the
        // pointer.
        emit sigDragShowAreaMouseMovePoint(event->pos().x(), event->pos().y());
    } else {
        m_current = clamped(event->pos());
        update();
    }
}

void dragShowArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_enabled || event->button() != Qt::LeftButton)
        return;
    if (m_overOneKey) {
        emit sigDragAreaMousePressOrRelease(false);
        // The release point is passed on too, so the host can recheck the key under the pointer
        // once the press is over.
        emit sigDragShowAreaMouseMovePoint(event->pos().x(), event->pos().y());
        return;
    }
    m_end = event->pos();
    // Dragging is cleared before the repaint, so paintEvent draws nothing and the band disappears.
    m_dragging = false;
    update();
    // Only the end is clamped; the start is the press position as received.
    m_end = clamped(m_end);
    emit sigDragArea(m_start.x(), m_start.y(), m_end.x(), m_end.y());
}

QRect dragShowArea::bandRect() const
{
    int dx = m_current.x() - m_start.x();
    int dy = m_current.y() - m_start.y();
    // Applied one after another, as the band has always been nudged.
    if (dx < 0)
        dx += 2;
    if (dy < 0)
        dy += 2;
    if (dx > 0)
        dx -= 2;
    if (dy > 0)
        dy -= 2;
    return QRect(m_start.x(), m_start.y(), dx, dy);
}

void dragShowArea::paintEvent(QPaintEvent *)
{
    if (!m_enabled || !m_dragging)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect band = bandRect();
    // The fill uses alpha 100 of 255, and the outline is the same colour fully opaque.
    p.fillRect(band, QColor(m_r, m_g, m_b, 100));
    p.setPen(QPen(QColor(m_r, m_g, m_b, 255), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(band);
}
