#pragma once
// One row of the lighting page's custom-light list: a set's check box (checked
// while the set sits in one of the keyboard's two slots) and its name, renamed
// in place. The row keeps no pointer to the page; it reports by signals.
#include <QString>
#include <QWidget>

namespace Ui {
class DCustomLightListItem;
}

class DCustomLightListItem : public QWidget
{
    Q_OBJECT
public:
    // Longest name the set record holds, in bytes of UTF-8.
    static constexpr int kMaxNameBytes = 63;

    explicit DCustomLightListItem(QWidget *parent = nullptr);
    ~DCustomLightListItem() override;

    void setItemInfo(QString index, QString name, QString usingStatus, int usingFlagIndex);
    void updateThemeStyle();
    void setSelectedStatus(bool selected);
    void setCheckBoxStatus(bool checked);

    QString getCustomLightIndex() const { return m_index; }
    QString getCustomLightName() const { return m_name; }
    QString getUsingStatus() const { return m_usingStatus; }
    int getUsingFlagIndex() const { return m_usingFlagIndex; }
    void setUsingStatus(QString status) { m_usingStatus = status; }
    void setUsingFlagIndex(int index) { m_usingFlagIndex = index; }
    bool isSelected() const { return m_selected; }

    // A name cut to kMaxNameBytes of UTF-8 on a character boundary.
    static QString limitName(const QString &name);

signals:
    void sigCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void sigModifyCustomLightItemNameIsEmpty();
    void sigModifyCustomLightItemNameSuccess();
    // The store refused the new name; the row shows the old one again.
    void sigModifyCustomLightItemNameFailed();
    void sigCustomLightUsingStatus(bool isUsing);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private slots:
    void on_checkBox_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

private:
    Ui::DCustomLightListItem *ui;
    bool m_selected = false;
    QString m_index = QStringLiteral("-1");
    QString m_name;
    QString m_usingStatus;
    int m_usingFlagIndex = -1;
    QString m_selectedBg;
    QString m_hoverBg;
    QString m_normalBg;
    QString m_textColor;
    QString m_selectedTextColor;
    QString m_fontFamily;
};
