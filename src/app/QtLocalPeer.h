#pragma once
// The single-application peer: a lock file says whether an instance with the
// identifier runs, and a local server carries messages to it.
#include <QObject>
#include <QString>

#include "QtLockedFile.h"

class QLocalServer;

class QtLocalPeer : public QObject
{
    Q_OBJECT

public:
    explicit QtLocalPeer(QObject *parent = nullptr, const QString &appId = QString());
    ~QtLocalPeer() override;

    // True when another process holds the lock; otherwise takes the lock and
    // starts listening, so that later instances find this one.
    bool isClient();
    bool sendMessage(const QString &message, int timeout);
    QString applicationId() const { return m_id; }
    QString socketName() const { return m_socketName; }
    QString lockFilePath() const;
    // Closes and deletes the lock file.
    void removeLockFile();

    static QString socketNameFor(const QString &appId);

signals:
    void messageReceived(const QString &message);

private slots:
    void receiveConnection();

private:
    QString m_id;
    QString m_socketName;
    QLocalServer *m_server = nullptr;
    QtLockedFile m_lockFile;
};
