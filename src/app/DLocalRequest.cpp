#include "DLocalRequest.h"

#include <QLocalSocket>

#include <utility>

namespace {
// How long an answer may take to leave once the request has ended.
constexpr int kLingerMs = 1000;
} // namespace

void DLocalRequest::serve(QLocalSocket *socket, int deadlineMs, int maxBytes, Judge judge, Handler handler)
{
    if (socket)
        new DLocalRequest(socket, deadlineMs, maxBytes, std::move(judge), std::move(handler));
}

DLocalRequest::DLocalRequest(QLocalSocket *socket, int deadlineMs, int maxBytes, Judge judge, Handler handler)
    : QObject(socket), m_socket(socket), m_maxBytes(maxBytes), m_judge(std::move(judge)),
      m_handler(std::move(handler))
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(false); });
    connect(socket, &QLocalSocket::readyRead, this, &DLocalRequest::take);
    connect(socket, &QLocalSocket::disconnected, this, &DLocalRequest::take);
    m_deadline.start(deadlineMs);
    // Bytes that came with the connection, or a peer already gone, are seen
    // on the next turn of the event loop.
    QTimer::singleShot(0, this, &DLocalRequest::take);
}

void DLocalRequest::take()
{
    if (m_finished)
        return;
    // One byte more than allowed tells a peer that sends too much.
    const qint64 room = qint64(m_maxBytes) - m_received.size() + 1;
    if (room > 0 && m_socket->bytesAvailable() > 0)
        m_received += m_socket->read(room);
    if (m_received.size() > m_maxBytes) {
        finish(false);
        return;
    }
    const Verdict verdict = m_judge ? m_judge(m_received) : Verdict::Whole;
    if (verdict == Verdict::Whole)
        finish(true);
    else if (verdict == Verdict::Refuse || m_socket->state() == QLocalSocket::UnconnectedState)
        finish(false);
}

void DLocalRequest::finish(bool whole)
{
    if (m_finished)
        return;
    m_finished = true;
    m_deadline.stop();
    disconnect(m_socket, nullptr, this, nullptr);
    if (m_handler)
        m_handler(m_socket, m_received, whole);

    // What the handler wrote leaves before the connection closes; a peer that
    // does not take it keeps the socket no longer than the linger time.
    QLocalSocket *socket = m_socket;
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromServer();
    if (socket->state() == QLocalSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    QTimer::singleShot(kLingerMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}
