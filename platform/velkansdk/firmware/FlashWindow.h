#pragma once
// The host's bookkeeping of a bootloader flashing (PROTOCOL.md): what was sent,
// what the device holds, what its answers mean. No I/O, so that the answers a
// device may send, right or wrong, can be checked on their own.
#include <cstdint>

namespace velkan {
namespace firmware {

struct FlashWindow {
    static constexpr uint32_t kChunk = 56;
    static constexpr int kWindow = 128;         // data reports unacknowledged at most
    static constexpr int kMaxGapsAtOffset = 16; // then the device is given up

    enum Answer { Ignored, Progress, Rewind, EndlessGaps };

    explicit FlashWindow(uint32_t imageLength) : length(imageLength) {}

    uint32_t length;
    uint32_t next = 0; // offset of the next data report to send
    uint32_t held = 0; // bytes the device holds in order
    uint32_t lastGap = UINT32_MAX;
    int gapsAtOffset = 0;

    int unacked() const { return int((next - held + kChunk - 1) / kChunk); }
    bool canSend() const { return next < length && unacked() < kWindow; }
    bool done() const { return held >= length; }
    // The next data report's offset and count; advances next.
    uint32_t take(uint32_t *offset)
    {
        *offset = next;
        const uint32_t count = length - next < kChunk ? length - next : kChunk;
        next += count;
        return count;
    }

    // One 64-byte report from the device.
    Answer onAnswer(const uint8_t *in)
    {
        if (in[0] != 0x01)
            return Ignored;
        const uint32_t value = uint32_t(in[2]) | uint32_t(in[3]) << 8 | uint32_t(in[4]) << 16 | uint32_t(in[5]) << 24;
        if (in[1] == 0xB2) {
            // Only a count that moves forward and covers nothing unsent counts.
            if (value <= held || value > next)
                return Ignored;
            held = value;
            return Progress;
        }
        if (in[1] == 0xB3) {
            if (value > next || value < held)
                return Ignored; // not about anything sent since the last held count
            gapsAtOffset = value == lastGap ? gapsAtOffset + 1 : 1;
            lastGap = value;
            if (gapsAtOffset > kMaxGapsAtOffset)
                return EndlessGaps;
            held = value;
            next = value;
            return Rewind;
        }
        return Ignored;
    }
};

} // namespace firmware
} // namespace velkan
