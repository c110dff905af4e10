// The C entry points of the HID half: enumeration over both backends, the
// handle table, and model information.
#include "velkansdk/VelkanHid.h"
#include "velkansdk/VelkanFirmware.h"

#include "VelkanDevice.h"
#include "VelkanHidrawBackend.h"
#include "VelkanSimBackend.h"
#include "common/VelkanLog.h"
#include "common/VelkanText.h"
#include "models/VelkanModelTable.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <unistd.h>

using velkan::hid::DevicePtr;
namespace models = velkan::models;
namespace text = velkan::text;
namespace sim = velkan::hid::sim;
namespace hidraw = velkan::hid::hidraw;
namespace vlog = velkan::log;

namespace {

// Maps positive handles to devices. lookup hands out shared_ptr copies, so a device erased by
// Close stays alive until calls already running on it finish.
std::mutex g_handleLock;
std::map<int, DevicePtr> g_handles;
int g_nextHandle = 1;

// One supported device present now. fw holds seven strings in the order GetHidAndFirmwareInfoStu
// copies them out.
struct Present {
    std::string path;
    std::string node;
    unsigned vid = 0, pid = 0;
    int mi = 0;
    bool dongle = false;
    bool isSim = false;
    const models::Model *model = nullptr;
    std::string fw[7];
};

// Returns an empty string when BuildPath rejects the node or the path would need more than 255
// characters.
std::string buildPath(unsigned vid, unsigned pid, int mi, const std::string &node)
{
    char buf[256];
    const int n = CVelkanHid_BuildPath(int(vid), int(pid), mi, node.c_str(), buf, sizeof buf);
    return n > 0 ? std::string(buf) : std::string();
}

// Every supported device present now: real ones first, then the simulator's.
std::vector<Present> enumerateAll()
{
    std::vector<Present> out;
    std::vector<hidraw::DeviceEntry> real;
    hidraw::enumerate(&real);
    for (const auto &e : real) {
        Present p;
        // findByVidPid also sets dongle when the pid is the model's dongle pid. Real devices are
        // kept on any interface number, and their firmware strings come from the model table.
        p.model = models::findByVidPid(e.vid, e.pid, &p.dongle);
        if (!p.model)
            continue;
        p.node = e.node;
        p.vid = e.vid;
        p.pid = e.pid;
        p.mi = e.mi;
        p.path = buildPath(e.vid, e.pid, e.mi, e.node);
        const models::Model &m = *p.model;
        const std::string fw[7] = {m.fwChip, m.fwNumber, m.fwKind, m.fwMaker, m.fwInfo5, m.fwVersion, m.fwBuild};
        for (int i = 0; i < 7; ++i)
            p.fw[i] = fw[i];
        out.push_back(p);
    }
    std::vector<sim::DeviceEntry> simulated;
    sim::enumerate(&simulated);
    for (const auto &e : simulated) {
        Present p;
        p.model = models::findByVidPid(e.vid, e.pid, &p.dongle);
        // Simulated devices must sit on the model's interface. Their firmware strings come from
        // the simulator, and either side can mark the device as a dongle.
        if (!p.model || e.mi != p.model->interfaceNumber)
            continue;
        p.isSim = true;
        p.node = e.node;
        p.vid = e.vid;
        p.pid = e.pid;
        p.mi = e.mi;
        p.dongle = p.dongle || e.dongle;
        p.path = buildPath(e.vid, e.pid, e.mi, e.node);
        for (int i = 0; i < 7; ++i)
            p.fw[i] = e.fw[i];
        out.push_back(p);
    }
    return out;
}

// Returns a copy, so the device stays usable after the lock is released even if Close runs
// meanwhile.
DevicePtr lookup(int handle)
{
    std::lock_guard<std::mutex> lk(g_handleLock);
    auto it = g_handles.find(handle);
    return it == g_handles.end() ? nullptr : it->second;
}

// Zeroed first, so any field not set below reads as zero.
void fillSupportHidInfo(const models::Model &m, supportHidInfo *s)
{
    std::memset(s, 0, sizeof *s);
    text::copyText(s->deviceType, m.deviceType);
    s->modelParam1 = m.gamepadModes;
    s->pictureWidth = m.pictureWidth;
    s->pictureHeight = m.pictureHeight;
    s->modelParam2 = m.sideLedCount;
    text::copyText(s->likeName, m.likeName);
    s->layoutCode = m.layoutCode;
    text::copyText(s->productName, m.productName);
    text::copyText(s->deviceName, m.deviceName);
}

} // namespace

int CVelkanSDK_VersionStr(char *buffer)
{
    if (!buffer)
        return -1;
    // Writes up to 64 bytes, so the caller's buffer must be at least that large.
    text::copyText(buffer, 64, VELKANSDK_VERSION_TEXT);
    return 0;
}

int CVelkanHid_Init(void)
{
    if (!models::tableLoaded()) {
        vlog::error("CVelkanHid_Init: no usable model table");
        return 1;
    }
    return 0;
}

const char *CVelkanHid_ModelTableJson(void)
{
    // Null when no model table is loaded.
    return models::tableLoaded() ? models::tableText().c_str() : nullptr;
}

int CVelkanHid_BuildPath(int vendorId, int productId, int interfaceNumber, const char *node, char *buffer,
                         int bufferSize)
{
    // The interface number is limited to two digits because it is printed with %02d and ParsePath
    // reads exactly two digits back.
    if (!node || !*node || !buffer || bufferSize <= 0 || interfaceNumber < 0 || interfaceNumber > 99)
        return -1;
    // Example: vid 0x1234, pid 0xab, mi 1, node n1 gives \\?\hid#vid_1234&pid_00ab&mi_01#n1, with
    // lowercase hex. The masks keep only the low 16 bits of each id.
    const int n = std::snprintf(buffer, size_t(bufferSize), "\\\\?\\hid#vid_%04x&pid_%04x&mi_%02d#%s",
                                unsigned(vendorId) & 0xFFFF, unsigned(productId) & 0xFFFF, interfaceNumber, node);
    // snprintf returns the length it needed, so n >= bufferSize means the text was cut. The buffer
    // is then emptied, not left holding part of a path.
    if (n < 0 || n >= bufferSize) {
        buffer[0] = 0;
        return -1;
    }
    return n;
}

bool CVelkanHid_ParsePath(const char *hidPath, int *vendorId, int *productId, int *interfaceNumber, char *node,
                          int nodeSize)
{
    if (!hidPath)
        return false;
    const std::string p = hidPath;
    // Case-sensitive: only the exact lowercase form that BuildPath writes is accepted.
    const std::string prefix = "\\\\?\\hid#vid_";
    if (p.compare(0, prefix.size(), prefix) != 0)
        return false;
    // vid_XXXX&pid_YYYY&mi_NN#node
    size_t i = prefix.size();
    // Takes exactly four characters. Any x or X is rejected whatever parseHex makes of it, so a
    // 0x-prefixed field never passes.
    auto hexAt = [&](size_t at, unsigned *out) {
        if (at + 4 > p.size())
            return false;
        const std::string h = p.substr(at, 4);
        return text::parseHex(h.c_str(), out) && h.find_first_of("xX") == std::string::npos;
    };
    unsigned vid = 0, pid = 0;
    // Fixed layout after the prefix: vid at i to i+3, "&pid_" at i+4, pid at i+9 to i+12, "&mi_"
    // at i+13, so the interface digits start 17 characters on.
    if (!hexAt(i, &vid) || p.compare(i + 4, 5, "&pid_") != 0 || !hexAt(i + 9, &pid) ||
        p.compare(i + 13, 4, "&mi_") != 0)
        return false;
    i += 17;
    if (i + 3 > p.size() || p[i] < '0' || p[i] > '9' || p[i + 1] < '0' || p[i + 1] > '9' || p[i + 2] != '#')
        return false;
    const int mi = (p[i] - '0') * 10 + (p[i + 1] - '0');
    const std::string n = p.substr(i + 3);
    // The node must be a single non-empty name, without # or path separators.
    if (n.empty() || n.find_first_of("#\\/") != std::string::npos)
        return false;
    if (node) {
        // An oversized node fails the whole parse rather than being cut. When node is null, only
        // the check is done.
        if (nodeSize <= 0 || int(n.size()) >= nodeSize)
            return false;
        text::copyText(node, size_t(nodeSize), n);
    }
    if (vendorId)
        *vendorId = int(vid);
    if (productId)
        *productId = int(pid);
    if (interfaceNumber)
        *interfaceNumber = mi;
    return true;
}

int CVelkanHid_GetHidInfoList(std::list<std::string> &paths)
{
    paths.clear();
    for (const Present &p : enumerateAll())
        paths.push_back(p.path);
    return int(paths.size());
}

// Keyed by likeName, so when models share a likeName the later one in the table replaces the
// earlier.
int CVelkanHid_GetHidInfoStuMapList(std::map<std::string, supportHidInfo> &modelMap)
{
    modelMap.clear();
    for (const models::Model &m : models::table()) {
        supportHidInfo s;
        fillSupportHidInfo(m, &s);
        modelMap[text::fieldText(s.likeName)] = s;
    }
    return int(modelMap.size());
}

// Gives one entry per pid of each model, plus one for its dongle pid when that is nonzero.
int CVelkanHid_GetSupportInfoList(std::list<supportDeviceInfo> *devices)
{
    if (!devices)
        return -1;
    devices->clear();
    for (const models::Model &m : models::table()) {
        std::vector<unsigned> pids = m.pids;
        if (m.donglePid)
            pids.push_back(m.donglePid);
        for (unsigned pid : pids) {
            supportDeviceInfo d;
            std::memset(&d, 0, sizeof d);
            text::copyText(d.likeName, m.likeName);
            text::copyText(d.vendorId, text::hex4(m.vid));
            text::copyText(d.productId, text::hex4(pid));
            text::copyText(d.productName, m.productName);
            d.interfaceNumber = m.interfaceNumber;
            devices->push_back(d);
        }
    }
    return int(devices->size());
}

int CVelkanHid_GetLightDepth10Models(std::list<std::string> &likeNames)
{
    likeNames.clear();
    for (const models::Model &m : models::table()) {
        if (m.lightFrameDepth == 10)
            likeNames.push_back(m.likeName);
    }
    return int(likeNames.size());
}

// Outputs that are given are zeroed before any check, so every failure leaves them zero. The path
// must equal a device present now exactly, so it must use BuildPath's lowercase form.
bool CVelkanHid_GetHidAndFirmwareInfoStu(const char *hidPath, hidDeviceInfo *hidInfo, hidFirmwareInfo *firmwareInfo)
{
    if (hidInfo)
        std::memset(hidInfo, 0, sizeof *hidInfo);
    if (firmwareInfo)
        std::memset(firmwareInfo, 0, sizeof *firmwareInfo);
    if (!hidPath || !hidInfo || !firmwareInfo)
        return false;
    if (!CVelkanHid_ParsePath(hidPath, nullptr, nullptr, nullptr, nullptr, 0))
        return false;
    for (const Present &p : enumerateAll()) {
        if (p.path != hidPath)
            continue;
        hidInfo->vendorId = uint16_t(p.vid);
        hidInfo->productId = uint16_t(p.pid);
        hidInfo->interfaceNumber = p.mi;
        text::copyText(hidInfo->hidPath, p.path);
        text::copyText(hidInfo->productString, p.model->likeName);
        hidInfo->isDongle = p.dongle ? 1 : 0;
        text::copyText(firmwareInfo->infoText1, p.fw[0]);
        text::copyText(firmwareInfo->infoText2, p.fw[1]);
        text::copyText(firmwareInfo->infoText3, p.fw[2]);
        text::copyText(firmwareInfo->infoText4, p.fw[3]);
        text::copyText(firmwareInfo->infoText5, p.fw[4]);
        text::copyText(firmwareInfo->firmwareVersion, p.fw[5]);
        text::copyText(firmwareInfo->buildTime, p.fw[6]);
        return true;
    }
    return false;
}

bool CVelkanHid_GetModelInfo(const char *likeName, velkanModelInfo *info)
{
    if (!likeName || !info)
        return false;
    const models::Model *m = models::findByLikeName(likeName);
    if (!m)
        return false;
    std::memset(info, 0, sizeof *info);
    text::copyText(info->likeName, m->likeName);
    text::copyText(info->productName, m->productName);
    text::copyText(info->deviceName, m->deviceName);
    text::copyText(info->deviceType, m->deviceType);
    text::copyText(info->firmwareFamily, m->firmwareFamily);
    text::copyText(info->bootloaderVid, m->bootloaderVid);
    text::copyText(info->bootloaderPid, m->bootloaderPid);
    info->vendorId = int(m->vid);
    info->productIdCount = int(m->pids.size());
    // At most four pids are copied, while productIdCount holds the full count and can be larger.
    for (size_t i = 0; i < m->pids.size() && i < 4; ++i)
        info->productIds[i] = int(m->pids[i]);
    info->donglePid = int(m->donglePid);
    info->interfaceNumber = m->interfaceNumber;
    info->layoutCode = m->layoutCode;
    info->pictureWidth = m->pictureWidth;
    info->pictureHeight = m->pictureHeight;
    info->magnetic = m->magnetic;
    info->maxTravelSteps = m->maxTravelSteps;
    info->sideLight = m->sideLight;
    info->sideLedCount = m->sideLedCount;
    info->snapTap = m->snapTap;
    info->gamepadModes = m->gamepadModes;
    info->lightFrameDepth = m->lightFrameDepth;
    info->rgb = m->rgb;
    info->travelStepSize = m->travelStepSize;
    info->prohibitSleep = m->prohibitSleep;
    return true;
}

// Returns the full JSON length whether or not a buffer was given, so a caller can pass null first
// to learn the size.
int CVelkanHid_GetModelJson(const char *likeName, char *buffer, int bufferSize)
{
    if (!likeName)
        return -1;
    const models::Model *m = models::findByLikeName(likeName);
    if (!m)
        return -1;
    if (buffer && bufferSize > 0)
        text::copyText(buffer, size_t(bufferSize), m->json);
    return int(m->json.size());
}

// Returns 0 on any failure, and handles start at 1. Bootloader ids are accepted as well as model
// ids, so a device in bootloader mode can be opened for flashing.
int CVelkanHid_OpenPath(const char *hidPath)
{
    char node[128];
    int vid = 0, pid = 0, mi = 0;
    if (!hidPath || !CVelkanHid_ParsePath(hidPath, &vid, &pid, &mi, node, sizeof node)) {
        vlog::error("CVelkanHid_OpenPath: not a device path: %s", hidPath ? hidPath : "(null)");
        return 0;
    }
    if (!models::findByVidPid(unsigned(vid), unsigned(pid)) && !CVelkanHid_IsBootloaderId(vid, pid)) {
        vlog::error("CVelkanHid_OpenPath: %s is not a supported model", hidPath);
        return 0;
    }
    const std::string n = node;
    // The node name's "kbsim" prefix picks the simulator backend; every other node goes to hidraw.
    DevicePtr dev = n.compare(0, 5, "kbsim") == 0 ? sim::open(n, hidPath) : hidraw::open(n, hidPath);
    if (!dev)
        return 0;
    std::lock_guard<std::mutex> lk(g_handleLock);
    // Skips numbers still in use and restarts at 1 whenever the counter is not positive.
    while (g_nextHandle <= 0 || g_handles.count(g_nextHandle))
        g_nextHandle = g_nextHandle <= 0 ? 1 : g_nextHandle + 1;
    const int h = g_nextHandle++;
    g_handles[h] = dev;
    return h;
}

namespace {
std::mutex g_modeLock;
// Read mode per handle; a handle with no entry reads in blocking mode.
std::map<int, bool> g_nonblocking;
} // namespace

int CVelkanHid_SetNonblocking(int handle, int nonblocking)
{
    if (!lookup(handle))
        return -1;
    std::lock_guard<std::mutex> lk(g_modeLock);
    g_nonblocking[handle] = nonblocking != 0;
    return 0;
}

int CVelkanHid_HidReadBuff(int handle, unsigned char *buffer)
{
    DevicePtr d = lookup(handle);
    if (!d || !buffer)
        return -1;
    bool block;
    {
        std::lock_guard<std::mutex> lk(g_modeLock);
        auto it = g_nonblocking.find(handle);
        block = it == g_nonblocking.end() || !it->second;
    }
    return d->read(buffer, block);
}

int CVelkanHid_HidWriteBuff(int handle, const unsigned char *report, const char *)
{
    DevicePtr d = lookup(handle);
    if (!d || !report)
        return -1;
    return d->write(report);
}

// The handle is removed first, so new calls fail at once. markClosed then makes reads and waits
// already blocked on other threads return -1, and the device itself is freed when the last shared
// owner releases it.
int CVelkanHid_Close(int handle)
{
    DevicePtr d;
    {
        std::lock_guard<std::mutex> lk(g_handleLock);
        auto it = g_handles.find(handle);
        if (it == g_handles.end())
            return -1;
        d = it->second;
        g_handles.erase(it);
    }
    {
        std::lock_guard<std::mutex> lk(g_modeLock);
        g_nonblocking.erase(handle);
    }
    d->markClosed();
    return 0;
}

int CVelkanHid_WaitReadable(int handle, int timeoutMs)
{
    DevicePtr d = lookup(handle);
    if (!d)
        return -1;
    return d->waitReadable(timeoutMs);
}

int CVelkanHid_WakeReader(int handle)
{
    DevicePtr d = lookup(handle);
    if (!d)
        return -1;
    d->wake();
    return 0;
}

// ---------------------------------------------------------------------------
// Simulator watches

namespace {
// A simulator watch: its descriptor, plus the buffer and end-of-stream flag that sim::watchNext
// carries from one call to the next.
struct Watch {
    int fd = -1;
    std::string buf;
    bool eof = false;
};
std::mutex g_watchLock;
std::map<int, Watch> g_watches;
int g_nextWatch = 1;
} // namespace

// Returns 0 when the simulator cannot be reached; ids start at 1.
int CVelkanHid_WatchOpen(void)
{
    const int fd = sim::watchConnect();
    if (fd < 0)
        return 0;
    std::lock_guard<std::mutex> lk(g_watchLock);
    const int id = g_nextWatch++;
    g_watches[id].fd = fd;
    return id;
}

// Returns the descriptor for the caller to poll, or -1 for an unknown id.
int CVelkanHid_WatchFd(int watchId)
{
    std::lock_guard<std::mutex> lk(g_watchLock);
    auto it = g_watches.find(watchId);
    return it == g_watches.end() ? -1 : it->second.fd;
}

// Passes on watchNext's result when it is 0 or less. Otherwise it keeps reading until an event for
// a supported model or a bootloader id turns up, and fills only the outputs that were given.
int CVelkanHid_WatchNext(int watchId, int *arrived, char *path, int pathSize)
{
    std::lock_guard<std::mutex> lk(g_watchLock);
    auto it = g_watches.find(watchId);
    if (it == g_watches.end())
        return -1;
    for (;;) {
        bool arr = false;
        sim::DeviceEntry e;
        const int r = sim::watchNext(it->second.fd, &it->second.buf, &it->second.eof, &arr, &e);
        if (r <= 0)
            return r;
        if (!models::findByVidPid(e.vid, e.pid) && !CVelkanHid_IsBootloaderId(int(e.vid), int(e.pid)))
            continue; // neither a supported model nor a bootloader: not an event for us
        if (arrived)
            *arrived = arr ? 1 : 0;
        if (path && pathSize > 0)
            text::copyText(path, size_t(pathSize), buildPath(e.vid, e.pid, e.mi, e.node));
        return 1;
    }
}

// Unknown ids are ignored. The descriptor is closed and the id forgotten, so later calls with it
// fail.
void CVelkanHid_WatchClose(int watchId)
{
    std::lock_guard<std::mutex> lk(g_watchLock);
    auto it = g_watches.find(watchId);
    if (it == g_watches.end())
        return;
    ::close(it->second.fd);
    g_watches.erase(it);
}
