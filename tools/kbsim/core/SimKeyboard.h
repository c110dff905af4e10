#pragma once
// One simulated device (a keyboard, or a dongle with its keyboard behind it):
// its protocol and everything it keeps. Built from the report layouts of the
// keyboard protocol with the simulator's own parser and builder; it shares no
// code with the application or the SDK.
#include "SimBootloader.h"
#include "SimChipDevice.h"
#include "SimModel.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <memory>

namespace kbsim {

using Report = QByteArray; // always 64 bytes

struct Reply {
    Report report;
    bool ack = false; // an acknowledgement (fault knobs may drop or delay it)
};

// Fault knobs, set through the control channel.
struct Faults {
    bool noAck = false;     // never acknowledge
    int dropAcks = 0;       // drop the next N acknowledgements
    int dropAcksOf = -1;    // with dropAcksOfCount: drop the next N acknowledgements
    int dropAcksOfCount = 0; // whose reply command (byte 1) is dropAcksOf
    int ackDelayMs = 0;     // send acknowledgements late
    int replyDelayMs = 0;   // send every answer late
    int disconnectAfter = -1; // unplug after this many more received reports
    int serialLength = -1;  // answer 0x14 with a serial of this length (-1: as kept)
    bool silent = false;    // answer nothing
    int restartDelayMs = 0; // a restart (gamepad mode, out of the bootloader) takes this much longer (-1: never comes back)
};

struct LightConfig {
    int mode = 0, brightness = 4, speed = 2; // brightness/speed as the keyboard counts them (0-based)
    int c1[3] = {255, 0, 0};
    int c2[3] = {0, 0, 255};
    int direction = 0, fullColor = 1, value12 = 0;
};

struct TriggerKey {
    int mode = 0, press = 0, release = 0, quickPress = 1, quickRelease = 1;
};

class SimKeyboard
{
public:
    SimKeyboard(const SimModel &model, const QString &node, int mode, bool dongle);

    // What the device does with one report from the host: its answers, in order.
    QList<Reply> handle(const Report &in);

    // Unsolicited reports.
    Report statusReport() const;
    Report keyReport(const QByteArray &eight) const;
    Report fullKeyReport(const QByteArray &thirteen) const;
    Report keyEvent(int keyCode, bool pressed) const;
    Report lightConfigReport(int zone) const; // 0x07 keyboard, 0x08 side
    Report liveTravel(int row, int column, int value) const;

    QJsonObject toJson() const;       // full state dump
    QJsonObject persistent() const;   // what survives a restart
    void restore(const QJsonObject &saved);

    const SimModel &model() const { return m_model; }
    QString node() const { return m_node; }
    void setNode(const QString &node) { m_node = node; }
    quint16 vid() const;
    quint16 pid() const;
    int interfaceNumber() const { return (m_boot || m_chip) ? 0 : m_model.interfaceNumber; }

    // Firmware modes: the keyboard as its bootloader (bootloader family) or as
    // the chip vendor's upgrade device (chip-vendor family).
    bool inBootloader() const { return m_boot != nullptr; }
    void enterBootloader();
    void leaveBootloader(); // back to the image that is valid (either firmware mode)
    bool inChipDevice() const { return m_chip != nullptr; }
    void enterChipDevice();
    SimBootloader *bootloader() const { return m_boot.get(); }
    BootFaults bootFaults;     // given to each bootloader this keyboard becomes
    bool bootNoArrival = false; // 0x0A: the keyboard goes and no bootloader comes
    bool ignoreIntoFirmware = false; // 0x0A is taken and nothing follows: the keyboard stays
    QString drive;              // chip-vendor device: its drive letter ("" none)
    bool dongle() const { return m_dongle; }
    int gamepadMode() const { return m_mode; }
    QString serial() const { return m_serial; }
    void setSerial(const QString &s) { m_serial = s; }
    QJsonObject firmware() const;
    void setFirmwareVersion(const QString &v) { m_firmwareVersion = v; }

    bool reachable() const { return m_reachable; }
    void setReachable(bool r) { m_reachable = r; }
    void setStatusFields(const QJsonObject &o);

    Faults faults;
    // Set by handle() when the device must restart (gamepad mode change,
    // firmware loader): -1 none, else the new gamepad mode, 100 into the
    // bootloader, 101 into the chip-vendor device, 200 out of either with a new image.
    int pendingRestart = -1;

private:
    Report make(int command, int sub = 0, int length = 0) const;
    void applyTrigger(const Report &in);
    QByteArray mask(const Report &in) const;
    static QString hex(const QByteArray &b);

    SimModel m_model;
    QString m_node;
    int m_mode = 0;
    bool m_dongle = false;
    bool m_reachable = true;
    QString m_serial;
    QString m_firmwareVersion;
    quint32 m_imageLength = 0, m_imageCrc = 0;
    std::shared_ptr<SimBootloader> m_boot;
    std::shared_ptr<SimChipDevice> m_chip;

    // Status report fields.
    int m_charging = 0, m_battery = 88, m_onboardStatus = 0, m_keyboardMode14 = 0, m_triggerPanel = 0;
    bool m_winLockOn = false;

    // Written state.
    QMap<int, QMap<int, QByteArray>> m_keyTables; // layer -> key index -> 4-byte entry
    QMap<int, QVector<QByteArray>> m_macros;      // slot -> 5 packets (58 payload bytes each)
    QMap<int, QByteArray> m_seniorKeys;           // slot -> bytes 6..63
    QByteArray m_snapTapPairs = QByteArray(80, 0);
    int m_snapTapStatus = 0;
    LightConfig m_light[2];
    bool m_lightSync = false;
    int m_lightFrames = 0;
    int m_dongleFrames = 0;
    QMap<int, QByteArray> m_customLed;           // slot -> 132*3 colours
    QByteArray m_lastFrame[2];                    // zone -> last colour bytes seen per packet run
    QMap<int, TriggerKey> m_trigger;              // row*32+column
    QByteArray m_trackMask = QByteArray(22, 0);
    bool m_tracking = false;
    QByteArray m_calibratedMask = QByteArray(22, 0);
    bool m_calibrating = false;
    int m_antiShake = 3;
    // Report rate in kHz: a keyboard offers 1, 2, 4 or 8 and starts at the
    // full-speed rate the simulator paces at.
    int m_rateOfReturn = 1;
    int m_lightSleep = 600, m_keyboardSleep = 1800, m_prohibitSleep = 0;
    int m_winKey = 0, m_shiftTab = 0, m_altF4 = 0, m_altTab = 0;
    int m_resets = 0;
    bool m_intoFirmware = false;
    QByteArray m_lastSixKey, m_lastFullKey, m_lastMultimedia, m_lastMouseKey;
};

} // namespace kbsim
