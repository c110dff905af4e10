#pragma once
#include <QColor>
#include <QDialog>
#include <QPolygon>
#include <QRect>

// Speech-bubble window: a rounded body inset 15 px (room for the drop shadow)
// with an optional arrow on the top (direction 0) or bottom (direction 1) edge.
// It carries one content widget and hides itself when its window is deactivated.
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

private:
    int m_arrowStartX = 50;
    int m_arrowDirection = 0;
    QColor m_backgroundColor;
    bool m_showStatus = false;
};
