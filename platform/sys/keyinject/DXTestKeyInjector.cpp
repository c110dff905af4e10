#include "DXTestKeyInjector.h"

#include <QDebug>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

DXTestKeyInjector::DXTestKeyInjector() = default;

DXTestKeyInjector::~DXTestKeyInjector()
{
    if (m_display)
        XCloseDisplay(static_cast<Display*>(m_display));
}

bool DXTestKeyInjector::ensureDisplay()
{
    if (m_triedOpen)
        return m_display != nullptr && m_hasXTest;
    m_triedOpen = true;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        qDebug() << "Synthetic keys unavailable: no X display";
        return false;
    }
    m_display = display;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    m_hasXTest = XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
    if (!m_hasXTest)
        qDebug() << "Synthetic keys unavailable: the X server has no XTEST";
    return m_hasXTest;
}

unsigned long DXTestKeyInjector::keysymForVirtualKey(int vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return XK_a + static_cast<unsigned long>(vk - 'A');
    if (vk >= '0' && vk <= '9')
        return XK_0 + static_cast<unsigned long>(vk - '0');
    switch (vk) {
    case 0x08: return XK_BackSpace;
    case 0x09: return XK_Tab;
    case 0x0D: return XK_Return;
    case 0x10: return XK_Shift_L;
    case 0x11: return XK_Control_L;
    case 0x12: return XK_Alt_L;
    case 0x1B: return XK_Escape;
    case 0x20: return XK_space;
    case 0x2E: return XK_Delete;
    case 0x5B: return XK_Super_L;
    case 0xA0: return XK_Shift_L;
    case 0xA1: return XK_Shift_R;
    case 0xA2: return XK_Control_L;
    case 0xA3: return XK_Control_R;
    default: return 0;
    }
}

bool DXTestKeyInjector::sendVirtualKey(int virtualKey, bool down)
{
    const unsigned long keysym = keysymForVirtualKey(virtualKey);
    if (keysym == 0 || !ensureDisplay())
        return false;
    Display* display = static_cast<Display*>(m_display);
    const KeyCode code = XKeysymToKeycode(display, keysym);
    if (code == 0)
        return false;
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XFlush(display);
    return true;
}
