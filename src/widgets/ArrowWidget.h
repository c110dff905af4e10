#pragma once
#include <QColor>
#include <QPainterPath>
#include <QDialog>
#include <QPointer>
#include <QPolygon>
#include <QRect>

// Speech-bubble window: a rounded body inset 15 px (room for the drop shadow)
// with an optional arrow on the top (direction 0) or bottom (direction 1) edge.
// It carries one content widget and hides itself when its window is deactivated.
// A bubble never takes the keyboard focus. Without a compositing manager it is
// drawn opaque, cut to its rounded shape by a mask.
//
// A tool-tip window is never activated under X11 (it bypasses the window
// manager), so a bubble the user works in cannot rely on its deactivation:
// such a bubble is tied to its owner with setClosesWithOwner().
class QWindow;

class ArrowWidget : public QDialog
{
    Q_OBJECT
public:
    enum ArrowDirection { ArrowUp = 0, ArrowDown = 1 };

    explicit ArrowWidget(int arrowDirection, QWidget *parent = nullptr);

    void setBubbleSize(int width, int height);
    void setArrowStartX(int x);
    void setContentWidget(QWidget *content);
    void setBackgroundColor(int r, int g, int b);

    // Turns the bubble into a popup menu opened by `opener`: it takes the
    // pointer and keys while open, a click outside or Escape closes it, and a
    // click on the opener only closes it (the opener's next click opens anew).
    void setPopupMenu(QWidget *opener);
    // A bubble the user works in (a soft keyboard, say) while the focus stays
    // in `owner`'s window. While shown it closes (hides and emits
    // sigArrowWidgetHide) on a press anywhere in the application outside the
    // bubble and outside `anchor` (the control that opened it), when `owner`
    // is hidden (its page or tab changed, its window hidden or minimised) and
    // when the focus leaves the owner's window. Keys never close it.
    void setClosesWithOwner(QWidget *owner, QWidget *anchor = nullptr);
    // An explanation shown on hover: the pointer goes through it to whatever
    // lies below, so that the control under a bubble still takes its clicks.
    // Set before the bubble is first shown.
    void setTransparentForInput(bool on);
    bool isTransparentForInput() const { return testAttribute(Qt::WA_TransparentForMouseEvents); }
    // Moves the bubble so that the tip of its arrow is at `tip` (global), the
    // arrow `preferredArrowStartX` from the left edge where the screen allows;
    // the bubble stays inside the available area of the screen under `tip`,
    // and the arrow moves along its edge to keep pointing at `tip`. Given
    // `within` (global, say the owner's window), it also stays inside that
    // where it is wide and tall enough.
    void pointArrowAt(const QPoint &tip, int preferredArrowStartX, const QRect &within = QRect());
    // An arrow position `x` from the left edge mirrored to the same distance
    // from the right edge: a bubble that opens to the left, right to left.
    int mirroredArrowStartX(int x) const;
    bool isPopupMenu() const { return m_popupMenu; }
    // Whether the bubble draws itself translucent (a compositor runs) or opaque with a mask.
    bool isTranslucent() const { return m_translucent; }
    // The painted shape: the rounded body and the arrow.
    QPainterPath shape() const;

    // An "open" flag kept for the owner; the bubble never changes it.
    bool getShowStatus() const { return m_showStatus; }
    void setShowStatus(bool status) { m_showStatus = status; }

    int arrowDirection() const { return m_arrowDirection; }
    int arrowStartX() const { return m_arrowStartX; }
    QColor backgroundColor() const { return m_backgroundColor; }

    // Geometry painted for the current size: the body and the arrow triangle
    // (left corner, tip, right corner; empty when there is no arrow).
    QRect bodyRect() const;
    QPolygon arrowPolygon() const;

    // "r,g,b[,a]" theme text to an opaque colour; missing parts read as 0.
    static QColor colorFromThemeEntry(const QString &entry);

signals:
    void sigArrowWidgetHide();
    void sigArrowWidgetMouseEnter();
    void sigArrowWidgetMouseLeave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void closeForOwner();
    void watchOwner(bool on);
    void onFocusWindowChanged(QWindow *window);

    int m_arrowStartX = 50;
    int m_maskedArrowStartX = -1; // the arrow position the mask was cut for
    int m_arrowDirection = 0;
    QColor m_backgroundColor;
    bool m_showStatus = false;
    bool m_translucent = true;
    bool m_popupMenu = false;
    QPointer<QWidget> m_opener;
    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_anchor;
    bool m_watching = false;
    QMetaObject::Connection m_focusConnection;
};
