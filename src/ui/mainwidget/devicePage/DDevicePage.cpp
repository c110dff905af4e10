// Device page: construction, the tab pages, the shared helpers and waits,
// theme and language, and the tabs, tips and zoom of the bar.
#include "DDevicePage.h"
#include "RightToLeft.h"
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

const char *const kBuiltinCompanyLink = "https://www.velkan.example";

} // namespace

// Builds the form, the device list and the tab holder, installs the dialog hooks, reads the
// defaults file and wires the page-wide signals. The readback host gets four lambdas that reach
// back into this page: the current link, whether the current device is gone, the shared wait and
// its wake-up. m_devices is only created in the body below, so none of these lambdas may be called
// before the constructor body has run.
DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDevicePage)
    , m_wait(this)
    , m_readback(DMagneticReadback::Host{
          [this] { return m_devices->currentLink(); },
          [this] { return currentDeviceGone(); },
          [this](const std::function<bool()> &done, int ms) { return waitFor(done, ms); },
          [this] { wakeWait(); },
      })
{
    // Registering both types by name lets them travel through queued signal connections; the list
    // item's press signal carries a hidStructInfoAll.
    qRegisterMetaType<hidStructInfoAll>("hidStructInfoAll");
    qRegisterMetaType<colorInfoData>("colorInfoData");
    ui->setupUi(this);
    // The device list fills the form's list layout inside the scroll contents and calls back
    // through deviceListHost(). Its three signals are forwarded unchanged as this page's own
    // signals.
    m_devices = new DDeviceList(ui->verticalLayout_17, ui->scrollAreaWidgetContents_2, deviceListHost(), this);
    connect(m_devices, &DDeviceList::sigListed, this, &DDevicePage::sigHaveCheckUpgradeFirmwareNUC);
    connect(m_devices, &DDeviceList::sigHotPlugDone, this, &DDevicePage::sigIntoOrRemoveHidOver);
    connect(m_devices, &DDeviceList::sigCurrentRemoved, this, &DDevicePage::sigRemoveCurrentOpenHid);
    // The four form pages are handed over as containers. The tab pages themselves are kept by
    // DDeviceTabs, and hasTabPage and builtTrigger tell a page already built from one that is not.
    m_tabs = new DDeviceTabs(
        DDeviceTabs::Containers{ui->page_CustomKeys, ui->page_LightsConfig, ui->page_Performance, ui->page_TriggerSetting},
        tabsHost(), this);

    // Directory hook: lists folders only and returns the path without resolving symbolic links; a
    // cancelled dialog returns an empty string.
    chooseDirectory = [](QWidget *w, const QString &title, const QString &dir) {
        return QFileDialog::getExistingDirectory(w, title, dir,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    // Open-file hook: the filter limits the files listed, and cancelling returns an empty string.
    chooseOpenFile = [](QWidget *w, const QString &title, const QString &dir, const QString &filter) {
        return QFileDialog::getOpenFileName(w, title, dir, filter);
    };
    // Yes/No hook built from explicit role buttons so their captions pass through tr. Yes is the
    // default button, and the result is true only when Yes was clicked, so closing the box any
    // other way counts as No.
    askYesNo = [](QWidget *w, const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, w);
        QPushButton *yes = box.addButton(QObject::tr("Yes"), QMessageBox::YesRole);
        box.addButton(QObject::tr("No"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.exec();
        return box.clickedButton() == yes;
    };

    // Linux styles draw the form's styled panels as grey boxes; the page's
    // frames are flat, their borders come from the theme's style sheets.
    for (QFrame *f : findChildren<QFrame *>())
        if (f->metaObject() == &QFrame::staticMetaObject && f->frameShape() == QFrame::StyledPanel)
            f->setFrameShape(QFrame::NoFrame);
    // The bar keeps its test controls hidden; its zoom controls are for the user.
    ui->pushButton_Test->hide();
    // The mode-test button and its label stay hidden, but on_pushButton_ChangModeTest_clicked
    // still swaps the light and keyboard views if it is ever invoked.
    ui->pushButton_ChangModeTest->hide();
    ui->label_ChangModeTest->hide();

    // Key names and hook codes come from the soft keyboard's layout when first
    // read (key captions, the macro editor), before any capture page exists.
    DDataManager::instance()->setKeyMapsSource([] { DVirtualKeyboardTool::publishKeyMaps(); });

    // writableLocation can return an empty string when the platform has no desktop location, so
    // users of m_strDesktopPath must allow for that.
    m_strDesktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The validator is parented to the edit, so it is deleted together with it.
    ui->lineEdit_profileName->setValidator(new DProfileNameValidator(ui->lineEdit_profileName));

    ui->label->setText(QObject::tr("Device List"));
    ui->label_Tip->setText(QObject::tr("Device not connected"));
    ui->pushButton_Reset->setText(QObject::tr("Reset"));
    // Fixed widths for the two frames that onCurIndexChangedMainPage shows again on every tab
    // switch.
    ui->frame_4->setFixedWidth(145);
    ui->frame_5->setFixedWidth(30);

    // The defaults file is read as INI with a UTF-8 codec. A missing key leaves the built-in link
    // in place and keeps the link frame hidden.
    QSettings defaults(DDataManager::defaultSettingsFilePath(), QSettings::IniFormat);
    defaults.setIniCodec("UTF_8");
    // The built-in link is set first, so the stored CompanyLink/ComLink value replaces it only
    // when that key exists.
    m_strCompanyLink = QString::fromLatin1(kBuiltinCompanyLink);
    if (defaults.contains(QStringLiteral("CompanyLink/ComLink")))
        m_strCompanyLink = defaults.value(QStringLiteral("CompanyLink/ComLink")).toString();
    ui->label_Url->setAlignment(Qt::AlignCenter);
    // The first render uses a fixed RGB triplet; updateThemeStyle and retranslatePage later render
    // the link again in the theme's checked colour.
    ui->label_Url->setText(companyLinkHtml(QStringLiteral("255,143,31")));
    // The link frame shows only when the key exists and reads true. While it shows, frame_11 is 30
    // pixels shorter (295 instead of 325).
    if (defaults.contains(QStringLiteral("MainPageCompanyLinkFrame/showStatus"))
        && defaults.value(QStringLiteral("MainPageCompanyLinkFrame/showStatus")).toBool()) {
        ui->frame_Url->show();
        ui->frame_11->setFixedHeight(295);
    } else {
        ui->frame_Url->hide();
        ui->frame_11->setFixedHeight(325);
    }
    // Any activated link opens m_strCompanyLink; the href that was clicked is ignored.
    connect(ui->label_Url, &QLabel::linkActivated, this, &DDevicePage::onLickActivited);

    // The battery label starts at level 60 with an orange second colour; m_batteryTimer drives
    // later changes.
    ui->label_ElectricityNum->setBatteryLevel(60);
    ui->label_ElectricityNum->setSecondColor(QColor(255, 128, 0));

    // The notice draws at 24 px. Its two keep-clear lambdas return rectangles in this page's
    // coordinates, one list for controls and one for content.
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(24);
    m_notice->setKeepClear([this] { return noticeKeepsClearOfControls(); },
                           [this] { return noticeKeepsClearOfContent(); });

    // The right-hand stack starts on the tip page.
    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);

    // lightDealMain has no parent, so the destructor deletes it explicitly.
    m_lightDeal = new lightDealMain(nullptr);
    connect(m_lightDeal, &lightDealMain::sigSomeMessageTip_LightDeal, this, &DDevicePage::onEveryPageBackTip);
    m_magnetic = new DMagneticSettings(this);
    m_downloader = new DOnboardDownloader(this);
    // Downloader results are routed by requester: requester 0 goes to the custom-keys signal and
    // any other value goes to the QMRX signal. A result of 1 is logged as success and any other
    // value as failure.
    connect(m_downloader, &DOnboardDownloader::sigFinished, this, [this](int requester, int result) {
        qDebug() << (result == 1 ? "[Download over] status -> Successful" : "[Download over] status -> Failed");
        if (requester == 0)
            emit sigTheKeyboardDownloadingStatusBack_CustomKeysPage(result);
        else
            emit sigTheKeyboardDownloadingStatusBack_QMRX(result);
    });

    // The group is non-exclusive and only maps each tab button to its page id. Ids 0, 1, 2 and 4
    // match the values m_currentPageIndex takes; there is no id 3. The visible mark comes from
    // setSelected, not from the group's check state.
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(false);
    m_tabGroup->addButton(ui->toolButton_CustomKey, 0);
    m_tabGroup->addButton(ui->toolButton_LightConfig, 1);
    m_tabGroup->addButton(ui->toolButton_Performance, 2);
    m_tabGroup->addButton(ui->toolButton_TriggerSetting, 4);
    connect(m_tabGroup, &QButtonGroup::idClicked, this,
            &DDevicePage::onCurIndexChangedMainPage);

    // All captions are reset and unmarked first, then Key Custom is marked as the starting tab.
    resetTabButtons();
    ui->toolButton_CustomKey->setSelected(true);
    ui->label_Charging->hide();

    // The 50 ms interval paces onTimerChangingBatteryNum; the timer is not started here.
    m_batteryTimer = new QTimer(this);
    m_batteryTimer->setInterval(50);
    connect(m_batteryTimer, &QTimer::timeout, this, &DDevicePage::onTimerChangingBatteryNum);

    // These self-connections route both signals through their slots, so an emit from any caller
    // runs the same handler.
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
            &DDevicePage::onMacroListHaveChangedSendToDevice);
    connect(this, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage, this,
            &DDevicePage::onTheKeyboardDownloadingStatusBack_CustomKeysPage);
    // The data manager's sensitivity, calibration and snap-tap replies are handled by this page's
    // slots.
    DDataManager *dm = DDataManager::instance();
    connect(dm, &DDataManager::sigQueryDynamicDisplaySensitivityNum, this,
            &DDevicePage::onQueryDynamicDisplaySensitivityNum);
    connect(dm, &DDataManager::sigTheMagneticKeyboardCalibrationPoint, this,
            &DDevicePage::onTheMagneticKeyboardCalibrationPoint);
    connect(dm, &DDataManager::sigTheMagneticKeyboardCalibrationStatusBack, this,
            &DDevicePage::onTheMagneticKeyboardCalibrationStatusBack);
    connect(dm, &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack, this,
            &DDevicePage::onMagneticKeyboardAllKeysCalibrationStatusBack);
    connect(dm, &DDataManager::sigQuerySnaptapBindingKeyStatus, this, &DDevicePage::onQuerySnaptapBindingKeyStatus);
    connect(dm, &DDataManager::sigSetSnaptapBindingKeyStatus, this, &DDevicePage::onSetSnaptapBindingKeyStatus);

    // Hovering any of these six buttons shows its tip through eventFilter. The order must match
    // the lists in showTabButtonTip and eventFilter, which pick a tip text by position; SnapTap
    // has no tip.
    const QList<CustomButton *> tipButtons = {ui->toolButton_CustomKey, ui->toolButton_LightConfig,
                                              ui->toolButton_MacroDialog, ui->toolButton_Performance,
                                              ui->toolButton_TriggerSetting, ui->toolButton_SeniorKey};
    for (CustomButton *b : tipButtons)
        b->installEventFilter(this);

    // The first device listing runs from the event loop 200 ms later, after the constructor has
    // returned.
    QTimer::singleShot(200, this, &DDevicePage::onLoadDeviceList);
}

// The downloader and the shared wait are stopped before the device links are deleted. The
// unparented light handler and tip bubble are then deleted by hand, and ui goes last.
DDevicePage::~DDevicePage()
{
    m_downloader->cancel();
    m_wait.quit();
    m_devices->deleteLinks();
    delete m_lightDeal;
    // m_popup is a guarded pointer that is null once the bubble has already been deleted, so only
    // a live bubble is deleted here.
    if (m_popup)
        delete m_popup.data();
    delete ui;
}

// Builds the link label's rich text. The href is "Company|link|", and the visible text is the link
// itself, underlined at 10pt in the given colour. Each arg call fills the lowest remaining
// placeholder: the link fills both %1, the colour fills %2 and the font family fills %3.
QString DDevicePage::companyLinkHtml(const QString &color) const
{
    return QStringLiteral("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span>"
                          "<a href=\"Company|%1|\"><span style=\"font-size:10pt; text-decoration:underline; "
                          "color:%2;\">%1</span>")
        .arg(m_strCompanyLink, 0, QLatin1Char(' '))
        .arg(themeColorSet::css(color), 0, QLatin1Char(' '))
        .arg(QStringLiteral("Microsoft YaHei"), 0, QLatin1Char(' '));
}

// --- tab pages (kept by DDeviceTabs) ---------------------------------------------------------------

DDeviceTabs::Host DDevicePage::tabsHost()
{
    // Each wire lambda connects one tab page's signals to this page's slots when DDeviceTabs hands
    // it that page. All four tip signals go to onEveryPageBackTip, so a page's messages appear as
    // this page's notice.
    DDeviceTabs::Host h;
    h.wireCustomKeys = [this](DCustomKeysPage *p) {
        connect(p, &DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch, this, &DDevicePage::onDefaultLayerAndFnLayerSwitch);
        connect(p, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage, this, &DDevicePage::onEveryPageBackTip);
        connect(p, &DCustomKeysPage::sigTheKeyboardIntoDownloading, this,
                &DDevicePage::onTheKeyboardIntoDownloading_DCustomKeysPage);
        connect(p, &DCustomKeysPage::sigAutoIntoCustomKeysPage, this, &DDevicePage::onAutoIntoCustomKeysPage);
        connect(p, &DCustomKeysPage::sigInteractLightsPointXY, this, &DDevicePage::onInteractLightsPointXY);
    };
    h.wireLights = [this](DLightsConfigPage *p) {
        connect(p, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage, this, &DDevicePage::onEveryPageBackTip);
        connect(p, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB, this,
                &DDevicePage::onSelectCurrentLightTypeIndex_KB);
        connect(p, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side, this,
                &DDevicePage::onSelectCurrentLightTypeIndex_Side);
        connect(p, &DLightsConfigPage::sigLightConfigHaveChanged, this, &DDevicePage::onLightConfigHaveChanged);
        connect(p, &DLightsConfigPage::sigCustomLightItemHaveChanged, this, &DDevicePage::onCustomLightItemHaveChanged);
        connect(p, &DLightsConfigPage::sigLightConfigHaveChanged_Custom, this,
                &DDevicePage::onLightConfigHaveChanged_Custom);
    };
    h.wirePerformance = [this](DPerformancePage *p) {
        connect(p, &DPerformancePage::sigResetoreCurrentProfile, this, &DDevicePage::onResetoreCurrentProfile);
        connect(p, &DPerformancePage::sigLightAndKeyboardSleepTime, this, &DDevicePage::onLightAndKeyboardSleepTime);
        connect(p, &DPerformancePage::sigLockWinKeyAbout, this, &DDevicePage::onLockWinKeyAbout);
        connect(p, &DPerformancePage::sigSetCurrentGamePadModeIndex, this, &DDevicePage::onSetCurrentGamePadModeIndex);
        connect(p, &DPerformancePage::sigSomeMessageTip_PerformancePage, this, &DDevicePage::onEveryPageBackTip);
    };
    h.wireTrigger = [this](DTriggerSettingPage *p) {
        connect(p, &DTriggerSettingPage::sigMagnetsKeysApplyConfig, this, &DDevicePage::onMagnetsKeysApplyConfig);
        connect(p, &DTriggerSettingPage::sigMagnetsKeyboardDefaultSensitivity, this,
                &DDevicePage::onMagnetsKeyboardDefaultSensitivity);
        connect(p, &DTriggerSettingPage::sigKeyAntiShakeCurrentNum, this, &DDevicePage::onKeyAntiShakeCurrentNum);
        connect(p, &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum, this, &DDevicePage::onKeyRateOfReturnCurrentNum);
        connect(p, &DTriggerSettingPage::sigCalibrationMode, this, &DDevicePage::onCalibrationMode);
        connect(p, &DTriggerSettingPage::sigKeyCalibrationStartRuning, this, &DDevicePage::onKeyCalibrationStartRuning);
        connect(p, &DTriggerSettingPage::sigAllKeysCalibrationMode, this, &DDevicePage::onAllKeysCalibrationMode);
        connect(p, &DTriggerSettingPage::sigIntensityTrackingListenStatus, this,
                &DDevicePage::onIntensityTrackingListenStatus);
    };
    // Reads the profile path, profile index, HID interface and link at the moment it is called, so
    // a tab always gets the current values rather than those from construction time.
    h.profile = [this] {
        return DDeviceTabs::Profile{m_xmlProfilePath, m_currentProfileIndex, m_currentHidInterFace,
                                    m_devices->currentLink()};
    };
    return h;
}

DCustomKeysPage *DDevicePage::customKeysPage()
{
    // The four page accessors return whatever DDeviceTabs holds. Code that must not act on an
    // unbuilt page uses builtTrigger or hasTabPage instead.
    return m_tabs->customKeys();
}

DLightsConfigPage *DDevicePage::lightsConfigPage()
{
    return m_tabs->lights();
}

DPerformancePage *DDevicePage::performancePage()
{
    return m_tabs->performance();
}

DTriggerSettingPage *DDevicePage::triggerSettingPage()
{
    return m_tabs->trigger();
}

bool DDevicePage::hasTabPage(int pageIndex) const
{
    return m_tabs->isBuilt(pageIndex);
}

// --- small helpers ------------------------------------------------------------------------------

void DDevicePage::showNotice(const QString &text)
{
    // Every notice is placed at getNoticePoint, and the keep-clear lists move it off controls and
    // content.
    m_notice->showNotice(text, getNoticePoint());
}

QList<QRect> DDevicePage::noticeKeepsClearOfControls() const
{
    // A long translation would run under the zoom buttons beside its spot,
    // or under the reset and profile controls in the row below them.
    QList<QRect> out;
    // Each visible control contributes its rectangle mapped into this page's coordinates. Hidden
    // controls are skipped, so they claim no room.
    for (QWidget *w : {static_cast<QWidget *>(ui->pushButton_MoreSmall), static_cast<QWidget *>(ui->pushButton_MoreBig),
                       static_cast<QWidget *>(ui->label_Multiple), static_cast<QWidget *>(ui->pushButton_Reset),
                       static_cast<QWidget *>(ui->comboBox_profileList),
                       static_cast<QWidget *>(ui->pushButton_ProfileOperate)})
        if (w->isVisible())
            out << QRect(w->mapTo(this, QPoint(0, 0)), w->size());
    return out;
}

QList<QRect> DDevicePage::noticeKeepsClearOfContent() const
{
    // The keys of the picture, the rows of the device list and the tab's page.
    QList<QRect> out;
    QRect keys;
    // The picture's visible keys are merged into one bounding rectangle. With no picture, no key
    // frame or no visible key, the rectangle stays empty and is left out of the list.
    if (keySelectFrame *frame = m_picture ? m_picture->getKeySelectFrame() : nullptr)
        for (keyboardButCustom *k : frame->getKeyDecButtonMap())
            if (k && k->isVisible())
                keys |= QRect(k->mapTo(this, QPoint(0, 0)), k->size());
    if (!keys.isEmpty())
        out << keys;
    // Each visible device card is added as its own rectangle rather than being merged.
    for (DDeviceListItem *card : deviceCards())
        if (card->isVisible())
            out << QRect(card->mapTo(this, QPoint(0, 0)), card->size());
    // The tab's page under the picture: its lists of functions and settings.
    if (ui->stackedWidget->isVisible())
        out << QRect(ui->stackedWidget->mapTo(this, QPoint(0, 0)), ui->stackedWidget->size());
    return out;
}

QString DDevicePage::noticeText() const
{
    return m_notice->text();
}

QPoint DDevicePage::getNoticePoint() const
{
    // Centred horizontally; y is frame_Right's height minus the bottom bar's height minus 60. For
    // example, 700 - 120 - 60 gives y = 520.
    return QPoint(width() / 2, ui->frame_Right->height() - ui->widget_RightBottom->height() - 60);
}

bool DDevicePage::waitFor(const std::function<bool()> &done, int ms)
{
    // This page and the readback host both wait through the same m_wait, and wakeWait wakes it.
    return m_wait.waitFor(done, ms);
}

void DDevicePage::wakeWait()
{
    m_wait.wake();
}

DDevicePage::DeviceTarget DDevicePage::currentTarget() const
{
    // Returns an empty target while a keyboard is being opened or when there is no current link.
    // Otherwise it captures the link, path, serial, profile and layer as they are now, so
    // isPresent, sameKeyboard and isCurrent can later compare against them.
    DeviceTarget t;
    // While a keyboard is being opened (or a card was pressed for one),
    // nothing is settled enough to act on.
    DDeviceKeyboardLink *link = m_devices->currentLink();
    if (isDeviceOpening() || !link)
        return t;
    t.link = link;
    t.hidPath = QString::fromLatin1(link->getHidStructInfo().hidPath);
    t.serial = link->getSN();
    t.profilePath = m_xmlProfilePath;
    t.profileIndex = m_currentProfileIndex;
    t.layer = m_currentLayer;
    return t;
}

bool DDevicePage::isPresent(const DeviceTarget &t) const
{
    // A link taken out of the map has gone with its keyboard, even before it is deleted.
    return t.link && m_devices->link(t.hidPath) == t.link.data() && t.link->getSN() == t.serial;
}

bool DDevicePage::sameKeyboard(const DeviceTarget &t) const
{
    // Adds two conditions to isPresent: the link is still the current one, and no opening is under
    // way.
    return isPresent(t) && t.link == m_devices->currentLink() && !isDeviceOpening();
}

bool DDevicePage::isCurrent(const DeviceTarget &t) const
{
    // Adds the same profile path, profile index and layer to sameKeyboard. Each of the three
    // checks includes the one before it.
    return sameKeyboard(t) && t.profilePath == m_xmlProfilePath && t.profileIndex == m_currentProfileIndex
        && t.layer == m_currentLayer;
}

int DDevicePage::sendReport(const QByteArray &report, const char *failText)
{
    // Without an open interface, nothing is sent, failText is logged and -1 is returned.
    if (!m_currentHidInterFace) {
        qDebug() << failText;
        return -1;
    }
    // The report is cut or padded to exactly 64 bytes. A 10-byte report gets 54 zero bytes
    // appended, and a 70-byte report keeps only its first 64.
    QByteArray r = report.left(64);
    if (r.size() < 64)
        r.append(QByteArray(64 - r.size(), '\0'));
    // pushCmdData's code is returned unchanged, and a negative code also logs failText.
    const int rc = m_currentHidInterFace->pushCmdData(reinterpret_cast<const unsigned char *>(r.constData()));
    if (rc < 0)
        qDebug() << failText;
    return rc;
}

keyboardButCustom *DDevicePage::keyButtonAt(int row, int column) const
{
    // Out-of-range coordinates return nullptr instead of reading outside the kRows by kColumns
    // grid.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return nullptr;
    return m_keyButtonGrid[row][column];
}

QList<DProfileStore::Key> DDevicePage::layoutKeys() const
{
    QList<DProfileStore::Key> out;
    // One entry per key in the data manager's list order, holding the key's dec value and its X
    // and Y indices.
    for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList())
        out.append(DProfileStore::Key{k->getKeyDec(), k->getIndexX(), k->getIndexY()});
    return out;
}

DProfileStore::Defaults DDevicePage::profileDefaults() const
{
    // Layout code and name come from the device record; light sync comes from the data manager's
    // current setting.
    DProfileStore::Defaults d;
    d.layoutCode = m_hidStructInfo.layoutCode;
    d.likeName = fieldText(m_hidStructInfo.likeName);
    d.lightSynchronize = DDataManager::instance()->isLightSynchronize();
    return d;
}

QByteArray DDevicePage::triggerDataPath() const
{
    // The buffer is zero-filled, so the QByteArray stops at the first NUL. If the getter writes
    // nothing, the result is empty.
    char buffer[DDataManager::PathBufferSize] = {};
    DDataManager::instance()->getXmlAxisTriggerDataPath(buffer);
    return QByteArray(buffer);
}

QString DDevicePage::layerFilePath(int layer) const
{
    // Layer 0 maps to appProfile_Default.xml and any other layer to the Fn file; for example,
    // layer 1 gives folder + "/appProfile_FN.xml".
    return m_strDeviceFolder + (layer != 0 ? QStringLiteral("/appProfile_FN.xml") : QStringLiteral("/appProfile_Default.xml"));
}

void DDevicePage::toastForResult(DProfileStore::Result result, const QString &ok, const QString &failed)
{
    // Only Result::Ok shows the ok text; every other result shows the failed text.
    showNotice(result == DProfileStore::Result::Ok ? ok : failed);
}

// --- theme and language -----------------------------------------------------------------------------

QString DDevicePage::moveTipText() const
{
    // The move tip's text follows the calibration type that m_magnetic currently holds.
    return DMagneticSettings::calibrationProgressText(m_magnetic->calibrationType());
}

void DDevicePage::applyGamePadLabel(int mode)
{
    // A mode of -1 hides the frame. Mode 0 sets its text but hides the frame as well, so only 1
    // and 2 show a caption. Any other value shows the frame with an empty label.
    if (mode == -1) {
        ui->frame_10->hide();
        return;
    }
    ui->frame_10->show();
    switch (mode) {
    case 0:
        ui->label_GamePadMode->setText(QObject::tr("GamePad Disable"));
        ui->frame_10->hide();
        break;
    case 1:
        ui->label_GamePadMode->setText(QObject::tr("GamePad Xbox360"));
        break;
    case 2:
        ui->label_GamePadMode->setText(QObject::tr("GamePad Classical"));
        break;
    default:
        ui->label_GamePadMode->setText(QString());
        break;
    }
}

void DDevicePage::retranslatePage()
{
    // retranslateUi restores the form's own texts, so the texts set in code (link, list title,
    // tip, reset, move tip) must be set again after it.
    ui->retranslateUi(this);
    const themeColorSet theme = DDataManager::instance()->getThemeColorSet();
    ui->label_Url->setText(companyLinkHtml(theme.TextCheckedColor));
    ui->label_Url->setAlignment(Qt::AlignCenter);
    ui->label->setText(QObject::tr("Device List"));
    ui->label_Tip->setText(QObject::tr("Device not connected"));
    ui->pushButton_Reset->setText(QObject::tr("Reset"));
    ui->widget_MoveTip->setMaximumWidth(750);
    ui->widget_MoveTip->setText(moveTipText());
    // The tabs are retranslated only while a keyboard link is current.
    if (m_devices->currentLink()) {
        m_tabs->retranslate();
    }
    applyGamePadLabel(DDataManager::instance()->getGamePadMode());
    // Captions are rebuilt and unmarked, then the button for m_currentPageIndex is marked again.
    // Any other index leaves no tab marked.
    resetTabButtons();
    switch (m_currentPageIndex) {
    case 0:
        ui->toolButton_CustomKey->setSelected(true);
        break;
    case 1:
        ui->toolButton_LightConfig->setSelected(true);
        break;
    case 2:
        ui->toolButton_Performance->setSelected(true);
        break;
    case 4:
        ui->toolButton_TriggerSetting->setSelected(true);
        break;
    default:
        break;
    }
}

void DDevicePage::updateThemeStyle()
{
    DDataManager *dm = DDataManager::instance();
    // bold and normal are copies that are changed in sequence. normal is set to 13, then 12, then
    // 11 points, and each setFont takes the size current at that moment, so reordering these lines
    // changes which label gets which size.
    QFont bold = dm->getFont(0);
    QFont normal = dm->getFont(1);
    const themeColorSet t = dm->getThemeColorSet();

    ui->label_Url->setText(companyLinkHtml(t.TextCheckedColor));
    ui->label_Url->setAlignment(Qt::AlignCenter);

    // The notice background is the theme's all-background colour at alpha 200.
    const QColor allBg = themeColorSet::colour(t.AllBgColor, 200);
    m_notice->setBackgroundColor(allBg);
    m_notice->setTextColor(themeColorSet::colour(t.TextCheckedColor));
    QFont noticeFont(t.TextFont);
    noticeFont.setPixelSize(24);
    m_notice->setTextFont(noticeFont);

    // The drag area is tinted only when it exists, with the checked colour split into red, green
    // and blue.
    if (m_dragArea) {
        const QColor c = themeColorSet::colour(t.TextCheckedColor);
        m_dragArea->setDragAreaColor(c.red(), c.green(), c.blue());
    }

    ui->widget_MoveTip->setTextFont(QStringLiteral("Microsoft Yahei"), 12);
    // An alpha-1 background leaves the move tip nearly transparent; it is hidden here and shown by
    // other code.
    ui->widget_MoveTip->setBackground(QColor(0, 0, 0, 1));
    ui->widget_MoveTip->setForeground(themeColorSet::colour(t.TextCheckedColor));
    ui->widget_MoveTip->setText(moveTipText());
    ui->widget_MoveTip->hide();

    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame{ background-color: %1;}").arg(themeColorSet::css(t.DeviceLeftBgColor)));
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color: %1;}").arg(themeColorSet::css(t.TextDefaultColor)));
    ui->frame_Url->setStyleSheet(
        QStringLiteral("QFrame#frame_Url{ background-color: %2; border:none; border-top: 3px solid %1; "
                       "border-right: 3px solid %1;}")
            .arg(themeColorSet::css(t.DeviceBorderColor), themeColorSet::css(t.DeviceRightBottomBgColor)));
    ui->frame_11->setStyleSheet(
        QStringLiteral("QFrame#frame_11{ background-color: %2; border:none; border-top: 3px solid %1; "
                       "border-right: 3px solid %1;}")
            .arg(themeColorSet::css(t.DeviceBorderColor), themeColorSet::css(t.DeviceRightBgColor)));
    ui->label_Url->setStyleSheet(
        QStringLiteral("QLabel#label_Url{color: %1;}").arg(themeColorSet::css(t.TextCheckedColor)));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{ background-color: %1;}")
            .arg(themeColorSet::css(t.DeviceLeftBgColor)));

    // The scroll bar sheet is kept in m_scrollSheet and applied to widget_4 by onScrollSheetSet
    // 200 ms later. %1 is the track, %2 the handle and %3 the hovered handle.
    m_scrollSheet =
        QStringLiteral("QScrollBar:vertical{ background: transparent; width: 4px; margin: 3px 0px 3px 0px; }"
                       "QScrollBar::handle:vertical{ background: %2; min-height: 20px; border-radius: 2px; }"
                       "QScrollBar::handle:vertical:hover{ background: %3; }"
                       "QScrollBar::add-line:vertical{ height: 0px; }"
                       "QScrollBar::sub-line:vertical{ height: 0px; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{ background: %1; "
                       "border-radius: 3px; }")
            .arg(themeColorSet::css(t.AllScrollBgColor), themeColorSet::css(t.AllScrollBarColorDef),
                 themeColorSet::css(t.AllScrollBarColorHover));
    // The device list restyles its own cards.
    m_devices->updateThemeStyle();

    ui->frame_Right->setStyleSheet(
        QStringLiteral("QFrame#frame_Right{ background-color: %1; }").arg(themeColorSet::css(t.DeviceRightBgColor)));
    ui->comboBox_profileList->setStyleSheet(
        QStringLiteral("QComboBox{ background-color: %1; padding-left: 5px; border: 1px solid %2; "
                       "font: 75 10pt \"%5\"; color: %3; border-radius: 4px; }"
                       "QComboBox:hover{ border: 1px solid %4; }"
                       "QComboBox QAbstractItemView::item{ height: 40px; left: 10px; }"
                       "QComboBox::down-arrow{ width: 10px; height: 10px; "
                       "border-image: url(:/images/publicIco/comboxDef.png); }"
                       "QComboBox::down-arrow:hover{ border-image: url(:/images/publicIco/comboxDef.png); }"
                       "QComboBox::down-arrow:on{ border-image: url(:/images/publicIco/comboxSel.png); }"
                       "QComboBox QAbstractItemView{ selection-background-color: rgb(255, 35, 76); outline: 0px; }"
                       "QComboBox::drop-down{ width: 20px; padding-right: 3px; background: transparent; }")
            .arg(themeColorSet::css(t.DeviceRightBgColor), themeColorSet::css(t.DeviceBorderColor),
                 themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.TextCheckedColor), t.TextFont));
    ui->lineEdit_profileName->setStyleSheet(
        QStringLiteral("QLineEdit{ color: %2; font: 75 10pt \"%4\"; background-color: %1; "
                       "border: 1px solid %5; border-radius: 4px; }"
                       "QLineEdit:hover, QLineEdit:pressed{ border: 1px solid %3; }")
            .arg(themeColorSet::css(t.DeviceRightBgColor), themeColorSet::css(t.TextDefaultColor),
                 themeColorSet::css(t.TextCheckedColor), t.TextFont, themeColorSet::css(t.DeviceBorderColor)));
    ui->label_Tip->setStyleSheet(
        QStringLiteral("QLabel#label_Tip{ color: %1;}").arg(themeColorSet::css(t.TextCheckedColor)));
    // The tip label gets the bold font at 20 points.
    bold.setPointSize(20);
    ui->label_Tip->setFont(bold);
    ui->label_Mode->setStyleSheet(
        QStringLiteral("QLabel#label_Mode{ color: %1;}").arg(themeColorSet::css(t.TextCheckedColor)));
    normal.setPointSize(13);
    ui->label_Mode->setFont(normal);
    ui->label_GamePadMode->setStyleSheet(
        QStringLiteral("QLabel#label_GamePadMode{ color: %1;}").arg(themeColorSet::css(t.TextCheckedColor)));
    ui->label_GamePadMode->setFont(normal);
    ui->widget_RightBottom->setStyleSheet(
        QStringLiteral("QWidget#widget_RightBottom{ background-color: %2; border:none; "
                       "border-top: 3px solid %1;}")
            .arg(themeColorSet::css(t.DeviceBorderColor), themeColorSet::css(t.DeviceRightBottomBgColor)));
    normal.setPointSize(12);
    ui->label->setFont(normal);
    // %1 is the border, %2, %4 and %5 the background in each state, %3 the text and %6 the hover
    // and pressed border and pressed text. The right-to-left centring sheet is appended after
    // them.
    ui->pushButton_Reset->setStyleSheet(
        QStringLiteral("QPushButton{ border-radius: 8px; border: 2px solid %1; background-color: %2; "
                       "color: %3; }"
                       "QPushButton:hover{ background-color: %4; border: 2px solid %6; }"
                       "QPushButton:pressed{ color: %6; background-color: %5; border: 2px solid %6; }")
            .arg(themeColorSet::css(t.DeviceBorderColor), themeColorSet::css(t.DeviceRightBgColor),
                 themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.DeviceRightBgColor),
                 themeColorSet::css(t.DeviceRightBgColor), themeColorSet::css(t.TextCheckedColor))
        + RightToLeft::centredIconAndText());
    normal.setPointSize(11);
    ui->pushButton_Reset->setFont(normal);
    // The stored scroll sheet is applied from the event loop after this call has returned.
    QTimer::singleShot(200, this, &DDevicePage::onScrollSheetSet);

    // Tabs always restyle; the picture's tip colours change only when a picture exists.
    m_tabs->updateThemeStyle();
    if (m_picture)
        m_picture->updateTipThemeColors();

    // Every key of the data manager's list gets the theme's travel and quick-trigger colours and
    // fixed red and checked status colours, and has light colour turned back on.
    for (keyboardButCustom *k : dm->getKeyButtonList()) {
        k->setThemeColors(themeColorSet::colour(t.MagneticAxisTravelValueColor), themeColorSet::colour(t.QuickTriggerPressColor),
                          themeColorSet::colour(t.QuickTriggerReleaseColor), themeColorSet::colour(t.QuickTriggerPressAndReleaseColor),
                          themeColorSet::colour(t.QuickTriggerPressAndReleaseBgColor), t.TextFont);
        k->setKeyStatusColors(QColor(220, 40, 45, 255), themeColorSet::colour(t.TextCheckedColor));
        k->setLightColorEnabled(true);
    }

    // All seven bar buttons, including SnapTap, share one colour set derived from the theme.
    const customButtonColorInfo colors = customButtonColorInfo::fromTheme(t);
    for (CustomButton *b : {ui->toolButton_CustomKey, ui->toolButton_TriggerSetting, ui->toolButton_SeniorKey,
                            ui->toolButton_LightConfig, ui->toolButton_Performance, ui->toolButton_MacroDialog,
                            ui->toolButton_SnapTap})
        b->setButtonColors(colors);
}

void DDevicePage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(m_scrollSheet);
}

void DDevicePage::resetTabButtons()
{
    // Restores each bar button's default icon and caption and clears every mark; callers then mark
    // the one they want.
    ui->toolButton_CustomKey->setIconAndText(QStringLiteral(":/images/customMadeDef.png"), QObject::tr("Key Custom"));
    ui->toolButton_TriggerSetting->setIconAndText(QStringLiteral(":/images/triggerSettingDef.png"),
                                                  QObject::tr("Trigger Setting"));
    ui->toolButton_SeniorKey->setIconAndText(QStringLiteral(":/images/SeniorKeyDef.png"), QObject::tr("Senior Keys"));
    ui->toolButton_LightConfig->setIconAndText(QStringLiteral(":/images/ledDef.png"), QObject::tr("Light Setting"));
    ui->toolButton_Performance->setIconAndText(QStringLiteral(":/images/performanceDef.png"), QObject::tr("Performance"));
    ui->toolButton_MacroDialog->setIconAndText(QStringLiteral(":/images/macroDef.png"), QObject::tr("Macro"));
    ui->toolButton_SnapTap->setIconAndText(QStringLiteral(":/images/SnapTapDef.png"), QObject::tr("QMRX"));
    for (CustomButton *b : {ui->toolButton_CustomKey, ui->toolButton_TriggerSetting, ui->toolButton_SeniorKey,
                            ui->toolButton_LightConfig, ui->toolButton_Performance, ui->toolButton_MacroDialog,
                            ui->toolButton_SnapTap})
        b->setSelected(false);
}

// --- tabs, editors, tips, zoom ------------------------------------------------------------------------

bool DDevicePage::isCalibrationGuarded()
{
    // The guard applies only on the trigger page (4) while calibration runs. It keeps that tab
    // marked, shows the wait notice and returns true so the caller stops.
    if (m_currentPageIndex == 4 && DDataManager::instance()->getCalibrationMode()) {
        ui->toolButton_TriggerSetting->setSelected(true);
        showNotice(QObject::tr("Key calibration in progress, please wait a moment"));
        return true;
    }
    return false;
}

void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    // With no keyboard, only a notice is shown. The non-exclusive group has toggled the clicked
    // button's check state, so that state is cleared again.
    if (!m_devices->currentLink()) {
        showNotice(QObject::tr("Device not connected"));
        // The button group toggles the check state; the selection mark is ours.
        if (QAbstractButton *b = m_tabGroup->button(selIndex))
            b->setChecked(false);
        return;
    }
    if (isCalibrationGuarded())
        return;
    // While on the Fn layer (1), leaving Key Custom first switches back to the default layer.
    if (m_currentLayer == 1 && selIndex != 0) {
        ui->toolButton_CustomKey->setSelected(false);
        onDefaultLayerAndFnLayerSwitch(0);
    }
    ui->frame_4->show();
    ui->frame_5->show();
    ui->frame_2->setContentsMargins(9, 0, 0, 0);
    // Leaving the trigger page with an open interface sends the stop-tracking report.
    if (m_currentPageIndex == 4 && selIndex != 4 && m_currentHidInterFace)
        sendReport(DMagneticReports::stopTracking(), "USB serial port [Write Sensitivity-data] Failed ... 11");
    m_lastKeyboardLightType = -1;
    m_currentPageIndex = selIndex;

    // Switching tabs always ends all-keys calibration and clears the calibration point.
    keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame();
    if (keys)
        keys->setAllKeysCalibrationMode(false);
    m_magnetic->clearCalibrationPoint();

    // Pages 1 and 4 put the drag area above the picture; other pages put the picture on top with
    // all keys highlighted. Page 4 first runs the else branch, then overrides it, keeps side
    // lights off and enables dragging.
    if (m_picture && m_dragArea) {
        if (selIndex == 1) {
            m_picture->lower();
            m_dragArea->raise();
            m_dragArea->show();
            m_picture->setLightShowMode(true);
            if (keys)
                keys->setSideLightShowStatus(true);
        } else {
            m_dragArea->lower();
            m_picture->raise();
            m_picture->show();
            m_picture->setLightShowMode(false);
            if (keys) {
                keys->setSideLightShowStatus(false);
                keys->setAllKeysHighlightStatus(true);
            }
        }
        if (selIndex == 4) {
            m_picture->lower();
            m_dragArea->raise();
            m_dragArea->show();
            m_picture->setLightShowMode(true);
            if (keys) {
                keys->setSideLightShowStatus(false);
                keys->setAllKeysHighlightStatus(true);
            }
            m_dragArea->setDragEnabled(true);
        }
    }
    // Only on page 4 do keys show travel, with their light colour off and set to transparent.
    // Other pages just hide the travel.
    for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList()) {
        if (selIndex == 4) {
            k->setTravelShowStatus(true);
            k->setLightColorEnabled(false);
            k->setLightColor(QColor(0, 0, 0, 0));
        } else {
            k->setTravelShowStatus(false);
        }
    }
    // Calibration mode is reset through the trigger page when it is built, and otherwise directly
    // in the data manager.
    if (DTriggerSettingPage *trigger = m_tabs->builtTrigger())
        trigger->resetCalibrationModeStatus();
    else
        DDataManager::instance()->setCalibrationMode(false);
    resetTabButtons();
    // Each case shows its stacked page, loads that tab's data through its accessor, sets the
    // hidden mode label and marks its button. Any other index leaves every tab unmarked after the
    // reset.
    switch (selIndex) {
    case 0:
        ui->stackedWidget->setCurrentWidget(ui->page_CustomKeys);
        customKeysPage()->resetCustomKeysPage(m_currentLayer);
        ui->label_ChangModeTest->setText(QStringLiteral("CustomKeys"));
        ui->toolButton_CustomKey->setSelected(true);
        break;
    case 1:
        ui->stackedWidget->setCurrentWidget(ui->page_LightsConfig);
        lightsConfigPage()->loadKeyboardLightFromProfile();
        ui->label_ChangModeTest->setText(QStringLiteral("LightsConfig"));
        ui->toolButton_LightConfig->setSelected(true);
        break;
    case 2:
        ui->stackedWidget->setCurrentWidget(ui->page_Performance);
        performancePage()->loadProfileConfig();
        ui->label_ChangModeTest->setText(QStringLiteral("Performance"));
        ui->toolButton_Performance->setSelected(true);
        break;
    case 4:
        ui->stackedWidget->setCurrentWidget(ui->page_TriggerSetting);
        triggerSettingPage()->loadInitData();
        ui->label_ChangModeTest->setText(QStringLiteral("TriggerSetting"));
        ui->toolButton_TriggerSetting->setSelected(true);
        break;
    default:
        break;
    }
    // The log reads the mode label, which keeps its previous text when no case matched.
    qDebug() << "Operate changed:" << ui->label_ChangModeTest->text();
}

void DDevicePage::onAutoIntoCustomKeysPage()
{
    // Shows Key Custom without changing m_currentPageIndex and without reloading the page.
    resetTabButtons();
    ui->toolButton_CustomKey->setSelected(true);
    ui->stackedWidget->setCurrentWidget(ui->page_CustomKeys);
}

void DDevicePage::onInteractLightsPointXY(int indexX, int indexY)
{
    m_lightDeal->setInteractLightsPointXY(indexX, indexY);
}

void DDevicePage::onEveryPageBackTip(QString strTip)
{
    showNotice(strTip);
}

void DDevicePage::onCloseMenuWidow()
{
    if (m_popup)
        m_popup->hide();
}

void DDevicePage::onLickActivited(QString str)
{
    Q_UNUSED(str);
    // The argument is ignored; the stored link is opened.
    QDesktopServices::openUrl(QUrl(m_strCompanyLink));
}

void DDevicePage::on_toolButton_MacroDialog_clicked()
{
    // Unlike Senior Keys and SnapTap, this checks only the calibration guard. It sets the
    // custom-keys page's interact-lights hook to false with 3 before asking for the macro page.
    if (isCalibrationGuarded())
        return;
    qDebug() << "Operate changed:" << "MacroDialog";
    customKeysPage()->setInteractLightsHookStatus(false, 3);
    emit sigShowMacroPage();
}

void DDevicePage::on_toolButton_SeniorKey_clicked()
{
    // Senior Keys and SnapTap first require a current keyboard, then pass the calibration guard,
    // and only then emit.
    if (!m_devices->currentLink()) {
        showNotice(QObject::tr("Device not connected"));
        return;
    }
    if (isCalibrationGuarded())
        return;
    qDebug() << "Operate changed:" << "SeniorKeyDialog";
    emit sigShowSeniorKeysPage();
}

void DDevicePage::on_toolButton_SnapTap_clicked()
{
    if (!m_devices->currentLink()) {
        showNotice(QObject::tr("Device not connected"));
        return;
    }
    if (isCalibrationGuarded())
        return;
    qDebug() << "Operate changed:" << "SnapTapDialog";
    emit sigShowSnapTapPage();
}

void DDevicePage::showTabButtonTip(int index)
{
    // QT_TRANSLATE_NOOP only marks these strings for extraction under the QObject context; they
    // are translated when shown through QObject::tr. Their order must match buttons below.
    static const char *const texts[] = {QT_TRANSLATE_NOOP("QObject", "Key Custom"),
                                        QT_TRANSLATE_NOOP("QObject", "Light Setting"),
                                        QT_TRANSLATE_NOOP("QObject", "Macro"),
                                        QT_TRANSLATE_NOOP("QObject", "Performance"),
                                        QT_TRANSLATE_NOOP("QObject", "Trigger Setting"),
                                        QT_TRANSLATE_NOOP("QObject", "Senior Keys")};
    const QList<CustomButton *> buttons = {ui->toolButton_CustomKey, ui->toolButton_LightConfig,
                                           ui->toolButton_MacroDialog, ui->toolButton_Performance,
                                           ui->toolButton_TriggerSetting, ui->toolButton_SeniorKey};
    if (index < 0 || index >= buttons.size())
        return;
    // The old bubble is deleted later, and m_popup points to the new one at once.
    if (m_popup)
        m_popup->deleteLater();
    auto *content = new DToolTipExplain();
    // The bubble has no parent and does not take mouse input; it measures 250 by 70 with its
    // content widget inside.
    auto *bubble = new ArrowWidget(1, nullptr);
    bubble->setTransparentForInput(true);
    bubble->setBubbleSize(250, 70);
    bubble->setArrowStartX(30);
    bubble->setContentWidget(content);
    m_popup = bubble;
    CustomButton *b = buttons.at(index);
    // Above the tab's button and inside the window: in Arabic the tabs stand at
    // the window's right edge, and the bubble opens to the left, mirrored.
    const int arrowX = b->isRightToLeft() ? bubble->mirroredArrowStartX(31) : 31;
    // The arrow points 4 pixels above the middle of the button's top edge, and the bubble is kept
    // inside the window's frame.
    bubble->pointArrowAt(b->mapToGlobal(QPoint(b->width() / 2, -4)), arrowX, window()->frameGeometry());
    content->setText(QObject::tr(texts[index]));
    bubble->show();
}

bool DDevicePage::eventFilter(QObject *watched, QEvent *event)
{
    const QList<QObject *> buttons = {ui->toolButton_CustomKey, ui->toolButton_LightConfig,
                                      ui->toolButton_MacroDialog, ui->toolButton_Performance,
                                      ui->toolButton_TriggerSetting, ui->toolButton_SeniorKey};
    // Objects other than the six tab buttons give -1 and are left alone.
    const int index = buttons.indexOf(watched);
    if (index >= 0) {
        // Entering a button builds a fresh bubble; leaving only hides it.
        if (event->type() == QEvent::Enter)
            showTabButtonTip(index);
        else if (event->type() == QEvent::Leave && m_popup)
            m_popup->hide();
    }
    // The filter never consumes an event; every event goes on to the base class.
    return QWidget::eventFilter(watched, event);
}

void DDevicePage::on_pushButton_MoreBig_clicked()
{
    // The label's one-decimal text is the bound: once it reads "2.0", further presses do nothing.
    // Starting from 1.9, one press gives about 2.0 and shows "2.0", and the next press returns
    // early.
    if (ui->label_Multiple->text() == QLatin1String("2.0"))
        return;
    m_zoomRatio += 0.1f;
    ui->label_Multiple->setText(QString::number(m_zoomRatio, 'f', 1));
    if (m_picture)
        m_picture->setZoomRatio(m_zoomRatio);
}

void DDevicePage::on_pushButton_MoreSmall_clicked()
{
    // Mirrors the zoom-in bound: the step stops once the label reads "1.0".
    if (ui->label_Multiple->text() == QLatin1String("1.0"))
        return;
    m_zoomRatio -= 0.1f;
    ui->label_Multiple->setText(QString::number(m_zoomRatio, 'f', 1));
    if (m_picture)
        m_picture->setZoomRatio(m_zoomRatio);
}

void DDevicePage::on_pushButton_Test_clicked()
{
}

void DDevicePage::on_pushButton_ChangModeTest_clicked()
{
    // Toggles between the light view (drag area on top) and the keyboard view (picture on top).
    // Nothing happens without both widgets.
    if (!m_picture || !m_dragArea)
        return;
    m_isLightTestMode = !m_isLightTestMode;
    if (m_isLightTestMode) {
        m_picture->lower();
        m_dragArea->raise();
        m_dragArea->show();
        m_picture->setLightShowMode(true);
        ui->label_ChangModeTest->setText(QStringLiteral("Light"));
    } else {
        m_dragArea->lower();
        m_picture->raise();
        m_picture->show();
        m_picture->setLightShowMode(false);
        ui->label_ChangModeTest->setText(QStringLiteral("Keyboard"));
    }
}

void DDevicePage::setHidListVisible(bool visible)
{
    ui->frame_left->setVisible(visible);
}
