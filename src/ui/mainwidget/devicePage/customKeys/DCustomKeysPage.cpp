/*
 * Runs the custom-keys tab. A row of function buttons, one per kEntries row, switches a stacked
 * widget between key-function pages that are built on first use; layer buttons, a download button
 * and a key caption sit around them. Clicking a key on the soft keyboard reads its stored entry
 * from the current profile, falling back to the magnetic profile, maps the entry's type to a
 * button id and opens that page. A keyboard hook feeds captured keys to the remap and combination
 * pages, to macro recording or to interactive lights, chosen by m_hookMode and m_currentPageCode.
 * Page signals refresh the key's mark and turn save results into toast messages.
 */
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
#include "RightToLeft.h"
#include "DSeniorKeysBindingPage.h"
#include "DSideLightCustomEventPage.h"
#include "DToolTipExplain.h"
#include "DVirtualKeyboardTool.h"
#include "macro/WindowsHookInterface.h"
#include "keyboardButCustom.h"
#include "velkansdk/VelkanLight.h"

// One function button. id is its QButtonGroup id and the key used by entryForButton and
// createPage; button is the object name in the form; caption is a source text in the
// DCustomKeysPage context; icon is a resource path; pageCode is the value m_currentPageCode takes
// while the page is shown, e.g. Remap Key has id 2 but page code 1.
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
// Sixteen rows; m_pages has one slot per row, indexed by row position, not by id.
constexpr int kEntryCount = int(sizeof(kEntries) / sizeof(kEntries[0]));

// The build code whose builds show no "Operate successful" toast; empty: none.
QString suppressedToastBuild()
{
    // A new QSettings is built at each call, so the setting is read afresh on every successful
    // save.
    QSettings s(DDataManager::defaultSettingsFilePath(), QSettings::IniFormat);
    return s.value(QStringLiteral("CustomKeys/SuppressSaveToastBuild")).toString().trimmed();
}
} // namespace

DCustomKeysPage::DCustomKeysPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomKeysPage)
{
    // Neither the hook interface nor the movie has a Qt parent; the destructor deletes both.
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
    // Direct connection: setMacroRecordHookResult runs inside the emit, so the code that emitted
    // can read the result right after it.
    connect(dm, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this,
            &DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord, Qt::DirectConnection);
    connect(dm, &DDataManager::sigSeniorKeysListItemHaveChanged, this,
            &DCustomKeysPage::onSeniorKeysListItemHaveChanged);

    // The hook's key translation and the key names read the soft keyboard's
    // layout maps, which no longer wait for a soft keyboard to be built.
    DVirtualKeyboardTool::publishKeyMaps();
    // Default is the page the tab opens on; the others wait for their first use.
    m_pages.fill(nullptr, kEntryCount);
    // The Default page must exist before anything else, because resetCustomKeysPage,
    // updateFunctionButtonsForDevice and showPressModeForLayer use m_resetDefaultPage without a
    // null check.
    createPage(0);

    m_functionGroup = new QButtonGroup(this);
    // Buttons join the group under their entry id, not their row, so the group ids have gaps (19,
    // 20, 30, 40, 45).
    for (int i = 0; i < kEntryCount; ++i)
        m_functionGroup->addButton(findChild<CustomButton *>(QLatin1String(kEntries[i].button)), kEntries[i].id);
    ui->toolButton_Default->setChecked(true);
    // idClicked passes that entry id straight to onCurIndexChanged_Key.
    connect(m_functionGroup, &QButtonGroup::idClicked, this,
            &DCustomKeysPage::onCurIndexChanged_Key);

    // These two buttons are never offered, but their pages can still open when a stored entry of
    // type 7 or 5 maps to button 10 or 5 in buttonIdForType.
    ui->toolButton_SwitchProfile->hide();
    ui->toolButton_Disable->hide();
    resetFunctionButtons();

    // Group id 0 is the default layer and 1 the FN layer; onCurIndexChanged_Mode passes the id on
    // unchanged.
    m_layerGroup = new QButtonGroup(this);
    m_layerGroup->addButton(ui->pushButton_DefaultLayer, 0);
    m_layerGroup->addButton(ui->pushButton_FnLayer, 1);
    ui->pushButton_DefaultLayer->setChecked(true);
    connect(m_layerGroup, &QButtonGroup::idClicked, this,
            &DCustomKeysPage::onCurIndexChanged_Mode);

    // Hover tips start working half a second after construction, when the event filters go on.
    QTimer::singleShot(500, this, &DCustomKeysPage::onInstallEventFilterOpen);

    ui->label_Loading->setMovie(m_loadingMovie);
    ui->label_Loading->hide();
    ui->frame_Line->hide();
}

DCustomKeysPage::~DCustomKeysPage()
{
    // The tip bubble has no parent, so it is deleted here; deleting a null pointer does nothing,
    // so a tab that never showed a tip needs no check.
    delete m_tipBubble.data();
    delete ui;
    delete m_hookInterface;
    delete m_loadingMovie;
}

void DCustomKeysPage::connectPage(DKeyFunctionPage *page, bool toastOnSuccess, bool)
{
    connect(page, &DKeyFunctionPage::sigShoudUpdateKeyboard, this, &DCustomKeysPage::onShoudUpdateKeyboard);
    // Only pages passed toastOnSuccess report success as a toast; every page gets the keyboard
    // refresh, failure and hook signals.
    if (toastOnSuccess)
        connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, this,
                &DCustomKeysPage::onCustomKeyInfoSaveSuccessful);
    // Every page reports a refused write, so that no failure passes for success.
    connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed, this, &DCustomKeysPage::onCustomKeyInfoSaveFailed);
    connect(page, &DKeyFunctionPage::sigMesgStartOrStopHook, this, &DCustomKeysPage::onMesgStartOrStopHook);
}

// Returns null when no button was added under e.id; the static_cast relies on the constructor
// adding only CustomButtons to the group.
CustomButton *DCustomKeysPage::functionButton(const Entry &e) const
{
    return static_cast<CustomButton *>(m_functionGroup->button(e.id));
}

const DCustomKeysPage::Entry *DCustomKeysPage::entryForButton(int buttonId) const
{
    // Both gamepad ids share the GamePad row; any id absent from kEntries, e.g. 11, gives null.
    if (buttonId == 46)
        buttonId = 45;
    for (int i = 0; i < kEntryCount; ++i)
        if (kEntries[i].id == buttonId)
            return &kEntries[i];
    return nullptr;
}

DKeyFunctionPage *DCustomKeysPage::existingPage(int buttonId) const
{
    const Entry *e = entryForButton(buttonId);
    // The pointer difference gives the row, e.g. id 19 is row 11; value() gives null for a row
    // whose page is not built yet.
    return e ? m_pages.value(int(e - kEntries)) : nullptr;
}

bool DCustomKeysPage::hasPageForButton(int buttonId) const
{
    return existingPage(buttonId) != nullptr;
}

// Builds the page on first request; because createPage has a case for every entry id, this returns
// null only for an id with no entry.
DKeyFunctionPage *DCustomKeysPage::pageForButton(int buttonId)
{
    if (DKeyFunctionPage *page = existingPage(buttonId))
        return page;
    return createPage(buttonId);
}

// Creates the page for an entry inside its holder page of the stacked widget, records it in
// m_pages, wires its signals and brings it up to the tab's current layer and theme state.
DKeyFunctionPage *DCustomKeysPage::createPage(int buttonId)
{
    const Entry *e = entryForButton(buttonId);
    if (!e)
        return nullptr;
    DKeyFunctionPage *page = nullptr;
    QWidget *holder = nullptr;
    switch (e->id) {
    case 0:
        holder = ui->page_Default;
        // Kept in its own typed member, since the tab calls Default-page methods directly.
        page = m_resetDefaultPage = new DResetDefaultPage(holder);
        break;
    case 1: page = new DMacroCmdPage(holder = ui->page_Macro); break;
    case 2: page = new DChangeKeyPage(holder = ui->page_RemapKey); break;
    case 3: page = new DMouseKeyPage(holder = ui->page_Mouse); break;
    case 4: page = new DKeyWithTextPage(holder = ui->page_Text); break;
    case 5: page = new DKeyDisablePage(holder = ui->page_Disable); break;
    case 6: page = new DMultimediaPage(holder = ui->page_Multimedia); break;
    case 7: page = new DKeyCombinationPage(holder = ui->page_CombinationKey); break;
    case 8: page = new DKeyWithAppPage(holder = ui->page_OpenApp); break;
    case 9: page = new DHotKeyPage(holder = ui->page_Shortcuts); break;
    case 10: page = new DChangProfilePage(holder = ui->page_SwitchProfile); break;
    case 19: page = new DKeyConfigFunctionPage(holder = ui->page_KeyConfigFunctionAbout); break;
    case 20: page = new DKeyboardLightCustomEventPage(holder = ui->page_KeyboardLightAbout); break;
    case 30: page = new DSideLightCustomEventPage(holder = ui->page_SideLightAbout); break;
    case 40: page = new DSeniorKeysBindingPage(holder = ui->page_SeniorKeysBind); break;
    case 45: page = new DGamePadView(holder = ui->page_GamePad); break;
    default: return nullptr;
    }
    // Each holder must already have a layout. The stacked widget later switches to the holder,
    // found through page->parentWidget(), not to the page itself.
    holder->layout()->addWidget(page);
    m_pages[int(e - kEntries)] = page;

    // The Default page refreshes marks through onKeyboardAlreadyLoad and always toasts success,
    // but is never connected to the hook signal.
    if (e->id == 0) {
        connect(page, &DKeyFunctionPage::sigShoudUpdateKeyboard, this, &DCustomKeysPage::onKeyboardAlreadyLoad);
        connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, this,
                &DCustomKeysPage::onCustomKeyInfoSaveSuccessful);
        connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed, this,
                &DCustomKeysPage::onCustomKeyInfoSaveFailed);
    } else {
        // Remap and combination save on every captured key: no toast for those.
        connectPage(page, e->id != 2 && e->id != 7, false);
        // Only the Text and Disable pages have a cancel that drops the tab back to Default.
        if (e->id == 4 || e->id == 5)
            connect(page, &DKeyFunctionPage::sigClickedCancel, this, &DCustomKeysPage::onClickedCancel);
    }
    // What the tab has already told the pages that existed then.
    if (m_pressModeLayer != -1) {
        // -1 means showPressModeForLayer has not run yet; otherwise press selection shows only on
        // layer 0.
        if (e->id == 0)
            m_resetDefaultPage->setPressSelectVisible(m_pressModeLayer == 0);
        else if (e->id == 2 || e->id == 7)
            static_cast<DCaptureBubblePage *>(page)->setPressSelectVisible(m_pressModeLayer == 0);
    }
    // A page built after a theme change is styled at once; before any theme update it is left,
    // since the first updateThemeStyle reaches it through existingPage.
    if (m_themeUpdates > 0)
        page->updateThemeStyle();
    return page;
}

QLabel *DCustomKeysPage::keyCaptionLabel() const
{
    return ui->label_KeyChar;
}

// Maps a stored entry type to the button id of the page that edits it. Types are not button ids:
// type 0 opens button 2 (Remap Key) and type 6 opens button 4 (Text). Types 20 to 27 share the
// keyboard light button and 30 to 34 the side light button; any other type gives -1, which the
// caller ignores.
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
    // Range checks come after the switch, so 20 and 30 themselves reach them too.
    if (type >= 20 && type <= 27)
        return 20;
    if (type >= 30 && type <= 34)
        return 30;
    return -1;
}

// Turns a hook key code into the code used to look up the virtual-key map. Some codes are
// renumbered by flag or scan code, and every other code passes through unchanged.
int DCustomKeysPage::renumberHookKey(int keyCode, int scCode, int hookFlag)
{
    // Code 13 is split by hookFlag: 0 or 128 gives 999, 1 or 129 gives 998, and any other flag
    // keeps 13.
    if (keyCode == 13) {
        if (hookFlag == 0 || hookFlag == 128)
            return 999;
        if (hookFlag == 1 || hookFlag == 129)
            return 998;
        return keyCode;
    }
    // Code 255 is told apart by scan code; a scan code other than the three listed keeps 255.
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
    // Only with hookFlag 0, 128, 32 or 160 are the eleven codes in from replaced by the one at the
    // same place in to, e.g. 45 becomes 96 and 46 becomes 110; with other flags they pass through.
    if (hookFlag == 0 || hookFlag == 128 || hookFlag == 32 || hookFlag == 160) {
        static const int from[] = {45, 35, 40, 34, 37, 12, 39, 36, 38, 33, 46};
        static const int to[] = {96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 110};
        for (int i = 0; i < 11; ++i)
            if (keyCode == from[i])
                return to[i];
    }
    return keyCode;
}

// Relabels the tab's own widgets, every page already built and every function button, then
// restores the selection.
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
    // Pages not yet built are skipped.
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 20, 30, 19, 40, 45})
        if (DKeyFunctionPage *page = existingPage(id))
            page->updateLanguage();
    // resetFunctionButtons clears every selection along with setting the new captions, so the
    // current button has to be selected again after it.
    resetFunctionButtons();
    if (m_currentButtonId != -1) {
        if (const Entry *e = entryForButton(m_currentButtonId))
            if (auto *b = functionButton(*e))
                b->setSelected(true);
    }
}

void DCustomKeysPage::updateThemeStyle()
{
    // The count tells createPage that pages built from now on must be styled when they are
    // created.
    ++m_themeUpdates;
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    QFont f = DDataManager::instance()->getFont(1);
    ui->frame_Bg01->setStyleSheet(QStringLiteral("QFrame#frame_Bg01{\tbackground-color: %1;\tborder-radius:0px; }")
                                      .arg(themeColorSet::css(t.DeviceRightBottomBgColor)));
    ui->frame_4->setStyleSheet(
        QStringLiteral("QFrame#frame_4{\tbackground-color: %2;\tborder: 3px solid %1;"
                       "\tborder-radius:8px; }")
            .arg(themeColorSet::css(t.DeviceBorderColor), themeColorSet::css(t.DeviceRightBgColor)));
    f.setPointSize(12);
    for (QLabel *l : {ui->label, ui->label_2, ui->label_3}) {
        l->setStyleSheet(QStringLiteral(" QLabel{\tcolor: %1; }\t").arg(themeColorSet::css(t.TextDefaultColor)));
        l->setFont(f);
    }
    const QString layers =
        QStringLiteral("QPushButton{\tcolor: %1;\tborder-radius: 8px; }\nQPushButton:hover{\tcolor: %2; }\n"
                       "QPushButton:pressed{\tcolor: %2; }\nQPushButton:checked{\tcolor: %2; }\n"
                       "QPushButton:unchecked{\tcolor: %1; }")
            .arg(themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.TextCheckedColor));
    QFont f10 = f;
    f10.setPointSize(10);
    for (QPushButton *b : {ui->pushButton_DefaultLayer, ui->pushButton_FnLayer}) {
        b->setStyleSheet(layers);
        b->setFont(f10);
    }
    ui->label_KeyChar->setStyleSheet(
        QStringLiteral("QLabel#label_KeyChar{\tcolor: %1;\tborder: 3px solid %2;"
                       "\tborder-radius: 8px; }")
            .arg(themeColorSet::css(t.TextCheckedColor), themeColorSet::css(t.DeviceBorderColor)));
    ui->label_KeyChar->setFont(f);
    ui->pushButton_Download->setStyleSheet(
        QStringLiteral("QPushButton{\tborder-radius: 8px;\tborder: 2px solid %1;\tbackground-color: %2;"
                       "\tcolor: %3; }\nQPushButton:hover{\tbackground-color: %4;\tborder: 2px solid %6; }\n"
                       "QPushButton:pressed{\tcolor: %6;\tbackground-color: %5;\tborder: 2px solid %6; }")
            .arg(themeColorSet::css(t.DeviceBorderColor), themeColorSet::css(t.DeviceRightBgColor),
                 themeColorSet::css(t.TextDefaultColor), themeColorSet::css(t.DeviceRightBgColor),
                 themeColorSet::css(t.DeviceRightBgColor), themeColorSet::css(t.TextCheckedColor))
        + RightToLeft::centredIconAndText());
    ui->pushButton_Download->setFont(f);
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 20, 30, 19, 40, 45})
        if (DKeyFunctionPage *page = existingPage(id))
            page->updateThemeStyle();
    const customButtonColorInfo c = customButtonColorInfo::fromTheme(t);
    for (int i = 0; i < kEntryCount; ++i)
        if (auto *b = functionButton(kEntries[i]))
            b->setButtonColors(c);
    // The bubble exists only after a first hover; if it does not, showFunctionTip colours it when
    // it builds it.
    if (m_tipBubble) {
        const QColor bg = themeColorSet::colour(t.AllBgColor);
        m_tipBubble->setBackgroundColor(bg.red(), bg.green(), bg.blue());
    }
}

void DCustomKeysPage::setCurrentProfileIndex(int index)
{
    m_profileIndex = index;
}

void DCustomKeysPage::setXmlProfilePath(const char *path)
{
    // qstrncpy always writes a terminator, so a path longer than the buffer is cut short; a null
    // path becomes an empty one.
    qstrncpy(m_profilePath, path ? path : "", sizeof(m_profilePath));
}

// Returns the tab to its starting state for a layer: Default shown, no key chosen, key caption
// "NULL" and light colouring of the soft keyboard's caps turned off.
void DCustomKeysPage::resetCustomKeysPage(int layerIndex)
{
    DDataManager *dm = DDataManager::instance();
    const bool rgb = dm->getLikeName().contains(QLatin1String("rgb"), Qt::CaseInsensitive);
    // Both light buttons show only for a device whose name contains "rgb", in any case.
    ui->toolButton_KBLightAbout->setVisible(rgb);
    ui->toolButton_SideLightAbout->setVisible(rgb);
    // This second call sets the side light button from hasSideLightModes and overrides the one
    // above.
    ui->toolButton_SideLightAbout->setVisible(dm->hasSideLightModes());
    for (keyboardButCustom *cap : dm->getKeyButtonList())
        if (cap)
            cap->setLightColorEnabled(false);
    // A download in progress keeps its flag until the device page ends it.
    ui->toolButton_Default->setChecked(true);
    // With m_forceSwitch set, Default opens even though no key is clicked, because
    // onCurIndexChanged_Key checks it; the flag is cleared afterwards either way.
    if (m_forceSwitch)
        onCurIndexChanged_Key(0);
    else
        showNoFunction(); // the key is forgotten below: no page of the last one stays
    m_forceSwitch = false;
    // Only 0 and 1 move the layer buttons; any other index leaves them as they are.
    if (layerIndex == 0) {
        ui->pushButton_FnLayer->setChecked(false);
        ui->pushButton_DefaultLayer->setChecked(true);
    } else if (layerIndex == 1) {
        ui->pushButton_DefaultLayer->setChecked(false);
        ui->pushButton_FnLayer->setChecked(true);
    }
    ui->label_KeyChar->setText(QStringLiteral("NULL"));
    // With the clicked key cleared, the next function-button click shows "Please select one Key
    // first" until a key is chosen.
    dm->clearKeyButtonClicked();
    m_resetDefaultPage->clearCurrentKey();
}

// Clearing m_isDownloading lets the download button start again.
void DCustomKeysPage::stopDownloadAnimation()
{
    m_isDownloading = false;
    m_loadingMovie->stop();
    ui->label_Loading->hide();
}

// lightType has no effect. Any running hook is closed first; with on, the hook runs in mode 5, in
// which onKeyboardRecviveStream sends key positions to the lights. With off no hook is left, and
// m_hookMode keeps its last value.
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
    // A keyboard opens with no function chosen, whatever the one before had.
    showNoFunction();
    // Only the Default page is reloaded here; other pages load when they are shown.
    m_resetDefaultPage->loadCurrentKeyFunction();
    DDataManager *dm = DDataManager::instance();
    ui->toolButton_SeniorKeys->setVisible(dm->isMagneticKeyboard());
    const int mode = dm->getGamePadMode();
    // GamePad is offered only in gamepad modes 1 and 2.
    ui->toolButton_GamePad->setVisible(mode == 1 || mode == 2);
}

void DCustomKeysPage::showNoFunction()
{
    resetFunctionButtons();
    m_currentButtonId = -1;
    // 10 is the Default entry's pageCode, so the hook handlers, which act only on codes 1 and 2,
    // treat the tab as on no capture page.
    m_currentPageCode = 10;
    ui->toolButton_Default->setChecked(true);
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
}

void DCustomKeysPage::showPressModeForLayer(int layerIndex)
{
    // Remembered so that remap and combination pages built later get the same setting in
    // createPage.
    m_pressModeLayer = layerIndex;
    const bool on = layerIndex == 0;
    m_resetDefaultPage->setPressSelectVisible(on);
    for (int id : {2, 7})
        if (DKeyFunctionPage *page = existingPage(id))
            static_cast<DCaptureBubblePage *>(page)->setPressSelectVisible(on);
}

// Captions go through tr at each call, so this also relabels the buttons after a language change;
// every button ends unselected.
void DCustomKeysPage::resetFunctionButtons()
{
    for (int i = 0; i < kEntryCount; ++i)
        if (auto *b = functionButton(kEntries[i]))
            b->setIconAndText(QString::fromLatin1(kEntries[i].icon), tr(kEntries[i].caption));
    for (int i = 0; i < kEntryCount; ++i)
        if (auto *b = functionButton(kEntries[i]))
            b->setSelected(false);
}

// True only for a magnetic keyboard on the default layer whose magnetic profile holds an entry for
// the key under profile index 1.
bool DCustomKeysPage::hasHeavyPressFunction(int keyDec)
{
    DDataManager *dm = DDataManager::instance();
    if (!dm->isMagneticKeyboard() || !dm->isDefaultLayerActive())
        return false;
    // The buffer starts zeroed, so a path the data manager does not fill reads as empty.
    char buf[DDataManager::PathBufferSize] = {};
    dm->getXmlMagneticProfilePath(buf);
    keyOperateInfo info;
    return DKeyFunctionStore::read(QByteArray(buf), 1, keyDec, &info);
}

// Looks in the profile set by setXmlProfilePath, under the index from setCurrentProfileIndex.
bool DCustomKeysPage::hasLightPressFunction(int keyDec)
{
    keyOperateInfo info;
    return DKeyFunctionStore::read(QByteArray(m_profilePath), m_profileIndex, keyDec, &info);
}

// Redraws a key's mark from what the store holds.
void DCustomKeysPage::refreshMark(int keyDec)
{
    keyboardButCustom *cap = DDataManager::instance()->getKeyDecButtonMap().value(keyDec);
    // A key with no cap on the soft keyboard is skipped.
    if (!cap)
        return;
    // A heavy press wins: the key gets the custom-key colour and is always marked.
    if (hasHeavyPressFunction(keyDec)) {
        const QColor green = DDataManager::instance()->getCustomKeyMarkColor();
        cap->setMarkFillColor(green);
        cap->setMarkBorderColor(green);
        cap->setMarkStatus(true);
        return;
    }
    // Otherwise the theme's checked colour is used, and the mark shows only if the current profile
    // holds an entry for the key.
    const QColor c = themeColorSet::colour(DDataManager::instance()->getThemeColorSet().TextCheckedColor);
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
    // The toast is dropped only when the settings name a build and it equals getAppIndexAndId();
    // an empty setting never suppresses it.
    if (!suppressed.isEmpty() && DDataManager::instance()->getAppIndexAndId() == suppressed)
        return;
    emit sigSomeMessageTip_CustomKeysPage(tr("Operate successful"));
}

// Error index 0 is read per operation: with type 6 it means empty text and with type 10 no key
// chosen. Index 1 is a generic failure and anything else shows "Unknow", e.g. (6, 1) gives
// "Operate failed" and (4, 0) gives "Unknow".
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
    // The flag lets the switch pass the no-key check and is reset at once, so later clicks are
    // checked again.
    m_forceSwitch = true;
    onCurIndexChanged_Key(0);
    m_forceSwitch = false;
}

void DCustomKeysPage::onCurIndexChanged_Key(int selIndex)
{
    // Without a clicked key (code -1) the click is undone back to Default and a hint is shown,
    // unless the switch is forced.
    if (DDataManager::instance()->getKeyButtonClickedCode() == -1 && !m_forceSwitch) {
        emit sigSomeMessageTip_CustomKeysPage(tr("Please select one Key first"));
        ui->toolButton_Default->setChecked(true);
        ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
        return;
    }
    // Stored even for an id with no entry; updateLanguage then finds no button to select again.
    m_currentButtonId = selIndex;
    resetFunctionButtons();
    if (const Entry *e = entryForButton(selIndex)) {
        auto *b = functionButton(*e);
        if (b) {
            b->setSelected(true);
            b->setChecked(true);
        }
        // The page code steers the hook handlers: 1 sends captured keys to Remap Key and 2 to Key
        // Combination.
        m_currentPageCode = e->pageCode;
        // Never null here, since the entry exists and createPage has a case for every entry id;
        // the holder is shown, then the page reads the key's stored function.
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

// Opens the page that edits the clicked key's stored function, e.g. an entry of type 3 opens
// button 6, Multimedia.
void DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar)
{
    emit sigAutoIntoCustomKeysPage();
    ui->label_KeyChar->setText(strChar);
    keyOperateInfo info;
    bool found = DKeyFunctionStore::read(QByteArray(m_profilePath), m_profileIndex, keyCode, &info);
    DDataManager *dm = DDataManager::instance();
    // Only magnetic keyboards fall back to the magnetic profile, under profile index 1.
    if (!found && dm->isMagneticKeyboard()) {
        char buf[DDataManager::PathBufferSize] = {};
        dm->getXmlMagneticProfilePath(buf);
        found = DKeyFunctionStore::read(QByteArray(buf), 1, keyCode, &info);
    }
    // A key with no entry in either profile opens Default.
    if (!found) {
        onCurIndexChanged_Key(0);
        return;
    }
    // A type with no button (-1) leaves the page that was shown.
    const int id = buttonIdForType(DKeyFunctionStore::entryType(info));
    if (id >= 0)
        onCurIndexChanged_Key(id);
}

// Only buttons found in the group get the filter.
void DCustomKeysPage::onInstallEventFilterOpen()
{
    for (int i = 0; i < kEntryCount; ++i)
        if (auto *b = functionButton(kEntries[i]))
            b->installEventFilter(this);
}

// Entering a function button shows its tip and leaving hides it.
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
    // The base call lets the event go on, so the buttons still get their own enter and leave
    // handling.
    return QWidget::eventFilter(watched, event);
}

// Shows the caption of the hovered button in a bubble above it.
void DCustomKeysPage::showFunctionTip(int buttonId)
{
    const Entry *e = entryForButton(buttonId);
    auto *b = e ? functionButton(*e) : nullptr;
    if (!b)
        return;
    // One bubble, reused for every button.
    if (!m_tipBubble) {
        // The bubble has no parent and is built on the first hover only; the destructor deletes
        // it.
        m_tipBubble = new ArrowWidget(ArrowWidget::ArrowDown, nullptr);
        m_tipBubble->setTransparentForInput(true);
        m_tipBubble->setBubbleSize(250, 70);
        m_tipBubble->setArrowStartX(30);
        m_tipBubble->setContentWidget(new DToolTipExplain(m_tipBubble));
        const QColor bg = themeColorSet::colour(DDataManager::instance()->getThemeColorSet().AllBgColor);
        m_tipBubble->setBackgroundColor(bg.red(), bg.green(), bg.blue());
    }
    if (auto *tip = m_tipBubble->findChild<DToolTipExplain *>())
        tip->setText(tr(e->caption));
    // Above the button, opening to the left in Arabic, and inside the window.
    const int arrowX = b->isRightToLeft() ? m_tipBubble->mirroredArrowStartX(31) : 31;
    // The arrow points at the button's centre, 4 pixels above its top edge, and the window's frame
    // bounds where the bubble may sit.
    m_tipBubble->pointArrowAt(b->mapToGlobal(QPoint(b->width() / 2, -4)), arrowX, window()->frameGeometry());
    m_tipBubble->show();
}

void DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord(bool isStartHook)
{
    setMacroRecordHook(isStartHook);
}

// Tells the data manager whether the request took effect: closeHook's result when stopping,
// setHookMode(1)'s when starting.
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

// Reloads only while the Senior Keys page is shown; pageForButton builds it if needed.
void DCustomKeysPage::onSeniorKeysListItemHaveChanged()
{
    if (m_currentPageCode == 40)
        pageForButton(40)->loadCurrentKeyFunction();
}

// Any running hook is closed first. A start request then hooks in mode 2 on Remap Key (page code
// 1) or mode 3 on Key Combination (page code 2); on any other page no hook is left.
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

// Turns a captured key into a keyDec and sends it on by hook mode and current page.
void DCustomKeysPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    // Events with flag 0, and all events with hookFlag 128 or 129, are dropped.
    if (flag == 0 || hookFlag == 128 || hookFlag == 129)
        return;
    // E.g. keyCode 45 with hookFlag 32 becomes 96 before the map lookup; a code missing from the
    // map is ignored.
    const int code = renumberHookKey(keyCode, scCode, hookFlag);
    // The map is copied from the data manager on every event.
    const QMap<int, int> map = DDataManager::instance()->getVkToKeyDecMap();
    if (!map.contains(code))
        return;
    const int keyDec = map.value(code);
    // In mode 5 the key's grid position goes to the lights and to listeners; a key with no cap is
    // ignored.
    if (m_hookMode == 5) {
        keyboardButCustom *cap = DDataManager::instance()->getKeyDecButtonMap().value(keyDec);
        if (!cap)
            return;
        CVelkanHid_keyClickedSendXY(cap->getIndexX(), cap->getIndexY());
        emit sigInteractLightsPointXY(cap->getIndexX(), cap->getIndexY());
        return;
    }
    // In mode 1 (macro recording) nothing goes to the pages.
    if (m_hookMode == 1)
        return;
    // Page code 1 is Remap Key (button 2) and 2 is Key Combination (button 7); a key arriving
    // while another page is shown goes nowhere.
    if (m_currentPageCode == 1)
        static_cast<DChangeKeyPage *>(pageForButton(2))->setTargetKeyDec(keyDec);
    else if (m_currentPageCode == 2)
        static_cast<DKeyCombinationPage *>(pageForButton(7))->inputKeyDec(keyDec);
}

// A second click while a download runs is ignored until stopDownloadAnimation clears the flag.
void DCustomKeysPage::on_pushButton_Download_clicked()
{
    if (m_isDownloading)
        return;
    m_isDownloading = true;
    m_loadingMovie->start();
    ui->label_Loading->show();
    // Let the animation start before the download takes the keyboard.
    m_downloadTimer.start();
    // The signal comes from the event loop 200 ms later; if the tab is destroyed first, the
    // timer's context object cancels it.
    QTimer::singleShot(200, this, [this] { emit sigTheKeyboardIntoDownloading(); });
}
