// Device page: the device list and hot-plug, battery and dongle status, and
// the opening of a keyboard.
#include "DDevicePage.h"
#include "ui_DDevicePage.h"
#include "DDevicePageText.h"

#include "DPhaseLog.h"
#include "DVirtualKeyboardTool.h"
#include "DDataManager.h"
#include "DDeviceDiscovery.h"
#include "DDeviceHidCmdSend.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DMagneticReports.h"
#include "DMagneticSdkTriggerStore.h"
#include "DMagneticSettings.h"
#include "DOnboardDownloader.h"
#include "DOnboardSdkSource.h"
#include "DProfileMenuToolWidget.h"
#include "DProfileNameValidator.h"
#include "MainHidInterFace.h"

#include "ArrowWidget.h"
#include "BatteryItem.h"
#include "CbNotice.h"
#include "CustomButton.h"
#include "DToolTipExplain.h"
#include "TextMoveWidget.h"
#include "customButtonColorInfo.h"

#include "dragShowArea.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "sideLightButtonCustom.h"

#include "customKeys/DCustomKeysPage.h"
#include "lightDeal/lightDealMain.h"
#include "lights/DLightsConfigPage.h"
#include "trigger/DPerformancePage.h"
#include "trigger/DTriggerSettingPage.h"

#include <QButtonGroup>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cstring>
#include <list>
#include <memory>

using namespace DDevicePageText;

// --- device list --------------------------------------------------------------------------------------

QList<DDeviceListItem *> DDevicePage::deviceCards() const
{
    QList<DDeviceListItem *> out;
    for (int i = 0; i < ui->verticalLayout_17->count(); ++i) {
        if (auto *card = qobject_cast<DDeviceListItem *>(ui->verticalLayout_17->itemAt(i)->widget()))
            out.append(card);
    }
    return out;
}

DDeviceListItem *DDevicePage::currentDeviceListItem() const
{
    return m_currentDeviceListItem.data();
}

DDeviceKeyboardLink *DDevicePage::currentKeyboardLink() const
{
    return m_currentKeyboardLink.data();
}

QStringList DDevicePage::linkPaths() const
{
    return KeyboardLinkListMap.keys();
}

void DDevicePage::clearDeviceList()
{
    const int n = ui->verticalLayout_17->count() - 1;
    for (int i = 0; i < n; ++i) {
        QLayoutItem *item = ui->verticalLayout_17->takeAt(0);
        if (!item)
            break;
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
}

DDeviceListItem *DDevicePage::createCard(const hidStructInfoAll &record)
{
    auto *card = new DDeviceListItem(ui->scrollAreaWidgetContents_2);
    connect(card, &DDeviceListItem::sigHidItemMouseClicked, this, [this, card](hidStructInfoAll info) {
        if (info.onlineStatus != 1) {
            onHidItemMouseClicked(info);
            return;
        }
        if (m_deviceOpening)
            return;
        if (card == m_currentDeviceListItem) {
            showNotice(QObject::tr("The device has been turned on"));
            return;
        }
        // The user chose a keyboard: a restarting one is no longer waited for.
        m_restart.cancel();
        onHidItemMouseClicked(info);
    });
    ui->verticalLayout_17->insertWidget(ui->verticalLayout_17->count() - 1, card);
    card->setHidStructInfo(record);
    card->show();
    return card;
}

void DDevicePage::selectCardOnly(DDeviceListItem *card)
{
    for (DDeviceListItem *c : m_deviceListItemMap)
        c->setSelected(c == card);
    m_currentDeviceListItem = card;
}

void DDevicePage::showNoDevice()
{
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    emit sigReturnHidLikeName(QStringLiteral("HID"), QStringLiteral("RGB"));
}

void DDevicePage::onLoadDeviceList()
{
    // Hot-plug notifications during the first listing are looked at afterwards.
    m_hotPlugBusy = true;
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);
    const DDeviceDiscovery::Listing listing = DDeviceDiscovery::loadAll();
    m_hidStructInfoMap = listing.present;
    // Every dongle starts as unreachable until it reports its keyboard.
    for (const hidStructInfoAll &r : listing.present)
        if (r.isDongle)
            m_dongleStatusMap[QString::fromLatin1(r.hidPath)] = 1;

    clearDeviceList();
    ui->verticalLayout_17->setContentsMargins(12, 0, 0, 0);
    ui->verticalLayout_17->setSpacing(10);
    m_deviceListItemMap.clear();
    for (const hidStructInfoAll &r : listing.ordered) {
        DDeviceListItem *card = createCard(r);
        const QString key = r.hidPath[0] ? QString::fromLatin1(r.hidPath) : fieldText(r.likeName);
        m_deviceListItemMap.insert(key, card);
    }
    qDebug() << "This App Support HidNum:" << listing.ordered.size();

    if (!listing.anyPresent) {
        showNoDevice();
    } else {
        // Each link waits with the event loop running: walk a copy, and hold
        // list rebuilds back until every link is made.
        ++m_linking;
        const QMap<QString, hidStructInfoAll> toLink = m_hidStructInfoMap;
        for (auto it = toLink.cbegin(); it != toLink.cend(); ++it)
            if (m_hidStructInfoMap.contains(it.key()))
                createDeviceLink(it.value());
        endLinking();
        const QString first = QString::fromLatin1(listing.ordered.first().hidPath);
        const auto found = m_hidStructInfoMap.constFind(first);
        if (found != m_hidStructInfoMap.cend() && found->isDongle == 0) {
            const hidStructInfoAll r = found.value();
            ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
            qDebug() << "Start open first device, HidName:" << fieldText(r.likeName)
                     << " LikeName:" << fieldText(r.productName) << fieldText(r.deviceName);
            openTheUsingDevice(r);
            qDebug() << "Over open first device";
        } else {
            showNoDevice();
        }
    }
    m_hotPlugBusy = false;
    emit sigHaveCheckUpgradeFirmwareNUC();
    schedulePendingHotPlug();
}

void DDevicePage::createDeviceLink(hidStructInfoAll device)
{
    auto *link = new DDeviceKeyboardLink(nullptr);
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this, &DDevicePage::onCustomEventChangProfile);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, &DDevicePage::onRuningOnboard0x19Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this, &DDevicePage::onRuningOnboard0x18Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x24Cmd, this, &DDevicePage::onRuningOnboard0x24Cmd);
    connect(link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd, this, &DDevicePage::onQN9080Recv0x0bCmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, this,
            &DDevicePage::onRuningOnboardDownloadStatus);
    connect(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity, this,
            &DDevicePage::onSendChargingStatusAndElectricity);
    connect(link, &DDeviceKeyboardLink::sigDongleStatus, this, &DDevicePage::onDongleStatus);
    connect(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d, this, &DDevicePage::onWaitForDataReturn_0x0d);
    connect(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, this, &DDevicePage::onSleepTimeSetSuccessful);
    connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
            &DDevicePage::onLightConfigHaveChanged_HidSend);
    connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
            &DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09);
    connect(link, &DDeviceKeyboardLink::sigTheKeyboardModeChanged, this, &DDevicePage::onTheKeyboardModeChanged);
    connect(link, &DDeviceKeyboardLink::sigQueryMagneticAxisOneKeyDataBack, this,
            &DDevicePage::onQueryMagneticAxisOneKeyDataBack);

    const QString path = QString::fromLatin1(device.hidPath);
    if (DDeviceKeyboardLink *old = KeyboardLinkListMap.value(path)) {
        if (old == m_currentKeyboardLink)
            leaveCurrentDevice();
        old->deleteLater();
    }
    KeyboardLinkListMap.insert(path, link);
    ++m_keyboardLinkCount;
    link->init(m_keyboardLinkCount, device);
    QPointer<DDeviceKeyboardLink> guard(link);
    ++m_linking;
    if (!link->isDeviceInfoReady())
        waitFor([guard] { return !guard || guard->isDeviceInfoReady(); }, kLinkInfoWaitMs);
    if (guard)
        guard->setDongleStatusWatch(true);
    endLinking();
}

void DDevicePage::endLinking()
{
    if (--m_linking == 0 && !m_deferredDongleStatus.isEmpty())
        QTimer::singleShot(0, this, &DDevicePage::replayDeferredDongleStatus);
}

void DDevicePage::replayDeferredDongleStatus()
{
    if (m_linking > 0)
        return; // the linking under way replays them when it ends
    const QMap<QString, int> pending = m_deferredDongleStatus;
    m_deferredDongleStatus.clear();
    for (auto it = pending.cbegin(); it != pending.cend(); ++it)
        onDongleStatus(it.value(), it.key(), QString());
}

void DDevicePage::closeLink(const QString &path)
{
    DDeviceKeyboardLink *link = KeyboardLinkListMap.take(path);
    if (!link)
        return;
    if (link == m_currentKeyboardLink)
        m_downloader->cancel();
    // The link closes its worker on the worker's thread and joins it.
    link->deleteLater();
}

void DDevicePage::leaveCurrentDevice()
{
    // A rename begun on this keyboard does not carry over to the next one.
    if (ui->stackedWidget_2->currentWidget() == ui->page_ModifyName)
        on_pushButton_Cancel_clicked();
    if (m_picture)
        m_picture->setLightShowMode(false);
    if (m_lightDeal->isKeyLightThreadRunning() || m_lightDeal->isSideLightThreadRunning())
        stopLightDeal();
    m_downloader->cancel();
    m_magnetic->setReportSink(DMagneticSettings::ReportSink());
    m_currentDeviceListItem = nullptr;
    m_currentKeyboardLink = nullptr;
    m_currentHidInterFace = nullptr;
}

void DDevicePage::openFirstUsable()
{
    if (!!m_restart.isWaiting()) {
        // The keyboard restarting is opened again when it comes back.
        showNoDevice();
        return;
    }
    if (m_hidStructInfoMap.isEmpty()) {
        showNoDevice();
        return;
    }
    for (auto it = m_hidStructInfoMap.cbegin(); it != m_hidStructInfoMap.cend(); ++it) {
        const hidStructInfoAll &r = it.value();
        if (r.isDongle == 0 || m_dongleStatusMap.value(it.key(), 0) == 0) {
            hidStructInfoAll reachable = r;
            reachable.onlineStatus = 1;
            onHidItemMouseClicked(reachable);
            return;
        }
    }
    showNoDevice();
}

void DDevicePage::schedulePendingHotPlug()
{
    if (!m_hotPlugPending || m_hotPlugBusy || m_deviceOpening)
        return;
    m_hotPlugPending = false;
    QTimer::singleShot(0, this, [this] { hidDeviceConnectChanging(0, QStringLiteral("hidPath")); });
}

void DDevicePage::hidDeviceConnectChanging(int changeType, QString hidPath)
{
    Q_UNUSED(hidPath);
    if (m_hotPlugBusy || m_deviceOpening) {
        // Looked at again once the page is free, so that no change is lost.
        m_hotPlugPending = true;
        return;
    }
    m_hotPlugBusy = true;
    syncDevices(changeType);
    m_hotPlugBusy = false;
    schedulePendingHotPlug();
}

void DDevicePage::syncDevices(int changeType)
{
    const QMap<QString, hidStructInfoAll> present = DDeviceDiscovery::enumeratePresent();
    const QStringList removed = DDeviceDiscovery::removedPaths(m_hidStructInfoMap.keys(), present.keys());
    const QStringList added = DDeviceDiscovery::addedPaths(m_hidStructInfoMap.keys(), present.keys());
    if (removed.isEmpty() && added.isEmpty())
        return;

    // Forget every gone device first, so that a keyboard opened in place of
    // the open one is never one that has gone as well.
    QMap<QString, hidStructInfoAll> goneRecords;
    for (const QString &gone : removed)
        goneRecords.insert(gone, m_hidStructInfoMap.take(gone));
    for (const QString &gone : removed)
        handleRemoval(gone, goneRecords.value(gone));
    // A keyboard pulled out while it was being opened ended that opening
    // without a device: open the next one as if it had been open.
    if (removed.contains(m_openingPath) && (!m_currentDeviceListItem || !m_currentKeyboardLink)) {
        m_openingPath.clear();
        openFirstUsable();
    }
    for (const QString &path : added) {
        if (!present.contains(path))
            continue;
        qDebug() << "-------------------- *** [Insert Start] *** --------------------";
        handleArrival(path, present.value(path), present.size());
        qDebug() << "-------------------- *** [Insert end] *** --------------------";
    }

    qDebug() << "-------------------- *** [Update hid list] Start *** -------------------";
    reorderDeviceList();
    qDebug() << "-------------------- *** [Update hid list] End *** -------------------";
    if (!removed.isEmpty() || changeType == 12)
        emit sigIntoOrRemoveHidOver();
}

void DDevicePage::handleArrival(const QString &newPath, const hidStructInfoAll &record, int presentCount)
{
    hidStructInfoAll rec = record;
    if (rec.isDongle == 1) {
        rec.onlineStatus = 0;
        m_dongleStatusMap[newPath] = 1;
    }
    m_hidStructInfoMap.insert(newPath, rec);

    const QString likeName = fieldText(rec.likeName);
    DDeviceListItem *card = m_deviceListItemMap.take(likeName);
    if (!card)
        card = createCard(rec);
    m_deviceListItemMap.insert(newPath, card);
    card->setHidStructInfo(rec);
    if (presentCount == 1)
        qDebug() << "-------------------- *** [Insert --- Need open hid] *** --------------------";
    else
        qDebug() << "-------------------- *** [Insert --- Need open hid (Just create connect)] *** --------------------";
    createDeviceLink(rec);
    if (rec.isDongle == 0 && isRestartingKeyboard(newPath)) {
        qDebug() << "The restarted keyboard is back:" << m_restart.serial();
        m_restart.cancel();
        if (!m_deviceOpening)
            onHidItemMouseClicked(rec);
    } else if (rec.isDongle == 0 && (!m_currentDeviceListItem || !m_currentKeyboardLink) && !m_deviceOpening
               && !m_restart.isWaiting()) {
        onHidItemMouseClicked(rec);
    }
    if (!m_currentDeviceListItem || !m_currentKeyboardLink)
        showNoDevice();
}

void DDevicePage::handleRemoval(const QString &gonePath, hidStructInfoAll rec)
{
    qDebug() << "--------------- *** [OutPut Start] *** ---------------";
    const QString likeName = fieldText(rec.likeName);
    DDeviceDiscovery::copyText(rec.hidPath, rec.likeName);
    rec.onlineStatus = 0;
    DDeviceListItem *card = m_deviceListItemMap.take(gonePath);
    const bool wasCurrent = card && card == m_currentDeviceListItem;
    if (card) {
        if (m_deviceListItemMap.contains(likeName)) {
            // The model already has its not-connected card: this one goes, so
            // that no card is left outside the maps.
            ui->verticalLayout_17->removeWidget(card);
            card->hide();
            card->deleteLater();
        } else {
            card->setHidStructInfo(rec);
            m_deviceListItemMap.insert(likeName, card);
        }
    }
    if (wasCurrent) {
        qDebug() << "-------------------- *** [OutPut --- Already opened hid] *** --------------------";
        leaveCurrentDevice();
        customKeysPage()->setInteractLightsHookStatus(false, 3);
        closeLink(gonePath);
        // Before the next keyboard opens: its opening selects the first tab.
        resetTabButtons();
        openFirstUsable();
        emit sigRemoveCurrentOpenHid();
    } else {
        qDebug() << "-------------------- *** [OutPut --- Not open hid] *** --------------------";
        closeLink(gonePath);
    }
    qDebug() << "-------------------- *** [OutPut end] *** --------------------";
}

void DDevicePage::reorderDeviceList()
{
    QList<DDeviceListItem *> a, b, c;
    DDeviceListItem *current = m_currentDeviceListItem.data();
    if (current)
        a.append(current);
    for (DDeviceListItem *card : m_deviceListItemMap) {
        if (card == current)
            continue;
        const hidStructInfoAll r = card->getHidStructInfo();
        if (r.onlineStatus == 1)
            (r.isDongle == 0 ? a : b).append(card);
        else
            c.append(card);
    }
    // Take every card out (the spacer stays) without destroying it.
    for (int i = ui->verticalLayout_17->count() - 1; i >= 0; --i) {
        QLayoutItem *item = ui->verticalLayout_17->itemAt(i);
        if (item->widget())
            delete ui->verticalLayout_17->takeAt(i);
    }
    ui->verticalLayout_17->setContentsMargins(12, 0, 0, 0);
    ui->verticalLayout_17->setSpacing(10);
    for (DDeviceListItem *card : a + b + c)
        ui->verticalLayout_17->insertWidget(ui->verticalLayout_17->count() - 1, card);
}

void DDevicePage::onUpdateDeviceListShow()
{
    QList<DDeviceListItem *> a, b, c;
    DDeviceListItem *current = m_currentDeviceListItem.data();
    const QString currentPath = current ? QString::fromLatin1(current->getHidStructInfo().hidPath) : QString();
    if (current)
        a.append(current);
    for (DDeviceListItem *card : m_deviceListItemMap) {
        if (card == current)
            continue;
        const hidStructInfoAll r = card->getHidStructInfo();
        if (r.isDongle != 0)
            b.append(card);
        else if (card->getOnlineStatus() == 1)
            a.append(card);
        else
            c.append(card);
    }
    QList<hidStructInfoAll> records;
    for (DDeviceListItem *card : a + b + c)
        records.append(card->getHidStructInfo());
    clearDeviceList();
    ui->verticalLayout_17->setContentsMargins(12, 0, 0, 0);
    ui->verticalLayout_17->setSpacing(10);
    m_deviceListItemMap.clear();
    const QMap<QString, hidStructInfoAll> previous = m_hidStructInfoMap;
    m_hidStructInfoMap.clear();
    for (const hidStructInfoAll &r : records) {
        DDeviceListItem *card = createCard(r);
        const QString path = QString::fromLatin1(r.hidPath);
        if (r.onlineStatus == 1 || r.isDongle != 0) {
            m_deviceListItemMap.insert(path, card);
            // The stored record keeps its own online status.
            m_hidStructInfoMap.insert(path, previous.value(path, r));
        } else {
            m_deviceListItemMap.insert(fieldText(r.likeName), card);
        }
    }
    DDeviceListItem *again = currentPath.isEmpty() ? nullptr : m_deviceListItemMap.value(currentPath);
    selectCardOnly(again);
}

// --- battery, dongle and status -------------------------------------------------------------------------

void DDevicePage::onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                                     int is24GValid, QString strCurrentSN)
{
    if ((KeyboardMode == 1 && is24GValid == 1) || strCurrentSN != m_strSN)
        return;
    if (ChargingStatus == 2)
        Electricity = 100;
    if (ChargingStatus == 1 || ChargingStatus == 2) {
        ui->label_Charging->show();
        ui->label_ElectricityNum->setShowPercentText(false);
        if (ChargingStatus == 1) {
            if (!m_batteryTimer->isActive()) {
                m_chargingStep = 0;
                m_batteryTimer->start();
            }
        } else {
            if (m_batteryTimer->isActive())
                m_batteryTimer->stop();
            ui->label_ElectricityNum->setShowPercentText(true);
            ui->label_ElectricityNum->setBatteryLevel(Electricity);
        }
    } else {
        ui->label_Charging->hide();
        ui->label_ElectricityNum->setShowPercentText(true);
        if (m_batteryTimer->isActive())
            m_batteryTimer->stop();
        ui->label_ElectricityNum->setBatteryLevel(Electricity);
    }
    ui->label_Mode->setText(KeyboardMode != 0 ? QStringLiteral("2.4G") : QStringLiteral("USB"));
}

void DDevicePage::onTimerChangingBatteryNum()
{
    ui->label_ElectricityNum->setBatteryLevel(m_chargingStep);
    m_chargingStep = m_chargingStep >= 99 ? 0 : m_chargingStep + 1;
}

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName)
{
    Q_UNUSED(strCurrentHidName);
    if (m_linking > 0) {
        // Linking waits with the event loop running while the page walks its
        // device maps; the rebuild below would change them under it. The last
        // status per dongle is looked at once linking is done.
        m_deferredDongleStatus.insert(strCurrentHidPath, is24GValid);
        return;
    }
    m_dongleStatusMap[strCurrentHidPath] = is24GValid;
    DDeviceListItem *card = m_deviceListItemMap.value(strCurrentHidPath);
    const bool known = m_hidStructInfoMap.contains(strCurrentHidPath);
    hidStructInfoAll rec = m_hidStructInfoMap.value(strCurrentHidPath);
    if (is24GValid == 1) {
        if (card && known) {
            hidStructInfoAll copy = rec;
            copy.onlineStatus = 0;
            card->setHidStructInfo(copy);
        }
        if (card && card == m_currentDeviceListItem && !m_deviceOpening) {
            leaveCurrentDevice();
            openFirstUsable();
        }
    } else if (known) {
        hidStructInfoAll reachable = rec;
        reachable.onlineStatus = 1;
        if (card)
            card->setHidStructInfo(reachable);
        if ((!m_currentDeviceListItem || !m_currentKeyboardLink) && !m_deviceOpening
            && m_dongleStatusMap.value(strCurrentHidPath, 0) == 0 && !m_restart.isWaiting()) {
            DDeviceKeyboardLink *link = KeyboardLinkListMap.value(strCurrentHidPath);
            if (!link || link->getSN().isEmpty()) {
                // The keyboard was out of reach when its link asked for the
                // serial number: link it again now that it answers.
                m_deviceOpening = true;
                closeLink(strCurrentHidPath);
                createDeviceLink(reachable);
                m_deviceOpening = false;
            }
            // Open with the reachable record: the stored one still says offline.
            onHidItemMouseClicked(reachable);
            if (DDeviceKeyboardLink *link = KeyboardLinkListMap.value(strCurrentHidPath))
                link->requeryDeviceConfig();
            if (m_currentKeyboardLink)
                ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
        }
    }
    onUpdateDeviceListShow();
}

void DDevicePage::onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName)
{
    Q_UNUSED(strCurrentHidPath);
    Q_UNUSED(strHidName);
}

void DDevicePage::onSleepTimeSetSuccessful()
{
    // Only the keyboard that was sent the times can confirm them.
    if (!m_sleepAckLink || sender() != m_sleepAckLink.data())
        return;
    m_sleepSetAcknowledged = true;
    wakeWait();
}

bool DDevicePage::stopLightDealIfRunning()
{
    if (m_lightDeal->isKeyLightThreadRunning() || m_lightDeal->isSideLightThreadRunning())
        stopLightDeal();
    return false;
}

void DDevicePage::stopLightDeal()
{
    m_lightDeal->setUIColorUpdateStatus(false);
    m_lightDeal->setLightPreviewStatus(false);
}

void DDevicePage::copyGridToLightDeal()
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            m_lightDeal->setKeyButton(r, c, m_keyButtonGrid[r][c]);
}

void DDevicePage::startLightDeal()
{
    keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame();
    copyGridToLightDeal();
    if (keys)
        m_lightDeal->setSideLightButtons(keys->getSideLightButtons());
    m_lightDeal->setMusicRhythmLayout(m_hidStructInfo.layoutCode, 11, 30.0f, 930.0f);
    m_lightDeal->loadProfileLightInfo();
    m_lightDeal->setUIColorUpdateStatus(true);
    m_lightDeal->setLightPreviewStatus(true);
}

// --- selection and opening --------------------------------------------------------------------------------

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll hidStuInfo)
{
    if (hidStuInfo.onlineStatus != 1) {
        showNotice(QObject::tr("The device is offline"));
        return;
    }
    if (m_deviceOpening)
        return;
    m_deviceOpening = true;
    DPhaseLog::mark("open-clicked");
    const QString path = QString::fromLatin1(hidStuInfo.hidPath);
    DDeviceListItem *card = m_deviceListItemMap.value(path);
    leaveCurrentDevice();

    waitFor([] { return false; }, kSelectWaitMs);
    DPhaseLog::mark("open-select-wait");

    DDataManager::instance()->setLikeName(fieldText(hidStuInfo.likeName));
    emit sigReturnHidLikeName(fieldText(hidStuInfo.productName), fieldText(hidStuInfo.deviceName));
    card = m_deviceListItemMap.value(path);
    selectCardOnly(card);
    qDebug() << "Start chang device, HidName:" << fieldText(hidStuInfo.likeName)
             << " LikeName:" << fieldText(hidStuInfo.productName) << fieldText(hidStuInfo.deviceName);
    openTheUsingDevice(hidStuInfo);
    qDebug() << "Over chang device";
}

void DDevicePage::failOpening(const char *logText)
{
    m_deviceOpening = false;
    m_magnetic->setReportSink(DMagneticSettings::ReportSink());
    m_currentDeviceListItem = nullptr;
    m_currentKeyboardLink = nullptr;
    m_currentHidInterFace = nullptr;
    showNoDevice();
    showNotice(QObject::tr("Failed to open the device, please try again"));
    qDebug() << logText;
    emit sigDeviceOpened(false);
    schedulePendingHotPlug();
}

bool DDevicePage::currentDeviceGone() const
{
    if (!m_currentKeyboardLink || !m_currentHidInterFace || !m_currentHidInterFace->isHidOpen())
        return true;
    if (m_hotPlugPending) {
        std::list<std::string> paths;
        CVelkanHid_GetHidInfoList(paths);
        const std::string want = m_openingPath.toStdString();
        for (const std::string &p : paths)
            if (p == want)
                return false;
        return true;
    }
    return false;
}

void DDevicePage::openTheUsingDevice(hidStructInfoAll device)
{
    DDataManager *dm = DDataManager::instance();
    ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
    m_deviceOpening = true;
    const QString path = QString::fromLatin1(device.hidPath);
    m_openingPath = path;
    const int gamePadMode = DDeviceDiscovery::gamePadModeFromPath(path);
    dm->setGamePadMode(gamePadMode);
    if (m_firstOpen) {
        m_firstOpen = false;
        dm->setLikeName(fieldText(device.likeName));
        emit sigReturnHidLikeName(fieldText(device.productName), fieldText(device.deviceName));
        selectCardOnly(m_deviceListItemMap.value(path));
    }
    qDebug() << "openTheUsingDevice  Step1, hidFirmwareVer:" << fieldText(device.firmwareVersion);
    DDeviceKeyboardLink *link = KeyboardLinkListMap.value(path);
    if (!link) {
        failOpening("openTheUsingDevice  Step1 [KeyboardLinkListMap Find ERROR]");
        return;
    }
    m_currentKeyboardLink = link;
    m_currentHidInterFace = link->getMainHidInterFace();
    const QString sn = link->getSN();
    if (sn.isEmpty() || !m_currentHidInterFace || !m_currentHidInterFace->isHidOpen()) {
        failOpening("openTheUsingDevice  Step1 [SN == NULL]");
        return;
    }
    if (!DDeviceDiscovery::isValidSerialNumber(sn)) {
        // The serial number names the device's folder: refuse anything else.
        failOpening("openTheUsingDevice  Step1 [SN not usable as a folder name]");
        return;
    }
    dm->setJourneyRange(link->getMaxJourneyNum(), link->getJourneyUnit());
    // Each keyboard has its own calibration panel: the one this link reported, or none yet.
    dm->setTriggerPanelMode(link->getTriggerPanelMode());
    dm->setCalibrationMode(false);
    ui->widget_MoveTip->hide();
    m_zoomRatio = 1.3f;
    ui->label_Multiple->setText(QString::number(m_zoomRatio, 'f', 1));

    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            m_keyButtonGrid[r][c] = nullptr;
    copyGridToLightDeal();
    if (m_pictureContainer) {
        ui->horizontalLayout_17->removeWidget(m_pictureContainer);
        delete m_pictureContainer.data();
    }
    m_pictureContainer = new QWidget(ui->hidDeviceShowFrame);
    // The photo is the keyboard as it is: right-to-left languages do not mirror it.
    m_pictureContainer->setLayoutDirection(Qt::LeftToRight);

    qDebug() << "openTheUsingDevice  Step2";
    m_picture = new hidDeviceJoinFrame(m_pictureContainer);
    connect(m_picture, &hidDeviceJoinFrame::sigDragAreaMoveOneKey, this, &DDevicePage::onDragAreaMoveOneKey);
    connect(m_picture, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged, this, &DDevicePage::onTheDragAreaHaveChanged);
    m_dragArea = new dragShowArea(m_pictureContainer);
    connect(m_dragArea, &dragShowArea::sigDragArea, this, &DDevicePage::onDragArea_SelectKeys);
    connect(m_dragArea, &dragShowArea::sigDragShowAreaMouseMovePoint, this,
            &DDevicePage::onDragShowAreaMouseMovePoint);
    connect(m_dragArea, &dragShowArea::sigDragAreaMousePressOrRelease, this,
            &DDevicePage::onDragAreaMousePressOrRelease);
    const themeColorSet theme = dm->getThemeColorSet();
    const QColor checked = themeColorSet::colour(theme.TextCheckedColor);
    m_dragArea->setDragAreaColor(checked.red(), checked.green(), checked.blue());
    m_picture->setHidStructInfo(device);
    auto *stack = new QStackedLayout;
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_picture);
    stack->addWidget(m_dragArea);
    m_pictureContainer->setLayout(stack);
    ui->horizontalLayout_17->addWidget(m_pictureContainer);

    qDebug() << "openTheUsingDevice  Step3";
    const QList<keyboardButCustom *> keys = dm->getKeyButtonList();
    for (int n = 0; n < keys.size() && n < kRows * kColumns; ++n)
        m_keyButtonGrid[n / kColumns][n % kColumns] = keys.at(n);

    qDebug() << "openTheUsingDevice  Step4";
    m_dragArea->lower();
    m_picture->raise();
    m_picture->show();
    on_pushButton_MoreBig_clicked();
    velkanModelInfo model;
    memset(&model, 0, sizeof(model));
    const bool modelKnown = CVelkanHid_GetModelInfo(device.likeName, &model);
    const bool snapTap = (modelKnown && model.snapTap == 1) || link->getSnapTapSupport() == 1;
    dm->setSnapTapSupport(snapTap);
    ui->toolButton_SnapTap->setVisible(snapTap);
    ui->toolButton_LightConfig->setVisible(fieldText(device.likeName).contains(QLatin1String("RGB"), Qt::CaseInsensitive));
    const int deviceType = dm->getHidDeviceType();
    ui->frame_7->setMinimumWidth(200);
    const bool magnetic = deviceType == 4;
    ui->toolButton_TriggerSetting->setVisible(magnetic);
    ui->toolButton_SeniorKey->setVisible(magnetic);
    ui->frame_6->setVisible(!magnetic);
    ui->frame_8->setVisible(!magnetic);
    ui->frame_Battery->setVisible(!magnetic);
    dm->setMagneticKeyboard(magnetic);
    dm->setDefaultLayerActive(true);
    customKeysPage()->showPressModeForLayer(magnetic ? 0 : 999);
    customKeysPage()->updateFunctionButtonsForDevice();

    DPhaseLog::mark("open-picture");
    qDebug() << "openTheUsingDevice  Step5";
    if (deviceType == 5) {
        ui->frame_6->hide();
        ui->frame_8->hide();
        ui->frame_Battery->hide();
    }
    applyGamePadLabel(gamePadMode);
    // The photo's gamepad badge shows the mode in force from the start; the
    // keyboard's status reports keep it in step afterwards.
    if (gamePadMode >= 0)
        m_picture->setKeyboardMode(gamePadMode);
    dm->setHasSideLight(!link->getSideLightCapabilityInfo().modeList.isEmpty());

    QPointer<MainHidInterFace> hidGuard(m_currentHidInterFace);
    m_magnetic->setReportSink([hidGuard](const QByteArray &report) -> int {
        if (!hidGuard)
            return -1;
        QByteArray r = report.left(64);
        r.append(QByteArray(64 - r.size(), '\0'));
        return hidGuard->pushCmdData(reinterpret_cast<const unsigned char *>(r.constData()));
    });

    qDebug() << "openTheUsingDevice  Step6";
    dm->setLikeName(fieldText(device.likeName));
    initProfileXmlFiles(device);
    DPhaseLog::mark("open-profile-files");
    if (currentDeviceGone()) {
        qDebug() << "openTheUsingDevice  Step6 [device gone]";
        m_deviceOpening = false;
        if (!m_hotPlugPending)
            failOpening("openTheUsingDevice  Step6 [HID closed]");
        else
            schedulePendingHotPlug();
        return;
    }
    if (!m_strDeviceFolder.isEmpty()) {
        m_magnetic->setTriggerStore(std::make_shared<DMagneticSdkTriggerStore>(
            m_strDeviceFolder, QString::fromLocal8Bit(triggerDataPath())));
    }

    qDebug() << "openTheUsingDevice  Step7";
    if (magnetic) {
        QVector<ReadbackKey> readback;
        const bool complete = readBackMagneticData(&readback);
        if (!complete && currentDeviceGone()) {
            qDebug() << "openTheUsingDevice  Step7 [device gone]";
            m_deviceOpening = false;
            if (!m_hotPlugPending)
                failOpening("openTheUsingDevice  Step7 [HID closed]");
            else
                schedulePendingHotPlug();
            return;
        }
        DPhaseLog::mark("open-readback");
        applyReadback(readback, true, m_currentProfileIndex);
        qDebug() << "openTheUsingDevice  Step7A";
        for (keyboardButCustom *k : dm->getKeyButtonList()) {
            k->setThemeColors(themeColorSet::colour(theme.MagneticAxisTravelValueColor), themeColorSet::colour(theme.QuickTriggerPressColor),
                              themeColorSet::colour(theme.QuickTriggerReleaseColor),
                              themeColorSet::colour(theme.QuickTriggerPressAndReleaseColor),
                              themeColorSet::colour(theme.QuickTriggerPressAndReleaseBgColor), theme.TextFont);
            k->setLightColorEnabled(true);
        }
    }
    qDebug() << "openTheUsingDevice  Step7B";
    startLightDeal();
    qDebug() << "openTheUsingDevice  Step8";
    m_deviceOpening = false;
    DPhaseLog::mark("keyboard-opened");
    emit sigDeviceOpened(true);
    schedulePendingHotPlug();
}
