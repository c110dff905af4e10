// Loopback capture through the pulse protocol: a record stream on the default
// sink's monitor. The server mixes down to stereo, converts to s16 and
// resamples to 44.1 kHz, so the analysis sees the frames it reads whatever the
// sink's own channels, format and rate.
// Each connection runs on a threaded main loop of its own, and everything said
// to the server is said from that loop's thread through the asynchronous API:
// the caller only starts and stops the loop, so a server that takes the
// connection and never answers holds nobody but that thread. Stopping the loop
// wakes its poll at once.
#include "AudioCaptureBackend.h"

#include "PulseApi.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDebug>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>

namespace {

// How long a server has to answer: the connection, and what is asked on it.
constexpr int kAnswerMs = 3000;

// Only called once a session is open, so the library is loaded.
const PulseApi &pulse() { return *pulseApi(); }

// One connection to the sound server, on a threaded main loop of its own.
class PulseSession
{
public:
    // Connecting until the owner has heard what it asked (settle()); then it
    // ends: refused (or no server there), silent past the deadline, or lost
    // after the server had answered.
    enum class State { Connecting, Answered, Refused, Silent, Lost };

    // Called on the loop's thread: `ready` once the context is ready (the
    // owner asks, then settles or fails), `ended` once, when the session ends.
    struct Hooks
    {
        std::function<void(PulseSession &)> ready;
        std::function<void(PulseSession &)> ended;
    };

    explicit PulseSession(Hooks hooks)
        : m_hooks(std::move(hooks))
    {
    }
    ~PulseSession() { close(); }

    // Starts the loop's thread, which connects; returns at once.
    bool open(const char *clientName)
    {
        m_clientName = clientName;
        m_loop = pulse().threaded_mainloop_new();
        if (!m_loop)
            return false;
        pulse().mainloop_api_once(api(), &PulseSession::connectOnLoop, this);
        return pulse().threaded_mainloop_start(m_loop) >= 0;
    }

    // Joins the loop's thread, then lets go of the server.
    void close()
    {
        if (!m_loop)
            return;
        pulse().threaded_mainloop_stop(m_loop);
        dropDeadline();
        if (m_stream) {
            pulse().stream_set_read_callback(m_stream, nullptr, nullptr);
            pulse().stream_set_state_callback(m_stream, nullptr, nullptr);
            pulse().stream_disconnect(m_stream);
            pulse().stream_unref(m_stream);
            m_stream = nullptr;
        }
        if (m_context) {
            pulse().context_set_state_callback(m_context, nullptr, nullptr);
            pulse().context_set_subscribe_callback(m_context, nullptr, nullptr);
            pulse().context_disconnect(m_context);
            pulse().context_unref(m_context);
            m_context = nullptr;
        }
        pulse().threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }

    State state() const { return m_state.load(); }
    bool hasEnded() const { return m_state != State::Connecting && m_state != State::Answered; }

    // On the loop's thread: the server answered what the owner asked.
    void settle()
    {
        if (m_state != State::Connecting)
            return;
        dropDeadline();
        m_state = State::Answered;
    }

    // On the loop's thread: the server refused, or went away after answering.
    void fail() { end(m_state == State::Answered ? State::Lost : State::Refused); }

    // On the loop's thread: a request whose reply comes to its callback.
    void ask(pa_operation *op)
    {
        if (op)
            pulse().operation_unref(op);
        else
            fail();
    }

    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;

private:
    pa_mainloop_api *api() const { return pulse().threaded_mainloop_get_api(m_loop); }

    void end(State how)
    {
        if (hasEnded())
            return;
        dropDeadline();
        m_state = how;
        if (m_hooks.ended)
            m_hooks.ended(*this);
    }

    void dropDeadline()
    {
        if (m_deadline)
            api()->time_free(m_deadline);
        m_deadline = nullptr;
    }

    static void connectOnLoop(pa_mainloop_api *api, void *self)
    {
        auto *s = static_cast<PulseSession *>(self);
        // libpulse reads its client configuration (and the X display's server
        // property) here: on this thread too.
        s->m_context = pulse().context_new(api, s->m_clientName);
        if (!s->m_context)
            return s->fail();
        pulse().context_set_state_callback(s->m_context, &PulseSession::onContextState, s);
        s->m_deadline = pulse().context_rttime_new(s->m_context, pulse().rtclock_now() + kAnswerMs * PA_USEC_PER_MSEC,
                                                   &PulseSession::onDeadline, s);
        if (pulse().context_connect(s->m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            s->fail();
    }

    static void onContextState(pa_context *context, void *self)
    {
        auto *s = static_cast<PulseSession *>(self);
        const pa_context_state_t state = pulse().context_get_state(context);
        if (state == PA_CONTEXT_READY && s->m_state == State::Connecting && s->m_hooks.ready)
            s->m_hooks.ready(*s);
        else if (!PA_CONTEXT_IS_GOOD(state))
            s->fail();
    }

    static void onDeadline(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self)
    {
        auto *s = static_cast<PulseSession *>(self);
        s->end(State::Silent);
        // Hang up: the silent server keeps nothing of ours.
        pulse().context_disconnect(s->m_context);
    }

    Hooks m_hooks;
    const char *m_clientName = "";
    pa_threaded_mainloop *m_loop = nullptr;
    pa_time_event *m_deadline = nullptr;
    std::atomic<State> m_state{State::Connecting};
};

// After a server that took the connection and did not answer, the next
// connection waits: 2 s, doubling with each further silence up to a minute,
// so that a hung server is not dialled every second. An answer, or a refusal,
// ends the wait.
class Backoff
{
public:
    bool waiting() const { return !m_until.hasExpired(); }

    // Closes the session and notes what it came to.
    void close(std::unique_ptr<PulseSession> &session)
    {
        if (!session)
            return;
        session->close();
        const PulseSession::State how = session->state();
        session.reset();
        if (how == PulseSession::State::Silent) {
            m_ms = m_ms ? std::min(2 * m_ms, kLongestMs) : kFirstMs;
            m_until.setRemainingTime(m_ms);
        } else if (how != PulseSession::State::Connecting) {
            m_ms = 0;
            m_until = QDeadlineTimer();
        }
    }

private:
    static constexpr int kFirstMs = 2000;
    static constexpr int kLongestMs = 60000;
    int m_ms = 0;
    QDeadlineTimer m_until; // expired: no wait
};

constexpr uint32_t kCaptureRate = 44100;

class PulseLoopbackCapture : public AudioCaptureBackend
{
public:
    ~PulseLoopbackCapture() override { stop(); }

    int start(PacketSink sink, StartReport report) override
    {
        stop();
        m_ended = false;
        if (!pulseApi())
            return failed("the sound server's client library could not be loaded");
        if (m_backoff.waiting())
            return failed("the sound server did not answer; waiting before the next try");
        m_sink = std::move(sink);
        m_report = std::move(report);
        m_told = false;
        m_why = "no sound server to capture from";
        m_rate = int(kCaptureRate);
        m_packetBytes = m_rate / 100 * 4;
        m_session = std::make_unique<PulseSession>(PulseSession::Hooks{
            [this](PulseSession &s) { askDefaultSink(s); }, [this](PulseSession &s) { onEnded(s); }});
        if (!m_session->open("Velkan music")) {
            stop();
            return failed("the sound server's client could not start");
        }
        return 0;
    }

    void stop() override
    {
        m_backoff.close(m_session);
        m_sink = nullptr;
        m_report = nullptr;
        m_pending.clear();
    }

    bool hasEnded() const override { return m_ended.load(); }
    int sampleRate() const override { return m_rate; }

private:
    // A start is retried every second while it fails: one line until it works.
    // Called on the caller's thread before the loop's runs, or on the loop's.
    int failed(const char *why)
    {
        if (!m_failureLogged)
            qDebug() << "[audio] capture could not start:" << why;
        m_failureLogged = true;
        return -1;
    }

    // On the loop's thread, once a start: how it ended.
    void tell(StartOutcome outcome)
    {
        if (m_told)
            return;
        m_told = true;
        if (outcome == StartOutcome::Running)
            m_failureLogged = false;
        else
            failed(outcome == StartOutcome::TimedOut ? "the sound server did not answer" : m_why);
        if (m_report)
            m_report(outcome);
    }

    void onEnded(PulseSession &s)
    {
        if (s.state() == PulseSession::State::Lost)
            m_ended = true;
        else
            tell(s.state() == PulseSession::State::Silent ? StartOutcome::TimedOut : StartOutcome::Failed);
    }

    void askDefaultSink(PulseSession &s)
    {
        m_why = "the sound server refused the capture stream";
        s.ask(pulse().context_get_server_info(s.m_context, &PulseLoopbackCapture::onServerInfo, this));
    }

    static void onServerInfo(pa_context *, const pa_server_info *info, void *self)
    {
        auto *c = static_cast<PulseLoopbackCapture *>(self);
        PulseSession &s = *c->m_session;
        if (!info || !info->default_sink_name || !*info->default_sink_name)
            return s.fail();
        pa_sample_spec format;
        format.format = PA_SAMPLE_S16LE;
        format.channels = 2;
        format.rate = kCaptureRate;
        s.m_stream = pulse().stream_new(s.m_context, "Velkan music capture", &format, nullptr);
        if (!s.m_stream)
            return s.fail();
        pulse().stream_set_state_callback(s.m_stream, &PulseLoopbackCapture::onStreamState, c);
        pulse().stream_set_read_callback(s.m_stream, &PulseLoopbackCapture::onRead, c);
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(-1);
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(c->m_packetBytes);
        const std::string monitor = std::string(info->default_sink_name) + ".monitor";
        if (pulse().stream_connect_record(s.m_stream, monitor.c_str(), &attr, PA_STREAM_ADJUST_LATENCY) < 0)
            s.fail();
    }

    static void onStreamState(pa_stream *stream, void *self)
    {
        auto *c = static_cast<PulseLoopbackCapture *>(self);
        const pa_stream_state_t state = pulse().stream_get_state(stream);
        if (state == PA_STREAM_READY) {
            c->m_session->settle();
            c->tell(StartOutcome::Running);
        } else if (!PA_STREAM_IS_GOOD(state)) {
            c->m_session->fail();
        }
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
    Backoff m_backoff;
    PacketSink m_sink;
    StartReport m_report;
    QByteArray m_pending;
    std::atomic<bool> m_ended{false};
    int m_rate = 0;
    int m_packetBytes = 0;
    // Written on the loop's thread while it runs, else on the caller's.
    bool m_told = false;
    bool m_failureLogged = false;
    const char *m_why = "";
};

// One connection for as long as the watch is wanted: the default output is
// read when it is ready and again whenever the server says its defaults
// changed, so that asking costs nothing.
class PulseOutputWatch : public AudioOutputWatch
{
public:
    ~PulseOutputWatch() override { stop(); }

    QString defaultOutputName() override
    {
        // A connection that ended is made again, unless a silent server
        // asks for a pause first.
        if (m_session && m_session->hasEnded())
            stop();
        if (!m_session && !m_backoff.waiting() && pulseApi()) {
            m_session = std::make_unique<PulseSession>(PulseSession::Hooks{
                [this](PulseSession &s) { follow(s); }, [this](PulseSession &) { setName(nullptr); }});
            if (!m_session->open("Velkan output watch"))
                stop();
        }
        std::lock_guard<std::mutex> guard(m_nameLock);
        return QString::fromStdString(m_name);
    }

    void stop() override
    {
        m_backoff.close(m_session);
        setName(nullptr);
    }

private:
    void setName(const char *name)
    {
        std::lock_guard<std::mutex> guard(m_nameLock);
        m_name = name ? name : "";
    }

    void follow(PulseSession &s)
    {
        pulse().context_set_subscribe_callback(s.m_context, &PulseOutputWatch::onServerEvent, this);
        s.ask(pulse().context_subscribe(s.m_context, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr));
        askDefaultSink(s);
    }

    void askDefaultSink(PulseSession &s)
    {
        s.ask(pulse().context_get_server_info(s.m_context, &PulseOutputWatch::onServerInfo, this));
    }

    static void onServerEvent(pa_context *, pa_subscription_event_type_t type, uint32_t, void *self)
    {
        auto *w = static_cast<PulseOutputWatch *>(self);
        if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SERVER)
            w->askDefaultSink(*w->m_session);
    }

    static void onServerInfo(pa_context *, const pa_server_info *info, void *self)
    {
        auto *w = static_cast<PulseOutputWatch *>(self);
        w->setName(info ? info->default_sink_name : nullptr);
        w->m_session->settle();
    }

    std::unique_ptr<PulseSession> m_session;
    Backoff m_backoff;
    std::mutex m_nameLock;
    std::string m_name; // written on the loop's thread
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
