#pragma once
// WindowsHookInterface: the application's one low-level keyboard (and, for
// macro recording, mouse) hook. While started, every key press (not its
// auto-repeats) and every key release is reported before any window sees it,
// and in modes 1-4 the key is kept from every window, ours included.
//
// Modes (setHookMode):
//   1    macro recording / macro key entry: keys and mouse buttons go to the data
//        manager's relays (emitRecviveStreamEX_MacroKeyboard / _MacroMouse);
//        keys swallowed
//   2, 3 key capture of the remap / combination page: sigKeyboardRecviveStreamEX_Key;
//        keys swallowed
//   4    as 2 without emptying the held-key list
//   5    interactive lighting: sigKeyboardRecviveStreamEX_Key; keys delivered
//   999  initial value, nothing installed
// Caps Lock, Num Lock, Scroll Lock and both Ctrl keys (VK 20, 144, 145, 162,
// 163) are reported and always delivered.
//
// What a key report carries: keyCode = Windows virtual key, scCode = Set-1
// scan code, flag = 1 press / 0 release, hookFlag = the raw flags (bit 0
// extended key, bit 5 Alt held, bit 7 release). A mouse report carries
// (0, window message, address of an MSLLHOOKSTRUCT valid during the call):
// 513/514 left, 516/517 right, 519/520 middle, 522 wheel and 526 horizontal
// wheel (delta in mouseData's high word), 523/524 extra buttons; never moves.
//
// Use: always closeHook() before setHookMode(new mode); closeHook() to stop.
// Everything runs on the GUI thread; receivers run inside the hook procedure.
// One instance is live at a time (the last constructed); destroying it stops
// the hooks and deregisters it, so no event reaches a destroyed object.
#include <QMap>
#include <QObject>
#include <QString>

#include "hooks/DLowLevelHooks.h"

class WindowsHookInterface : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxPressedKeys = 128;

    explicit WindowsHookInterface(QObject *parent = nullptr);
    ~WindowsHookInterface() override;

    // Stores the mode, empties the held-key list (except in mode 4) and starts
    // the hooks; 1 when installed (or already installed), 0 on failure (logged).
    int setHookMode(int mode);
    int startHook();
    int stopHook();
    // Removes the hooks; always 1. The mode and held keys stay.
    int closeHook();

    int hookMode() const { return m_hookMode; }
    static bool keyboardHookInstalled() { return s_keyboardHook != nullptr; }
    static bool mouseHookInstalled() { return s_mouseHook != nullptr; }
    static int pressedKeyCount() { return s_pressedKeyCount; }
    static const unsigned char *pressedKeys() { return s_pressedKeys; }

    // The hook procedures handed to the backend.
    static LRESULT keyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT mouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);

    void relayKeyboardEvent(int keyCode, int scCode, int flag, int hookFlag);
    void relayMouseEvent(int nCode, WPARAM wParam, LPARAM lParam);

    // True for the keys every mode delivers.
    static bool isPassThroughKey(int vkCode);

signals:
    void sigKeyboardRecviveStreamEX_Key(int keyCode, int scCode, int flag, int hookFlag);
    // Declared for callers that connect to them; never emitted.
    void sigKeyboardRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
    void sigKeyboardRecviveStreamEX(int keyCode, int scCode, int flag, int hookFlag);
    void sigMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);

private:
    static WindowsHookInterface *registered();

    int m_hookMode = 999;

    static QMap<QString, WindowsHookInterface *> s_hookRegistry;
    static HHOOK s_keyboardHook;
    static HHOOK s_mouseHook;
    static unsigned char s_pressedKeys[kMaxPressedKeys];
    static int s_pressedKeyCount;
};
