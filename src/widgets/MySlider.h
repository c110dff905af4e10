#pragma once
#include <QSlider>

// A QSlider that only moves by dragging its handle: a press on the groove or
// the wheel leaves the value alone. Every press is reported to the parent
// widget as an event of type QEvent::User + 1.
class MySlider : public QSlider
{
    Q_OBJECT
public:
    static constexpr int PressEventType = 1001;

    explicit MySlider(QWidget *parent = nullptr);

    void setExtraParams(int first, int second);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int m_extraFirst = 10;
    int m_extraSecond = 5;
    bool m_extraFlag = true;
};
