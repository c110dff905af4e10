#pragma once
#include <QColor>
#include <QList>
#include <QWidget>

// A painted step slider: a groove with steps + 1 ticks and a round knob that
// always rests on a tick; reports the index of the tick it moves to.
class sliderCustomWidget : public QWidget
{
    Q_OBJECT
public:
    explicit sliderCustomWidget(QWidget *parent = nullptr);

    void setWidgetSize(int width, int height);
    void setMargin(int margin);
    void setSteps(int steps);
    void setCurrentPosition(int index);
    void setGrooveColor(QColor color);
    void setTickColor(QColor color);
    void setKnobColor(QColor color);

    int steps() const { return m_steps; }
    int margin() const { return m_margin; }
    int knobX() const { return m_knobX; }
    int knobY() const { return m_knobY; }
    int grooveY() const { return m_grooveY; }
    int grooveEndX() const { return m_grooveEndX; }
    QList<int> tickPositions() const { return m_ticks; }

signals:
    void sigBackCurrentPositionNum(int currPositionIndex);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int m_steps = 5;
    int m_grooveEndX = 120;
    QList<int> m_ticks;
    int m_grooveY = 15;
    int m_knobX = 10;
    int m_knobY = 14;
    int m_lastPressX = 0;
    int m_margin = 10;
    QColor m_grooveColor{138, 128, 128};
    QColor m_tickColor{138, 128, 128};
    QColor m_knobColor{255, 143, 31};
};
