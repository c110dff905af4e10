#include "QtLocalPeer.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>

#include <unistd.h>

namespace {
const char kAck[] = "ack";
}

QString QtLocalPeer::socketNameFor(const QString &appId)
{
    QString id = appId;
    QString prefix = id;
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
    if (m_lockFile.isLocked())
        return false;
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
    if (!isClient())
        return false;

    QLocalSocket socket;
    bool connOk = false;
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
    QLocalSocket *socket = m_server->nextPendingConnection();
    if (!socket)
        return;

    // Bounded reads: a peer that sends less than it announced is dropped.
    while (socket->bytesAvailable() < qint64(sizeof(quint32))) {
        if (!socket->waitForReadyRead(1000))
            break;
    }
    QDataStream ds(socket);
    QByteArray uMsg;
    quint32 remaining = 0;
    ds >> remaining;
    if (remaining > 1024 * 1024) { // a message is a command-line argument, never megabytes
        delete socket;
        return;
    }
    uMsg.resize(int(remaining));
    int got = 0;
    char *uMsgBuf = uMsg.data();
    do {
        got = int(ds.readRawData(uMsgBuf, int(remaining)));
        if (got < 0)
            break;
        remaining -= quint32(got);
        uMsgBuf += got;
    } while (remaining && got >= 0 && socket->waitForReadyRead(2000));
    if (got < 0 || remaining) {
        delete socket;
        return;
    }
    const QString message = QString::fromUtf8(uMsg);
    socket->write(kAck, qstrlen(kAck));
    socket->waitForBytesWritten(1000);
    socket->waitForDisconnected(1000);
    delete socket;
    emit messageReceived(message);
}
