#pragma once
// A hook backend for tests: installs always succeed unless told to fail, and
// the test feeds key and button events, learning what the procedure decided.
#include <QList>

#include "DLowLevelHooks.h"

class DFakeHookBackend : public DHookBackend
{
public:
    HHOOK install(int idHook, HOOKPROC proc, bool swallow, long *errorCode) override;
    void uninstall(HHOOK hook) override;

    // Next install of that hook type fails with this code (0: succeed again).
    void failNext(int idHook, long errorCode);

    bool keyboardInstalled() const { return m_keyboard != nullptr; }
    bool mouseInstalled() const { return m_mouse != nullptr; }
    bool swallowing() const { return m_swallow; }
    int installs() const { return m_installs; }

    // The time stamp the next events carry; until set, the monotonic clock's
    // milliseconds at the call.
    void setEventTime(DWORD time)
    {
        m_time = time;
        m_fixedTime = true;
    }

    // One keyboard event through the installed procedure. Returns the
    // procedure's result (non-zero: swallowed), or 0 when no hook is installed.
    LRESULT key(DWORD vkCode, DWORD scanCode, DWORD flags, WPARAM message = 0);
    // One mouse message; mouseData for wheels and extra buttons.
    LRESULT mouse(WPARAM message, DWORD mouseData = 0, long x = 0, long y = 0);

private:
    HOOKPROC m_keyboard = nullptr;
    HOOKPROC m_mouse = nullptr;
    bool m_swallow = false;
    long m_failKeyboard = 0;
    long m_failMouse = 0;
    int m_installs = 0;
    DWORD m_time = 0;
    bool m_fixedTime = false;

    DWORD eventTime() const;
};
