#include "ArrowWidget.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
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
    if (!m_translucent)
        PopupSurface::applyShape(this, shape());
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
    // A popup menu closes without being deactivated first; tell the owner all the same.
    if (m_popupMenu)
        emit sigArrowWidgetHide();
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate && !m_popupMenu) {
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

void ArrowWidget::setTakesFocus(bool on)
{
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, !on);
    setAttribute(Qt::WA_ShowWithoutActivating, !on);
}
