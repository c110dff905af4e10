#pragma once
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

// One line of text moved by a timer: by default it swings back and forth so
// that a text wider than the widget can be read whole.
//
// A step repaints only the text's strip of this widget: the label is drawn once
// into a picture, what lies behind the widget is kept in a second one, and the
// widget paints itself opaque from the two, so neither the label nor the styled
// dialog around it is painted again while the text moves.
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
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void updatePos();

private:
    // The timer wakes the process 50 times a second: it runs only while the
    // text can move on screen.
    void updateTimer();
    // Where the text is drawn, in this widget.
    QRect textRect() const;
    // The pictures are made again when the text or what lies behind it changes.
    void dropTextPicture();
    void dropBackdrop();
    void makeBackdrop();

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
    int m_textWidth = -1; // of m_text in the widget's font; -1 until measured
    QPixmap m_textPicture;
    QPixmap m_backdrop;
    QPoint m_backdropOrigin; // where the backdrop was taken, in the window
    bool m_grabbing = false;
};
