#pragma once
// Captures what the computer plays for the music mode and hands every packet
// (a copy, queued to the receiver's thread) to the lighting engine. Starting
// never waits on the sound server: the outcome comes back as a signal.
#include "audio/AudioCaptureBackend.h"

#include <QByteArray>
#include <QObject>

#include <memory>

class DSoundCardAudioCapture : public QObject
{
    Q_OBJECT

public:
    // Without a backend the system's sound server is used.
    explicit DSoundCardAudioCapture(std::unique_ptr<AudioCaptureBackend> backend = nullptr,
                                    QObject *parent = nullptr);
    ~DSoundCardAudioCapture() override;

    // 0: the start is under way, and sigCaptureStarted or sigCaptureFailed
    // follows; -1: it could not begin.
    int startCapture();
    // Ends the capture, or the start under way (whose outcome is then never told).
    void stopCapture();
    bool isCaptureRunning() const { return m_state == State::Running; }
    bool isCaptureStarting() const { return m_state == State::Starting; }
    // The capture stopped on its own (server gone) while marked running.
    bool hasEnded() const;

signals:
    void sigSendCaptureAudioData(QByteArray data);
    void sigCaptureStarted();
    void sigCaptureFailed();

private:
    enum class State { Idle, Starting, Running };

    void onStartOutcome(quint64 attempt, AudioCaptureBackend::StartOutcome outcome);

    std::unique_ptr<AudioCaptureBackend> m_backend;
    State m_state = State::Idle;
    quint64 m_attempt = 0;
};
