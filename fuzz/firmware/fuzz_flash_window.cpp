// The SDK's handling of bootloader answers (held counts, gaps, anything else)
// interleaved with sending: the held count never falls back, never passes what
// was sent, and the window never holds more than its reports.
#include "firmware/FlashWindow.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    uint32_t length = uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16;
    if (length == 0)
        length = 1;
    velkan::firmware::FlashWindow w(length);
    size_t at = 3;
    while (at < size && !w.done()) {
        const uint8_t step = data[at++];
        if (step & 1) {
            uint32_t offset = 0;
            while (w.canSend() && (step & 2)) {
                const uint32_t count = w.take(&offset);
                if (count == 0 || count > 56 || offset + count > length)
                    __builtin_trap();
            }
            if (w.unacked() > velkan::firmware::FlashWindow::kWindow)
                __builtin_trap();
            continue;
        }
        uint8_t report[64] = {0x01};
        for (size_t i = 1; i < 64 && at < size; ++i)
            report[i] = data[at++];
        const uint32_t held = w.held;
        const auto r = w.onAnswer(report);
        if (w.held < held || w.held > w.next || w.next > length)
            __builtin_trap();
        if (r == velkan::firmware::FlashWindow::EndlessGaps)
            break;
    }
    return 0;
}
