/*
 * Shows a fixed-size dialog listing the firmware of the devices the SDK reports. The constructor
 * styles the frames with the theme colours and schedules onLoadingFirmwareInfo 200 ms later. That
 * call collects one map entry per distinct information text and passes the map to
 * showFirmwareInfoList. showFirmwareInfoList first removes the old rows, then adds one
 * DFirwareInfoItem per entry, in key order, in front of the layout's last item.
 */
#include "DFirwareInfoShow.h"
#include "ui_DFirwareInfoShow.h"

#include "DDataManager.h"
#include "DFirwareInfoItem.h"

#include <velkansdk/VelkanHid.h>

#include <QTimer>

#include <cstring>
#include <list>
#include <string>

namespace {

QString text(const char *field, size_t size)
{
    // Fixed-size fields need not end in a null byte: strnlen stops at size, so a completely filled
    // field is read only up to its end.
    return QString::fromUtf8(field, int(strnlen(field, size)));
}

} // namespace

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent), ui(new Ui::DFirwareInfoShow)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QObject::tr("Firmware Info"));
    setFixedSize(350, 370);
    ui->frame_26->hide();
    const themeColorSet c = DDataManager::instance()->getThemeColorSet();
    ui->frame_26->setStyleSheet(
        QStringLiteral(
            "#frame_26{background-color: %1; border: none; border-bottom: 2px solid %2;}"
            "QLabel#label_10{color: %3; font-weight: 75; font-size: 12pt; font-family: \"Microsoft YaHei\";}")
            .arg(themeColorSet::css(c.SettingsBgColor), themeColorSet::css(c.SettingsBorderColor),
                 themeColorSet::css(c.TextDefaultColor)));
    ui->frame_2->setStyleSheet(QStringLiteral("#frame_2{border: none; border-top: 2px solid %1;}")
                                   .arg(themeColorSet::css(c.SettingsBorderColor)));
    ui->scrollAreaWidgetContents_2->setStyleSheet(QStringLiteral("#scrollAreaWidgetContents_2{background-color: %1;}")
                                                      .arg(themeColorSet::css(c.SettingsBgColor)));
    QTimer::singleShot(200, this, &DFirwareInfoShow::onLoadingFirmwareInfo);
}

DFirwareInfoShow::~DFirwareInfoShow()
{
    delete ui;
}

QMap<QString, QString> DFirwareInfoShow::collectFirmwareInfo()
{
    QMap<QString, QString> entries;
    std::list<std::string> paths;
    CVelkanHid_GetHidInfoList(paths);
    for (const std::string &path : paths) {
        hidDeviceInfo hid{};
        hidFirmwareInfo fw{};
        // A device whose information cannot be read is skipped; its path is passed to the SDK as
        // Latin-1 bytes.
        if (!CVelkanHid_GetHidAndFirmwareInfoStu(QString::fromStdString(path).toLatin1().constData(), &hid, &fw))
            continue;
        const QString key = text(fw.infoText1, sizeof fw.infoText1) + text(fw.infoText2, sizeof fw.infoText2) +
                            text(fw.infoText3, sizeof fw.infoText3) + text(fw.infoText4, sizeof fw.infoText4) +
                            QLatin1Char(',') + text(fw.infoText5, sizeof fw.infoText5);
        // Devices with the same key overwrite one another, so the last one listed supplies the
        // version and build time.
        entries.insert(key, text(fw.firmwareVersion, sizeof fw.firmwareVersion) + QStringLiteral("---") +
                                text(fw.buildTime, sizeof fw.buildTime));
    }
    return entries;
}

void DFirwareInfoShow::onLoadingFirmwareInfo()
{
    showFirmwareInfoList(collectFirmwareInfo());
}

void DFirwareInfoShow::clearFirmwareInfoList()
{
    m_rowsLayout = ui->verticalLayout_17;
    // The layout's last item is kept, since new rows are inserted in front of it; count() - 1
    // items are taken, each time from index 0.
    const int n = m_rowsLayout->count() - 1;
    for (int i = 0; i < n; ++i) {
        QLayoutItem *item = m_rowsLayout->takeAt(0);
        if (!item)
            break;
        if (QWidget *w = item->widget()) {
            w->hide();
            // The row is hidden now and destroyed only once control returns to the event loop.
            w->deleteLater();
        }
        delete item;
    }
}

void DFirwareInfoShow::showFirmwareInfoList(QMap<QString, QString> entries)
{
    clearFirmwareInfoList();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        auto *row = new DFirwareInfoItem(ui->scrollAreaWidgetContents_2);
        row->setFirmwareInfo(it.key(), it.value());
        ui->verticalLayout_17->insertWidget(ui->verticalLayout_17->count() - 1, row);
    }
}
