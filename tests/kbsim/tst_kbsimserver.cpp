// The simulator process through its socket: bad transport input, the hex log,
// the state dump and the control channel's refusals.
#include "KbSimFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QtTest>

namespace {

QByteArray frame(char type, const QByteArray &payload, quint32 declared)
{
    QByteArray f(1, type);
    for (int i = 0; i < 4; ++i)
        f.append(char((declared >> (8 * i)) & 0xFF));
    return f + payload;
}

QByteArray frame(char type, const QByteArray &payload)
{
    return frame(type, payload, quint32(payload.size()));
}

// Opens a device over a raw connection (as the SDK does) and returns the socket.
bool openRaw(QLocalSocket &s, const QString &socket, const QString &node)
{
    s.connectToServer(socket);
    if (!s.waitForConnected(5000))
        return false;
    s.write(frame('O', node.toUtf8()));
    s.flush();
    if (!s.waitForReadyRead(5000))
        return false;
    return s.read(5) == frame('K', QByteArray());
}

} // namespace

class TstKbSimServer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void socketClosingMidReport();
    void wrongReportLengthRefused_data();
    void wrongReportLengthRefused();
    void oversizedFrameClosesConnection();
    void hostGoneWithAnswersPending();
    void pacingOneAnswerPerFrame();
    void logHasEveryReportInHex();
    void controlRefusals();
    void defaultKeyboards();
    void listedInPlugOrder();
    void departedDevicesKeepTheirReports();
    void intoFirmwareIgnoredOrNoReturn();
    void formerModelNameFindsTheModel();

private:
    KbSimFixture *m_sim = nullptr;
};

void TstKbSimServer::init()
{
    m_sim = new KbSimFixture;
    QVERIFY2(m_sim->start({"--no-pacing"}), qPrintable(m_sim->lastError()));
}

void TstKbSimServer::cleanup()
{
    delete m_sim;
}

void TstKbSimServer::socketClosingMidReport()
{
    const QString node = m_sim->plug("VK87RGB");
    {
        QLocalSocket s;
        QVERIFY(openRaw(s, m_sim->socketPath(), node));
        QByteArray half = frame('R', QByteArray(64, 0)).left(30);
        s.write(half);
        s.flush();
        s.disconnectFromServer();
    }
    // The simulator lives on, has kept nothing half, and serves a new client.
    QTRY_VERIFY(m_sim->simulatorOutput().contains("closed mid-report"));
    QCOMPARE(m_sim->devices().size(), 1);
    QVERIFY(m_sim->received(node).isEmpty());
    QLocalSocket s2;
    QVERIFY(openRaw(s2, m_sim->socketPath(), node));
}

void TstKbSimServer::wrongReportLengthRefused_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("short") << 10;
    QTest::newRow("long") << 65;
}

void TstKbSimServer::wrongReportLengthRefused()
{
    QFETCH(int, length);
    const QString node = m_sim->plug("VK87RGB");
    QLocalSocket s;
    QVERIFY(openRaw(s, m_sim->socketPath(), node));
    QByteArray r(length, 0);
    r[1] = 0x14;
    s.write(frame('R', r));
    s.flush();
    QTRY_VERIFY(m_sim->simulatorOutput().contains("refused"));
    QVERIFY(m_sim->received(node).isEmpty());
    QVERIFY(m_sim->sent(node).isEmpty());
    // The connection still works for a proper report.
    QByteArray ok(64, 0);
    ok[1] = 0x14;
    s.write(frame('R', ok));
    s.flush();
    QTRY_COMPARE(m_sim->received(node).size(), 1);
    QTRY_COMPARE(m_sim->sent(node).size(), 1);
}

void TstKbSimServer::oversizedFrameClosesConnection()
{
    QLocalSocket s;
    s.connectToServer(m_sim->socketPath());
    QVERIFY(s.waitForConnected(5000));
    s.write(frame('C', QByteArray("{}"), 0x7fffffffu));
    s.flush();
    QVERIFY(s.state() == QLocalSocket::UnconnectedState || s.waitForDisconnected(5000));
    QVERIFY(m_sim->control({{"cmd", "list"}})["ok"].toBool());
}

void TstKbSimServer::hostGoneWithAnswersPending()
{
    // Answers still queued when the host closes the device must not outlive
    // their connection (the simulator once freed it under its own feet).
    QVERIFY(m_sim->setPacing(true));
    const QString node = m_sim->plug("VK87RGB");
    QVERIFY(m_sim->fault(node, {{"replyDelayMs", 100}}));
    {
        QLocalSocket s;
        QVERIFY(openRaw(s, m_sim->socketPath(), node));
        QByteArray q(64, 0);
        q[1] = 0x14;
        for (int i = 0; i < 20; ++i)
            s.write(frame('R', q));
        s.flush();
        QTRY_COMPARE(m_sim->received(node).size(), 20);
        s.abort();
    }
    // Let the queued answers fall due with nobody to take them.
    QTest::qWait(300);
    QVERIFY(m_sim->isRunning());
    QVERIFY(m_sim->control({{"cmd", "list"}})["ok"].toBool());
    QVERIFY(!m_sim->simulatorOutput().contains("AddressSanitizer"));
}

void TstKbSimServer::pacingOneAnswerPerFrame()
{
    // A burst of requests is answered in full, in order, never two answers
    // within one 1 ms frame (by the simulator's own send times).
    QVERIFY(m_sim->setPacing(true));
    const QString node = m_sim->plug("VK87RGB");
    QLocalSocket s;
    QVERIFY(openRaw(s, m_sim->socketPath(), node));
    for (int i = 0; i < 20; ++i) {
        QByteArray q(64, 0);
        q[1] = 0x17;
        q[4] = char(i);
        q[5] = 4;
        s.write(frame('R', q));
    }
    s.flush();
    QTRY_COMPARE(m_sim->sent(node).size(), 20);
    const QList<qint64> t = m_sim->sentTimesUs(node);
    QCOMPARE(t.size(), 20);
    for (int i = 1; i < t.size(); ++i)
        QVERIFY2(t[i] - t[i - 1] >= 1000, qPrintable(QString("answers %1 and %2 are %3 us apart").arg(i - 1).arg(i).arg(t[i] - t[i - 1])));
    QCOMPARE(m_sim->state(node)["keyTables"].toObject()["0"].toArray().size(), 19 * 14 + 1);

    // Without pacing nothing is held back, and nothing is lost either.
    QVERIFY(m_sim->setPacing(false));
    QVERIFY(m_sim->clearLog(node));
    QByteArray q(64, 0);
    q[1] = 0x14;
    for (int i = 0; i < 50; ++i)
        s.write(frame('R', q));
    s.flush();
    QTRY_COMPARE(m_sim->sent(node).size(), 50);
}

void TstKbSimServer::logHasEveryReportInHex()
{
    const QString node = m_sim->plug("VK87RGB");
    QLocalSocket s;
    QVERIFY(openRaw(s, m_sim->socketPath(), node));
    QByteArray q(64, 0);
    q[1] = 0x14;
    s.write(frame('R', q));
    s.flush();
    QTRY_COMPARE(m_sim->sent(node).size(), 1);
    QFile log(m_sim->logFile());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    QByteArray rx, tx;
    for (const QByteArray &l : lines) {
        if (l.contains(" RX "))
            rx = l;
        if (l.contains(" TX "))
            tx = l;
    }
    QVERIFY(rx.contains(QByteArray(" ") + node.toLatin1() + " RX 00 14 00"));
    QVERIFY(tx.contains(" TX 01 15 00 00 00 20 "));
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} ").match(QString::fromLatin1(rx)).hasMatch());
    QCOMPARE(rx.count(QLatin1Char(' ').toLatin1()), 4 + 63); // date, time, node, direction, then 64 bytes
}

void TstKbSimServer::controlRefusals()
{
    QVERIFY(!m_sim->control({{"cmd", "nonsense"}, {"node", "kbsim1"}})["ok"].toBool());
    QVERIFY(!m_sim->control({{"cmd", "state"}, {"node", "kbsim404"}})["ok"].toBool());
    QVERIFY(!m_sim->control({{"cmd", "received"}, {"node", "kbsim404"}})["ok"].toBool());
    QVERIFY(m_sim->plug("VK87RGB", {{"dongle", true}}).isEmpty()); // that model has no dongle
    QVERIFY(m_sim->plug("VK87RGB", {{"mode", 2}}).isEmpty());      // nor gamepad modes
    QVERIFY(m_sim->plug("VK75HE-RGB", {{"mode", 2}}).size() > 0);
    QLocalSocket s;
    s.connectToServer(m_sim->socketPath());
    QVERIFY(s.waitForConnected(5000));
    s.write(frame('C', "not json"));
    s.flush();
    QVERIFY(s.waitForReadyRead(5000));
    QVERIFY(s.readAll().contains("not a JSON object"));
}

void TstKbSimServer::defaultKeyboards()
{
    QVERIFY(m_sim->restart({"--no-pacing", "--default-keyboards", "--plug", "VK61EMB-RGB"}));
    QStringList likes;
    for (const QJsonValue &v : m_sim->devices())
        likes << v.toObject()["like"].toString() + (v.toObject()["dongle"].toBool() ? ":dongle" : "");
    likes.sort();
    QCOMPARE(likes, (QStringList{"VK61EMB-RGB", "VK68W-RGB:dongle", "VK75HE-RGB", "VK87RGB"}));
}

void TstKbSimServer::listedInPlugOrder()
{
    QStringList plugged;
    for (int i = 0; i < 11; ++i)
        plugged << m_sim->plug(i % 2 ? "VK87RGB" : "VK61JL-RGB");
    QVERIFY(m_sim->unplug(plugged.takeAt(3)));
    QStringList listed;
    for (const QJsonValue &v : m_sim->devices())
        listed << v.toObject()["node"].toString();
    QCOMPARE(listed, plugged); // kbsim10 and kbsim11 after kbsim9
}

namespace {

QByteArray report(int command, int sub = 0)
{
    QByteArray r(64, 0);
    r[0] = 0x01;
    r[1] = char(command);
    r[2] = char(sub);
    return r;
}

bool listed(KbSimFixture *sim, const QString &node)
{
    for (const QJsonValue &v : sim->devices())
        if (v.toObject()["node"].toString() == node)
            return true;
    return false;
}

} // namespace

void TstKbSimServer::departedDevicesKeepTheirReports()
{
    // Unplugged, and restarted under a new node (gamepad mode): what each got stays readable.
    const QString rgb = m_sim->plug("VK87RGB");
    const QString he = m_sim->plug("VK75HE-RGB");
    QLocalSocket a, b;
    QVERIFY(openRaw(a, m_sim->socketPath(), rgb));
    QVERIFY(openRaw(b, m_sim->socketPath(), he));
    a.write(frame('R', report(0x14)));
    a.flush();
    QByteArray mode = report(0x13, 3);
    mode[6] = 1;
    b.write(frame('R', mode));
    b.flush();
    QTRY_COMPARE(m_sim->sent(rgb).size(), 1);
    QTRY_VERIFY(!listed(m_sim, he)); // gone 200 ms after the report
    QVERIFY(m_sim->unplug(rgb));
    QCOMPARE(m_sim->received(rgb), QList<QByteArray>{report(0x14)});
    QCOMPARE(m_sim->sent(rgb).size(), 1);
    QCOMPARE(m_sim->receivedWithCommand(he, 0x13, 3), QList<QByteArray>{mode});
    QJsonObject answer = m_sim->control({{"cmd", "received"}, {"node", he}});
    QVERIFY(answer["ok"].toBool() && answer["gone"].toBool());
    // Only the reports: the state and the knobs of a device that left are refused.
    QVERIFY(!m_sim->control({{"cmd", "state"}, {"node", rgb}})["ok"].toBool());
    QVERIFY(!m_sim->fault(rgb, {{"silent", true}}));
    QVERIFY(m_sim->clearLog(rgb));
    QVERIFY(m_sim->received(rgb).isEmpty());
    answer = m_sim->control({{"cmd", "received"}, {"node", "kbsim999"}});
    QVERIFY(!answer["ok"].toBool());
}

void TstKbSimServer::intoFirmwareIgnoredOrNoReturn()
{
    // A keyboard that takes no notice of 0x0A stays where it is.
    const QString stays = m_sim->plug("VK61SRV-RGB");
    QVERIFY(m_sim->fault(stays, {{"ignoreIntoFirmware", true}}));
    QLocalSocket s;
    QVERIFY(openRaw(s, m_sim->socketPath(), stays));
    s.write(frame('R', report(0x0A)));
    s.flush();
    QTRY_COMPARE(m_sim->receivedWithCommand(stays, 0x0A).size(), 1);
    QTest::qWait(600); // three times the restart delay
    QVERIFY(listed(m_sim, stays));
    QCOMPARE(m_sim->devices().size(), 1);
    QVERIFY(!m_sim->state(stays)["intoFirmware"].toBool());
    s.abort();
    QVERIFY(m_sim->unplug(stays));

    // Its bootloader, once it loses the bus, never comes back.
    const QString kb = m_sim->plug("VK61SRV-RGB");
    QVERIFY(m_sim->fault(kb, {{"restartDelayMs", -1}}));
    QLocalSocket k;
    QVERIFY(openRaw(k, m_sim->socketPath(), kb));
    k.write(frame('R', report(0x0A)));
    k.flush();
    auto bootNode = [this] {
        for (const QJsonValue &v : m_sim->devices())
            if (v.toObject()["bootloader"].toBool())
                return v.toObject()["node"].toString();
        return QString();
    };
    QTRY_VERIFY(!bootNode().isEmpty());
    const QString boot = bootNode();
    QVERIFY(m_sim->fault(boot, {{"disconnectAfter", 1}}));
    QLocalSocket bl;
    QVERIFY(openRaw(bl, m_sim->socketPath(), boot));
    bl.write(frame('R', report(0xB4)));
    bl.flush();
    QTRY_VERIFY(!listed(m_sim, boot));
    QTest::qWait(1500); // a bootloader that loses its bus is back after 1 s
    QVERIFY(m_sim->devices().isEmpty());
}

// A model renamed in the table: a keyboard kept under its former name is
// still the same keyboard (serial number), and plugging by that name plays
// the model under its current one.
void TstKbSimServer::formerModelNameFindsTheModel()
{
    const QString serial = QStringLiteral("0123456789abcdef0123456789ABCDEF");
    QVERIFY(m_sim->unplug(m_sim->plug("VK61JL-RGB", {{"serial", serial}})));
    QFile file(m_sim->stateDir() + "/devices.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QVERIFY(saved.contains("VK61JL-RGB#0"));
    // As a simulator that still played the model under its former name kept it.
    saved.insert("VK61JL#0", saved.take("VK61JL-RGB#0"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(saved).toJson());
    file.close();
    QVERIFY(m_sim->restart({"--no-pacing"}));

    const QString node = m_sim->plug("VK61JL-RGB");
    QVERIFY(!node.isEmpty());
    QCOMPARE(m_sim->state(node)["serial"].toString(), serial);
    const QString byFormerName = m_sim->plug("VK61JL");
    QVERIFY(!byFormerName.isEmpty());
    for (const QJsonValue &v : m_sim->devices())
        QCOMPARE(v.toObject()["like"].toString(), QStringLiteral("VK61JL-RGB"));
    QVERIFY(m_sim->plug("VK00NONE").isEmpty());
}

QTEST_GUILESS_MAIN(TstKbSimServer)
#include "tst_kbsimserver.moc"
