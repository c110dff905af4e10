// The engine's driver: devices and capabilities, the settings of both zones,
// the tick threads and what they start, and the sending of light frames. The
// colours of a step are computed in lightDealFrames.cpp, the music mode lives
// in lightDealMusic.cpp.
#include "lightDealMain.h"
#include "lightDealShared.h"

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
#include <QTimer>

#include <algorithm>

using namespace lightDealDetail;

// Asks the SDK for a model's JSON entry in two calls: the first, with no buffer, returns the
// length, and the second fills a buffer of that length plus a terminator.
QJsonObject lightDealDetail::modelEntry(const QByteArray &likeName)
{
    const int len = CVelkanHid_GetModelJson(likeName.constData(), nullptr, 0);
    // A non-positive length or one above 1 MiB gives an empty object, as does JSON that fails to
    // parse.
    if (len <= 0 || len > (1 << 20))
        return QJsonObject();
    QByteArray json(len + 1, '\0');
    CVelkanHid_GetModelJson(likeName.constData(), json.data(), json.size());
    // The extra byte only makes room for the SDK's terminator; dropping it leaves exactly the
    // reported text for the parser.
    json.truncate(len);
    return QJsonDocument::fromJson(json).object();
}

namespace {

// The engine reached by the plain-function callbacks the SDK calls. The constructor sets it and
// the destructor clears it only if it still points at that engine.
lightDealMain *g_engine = nullptr;

// Tick intervals indexed by speed index; index 0 is the longest. For example, speed 3 gives index
// 2, which is 16 in the five-step table and 24 in the ten-step table.
const int kFiveStep[] = {28, 24, 16, 12, 8};
const int kTenStep[] = {28, 26, 24, 22, 20, 17, 14, 12, 10, 8};

// Passed to the SDK's step function as a plain function pointer; it forwards the grid only while
// an engine is registered.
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

// Effects whose colours change from step to step (or with key presses).
bool keyModeAnimates(int mode)
{
    // Modes 0, 10 and 13 are left out, so their key tick pauses after one step.
    return (mode >= 1 && mode <= 9) || mode == 11 || mode == 12 || (mode >= 14 && mode <= 16) || mode == 100;
}

bool sideModeAnimates(int mode)
{
    return mode >= 1 && mode <= 4;
}

QByteArray fieldText(const char *field, int size)
{
    // Reads at most size bytes and stops at the first NUL, so a field that fills its whole array
    // is still read within bounds.
    return QByteArray(field, int(qstrnlen(field, size)));
}

} // namespace

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent)
{
    // Preview colours start opaque black until the first step is rendered.
    for (QColor &c : m_keyColors)
        c = QColor(0, 0, 0, 255);
    for (QColor &c : m_sideColors)
        c = QColor(0, 0, 0, 255);
    // Default brightness levels until setLightLevelInfo arrives; this is the same map that build
    // makes for a level count of 0 or 1.
    m_keyboardLightLevelMap.insert(1, 2);
    m_keyboardLightLevelMap.insert(2, 1);
    m_sideLightLevelMap = m_keyboardLightLevelMap;
    g_engine = this;

    // While light sync is on, the sync report is re-sent on every timeout.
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
    // Both UI slots hang on one signal and run in connection order: the key half snapshots the
    // change counter and the side half marks it as painted.
    connect(m_uiTick, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this,
            &lightDealMain::onDviceUpdateAllSideLightColorUI);
    m_sendTick = new sendLightUpdataThread(this);
    connect(m_sendTick, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, this,
            &lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid);

    // The capture is analysed as 44.1 kHz stereo, signed 16-bit little-endian PCM.
    m_analysisFormat.setSampleRate(44100);
    m_analysisFormat.setChannelCount(2);
    m_analysisFormat.setSampleSize(16);
    m_analysisFormat.setCodec(QStringLiteral("audio/pcm"));
    m_analysisFormat.setByteOrder(AudioFormat::LittleEndian);
    m_analysisFormat.setSampleType(AudioFormat::SignedInt);

    setAudioCapture(nullptr);
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
    if (!connect(&m_analyser, &SpectrumAnalyser::spectrumChanged, this, &lightDealMain::onSpectrumChanged))
        qFatal("CHECKED_CONNECT failed");
    m_outputWatchTimer = new QTimer(this);
    m_outputWatchTimer->setInterval(1000);
    connect(m_outputWatchTimer, &QTimer::timeout, this, &lightDealMain::onAudioOutputDevListChanging);
    m_outputWatch = makePulseOutputWatch();

    // Eleven bars, the most that frame24G sends.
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
    // A newer engine that has already registered itself is left in place.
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
    // The model name is the likeName field read up to its first NUL, and it is later used to look
    // up the model's JSON entry.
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
        // A count of 0 or less becomes 1 and anything above 255 becomes 255. The map gets levels+1
        // keys counting down to 1, and the step is 160/levels.
        const int levels = given > 0 ? std::min(given, 255) : 1;
        map->clear();
        // Example: a count of 4 gives {1:5, 2:4, 3:3, 4:2, 5:1} and a step of 40.
        for (int level = 1; level <= levels + 1; ++level)
            map->insert(level, levels + 2 - level);
        *step = 160 / levels;
        return levels;
    };
    m_keyboardBrightnessLevels = build(info.keyboardBrightnessLevelNum, &m_keyboardLightLevelMap, &m_keyboardDarkenStep);
    m_sideBrightnessLevels = build(info.sideBrightnessLevelNum, &m_sideLightLevelMap, &m_sideDarkenStep);
    const bool hadSideLight = m_hasSideLight;
    // A side light exists when any side mode is listed; the preview is woken only when one first
    // appears.
    m_hasSideLight = !m_sideModes.isEmpty();
    if (m_hasSideLight && !hadSideLight)
        wakePreview();
}

void lightDealMain::setHidInterFace(MainHidInterFace *hid)
{
    // Passing the keyboard already held changes nothing.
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
    // Indices outside the grid are ignored, and re-setting the same button does not wake the
    // preview.
    if (row >= 0 && row < kRows && column >= 0 && column < kColumns && m_keyButtons[row][column] != key) {
        m_keyButtons[row][column] = key;
        wakePreview();
    }
}

void lightDealMain::wakePreview()
{
    // Bumping the change counter makes the UI tick repaint. The send tick is left as it is.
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
    // Setting the value it already has does nothing.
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
    // Only the first kSideMax buttons are kept.
    if (buttons.size() > kSideMax)
        qDebug() << "[lightDealMain] side-light buttons:" << buttons.size() << "only the first" << kSideMax << "are lit";
    // Kept as QPointer, so a deleted button reads as null in the loops that use it.
    for (sideLightButtonCustom *b : buttons.mid(0, kSideMax))
        m_sideButtons.append(QPointer<sideLightButtonCustom>(b));
    wakePreview();
}

// --- settings ----------------------------------------------------------------------------------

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
    // The keyboard settings are refreshed for every zone; the side settings only for zone 1 when
    // the keyboard has side lights.
    m_kbWork = working(m_keyboardSettings);
    {
        // The ten-step table is used when more than 4 speed levels are reported. The speed index
        // is clamped, so speed 12 lands on entry 9.
        const bool ten = m_keyboardSpeedLevels > 4;
        const int *table = ten ? kTenStep : kFiveStep;
        const int size = ten ? 10 : 5;
        m_keyTick->setInterval(table[qBound(0, m_kbWork.speedIndex, size - 1)]);
    }
    // Music mode starts audio capture with its colours, and any other mode stops it.
    if (m_kbWork.mode == 100) {
        initMusicColors();
        setMusicRhythmStatus(true);
    } else {
        setMusicRhythmStatus(false);
    }
    if (zone == 1 && m_hasSideLight) {
        m_sideWork = working(m_sideSettings);
        // The side zone uses the five-step table only for exactly 4 reported levels and the
        // ten-step table otherwise.
        const bool five = m_sideSpeedLevels == 4;
        const int *table = five ? kFiveStep : kTenStep;
        const int size = five ? 5 : 10;
        m_sideTick->setInterval(table[qBound(0, m_sideWork.speedIndex, size - 1)]);
    }
}

void lightDealMain::startKeyboardSimulation()
{
    const QByteArray like = m_modelName.toLatin1();
    // Hands the SDK the keyboard settings, the layout code, the model name and whether side lights
    // exist.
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
    // The profile path is written into a fixed buffer whose size DDataManager defines.
    char path[DDataManager::PathBufferSize] = {};
    dm->getXmlProfilePath(path);
    m_profilePath = QByteArray(path);
    const QByteArray profile = QByteArray::number(m_profileIndex);

    colorInfoData record{};
    // Zone 0 is the keyboard and zone 1 the side light; the zone's mode is read first and selects
    // which stored record is read.
    int mode = CVelkanXML_SelectProFileMouseLightTypeUsingIndex(path, profile.constData(), 0);
    // When a record cannot be read, the previous settings for that zone stay in force.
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
    // Restarts the SDK's simulation with the new settings, whereas
    // keyboardColorInfoDataHaveChanged only tells the running one about them.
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
    // The preview was blackened above, so no colour from the old settings shows before the next
    // step.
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
    // The running flags are set before each thread starts, so the first tick is not dropped by the
    // check in the tick slots.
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
    // The UI tick stops first; the flags are cleared before the other loops stop, so ticks already
    // queued are ignored.
    m_uiTick->stopAndWait();
    m_keyTickRunning = false;
    m_sideTickRunning = false;
    m_keyTick->stopAndWait();
    m_sideTick->stopAndWait();
}

void lightDealMain::setLightSynchronizeStatus(bool on)
{
    if (on) {
        // A send thread that is already running means sync is already on.
        if (m_sendTick->isRunning())
            return;
        if (m_hid)
            m_hid->setLightSendEnabled(true);
        // The flag is set before the report is built, so the report carries 1.
        m_lightSyncFlag = true;
        onSendLightSynchronize0x17Cmd();
        m_lightSyncTimer->start();
        m_sendTick->setRunningStatus(true);
        m_sendTick->start(QThread::InheritPriority);
        return;
    }
    // Turning sync off while no send thread runs does nothing.
    if (!m_sendTick->isRunning())
        return;
    if (m_hid)
        m_hid->setLightSendEnabled(false);
    m_sendTick->stopAndWait();
    if (m_lightSyncTimer->isActive())
        m_lightSyncTimer->stop();
    // The send thread has stopped before the flag is cleared, and the report sent next carries 0.
    m_lightSyncFlag = false;
    onSendLightSynchronize0x17Cmd();
}

// --- ticks -------------------------------------------------------------------------------------

void lightDealMain::onDviceUpdateAllKeyColor()
{
    m_keyTick->tickHandled();
    if (!m_keyTickRunning)
        return; // a tick queued before the preview stopped
    // Music mode renders from the audio analysis; other modes take one SDK step, which arrives
    // through keyboardLightColorCallback.
    if (m_keyboardSettings.ledType == 100)
        renderMusicRhythm();
    else
        CVelkanHid_keyboardLightColorRuning(keyboardLightColorCallback);
    ++m_previewChanges;
    if (m_previewShown)
        m_uiTick->setPaused(false);
    // The key tick pauses after a mode with no animation or when no one needs the steps;
    // wakePreview resumes it.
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
    // Skips painting when the preview is stopped, UI updates are off, or nothing changed since the
    // last paint.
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
    // Side buttons are painted from the same snapshot as the keys, up to kSideMax.
    if (m_sideTickRunning && m_hasSideLight && m_uiColorUpdate && m_previewPainting != m_previewPainted) {
        const int n = std::min<int>(m_sideButtons.size(), kSideMax);
        for (int i = 0; i < n; ++i)
            if (sideLightButtonCustom *b = m_sideButtons.at(i))
                b->setLightColor(m_sideColors[i]);
    }
    // With UI updates off the snapshot is not recorded, so the next enabled tick still paints it.
    if (m_uiColorUpdate)
        m_previewPainted = m_previewPainting;
    // Nothing moves until a setting changes: the repaint can sleep too, once
    // it has painted every change (a step between the two halves has not been).
    const bool painted = !m_uiColorUpdate || m_previewPainted == m_previewChanges;
    // The repaint also sleeps at once when the preview is hidden.
    if ((painted && m_keyTick->isPaused() && m_sideTick->isPaused()) || !m_previewShown)
        m_uiTick->setPaused(true);
}

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    m_sendTick->tickHandled();
    if (!m_lightSyncFlag)
        return;
    // isDongle 0 sends the full colour frames over USB, 1 sends the compact 2.4 GHz frame, and any
    // other value sends nothing.
    if (m_hidStructInfo.isDongle == 0)
        sendKeyboardColorUsb();
    else if (m_hidStructInfo.isDongle == 1)
        sendKeyboardColor24G();
}

// --- sending -----------------------------------------------------------------------------------

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    if (!m_hid)
        return;
    // Carries m_lightSyncFlag, so the same call announces both entering and leaving sync.
    const QByteArray r = lightSyncReport();
    if (m_hid->pushCmdData(r.constData()) < 0)
        qDebug() << "USB serial port [ Into Light Synchronous ] Failed ...";
}

int lightDealMain::usbSideLedCount() const
{
    // A positive usbSideLedCount in the model's JSON entry wins, capped at kSideMax.
    const int own = modelEntry(m_modelName.toLatin1()).value(QLatin1String("usbSideLedCount")).toInt(0);
    if (own > 0)
        return std::min(own, int(kSideMax));
    // Otherwise one of two fixed counts is used, depending on whether DDataManager reports
    // side-light support.
    return DDataManager::instance()->isSideLightSupported() ? 45 : 33;
}

void lightDealMain::sendKeyboardColorUsb()
{
    // The busy flag keeps a second frame from starting while one is still being written.
    if (m_usbFrameBusy)
        return;
    m_usbFrameBusy = true;
    for (const QByteArray &r : usbFrame(m_keyColors, m_sideColors, usbSideLedCount()))
        writeKeyboardColorPacket(r);
    m_usbFrameBusy = false;
}

void lightDealMain::writeKeyboardColorPacket(const QByteArray &report)
{
    // Packets are dropped while another is being written or once sync is off.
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

void lightDealMain::sendKeyboardColor24G()
{
    // The frame is built from the current key and side colours and any pending interaction.
    const QByteArray r = frame24G(QDateTime::currentMSecsSinceEpoch());
    if (m_hid && m_hid->pushCmdData(r.constData()) < 0)
        qDebug() << "USB serial port [Write keyboard Color] Failed ... 2.4G";
}

void lightDealMain::writeCustomLedPacket(int index, int packet, const QByteArray &rgb)
{
    // Custom per-key colours use command 0x08, with the index in the zone byte.
    const QByteArray r = colorPacket(0x08, index, packet, rgb);
    if (m_hid && m_hid->pushCmdData(r.constData()) < 0)
        qDebug() << "USB serial port [Write custom-Led] Failed ...";
}

void lightDealMain::updateCustomKeyColors(int changeType, int itemIndex)
{
    wakePreview();
    // Packets go out only to a 2.4 GHz receiver, and only for change type 0 or for type 1 with
    // item index -1.
    const bool send = m_hidStructInfo.isDongle == 1 && (changeType == 0 || (changeType == 1 && itemIndex == -1));
    QByteArray rgb;
    int packet = 0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const keyboardButCustom *k = m_keyButtons[r][c];
            // A missing button counts as black.
            const QColor colour = k ? k->getCustomLightColor() : QColor(0, 0, 0);
            ledColorState s{};
            s.red = colour.red();
            s.green = colour.green();
            s.blue = colour.blue();
            // Full brightness, so custom mode shows the button colours as they are.
            s.brightness = 255;
            m_keyStates[r][c] = s;
            if (!send)
                continue;
            rgb.append(char(s.red)).append(char(s.green)).append(char(s.blue));
            // key is the 1-based count of keys so far; the last packet is cut at the final key
            // even when it is short.
            const int key = r * kColumns + c + 1;
            if (rgb.size() == kLedsPerPacket * 3 || key == kKeys) {
                writeCustomLedPacket(2, packet++, rgb);
                rgb.clear();
            }
        }
}

void lightDealMain::setInteractLightsPointXY(int indexX, int indexY)
{
    // Only a 2.4 GHz receiver uses the interaction point; frame24G sends it once and then clears
    // it.
    if (m_hidStructInfo.isDongle != 1)
        return;
    m_interactX = indexX;
    m_interactY = indexY;
    // The ripple colour is captured at press time and sent with the point.
    const rgbColorInfo c = CVelkanHid_GetCurrentRippleLightColor();
    m_rippleR = c.red;
    m_rippleG = c.green;
    m_rippleB = c.blue;
}
