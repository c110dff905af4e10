#include "DSoundCardAudioCapture.h"

#include "audio/AudioCaptureBackend.h"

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
    const int rc = m_backend->start([this](const char *data, int size) {
        if (size > 0)
            emit sigSendCaptureAudioData(QByteArray(data, size));
    });
    m_running = rc == 0;
    return rc;
}

void DSoundCardAudioCapture::stopCapture()
{
    m_running = false;
    m_backend->stop();
}

bool DSoundCardAudioCapture::hasEnded() const
{
    return m_backend->hasEnded();
}
