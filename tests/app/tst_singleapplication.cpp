// The single-application base: no peer with the argument-vector constructor,
// the peer's socket and lock-file names, recreating the peer, messages and
// window activation.
#include "QtLocalPeer.h"
#include "QtSingleApplication.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <vector>

class tst_SingleApplication : public QObject
{
    Q_OBJECT

    QtSingleApplication *app() { return static_cast<QtSingleApplication *>(QCoreApplication::instance()); }
    // Connects to a peer's socket and sends a message the way a peer does.
    static bool sendTo(QLocalSocket &s, const QString &socketName, const QByteArray &msg)
    {
        s.connectToServer(socketName);
        if (!s.waitForConnected(2000))
            return false;
        QDataStream ds(&s);
        ds.writeBytes(msg.constData(), uint(msg.size()));
        return s.flush();
    }
    static QStringList lockFiles()
    {
        return QDir(QDir::tempPath()).entryList({QStringLiteral("qtsingleapp-*-lockfile")}, QDir::Files);
    }

private slots:
    // Runs first: the application was built without a peer.
    void noPeer()
    {
        QVERIFY(!app()->peer());
        QVERIFY(!app()->peerReportsRunning());
        QVERIFY(app()->peerIdentifier().isEmpty());
        QVERIFY(!app()->sendMessage(QStringLiteral("x")));
        QWidget w;
        app()->registerActivationWindow(&w, true);
        QCOMPARE(app()->storedActivationWindow(), &w);
        QVERIFY(lockFiles().isEmpty());
        app()->registerActivationWindow(nullptr, false);
    }

    void socketName()
    {
        const QString name = QtLocalPeer::socketNameFor(QStringLiteral("TAVEROV2.0_1.2.0.1"));
        const QByteArray id("TAVEROV2.0_1.2.0.1");
        const QString sum = QString::number(qChecksum(id.constData(), uint(id.size())), 16);
        QVERIFY2(name.startsWith(QStringLiteral("qtsingleapp-TAVERO-") + sum + QLatin1Char('-')), qPrintable(name));
        QVERIFY(QtLocalPeer::socketNameFor(QStringLiteral("ab1c")).startsWith(QStringLiteral("qtsingleapp-abc-")));
    }

    void recreatePeerKeepsOneLockFile()
    {
        app()->recreatePeer(QStringLiteral("TAVEROV2.0_1.2.0.1"));
        QCOMPARE(app()->peerIdentifier(), QStringLiteral("TAVEROV2.0_1.2.0.1"));
        QCOMPARE(lockFiles().size(), 1);
        QVERIFY(lockFiles().first().endsWith(QStringLiteral("-lockfile")));
        // The old peer is destroyed (a new one may well get its address):
        // the new one is a live peer that holds the lock again.
        QPointer<QtLocalPeer> first = app()->peer();
        QSignalSpy firstGone(first.data(), &QObject::destroyed);
        app()->recreatePeer(QStringLiteral("TAVEROV2.0_1.2.0.1"));
        QCOMPARE(firstGone.count(), 1);
        QVERIFY(first.isNull());
        QVERIFY(app()->peer());
        QCOMPARE(app()->peerIdentifier(), QStringLiteral("TAVEROV2.0_1.2.0.1"));
        QVERIFY(!app()->peerReportsRunning()); // takes the lock, so it is not a client
        QCOMPARE(lockFiles().size(), 1);
        app()->removePeerLockFile();
        QVERIFY(lockFiles().isEmpty());
    }

    void recreateClearsActivationWindow()
    {
        QWidget w;
        app()->registerActivationWindow(&w);
        app()->recreatePeer(QStringLiteral("other-id"));
        QVERIFY(!app()->storedActivationWindow());
        app()->removePeerLockFile();
    }

    void messageActivatesWindow()
    {
        app()->recreatePeer(QStringLiteral("msg-id"));
        QVERIFY(!app()->peerReportsRunning()); // takes the lock and listens
        QWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setWindowState(Qt::WindowMinimized);
        app()->registerActivationWindow(&w, true);
        QSignalSpy received(app(), &QtSingleApplication::messageReceived);

        // A second peer in this process plays the other instance; the lock is
        // per process, so it asks the listening server directly.
        QtLocalPeer other(nullptr, QStringLiteral("msg-id"));
        QLocalSocket s;
        QVERIFY(sendTo(s, other.socketName(), "hello"));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("hello"));
        QTRY_COMPARE(s.bytesAvailable() > 0 || s.waitForReadyRead(100), true);
        QCOMPARE(s.readAll(), QByteArray("ack"));
        QVERIFY(!(w.windowState() & Qt::WindowMinimized));
        app()->removePeerLockFile();
    }

    // The peer reads its connections on the event loop: silent ones, one that
    // announces more than it sends and one that announces megabytes hold
    // nothing up; a whole message is still answered and delivered, and every
    // bad connection is closed without an answer.
    void peerServesWithoutWaiting()
    {
        app()->recreatePeer(QStringLiteral("busy-id"));
        QVERIFY(!app()->peerReportsRunning()); // takes the lock and listens
        QSignalSpy received(app(), &QtSingleApplication::messageReceived);
        const QString name = QtLocalPeer::socketNameFor(QStringLiteral("busy-id"));

        std::vector<std::unique_ptr<QLocalSocket>> bad;
        auto connectOne = [&](const QByteArray &send) {
            bad.push_back(std::make_unique<QLocalSocket>());
            bad.back()->connectToServer(name);
            if (!bad.back()->waitForConnected(2000))
                return false;
            bad.back()->write(send);
            return bad.back()->flush() || send.isEmpty();
        };
        for (int i = 0; i < 8; ++i)
            QVERIFY(connectOne(QByteArray()));
        QVERIFY(connectOne(QByteArray::fromHex("00000010") + "short"));   // 16 announced, 5 sent
        QVERIFY(connectOne(QByteArray::fromHex("00200000") + "big"));     // 2 MiB announced

        int turns = 0;
        QTimer tick;
        // Turns made while the first silent client is still connected.
        connect(&tick, &QTimer::timeout, [&] {
            if (bad.front()->state() == QLocalSocket::ConnectedState)
                ++turns;
        });
        tick.start(0);
        QLocalSocket good;
        QVERIFY(sendTo(good, name, "hello"));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("hello"));
        QTRY_VERIFY(good.bytesAvailable() >= 3 || good.state() == QLocalSocket::UnconnectedState);
        QCOMPARE(good.readAll(), QByteArray("ack"));
        // The oversized announcement is refused at once; the others at their deadline.
        QTRY_COMPARE(bad.back()->state(), QLocalSocket::UnconnectedState);
        for (auto &c : bad)
            QTRY_COMPARE_WITH_TIMEOUT(c->state(), QLocalSocket::UnconnectedState, 20000);
        QVERIFY2(turns >= 100, qPrintable(QStringLiteral("the event loop turned only %1 times while silent "
                                                         "clients were connected").arg(turns)));
        for (auto &c : bad)
            QCOMPARE(c->readAll(), QByteArray());
        QCOMPARE(received.count(), 1);
        app()->removePeerLockFile();
    }

    void activateWindowRestoresMinimised()
    {
        QWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setWindowState(Qt::WindowMinimized);
        app()->registerActivationWindow(&w, false);
        app()->activateWindow();
        QVERIFY(!(w.windowState() & Qt::WindowMinimized));
        app()->registerActivationWindow(nullptr, false);
    }
};

int main(int argc, char **argv)
{
    QtSingleApplication app(argc, argv, true);
    tst_SingleApplication tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_singleapplication.moc"
