#pragma once
// The "hidapi" backend: real keyboards on /dev/hidraw*. hidapi (hidraw flavour)
// enumerates; an open device is the hidraw node itself, so that its descriptor
// can be polled together with the wake event. Reports go through unchanged:
// byte 0 is the report id, as hidapi and hidraw expect.
#include "VelkanDevice.h"

#include <string>
#include <utility>
#include <vector>

namespace velkan {
namespace hid {
namespace hidraw {

struct DeviceEntry {
    std::string node; // "hidraw3"
    unsigned vid = 0, pid = 0;
    int mi = 0;
    unsigned release = 0; // bcdDevice
};

// Supported keyboards present (model table VID/PID and vendor interface).
void enumerate(std::vector<DeviceEntry> *out);
// Devices of the given (VID, PID) pairs, any interface (bootloaders).
void enumerateIds(const std::vector<std::pair<unsigned, unsigned>> &ids, std::vector<DeviceEntry> *out);
DevicePtr open(const std::string &node, const std::string &path);
bool validNode(const std::string &node);

} // namespace hidraw
} // namespace hid
} // namespace velkan
