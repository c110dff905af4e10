#pragma once
// Loopback capture of what the computer plays, as the music mode needs it:
// 16-bit signed little-endian stereo at 44.1 kHz whatever the output's own
// rate, in packets of 10 ms, delivered on the capture's own thread.
#include <QString>

#include <functional>
#include <memory>

class AudioCaptureBackend
{
public:
    using PacketSink = std::function<void(const char *data, int size)>;

    virtual ~AudioCaptureBackend() = default;
    // 0 when the capture runs; -1 when it could not start (nothing is left
    // acquired; logged once until a start succeeds again). The sink is called
    // on the capture thread.
    virtual int start(PacketSink sink) = 0;
    // Ends the capture and joins its thread; returns promptly, also while the
    // server is silent or gone.
    virtual void stop() = 0;
    // The stream ended on its own since start() (the server went away).
    virtual bool hasEnded() const = 0;
    virtual int sampleRate() const = 0;
};

// The system's default output, for noticing that it changed.
class AudioOutputWatch
{
public:
    virtual ~AudioOutputWatch() = default;
    // The default output's name; empty when there is none or no sound server.
    virtual QString defaultOutputName() = 0;
};

// The PulseAudio (or PipeWire's pulse server) implementations.
std::unique_ptr<AudioCaptureBackend> makePulseLoopbackCapture();
std::unique_ptr<AudioOutputWatch> makePulseOutputWatch();
