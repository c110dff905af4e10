#pragma once
// Transparent overlay over the keyboard picture that draws the rubber band,
// reports the finished rectangle and passes pointer motion and clicks on, so
// that the picture host can hover and toggle single keys. It knows nothing of
// keys: the host does every hit test.
#include <QPoint>
#include <QWidget>

class dragShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit dragShowArea(QWidget *parent = nullptr);

    void setDragAreaColor(int r, int g, int b);
    void setSelectedOneKeyStatus(bool isSelectedOneKey);
    void setDragEnabled(bool enabled);
    bool isDragEnabled() const { return m_enabled; }
    bool isDragging() const { return m_dragging; }
    QPoint startPoint() const { return m_start; }
    QPoint currentPoint() const { return m_current; }
    // The band as painted: from the start point, sized by the nudged deltas.
    QRect bandRect() const;

signals:
    void sigDragArea(int startX, int startY, int endX, int endY);
    void sigDragShowAreaMouseMovePoint(int moveX, int moveY);
    void sigDragAreaMousePressOrRelease(bool isMousePress);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint clamped(const QPoint &p) const;

    bool m_dragging = false;
    QPoint m_start;
    QPoint m_current;
    QPoint m_end;
    int m_r = 255;
    int m_g = 143;
    int m_b = 31;
    bool m_overOneKey = false;
    bool m_enabled = false;
};
