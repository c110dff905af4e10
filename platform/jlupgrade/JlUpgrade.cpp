// The chip vendor's upgrade library, our own: ".ufw" images and the upgrade of
// a chip-vendor device behind a drive letter (README.md beside this file).
#include "JlUpgrade.h"

#include <cjson/cJSON.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// Header bytes before the payload: tag at 0, name 4-19, version 20-23, length 24-27, CRC-16 28-29,
// two zero bytes 30-31, CRC-32 32-35.
const size_t kHeader = 36;
const uint32_t kMaxPayload = 16u * 1024 * 1024;
// How long each request waits for its answer, in milliseconds.
const int kAnswerMs = 1000;

// Guards g_image, the single loaded image shared by every call.
std::mutex g_lock;
struct Image {
    bool loaded = false;
    char name[16] = {};
    char version[4] = {};
    uint16_t crc16 = 0;
    uint32_t crc32 = 0;
    std::vector<uint8_t> payload;
} g_image;

// Little-endian: bytes 01 02 03 04 give 0x04030201, and put32 writes the same order.
uint32_t get32(const uint8_t *p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
void put32(uint8_t *p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

// Reflected CRC-32, bit by bit: it starts at all ones, and the mask (all ones or zero) applies
// 0xEDB88320 only when the low bit is set. The result is complemented at the end.
uint32_t crc32Of(const uint8_t *d, size_t n)
{
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= d[i];
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// CRC-16 processed MSB first with polynomial 0x1021, starting at 0xFFFF, with no final XOR.
uint16_t crc16Of(const uint8_t *d, size_t n)
{
    uint16_t c = 0xFFFF;
    for (size_t i = 0; i < n; ++i) {
        c ^= uint16_t(d[i]) << 8;
        for (int k = 0; k < 8; ++k)
            c = (c & 0x8000) ? uint16_t((c << 1) ^ 0x1021) : uint16_t(c << 1);
    }
    return c;
}

// --- the simulator's socket ----------------------------------------------------------------

class Link
{
public:
    ~Link() { if (m_fd >= 0) ::close(m_fd); }
    // Fails without VELKAN_SIM_SOCKET, or when the path and its terminator cannot fit in sun_path.
    bool connectSim()
    {
        const char *path = std::getenv("VELKAN_SIM_SOCKET");
        if (!path || !*path || std::strlen(path) >= sizeof(sockaddr_un::sun_path))
            return false;
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return false;
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strcpy(a.sun_path, path);
        return ::connect(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    }
    // Frame: one type byte, a little-endian 32-bit length, then the payload. A 64-byte report goes
    // out as 'R', 40 00 00 00 and its 64 bytes.
    bool send(char type, const void *data, uint32_t len)
    {
        uint8_t head[5] = {uint8_t(type)};
        put32(head + 1, len);
        return writeAll(head, 5) && writeAll(data, len);
    }
    // Next frame within timeoutMs: 1, 0 time out, -1 closed.
    int receive(char *type, std::string *payload, int timeoutMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            // A frame is taken only once its 5-byte head and whole payload are buffered; bytes
            // beyond it stay in m_buf for the next call.
            if (m_buf.size() >= 5) {
                const uint32_t len = get32(reinterpret_cast<const uint8_t *>(m_buf.data()) + 1);
                // A declared length over 16 MiB is treated like a closed link instead of being
                // waited for.
                if (len > 16u * 1024 * 1024)
                    return -1;
                if (m_buf.size() >= 5 + size_t(len)) {
                    *type = m_buf[0];
                    payload->assign(m_buf, 5, len);
                    m_buf.erase(0, 5 + size_t(len));
                    return 1;
                }
            }
            // The time left is recomputed on each pass, so a series of partial reads cannot
            // stretch the wait past the deadline.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0)
                return 0;
            pollfd p{m_fd, POLLIN, 0};
            const int r = ::poll(&p, 1, int(left));
            // An interrupted poll retries with the remaining time instead of failing.
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                return r == 0 ? 0 : -1;
            char chunk[4096];
            const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
            // Zero bytes read means the peer closed the socket.
            if (n <= 0)
                return -1;
            m_buf.append(chunk, size_t(n));
        }
    }

private:
    bool writeAll(const void *data, size_t len)
    {
        const char *p = static_cast<const char *>(data);
        while (len) {
            // MSG_NOSIGNAL turns a send to a closed peer into an error return instead of a
            // SIGPIPE.
            const ssize_t n = ::send(m_fd, p, len, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            p += n;
            len -= size_t(n);
        }
        return true;
    }
    int m_fd = -1;
    std::string m_buf;
};

// The node of the chip-vendor device behind the drive, or "".
std::string findDevice(char drive)
{
    Link l;
    // Sends an empty 'E' request and expects an 'L' frame whose payload is a JSON array of device
    // objects.
    if (!l.connectSim() || !l.send('E', "", 0))
        return std::string();
    char type = 0;
    std::string list;
    if (l.receive(&type, &list, kAnswerMs) != 1 || type != 'L')
        return std::string();
    std::string node;
    // A payload that does not parse gives a null root; iterating null visits nothing, so the
    // result is "".
    cJSON *root = cJSON_ParseWithLength(list.data(), list.size());
    const cJSON *d = nullptr;
    cJSON_ArrayForEach(d, root)
    {
        const cJSON *letter = cJSON_GetObjectItemCaseSensitive(d, "drive");
        const cJSON *chip = cJSON_GetObjectItemCaseSensitive(d, "chipvendor");
        const cJSON *n = cJSON_GetObjectItemCaseSensitive(d, "node");
        // Matches only a one-character drive string equal to the letter, with chipvendor true and
        // a string node. The first match wins.
        if (cJSON_IsString(letter) && cJSON_IsTrue(chip) && cJSON_IsString(n) && letter->valuestring[0] == drive &&
            letter->valuestring[1] == '\0') {
            node = n->valuestring;
            break;
        }
    }
    cJSON_Delete(root);
    return node;
}

struct Device {
    Link link;
    // Each device gets its own connection: it sends 'O' with the node name and needs a 'K' frame
    // back within kAnswerMs.
    bool open(const std::string &node)
    {
        char type = 0;
        std::string answer;
        return link.connectSim() && link.send('O', node.data(), uint32_t(node.size())) &&
               link.receive(&type, &answer, kAnswerMs) == 1 && type == 'K';
    }
    // Reports always go out as exactly 64 bytes.
    bool write(const uint8_t *report) { return link.send('R', report, 64); }
    // The next report with this command: 1, 0 time out, -1 gone.
    int await(uint8_t command, uint8_t *out)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMs);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0)
                return 0;
            char type = 0;
            std::string payload;
            const int r = link.receive(&type, &payload, int(left));
            if (r <= 0)
                return r;
            // Frames of other types, sizes or commands are skipped, but they still use up the
            // single deadline set above.
            if (type == 'R' && payload.size() == 64 && uint8_t(payload[0]) == 0x01 && uint8_t(payload[1]) == command) {
                std::memcpy(out, payload.data(), 64);
                return 1;
            }
        }
    }
};

// Folds lower case to upper and returns 0 for anything else: 'e' gives 'E', '1' gives 0.
int normalDrive(int drive)
{
    if (drive >= 'a' && drive <= 'z')
        drive = drive - 'a' + 'A';
    return (drive >= 'A' && drive <= 'Z') ? drive : 0;
}

} // namespace

int JL_loadUfwData(const unsigned char *data, int size)
{
    // Rejected with -1 before any state changes when data is null, shorter than 36 bytes or lacks
    // the "VUFW" tag.
    if (!data || size < int(kHeader) || std::memcmp(data, "VUFW", 4) != 0)
        return -1;
    const uint32_t length = get32(data + 24);
    // The length must be nonzero, at most 16 MiB, and account for the size exactly: a 100-byte
    // payload needs size 136. The 64-bit sum cannot wrap.
    if (length == 0 || length > kMaxPayload || uint64_t(length) + kHeader != uint64_t(size))
        return -1;
    if (data[30] != 0 || data[31] != 0)
        return -1;
    const uint8_t *payload = data + kHeader;
    const uint16_t crc16 = uint16_t(data[28] | data[29] << 8);
    const uint32_t crc32 = get32(data + 32);
    if (crc16Of(payload, length) != crc16 || crc32Of(payload, length) != crc32)
        return -1;
    // Only a fully checked file replaces the image; a rejected one leaves the earlier image
    // loaded.
    std::lock_guard<std::mutex> lk(g_lock);
    g_image.loaded = true;
    std::memcpy(g_image.name, data + 4, 16);
    std::memcpy(g_image.version, data + 20, 4);
    g_image.crc16 = crc16;
    g_image.crc32 = crc32;
    g_image.payload.assign(payload, payload + length);
    return 0;
}

int JL_getUfwCrc(unsigned short *crc16, unsigned int *crc32)
{
    std::lock_guard<std::mutex> lk(g_lock);
    if (!g_image.loaded || !crc16 || !crc32)
        return -1;
    *crc16 = g_image.crc16;
    *crc32 = g_image.crc32;
    return 0;
}

int JL_getUfwPidVid(char *name, int nameSize, char *version, int versionSize)
{
    std::lock_guard<std::mutex> lk(g_lock);
    if (!g_image.loaded || !name || !version || nameSize < 1 || versionSize < 1)
        return -1;
    // The name may fill all 16 bytes without a terminator, so strnlen bounds the scan. The copy is
    // cut to nameSize - 1 and always terminated.
    const size_t n = std::min<size_t>(strnlen(g_image.name, 16), size_t(nameSize) - 1);
    std::memcpy(name, g_image.name, n);
    name[n] = '\0';
    // The version is raw bytes, up to 4, with no terminator added.
    std::memcpy(version, g_image.version, std::min<size_t>(4, size_t(versionSize)));
    return 0;
}

int JL_queryDevicePidVid(int drive, char *pidVid, int pidVidSize, char *extra, int extraSize)
{
    drive = normalDrive(drive);
    // Results here: -3 for a bad drive or buffer, -5 when the device is not found or not opened,
    // -6 for a link failure, -9 when no answer comes in time.
    if (!drive || !pidVid || pidVidSize < 1 || !extra || extraSize < 1)
        return -3;
    const std::string node = findDevice(char(drive));
    if (node.empty())
        return -5;
    Device dev;
    if (!dev.open(node))
        return -5;
    // The request holds the 0x01 lead byte and command 0xC0, with the rest zero. The answer
    // carries a string at bytes 2-17 and four bytes at 18-21.
    uint8_t out[64] = {0x01, 0xC0};
    uint8_t in[64];
    if (!dev.write(out))
        return -6;
    const int r = dev.await(0xC0, in);
    if (r < 0)
        return -6;
    if (r == 0)
        return -9;
    const size_t n = std::min<size_t>(strnlen(reinterpret_cast<const char *>(in + 2), 16), size_t(pidVidSize) - 1);
    std::memcpy(pidVid, in + 2, n);
    pidVid[n] = '\0';
    std::memcpy(extra, in + 18, std::min<size_t>(4, size_t(extraSize)));
    return 0;
}

int JL_upgradeDevice(int drive, int mode, int verify, void (*progress)(int percent))
{
    (void)mode;
    (void)verify;
    drive = normalDrive(drive);
    // Copied under the lock, so a load during the transfer cannot change the bytes being sent.
    Image image;
    {
        std::lock_guard<std::mutex> lk(g_lock);
        image = g_image;
    }
    if (!drive)
        return -3;
    if (!image.loaded)
        return -20;
    const std::string node = findDevice(char(drive));
    if (node.empty())
        return -5;
    Device dev;
    if (!dev.open(node))
        return -5;
    // The 0xC1 opening report carries length, CRC-32, name and version at offsets 2, 6, 10 and 26.
    uint8_t out[64] = {};
    uint8_t in[64] = {};
    const uint32_t length = uint32_t(image.payload.size());
    out[0] = 0x01;
    out[1] = 0xC1;
    put32(out + 2, length);
    put32(out + 6, image.crc32);
    std::memcpy(out + 10, image.name, 16);
    std::memcpy(out + 26, image.version, 4);
    if (!dev.write(out))
        return -6;
    int r = dev.await(0xC1, in);
    if (r <= 0)
        return r < 0 ? -6 : -9;
    // A nonzero status in byte 2 of the answer ends the upgrade, returned negated: status 18 gives
    // -18.
    if (in[2] != 0)
        return in[2] == 18 ? -18 : -int(in[2]);
    int shown = -1;
    // Chunks of at most 56 bytes go at offset 8, with their offset at 2 and count at 6; a 120-byte
    // image takes 56, 56 and 8. Each answer's bytes 2-5 must equal the new end offset.
    for (uint32_t offset = 0; offset < length;) {
        const uint32_t count = std::min<uint32_t>(56, length - offset);
        std::memset(out, 0, sizeof out);
        out[0] = 0x01;
        out[1] = 0xC2;
        put32(out + 2, offset);
        out[6] = uint8_t(count);
        std::memcpy(out + 8, image.payload.data() + offset, count);
        if (!dev.write(out))
            return -6;
        r = dev.await(0xC2, in);
        if (r <= 0)
            return r < 0 ? -6 : -9;
        const uint32_t held = get32(in + 2);
        if (held != offset + count)
            return -22; // the device lost its place
        offset = held;
        // Progress is reported only when the whole percent changes: 56 of 120 bytes gives 46, and
        // the last chunk always gives 100.
        const int percent = int(uint64_t(offset) * 100 / length);
        if (progress && percent != shown) {
            shown = percent;
            progress(percent);
        }
    }
    // Closes with command 0xC3; the status byte of its answer becomes the result, 0 on success.
    std::memset(out, 0, sizeof out);
    out[0] = 0x01;
    out[1] = 0xC3;
    if (!dev.write(out))
        return -6;
    r = dev.await(0xC3, in);
    if (r <= 0)
        return r < 0 ? -6 : -9;
    return in[2] == 0 ? 0 : -int(in[2]);
}
