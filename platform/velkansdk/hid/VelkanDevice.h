#pragma once
// One open device of either backend. Reads and writes whole 64-byte reports.
// Every device owns an eventfd that wakes an idle waiter (queued command,
// close). Closing only marks the device; descriptors are released when the
// last user (a read or write running on another thread) lets go.
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace velkan {
namespace hid {

class Device
{
public:
    virtual ~Device();

    // 64 when a report was read into buf; 0 when none arrived (nonblocking);
    // -1 when the device is gone or closed.
    int read(uint8_t *buf, bool block);
    // 64, or -1 when the device is gone or closed.
    virtual int write(const uint8_t *report) = 0;
    // 1 report ready or woken, 0 timeout, -1 gone/closed.
    int waitReadable(int timeoutMs);
    void wake();
    void markClosed();
    bool closed() const { return m_closed.load(); }
    bool gone() const { return m_gone.load(); }
    const std::string &path() const { return m_path; }

protected:
    explicit Device(const std::string &path);
    bool initWake();
    // Descriptor to poll for input.
    virtual int inputFd() const = 0;
    // Moves whatever can be read now, without blocking, into m_reports
    // (whole reports only). 0, or -1 when the device is gone.
    virtual int fill() = 0;
    bool hasBuffered() const { return !m_reports.empty(); }
    void markGone(const char *why);

    std::string m_path;
    int m_wakeFd = -1;  // counts wakes; consumed by waitReadable
    int m_closeFd = -1; // set once at close; never consumed
    std::atomic<bool> m_closed{false};
    std::atomic<bool> m_gone{false};
    std::mutex m_readLock;
    std::deque<std::array<uint8_t, 64>> m_reports; // under m_readLock
};

using DevicePtr = std::shared_ptr<Device>;

} // namespace hid
} // namespace velkan
