/*
 * Builds fixed-layout HID reports and queues them on a device link. The static build* functions
 * each return one hidReportData and set a few payload bytes. Each instance operation pairs one
 * builder with a log text and passes the report through push() to the MainHidInterFace given by
 * setHidInterFace(). That pointer is the only state. Until it is set, every operation logs its
 * failure text and returns -1 wherever it returns a value.
 */
#include "DDeviceHidCmdSend.h"

#include <QDebug>
#include <QUuid>

#include <algorithm>

#include "MainHidInterFace.h"

namespace {
// Any nonzero value becomes 1, so callers can pass any true-like int as a switch.
unsigned char bit01(int v) { return v ? 1 : 0; }
// Sleep times travel as 16-bit values; keep out-of-range input at the nearest end
// instead of letting it wrap into a very different time.
int clampU16(int v) { return std::max(0, std::min(0xFFFF, v)); }
} // namespace

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject* parent)
    : QObject(parent)
{
}

DDeviceHidCmdSend::~DDeviceHidCmdSend() = default;

void DDeviceHidCmdSend::setHidInterFace(MainHidInterFace* hidInterFace)
{
    m_hidInterFace = hidInterFace;
}

// A negative result from the link, or no link at all, logs failText. The result goes back
// unchanged, and only setGamePadMode and setLockWin hand it on to their callers.
int DDeviceHidCmdSend::push(const hidReportData& report, const char* failText)
{
    const int rc = m_hidInterFace ? m_hidInterFace->pushCmdData(report.data()) : -1;
    if (rc < 0)
        qDebug().noquote() << failText;
    return rc;
}

// --- builders ---------------------------------------------------------------------------

hidReportData DDeviceHidCmdSend::buildShakeHands()
{
    hidReportData r(0x00, HidCommand::ShakeHands, 0, 1);
    r[6] = 0;
    return r;
}

hidReportData DDeviceHidCmdSend::buildInquireDeviceSn()
{
    return hidReportData(0x00, HidCommand::InquireDeviceSn);
}

hidReportData DDeviceHidCmdSend::buildDeviceSn(const QByteArray& sn)
{
    hidReportData r(0x01, HidCommand::WriteSn, 0, 0x20);
    // Copies at most 32 bytes from byte 6, so a longer sn is cut silently; a 40-byte input keeps
    // its first 32 bytes.
    const int n = std::min(32, sn.size());
    std::memcpy(r.data() + 6, sn.constData(), static_cast<size_t>(n));
    return r;
}

hidReportData DDeviceHidCmdSend::buildSixKey(const unsigned char* keys)
{
    hidReportData r(0x01, HidCommand::WriteSixKey, 0, 9);
    std::memcpy(r.data() + 6, keys, 8);
    return r;
}

hidReportData DDeviceHidCmdSend::buildFullKey(const unsigned char* reply)
{
    hidReportData r(0x01, HidCommand::WriteFullKey, 0, 0x15);
    // Copies 13 payload bytes from a reply into the same offsets of the new report, so reply must
    // hold at least 19 bytes.
    std::memcpy(r.data() + 6, reply + 6, 13);
    return r;
}

hidReportData DDeviceHidCmdSend::buildMultimedia(const unsigned char* data)
{
    hidReportData r(0x01, HidCommand::WriteMultimedia, 0, 4);
    std::memcpy(r.data() + 6, data, 4);
    return r;
}

hidReportData DDeviceHidCmdSend::buildMouseKey(const unsigned char* data)
{
    hidReportData r(0x01, HidCommand::WriteMouseKey, 0, 6);
    // The two input bytes go to bytes 6 and 11, not next to each other.
    r[6] = data[0];
    r[11] = data[1];
    return r;
}

hidReportData DDeviceHidCmdSend::buildInquiry(unsigned char command, unsigned char sub)
{
    return hidReportData(0x01, command, sub, 0);
}

hidReportData DDeviceHidCmdSend::buildReset()
{
    hidReportData r(0x01, HidCommand::Config, HidConfigSub::ResetOrLockWin, 1);
    r[6] = 1;
    return r;
}

hidReportData DDeviceHidCmdSend::buildLockWin(int windowsKey, int shiftTab, int altTab, int altF4)
{
    hidReportData r(0x01, HidCommand::Config, HidConfigSub::ResetOrLockWin, 1);
    // The parameter order (Shift+Tab, Alt+Tab, Alt+F4) differs from the byte order, so altF4 goes
    // to byte 15 and altTab to byte 16.
    r[6] = 0;
    // The keyboard takes them as Windows key, Shift+Tab, Alt+F4, Alt+Tab.
    r[13] = bit01(windowsKey);
    r[14] = bit01(shiftTab);
    r[15] = bit01(altF4);
    r[16] = bit01(altTab);
    return r;
}

hidReportData DDeviceHidCmdSend::buildSleepTime(int lightSleepTime, int keyboardSleepTime,
                                                int prohibitSleepStatus)
{
    hidReportData r(0x01, HidCommand::Config, HidConfigSub::SetSleepTime, 1);
    const int light = clampU16(lightSleepTime);
    const int keyboard = clampU16(keyboardSleepTime);
    // Each time is clamped and then stored high byte first. For example, 600 becomes 0x02 at byte
    // 9 and 0x58 at byte 10, and 70000 is clamped to 65535 (0xFF 0xFF).
    r[9] = static_cast<unsigned char>(light >> 8);
    r[10] = static_cast<unsigned char>(light & 0xFF);
    r[11] = static_cast<unsigned char>(keyboard >> 8);
    r[12] = static_cast<unsigned char>(keyboard & 0xFF);
    // The sleep-prohibit status is cast straight to a byte, with no clamping.
    r[13] = static_cast<unsigned char>(prohibitSleepStatus);
    return r;
}

hidReportData DDeviceHidCmdSend::buildCheckSleepTime()
{
    return hidReportData(0x01, HidCommand::Config, HidConfigSub::CheckSleepTime, 1);
}

hidReportData DDeviceHidCmdSend::buildGamePadMode(int gamePadIndex)
{
    hidReportData r(0x01, HidCommand::Config, HidConfigSub::SetGamePadMode, 1);
    r[6] = static_cast<unsigned char>(gamePadIndex);
    return r;
}

hidReportData DDeviceHidCmdSend::buildMagneticQuery(unsigned char magneticSub)
{
    hidReportData r(0x01, HidCommand::SensitivityData, 0, HidMagneticSub::kLengthByte);
    // The query kind goes in byte 6 and byte 7 is set to 0. The three query operations below
    // differ only in this byte.
    r[6] = magneticSub;
    r[7] = 0;
    return r;
}

QString DDeviceHidCmdSend::newSerialNumber()
{
    QString s = QUuid::createUuid().toString(); // "{xxxxxxxx-xxxx-...}"
    // QUuid::toString() gives the braced form with dashes. Dropping the first and last character
    // removes the braces, and removing the dashes leaves the 32 hex digits.
    s = s.mid(1, s.size() - 2);
    s.remove(QLatin1Char('-'));
    return s;
}

// --- operations -------------------------------------------------------------------------

QString DDeviceHidCmdSend::writeDeviceSn(QString sn)
{
    // Only an empty sn is replaced. A given sn is written as it is, cut to 32 bytes by
    // buildDeviceSn.
    if (sn.isEmpty())
        sn = newSerialNumber();
    // The local 8-bit encoding is what is sent, while the QString is what is returned, so the two
    // can differ for non-ASCII input.
    push(buildDeviceSn(sn.toLocal8Bit()), "USB serial port [Write SN] Failed ...");
    return sn;
}

void DDeviceHidCmdSend::writeSixKey(const unsigned char* keys)
{
    push(buildSixKey(keys), "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::writeFullKey(const unsigned char* reply)
{
    push(buildFullKey(reply), "USB serial port [Write Key] Failed ...");
}

void DDeviceHidCmdSend::sendMultimediaWebToolData(const unsigned char* data)
{
    push(buildMultimedia(data), "USB serial port [Write Multimedia] Failed ...");
}

void DDeviceHidCmdSend::writeMouseKey(const unsigned char* data)
{
    push(buildMouseKey(data), "USB serial port [Write MouseKey] Failed ...");
}

void DDeviceHidCmdSend::inquireLightMode()
{
    push(buildInquiry(HidCommand::InquireLightMode),
         "---------- *** Inquire [Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireSideLightMode()
{
    push(buildInquiry(HidCommand::InquireSideLightMode),
         "---------- *** Inquire [Side Light Mode] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireKeyboardLightConfig()
{
    push(buildInquiry(HidCommand::KeyboardLight, 1),
         "---------- *** Inquire [Keyboard Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::inquireSideLightConfig()
{
    push(buildInquiry(HidCommand::SideLight, 1),
         "---------- *** Inquire [Side Light Config] Failed *** ----------");
}

void DDeviceHidCmdSend::resetDevice()
{
    push(buildReset(), "---------- *** [Reset] Failed *** ----------");
}

void DDeviceHidCmdSend::setSleepTime(int lightSleepTime, int keyboardSleepTime,
                                     int prohibitSleepStatus)
{
    push(buildSleepTime(lightSleepTime, keyboardSleepTime, prohibitSleepStatus),
         "---------- *** [Set Sleep time] Failed *** ----------");
}

void DDeviceHidCmdSend::checkSleepTime()
{
    push(buildCheckSleepTime(), "---------- *** [Check Sleep time] Failed *** ----------");
}

int DDeviceHidCmdSend::setGamePadMode(int gamePadIndex)
{
    // The index is cast to one byte with no range check, and the queue result is returned so the
    // caller can tell whether the mode change was queued.
    return push(buildGamePadMode(gamePadIndex),
                "---------- *** [Set GamePad Mode] Failed *** ----------");
}

int DDeviceHidCmdSend::setLockWin(int windowsKey, int shiftTab, int altTab, int altF4)
{
    return push(buildLockWin(windowsKey, shiftTab, altTab, altF4),
                "---------- *** [Lock Win] Failed *** ----------");
}

void DDeviceHidCmdSend::checkKeyboardLayout()
{
    push(buildInquiry(HidCommand::CheckLayout),
         "USB serial port [Check keyboard layout is support custom] Failed ...");
}

void DDeviceHidCmdSend::queryKeyboardSensitivity()
{
    push(buildMagneticQuery(HidMagneticSub::QuerySensitivity),
         "USB serial port [Query Keyboard Sensitivity] Failed ...");
}

void DDeviceHidCmdSend::queryKeyAntiShake()
{
    push(buildMagneticQuery(HidMagneticSub::AntiShake),
         "USB serial port [Query Keyboard Sensitivity] Failed ...");
}

void DDeviceHidCmdSend::queryKeyRateOfReturn()
{
    push(buildMagneticQuery(HidMagneticSub::RateOfReturn),
         "USB serial port [Query Keyboard Sensitivity] Failed ...");
}

void DDeviceHidCmdSend::checkMouseLightModeList()
{
    // Sends the inquiry with sub 0. As with every operation here, any answer comes back through
    // the reply parser, not through this call.
    push(buildInquiry(HidCommand::CheckMouseLightModeList),
         "USB serial port [Check Mouse Light mode list] Failed ...");
}
