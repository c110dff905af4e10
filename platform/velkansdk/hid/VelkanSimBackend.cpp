/*
 * Talks to the keyboard simulator over a Unix stream socket, in frames made of a type byte, a
 * four-byte little-endian length and a payload. Each request uses its own connection. enumerate
 * sends 'E' and parses the JSON list; open sends 'O' and keeps the connection as a SimDevice that
 * exchanges 'R' report frames; watchConnect sends 'W' for a stream of plug events that watchNext
 * reads. Received bytes collect in a string buffer and complete frames are popped from its front,
 * so one frame may span several reads and one read may carry several frames.
 */
#include "VelkanSimBackend.h"

#include "common/VelkanLog.h"

#include <cjson/cJSON.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace velkan {
namespace hid {
namespace sim {

namespace {

// Bounds every wait, both for room to send and for an answer to arrive.
const int kReplyTimeoutMs = 2000;
// A 16 MiB cap on a payload, checked both when sending and when receiving.
const size_t kMaxFrame = 16u << 20;

int connectSocket(bool quietWhenMissing)
{
    const std::string path = socketPath();
    if (path.empty())
        return -1;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // sun_path must hold the path plus its NUL, so a path of sizeof sun_path bytes or more is
    // refused rather than cut.
    if (path.size() >= sizeof addr.sun_path) {
        log::error("VELKAN_SIM_SOCKET is too long for a socket path (%zu bytes)", path.size());
        return -1;
    }
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        const int e = errno;
        ::close(fd);
        // With quietWhenMissing, a socket file that is absent or has no listener fails silently;
        // open passes false and so always logs.
        if (!(quietWhenMissing && (e == ENOENT || e == ECONNREFUSED)))
            log::error("cannot reach the simulator at %s: %s", path.c_str(), std::strerror(e));
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const void *data, size_t len)
{
    const char *p = static_cast<const char *>(data);
    while (len) {
        // MSG_NOSIGNAL makes a send to a closed peer fail with EPIPE instead of raising SIGPIPE.
        const ssize_t n = ::send(fd, p, len, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // On EAGAIN, waits up to kReplyTimeoutMs for room in the socket; a timeout or a
                // poll error fails the send.
                pollfd pfd{fd, POLLOUT, 0};
                if (::poll(&pfd, 1, kReplyTimeoutMs) <= 0)
                    return false;
                continue;
            }
            return false;
        }
        p += n;
        len -= size_t(n);
    }
    return true;
}

bool sendFrame(int fd, char type, const void *payload, size_t len)
{
    if (len > kMaxFrame)
        return false;
    // A 64-byte report of type 'R' gets the header bytes 'R', 0x40, 0, 0, 0.
    unsigned char head[5] = {static_cast<unsigned char>(type), static_cast<unsigned char>(len & 0xFF),
                             static_cast<unsigned char>((len >> 8) & 0xFF),
                             static_cast<unsigned char>((len >> 16) & 0xFF),
                             static_cast<unsigned char>((len >> 24) & 0xFF)};
    // Header and payload go into one buffer, so they are sent by a single sendAll call.
    std::string frame(reinterpret_cast<char *>(head), 5);
    frame.append(static_cast<const char *>(payload), len);
    return sendAll(fd, frame.data(), frame.size());
}

// Pops a complete frame from buf. 1 popped, 0 incomplete.
int popFrame(std::string *buf, char *type, std::string *payload)
{
    if (buf->size() < 5)
        return 0;
    size_t len = 0;
    for (int i = 0; i < 4; ++i)
        len |= size_t(static_cast<unsigned char>((*buf)[1 + i])) << (8 * i);
    if (len > kMaxFrame) {
        // Not our peer: drop everything rather than wait for gigabytes.
        log::error("the simulator sent a frame of %zu bytes; connection data dropped", len);
        buf->clear();
        return 0;
    }
    if (buf->size() < 5 + len)
        return 0;
    *type = (*buf)[0];
    payload->assign(*buf, 5, len);
    // Erasing only this frame keeps the bytes of any following frame for the next call.
    buf->erase(0, 5 + len);
    return 1;
}

// Reads without blocking. 0 ok (maybe nothing), -1 closed or failed.
int readAvailable(int fd, std::string *buf)
{
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0) {
            buf->append(chunk, size_t(n));
            // A read shorter than the chunk returns without another recv; a full 4096-byte chunk
            // loops to read again.
            if (size_t(n) < sizeof chunk)
                return 0;
            continue;
        }
        // Zero bytes means the peer closed; bytes appended earlier in this call stay in buf.
        if (n == 0)
            return -1;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        return -1;
    }
}

// Waits for one frame (bounded).
bool readFrame(int fd, std::string *buf, char *type, std::string *payload)
{
    for (;;) {
        if (popFrame(buf, type, payload))
            return true;
        pollfd pfd{fd, POLLIN, 0};
        const int pr = ::poll(&pfd, 1, kReplyTimeoutMs);
        if (pr < 0 && errno == EINTR)
            continue;
        if (pr <= 0) {
            log::error("the simulator did not answer in %d ms", kReplyTimeoutMs);
            return false;
        }
        // A close with no complete frame buffered ends the wait with an error; after an ordinary
        // read, the loop returns a frame that can now be popped or polls again for the rest.
        if (readAvailable(fd, buf) < 0 && !popFrame(buf, type, payload)) {
            log::error("the simulator closed the connection mid-answer");
            return false;
        } else if (popFrame(buf, type, payload)) {
            return true;
        }
    }
}

std::string jsonStr(const cJSON *o, const char *name)
{
    const cJSON *v = cJSON_GetObjectItemCaseSensitive(o, name);
    // An absent item, a non-string item or a null valuestring all give the empty string.
    return cJSON_IsString(v) && v->valuestring ? v->valuestring : "";
}

bool entryFromJson(const cJSON *o, DeviceEntry *e)
{
    const cJSON *node = cJSON_GetObjectItemCaseSensitive(o, "node");
    const cJSON *vid = cJSON_GetObjectItemCaseSensitive(o, "vid");
    const cJSON *pid = cJSON_GetObjectItemCaseSensitive(o, "pid");
    const cJSON *mi = cJSON_GetObjectItemCaseSensitive(o, "mi");
    if (!cJSON_IsString(node) || !cJSON_IsNumber(vid) || !cJSON_IsNumber(pid) || !cJSON_IsNumber(mi))
        return false;
    e->node = node->valuestring;
    // Ids are cut to 16 bits: a vid of 0x10416 becomes 0x0416.
    e->vid = unsigned(vid->valueint) & 0xFFFF;
    e->pid = unsigned(pid->valueint) & 0xFFFF;
    e->mi = mi->valueint;
    e->likeName = jsonStr(o, "like");
    const cJSON *d = cJSON_GetObjectItemCaseSensitive(o, "dongle");
    // dongle is true for JSON true or any non-zero number; absent, false or 0 give false.
    e->dongle = cJSON_IsTrue(d) || (cJSON_IsNumber(d) && d->valueint != 0);
    const cJSON *fw = cJSON_GetObjectItemCaseSensitive(o, "fw");
    // When "fw" is absent, cJSON's lookup on a null object returns null, so every fw text becomes
    // empty.
    static const char *const keys[7] = {"chip", "number", "kind", "maker", "info5", "version", "build"};
    for (int i = 0; i < 7; ++i)
        e->fw[i] = jsonStr(fw, keys[i]);
    // Node names become part of a path: keep them to a safe alphabet.
    if (e->node.empty() || e->node.size() > 64)
        return false;
    // Example: "kbsim_1" passes, while "kbsim/1" or "../x" fails on the slash or the dot.
    for (char c : e->node) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    }
    return true;
}

class SimDevice : public Device
{
public:
    // pending holds bytes that followed the 'K' reply in the same read, so reports the simulator
    // sent at once are not lost.
    SimDevice(int fd, const std::string &path, std::string pending)
        : Device(path), m_fd(fd), m_in(std::move(pending))
    {
    }
    ~SimDevice() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool init() { return initWake(); }

    int write(const uint8_t *report) override
    {
        if (m_closed || m_gone)
            return -1;
        std::lock_guard<std::mutex> lk(m_writeLock);
        // Sends exactly 64 bytes as an 'R' frame; any send failure, including a stall longer than
        // kReplyTimeoutMs, marks the device gone.
        if (!sendFrame(m_fd, 'R', report, 64)) {
            markGone("write failed");
            return -1;
        }
        return 64;
    }

protected:
    int inputFd() const override { return m_fd; }

    int fill() override
    {
        // Reads first and then pops every complete frame, so reports that arrived along with a
        // close are still queued.
        const int r = readAvailable(m_fd, &m_in);
        char type = 0;
        std::string payload;
        while (popFrame(&m_in, &type, &payload)) {
            // Frames other than 'R' are dropped on this connection.
            if (type != 'R')
                continue;
            if (payload.size() != 64) {
                log::error("device %s sent a report of %zu bytes; dropped", m_path.c_str(), payload.size());
                continue;
            }
            std::array<uint8_t, 64> rep;
            std::memcpy(rep.data(), payload.data(), 64);
            m_reports.push_back(rep);
        }
        if (r < 0) {
            if (!m_in.empty())
                log::error("device %s: connection closed mid-report (%zu bytes dropped)", m_path.c_str(),
                           m_in.size());
            // A partial frame can never complete once the peer has closed.
            m_in.clear();
            // Reports that arrived complete before the close are still delivered.
            if (m_reports.empty()) {
                markGone("simulator closed the connection");
                return -1;
            }
        }
        return 0;
    }

private:
    int m_fd;
    std::string m_in;
    std::mutex m_writeLock;
};

} // namespace

std::string socketPath()
{
    const char *p = std::getenv("VELKAN_SIM_SOCKET");
    return p ? std::string(p) : std::string();
}

bool parseEntry(const char *json, DeviceEntry *out)
{
    // A null json is handed to cJSON as empty text, which fails to parse, so the result is false.
    cJSON *o = cJSON_Parse(json ? json : "");
    const bool ok = o && entryFromJson(o, out);
    // cJSON_Delete accepts null, so a failed parse needs no separate branch.
    cJSON_Delete(o);
    return ok;
}

bool enumerate(std::vector<DeviceEntry> *out)
{
    out->clear();
    const int fd = connectSocket(true);
    if (fd < 0)
        return false;
    std::string buf, payload;
    char type = 0;
    // The connection serves only this one request and is closed whether or not the answer came.
    bool ok = sendFrame(fd, 'E', "", 0) && readFrame(fd, &buf, &type, &payload);
    ::close(fd);
    if (!ok)
        return false;
    if (type != 'L') {
        log::error("the simulator answered an enumeration with frame '%c'", type);
        return false;
    }
    cJSON *root = cJSON_Parse(payload.c_str());
    if (!cJSON_IsArray(root)) {
        cJSON_Delete(root);
        log::error("the simulator's device list does not parse");
        return false;
    }
    const cJSON *o = nullptr;
    // Bad entries are skipped one by one; the call still returns true with the good ones.
    cJSON_ArrayForEach(o, root)
    {
        DeviceEntry e;
        if (entryFromJson(o, &e))
            out->push_back(e);
        else
            log::error("the simulator listed a device with missing or bad fields; skipped");
    }
    cJSON_Delete(root);
    return true;
}

DevicePtr open(const std::string &node, const std::string &path)
{
    const int fd = connectSocket(false);
    if (fd < 0)
        return nullptr;
    std::string buf, payload;
    char type = 0;
    // The node text is sent as given. The simulator answers 'K' to accept, or another type whose
    // payload is logged as the reason.
    if (!sendFrame(fd, 'O', node.data(), node.size()) || !readFrame(fd, &buf, &type, &payload)) {
        ::close(fd);
        return nullptr;
    }
    if (type != 'K') {
        log::error("the simulator refused to open %s: %s", node.c_str(), payload.c_str());
        ::close(fd);
        return nullptr;
    }
    // buf may already hold report frames that came behind the 'K' reply; they seed the device's
    // input buffer.
    auto dev = std::make_shared<SimDevice>(fd, path, buf);
    // On failure, dropping the shared pointer destroys the device, and its destructor closes fd.
    if (!dev->init())
        return nullptr;
    return dev;
}

int watchConnect()
{
    const int fd = connectSocket(true);
    if (fd < 0)
        return -1;
    // The socket stays open as the watch descriptor, and event frames arrive on it for the caller
    // to poll.
    if (!sendFrame(fd, 'W', "", 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int watchNext(int fd, std::string *buf, bool *eof, bool *arrived, DeviceEntry *entry)
{
    char type = 0;
    std::string payload;
    for (;;) {
        while (popFrame(buf, &type, &payload)) {
            // Only plug ('P') and unplug ('U') frames are events; other types are skipped.
            if (type != 'P' && type != 'U')
                continue;
            if (!parseEntry(payload.c_str(), entry)) {
                log::error("the simulator sent a plug event with bad fields; ignored");
                continue;
            }
            *arrived = type == 'P';
            return 1;
        }
        // Once eof is set, events still buffered are returned first; -1 comes only when none
        // remain.
        if (*eof)
            return -1;
        const size_t before = buf->size();
        // On a close the loop runs again, so events that arrived together with the close are
        // popped before -1 is returned.
        if (readAvailable(fd, buf) < 0) {
            *eof = true;
            continue;
        }
        // No new bytes and no complete frame means nothing is pending now.
        if (buf->size() == before)
            return 0;
    }
}

} // namespace sim
} // namespace hid
} // namespace velkan
