#include "lightDealMain.h"

#include "DDataManager.h"
#include "MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "audio/AudioCaptureBackend.h"
#include "MainHidInterFace.h"
#include "keyboardButCustom.h"
#include "sendLightUpdataThread.h"
#include "sideLightButtonCustom.h"
#include "updateLightMainThread.h"
#include "updateLightMainThreadSide.h"
#include "updateLightMainThreadUI.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

lightDealMain *g_engine = nullptr;
int g_audioCallCounter = 0; // shared by the whole process, 0..9

const int kFiveStep[] = {28, 24, 16, 12, 8};
const int kTenStep[] = {28, 26, 24, 22, 20, 17, 14, 12, 10, 8};

// Music palettes, one colour per bar.
const QColor kPaletteA[11] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {255, 0, 255}, {255, 128, 0}, {255, 255, 0},
                              {128, 255, 0}, {0, 255, 128}, {0, 255, 255}, {0, 128, 255}, {128, 0, 255}};
const QColor kPaletteB[11] = {{255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {128, 255, 0}, {0, 255, 0},  {0, 255, 128},
                              {0, 255, 255}, {0, 128, 255}, {0, 0, 255},   {128, 0, 255}, {255, 0, 255}};

constexpr int kReportSize = 64;
constexpr int kLedsPerPacket = 18;

void keyboardLightColorCallback(ledColorState states[lightDealMain::kRows][lightDealMain::kColumns])
{
    if (g_engine)
        g_engine->onKeyboardLedStates(states);
}

void sideLightColorCallback(ledColorState states[lightDealMain::kSideMax])
{
    if (g_engine)
        g_engine->onSideLedStates(states);
}

int capAlpha(int x)
{
    return std::min(x, 200);
}

bool isSet(int r, int g, int b)
{
    return r != 0 || g != 0 || b != 0;
}

QColor makeColor(int r, int g, int b, int alpha, int factor)
{
    QColor c(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255), 255);
    c.setAlpha(qBound(0, alpha, 255));
    // darker() goes through HSV; the top level must keep the exact colour.
    return factor == 100 ? c : c.darker(factor);
}

// The model's entry of the model table, for the light facts the engine reads.
QJsonObject modelEntry(const QByteArray &likeName)
{
    const int len = CVelkanHid_GetModelJson(likeName.constData(), nullptr, 0);
    if (len <= 0 || len > (1 << 20))
        return QJsonObject();
    QByteArray json(len + 1, '\0');
    CVelkanHid_GetModelJson(likeName.constData(), json.data(), json.size());
    json.truncate(len);
    return QJsonDocument::fromJson(json).object();
}

// Effects whose colours change from step to step (or with key presses).
bool keyModeAnimates(int mode)
{
    return (mode >= 1 && mode <= 9) || mode == 11 || mode == 12 || (mode >= 14 && mode <= 16) || mode == 100;
}

bool sideModeAnimates(int mode)
{
    return mode >= 1 && mode <= 4;
}

QByteArray fieldText(const char *field, int size)
{
    return QByteArray(field, int(qstrnlen(field, size)));
}

} // namespace

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent)
{
    for (QColor &c : m_keyColors)
        c = QColor(0, 0, 0, 255);
    for (QColor &c : m_sideColors)
        c = QColor(0, 0, 0, 255);
    m_keyboardLightLevelMap.insert(1, 2);
    m_keyboardLightLevelMap.insert(2, 1);
    m_sideLightLevelMap = m_keyboardLightLevelMap;
    g_engine = this;

    m_lightSyncTimer = new QTimer(this);
    m_lightSyncTimer->setInterval(3000);
    connect(m_lightSyncTimer, &QTimer::timeout, this, &lightDealMain::onSendLightSynchronize0x17Cmd);

    m_keyTick = new updateLightMainThread(this);
    connect(m_keyTick, &updateLightMainThread::sigDviceUpdateAllKeyColor, this,
            &lightDealMain::onDviceUpdateAllKeyColor);
    m_sideTick = new updateLightMainThreadSide(this);
    connect(m_sideTick, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, this,
            &lightDealMain::onDviceUpdateAllSideLightColor);
    m_uiTick = new updateLightMainThreadUI(this);
    connect(m_uiTick, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this,
            &lightDealMain::onDviceUpdateAllKeyColorUI);
    connect(m_uiTick, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this,
            &lightDealMain::onDviceUpdateAllSideLightColorUI);
    m_sendTick = new sendLightUpdataThread(this);
    connect(m_sendTick, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, this,
            &lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid);

    m_analysisFormat.setSampleRate(44100);
    m_analysisFormat.setChannelCount(2);
    m_analysisFormat.setSampleSize(16);
    m_analysisFormat.setCodec(QStringLiteral("audio/pcm"));
    m_analysisFormat.setByteOrder(AudioFormat::LittleEndian);
    m_analysisFormat.setSampleType(AudioFormat::SignedInt);

    m_capture = new DSoundCardAudioCapture(nullptr, this);
    connect(m_capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, this, &lightDealMain::onSendCaptureAudioData);
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
    if (!connect(&m_analyser, &SpectrumAnalyser::spectrumChanged, this, &lightDealMain::onSpectrumChanged))
        qFatal("CHECKED_CONNECT failed");
    m_outputWatchTimer = new QTimer(this);
    m_outputWatchTimer->setInterval(1000);
    connect(m_outputWatchTimer, &QTimer::timeout, this, &lightDealMain::onAudioOutputDevListChanging);
    m_outputWatch = makePulseOutputWatch();

    m_musicBars.resize(11);
}

lightDealMain::~lightDealMain()
{
    // The tick loops end before the engine's members go; queued ticks die with it.
    m_uiTick->stopAndWait();
    m_keyTick->stopAndWait();
    m_sideTick->stopAndWait();
    m_sendTick->stopAndWait();
    m_outputWatchTimer->stop();
    delete m_capture; // joins the capture thread before the engine's slots go
    m_capture = nullptr;
    if (g_engine == this)
        g_engine = nullptr;
}

lightDealMain *lightDealMain::instance()
{
    return g_engine;
}

// --- device and capabilities -------------------------------------------------------------------

void lightDealMain::setHidStructInfo(hidStructInfoAll info)
{
    m_hidStructInfo = info;
    m_modelName = QString::fromLatin1(fieldText(info.likeName, sizeof(info.likeName)));
}

void lightDealMain::setLightLevelInfo(lightCapabilityInfo info)
{
    m_keyboardModes = info.keyboardModeList;
    m_sideModes = info.sideModeList;
    m_keyboardSpeedLevels = info.keyboardSpeedLevelNum;
    m_sideSpeedLevels = info.sideSpeedLevelNum;
    // Level counts arrive as single bytes; an unknown (0) count means one level.
    auto build = [](int given, QMap<int, int> *map, int *step) {
        const int levels = given > 0 ? std::min(given, 255) : 1;
        map->clear();
        for (int level = 1; level <= levels + 1; ++level)
            map->insert(level, levels + 2 - level);
        *step = 160 / levels;
        return levels;
    };
    m_keyboardBrightnessLevels = build(info.keyboardBrightnessLevelNum, &m_keyboardLightLevelMap, &m_keyboardDarkenStep);
    m_sideBrightnessLevels = build(info.sideBrightnessLevelNum, &m_sideLightLevelMap, &m_sideDarkenStep);
    const bool hadSideLight = m_hasSideLight;
    m_hasSideLight = !m_sideModes.isEmpty();
    if (m_hasSideLight && !hadSideLight)
        wakePreview();
}

void lightDealMain::setHidInterFace(MainHidInterFace *hid)
{
    const bool changed = m_hid.data() != hid;
    m_hid = hid;
    // Light sync kept on across a change of keyboard: the new worker must send
    // light frames too, and the keyboard must hear that the host drives it.
    if (changed && hid && m_lightSyncFlag) {
        hid->setLightSendEnabled(true);
        onSendLightSynchronize0x17Cmd();
    }
}

void lightDealMain::setKeyButton(int row, int column, keyboardButCustom *key)
{
    if (row >= 0 && row < kRows && column >= 0 && column < kColumns && m_keyButtons[row][column] != key) {
        m_keyButtons[row][column] = key;
        wakePreview();
    }
}

void lightDealMain::wakePreview()
{
    ++m_previewChanges;
    m_keyTick->setPaused(false);
    m_sideTick->setPaused(false);
    m_uiTick->setPaused(false);
}

bool lightDealMain::isKeyTickPaused() const
{
    return m_keyTick->isPaused();
}

bool lightDealMain::isUiTickPaused() const
{
    return m_uiTick->isPaused();
}

bool lightDealMain::isSideTickPaused() const
{
    return m_sideTick->isPaused();
}

void lightDealMain::setUIColorUpdateStatus(bool on)
{
    m_uiColorUpdate = on;
    if (on)
        wakePreview();
}

void lightDealMain::setPreviewShown(bool shown)
{
    if (m_previewShown == shown)
        return;
    m_previewShown = shown;
    if (shown)
        wakePreview();
    // Hidden, each loop sleeps after its next tick (see the tick slots).
}

// Only the preview needs the steps while nothing is sent to the keyboard.
bool lightDealMain::stepsUnneeded() const
{
    return !m_previewShown && !m_lightSyncFlag;
}

keyboardButCustom *lightDealMain::keyButton(int row, int column) const
{
    if (row >= 0 && row < kRows && column >= 0 && column < kColumns)
        return m_keyButtons[row][column];
    return nullptr;
}

void lightDealMain::setSideLightButtons(const QList<sideLightButtonCustom *> &buttons)
{
    m_sideButtons.clear();
    if (buttons.size() > kSideMax)
        qDebug() << "[lightDealMain] side-light buttons:" << buttons.size() << "only the first" << kSideMax << "are lit";
    for (sideLightButtonCustom *b : buttons.mid(0, kSideMax))
        m_sideButtons.append(QPointer<sideLightButtonCustom>(b));
    wakePreview();
}

// --- settings ----------------------------------------------------------------------------------

lightDealMain::WorkingSettings lightDealMain::working(const colorInfoData &d)
{
    WorkingSettings w;
    w.mode = d.ledType;
    w.brightness = d.brightness;
    w.speedIndex = d.speed - 1;
    w.r1 = d.colorR1;
    w.g1 = d.colorG1;
    w.b1 = d.colorB1;
    w.r2 = d.colorR2;
    w.g2 = d.colorG2;
    w.b2 = d.colorB2;
    w.direction = d.direction == 6 ? 0 : d.direction == 7 ? 1 : d.direction;
    w.fullColorFlag = d.fullColorFlag;
    w.deviceValue = d.extValue1;
    w.reserved = d.extValue2;
    w.fullColor = d.fullColorFlag == 1;
    return w;
}

int lightDealMain::levelFactor(const QMap<int, int> &map, int brightness, int step)
{
    if (map.isEmpty())
        return 100;
    const int level = qBound(map.firstKey(), brightness, map.lastKey());
    return 100 + (map.value(level) - 1) * step;
}

int lightDealMain::keyboardDarkenFactor() const
{
    return levelFactor(m_keyboardLightLevelMap, m_kbWork.brightness, m_keyboardDarkenStep);
}

int lightDealMain::sideDarkenFactor() const
{
    return levelFactor(m_sideLightLevelMap, m_sideWork.brightness, m_sideDarkenStep);
}

int lightDealMain::keyTickInterval() const
{
    return m_keyTick->interval();
}

int lightDealMain::sideTickInterval() const
{
    return m_sideTick->interval();
}

void lightDealMain::applyColorInfoData(int zone)
{
    m_kbWork = working(m_keyboardSettings);
    {
        const bool ten = m_keyboardSpeedLevels > 4;
        const int *table = ten ? kTenStep : kFiveStep;
        const int size = ten ? 10 : 5;
        m_keyTick->setInterval(table[qBound(0, m_kbWork.speedIndex, size - 1)]);
    }
    if (m_kbWork.mode == 100) {
        initMusicColors();
        setMusicRhythmStatus(true);
    } else {
        setMusicRhythmStatus(false);
    }
    if (zone == 1 && m_hasSideLight) {
        m_sideWork = working(m_sideSettings);
        const bool five = m_sideSpeedLevels == 4;
        const int *table = five ? kFiveStep : kTenStep;
        const int size = five ? 5 : 10;
        m_sideTick->setInterval(table[qBound(0, m_sideWork.speedIndex, size - 1)]);
    }
}

void lightDealMain::startKeyboardSimulation()
{
    const QByteArray like = m_modelName.toLatin1();
    CVelkanHid_SetKeyboardColorInfoDataStu(m_keyboardSettings, m_hidStructInfo.layoutCode, like.constData(),
                                           m_hasSideLight);
}

void lightDealMain::startSideSimulation()
{
    CVelkanHid_SetSideColorInfoDataStu(m_sideSettings, int(m_sideLedList.size()), m_sideLedList);
}

void lightDealMain::loadProfileLightInfo()
{
    wakePreview();
    for (QColor &c : m_keyColors)
        c = QColor(0, 0, 0, 255);
    for (QColor &c : m_sideColors)
        c = QColor(0, 0, 0, 255);
    DDataManager *dm = DDataManager::instance();
    m_profileIndex = dm->getCurrentProfileIndex();
    char path[DDataManager::PathBufferSize] = {};
    dm->getXmlProfilePath(path);
    m_profilePath = QByteArray(path);
    const QByteArray profile = QByteArray::number(m_profileIndex);

    colorInfoData record{};
    int mode = CVelkanXML_SelectProFileMouseLightTypeUsingIndex(path, profile.constData(), 0);
    if (CVelkanXML_SelectProfileColorDataInfo(path, profile.constData(), 0, mode, &record)) {
        m_keyboardSettings = record;
        applyColorInfoData(0);
    }
    mode = CVelkanXML_SelectProFileMouseLightTypeUsingIndex(path, profile.constData(), 1);
    record = colorInfoData{};
    if (CVelkanXML_SelectProfileColorDataInfo(path, profile.constData(), 1, mode, &record)) {
        m_sideSettings = record;
        applyColorInfoData(1);
    }
    startKeyboardSimulation();
    if (m_hasSideLight) {
        m_sideLedList.clear();
        for (const QPointer<sideLightButtonCustom> &b : m_sideButtons)
            m_sideLedList.push_back(b ? b->getValidStatus() : 0);
        startSideSimulation();
    }
}

void lightDealMain::setKeyboardColorInfoData(colorInfoData data)
{
    wakePreview();
    m_keyboardSettings = data;
    applyColorInfoData(0);
    startKeyboardSimulation();
}

void lightDealMain::keyboardColorInfoDataHaveChanged(colorInfoData data)
{
    wakePreview();
    m_keyboardSettings = data;
    for (QColor &c : m_keyColors)
        c = QColor(0, 0, 0, 255);
    applyColorInfoData(0);
    CVelkanHid_SetKeyboardColorInfoDataStuHaveChanged(data);
}

void lightDealMain::setSideColorInfoData(colorInfoData data)
{
    wakePreview();
    m_sideSettings = data;
    applyColorInfoData(1);
    startSideSimulation();
}

void lightDealMain::sideColorInfoDataHaveChanged(colorInfoData data)
{
    wakePreview();
    m_sideSettings = data;
    for (QColor &c : m_sideColors)
        c = QColor(0, 0, 0, 255);
    applyColorInfoData(1);
    CVelkanHid_SetSideColorInfoDataStuHaveChanged(data);
}

// --- preview and light sync --------------------------------------------------------------------

void lightDealMain::setLightPreviewStatus(bool on)
{
    if (on) {
        if (!m_keyTick->isRunning()) {
            m_keyTickRunning = true;
            m_keyTick->setRunningStatus(true);
            m_keyTick->start(QThread::InheritPriority);
        }
        if (!m_sideTick->isRunning()) {
            m_sideTickRunning = true;
            m_sideTick->setRunningStatus(true);
            m_sideTick->start(QThread::InheritPriority);
        }
        if (!m_uiTick->isRunning()) {
            m_uiTick->setRunningStatus(true);
            m_uiTick->start(QThread::InheritPriority);
        }
        return;
    }
    m_uiTick->stopAndWait();
    m_keyTickRunning = false;
    m_sideTickRunning = false;
    m_keyTick->stopAndWait();
    m_sideTick->stopAndWait();
}

void lightDealMain::setLightSynchronizeStatus(bool on)
{
    if (on) {
        if (m_sendTick->isRunning())
            return;
        if (m_hid)
            m_hid->setLightSendEnabled(true);
        m_lightSyncFlag = true;
        onSendLightSynchronize0x17Cmd();
        m_lightSyncTimer->start();
        m_sendTick->setRunningStatus(true);
        m_sendTick->start(QThread::InheritPriority);
        return;
    }
    if (!m_sendTick->isRunning())
        return;
    if (m_hid)
        m_hid->setLightSendEnabled(false);
    m_sendTick->stopAndWait();
    if (m_lightSyncTimer->isActive())
        m_lightSyncTimer->stop();
    m_lightSyncFlag = false;
    onSendLightSynchronize0x17Cmd();
}

// --- ticks -------------------------------------------------------------------------------------

void lightDealMain::onDviceUpdateAllKeyColor()
{
    m_keyTick->tickHandled();
    if (!m_keyTickRunning)
        return; // a tick queued before the preview stopped
    if (m_keyboardSettings.ledType == 100)
        renderMusicRhythm();
    else
        CVelkanHid_keyboardLightColorRuning(keyboardLightColorCallback);
    ++m_previewChanges;
    if (m_previewShown)
        m_uiTick->setPaused(false);
    if (!keyModeAnimates(m_keyboardSettings.ledType) || stepsUnneeded())
        m_keyTick->setPaused(true);
}

void lightDealMain::onDviceUpdateAllSideLightColor()
{
    m_sideTick->tickHandled();
    if (!m_sideTickRunning)
        return;
    CVelkanHid_sideLightColorRuning(sideLightColorCallback);
    ++m_previewChanges;
    if (m_previewShown)
        m_uiTick->setPaused(false);
    // Without side lights the steps only matter to light sync.
    if (!sideModeAnimates(m_sideSettings.ledType) || stepsUnneeded() || (!m_hasSideLight && !m_lightSyncFlag))
        m_sideTick->setPaused(true);
}

void lightDealMain::onDviceUpdateAllKeyColorUI()
{
    // Both UI slots run for one tick; the side one releases it.
    m_previewPainting = m_previewChanges;
    if (!m_keyTickRunning || !m_uiColorUpdate || m_previewPainting == m_previewPainted)
        return;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (keyboardButCustom *k = m_keyButtons[r][c])
                k->setLightColor(m_keyColors[r * kColumns + c]);
}

void lightDealMain::onDviceUpdateAllSideLightColorUI()
{
    m_uiTick->tickHandled();
    if (m_sideTickRunning && m_hasSideLight && m_uiColorUpdate && m_previewPainting != m_previewPainted) {
        const int n = std::min<int>(m_sideButtons.size(), kSideMax);
        for (int i = 0; i < n; ++i)
            if (sideLightButtonCustom *b = m_sideButtons.at(i))
                b->setLightColor(m_sideColors[i]);
    }
    if (m_uiColorUpdate)
        m_previewPainted = m_previewPainting;
    // Nothing moves until a setting changes: the repaint can sleep too, once
    // it has painted every change (a step between the two halves has not been).
    const bool painted = !m_uiColorUpdate || m_previewPainted == m_previewChanges;
    if ((painted && m_keyTick->isPaused() && m_sideTick->isPaused()) || !m_previewShown)
        m_uiTick->setPaused(true);
}

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    m_sendTick->tickHandled();
    if (!m_lightSyncFlag)
        return;
    if (m_hidStructInfo.isDongle == 0)
        sendKeyboardColorUsb();
    else if (m_hidStructInfo.isDongle == 1)
        sendKeyboardColor24G();
}

// --- renderers ---------------------------------------------------------------------------------

QColor lightDealMain::renderKey(const ledColorState &s, int row, int column) const
{
    const WorkingSettings &w = m_kbWork;
    const int F = keyboardDarkenFactor();
    const bool c1 = isSet(w.r1, w.g1, w.b1);
    const bool c2 = isSet(w.r2, w.g2, w.b2);
    const int b = s.brightness;
    const bool levelLit = s.level >= 1 && s.level <= 9;
    auto blend = [&](int x, int c) { return (x * b + c * (255 - b)) / 256; };
    auto mixed = [&](int alpha) {
        const rgbColorInfo m = CVelkanHid_lightColorMix(row, column);
        return makeColor(m.red, m.green, m.blue, alpha, F);
    };
    switch (w.mode) {
    case 0:
        return makeColor(s.red, s.green, s.blue, c1 ? 180 : 0, F);
    case 1: {
        const int r = s.red * b / 256, g = s.green * b / 256, bl = s.blue * b / 256;
        const int alpha = c1 ? capAlpha(b) : (isSet(r, g, bl) ? capAlpha(b) : 0);
        return makeColor(r, g, bl, alpha, F);
    }
    case 2:
    case 4: {
        if (w.fullColor)
            return makeColor(s.red, s.green, s.blue, 180, F);
        const bool solid = w.mode == 2 ? c1 : c2;
        return makeColor(blend(w.r1, w.r2), blend(w.g1, w.g2), blend(w.b1, w.b2), solid ? 180 : capAlpha(b), F);
    }
    case 3:
        if (w.fullColor)
            return makeColor(s.red, s.green, s.blue, 180, F);
        return makeColor(blend(s.red, w.r2), blend(s.green, w.g2), blend(s.blue, w.b2), c1 ? 180 : capAlpha(b), F);
    case 5:
        if (w.fullColor)
            return mixed(c2 || levelLit ? 180 : capAlpha(b));
        return makeColor(blend(s.red, w.r2), blend(s.green, w.g2), blend(s.blue, w.b2), c2 ? 180 : capAlpha(b), F);
    case 6:
    case 7:
    case 11:
    case 15:
    case 16:
        if (w.fullColor)
            return mixed(c2 || levelLit ? 180 : capAlpha(b));
        return mixed(c2 ? 180 : capAlpha(b));
    case 8:
    case 12:
    case 14:
        return mixed(c2 ? 180 : capAlpha(b));
    case 9:
        if (c2)
            return makeColor(blend(s.red, w.r2), blend(s.green, w.g2), blend(s.blue, w.b2), 180, F);
        return makeColor(s.red * capAlpha(b) / 256, s.green * capAlpha(b) / 256, s.blue * capAlpha(b) / 256,
                         capAlpha(b), F);
    default:
        return QColor();
    }
}

void lightDealMain::onKeyboardLedStates(ledColorState states[kRows][kColumns])
{
    const WorkingSettings &w = m_kbWork;
    if (w.mode == 10) {
        // Custom: the engine's own per-key colours, not the simulation's.
        const int F = keyboardDarkenFactor();
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const ledColorState &s = m_keyStates[r][c];
                if (keyboardButCustom *k = m_keyButtons[r][c])
                    k->setCustomLightColor(QColor(qBound(0, s.red, 255), qBound(0, s.green, 255),
                                                  qBound(0, s.blue, 255), 255));
                m_keyColors[r * kColumns + c] =
                    makeColor(s.red, s.green, s.blue, isSet(s.red, s.green, s.blue) ? 180 : 0, F);
            }
        return;
    }
    std::copy(&states[0][0], &states[0][0] + kKeys, &m_keyStates[0][0]);
    static const QList<int> rendered = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16};
    if (!rendered.contains(w.mode))
        return; // DPI and unknown modes keep the colours they have
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            m_keyColors[r * kColumns + c] = renderKey(m_keyStates[r][c], r, c);
    if (w.mode == 12) {
        const bool c2 = isSet(w.r2, w.g2, w.b2);
        m_speedRespondMap.clear();
        for (int r = 0; r < kRows; ++r) {
            const ledColorState &s = m_keyStates[r][0];
            const int v = c2 ? s.brightness : capAlpha(s.brightness);
            if (v > 0)
                m_speedRespondMap.insert(s.barLevel, v);
        }
    }
}

QColor lightDealMain::renderSide(const ledColorState &s) const
{
    const WorkingSettings &w = m_sideWork;
    const int F = sideDarkenFactor();
    const bool c1 = isSet(w.r1, w.g1, w.b1);
    const bool c2 = isSet(w.r2, w.g2, w.b2);
    const int b = s.brightness;
    const bool levelLit = s.level >= 1 && s.level <= 9;
    auto blend = [&](int x, int c) { return (x * b + c * (255 - b)) / 256; };
    switch (w.mode) {
    case 0:
        return makeColor(s.red, s.green, s.blue, c1 ? 250 : 0, F);
    case 1: {
        const int r = s.red * b / 256, g = s.green * b / 256, bl = s.blue * b / 256;
        const int alpha = c2 ? capAlpha(b) : (isSet(r, g, bl) ? capAlpha(b) : 0);
        return makeColor(r, g, bl, alpha, F);
    }
    case 2:
        if (w.fullColor)
            return makeColor(s.red, s.green, s.blue, 250, F);
        return makeColor(blend(w.r1, w.r2), blend(w.g1, w.g2), blend(w.b1, w.b2), c2 ? 250 : capAlpha(b), F);
    case 3:
        if (w.fullColor)
            return makeColor(blend(s.red, s.red2), blend(s.green, s.green2), blend(s.blue, s.blue2),
                             c2 || levelLit ? 250 : capAlpha(b), F);
        return makeColor(blend(s.red, w.r2), blend(s.green, w.g2), blend(s.blue, w.b2), c2 ? 250 : capAlpha(b), F);
    case 4:
        if (w.fullColor)
            return makeColor(s.red, s.green, s.blue, 250, F);
        return makeColor(blend(s.red, w.r2), blend(s.green, w.g2), blend(s.blue, w.b2), c2 ? 250 : capAlpha(b), F);
    case 5:
        return QColor(0, 0, 0, 0);
    default:
        return QColor();
    }
}

void lightDealMain::onSideLedStates(ledColorState states[kSideMax])
{
    std::copy(states, states + kSideMax, m_sideStates);
    if (m_sideWork.mode < 0 || m_sideWork.mode > 5)
        return;
    const int n = std::min<int>(int(m_sideLedList.size()), kSideMax);
    for (int i = 0; i < n; ++i)
        m_sideColors[i] = renderSide(m_sideStates[i]);
}

bool lightDealMain::isPaletteAModel() const
{
    return modelEntry(m_modelName.toLatin1()).value(QLatin1String("musicPalette")).toString() == QLatin1String("A");
}

void lightDealMain::initMusicColors()
{
    const WorkingSettings &w = m_kbWork;
    const QColor *palette = isPaletteAModel() ? kPaletteA : kPaletteB;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const QColor colour = w.fullColor ? palette[qBound(0, m_columnToBar.value(c), 10)]
                                              : QColor(qBound(0, w.r1, 255), qBound(0, w.g1, 255), qBound(0, w.b1, 255));
            ledColorState s{};
            s.red = colour.red();
            s.green = colour.green();
            s.blue = colour.blue();
            m_keyStates[r][c] = s;
            m_keyColors[r * kColumns + c] = QColor(colour.red(), colour.green(), colour.blue(), 255);
            if (keyboardButCustom *k = m_keyButtons[r][c])
                k->setLightColor(QColor(colour.red(), colour.green(), colour.blue(), 180));
        }
}

QColor lightDealMain::keyPreviewColor(int row, int column) const
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return QColor();
    return m_keyColors[row * kColumns + column];
}

QColor lightDealMain::sidePreviewColor(int index) const
{
    return index >= 0 && index < kSideMax ? m_sideColors[index] : QColor();
}

ledColorState lightDealMain::keyState(int row, int column) const
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return ledColorState{};
    return m_keyStates[row][column];
}

// --- music bars --------------------------------------------------------------------------------

void lightDealMain::setMusicRhythmLayout(int layoutCode, int barCount, double lowFrequency, double highFrequency)
{
    // The palettes and the dongle frame hold 11 bars; 0 would divide by zero.
    if (barCount < 1 || barCount > 11 || !(lowFrequency < highFrequency)) {
        qDebug() << "[lightDealMain] music layout refused: bars" << barCount << "range" << lowFrequency
                 << highFrequency;
        return;
    }
    m_musicLayoutCode = layoutCode;
    m_musicBars = QVector<spectrumBar>(barCount);
    m_lowFrequency = lowFrequency;
    m_highFrequency = highFrequency;
    m_columnsPerBar.clear();
    m_columnToBar.clear();

    const QJsonObject model = modelEntry(DDataManager::instance()->getLikeName().toLatin1());
    int columns = 22;
    switch (layoutCode) {
    case 18:
    case 21:
        columns = 11;
        break;
    case 34:
        columns = 7;
        break;
    case 61:
    case 62:
    case 63:
    case 65:
        columns = 15;
        break;
    case 68:
        columns = 16;
        break;
    case 69:
        columns = 16;
        break;
    case 81:
    case 83:
        columns = 17;
        break;
    case 82:
        columns = 17;
        break;
    case 84:
        columns = 16;
        break;
    case 87:
    case 88:
    case 91:
        columns = 18;
        break;
    case 97:
    case 98:
    case 99:
        columns = 19;
        break;
    default:
        columns = 22;
        break;
    }
    // Models whose board differs from their layout's usual column count say so.
    if (layoutCode == 68 || layoutCode == 82 || layoutCode == 84 || layoutCode == 87) {
        const int own = model.value(QLatin1String("musicColumns")).toInt(0);
        if (own > 0 && own <= 22)
            columns = own;
    }
    const bool onePerBar = model.value(QLatin1String("musicOneColumnPerBar")).toBool(false);
    const int base = columns / barCount;
    const int rem = columns % barCount;
    const int first = barCount / 2 - rem / 2;
    for (int bar = 0; bar < barCount; ++bar) {
        int n = base;
        if (rem != 0 && bar >= first && bar < first + rem)
            n = base + 1;
        if (onePerBar)
            n = 1;
        m_columnsPerBar.append(n);
    }
    while (m_columnsPerBar.size() < 22)
        m_columnsPerBar.append(0);
    int column = 0;
    for (int bar = 0; bar < m_columnsPerBar.size() && column < kColumns; ++bar)
        for (int i = 0; i < m_columnsPerBar.at(bar) && column < kColumns; ++i)
            m_columnToBar.insert(column++, bar);
    while (column < kColumns)
        m_columnToBar.insert(column++, 0);
}

void lightDealMain::darkenMusicKeys()
{
    for (QColor &c : m_keyColors)
        c = QColor(0, 0, 0, 128);
}

void lightDealMain::startAudioCapture()
{
    if (m_capture->startCapture() == 0) {
        if (m_audioOutage)
            qDebug() << "[music] sound capture running again";
        m_audioOutage = false;
        m_noSoundServerTold = false;
        return;
    }
    if (!m_audioOutage) {
        // The watch tries again every second; one line per outage.
        qDebug() << "[music] sound capture could not start; the music keys stay dark until it can";
        m_audioOutage = true;
    }
    if (!m_noSoundServerTold) {
        m_noSoundServerTold = true;
        emit sigSomeMessageTip_LightDeal(QObject::tr("No sound server was found: the music keys stay dark"));
    }
}

void lightDealMain::setMusicRhythmStatus(bool on)
{
    const bool wasOn = m_musicRunning;
    m_musicRunning = on;
    if (on) {
        if (m_capture->isCaptureRunning())
            return;
        m_outputDeviceName.clear();
        // Applying the mode again (a brightness change, say) is no new start
        // for the user: the missing sound server is not told again.
        if (!wasOn)
            m_noSoundServerTold = false;
        // Each start begins with nothing queued: sound from an earlier session
        // is not this one's, and the first full window is analysed at once.
        m_audioAccumulator.clear();
        g_audioCallCounter = 0;
        m_outputWatchTimer->start();
        darkenMusicKeys();
        m_analyser.cancelCalculation();
        startAudioCapture();
        return;
    }
    m_outputWatchTimer->stop();
    m_audioAccumulator.clear();
    if (!m_capture->isCaptureRunning())
        return;
    m_capture->stopCapture();
    m_analyser.cancelCalculation();
    darkenMusicKeys();
}

void lightDealMain::setAudioBackends(std::unique_ptr<AudioCaptureBackend> capture,
                                     std::unique_ptr<AudioOutputWatch> watch)
{
    if (m_musicRunning)
        return;
    delete m_capture;
    m_capture = new DSoundCardAudioCapture(std::move(capture), this);
    connect(m_capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, this, &lightDealMain::onSendCaptureAudioData);
    if (watch)
        m_outputWatch = std::move(watch);
}

void lightDealMain::resetAudioCallCounter()
{
    g_audioCallCounter = 0;
}

void lightDealMain::onSendCaptureAudioData(QByteArray data)
{
    if (!m_musicRunning)
        return;
    m_audioAccumulator.append(data);
    if (m_audioAccumulator.size() <= kAnalysisBytes)
        return;
    // Only the newest window is kept: older sound would show late on the keys.
    m_audioAccumulator.remove(0, m_audioAccumulator.size() - kAnalysisBytes);
    if (g_audioCallCounter == 0) {
        std::fputs("-------------------------*** onSendCaptureAudioData [Runing Deal] "
                   "***-------------------------\n",
                   stdout);
        m_analyser.calculate(m_audioAccumulator, m_analysisFormat);
    }
    g_audioCallCounter = (g_audioCallCounter + 1) % 10;
}

void lightDealMain::onSpectrumChanged(FrequencySpectrum spectrum)
{
    if (!m_musicRunning)
        return;
    m_lastSpectrum = spectrum;
    for (spectrumBar &bar : m_musicBars)
        bar = spectrumBar();
    const int bars = m_musicBars.size();
    if (bars == 0)
        return;
    const double width = (m_highFrequency - m_lowFrequency) / bars;
    for (const FrequencySpectrum::Element &e : spectrum) {
        if (e.frequency < m_lowFrequency || e.frequency >= m_highFrequency)
            continue;
        const int index = qBound(0, int((e.frequency - m_lowFrequency) / width), bars - 1);
        spectrumBar &bar = m_musicBars[index];
        bar.value = std::max(bar.value, e.amplitude);
        bar.clipped = bar.clipped || e.clipped;
    }
    updateMusicColumns();
}

void lightDealMain::onAudioOutputDevListChanging()
{
    if (!m_musicRunning)
        return;
    // A capture whose server went away, or that never started, is tried again.
    if (!m_capture->isCaptureRunning() || m_capture->hasEnded()) {
        if (m_capture->isCaptureRunning()) {
            if (!m_audioOutage)
                qDebug() << "[music] sound capture ended; restarting it";
            m_audioOutage = true;
            m_capture->stopCapture();
        }
        m_analyser.cancelCalculation();
        startAudioCapture();
    }
    const QString name = m_outputWatch ? m_outputWatch->defaultOutputName() : QString();
    if (name.isEmpty() || name.startsWith(QChar(0xFFFD)))
        return;
    if (!m_outputDeviceName.isEmpty() && m_outputDeviceName != name && m_capture->isCaptureRunning()) {
        qDebug() << "[music] sound output changed; capture restarts";
        m_capture->stopCapture();
        m_analyser.cancelCalculation();
        startAudioCapture();
    }
    m_outputDeviceName = name;
}

void lightDealMain::setMusicBars(const QVector<spectrumBar> &bars)
{
    m_musicBars = bars;
    updateMusicColumns();
}

void lightDealMain::updateMusicColumns()
{
    const QVector<spectrumBar> &bars = m_musicBars;
    int first = 0;
    for (int i = 0; i < bars.size() && i < m_columnsPerBar.size(); ++i) {
        const double v = bars.at(i).value;
        int level = 0;
        if (v >= 0.0 && v < 0.1)
            level = 0;
        else if (v >= 0.1 && v < 0.25)
            level = 1;
        else if (v >= 0.25 && v < 0.4)
            level = 2;
        else if (v >= 0.4 && v < 0.55)
            level = 3;
        else if (v >= 0.55 && v < 0.7)
            level = 4;
        else if (v >= 0.7)
            level = 5;
        const int n = m_columnsPerBar.at(i);
        setMusicColumnLevel(level, first, n);
        first += n;
    }
}

void lightDealMain::setMusicColumnLevel(int level, int firstColumn, int columnCount)
{
    for (int c = firstColumn; c < firstColumn + columnCount && c < kColumns; ++c) {
        if (c < 0)
            continue;
        for (int i = 0; i <= 5; ++i) {
            ledColorState &s = m_keyStates[5 - i][c];
            if (i <= level) {
                s.brightness = 255;
                s.fadeState = i == level ? 2 : 0;
                s.barLevel = level;
            } else {
                s.brightness = 0;
                s.fadeState = 0;
                s.barLevel = 0;
            }
        }
    }
}

namespace {
int fadeLedAlpha(int32_t *value, int step, int direction)
{
    if (direction == 1) {
        *value += step;
        if (*value > 255) {
            *value = 255;
            return 1;
        }
    } else if (direction == 2) {
        if (*value < step) {
            *value = 0;
            return 2;
        }
        *value -= step;
    }
    return 0;
}
} // namespace

void lightDealMain::renderMusicRhythm()
{
    const WorkingSettings &w = m_kbWork;
    const int F = keyboardDarkenFactor();
    const bool c2 = isSet(w.r2, w.g2, w.b2);
    m_columnLevels.clear();
    m_columnPeaks.clear();
    for (int c = 0; c < kColumns; ++c) {
        bool found = false;
        for (int r = 0; r < kRows; ++r) {
            ledColorState &s = m_keyStates[r][c];
            if (fadeLedAlpha(&s.brightness, 25, s.fadeState) != 0) {
                s.fadeState = 0;
                if (r < 5)
                    m_keyStates[r + 1][c].fadeState = 2;
            }
            const int a = s.barLevel == 0 ? 0 : s.brightness;
            if (!found && s.barLevel > 0) {
                m_columnLevels.append(s.barLevel);
                m_columnPeaks.append(s.brightness);
                found = true;
            }
            const int red = (s.red * a + w.r2 * (255 - a)) / 256;
            const int green = (s.green * a + w.g2 * (255 - a)) / 256;
            const int blue = (s.blue * a + w.b2 * (255 - a)) / 256;
            const int alpha = c2 ? 180 : (isSet(red, green, blue) ? capAlpha(s.brightness) : 0);
            m_keyColors[r * kColumns + c] = makeColor(red, green, blue, alpha, F);
        }
        if (!found) {
            m_columnLevels.append(0);
            m_columnPeaks.append(0);
        }
    }
}

// --- frames to the keyboard --------------------------------------------------------------------

QByteArray lightDealMain::colorPacket(int command, int zone, int packet, const QByteArray &rgb)
{
    QByteArray r(kReportSize, '\0');
    r[0] = char(0x01);
    r[1] = char(command);
    r[2] = char(zone);
    r[4] = char(packet);
    const int n = std::min(int(rgb.size()), kReportSize - 6);
    r[5] = char(n);
    for (int i = 0; i < n; ++i)
        r[6 + i] = rgb.at(i);
    return r;
}

QByteArray lightDealMain::lightSyncReport() const
{
    QByteArray r(kReportSize, '\0');
    r[0] = char(0x01);
    r[1] = char(0x16);
    r[5] = char(1);
    r[6] = char(m_lightSyncFlag ? 1 : 0);
    return r;
}

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    if (!m_hid)
        return;
    const QByteArray r = lightSyncReport();
    if (m_hid->pushCmdData(r.constData()) < 0)
        qDebug() << "USB serial port [ Into Light Synchronous ] Failed ...";
}

int lightDealMain::usbSideLedCount() const
{
    const int own = modelEntry(m_modelName.toLatin1()).value(QLatin1String("usbSideLedCount")).toInt(0);
    if (own > 0)
        return std::min(own, int(kSideMax));
    return DDataManager::instance()->isSideLightSupported() ? 45 : 33;
}

QList<QByteArray> lightDealMain::usbFrame(const QColor *keys, const QColor *side, int sideCount)
{
    QList<QByteArray> reports;
    auto walk = [&reports](int zone, const QColor *colours, int count) {
        QByteArray rgb;
        int packet = 0;
        for (int i = 0; i < count; ++i) {
            rgb.append(char(colours[i].red())).append(char(colours[i].green())).append(char(colours[i].blue()));
            if (rgb.size() == kLedsPerPacket * 3 || i == count - 1) {
                reports.append(colorPacket(0x0E, zone, packet++, rgb));
                rgb.clear();
            }
        }
    };
    walk(0, keys, kKeys);
    walk(1, side, qBound(0, sideCount, int(kSideMax)));
    return reports;
}

void lightDealMain::sendKeyboardColorUsb()
{
    if (m_usbFrameBusy)
        return;
    m_usbFrameBusy = true;
    for (const QByteArray &r : usbFrame(m_keyColors, m_sideColors, usbSideLedCount()))
        writeKeyboardColorPacket(r);
    m_usbFrameBusy = false;
}

void lightDealMain::writeKeyboardColorPacket(const QByteArray &report)
{
    if (m_packetBusy || !m_lightSyncFlag)
        return;
    m_packetBusy = true;
    if (m_hid) {
        const int rc = m_hid->hidApi_WriteLight(report.constData());
        if (rc < 0)
            qDebug() << "USB serial port [Write keyboard Color] Failed ... USB";
        else if (rc == 1)
            ++m_refusedPackets; // the last batch is still draining: lost for this tick
    }
    m_packetBusy = false;
}

QByteArray lightDealMain::frame24G(qint64 nowMs)
{
    QByteArray r(kReportSize, '\0');
    r[0] = char(0x01);
    r[1] = char(0x28);
    r[2] = char((nowMs >> 8) & 0xFF);
    r[3] = char(nowMs & 0xFF);
    const int mode = m_keyboardSettings.ledType;
    r[4] = char(mode & 0xFF);
    auto putColor = [&r](int at, const QColor &c) {
        r[at] = char(c.red());
        r[at + 1] = char(c.green());
        r[at + 2] = char(c.blue());
    };
    switch (mode) {
    case 100:
        if (!m_columnLevels.isEmpty()) {
            int c = 0;
            for (int i = 0; i < m_musicBars.size() && i < 11 && i < m_columnsPerBar.size(); ++i) {
                const int n = m_columnsPerBar.at(i);
                if (n == 0)
                    break;
                c += n;
                if (c - 1 >= m_columnLevels.size() || c - 1 >= m_columnPeaks.size())
                    break;
                r[5 + i] = char(m_columnLevels.at(c - 1));
                r[16 + i] = char(m_columnPeaks.at(c - 1));
            }
        }
        break;
    case 0:
    case 1:
    case 3:
        putColor(5, m_keyColors[0]);
        break;
    case 6:
    case 7:
    case 8:
    case 11:
    case 16:
        if (m_interactX >= 0 && m_interactY >= 0) {
            r[5] = char(m_interactX);
            r[6] = char(m_interactY);
            r[7] = char(m_rippleR);
            r[8] = char(m_rippleG);
            r[9] = char(m_rippleB);
            m_interactX = -1;
            m_interactY = -1;
        }
        break;
    case 12:
        if (!m_speedRespondMap.isEmpty()) {
            r[5] = char(m_speedRespondMap.lastKey());
            r[6] = char(m_speedRespondMap.last());
        }
        break;
    case 14:
        if (m_keyStates[0][0].rippleFlag == 1) {
            const autoRippleLightConfig a = CVelkanHid_GetCurrentAutoRippleLightConfig();
            r[5] = char(a.row);
            r[6] = char(a.column);
            r[7] = char(a.red);
            r[8] = char(a.green);
            r[9] = char(a.blue);
        }
        break;
    default:
        break;
    }
    if (m_hasSideLight) {
        const int side = m_sideSettings.ledType;
        r[34] = char(side & 0xFF);
        if (side == 0 || side == 1 || side == 4 || side == 5) {
            putColor(35, m_sideColors[0]);
        } else if (side == 3) {
            const sideCollisionLightConfig s = CVelkanHid_GetSideCollisionLightRuningConfig();
            r[35] = char(s.posA);
            r[36] = char(s.posB);
            r[37] = char(s.red);
            r[38] = char(s.green);
            r[39] = char(s.blue);
        }
    }
    return r;
}

void lightDealMain::sendKeyboardColor24G()
{
    const QByteArray r = frame24G(QDateTime::currentMSecsSinceEpoch());
    if (m_hid && m_hid->pushCmdData(r.constData()) < 0)
        qDebug() << "USB serial port [Write keyboard Color] Failed ... 2.4G";
}

void lightDealMain::writeCustomLedPacket(int index, int packet, const QByteArray &rgb)
{
    const QByteArray r = colorPacket(0x08, index, packet, rgb);
    if (m_hid && m_hid->pushCmdData(r.constData()) < 0)
        qDebug() << "USB serial port [Write custom-Led] Failed ...";
}

void lightDealMain::updateCustomKeyColors(int changeType, int itemIndex)
{
    wakePreview();
    const bool send = m_hidStructInfo.isDongle == 1 && (changeType == 0 || (changeType == 1 && itemIndex == -1));
    QByteArray rgb;
    int packet = 0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const keyboardButCustom *k = m_keyButtons[r][c];
            const QColor colour = k ? k->getCustomLightColor() : QColor(0, 0, 0);
            ledColorState s{};
            s.red = colour.red();
            s.green = colour.green();
            s.blue = colour.blue();
            s.brightness = 255;
            m_keyStates[r][c] = s;
            if (!send)
                continue;
            rgb.append(char(s.red)).append(char(s.green)).append(char(s.blue));
            const int key = r * kColumns + c + 1;
            if (rgb.size() == kLedsPerPacket * 3 || key == kKeys) {
                writeCustomLedPacket(2, packet++, rgb);
                rgb.clear();
            }
        }
}

void lightDealMain::setInteractLightsPointXY(int indexX, int indexY)
{
    if (m_hidStructInfo.isDongle != 1)
        return;
    m_interactX = indexX;
    m_interactY = indexY;
    const rgbColorInfo c = CVelkanHid_GetCurrentRippleLightColor();
    m_rippleR = c.red;
    m_rippleG = c.green;
    m_rippleB = c.blue;
}
