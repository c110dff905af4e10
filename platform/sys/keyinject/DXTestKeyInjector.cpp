#include "DXTestKeyInjector.h"

#include <QDebug>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "keymap/DWinKeyTable.h"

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
    // Shift, Ctrl and Alt without a side are the left keys.
    if (vk == 0x10)
        return XK_Shift_L;
    if (vk == 0x11)
        return XK_Control_L;
    if (vk == 0x12)
        return XK_Alt_L;
    return DWinKeyTable::keysymForVirtualKey(vk);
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
