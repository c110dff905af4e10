#pragma once
// Captures what the computer plays for the music mode and hands every packet
// (a copy, queued to the receiver's thread) to the lighting engine.
#include <QByteArray>
#include <QObject>

#include <memory>

class AudioCaptureBackend;

class DSoundCardAudioCapture : public QObject
{
    Q_OBJECT

public:
    // Without a backend the system's sound server is used.
    explicit DSoundCardAudioCapture(std::unique_ptr<AudioCaptureBackend> backend = nullptr,
                                    QObject *parent = nullptr);
    ~DSoundCardAudioCapture() override;

    int startCapture(); // 0 running, -1 failed
    void stopCapture();
    bool isCaptureRunning() const { return m_running; }
    // The capture stopped on its own (server gone) while marked running.
    bool hasEnded() const;

signals:
    void sigSendCaptureAudioData(QByteArray data);

private:
    std::unique_ptr<AudioCaptureBackend> m_backend;
    bool m_running = false;
};
