/*
 * A toast drawn as a graphics item: it sizes itself to its text, centres itself on a point and
 * fades out on its own. placeAndRun() does all the placing and timing for each showNotice()
 * overload. An opacity animation on the item's opacity effect sets how long it stays visible. When
 * the animation finishes, the toast emits sigFinished and hides, and a click hides it at once.
 */
#include "CbGraphicsNotice.h"

#include <QEasingCurve>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>

#include "CbNotice.h"

CbGraphicsNotice::CbGraphicsNotice(QGraphicsItem *parent)
    : QGraphicsWidget(parent)
{
    if (parent) {
        const QRectF r = parent->boundingRect();
        // The int casts truncate: a 301 x 200 parent gives the anchor (150, 133).
        m_anchor = QPointF(int(r.width()) / 2, int(r.height()) * 2 / 3);
    } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->virtualGeometry();
        const QRect primary = screen->geometry();
        // With no parent item, the anchor is measured from the virtual desktop's top-left, using
        // the primary screen's size.
        m_anchor = desktop.topLeft() + QPoint(primary.width() / 2, primary.height() * 2 / 3);
    }

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    QFont f(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(20);
    setFont(f);
    setGraphicsEffect(m_opacityEffect);
    m_opacityEffect->setOpacity(1.0);

    m_animation = new QPropertyAnimation(m_opacityEffect, "opacity", this);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QPropertyAnimation::finished, this, &CbGraphicsNotice::onHideAnimotionFinish);
    hide();
}

CbGraphicsNotice::~CbGraphicsNotice()
{
    // The animation targets the effect, so it is deleted first; setGraphicsEffect(nullptr) then
    // deletes the effect.
    delete m_animation;
    m_animation = nullptr;
    setGraphicsEffect(nullptr);
    m_opacityEffect = nullptr;
}

void CbGraphicsNotice::setFontPixelSize(int pixels)
{
    QFont f = font();
    f.setPixelSize(pixels);
    setFont(f);
    update();
}

void CbGraphicsNotice::showNotice()
{
    placeAndRun(m_anchor);
}

void CbGraphicsNotice::showNotice(QString text)
{
    showNotice(text, QPoint());
}

void CbGraphicsNotice::showNotice(QString text, QPoint centre)
{
    hide();
    m_text = text;
    // A null centre, (0, 0), falls back to the anchor, so a toast cannot be centred at exactly (0,
    // 0).
    placeAndRun(centre.isNull() ? m_anchor : QPointF(centre));
}

void CbGraphicsNotice::placeAndRun(const QPointF &centre)
{
    // The 36 pixels are 18 of padding on each side; the height is always m_height, whatever the
    // text.
    const int w = QFontMetrics(font()).horizontalAdvance(m_text) + 36;
    resize(w, m_height);
    setPos(int(centre.x()) - w / 2, int(centre.y()) - m_height / 2);

    // Stopping first means a second notice restarts the timing instead of fading out with the
    // first.
    m_animation->stop();
    show();
    m_opacityEffect->setOpacity(1.0);
    // The effect clamps opacity to [0, 1]: with 1300 ms visible, the value runs from 2.3 to 0 over
    // 2300 ms, so it stays at or above 1 for 1300 ms and then fades for 1000 ms.
    m_animation->setStartValue(m_visibleTime / 1000.0 + 1.0);
    m_animation->setDuration(qMax(0, m_visibleTime + 1000));
    m_animation->setEndValue(0.0);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    update();
}

void CbGraphicsNotice::onActiveHideAnimation()
{
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}

void CbGraphicsNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
}

void CbGraphicsNotice::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen;
    pen.setBrush(m_textColor);
    painter->setPen(pen);

    const QRectF r = boundingRect();
    // Any style other than 0 or 1 keeps radius -1, so only the text is painted.
    int radius = -1;
    if (m_noticeStyle == 0)
        radius = CbNotice::cornerRadiusForHeight(int(r.height()));
    else if (m_noticeStyle == 1)
        radius = 2;
    if (radius >= 0) {
        QPainterPath body;
        body.addRoundedRect(r, radius, radius);
        painter->fillPath(body, m_backgroundColor);
    }
    painter->setFont(font());
    painter->drawText(r, Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

void CbGraphicsNotice::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting the press keeps it from reaching the items below the toast.
    event->accept();
    hide();
}
