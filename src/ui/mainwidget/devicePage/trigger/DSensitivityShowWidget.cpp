#include "DSensitivityShowWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kTop = 5;
// The handle (11 px on its line, 6 above) and the label's baseline (4
// below) reach this far under the line they mark.
constexpr int kBelowLine = 5;

int stepFor(int component, int count)
{
    const int half = component / 2;
    return (count > 0 && half > count) ? half / count : 0;
}
} // namespace

DSensitivityShowWidget::DSensitivityShowWidget(QWidget *parent)
    : QWidget(parent)
    , centerPixmap(QStringLiteral(":/images/device/Sensitivity/slider_C.png"))
{
    setShowColors(segmentColor, trackingColor, textColor, backgroundColor);
}

DSensitivityShowWidget::~DSensitivityShowWidget() = default;

void DSensitivityShowWidget::setShowSize(int width, int height)
{
    showWidth = width;
    showHeight = height;
}

void DSensitivityShowWidget::setStrengthScale(int count, int unit, int decimals)
{
    strengthCount = count;
    journeyUnit = unit;
    journeyDecimals = decimals;
    strengthLines.clear();
    segmentHeight = 0;
    linePitch = 0;
    segmentDrawHeight = 0;
    if (count < 2)
        return; // no line to stand on: an empty bar
    const int h = qMax(0, showHeight);
    segmentHeight = h / count - segmentGap;
    // The deepest line must lie on a pixel row of the bar, where a click
    // reaches it, high enough for the handle and its label to show whole.
    const int lastRow = h - 1 - kBelowLine;
    if (segmentHeight >= 1 && kTop + (segmentHeight + segmentGap) * (count - 1) <= lastRow) {
        linePitch = segmentHeight + segmentGap;
        segmentDrawHeight = segmentHeight;
    } else {
        // More steps than the bar has room for at 1 px plus gap: spread the
        // lines evenly from the top to that row, so that every level keeps a
        // position of its own inside the bar and each row between the first
        // and the last line gives a level of its own.
        linePitch = qMax(0.0, double(lastRow - kTop)) / (count - 1);
        segmentDrawHeight = 1;
        segmentHeight = 1;
    }
    strengthLines.reserve(count - 1);
    for (int i = 1; i < count; ++i)
        strengthLines.append(kTop + linePitch * i);
}

void DSensitivityShowWidget::setBarWidth(int width)
{
    barWidth = width;
}

void DSensitivityShowWidget::setShowColors(QColor segment, QColor tracking, QColor text, QColor background)
{
    segmentColor = segment;
    trackingColor = tracking;
    textColor = text;
    backgroundColor = background;
    trackingRed = tracking.red();
    trackingGreen = tracking.green();
    trackingBlue = tracking.blue();
    trackingStepRed = stepFor(trackingRed, strengthCount);
    trackingStepGreen = stepFor(trackingGreen, strengthCount);
    trackingStepBlue = stepFor(trackingBlue, strengthCount);
    update();
}

void DSensitivityShowWidget::setCenterStrengthNum(int strengthNum)
{
    if (!hasScale())
        return;
    // A key reported at rest (0) or beyond the last line stands on the nearest line.
    const int level = qBound(1, strengthNum, strengthLines.size());
    centerY = strengthLines.at(level - 1);
}

void DSensitivityShowWidget::setDynamicDisplaySensitivityNum(int sensitivityNum)
{
    trackingNum = qMax(0, sensitivityNum);
    update();
}

void DSensitivityShowWidget::setIntensityTrackingShow(bool show)
{
    trackingShow = show;
    update();
}

double DSensitivityShowWidget::lineY(int strengthNum) const
{
    if (strengthNum < 1 || strengthNum > strengthLines.size())
        return -1;
    return strengthLines.at(strengthNum - 1);
}

int DSensitivityShowWidget::snap(double y, double *snappedY) const
{
    const int n = strengthLines.size();
    if (n == 0) {
        if (snappedY)
            *snappedY = y;
        return 0;
    }
    int level;
    if (y <= strengthLines.first()) {
        level = 1;
    } else if (y >= strengthLines.last()) {
        level = n;
    } else {
        int i = 1;
        while (i < n && strengthLines.at(i) <= y)
            ++i;
        const double below = strengthLines.at(i) - y;
        const double above = y - strengthLines.at(i - 1);
        level = below <= above ? i + 1 : i; // midway takes the deeper line
    }
    if (snappedY)
        *snappedY = strengthLines.at(level - 1);
    return level;
}

int DSensitivityShowWidget::snappedStrengthNum() const
{
    return snap(centerY, nullptr);
}

double DSensitivityShowWidget::snapAndReport()
{
    double y = centerY;
    centerStrengthNum = snap(centerY, &y);
    emit sigCurrentStrengthNumBack(1, centerStrengthNum);
    return y;
}

QColor DSensitivityShowWidget::trackingSegmentColor(int k) const
{
    return QColor(qBound(0, trackingRed - k * trackingStepRed, 255), qBound(0, trackingGreen - k * trackingStepGreen, 255),
                  qBound(0, trackingBlue - k * trackingStepBlue, 255));
}

QString DSensitivityShowWidget::labelText(int strengthNum) const
{
    if (journeyUnit == 11111)
        return QString::number(strengthNum / 10.0, 'f', 1) + QStringLiteral("mm");
    return QString::number(float(strengthNum * journeyUnit) / 100.0f, 'f', qMax(0, journeyDecimals))
        + QStringLiteral("mm");
}

void DSensitivityShowWidget::mousePressEvent(QMouseEvent *event)
{
    if (!hasScale())
        return;
    dragging = true;
    centerY = event->pos().y();
    snapAndReport();
    update();
}

void DSensitivityShowWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging || !hasScale())
        return;
    centerY = event->pos().y();
    snapAndReport();
    update();
}

void DSensitivityShowWidget::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    if (!dragging)
        return;
    dragging = false;
    if (!hasScale())
        return;
    // The level the release applies is the one the user sees, paint or not.
    snapAndReport();
    emit sigMouseReleaseOperate();
}

void DSensitivityShowWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const int x0 = showWidth / 2 - barWidth / 2;
    const QRect contents = contentsRect();
    p.fillRect(QRect(x0, contents.top(), barWidth, contents.height()), backgroundColor);
    if (!hasScale())
        return;

    const int n = strengthCount;
    p.setPen(Qt::NoPen);
    auto segment = [&](int k, const QColor &c) {
        p.setBrush(c);
        p.drawRoundedRect(QRectF(x0, kTop + k * linePitch, barWidth, segmentDrawHeight), 3, 3);
    };
    for (int k = 0; k < n - 1; ++k)
        segment(k, segmentColor);
    // The last segment is painted transparent: N - 1 are visible.
    segment(n - 1, QColor(0, 0, 0, 0));
    if (trackingShow) {
        const int filled = qMin(trackingNum, n - 1);
        for (int k = 0; k < filled; ++k)
            segment(k, trackingSegmentColor(k));
    }

    const double y = snapAndReport();
    if (!centerPixmap.isNull())
        p.drawPixmap(QRectF(showWidth / 2 - 5, y - 6, 11, 11), centerPixmap, QRectF(centerPixmap.rect()));

    p.setPen(QPen(textColor, 1, Qt::SolidLine));
    QFont f(QStringLiteral("Microsoft YaHei"));
    f.setPointSize(9);
    p.setFont(f);
    p.drawText(QPointF(showWidth / 2 + 23, y + 4), labelText(centerStrengthNum));
}
