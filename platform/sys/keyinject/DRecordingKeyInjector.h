#pragma once
// Test stand-in for synthetic keys: records every key event instead of sending it.
#include <QList>
#include <QPair>

#include "DKeyInjector.h"

class DRecordingKeyInjector : public DKeyInjector
{
public:
    // (virtual key, down) in the order sent.
    using Event = QPair<int, bool>;

    bool sendVirtualKey(int virtualKey, bool down) override;
    QList<Event> events() const { return m_events; }
    void clear() { m_events.clear(); }

private:
    QList<Event> m_events;
};
