/*
 * Moves one line of text inside the widget on a timer. A hidden label holds the text, font and
 * colour and is rendered once into m_textPicture. makeBackdrop renders the part of the window
 * behind the widget into m_backdrop and marks the widget opaque, so paintEvent only draws those
 * two pixmaps. Each timer step in updatePos moves m_x and repaints the old and new text rectangles
 * together. Setters and events drop one picture or the other, and the next paint or step builds it
 * again. updateTimer keeps the timer running only while the widget is shown, the style is known
 * and no hover hold applies.
 */
#include "TextMoveWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

TextMoveWidget::TextMoveWidget(QWidget *parent)
    : QWidget(parent)
{
    // The fill uses the palette's Window colour, set by setBackground. makeBackdrop grabs this
    // fill along with the window behind it.
    setAutoFillBackground(true);

    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The label keeps the text, its font and colour; this widget draws its picture.
    m_label->hide();
    // Pushes the default colours into the label's and the widget's palettes.
    setForeground(m_foreground);
    setBackground(m_background);

    m_timer = new QTimer(this);
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
    // m_onScreen is still false here, so the timer does not start until showEvent.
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
    // Forces updatePos to measure the new text before the next step.
    m_textWidth = -1;
    m_label->setText(text);
    // The label has no layout: size it to its text so that nothing is cut off.
    m_label->ensurePolished();
    m_label->adjustSize();
    dropTextPicture();
    // Start positions: Bounce at the left edge; LeftToRight one label width off the left edge;
    // RightToLeft at the right edge, so both scrolling styles enter from out of view.
    if (m_moveStyle == Bounce)
        m_x = 0;
    else if (m_moveStyle == LeftToRight)
        m_x = -m_label->width();
    else if (m_moveStyle == RightToLeft)
        m_x = width();
}

void TextMoveWidget::setTextFont(QString textFont, int textFontSize)
{
    // The widget's font is what updatePos and resizeEvent measure with. Setting it raises
    // FontChange, which resets m_textWidth. The label draws with the font from its sheet.
    setFont(QFont(textFont, textFontSize));
    m_label->setStyleSheet(QStringLiteral("font: 75 %2pt \"%1\"").arg(textFont).arg(textFontSize));
    m_label->ensurePolished();
    m_label->adjustSize();
    dropTextPicture();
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
    dropTextPicture();
}

void TextMoveWidget::setBackground(QColor color)
{
    m_background = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    dropBackdrop();
}

void TextMoveWidget::resizeEvent(QResizeEvent *event)
{
    // Centres vertically on the widget font's height: a height of 30 with a font height of 16
    // gives 7.
    m_y = (height() - QFontMetrics(font()).height()) / 2;
    dropBackdrop();
    QWidget::resizeEvent(event);
}

void TextMoveWidget::moveEvent(QMoveEvent *event)
{
    dropBackdrop();
    QWidget::moveEvent(event);
}

void TextMoveWidget::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
        // These changes can alter the measured text width and the look of the window behind the
        // widget.
        m_textWidth = -1;
        dropBackdrop();
        break;
    case QEvent::ParentChange:
        dropBackdrop();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

QRect TextMoveWidget::textRect() const
{
    return QRect(QPoint(m_x, m_y), m_label->size());
}

void TextMoveWidget::dropTextPicture()
{
    m_textPicture = QPixmap();
    update();
}

void TextMoveWidget::dropBackdrop()
{
    // With no backdrop and no opaque flag there is nothing to drop, and this avoids an extra
    // repaint.
    if (m_backdrop.isNull() && !testAttribute(Qt::WA_OpaquePaintEvent))
        return;
    m_backdrop = QPixmap();
    // Until the next picture, the parents paint behind the widget as usual.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

void TextMoveWidget::makeBackdrop()
{
    QWidget *win = window();
    const qreal dpr = devicePixelRatioF();
    // The pixmap is sized at the device pixel ratio so the grab stays sharp on high-dpi screens.
    QPixmap pm(size() * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    // updatePos compares against this origin. moveEvent reports moves relative to the parent only,
    // so a moved ancestor is caught there.
    m_backdropOrigin = mapTo(win, QPoint());
    // The window as it stands behind this widget, with the widget's own fill
    // and without its text.
    m_grabbing = true;
    win->render(&pm, QPoint(), QRegion(QRect(m_backdropOrigin, size())),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
    m_grabbing = false;
    m_backdrop = pm;
    // From here on the backdrop covers the whole widget, so paintEvent alone paints every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void TextMoveWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    if (m_grabbing)
        return;
    QPainter p(this);
    if (!m_backdrop.isNull())
        p.drawPixmap(0, 0, m_backdrop);
    if (!m_label->text().isEmpty()) {
        if (m_textPicture.isNull()) {
            const qreal dpr = devicePixelRatioF();
            QPixmap pm(m_label->size() * dpr);
            pm.setDevicePixelRatio(dpr);
            pm.fill(Qt::transparent);
            // The label is rendered without DrawWindowBackground, so only its glyphs land on the
            // transparent pixmap and the backdrop shows around them.
            m_label->render(&pm, QPoint(), QRegion(), QWidget::DrawChildren);
            m_textPicture = pm;
        }
        p.drawPixmap(m_x, m_y, m_textPicture);
    }
}

void TextMoveWidget::updatePos()
{
    // Guards ticks that were already queued when the hover hold began; updateTimer stops the timer
    // for the later ones.
    if (m_mouseHoverStop && m_mouseInside)
        return;

    const int w = width();
    // Measuring shapes the whole text: once per text and font, not per step.
    if (m_textWidth < 0)
        m_textWidth = QFontMetrics(font()).horizontalAdvance(m_text);
    const int t = m_textWidth;
    const QRect before = textRect();

    switch (m_moveStyle) {
    case Bounce:
        // A text wider than the widget swings between x = 10 and x = w - t - 10. With w = 100 and
        // t = 150 it turns back at x >= 10 and forward at x <= -60, so both ends come into view.
        if (t > w) {
            if (m_x >= 10)
                m_movingForward = false;
            else if (m_x <= w - t - 10)
                m_movingForward = true;
        } else {
            // A narrower text bounces between the edges. With w = 100 and t = 40 it turns back
            // once x + 40 > 100, and forward at x <= 0.
            if (m_x + t > w)
                m_movingForward = false;
            else if (m_x <= 0)
                m_movingForward = true;
        }
        m_x += m_movingForward ? m_step : -m_step;
        break;
    case LeftToRight:
        // Once the text has passed the right edge, it starts again wholly hidden at the left.
        if (m_x > w)
            m_x = -t;
        m_x += m_step;
        break;
    case RightToLeft:
        // Once the text is wholly left of the edge, it starts again at the right edge.
        if (m_x < -t)
            m_x = w;
        m_x -= m_step;
        break;
    default:
        // m_moveStyle is an int and can hold other values; those do not move and do not repaint.
        return;
    }
    m_label->move(m_x, m_y);
    // A hidden widget gets no backdrop grab and no repaint.
    if (!isVisible())
        return;
    if (!m_backdrop.isNull() && mapTo(window(), QPoint()) != m_backdropOrigin)
        dropBackdrop();
    if (m_backdrop.isNull())
        makeBackdrop();
    // Repaints only the old and new text strips. A step of 2 from x = 10 with a 150-wide label
    // repaints x from 10 to 162.
    update(before.united(textRect()));
}

bool TextMoveWidget::isTimerRunning() const
{
    return m_timer->isActive();
}

void TextMoveWidget::updateTimer()
{
    // Any value other than the three styles never runs the timer.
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
    // What lies behind may have changed while hidden.
    dropBackdrop();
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
    // While hover stops the text, an underline and a pointing hand show that it is held. The font
    // change invalidates the text picture.
    if (m_mouseHoverStop) {
        QFont f = m_label->font();
        f.setUnderline(true);
        m_label->setFont(f);
        dropTextPicture();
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
        dropTextPicture();
        setCursor(Qt::ArrowCursor);
    }
    QWidget::leaveEvent(event);
}
