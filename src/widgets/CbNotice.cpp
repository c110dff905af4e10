#include "CbNotice.h"

#include "PopupSurface.h"

#include <QApplication>
#include <QCursor>
#include <QEasingCurve>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>

#include <algorithm>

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
    const QSize size = fittedSize();
    resize(size);
    move(placeFor(m_anchor, size));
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
    const QSize size = fittedSize();
    setFixedSize(size);
    move(placeFor(centre.isNull() ? m_anchor : centre, size));
    runShowSequence();
}

QSize CbNotice::fittedSize()
{
    // A sheet of the owner may give the toast another font when it is first
    // shown: measure with the font it will be drawn in.
    ensurePolished();
    const QFontMetrics fm(font());
    const int w = fm.horizontalAdvance(m_text);
    QWidget *owner = isWindow() ? nullptr : parentWidget();
    const int room = owner ? owner->width() - 2 * kEdgeGap : 0;
    if (!owner || w + 36 <= room || room <= 36)
        return QSize(w + 36, m_height);
    // Wider than the owner: the text wraps and the toast grows downwards
    // rather than losing its ends at the owner's edges.
    const QRect lines = fm.boundingRect(QRect(0, 0, room - 36, 10000), Qt::AlignCenter | Qt::TextWordWrap, m_text);
    return QSize(room, qMax(m_height, lines.height() + 12));
}

QRect CbNotice::usedControlRect() const
{
    QWidget *owner = parentWidget();
    if (!owner)
        return QRect();
    QWidget *used = QApplication::widgetAt(QCursor::pos());
    if (!used || used == this || isAncestorOf(used) || used->window() != owner->window())
        used = nullptr;
    if (!used) {
        QWidget *focus = QApplication::focusWidget();
        if (focus && focus->window() == owner->window() && focus != owner->window())
            used = focus;
    }
    if (!used)
        return QRect();
    const QRect area(owner->mapFromGlobal(used->mapToGlobal(QPoint(0, 0))), used->size());
    // A large surface (a picture, a page) is not one control: keep clear of
    // the spot under the pointer only.
    if (area.height() > owner->height() / 3 || area.width() > owner->width() / 2) {
        const QPoint spot = owner->mapFromGlobal(QCursor::pos());
        if (!owner->rect().contains(spot))
            return QRect();
        return QRect(spot - QPoint(24, 24), QSize(48, 48));
    }
    return area;
}

QPoint CbNotice::placeFor(const QPoint &centre, const QSize &size) const
{
    QRect r(QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2), size);
    QWidget *owner = isWindow() ? nullptr : parentWidget();
    if (!owner)
        return r.topLeft();
    const QRect room = owner->rect().adjusted(kEdgeGap, kEdgeGap, -kEdgeGap, -kEdgeGap);
    // The toast never covers the control the user has just used; then, as
    // far as the owner has room, none of its other controls and none of its
    // content named to be kept clear.
    const QRect used = usedControlRect();
    return clearOf(r, room,
                   {used.isEmpty() ? QList<QRect>() : QList<QRect>{used},
                    m_keepClearControls ? m_keepClearControls() : QList<QRect>(),
                    m_keepClearContent ? m_keepClearContent() : QList<QRect>()})
        .topLeft();
}

QRect CbNotice::clearOf(const QRect &wanted, const QRect &room, const QList<QList<QRect>> &areas)
{
    const auto keepInside = [&room](QRect q) {
        if (q.width() <= room.width())
            q.moveLeft(qBound(room.left(), q.left(), room.right() - q.width() + 1));
        if (q.height() <= room.height())
            q.moveTop(qBound(room.top(), q.top(), room.bottom() - q.height() + 1));
        return q;
    };
    const auto fits = [&room](const QRect &q) {
        return (q.width() > room.width() || (q.left() >= room.left() && q.right() <= room.right()))
            && (q.height() > room.height() || (q.top() >= room.top() && q.bottom() <= room.bottom()));
    };
    const QRect start = keepInside(wanted);
    QList<QRect> obstacles;
    for (const QList<QRect> &tier : areas)
        for (const QRect &a : tier)
            if (!a.isEmpty())
                obstacles << a;

    // Spots next to each area the toast would cover, and next to those again
    // (a spot beside one area may lie on another).
    QList<QRect> spots{start};
    QList<QRect> level{start};
    for (int depth = 0; depth < 2; ++depth) {
        QList<QRect> next;
        for (const QRect &from : qAsConst(level))
            for (const QRect &a : qAsConst(obstacles)) {
                if (!from.intersects(a))
                    continue;
                QRect above = from, below = from, before = from, after = from;
                above.moveBottom(a.top() - kEdgeGap);
                below.moveTop(a.bottom() + kEdgeGap);
                before.moveRight(a.left() - kEdgeGap);
                after.moveLeft(a.right() + kEdgeGap);
                for (const QRect &q : {above, below, before, after})
                    if (fits(q) && !spots.contains(q)) {
                        spots << q;
                        next << q;
                    }
            }
        level = next;
    }

    // Least covered of the first list, then of the next..., then nearest.
    const auto cost = [&](const QRect &q) {
        QVector<qint64> c;
        for (const QList<QRect> &tier : areas) {
            qint64 covered = 0;
            for (const QRect &a : tier) {
                const QRect over = q & a;
                covered += qint64(over.width()) * over.height();
            }
            c << covered;
        }
        c << qAbs(q.left() - start.left()) + qAbs(q.top() - start.top());
        return c;
    };
    QRect best = start;
    QVector<qint64> bestCost = cost(start);
    for (const QRect &q : qAsConst(spots)) {
        const QVector<qint64> c = cost(q);
        if (std::lexicographical_compare(c.begin(), c.end(), bestCost.begin(), bestCost.end())) {
            best = q;
            bestCost = c;
        }
    }
    return best;
}

void CbNotice::setKeepClear(Areas controls, Areas content)
{
    m_keepClearControls = std::move(controls);
    m_keepClearContent = std::move(content);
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
