#include "CbNotice.h"

#include "PopupSurface.h"

#include <QEasingCurve>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>

CbNotice::CbNotice(QWidget *parent)
    : QWidget(parent)
{
    if (parent) {
        m_anchor = QPoint(parent->width() / 2, parent->height() * 2 / 3);
    } else {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect desktop = screen->virtualGeometry();
            const QRect primary = screen->geometry();
            m_anchor = desktop.topLeft() + QPoint(primary.width() / 2, primary.height() * 2 / 3);
        }
        setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus);
        // A toast never takes the focus from where the user types.
        setAttribute(Qt::WA_ShowWithoutActivating);
        m_translucent = PopupSurface::translucentWindowsDrawn();
        if (m_translucent)
            setAttribute(Qt::WA_TranslucentBackground);
    }

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    QFont f(QStringLiteral("Microsoft YaHei"));
    setFont(f);
    setFontPixelSize(20);
    setGraphicsEffect(m_opacityEffect);
    m_opacityEffect->setOpacity(1.0);

    m_animation = new QPropertyAnimation(m_opacityEffect, "opacity", this);
    m_animation->setEasingCurve(QEasingCurve::Linear);

    connect(m_animation, &QPropertyAnimation::finished, this, &CbNotice::onHideAnimotionFinish);
    hide();
}

CbNotice::~CbNotice()
{
    delete m_animation;
    m_animation = nullptr;
    // The widget owns its graphics effect; removing it deletes it.
    setGraphicsEffect(nullptr);
    m_opacityEffect = nullptr;
}

void CbNotice::showNotice()
{
    const int w = QFontMetrics(font()).horizontalAdvance(m_text);
    resize(w + 36, m_height);
    move(m_anchor.x() - width() / 2, m_anchor.y() - height() / 2);
    runShowSequence();
}

void CbNotice::showNotice(QString text)
{
    showNotice(text, QPoint());
}

void CbNotice::showNotice(QString text, QPoint centre)
{
    hide();
    m_text = text;
    const int w = QFontMetrics(font()).horizontalAdvance(m_text);
    setFixedSize(w + 36, m_height);
    const QPoint c = centre.isNull() ? m_anchor : centre;
    move(c.x() - width() / 2, c.y() - height() / 2);
    runShowSequence();
}

void CbNotice::runShowSequence()
{
    m_animation->stop();
    show();
    raise();
    m_opacityEffect->setOpacity(1.0);

    // The effect clamps to [0, 1]: the value stays above 1 for the visible
    // time, then falls linearly to 0 over the fade time.
    m_animation->setStartValue(m_fadeTime / 1000.0 + m_visibleTime / 1000.0);
    m_animation->setDuration(qMax(0, m_visibleTime + m_fadeTime));
    m_animation->setEndValue(m_fadeTime > 0 ? 0.0 : 1.0);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    update();
}

void CbNotice::setFontPixelSize(int pixels)
{
    QFont f = font();
    f.setPixelSize(pixels);
    setFont(f);
    update();
}

void CbNotice::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void CbNotice::setTextColor(QColor color)
{
    m_textColor = color;
    update();
}

void CbNotice::setTextFont(QFont font)
{
    setFont(font);
}

void CbNotice::setNoticeHeight(int height)
{
    m_height = height;
    resize(width(), m_height);
    update();
}

void CbNotice::setFadeTime(int milliseconds)
{
    m_fadeTime = milliseconds;
}

int CbNotice::fadeTime() const
{
    return m_fadeTime;
}

int CbNotice::textWidth() const
{
    return QFontMetrics(font()).horizontalAdvance(m_text);
}

int CbNotice::cornerRadiusForHeight(int height)
{
    if (height >= 38)
        return 22;
    if (height < 25)
        return 3;
    return 12;
}

void CbNotice::onActiveHideAnimation()
{
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}

void CbNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
}

void CbNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen;
    pen.setBrush(m_textColor);
    painter.setPen(pen);

    const int radius = cornerRadiusForHeight(height());
    QPainterPath body;
    body.addRoundedRect(QRectF(rect()), radius, radius);
    if (isWindow() && !m_translucent) {
        // Opaque window: the mask rounds the corners.
        QColor solid = m_backgroundColor;
        solid.setAlpha(255);
        painter.fillRect(rect(), solid);
    } else {
        painter.fillPath(body, m_backgroundColor);
    }

    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

void CbNotice::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isWindow() && !m_translucent) {
        QPainterPath body;
        const int radius = cornerRadiusForHeight(height());
        body.addRoundedRect(QRectF(rect()), radius, radius);
        PopupSurface::applyShape(this, body);
    }
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    // Past the left edge the press also reaches the parent (the default handler ignores it).
    if (event->pos().x() > 5)
        QWidget::mousePressEvent(event);
    else
        event->accept();
    hide();
}
