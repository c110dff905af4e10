#pragma once
// Low-level keyboard and mouse hooks as the application expects them from the
// system: a hook procedure installed for all input, called for each key or
// button event before any window sees it, whose result decides whether the
// event still reaches the focused window (0) or is swallowed (non-zero).
//
// The records and constants carry the values of their Windows namesakes, so
// that the code above this layer and the stored macros keep one numbering.
// Procedures run on the GUI thread, inside the backend's event processing.
#include <memory>

#include "WinCompat.h"

// --- records handed to the procedures (lParam points to one, valid during the call) ---
struct KBDLLHOOKSTRUCT
{
    DWORD vkCode;    // Windows virtual-key code
    DWORD scanCode;  // Set-1 make code
    DWORD flags;     // LLKHF_* bits below
    DWORD time;      // milliseconds, server time
    uintptr_t dwExtraInfo;
};

struct MSLLHOOKSTRUCT
{
    long ptX;
    long ptY;
    DWORD mouseData; // wheel delta (signed, high word) or extra button (high word)
    DWORD flags;
    DWORD time;
    uintptr_t dwExtraInfo;
};

typedef LRESULT (*HOOKPROC)(int nCode, WPARAM wParam, LPARAM lParam);
typedef void *HHOOK;

namespace LowLevelHook {
enum : int {
    WH_KEYBOARD_LL = 13,
    WH_MOUSE_LL = 14,
    HC_ACTION = 0,
};
enum : DWORD {
    LLKHF_EXTENDED = 0x01,
    LLKHF_INJECTED = 0x10,
    LLKHF_ALTDOWN = 0x20,
    LLKHF_UP = 0x80,
};
// Messages passed as wParam.
enum : WPARAM {
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_SYSKEYDOWN = 0x0104,
    WM_SYSKEYUP = 0x0105,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
    WM_MOUSEWHEEL = 0x020A,
    WM_XBUTTONDOWN = 0x020B,
    WM_XBUTTONUP = 0x020C,
    WM_MOUSEHWHEEL = 0x020E,
};
enum : int { WHEEL_DELTA = 120, XBUTTON1 = 1, XBUTTON2 = 2 };
} // namespace LowLevelHook

// Where the hooks come from. The default backend observes the X server
// (platform/sys/hooks/DX11HookBackend); tests install DFakeHookBackend.
class DHookBackend
{
public:
    virtual ~DHookBackend();

    // Installs a hook procedure (WH_KEYBOARD_LL or WH_MOUSE_LL) for all input.
    // `swallow` (keyboard only): the procedure's non-zero results keep keys
    // from other windows; without it every key is also delivered. Returns null
    // on failure with a non-zero code in *errorCode.
    virtual HHOOK install(int idHook, HOOKPROC proc, bool swallow, long *errorCode) = 0;
    // Removes a hook; safe to call from inside that hook's procedure.
    virtual void uninstall(HHOOK hook) = 0;

    // The result a procedure returns to let an event pass on (CallNextHookEx).
    static LRESULT callNextHook(HHOOK, int, WPARAM, LPARAM) { return 0; }

    // The time stamp of the event whose procedure runs now (the `time` of its
    // record: milliseconds of the input system's clock, wrapping at 2^32), so
    // that whoever a procedure relays to learns when the user acted, however
    // late the event is handled; false outside a procedure.
    static bool currentEventTime(DWORD *time);

    // The backend in use: the one installed with setInstance, else the X11
    // backend (which fails every install when there is no display).
    static DHookBackend *instance();
    static void setInstance(std::unique_ptr<DHookBackend> backend);

protected:
    // Backends run every procedure through this: the event's time is current
    // for the call (see currentEventTime).
    static LRESULT callProcedure(HOOKPROC proc, int nCode, WPARAM wParam, LPARAM lParam, DWORD time);
};
