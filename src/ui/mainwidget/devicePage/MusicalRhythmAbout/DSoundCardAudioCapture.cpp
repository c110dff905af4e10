#include "DSoundCardAudioCapture.h"

#include <QPointer>

DSoundCardAudioCapture::DSoundCardAudioCapture(std::unique_ptr<AudioCaptureBackend> backend, QObject *parent)
    : QObject(parent)
    , m_backend(backend ? std::move(backend) : makePulseLoopbackCapture())
{
}

DSoundCardAudioCapture::~DSoundCardAudioCapture()
{
    // The backend's thread emits on this object: it ends first.
    m_backend->stop();
}

int DSoundCardAudioCapture::startCapture()
{
    const quint64 attempt = ++m_attempt;
    const QPointer<DSoundCardAudioCapture> self(this);
    const int rc = m_backend->start(
        [this](const char *data, int size) {
            if (size > 0)
                emit sigSendCaptureAudioData(QByteArray(data, size));
        },
        [self, attempt](AudioCaptureBackend::StartOutcome outcome) {
            // On the capture thread: the outcome goes to this object's thread.
            QMetaObject::invokeMethod(
                self.data(),
                [self, attempt, outcome] {
                    if (self)
                        self->onStartOutcome(attempt, outcome);
                },
                Qt::QueuedConnection);
        });
    m_state = rc == 0 ? State::Starting : State::Idle;
    return rc;
}

void DSoundCardAudioCapture::onStartOutcome(quint64 attempt, AudioCaptureBackend::StartOutcome outcome)
{
    // An outcome of a start since stopped, or replaced, is nobody's.
    if (attempt != m_attempt || m_state != State::Starting)
        return;
    if (outcome == AudioCaptureBackend::StartOutcome::Running) {
        m_state = State::Running;
        emit sigCaptureStarted();
        return;
    }
    m_state = State::Idle;
    m_backend->stop(); // its thread has nothing left to do
    emit sigCaptureFailed();
}

void DSoundCardAudioCapture::stopCapture()
{
    m_state = State::Idle;
    m_backend->stop();
}

bool DSoundCardAudioCapture::hasEnded() const
{
    return m_backend->hasEnded();
}
