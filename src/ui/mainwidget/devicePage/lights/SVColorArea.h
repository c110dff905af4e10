#pragma once
// The lighting page's colour wheel: a colour disk inside a shaded brightness
// ring with a knob. A press on the disk picks the colour of the screen pixel
// under the pointer (the disk's own colour there); a press or drag on the ring
// moves the knob, whose value (0-100) the page uses as brightness.
#include <QPixmap>
#include <QWidget>

class SVColorArea : public QWidget
{
    Q_OBJECT
public:
    explicit SVColorArea(QWidget *parent = nullptr);

    // Knob back to the top (value 0).
    void resetSelector();

    double ringValue() const { return m_value; }
    bool isPressInside() const { return m_pressInside; }
    const QPixmap &wheelPixmap() const { return m_wheel; }

signals:
    void svChangedSignal(int h, int s, int v);
    void sigGetRGB(int R, int G, int B);
    void sigGetHexRGB(QString strHexRGB);
    void sigMoveingStatus(int valueRotate, int degRotate);
    void sigMouseIsPress(bool isMousePress);

public slots:
    void hueChangedSlot(int hue);
    // The screen pick under the pointer.
    void print2();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawWheelPixmap();
    void drawSelector(class QPainter &painter);
    void moveSelectorTo(const QPoint &p);

    int m_hue = 0;
    int m_saturation = 0;
    int m_valueHsv = 0;
    int m_diameter = 80;
    QPixmap m_wheel;
    QColor m_knobColor1{255, 49, 53, 255};
    QColor m_knobColor2{250, 250, 250, 255};
    double m_value = 0.0;
    double m_maximum = 100.0;
    double m_minimum = 0.0;
    int m_offset1 = 0;
    int m_offset2 = 0;
    bool m_pressInside = false;
};
