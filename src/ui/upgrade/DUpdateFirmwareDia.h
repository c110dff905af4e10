#pragma once
// The firmware upgrade dialog: one row per connected keyboard with a newer
// image; one upgrade at a time, its progress on the row, the result as a toast.
// Reports from the flashing reach it queued through the main window; what
// arrives without a started row, or with a total of 0 or less, is dropped.
#include <velkansdk/VelkanHid.h>

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

namespace Ui {
class DUpdateFirmwareDia;
}
class CbNotice;
class DDeviceKeyboardLink;
class QLayout;
#include "UpdateFirmwareInfoItem.h"

class DUpdateFirmwareDia : public QDialog
{
    Q_OBJECT

public:
    explicit DUpdateFirmwareDia(QWidget *parent = nullptr);
    ~DUpdateFirmwareDia() override;

    void setUpdateDeviceList(QList<hidStructInfoAll> devices, QMap<QString, DDeviceKeyboardLink *> links);
    // GUI thread (the main window forwards the workers' reports queued).
    void reportUpgradeProgress(int total, int done);
    void reportUpgradeSuccess();
    void reportUpgradeFailure();

    QList<UpdateFirmwareInfoItem *> rows() const { return m_rows; }
    UpdateFirmwareInfoItem *busyRow() const { return m_busyRow; }
    int lastShownPercent() const { return m_lastShownPercent; }
    CbNotice *toast() const { return m_toast; }
    Ui::DUpdateFirmwareDia *form() const { return ui; }

signals:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName, int hidUsbOrDongle);
    void sigUpgradeProgress(int ProgressNum);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();

protected:
    // However the dialog is closed (its button, Escape, the window manager),
    // the owner hears it once: its overlay must not outlive the dialog.
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onStartUpgradeing();
    void onUpgradeProgress(int ProgressNum);
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();
    void on_pushButton_Close_clicked();

private:
    void clearDeviceRows();

    Ui::DUpdateFirmwareDia *ui;
    QLayout *m_rowsLayout = nullptr;
    QPointer<UpdateFirmwareInfoItem> m_busyRow;
    QList<UpdateFirmwareInfoItem *> m_rows;
    CbNotice *m_toast = nullptr;
    int m_lastShownPercent = -1;
    bool m_closing = false;
};
