#pragma once
// One row of the macro editor's event list: delay, key or mouse, down or up,
// and the key's name. The page owns the order and the selection; the row only
// shows one event and reports presses on itself and on its delete button.
// The list reuses a row for another event as it scrolls (setEvent); a row
// sets a style sheet only when what it shows changes, since every sheet set
// re-styles the widget.
#include <QString>
#include <QWidget>

namespace Ui {
class DCatchKeyAndMouseItem;
}

class DCatchKeyAndMouseItem : public QWidget
{
    Q_OBJECT

public:
    explicit DCatchKeyAndMouseItem(QString mark, QWidget *parent = nullptr);
    ~DCatchKeyAndMouseItem() override;

    void setKeyOrMouseEvent(int delay, QString type, int keyCode, QString codeName, QString operateExplain);
    // Shows another event (mark included): the row is reused by the list.
    void setEvent(const QString &mark, int delay, const QString &type, int keyCode, const QString &codeName,
                  const QString &operateExplain);
    void setDelayTime(int ms);
    void setItemHighlight(bool on);
    void setItemSelected(bool on);

    QString getMark() const { return m_mark; }
    QString getDelayTime() const { return m_delay; }
    QString getEventType() const { return m_type; }
    QString getKeyCode() const { return m_keyCode; }
    QString getCodeName() const { return m_codeName; }
    QString getOperateExplain() const { return m_operateExplain; }

    // What the row shows, for tests.
    QString delayText() const;
    QString eventText() const;
    bool isDeleteButtonVisible() const;
    QString frameStyleSheet() const;

signals:
    void sigDeleteKeyAndMouseEvent();
    void sigKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                 QString operateExplain);
    // Declared for the page's hover handlers; the row does not emit them.
    void sigMouseEnter(QString, QString);
    void sigMouseLeave(QString, QString);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private slots:
    void on_pushButton_Delete_clicked();

private:
    enum class Look { Normal, Highlighted, Selected };
    void applyLook(Look look);
    static void setSheet(QWidget *widget, const QString &sheet);

    Ui::DCatchKeyAndMouseItem *ui;
    QString m_mark;
    QString m_delay;
    QString m_type;
    QString m_keyCode;
    QString m_codeName;
    QString m_operateExplain;
    QString m_borderColor;
    QString m_selectedColor;
    QString m_bgColor;
    QString m_textColor;
    QString m_selectedTextColor;
    QString m_fontFamily;
    Look m_look = Look::Normal;
    bool m_lookApplied = false;
};
