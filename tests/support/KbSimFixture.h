#pragma once
// KbSimFixture: starts velkan-kbsim for one test, on a socket and state folder
// of its own, and drives it through its control channel. Every device test
// uses it to plug keyboards and to assert on what the simulator received.
//
// Typical use (link `velkan_testsupport`):
//
//     KbSimFixture sim;
//     QVERIFY2(sim.start(), qPrintable(sim.lastError()));   // sets VELKAN_SIM_SOCKET
//     const QString node = sim.plug("VK87RGB");              // "kbsim1"
//     const QString path = sim.pathOf(node);                 // "\\?\hid#vid_3d5c&pid_8701&mi_01#kbsim1"
//     ... open `path` with CVelkanHid_OpenPath, or run the application code ...
//     QTRY_VERIFY(sim.receivedWithCommand(node, 0x14).size() == 1);
//     QCOMPARE(sim.state(node)["serial"].toString().size(), 32);
//
// - start() takes extra command-line options (e.g. {"--no-pacing"}); pacing is
//   on by default, as on the real bus. The simulator is stopped and its files
//   removed by stop() or the destructor.
// - restart() stops and starts it again on the same socket and state folder
//   (what a keyboard keeps, e.g. its serial number, survives).
// - received() returns every 64-byte report the device received, oldest
//   first; sent() every report it sent. clearLog() forgets both. A device
//   that left the bus (unplugged, or restarted under a new node: gamepad
//   mode, firmware modes) still answers both with what it had.
//   received(), receivedWithCommand() and state() print a warning with the
//   simulator's recent output when it is not running or does not answer.
// - fault() sets fault knobs of one device; the keys are those of the
//   simulator's "fault" command: "noAck" (bool), "dropAcks" (count),
//   "ackDelayMs", "replyDelayMs", "disconnectAfter" (reports), "serialLength",
//   "silent" (bool), "restartDelayMs" (a restart, gamepad mode or out of a
//   bootloader, comes back that much later; -1: never); firmware knobs as in
//   tools/kbsim/README.md.
// - send*() make the device send a report on its own.
// All waits are bounded and sleep (socket waits), never spin.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class KbSimFixture
{
public:
    KbSimFixture();
    ~KbSimFixture();
    KbSimFixture(const KbSimFixture &) = delete;
    KbSimFixture &operator=(const KbSimFixture &) = delete;

    // Starts the simulator (no keyboards plugged unless extraArgs says
    // "--default-keyboards" or "--plug LIKE"). Sets VELKAN_SIM_SOCKET for this
    // process. False (see lastError()) when it did not come up.
    bool start(const QStringList &extraArgs = QStringList());
    void stop();
    bool restart(const QStringList &extraArgs = QStringList());
    bool isRunning() const;

    QString socketPath() const;
    QString stateDir() const;
    QString logFile() const; // the simulator's hex log of every report
    QString lastError() const { return m_error; }
    // Everything the simulator wrote on stderr so far.
    QByteArray simulatorOutput();

    // One control command; returns the answer ({"ok":false,"error":...} on failure).
    QJsonObject control(const QJsonObject &command);

    // Plugs a keyboard of the model; options: {"mode": 0-2 (gamepad PID),
    // "dongle": true (through its dongle), "blankSerial": true,
    // "firmwareVersion": "V9.9.9", "reachable": false}. Returns the node name or
    // an empty text.
    QString plug(const QString &likeName, const QJsonObject &options = QJsonObject());
    bool unplug(const QString &node);
    QJsonArray devices();                 // what "list" answers
    QString pathOf(const QString &node);  // HID path as the SDK lists it
    QJsonObject state(const QString &node);

    QList<QByteArray> received(const QString &node);
    QList<QByteArray> sent(const QString &node);
    // When each sent report went out (microseconds of the simulator's monotonic clock).
    QList<qint64> sentTimesUs(const QString &node);
    // Received reports whose byte 1 is `command` (and byte 2 `sub` when >= 0).
    QList<QByteArray> receivedWithCommand(const QString &node, int command, int sub = -1);
    bool clearLog(const QString &node = QString());
    // Every report the device received, from the simulator's log file: also
    // for a device that has gone since (unplugged, restarted), and not
    // forgotten by clearLog().
    QList<QByteArray> receivedInLog(const QString &node);

    bool fault(const QString &node, const QJsonObject &knobs);
    bool setPacing(bool on);
    // Unsolicited reports.
    bool sendRaw(const QString &node, const QByteArray &report); // up to 64 bytes, zero-filled
    bool sendStatus(const QString &node, const QJsonObject &fields); // battery, charging, reachable, onboardStatus, winLock
    bool sendKeys(const QString &node, const QByteArray &eightBytes);  // report 0x04
    bool sendKeyEvent(const QString &node, int keyCode, bool pressed); // report 0x20
    bool sendFullKeys(const QString &node, const QByteArray &thirteenBytes); // report 0x05
    bool sendTravel(const QString &node, int row, int column, int value);  // report 0x21 sub 1
    bool sendLightChange(const QString &node, int zone);               // 0x07 (zone 0) or 0x08 (zone 1)
    bool setReachable(const QString &node, bool reachable);            // dongle link, sends a status report

private:
    bool waitReady(int timeoutMs);
    QJsonObject request(const QJsonObject &command, int timeoutMs);
    // control() that warns (qWarning, with the simulator's recent output) when
    // the simulator is not running or the request fails, for the queries whose
    // empty result would otherwise pass for "nothing received".
    QJsonObject checkedControl(const QJsonObject &command);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_proc;
    QString m_socket;
    QString m_error;
    QByteArray m_output;
    QByteArray m_oldEnv;
    bool m_hadEnv = false;
};
