/*
 * Finds supported keyboards through hidapi and opens their /dev/hidraw nodes directly as
 * non-blocking descriptors. enumerate and enumerateIds query hidapi under a shared lock and keep
 * only entries whose path ends in a valid hidraw node name. open checks that name again before
 * building /dev/<node>. HidrawDevice wraps the descriptor: fill drains every pending read into
 * 64-byte reports, write sends one 64-byte report, and a hard error on either side marks the
 * device gone.
 */
#include "VelkanHidrawBackend.h"

#include "common/VelkanLog.h"
#include "models/VelkanModelTable.h"

#include <hidapi/hidapi.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <unistd.h>

namespace velkan {
namespace hid {
namespace hidraw {

namespace {

// Serialises hid_init and every hid_enumerate call; the enumerate functions hold it across the
// whole walk of the returned list.
std::mutex g_hidapiLock;
// Set only after hid_init returned 0; a failed init leaves it false, so the next call tries again.
bool g_hidapiReady = false;

class HidrawDevice : public Device
{
public:
    HidrawDevice(int fd, const std::string &path)
        : Device(path), m_fd(fd)
    {
    }
    ~HidrawDevice() override
    {
        // A negative descriptor is never passed to close.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool init() { return initWake(); }

    int write(const uint8_t *report) override
    {
        if (m_closed || m_gone)
            return -1;
        std::lock_guard<std::mutex> lk(m_writeLock);
        for (;;) {
            // Always writes exactly 64 bytes, starting at the report id in byte 0, so the caller's
            // buffer must hold at least that many.
            const ssize_t n = ::write(m_fd, report, 64);
            if (n >= 0)
                return 64;
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN)
                return -1; // the device is not taking reports; the caller does not resend
            // Any other errno ends the device: markGone records the error text, and later writes
            // fail at the m_closed/m_gone check.
            markGone(std::strerror(errno));
            return -1;
        }
    }

protected:
    int inputFd() const override { return m_fd; }

    int fill() override
    {
        // Reads until the non-blocking descriptor reports EAGAIN, so one call queues every pending
        // report, not just one.
        for (;;) {
            // hidraw returns one report per read, so a report of up to 256 bytes arrives in one
            // piece and is then cut to 64.
            uint8_t buf[256];
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n > 0) {
                // Short reports are zero-filled to 64; longer ones cut (logged once).
                std::array<uint8_t, 64> rep{};
                // A 9-byte report fills rep[0..8] and leaves 55 zeros; a 65-byte report keeps only
                // its first 64 bytes.
                const size_t len = size_t(n) < 64 ? size_t(n) : 64;
                std::memcpy(rep.data(), buf, len);
                if (n != 64 && !m_lengthLogged) {
                    m_lengthLogged = true;
                    log::error("device %s sent a %zd-byte report; using it as 64 bytes", m_path.c_str(), n);
                }
                m_reports.push_back(rep);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            // EAGAIN means the queue is drained; 0 tells the caller that the device is still
            // alive.
            if (n < 0 && errno == EAGAIN)
                return 0;
            // A zero-length read is treated like a read error: the device is marked gone and -1 is
            // returned.
            markGone(n == 0 ? "end of file" : std::strerror(errno));
            return -1;
        }
    }

private:
    int m_fd;
    bool m_lengthLogged = false;
    std::mutex m_writeLock;
};

bool ensureHidapi()
{
    std::lock_guard<std::mutex> lk(g_hidapiLock);
    if (!g_hidapiReady)
        g_hidapiReady = hid_init() == 0;
    return g_hidapiReady;
}

} // namespace

bool validNode(const std::string &node)
{
    // Accepts "hidraw" followed by 1 to 10 digits, from 7 characters ("hidraw0") to 16. Because
    // only a name that passes is appended to /dev/, a name such as "hidraw1/.." is refused.
    if (node.size() < 7 || node.size() > 16 || node.compare(0, 6, "hidraw") != 0)
        return false;
    for (size_t i = 6; i < node.size(); ++i) {
        if (node[i] < '0' || node[i] > '9')
            return false;
    }
    return true;
}

void enumerate(std::vector<DeviceEntry> *out)
{
    out->clear();
    if (!ensureHidapi())
        return;
    // A set keeps each vendor id once, so a vendor shared by several models is enumerated once and
    // its devices are not listed twice.
    std::set<unsigned> vids;
    for (const models::Model &m : models::table())
        vids.insert(m.vid);
    std::lock_guard<std::mutex> lk(g_hidapiLock);
    for (unsigned vid : vids) {
        // Product id 0 asks hidapi for every product of the vendor; the model table then filters
        // by VID/PID.
        hid_device_info *list = hid_enumerate(static_cast<unsigned short>(vid), 0);
        for (hid_device_info *d = list; d; d = d->next) {
            const models::Model *m = models::findByVidPid(d->vendor_id, d->product_id);
            // Only the interface that the model table names is kept; the keyboard's other
            // interfaces are skipped.
            if (!m || d->interface_number != m->interfaceNumber || !d->path)
                continue;
            std::string p = d->path;
            // hidapi's hidraw paths look like /dev/hidraw3; only the last component is kept, and a
            // path without a slash is used whole before validation.
            const size_t slash = p.rfind('/');
            DeviceEntry e;
            e.node = slash == std::string::npos ? p : p.substr(slash + 1);
            if (!validNode(e.node))
                continue;
            e.vid = d->vendor_id;
            e.pid = d->product_id;
            e.mi = d->interface_number;
            e.release = d->release_number;
            out->push_back(e);
        }
        // Freed after each vendor's walk, once every kept entry has been copied into std::string
        // fields.
        hid_free_enumeration(list);
    }
}

void enumerateIds(const std::vector<std::pair<unsigned, unsigned>> &ids, std::vector<DeviceEntry> *out)
{
    out->clear();
    if (!ensureHidapi())
        return;
    std::lock_guard<std::mutex> lk(g_hidapiLock);
    for (const auto &id : ids) {
        // Unlike enumerate, nothing is filtered by model table or interface: every interface of
        // each given pair is returned.
        hid_device_info *list = hid_enumerate(static_cast<unsigned short>(id.first), static_cast<unsigned short>(id.second));
        for (hid_device_info *d = list; d; d = d->next) {
            if (!d->path)
                continue;
            std::string p = d->path;
            const size_t slash = p.rfind('/');
            DeviceEntry e;
            e.node = slash == std::string::npos ? p : p.substr(slash + 1);
            if (!validNode(e.node))
                continue;
            e.vid = d->vendor_id;
            e.pid = d->product_id;
            // A negative interface number from hidapi is stored as 0.
            e.mi = d->interface_number < 0 ? 0 : d->interface_number;
            e.release = d->release_number;
            out->push_back(e);
        }
        hid_free_enumeration(list);
    }
}

DevicePtr open(const std::string &node, const std::string &path)
{
    if (!validNode(node)) {
        log::error("refusing to open %s: not a hidraw node", path.c_str());
        return nullptr;
    }
    const std::string dev = "/dev/" + node;
    // O_NONBLOCK is what lets fill and write see EAGAIN instead of blocking; O_CLOEXEC keeps the
    // descriptor out of child processes.
    const int fd = ::open(dev.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        log::error("cannot open %s: %s%s", dev.c_str(), std::strerror(errno),
                   errno == EACCES ? " (is the udev rule installed?)" : "");
        return nullptr;
    }
    // From here the device owns fd: if init fails, dropping d closes fd in the destructor.
    auto d = std::make_shared<HidrawDevice>(fd, path);
    if (!d->init())
        return nullptr;
    return d;
}

} // namespace hidraw
} // namespace hid
} // namespace velkan
