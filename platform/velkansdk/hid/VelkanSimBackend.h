#pragma once
// The "sim" backend: devices played by velkan-kbsim on the Unix socket named by
// VELKAN_SIM_SOCKET.
//
// Transport (both directions): frames of [type:1][length:4, little endian]
// [payload:length]. Client requests:
//   'E' (empty)      -> 'L' JSON array of present devices:
//                       {"node","vid","pid","mi","like","dongle","fw":{...}}
//   'O' node         -> 'K' (empty) and the connection then carries the device's
//                       reports as 'R' frames of 64 bytes both ways; or 'X' text.
//   'W' (empty)      -> a stream of 'P' (arrival) and 'U' (removal) frames, each a
//                       JSON device object as in 'L'.
//   'C' JSON command -> 'C' JSON answer (control channel, see velkan-kbsim).
// Unplugging a device closes the connections that have it open.
#include "VelkanDevice.h"

#include <string>
#include <vector>

namespace velkan {
namespace hid {
namespace sim {

struct DeviceEntry {
    std::string node;
    unsigned vid = 0, pid = 0;
    int mi = 0;
    std::string likeName;
    bool dongle = false;
    std::string fw[7]; // info texts 1-5, version, build time
};

// Socket path from the environment; empty when unset.
std::string socketPath();
// Enumerates the simulator's devices. False (list empty) when it cannot be
// reached; a missing socket is silent, other failures are logged.
bool enumerate(std::vector<DeviceEntry> *out);
// Parses one JSON device object; false when fields are missing.
bool parseEntry(const char *json, DeviceEntry *out);
DevicePtr open(const std::string &node, const std::string &path);

// Watch connection: returns a connected descriptor that was sent 'W', or -1.
int watchConnect();
// Reads pending frames without blocking from fd into buf; pops the next
// complete event. 1 event, 0 none yet, -1 connection closed (*eof is kept
// between calls).
int watchNext(int fd, std::string *buf, bool *eof, bool *arrived, DeviceEntry *entry);

} // namespace sim
} // namespace hid
} // namespace velkan
