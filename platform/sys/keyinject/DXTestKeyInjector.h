#pragma once
// Synthetic keys through the X server's XTEST extension. The display is opened on
// first use and kept; without a display or XTEST nothing is sent.
#include "DKeyInjector.h"

class DXTestKeyInjector : public DKeyInjector
{
public:
    DXTestKeyInjector();
    ~DXTestKeyInjector() override;

    bool sendVirtualKey(int virtualKey, bool down) override;

    // X keysym for a Windows virtual-key code; 0 when there is none here.
    static unsigned long keysymForVirtualKey(int virtualKey);

private:
    bool ensureDisplay();

    void* m_display = nullptr; // Display*, kept opaque so that X headers stay in the .cpp
    bool m_triedOpen = false;
    bool m_hasXTest = false;
};
