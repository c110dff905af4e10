/*
 * Installs the process-wide low-level keyboard hook, and in mode 1 the mouse hook as well, through
 * the hook backend, and turns each callback into a report for the last constructed instance. The
 * hook handles, the registry and the held-key list are static. The callbacks get no object, so
 * they find the instance through the registry under one fixed key. The keyboard callback keeps the
 * held-key list to drop auto-repeats, relays the event by mode, then decides whether the key
 * reaches windows; the mouse callback relays button and wheel events and always passes them on.
 */
#include "WindowsHookInterface.h"

#include <QDebug>

#include <cstring>

#include "DDataManager.h"

using namespace LowLevelHook;

// One slot under a fixed key: each new instance overwrites it, so the hook procedures always reach
// the latest.
QMap<QString, WindowsHookInterface *> WindowsHookInterface::s_hookRegistry;
HHOOK WindowsHookInterface::s_keyboardHook = nullptr;
HHOOK WindowsHookInterface::s_mouseHook = nullptr;
// Virtual keys currently held, in press order, counted by s_pressedKeyCount; a key found here
// marks its next press as an auto-repeat.
unsigned char WindowsHookInterface::s_pressedKeys[kMaxPressedKeys] = {};
int WindowsHookInterface::s_pressedKeyCount = 0;

static const QString kRegistryKey = QStringLiteral("HOOK");

WindowsHookInterface::WindowsHookInterface(QObject *parent)
    : QObject(parent)
{
    s_hookRegistry.insert(kRegistryKey, this);
}

WindowsHookInterface::~WindowsHookInterface()
{
    // An older instance that was replaced in the registry leaves the hooks and the slot to the
    // newer one.
    if (s_hookRegistry.value(kRegistryKey) == this) {
        stopHook();
        s_hookRegistry.remove(kRegistryKey);
    }
}

WindowsHookInterface *WindowsHookInterface::registered()
{
    return s_hookRegistry.value(kRegistryKey);
}

bool WindowsHookInterface::isPassThroughKey(int vk)
{
    return vk == 20 || vk == 144 || vk == 145 || vk == 162 || vk == 163;
}

int WindowsHookInterface::setHookMode(int mode)
{
    m_hookMode = mode;
    // Mode 4 keeps the held keys, so a key held across the mode change still counts as held and
    // its repeats stay unreported.
    if (mode != 4) {
        s_pressedKeyCount = 0;
        std::memset(s_pressedKeys, 0, sizeof(s_pressedKeys));
    }
    return startHook();
}

int WindowsHookInterface::startHook()
{
    // Already running: the new mode takes effect in the procedures at once, but the mouse hook and
    // the backend option derived from the mode keep the values from the earlier start.
    if (s_keyboardHook || s_mouseHook)
        return 1;
    DHookBackend *backend = DHookBackend::instance();
    long error = 0;
    s_keyboardHook = backend->install(WH_KEYBOARD_LL, keyboardHookProc, m_hookMode != 5, &error);
    if (!s_keyboardHook) {
        qDebug().noquote() << QString::asprintf("Set keyboard Hook error, error code=%ld", error);
        return 0;
    }
    if (m_hookMode == 1) {
        error = 0;
        s_mouseHook = backend->install(WH_MOUSE_LL, mouseHookProc, false, &error);
        if (!s_mouseHook) {
            qDebug().noquote() << QString::asprintf("Set mouse Hook error, error code=%ld", error);
            // A start that failed leaves nothing installed: no key stays swallowed
            // while the caller treats the start as failed.
            backend->uninstall(s_keyboardHook);
            s_keyboardHook = nullptr;
            return 0;
        }
    }
    return 1;
}

int WindowsHookInterface::stopHook()
{
    if (!s_keyboardHook && !s_mouseHook)
        return 1;
    DHookBackend *backend = DHookBackend::instance();
    if (s_keyboardHook) {
        backend->uninstall(s_keyboardHook);
        s_keyboardHook = nullptr;
    }
    if (s_mouseHook) {
        backend->uninstall(s_mouseHook);
        s_mouseHook = nullptr;
    }
    return 1;
}

int WindowsHookInterface::closeHook()
{
    return stopHook();
}

LRESULT WindowsHookInterface::keyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode != HC_ACTION || !s_keyboardHook || !lParam)
        return DHookBackend::callNextHook(s_keyboardHook, nCode, wParam, lParam);
    WindowsHookInterface *hook = registered();
    const auto *k = reinterpret_cast<const KBDLLHOOKSTRUCT *>(lParam);
    const int vk = int(k->vkCode);
    const int scan = int(k->scanCode);
    const int flags = int(k->flags);
    // Only these exact flag values count as a press; any other value, e.g. 128 with the release
    // bit, is a release.
    const bool press = flags == 0 || flags == 1 || flags == 17 || flags == 32 || flags == 33;
    const unsigned char code = static_cast<unsigned char>(vk & 0xFF);
    int at = -1;
    for (int i = 0; i < s_pressedKeyCount; ++i)
        if (s_pressedKeys[i] == code) {
            at = i;
            break;
        }
    if (press) {
        if (at >= 0)
            return 0; // auto-repeat: not reported, delivered
        // A full list still reports the press; the key is just not tracked.
        if (s_pressedKeyCount < kMaxPressedKeys)
            s_pressedKeys[s_pressedKeyCount++] = code;
    } else if (at >= 0) {
        // Closes the gap, e.g. held A,B,C and B released leaves A,C, then zeroes the freed last
        // slot.
        std::memmove(s_pressedKeys + at, s_pressedKeys + at + 1, size_t(s_pressedKeyCount - at - 1));
        s_pressedKeys[--s_pressedKeyCount] = 0;
    }
    // Without a registered instance nothing is relayed and 999 falls to the swallow branch, so
    // keys other than the pass-through ones are still kept from windows.
    const int mode = hook ? hook->m_hookMode : 999;
    if (hook)
        hook->relayKeyboardEvent(vk, scan, press ? 1 : 0, flags);
    if (mode == 5 || isPassThroughKey(vk))
        return 0;
    return 1;
}

LRESULT WindowsHookInterface::mouseHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    // Moves are neither relayed nor filtered; every mouse event goes on to the next hook.
    if (nCode == HC_ACTION && wParam != WM_MOUSEMOVE && s_mouseHook) {
        if (WindowsHookInterface *hook = registered())
            hook->relayMouseEvent(nCode, wParam, lParam);
    }
    return DHookBackend::callNextHook(s_mouseHook, nCode, wParam, lParam);
}

void WindowsHookInterface::relayKeyboardEvent(int keyCode, int scCode, int flag, int hookFlag)
{
    // Mode 1 reports through the data manager and every other mode emits the signal; mouse events
    // are relayed only in mode 1.
    if (m_hookMode == 1)
        DDataManager::instance()->emitRecviveStreamEX_MacroKeyboard(keyCode, scCode, flag, hookFlag);
    else
        emit sigKeyboardRecviveStreamEX_Key(keyCode, scCode, flag, hookFlag);
}

void WindowsHookInterface::relayMouseEvent(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (m_hookMode == 1)
        DDataManager::instance()->emitRecviveStreamEX_MacroMouse(nCode, wParam, lParam);
}
