// "firmware flash": CVelkanHid_FirmwareUpgrade of a 0x40000 image (4682 data
// reports, begin and end) through the simulated bootloader at its default
// pacing of one report per millisecond; floor 4684 ms. Prints the median of
// the runs and its ratio to the floor as a row of scripts/bench.sh.
#include "BenchSim.h"

#include <velkansdk/VelkanFirmware.h>
#include <velkansdk/VelkanHid.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>
#include <cstdio>
#include <list>
#include <thread>
#include "BenchFigures.h"

namespace {

// Polls ok every 10 ms, at most ms / 10 times, and returns true on the first success or false when
// the tries run out. With 5000 that is 500 polls; any ms below 10 gives no try at all.
bool waitFor(const std::function<bool()> &ok, int ms)
{
    for (int i = 0; i < ms / 10; ++i) {
        if (ok())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

int main()
{
    BenchSim sim;
    // If the simulator does not start, the row is printed as an error against the floor, and the
    // program still exits with 0.
    if (!sim.start("fw", true, "VK61SRV-RGB")) {
        bench::failed("firmware flash, 0x40000 image (median)", "error", "4684 ms");
        return 0;
    }
    // Points the SDK at this simulator's socket before it initialises.
    setenv("VELKAN_SIM_SOCKET", sim.socket.c_str(), 1);
    CVelkanHid_Init();
    const std::string image = sim.dir + "/VK61SRV-RGB.bin";
    {
        // Byte i of the image is (i * 31) & 0xFF, so byte 3 is 93. The 50 bytes at 0x1FE1C are
        // then cleared, and the info text is copied in without its terminating zero.
        std::vector<char> img(0x40000);
        for (size_t i = 0; i < img.size(); ++i)
            img[i] = char((i * 31) & 0xFF);
        const char info[] = "VKS32,04,KB,VELKAN,VK61SRV-RGB,V1.2.0";
        std::fill(img.begin() + 0x1FE1C, img.begin() + 0x1FE1C + 50, 0);
        std::copy(info, info + sizeof info - 1, img.begin() + 0x1FE1C);
        FILE *f = std::fopen(image.c_str(), "wb");
        std::fwrite(img.data(), 1, img.size(), f);
        std::fclose(f);
    }
    std::vector<double> ms;
    // Each run finds the keyboard, sends it a report, waits for a bootloader, times the flash, and
    // waits for the bootloader to leave. A failed wait or a non-zero result ends the runs and
    // keeps the times already taken.
    for (int run = 0; run < 3; ++run) {
        std::list<std::string> paths;
        if (!waitFor([&] { return CVelkanHid_GetHidInfoList(paths) > 0; }, 5000))
            break;
        const int kb = CVelkanHid_OpenPath(paths.front().c_str());
        unsigned char into[64] = {0x01, 0x0A};
        CVelkanHid_HidWriteBuff(kb, into, nullptr);
        CVelkanHid_Close(kb);
        if (!waitFor([&] { return CVelkanHid_GetBootloaderList(paths) > 0; }, 5000))
            break;
        const int h = CVelkanHid_OpenPath(paths.front().c_str());
        // Only the upgrade call is timed; the open and the close lie outside the measurement.
        const auto t0 = std::chrono::steady_clock::now();
        const int r = CVelkanHid_FirmwareUpgrade(h, image.c_str(), 0x40000, 0, 0, nullptr);
        const auto t1 = std::chrono::steady_clock::now();
        CVelkanHid_Close(h);
        if (r != 0)
            break;
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        // The next run starts only after the bootloader has left the list. This wait's result is
        // not checked.
        waitFor([&] { return CVelkanHid_GetBootloaderList(paths) == 0; }, 5000);
    }
    sim.stop();
    if (ms.empty()) {
        bench::failed("firmware flash, 0x40000 image (median)", "error", "4684 ms");
        return 0;
    }
    // The median of up to three runs: 4700, 4690 and 4720 give 4700.
    bench::row("firmware flash, 0x40000 image (median)", {bench::median(ms), 0, "ms"}, {4684.0, 0, "ms"});
    return 0;
}
