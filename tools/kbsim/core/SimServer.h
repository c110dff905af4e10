#pragma once
// The simulator's process side: a local socket server that lists its devices,
// lets clients open them and exchange 64-byte reports, streams plug events,
// and takes control commands. Paces reports like a full-speed USB device (one
// report per millisecond each way, each taking one frame), queues answers and
// never drops them, and logs every report in hex with a time stamp.
//
// Transport frames: [type:1][length:4, little endian][payload].
//   'E' -> 'L' device list (JSON array); 'O' node -> 'K' | 'X' error, then 'R'
//   64-byte reports both ways; 'W' -> 'P'/'U' plug events; 'C' JSON -> 'C' JSON.
#include "SimKeyboard.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QSocketNotifier>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace kbsim {

class SimServer : public QObject
{
    Q_OBJECT
public:
    explicit SimServer(QObject *parent = nullptr);
    ~SimServer() override;

    void setModels(const QList<SimModel> &models) { m_models = models; }
    void setStateDir(const QString &dir);
    void setLogFile(const QString &path);
    void setPacing(bool on) { m_pacing = on; }
    bool listen(const QString &socketPath, QString *error);

    // Returns the node, or an empty text and *error.
    QString plug(const QString &likeName, const QJsonObject &options, QString *error);
    bool unplug(const QString &node);
    QJsonObject control(const QJsonObject &command);

signals:
    void quitRequested();

private:
    struct Pending {
        qint64 due;
        QByteArray report;
    };
    struct Conn {
        QLocalSocket *socket = nullptr;
        QByteArray buf;
        char role = 0; // 0 undecided, 'R' device, 'W' watch, 'C' control
        QString node;
        std::deque<Pending> out;
        qint64 lastInDue = 0, lastOutDue = 0;
        qint64 lastSent = 0; // when the last answer actually went out
    };
    struct Log {
        QList<QByteArray> rx, tx;
        QList<qint64> txTimes; // monotonic ns of each sent report
    };
    struct Dev : Log {
        std::shared_ptr<SimKeyboard> kb;
        QString identity; // like#ordinal, key of the state file
        int seq = 0;      // plug order
    };

    void onNewConnection();
    void onReadyRead(Conn *c);
    void onDisconnected(Conn *c);
    void dispatch(Conn *c, char type, const QByteArray &payload);
    void receiveReport(Conn *c, const QByteArray &report);
    // base: when the report reached the device (its frame); answers count from it.
    void processReport(Conn *c, const QByteArray &report, qint64 base);
    void queueOut(Conn *c, const QByteArray &report, int delayMs, qint64 base = -1);
    void sendUnsolicited(const QString &node, const QByteArray &report);
    void schedule();
    void onTick();
    void writeFrame(QLocalSocket *s, char type, const QByteArray &payload);
    // `at` is the send time the pacing counted from (now() when not given).
    void logReport(const QString &node, const char *dir, const QByteArray &report, qint64 at = -1);
    qint64 nextSend(const Conn *c) const;
    QJsonObject entry(const Dev &d) const;
    QJsonArray deviceList() const;
    void broadcast(char type, const QJsonObject &entry);
    void restartDevice(const QString &node, int newMode, int extraDelayMs);
    // The device leaves the bus (its connections close) and, unless dropped,
    // comes back under a new node after delayMs, changed by `change`.
    void reappear(const QString &node, int delayMs, const std::function<void(SimKeyboard &)> &change);
    void saveState();
    QJsonObject savedFor(const QString &identity) const;
    static qint64 now(); // CLOCK_MONOTONIC, ns
    Conn *connFor(QLocalSocket *s);

    QList<SimModel> m_models;
    QLocalServer *m_server = nullptr;
    QList<Conn *> m_conns;
    QList<Conn *> m_dead; // closed, freed on the next event loop pass
    QMap<QString, Dev> m_devs;
    // What devices that left the bus received and sent, by node (never reused),
    // so that a test can still read them after a restart; the oldest go first.
    QMap<QString, Log> m_gone;
    QStringList m_goneOrder;
    int m_nextNode = 1;
    bool m_pacing = true;
    // Pacing runs on a timerfd: Qt timers count whole milliseconds, a USB
    // frame needs better.
    int m_timerFd = -1;
    QSocketNotifier *m_timerNotifier = nullptr;
    qint64 m_armedFor = -1;
    QString m_stateDir;
    QJsonObject m_saved;
    std::unique_ptr<QFile> m_log;
};

} // namespace kbsim
