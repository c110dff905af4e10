/*
 * Forwards the peer's single-instance answers and messages through the application, and can bring
 * a stored window to the front when a message arrives; recreatePeer() replaces the peer, and every
 * peer call returns false or empty while there is none.
 */
#include "QtSingleApplication.h"

#include "QtLocalPeer.h"

#include <QWidget>

QtSingleApplication::QtSingleApplication(int &argc, char **argv, bool GUIenabled)
    : QApplication(argc, argv, GUIenabled)
{
}

QtSingleApplication::QtSingleApplication(const QString &id, int &argc, char **argv)
    : QApplication(argc, argv)
{
    recreatePeer(id);
}

QtSingleApplication::~QtSingleApplication() = default;

void QtSingleApplication::recreatePeer(const QString &appId)
{
    // The old peer's lock is released and its file removed before the replacement is made;
    // deleting the peer also drops its activation connection, so the window must be registered
    // again.
    m_activationWindow = nullptr;
    if (m_peer) {
        m_peer->removeLockFile();
        delete m_peer;
        m_peer = nullptr;
    }
    m_peer = new QtLocalPeer(this, appId);
    connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::messageReceived);
}

bool QtSingleApplication::peerReportsRunning()
{
    return m_peer ? m_peer->isClient() : false;
}

QString QtSingleApplication::peerIdentifier() const
{
    return m_peer ? m_peer->applicationId() : QString();
}

bool QtSingleApplication::sendMessage(const QString &message, int timeout)
{
    return m_peer ? m_peer->sendMessage(message, timeout) : false;
}

void QtSingleApplication::registerActivationWindow(QWidget *aw, bool activateOnMessage)
{
    m_activationWindow = aw;
    // The window is stored even without a peer, but no connection is made; UniqueConnection keeps
    // repeat calls from activating twice per message.
    if (!m_peer)
        return;
    if (activateOnMessage)
        connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::activateWindow,
                Qt::UniqueConnection);
    else
        disconnect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::activateWindow);
}

QWidget *QtSingleApplication::storedActivationWindow() const { return m_activationWindow; }

void QtSingleApplication::removePeerLockFile()
{
    if (m_peer)
        m_peer->removeLockFile();
}

void QtSingleApplication::activateWindow()
{
    if (!m_activationWindow)
        return;
    m_activationWindow->setWindowState(m_activationWindow->windowState() & ~Qt::WindowMinimized);
    m_activationWindow->raise();
    m_activationWindow->activateWindow();
    m_activationWindow->setFocus();
}
