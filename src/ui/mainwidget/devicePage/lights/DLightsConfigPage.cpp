// The lighting tab: construction, the device page's interface, the mode
// buttons of both sections (keys and side light) and the controls each mode
// uses, and the light-setting reports. The colours are in
// DLightsConfigPageColours.cpp, the custom light sets in
// DLightsConfigPageCustomSets.cpp.
#include "DLightsConfigPage.h"
#include "ui_DLightsConfigPage.h"

#include "ArrowWidget.h"
#include "CustomButton.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DLightReports.h"
#include "MainHidInterFace.h"
#include "SVColorArea.h"
#include "keyboardButCustom.h"
#include "sliderCustomWidget.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDebug>
#include <QTimer>

namespace {

// id is the button's id in its group, and code is the mode value stored and sent as ledType; for
// example, the keyboard Neon button has id 1 and code 3.
struct ModeEntry
{
    int id;
    int code;
    const char *caption;
    const char *picture;  // null: the form's own picture
};

// Keyboard modes by button id.
const ModeEntry kKeyboardModes[] = {
    {0, 0, QT_TRANSLATE_NOOP("QObject", "Static"), ":/images/deviceLed/keyboard/StaticDef.png"},
    {1, 3, QT_TRANSLATE_NOOP("QObject", "Neon"), ":/images/deviceLed/keyboard/NeonDef.png"},
    {2, 1, QT_TRANSLATE_NOOP("QObject", "Breath"), ":/images/deviceLed/keyboard/BreathDef.png"},
    {3, 2, QT_TRANSLATE_NOOP("QObject", "Wave"), ":/images/deviceLed/keyboard/WaveDef.png"},
    {4, 9, QT_TRANSLATE_NOOP("QObject", "Twinkle"), ":/images/deviceLed/keyboard/TwinkleDef.png"},
    {5, 5, QT_TRANSLATE_NOOP("QObject", "Snake"), nullptr},
    {6, 4, QT_TRANSLATE_NOOP("QObject", "Radar"), ":/images/deviceLed/keyboard/RadarDef.png"},
    {7, 14, QT_TRANSLATE_NOOP("QObject", "Auto Ripple"), ":/images/deviceLed/keyboard/AutoRippleDef.png"},
    {8, 15, QT_TRANSLATE_NOOP("QObject", "Striation"), ":/images/deviceLed/keyboard/StriationDef.png"},
    {9, 7, QT_TRANSLATE_NOOP("QObject", "Aurora"), ":/images/deviceLed/keyboard/AuroraDef.png"},
    {10, 8, QT_TRANSLATE_NOOP("QObject", "Ripple"), ":/images/deviceLed/keyboard/RippleDef.png"},
    {11, 6, QT_TRANSLATE_NOOP("QObject", "Reactive"), ":/images/deviceLed/keyboard/ReactiveDef.png"},
    {12, 11, QT_TRANSLATE_NOOP("QObject", "Cross"), ":/images/deviceLed/keyboard/CrossDef.png"},
    {13, 13, QT_TRANSLATE_NOOP("QObject", "DPI"), nullptr},
    {14, 16, QT_TRANSLATE_NOOP("QObject", "Fireworks"), ":/images/deviceLed/keyboard/FireworksDef.png"},
    {15, 12, QT_TRANSLATE_NOOP("QObject", "Speed Respond"), ":/images/deviceLed/keyboard/SpeedRespondDef.png"},
    {16, 100, QT_TRANSLATE_NOOP("QObject", "Musical Rhythm"), ":/images/deviceLed/keyboard/MusicalRhythmDef.png"},
    {17, 10, QT_TRANSLATE_NOOP("QObject", "Custom"), ":/images/deviceLed/keyboard/CustomLedDef.png"},
};

// Side ids start at 50, the ids the constructor gives the side buttons, so keyboard ids and side
// ids never clash.
const ModeEntry kSideModes[] = {
    {50, 0, QT_TRANSLATE_NOOP("QObject", "Static"), ":/images/deviceLed/side/sideStaticDef.png"},
    {51, 4, QT_TRANSLATE_NOOP("QObject", "Neon"), ":/images/deviceLed/side/sideNeonDef.png"},
    {52, 1, QT_TRANSLATE_NOOP("QObject", "Breath"), ":/images/deviceLed/side/sideBreathDef.png"},
    {53, 2, QT_TRANSLATE_NOOP("QObject", "Wave"), ":/images/deviceLed/side/sideWaveDef.png"},
    {54, 3, QT_TRANSLATE_NOOP("QObject", "Collision"), ":/images/deviceLed/side/sideCollisionDef.png"},
    {55, 5, QT_TRANSLATE_NOOP("QObject", "Close"), ":/images/deviceLed/side/sideCloseDef.png"},
};

// The mode table of a zone (0 the keys, 1 the side light), by button id.
struct ModeTable
{
    const ModeEntry *first;
    const ModeEntry *last;
    const ModeEntry *begin() const { return first; }
    const ModeEntry *end() const { return last; }
};

// Any zone other than 0 gets the side table.
ModeTable modeTable(int zone)
{
    if (zone == 0)
        return {std::begin(kKeyboardModes), std::end(kKeyboardModes)};
    return {std::begin(kSideModes), std::end(kSideModes)};
}

// Returns null when the id is not in the zone's table, for example the -1 that buttonIdOfMode
// gives for an unknown mode.
const ModeEntry *modeById(int zone, int id)
{
    for (const ModeEntry &e : modeTable(zone))
        if (e.id == id)
            return &e;
    return nullptr;
}

// The captions are marked in the "QObject" context, which is the context QObject::tr looks them up
// in.
QString tr0(const char *text) { return QObject::tr(text); }

// Unchecks every button of an exclusive group, then checks the one of the id
// (none when the group has no such button).
void checkOnly(QButtonGroup *group, int id)
{
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // while every button is cleared. With id -1 the group is left with nothing checked.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    if (QAbstractButton *b = group->button(id))
        b->setChecked(true);
    group->setExclusive(true);
}

// What a mode leaves out of the controls under the mode buttons.
struct ModeControls
{
    bool brightness = true;
    bool speed = true;
    bool direction = true;
    bool colours = true; // the full-colour box and colour 2
    QList<int> hiddenDirections; // direction button ids
};

// Shows every control, then hides what the mode does not use; colour 1 is
// always shown.
void applyModeControls(Ui::DLightsConfigPage *ui, QButtonGroup *directions, const ModeControls &c)
{
    // Everything is shown first, so controls hidden by the previous mode do not stay hidden.
    ui->frame_Brightness->show();
    ui->frame_Speed->show();
    ui->frame_DirectionMain->show();
    for (QAbstractButton *b : directions->buttons())
        b->show();
    ui->frame_24->show();
    if (!c.brightness)
        ui->frame_Brightness->hide();
    if (!c.speed)
        ui->frame_Speed->hide();
    if (!c.direction)
        ui->frame_DirectionMain->hide();
    for (int id : c.hiddenDirections)
        directions->button(id)->hide();
    ui->frame_23->setVisible(c.colours);
    ui->frame_25->setVisible(c.colours);
}

} // namespace

DLightsConfigPage::DLightsConfigPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DLightsConfigPage)
{
    // Registered so that colorInfoData can travel through queued signal connections.
    qRegisterMetaType<colorInfoData>("colorInfoData");
    ui->setupUi(this);
    m_customLayout = ui->verticalLayout_39;
    initColorPalette();

    ui->label_LightMode->setText(QObject::tr("Static"));
    applyLabelTexts();

    // pushButton_CW and pushButton_UnCW stay hidden until a mode's controls are applied;
    // applyModeControls then shows all direction buttons before hiding the ones in the mode's
    // list.
    for (QWidget *w : {ui->pushButton_Left, ui->pushButton_Right, ui->pushButton_Up, ui->pushButton_Down,
                       ui->pushButton_Gather, ui->pushButton_Dispersion})
        w->show();
    ui->pushButton_CW->hide();
    ui->pushButton_UnCW->hide();
    ui->horizontalLayout_12->setSpacing(8);

    m_colorArea = new SVColorArea(ui->frame_Color);
    connect(m_colorArea, &SVColorArea::sigGetRGB, this, &DLightsConfigPage::onGetRGB);
    connect(m_colorArea, &SVColorArea::sigMoveingStatus, this, &DLightsConfigPage::onMoveingStatus);
    connect(m_colorArea, &SVColorArea::sigMouseIsPress, this, &DLightsConfigPage::onSVColorAreaMouseIsPress);
    ui->frame_Color->layout()->addWidget(m_colorArea);

    m_sliderBrightness = new sliderCustomWidget(ui->frame_SliderBrightness);
    ui->frame_SliderBrightness->layout()->addWidget(m_sliderBrightness);
    connect(m_sliderBrightness, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DLightsConfigPage::onBackCurrentPositionNum_Brightness);
    m_sliderBrightness->setWidgetSize(140, 40);
    m_sliderBrightness->setMargin(6);
    m_sliderBrightness->setSteps(5);
    // Slider position p stands for level p + 1, so the brightness slider starts at level 3 and the
    // speed slider at level 4.
    m_sliderBrightness->setCurrentPosition(2);
    m_sliderSpeed = new sliderCustomWidget(ui->frame_SliderSpeed);
    ui->frame_SliderSpeed->layout()->addWidget(m_sliderSpeed);
    connect(m_sliderSpeed, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DLightsConfigPage::onBackCurrentPositionNum_Speed);
    m_sliderSpeed->setWidgetSize(140, 40);
    m_sliderSpeed->setMargin(6);
    m_sliderSpeed->setSteps(5);
    m_sliderSpeed->setCurrentPosition(3);

    const themeColorSet theme = DDataManager::instance()->getThemeColorSet();
    for (sliderCustomWidget *s : {m_sliderBrightness, m_sliderSpeed}) {
        s->setKnobColor(themeColorSet::colour(theme.DeviceSliderEllipseColor));
        s->setGrooveColor(themeColorSet::colour(theme.DeviceSliderHorizontalVerticalColor));
        s->setTickColor(themeColorSet::colour(theme.DeviceSliderHorizontalVerticalColor));
    }

    // The order matches kKeyboardModes, so each button's id is its table id: index 5 is the Snake
    // button, 13 the DPI button and 17 Custom.
    QAbstractButton *const keyboardButtons[18] = {
        ui->toolButton_Static, ui->toolButton_Neon, ui->toolButton_Breath, ui->toolButton_Wave,
        ui->toolButton_Twinkle, ui->toolButton_Snack, ui->toolButton_Radar, ui->toolButton_AutoRipple,
        ui->toolButton_Striation, ui->toolButton_Aurora, ui->toolButton_Ripple, ui->toolButton_Reactive,
        ui->toolButton_Cross, ui->toolButton_MouseDPI, ui->toolButton_Fireworks, ui->toolButton_SpeedRespond,
        ui->toolButton_MusicalRhythm, ui->toolButton_CustomLed};
    m_keyboardGroup = new QButtonGroup(this);
    m_keyboardGroup->setExclusive(true);
    for (int id = 0; id < 18; ++id)
        m_keyboardGroup->addButton(keyboardButtons[id], id);
    ui->toolButton_Static->setChecked(true);
    // idClicked fires only on clicks, not on setChecked, so loading from the profile calls the
    // slot itself.
    connect(m_keyboardGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_KB_LightMode);

    QAbstractButton *const sideButtons[6] = {ui->toolButton_SideStatic, ui->toolButton_SideNeon,
                                             ui->toolButton_SideBreath, ui->toolButton_SideWave,
                                             ui->toolButton_SideCollision, ui->toolButton_SideClose};
    m_sideGroup = new QButtonGroup(this);
    m_sideGroup->setExclusive(true);
    // Ids 50 to 55 match kSideModes.
    for (int i = 0; i < 6; ++i)
        m_sideGroup->addButton(sideButtons[i], 50 + i);
    ui->toolButton_SideStatic->setChecked(true);
    connect(m_sideGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_Side_LightMode);
    resetModeButtons(0);
    resetModeButtons(1);

    m_colourGroup = new QButtonGroup(this);
    m_colourGroup->setExclusive(true);
    m_colourGroup->addButton(ui->pushButton_TopColor, 0);
    m_colourGroup->addButton(ui->pushButton_BottomColor, 1);
    ui->pushButton_TopColor->setChecked(true);
    connect(m_colourGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor);

    m_directionGroup = new QButtonGroup(this);
    m_directionGroup->setExclusive(true);
    // Each direction id is the value stored in the record's direction field, so Right is 0 and
    // pushButton_UnCW is 7.
    m_directionGroup->addButton(ui->pushButton_Right, 0);
    m_directionGroup->addButton(ui->pushButton_Left, 1);
    m_directionGroup->addButton(ui->pushButton_Up, 2);
    m_directionGroup->addButton(ui->pushButton_Down, 3);
    m_directionGroup->addButton(ui->pushButton_Dispersion, 4);
    m_directionGroup->addButton(ui->pushButton_Gather, 5);
    m_directionGroup->addButton(ui->pushButton_CW, 6);
    m_directionGroup->addButton(ui->pushButton_UnCW, 7);
    ui->pushButton_Left->setChecked(true);
    connect(m_directionGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_LedDirection);

    connect(DDataManager::instance(), &DDataManager::sigUpdateAllKeysRgbTimeout_NextSend, this,
            &DLightsConfigPage::onUpdateAllKeysRgbTimeout_NextSend);
    // Deferred by 500 ms; because the page is the context, the call is dropped if the page is
    // destroyed first.
    QTimer::singleShot(500, this, &DLightsConfigPage::onInstallEventFilterOpen);
}

DLightsConfigPage::~DLightsConfigPage()
{
    // The bubble is a top-level window without parent: it goes with the page.
    delete m_bubble;
    m_bubble = nullptr;
    m_tip = nullptr;
    delete ui;
}

void DLightsConfigPage::applyLabelTexts()
{
    ui->label->setText(QObject::tr("Type:"));
    ui->label_24->setText(QObject::tr("Brightness:"));
    ui->label_25->setText(QObject::tr("Speed:"));
    ui->label_26->setText(QObject::tr("Direction:"));
    ui->label_2->setText(QObject::tr("Full color"));
    ui->label_3->setText(QObject::tr("Top color"));
    ui->label_4->setText(QObject::tr("Bottom color"));
    ui->label_23->setText(QObject::tr("Custom light"));
}

// --- device page interface -------------------------------------------------

void DLightsConfigPage::setProfileIndex(int index)
{
    // Only the store holds the profile index; the page keeps no copy.
    m_store->setProfileIndex(index);
}

void DLightsConfigPage::setProfilePath(const char *path)
{
    // A null path gives the store an empty one, so every store read and write then returns without
    // touching a file.
    m_store->setProfilePath(path ? QByteArray(path) : QByteArray());
}

void DLightsConfigPage::setProfileStore(std::shared_ptr<DLightProfileStore> store)
{
    // A null store is ignored. Otherwise the path and profile index carry over, so the new store
    // reads the same profile.
    if (!store)
        return;
    store->setProfilePath(m_store->profilePath());
    store->setProfileIndex(m_store->profileIndex());
    m_store = std::move(store);
}

void DLightsConfigPage::setMainHidInterFace(MainHidInterFace *hid)
{
    m_hid = hid;
    // The QPointer becomes null when the HID object is destroyed, so the sink then returns -1
    // instead of calling it.
    QPointer<MainHidInterFace> weak(hid);
    m_sink = [weak](const QByteArray &report) -> int {
        if (!weak)
            return -1;
        return weak->pushCmdData(report.constData());
    };
}

void DLightsConfigPage::setReportSink(ReportSink sink)
{
    // Replaces the sink set by setMainHidInterFace; whichever of the two runs last decides where
    // reports go.
    m_sink = std::move(sink);
}

int DLightsConfigPage::pushReport(const QByteArray &report)
{
    // Returns -1 when there is no sink; each write below logs a negative result and carries on.
    if (!m_sink)
        return -1;
    return m_sink(report);
}

void DLightsConfigPage::setLightCapabilityInfo(lightCapabilityInfo info)
{
    m_capability = info;
    // Each zone shows only the listed codes that have a button; unknown codes are ignored.
    showOfferedModeButtons(0, info.keyboardModeList);
    // Musical Rhythm and Custom are shown whatever the keyboard lists.
    ui->toolButton_MusicalRhythm->show();
    ui->toolButton_CustomLed->show();
    showOfferedModeButtons(1, info.sideModeList);
    // The side section's frame is hidden when the device lists no side modes.
    ui->frame_B->setVisible(!info.sideModeList.isEmpty());
}

void DLightsConfigPage::showOfferedModeButtons(int zone, const QList<int> &modes)
{
    // All of the zone's buttons are hidden first, so a mode missing from a later list disappears.
    for (const ModeEntry &e : modeTable(zone))
        modeGroup(zone)->button(e.id)->hide();
    for (int code : modes)
        if (hasModeButton(zone, code))
            modeGroup(zone)->button(buttonIdOfMode(zone, code))->show();
}

// Returns the first match in the zone's table, or -1 for a code with no entry; for example, zone 0
// code 100 gives id 16 and code 99 gives -1.
int DLightsConfigPage::buttonIdOfMode(int zone, int mode)
{
    for (const ModeEntry &e : modeTable(zone))
        if (e.code == mode)
            return e.id;
    return -1;
}

bool DLightsConfigPage::hasModeButton(int zone, int mode)
{
    // DPI has a button in the form but is never offered.
    return buttonIdOfMode(zone, mode) >= 0 && mode != 13;
}

QButtonGroup *DLightsConfigPage::modeGroup(int zone) const
{
    return zone == 0 ? m_keyboardGroup : m_sideGroup;
}

int DLightsConfigPage::zoneModeInUse(int zone) const
{
    return zone == 0 ? m_keyboardModeInUse : m_sideModeInUse;
}

bool DLightsConfigPage::readModeInUse(int zone)
{
    // The value read is kept even when it is not offered, so zoneModeInUse returns it afterwards.
    int &mode = zone == 0 ? m_keyboardModeInUse : m_sideModeInUse;
    mode = m_store->modeInUse(zone);
    if (hasModeButton(zone, mode))
        return true;
    // No record to show: nothing is selected, stored or sent.
    qDebug() << (zone == 0 ? "Lights: keyboard mode in use" : "Lights: side mode in use") << mode
             << "is not offered; nothing selected";
    // With the record marked invalid, saveAndSendLightConfig refuses every change until
    // loadLightColorData runs again.
    m_recordValid = false;
    return false;
}

void DLightsConfigPage::applyLevelCounts(int target)
{
    // Target 0 takes the keyboard's level counts; any other target takes the side light's.
    const int speed = target == 0 ? m_capability.keyboardSpeedLevelNum : m_capability.sideSpeedLevelNum;
    const int brightness = target == 0 ? m_capability.keyboardBrightnessLevelNum : m_capability.sideBrightnessLevelNum;
    m_sliderSpeed->setSteps(speed);
    m_sliderBrightness->setSteps(brightness);
}

void DLightsConfigPage::loadKeyboardLightFromProfile()
{
    // The key buttons' light colours are enabled for the keyboard section; null entries are
    // skipped.
    for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList())
        if (k)
            k->setLightColorEnabled(true);
    m_keyboardSection = true;
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
    applyLevelCounts(0);
    ui->frame_D->hide();
    // Cleared first, so no stale button stays checked when the mode in use is not offered.
    checkOnly(m_keyboardGroup, -1);
    if (!readModeInUse(0))
        return;
    const int id = buttonIdOfMode(0, m_keyboardModeInUse);
    // The slot is called directly because setChecked does not emit idClicked; whether the mode is
    // sent depends on m_userChange.
    onCurIndexChanged_KB_LightMode(id);
    m_keyboardGroup->button(id)->setChecked(true);
}

void DLightsConfigPage::sendSideLedConfig(colorInfoData record)
{
    // Sends the report only; nothing is written to the profile.
    writeSideLed(record);
}

void DLightsConfigPage::updateLightTypeFromDevice(int hidType, int ledType)
{
    Q_UNUSED(ledType);
    // switchSection shows the section opposite to the flag: hidType 0 sets the flag false and
    // shows the keys, and hidType 1 sets it true and shows the side light.
    m_keyboardSection = hidType != 0;
    ui->frame_D->hide();
    // Change code -1 goes out only when the section switch loaded a record.
    if (switchSection())
        emit sigLightConfigHaveChanged(-1, m_record);
}

void DLightsConfigPage::retranslatePage()
{
    ++m_languageUpdates;
    ui->retranslateUi(this);
    applyLabelTexts();
    const int target = m_keyboardSection ? 0 : 1;
    resetModeButtons(target);
    const int id = buttonIdOfMode(target, zoneModeInUse(target));
    const ModeEntry *e = modeById(target, id);
    // A mode with no table entry shows the Wave button selected and the Wave caption.
    if (!e) {
        auto *wave = qobject_cast<CustomButton *>(target == 0 ? ui->toolButton_Wave : ui->toolButton_SideWave);
        wave->setSelected(true);
        ui->label_LightMode->setText(QObject::tr("Wave"));
        return;
    }
    if (auto *b = qobject_cast<CustomButton *>(modeGroup(target)->button(id)))
        b->setSelected(true);
    ui->label_LightMode->setText(tr0(e->caption));
}

// --- modes -------------------------------------------------------------------

void DLightsConfigPage::resetModeButtons(int target)
{
    for (const ModeEntry &e : modeTable(target)) {
        // Entries without a picture (Snake and DPI) keep the form's icon and text and are not
        // deselected here.
        auto *b = qobject_cast<CustomButton *>(modeGroup(target)->button(e.id));
        if (!b || !e.picture)
            continue;
        b->setIconAndText(QString::fromLatin1(e.picture), tr0(e.caption));
        b->setSelected(false);
    }
}

void DLightsConfigPage::onCurIndexChanged_KB_LightMode(int indexSel)
{
    // A selection the keyboard reported (the user-change flag is clear) is not
    // sent back: the keyboard already plays it.
    selectKeyboardMode(indexSel, m_userChange);
}

void DLightsConfigPage::selectKeyboardMode(int indexSel, bool send)
{
    // The custom frame is hidden first and shown again only for the Custom button.
    ui->frame_D->hide();
    resetModeButtons(0);
    const ModeEntry *e = modeById(0, indexSel);
    QString caption;
    // An id outside the table falls back to Wave (code 2).
    if (!e) {
        m_keyboardModeInUse = 2;
        caption = QObject::tr("Wave");
    } else {
        if (auto *b = qobject_cast<CustomButton *>(m_keyboardGroup->button(e->id)))
            b->setSelected(true);
        caption = tr0(e->caption);
        // DPI changes only the caption: the mode in use, and so the record loaded below, stay
        // those of the previous mode.
        if (e->id == 13) {
            caption = QObject::tr("DPI");
        } else {
            m_keyboardModeInUse = e->code;
        }
        if (e->id == 17) {
            ui->frame_D->show();
            // A user change starts the custom list at slot 0; a selection the keyboard reported
            // keeps the current slot.
            if (m_userChange)
                m_currentCustomSlot = 0;
            loadCustomLightList();
        }
    }
    ui->label_LightMode->setText(caption);
    qDebug() << "Operate changed Start [LightsConfig->NextItem]:" << m_keyboardModeInUse;
    // This must follow the mode update, because the record read is the one for
    // m_keyboardModeInUse.
    loadLightColorData(0);
    updateKeyboardModeControls(m_keyboardModeInUse);
    // In Custom (code 10) the page also reports the selected set, when m_currentCustomRow is set.
    if (m_keyboardModeInUse == 10 && m_currentCustomRow)
        emit sigCustomLightItemHaveChanged(m_currentCustomRow->getUsingFlagIndex(),
                                           m_currentCustomRow->getCustomLightIndex(),
                                           m_currentCustomRow->getCustomLightName());
    emit sigSelectCurrentLightTypeIndex_KB(m_keyboardModeInUse, m_record);
    // The report goes out only when the loaded record belongs to the keys zone.
    if (send && m_record.hidType == 0)
        writeKeyboardLed(m_record);
    qDebug() << "Operate changed Over [LightsConfig]";
}

void DLightsConfigPage::onCurIndexChanged_Side_LightMode(int indexSel)
{
    resetModeButtons(1);
    const ModeEntry *e = modeById(1, indexSel);
    // An unknown side id falls back to Wave (id 53), so e is never null below.
    if (!e)
        e = modeById(1, 53);
    if (auto *b = qobject_cast<CustomButton *>(m_sideGroup->button(e->id)))
        b->setSelected(true);
    m_sideModeInUse = e->code;
    ui->label_LightMode->setText(tr0(e->caption));
    loadLightColorData(1);
    updateSideModeControls(m_sideModeInUse);
    emit sigSelectCurrentLightTypeIndex_Side(m_sideModeInUse, m_record);
    // Unlike the keyboard path, the side report does not depend on m_userChange.
    if (m_record.hidType == 1)
        writeSideLed(m_record);
}

void DLightsConfigPage::loadLightColorData(int target)
{
    const int mode = zoneModeInUse(target);
    colorInfoData r;
    // A missing record is replaced by the default and added to the profile. If the add fails the
    // user is told, but the default is still shown and used.
    if (!m_store->select(target, mode, &r)) {
        r = DLightProfileStore::defaultRecord(target, mode);
        if (!m_store->add(r)) {
            qWarning() << "Lights: the default record of zone" << target << "mode" << mode << "was not stored";
            emit sigSomeMessageTip_LightsConfigPage(QObject::tr("The light settings could not be saved"));
        }
    }
    m_record = r;
    m_recordValid = true;
    // m_keyboardRecord keeps the last keys record apart from m_record, which follows whichever
    // zone is shown.
    if (target == 0)
        m_keyboardRecord = r;
    // The colour caches feed saveAndSendLightConfig, which copies them back into the record on
    // change code 0.
    m_colour1[0] = r.colorR1;
    m_colour1[1] = r.colorG1;
    m_colour1[2] = r.colorB1;
    m_colour2[0] = r.colorR2;
    m_colour2[1] = r.colorG2;
    m_colour2[2] = r.colorB2;
    ui->checkBox_FullColorMode->setChecked(r.fullColorFlag == 1);
    m_colorArea->resetSelector();
    m_curR = r.colorR1;
    m_curG = r.colorG1;
    m_curB = r.colorB1;
    showColourEdits(m_curR, m_curG, m_curB);
    ui->pushButton_TopColor->setStyleSheet(colourButtonSheet(r.colorR1, r.colorG1, r.colorB1));
    ui->pushButton_BottomColor->setStyleSheet(colourButtonSheet(r.colorR2, r.colorG2, r.colorB2));
    // Colour 1 is the colour being edited after every load.
    ui->pushButton_TopColor->setChecked(true);

    // A direction outside 0 to 7 leaves no direction button checked.
    checkOnly(m_directionGroup, r.direction);

    // A level outside the slider's range shows at the nearest position.
    m_sliderSpeed->setCurrentPosition(qBound(0, r.speed - 1, m_sliderSpeed->steps()));
    // For example, brightness 3 shows at position 2, and a stored 0 shows at position 0.
    m_sliderBrightness->setCurrentPosition(qBound(0, r.brightness - 1, m_sliderBrightness->steps()));
    // Marked after the load, so a mode opened for the first time becomes the zone's mode in use;
    // an unchanged mark is not rewritten.
    m_store->markModeInUse(target, mode);
    showLightModeName(target);
}

void DLightsConfigPage::showLightModeName(int target)
{
    resetModeButtons(target);
    QButtonGroup *group = modeGroup(target);
    // Nothing stays checked when the mode in use has no button, and the caption is then empty.
    checkOnly(group, -1);
    QString caption;
    if (const ModeEntry *e = modeById(target, buttonIdOfMode(target, zoneModeInUse(target)))) {
        caption = tr0(e->caption);
        if (e->id != 13) { // DPI: no button
            QAbstractButton *b = group->button(e->id);
            if (auto *cb = qobject_cast<CustomButton *>(b))
                cb->setSelected(true);
            b->setChecked(true);
        }
    }
    ui->label_LightMode->setText(caption);
}

// Mode codes, not button ids, choose the controls. The direction buttons left visible match
// defaultDirection: Wave (2) keeps 0 to 5, codes 4, 5 and 15 keep 6 and 7, code 7 keeps 4 and 5,
// and code 12 keeps 2 and 3. Unlisted codes show everything.
void DLightsConfigPage::updateKeyboardModeControls(int mode)
{
    ModeControls c;
    switch (mode) {
    // Static and Custom keep only brightness and colour 1.
    case 0: case 10:
        c.speed = false;
        c.direction = false;
        c.colours = false;
        break;
    case 100:
        c.speed = false;
        c.direction = false;
        break;
    case 1: case 3: case 6: case 8: case 9: case 11: case 14: case 16:
        c.direction = false;
        break;
    case 4: case 5: case 15:
        c.hiddenDirections = {0, 1, 2, 3, 4, 5};
        break;
    case 7:
        c.hiddenDirections = {0, 1, 2, 3, 6, 7};
        break;
    case 2:
        c.hiddenDirections = {6, 7};
        break;
    case 12:
        c.speed = false;
        c.hiddenDirections = {0, 1, 4, 5, 6, 7};
        break;
    default:
        break;
    }
    applyModeControls(ui, m_directionGroup, c);
}

void DLightsConfigPage::updateSideModeControls(int mode)
{
    // Side Static keeps brightness and colour 1, code 5 hides everything but colour 1, and no
    // listed side mode shows the direction frame.
    ModeControls c;
    switch (mode) {
    case 0:
        c.speed = false;
        c.direction = false;
        c.colours = false;
        break;
    case 1: case 3: case 4:
        c.direction = false;
        break;
    case 2:
        c.direction = false;
        c.hiddenDirections = {6, 7};
        break;
    case 5:
        c.brightness = false;
        c.speed = false;
        c.direction = false;
        c.colours = false;
        break;
    default:
        break;
    }
    applyModeControls(ui, m_directionGroup, c);
}

void DLightsConfigPage::saveAndSendLightConfig(int changeCode)
{
    // Changes made while m_wheelPressed is set are neither stored nor sent.
    if (m_wheelPressed)
        return;
    if (!m_recordValid) {
        qDebug() << "Lights: no mode shown; change code" << changeCode << "neither stored nor sent";
        return;
    }
    // The change codes used in this file are 0 colours, 1 full colour, 2 brightness, 3 speed and 4
    // direction; only code 0 copies the colour caches into the record.
    if (changeCode == 0) {
        m_record.colorR1 = m_colour1[0];
        m_record.colorG1 = m_colour1[1];
        m_record.colorB1 = m_colour1[2];
        m_record.colorR2 = m_colour2[0];
        m_record.colorG2 = m_colour2[1];
        m_record.colorB2 = m_colour2[2];
    }
    if (m_record.hidType == 0)
        m_keyboardRecord = m_record;
    // Only an existing record is modified; a missing one is not added here. A failed write is
    // reported, but the signal and the report still go out.
    if (m_store->has(m_record.hidType, m_record.ledType) && !m_store->modify(m_record)) {
        qWarning() << "Lights: the profile did not take the change of zone" << m_record.hidType << "mode"
                   << m_record.ledType;
        emit sigSomeMessageTip_LightsConfigPage(QObject::tr("The light settings could not be saved"));
    }
    emit sigLightConfigHaveChanged(changeCode, m_record);
    if (m_record.hidType == 0)
        writeKeyboardLed(m_record);
    else if (m_record.hidType == 1)
        writeSideLed(m_record);
    // A colour change in Custom (code 10) also raises the custom signal.
    if (m_record.ledType == 10 && changeCode == 0)
        emit sigLightConfigHaveChanged_Custom(0, m_record);
}

void DLightsConfigPage::onBackCurrentPositionNum_Brightness(int currPositionIndex)
{
    // Position 0 is level 1, so position 2 stores brightness 3, which the report sends as 2.
    m_record.brightness = currPositionIndex + 1;
    saveAndSendLightConfig(2);
}

void DLightsConfigPage::onBackCurrentPositionNum_Speed(int currPositionIndex)
{
    m_record.speed = currPositionIndex + 1;
    saveAndSendLightConfig(3);
}

void DLightsConfigPage::onCurIndexChanged_LedDirection(int selIndex)
{
    // The clicked id is itself the direction value.
    checkOnly(m_directionGroup, selIndex);
    m_record.direction = selIndex;
    saveAndSendLightConfig(4);
}

void DLightsConfigPage::on_checkBox_FullColorMode_clicked()
{
    m_record.fullColorFlag = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    saveAndSendLightConfig(1);
}

bool DLightsConfigPage::switchSection()
{
    // The flag names the section shown now, so the other one is picked: true (keys shown) leads to
    // zone 1.
    const int zone = m_keyboardSection ? 1 : 0; // the section to show
    if (zone == 1) {
        // Without side modes the switch is refused before anything changes, and the keys stay
        // shown.
        if (m_capability.sideModeList.isEmpty()) {
            emit sigSomeMessageTip_LightsConfigPage(QObject::tr("The device has no atmosphere lamp"));
            return false;
        }
        ui->frame_D->hide();
    }
    // The slider steps follow the target zone before its record positions the sliders.
    applyLevelCounts(zone);
    m_keyboardSection = zone == 0;
    ui->stackedWidget->setCurrentWidget(zone == 0 ? ui->page_KeyboardLightMode : ui->page_SideLightMode);
    // The page switches even when the mode is not offered; the buttons are then cleared and false
    // is returned.
    if (!readModeInUse(zone)) {
        showLightModeName(zone);
        return false;
    }
    loadLightColorData(zone);
    if (zone == 1) {
        updateSideModeControls(m_sideModeInUse);
        return true;
    }
    updateKeyboardModeControls(m_keyboardModeInUse);
    // The custom frame comes back when the keys zone is in Custom (code 10).
    if (m_keyboardModeInUse == 10)
        ui->frame_D->show();
    return true;
}

void DLightsConfigPage::on_toolButton_LightSelectTypeChanged_clicked()
{
    // The result is not used; unlike updateLightTypeFromDevice, no change signal follows.
    switchSection();
}

// --- reports -------------------------------------------------------------------

void DLightsConfigPage::writeKeyboardLed(const colorInfoData &record)
{
    // The stamp is the low 16 bits of the wall clock in milliseconds at the moment of sending.
    const QByteArray r = DLightReports::keyboardLight(
        record, DLightReports::stampOf(QDateTime::currentMSecsSinceEpoch()));
    if (pushReport(r) < 0)
        qDebug() << "USB serial port [Write Led] Failed ...";
}

void DLightsConfigPage::writeSideLed(const colorInfoData &record)
{
    const QByteArray r = DLightReports::sideLight(
        record, DLightReports::stampOf(QDateTime::currentMSecsSinceEpoch()));
    if (pushReport(r) < 0)
        qDebug() << "USB serial port [Write Side Led] Failed ...";
}

void DLightsConfigPage::writeCustomLedPacket(int customIndex, int unused, int packetNumber, const QList<int> &values)
{
    // The second argument is ignored; customIndex goes out as the slot byte.
    Q_UNUSED(unused);
    if (pushReport(DLightReports::customLedPacket(customIndex, packetNumber, values)) < 0)
        qDebug() << "USB serial port [Write custom-Led] Failed ...";
}
