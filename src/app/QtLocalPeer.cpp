/*
 * Decides whether this process is the first with an identifier and carries text from later
 * instances to it: the first holds the lock file and listens on a local socket named from the
 * identifier and user id; a later one connects, sends a length-prefixed UTF-8 message and waits
 * for "ack". Each whole incoming message is acknowledged, then emitted as messageReceived.
 */
#include "QtLocalPeer.h"

#include "DLocalRequest.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QtEndian>

#include <unistd.h>

namespace {
const char kAck[] = "ack";
// A message is a command-line argument, never megabytes.
constexpr int kMaxMessageBytes = 1024 * 1024;
constexpr int kRequestDeadlineMs = 3000;

// A message is its length (32 bits, big-endian, as QDataStream writes it) and
// that many bytes of UTF-8.
DLocalRequest::Verdict judgeMessage(const QByteArray &received)
{
    if (received.size() < int(sizeof(quint32)))
        return DLocalRequest::Verdict::More;
    const quint32 length = qFromBigEndian<quint32>(received.constData());
    if (length > quint32(kMaxMessageBytes))
        return DLocalRequest::Verdict::Refuse;
    // With at least 4 bytes the unsigned subtraction cannot wrap. A prefix announcing 5 with 7
    // bytes received leaves 3 < 5, so More; at 9 bytes, Whole.
    if (quint32(received.size()) - sizeof(quint32) < length)
        return DLocalRequest::Verdict::More;
    return DLocalRequest::Verdict::Whole;
}
} // namespace

QString QtLocalPeer::socketNameFor(const QString &appId)
{
    QString id = appId;
    QString prefix = id;
    // Example with an empty appId and program "/opt/bin/my-app2": the prefix keeps letters only,
    // at most six, giving "myapp", then come the 16-bit checksum of the whole path and the user
    // id, both in hex, so uid 1000 ends the name in "-3e8".
    if (id.isEmpty()) {
        id = QCoreApplication::applicationFilePath().toLower();
        prefix = id.section(QLatin1Char('/'), -1);
    }
    prefix.remove(QRegularExpression(QStringLiteral("[^a-zA-Z]")));
    prefix.truncate(6);
    const QByteArray idc = id.toUtf8();
    const quint16 idNum = qChecksum(idc.constData(), uint(idc.size()));
    // The session of a desktop user on Linux is the user id.
    return QStringLiteral("qtsingleapp-") + prefix + QLatin1Char('-') + QString::number(idNum, 16) +
           QLatin1Char('-') + QString::number(qulonglong(::getuid()), 16);
}

QtLocalPeer::QtLocalPeer(QObject *parent, const QString &appId)
    : QObject(parent), m_id(appId)
{
    if (m_id.isEmpty())
        m_id = QCoreApplication::applicationFilePath().toLower();
    m_socketName = socketNameFor(appId);
    m_server = new QLocalServer(this);
    m_lockFile.setFileName(lockFilePath());
    // Opening read-write creates the file if needed; the lock is taken only by isClient().
    m_lockFile.open(QIODevice::ReadWrite);
}

QtLocalPeer::~QtLocalPeer() = default;

QString QtLocalPeer::lockFilePath() const
{
    return QDir(QDir::tempPath()).absolutePath() + QLatin1Char('/') + m_socketName + QStringLiteral("-lockfile");
}

void QtLocalPeer::removeLockFile()
{
    m_lockFile.unlock();
    m_lockFile.close();
    QFile::remove(lockFilePath());
}

bool QtLocalPeer::isClient()
{
    // A lock this object already holds means it is the first instance, so repeated calls stay
    // false and do not listen twice.
    if (m_lockFile.isLocked())
        return false;
    // Non-blocking: a lock held by another process fails at once and makes this process a client.
    if (!m_lockFile.lock(QtLockedFile::WriteLock, false))
        return true;

    bool ok = m_server->listen(m_socketName);
    if (!ok && m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // We hold the lock, so the name is a leftover of a crashed instance.
        QLocalServer::removeServer(m_socketName);
        ok = m_server->listen(m_socketName);
    }
    if (!ok)
        qWarning("QtSingleCoreApplication: listen on local socket failed, %s",
                 qPrintable(m_server->errorString()));
    connect(m_server, &QLocalServer::newConnection, this, &QtLocalPeer::receiveConnection,
            Qt::UniqueConnection);
    return false;
}

bool QtLocalPeer::sendMessage(const QString &message, int timeout)
{
    // Called on the first instance, isClient() takes the lock itself and returns false, so nothing
    // is sent.
    if (!isClient())
        return false;

    QLocalSocket socket;
    bool connOk = false;
    // Two tries with half the timeout each and 250 ms between; a 5000 ms timeout may wait about
    // 5.25 s to connect.
    for (int i = 0; i < 2; ++i) {
        socket.connectToServer(m_socketName);
        connOk = socket.waitForConnected(timeout / 2);
        if (connOk || i)
            break;
        ::usleep(250 * 1000); // the other instance may still be starting
    }
    if (!connOk)
        return false;

    const QByteArray uMsg = message.toUtf8();
    QDataStream ds(&socket);
    ds.writeBytes(uMsg.constData(), uint(uMsg.size()));
    bool res = socket.waitForBytesWritten(timeout);
    if (res) {
        res &= socket.waitForReadyRead(timeout);
        if (res)
            res &= (socket.read(qstrlen(kAck)) == kAck);
    }
    return res;
}

void QtLocalPeer::receiveConnection()
{
    // Read by the event loop: a peer that connects and sends nothing, or less
    // than it announced, holds nothing up and is dropped at the deadline.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        DLocalRequest::serve(socket, kRequestDeadlineMs, int(sizeof(quint32)) + kMaxMessageBytes, judgeMessage,
                             [this](QLocalSocket *s, const QByteArray &received, bool whole) {
                                 if (!whole)
                                     return;
                                 const quint32 length = qFromBigEndian<quint32>(received.constData());
                                 // The ack is queued before the signal; the message is the bytes
                                 // after the 4-byte prefix, exactly the announced length.
                                 s->write(kAck, qint64(qstrlen(kAck)));
                                 emit messageReceived(
                                     QString::fromUtf8(received.mid(int(sizeof(quint32)), int(length))));
                             });
    }
}
