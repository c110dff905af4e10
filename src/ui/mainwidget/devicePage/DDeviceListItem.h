#pragma once
// One card of the device list: the keyboard's picture, its product name and
// its device name with the connection in brackets. Greyed while the keyboard
// cannot be reached, bordered while selected; reports a press with its record.
#include <velkansdk/VelkanHid.h>

#include <QFont>
#include <QWidget>

class QLabel;

namespace Ui {
class DDeviceListItem;
}

class DDeviceListItem : public QWidget
{
    Q_OBJECT

public:
    explicit DDeviceListItem(QWidget *parent = nullptr);
    ~DDeviceListItem() override;

    void setHidStructInfo(hidStructInfoAll info);
    void setSelected(bool selected);
    void setOnlineStatus(int online);
    void updateThemeStyle();

    hidStructInfoAll getHidStructInfo() const { return m_hidStructInfo; }
    int getOnlineStatus() const { return m_onlineStatus; }
    bool isSelected() const { return m_selected; }
    bool isCoverShown() const;
    QString productText() const;
    QString deviceText() const;
    bool hasPicture() const;

signals:
    void sigHidItemMouseClicked(hidStructInfoAll info);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QSize pictureSize() const;
    void fitText(QLabel *label, const QString &text, QFont font, const QString &tail = QString());
    // The picture's border in the theme's checked colour at `alpha`, opaque on hover.
    QString imageBorderSheet(int alpha) const;

    Ui::DDeviceListItem *ui;
    QWidget *m_cover = nullptr;
    int m_onlineStatus = 0;
    hidStructInfoAll m_hidStructInfo;
    QString m_borderColor;
    bool m_selected = false;
    QFont m_productFont;
    QFont m_deviceFont;
    QString m_productText;
    QString m_deviceText;
    QString m_deviceSuffix; // the connection in brackets
};

Q_DECLARE_METATYPE(hidStructInfoAll)
