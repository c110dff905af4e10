#pragma once
#include <QColor>
#include <QLabel>

// The device page's battery symbol: an outline with a nub, a fill bar of
// level / 4 pixels coloured by charge band, and optionally "N%" over it.
class BatteryItem : public QLabel
{
    Q_OBJECT
public:
    explicit BatteryItem(QWidget *parent = nullptr);

    void setBatteryLevel(int level);
    void setShowPercentText(bool show);
    void setSecondColor(QColor color);

    int batteryLevel() const { return m_level; }
    int fillWidth() const { return m_fillWidth; }
    QColor fillColor() const { return m_fillColor; }
    // The drawn badge's width, outline and nub.
    static constexpr int kBadgeWidth = 32;
    QColor secondColor() const { return m_secondColor; }
    bool showPercentText() const { return m_showPercentText; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_fillWidth = 0;
    QColor m_fillColor{100, 100, 100};
    QColor m_secondColor{150, 80, 30};
    int m_level = 0;
    bool m_showPercentText = true;
    bool m_paintedPercentText = true;
};
