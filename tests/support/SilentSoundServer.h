/*
 * A listener thread on a Unix socket in a temporary folder, woken through a pipe. start() creates
 * the pipe, binds the socket, saves and replaces PULSE_SERVER, then launches run(). stop() writes
 * a byte to the pipe, joins the thread, restores PULSE_SERVER and closes the descriptors. The
 * counters are atomic because run() updates them on its own thread while the test reads them.
 */
#pragma once
// SilentSoundServer: a socket where a sound server would listen, that takes
// every connection and never says a word (a hung server, as its clients meet
// it). Points PULSE_SERVER at itself while it lives. Counts the connections
// it took and those the client has not closed. Header-only: benchmarks use it
// too.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

class SilentSoundServer
{
public:
    SilentSoundServer() = default;
    SilentSoundServer(const SilentSoundServer &) = delete;
    SilentSoundServer &operator=(const SilentSoundServer &) = delete;
    ~SilentSoundServer() { stop(); }

    bool start()
    {
        if (!m_dir.isValid() || pipe2(m_wake, O_CLOEXEC) < 0)
            return false;
        const QByteArray path = QFile::encodeName(m_dir.path() + QStringLiteral("/silent.sock"));
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // sun_path must also hold a terminating zero; addr is zero-initialised, so the copy leaves
        // one.
        if (size_t(path.size()) >= sizeof addr.sun_path)
            return false;
        std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        m_listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr *>(&addr), sizeof addr) < 0
            || listen(m_listener, 64) < 0)
            return false;
        // Saved only once the socket listens, so a failed start leaves the environment untouched.
        m_oldServer = qgetenv("PULSE_SERVER");
        m_hadServer = qEnvironmentVariableIsSet("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:" + path);
        m_thread = std::thread([this] { run(); });
        return true;
    }

    void stop()
    {
        // Joinable only after a fully successful start; otherwise only descriptors are closed and
        // the environment, never changed, is left as it is.
        if (m_thread.joinable()) {
            const char bye = 0;
            (void)!write(m_wake[1], &bye, 1);
            m_thread.join();
            if (m_hadServer)
                qputenv("PULSE_SERVER", m_oldServer);
            else
                qunsetenv("PULSE_SERVER");
        }
        // Closed after the join, so run() never polls a closed descriptor.
        for (int *fd : {&m_listener, &m_wake[0], &m_wake[1]})
            if (*fd >= 0) {
                close(*fd);
                *fd = -1;
            }
    }

    int connections() const { return m_taken; }
    int openConnections() const { return m_open; }

private:
    // Takes connections and reads what the clients say, until told to stop.
    void run()
    {
        // Index 0 is the wake pipe and index 1 the listener; clients start at index 2.
        std::vector<pollfd> fds{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
        char sink[4096];
        while (poll(fds.data(), fds.size(), -1) >= 0 && !(fds[0].revents & POLLIN)) {
            if (fds[1].revents & POLLIN) {
                const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (client >= 0) {
                    fds.push_back({client, POLLIN, 0});
                    ++m_taken;
                    ++m_open;
                }
            }
            for (size_t i = 2; i < fds.size();) {
                // Any event (data, hangup, error) leads to a read whose bytes are discarded; 0
                // (client closed) or an error closes the client. The index is not advanced after
                // an erase.
                if (fds[i].revents && read(fds[i].fd, sink, sizeof sink) <= 0) {
                    close(fds[i].fd);
                    fds.erase(fds.begin() + long(i));
                    --m_open;
                } else {
                    ++i;
                }
            }
        }
        // Clients still open at stop are closed without lowering m_open, so openConnections()
        // still counts them afterwards.
        for (size_t i = 2; i < fds.size(); ++i)
            close(fds[i].fd);
    }

    QTemporaryDir m_dir;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<int> m_taken{0};
    std::atomic<int> m_open{0};
    QByteArray m_oldServer;
    bool m_hadServer = false;
};
