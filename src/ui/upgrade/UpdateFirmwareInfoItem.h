#pragma once
// One row of the firmware upgrade dialog: a connected keyboard with a newer
// image, its versions and progress, and the Update button that sends report
// 0x0A (enter firmware-upgrade mode) to it.
#include <velkansdk/VelkanHid.h>

#include <QPointer>
#include "MainHidInterFace.h"
#include <QString>
#include <QWidget>

namespace Ui {
class UpdateFirmwareInfoItem;
}

class UpdateFirmwareInfoItem : public QWidget
{
    Q_OBJECT

public:
    explicit UpdateFirmwareInfoItem(QWidget *parent = nullptr);
    ~UpdateFirmwareInfoItem() override;

    // The report 0x0A, 64 bytes, the same for cable and dongle keyboards.
    static QByteArray intoFirmwareReport();
    // The two product-name parts as one line: one space between them, a word
    // that ends the first and starts the second shown once ("VK87 RGB" and
    // "RGB Keyboard" read "VK87 RGB Keyboard"); an empty second part leaves
    // the space at the end.
    static QString productLine(const QString &first, const QString &second);
    // Width of the name and version column: the same in every row, so that the
    // progress columns of all rows line up.
    static constexpr int kNameWidth = 200;

    void setDeviceInfo(hidStructInfoAll device, MainHidInterFace *worker, QString serialNumber);
    void setUpdateButtonEnabled(bool enabled);
    void setProgressNum(int percentage);
    void showUpgradeComplete();
    void showUpdateButton();
    // The dialog's failure handling: the Update button again, the bar back at
    // 0 with "Update failed" in it until the next start.
    void showUpgradeFailed();
    bool isShowingFailure() const;
    // The whole product line (the label may show it shortened).
    QString productText() const { return m_productText; }

    MainHidInterFace *getMainHidInterFace() const { return m_worker; }
    QString getHidPath() const { return m_hidPath; }
    QString getSN() const { return m_serialNumber; }
    QString getHidName() const { return m_likeName; }
    int getHidUsbOrDongle() const { return m_dongle; }
    QString getNewVersion() const { return m_newVersion; }
    bool isUpdateRequested() const { return updateRequested; }
    // The keyboard refused the last request (its link was not open).
    bool lastRequestRefused() const { return m_lastRefused; }
    Ui::UpdateFirmwareInfoItem *form() const { return ui; }

signals:
    void sigStartUpgradeing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_pushButton_Update_clicked();

private:
    // Shows the product line on its label, shortened with "..." and whole in
    // the tool tip when it does not fit.
    void fitProductText();
    void clearFailure();

    Ui::UpdateFirmwareInfoItem *ui;
    // The keyboard leaves the bus on 0x0A and its link goes: never a dangling worker.
    QPointer<MainHidInterFace> m_worker;
    QString m_hidPath;
    QString m_serialNumber;
    QString m_likeName;
    int m_dongle = 0;
    QString m_newVersion;
    QString m_productText;
    bool updateRequested = false;
    bool m_lastRefused = false;
};
