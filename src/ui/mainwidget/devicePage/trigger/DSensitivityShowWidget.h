#pragma once
// The travel gauge of the trigger page: one vertical bar of segments, one per
// travel step, a handle on the actuation level with its travel in millimetres
// beside it, and a live fill of the tracked key's current travel. It knows
// nothing of devices: the page feeds it the scale, colours and travels.
//
// Without a usable scale (fewer than two segments, or no setStrengthScale
// yet) the gauge paints an empty bar, reports no level and ignores the mouse.
#include <QColor>
#include <QPixmap>
#include <QVector>
#include <QWidget>

class DSensitivityShowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DSensitivityShowWidget(QWidget *parent = nullptr);
    ~DSensitivityShowWidget() override;

    void setShowSize(int width, int height);
    void setStrengthScale(int strengthCount, int journeyUnit, int journeyDecimals);
    void setBarWidth(int width);
    void setShowColors(QColor segmentColor, QColor trackingColor, QColor textColor, QColor backgroundColor);
    void setCenterStrengthNum(int strengthNum);
    void setDynamicDisplaySensitivityNum(int sensitivityNum);
    void setIntensityTrackingShow(bool show);

    // True once there are strength lines to snap to (N >= 2).
    bool hasScale() const { return !strengthLines.isEmpty(); }
    // The level the handle would be painted at now (0 without a scale).
    int snappedStrengthNum() const;
    // Y of strength line L (1 .. N-1), -1 outside.
    double lineY(int strengthNum) const;
    QVector<double> lines() const { return strengthLines; }
    int strengthCountValue() const { return strengthCount; }
    int segmentHeightValue() const { return segmentHeight; }
    double pitch() const { return linePitch; }
    int centerStrength() const { return centerStrengthNum; }
    int trackingValue() const { return trackingNum; }
    bool isTrackingShown() const { return trackingShow; }
    bool isDragging() const { return dragging; }
    QColor trackingSegmentColor(int k) const;
    // The millimetre text shown beside the handle for a level.
    QString labelText(int strengthNum) const;

signals:
    void sigCurrentStrengthNumBack(int whereData, int StrengthNum);
    void sigMouseReleaseOperate();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int snap(double y, double *snappedY) const;
    // Snaps the handle and reports its level (press, move, release, paint).
    double snapAndReport();

    int showWidth = 0;
    int showHeight = 0;
    int strengthCount = 10;
    int journeyUnit = 0;
    int journeyDecimals = 1;
    int segmentHeight = 0;
    int segmentGap = 2;
    QColor segmentColor{92, 92, 126};
    QColor trackingColor{255, 143, 31};
    QColor textColor{255, 143, 31};
    QColor backgroundColor{26, 27, 49};
    int barWidth = 100;
    int trackingNum = 0;
    bool trackingShow = true;
    bool dragging = false;
    double centerY = 0;
    QPixmap centerPixmap;
    QVector<double> strengthLines;
    int trackingRed = 255, trackingGreen = 143, trackingBlue = 31;
    int trackingStepRed = 12, trackingStepGreen = 7, trackingStepBlue = 1;
    int centerStrengthNum = 0;
    double linePitch = 0;
    double segmentDrawHeight = 0;
};
