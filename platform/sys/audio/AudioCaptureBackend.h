#pragma once
// Loopback capture of what the computer plays, as the music mode needs it:
// 16-bit signed little-endian stereo at 44.1 kHz whatever the output's own
// rate, in packets of 10 ms, delivered on the capture's own thread.
// Nothing here waits on the sound server: it is talked to on the capture's
// thread, and what it says comes back through callbacks.
#include <QString>

#include <functional>
#include <memory>

class AudioCaptureBackend
{
public:
    using PacketSink = std::function<void(const char *data, int size)>;
    // How a start ended: the capture runs; the server is not there or refused
    // it; the server took the connection and did not answer in time.
    enum class StartOutcome { Running, Failed, TimedOut };
    using StartReport = std::function<void(StartOutcome)>;

    virtual ~AudioCaptureBackend() = default;
    // Begins a start and returns at once. 0: it is under way, and `report`
    // follows once unless stop() comes first; -1: it could not begin (no
    // client library, or a pause after a server that did not answer), and
    // nothing is left acquired. A failure is logged once until a start
    // succeeds again. Both callbacks are called on the capture thread.
    virtual int start(PacketSink sink, StartReport report) = 0;
    // Ends the capture, or the start under way, and joins its thread: no
    // callback runs after it returns. Returns promptly, also while the server
    // is silent or gone.
    virtual void stop() = 0;
    // The stream ended on its own since it ran (the server went away).
    virtual bool hasEnded() const = 0;
    virtual int sampleRate() const = 0;
};

// The system's default output, for noticing that it changed.
class AudioOutputWatch
{
public:
    virtual ~AudioOutputWatch() = default;
    // The default output's name as last heard; empty when there is none, no
    // sound server, or no answer yet. Never waits on the server.
    virtual QString defaultOutputName() = 0;
    // Lets go of the sound server until the next defaultOutputName().
    virtual void stop() {}
};

// The PulseAudio (or PipeWire's pulse server) implementations.
std::unique_ptr<AudioCaptureBackend> makePulseLoopbackCapture();
std::unique_ptr<AudioOutputWatch> makePulseOutputWatch();
