#include "DFakeHookBackend.h"

#include <ctime>

using namespace LowLevelHook;

static HHOOK const kKeyboardHandle = reinterpret_cast<HHOOK>(uintptr_t(1));
static HHOOK const kMouseHandle = reinterpret_cast<HHOOK>(uintptr_t(2));

HHOOK DFakeHookBackend::install(int idHook, HOOKPROC proc, bool swallow, long *errorCode)
{
    long &fail = idHook == WH_KEYBOARD_LL ? m_failKeyboard : m_failMouse;
    if (fail != 0 || (idHook != WH_KEYBOARD_LL && idHook != WH_MOUSE_LL) || !proc) {
        if (errorCode)
            *errorCode = fail != 0 ? fail : 87;
        fail = 0;
        return nullptr;
    }
    ++m_installs;
    if (idHook == WH_KEYBOARD_LL) {
        m_keyboard = proc;
        m_swallow = swallow;
        return kKeyboardHandle;
    }
    m_mouse = proc;
    return kMouseHandle;
}

void DFakeHookBackend::uninstall(HHOOK hook)
{
    if (hook == kKeyboardHandle) {
        m_keyboard = nullptr;
        m_swallow = false;
    } else if (hook == kMouseHandle) {
        m_mouse = nullptr;
    }
}

void DFakeHookBackend::failNext(int idHook, long errorCode)
{
    (idHook == WH_KEYBOARD_LL ? m_failKeyboard : m_failMouse) = errorCode;
}

DWORD DFakeHookBackend::eventTime() const
{
    if (m_fixedTime)
        return m_time;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return DWORD(uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u);
}

LRESULT DFakeHookBackend::key(DWORD vkCode, DWORD scanCode, DWORD flags, WPARAM message)
{
    if (!m_keyboard)
        return 0;
    KBDLLHOOKSTRUCT k{vkCode, scanCode, flags, eventTime(), 0};
    if (message == 0)
        message = (flags & LLKHF_UP) ? WM_KEYUP : WM_KEYDOWN;
    return callProcedure(m_keyboard, HC_ACTION, message, reinterpret_cast<LPARAM>(&k), k.time);
}

LRESULT DFakeHookBackend::mouse(WPARAM message, DWORD mouseData, long x, long y)
{
    if (!m_mouse)
        return 0;
    MSLLHOOKSTRUCT m{x, y, mouseData, 0, eventTime(), 0};
    return callProcedure(m_mouse, HC_ACTION, message, reinterpret_cast<LPARAM>(&m), m.time);
}
