#pragma once
// The magnetic read-back of the device page: asks the open keyboard for each
// key's trigger values, one key at a time, and matches the answers to the
// queries. A read-back waits with the event loop running, so another one (a
// keyboard opened meanwhile) may run inside it; answers go to the one of
// their keyboard.
#include <velkansdk/VelkanXml.h>

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QVector>

#include <functional>

class DDeviceKeyboardLink;

class DMagneticReadback
{
public:
    static constexpr int kKeyAnswerWaitMs = 250;
    // After this many keys in a row got no answer (even when asked twice),
    // the read-back stops: the keyboard is not answering.
    static constexpr int kSilentKeysLimit = 3;

    struct Key
    {
        int keyDec = 0;
        int row = 0;
        int column = 0;
        bool answered = false;
        axisTriggerDataInfo data{};
    };

    // What the read-back needs from the page: the open keyboard, whether it
    // went, and the page's wait (event loop with a deadline) and its wake-up.
    struct Host
    {
        std::function<DDeviceKeyboardLink *()> currentLink;
        std::function<bool()> deviceGone;
        std::function<bool(const std::function<bool()> &, int)> waitFor;
        std::function<void()> wake;
    };

    explicit DMagneticReadback(Host host);

    // Reads every key of the layout from the open keyboard into *result;
    // false when it stopped before the last key (or could not start).
    bool run(QVector<Key> *result);
    // An answer arrived from link.
    void takeAnswer(DDeviceKeyboardLink *link);

    // Figures of the latest read-back.
    int asked() const { return m_asked; }
    int answered() const { return m_answered; }
    int stray() const { return m_stray; }
    qint64 ms() const { return m_ms; }

private:
    struct PendingQuery
    {
        int key = -1;
        qint64 sentAt = 0;
    };
    struct Run
    {
        QPointer<DDeviceKeyboardLink> link;
        QVector<Key> keys;
        QList<PendingQuery> pending;
        QElapsedTimer clock;
        int asked = 0;
        int answered = 0;
        int stray = 0;
    };

    void sendQuery(Run &rb, int key);

    Host m_host;
    QList<Run *> m_runs; // those running, innermost last
    int m_asked = 0;
    int m_answered = 0;
    int m_stray = 0;
    qint64 m_ms = 0;
};
