// Host side of the bootloader protocol (PROTOCOL.md beside this file).
#include "velkansdk/VelkanFirmware.h"
#include "velkansdk/VelkanHid.h"

#include "hid/VelkanHidrawBackend.h"
#include "hid/VelkanSimBackend.h"
#include "FlashWindow.h"
#include "common/VelkanLog.h"
#include "models/VelkanModelTable.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace vlog = velkan::log;
namespace models = velkan::models;

namespace {

// Upper bound on blockSize, which is also the most of a file readImage will load, so no image
// larger than 16 MiB is ever held in memory.
const int kMaxBlockSize = 16 * 1024 * 1024;
const int kAnswerMs = 1000;   // begin and end answers
// Restarted after every Progress or Rewind answer, so it limits the silence between useful answers
// rather than the length of the whole data phase.
const int kHeldMs = 2000;     // held / gap answers

// Second byte of each report after the report id 0x01. The device answers Begin and End with the
// same byte, which awaitAnswer matches. Held and Gap arrive only from the device, and
// FlashWindow::onAnswer tests their raw values itself.
enum : uint8_t { Begin = 0xB0, Data = 0xB1, Held = 0xB2, Gap = 0xB3, End = 0xB4 };

// Vendor and product pairs that count as bootloaders even when no model lists them. bootloaderIds
// merges them with the pairs from the model table.
const unsigned kFixedIds[4][2] = {{0x0416, 0x3f00}, {0x1fc9, 0xf7df}, {0x0416, 0x3f01}, {0x2e3c, 0x2f00}};

// Table-driven, reflected CRC over the whole image, with start value and final XOR of all ones;
// sent in the begin report. The table is filled on the first call and reused after that.
uint32_t crc32(const std::vector<uint8_t> &data)
{
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t b : data)
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Little-endian: put32(p, 0x12345678) writes 78 56 34 12, the same order onAnswer reads its 32-bit
// values back in.
void put32(uint8_t *p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

// Parses one to four hex digits of either case, with no prefix, so "2e3c" gives 0x2e3c. An empty
// string, more than four characters or any non-hex character gives 0, which bootloaderIds treats
// as no id.
unsigned hexId(const std::string &t)
{
    if (t.empty() || t.size() > 4)
        return 0;
    unsigned v = 0;
    for (char c : t) {
        v <<= 4;
        if (c >= '0' && c <= '9')
            v |= unsigned(c - '0');
        else if (c >= 'a' && c <= 'f')
            v |= unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            v |= unsigned(c - 'A' + 10);
        else
            return 0;
    }
    return v;
}

// Rebuilt on every call. Model pairs are added only when both halves parse to nonzero, and the set
// drops duplicates and returns the pairs sorted.
std::vector<std::pair<unsigned, unsigned>> bootloaderIds()
{
    std::set<std::pair<unsigned, unsigned>> ids;
    for (const auto &p : kFixedIds)
        ids.insert({p[0], p[1]});
    for (const models::Model &m : models::table()) {
        const unsigned v = hexId(m.bootloaderVid), p = hexId(m.bootloaderPid);
        if (v && p)
            ids.insert({v, p});
    }
    return {ids.begin(), ids.end()};
}

using Clock = std::chrono::steady_clock;

// Reads the next report within the time left; 1 read, 0 time out, -1 gone.
int readReport(int handle, uint8_t *buf, Clock::time_point deadline)
{
    // A nonnegative count other than 64 means no whole report yet, so it waits on the handle for
    // the time left and reads again. A wake also ends that wait, which only costs another pass.
    for (;;) {
        const int n = CVelkanHid_HidReadBuff(handle, buf);
        if (n == 64)
            return 1;
        if (n < 0)
            return -1;
        // Measured against the one deadline on every pass, so repeated short waits never add up to
        // more than the caller allowed.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return 0;
        if (CVelkanHid_WaitReadable(handle, int(left)) < 0)
            return -1;
    }
}

// Waits for an answer with the command; other reports are skipped. 1, 0 timeout, -1 gone.
int awaitAnswer(int handle, uint8_t command, uint8_t *buf, int timeoutMs)
{
    // Fixed once, so reports that are skipped do not extend the wait.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const int r = readReport(handle, buf, deadline);
        if (r <= 0)
            return r;
        // Any other report, such as a late held count, is dropped here and never reaches
        // FlashWindow.
        if (buf[0] == 0x01 && buf[1] == command)
            return 1;
    }
}

bool send(int handle, const uint8_t *report)
{
    // A write counts only when all 64 bytes went out.
    return CVelkanHid_HidWriteBuff(handle, report, nullptr) == 64;
}

// Returns false with tooLong false when the file cannot be opened or a read fails. An empty file
// succeeds with an empty vector, which the caller rejects.
bool readImage(const char *path, std::vector<uint8_t> *out, int limit, bool *tooLong)
{
    *tooLong = false;
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return false;
    out->clear();
    uint8_t buf[65536];
    for (;;) {
        const size_t n = std::fread(buf, 1, sizeof buf, f);
        if (n == 0)
            break;
        // Checked before appending, so an overlong file is refused without loading it whole.
        // Example: with limit 100000, the second read of 40000 bytes makes 105536 and stops.
        if (out->size() + n > size_t(limit)) {
            *tooLong = true;
            std::fclose(f);
            return false;
        }
        out->insert(out->end(), buf, buf + n);
    }
    // fread returning 0 ends the loop both at end of file and on error, and ferror tells the two
    // apart.
    const bool bad = std::ferror(f) != 0;
    std::fclose(f);
    return !bad;
}

} // namespace

// Linear search over the list, which bootloaderIds rebuilds on each call.
bool CVelkanHid_IsBootloaderId(int vendorId, int productId)
{
    for (const auto &id : bootloaderIds())
        if (id.first == unsigned(vendorId) && id.second == unsigned(productId))
            return true;
    return false;
}

// hidraw entries come back already filtered by id, so only the simulator's entries are checked
// here. Entries whose path BuildPath rejects or that would not fit 256 bytes are left out.
int CVelkanHid_GetBootloaderList(std::list<std::string> &paths)
{
    paths.clear();
    const auto ids = bootloaderIds();
    char buf[256];
    std::vector<velkan::hid::hidraw::DeviceEntry> real;
    velkan::hid::hidraw::enumerateIds(ids, &real);
    for (const auto &e : real) {
        if (CVelkanHid_BuildPath(int(e.vid), int(e.pid), e.mi, e.node.c_str(), buf, sizeof buf) > 0)
            paths.push_back(buf);
    }
    std::vector<velkan::hid::sim::DeviceEntry> simulated;
    velkan::hid::sim::enumerate(&simulated);
    for (const auto &e : simulated) {
        if (!CVelkanHid_IsBootloaderId(int(e.vid), int(e.pid)))
            continue;
        if (CVelkanHid_BuildPath(int(e.vid), int(e.pid), e.mi, e.node.c_str(), buf, sizeof buf) > 0)
            paths.push_back(buf);
    }
    return int(paths.size());
}

// Steps run in this order: check arguments, load the image, drain stale input, begin handshake,
// windowed data phase, end handshake. The handle is left in nonblocking mode afterwards.
int CVelkanHid_FirmwareUpgrade(int handle, const char *imagePath, int blockSize, int reserved, int dongle,
                               CVelkanHid_FirmwareProgressFn progress)
{
    (void)reserved;
    // blockSize is both the ceiling on the image length and a field of the begin report.
    if (!imagePath || blockSize <= 0 || blockSize > kMaxBlockSize) {
        vlog::error("CVelkanHid_FirmwareUpgrade: bad arguments");
        return VELKAN_FW_BAD_ARGUMENT;
    }
    std::vector<uint8_t> image;
    bool tooLong = false;
    if (!readImage(imagePath, &image, blockSize, &tooLong)) {
        if (tooLong) {
            vlog::error("CVelkanHid_FirmwareUpgrade: %s is longer than the block size %d; not sent", imagePath, blockSize);
            return VELKAN_FW_IMAGE_TOO_LONG;
        }
        vlog::error("CVelkanHid_FirmwareUpgrade: cannot read %s", imagePath);
        return VELKAN_FW_IMAGE_UNREADABLE;
    }
    if (image.empty()) {
        vlog::error("CVelkanHid_FirmwareUpgrade: %s is empty", imagePath);
        return VELKAN_FW_IMAGE_UNREADABLE;
    }
    // This also checks the handle, because SetNonblocking fails only for an unknown one. The data
    // loop needs nonblocking reads so that a check for a waiting answer returns 0 instead of
    // stalling.
    if (CVelkanHid_SetNonblocking(handle, 1) != 0) {
        vlog::error("CVelkanHid_FirmwareUpgrade: unknown handle %d", handle);
        return VELKAN_FW_BAD_ARGUMENT;
    }
    // The image is no longer than blockSize, which is no more than kMaxBlockSize, so the length
    // fits 32 bits.
    const uint32_t length = uint32_t(image.size());
    uint8_t out[64] = {};
    uint8_t in[64] = {};

    // Whatever the device sent before this flashing is not an answer to it.
    while (CVelkanHid_HidReadBuff(handle, in) == 64) {
    }

    // Begin layout: id, command, length at 2, CRC at 6, block size at 10, dongle flag at 14; every
    // other byte is zero.
    out[0] = 0x01;
    out[1] = Begin;
    put32(out + 2, length);
    put32(out + 6, crc32(image));
    put32(out + 10, uint32_t(blockSize));
    out[14] = dongle ? 1 : 0;
    if (!send(handle, out))
        return VELKAN_FW_DEVICE_GONE;
    int r = awaitAnswer(handle, Begin, in, kAnswerMs);
    if (r < 0)
        return VELKAN_FW_DEVICE_GONE;
    if (r == 0) {
        vlog::error("CVelkanHid_FirmwareUpgrade: no answer to begin");
        return VELKAN_FW_TIMEOUT;
    }
    // The third byte of the begin answer is a status, and any nonzero value means the device
    // declined.
    if (in[2] != 0) {
        vlog::error("CVelkanHid_FirmwareUpgrade: begin refused (status %u)", unsigned(in[2]));
        return VELKAN_FW_BEGIN_REFUSED;
    }
    // progress(total, held): the first call reports 0 of length before any data goes out.
    if (progress)
        progress(int(length), 0);

    velkan::firmware::FlashWindow window(length);
    auto heldDeadline = Clock::now() + std::chrono::milliseconds(kHeldMs);
    // Each pass fills the window as far as allowed and then handles exactly one report.
    while (!window.done()) {
        // Send while the window allows; take answers that are already there.
        bool answered = false;
        // Sending stops early once an answer is waiting, so a rewind takes effect before more data
        // is sent past the gap.
        while (window.canSend()) {
            std::memset(out, 0, sizeof out);
            uint32_t offset = 0;
            const uint32_t count = window.take(&offset);
            out[0] = 0x01;
            out[1] = Data;
            put32(out + 2, offset);
            // count is at most kChunk, 56, so it fits one byte, and bytes 8 to 63 hold exactly 56
            // data bytes.
            out[6] = uint8_t(count);
            std::memcpy(out + 8, image.data() + offset, count);
            if (!send(handle, out))
                return VELKAN_FW_DEVICE_GONE;
            // A report read here is the one handled below; 0 means nothing was waiting and sending
            // goes on.
            if (CVelkanHid_HidReadBuff(handle, in) == 64) {
                answered = true;
                break;
            }
        }
        if (!answered) {
            // Reached when the window is full or all data has been sent: it blocks until the next
            // report or until heldDeadline passes.
            r = readReport(handle, in, heldDeadline);
            if (r < 0)
                return VELKAN_FW_DEVICE_GONE;
            if (r == 0) {
                vlog::error("CVelkanHid_FirmwareUpgrade: no acknowledgement after %u of %u bytes", window.held, length);
                return VELKAN_FW_TIMEOUT;
            }
        }
        const uint32_t heldBefore = window.held;
        // Ignored covers reports that are not answers and counts that are stale, and it does not
        // restart heldDeadline.
        switch (window.onAnswer(in)) {
        case velkan::firmware::FlashWindow::Ignored:
            break;
        // Reached after more than kMaxGapsAtOffset gap answers in a row naming the same offset; a
        // gap at another offset restarts the count at 1.
        case velkan::firmware::FlashWindow::EndlessGaps:
            vlog::error("CVelkanHid_FirmwareUpgrade: the device keeps missing offset %u", window.lastGap);
            return VELKAN_FW_ENDLESS_GAPS;
        case velkan::firmware::FlashWindow::Progress:
        case velkan::firmware::FlashWindow::Rewind:
            // A rewind can raise held as well, since a gap offset at or past held means all bytes
            // before it arrived. progress is called only when held actually grew.
            heldDeadline = Clock::now() + std::chrono::milliseconds(kHeldMs);
            if (progress && window.held > heldBefore)
                progress(int(length), int(window.held));
            break;
        }
    }

    // The end report carries only the id and the command.
    std::memset(out, 0, sizeof out);
    out[0] = 0x01;
    out[1] = End;
    if (!send(handle, out))
        return VELKAN_FW_DEVICE_GONE;
    // From here the device holds the whole image: a device that restarts into
    // it may be gone before its answer leaves. Only the keyboard that comes
    // back can tell, so this is not reported as a plain failure.
    r = awaitAnswer(handle, End, in, kAnswerMs);
    // A timeout and a vanished device both map to one result, because either can follow a
    // successful flash.
    if (r <= 0) {
        vlog::error("CVelkanHid_FirmwareUpgrade: %s after end; the device may hold the new image",
                    r < 0 ? "the device went" : "no answer");
        return VELKAN_FW_END_UNANSWERED;
    }
    // A nonzero status byte in the end answer means the device declined to switch images.
    if (in[2] != 0) {
        vlog::error("CVelkanHid_FirmwareUpgrade: end refused (status %u); the old image stays", unsigned(in[2]));
        return VELKAN_FW_END_REFUSED;
    }
    return VELKAN_FW_OK;
}
