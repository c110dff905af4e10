#include "DRecordingKeyInjector.h"

bool DRecordingKeyInjector::sendVirtualKey(int virtualKey, bool down)
{
    m_events.append(qMakePair(virtualKey, down));
    return true;
}
