/*
 * Draws a flat tool button entirely in paintEvent from plain state: a fill chosen by selected and
 * hover flags, an icon whose path switches to its "Sel" form while selected, a border, and a
 * caption. The caption is fitted to captionRect whenever text, colours or size change, and the
 * result is cached so painting draws exactly what was measured. A drop-shadow effect sits under
 * the face, and entering the button replays an animation of its blur radius.
 */
#include "CustomButton.h"

#include "TextFit.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>

CustomButton::CustomButton(QWidget *parent)
    : QToolButton(parent)
{
    // Keyboard focus is never taken, so clicking the button does not pull focus from other
    // widgets.
    setFocusPolicy(Qt::NoFocus);

    m_shadow = new QGraphicsDropShadowEffect(this);
    m_shadow->setBlurRadius(6);
    m_shadow->setOffset(2, 2);
    m_shadow->setColor(m_shadowColor);
    setGraphicsEffect(m_shadow);

    // The animation drives the effect's blurRadius property from 0 to 10 over one second; it
    // starts only from enterEvent.
    m_blurAnimation = new QPropertyAnimation(m_shadow, "blurRadius", this);
    m_blurAnimation->setDuration(1000);
    m_blurAnimation->setStartValue(0.0);
    m_blurAnimation->setEndValue(10.0);
}

void CustomButton::setIconAndText(QString iconPath, QString text)
{
    m_iconPath = iconPath;
    m_caption = text;
    // The caption is refitted at once, so shownCaption and captionFont match the new text before
    // the next paint.
    refitCaption();
    update();
}

QRect CustomButton::captionRect() const
{
    // The caption has its fixed 170x50 box; a smaller button narrows it.
    return QRect(30, 8, qBound(0, width() - 30 - 4, 170), qBound(0, height() - 8, 50));
}

void CustomButton::refitCaption()
{
    // A long translation goes down a point or two, else it is elided and
    // shown whole in the tool tip.
    QFont f(m_fontFamily, 9);
    f.setBold(true);
    // The fitted text and font are kept so paintEvent draws exactly what was measured, without
    // fitting again.
    const TextFit::Fitted fitted = TextFit::fit(m_caption, f, captionRect().size(), 7);
    m_shownCaption = fitted.text;
    m_captionFont = fitted.font;
    if (fitted.elided)
        setToolTip(m_caption);
    else if (m_captionElided)
        setToolTip(QString());
    m_captionElided = fitted.elided;
}

void CustomButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    refitCaption();
}

void CustomButton::setSelected(bool selected)
{
    m_selected = selected;
    // Hover changes are ignored while selected, so the flag is reset here; otherwise a deselected
    // button could keep the hover fill until the pointer enters again.
    m_hovered = false;
    update();
}

void CustomButton::setButtonColors(customButtonColorInfo colors)
{
    m_selectedFill = colors.selectedFill;
    m_hoverFill = colors.hoverFill;
    m_normalFill = colors.normalFill;
    m_textColor = colors.textColor;
    m_selectedTextColor = colors.selectedTextColor;
    m_shadowColor = colors.shadowColor;
    m_borderColor = colors.borderColor;
    m_fontFamily = colors.fontFamily;
    // The font family may have changed, and the caption width depends on it.
    refitCaption();
    if (m_shadow)
        m_shadow->setColor(m_shadowColor);
    update();
}

void CustomButton::setExtraParams(int first, int second)
{
    m_extraFirst = first;
    m_extraSecond = second;
}

customButtonColorInfo CustomButton::buttonColors() const
{
    return {m_selectedFill, m_hoverFill,    m_normalFill,  m_textColor,
            m_selectedTextColor, m_shadowColor, m_borderColor, m_fontFamily};
}

QString CustomButton::selectedIconPath(const QString &path)
{
    const int dot = path.indexOf(QLatin1Char('.'));
    if (dot < 3)
        return path;
    QString copy = path;
    // For "xDef.png" the first '.' is at index 4, so indices 1 to 3 ("Def") become "Sel", giving
    // "xSel.png".
    copy.replace(dot - 3, 3, QStringLiteral("Sel"));
    return copy;
}

QString CustomButton::paintedIconPath() const
{
    return m_selected ? selectedIconPath(m_iconPath) : m_iconPath;
}

QColor CustomButton::paintedFill() const
{
    if (m_selected)
        return m_selectedFill;
    return m_hovered ? m_hoverFill : m_normalFill;
}

void CustomButton::enterEvent(QEvent *event)
{
    if (!m_selected) {
        // Restart from no blur on every enter, even if the last run is still going.
        m_blurAnimation->stop();
        m_blurAnimation->start();
        m_hovered = true;
        update();
    }
    QToolButton::enterEvent(event);
}

void CustomButton::leaveEvent(QEvent *event)
{
    if (!m_selected) {
        m_hovered = false;
        update();
    }
    QToolButton::leaveEvent(event);
}

void CustomButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = contentsRect();

    painter.fillRect(r, paintedFill());
    const QPixmap icon(paintedIconPath());
    if (!icon.isNull()) {
        // The selected icon is drawn one pixel larger.
        const QRect iconRect = m_selected ? QRect(10, 8, 16, 16) : QRect(10, 8, 15, 15);
        painter.drawPixmap(iconRect, icon);
    }

    painter.setPen(QPen(m_borderColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, width(), height()));

    painter.setPen(QPen(m_selected ? m_selectedTextColor : m_textColor, 1));
    painter.setFont(m_captionFont);
    painter.drawText(captionRect(), Qt::AlignLeft | Qt::AlignTop, m_shownCaption);
}
