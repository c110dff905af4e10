#include "DDevicePage.h"
#include "ui_DDevicePage.h"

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

namespace {

const char *const kBuiltinCompanyLink = "https://www.velkan.example";
// Widest a profile name is shown in the drop-down, in pixels.
constexpr int kProfileNameShownWidth = 150;

QString latin1(const char *text, size_t size)
{
    return QString::fromLocal8Bit(text, static_cast<int>(strnlen(text, size)));
}

template <size_t N>
QString fieldText(const char (&text)[N])
{
    return latin1(text, N);
}

QByteArray numText(int n)
{
    return QByteArray::number(n);
}

} // namespace

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDevicePage)
{
    qRegisterMetaType<hidStructInfoAll>("hidStructInfoAll");
    qRegisterMetaType<colorInfoData>("colorInfoData");
    ui->setupUi(this);

    chooseDirectory = [](QWidget *w, const QString &title, const QString &dir) {
        return QFileDialog::getExistingDirectory(w, title, dir,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    chooseOpenFile = [](QWidget *w, const QString &title, const QString &dir, const QString &filter) {
        return QFileDialog::getOpenFileName(w, title, dir, filter);
    };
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
    ui->pushButton_ChangModeTest->hide();
    ui->label_ChangModeTest->hide();

    // Key names and hook codes come from the soft keyboard's layout when first
    // read (key captions, the macro editor), before any capture page exists.
    DDataManager::instance()->setKeyMapsSource([] { DVirtualKeyboardTool::publishKeyMaps(); });

    m_strDesktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    ui->lineEdit_profileName->setValidator(new DProfileNameValidator(ui->lineEdit_profileName));

    ui->label->setText(QObject::tr("Device List"));
    ui->label_Tip->setText(QObject::tr("Device not connected"));
    ui->pushButton_Reset->setText(QObject::tr("Reset"));
    ui->frame_4->setFixedWidth(145);
    ui->frame_5->setFixedWidth(30);

    QSettings defaults(DDataManager::defaultSettingsFilePath(), QSettings::IniFormat);
    defaults.setIniCodec("UTF_8");
    m_strCompanyLink = QString::fromLatin1(kBuiltinCompanyLink);
    if (defaults.contains(QStringLiteral("CompanyLink/ComLink")))
        m_strCompanyLink = defaults.value(QStringLiteral("CompanyLink/ComLink")).toString();
    ui->label_Url->setAlignment(Qt::AlignCenter);
    ui->label_Url->setText(companyLinkHtml(QStringLiteral("255,143,31")));
    if (defaults.contains(QStringLiteral("MainPageCompanyLinkFrame/showStatus"))
        && defaults.value(QStringLiteral("MainPageCompanyLinkFrame/showStatus")).toBool()) {
        ui->frame_Url->show();
        ui->frame_11->setFixedHeight(295);
    } else {
        ui->frame_Url->hide();
        ui->frame_11->setFixedHeight(325);
    }
    connect(ui->label_Url, &QLabel::linkActivated, this, &DDevicePage::onLickActivited);

    ui->label_ElectricityNum->setBatteryLevel(60);
    ui->label_ElectricityNum->setSecondColor(QColor(255, 128, 0));

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(24);

    ui->stackedWidget_3->setCurrentWidget(ui->page_TipShow);

    m_lightDeal = new lightDealMain(nullptr);
    connect(m_lightDeal, &lightDealMain::sigSomeMessageTip_LightDeal, this, &DDevicePage::onEveryPageBackTip);
    m_magnetic = new DMagneticSettings(this);
    m_downloader = new DOnboardDownloader(this);
    connect(m_downloader, &DOnboardDownloader::sigFinished, this, [this](int requester, int result) {
        qDebug() << (result == 1 ? "[Download over] status -> Successful" : "[Download over] status -> Failed");
        if (requester == 0)
            emit sigTheKeyboardDownloadingStatusBack_CustomKeysPage(result);
        else
            emit sigTheKeyboardDownloadingStatusBack_QMRX(result);
    });

    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(false);
    m_tabGroup->addButton(ui->toolButton_CustomKey, 0);
    m_tabGroup->addButton(ui->toolButton_LightConfig, 1);
    m_tabGroup->addButton(ui->toolButton_Performance, 2);
    m_tabGroup->addButton(ui->toolButton_TriggerSetting, 4);
    connect(m_tabGroup, &QButtonGroup::idClicked, this,
            &DDevicePage::onCurIndexChangedMainPage);

    resetTabButtons();
    ui->toolButton_CustomKey->setSelected(true);
    ui->label_Charging->hide();

    m_batteryTimer = new QTimer(this);
    m_batteryTimer->setInterval(50);
    connect(m_batteryTimer, &QTimer::timeout, this, &DDevicePage::onTimerChangingBatteryNum);

    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
            &DDevicePage::onMacroListHaveChangedSendToDevice);
    connect(this, &DDevicePage::sigTheKeyboardDownloadingStatusBack_CustomKeysPage, this,
            &DDevicePage::onTheKeyboardDownloadingStatusBack_CustomKeysPage);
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

    const QList<CustomButton *> tipButtons = {ui->toolButton_CustomKey, ui->toolButton_LightConfig,
                                              ui->toolButton_MacroDialog, ui->toolButton_Performance,
                                              ui->toolButton_TriggerSetting, ui->toolButton_SeniorKey};
    for (CustomButton *b : tipButtons)
        b->installEventFilter(this);

    QTimer::singleShot(200, this, &DDevicePage::onLoadDeviceList);
}

DDevicePage::~DDevicePage()
{
    m_downloader->cancel();
    if (m_waitLoop)
        m_waitLoop->quit();
    const QList<DDeviceKeyboardLink *> links = KeyboardLinkListMap.values();
    KeyboardLinkListMap.clear();
    for (DDeviceKeyboardLink *link : links)
        delete link;
    delete m_lightDeal;
    if (m_popup)
        delete m_popup.data();
    delete ui;
}

QString DDevicePage::companyLinkHtml(const QString &color) const
{
    return QStringLiteral("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span>"
                          "<a href=\"Company|%1|\"><span style=\"font-size:10pt; text-decoration:underline; "
                          "color:%2;\">%1</span>")
        .arg(m_strCompanyLink, 0, QLatin1Char(' '))
        .arg(themeColorSet::css(color), 0, QLatin1Char(' '))
        .arg(QStringLiteral("Microsoft YaHei"), 0, QLatin1Char(' '));
}

// Each tab page is built the first time anything needs it, takes the current
// theme at once (it is translated on construction), and gets what the opening
// of the keyboard gave the others.
DCustomKeysPage *DDevicePage::customKeysPage()
{
    if (m_customKeysPage)
        return m_customKeysPage;
    m_customKeysPage = new DCustomKeysPage(ui->page_CustomKeys);
    ui->page_CustomKeys->layout()->addWidget(m_customKeysPage);
    connect(m_customKeysPage, &DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch, this,
            &DDevicePage::onDefaultLayerAndFnLayerSwitch);
    connect(m_customKeysPage, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(m_customKeysPage, &DCustomKeysPage::sigTheKeyboardIntoDownloading, this,
            &DDevicePage::onTheKeyboardIntoDownloading_DCustomKeysPage);
    connect(m_customKeysPage, &DCustomKeysPage::sigAutoIntoCustomKeysPage, this,
            &DDevicePage::onAutoIntoCustomKeysPage);
    connect(m_customKeysPage, &DCustomKeysPage::sigInteractLightsPointXY, this, &DDevicePage::onInteractLightsPointXY);
    m_customKeysPage->updateThemeStyle();
    m_customKeysPage->show();
    return m_customKeysPage;
}

DLightsConfigPage *DDevicePage::lightsConfigPage()
{
    if (m_lightsConfigPage)
        return m_lightsConfigPage;
    m_lightsConfigPage = new DLightsConfigPage(ui->page_LightsConfig);
    ui->page_LightsConfig->layout()->addWidget(m_lightsConfigPage);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB, this,
            &DDevicePage::onSelectCurrentLightTypeIndex_KB);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side, this,
            &DDevicePage::onSelectCurrentLightTypeIndex_Side);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigLightConfigHaveChanged, this,
            &DDevicePage::onLightConfigHaveChanged);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigCustomLightItemHaveChanged, this,
            &DDevicePage::onCustomLightItemHaveChanged);
    connect(m_lightsConfigPage, &DLightsConfigPage::sigLightConfigHaveChanged_Custom, this,
            &DDevicePage::onLightConfigHaveChanged_Custom);
    m_lightsConfigPage->updateThemeStyle();
    m_lightsConfigPage->show();
    syncLightsConfigPage();
    return m_lightsConfigPage;
}

DPerformancePage *DDevicePage::performancePage()
{
    if (m_performancePage)
        return m_performancePage;
    m_performancePage = new DPerformancePage(ui->page_Performance);
    ui->page_Performance->layout()->addWidget(m_performancePage);
    connect(m_performancePage, &DPerformancePage::sigResetoreCurrentProfile, this,
            &DDevicePage::onResetoreCurrentProfile);
    connect(m_performancePage, &DPerformancePage::sigLightAndKeyboardSleepTime, this,
            &DDevicePage::onLightAndKeyboardSleepTime);
    connect(m_performancePage, &DPerformancePage::sigLockWinKeyAbout, this, &DDevicePage::onLockWinKeyAbout);
    connect(m_performancePage, &DPerformancePage::sigSetCurrentGamePadModeIndex, this,
            &DDevicePage::onSetCurrentGamePadModeIndex);
    connect(m_performancePage, &DPerformancePage::sigSomeMessageTip_PerformancePage, this,
            &DDevicePage::onEveryPageBackTip);
    m_performancePage->updateThemeStyle();
    m_performancePage->show();
    syncPerformancePage();
    return m_performancePage;
}

DTriggerSettingPage *DDevicePage::triggerSettingPage()
{
    if (m_triggerSettingPage)
        return m_triggerSettingPage;
    m_triggerSettingPage = new DTriggerSettingPage(ui->page_TriggerSetting);
    ui->page_TriggerSetting->layout()->addWidget(m_triggerSettingPage);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigMagnetsKeysApplyConfig, this,
            &DDevicePage::onMagnetsKeysApplyConfig);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigMagnetsKeyboardDefaultSensitivity, this,
            &DDevicePage::onMagnetsKeyboardDefaultSensitivity);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigKeyAntiShakeCurrentNum, this,
            &DDevicePage::onKeyAntiShakeCurrentNum);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum, this,
            &DDevicePage::onKeyRateOfReturnCurrentNum);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigCalibrationMode, this, &DDevicePage::onCalibrationMode);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigKeyCalibrationStartRuning, this,
            &DDevicePage::onKeyCalibrationStartRuning);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigAllKeysCalibrationMode, this,
            &DDevicePage::onAllKeysCalibrationMode);
    connect(m_triggerSettingPage, &DTriggerSettingPage::sigIntensityTrackingListenStatus, this,
            &DDevicePage::onIntensityTrackingListenStatus);
    m_triggerSettingPage->updateThemeStyle();
    m_triggerSettingPage->show();
    return m_triggerSettingPage;
}

bool DDevicePage::hasTabPage(int pageIndex) const
{
    switch (pageIndex) {
    case 0: return m_customKeysPage;
    case 1: return m_lightsConfigPage;
    case 2: return m_performancePage;
    case 4: return m_triggerSettingPage;
    default: return false;
    }
}

// What an opening gives the lighting page; a page built later gets it on creation.
void DDevicePage::syncLightsConfigPage()
{
    if (!m_lightsConfigPage || m_xmlProfilePath.isEmpty())
        return;
    m_lightsConfigPage->setProfileIndex(m_currentProfileIndex);
    m_lightsConfigPage->setProfilePath(m_xmlProfilePath.constData());
    m_lightsConfigPage->setMainHidInterFace(m_currentHidInterFace);
    if (m_currentKeyboardLink)
        m_lightsConfigPage->setLightCapabilityInfo(lightCapabilityInfo::fromHalves(
            m_currentKeyboardLink->getKeyboardLightCapabilityInfo(),
            m_currentKeyboardLink->getSideLightCapabilityInfo()));
}

void DDevicePage::syncPerformancePage()
{
    if (!m_performancePage || m_xmlProfilePath.isEmpty())
        return;
    m_performancePage->setProfileIndex(m_currentProfileIndex);
    m_performancePage->setProfilePath(m_xmlProfilePath.constData());
    m_performancePage->updateGamePadModeShow();
}

// --- small helpers ------------------------------------------------------------------------------

void DDevicePage::showNotice(const QString &text)
{
    m_notice->showNotice(text, getNoticePoint());
    // A long translation would run under the zoom buttons beside it: it
    // stands before them instead (after them in a right-to-left layout).
    QRect zoom;
    for (QWidget *w : {static_cast<QWidget *>(ui->pushButton_MoreSmall), static_cast<QWidget *>(ui->pushButton_MoreBig),
                       static_cast<QWidget *>(ui->label_Multiple)})
        if (w->isVisible())
            zoom |= QRect(w->mapTo(this, QPoint(0, 0)), w->size());
    QRect at = m_notice->geometry();
    if (zoom.isEmpty() || !at.intersects(zoom))
        return;
    constexpr int kGap = 8;
    if (layoutDirection() == Qt::RightToLeft)
        at.moveLeft(qMin(zoom.right() + 1 + kGap, width() - at.width()));
    else
        at.moveRight(qMax(zoom.left() - 1 - kGap, at.width() - 1));
    m_notice->move(at.topLeft());
}

QString DDevicePage::noticeText() const
{
    return m_notice->text();
}

QPoint DDevicePage::getNoticePoint() const
{
    return QPoint(width() / 2, ui->frame_Right->height() - ui->widget_RightBottom->height() - 60);
}

bool DDevicePage::waitFor(const std::function<bool()> &done, int ms)
{
    if (done())
        return true;
    QEventLoop loop;
    QEventLoop *outer = m_waitLoop;
    m_waitLoop = &loop;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, &loop, [&loop, &done] {
        if (done())
            loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A slot that sets a flag wakes the loop at once through wakeWait().
    connect(this, &DDevicePage::destroyed, &loop, &QEventLoop::quit);
    const std::function<bool()> *outerDone = m_waitDone;
    m_waitDone = &done;
    poll.start();
    deadline.start(ms);
    loop.exec();
    m_waitLoop = outer;
    m_waitDone = outerDone;
    return done();
}

void DDevicePage::wakeWait()
{
    if (m_waitLoop && m_waitDone && (*m_waitDone)())
        m_waitLoop->quit();
}

DDevicePage::DeviceTarget DDevicePage::currentTarget() const
{
    DeviceTarget t;
    // While a keyboard is being opened, nothing is settled enough to act on.
    if (m_deviceOpening || !m_currentKeyboardLink)
        return t;
    t.link = m_currentKeyboardLink;
    t.hidPath = QString::fromLatin1(m_currentKeyboardLink->getHidStructInfo().hidPath);
    t.serial = m_currentKeyboardLink->getSN();
    t.profilePath = m_xmlProfilePath;
    t.profileIndex = m_currentProfileIndex;
    t.layer = m_currentLayer;
    return t;
}

bool DDevicePage::sameKeyboard(const DeviceTarget &t) const
{
    // A link taken out of the map has gone with its keyboard, even before it is deleted.
    return t.link && t.link == m_currentKeyboardLink && !m_deviceOpening
        && KeyboardLinkListMap.value(t.hidPath) == t.link.data() && t.link->getSN() == t.serial;
}

bool DDevicePage::isCurrent(const DeviceTarget &t) const
{
    return sameKeyboard(t) && t.profilePath == m_xmlProfilePath && t.profileIndex == m_currentProfileIndex
        && t.layer == m_currentLayer;
}

int DDevicePage::sendReport(const QByteArray &report, const char *failText)
{
    if (!m_currentHidInterFace) {
        qDebug() << failText;
        return -1;
    }
    QByteArray r = report.left(64);
    if (r.size() < 64)
        r.append(QByteArray(64 - r.size(), '\0'));
    const int rc = m_currentHidInterFace->pushCmdData(reinterpret_cast<const unsigned char *>(r.constData()));
    if (rc < 0)
        qDebug() << failText;
    return rc;
}

keyboardButCustom *DDevicePage::keyButtonAt(int row, int column) const
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return nullptr;
    return m_keyButtonGrid[row][column];
}

QList<DProfileStore::Key> DDevicePage::layoutKeys() const
{
    QList<DProfileStore::Key> out;
    for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList())
        out.append(DProfileStore::Key{k->getKeyDec(), k->getIndexX(), k->getIndexY()});
    return out;
}

DProfileStore::Defaults DDevicePage::profileDefaults() const
{
    DProfileStore::Defaults d;
    d.layoutCode = m_hidStructInfo.layoutCode;
    d.likeName = fieldText(m_hidStructInfo.likeName);
    d.lightSynchronize = DDataManager::instance()->isLightSynchronize();
    return d;
}

QByteArray DDevicePage::triggerDataPath() const
{
    char buffer[DDataManager::PathBufferSize] = {};
    DDataManager::instance()->getXmlAxisTriggerDataPath(buffer);
    return QByteArray(buffer);
}

QString DDevicePage::layerFilePath(int layer) const
{
    return m_strDeviceFolder + (layer != 0 ? QStringLiteral("/appProfile_FN.xml") : QStringLiteral("/appProfile_Default.xml"));
}

void DDevicePage::toastForResult(DProfileStore::Result result, const QString &ok, const QString &failed)
{
    showNotice(result == DProfileStore::Result::Ok ? ok : failed);
}

// --- theme and language -----------------------------------------------------------------------------

QString DDevicePage::moveTipText() const
{
    return DMagneticSettings::calibrationProgressText(m_magnetic->calibrationType());
}

void DDevicePage::applyGamePadLabel(int mode)
{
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
    ui->retranslateUi(this);
    const themeColorSet theme = DDataManager::instance()->getThemeColorSet();
    ui->label_Url->setText(companyLinkHtml(theme.TextCheckedColor));
    ui->label_Url->setAlignment(Qt::AlignCenter);
    ui->label->setText(QObject::tr("Device List"));
    ui->label_Tip->setText(QObject::tr("Device not connected"));
    ui->pushButton_Reset->setText(QObject::tr("Reset"));
    ui->widget_MoveTip->setMaximumWidth(750);
    ui->widget_MoveTip->setText(moveTipText());
    if (m_currentKeyboardLink) {
        if (m_customKeysPage)
            m_customKeysPage->updateLanguage();
        if (m_lightsConfigPage)
            m_lightsConfigPage->retranslatePage();
        if (m_performancePage)
            m_performancePage->retranslatePage();
        if (m_triggerSettingPage)
            m_triggerSettingPage->retranslatePage();
    }
    applyGamePadLabel(DDataManager::instance()->getGamePadMode());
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
    QFont bold = dm->getFont(0);
    QFont normal = dm->getFont(1);
    const themeColorSet t = dm->getThemeColorSet();

    ui->label_Url->setText(companyLinkHtml(t.TextCheckedColor));
    ui->label_Url->setAlignment(Qt::AlignCenter);

    const QColor allBg = themeColorSet::colour(t.AllBgColor, 200);
    m_notice->setBackgroundColor(allBg);
    m_notice->setTextColor(themeColorSet::colour(t.TextCheckedColor));
    QFont noticeFont(t.TextFont);
    noticeFont.setPixelSize(24);
    m_notice->setTextFont(noticeFont);

    if (m_dragArea) {
        const QColor c = themeColorSet::colour(t.TextCheckedColor);
        m_dragArea->setDragAreaColor(c.red(), c.green(), c.blue());
    }

    ui->widget_MoveTip->setTextFont(QStringLiteral("Microsoft Yahei"), 12);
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
    for (DDeviceListItem *card : m_deviceListItemMap)
        card->updateThemeStyle();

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
    ui->pushButton_Reset->setStyleSheet(
        QStringLiteral("QPushButton{ border-radius: 8px; border: 2px solid %1; background-color: %2; "
                       "color: %3; }"
                       "QPushButton:hover{ background-color: %4; border: 2px solid %6; }"
                       "QPushButton:pressed{ color: %6; background-color: %5; border: 2px solid %6; }")
            .arg(themeColorSet::css(t.DeviceBorderColor), themeColorSet::css(t.DeviceRightBgColor),
                 themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.DeviceRightBgColor),
                 themeColorSet::css(t.DeviceRightBgColor), themeColorSet::css(t.TextCheckedColor)));
    normal.setPointSize(11);
    ui->pushButton_Reset->setFont(normal);
    QTimer::singleShot(200, this, &DDevicePage::onScrollSheetSet);

    // Pages not built yet take the theme when they are.
    if (m_performancePage)
        m_performancePage->updateThemeStyle();
    if (m_lightsConfigPage)
        m_lightsConfigPage->updateThemeStyle();
    if (m_customKeysPage)
        m_customKeysPage->updateThemeStyle();
    if (m_triggerSettingPage)
        m_triggerSettingPage->updateThemeStyle();
    if (m_picture)
        m_picture->updateTipThemeColors();

    for (keyboardButCustom *k : dm->getKeyButtonList()) {
        k->setThemeColors(themeColorSet::colour(t.MagneticAxisTravelValueColor), themeColorSet::colour(t.QuickTriggerPressColor),
                          themeColorSet::colour(t.QuickTriggerReleaseColor), themeColorSet::colour(t.QuickTriggerPressAndReleaseColor),
                          themeColorSet::colour(t.QuickTriggerPressAndReleaseBgColor), t.TextFont);
        k->setKeyStatusColors(QColor(220, 40, 45, 255), themeColorSet::colour(t.TextCheckedColor));
        k->setLightColorEnabled(true);
    }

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
    if (m_currentPageIndex == 4 && DDataManager::instance()->getCalibrationMode()) {
        ui->toolButton_TriggerSetting->setSelected(true);
        showNotice(QObject::tr("Key calibration in progress, please wait a moment"));
        return true;
    }
    return false;
}

void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    if (!m_currentKeyboardLink) {
        showNotice(QObject::tr("Device not connected"));
        // The button group toggles the check state; the selection mark is ours.
        if (QAbstractButton *b = m_tabGroup->button(selIndex))
            b->setChecked(false);
        return;
    }
    if (isCalibrationGuarded())
        return;
    if (m_currentLayer == 1 && selIndex != 0) {
        ui->toolButton_CustomKey->setSelected(false);
        onDefaultLayerAndFnLayerSwitch(0);
    }
    ui->frame_4->show();
    ui->frame_5->show();
    ui->frame_2->setContentsMargins(9, 0, 0, 0);
    if (m_currentPageIndex == 4 && selIndex != 4 && m_currentHidInterFace)
        sendReport(DMagneticReports::stopTracking(), "USB serial port [Write Sensitivity-data] Failed ... 11");
    m_lastKeyboardLightType = -1;
    m_currentPageIndex = selIndex;

    keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame();
    if (keys)
        keys->setAllKeysCalibrationMode(false);
    m_magnetic->clearCalibrationPoint();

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
    for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList()) {
        if (selIndex == 4) {
            k->setTravelShowStatus(true);
            k->setLightColorEnabled(false);
            k->setLightColor(QColor(0, 0, 0, 0));
        } else {
            k->setTravelShowStatus(false);
        }
    }
    if (m_triggerSettingPage)
        m_triggerSettingPage->resetCalibrationModeStatus();
    else
        DDataManager::instance()->setCalibrationMode(false);
    resetTabButtons();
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
    qDebug() << "Operate changed:" << ui->label_ChangModeTest->text();
}

void DDevicePage::onAutoIntoCustomKeysPage()
{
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
    QDesktopServices::openUrl(QUrl(m_strCompanyLink));
}

void DDevicePage::on_toolButton_MacroDialog_clicked()
{
    if (isCalibrationGuarded())
        return;
    qDebug() << "Operate changed:" << "MacroDialog";
    customKeysPage()->setInteractLightsHookStatus(false, 3);
    emit sigShowMacroPage();
}

void DDevicePage::on_toolButton_SeniorKey_clicked()
{
    if (!m_currentKeyboardLink) {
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
    if (!m_currentKeyboardLink) {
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
    if (m_popup)
        m_popup->deleteLater();
    auto *content = new DToolTipExplain();
    auto *bubble = new ArrowWidget(1, nullptr);
    bubble->setBubbleSize(250, 70);
    bubble->setArrowStartX(30);
    bubble->setContentWidget(content);
    m_popup = bubble;
    CustomButton *b = buttons.at(index);
    const QPoint p = b->mapToGlobal(QPoint(b->width() / 2, b->height())) - QPoint(38, b->height() + 74);
    bubble->move(p);
    content->setText(QObject::tr(texts[index]));
    bubble->show();
}

bool DDevicePage::eventFilter(QObject *watched, QEvent *event)
{
    const QList<QObject *> buttons = {ui->toolButton_CustomKey, ui->toolButton_LightConfig,
                                      ui->toolButton_MacroDialog, ui->toolButton_Performance,
                                      ui->toolButton_TriggerSetting, ui->toolButton_SeniorKey};
    const int index = buttons.indexOf(watched);
    if (index >= 0) {
        if (event->type() == QEvent::Enter)
            showTabButtonTip(index);
        else if (event->type() == QEvent::Leave && m_popup)
            m_popup->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void DDevicePage::on_pushButton_MoreBig_clicked()
{
    if (ui->label_Multiple->text() == QLatin1String("2.0"))
        return;
    m_zoomRatio += 0.1f;
    ui->label_Multiple->setText(QString::number(m_zoomRatio, 'f', 1));
    if (m_picture)
        m_picture->setZoomRatio(m_zoomRatio);
}

void DDevicePage::on_pushButton_MoreSmall_clicked()
{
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
        cancelRestartWait();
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
    if (!m_restartWait.serial.isEmpty()) {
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
        qDebug() << "The restarted keyboard is back:" << m_restartWait.serial;
        cancelRestartWait();
        if (!m_deviceOpening)
            onHidItemMouseClicked(rec);
    } else if (rec.isDongle == 0 && (!m_currentDeviceListItem || !m_currentKeyboardLink) && !m_deviceOpening
               && m_restartWait.serial.isEmpty()) {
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
            && m_dongleStatusMap.value(strCurrentHidPath, 0) == 0 && m_restartWait.serial.isEmpty()) {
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

// --- magnetic read-back ---------------------------------------------------------------------------------------

void DDevicePage::sendMagneticQuery(Readback &rb, int key)
{
    const ReadbackKey &k = rb.keys.at(key);
    rb.link->setMagneticAxisQueryKey(k.keyDec, k.row, k.column);
    rb.pending.append(PendingQuery{key, rb.clock.elapsed()});
    m_readbackAsked = ++rb.asked;
    m_oneKeyDataArrived = false;
    // To the read-back's own keyboard, whichever is open by now.
    MainHidInterFace *hid = rb.link->getMainHidInterFace();
    QByteArray r = DMagneticReports::queryKeySensitivity(k.row, k.column).left(64);
    r.append(QByteArray(64 - r.size(), '\0'));
    if (!hid || hid->pushCmdData(reinterpret_cast<const unsigned char *>(r.constData())) < 0)
        qDebug() << "USB serial port [Write Sensitivity-data] Failed ... 5";
}

bool DDevicePage::readBackMagneticData(QVector<ReadbackKey> *result)
{
    result->clear();
    if (!m_currentKeyboardLink)
        return false;
    // One read-back per keyboard at a time; another keyboard's may run inside this one's waits.
    for (const Readback *running : qAsConst(m_readbacks))
        if (running->link == m_currentKeyboardLink)
            return false;
    Readback rb;
    rb.link = m_currentKeyboardLink;
    for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList()) {
        if (k->getKeyDec() == 0)
            continue;
        ReadbackKey rk;
        rk.keyDec = k->getKeyDec();
        rk.row = k->getIndexX();
        rk.column = k->getIndexY();
        rb.keys.append(rk);
    }
    m_readbacks.append(&rb);
    m_readbackAsked = m_readbackAnswered = m_readbackStray = 0;
    rb.clock.start();
    m_oneKeyDataArrived = true;
    rb.link->setMagneticAxisCollecting(true);
    // The read-back's keyboard is no longer the open one (another was opened,
    // or it went): stop asking.
    auto left = [this, &rb] { return !rb.link || rb.link != m_currentKeyboardLink; };
    int silent = 0;
    bool complete = true;
    for (int i = 0; i < rb.keys.size(); ++i) {
        if (left() || currentDeviceGone()) {
            complete = false;
            break;
        }
        sendMagneticQuery(rb, i);
        auto answered = [&rb, &left, i] { return left() || rb.keys.at(i).answered; };
        if (!waitFor(answered, kKeyAnswerWaitMs) && !left()) {
            // No answer in time: ask once more; a late answer to the first
            // query counts for this key too (answers come in query order).
            sendMagneticQuery(rb, i);
            if (!waitFor(answered, kKeyAnswerWaitMs) && !left()) {
                // Give up on this key: let answers still on their way land
                // here, then forget its queries so none is taken by the next key.
                waitFor(answered, kKeyAnswerWaitMs);
                rb.pending.clear();
            }
        }
        if (left()) {
            complete = false;
            break;
        }
        if (rb.keys.at(i).answered) {
            silent = 0;
        } else if (++silent >= kSilentKeysLimit) {
            qDebug() << "Magnetic read-back stopped: the keyboard does not answer";
            complete = false;
            break;
        }
    }
    m_readbacks.removeOne(&rb);
    m_readbackMs = rb.clock.elapsed();
    if (rb.link)
        rb.link->setMagneticAxisCollecting(false);
    m_oneKeyDataArrived = false;
    *result = rb.keys;
    return complete;
}

void DDevicePage::onQueryMagneticAxisOneKeyDataBack()
{
    m_oneKeyDataArrived = true;
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    Readback *rb = nullptr;
    for (Readback *running : qAsConst(m_readbacks))
        if (link && running->link == link)
            rb = running;
    if (!rb)
        return;
    const QList<magneticAxisKeyInfo> list = link->getMagneticAxisDataList();
    if (list.isEmpty())
        return;
    // The answer carries no key: answers come in query order, so it belongs
    // to the oldest query still open. With none open it is a stray: dropped.
    if (rb->pending.isEmpty()) {
        m_readbackStray = ++rb->stray;
        qDebug() << "Magnetic answer without a query dropped";
        return;
    }
    const PendingQuery q = rb->pending.takeFirst();
    ReadbackKey &k = rb->keys[q.key];
    if (k.answered)
        return;
    const magneticAxisKeyInfo &m = list.last();
    k.answered = true;
    m_readbackAnswered = ++rb->answered;
    k.data.keyCode = k.keyDec;
    k.data.row = k.row;
    k.data.column = k.column;
    k.data.mode = m.mode;
    k.data.press = m.press;
    k.data.release = m.release;
    k.data.quickPress = m.quickPressCopy;
    k.data.quickRelease = m.quickRelease;
    wakeWait();
}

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
    QPointer<DDeviceKeyboardLink> link(m_currentKeyboardLink);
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
    auto tellUnsavable = [this](const QString &folder) {
        QString text;
        if (DProfileStore::unsavableNotice(folder, &text)) {
            qWarning().noquote() << text;
            showNotice(text);
        }
    };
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
    if (!DProfileStore::canWriteIn(m_strDeviceFolder))
        tellUnsavable(m_strDeviceFolder);

    const bool magnetic = dm->isMagneticKeyboard();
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
        if (DProfileStore::createLayerFile(path, i, defaults)) {
            m_currentProfileIndex = 1;
            m_xmlProfilePath = path;
        }
    }

    qDebug() << "openTheUsingDevice  Step6, SnapTap";
    if (magnetic && dm->isSnapTapSupport()) {
        const QByteArray snapPath = (m_strSerialFolder + QStringLiteral("/SnapTapConfig.xml")).toLocal8Bit();
        if (!QFileInfo::exists(QString::fromLocal8Bit(snapPath)))
            CVelkanXML_SnapTap_CreateXMLFile(snapPath.constData());
        dm->setXmlSnapTapPath(snapPath.constData());
    }
    qDebug() << "openTheUsingDevice  Step6, XML Init End...";
    m_xmlProfilePath = (m_strDeviceFolder + QStringLiteral("/appProfile_Default.xml")).toLocal8Bit();

    qDebug() << "openTheUsingDevice  Step6, Update data Start...";
    loadCurrentProfile();
    qDebug() << "openTheUsingDevice  Step6, Update data End...";

    if (magnetic) {
        const QByteArray triggerPath = (m_strSerialFolder + QStringLiteral("/MagneticAxisTriggerData.xml")).toLocal8Bit();
        DProfileStore::createTriggerFile(triggerPath, m_xmlProfilePath, m_currentProfileIndex,
                                         DProfileStore::defaultTriggerList(layoutKeys(), dm->getMaxJourneyNum()));
        dm->setXmlAxisTriggerDataPath(triggerPath.constData());
    }

    if (link && !link->isLightConfigSaved()) {
        qDebug() << "openTheUsingDevice  Step6D  001";
        link->saveLightConfigToProfile(0);
        if (!link->getSideLightCapabilityInfo().modeList.isEmpty())
            link->saveLightConfigToProfile(1);
        link->setLightConfigSaved(true);
        qDebug() << "openTheUsingDevice  Step6D  005";
    }
    if (link && dm->getHidDeviceType() == 3)
        link->checkSleepTime();
}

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
    if (m_currentKeyboardLink) {
        m_currentKeyboardLink->setCurrentProfileIndex(m_currentProfileIndex);
        m_currentKeyboardLink->setXmlProfilePath(m_xmlProfilePath.constData());
    }
    dm->setCurrentProfileIndex(m_currentProfileIndex);
    dm->setXmlProfilePath(m_xmlProfilePath.constData());
    const QByteArray p = numText(m_currentProfileIndex);
    m_keyboardLightTypeInUse = CVelkanXML_SelectProFileMouseLightTypeUsingIndex(m_xmlProfilePath.constData(), p.constData(), 0);
    m_sideLightTypeInUse = CVelkanXML_SelectProFileMouseLightTypeUsingIndex(m_xmlProfilePath.constData(), p.constData(), 1);
    m_lightRunningStatus = CVelkanXML_SelectProFileLightTypeRuningStatus(m_xmlProfilePath.constData(), p.constData());
    m_lightSynchronizeStatus = CVelkanXML_SelectProFileLightSynchronizeStatus(m_xmlProfilePath.constData(), p.constData());
    customKeysPage()->setCurrentProfileIndex(m_currentProfileIndex);
    customKeysPage()->setXmlProfilePath(m_xmlProfilePath.constData());
    syncLightsConfigPage();
    syncPerformancePage();
    m_lightDeal->setHidInterFace(m_currentHidInterFace);
    updateProfileList();
    markHeavyPressKeys();
}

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
        const QSignalBlocker block(ui->comboBox_profileList);
        ui->comboBox_profileList->clear();
        // Long names are shown cut short, whole in their tool tip, so that the
        // drop-down keeps its place in the window.
        const QFontMetrics fm(ui->comboBox_profileList->font());
        for (const DProfileStore::Node &n : nodes) {
            ui->comboBox_profileList->addItem(fm.elidedText(n.name, Qt::ElideRight, kProfileNameShownWidth), n.number);
            ui->comboBox_profileList->setItemData(ui->comboBox_profileList->count() - 1, n.name, Qt::ToolTipRole);
            if (n.number == m_currentProfileIndex)
                currentName = n.name;
        }
        const int index = ui->comboBox_profileList->findData(m_currentProfileIndex);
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
    if (set < 0) {
        // Without a set in use there is nothing to rewrite, and no other set may be touched.
        qDebug() << "Custom light: no set in use, nothing stored";
        return;
    }
    const QByteArray c = numText(set);
    const QByteArray p = numText(m_currentProfileIndex);
    if (!CVelkanXML_ClearProFileCustomLightNode(m_xmlProfilePath.constData(), p.constData(), c.constData()))
        return;
    std::list<customLightDataInfo> colours;
    for (int r = 0; r < kRows; ++r) {
        for (int col = 0; col < kColumns; ++col) {
            keyboardButCustom *cap = m_lightDeal->keyButton(r, col);
            if (!cap)
                continue;
            const QColor color = cap->getCustomLightColor();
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

void DDevicePage::AxisTriggerDataUpdate()
{
    if (!m_currentKeyboardLink)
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
    if (m_popup)
        m_popup->deleteLater();
    auto *bubble = new ArrowWidget(1, this);
    bubble->setBubbleSize(167, 180);
    bubble->setArrowStartX(120);
    bubble->setContentWidget(menu);
    m_popup = bubble;
    const QPushButton *b = ui->pushButton_ProfileOperate;
    bubble->move(b->mapToGlobal(QPoint(b->width() / 2, b->height() - 6)) - QPoint(127, 200));
    bubble->setPopupMenu(ui->pushButton_ProfileOperate);
    bubble->show();
}

void DDevicePage::onProfileCreate()
{
    if (m_xmlProfilePath.isEmpty())
        return;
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
    const int page = m_currentPageIndex;
    const int n = ui->comboBox_profileList->currentData().toInt();
    qDebug() << "Start profileList_currentIndexChanged index:" << n;
    m_currentProfileIndex = n;
    CVelkanXML_ModifyXMLFileProfileIndex(m_xmlProfilePath.constData(), n);
    loadCurrentProfile();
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
    if (pageIndex == m_currentLayer)
        return;
    m_currentLayer = pageIndex;
    qDebug() << "Operate changed Start [CustomKeys->DefaultLayerAndFnLayerSwitch] 0Default 1Fn:" << pageIndex;
    loadCurrentProfile();
    if (m_currentKeyboardLink) {
        for (const QPair<int, int> &pos : m_currentKeyboardLink->getKeyPositionList())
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
    DProfileStore::restoreProfile(m_xmlProfilePath, m_currentProfileIndex, m_currentLayer == 1 ? 1 : 0,
                                  profileDefaults());
    loadCurrentProfile();
    const int rc = sendReport(QByteArray(reinterpret_cast<const char *>(DDeviceHidCmdSend::buildReset().data()), 64),
                              "USB serial port [Write Reset-data] Failed ...");
    // The profile is restored either way; the keyboard only when it took the report.
    showNotice(rc < 0 ? QObject::tr("Operate failed") : QObject::tr("Operate successful"));
    if (m_currentKeyboardLink)
        m_currentKeyboardLink->checkSleepTime();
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
    QScopedValueRollback<bool> running(m_resetRunning, true);
    stopLightDeal();
    qDebug() << "Reset the current hid [Start]";
    DDataManager *dm = DDataManager::instance();
    const bool magnetic = dm->isMagneticKeyboard();
    if (magnetic)
        onMagnetsKeyboardDefaultSensitivity();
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

// --- settings to commands ------------------------------------------------------------------------------------------

namespace {
bool isInteractiveMode(int ledType)
{
    return ledType == 6 || ledType == 7 || ledType == 8 || ledType == 11 || ledType == 12 || ledType == 16;
}
} // namespace

void DDevicePage::onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu)
{
    keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame();
    if (m_lastKeyboardLightType == 10 && lightIndex != 10 && m_picture)
        m_picture->selectKeysInDragArea(0, 0, 0, 0);
    customKeysPage()->setInteractLightsHookStatus(isInteractiveMode(colorInfoDataStu.ledType), colorInfoDataStu.ledType);
    const bool custom = lightIndex == 10;
    if (m_dragArea)
        m_dragArea->setDragEnabled(custom);
    if (keys)
        keys->setAllKeysHighlightStatus(custom);
    m_lastKeyboardLightType = lightIndex;
    m_lightDeal->setKeyboardColorInfoData(colorInfoDataStu);
    m_lightDeal->setLightSynchronizeStatus(colorInfoDataStu.ledType == 10 || colorInfoDataStu.ledType == 100);
}

void DDevicePage::onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu)
{
    Q_UNUSED(lightIndex);
    m_lightDeal->setSideColorInfoData(colorInfoDataStu);
}

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu)
{
    // A mode the keyboard reports is a new mode for the engine too: light sync
    // must follow it, or the host would go on driving a keyboard that runs its
    // own effect again.
    if (lightConfigChangedFrom == -1 && colorInfoDataStu.hidType == 0) {
        m_lightDeal->setKeyboardColorInfoData(colorInfoDataStu);
        m_lightDeal->setLightSynchronizeStatus(colorInfoDataStu.ledType == 10 || colorInfoDataStu.ledType == 100);
        return;
    }
    if (colorInfoDataStu.hidType == 0)
        m_lightDeal->keyboardColorInfoDataHaveChanged(colorInfoDataStu);
    else if (colorInfoDataStu.hidType == 1)
        m_lightDeal->sideColorInfoDataHaveChanged(colorInfoDataStu);
}

void DDevicePage::onLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfoDataStu)
{
    Q_UNUSED(lightConfigChangedFrom);
    const QColor color(colorInfoDataStu.colorR1, colorInfoDataStu.colorG1, colorInfoDataStu.colorB1, 255);
    if (m_picture) {
        for (keyboardButCustom *k : m_picture->getDragSelectedKeys()) {
            k->setLightColor(color);
            k->setCustomLightColor(color);
        }
    }
    m_lightDeal->updateCustomKeyColors(1, m_customLightFlagIndex);
    saveCustomLightData();
    lightsConfigPage()->resendCustomLightColors();
}

void DDevicePage::onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName)
{
    Q_UNUSED(strCustomLightName);
    const QColor black(0, 0, 0, 255);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (keyboardButCustom *k = m_lightDeal->keyButton(r, c)) {
                k->setLightColor(black);
                k->setCustomLightColor(black);
            }
    std::list<customLightDataInfo> list;
    CVelkanXML_ProFileCustomLightInfoSelectAll(m_xmlProfilePath.constData(), numText(m_currentProfileIndex).constData(),
                                               strCustomLightIndex.toUtf8().constData(), &list);
    for (const customLightDataInfo &info : list) {
        if (keyboardButCustom *k = m_lightDeal->keyButton(info.indexX, info.indexY)) {
            const QColor color(info.colorR, info.colorG, info.colorB, 255);
            k->setLightColor(color);
            k->setCustomLightColor(color);
        }
    }
    m_customLightFlagIndex = flagIndex;
    m_lightDeal->updateCustomKeyColors(0, flagIndex);
}

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    lightsConfigPage()->updateLightTypeFromDevice(hidType, ledType);
    keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame();
    if (hidType == 0) {
        if (m_currentPageIndex != 4) {
            if (m_picture)
                m_picture->selectKeysInDragArea(0, 0, 0, 0);
            if (m_dragArea)
                m_dragArea->setDragEnabled(false);
            if (keys)
                keys->setAllKeysHighlightStatus(false);
        }
        customKeysPage()->setInteractLightsHookStatus(isInteractiveMode(ledType), ledType);
    }
    if (m_currentPageIndex == 0 && keys)
        keys->setAllKeysHighlightStatus(true);
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    if (m_currentPageIndex != 4) {
        if (m_picture)
            m_picture->selectKeysInDragArea(0, 0, 0, 0);
        if (m_dragArea)
            m_dragArea->setDragEnabled(true);
        if (keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame())
            keys->setAllKeysHighlightStatus(true);
    }
    lightsConfigPage()->updateCustomLightFromDevice(hidType, ledType, usingCustomIndex);
}

void DDevicePage::onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus)
{
    const DPerformanceSettings::SleepCheck check =
        DPerformanceSettings::checkSleepTimes(lightSleepTime, keyboardSleepTime);
    if (check != DPerformanceSettings::SleepCheck::Ok) {
        showNotice(DPerformanceSettings::sleepCheckText(check));
        return;
    }
    // The wait below runs the event loop: a second submit must not nest a
    // second wait on the same confirmation.
    if (!m_performanceSettings.beginSleepSubmit()) {
        qDebug() << "Sleep time submit ignored: the previous one still waits for the keyboard";
        return;
    }
    // The wait lets the user open another keyboard, and the keyboard may go:
    // the times belong to the keyboard and profile they were sent for.
    const DeviceTarget target = currentTarget();
    m_sleepSetAcknowledged = false;
    m_sleepAckLink = target.link;
    const hidReportData report = DDeviceHidCmdSend::buildSleepTime(lightSleepTime, keyboardSleepTime, prohibitSleepStatus);
    const int rc = target.link ? sendReport(QByteArray(reinterpret_cast<const char *>(report.data()), 64),
                                            "USB serial port [Write SleepTime-data] Failed ...")
                               : -1;
    // A report the worker refused will never be confirmed: no point waiting.
    if (rc >= 0)
        waitFor([this] { return m_sleepSetAcknowledged; }, kSleepAckWaitMs);
    m_sleepAckLink = nullptr;
    m_performanceSettings.endSleepSubmit();
    const bool acknowledged = rc >= 0 && m_sleepSetAcknowledged;
    if (acknowledged) {
        // The keyboard holds the times now: its own profile records them.
        CVelkanXML_SetProFileIntoSleepTimeInfo(target.profilePath.constData(),
                                               numText(target.profileIndex).constData(), lightSleepTime,
                                               keyboardSleepTime / 60);
    }
    if (!target.hidPath.isEmpty() && !sameKeyboard(target)) {
        // Another keyboard is shown now: neither its state nor a notice is about it.
        qDebug() << "Sleep time" << (acknowledged ? "confirmed" : "not confirmed")
                 << "by a keyboard no longer shown:" << target.serial;
        return;
    }
    if (acknowledged) {
        DDataManager::instance()->setProhibitSleepStatus(prohibitSleepStatus);
        showNotice(QObject::tr("Sleep time has been set"));
    } else {
        showNotice(QObject::tr("Sleep time set failed"));
    }
}

void DDevicePage::onSetCurrentGamePadModeIndex(int gamePadIndex)
{
    const DeviceTarget target = currentTarget();
    // The choice shows the mode in force until the user has answered.
    if (m_performancePage)
        m_performancePage->updateGamePadModeShow();
    const bool yes = askYesNo(this, QObject::tr("Tip"), QObject::tr("Note that the device will restart!"));
    if (yes && !sameKeyboard(target)) {
        // The question ran the event loop: the keyboard it was about went or
        // is no longer shown. Nothing is sent to any keyboard.
        qDebug() << "Gamepad mode not sent: the keyboard changed during the question";
        if (m_performancePage)
            m_performancePage->updateGamePadModeShow();
        return;
    }
    if (!yes) {
        if (m_performancePage)
            m_performancePage->updateGamePadModeShow();
        return;
    }
    if (target.link->setGamePadMode(gamePadIndex) < 0) {
        // The keyboard never got the mode: show the one it has.
        qDebug() << "Gamepad mode not sent";
        if (m_performancePage)
            m_performancePage->updateGamePadModeShow();
        showNotice(DMagneticSettings::outcomeText(DMagneticSettings::Outcome::Failed));
        return;
    }
    awaitRestart(target);
}

// The keyboard restarts under the product id of its new mode: when it comes
// back (same model and serial number) within the restart time it is opened
// again; meanwhile no other keyboard is opened in its place.
void DDevicePage::awaitRestart(const DeviceTarget &t)
{
    m_restartWait.serial = t.serial;
    m_restartWait.likeName = t.link ? t.link->getLikeName() : QString();
    if (!m_restartTimer) {
        m_restartTimer = new QTimer(this);
        m_restartTimer->setSingleShot(true);
        connect(m_restartTimer, &QTimer::timeout, this, &DDevicePage::onRestartWaitOver);
    }
    m_restartTimer->start(kDeviceRestartWaitMs);
}

void DDevicePage::cancelRestartWait()
{
    m_restartWait = RestartWait();
    if (m_restartTimer)
        m_restartTimer->stop();
}

void DDevicePage::onRestartWaitOver()
{
    if (m_restartWait.serial.isEmpty())
        return;
    if (m_hotPlugBusy || m_deviceOpening || m_linking > 0) {
        // The keyboard may be arriving right now: look again once the page is free.
        m_restartTimer->start(100);
        return;
    }
    qDebug() << "The restarted keyboard did not come back in time:" << m_restartWait.serial;
    cancelRestartWait();
    if (!m_currentDeviceListItem || !m_currentKeyboardLink) {
        openFirstUsable();
        reorderDeviceList();
    }
}

bool DDevicePage::isRestartingKeyboard(const QString &path) const
{
    if (m_restartWait.serial.isEmpty())
        return false;
    const DDeviceKeyboardLink *link = KeyboardLinkListMap.value(path);
    return link && link->getSN() == m_restartWait.serial && link->getLikeName() == m_restartWait.likeName;
}

void DDevicePage::onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4)
{
    if (m_currentKeyboardLink)
        m_currentKeyboardLink->setLockWin(feature1, feature2, feature3, feature4);
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    if (!m_currentKeyboardLink || m_xmlProfilePath.isEmpty())
        return;
    // A switch key may name a profile that was deleted since: then nothing changes.
    if (!DProfileStore::exists(m_xmlProfilePath, changeProfileIndex)) {
        qDebug() << "Profile switch key names a missing profile:" << changeProfileIndex;
        return;
    }
    m_currentProfileIndex = changeProfileIndex;
    CVelkanXML_ModifyXMLFileProfileIndex(m_xmlProfilePath.constData(), changeProfileIndex);
    loadCurrentProfile();
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName);
    if (m_xmlProfilePath.isEmpty())
        return;
    const QByteArray profile = numText(m_currentProfileIndex);
    const QByteArray macro = strMacroIndex.toLatin1();
    const int n = CVelkanXML_GetProFileValueNum(m_xmlProfilePath.constData(), profile.constData(), "1", macro.constData());
    if (n <= 0)
        return;
    const QByteArray node = QStringLiteral("Macro%1").arg(strMacroIndex).toUtf8();
    CVelkanXML_DeleteProFileBindMacroNode(m_xmlProfilePath.constData(), profile.constData(), macro.constData(),
                                          node.constData());
    char macroPath[DDataManager::PathBufferSize] = {};
    DDataManager::instance()->getXmlMacroPath(macroPath);
    std::list<macroEventInfo> events;
    CVelkanXML_SelectAllKeyOrMouseEvent(macroPath, macro.constData(), &events);
    CVelkanXML_AddProFileBindMacroItem(m_xmlProfilePath.constData(), profile.constData(), events, macro.constData(),
                                       node.constData());
}

// --- magnetic settings (DMagneticSettings does the work) ------------------------------------------------------------

void DDevicePage::onMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R,
                                           int strengthNum_QuickTrigger_L, int strengthNum_QuickTrigger_R)
{
    if (!m_picture)
        return;
    QList<DMagneticKey> selected;
    for (keyboardButCustom *k : m_picture->getDragSelectedKeys())
        selected.append(DMagneticKey{k->getKeyDec(), k->getIndexX(), k->getIndexY()});
    const DMagneticSettings::Outcome o = m_magnetic->applyTrigger(selected, selMode, strengthNum_L, strengthNum_R,
                                                                  strengthNum_QuickTrigger_L, strengthNum_QuickTrigger_R);
    if (o == DMagneticSettings::Outcome::Successful) {
        DDataManager *dm = DDataManager::instance();
        for (keyboardButCustom *k : m_picture->getDragSelectedKeys())
            k->setAxisTriggerData(selMode, dm->getJourneyUnit(), dm->getJourneyDecimals(), strengthNum_L, strengthNum_R,
                                  strengthNum_QuickTrigger_L, strengthNum_QuickTrigger_L, strengthNum_QuickTrigger_R,
                                  true);
    }
    if (o != DMagneticSettings::Outcome::None)
        showNotice(DMagneticSettings::outcomeText(o));
}

void DDevicePage::onMagnetsKeyboardDefaultSensitivity()
{
    if (!m_magnetic->hasDevice())
        return;
    if (!m_magnetic->defaultSensitivity())
        qDebug() << "Default sensitivity not sent";
    triggerSettingPage()->loadInitData();
}

void DDevicePage::onKeyAntiShakeCurrentNum(int KeyAntiShakeNum)
{
    const DMagneticSettings::Outcome o = m_magnetic->setAntiShake(KeyAntiShakeNum);
    if (o == DMagneticSettings::Outcome::Successful)
        DDataManager::instance()->setKeyAntiShakeCurrentNum(KeyAntiShakeNum);
    if (o != DMagneticSettings::Outcome::None)
        showNotice(DMagneticSettings::outcomeText(o));
}

void DDevicePage::onKeyRateOfReturnCurrentNum(int rateOfReturnNumDel)
{
    const DMagneticSettings::Outcome o = m_magnetic->setRateOfReturn(rateOfReturnNumDel);
    if (o == DMagneticSettings::Outcome::Successful)
        DDataManager::instance()->setKeyRateOfReturnCurrentNum(rateOfReturnNumDel);
    if (o != DMagneticSettings::Outcome::None)
        showNotice(DMagneticSettings::outcomeText(o));
}

void DDevicePage::onCalibrationMode(int selMode)
{
    const bool on = selMode != 0;
    DDataManager::instance()->setCalibrationMode(on);
    if (keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame()) {
        keys->setAllKeysCalibrationMode(on);
        if (!on && keys->clickedKey()) {
            keys->clickedKey()->setSelectedStatus(false, true, 0);
            keys->resetClickedTip();
        }
    }
    showCalibrationView(on, true, true);
    m_magnetic->setCalibrationMode(selMode);
    if (m_triggerSettingPage)
        m_triggerSettingPage->resetDynamicDisplaySensitivity();
}

void DDevicePage::showCalibrationView(bool calibration, bool lightShow, bool highlight)
{
    keySelectFrame *keys = DDataManager::instance()->getKeySelectFrame();
    if (!m_picture || !m_dragArea)
        return;
    if (calibration) {
        m_dragArea->lower();
        m_picture->raise();
        m_picture->show();
        m_picture->setLightShowMode(lightShow);
        if (keys) {
            keys->setSideLightShowStatus(false);
            keys->setAllKeysHighlightStatus(highlight);
        }
        return;
    }
    m_picture->lower();
    m_dragArea->raise();
    m_dragArea->show();
    m_picture->setLightShowMode(true);
    m_dragArea->setDragEnabled(true);
    if (keys) {
        keys->setSideLightShowStatus(false);
        keys->setAllKeysHighlightStatus(true);
    }
    for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList()) {
        k->setLightColorEnabled(false);
        k->setLightColor(QColor(0, 0, 0, 0));
    }
}

void DDevicePage::markCalibratedKeys(bool selected)
{
    // Marking takes the keys from the link's calibration map; unmarking those
    // marked last (a failed run's report carries no map).
    if (selected)
        m_magnetic->setCalibratingKeys(m_currentKeyboardLink ? DMagneticSettings::calibratedKeys(
                                                                   m_currentKeyboardLink->getCalibrationKeyMap())
                                                             : QList<QPoint>());
    for (const QPoint &p : m_magnetic->calibratingKeys()) {
        if (p.x() < kRows && p.y() < kColumns && m_keyButtonGrid[p.x()][p.y()])
            m_keyButtonGrid[p.x()][p.y()]->setSelectedStatus(selected, true, 0);
    }
    if (!selected)
        m_magnetic->setCalibratingKeys(QList<QPoint>());
}

void DDevicePage::onKeyCalibrationStartRuning()
{
    m_calibrationLink = m_currentKeyboardLink;
    m_calibrationStarted = true;
    const DMagneticSettings::Outcome o = m_magnetic->startKeyCalibration();
    if (o != DMagneticSettings::Outcome::None && o != DMagneticSettings::Outcome::Successful)
        showNotice(DMagneticSettings::outcomeText(o));
}

void DDevicePage::onAllKeysCalibrationMode(int type, int selMode)
{
    const bool start = selMode != 0;
    DDataManager *dm = DDataManager::instance();
    if (keySelectFrame *keys = dm->getKeySelectFrame())
        keys->setAllKeysCalibrationMode(start);
    showCalibrationView(start, false, false);
    // Sends, remembers the type for the progress text and forgets the calibration point.
    m_calibrationLink = m_currentKeyboardLink;
    m_calibrationStarted = start;
    m_magnetic->allKeysCalibration(type, selMode);
    if (start) {
        ui->widget_MoveTip->setText(moveTipText());
        ui->widget_MoveTip->show();
        showNotice(DMagneticSettings::calibrationStatusText(1));
        dm->setCalibrationMode(true);
    } else {
        ui->widget_MoveTip->hide();
    }
}

void DDevicePage::onIntensityTrackingListenStatus(bool isOpenTracking)
{
    m_magnetic->setTracking(isOpenTracking);
    if (isOpenTracking && m_picture) {
        QList<QPoint> keys;
        for (keyboardButCustom *k : m_picture->getDragSelectedKeys())
            keys.append(QPoint(k->getIndexX(), k->getIndexY()));
        if (m_magnetic->selectionChanged(m_currentPageIndex == 4, keys) && m_triggerSettingPage)
            m_triggerSettingPage->resetDynamicDisplaySensitivity();
    }
}

void DDevicePage::onQueryDynamicDisplaySensitivityNum(int indexX, int indexY)
{
    m_magnetic->queryKey(indexX, indexY);
}

void DDevicePage::onTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY)
{
    m_magnetic->setCalibrationPoint(keyPointX, keyPointY);
    if (m_triggerSettingPage)
        m_triggerSettingPage->resetDynamicDisplaySensitivity();
}

bool DDevicePage::isOtherKeyboardsCalibration() const
{
    // A calibration runs on in the keyboard it was started on after another
    // keyboard is opened; its reports are not about the one shown.
    return m_calibrationStarted && (!m_calibrationLink || m_calibrationLink != m_currentKeyboardLink);
}

void DDevicePage::onTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus)
{
    if (isOtherKeyboardsCalibration())
        return;
    if (keyCalibrationStatus != 1)
        m_calibrationStarted = false; // the run is over
    const QString text = DMagneticSettings::calibrationStatusText(keyCalibrationStatus);
    if (!text.isEmpty())
        showNotice(text);
    if (m_triggerSettingPage)
        m_triggerSettingPage->resetCalibrationRunningStatus();
}

void DDevicePage::onMagneticKeyboardAllKeysCalibrationStatusBack(int keyCalibrationStatus)
{
    if (isOtherKeyboardsCalibration())
        return;
    const DMagneticSettings::CalibrationStep step = DMagneticSettings::allKeysCalibrationStep(keyCalibrationStatus);
    if (step.markCalibrated)
        markCalibratedKeys(true);
    if (step.running)
        return;
    m_calibrationStarted = false;
    ui->widget_MoveTip->hide();
    if (m_triggerSettingPage)
        m_triggerSettingPage->resetCalibrationRunningStatus();
    if (step.success) {
        for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList())
            k->setSelectedStatus(false, true, 0);
    }
    markCalibratedKeys(false);
    DDataManager *dm = DDataManager::instance();
    dm->setCalibrationMode(false);
    if (keySelectFrame *keys = dm->getKeySelectFrame())
        keys->setAllKeysCalibrationMode(false);
    m_magnetic->clearCalibrationPoint();
    showCalibrationView(false, true, true);
    showNotice(step.text);
}

void DDevicePage::onQuerySnaptapBindingKeyStatus()
{
    m_magnetic->querySnapTapStatus();
}

void DDevicePage::onSetSnaptapBindingKeyStatus(int statusNum)
{
    DDataManager::instance()->setSnapTapSetQueued(m_magnetic->setSnapTapStatus(statusNum));
}

void DDevicePage::onDragAreaMoveOneKey(bool isSelectedOneKey)
{
    if (m_dragArea)
        m_dragArea->setSelectedOneKeyStatus(isSelectedOneKey);
}

void DDevicePage::onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY)
{
    Q_UNUSED(selectedStatus);
    if (!m_picture)
        return;
    QList<QPoint> keys;
    for (keyboardButCustom *k : m_picture->getDragSelectedKeys())
        keys.append(QPoint(k->getIndexX(), k->getIndexY()));
    if (m_magnetic->selectionChanged(m_currentPageIndex == 4, keys))
        if (m_triggerSettingPage)
            m_triggerSettingPage->resetDynamicDisplaySensitivity();
    // A click on one key cap: the trigger page shows what the keyboard holds for it.
    if (operateType == 1)
        DDataManager::instance()->queryDynamicDisplaySensitivityNum(1, indexX, indexY);
}

void DDevicePage::onDragArea_SelectKeys(int startX, int startY, int endX, int endY)
{
    if (m_picture)
        m_picture->selectKeysInDragArea(startX, startY, endX, endY);
}

void DDevicePage::onDragShowAreaMouseMovePoint(int moveX, int moveY)
{
    if (m_picture)
        m_picture->dealMouseMovePoint(moveX, moveY, m_currentPageIndex);
}

void DDevicePage::onDragAreaMousePressOrRelease(bool isMousePress)
{
    if (m_picture)
        m_picture->dealMousePressOrRelease(isMousePress);
}

// --- onboard download (DOnboardDownloader does the work) -------------------------------------------------------------

void DDevicePage::startOnboardDownload(int signalFrom)
{
    qDebug() << "[Download start] signalFrom:" << signalFrom;
    DDataManager *dm = DDataManager::instance();
    DOnboardDownloadRequest request;
    request.requester = signalFrom;
    request.profileFolder = m_strDeviceFolder;
    for (keyboardButCustom *k : dm->getKeyButtonList())
        request.keyCodes.append(k->getKeyDec());
    request.magnetic = dm->getHidDeviceType() == 4;
    request.snapTapSupported = dm->isSnapTapSupport();
    char senior[DDataManager::PathBufferSize] = {};
    char snap[DDataManager::PathBufferSize] = {};
    dm->getXmlSeniorKeyPath(senior);
    dm->getXmlSnapTapPath(snap);
    auto source = std::make_shared<DOnboardSdkSource>(QString::fromLocal8Bit(senior), QString::fromLocal8Bit(snap));
    QPointer<MainHidInterFace> hid(m_currentHidInterFace);
    DOnboardDownloader::ReportSink sink;
    DOnboardDownloader::QueueProbe probe;
    if (hid && !m_strDeviceFolder.isEmpty()) {
        MainHidInterFace *raw = hid.data();
        // The downloader is cancelled (and joined) before this worker goes away.
        sink = [raw](const QByteArray &report) -> int {
            QByteArray r = report.left(64);
            r.append(QByteArray(64 - r.size(), '\0'));
            return raw->pushCmdData(reinterpret_cast<const unsigned char *>(r.constData()));
        };
        probe = [raw] { return raw->pendingCommandCount(); };
    } else {
        sink = [](const QByteArray &) { return -1; };
    }
    m_downloadLink = hid ? m_currentKeyboardLink : nullptr;
    m_downloader->start(request, source, sink, probe);
}

void DDevicePage::onTheKeyboardIntoDownloading_DCustomKeysPage()
{
    startOnboardDownload(0);
}

void DDevicePage::onTheKeyboardDownloadingStatusBack_CustomKeysPage(int statusNum)
{
    customKeysPage()->stopDownloadAnimation();
    showNotice(statusNum == 1 ? QObject::tr("Download config successful") : QObject::tr("Download config failed, Please try again"));
}

void DDevicePage::onRuningOnboard0x19Cmd()
{
    if (isDownloadAnswer())
        m_downloader->onMacroAck();
}

void DDevicePage::onRuningOnboard0x18Cmd()
{
    if (isDownloadAnswer())
        m_downloader->onKeyTableAck();
}

void DDevicePage::onRuningOnboard0x24Cmd()
{
    if (isDownloadAnswer())
        m_downloader->onSnapTapAck();
}

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum)
{
    Q_UNUSED(recvNum);
}

void DDevicePage::onRuningOnboardDownloadStatus(int statusNun)
{
    if (isDownloadAnswer())
        m_downloader->onOnboardStatus(statusNun);
}

bool DDevicePage::isDownloadAnswer() const
{
    // Every plugged keyboard reports; the download listens to the one it writes to.
    const QObject *from = sender();
    return !from || (m_downloadLink && from == m_downloadLink.data());
}

void DDevicePage::onTheKeyboardModeChanged(int mode)
{
    // Every plugged keyboard reports its mode; only the open one's is pictured.
    if (m_picture && sender() == m_currentKeyboardLink.data())
        m_picture->setKeyboardMode(mode);
}
