#pragma once
// QApplication with a lazily created, replaceable single-application peer and
// an activation window brought to the front when a message arrives.
#include <QApplication>

class QtLocalPeer;
class QWidget;

class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    // No peer and no lock file until recreatePeer().
    QtSingleApplication(int &argc, char **argv, bool GUIenabled = true);
    // Creates the peer for the identifier at once.
    QtSingleApplication(const QString &id, int &argc, char **argv);
    ~QtSingleApplication() override;

    void recreatePeer(const QString &appId);
    bool peerReportsRunning();
    QString peerIdentifier() const;
    void registerActivationWindow(QWidget *aw, bool activateOnMessage = true);
    QWidget *storedActivationWindow() const;
    void removePeerLockFile();
    QtLocalPeer *peer() const { return m_peer; }

public slots:
    bool sendMessage(const QString &message, int timeout = 5000);
    void activateWindow();

signals:
    void messageReceived(const QString &message);

private:
    QtLocalPeer *m_peer = nullptr;
    QWidget *m_activationWindow = nullptr;
};
