// Device page: the magnetic read-back at opening, the profile files and the
// profile operations of the profile bar.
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

namespace {

// Widest a profile name is shown in the drop-down, in pixels.
constexpr int kProfileNameShownWidth = 150;

} // namespace

// --- magnetic read-back (DMagneticReadback does the work) -----------------------------------------------------

bool DDevicePage::readBackMagneticData(QVector<ReadbackKey> *result)
{
    // m_readback fills result; the answers it collects arrive through
    // onQueryMagneticAxisOneKeyDataBack below.
    return m_readback.run(result);
}

void DDevicePage::onQueryMagneticAxisOneKeyDataBack()
{
    // qobject_cast yields null when the sender is not a keyboard link; takeAnswer receives the
    // link that answered.
    m_readback.takeAnswer(qobject_cast<DDeviceKeyboardLink *>(sender()));
}

// Keys that did not answer are skipped entirely: they are neither shown nor stored. An answered
// key with no button on screen is still stored. Storing writes only the answered keys, under the
// given profile, and only when a trigger data path is known.
void DDevicePage::applyReadback(const QVector<ReadbackKey> &keys, bool store, int profile)
{
    DDataManager *dm = DDataManager::instance();
    std::list<axisTriggerDataInfo> answered;
    for (const ReadbackKey &k : keys) {
        if (!k.answered)
            continue;
        if (keyboardButCustom *cap = keyButtonAt(k.row, k.column))
            cap->setAxisTriggerData(k.data.mode, dm->getJourneyUnit(), dm->getJourneyDecimals(), k.data.press,
                                    k.data.release, k.data.quickPress, k.data.quickPress, k.data.quickRelease, false);
        answered.push_back(k.data);
    }
    if (store) {
        const QByteArray path = triggerDataPath();
        if (!path.isEmpty())
            DProfileStore::storeTriggerReadback(path, profile, answered);
    }
}

// --- profile files at opening ---------------------------------------------------------------------------------

void DDevicePage::initProfileXmlFiles(hidStructInfoAll device)
{
    DDataManager *dm = DDataManager::instance();
    // The link is held through a QPointer. If it is deleted during the wait for its device info,
    // the wait ends and nothing more is set up.
    QPointer<DDeviceKeyboardLink> link(m_devices->currentLink());
    if (link && !link->isDeviceInfoReady())
        waitFor([link] { return !link || link->isDeviceInfoReady(); }, kDeviceInfoWaitMs);
    if (!link)
        return;
    m_strSN = link->getSN();
    qDebug() << "openTheUsingDevice  Step6, SN:" << m_strSN;
    m_hidStructInfo = device;
    m_currentLayer = 0;
    m_lightDeal->setHidStructInfo(device);
    m_lightDeal->setLightLevelInfo(
        lightCapabilityInfo::fromHalves(link->getKeyboardLightCapabilityInfo(), link->getSideLightCapabilityInfo()));
    // Anything not reported as "keyboard" gets no profile files, and its folder paths are cleared.
    if (fieldText(device.deviceType) != QLatin1String("keyboard")) {
        // No profile files: the profile bar must not act on another keyboard's files.
        m_strDeviceFolder.clear();
        m_xmlProfilePath.clear();
        return;
    }

    qDebug() << "openTheUsingDevice  Step6, XML Init Start...";
    const QString userDir = dm->getUserConfigDirPath();
    const QString likeName = fieldText(device.likeName);
    const int gamePadMode = dm->getGamePadMode();
    // The notice is logged and shown only when unsavableNotice produces text for the folder.
    auto tellUnsavable = [this](const QString &folder) {
        QString text;
        if (DProfileStore::unsavableNotice(folder, &text)) {
            qWarning().noquote() << text;
            showNotice(text);
        }
    };
    // When the folders are refused, a notice appears only for a valid serial number. It names the
    // serial folder if the user directory is writable, and the user directory itself if not. All
    // folder paths are then cleared, so the profile bar's operations stop at their empty-path
    // checks.
    if (!DProfileStore::ensureFolders(userDir, likeName, m_strSN, gamePadMode)) {
        qDebug() << "openTheUsingDevice  Step6, profile folder refused for serial number" << m_strSN;
        if (DDeviceDiscovery::isValidSerialNumber(m_strSN))
            tellUnsavable(DProfileStore::canWriteIn(userDir) ? DProfileStore::serialFolder(userDir, likeName, m_strSN)
                                                             : userDir);
        m_strDeviceFolder.clear();
        m_strSerialFolder.clear();
        m_xmlProfilePath.clear();
        return;
    }
    m_strSerialFolder = DProfileStore::serialFolder(userDir, likeName, m_strSN);
    m_strDeviceFolder = DProfileStore::profileFolder(userDir, likeName, m_strSN, gamePadMode);
    // An unwritable profile folder only raises a notice; the opening carries on.
    if (!DProfileStore::canWriteIn(m_strDeviceFolder))
        tellUnsavable(m_strDeviceFolder);

    const bool magnetic = dm->isMagneticKeyboard();
    // Magnetic keyboards get three layer files (default, FN, magnetic), others the first two. The
    // third is also registered as the magnetic profile path. A file that createLayerFile reports
    // as created sets profile 1 as current, and only the default file's creation is recorded in
    // m_openingFiles.
    const int count = magnetic ? 3 : 2;
    qDebug() << "openTheUsingDevice  Step6, profileNum:" << count;
    static const char *const files[] = {"/appProfile_Default.xml", "/appProfile_FN.xml", "/appProfile_Magnetic.xml"};
    const DProfileStore::Defaults defaults = profileDefaults();
    for (int i = 0; i < count; ++i) {
        const QByteArray path = (m_strDeviceFolder + QLatin1String(files[i])).toLocal8Bit();
        if (i == 2)
            dm->setXmlMagneticProfilePath(path.constData());
        if (QFileInfo::exists(QString::fromLocal8Bit(path))
            && CVelkanXML_GetCreateXMLFileProfileIndex(path.constData()) < 0
            && !QFileInfo::exists(QString::fromLocal8Bit(path))) {
            // The store set an unreadable file aside; start this one afresh.
            qDebug() << "Profile file could not be read and was set aside:" << path;
        }
        if (DProfileStore::createLayerFile(path, i, defaults, i == 0 ? &m_openingFiles : nullptr)) {
            m_currentProfileIndex = 1;
            m_xmlProfilePath = path;
        }
    }

    qDebug() << "openTheUsingDevice  Step6, SnapTap";
    // The snap-tap file lives in the serial folder, which does not depend on the gamepad mode. It
    // is created only when missing.
    if (magnetic && dm->isSnapTapSupport()) {
        const QByteArray snapPath = (m_strSerialFolder + QStringLiteral("/SnapTapConfig.xml")).toLocal8Bit();
        if (!QFileInfo::exists(QString::fromLocal8Bit(snapPath)))
            CVelkanXML_SnapTap_CreateXMLFile(snapPath.constData());
        dm->setXmlSnapTapPath(snapPath.constData());
    }
    qDebug() << "openTheUsingDevice  Step6, XML Init End...";
    // The default layer file is taken as the path. loadCurrentProfile then recomputes it from
    // m_currentLayer, which was set to 0 above.
    m_xmlProfilePath = (m_strDeviceFolder + QStringLiteral("/appProfile_Default.xml")).toLocal8Bit();

    qDebug() << "openTheUsingDevice  Step6, Update data Start...";
    loadCurrentProfile();
    qDebug() << "openTheUsingDevice  Step6, Update data End...";

    // The trigger file also sits in the serial folder. Its defaults come from the layout keys and
    // the maximum travel.
    if (magnetic) {
        const QByteArray triggerPath = (m_strSerialFolder + QStringLiteral("/MagneticAxisTriggerData.xml")).toLocal8Bit();
        DProfileStore::createTriggerFile(triggerPath, m_xmlProfilePath, m_currentProfileIndex,
                                         DProfileStore::defaultTriggerList(layoutKeys(), dm->getMaxJourneyNum()),
                                         &m_openingFiles);
        dm->setXmlAxisTriggerDataPath(triggerPath.constData());
    }

    // Each link's light configuration is copied into the profile once. Slot 1 is written only when
    // side-light modes exist.
    if (link && !link->isLightConfigSaved()) {
        qDebug() << "openTheUsingDevice  Step6D  001";
        link->saveLightConfigToProfile(0);
        if (!link->getSideLightCapabilityInfo().modeList.isEmpty())
            link->saveLightConfigToProfile(1);
        link->setLightConfigSaved(true);
        qDebug() << "openTheUsingDevice  Step6D  005";
    }
    // The default layer file is written now rather than waiting for openTheUsingDevice's scope
    // guard.
    m_openingFiles.save(layerFilePath(0).toLocal8Bit());
    // Only device type 3 gets a sleep-time check after opening.
    if (link && dm->getHidDeviceType() == 3)
        link->checkSleepTime();
}

// Resets the page to the custom keys tab and picks the layer file for m_currentLayer. It reads
// that file's current profile; a value of 0 or below keeps the previous index. The index and path
// reach the link, the data manager and the custom keys page before the light types are read and
// the tabs resynced.
void DDevicePage::loadCurrentProfile()
{
    DDataManager *dm = DDataManager::instance();
    dm->clearKeyButtonClicked();
    resetTabButtons();
    ui->toolButton_CustomKey->setSelected(true);
    onCurIndexChangedMainPage(0);
    if (m_picture)
        m_picture->closeLightShowMode();
    m_xmlProfilePath = layerFilePath(m_currentLayer).toLocal8Bit();
    qDebug() << "openTheUsingDevice  Step6A  001, m_xmlProfilePath:" << m_xmlProfilePath;
    const int current = CVelkanXML_GetCreateXMLFileProfileIndex(m_xmlProfilePath.constData());
    if (current > 0)
        m_currentProfileIndex = current;
    else
        qDebug() << "Profile file names no current profile:" << m_xmlProfilePath;
    if (DDeviceKeyboardLink *link = m_devices->currentLink()) {
        link->setCurrentProfileIndex(m_currentProfileIndex);
        link->setXmlProfilePath(m_xmlProfilePath.constData());
    }
    dm->setCurrentProfileIndex(m_currentProfileIndex);
    dm->setXmlProfilePath(m_xmlProfilePath.constData());
    const QByteArray p = numText(m_currentProfileIndex);
    // The light type in use is read separately for slot 0 (keyboard) and slot 1 (side).
    m_keyboardLightTypeInUse = CVelkanXML_SelectProFileMouseLightTypeUsingIndex(m_xmlProfilePath.constData(), p.constData(), 0);
    m_sideLightTypeInUse = CVelkanXML_SelectProFileMouseLightTypeUsingIndex(m_xmlProfilePath.constData(), p.constData(), 1);
    m_lightRunningStatus = CVelkanXML_SelectProFileLightTypeRuningStatus(m_xmlProfilePath.constData(), p.constData());
    m_lightSynchronizeStatus = CVelkanXML_SelectProFileLightSynchronizeStatus(m_xmlProfilePath.constData(), p.constData());
    customKeysPage()->setCurrentProfileIndex(m_currentProfileIndex);
    customKeysPage()->setXmlProfilePath(m_xmlProfilePath.constData());
    m_tabs->syncLights();
    m_tabs->syncPerformance();
    m_lightDeal->setHidInterFace(m_currentHidInterFace);
    updateProfileList();
    markHeavyPressKeys();
}

// Marks keys only for a magnetic keyboard on layer 0. The keys always come from profile "1" of the
// magnetic file, whatever profile is current, and each key string is parsed with atoi to find its
// button.
void DDevicePage::markHeavyPressKeys()
{
    DDataManager *dm = DDataManager::instance();
    if (!dm->isMagneticKeyboard() || m_currentLayer != 0)
        return;
    char path[DDataManager::PathBufferSize] = {};
    dm->getXmlMagneticProfilePath(path);
    std::vector<std::string> keys;
    CVelkanXML_ProFileKeyInfoSelectAll(path, "1", &keys);
    const QMap<int, keyboardButCustom *> map = dm->getKeyDecButtonMap();
    const QColor mark = dm->getCustomKeyMarkColor();
    for (const std::string &k : keys) {
        keyboardButCustom *cap = map.value(atoi(k.c_str()));
        if (!cap)
            continue;
        cap->setMarkFillColor(mark);
        cap->setMarkBorderColor(mark);
        cap->setMarkStatus(true);
    }
}

void DDevicePage::updateProfileList()
{
    const QList<DProfileStore::Node> nodes = DProfileStore::profiles(m_xmlProfilePath);
    qDebug() << "openTheUsingDevice  Step6B  001, m_currentProfileIndex:" << m_currentProfileIndex
             << "  ArraySize:" << nodes.size();
    QString currentName;
    {
        // The drop-down is rebuilt with signals blocked, so clearing and refilling it does not run
        // on_comboBox_profileList_currentIndexChanged, which would write a profile index back to
        // the file.
        const QSignalBlocker block(ui->comboBox_profileList);
        ui->comboBox_profileList->clear();
        // Long names are shown cut short, whole in their tool tip, so that the
        // drop-down keeps its place in the window.
        const QFontMetrics fm(ui->comboBox_profileList->font());
        for (const DProfileStore::Node &n : nodes) {
            // Each item's data is the profile number, which findData uses below to select the
            // current profile.
            ui->comboBox_profileList->addItem(fm.elidedText(n.name, Qt::ElideRight, kProfileNameShownWidth), n.number);
            ui->comboBox_profileList->setItemData(ui->comboBox_profileList->count() - 1, n.name, Qt::ToolTipRole);
            if (n.number == m_currentProfileIndex)
                currentName = n.name;
        }
        const int index = ui->comboBox_profileList->findData(m_currentProfileIndex);
        // When no item matches, the box is left with no selection. The index-changed slot ignores
        // -1.
        if (index >= 0)
            ui->comboBox_profileList->setCurrentIndex(index);
        else
            ui->comboBox_profileList->setCurrentIndex(-1);
        ui->comboBox_profileList->setToolTip(currentName);
    }
    DDataManager *dm = DDataManager::instance();
    const QColor mark = themeColorSet::colour(dm->getThemeColorSet().TextCheckedColor);
    std::vector<std::string> keys;
    CVelkanXML_ProFileKeyInfoSelectAll(m_xmlProfilePath.constData(), numText(m_currentProfileIndex).constData(), &keys);
    const QMap<int, keyboardButCustom *> map = dm->getKeyDecButtonMap();
    // Every key is first unmarked and given the theme's mark colour. The keys listed for the
    // current profile are then marked, so marks from the previous profile never remain.
    for (keyboardButCustom *cap : map) {
        cap->setMarkFillColor(mark);
        cap->setMarkBorderColor(mark);
        cap->setMarkStatus(false);
    }
    for (const std::string &k : keys)
        if (keyboardButCustom *cap = map.value(atoi(k.c_str())))
            cap->setMarkStatus(true);
}

void DDevicePage::addDefaultLightInfo(int profileIndex)
{
    DProfileStore::addDefaultLightInfo(m_xmlProfilePath, profileIndex, DDataManager::instance()->isLightSynchronize());
}

void DDevicePage::addDefaultCustomLightNodes(int profileIndex)
{
    DProfileStore::addDefaultCustomLightNodes(m_xmlProfilePath, profileIndex, profileDefaults());
}

void DDevicePage::loadDefaultCustomLightData(int profileIndex, int customIndex)
{
    DProfileStore::loadDefaultCustomLightData(m_xmlProfilePath, profileIndex, customIndex, profileDefaults());
}

void DDevicePage::saveCustomLightData()
{
    const int set = lightsConfigPage()->getUsingCustomLightIndex();
    // A negative index means no custom set is in use.
    if (set < 0) {
        // Without a set in use there is nothing to rewrite, and no other set may be touched.
        qDebug() << "Custom light: no set in use, nothing stored";
        return;
    }
    const QByteArray c = numText(set);
    const QByteArray p = numText(m_currentProfileIndex);
    // The set is cleared before it is rewritten. If clearing fails, nothing is written, so the
    // stored set never mixes old and new colours.
    if (!CVelkanXML_ClearProFileCustomLightNode(m_xmlProfilePath.constData(), p.constData(), c.constData()))
        return;
    std::list<customLightDataInfo> colours;
    for (int r = 0; r < kRows; ++r) {
        for (int col = 0; col < kColumns; ++col) {
            keyboardButCustom *cap = m_lightDeal->keyButton(r, col);
            if (!cap)
                continue;
            const QColor color = cap->getCustomLightColor();
            // Pure black keys are left out, so only lit keys are stored; a key at (0, 0, 0) gets
            // no entry. Transparency is always stored as 128.
            if (color.red() == 0 && color.green() == 0 && color.blue() == 0)
                continue;
            customLightDataInfo info;
            memset(&info, 0, sizeof(info));
            DDeviceDiscovery::copyText(info.keyCode, QByteArray::number(cap->getKeyDec()).constData());
            DDeviceDiscovery::copyText(info.codeName, cap->getKeyCharacter().toLatin1().constData());
            info.indexX = cap->getIndexX();
            info.indexY = cap->getIndexY();
            info.colorR = color.red();
            info.colorG = color.green();
            info.colorB = color.blue();
            info.transparentNum = 128;
            colours.push_back(info);
        }
    }
    CVelkanXML_AddProFileCustomLightDataList(m_xmlProfilePath.constData(), p.constData(), c.constData(), colours);
}

// Asks m_magnetic to resend the trigger data for the current layer and profile, and shows the
// records it returns on the matching keys. Unlike applyReadback, the last argument here is true.
// Without a current link, nothing is sent.
void DDevicePage::AxisTriggerDataUpdate()
{
    if (!m_devices->currentLink())
        return;
    DDataManager *dm = DDataManager::instance();
    const QVector<DMagneticTriggerRecord> records =
        m_magnetic->resendTriggerData(dm->getHidDeviceType() == 4, m_currentLayer, m_currentProfileIndex);
    for (const DMagneticTriggerRecord &r : records)
        if (keyboardButCustom *cap = keyButtonAt(r.row, r.column))
            cap->setAxisTriggerData(r.mode, dm->getJourneyUnit(), dm->getJourneyDecimals(), r.press, r.release,
                                    r.quickPress, r.quickPress, r.quickRelease, true);
}

// --- profile operations -------------------------------------------------------------------------------------------

void DDevicePage::on_pushButton_ProfileOperate_clicked()
{
    auto *menu = new DProfileMenuToolWidget(this);
    menu->setWindowOpacity(1);
    connect(menu, &DProfileMenuToolWidget::sigCloseMenuWidow, this, &DDevicePage::onCloseMenuWidow);
    connect(menu, &DProfileMenuToolWidget::sigProfileCreate, this, &DDevicePage::onProfileCreate);
    connect(menu, &DProfileMenuToolWidget::sigProfileDelete, this, &DDevicePage::onProfileDelete);
    connect(menu, &DProfileMenuToolWidget::sigProfileExport, this, &DDevicePage::onProfileExport);
    connect(menu, &DProfileMenuToolWidget::sigProfileImport, this, &DDevicePage::onProfileImport);
    connect(menu, &DProfileMenuToolWidget::sigProfileModifyName, this, &DDevicePage::onProfileModifyName);
    // Only one bubble exists at a time: the previous one is deleted before the new one is made.
    if (m_popup)
        m_popup->deleteLater();
    auto *bubble = new ArrowWidget(1, this);
    bubble->setBubbleSize(167, 180);
    bubble->setArrowStartX(120);
    bubble->setContentWidget(menu);
    m_popup = bubble;
    const QPushButton *b = ui->pushButton_ProfileOperate;
    // The offset places the bubble above the button so that its arrow sits near the button's
    // bottom centre.
    bubble->move(b->mapToGlobal(QPoint(b->width() / 2, b->height() - 6)) - QPoint(127, 200));
    bubble->setPopupMenu(ui->pushButton_ProfileOperate);
    bubble->show();
}

void DDevicePage::onProfileCreate()
{
    if (m_xmlProfilePath.isEmpty())
        return;
    // Only on type 4 and layer 0 does the new profile also get trigger data, through the trigger
    // data path; other cases pass an empty path. Layer 1 creates in slot 1, every other layer in
    // slot 0.
    const bool magneticDefault = DDataManager::instance()->getHidDeviceType() == 4 && m_currentLayer == 0;
    int n = 0;
    const DProfileStore::Result r = DProfileStore::createProfile(
        m_xmlProfilePath, m_currentLayer == 1 ? 1 : 0, profileDefaults(), magneticDefault ? triggerDataPath() : QByteArray(),
        layoutKeys(), DDataManager::instance()->getMaxJourneyNum(), &n);
    switch (r) {
    case DProfileStore::Result::LimitReached:
        showNotice(QObject::tr("The number of profile has reached the maximum"));
        return;
    case DProfileStore::Result::AlreadyExists:
        showNotice(QObject::tr("Create failed, the index node is already existence, please checked"));
        return;
    case DProfileStore::Result::Ok:
        updateProfileList();
        showNotice(QObject::tr("Create profile successful"));
        return;
    default:
        showNotice(QObject::tr("Operate failed"));
        return;
    }
}

void DDevicePage::onProfileDelete()
{
    if (m_xmlProfilePath.isEmpty())
        return;
    const bool magneticDefault = DDataManager::instance()->getHidDeviceType() == 4 && m_currentLayer == 0;
    // deleteProfile reports which profile becomes current. The last profile cannot be deleted
    // (TooFew). After a deletion, the page reloads and resends the trigger data for the new
    // current profile.
    int newCurrent = m_currentProfileIndex;
    const DProfileStore::Result r = DProfileStore::deleteProfile(
        m_xmlProfilePath, m_currentProfileIndex, magneticDefault ? triggerDataPath() : QByteArray(), &newCurrent);
    if (r == DProfileStore::Result::TooFew) {
        showNotice(QObject::tr("Need keep at least one profile"));
        return;
    }
    if (r != DProfileStore::Result::Ok) {
        showNotice(QObject::tr("Operate failed"));
        return;
    }
    m_currentProfileIndex = newCurrent;
    loadCurrentProfile();
    AxisTriggerDataUpdate();
    showNotice(QObject::tr("Delete profile successful"));
}

void DDevicePage::on_comboBox_profileList_currentIndexChanged(const QString &text)
{
    Q_UNUSED(text);
    if (m_xmlProfilePath.isEmpty() || ui->comboBox_profileList->currentIndex() < 0)
        return;
    // The page is remembered first because loadCurrentProfile switches to page 0. It is restored
    // afterwards unless it was 0 or -1.
    const int page = m_currentPageIndex;
    const int n = ui->comboBox_profileList->currentData().toInt();
    qDebug() << "Start profileList_currentIndexChanged index:" << n;
    m_currentProfileIndex = n;
    // The choice is written into the file first, because loadCurrentProfile reads the current
    // index back from it.
    CVelkanXML_ModifyXMLFileProfileIndex(m_xmlProfilePath.constData(), n);
    loadCurrentProfile();
    // Only the default layer reloads keyboard lights and, when present, the side-light colours of
    // the chosen profile.
    if (m_currentLayer == 0) {
        copyGridToLightDeal();
        lightsConfigPage()->loadKeyboardLightFromProfile();
        for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList()) {
            k->setLightColorEnabled(false);
            k->setHighlightStatus(true);
        }
        if (DDataManager::instance()->hasSideLight()) {
            colorInfoData side;
            memset(&side, 0, sizeof(side));
            if (CVelkanXML_SelectProfileColorDataInfo(m_xmlProfilePath.constData(), numText(n).constData(), 1,
                                                      m_sideLightTypeInUse, &side)) {
                m_lightDeal->setSideColorInfoData(side);
                lightsConfigPage()->sendSideLedConfig(side);
            }
        }
    }
    AxisTriggerDataUpdate();
    if (page != 0 && page != -1)
        onCurIndexChangedMainPage(page);
    qDebug() << "Over profileList_currentIndexChanged";
}

void DDevicePage::onProfileModifyName()
{
    bool ok = false;
    const QString name = DProfileStore::profileName(m_xmlProfilePath, m_currentProfileIndex, &ok);
    // The rename field opens only when the current profile's name can be read.
    if (!ok)
        return;
    ui->lineEdit_profileName->setText(name);
    ui->stackedWidget_2->setCurrentWidget(ui->page_ModifyName);
    // The field stays open while the user may open another keyboard: the name
    // goes to the profile it was filled from.
    m_renameTarget = currentTarget();
    m_renameTarget.profilePath = m_xmlProfilePath;
    m_renameTarget.profileIndex = m_currentProfileIndex;
}

void DDevicePage::on_pushButton_Save_clicked()
{
    const QString name = ui->lineEdit_profileName->text();
    if (name.isEmpty()) {
        showNotice(QObject::tr("Profile name can't empty"));
        return;
    }
    // The name goes to the profile the field was filled from, not to whatever is shown now. The
    // list is refreshed only when that profile's file is the one displayed. On failure, the field
    // stays open with its target kept.
    const DeviceTarget target = m_renameTarget;
    if (target.profilePath.isEmpty()
        || DProfileStore::renameProfile(target.profilePath, target.profileIndex, name) != DProfileStore::Result::Ok) {
        showNotice(QObject::tr("Operate failed"));
        return;
    }
    m_renameTarget = DeviceTarget();
    if (target.profilePath == m_xmlProfilePath)
        updateProfileList();
    ui->stackedWidget_2->setCurrentWidget(ui->page_ProfileList);
    showNotice(QObject::tr("Modify profile info successful"));
}

void DDevicePage::on_pushButton_Cancel_clicked()
{
    m_renameTarget = DeviceTarget();
    ui->lineEdit_profileName->clear();
    ui->stackedWidget_2->setCurrentWidget(ui->page_ProfileList);
}

void DDevicePage::onProfileExport()
{
    m_strDesktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The dialog runs the event loop: the profile exported is the one shown when it was asked for.
    const DeviceTarget from = currentTarget();
    // Path and profile are captured before the dialog. A change made during the dialog is only
    // logged; the captured profile is still exported.
    const QByteArray path = m_xmlProfilePath;
    const int profile = m_currentProfileIndex;
    const QString dir = chooseDirectory(this, QObject::tr("Save directory"),
                                        DProfileStore::exportStartFolder(m_strDesktopPath, QDir::homePath()));
    if (dir.isEmpty()) {
        showNotice(QObject::tr("Please select save directory first"));
        return;
    }
    if (!isCurrent(from))
        qDebug() << "Profile export: the keyboard or profile changed during the dialog; exporting" << path << profile;
    QString target;
    const DProfileStore::Result r = DProfileStore::exportProfile(path, profile, dir, &target);
    if (r == DProfileStore::Result::NotFound) {
        showNotice(QObject::tr("This index node non-existent"));
        return;
    }
    // A successful export remembers its folder, which importStartFolder uses as the next import's
    // starting point.
    if (r == DProfileStore::Result::Ok)
        m_lastExportDir = dir;
    toastForResult(r, QObject::tr("Export profile successful"), QObject::tr("Export profile failed"));
}

void DDevicePage::onProfileImport()
{
    m_strDesktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The dialog runs the event loop: the profile is added to the keyboard it was asked for.
    const DeviceTarget into = currentTarget();
    const QByteArray path = m_xmlProfilePath;
    const QString start = DProfileStore::importStartFolder(m_lastExportDir, m_strDesktopPath, QDir::homePath());
    const QString file = chooseOpenFile(this, QObject::tr("Open profile file"), start, QObject::tr("Profile files(*.xml)"));
    if (file.isEmpty()) {
        m_notice->showNotice(QObject::tr("Please select import file first"), rect().center());
        return;
    }
    // Import always goes into the captured file. The list is refreshed only if that keyboard and
    // file are still shown.
    const bool shown = sameKeyboard(into) && path == m_xmlProfilePath;
    if (!shown)
        qDebug() << "Profile import: the keyboard changed during the dialog; importing into" << path;
    const DProfileStore::Result r = DProfileStore::importProfile(path, file);
    if (r == DProfileStore::Result::LimitReached) {
        showNotice(QObject::tr("The number of profile has reached the maximum"));
        return;
    }
    if (r == DProfileStore::Result::Ok && shown)
        updateProfileList();
    else
        qDebug() << "Profile import refused:" << file;
    toastForResult(r, QObject::tr("Import profile successful"), QObject::tr("Import profile failed"));
}

void DDevicePage::onDefaultLayerAndFnLayerSwitch(int pageIndex)
{
    // Choosing the layer already shown does nothing.
    if (pageIndex == m_currentLayer)
        return;
    m_currentLayer = pageIndex;
    qDebug() << "Operate changed Start [CustomKeys->DefaultLayerAndFnLayerSwitch] 0Default 1Fn:" << pageIndex;
    loadCurrentProfile();
    if (DDeviceKeyboardLink *link = m_devices->currentLink()) {
        // Keys at the link's listed positions are enabled only on the default layer.
        for (const QPair<int, int> &pos : link->getKeyPositionList())
            if (keyboardButCustom *cap = keyButtonAt(pos.first, pos.second))
                cap->setValidStatus(pageIndex == 0);
    }
    DDataManager *dm = DDataManager::instance();
    if (dm->isMagneticKeyboard()) {
        customKeysPage()->showPressModeForLayer(pageIndex);
        dm->setDefaultLayerActive(pageIndex == 0);
    }
    qDebug() << "Operate changed Over [CustomKeys->DefaultLayerAndFnLayerSwitch]";
}

void DDevicePage::onResetoreCurrentProfile()
{
    if (m_xmlProfilePath.isEmpty())
        return;
    // The profile is rewritten with its defaults and reloaded. Then a 64-byte reset report is
    // sent, followed by a sleep-time check on the current link.
    DProfileStore::restoreProfile(m_xmlProfilePath, m_currentProfileIndex, m_currentLayer == 1 ? 1 : 0,
                                  profileDefaults());
    loadCurrentProfile();
    const int rc = sendReport(QByteArray(reinterpret_cast<const char *>(DDeviceHidCmdSend::buildReset().data()), 64),
                              "USB serial port [Write Reset-data] Failed ...");
    // The profile is restored either way; the keyboard only when it took the report.
    showNotice(rc < 0 ? QObject::tr("Operate failed") : QObject::tr("Operate successful"));
    if (DDeviceKeyboardLink *link = m_devices->currentLink())
        link->checkSleepTime();
}

void DDevicePage::on_pushButton_Reset_clicked()
{
    // The waits below keep the event loop running, so a second click must not start a second reset.
    if (m_resetRunning)
        return;
    // Every wait below lets another keyboard be opened, or this one go: the
    // reset goes on only while its keyboard and profile are the ones shown.
    const DeviceTarget target = currentTarget();
    if (!askYesNo(this, QObject::tr("Tip"), QObject::tr("Whether to reset the current profile?")))
        return;
    if (!isCurrent(target)) {
        qDebug() << "Reset dropped: the keyboard or profile changed during the question";
        return;
    }
    // From here on, m_resetRunning stays true until any return from this method resets it.
    QScopedValueRollback<bool> running(m_resetRunning, true);
    stopLightDeal();
    qDebug() << "Reset the current hid [Start]";
    DDataManager *dm = DDataManager::instance();
    const bool magnetic = dm->isMagneticKeyboard();
    if (magnetic)
        onMagnetsKeyboardDefaultSensitivity();
    // Each pause keeps events flowing, which is why the target is checked again after it.
    waitFor([] { return false; }, 250);
    if (!isCurrent(target)) {
        qDebug() << "Reset the current hid [Dropped: the keyboard changed]";
        return;
    }
    if (magnetic) {
        QVector<ReadbackKey> readback;
        readBackMagneticData(&readback);
        if (!isCurrent(target)) {
            qDebug() << "Reset the current hid [Dropped during the read-back: the keyboard changed]";
            return;
        }
        const QByteArray defaultFile = (m_strDeviceFolder + QStringLiteral("/appProfile_Default.xml")).toLocal8Bit();
        // The read-back is stored under the default file's current profile only when that index is
        // above 0; otherwise it is only shown on the keys.
        const int profile = CVelkanXML_GetCreateXMLFileProfileIndex(defaultFile.constData());
        applyReadback(readback, profile > 0, profile);
    }
    waitFor([] { return false; }, 250);
    if (!isCurrent(target)) {
        qDebug() << "Reset the current hid [Dropped: the keyboard changed]";
        return;
    }
    onResetoreCurrentProfile();
    startLightDeal();
    qDebug() << "Reset the current hid [End]";
}
