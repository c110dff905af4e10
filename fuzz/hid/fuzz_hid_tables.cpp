// Outside text the SDK's HID half parses: the model table (a file named by
// VELKAN_MODEL_TABLE) and the simulator's device entries and paths.
#include "hid/VelkanSimBackend.h"
#include "models/VelkanModelTable.h"

#include <velkansdk/VelkanHid.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: {
        std::vector<velkan::models::Model> models;
        std::string error;
        velkan::models::parseTable(text.c_str(), &models, &error);
        break;
    }
    case 1: {
        velkan::hid::sim::DeviceEntry e;
        velkan::hid::sim::parseEntry(text.c_str(), &e);
        break;
    }
    default: {
        int vid = 0, pid = 0, mi = 0;
        char node[32];
        CVelkanHid_ParsePath(text.c_str(), &vid, &pid, &mi, node, sizeof node);
        break;
    }
    }
    return 0;
}
