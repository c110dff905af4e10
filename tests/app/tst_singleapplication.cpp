// The single-application base: no peer with the argument-vector constructor,
// the peer's socket and lock-file names, recreating the peer, messages and
// window activation.
#include "QtLocalPeer.h"
#include "QtSingleApplication.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>
#include <QWidget>
#include <QtTest>

class tst_SingleApplication : public QObject
{
    Q_OBJECT

    QtSingleApplication *app() { return static_cast<QtSingleApplication *>(QCoreApplication::instance()); }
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
        s.connectToServer(other.socketName());
        QVERIFY(s.waitForConnected(2000));
        QDataStream ds(&s);
        const QByteArray msg("hello");
        ds.writeBytes(msg.constData(), uint(msg.size()));
        s.flush();
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("hello"));
        QTRY_COMPARE(s.bytesAvailable() > 0 || s.waitForReadyRead(100), true);
        QCOMPARE(s.readAll(), QByteArray("ack"));
        QVERIFY(!(w.windowState() & Qt::WindowMinimized));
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
