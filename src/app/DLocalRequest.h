#pragma once
// One short request on an accepted local connection, read by the event loop:
// what the peer sends is collected until it is whole, the peer goes, too much
// arrives or the deadline passes. The GUI thread never waits on the socket,
// so a peer that connects and sends nothing costs nothing but its descriptor,
// and only until the deadline.
#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <functional>

class QLocalSocket;

class DLocalRequest : public QObject
{
    Q_OBJECT

public:
    enum class Verdict { More, Whole, Refuse };
    // Judges what has arrived so far.
    using Judge = std::function<Verdict(const QByteArray &received)>;
    // Called once: whole is true when the judge said so. The handler may write
    // an answer on the socket; it is sent before the connection closes.
    using Handler = std::function<void(QLocalSocket *socket, const QByteArray &received, bool whole)>;

    // Takes the socket over (it is deleted once the request ends) and returns
    // at once; the handler runs later from the event loop.
    static void serve(QLocalSocket *socket, int deadlineMs, int maxBytes, Judge judge, Handler handler);

private:
    DLocalRequest(QLocalSocket *socket, int deadlineMs, int maxBytes, Judge judge, Handler handler);
    void take();
    void finish(bool whole);

    QLocalSocket *m_socket;
    QTimer m_deadline;
    int m_maxBytes;
    Judge m_judge;
    Handler m_handler;
    QByteArray m_received;
    bool m_finished = false;
};
