/*
 * Holds the report buffering and waiting that all device backends share. The backend's fill()
 * moves whole reports from inputFd() into m_reports under m_readLock, and read() hands them out in
 * arrival order. waitReadable() also polls the wake and close eventfds, so wake() or markClosed()
 * called from another thread ends a wait. initWake() creates both eventfds, and once the device is
 * marked closed or gone, read and waitReadable return -1.
 */
#include "VelkanDevice.h"

#include "common/VelkanLog.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace velkan {
namespace hid {

Device::Device(const std::string &path)
    : m_path(path)
{
}

// Runs only when the last shared owner lets go, so a read still running on another thread keeps
// the descriptors open.
Device::~Device()
{
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    if (m_closeFd >= 0)
        ::close(m_closeFd);
}

bool Device::initWake()
{
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_closeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return m_wakeFd >= 0 && m_closeFd >= 0;
}

// Adds 1 to the eventfd counter; a failed write is ignored.
void Device::wake()
{
    if (m_wakeFd >= 0) {
        const uint64_t one = 1;
        ssize_t r = ::write(m_wakeFd, &one, sizeof one);
        (void)r;
    }
}

// The flag is set before signalling, so the loop that wakes sees it at its top. The close eventfd
// is never read, so it stays readable and every later poll returns at once.
void Device::markClosed()
{
    m_closed = true;
    if (m_closeFd >= 0) {
        const uint64_t one = 1;
        ssize_t r = ::write(m_closeFd, &one, sizeof one);
        (void)r;
    }
}

// exchange makes only the first caller log.
void Device::markGone(const char *why)
{
    if (!m_gone.exchange(true))
        log::error("device %s is gone (%s)", m_path.c_str(), why);
}

int Device::read(uint8_t *buf, bool block)
{
    std::lock_guard<std::mutex> lk(m_readLock);
    for (;;) {
        if (m_closed || m_gone)
            return -1;
        // fill() runs only when the queue is empty, so buffered reports come out before newer
        // ones.
        if (m_reports.empty() && fill() < 0)
            return -1;
        if (!m_reports.empty()) {
            std::copy(m_reports.front().begin(), m_reports.front().end(), buf);
            m_reports.pop_front();
            return 64;
        }
        if (!block)
            return 0;
        // markClosed wakes this poll through m_closeFd, and the check at the top then returns -1.
        // EINTR just retries.
        pollfd fds[2] = {{inputFd(), POLLIN, 0}, {m_closeFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return -1;
    }
}

int Device::waitReadable(int timeoutMs)
{
    std::lock_guard<std::mutex> lk(m_readLock);
    using clock = std::chrono::steady_clock;
    // A negative timeout gives no deadline; the poll below then waits with -1.
    const auto deadline = clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        if (m_closed || m_gone)
            return -1;
        uint64_t n = 0;
        // One read empties the whole counter, so several wake() calls since the last wait produce
        // a single return of 1.
        if (::read(m_wakeFd, &n, sizeof n) == sizeof n && n > 0)
            return 1;
        if (hasBuffered())
            return 1;
        int wait = -1;
        if (timeoutMs >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now());
            wait = left.count() > 0 ? int(left.count()) : 0;
        }
        pollfd fds[3] = {{inputFd(), POLLIN, 0}, {m_wakeFd, POLLIN, 0}, {m_closeFd, POLLIN, 0}};
        const int pr = ::poll(fds, 3, wait);
        if (pr < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (pr == 0)
            return 0;
        if (fds[1].revents & POLLIN || fds[2].revents & POLLIN)
            continue; // handled at the top
        // POLLHUP and POLLERR also go through fill(), which reports a lost device as -1.
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const int f = fill();
            if (f < 0)
                return -1;
            if (hasBuffered())
                return 1;
            // A partial report: wait for the rest.
        }
    }
}

} // namespace hid
} // namespace velkan
