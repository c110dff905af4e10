/*
 * Emulates a keyboard's vendor HID protocol for the simulator using 64-byte reports: byte 1 is the
 * command, byte 2 a sub-command, and from byte 6 the payload. handle sends every report to the
 * bootloader or chip device while one is active and copies back its fault counters and any new
 * valid image. Otherwise it dispatches on the command, storing settings in members and building
 * answers with make. pendingRestart is set for the caller to act on after firmware entry, a
 * finished image or a gamepad mode change. toJson exposes the whole state, and persistent/restore
 * keep the serial and firmware facts across runs.
 */
#include "SimKeyboard.h"

#include <QJsonArray>
#include <QUuid>

namespace kbsim {

namespace {

// Command codes (host to keyboard), byte 1.
enum Cmd : int {
    Handshake = 0x00,
    SideModeList = 0x01,
    SixKey = 0x03,
    FullKeyEcho = 0x04,
    Multimedia = 0x05,
    KeyboardLight = 0x06,
    SideLight = 0x07,
    CustomLed = 0x08,
    LightModeList = 0x09,
    IntoFirmware = 0x0A,
    LayoutQuery = 0x0D,
    LightFrame = 0x0E,
    MouseKey = 0x12,
    Config = 0x13,
    SerialQuery = 0x14,
    SerialWrite = 0x15,
    LightSync = 0x16,
    KeyTable = 0x17,
    Macro = 0x18,
    MouseLightList = 0x1F,
    LightFrame24G = 0x28,
    Magnetic = 0x29,
    SeniorKey = 0x2A,
    SnapTap = 0x90,
};

// Answer codes (keyboard to host), byte 1.
enum Ans : int {
    Status = 0x01,
    SideModes = 0x02,
    Keys = 0x04,
    FullKeys = 0x05,
    KeyboardLightCfg = 0x07,
    SideLightCfg = 0x08,
    LightModes = 0x0A,
    Layout = 0x0D,
    ConfigAck = 0x14,
    SerialAns = 0x15,
    KeyTableAck = 0x18,
    MacroAck = 0x19,
    KeyEvt = 0x20,
    MagneticAns = 0x21,
    OnboardAck = 0x24,
};

const int kKeyboardModes = 20; // effects the keyboard offers: 0..19
const int kSideModes = 6;

// Reads a byte as unsigned and gives 0 past the end, so reading a 22-byte mask at column 30
// returns 0 instead of failing.
int u8(const QByteArray &r, int i)
{
    return i < r.size() ? static_cast<unsigned char>(r.at(i)) : 0;
}

} // namespace

SimKeyboard::SimKeyboard(const SimModel &model, const QString &node, int mode, bool dongle)
    : m_model(model), m_node(node), m_mode(mode), m_dongle(dongle)
{
    // An out-of-range mode falls back to 0, so pid() can always index the model's PID list.
    if (m_mode < 0 || m_mode >= m_model.pids.size())
        m_mode = 0;
    // A gamepad model names the mode it runs in in its status (byte 14).
    if (m_model.gamepadModes > 0)
        m_keyboardMode14 = m_mode;
    // Each new keyboard gets a fresh 32-hex-digit serial unless restore replaces it.
    m_serial = QUuid::createUuid().toString(QUuid::Id128);
    m_firmwareVersion = m_model.firmware.value(QStringLiteral("version")).toString();
    m_light[1].mode = 0;
    // The key frame holds 132 RGB triples, and the side frame holds one triple per side LED (at
    // least one), filled by LightFrame packets.
    m_lastFrame[0] = QByteArray(132 * 3, 0);
    m_lastFrame[1] = QByteArray(qMax(1, m_model.sideLedCount) * 3, 0);
}

// In chip-device mode the VID is the model's bootloader VID or a fixed fallback; in bootloader
// mode it changes only when the model defines a bootloader VID.
quint16 SimKeyboard::vid() const
{
    if (m_chip)
        return m_model.bootloaderVid ? m_model.bootloaderVid : 0x4a4c;
    return m_boot && m_model.bootloaderVid ? m_model.bootloaderVid : m_model.vid;
}

// Accepts images naming the current like name or any former one. It copies the shared fault knobs
// in, and handle copies them back after each report.
void SimKeyboard::enterBootloader()
{
    m_boot = std::make_shared<SimBootloader>(QStringList{m_model.likeName} + m_model.formerLikeNames, m_dongle,
                                             m_model.firmwareBlockSize);
    m_boot->faults = bootFaults;
}

// Resetting both pointers returns handle to the normal command set.
void SimKeyboard::leaveBootloader()
{
    m_boot.reset();
    m_chip.reset();
}

void SimKeyboard::enterChipDevice()
{
    m_chip = std::make_shared<SimChipDevice>(m_model.likeName, m_firmwareVersion);
    m_chip->jlCode = bootFaults.jlCode;
}

// PID precedence: chip device, then the bootloader PID, then the dongle PID, then the PID for the
// current mode, with the first model PID as fallback.
quint16 SimKeyboard::pid() const
{
    if (m_chip)
        return m_model.bootloaderPid ? m_model.bootloaderPid : 0x0001;
    if (m_boot && m_model.bootloaderPid)
        return m_model.bootloaderPid;
    if (m_dongle && m_model.donglePid)
        return m_model.donglePid;
    return m_model.pids.value(m_mode, m_model.pids.value(0));
}

// Returns the model's firmware description with the version replaced by the current one, which may
// have been changed by an update or restore.
QJsonObject SimKeyboard::firmware() const
{
    QJsonObject fw = m_model.firmware;
    fw.insert(QStringLiteral("version"), m_firmwareVersion);
    return fw;
}

// Builds the common answer header: 0x01 at byte 0, the command at 1, the sub-command at 2 and the
// payload length at 5.
Report SimKeyboard::make(int command, int sub, int length) const
{
    Report r(64, 0);
    r[0] = 0x01;
    r[1] = char(command);
    r[2] = char(sub);
    r[5] = char(length);
    return r;
}

QString SimKeyboard::hex(const QByteArray &b)
{
    return QString::fromLatin1(b.toHex());
}

// Byte 12 is set only when a dongle cannot reach its keyboard; the handshake is the only command
// still answered then.
Report SimKeyboard::statusReport() const
{
    Report r = make(Status, 0, 0x0D);
    r[6] = char(m_winLockOn ? 1 : 0);
    r[9] = char(m_charging);
    r[10] = char(m_battery);
    r[11] = char(m_dongle ? 1 : 0);
    r[12] = char(m_dongle && !m_reachable ? 1 : 0);
    r[13] = char(m_onboardStatus);
    r[14] = char(m_keyboardMode14);
    r[15] = char(m_model.snapTap ? 1 : 0);
    r[18] = char(m_triggerPanel);
    return r;
}

// Copies at most 8 bytes from byte 6; a shorter input leaves the rest zero.
Report SimKeyboard::keyReport(const QByteArray &eight) const
{
    Report r = make(Keys, 0, 8);
    for (int i = 0; i < 8 && i < eight.size(); ++i)
        r[6 + i] = eight[i];
    return r;
}

// Copies at most 13 bytes from byte 6; a shorter input leaves the rest zero.
Report SimKeyboard::fullKeyReport(const QByteArray &thirteen) const
{
    Report r = make(FullKeys, 0, 13);
    for (int i = 0; i < 13 && i < thirteen.size(); ++i)
        r[6 + i] = thirteen[i];
    return r;
}

Report SimKeyboard::keyEvent(int keyCode, bool pressed) const
{
    Report r = make(KeyEvt, 0, 5);
    r[9] = char(keyCode);
    r[10] = char(pressed ? 1 : 0);
    return r;
}

// A nonzero zone selects the side light. The byte layout matches the write path in handle (bytes 6
// to 17), so a stored setting reads back unchanged.
Report SimKeyboard::lightConfigReport(int zone) const
{
    const LightConfig &c = m_light[zone ? 1 : 0];
    Report r = make(zone ? SideLightCfg : KeyboardLightCfg, 0, 12);
    r[6] = char(c.mode);
    r[7] = char(c.brightness);
    r[8] = char(c.speed);
    for (int i = 0; i < 3; ++i) {
        r[9 + i] = char(c.c1[i]);
        r[12 + i] = char(c.c2[i]);
    }
    r[15] = char(c.direction);
    r[16] = char(c.fullColor);
    r[17] = char(c.value12);
    return r;
}

// Reports one key's live travel with marker 0x01 at byte 6, then row, column and value.
Report SimKeyboard::liveTravel(int row, int column, int value) const
{
    Report r = make(MagneticAns, 0, 0x18);
    r[6] = 0x01;
    r[7] = char(row);
    r[8] = char(column);
    r[9] = char(value);
    return r;
}

// Only keys present in the object change state; absent ones keep their current value.
void SimKeyboard::setStatusFields(const QJsonObject &o)
{
    if (o.contains(QStringLiteral("battery")))
        m_battery = o.value(QStringLiteral("battery")).toInt();
    if (o.contains(QStringLiteral("charging")))
        m_charging = o.value(QStringLiteral("charging")).toInt();
    if (o.contains(QStringLiteral("reachable")))
        m_reachable = o.value(QStringLiteral("reachable")).toBool();
    if (o.contains(QStringLiteral("onboardStatus")))
        m_onboardStatus = o.value(QStringLiteral("onboardStatus")).toInt();
    if (o.contains(QStringLiteral("winLock")))
        m_winLockOn = o.value(QStringLiteral("winLock")).toBool();
    if (o.contains(QStringLiteral("keyboardMode")))
        m_keyboardMode14 = o.value(QStringLiteral("keyboardMode")).toInt();
    if (o.contains(QStringLiteral("triggerPanel")))
        m_triggerPanel = o.value(QStringLiteral("triggerPanel")).toInt();
}

// The key mask is bytes 7 to 28: one byte per column, with bit n set for row n.
QByteArray SimKeyboard::mask(const Report &in) const
{
    return in.mid(7, 22);
}

// Stores the same trigger values (mode at byte 6, thresholds at bytes 29 to 32) for every masked
// key, keyed row * 32 + column. For example, mask byte 0x05 in column 3 sets keys 3 and 67.
void SimKeyboard::applyTrigger(const Report &in)
{
    const QByteArray m = mask(in);
    for (int col = 0; col < 22; ++col) {
        for (int row = 0; row < 6; ++row) {
            if (!(u8(m, col) & (1 << row)))
                continue;
            TriggerKey &k = m_trigger[row * 32 + col];
            k.mode = u8(in, 6);
            k.press = u8(in, 29);
            k.release = u8(in, 30);
            k.quickPress = u8(in, 31);
            k.quickRelease = u8(in, 32);
        }
    }
}

QList<Reply> SimKeyboard::handle(const Report &in)
{
    QList<Reply> out;
    if (in.size() != 64)
        return out;
    // While the bootloader runs it answers everything. Copying its faults back keeps the used-up
    // counters when it is rebuilt. A valid image updates the firmware facts and sets
    // pendingRestart.
    if (m_boot) {
        for (const SimBootloader::Answer &a : m_boot->handle(in))
            out.append(Reply{a.report, a.ack});
        bootFaults = m_boot->faults; // what the knobs have left
        if (m_boot->imageValid()) {
            m_firmwareVersion = m_boot->newVersion();
            m_imageLength = m_boot->imageLength();
            m_imageCrc = m_boot->imageCrc();
            pendingRestart = 200;
        }
        return out;
    }
    // The chip device is handled the same way; only its one-shot jlCode is carried back.
    if (m_chip) {
        for (const QByteArray &a : m_chip->handle(in))
            out.append(Reply{a, false});
        bootFaults.jlCode = m_chip->jlCode;
        if (m_chip->imageValid()) {
            m_firmwareVersion = m_chip->newVersion();
            m_imageLength = m_chip->imageLength();
            m_imageCrc = m_chip->imageCrc();
            pendingRestart = 200;
        }
        return out;
    }
    const int cmd = u8(in, 1);
    const int sub = u8(in, 2);
    // Behind a dongle, only the dongle answers while the keyboard is away: the
    // handshake gets the status that says so, everything else is lost.
    if (m_dongle && !m_reachable && cmd != Handshake)
        return out;

    // The ack flag marks answers that the acknowledgement fault knobs apply to.
    auto answer = [&](const Report &r, bool ack = false) { out.append(Reply{r, ack}); };

    switch (cmd) {
    case Handshake:
        answer(statusReport());
        break;
    case SerialQuery: {
        Report r = make(SerialAns, 0, 0x20);
        QByteArray sn = m_serial.toLatin1().left(32);
        // A set serialLength fault repeats the serial until it reaches that length and then cuts
        // it to at most 58 bytes, the room left after byte 6. For example, 40 with a 32-character
        // serial gives the serial plus its first 8 characters.
        if (faults.serialLength >= 0) {
            QByteArray wrong;
            while (wrong.size() < faults.serialLength)
                wrong += sn.isEmpty() ? QByteArray("0") : sn;
            sn = wrong.left(qMin(faults.serialLength, 58));
        }
        for (int i = 0; i < sn.size() && 6 + i < 64; ++i)
            r[6 + i] = sn[i];
        answer(r);
        break;
    }
    case SerialWrite: {
        QByteArray sn;
        // Takes bytes 6 to 37 up to the first zero as the new serial; this command sends no
        // answer.
        for (int i = 6; i < 38 && u8(in, i); ++i)
            sn.append(in[i]);
        m_serial = QString::fromLatin1(sn);
        break;
    }
    case LightModeList: {
        Report r = make(LightModes, 0, 0);
        // Lists modes 0 to 19, then 0xA5 as the end marker, then the speed and brightness level
        // counts, ending at byte 28.
        int i = 6;
        for (int m = 0; m < kKeyboardModes; ++m)
            r[i++] = char(m);
        r[i++] = char(0xA5);
        r[i++] = 5; // speed levels
        r[i++] = 5; // brightness levels
        answer(r);
        break;
    }
    case SideModeList: {
        Report r = make(SideModes, 0, 0);
        int i = 6;
        // A model without a side light sends only the end marker.
        if (m_model.sideLight) {
            for (int m = 0; m < kSideModes; ++m)
                r[i++] = char(m);
            r[i++] = char(0xA5);
            r[i++] = 5;
            r[i++] = 5;
        } else {
            r[i++] = char(0xA5); // no side modes
        }
        answer(r);
        break;
    }
    case KeyboardLight:
    case SideLight: {
        const int zone = cmd == SideLight ? 1 : 0;
        // Sub 1 reads the zone back and sub 0 writes it silently; other subs are ignored.
        if (sub == 1) {
            answer(lightConfigReport(zone));
        } else if (sub == 0) {
            LightConfig &c = m_light[zone];
            c.mode = u8(in, 6);
            c.brightness = u8(in, 7);
            c.speed = u8(in, 8);
            for (int i = 0; i < 3; ++i) {
                c.c1[i] = u8(in, 9 + i);
                c.c2[i] = u8(in, 12 + i);
            }
            c.direction = u8(in, 15);
            c.fullColor = u8(in, 16);
            c.value12 = u8(in, 17);
        }
        break;
    }
    case CustomLed: {
        // Each sub-command keeps its own 396-byte buffer, created on first use. Packet p writes
        // from p * 54, and bytes past the end are dropped: packet 7 with 54 bytes covers 378 to
        // 431 and keeps only up to 395.
        QByteArray &set = m_customLed[sub];
        if (set.isEmpty())
            set = QByteArray(132 * 3, 0);
        const int packet = u8(in, 4);
        const int n = qMin(u8(in, 5), 58);
        for (int i = 0; i < n; ++i) {
            const int at = packet * 54 + i;
            if (at < set.size())
                set[at] = in[6 + i];
        }
        break;
    }
    case IntoFirmware:
        if (ignoreIntoFirmware)
            break;
        // The entry flag is recorded even for a model with no firmware path; pendingRestart is set
        // only for the chip-vendor family or a model with a bootloader VID and block size.
        m_intoFirmware = true;
        if (m_model.firmwareFamily == QLatin1String("chipvendor"))
            pendingRestart = 101;
        else if (m_model.bootloaderVid && m_model.firmwareBlockSize > 0)
            pendingRestart = 100;
        break;
    case LayoutQuery: {
        Report r = make(Layout, 0, 0);
        // The layout text is cut to 57 bytes so it fits from byte 6, and byte 5 is overwritten
        // with its real length.
        const QByteArray text = QStringLiteral("VELKAN,KB,%1,ANSI,%2")
                                    .arg(m_model.layoutCode)
                                    .arg(m_model.likeName)
                                    .toLatin1()
                                    .left(57);
        r[5] = char(text.size());
        for (int i = 0; i < text.size(); ++i)
            r[6 + i] = text[i];
        answer(r);
        break;
    }
    case LightFrame: {
        // Every frame is counted, and its bytes are packed into the zone's last frame like
        // CustomLed.
        ++m_lightFrames;
        const int zone = sub ? 1 : 0;
        const int packet = u8(in, 4);
        const int n = qMin(u8(in, 5), 58);
        QByteArray &f = m_lastFrame[zone];
        for (int i = 0; i < n; ++i) {
            const int at = packet * 54 + i;
            if (at < f.size())
                f[at] = in[6 + i];
        }
        break;
    }
    case LightFrame24G:
        // 2.4G frames are only counted.
        ++m_dongleFrames;
        break;
    case LightSync:
        m_lightSync = u8(in, 6) != 0;
        break;
    case SixKey:
        // The echo commands keep their payload so toJson can show what the host last sent.
        m_lastSixKey = in.mid(6, 8);
        break;
    case FullKeyEcho:
        m_lastFullKey = in.mid(6, 13);
        break;
    case Multimedia:
        m_lastMultimedia = in.mid(6, 4);
        break;
    case MouseKey:
        m_lastMouseKey = in.mid(6, 6);
        break;
    case Config:
        switch (sub) {
        case 0:
            // Byte 6 equal to 1 is a reset that clears key tables, macros, senior keys and
            // triggers. Any other value stores the four win-lock key settings from bytes 13 to 16.
            if (u8(in, 6) == 1) {
                ++m_resets;
                m_keyTables.clear();
                m_macros.clear();
                m_seniorKeys.clear();
                m_trigger.clear();
            } else {
                m_winKey = u8(in, 13);
                m_shiftTab = u8(in, 14);
                m_altF4 = u8(in, 15);
                m_altTab = u8(in, 16);
            }
            break;
        case 1: {
            // Sleep times are big-endian 16-bit values: bytes 0x01 0x2C give 300.
            m_lightSleep = u8(in, 9) * 256 + u8(in, 10);
            m_keyboardSleep = u8(in, 11) * 256 + u8(in, 12);
            m_prohibitSleep = u8(in, 13);
            answer(make(ConfigAck, 0, 1), true);
            break;
        }
        case 2: {
            // Reads back the sleep settings in the same byte layout as the write.
            Report r = make(ConfigAck, 2, 8);
            r[9] = char(m_lightSleep >> 8);
            r[10] = char(m_lightSleep & 0xFF);
            r[11] = char(m_keyboardSleep >> 8);
            r[12] = char(m_keyboardSleep & 0xFF);
            r[13] = char(m_prohibitSleep);
            answer(r);
            break;
        }
        // A gamepad model restarts into the requested mode only when it is a valid PID index and
        // differs from the current mode; pendingRestart then holds that index.
        case 3:
            if (m_model.gamepadModes > 0 && u8(in, 6) < m_model.pids.size() && u8(in, 6) != m_mode)
                pendingRestart = u8(in, 6);
            break;
        default:
            break;
        }
        break;
    case KeyTable: {
        const int layer = sub;
        const int packet = u8(in, 4);
        // Each entry is 4 bytes, so one packet carries up to 14 entries, indexed packet * 14 + k.
        // Packet 2 with 56 bytes fills entries 28 to 41.
        const int n = qMin(u8(in, 5), 56) / 4;
        QMap<int, QByteArray> &t = m_keyTables[layer];
        for (int k = 0; k < n; ++k)
            t[packet * 14 + k] = in.mid(6 + 4 * k, 4);
        answer(make(KeyTableAck, 0, 0), true);
        break;
    }
    case Macro: {
        const int slot = sub;
        const int packet = u8(in, 4);
        // Only slots 0 to 9 and packets 0 to 4 are stored, but the acknowledgement is sent either
        // way.
        if (slot < 10 && packet < 5) {
            // The slot is sized to five packets on first use so any packet index can be written
            // directly.
            QVector<QByteArray> &m = m_macros[slot];
            if (m.size() < 5)
                m.resize(5);
            m[packet] = in.mid(6, 58);
        }
        answer(make(MacroAck, 0, 0), true);
        break;
    }
    case SeniorKey:
        // Stores the rest of the report from byte 6 for sub-commands below 40.
        if (sub < 40)
            m_seniorKeys[sub] = in.mid(6);
        break;
    case SnapTap:
        if (!m_model.snapTap)
            break;
        if (sub == 0) {
            // Packets 0 and 1 each fill 40 bytes of the pair table, which toJson reads as twenty
            // 4-byte pairs.
            const int packet = u8(in, 4);
            if (packet < 2)
                m_snapTapPairs.replace(packet * 40, 40, in.mid(6, 40));
            answer(make(OnboardAck, 0, 0), true);
        } else if (sub == 2) {
            Report r = make(OnboardAck, 2, 6);
            r[6] = char(m_snapTapStatus);
            r[10] = m_snapTapPairs[2];
            r[11] = m_snapTapPairs[3];
            answer(r);
        } else if (sub == 3) {
            m_snapTapStatus = u8(in, 6);
        }
        break;
    case Magnetic: {
        if (!m_model.magnetic)
            break;
        // Magnetic commands take their sub-command from byte 6, not byte 2.
        const int msub = u8(in, 6);
        switch (msub) {
        case 0:
        case 1:
        case 12:
        case 13:
            applyTrigger(in);
            break;
        case 0x02:
            m_tracking = true;
            m_trackMask = mask(in);
            break;
        case 0x03:
            m_tracking = false;
            m_trackMask = QByteArray(22, 0);
            break;
        case 0x04: {
            Report r = make(MagneticAns, 0, 0x18);
            r[6] = 0x04;
            r[7] = char(m_model.maxTravelSteps);
            r[8] = char(m_model.travelStepSize);
            answer(r);
            break;
        }
        case 0x05: {
            const int row = u8(in, 7), col = u8(in, 8);
            TriggerKey k;
            // A key never configured reports press and release at half the model's maximum travel.
            k.press = k.release = m_model.maxTravelSteps / 2;
            k = m_trigger.value(row * 32 + col, k);
            Report r = make(MagneticAns, 0, 0x18);
            r[6] = 0x05;
            r[7] = char(k.mode);
            r[8] = char(k.press);
            r[9] = char(k.release);
            r[10] = char(k.quickPress);
            r[11] = char(k.quickRelease);
            answer(r);
            break;
        }
        case 0x06:
            m_trigger.clear();
            break;
        case 0x07: {
            Report r = make(MagneticAns, 0, 0x18);
            r[6] = 0x07;
            r[7] = 0; // calibrated
            answer(r);
            break;
        }
        case 0x08:
        case 0x0F:
        case 0x10: {
            // 0x08 starts when byte 7 is 0 and stops otherwise; 0x0F starts and 0x10 stops. Both
            // 0x0F and 0x10 answer as 0x0F.
            const bool start = (msub == 0x08 && u8(in, 7) == 0) || msub == 0x0F;
            m_calibrating = start;
            Report r = make(MagneticAns, 0, 0x18);
            r[6] = char(msub == 0x08 ? 0x08 : 0x0F);
            r[7] = char(start ? 1 : 0);
            for (int c = 0; c < 22; ++c)
                r[8 + c] = m_calibratedMask[c];
            answer(r);
            break;
        }
        case 0x09:
        case 0x0A: {
            // Byte 7 equal to 1 sets the value from byte 8; anything else queries it. Only the
            // rate of return is limited to 1, 2, 4 or 8.
            int &value = msub == 0x09 ? m_rateOfReturn : m_antiShake;
            if (u8(in, 7) == 1) {
                // A rate the keyboard does not have is ignored; it keeps its own.
                const int v = u8(in, 8);
                if (msub != 0x09 || v == 1 || v == 2 || v == 4 || v == 8)
                    value = v;
            } else {
                Report r = make(MagneticAns, 0, 0x18);
                r[6] = char(msub);
                r[7] = char(value);
                answer(r);
            }
            break;
        }
        default:
            break;
        }
        break;
    }
    case MouseLightList:
    default:
        break;
    }
    return out;
}

// The image length and CRC are stored as doubles, which hold any 32-bit value exactly in JSON.
QJsonObject SimKeyboard::persistent() const
{
    QJsonObject o;
    o.insert(QStringLiteral("serial"), m_serial);
    o.insert(QStringLiteral("firmwareVersion"), m_firmwareVersion);
    o.insert(QStringLiteral("imageLength"), double(m_imageLength));
    o.insert(QStringLiteral("imageCrc"), double(m_imageCrc));
    return o;
}

void SimKeyboard::restore(const QJsonObject &saved)
{
    if (saved.contains(QStringLiteral("serial")))
        m_serial = saved.value(QStringLiteral("serial")).toString();
    if (saved.contains(QStringLiteral("firmwareVersion")))
        m_firmwareVersion = saved.value(QStringLiteral("firmwareVersion")).toString();
    // A missing image length or CRC restores as 0, while a missing serial or version keeps the
    // current one.
    m_imageLength = quint32(saved.value(QStringLiteral("imageLength")).toDouble());
    m_imageCrc = quint32(saved.value(QStringLiteral("imageCrc")).toDouble());
}

QJsonObject SimKeyboard::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("node"), m_node);
    o.insert(QStringLiteral("like"), m_model.likeName);
    o.insert(QStringLiteral("vid"), int(vid()));
    o.insert(QStringLiteral("pid"), int(pid()));
    o.insert(QStringLiteral("dongle"), m_dongle);
    o.insert(QStringLiteral("reachable"), m_reachable);
    o.insert(QStringLiteral("gamepadMode"), m_mode);
    o.insert(QStringLiteral("serial"), m_serial);
    o.insert(QStringLiteral("firmware"), firmware());

    QJsonObject tables;
    for (auto it = m_keyTables.begin(); it != m_keyTables.end(); ++it) {
        QJsonArray entries;
        // Key tables are written densely from entry 0 to the highest index, and gaps are filled
        // with four zero bytes.
        const int last = it.value().isEmpty() ? -1 : it.value().lastKey();
        for (int i = 0; i <= last; ++i)
            entries.append(hex(it.value().value(i, QByteArray(4, 0))));
        tables.insert(QString::number(it.key()), entries);
    }
    o.insert(QStringLiteral("keyTables"), tables);

    QJsonObject macros;
    for (auto it = m_macros.begin(); it != m_macros.end(); ++it) {
        QJsonArray packets;
        for (const QByteArray &p : it.value())
            packets.append(hex(p));
        macros.insert(QString::number(it.key()), packets);
    }
    o.insert(QStringLiteral("macros"), macros);

    QJsonObject senior;
    for (auto it = m_seniorKeys.begin(); it != m_seniorKeys.end(); ++it)
        senior.insert(QString::number(it.key()), hex(it.value()));
    o.insert(QStringLiteral("seniorKeys"), senior);

    QJsonArray pairs;
    for (int i = 0; i < 20; ++i)
        pairs.append(hex(m_snapTapPairs.mid(i * 4, 4)));
    o.insert(QStringLiteral("snapTapPairs"), pairs);
    o.insert(QStringLiteral("snapTapStatus"), m_snapTapStatus);

    auto light = [](const LightConfig &c) {
        QJsonObject l;
        l.insert(QStringLiteral("mode"), c.mode);
        l.insert(QStringLiteral("brightness"), c.brightness);
        l.insert(QStringLiteral("speed"), c.speed);
        l.insert(QStringLiteral("color1"), QJsonArray{c.c1[0], c.c1[1], c.c1[2]});
        l.insert(QStringLiteral("color2"), QJsonArray{c.c2[0], c.c2[1], c.c2[2]});
        l.insert(QStringLiteral("direction"), c.direction);
        l.insert(QStringLiteral("fullColor"), c.fullColor);
        l.insert(QStringLiteral("value12"), c.value12);
        return l;
    };
    o.insert(QStringLiteral("keyboardLight"), light(m_light[0]));
    o.insert(QStringLiteral("sideLight"), light(m_light[1]));
    o.insert(QStringLiteral("lightSync"), m_lightSync);
    o.insert(QStringLiteral("lightFrames"), m_lightFrames);
    o.insert(QStringLiteral("dongleFrames"), m_dongleFrames);
    o.insert(QStringLiteral("lastKeyFrame"), hex(m_lastFrame[0]));
    o.insert(QStringLiteral("lastSideFrame"), hex(m_lastFrame[1]));
    QJsonObject custom;
    for (auto it = m_customLed.begin(); it != m_customLed.end(); ++it)
        custom.insert(QString::number(it.key()), hex(it.value()));
    o.insert(QStringLiteral("customLed"), custom);

    QJsonArray trigger;
    // The key is split back into row and column, so key 67 appears as row 2, column 3.
    for (auto it = m_trigger.begin(); it != m_trigger.end(); ++it) {
        const TriggerKey &k = it.value();
        trigger.append(QJsonObject{{QStringLiteral("row"), it.key() / 32},
                                   {QStringLiteral("column"), it.key() % 32},
                                   {QStringLiteral("mode"), k.mode},
                                   {QStringLiteral("press"), k.press},
                                   {QStringLiteral("release"), k.release},
                                   {QStringLiteral("quickPress"), k.quickPress},
                                   {QStringLiteral("quickRelease"), k.quickRelease}});
    }
    o.insert(QStringLiteral("trigger"), trigger);
    o.insert(QStringLiteral("tracking"), m_tracking);
    o.insert(QStringLiteral("trackMask"), hex(m_trackMask));
    o.insert(QStringLiteral("calibrating"), m_calibrating);
    o.insert(QStringLiteral("antiShake"), m_antiShake);
    o.insert(QStringLiteral("rateOfReturn"), m_rateOfReturn);
    o.insert(QStringLiteral("lightSleep"), m_lightSleep);
    o.insert(QStringLiteral("keyboardSleep"), m_keyboardSleep);
    o.insert(QStringLiteral("prohibitSleep"), m_prohibitSleep);
    o.insert(QStringLiteral("winLock"), QJsonObject{{QStringLiteral("windowsKey"), m_winKey},
                                                    {QStringLiteral("shiftTab"), m_shiftTab},
                                                    {QStringLiteral("altF4"), m_altF4},
                                                    {QStringLiteral("altTab"), m_altTab}});
    o.insert(QStringLiteral("resets"), m_resets);
    o.insert(QStringLiteral("intoFirmware"), m_intoFirmware);
    o.insert(QStringLiteral("bootloader"), m_boot != nullptr);
    o.insert(QStringLiteral("chipvendor"), m_chip != nullptr);
    o.insert(QStringLiteral("firmwareVersion"), m_firmwareVersion);
    o.insert(QStringLiteral("imageLength"), double(m_imageLength));
    o.insert(QStringLiteral("imageCrc"), double(m_imageCrc));
    // The begin count is shown only while the bootloader exists, since it is rebuilt on each
    // entry.
    if (m_boot)
        o.insert(QStringLiteral("bootBegins"), m_boot->begins());
    if (!drive.isEmpty())
        o.insert(QStringLiteral("drive"), drive);
    o.insert(QStringLiteral("lastSixKey"), hex(m_lastSixKey));
    o.insert(QStringLiteral("lastFullKey"), hex(m_lastFullKey));
    o.insert(QStringLiteral("battery"), m_battery);
    o.insert(QStringLiteral("charging"), m_charging);

    QJsonObject f;
    f.insert(QStringLiteral("noAck"), faults.noAck);
    f.insert(QStringLiteral("dropAcks"), faults.dropAcks);
    f.insert(QStringLiteral("ackDelayMs"), faults.ackDelayMs);
    f.insert(QStringLiteral("replyDelayMs"), faults.replyDelayMs);
    f.insert(QStringLiteral("disconnectAfter"), faults.disconnectAfter);
    f.insert(QStringLiteral("serialLength"), faults.serialLength);
    f.insert(QStringLiteral("silent"), faults.silent);
    f.insert(QStringLiteral("restartDelayMs"), faults.restartDelayMs);
    o.insert(QStringLiteral("faults"), f);
    return o;
}

} // namespace kbsim
