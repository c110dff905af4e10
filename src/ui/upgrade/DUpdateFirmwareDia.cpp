/*
 * Rows are built one per device into the scroll area's vertical layout, always ahead of its
 * trailing spacer. A row's click reaches onStartUpgradeing, which makes it the busy row, disables
 * every Update button and asks the owner to start flashing. The owner then calls the report
 * methods. Each one emits one of the dialog's own signals, and the constructor connects those back
 * to the slots that update the busy row. m_closing is shared by the close button, Escape and
 * closeEvent, so the close signal goes out once.
 */
#include "DUpdateFirmwareDia.h"
#include "PopupSurface.h"
#include "ui_DUpdateFirmwareDia.h"

#include "CbNotice.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "UpdateFirmwareInfoItem.h"

#include <QCloseEvent>
#include <QDebug>
#include <QLayoutItem>

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent)
    : QDialog(parent), ui(new Ui::DUpdateFirmwareDia)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a compositing manager a translucent window shows black where it is clear.
    if (PopupSurface::translucentWindowsDrawn())
        setAttribute(Qt::WA_TranslucentBackground);
    // Centred on the parent by size alone: a 1280 x 800 parent gives move(245, 125), from (1280 -
    // 790) / 2 and (800 - 550) / 2.
    setFixedSize(790, 550);
    ui->label_Title->setText(QObject::tr("Update Firmware"));
    if (parentWidget())
        move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);

    ui->widget_Tip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    ui->widget_Tip->setBackground(QColor(0, 0, 0, 1));
    ui->widget_Tip->setForeground(QColor(255, 50, 0));
    ui->widget_Tip->setText(QObject::tr("If the firmware is being updated, do not unplug the device!"));

    const themeColorSet c = DDataManager::instance()->getThemeColorSet();
    m_toast = new CbNotice(this);
    QFont f = m_toast->font();
    f.setPixelSize(16);
    m_toast->setFont(f);
    m_toast->setBackgroundColor(themeColorSet::colour(c.AllBgColor, 200));
    m_toast->setTextColor(themeColorSet::colour(c.TextCheckedColor));
    QFont tf(c.TextFont);
    tf.setPixelSize(14);
    m_toast->setTextFont(tf);

    ui->frame_Bg->setStyleSheet(
        QStringLiteral("#frame_Bg{background-color: %1; border: none; border: 1px solid %2; border-radius: 12px;}")
            .arg(themeColorSet::css(c.UpgradeBgColor), themeColorSet::css(c.TextCheckedColor)));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("#frame_Title{background-color: %1; border: none; border-bottom: 2px solid %2;"
                       " border-top-left-radius: 12px; border-top-right-radius: 12px;}"
                       "QLabel#label_Title{color: %3; font-weight: 75; font-size: 13pt; font-family: \"%4\";}")
            .arg(themeColorSet::css(c.UpgradeBgColor), themeColorSet::css(c.UpgradeBorderColor),
                 themeColorSet::css(c.TextCheckedColor), c.TextFont));
    ui->widget_4->setStyleSheet(
        QStringLiteral(
            "QScrollBar:vertical{background: transparent; width: 3px; margin: 3px 0px 3px 0px;}"
            "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}"
            "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}"
            "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
            "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: %1; border-radius: 3px;}")
            .arg(themeColorSet::css(c.AllScrollBarColorDef)));
    ui->scrollArea_2->setStyleSheet(QStringLiteral("background-color: transparent;"));
    ui->scrollAreaWidgetContents_2->setStyleSheet(QStringLiteral("background-color: transparent;"));

    // The report methods never touch a row themselves. These connections are the only route by
    // which progress and results reach the busy row.
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this, &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia()
{
    delete ui;
}

void DUpdateFirmwareDia::clearDeviceRows()
{
    m_rowsLayout = ui->verticalLayout_17;
    // Always taking index 0 removes the first count - 1 items, so the last item, the spacer,
    // survives. A layout holding only the spacer gives n = 0 and nothing is removed.
    const int n = m_rowsLayout->count() - 1; // the trailing spacer stays
    for (int i = 0; i < n; ++i) {
        QLayoutItem *item = m_rowsLayout->takeAt(0);
        if (!item)
            break;
        if (QWidget *w = item->widget()) {
            // Hidden at once but deleted from the event loop, so a row whose click is still being
            // handled is not destroyed under that call.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

void DUpdateFirmwareDia::setUpdateDeviceList(QList<hidStructInfoAll> devices, QMap<QString, DDeviceKeyboardLink *> links)
{
    clearDeviceRows();
    m_rows.clear();
    // A new list starts with no upgrade in progress, so reports that arrive before the next click
    // are dropped.
    m_busyRow = nullptr;
    for (const hidStructInfoAll &d : devices) {
        auto *row = new UpdateFirmwareInfoItem(ui->scrollAreaWidgetContents_2);
        // hidPath is a fixed char array. strnlen stops at its size when there is no NUL, and the
        // result is the key looked up in links.
        const QString path = QString::fromLatin1(d.hidPath, int(strnlen(d.hidPath, sizeof d.hidPath)));
        DDeviceKeyboardLink *link = links.value(path);
        // A keyboard without a link is listed; its Update click is refused at once.
        row->setDeviceInfo(d, link ? link->getMainHidInterFace() : nullptr, link ? link->getSN() : QString());
        connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this, &DUpdateFirmwareDia::onStartUpgradeing);
        // Inserting at count() - 1 keeps the spacer last, so rows stack at the top in list order.
        ui->verticalLayout_17->insertWidget(ui->verticalLayout_17->count() - 1, row);
        m_rows.append(row);
    }
}

void DUpdateFirmwareDia::onStartUpgradeing()
{
    // Reset below any real percentage, so a new upgrade's first report, even 0%, is shown.
    m_lastShownPercent = -1;
    auto *row = qobject_cast<UpdateFirmwareInfoItem *>(sender());
    // Only a row's signal has a row as sender; any other caller is ignored.
    if (!row)
        return;
    m_busyRow = row;
    // One upgrade at a time; the busy row's button too is off until its result
    // (a click there would only be ignored).
    for (UpdateFirmwareInfoItem *r : m_rows)
        r->setUpdateButtonEnabled(false);
    row->setUpdateButtonEnabled(false);
    // The failure goes through the normal path. The busy row is already set, so the row shows
    // "Update failed" and only its own button comes back.
    if (row->lastRequestRefused()) {
        // The keyboard never got the request: nothing will arrive to flash.
        reportUpgradeFailure();
        return;
    }
    emit sigStartHidUpgrade(row->getHidPath(), row->getSN(), row->getHidName(), row->getHidUsbOrDongle());
}

void DUpdateFirmwareDia::reportUpgradeProgress(int total, int done)
{
    if (total <= 0 || !m_busyRow)
        return;
    // Example: total 300 and done 150 give 50, while done 1 gives 0.33, truncated to 0. Only a
    // rise is emitted, so a repeated or lower value is dropped.
    const int percent = int(float(done) / float(total) * 100.0f);
    if (m_lastShownPercent < percent) {
        m_lastShownPercent = percent;
        emit sigUpgradeProgress(percent);
    }
}

void DUpdateFirmwareDia::reportUpgradeSuccess()
{
    emit sigUpgradeFirmwareSuc();
}

void DUpdateFirmwareDia::reportUpgradeFailure()
{
    emit sigUpgradeFirmwareFailed();
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    if (m_busyRow)
        m_busyRow->setProgressNum(ProgressNum);
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    if (!m_busyRow)
        return;
    m_busyRow->showUpgradeComplete();
    for (UpdateFirmwareInfoItem *r : m_rows)
        r->setUpdateButtonEnabled(true);
    // rect().center() is in the dialog's own coordinates, so the toast is centred on the dialog.
    m_toast->showNotice(QObject::tr("Update successful"), rect().center());
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    if (!m_busyRow)
        return;
    m_busyRow->showUpgradeFailed();
    m_busyRow->setUpdateButtonEnabled(true); // only the failed keyboard may be started again
    m_toast->showNotice(QObject::tr("Update failed"), rect().center());
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    if (m_closing)
        return;
    // Set before close(): the closeEvent that close() triggers then sees m_closing and does not
    // emit a second time.
    m_closing = true;
    emit sigUpdateFirmwareWindowClose();
    close();
}

void DUpdateFirmwareDia::reject()
{
    // QDialog would only hide itself on Escape, leaving the owner's overlay up.
    on_pushButton_Close_clicked();
}

void DUpdateFirmwareDia::closeEvent(QCloseEvent *event)
{
    if (!m_closing) {
        // The path for a close that did not come through the button, such as the window manager.
        // The signal is still sent once.
        m_closing = true;
        emit sigUpdateFirmwareWindowClose();
    }
    // Not QDialog's, which would turn it into reject().
    QWidget::closeEvent(event);
}
