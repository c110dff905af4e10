#pragma once
// The device page's waits for a keyboard's answer: an event loop that ends
// when its condition holds or its deadline passes. Waits nest (a handler may
// run inside another's wait); a slot that sets a flag wakes the innermost one
// at once through wake().
#include <functional>

class QEventLoop;
class QObject;

class DAnswerWait
{
public:
    // The waits end when owner is destroyed.
    explicit DAnswerWait(QObject *owner);

    // True when done() holds, at once or within ms.
    bool waitFor(const std::function<bool()> &done, int ms);
    // Ends the innermost wait if its condition holds now.
    void wake();
    // Ends the innermost wait whatever its condition.
    void quit();

private:
    QObject *m_owner;
    QEventLoop *m_loop = nullptr;
    const std::function<bool()> *m_done = nullptr;
};
