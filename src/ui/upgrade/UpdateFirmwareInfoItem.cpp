#include "UpdateFirmwareInfoItem.h"
#include "ui_UpdateFirmwareInfoItem.h"

#include "DDataManager.h"
#include "MainHidInterFace.h"

#include <QDebug>

namespace {

QString fieldText(const char *field, size_t size)
{
    return QString::fromUtf8(field, int(strnlen(field, size)));
}

} // namespace

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent)
    : QWidget(parent), ui(new Ui::UpdateFirmwareInfoItem)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    ui->progressBar->setValue(0);
    ui->label_ProgressNum->setText(QStringLiteral("0%"));

    ui->label->setText(QObject::tr("Product name:"));
    ui->label_3->setText(QObject::tr("Update progress:"));
    ui->label_2->setText(QObject::tr("Current version:"));
    ui->label_5->setText(QObject::tr("New version:"));
    ui->pushButton_Update->setText(QObject::tr("Update"));
    ui->label_SuccessfulTip->setText(QObject::tr("Complete"));

    const themeColorSet c = DDataManager::instance()->getThemeColorSet();
    ui->frame_Bg110->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg110{border: none; border-bottom: 2px solid %1;}"
                       "QLabel{color: %2; font-weight: 75; font-size: 12pt; font-family: \"%3\";}")
            .arg(themeColorSet::css(c.UpgradeItemBorderColor), themeColorSet::css(c.TextCheckedColor), c.TextFont));
    ui->progressBar->setStyleSheet(QStringLiteral("QProgressBar{background-color: %1; border-radius: 6px;}"
                                                  "QProgressBar::chunk{background-color: %2; border-radius: 6px;}")
                                       .arg(themeColorSet::css(c.UpgradeProgressBarTopColor),
                                            themeColorSet::css(c.UpgradeProgressBarBottomColor)));
    ui->pushButton_Update->setStyleSheet(
        QStringLiteral("QPushButton{border-radius: 8px; border: 2px solid %1; background-color: %2;"
                       " color: %3; font-weight: 75; font-size: 10pt; font-family: \"%4\";}"
                       "QPushButton:hover{background-color: %2; border: 2px solid %5;}"
                       "QPushButton:pressed{color: %5; border: 2px solid %5; background-color: %2;}")
            .arg(themeColorSet::css(c.DeviceBorderColor), themeColorSet::css(c.UpgradeBgColor),
                 themeColorSet::css(c.TextDefaultColor), c.TextFont, themeColorSet::css(c.TextCheckedColor)));
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem()
{
    delete ui;
}

QByteArray UpdateFirmwareInfoItem::intoFirmwareReport()
{
    QByteArray r(64, 0);
    r[0] = 0x01;
    r[1] = 0x0A;
    return r;
}

void UpdateFirmwareInfoItem::setDeviceInfo(hidStructInfoAll device, MainHidInterFace *worker, QString serialNumber)
{
    m_worker = worker;
    m_hidPath = fieldText(device.hidPath, sizeof device.hidPath);
    m_serialNumber = serialNumber;
    m_likeName = fieldText(device.likeName, sizeof device.likeName);
    m_dongle = device.isDongle;
    m_newVersion = fieldText(device.newestFirmwareVersion, sizeof device.newestFirmwareVersion);
    ui->label_HidLikeName->setText(fieldText(device.productName, sizeof device.productName) + QLatin1Char(' ') +
                                   fieldText(device.deviceName, sizeof device.deviceName));
    ui->label_OldVer->setText(fieldText(device.firmwareVersion, sizeof device.firmwareVersion));
    ui->label_NewVer->setText(m_newVersion);
}

void UpdateFirmwareInfoItem::setUpdateButtonEnabled(bool enabled)
{
    ui->pushButton_Update->setEnabled(enabled);
}

void UpdateFirmwareInfoItem::setProgressNum(int percentage)
{
    ui->progressBar->setValue(percentage);
    ui->progressBar->repaint();
    ui->label_ProgressNum->setText(QString::number(percentage) + QLatin1Char('%'));
}

void UpdateFirmwareInfoItem::showUpgradeComplete()
{
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    updateRequested = false;
}

void UpdateFirmwareInfoItem::showUpdateButton()
{
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    updateRequested = false;
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    if (updateRequested)
        return;
    updateRequested = true;
    const QByteArray report = intoFirmwareReport();
    const int r = m_worker ? m_worker->pushCmdData(reinterpret_cast<const unsigned char *>(report.constData())) : -1;
    m_lastRefused = r < 0;
    if (r < 0)
        qDebug().noquote() << "USB serial port [Into firmware] Failed ...";
    emit sigStartUpgradeing();
}
