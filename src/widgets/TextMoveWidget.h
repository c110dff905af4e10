#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

// One line of text moved by a timer: by default it swings back and forth so
// that a text wider than the widget can be read whole.
class TextMoveWidget : public QWidget
{
    Q_OBJECT
public:
    enum MoveStyle { Bounce = 0, LeftToRight = 1, RightToLeft = 2 };
    Q_ENUM(MoveStyle)

    explicit TextMoveWidget(QWidget *parent = nullptr);
    ~TextMoveWidget() override;

    QString text() const { return m_text; }
    int textX() const { return m_x; }
    int textY() const { return m_y; }
    bool movingForward() const { return m_movingForward; }
    int interval() const { return m_interval; }
    QLabel *label() const { return m_label; }
    bool isTimerRunning() const;

public slots:
    void setText(QString text);
    void setTextFont(QString textFont, int textFontSize);
    void setStep(int step);
    void setInterval(int interval);
    void setMouseHoverStop(bool stop);
    void setMoveStyle(TextMoveWidget::MoveStyle style);
    void setForeground(QColor color);
    void setBackground(QColor color);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void updatePos();

private:
    // The timer wakes the process 50 times a second: it runs only while the
    // text can move on screen.
    void updateTimer();

    QString m_text = QStringLiteral("0123456789");
    int m_step = 2;
    int m_interval = 20;
    bool m_mouseHoverStop = false;
    QColor m_foreground{200, 80, 0, 255};
    QColor m_background{30, 30, 30, 0};
    int m_moveStyle = Bounce;
    bool m_mouseInside = false;
    bool m_onScreen = false;
    bool m_movingForward = true;
    int m_x = 0;
    int m_y = 0;
    QLabel *m_label = nullptr;
    QTimer *m_timer = nullptr;
};
