#include "TextMoveWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

TextMoveWidget::TextMoveWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);

    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setForeground(m_foreground);
    setBackground(m_background);

    m_timer = new QTimer(this);
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
    updateTimer();
}

TextMoveWidget::~TextMoveWidget()
{
    if (m_timer->isActive())
        m_timer->stop();
}

void TextMoveWidget::setText(QString text)
{
    m_text = text;
    m_label->setText(text);
    // The label has no layout: size it to its text so that nothing is cut off.
    m_label->adjustSize();
    if (m_moveStyle == Bounce)
        m_x = 0;
    else if (m_moveStyle == LeftToRight)
        m_x = -m_label->width();
    else if (m_moveStyle == RightToLeft)
        m_x = width();
}

void TextMoveWidget::setTextFont(QString textFont, int textFontSize)
{
    setFont(QFont(textFont, textFontSize));
    m_label->setStyleSheet(QStringLiteral("font: 75 %2pt \"%1\"").arg(textFont).arg(textFontSize));
    m_label->adjustSize();
}

void TextMoveWidget::setStep(int step)
{
    m_step = step;
}

void TextMoveWidget::setInterval(int interval)
{
    m_interval = interval;
    m_timer->setInterval(interval);
}

void TextMoveWidget::setMouseHoverStop(bool stop)
{
    m_mouseHoverStop = stop;
    updateTimer();
}

void TextMoveWidget::setMoveStyle(TextMoveWidget::MoveStyle style)
{
    m_moveStyle = style;
    updateTimer();
}

void TextMoveWidget::setForeground(QColor color)
{
    m_foreground = color;
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, color);
    m_label->setPalette(pal);
}

void TextMoveWidget::setBackground(QColor color)
{
    m_background = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
}

void TextMoveWidget::resizeEvent(QResizeEvent *event)
{
    m_y = (height() - QFontMetrics(font()).height()) / 2;
    QWidget::resizeEvent(event);
}

void TextMoveWidget::updatePos()
{
    if (m_mouseHoverStop && m_mouseInside)
        return;

    const int w = width();
    const int t = QFontMetrics(font()).horizontalAdvance(m_text);

    switch (m_moveStyle) {
    case Bounce:
        if (t > w) {
            if (m_x >= 10)
                m_movingForward = false;
            else if (m_x <= w - t - 10)
                m_movingForward = true;
        } else {
            if (m_x + t > w)
                m_movingForward = false;
            else if (m_x <= 0)
                m_movingForward = true;
        }
        m_x += m_movingForward ? m_step : -m_step;
        break;
    case LeftToRight:
        if (m_x > w)
            m_x = -t;
        m_x += m_step;
        break;
    case RightToLeft:
        if (m_x < -t)
            m_x = w;
        m_x -= m_step;
        break;
    default:
        return;
    }
    m_label->move(m_x, m_y);
}

bool TextMoveWidget::isTimerRunning() const
{
    return m_timer->isActive();
}

void TextMoveWidget::updateTimer()
{
    const bool knownStyle = m_moveStyle == Bounce || m_moveStyle == LeftToRight || m_moveStyle == RightToLeft;
    const bool held = m_mouseHoverStop && m_mouseInside;
    const bool run = m_onScreen && knownStyle && !held;
    if (run && !m_timer->isActive())
        m_timer->start();
    else if (!run && m_timer->isActive())
        m_timer->stop();
}

void TextMoveWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_onScreen = true;
    updateTimer();
}

void TextMoveWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Also a minimised window: the widget stays "visible" then, but nobody sees it.
    m_onScreen = false;
    updateTimer();
}

void TextMoveWidget::enterEvent(QEvent *event)
{
    m_mouseInside = true;
    updateTimer();
    if (m_mouseHoverStop) {
        QFont f = m_label->font();
        f.setUnderline(true);
        m_label->setFont(f);
        setCursor(Qt::PointingHandCursor);
    }
    QWidget::enterEvent(event);
}

void TextMoveWidget::leaveEvent(QEvent *event)
{
    m_mouseInside = false;
    updateTimer();
    if (m_mouseHoverStop) {
        QFont f = m_label->font();
        f.setUnderline(false);
        m_label->setFont(f);
        setCursor(Qt::ArrowCursor);
    }
    QWidget::leaveEvent(event);
}
