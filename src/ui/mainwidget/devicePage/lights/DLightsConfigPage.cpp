#include "DLightsConfigPage.h"
#include "ui_DLightsConfigPage.h"

#include "ArrowWidget.h"
#include "CustomButton.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DLightReports.h"
#include "DToolTipExplain.h"
#include "MainHidInterFace.h"
#include "SVColorArea.h"
#include "keyboardButCustom.h"
#include "sliderCustomWidget.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QThread>
#include <QTimer>

namespace {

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

const ModeEntry kSideModes[] = {
    {50, 0, QT_TRANSLATE_NOOP("QObject", "Static"), ":/images/deviceLed/side/sideStaticDef.png"},
    {51, 4, QT_TRANSLATE_NOOP("QObject", "Neon"), ":/images/deviceLed/side/sideNeonDef.png"},
    {52, 1, QT_TRANSLATE_NOOP("QObject", "Breath"), ":/images/deviceLed/side/sideBreathDef.png"},
    {53, 2, QT_TRANSLATE_NOOP("QObject", "Wave"), ":/images/deviceLed/side/sideWaveDef.png"},
    {54, 3, QT_TRANSLATE_NOOP("QObject", "Collision"), ":/images/deviceLed/side/sideCollisionDef.png"},
    {55, 5, QT_TRANSLATE_NOOP("QObject", "Close"), ":/images/deviceLed/side/sideCloseDef.png"},
};

const ModeEntry *keyboardById(int id)
{
    for (const ModeEntry &e : kKeyboardModes)
        if (e.id == id)
            return &e;
    return nullptr;
}

const ModeEntry *sideById(int id)
{
    for (const ModeEntry &e : kSideModes)
        if (e.id == id)
            return &e;
    return nullptr;
}

QString tr0(const char *text) { return QObject::tr(text); }

const char *const kPalette[20] = {
    "255,0,0",   "255,85,0",   "255,170,0", "255,255,0", "170,255,170", "85,255,85",  "0,255,0",
    "0,255,85",  "0,255,170",  "0,255,255", "0,170,255", "0,85,255",    "0,0,255",    "85,0,255",
    "170,0,255", "255,0,255", "255,85,255", "255,170,255", "0,0,0",     "255,255,255",
};

} // namespace

DLightsConfigPage::DLightsConfigPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DLightsConfigPage)
{
    qRegisterMetaType<colorInfoData>("colorInfoData");
    ui->setupUi(this);
    m_customLayout = ui->verticalLayout_39;
    initColorPalette();

    ui->label_LightMode->setText(QObject::tr("Static"));
    ui->label->setText(QObject::tr("Type:"));
    ui->label_24->setText(QObject::tr("Brightness:"));
    ui->label_25->setText(QObject::tr("Speed:"));
    ui->label_26->setText(QObject::tr("Direction:"));
    ui->label_2->setText(QObject::tr("Full color"));
    ui->label_3->setText(QObject::tr("Top color"));
    ui->label_4->setText(QObject::tr("Bottom color"));
    ui->label_23->setText(QObject::tr("Custom light"));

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
    connect(m_keyboardGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_KB_LightMode);

    QAbstractButton *const sideButtons[6] = {ui->toolButton_SideStatic, ui->toolButton_SideNeon,
                                             ui->toolButton_SideBreath, ui->toolButton_SideWave,
                                             ui->toolButton_SideCollision, ui->toolButton_SideClose};
    m_sideGroup = new QButtonGroup(this);
    m_sideGroup->setExclusive(true);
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

// --- device page interface -------------------------------------------------

void DLightsConfigPage::setProfileIndex(int index)
{
    m_store->setProfileIndex(index);
}

void DLightsConfigPage::setProfilePath(const char *path)
{
    m_store->setProfilePath(path ? QByteArray(path) : QByteArray());
}

void DLightsConfigPage::setProfileStore(std::shared_ptr<DLightProfileStore> store)
{
    if (!store)
        return;
    store->setProfilePath(m_store->profilePath());
    store->setProfileIndex(m_store->profileIndex());
    m_store = std::move(store);
}

void DLightsConfigPage::setMainHidInterFace(MainHidInterFace *hid)
{
    m_hid = hid;
    QPointer<MainHidInterFace> weak(hid);
    m_sink = [weak](const QByteArray &report) -> int {
        if (!weak)
            return -1;
        return weak->pushCmdData(report.constData());
    };
}

void DLightsConfigPage::setReportSink(ReportSink sink)
{
    m_sink = std::move(sink);
}

int DLightsConfigPage::pushReport(const QByteArray &report)
{
    if (!m_sink)
        return -1;
    return m_sink(report);
}

void DLightsConfigPage::setLightCapabilityInfo(lightCapabilityInfo info)
{
    m_capability = info;
    for (int id = 0; id < 18; ++id)
        m_keyboardGroup->button(id)->hide();
    ui->toolButton_MusicalRhythm->show();
    ui->toolButton_CustomLed->show();
    for (int code : info.keyboardModeList) {
        const int id = keyboardButtonIdOfMode(code);
        if (id >= 0 && code != 13)
            m_keyboardGroup->button(id)->show();
    }
    for (int id = 50; id < 56; ++id)
        m_sideGroup->button(id)->hide();
    if (info.sideModeList.isEmpty()) {
        ui->frame_B->hide();
        return;
    }
    for (int code : info.sideModeList) {
        const int id = sideButtonIdOfMode(code);
        if (id >= 0)
            m_sideGroup->button(id)->show();
    }
    ui->frame_B->show();
}

int DLightsConfigPage::keyboardButtonIdOfMode(int mode)
{
    for (const ModeEntry &e : kKeyboardModes)
        if (e.code == mode)
            return e.id;
    return -1;
}

int DLightsConfigPage::sideButtonIdOfMode(int mode)
{
    for (const ModeEntry &e : kSideModes)
        if (e.code == mode)
            return e.id;
    return -1;
}

void DLightsConfigPage::applyLevelCounts(int target)
{
    const int speed = target == 0 ? m_capability.keyboardSpeedLevelNum : m_capability.sideSpeedLevelNum;
    const int brightness = target == 0 ? m_capability.keyboardBrightnessLevelNum : m_capability.sideBrightnessLevelNum;
    m_sliderSpeed->setSteps(speed);
    m_sliderBrightness->setSteps(brightness);
}

void DLightsConfigPage::loadKeyboardLightFromProfile()
{
    for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList())
        if (k)
            k->setLightColorEnabled(true);
    m_keyboardSection = true;
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
    applyLevelCounts(0);
    ui->frame_D->hide();
    m_keyboardGroup->setExclusive(false);
    for (QAbstractButton *b : m_keyboardGroup->buttons())
        b->setChecked(false);
    m_keyboardGroup->setExclusive(true);
    m_keyboardModeInUse = m_store->modeInUse(0);
    const int id = keyboardButtonIdOfMode(m_keyboardModeInUse);
    if (id < 0 || m_keyboardModeInUse == 13) {
        qDebug() << "Lights: keyboard mode in use" << m_keyboardModeInUse << "is not offered; nothing selected";
        m_recordValid = false;
        return;
    }
    onCurIndexChanged_KB_LightMode(id);
    m_keyboardGroup->button(id)->setChecked(true);
}

void DLightsConfigPage::sendSideLedConfig(colorInfoData record)
{
    writeSideLed(record);
}

void DLightsConfigPage::updateLightTypeFromDevice(int hidType, int ledType)
{
    Q_UNUSED(ledType);
    m_keyboardSection = hidType != 0;
    ui->frame_D->hide();
    if (switchSection())
        emit sigLightConfigHaveChanged(-1, m_record);
}

void DLightsConfigPage::retranslatePage()
{
    ++m_languageUpdates;
    ui->retranslateUi(this);
    ui->label->setText(QObject::tr("Type:"));
    ui->label_24->setText(QObject::tr("Brightness:"));
    ui->label_25->setText(QObject::tr("Speed:"));
    ui->label_26->setText(QObject::tr("Direction:"));
    ui->label_2->setText(QObject::tr("Full color"));
    ui->label_3->setText(QObject::tr("Top color"));
    ui->label_4->setText(QObject::tr("Bottom color"));
    ui->label_23->setText(QObject::tr("Custom light"));
    const int target = m_keyboardSection ? 0 : 1;
    resetModeButtons(target);
    const int mode = target == 0 ? m_keyboardModeInUse : m_sideModeInUse;
    const int id = target == 0 ? keyboardButtonIdOfMode(mode) : sideButtonIdOfMode(mode);
    const ModeEntry *e = target == 0 ? keyboardById(id) : sideById(id);
    if (!e) {
        auto *wave = qobject_cast<CustomButton *>(target == 0 ? ui->toolButton_Wave : ui->toolButton_SideWave);
        wave->setSelected(true);
        ui->label_LightMode->setText(QObject::tr("Wave"));
        return;
    }
    if (auto *b = qobject_cast<CustomButton *>(target == 0 ? m_keyboardGroup->button(id) : m_sideGroup->button(id)))
        b->setSelected(true);
    ui->label_LightMode->setText(tr0(e->caption));
}

// --- modes -------------------------------------------------------------------

void DLightsConfigPage::resetModeButtons(int target)
{
    if (target == 0) {
        for (const ModeEntry &e : kKeyboardModes) {
            auto *b = qobject_cast<CustomButton *>(m_keyboardGroup->button(e.id));
            if (!b || !e.picture)
                continue;
            b->setIconAndText(QString::fromLatin1(e.picture), tr0(e.caption));
            b->setSelected(false);
        }
    } else {
        for (const ModeEntry &e : kSideModes) {
            auto *b = qobject_cast<CustomButton *>(m_sideGroup->button(e.id));
            if (!b)
                continue;
            b->setIconAndText(QString::fromLatin1(e.picture), tr0(e.caption));
            b->setSelected(false);
        }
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
    ui->frame_D->hide();
    resetModeButtons(0);
    const ModeEntry *e = keyboardById(indexSel);
    QString caption;
    if (!e) {
        m_keyboardModeInUse = 2;
        caption = QObject::tr("Wave");
    } else {
        if (auto *b = qobject_cast<CustomButton *>(m_keyboardGroup->button(e->id)))
            b->setSelected(true);
        caption = tr0(e->caption);
        if (e->id == 13) {
            caption = QObject::tr("DPI");
        } else {
            m_keyboardModeInUse = e->code;
        }
        if (e->id == 17) {
            ui->frame_D->show();
            if (m_userChange)
                m_currentCustomSlot = 0;
            loadCustomLightList();
        }
    }
    ui->label_LightMode->setText(caption);
    qDebug() << "Operate changed Start [LightsConfig->NextItem]:" << m_keyboardModeInUse;
    loadLightColorData(0);
    updateKeyboardModeControls(m_keyboardModeInUse);
    if (m_keyboardModeInUse == 10 && m_currentCustomRow)
        emit sigCustomLightItemHaveChanged(m_currentCustomRow->getUsingFlagIndex(),
                                           m_currentCustomRow->getCustomLightIndex(),
                                           m_currentCustomRow->getCustomLightName());
    emit sigSelectCurrentLightTypeIndex_KB(m_keyboardModeInUse, m_record);
    if (send && m_record.hidType == 0)
        writeKeyboardLed(m_record);
    qDebug() << "Operate changed Over [LightsConfig]";
}

void DLightsConfigPage::onCurIndexChanged_Side_LightMode(int indexSel)
{
    resetModeButtons(1);
    const ModeEntry *e = sideById(indexSel);
    if (!e)
        e = sideById(53);
    if (auto *b = qobject_cast<CustomButton *>(m_sideGroup->button(e->id)))
        b->setSelected(true);
    m_sideModeInUse = e->code;
    ui->label_LightMode->setText(tr0(e->caption));
    loadLightColorData(1);
    updateSideModeControls(m_sideModeInUse);
    emit sigSelectCurrentLightTypeIndex_Side(m_sideModeInUse, m_record);
    if (m_record.hidType == 1)
        writeSideLed(m_record);
}

void DLightsConfigPage::loadLightColorData(int target)
{
    const int mode = target == 0 ? m_keyboardModeInUse : m_sideModeInUse;
    colorInfoData r;
    if (!m_store->select(target, mode, &r)) {
        r = DLightProfileStore::defaultRecord(target, mode);
        if (!m_store->add(r)) {
            qWarning() << "Lights: the default record of zone" << target << "mode" << mode << "was not stored";
            emit sigSomeMessageTip_LightsConfigPage(QObject::tr("The light settings could not be saved"));
        }
    }
    m_record = r;
    m_recordValid = true;
    if (target == 0)
        m_keyboardRecord = r;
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
    for (QLineEdit *e : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        e->blockSignals(true);
    ui->lineEdit_R->setText(QString::number(m_curR));
    ui->lineEdit_G->setText(QString::number(m_curG));
    ui->lineEdit_B->setText(QString::number(m_curB));
    for (QLineEdit *e : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        e->blockSignals(false);
    ui->label_ColorShow->setStyleSheet(
        QStringLiteral("QLabel{background-color:rgb(%1,%2,%3);border-radius:4px;}").arg(m_curR).arg(m_curG).arg(m_curB));
    ui->pushButton_TopColor->setStyleSheet(colourButtonSheet(r.colorR1, r.colorG1, r.colorB1));
    ui->pushButton_BottomColor->setStyleSheet(colourButtonSheet(r.colorR2, r.colorG2, r.colorB2));
    ui->pushButton_TopColor->setChecked(true);

    m_directionGroup->setExclusive(false);
    for (QAbstractButton *b : m_directionGroup->buttons())
        b->setChecked(false);
    if (QAbstractButton *b = m_directionGroup->button(r.direction))
        b->setChecked(true);
    m_directionGroup->setExclusive(true);

    // A level outside the slider's range shows at the nearest position.
    m_sliderSpeed->setCurrentPosition(qBound(0, r.speed - 1, m_sliderSpeed->steps()));
    m_sliderBrightness->setCurrentPosition(qBound(0, r.brightness - 1, m_sliderBrightness->steps()));
    m_store->markModeInUse(target, mode);
    showLightModeName(target);
}

void DLightsConfigPage::showLightModeName(int target)
{
    QString caption;
    if (target == 0) {
        resetModeButtons(0);
        m_keyboardGroup->setExclusive(false);
        for (QAbstractButton *b : m_keyboardGroup->buttons())
            b->setChecked(false);
        m_keyboardGroup->setExclusive(true);
        const ModeEntry *e = keyboardById(keyboardButtonIdOfMode(m_keyboardModeInUse));
        if (e) {
            caption = tr0(e->caption);
            if (e->id != 13) {
                QAbstractButton *b = m_keyboardGroup->button(e->id);
                if (auto *cb = qobject_cast<CustomButton *>(b))
                    cb->setSelected(true);
                b->setChecked(true);
            }
        }
    } else {
        resetModeButtons(1);
        m_sideGroup->setExclusive(false);
        for (QAbstractButton *b : m_sideGroup->buttons())
            b->setChecked(false);
        m_sideGroup->setExclusive(true);
        const ModeEntry *e = sideById(sideButtonIdOfMode(m_sideModeInUse));
        if (e) {
            caption = tr0(e->caption);
            QAbstractButton *b = m_sideGroup->button(e->id);
            if (auto *cb = qobject_cast<CustomButton *>(b))
                cb->setSelected(true);
            b->setChecked(true);
        }
    }
    ui->label_LightMode->setText(caption);
}

void DLightsConfigPage::updateKeyboardModeControls(int mode)
{
    ui->frame_Brightness->show();
    ui->frame_Speed->show();
    ui->frame_DirectionMain->show();
    for (QAbstractButton *b : m_directionGroup->buttons())
        b->show();
    ui->frame_24->show();
    bool colours = true;
    auto hideDirs = [this](std::initializer_list<int> ids) {
        for (int id : ids)
            m_directionGroup->button(id)->hide();
    };
    switch (mode) {
    case 0: case 10:
        ui->frame_Speed->hide();
        ui->frame_DirectionMain->hide();
        colours = false;
        break;
    case 100:
        ui->frame_Speed->hide();
        ui->frame_DirectionMain->hide();
        break;
    case 1: case 3: case 6: case 8: case 9: case 11: case 14: case 16:
        ui->frame_DirectionMain->hide();
        break;
    case 4: case 5: case 15:
        hideDirs({0, 1, 2, 3, 4, 5});
        break;
    case 7:
        hideDirs({0, 1, 2, 3, 6, 7});
        break;
    case 2:
        hideDirs({6, 7});
        break;
    case 12:
        ui->frame_Speed->hide();
        hideDirs({0, 1, 4, 5, 6, 7});
        break;
    default:
        break;
    }
    ui->frame_23->setVisible(colours);
    ui->frame_25->setVisible(colours);
}

void DLightsConfigPage::updateSideModeControls(int mode)
{
    ui->frame_Brightness->show();
    ui->frame_Speed->show();
    ui->frame_DirectionMain->show();
    for (QAbstractButton *b : m_directionGroup->buttons())
        b->show();
    ui->frame_24->show();
    bool colours = true;
    switch (mode) {
    case 0:
        ui->frame_Speed->hide();
        ui->frame_DirectionMain->hide();
        colours = false;
        break;
    case 1: case 3: case 4:
        ui->frame_DirectionMain->hide();
        break;
    case 2:
        ui->frame_DirectionMain->hide();
        m_directionGroup->button(6)->hide();
        m_directionGroup->button(7)->hide();
        break;
    case 5:
        ui->frame_Brightness->hide();
        ui->frame_Speed->hide();
        ui->frame_DirectionMain->hide();
        colours = false;
        break;
    default:
        break;
    }
    ui->frame_23->setVisible(colours);
    ui->frame_25->setVisible(colours);
}

void DLightsConfigPage::saveAndSendLightConfig(int changeCode)
{
    if (m_wheelPressed)
        return;
    if (!m_recordValid) {
        qDebug() << "Lights: no mode shown; change code" << changeCode << "neither stored nor sent";
        return;
    }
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
    if (m_record.ledType == 10 && changeCode == 0)
        emit sigLightConfigHaveChanged_Custom(0, m_record);
}

void DLightsConfigPage::onBackCurrentPositionNum_Brightness(int currPositionIndex)
{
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
    m_directionGroup->setExclusive(false);
    for (QAbstractButton *b : m_directionGroup->buttons())
        b->setChecked(false);
    if (QAbstractButton *b = m_directionGroup->button(selIndex))
        b->setChecked(true);
    m_directionGroup->setExclusive(true);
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
    if (m_keyboardSection) {
        if (m_capability.sideModeList.isEmpty()) {
            emit sigSomeMessageTip_LightsConfigPage(QObject::tr("The device has no atmosphere lamp"));
            return false;
        }
        ui->frame_D->hide();
        applyLevelCounts(1);
        m_keyboardSection = false;
        ui->stackedWidget->setCurrentWidget(ui->page_SideLightMode);
        m_sideModeInUse = m_store->modeInUse(1);
        if (sideButtonIdOfMode(m_sideModeInUse) < 0) {
            // No side record to show: nothing is selected, stored or sent.
            qDebug() << "Lights: side mode in use" << m_sideModeInUse << "is not offered; nothing selected";
            m_recordValid = false;
            showLightModeName(1);
            return false;
        }
        loadLightColorData(1);
        updateSideModeControls(m_sideModeInUse);
        return true;
    }
    applyLevelCounts(0);
    m_keyboardSection = true;
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
    m_keyboardModeInUse = m_store->modeInUse(0);
    if (keyboardButtonIdOfMode(m_keyboardModeInUse) < 0 || m_keyboardModeInUse == 13) {
        qDebug() << "Lights: keyboard mode in use" << m_keyboardModeInUse << "is not offered; nothing selected";
        m_recordValid = false;
        showLightModeName(0);
        return false;
    }
    loadLightColorData(0);
    updateKeyboardModeControls(m_keyboardModeInUse);
    if (m_keyboardModeInUse == 10)
        ui->frame_D->show();
    return true;
}

void DLightsConfigPage::on_toolButton_LightSelectTypeChanged_clicked()
{
    switchSection();
}

// --- colours -------------------------------------------------------------------

QString DLightsConfigPage::colourButtonSheet(int r, int g, int b) const
{
    return QStringLiteral("QPushButton{background-color:rgb(%1,%2,%3);border:2px solid %4;border-radius:7px;}"
                          "QPushButton:hover{border:2px solid %5;border-radius:7px;}"
                          "QPushButton:pressed{border:2px solid %5;border-radius:7px;}"
                          "QPushButton::unchecked{border:2px solid %4;border-radius:7px;}"
                          "QPushButton::checked{border:2px solid %5;border-radius:7px;}")
        .arg(r)
        .arg(g)
        .arg(b)
        .arg(themeColorSet::css(m_borderColour))
        .arg(themeColorSet::css(m_highlightColour));
}

void DLightsConfigPage::initColorPalette()
{
    if (m_palette.isEmpty())
        for (const char *c : kPalette)
            m_palette << QString::fromLatin1(c);
    QLabel *const swatches[20] = {
        ui->label_Color01, ui->label_Color02, ui->label_Color03, ui->label_Color04, ui->label_Color05,
        ui->label_Color06, ui->label_Color07, ui->label_Color08, ui->label_Color09, ui->label_Color10,
        ui->label_Color11, ui->label_Color12, ui->label_Color13, ui->label_Color14, ui->label_Color15,
        ui->label_Color16, ui->label_Color17, ui->label_Color18, ui->label_Color19, ui->label_Color20};
    for (int i = 0; i < 20; ++i)
        swatches[i]->setStyleSheet(QStringLiteral("QLabel{background-color:%1;border-radius:7px;}"
                                                  "QLabel:hover{border:2px solid %2;border-radius:7px;}")
                                       .arg(themeColorSet::css(m_palette.at(i)))
                                       .arg(themeColorSet::css(m_highlightColour)));
}

void DLightsConfigPage::selectPaletteColor(const QString &colour)
{
    m_colorArea->resetSelector();
    const QStringList parts = colour.split(QLatin1Char(','));
    if (parts.size() < 3)
        return;
    onColorItemSelcSignal(QColor(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), 255));
}

void DLightsConfigPage::showColour(int r, int g, int b)
{
    for (QLineEdit *e : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        e->blockSignals(true);
    ui->lineEdit_R->setText(QString::number(r));
    ui->lineEdit_G->setText(QString::number(g));
    ui->lineEdit_B->setText(QString::number(b));
    for (QLineEdit *e : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        e->blockSignals(false);
    ui->label_ColorShow->setStyleSheet(
        QStringLiteral("QLabel{background-color:rgb(%1,%2,%3);border-radius:4px;}").arg(r).arg(g).arg(b));
    QPushButton *edited = ui->pushButton_TopColor->isChecked() ? ui->pushButton_TopColor : ui->pushButton_BottomColor;
    edited->setStyleSheet(colourButtonSheet(r, g, b));
}

void DLightsConfigPage::setEditedWorkingColour(int r, int g, int b)
{
    int *w = ui->pushButton_TopColor->isChecked() ? m_colour1 : m_colour2;
    w[0] = r;
    w[1] = g;
    w[2] = b;
}

void DLightsConfigPage::onColorItemSelcSignal(QColor color)
{
    // An invalid colour (a negative typed value) counts as black.
    const int r = color.isValid() ? color.red() : 0;
    const int g = color.isValid() ? color.green() : 0;
    const int b = color.isValid() ? color.blue() : 0;
    if (!m_wheelPressed) {
        m_curR = r;
        m_curG = g;
        m_curB = b;
    }
    showColour(r, g, b);
    setEditedWorkingColour(r, g, b);
    saveAndSendLightConfig(0);
}

void DLightsConfigPage::onGetRGB(int r, int g, int b)
{
    m_curR = r;
    m_curG = g;
    m_curB = b;
    showColour(r, g, b);
    setEditedWorkingColour(r, g, b);
}

void DLightsConfigPage::onMoveingStatus(int valueRotate, int degRotate)
{
    Q_UNUSED(degRotate);
    if (valueRotate == 0)
        return;
    const int v = int((100 - valueRotate) * 2.55);
    const QColor cur(m_curR, m_curG, m_curB);
    const QColor c = QColor::fromHsv(cur.hsvHue(), cur.hsvSaturation(), qBound(0, v, 255));
    showColour(c.red(), c.green(), c.blue());
    setEditedWorkingColour(c.red(), c.green(), c.blue());
}

void DLightsConfigPage::onSVColorAreaMouseIsPress(bool isMousePress)
{
    m_wheelPressed = isMousePress;
    saveAndSendLightConfig(0);
}

void DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor(int selIndex)
{
    if (selIndex == 0) {
        m_curR = m_record.colorR1;
        m_curG = m_record.colorG1;
        m_curB = m_record.colorB1;
    } else {
        m_curR = m_record.colorR2;
        m_curG = m_record.colorG2;
        m_curB = m_record.colorB2;
    }
    for (QLineEdit *e : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        e->blockSignals(true);
    ui->lineEdit_R->setText(QString::number(m_curR));
    ui->lineEdit_G->setText(QString::number(m_curG));
    ui->lineEdit_B->setText(QString::number(m_curB));
    for (QLineEdit *e : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        e->blockSignals(false);
    ui->label_ColorShow->setStyleSheet(
        QStringLiteral("QLabel{background-color:rgb(%1,%2,%3);border-radius:4px;}").arg(m_curR).arg(m_curG).arg(m_curB));
    m_colorArea->resetSelector();
}

void DLightsConfigPage::onColourEdit(int channel, const QString &text)
{
    QLineEdit *edits[3] = {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B};
    QLineEdit *edit = edits[channel];
    if (!edit->hasFocus())
        return;
    int value = text.toInt();
    if (value >= 256) {
        // Refused: the last accepted value (of any edit) stands for this channel.
        edit->blockSignals(true);
        edit->setText(QString::number(m_lastEditValue));
        edit->blockSignals(false);
        value = m_lastEditValue;
    }
    m_lastEditValue = value;
    int rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = i == channel ? value : edits[i]->text().toInt();
    bool valid = true;
    for (int v : rgb)
        valid = valid && v >= 0 && v <= 255;
    onColorItemSelcSignal(valid ? QColor(rgb[0], rgb[1], rgb[2]) : QColor());
}

void DLightsConfigPage::on_lineEdit_R_textChanged(const QString &text)
{
    onColourEdit(0, text);
}

void DLightsConfigPage::on_lineEdit_G_textChanged(const QString &text)
{
    onColourEdit(1, text);
}

void DLightsConfigPage::on_lineEdit_B_textChanged(const QString &text)
{
    onColourEdit(2, text);
}

// --- event filter and hover tip ------------------------------------------------

void DLightsConfigPage::onInstallEventFilterOpen()
{
    QLabel *const swatches[20] = {
        ui->label_Color01, ui->label_Color02, ui->label_Color03, ui->label_Color04, ui->label_Color05,
        ui->label_Color06, ui->label_Color07, ui->label_Color08, ui->label_Color09, ui->label_Color10,
        ui->label_Color11, ui->label_Color12, ui->label_Color13, ui->label_Color14, ui->label_Color15,
        ui->label_Color16, ui->label_Color17, ui->label_Color18, ui->label_Color19, ui->label_Color20};
    for (QLabel *l : swatches)
        l->installEventFilter(this);
    ui->toolButton_LightSelectTypeChanged->installEventFilter(this);
}

bool DLightsConfigPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->toolButton_LightSelectTypeChanged) {
        if (event->type() == QEvent::Enter)
            showHoverTip(900);
        else if (event->type() == QEvent::Leave)
            hideHoverTip();
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const QString name = watched->objectName();
        if (name.startsWith(QLatin1String("label_Color"))) {
            const int n = name.mid(11).toInt();
            if (n >= 1 && n <= m_palette.size())
                selectPaletteColor(m_palette.at(n - 1));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DLightsConfigPage::showHoverTip(int tipId)
{
    Q_UNUSED(tipId);
    // One bubble for the page's life, shown again on every hover.
    if (!m_bubble) {
        m_tip = new DToolTipExplain(nullptr);
        m_bubble = new ArrowWidget(1, nullptr);
        m_bubble->setBubbleSize(260, 70);
        m_bubble->setArrowStartX(30);
        m_bubble->setContentWidget(m_tip);
    }
    m_tip->setTextColor(m_tipR, m_tipG, m_tipB);
    QToolButton *b = ui->toolButton_LightSelectTypeChanged;
    const QPoint at = b->mapToGlobal(QPoint(b->width() / 2, b->height())) - QPoint(37, b->height() + 74);
    m_bubble->move(at);
    m_tip->setText(QObject::tr("Keyboard/Ambient"));
    m_bubble->show();
}

void DLightsConfigPage::hideHoverTip()
{
    if (m_bubble)
        m_bubble->hide();
}

// --- reports -------------------------------------------------------------------

void DLightsConfigPage::writeKeyboardLed(const colorInfoData &record)
{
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
    Q_UNUSED(unused);
    if (pushReport(DLightReports::customLedPacket(customIndex, packetNumber, values)) < 0)
        qDebug() << "USB serial port [Write custom-Led] Failed ...";
}

// --- custom light sets ---------------------------------------------------------

int DLightsConfigPage::getUsingCustomLightIndex() const
{
    if (!m_currentCustomRow)
        return -1;
    bool ok = false;
    const int index = m_currentCustomRow->getCustomLightIndex().toInt(&ok);
    return ok ? index : -1;
}

void DLightsConfigPage::resendCustomLightColors()
{
    if (m_currentCustomSlot != -1)
        sendCustomLightColors(m_currentCustomSlot);
}

void DLightsConfigPage::updateCustomLightFromDevice(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType);
    Q_UNUSED(ledType);
    if (usingCustomIndex != 0 && usingCustomIndex != 1) {
        qWarning() << "Lights: the keyboard reported custom slot" << usingCustomIndex << "; ignored";
        return;
    }
    m_currentCustomSlot = usingCustomIndex;
    ui->frame_D->show();
    m_userChange = false;
    selectKeyboardMode(17, false);
    m_keyboardGroup->button(17)->setChecked(true);
    m_userChange = true;
    emit sigLightConfigHaveChanged(-2, m_keyboardRecord);
}

void DLightsConfigPage::clearCustomLightList()
{
    if (!m_customLayout)
        return;
    while (m_customLayout->count() > 1) {
        QLayoutItem *item = m_customLayout->takeAt(0);
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

void DLightsConfigPage::loadCustomLightList()
{
    clearCustomLightList();
    m_customRows.clear();
    m_currentCustomRow = nullptr;
    bool found = false;
    const QList<DCustomLightSet> sets = m_store->customSets();
    for (const DCustomLightSet &s : sets) {
        auto *row = new DCustomLightListItem(ui->scrollAreaWidgetContents_3);
        connect(row, SIGNAL(sigCustomLightItemMouseClicked(QString, QString)), this,
                SLOT(onCustomLightItemMouseClicked(QString, QString)));
        connect(row, SIGNAL(sigModifyCustomLightItemNameIsEmpty()), this, SLOT(onModifyCustomLightItemNameIsEmpty()));
        connect(row, SIGNAL(sigModifyCustomLightItemNameSuccess()), this, SLOT(onModifyCustomLightItemNameSuccess()));
        connect(row, SIGNAL(sigModifyCustomLightItemNameFailed()), this, SLOT(onModifyCustomLightItemNameFailed()));
        connect(row, SIGNAL(sigCustomLightUsingStatus(bool)), this, SLOT(onCustomLightUsingStatus(bool)));
        row->setItemInfo(s.index, s.name, s.usingStatus, s.usingFlagIndex);
        m_customLayout->insertWidget(m_customLayout->count() - 1, row);
        row->updateThemeStyle();
        m_customRows << row;
        bool numeric = false;
        s.index.toInt(&numeric);
        if (found) {
            row->setSelectedStatus(false);
        } else if (numeric && s.usingStatus == QLatin1String("Using") && s.usingFlagIndex == m_currentCustomSlot) {
            found = true;
            m_currentCustomRow = row;
            row->setSelectedStatus(true);
            m_currentCustomSlot = row->getUsingFlagIndex();
        } else {
            row->setSelectedStatus(false);
        }
    }
    if (m_currentCustomRow)
        emit sigCustomLightItemHaveChanged(m_currentCustomRow->getUsingFlagIndex(),
                                           m_currentCustomRow->getCustomLightIndex(),
                                           m_currentCustomRow->getCustomLightName());
}

void DLightsConfigPage::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row)
        return;
    m_currentCustomSlot = row->getUsingFlagIndex();
    if (row == m_currentCustomRow)
        return;
    for (DCustomLightListItem *r : m_customRows)
        r->setSelectedStatus(r == row);
    bool numeric = false;
    row->getCustomLightIndex().toInt(&numeric);
    // A set whose index is no number is never current, so it is never overwritten.
    m_currentCustomRow = numeric ? row : nullptr;
    emit sigCustomLightItemHaveChanged(row->getUsingFlagIndex(), strCustomLightIndex, strCustomLightName);
}

void DLightsConfigPage::onModifyCustomLightItemNameIsEmpty()
{
    emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Custom light name can't be empty"));
}

void DLightsConfigPage::onModifyCustomLightItemNameSuccess()
{
    emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Modify custom light name successful"));
}

void DLightsConfigPage::onModifyCustomLightItemNameFailed()
{
    emit sigSomeMessageTip_LightsConfigPage(QObject::tr("Modify custom light name failed"));
}

void DLightsConfigPage::onCustomLightUsingStatus(bool isUsing)
{
    auto *sender = qobject_cast<DCustomLightListItem *>(QObject::sender());
    if (!sender)
        return;
    for (DCustomLightListItem *r : m_customRows)
        r->setSelectedStatus(r == sender);
    bool numeric = false;
    sender->getCustomLightIndex().toInt(&numeric);
    m_currentCustomRow = numeric ? sender : nullptr;
    if (!isUsing)
        return;
    int using_ = 0;
    DCustomLightListItem *slot0 = nullptr;
    DCustomLightListItem *slot1 = nullptr;
    for (DCustomLightListItem *r : m_customRows) {
        if (r->getUsingStatus() != QLatin1String("Using"))
            continue;
        ++using_;
        if (r->getUsingFlagIndex() == 0)
            slot0 = r;
        else if (r->getUsingFlagIndex() == 1)
            slot1 = r;
    }
    if (m_currentCustomSlot == -1)
        m_currentCustomSlot = 0;
    if (using_ != 2)
        return;
    DCustomLightListItem *leaving = m_currentCustomSlot != 0 ? slot1 : slot0;
    if (!leaving || leaving == sender || !numeric) {
        qWarning() << "Lights: no set leaves slot" << m_currentCustomSlot << "; nothing stored";
        return;
    }
    const int slot = m_currentCustomSlot;
    const QString leavingIndex = leaving->getCustomLightIndex();
    const QString takingIndex = sender->getCustomLightIndex();
    leaving->setCheckBoxStatus(false);
    leaving->setUsingFlagIndex(-1);
    leaving->setUsingStatus(QStringLiteral("UnUsing"));
    sender->setCheckBoxStatus(true);
    sender->setUsingFlagIndex(slot);
    sender->setUsingStatus(QStringLiteral("Using"));
    emit sigCustomLightItemHaveChanged(slot, takingIndex, QStringLiteral("CustomLight"));
    // The reports are queued first: the keyboard gets the set while the profile
    // is written, once, for both sets.
    sendCustomLightColors(slot);
    if (!m_store->moveCustomSlot(leavingIndex, takingIndex, slot)) {
        qWarning() << "Lights: set" << takingIndex << "could not take slot" << slot << "from set" << leavingIndex;
        emit sigSomeMessageTip_LightsConfigPage(QObject::tr("The custom light could not be saved"));
        // Back to what the profile keeps: its rows, and its set in the slot
        // (the rebuilt list announces it, so the caps carry its colours again).
        loadCustomLightList();
        if (m_currentCustomRow && m_currentCustomRow->getUsingFlagIndex() == slot)
            sendCustomLightColors(slot);
    }
}

void DLightsConfigPage::sendCustomLightColors(int customIndex)
{
    const QList<keyboardButCustom *> caps = DDataManager::instance()->getKeyButtonList();
    if (caps.isEmpty()) {
        qDebug() << "Lights: no key layout loaded; no custom colours sent";
        return;
    }
    // Each cap at its own row and column; positions without a cap are black.
    QVector<QColor> grid(DLightReports::kGridKeys, QColor(0, 0, 0));
    for (keyboardButCustom *cap : caps) {
        if (!cap)
            continue;
        const int row = cap->getIndexX();
        const int column = cap->getIndexY();
        if (row < 0 || row >= DLightReports::kGridRows || column < 0 || column >= DLightReports::kGridColumns)
            continue;
        // The set's own colour: the displayed one is the live preview, dimmed
        // by the brightness the keyboard applies itself.
        const QColor c = cap->getCustomLightColor();
        grid[row * DLightReports::kGridColumns + column] = QColor(c.red(), c.green(), c.blue());
    }
    const QList<QByteArray> packets = DLightReports::customLedPackets(customIndex, grid);
    for (const QByteArray &p : packets)
        if (pushReport(p) < 0)
            qDebug() << "USB serial port [Write custom-Led] Failed ...";
    QThread::msleep(5);
    if (pushReport(DLightReports::customUploadClose(m_keyboardRecord)) < 0) {
        qDebug() << "USB serial port [Write Led] Failed ...";
        return;
    }
    qDebug() << QStringLiteral("USB serial port [Write Led] Successful ... ledType:%1").arg(m_keyboardRecord.ledType);
}

void DLightsConfigPage::onUpdateAllKeysRgbTimeout_NextSend()
{
    qDebug() << "[hidApi_WriteLight] timeout num == 10  sig_Recv";
    emit sigLightConfigHaveChanged(-5, m_keyboardRecord);
}

// --- looks -------------------------------------------------------------------------

void DLightsConfigPage::updateThemeStyle()
{
    ++m_themeUpdates;
    QFont font = DDataManager::instance()->getFont(1);
    const themeColorSet t = DDataManager::instance()->getThemeColorSet();
    const QColor tip = themeColorSet::colour(t.TextDefaultColor);
    m_tipR = tip.red();
    m_tipG = tip.green();
    m_tipB = tip.blue();
    m_borderColour = t.DeviceBorderColor;
    m_highlightColour = t.TextCheckedColor;

    ui->frame_3->setStyleSheet(QStringLiteral("QFrame#frame_3{border:0px solid %1;border-radius:8px;}")
                                   .arg(themeColorSet::css(t.DeviceBorderColor)));
    const QString labelSheet = QStringLiteral("QLabel{color:%1;}").arg(themeColorSet::css(t.TextDefaultColor));
    font.setPointSize(12);
    for (QLabel *l : {ui->label, ui->label_24, ui->label_25, ui->label_26, ui->label_23}) {
        l->setStyleSheet(labelSheet);
        l->setFont(font);
    }
    font.setPointSize(8);
    for (QLabel *l : {ui->label_2, ui->label_3, ui->label_4, ui->label_R, ui->label_G, ui->label_B}) {
        l->setStyleSheet(labelSheet);
        l->setFont(font);
    }
    ui->label_LightMode->setStyleSheet(
        QStringLiteral("QLabel#label_LightMode{color:%1;border:3px solid %2;border-radius:8px;}")
            .arg(themeColorSet::css(t.TextCheckedColor))
            .arg(themeColorSet::css(t.DeviceBorderColor)));
    font.setPointSize(12);
    ui->label_LightMode->setFont(font);
    initColorPalette();

    const QString editSheet = QStringLiteral("QLineEdit{color:%1;font:75 8pt \"%2\";background-color:%3;"
                                             "border:1px solid %4;border-radius:4px;}"
                                             "QLineEdit:hover{border:1px solid %5;}"
                                             "QLineEdit:pressed{border:1px solid %5;}")
                                  .arg(themeColorSet::css(t.TextDefaultColor))
                                  .arg(t.TextFont)
                                  .arg(themeColorSet::css(t.DeviceRightBgColor))
                                  .arg(themeColorSet::css(t.DeviceBorderColor))
                                  .arg(themeColorSet::css(t.TextCheckedColor));
    for (QLineEdit *e : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        e->setStyleSheet(editSheet);
    for (DCustomLightListItem *row : m_customRows)
        row->updateThemeStyle();
    ui->scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_3{background-color:%1;}")
            .arg(themeColorSet::css(t.DeviceRightBottomBgColor)));

    m_scrollSheet =
        QStringLiteral("QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background:%1;min-height:20px;border-radius:2px;}"
                       "QScrollBar::handle:vertical:hover{background:%2;}"
                       "QScrollBar::add-line:vertical{height:0px;subcontrol-position:bottom;subcontrol-origin:margin;}"
                       "QScrollBar::sub-line:vertical{height:0px;subcontrol-position:top;subcontrol-origin:margin;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:%3;border-radius:3px;}")
            .arg(themeColorSet::css(t.AllScrollBarColorDef))
            .arg(themeColorSet::css(t.AllScrollBarColorHover))
            .arg(themeColorSet::css(t.AllScrollBgColor));
    QTimer::singleShot(200, this, &DLightsConfigPage::onScrollSheetSet);

    const QColor knob = themeColorSet::colour(t.DeviceSliderEllipseColor);
    const QColor groove = themeColorSet::colour(t.DeviceSliderHorizontalVerticalColor);
    m_sliderBrightness->setKnobColor(knob);
    m_sliderSpeed->setKnobColor(knob);
    m_sliderBrightness->setGrooveColor(groove);
    m_sliderBrightness->setTickColor(groove);
    m_sliderSpeed->setGrooveColor(groove);
    m_sliderSpeed->setTickColor(groove);

    const customButtonColorInfo colours = customButtonColorInfo::fromTheme(t);
    for (CustomButton *b :
         {ui->toolButton_Static, ui->toolButton_Neon, ui->toolButton_Breath, ui->toolButton_Wave,
          ui->toolButton_Twinkle, ui->toolButton_Radar, ui->toolButton_AutoRipple, ui->toolButton_Striation,
          ui->toolButton_Aurora, ui->toolButton_Ripple, ui->toolButton_Reactive, ui->toolButton_Cross,
          ui->toolButton_Fireworks, ui->toolButton_SpeedRespond, ui->toolButton_MusicalRhythm,
          ui->toolButton_CustomLed, ui->toolButton_SideStatic, ui->toolButton_SideNeon, ui->toolButton_SideBreath,
          ui->toolButton_SideWave, ui->toolButton_SideCollision, ui->toolButton_SideClose})
        b->setButtonColors(colours);
}

void DLightsConfigPage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(m_scrollSheet);
}
