#include "DCustomKeysPage.h"
#include "ui_DCustomKeysPage.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QMovie>
#include <QSettings>
#include <QTimer>

#include "ArrowWidget.h"
#include "CustomButton.h"
#include "DChangProfilePage.h"
#include "DCaptureBubblePage.h"
#include "DChoicePage.h"
#include "DDataManager.h"
#include "DGamePadView.h"
#include "DKeyConfigFunctionPage.h"
#include "DKeyDisablePage.h"
#include "DKeyFunctionStore.h"
#include "DKeyFunctionType.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DKeyboardLightCustomEventPage.h"
#include "DMacroCmdPage.h"
#include "DResetDefaultPage.h"
#include "DSeniorKeysBindingPage.h"
#include "DSideLightCustomEventPage.h"
#include "DToolTipExplain.h"
#include "macro/WindowsHookInterface.h"
#include "keyboardButCustom.h"
#include "velkansdk/VelkanLight.h"

struct DCustomKeysPage::Entry
{
    int id;
    const char *button;
    const char *caption;
    const char *icon;
    int pageCode;
};

// In the order Default, Macro, Remap Key, Mouse, Text, Disable, Multimedia,
// Key Combination, Launch Application, Shortcuts, Switch Profile, Key Config,
// Keyboard Light, Atmosphere Light, Senior Keys, GamePad.
static const DCustomKeysPage::Entry kEntries[] = {
    {0, "toolButton_Default", QT_TRANSLATE_NOOP("DCustomKeysPage", "Default"), ":/images/device/defaultDef.png", 10},
    {1, "toolButton_Macro", QT_TRANSLATE_NOOP("DCustomKeysPage", "Macro"), ":/images/device/macroDef.png", 0},
    {2, "toolButton_RemapKey", QT_TRANSLATE_NOOP("DCustomKeysPage", "Remap Key"), ":/images/device/RemapKeyDef.png", 1},
    {3, "toolButton_Mouse", QT_TRANSLATE_NOOP("DCustomKeysPage", "Mouse"), ":/images/device/mouseDef.png", 4},
    {4, "toolButton_Text", QT_TRANSLATE_NOOP("DCustomKeysPage", "Text"), ":/images/device/textDef.png", 6},
    {5, "toolButton_Disable", QT_TRANSLATE_NOOP("DCustomKeysPage", "Disable"), ":/images/device/disableDef.png", 5},
    {6, "toolButton_Multimedia", QT_TRANSLATE_NOOP("DCustomKeysPage", "Multimedia"), ":/images/device/multimediaDef.png", 3},
    {7, "toolButton_CombinationKey", QT_TRANSLATE_NOOP("DCustomKeysPage", "Key Combination"), ":/images/device/combinationKeyDef.png", 2},
    {8, "toolButton_OpenApp", QT_TRANSLATE_NOOP("DCustomKeysPage", "Launch Application"), ":/images/device/openAppDef.png", 8},
    {9, "toolButton_Shortcuts", QT_TRANSLATE_NOOP("DCustomKeysPage", "Shortcuts"), ":/images/device/ShortcutsDef.png", 9},
    {10, "toolButton_SwitchProfile", QT_TRANSLATE_NOOP("DCustomKeysPage", "Switch Profile"), ":/images/device/SwitchProfileDef.png", 7},
    {19, "toolButton_KeyConfigFunction", QT_TRANSLATE_NOOP("DCustomKeysPage", "Key Config"), ":/images/device/onboardLight/keyConfigDef.png", 19},
    {20, "toolButton_KBLightAbout", QT_TRANSLATE_NOOP("DCustomKeysPage", "Keyboard Light"), ":/images/device/onboardLight/KBLightModeChangedDef.png", 20},
    {30, "toolButton_SideLightAbout", QT_TRANSLATE_NOOP("DCustomKeysPage", "Atmosphere Light"), ":/images/device/onboardLight/SideLightModeChangedDef.png", 30},
    {40, "toolButton_SeniorKeys", QT_TRANSLATE_NOOP("DCustomKeysPage", "Senior Keys"), ":/images/device/bindSeniorKeysDef.png", 40},
    {45, "toolButton_GamePad", QT_TRANSLATE_NOOP("DCustomKeysPage", "GamePad"), ":/images/device/gamePadDef.png", 45},
};

namespace {
constexpr int kEntryCount = int(sizeof(kEntries) / sizeof(kEntries[0]));

QColor themeColor(const QString &text)
{
    return ArrowWidget::colorFromThemeEntry(text);
}

// The build code whose builds show no "Operate successful" toast; empty: none.
QString suppressedToastBuild()
{
    QSettings s(DDataManager::defaultSettingsFilePath(), QSettings::IniFormat);
    return s.value(QStringLiteral("CustomKeys/SuppressSaveToastBuild")).toString().trimmed();
}
} // namespace

DCustomKeysPage::DCustomKeysPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomKeysPage)
{
    m_hookInterface = new WindowsHookInterface(nullptr);
    m_loadingMovie = new QMovie(QStringLiteral(":/images/Loading.gif"));
    ui->setupUi(this);

    ui->pushButton_DefaultLayer->setText(tr("Default layer"));
    ui->pushButton_FnLayer->setText(tr("FN layer"));
    ui->pushButton_Download->setText(tr("Download"));
    ui->label->setText(tr("Type:"));
    ui->label_2->setText(tr("Function:"));
    ui->label_3->setText(tr("Key"));

    DDataManager *dm = DDataManager::instance();
    connect(dm, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar, this,
            &DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar);
    connect(m_hookInterface, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this,
            &DCustomKeysPage::onKeyboardRecviveStream);
    connect(dm, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this,
            &DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord, Qt::DirectConnection);
    connect(dm, &DDataManager::sigSeniorKeysListItemHaveChanged, this,
            &DCustomKeysPage::onSeniorKeysListItemHaveChanged);

    auto add = [](QWidget *stackPage, QWidget *page) { stackPage->layout()->addWidget(page); };
    m_resetDefaultPage = new DResetDefaultPage(ui->page_Default);
    add(ui->page_Default, m_resetDefaultPage);
    connect(m_resetDefaultPage, &DKeyFunctionPage::sigShoudUpdateKeyboard, this, &DCustomKeysPage::onKeyboardAlreadyLoad);
    connect(m_resetDefaultPage, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, this,
            &DCustomKeysPage::onCustomKeyInfoSaveSuccessful);
    connect(m_resetDefaultPage, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed, this,
            &DCustomKeysPage::onCustomKeyInfoSaveFailed);

    m_macroCmdPage = new DMacroCmdPage(ui->page_Macro);
    add(ui->page_Macro, m_macroCmdPage);
    connectPage(m_macroCmdPage, true, false);
    m_changeKeyPage = new DChangeKeyPage(ui->page_RemapKey);
    add(ui->page_RemapKey, m_changeKeyPage);
    connectPage(m_changeKeyPage, false, false);
    m_mouseKeyPage = new DMouseKeyPage(ui->page_Mouse);
    add(ui->page_Mouse, m_mouseKeyPage);
    connectPage(m_mouseKeyPage, true, false);
    m_keyWithTextPage = new DKeyWithTextPage(ui->page_Text);
    add(ui->page_Text, m_keyWithTextPage);
    connectPage(m_keyWithTextPage, true, false);
    connect(m_keyWithTextPage, &DKeyFunctionPage::sigClickedCancel, this, &DCustomKeysPage::onClickedCancel);
    m_keyDisablePage = new DKeyDisablePage(ui->page_Disable);
    add(ui->page_Disable, m_keyDisablePage);
    connectPage(m_keyDisablePage, true, false);
    connect(m_keyDisablePage, &DKeyFunctionPage::sigClickedCancel, this, &DCustomKeysPage::onClickedCancel);
    m_multimediaPage = new DMultimediaPage(ui->page_Multimedia);
    add(ui->page_Multimedia, m_multimediaPage);
    connectPage(m_multimediaPage, true, false);
    m_keyCombinationPage = new DKeyCombinationPage(ui->page_CombinationKey);
    add(ui->page_CombinationKey, m_keyCombinationPage);
    connectPage(m_keyCombinationPage, false, false);
    m_hotKeyPage = new DHotKeyPage(ui->page_Shortcuts);
    add(ui->page_Shortcuts, m_hotKeyPage);
    connectPage(m_hotKeyPage, true, false);
    m_changProfilePage = new DChangProfilePage(ui->page_SwitchProfile);
    add(ui->page_SwitchProfile, m_changProfilePage);
    connectPage(m_changProfilePage, true, false);
    m_keyWithAppPage = new DKeyWithAppPage(ui->page_OpenApp);
    add(ui->page_OpenApp, m_keyWithAppPage);
    connectPage(m_keyWithAppPage, true, false);
    m_keyboardLightPage = new DKeyboardLightCustomEventPage(ui->page_KeyboardLightAbout);
    add(ui->page_KeyboardLightAbout, m_keyboardLightPage);
    connectPage(m_keyboardLightPage, true, false);
    m_sideLightPage = new DSideLightCustomEventPage(ui->page_SideLightAbout);
    add(ui->page_SideLightAbout, m_sideLightPage);
    connectPage(m_sideLightPage, true, false);
    m_keyConfigPage = new DKeyConfigFunctionPage(ui->page_KeyConfigFunctionAbout);
    add(ui->page_KeyConfigFunctionAbout, m_keyConfigPage);
    connectPage(m_keyConfigPage, true, false);
    m_seniorKeysPage = new DSeniorKeysBindingPage(ui->page_SeniorKeysBind);
    add(ui->page_SeniorKeysBind, m_seniorKeysPage);
    connectPage(m_seniorKeysPage, true, false);
    m_gamePadView = new DGamePadView(ui->page_GamePad);
    add(ui->page_GamePad, m_gamePadView);
    connectPage(m_gamePadView, true, false);

    m_functionGroup = new QButtonGroup(this);
    for (int i = 0; i < kEntryCount; ++i)
        m_functionGroup->addButton(findChild<CustomButton *>(QLatin1String(kEntries[i].button)), kEntries[i].id);
    ui->toolButton_Default->setChecked(true);
    connect(m_functionGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &DCustomKeysPage::onCurIndexChanged_Key);

    ui->toolButton_SwitchProfile->hide();
    ui->toolButton_Disable->hide();
    resetFunctionButtons();

    m_layerGroup = new QButtonGroup(this);
    m_layerGroup->addButton(ui->pushButton_DefaultLayer, 0);
    m_layerGroup->addButton(ui->pushButton_FnLayer, 1);
    ui->pushButton_DefaultLayer->setChecked(true);
    connect(m_layerGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &DCustomKeysPage::onCurIndexChanged_Mode);

    QTimer::singleShot(500, this, &DCustomKeysPage::onInstallEventFilterOpen);

    ui->label_Loading->setMovie(m_loadingMovie);
    ui->label_Loading->hide();
    ui->frame_Line->hide();
}

DCustomKeysPage::~DCustomKeysPage()
{
    delete m_tipBubble.data();
    delete ui;
    delete m_hookInterface;
    delete m_loadingMovie;
}

void DCustomKeysPage::connectPage(DKeyFunctionPage *page, bool toastOnSuccess, bool)
{
    connect(page, &DKeyFunctionPage::sigShoudUpdateKeyboard, this, &DCustomKeysPage::onShoudUpdateKeyboard);
    if (toastOnSuccess)
        connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, this,
                &DCustomKeysPage::onCustomKeyInfoSaveSuccessful);
    // Every page reports a refused write, so that no failure passes for success.
    connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed, this, &DCustomKeysPage::onCustomKeyInfoSaveFailed);
    connect(page, &DKeyFunctionPage::sigMesgStartOrStopHook, this, &DCustomKeysPage::onMesgStartOrStopHook);
}

const DCustomKeysPage::Entry *DCustomKeysPage::entryForButton(int buttonId) const
{
    if (buttonId == 46)
        buttonId = 45;
    for (int i = 0; i < kEntryCount; ++i)
        if (kEntries[i].id == buttonId)
            return &kEntries[i];
    return nullptr;
}

DKeyFunctionPage *DCustomKeysPage::pageForButton(int buttonId) const
{
    switch (buttonId) {
    case 0: return m_resetDefaultPage;
    case 1: return m_macroCmdPage;
    case 2: return m_changeKeyPage;
    case 3: return m_mouseKeyPage;
    case 4: return m_keyWithTextPage;
    case 5: return m_keyDisablePage;
    case 6: return m_multimediaPage;
    case 7: return m_keyCombinationPage;
    case 8: return m_keyWithAppPage;
    case 9: return m_hotKeyPage;
    case 10: return m_changProfilePage;
    case 19: return m_keyConfigPage;
    case 20: return m_keyboardLightPage;
    case 30: return m_sideLightPage;
    case 40: return m_seniorKeysPage;
    case 45:
    case 46: return m_gamePadView;
    default: return nullptr;
    }
}

QLabel *DCustomKeysPage::keyCaptionLabel() const
{
    return ui->label_KeyChar;
}

int DCustomKeysPage::buttonIdForType(int type)
{
    switch (type) {
    case 0: return 2;
    case 1: return 1;
    case 2: return 7;
    case 3: return 6;
    case 4: return 3;
    case 5: return 5;
    case 6: return 4;
    case 7: return 10;
    case 8: return 8;
    case 9: return 9;
    case 19: return 19;
    case 40: return 40;
    case 45:
    case 46: return 45;
    default: break;
    }
    if (type >= 20 && type <= 27)
        return 20;
    if (type >= 30 && type <= 34)
        return 30;
    return -1;
}

int DCustomKeysPage::renumberHookKey(int keyCode, int scCode, int hookFlag)
{
    if (keyCode == 13) {
        if (hookFlag == 0 || hookFlag == 128)
            return 999;
        if (hookFlag == 1 || hookFlag == 129)
            return 998;
        return keyCode;
    }
    if (keyCode == 255) {
        switch (scCode) {
        case 125: return 981;
        case 121: return 987;
        case 112: return 988;
        default: return keyCode;
        }
    }
    if (keyCode == 193)
        return 984;
    if (keyCode == 235)
        return 986;
    if (hookFlag == 0 || hookFlag == 128 || hookFlag == 32 || hookFlag == 160) {
        static const int from[] = {45, 35, 40, 34, 37, 12, 39, 36, 38, 33, 46};
        static const int to[] = {96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 110};
        for (int i = 0; i < 11; ++i)
            if (keyCode == from[i])
                return to[i];
    }
    return keyCode;
}

void DCustomKeysPage::updateLanguage()
{
    ++m_languageUpdates;
    ui->retranslateUi(this);
    ui->pushButton_DefaultLayer->setText(tr("Default layer"));
    ui->pushButton_FnLayer->setText(tr("FN layer"));
    ui->pushButton_Download->setText(tr("Download"));
    ui->label->setText(tr("Type:"));
    ui->label_2->setText(tr("Function:"));
    ui->label_3->setText(tr("Key"));
    ui->label_Loading->setMovie(m_loadingMovie);
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 20, 30, 19, 40, 45})
        pageForButton(id)->updateLanguage();
    resetFunctionButtons();
    if (m_currentButtonId != -1) {
        if (const Entry *e = entryForButton(m_currentButtonId))
            if (auto *b = findChild<CustomButton *>(QLatin1String(e->button)))
                b->setSelected(true);
    }
}

void DCustomKeysPage::updateThemeStyle()
{
    ++m_themeUpdates;
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    QFont f = DDataManager::instance()->getFont(1);
    ui->frame_Bg01->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg01{\tbackground-color: rgb(%1);\tborder-radius:0px; }").arg(t.DeviceRightBottomBgColor));
    ui->frame_4->setStyleSheet(QStringLiteral("QFrame#frame_4{\tbackground-color: rgb(%2);\tborder: 3px solid rgb(%1);"
                                              "\tborder-radius:8px; }")
                                   .arg(t.DeviceBorderColor, t.DeviceRightBgColor));
    f.setPointSize(12);
    for (QLabel *l : {ui->label, ui->label_2, ui->label_3}) {
        l->setStyleSheet(QStringLiteral(" QLabel{\tcolor: rgb(%1); }\t").arg(t.TextDefaultColor));
        l->setFont(f);
    }
    const QString layers =
        QStringLiteral("QPushButton{\tcolor: rgb(%1);\tborder-radius: 8px; }\nQPushButton:hover{\tcolor: rgb(%2); }\n"
                       "QPushButton:pressed{\tcolor: rgb(%2); }\nQPushButton:checked{\tcolor: rgb(%2); }\n"
                       "QPushButton:unchecked{\tcolor: rgb(%1); }")
            .arg(t.TextDefaultColor, t.TextCheckedColor);
    QFont f10 = f;
    f10.setPointSize(10);
    for (QPushButton *b : {ui->pushButton_DefaultLayer, ui->pushButton_FnLayer}) {
        b->setStyleSheet(layers);
        b->setFont(f10);
    }
    ui->label_KeyChar->setStyleSheet(QStringLiteral("QLabel#label_KeyChar{\tcolor: rgb(%1);\tborder: 3px solid rgb(%2);"
                                                    "\tborder-radius: 8px; }")
                                         .arg(t.TextCheckedColor, t.DeviceBorderColor));
    ui->label_KeyChar->setFont(f);
    ui->pushButton_Download->setStyleSheet(
        QStringLiteral("QPushButton{\tborder-radius: 8px;\tborder: 2px solid rgb(%1);\tbackground-color: rgb(%2);"
                       "\tcolor: rgb(%3); }\nQPushButton:hover{\tbackground-color: rgb(%4);\tborder: 2px solid rgb(%6); }\n"
                       "QPushButton:pressed{\tcolor: rgb(%6);\tbackground-color: rgb(%5);\tborder: 2px solid rgb(%6); }")
            .arg(t.DeviceBorderColor, t.DeviceRightBgColor, t.TextDefaultColor, t.DeviceRightBgColor,
                 t.DeviceRightBgColor, t.TextCheckedColor));
    ui->pushButton_Download->setFont(f);
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 20, 30, 19, 40, 45})
        pageForButton(id)->updateThemeStyle();
    customButtonColorInfo c;
    c.selectedFill = themeColor(t.CustomButtonSelectBgColor);
    c.hoverFill = themeColor(t.CustomButtonHoverBgColor);
    c.normalFill = themeColor(t.CustomButtonLeaveBgColor);
    c.textColor = themeColor(t.TextDefaultColor);
    c.selectedTextColor = themeColor(t.TextCheckedColor);
    c.shadowColor = themeColor(t.CustomButtonEffectColor);
    c.borderColor = themeColor(t.CustomButtonEffectBorderColor);
    c.fontFamily = t.TextFont;
    for (int i = 0; i < kEntryCount; ++i)
        if (auto *b = findChild<CustomButton *>(QLatin1String(kEntries[i].button)))
            b->setButtonColors(c);
    if (m_tipBubble) {
        const QColor bg = themeColor(t.AllBgColor);
        m_tipBubble->setBackgroundColor(bg.red(), bg.green(), bg.blue());
    }
}

void DCustomKeysPage::setCurrentProfileIndex(int index)
{
    m_profileIndex = index;
}

void DCustomKeysPage::setXmlProfilePath(const char *path)
{
    qstrncpy(m_profilePath, path ? path : "", sizeof(m_profilePath));
}

void DCustomKeysPage::resetCustomKeysPage(int layerIndex)
{
    DDataManager *dm = DDataManager::instance();
    const bool rgb = dm->getLikeName().contains(QLatin1String("rgb"), Qt::CaseInsensitive);
    ui->toolButton_KBLightAbout->setVisible(rgb);
    ui->toolButton_SideLightAbout->setVisible(rgb);
    ui->toolButton_SideLightAbout->setVisible(dm->hasSideLightModes());
    for (keyboardButCustom *cap : dm->getKeyButtonList())
        if (cap)
            cap->setLightColorEnabled(false);
    // A download in progress keeps its flag until the device page ends it.
    ui->toolButton_Default->setChecked(true);
    if (m_forceSwitch)
        onCurIndexChanged_Key(0);
    m_forceSwitch = false;
    if (layerIndex == 0) {
        ui->pushButton_FnLayer->setChecked(false);
        ui->pushButton_DefaultLayer->setChecked(true);
    } else if (layerIndex == 1) {
        ui->pushButton_DefaultLayer->setChecked(false);
        ui->pushButton_FnLayer->setChecked(true);
    }
    ui->label_KeyChar->setText(QStringLiteral("NULL"));
    dm->clearKeyButtonClicked();
    m_resetDefaultPage->clearCurrentKey();
}

void DCustomKeysPage::stopDownloadAnimation()
{
    m_isDownloading = false;
    m_loadingMovie->stop();
    ui->label_Loading->hide();
}

void DCustomKeysPage::setInteractLightsHookStatus(bool on, int lightType)
{
    Q_UNUSED(lightType);
    m_interactHook = on;
    m_hookInterface->closeHook();
    if (on) {
        m_hookMode = 5;
        m_hookInterface->setHookMode(5);
    }
}

void DCustomKeysPage::updateFunctionButtonsForDevice()
{
    m_currentPageCode = 10;
    ui->toolButton_Default->setChecked(true);
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    m_resetDefaultPage->loadCurrentKeyFunction();
    DDataManager *dm = DDataManager::instance();
    ui->toolButton_SeniorKeys->setVisible(dm->isMagneticKeyboard());
    const int mode = dm->getGamePadMode();
    ui->toolButton_GamePad->setVisible(mode == 1 || mode == 2);
}

void DCustomKeysPage::showPressModeForLayer(int layerIndex)
{
    m_pressModeLayer = layerIndex;
    const bool on = layerIndex == 0;
    m_resetDefaultPage->setPressSelectVisible(on);
    m_changeKeyPage->setPressSelectVisible(on);
    m_keyCombinationPage->setPressSelectVisible(on);
}

void DCustomKeysPage::resetFunctionButtons()
{
    for (int i = 0; i < kEntryCount; ++i)
        if (auto *b = findChild<CustomButton *>(QLatin1String(kEntries[i].button)))
            b->setIconAndText(QString::fromLatin1(kEntries[i].icon), tr(kEntries[i].caption));
    for (int i = 0; i < kEntryCount; ++i)
        if (auto *b = findChild<CustomButton *>(QLatin1String(kEntries[i].button)))
            b->setSelected(false);
}

bool DCustomKeysPage::hasHeavyPressFunction(int keyDec)
{
    DDataManager *dm = DDataManager::instance();
    if (!dm->isMagneticKeyboard() || !dm->isDefaultLayerActive())
        return false;
    char buf[DDataManager::PathBufferSize] = {};
    dm->getXmlMagneticProfilePath(buf);
    keyOperateInfo info;
    return DKeyFunctionStore::read(QByteArray(buf), 1, keyDec, &info);
}

bool DCustomKeysPage::hasLightPressFunction(int keyDec)
{
    keyOperateInfo info;
    return DKeyFunctionStore::read(QByteArray(m_profilePath), m_profileIndex, keyDec, &info);
}

void DCustomKeysPage::refreshMark(int keyDec)
{
    keyboardButCustom *cap = DDataManager::instance()->getKeyDecButtonMap().value(keyDec);
    if (!cap)
        return;
    if (hasHeavyPressFunction(keyDec)) {
        const QColor green = DDataManager::instance()->getCustomKeyMarkColor();
        cap->setMarkFillColor(green);
        cap->setMarkBorderColor(green);
        cap->setMarkStatus(true);
        return;
    }
    const QColor c = themeColor(DDataManager::instance()->getThemeColorSet().TextCheckedColor);
    cap->setMarkFillColor(c);
    cap->setMarkBorderColor(c);
    cap->setMarkStatus(hasLightPressFunction(keyDec));
}

void DCustomKeysPage::onShoudUpdateKeyboard(int keyDec)
{
    // The mark says what the store holds, not what a page meant to write.
    refreshMark(keyDec);
}

void DCustomKeysPage::onKeyboardAlreadyLoad(int keyDec)
{
    refreshMark(keyDec);
}

void DCustomKeysPage::onCustomKeyInfoSaveSuccessful()
{
    const QString suppressed = suppressedToastBuild();
    if (!suppressed.isEmpty() && DDataManager::instance()->getAppIndexAndId() == suppressed)
        return;
    emit sigSomeMessageTip_CustomKeysPage(tr("Operate successful"));
}

void DCustomKeysPage::onCustomKeyInfoSaveFailed(int operateType, int errorIndex)
{
    QString text;
    if (operateType == 6 && errorIndex == 0)
        text = tr("Setting failed because the text is empty");
    else if (operateType == 10 && errorIndex == 0)
        text = tr("Please select one Key first");
    else if (errorIndex == 1)
        text = tr("Operate failed");
    else
        text = tr("Unknow");
    emit sigSomeMessageTip_CustomKeysPage(text);
}

void DCustomKeysPage::onClickedCancel()
{
    ui->toolButton_Default->setChecked(true);
    m_forceSwitch = true;
    onCurIndexChanged_Key(0);
    m_forceSwitch = false;
}

void DCustomKeysPage::onCurIndexChanged_Key(int selIndex)
{
    if (DDataManager::instance()->getKeyButtonClickedCode() == -1 && !m_forceSwitch) {
        emit sigSomeMessageTip_CustomKeysPage(tr("Please select one Key first"));
        ui->toolButton_Default->setChecked(true);
        ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
        return;
    }
    m_currentButtonId = selIndex;
    resetFunctionButtons();
    if (const Entry *e = entryForButton(selIndex)) {
        auto *b = findChild<CustomButton *>(QLatin1String(e->button));
        if (b) {
            b->setSelected(true);
            b->setChecked(true);
        }
        m_currentPageCode = e->pageCode;
        DKeyFunctionPage *page = pageForButton(e->id);
        ui->stackedWidget_Customize->setCurrentWidget(page->parentWidget());
        page->loadCurrentKeyFunction();
    }
    qDebug() << "Operate changed [CustomKeys->NextItem]:" << m_currentPageCode;
}

void DCustomKeysPage::onCurIndexChanged_Mode(int selIndex)
{
    if (selIndex == 0)
        ui->pushButton_DefaultLayer->setChecked(true);
    else
        ui->pushButton_FnLayer->setChecked(true);
    emit sigDefaultLayerAndFnLayerSwitch(selIndex);
}

void DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar)
{
    emit sigAutoIntoCustomKeysPage();
    ui->label_KeyChar->setText(strChar);
    keyOperateInfo info;
    bool found = DKeyFunctionStore::read(QByteArray(m_profilePath), m_profileIndex, keyCode, &info);
    DDataManager *dm = DDataManager::instance();
    if (!found && dm->isMagneticKeyboard()) {
        char buf[DDataManager::PathBufferSize] = {};
        dm->getXmlMagneticProfilePath(buf);
        found = DKeyFunctionStore::read(QByteArray(buf), 1, keyCode, &info);
    }
    if (!found) {
        onCurIndexChanged_Key(0);
        return;
    }
    const int id = buttonIdForType(DKeyFunctionStore::entryType(info));
    if (id >= 0)
        onCurIndexChanged_Key(id);
}

void DCustomKeysPage::onInstallEventFilterOpen()
{
    for (int i = 0; i < kEntryCount; ++i)
        if (auto *b = findChild<CustomButton *>(QLatin1String(kEntries[i].button)))
            b->installEventFilter(this);
}

bool DCustomKeysPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        if (auto *b = qobject_cast<CustomButton *>(watched)) {
            if (event->type() == QEvent::Enter)
                showFunctionTip(m_functionGroup->id(b));
            else if (m_tipBubble)
                m_tipBubble->hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DCustomKeysPage::showFunctionTip(int buttonId)
{
    const Entry *e = entryForButton(buttonId);
    auto *b = e ? findChild<CustomButton *>(QLatin1String(e->button)) : nullptr;
    if (!b)
        return;
    // One bubble, reused for every button.
    if (!m_tipBubble) {
        m_tipBubble = new ArrowWidget(ArrowWidget::ArrowDown, nullptr);
        m_tipBubble->setBubbleSize(250, 70);
        m_tipBubble->setArrowStartX(30);
        m_tipBubble->setContentWidget(new DToolTipExplain(m_tipBubble));
        const QColor bg = themeColor(DDataManager::instance()->getThemeColorSet().AllBgColor);
        m_tipBubble->setBackgroundColor(bg.red(), bg.green(), bg.blue());
    }
    if (auto *tip = m_tipBubble->findChild<DToolTipExplain *>())
        tip->setText(tr(e->caption));
    const QPoint bottomCentre = b->mapToGlobal(QPoint(b->width() / 2, b->height()));
    m_tipBubble->move(bottomCentre - QPoint(38, b->height() + 74));
    m_tipBubble->show();
}

void DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord(bool isStartHook)
{
    setMacroRecordHook(isStartHook);
}

void DCustomKeysPage::setMacroRecordHook(bool isStartHook)
{
    const int closed = m_hookInterface->closeHook();
    bool result = closed != 0;
    if (isStartHook) {
        m_hookMode = 1;
        result = m_hookInterface->setHookMode(1) != 0;
    }
    DDataManager::instance()->setMacroRecordHookResult(result);
}

void DCustomKeysPage::onSeniorKeysListItemHaveChanged()
{
    if (m_currentPageCode == 40)
        m_seniorKeysPage->loadCurrentKeyFunction();
}

void DCustomKeysPage::onMesgStartOrStopHook(bool isStartHook)
{
    m_hookInterface->closeHook();
    if (!isStartHook)
        return;
    if (m_currentPageCode == 1) {
        m_hookMode = 2;
        m_hookInterface->setHookMode(2);
    } else if (m_currentPageCode == 2) {
        m_hookMode = 3;
        m_hookInterface->setHookMode(3);
    }
}

void DCustomKeysPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    if (flag == 0 || hookFlag == 128 || hookFlag == 129)
        return;
    const int code = renumberHookKey(keyCode, scCode, hookFlag);
    const QMap<int, int> map = DDataManager::instance()->getVkToKeyDecMap();
    if (!map.contains(code))
        return;
    const int keyDec = map.value(code);
    if (m_hookMode == 5) {
        keyboardButCustom *cap = DDataManager::instance()->getKeyDecButtonMap().value(keyDec);
        if (!cap)
            return;
        CVelkanHid_keyClickedSendXY(cap->getIndexX(), cap->getIndexY());
        emit sigInteractLightsPointXY(cap->getIndexX(), cap->getIndexY());
        return;
    }
    if (m_hookMode == 1)
        return;
    if (m_currentPageCode == 1)
        m_changeKeyPage->setTargetKeyDec(keyDec);
    else if (m_currentPageCode == 2)
        m_keyCombinationPage->inputKeyDec(keyDec);
}

void DCustomKeysPage::on_pushButton_Download_clicked()
{
    if (m_isDownloading)
        return;
    m_isDownloading = true;
    m_loadingMovie->start();
    ui->label_Loading->show();
    // Let the animation start before the download takes the keyboard.
    m_downloadTimer.start();
    QTimer::singleShot(200, this, [this] { emit sigTheKeyboardIntoDownloading(); });
}
