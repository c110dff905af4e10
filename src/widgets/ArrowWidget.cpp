#include "ArrowWidget.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <QPainter>
#include <QPainterPath>

#include "DDataManager.h"
#include "PopupSurface.h"

namespace {
constexpr int kFrame = 15;      // transparent margin that shows the shadow
constexpr int kArrowWidth = 15;
constexpr int kArrowUpHeight = 10;
} // namespace

ArrowWidget::ArrowWidget(int arrowDirection, QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::ToolTip |
                   Qt::WindowDoesNotAcceptFocus);
    // Showing a bubble must not move the focus away from where the user types.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_translucent = PopupSurface::translucentWindowsDrawn();
    if (m_translucent) {
        setAttribute(Qt::WA_TranslucentBackground);
        setWindowOpacity(0.9);
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(0, 0);
        shadow->setColor(Qt::gray);
        shadow->setBlurRadius(15);
        setGraphicsEffect(shadow);
    }

    installEventFilter(this);
    m_arrowDirection = arrowDirection;

    const themeColorSet colors = DDataManager::instance()->getThemeColorSet();
    m_backgroundColor = colorFromThemeEntry(colors.AllBgColor);
}

QColor ArrowWidget::colorFromThemeEntry(const QString &entry)
{
    return themeColorSet::colour(entry);
}

void ArrowWidget::setBubbleSize(int width, int height)
{
    setFixedSize(width, height);
}

void ArrowWidget::setArrowStartX(int x)
{
    m_arrowStartX = x;
    // Opaque, the mask is the outline: it moves with the arrow.
    if (!m_translucent && x != m_maskedArrowStartX && !size().isEmpty()) {
        PopupSurface::applyShape(this, shape());
        m_maskedArrowStartX = x;
    }
    update();
}

void ArrowWidget::setContentWidget(QWidget *content)
{
    // Owners call this once; a second call replaces the layout rather than
    // leaving the new content outside any layout.
    delete layout();
    auto *box = new QHBoxLayout(this);
    box->setSpacing(0);
    box->setContentsMargins(kFrame, m_arrowDirection == ArrowUp ? 25 : kFrame, kFrame, kFrame);
    box->addWidget(content);
}

void ArrowWidget::setBackgroundColor(int r, int g, int b)
{
    m_backgroundColor = QColor(r, g, b, 255);
    update();
}

QRect ArrowWidget::bodyRect() const
{
    const int w = width();
    const int h = height();
    if (m_arrowDirection == ArrowUp)
        return QRect(kFrame, kFrame + kArrowUpHeight, w - 2 * kFrame, h - 40);
    return QRect(kFrame, kFrame, w - 2 * kFrame, h - 2 * kFrame);
}

QPolygon ArrowWidget::arrowPolygon() const
{
    const int a = m_arrowStartX;
    const int h = height();
    QPolygon triangle;
    if (m_arrowDirection == ArrowUp) {
        triangle << QPoint(a, 25) << QPoint(a + 7, 15) << QPoint(a + kArrowWidth, 25);
    } else if (m_arrowDirection == ArrowDown) {
        triangle << QPoint(a, h - kFrame) << QPoint(a + 7, h) << QPoint(a + kArrowWidth, h - kFrame);
    }
    return triangle;
}

QPainterPath ArrowWidget::shape() const
{
    QPainterPath path;
    path.addRoundedRect(QRectF(bodyRect()), 5, 5);
    const QPolygon triangle = arrowPolygon();
    if (!triangle.isEmpty())
        path.addPolygon(QPolygonF(triangle));
    return path.simplified();
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    if (m_translucent) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawPath(shape());
    } else {
        // Opaque: the mask gives the outline, everything inside is the body colour.
        painter.drawRect(rect());
    }
}

void ArrowWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (!m_translucent) {
        PopupSurface::applyShape(this, shape());
        m_maskedArrowStartX = m_arrowStartX;
    }
}

void ArrowWidget::setTransparentForInput(bool on)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, on);
    // The attribute keeps the events from Qt's widgets only: the X server
    // still gives the bubble's window the pointer unless its input shape is
    // empty, which this flag asks for (a mask does not do it).
    if (windowFlags().testFlag(Qt::WindowTransparentForInput) != on) {
        const bool visible = isVisible();
        setWindowFlag(Qt::WindowTransparentForInput, on);
        if (visible)
            show();
    }
}

void ArrowWidget::setPopupMenu(QWidget *opener)
{
    m_opener = opener;
    m_popupMenu = true;
    const bool visible = isVisible();
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    if (!m_translucent)
        PopupSurface::applyShape(this, shape());
    if (visible)
        show();
}

void ArrowWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_popupMenu && !rect().contains(event->pos()) && m_opener) {
        // A click on the opener only closes the menu: replayed, it would open
        // the menu again at once.
        const QPoint onOpener = m_opener->mapFromGlobal(event->globalPos());
        setAttribute(Qt::WA_NoMouseReplay, m_opener->rect().contains(onOpener));
    }
    QDialog::mousePressEvent(event);
}

void ArrowWidget::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    watchOwner(false);
    // A popup menu closes without being deactivated first; tell the owner all the same.
    if (m_popupMenu)
        emit sigArrowWidgetHide();
}

void ArrowWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_owner)
        watchOwner(true);
}

void ArrowWidget::keyPressEvent(QKeyEvent *event)
{
    // Escape may be the very key the user is capturing in an owned bubble.
    if (m_owner && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ArrowWidget::setClosesWithOwner(QWidget *owner, QWidget *anchor)
{
    m_owner = owner;
    m_anchor = anchor;
    watchOwner(owner && isVisible());
}

void ArrowWidget::watchOwner(bool on)
{
    if (on == m_watching)
        return;
    m_watching = on;
    if (on) {
        qApp->installEventFilter(this);
        m_focusConnection = connect(qApp, &QGuiApplication::focusWindowChanged, this,
                                    &ArrowWidget::onFocusWindowChanged);
    } else {
        qApp->removeEventFilter(this);
        disconnect(m_focusConnection);
    }
}

void ArrowWidget::closeForOwner()
{
    watchOwner(false);
    if (isHidden())
        return;
    hide();
    emit sigArrowWidgetHide();
}

void ArrowWidget::onFocusWindowChanged(QWindow *window)
{
    if (!m_owner || (window && window == windowHandle()))
        return;
    QWidget *top = m_owner->window();
    if (!window || !top || window != top->windowHandle())
        closeForOwner();
}

int ArrowWidget::mirroredArrowStartX(int x) const
{
    return width() - x - kArrowWidth;
}

void ArrowWidget::pointArrowAt(const QPoint &tip, int preferredArrowStartX, const QRect &within)
{
    QScreen *screen = QGuiApplication::screenAt(tip);
    if (!screen && m_owner && m_owner->window()->windowHandle())
        screen = m_owner->window()->windowHandle()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QRect avail = screen ? screen->availableGeometry() : QRect(tip, QSize(width(), height()));
    if (within.isValid()) {
        const QRect inside = avail.intersected(within);
        if (inside.width() >= width()) {
            avail.setLeft(inside.left());
            avail.setRight(inside.right());
        }
        if (inside.height() >= height()) {
            avail.setTop(inside.top());
            avail.setBottom(inside.bottom());
        }
    }
    const int tipX = kArrowWidth / 2; // the tip's offset from the arrow's left corner
    int x = tip.x() - preferredArrowStartX - tipX;
    int y = m_arrowDirection == ArrowUp ? tip.y() - kFrame : tip.y() - height();
    // Right and bottom first, so that a bubble wider than the screen keeps its left and top edges on it.
    x = qMax(avail.left(), qMin(x, avail.right() + 1 - width()));
    y = qMax(avail.top(), qMin(y, avail.bottom() + 1 - height()));
    // The arrow keeps clear of the rounded corners.
    const int arrow = qBound(kFrame + 6, tip.x() - x - tipX, width() - kFrame - 6 - kArrowWidth);
    setArrowStartX(arrow);
    move(x, y);
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (m_watching && watched != this) {
        // Application-wide while an owned bubble is shown.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const QPoint at = static_cast<QMouseEvent *>(event)->globalPos();
            const bool onAnchor =
                m_anchor && m_anchor->isVisible() && m_anchor->rect().contains(m_anchor->mapFromGlobal(at));
            if (!frameGeometry().contains(at) && !onAnchor)
                closeForOwner();
            break;
        }
        case QEvent::Hide:
            if (watched == m_owner)
                closeForOwner();
            break;
        default:
            break;
        }
        return false;
    }
    // An owned bubble is closed by its owner's rules, not by its own activation.
    if (watched == this && event->type() == QEvent::WindowDeactivate && !m_popupMenu && !m_owner) {
        hide();
        emit sigArrowWidgetHide();
    }
    return QDialog::eventFilter(watched, event);
}

void ArrowWidget::enterEvent(QEvent *event)
{
    emit sigArrowWidgetMouseEnter();
    QDialog::enterEvent(event);
}

void ArrowWidget::leaveEvent(QEvent *event)
{
    emit sigArrowWidgetMouseLeave();
    QDialog::leaveEvent(event);
}

