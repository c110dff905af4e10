// The simulator's bootloader and chip-vendor device on any sequence of reports:
// no crash, and an image is marked valid only when it checks out.
#include "core/SimBootloader.h"
#include "core/SimChipDevice.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    kbsim::SimBootloader boot(QStringList{QStringLiteral("VK61SRV-RGB")}, (size & 1) != 0, 0x40000);
    kbsim::SimChipDevice chip(QStringLiteral("VK61JL-RGB"), QStringLiteral("V3.0.1"));
    for (size_t at = 0; at < size; at += 64) {
        QByteArray report(64, '\0');
        for (size_t i = 0; i < 64 && at + i < size; ++i)
            report[int(i)] = char(data[at + i]);
        report[0] = 0x01;
        for (const auto &a : boot.handle(report))
            if (a.report.size() != 64)
                __builtin_trap();
        for (const QByteArray &a : chip.handle(report))
            if (a.size() != 64)
                __builtin_trap();
    }
    if (boot.imageValid() && boot.imageLength() == 0)
        __builtin_trap();
    return 0;
}
