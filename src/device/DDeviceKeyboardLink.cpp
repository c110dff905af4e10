/*
 * Connects one opened keyboard to the application. init opens the HID path on a worker thread,
 * starts it and creates the command builder. Replies come back as signals into onHidDataArrived
 * and onHidSNDataArrived, are copied into a zero-filled 64-byte buffer and are dispatched by
 * command byte to handlers that store state, write the XML profile, update the DDataManager
 * singleton or emit signals. Only the first serial-number reply after opening counts; it starts
 * the light queries and, on magnetic models, the sensitivity queries, and the light-mode list
 * reply asks for the side-light list, whose reply asks for the layout. Key reports are diffed
 * against the previous one into an output report that goes back to the keyboard; key events run
 * the profile's host action.
 */
#include "DDeviceKeyboardLink.h"

#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include <climits>
#include <cstring>

#include "DDataManager.h"
#include "DDeviceHidCmdSend.h"
#include "DKeyFunctionType.h"
#include "MainHidInterFace.h"
#include "hidReportData.h"
#include "keyinject/DKeyInjector.h"

namespace {

// Key-position and calibration replies carry one byte per column for 22 columns, and bit n of a
// byte marks row n of 6.
constexpr int kColumns = 22;
constexpr int kRows = 6;
// Either byte ends the mode list in scanModeList; the first byte after the marker run is the speed
// level count and the next is the brightness level count.
constexpr unsigned char kModeMarkerA = 0xA5;
constexpr unsigned char kModeMarkerB = 0x5A;

// Virtual keys of the paste chord.
constexpr int kVkControl = 0x11;
constexpr int kVkV = 0x56;

// Usages the Win-lock filter looks at.
constexpr int kUsageTab = 43;
constexpr int kUsageF4 = 61;

// A 64-byte working copy of a reply: short replies are zero-filled, long ones cut.
struct Reply64
{
    // Zero-initialised, so every byte past the copied length reads as 0 and handlers may index any
    // of the bytes without a bounds check.
    unsigned char b[kHidReportSize] = {};
    // Null data or a length of zero or less leaves all zeros; length 10 copies 10 bytes and length
    // 100 copies only kHidReportSize.
    Reply64(const unsigned char* data, int length)
    {
        if (data && length > 0)
            std::memcpy(b, data, static_cast<size_t>(length < kHidReportSize ? length : kHidReportSize));
    }
};

// A NUL-terminated field of at most size bytes; never reads past it.
QByteArray fieldBytes(const char* text, std::size_t size)
{
    // The caller must provide size readable bytes; the result stops at the first zero, or takes
    // all size bytes when there is none, e.g. "ab\0c" with size 4 gives "ab".
    const void* nul = std::memchr(text, 0, size);
    const std::size_t n = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : size;
    return QByteArray(text, static_cast<int>(n));
}

// The atoi rule on a bounded field: blanks, an optional sign, decimal digits.
int fieldInt(const char* text, std::size_t size)
{
    // Surrounding whitespace is trimmed first, and the digits stop at the first non-digit, so "
    // -12x" gives -12 and both "" and "+" give 0.
    const QByteArray t = fieldBytes(text, size).trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';
    // The value is capped at 2^32 while reading, so long input cannot overflow; the clamp then
    // turns "99999999999" into INT_MAX and its negative into INT_MIN.
    long long v = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        v = qMin<long long>(v * 10 + (t[i] - '0'), 1LL << 32);
    v = negative ? -v : v;
    return static_cast<int>(qBound<long long>(INT_MIN, v, INT_MAX));
}

QString fieldText(const char* text, std::size_t size)
{
    return QString::fromUtf8(fieldBytes(text, size));
}

} // namespace

DDeviceKeyboardLink::DDeviceKeyboardLink(QObject* parent)
    : QObject(parent)
{
    // Index n of m_modifierUsages is the usage of modifier bit n, so bit 0 maps to 224 and bit 7
    // to 231; the key-report and Win-lock code translate bits through this list.
    for (int usage = 224; usage <= 231; ++usage)
        m_modifierUsages << usage;
}

DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    if (m_hidInterFace) {
        m_hidInterFace->closeHid(); // closes on the worker's thread and joins it
        delete m_hidInterFace;
        m_hidInterFace = nullptr;
    }
    // The builder is deleted after the worker is closed and deleted.
    delete m_cmdSend;
    m_cmdSend = nullptr;
}

bool DDeviceKeyboardLink::isMagneticLikeName(const QString& likeName)
{
    // Any name containing "HE" in any case counts as magnetic without the table lookup; otherwise
    // the lookup must succeed and report magnetic as 1.
    if (likeName.contains(QLatin1String("HE"), Qt::CaseInsensitive))
        return true;
    velkanModelInfo info{};
    const QByteArray name = likeName.toUtf8();
    return CVelkanHid_GetModelInfo(name.constData(), &info) && info.magnetic == 1;
}

void DDeviceKeyboardLink::init(int threadIndex, hidStructInfoAll device)
{
    m_device = device;
    // The last byte of each fixed buffer is forced to zero so every later read of the name and
    // path stops inside it.
    m_device.likeName[sizeof(m_device.likeName) - 1] = '\0';
    m_device.hidPath[sizeof(m_device.hidPath) - 1] = '\0';
    m_likeName = fieldText(m_device.likeName, sizeof(m_device.likeName));

    velkanModelInfo info{};
    const QByteArray name = m_likeName.toUtf8();
    // When the model is not in the table, m_reportsKeyboardMode keeps its previous value, which
    // starts as false.
    if (CVelkanHid_GetModelInfo(name.constData(), &info))
        m_reportsKeyboardMode = info.gamepadModes > 0;
    m_isMagnetic = isMagneticLikeName(m_likeName);

    // A second call still refreshes the name and model flags but keeps the first worker and
    // builder.
    if (m_hidInterFace) // a link opens its keyboard once
        return;
    // Created without a parent, so the destructor closes and deletes it explicitly.
    m_hidInterFace = new MainHidInterFace(threadIndex, m_likeName, nullptr);
    connect(m_hidInterFace, SIGNAL(sigOpenHidSuccessful()), this, SLOT(onOpenHidSuccessful()));
    connect(m_hidInterFace, SIGNAL(sigUpdateAllKeysRgbTimeout()), this,
            SLOT(onUpdateAllKeysRgbTimeout()));
    connect(m_hidInterFace, &MainHidInterFace::sigHidDataArrived, this,
            &DDeviceKeyboardLink::onHidDataArrived);
    connect(m_hidInterFace, &MainHidInterFace::sigHidSnGetOver, this,
            &DDeviceKeyboardLink::onHidSNDataArrived);

    const QString path =
        QString::fromLatin1(fieldBytes(m_device.hidPath, sizeof(m_device.hidPath)));
    // openHid returns 0 on success. On failure no worker runs and m_cmdSend stays null, so every
    // command method below does nothing or returns -1.
    if (m_hidInterFace->openHid(path) == 0) {
        m_serialQueryPending = true; // openHid queued the serial-number query
        m_hidInterFace->start(QThread::InheritPriority);
        m_cmdSend = new DDeviceHidCmdSend(nullptr);
        m_cmdSend->setHidInterFace(m_hidInterFace);
    } else {
        qDebug() << "Open the device-failed";
    }
}

void DDeviceKeyboardLink::setCurrentProfileIndex(int index)
{
    m_profileIndex = index;
}

void DDeviceKeyboardLink::setXmlProfilePath(const char* path)
{
    if (path == nullptr)
        return;
    // strnlen reads at most 256 bytes; a result of 256 means no terminator within the buffer, so
    // the path would not fit and is refused.
    const size_t n = strnlen(path, kPathBufferSize);
    if (n >= kPathBufferSize) {
        qDebug() << "Profile path too long for the device link; kept the previous one";
        return;
    }
    // Clearing before the copy leaves a terminator after the copied n bytes and removes any tail
    // of a longer earlier path.
    std::memset(m_xmlProfilePath, 0, sizeof(m_xmlProfilePath));
    std::memcpy(m_xmlProfilePath, path, n);
}

QByteArray DDeviceKeyboardLink::getXmlProfilePath() const
{
    return fieldBytes(m_xmlProfilePath, sizeof(m_xmlProfilePath));
}

QByteArray DDeviceKeyboardLink::profileText() const
{
    // Decimal text of the profile index, e.g. 3 gives "3"; every XML profile call uses it as the
    // profile key.
    return QByteArray::number(m_profileIndex);
}

// --- commands ------------------------------------------------------------------------------

void DDeviceKeyboardLink::resetDevice()
{
    if (m_cmdSend)
        m_cmdSend->resetDevice();
}

void DDeviceKeyboardLink::checkSleepTime()
{
    if (m_cmdSend)
        m_cmdSend->checkSleepTime();
}

int DDeviceKeyboardLink::setGamePadMode(int gamePadIndex)
{
    // Returns -1 when the device failed to open and there is no builder; otherwise the builder's
    // result.
    return m_cmdSend ? m_cmdSend->setGamePadMode(gamePadIndex) : -1;
}

void DDeviceKeyboardLink::setSleepTime(int lightSleepTime, int keyboardSleepTime,
                                       int prohibitSleepStatus)
{
    if (m_cmdSend)
        m_cmdSend->setSleepTime(lightSleepTime, keyboardSleepTime, prohibitSleepStatus);
}

int DDeviceKeyboardLink::setLockWin(int windowsKey, int shiftTab, int altTab, int altF4)
{
    return m_cmdSend ? m_cmdSend->setLockWin(windowsKey, shiftTab, altTab, altF4) : -1;
}

void DDeviceKeyboardLink::requeryDeviceConfig()
{
    // The replies to these queries arrive later through parseReply.
    if (m_cmdSend) {
        m_cmdSend->inquireKeyboardLightConfig();
        m_cmdSend->inquireSideLightConfig();
        m_cmdSend->checkKeyboardLayout();
    }
    // With signalling on, each later light-config reply is saved to the profile and signalled; the
    // replies received during opening were only stored, because the flag starts false.
    m_lightChangeSignalling = true;
}

void DDeviceKeyboardLink::setDongleStatusWatch(bool on)
{
    m_dongleWatch = on;
}

void DDeviceKeyboardLink::setMagneticAxisCollecting(bool on)
{
    // Starting a collection drops the previous keys; stopping keeps the list for
    // getMagneticAxisDataList.
    if (on)
        m_magneticList.clear();
    m_magneticCollecting = on;
}

void DDeviceKeyboardLink::setMagneticAxisQueryKey(int keyDec, int row, int column)
{
    // Replies do not carry the key: the next collected sensitivity reply is paired with these
    // stored values.
    m_queryKeyCode = keyDec;
    m_queryRow = row;
    m_queryColumn = column;
}

QByteArray DDeviceKeyboardLink::getOutputKeyReport() const
{
    // The 8 bytes are byte 0 for modifier bits and bytes 2 to 7 for up to six key usages.
    return QByteArray(reinterpret_cast<const char*>(m_outKeys), 8);
}

void DDeviceKeyboardLink::saveLightConfigToProfile(int hidType)
{
    // hidType 0 is the keyboard light and any other value is the side light; nothing is saved
    // until that config has arrived.
    const bool received = hidType == 0 ? m_keyboardConfigReceived : m_sideConfigReceived;
    if (!received)
        return;
    const colorInfoData config = hidType == 0 ? m_keyboardLightConfig : m_sideLightConfig;
    const int mode = config.ledType;
    const QByteArray profile = profileText();
    // An existing entry for this profile, light type and mode is modified, otherwise a new entry
    // is added; either way the mode is then marked as the one in use.
    if (CVelkanXML_IsProFileAlreadyHaveLightInfo(m_xmlProfilePath, profile.constData(), hidType, mode))
        CVelkanXML_ModifyProFileLightInfoItem(m_xmlProfilePath, profile.constData(), hidType, mode,
                                              config);
    else
        CVelkanXML_AddProFileLightInfoItem(m_xmlProfilePath, profile.constData(), config);
    CVelkanXML_ModifyProFileMouseLightUsingIndex(m_xmlProfilePath, profile.constData(), hidType, mode);
    // When the flag is off the save is silent but switches signalling on, so a first call made
    // before requeryDeviceConfig emits nothing.
    if (m_lightChangeSignalling)
        emit sigLightConfigHaveChanged_HidSend(hidType, mode);
    m_lightChangeSignalling = true;
}

// --- pure helpers ----------------------------------------------------------------------------

lightCapabilityHalf DDeviceKeyboardLink::scanModeList(const unsigned char* r)
{
    // For example payload 01 02 05 A5 5A 04 03 gives modes {1, 2, 5}, speed count 4 and brightness
    // count 3. With no marker every byte to the end, zero padding included, joins the list and
    // both counts keep lightCapabilityHalf's defaults.
    lightCapabilityHalf half;
    int i = HidReportByte::Payload;
    bool marked = false;
    for (; i < kHidReportSize; ++i) {
        const unsigned char b = r[i];
        if (b == kModeMarkerA || b == kModeMarkerB) {
            marked = true;
            continue;
        }
        if (marked)
            break;
        half.modeList.append(b);
    }
    // A marker in the last byte leaves both counts at their defaults, and a marker run in the
    // second-to-last leaves brightness at its default.
    if (marked && i < kHidReportSize) {
        half.speedLevelNum = r[i];
        if (i + 1 < kHidReportSize)
            half.brightnessLevelNum = r[i + 1];
    }
    return half;
}

bool DDeviceKeyboardLink::isValidSerialNumber(const QByteArray& sn)
{
    // Anything but exactly 32 characters fails, including a 33-character number taken from the
    // reply.
    if (sn.size() != 32)
        return false;
    for (const char c : sn) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!ok)
            return false;
    }
    return true;
}

QByteArray DDeviceKeyboardLink::serialNumberOfReply(const unsigned char* r)
{
    // One byte past the 32 so that a longer serial number shows as too long.
    return fieldBytes(reinterpret_cast<const char*>(r + 6), 33);
}

QString DDeviceKeyboardLink::layoutInfoField(const unsigned char* r)
{
    // The copy takes bytes 6 to 63 into a zeroed 64-byte array, so the last six bytes stay zero
    // and the text is always terminated.
    char text[kHidReportSize] = {};
    std::memcpy(text, r + 6, kHidReportSize - 6);
    const QString s = QString::fromUtf8(fieldBytes(text, sizeof(text)));
    const QStringList fields = s.split(QLatin1Char(','));
    // For "a,b,c,d,e,f" this gives "e"; fewer than five fields give an empty string.
    return fields.size() >= 5 ? fields.at(4) : QString();
}

// --- slots -------------------------------------------------------------------------------------

void DDeviceKeyboardLink::onHidDataArrived(QByteArray data, int length, int threadIndex)
{
    Q_UNUSED(threadIndex);
    // The count is limited to the array size so a larger reported length never reads past the
    // data.
    const int n = qMin(length, data.size());
    parseReply(reinterpret_cast<const unsigned char*>(data.constData()), n);
}

void DDeviceKeyboardLink::onHidSNDataArrived(QByteArray data, QString strHidName)
{
    // Only the answer to the opening's query counts: a stray one would replace
    // the keyboard's identity or write a new serial number each time.
    if (!m_serialQueryPending) {
        qDebug() << "Serial-number reply without a query ignored";
        return;
    }
    // Cleared before parsing, so every later serial reply is ignored, also when this one turns out
    // invalid.
    m_serialQueryPending = false;
    parseSerialNumberReply(reinterpret_cast<const unsigned char*>(data.constData()), data.size(),
                           strHidName);
}

void DDeviceKeyboardLink::onUpdateAllKeysRgbTimeout()
{
    DDataManager::instance()->emitUpdateAllKeysRgbTimeout_NextSend();
}

void DDeviceKeyboardLink::onOpenHidSuccessful() {}

void DDeviceKeyboardLink::onHidWriteErrorInfo(QString errorInfo)
{
    Q_UNUSED(errorInfo);
}

// --- serial-number step ------------------------------------------------------------------------

void DDeviceKeyboardLink::parseSerialNumberReply(const unsigned char* data, int length,
                                                 const QString& strHidName)
{
    // Copying into Reply64 keeps the 39-byte read of serialNumberOfReply inside a zero-filled
    // buffer when the reply is short.
    const Reply64 reply(data, length);
    const QByteArray sn = serialNumberOfReply(reply.b);
    // The serial number names the keyboard's profile folder: only a clean
    // 32-character one is kept; anything else is replaced on the keyboard.
    if (isValidSerialNumber(sn)) {
        m_sn = QString::fromLatin1(sn);
    } else {
        qDebug().noquote() << "Device SN invalid; writing a new one";
        // Without a builder nothing reaches the keyboard; a new number is only made locally.
        m_sn = m_cmdSend ? m_cmdSend->writeDeviceSn(QString())
                         : DDeviceHidCmdSend::newSerialNumber();
    }
    if (!m_cmdSend)
        return;
    m_cmdSend->inquireKeyboardLightConfig();
    m_cmdSend->inquireSideLightConfig();
    m_cmdSend->inquireLightMode();
    // The magnetic test uses the name that came with the reply, not m_likeName.
    if (isMagneticLikeName(strHidName)) {
        m_cmdSend->queryKeyboardSensitivity();
        m_cmdSend->queryKeyAntiShake();
        m_cmdSend->queryKeyRateOfReturn();
    }
}

// --- reply parser ------------------------------------------------------------------------------

void DDeviceKeyboardLink::parseReply(const unsigned char* data, int length)
{
    const Reply64 reply(data, length);
    const unsigned char* r = reply.b;
    DDataManager* dm = DDataManager::instance();

    // Bytes at fixed offsets are read directly, which is in range because r always has
    // kHidReportSize bytes.
    switch (r[HidReportByte::Command]) {
    case HidReply::StatusAndBattery:
        // A status reply whose byte 5 is zero is dropped.
        if (r[5] != 0)
            handleStatus(r);
        break;
    case HidReply::ConfigAck:
        handleConfigAck(r);
        break;
    case HidReply::KeyReport:
        handleKeyReport(r);
        break;
    case HidReply::LightModeList:
        // Step of the opening chain: the keyboard list arrives first and asks for the side-light
        // list.
        m_keyboardCapability = scanModeList(r);
        if (m_cmdSend)
            m_cmdSend->inquireSideLightMode();
        break;
    case HidReply::SideLightModeList:
        m_sideCapability = scanModeList(r);
        // A side light is present exactly when its mode list is not empty; device info counts as
        // ready only after this reply, which also asks for the layout.
        dm->setHasSideLight(!m_sideCapability.modeList.isEmpty());
        m_deviceInfoReady = true;
        if (m_cmdSend)
            m_cmdSend->checkKeyboardLayout();
        break;
    case HidReply::KeyboardLightConfig:
        handleLightConfig(r, 0);
        break;
    case HidReply::SideLightConfig:
        handleLightConfig(r, 1);
        break;
    case HidReply::CustomLightIndex:
        // Records the fixed values 0 and 10 in the profile and signals them with the index from
        // byte 2.
        CVelkanXML_ModifyProFileMouseLightUsingIndex(m_xmlProfilePath, profileText().constData(), 0, 10);
        emit sigCustomLight_ConfigHaveChanged_HidSend0x09(0, 10, r[2]);
        break;
    case HidReply::KeyPositionMask:
        handleKeyPositions(r);
        break;
    case HidReply::FullKeyReport:
        if (m_cmdSend)
            m_cmdSend->writeFullKey(r);
        break;
    case HidReply::OnboardMacroAck:
        emit sigRuningOnboard0x19Cmd();
        break;
    case HidReply::OnboardKeysAck:
        emit sigRuningOnboard0x18Cmd();
        break;
    case HidReply::LayoutInfo:
        emit sigWaitForDataReturn_0x0d(
            QString::fromLatin1(fieldBytes(m_device.hidPath, sizeof(m_device.hidPath))),
            layoutInfoField(r));
        break;
    case HidReply::Qn9080Status:
        emit sigQN9080Recv0x0bCmd(r[2]);
        break;
    case HidReply::KeyEvent:
        runKeyHostAction(r);
        break;
    case HidReply::MagneticAxisData:
        handleMagnetic(r);
        break;
    case HidReply::OnboardAck:
        handleOnboardAck(r);
        break;
    default: // 0x06 and unknown codes
        break;
    }
}

void DDeviceKeyboardLink::handleStatus(const unsigned char* r)
{
    // Byte 6 sets Win lock, which decides whether handleKeyReport filters the output report.
    m_winLockOn = r[6] == 1;
    emit sigSendChargingStatusAndElectricity(r[9], r[10], r[11], r[12], m_sn);
    if (m_dongleWatch) {
        // The dongle signal fires only when byte 11 is 1 and byte 12 differs from the last value,
        // e.g. 0 then 1 signals once and a repeated 1 does not. The last value is updated even
        // when byte 11 is not 1.
        if (r[11] == 1 && r[12] != m_lastDongleState)
            emit sigDongleStatus(
                r[12],
                QString::fromLatin1(fieldBytes(m_device.hidPath, sizeof(m_device.hidPath))),
                m_likeName);
        m_lastDongleState = r[12];
    }
    if (r[13] != 0)
        emit sigRuningOnboardDownloadStatus(r[13]);
    // m_snapTapSupport is -1 until the end of the first status, so the first status never signals
    // a mode; the second always does, because m_lastKeyboardMode is still -1.
    if (m_reportsKeyboardMode && (r[14] != m_lastKeyboardMode || m_lastKeyboardMode == -1)
        && m_snapTapSupport != -1) {
        emit sigTheKeyboardModeChanged(r[14]);
        m_lastKeyboardMode = r[14];
    }
    m_snapTapSupport = r[15];
    m_triggerPanelMode = r[18];
    DDataManager* dm = DDataManager::instance();
    // The data manager only takes the panel mode of the keyboard whose name it currently holds.
    if (dm->getLikeName() == m_likeName)
        dm->setTriggerPanelMode(r[18]);
}

void DDeviceKeyboardLink::handleConfigAck(const unsigned char* r)
{
    if (r[2] == HidConfigSub::ResetOrLockWin) {
        emit sigSleepTimeSetSuccessful();
    } else if (r[2] == HidConfigSub::CheckSleepTime) {
        // The sleep times are 16-bit big-endian: bytes 0x01 0x2C give 300.
        const int lightSleep = r[9] * 256 + r[10];
        const int keyboardSleep = r[11] * 256 + r[12];
        const int prohibit = r[13];
        DDataManager::instance()->setProhibitSleepStatus(prohibit);
        // The keyboard time is divided by 60 with integer division before saving, so 300 becomes 5
        // and 90 becomes 1.
        CVelkanXML_SetProFileIntoSleepTimeInfo(m_xmlProfilePath, profileText().constData(), lightSleep,
                                               keyboardSleep / 60);
    }
}

void DDeviceKeyboardLink::handleLightConfig(const unsigned char* r, int hidType)
{
    colorInfoData c{};
    c.hidType = hidType;
    c.ledType = r[6];
    // Brightness and speed are stored one higher than the device sends, so a raw 0 becomes 1.
    c.brightness = r[7] + 1;
    c.speed = r[8] + 1;
    c.colorR1 = r[9];
    c.colorG1 = r[10];
    c.colorB1 = r[11];
    c.colorR2 = r[12];
    c.colorG2 = r[13];
    c.colorB2 = r[14];
    c.direction = r[15];
    c.fullColorFlag = r[16];
    c.extValue1 = r[17];
    c.extValue2 = 0;
    // The config is stored and marked received before saving, because saveLightConfigToProfile
    // skips a type that has not been received.
    if (hidType == 0) {
        m_keyboardLightConfig = c;
        m_keyboardConfigReceived = true;
    } else {
        m_sideLightConfig = c;
        m_sideConfigReceived = true;
    }
    if (m_lightChangeSignalling)
        saveLightConfigToProfile(hidType);
}

void DDeviceKeyboardLink::handleKeyPositions(const unsigned char* r)
{
    // Each column's byte overwrites the previous one, so the map always holds the 22 columns of
    // the last reply.
    for (int column = 0; column < kColumns; ++column)
        m_keyPositionMap.insert(column, r[6 + column]);
    // The list is rebuilt from the map, so a repeated reply does not duplicate keys.
    m_keyPositions.clear();
    for (auto it = m_keyPositionMap.constBegin(); it != m_keyPositionMap.constEnd(); ++it) {
        for (int row = 0; row < kRows; ++row) {
            // Only the low six bits are rows, e.g. byte 0x05 in column 3 adds (0, 3) and (2, 3);
            // pairs come ordered by column, then row.
            if (it.value() & (1 << row))
                m_keyPositions.append(qMakePair(row, it.key()));
        }
    }
}

void DDeviceKeyboardLink::handleMagnetic(const unsigned char* r)
{
    DDataManager* dm = DDataManager::instance();
    switch (r[6]) {
    case HidMagneticSub::QuerySensitivity:
        m_maxJourneyNum = r[7];
        // A unit of 0 is replaced by 10, so callers never divide by zero.
        m_journeyUnit = r[8] == 0 ? 10 : r[8];
        break;
    case 0x01: // live travel of a tracked key
        dm->emitBackDynamicDisplaySensitivityNum(r[7], r[8], r[9]);
        break;
    case HidMagneticSub::QueryKeySensitivity:
        if (m_magneticCollecting) {
            magneticAxisKeyInfo k;
            k.keyCode = m_queryKeyCode;
            k.row = m_queryRow;
            k.column = m_queryColumn;
            k.mode = r[7];
            k.press = r[8];
            k.release = r[9];
            k.quickPress = r[10];
            // The copy starts equal to the reported quick-press value.
            k.quickPressCopy = r[10];
            k.quickRelease = r[11];
            m_magneticList.append(k);
            emit sigQueryMagneticAxisOneKeyDataBack();
        } else {
            dm->emitQueryDynamicDisplaySensitivityNum_BackInfo(r[7], r[8], r[9], r[10], r[11]);
        }
        break;
    case HidMagneticSub::RateOfReturn:
        dm->setKeyRateOfReturnCurrentNum(r[7]);
        break;
    case HidMagneticSub::AntiShake:
        dm->setKeyAntiShakeCurrentNum(r[7]);
        break;
    case HidMagneticSub::StartKeyCalibration:
        dm->emitTheMagneticKeyboardCalibrationStatusBack(r[7]);
        break;
    case HidMagneticSub::AllKeysCalibration:
    case HidMagneticSub::KeysCalibrationStart:
        // The map is emptied on every calibration reply and refilled only for status 0 or 1, with
        // columns whose byte is nonzero; the status is forwarded in all cases.
        m_calibrationMap.clear();
        if (r[7] == 0 || r[7] == 1) {
            for (int column = 0; column < kColumns; ++column) {
                if (r[8 + column] != 0)
                    m_calibrationMap.insert(column, r[8 + column]);
            }
        }
        dm->emitMagneticKeyboardAllKeysCalibrationStatusBack(r[7]);
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::handleOnboardAck(const unsigned char* r)
{
    // Byte 2 selects the acknowledgement: 0 signals, the snap-tap query forwards bytes 6, 10 and
    // 11, and other values are ignored.
    if (r[2] == 0)
        emit sigRuningOnboard0x24Cmd();
    else if (r[2] == HidSnapTapSub::QueryStatus)
        DDataManager::instance()->emitQuerySnaptapBindingKeyStatus_BackInfo(r[6], r[10], r[11]);
}

// --- key reports ---------------------------------------------------------------------------------

void DDeviceKeyboardLink::pressUsage(int usage)
{
    // A modifier sets its bit in byte 0, for example 225 sets bit 1; usage 0 is an empty slot and
    // is ignored.
    if (usage >= 224 && usage <= 231) {
        m_outKeys[0] |= static_cast<unsigned char>(1 << (usage - 224));
        return;
    }
    if (usage == 0)
        return;
    QMutexLocker lock(&m_keySlotMutex);
    // Keys fill slots 2 to 7 in order, so at most six are held and a seventh is dropped.
    if (m_nextKeySlot < 8) {
        m_outKeys[m_nextKeySlot] = static_cast<unsigned char>(usage);
        ++m_nextKeySlot;
    }
}

bool DDeviceKeyboardLink::releaseUsage(int usage)
{
    if (usage >= 224 && usage <= 231) {
        m_outKeys[0] &= static_cast<unsigned char>(~(1 << (usage - 224)));
        return true;
    }
    if (usage == 0)
        return false;
    QMutexLocker lock(&m_keySlotMutex);
    // A slot counter below 3 means no key is held.
    if (m_nextKeySlot < 3)
        return false;
    for (int slot = 2; slot < m_nextKeySlot; ++slot) {
        if (m_outKeys[slot] != usage)
            continue;
        // Later slots shift down one place. With slots 2 to 4 holding 4, 5 and 6 and the counter
        // 5, releasing 5 leaves 4 and 6 with the counter 4.
        for (int k = slot; k < 7; ++k)
            m_outKeys[k] = m_outKeys[k + 1];
        m_outKeys[7] = 0;
        // Step back only for a usage that was there: a dropped seventh key or a key
        // the Win-lock filter removed must not cost a held key its slot.
        --m_nextKeySlot;
        return true;
    }
    return false;
}

void DDeviceKeyboardLink::applyWinLockFilter()
{
    profileFunctionInfo flags{};
    // The flags are read from the profile on every filtered report; a flag is on only when its
    // text is exactly "1".
    CVelkanXML_GetProFileFunctionInfo(m_xmlProfilePath, profileText().constData(), &flags);
    auto on = [](const char* f, std::size_t n) {
        return fieldBytes(f, n) == "1";
    };
    const bool winKey = on(flags.disableWinKey, sizeof(flags.disableWinKey));
    const bool altTab = on(flags.disableAltTab, sizeof(flags.disableAltTab));
    const bool altF4 = on(flags.disableAltF4, sizeof(flags.disableAltF4));
    const bool shiftTab = on(flags.disableShiftTab, sizeof(flags.disableShiftTab));

    // 0x88 is bits 3 and 7, usages 227 and 231. While either is held the report returns here,
    // clearing both only with the Windows-key flag, so Alt and Shift combinations are not filtered
    // in that report.
    if (m_outKeys[0] & 0x88) {
        if (winKey)
            m_outKeys[0] &= static_cast<unsigned char>(~0x88);
        return;
    }
    auto removeAll = [this](int usage) {
        // releaseUsage returns true once per removed copy, so the loop stops when none is left.
        while (releaseUsage(usage)) {
        }
    };
    for (int bit = 0; bit < 8; ++bit) {
        if (!(m_outKeys[0] & (1 << bit)))
            continue;
        const int usage = m_modifierUsages.value(bit);
        // 226 and 230 are the two Alt usages and 225 and 229 the two Shift usages in the modifier
        // list.
        if (usage == 226 || usage == 230) {
            if (altTab)
                removeAll(kUsageTab);
            if (altF4)
                removeAll(kUsageF4);
        } else if (usage == 225 || usage == 229) {
            if (shiftTab)
                removeAll(kUsageTab);
        }
    }
}

void DDeviceKeyboardLink::handleKeyReport(const unsigned char* r)
{
    // The incoming report starts at byte 6: byte 0 holds modifier bits, byte 1 is skipped and
    // bytes 2 to 7 hold key usages.
    const unsigned char* now = r + 6;
    const unsigned char* before = m_prevKeys;
    auto contains = [](const unsigned char* report, int usage) {
        for (int i = 2; i < 8; ++i) {
            if (report[i] == usage)
                return true;
        }
        return false;
    };
    // Presses are applied before releases, so a key that is replaced in one report can briefly
    // share the output with its successor.
    for (int bit = 0; bit < 8; ++bit) {
        if ((now[0] & (1 << bit)) && !(before[0] & (1 << bit)))
            pressUsage(m_modifierUsages.value(bit));
    }
    for (int i = 2; i < 8; ++i) {
        if (now[i] != 0 && !contains(before, now[i]))
            pressUsage(now[i]);
    }
    for (int bit = 0; bit < 8; ++bit) {
        if (!(now[0] & (1 << bit)) && (before[0] & (1 << bit)))
            releaseUsage(m_modifierUsages.value(bit));
    }
    for (int i = 2; i < 8; ++i) {
        if (before[i] != 0 && !contains(now, before[i]))
            releaseUsage(before[i]);
    }
    // The raw report is kept, not the filtered output, so a key the Win-lock filter removed is not
    // sent again until it is released and pressed anew.
    std::memcpy(m_prevKeys, now, 8);

    if (m_winLockOn)
        applyWinLockFilter();
    if (m_cmdSend)
        m_cmdSend->writeSixKey(m_outKeys);
}

// --- host actions ---------------------------------------------------------------------------------

void DDeviceKeyboardLink::runKeyHostAction(const unsigned char* reply)
{
    // Byte 10 zero means no action; byte 9 selects the key in the profile.
    if (reply[10] == 0)
        return;
    keyOperateInfo info;
    std::memset(&info, 0, sizeof(info));
    // Every field starts as "-1", so a key with no profile entry parses to type -1 and falls to
    // the default case.
    std::strcpy(info.keyIndex, "-1");
    std::strcpy(info.keyName, "-1");
    std::strcpy(info.type, "-1");
    std::strcpy(info.count, "-1");
    std::strcpy(info.mode, "-1");
    std::strcpy(info.value, "-1");
    const QByteArray key = QByteArray::number(reply[9]);
    CVelkanXML_SelectProFileKeyOperateInfo(m_xmlProfilePath, profileText().constData(),
                                           key.constData(), &info);
    // The type text is parsed like atoi, so non-numeric text gives 0.
    switch (fieldInt(info.type, sizeof(info.type))) {
    case KeyFunctionType::Text:
        typeKeyText(info);
        break;
    case KeyFunctionType::SwitchProfile:
        switchKeyProfile(info);
        break;
    case KeyFunctionType::LaunchApplication:
        launchKeyApplication(info);
        break;
    default: // Disable and everything the keyboard does alone
        break;
    }
}

void DDeviceKeyboardLink::typeKeyText(const keyOperateInfo& info)
{
    const QString text = fieldText(info.value, sizeof(info.value));
    // The clipboard's previous content is replaced and stays replaced; without a clipboard the
    // chord is still sent.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    DKeyInjector* injector = DKeyInjector::instance();
    // Control down, V down, V up, Control up makes the focused application paste the text.
    injector->sendVirtualKey(kVkControl, true);
    injector->sendVirtualKey(kVkV, true);
    injector->sendVirtualKey(kVkV, false);
    injector->sendVirtualKey(kVkControl, false);
}

void DDeviceKeyboardLink::switchKeyProfile(const keyOperateInfo& info)
{
    // Non-numeric text gives profile index 0.
    emit sigCustomEventChangProfile(fieldInt(info.value, sizeof(info.value)));
}

void DDeviceKeyboardLink::launchKeyApplication(const keyOperateInfo& info)
{
    const QString target = fieldText(info.value, sizeof(info.value));
    if (target.isEmpty())
        return;
    // An executable is started directly, never through a shell, and with no
    // arguments; anything else goes to the desktop's handler for it.
    const QFileInfo file(target);
    if (file.isFile() && file.isExecutable()) {
        QProcess::startDetached(file.absoluteFilePath(), QStringList());
        return;
    }
    // An existing non-executable file opens as a local file URL; any other text, such as a web
    // address, is interpreted by QUrl::fromUserInput.
    const QUrl url = file.exists() ? QUrl::fromLocalFile(file.absoluteFilePath())
                                   : QUrl::fromUserInput(target);
    QDesktopServices::openUrl(url);
}
