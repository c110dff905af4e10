// Loopback capture through the pulse protocol: a record stream on the default
// sink's monitor. The server mixes down to stereo, converts to s16 and
// resamples to 44.1 kHz, so the analysis sees the frames it reads whatever the
// sink's own channels, format and rate.
// A threaded main loop runs the stream; stopping it never waits on a read.
#include "AudioCaptureBackend.h"

#include "PulseApi.h"

#include <QByteArray>
#include <QDebug>

#include <atomic>
#include <string>

namespace {

constexpr int kWaitMs = 3000;

// Only called once a session is open, so the library is loaded.
const PulseApi &pulse() { return *pulseApi(); }

class PulseSession
{
public:
    ~PulseSession() { close(); }

    // Connects and waits (bounded) until the context is ready.
    bool open(const char *clientName)
    {
        // libpulse is opened on the first capture or watch, not at start.
        if (!pulseApi())
            return false;
        m_loop = pulse().threaded_mainloop_new();
        if (!m_loop)
            return false;
        m_context = pulse().context_new(pulse().threaded_mainloop_get_api(m_loop), clientName);
        if (!m_context)
            return false;
        pulse().context_set_state_callback(m_context, &PulseSession::onContextState, this);
        if (pulse().context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        lock();
        if (pulse().threaded_mainloop_start(m_loop) < 0) {
            unlock();
            return false;
        }
        const bool ready = waitFor([this] {
            const pa_context_state_t s = pulse().context_get_state(m_context);
            return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
        }) && pulse().context_get_state(m_context) == PA_CONTEXT_READY;
        unlock();
        return ready;
    }

    void close()
    {
        if (m_loop)
            pulse().threaded_mainloop_stop(m_loop);
        if (m_stream) {
            pulse().stream_set_read_callback(m_stream, nullptr, nullptr);
            pulse().stream_set_state_callback(m_stream, nullptr, nullptr);
            pulse().stream_disconnect(m_stream);
            pulse().stream_unref(m_stream);
            m_stream = nullptr;
        }
        if (m_context) {
            pulse().context_set_state_callback(m_context, nullptr, nullptr);
            pulse().context_disconnect(m_context);
            pulse().context_unref(m_context);
            m_context = nullptr;
        }
        if (m_loop) {
            pulse().threaded_mainloop_free(m_loop);
            m_loop = nullptr;
        }
    }

    void lock() { pulse().threaded_mainloop_lock(m_loop); }
    void unlock() { pulse().threaded_mainloop_unlock(m_loop); }
    void signal() { pulse().threaded_mainloop_signal(m_loop, 0); }

    // Under the lock: waits until done() or the deadline. A timer event on the
    // loop wakes the wait so that a silent server cannot hold it.
    template <typename Done>
    bool waitFor(Done done)
    {
        if (done())
            return true;
        pa_mainloop_api *api = pulse().threaded_mainloop_get_api(m_loop);
        m_timedOut = false;
        pa_time_event *timer = pulse().context_rttime_new(m_context, pulse().rtclock_now() + kWaitMs * PA_USEC_PER_MSEC,
                                                     &PulseSession::onTimeout, this);
        while (!done() && !m_timedOut)
            pulse().threaded_mainloop_wait(m_loop);
        if (timer)
            api->time_free(timer);
        return done();
    }

    // Under the lock: runs an operation to its end (bounded).
    bool finish(pa_operation *op)
    {
        if (!op)
            return false;
        const bool ok = waitFor([op] { return pulse().operation_get_state(op) != PA_OPERATION_RUNNING; });
        if (!ok)
            pulse().operation_cancel(op);
        pulse().operation_unref(op);
        return ok;
    }

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    bool m_timedOut = false;

private:
    static void onContextState(pa_context *, void *self) { static_cast<PulseSession *>(self)->signal(); }
    static void onTimeout(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self)
    {
        auto *s = static_cast<PulseSession *>(self);
        s->m_timedOut = true;
        s->signal();
    }
};

constexpr uint32_t kCaptureRate = 44100;

struct ServerFacts
{
    std::string defaultSink;
};

void onServerInfo(pa_context *, const pa_server_info *info, void *user)
{
    auto *facts = static_cast<std::pair<ServerFacts *, PulseSession *> *>(user);
    if (info && info->default_sink_name)
        facts->first->defaultSink = info->default_sink_name;
    facts->second->signal();
}

// Under the lock: the default sink.
bool readServerFacts(PulseSession &s, ServerFacts *facts)
{
    std::pair<ServerFacts *, PulseSession *> user(facts, &s);
    return s.finish(pulse().context_get_server_info(s.m_context, onServerInfo, &user)) && !facts->defaultSink.empty();
}

class PulseLoopbackCapture : public AudioCaptureBackend
{
public:
    ~PulseLoopbackCapture() override { stop(); }

    int start(PacketSink sink) override
    {
        stop();
        m_sink = std::move(sink);
        m_ended = false;
        if (!pulseApi())
            return failed("the sound server's client library could not be loaded");
        m_session.reset(new PulseSession);
        if (!m_session->open("Velkan music")) {
            m_session.reset();
            return failed("no sound server to capture from");
        }
        PulseSession &s = *m_session;
        s.lock();
        ServerFacts facts;
        bool ok = readServerFacts(s, &facts);
        if (ok) {
            m_rate = int(kCaptureRate);
            m_packetBytes = m_rate / 100 * 4;
            pa_sample_spec format;
            format.format = PA_SAMPLE_S16LE;
            format.channels = 2;
            format.rate = kCaptureRate;
            s.m_stream = pulse().stream_new(s.m_context, "Velkan music capture", &format, nullptr);
            ok = s.m_stream != nullptr;
        }
        if (ok) {
            pulse().stream_set_state_callback(s.m_stream, &PulseLoopbackCapture::onStreamState, this);
            pulse().stream_set_read_callback(s.m_stream, &PulseLoopbackCapture::onRead, this);
            pa_buffer_attr attr;
            attr.maxlength = uint32_t(-1);
            attr.tlength = uint32_t(-1);
            attr.prebuf = uint32_t(-1);
            attr.minreq = uint32_t(-1);
            attr.fragsize = uint32_t(m_packetBytes);
            const std::string monitor = facts.defaultSink + ".monitor";
            ok = pulse().stream_connect_record(s.m_stream, monitor.c_str(), &attr, PA_STREAM_ADJUST_LATENCY) == 0
                 && s.waitFor([&s] {
                        const pa_stream_state_t st = pulse().stream_get_state(s.m_stream);
                        return st == PA_STREAM_READY || !PA_STREAM_IS_GOOD(st);
                    })
                 && pulse().stream_get_state(s.m_stream) == PA_STREAM_READY;
        }
        s.unlock();
        if (!ok) {
            m_session.reset();
            return failed("the sound server refused the capture stream");
        }
        m_failureLogged = false;
        return 0;
    }

    void stop() override
    {
        // Stopping the loop wakes its poll at once; nothing here waits on audio.
        m_session.reset();
        m_pending.clear();
    }

    bool hasEnded() const override { return m_ended.load(); }
    int sampleRate() const override { return m_rate; }

private:
    // A start is retried every second while it fails: one line until it works.
    int failed(const char *why)
    {
        if (!m_failureLogged)
            qDebug() << "[audio] capture could not start:" << why;
        m_failureLogged = true;
        return -1;
    }

    static void onStreamState(pa_stream *stream, void *self)
    {
        auto *c = static_cast<PulseLoopbackCapture *>(self);
        if (!PA_STREAM_IS_GOOD(pulse().stream_get_state(stream)))
            c->m_ended = true;
        if (c->m_session)
            c->m_session->signal();
    }

    // On the loop's thread: whole 10 ms packets go to the sink.
    static void onRead(pa_stream *stream, size_t, void *self)
    {
        auto *c = static_cast<PulseLoopbackCapture *>(self);
        const void *data = nullptr;
        size_t size = 0;
        while (pulse().stream_readable_size(stream) > 0) {
            if (pulse().stream_peek(stream, &data, &size) < 0)
                return;
            if (size == 0)
                break;
            if (data)
                c->m_pending.append(static_cast<const char *>(data), int(size));
            else
                c->m_pending.append(QByteArray(int(size), '\0')); // a hole is silence
            pulse().stream_drop(stream);
        }
        int at = 0;
        while (c->m_packetBytes > 0 && c->m_pending.size() - at >= c->m_packetBytes) {
            if (c->m_sink)
                c->m_sink(c->m_pending.constData() + at, c->m_packetBytes);
            at += c->m_packetBytes;
        }
        c->m_pending.remove(0, at);
    }

    std::unique_ptr<PulseSession> m_session;
    PacketSink m_sink;
    QByteArray m_pending;
    std::atomic<bool> m_ended{false};
    int m_rate = 0;
    int m_packetBytes = 0;
    bool m_failureLogged = false;
};

class PulseOutputWatch : public AudioOutputWatch
{
public:
    QString defaultOutputName() override
    {
        PulseSession s;
        if (!s.open("Velkan output watch"))
            return QString();
        s.lock();
        ServerFacts facts;
        const bool ok = readServerFacts(s, &facts);
        s.unlock();
        return ok ? QString::fromStdString(facts.defaultSink) : QString();
    }
};

} // namespace

std::unique_ptr<AudioCaptureBackend> makePulseLoopbackCapture()
{
    return std::make_unique<PulseLoopbackCapture>();
}

std::unique_ptr<AudioOutputWatch> makePulseOutputWatch()
{
    return std::make_unique<PulseOutputWatch>();
}
