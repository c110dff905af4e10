#pragma once
// Synthetic key presses, as keybd_event gives them: a Windows virtual-key code
// pressed or released. The real injector uses XTEST; tests install the recording
// fake. GUI thread only.
#include <memory>

class DKeyInjector
{
public:
    virtual ~DKeyInjector();

    // Presses (down) or releases one virtual key. False when it cannot be sent.
    virtual bool sendVirtualKey(int virtualKey, bool down) = 0;

    // The injector in use: the one installed with setInstance, else an XTEST
    // injector on the display named by DISPLAY (one that sends nothing and
    // returns false when there is no display).
    static DKeyInjector* instance();
    // Replaces the injector in use (null restores the default).
    static void setInstance(std::unique_ptr<DKeyInjector> injector);
};
