#pragma once
// The wait for a keyboard the page told to restart (gamepad mode): it comes
// back under the product id of its new mode, with the same model and serial
// number. Until it does, or the wait is over, no other keyboard is opened in
// its place.
#include <QString>
#include <QTimer>

#include <functional>

class DDeviceKeyboardLink;

class DRestartWait
{
public:
    static constexpr int kWaitMs = 6000;

    struct Host
    {
        // The page is busy (hot-plug, opening, linking): the keyboard may be
        // arriving right now, so the end of the wait is looked at again later.
        std::function<bool()> busy;
        // The keyboard did not come back in time.
        std::function<void()> gaveUp;
    };

    explicit DRestartWait(Host host);

    void start(const QString &serial, const QString &likeName);
    void cancel();
    bool isWaiting() const { return !m_serial.isEmpty(); }
    // Serial number of the keyboard awaited (empty when none).
    QString serial() const { return m_serial; }
    // The link is the awaited keyboard, back.
    bool isAwaited(const DDeviceKeyboardLink *link) const;

private:
    void over();

    Host m_host;
    QString m_serial;
    QString m_likeName;
    QTimer m_timer;
};
