#include "BatteryItem.h"

#include <QPainter>

BatteryItem::BatteryItem(QWidget *parent)
    : QLabel(parent)
{
}

void BatteryItem::setBatteryLevel(int level)
{
    QColor fill;
    if (level >= 0 && level <= 25)
        fill = QColor(255, 60, 0);
    else if (level >= 26 && level <= 50)
        fill = QColor(200, 140, 0);
    else
        fill = QColor(100, 150, 100);
    // While charging (no percentage) the bar is always green.
    if (!m_showPercentText)
        fill = QColor(100, 150, 100);

    // The keyboard reports its battery every second: repaint only on a change.
    const bool changed = fill != m_fillColor || level != m_level || m_showPercentText != m_paintedPercentText;
    m_fillColor = fill;
    m_level = level;
    m_fillWidth = level / 4;
    m_paintedPercentText = m_showPercentText;
    if (changed)
        update();
}

void BatteryItem::setShowPercentText(bool show)
{
    m_showPercentText = show;
}

void BatteryItem::setSecondColor(QColor color)
{
    m_secondColor = color;
}

void BatteryItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The badge stands at the leading edge of its room, as the layout puts
    // it: on the right in a right-to-left layout, so that the room to spare
    // keeps it apart from what follows it. The picture itself (nub on the
    // right, "N%") reads the same in every language.
    if (isRightToLeft())
        painter.translate(qMax(0, width() - kBadgeWidth), 0);
    painter.setLayoutDirection(Qt::LeftToRight);

    painter.setPen(QColor(136, 205, 12));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(0, 0, 29, 15), 2, 2);
    painter.drawRect(QRect(29, 5, 1, 6));
    painter.drawRect(QRect(29, 5, 2, 6));

    painter.setPen(m_fillColor);
    painter.setBrush(m_fillColor);
    painter.drawRect(QRect(2, 2, m_fillWidth, 11));

    if (m_showPercentText) {
        QFont f(QStringLiteral("Microsoft YaHei"), 7, 75, true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        painter.setFont(f);
        painter.setPen(QColor(235, 245, 245));
        painter.drawText(QRect(2, 2, 25, 11), Qt::AlignCenter, QString::number(m_level) + QLatin1Char('%'));
    }
}
