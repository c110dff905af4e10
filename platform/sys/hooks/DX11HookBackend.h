#pragma once
// Low-level hooks on an X server.
//
// Observing: a RECORD context on a connection of its own records the key (and
// button) device events of every client; its replies are read through a
// QSocketNotifier, so the hook procedures run on the GUI thread. Pointer
// motion is never recorded.
//
// Swallowing: while a keyboard hook that may swallow is installed, the
// keyboard is grabbed on a second connection of ours (the window holding the
// input focus when it is one of this process's windows, else the root) so
// that no window receives keys; the grabbed events are drained there. An event
// the procedure lets pass (pass-through keys, auto-repeats) is sent on to the
// focused window. The server still applies lock and modifier keys under the
// grab, so Caps Lock and friends keep working.
//
// X errors during installation fail the install (code = X error code, or the
// grab status) instead of reaching Xlib's default handler, which would exit.
#include <QObject>
#include <QPointer>

#include "DLowLevelHooks.h"

class QSocketNotifier;

class DX11HookBackend : public QObject, public DHookBackend
{
    Q_OBJECT
public:
    DX11HookBackend();
    ~DX11HookBackend() override;

    HHOOK install(int idHook, HOOKPROC proc, bool swallow, long *errorCode) override;
    void uninstall(HHOOK hook) override;

    bool grabbing() const { return m_grabbed; }
    // The X window the keyboard is grabbed on (0 when not grabbed).
    unsigned long grabWindow() const { return m_grabWindow; }

    // Handles one recorded protocol event (the raw xEvent bytes); public for
    // the record callback.
    void handleRecorded(const unsigned char *data, int length);
    void markRecordingStarted() { m_recordingStarted = true; }

private slots:
    void onDataReadable();
    void onGrabReadable();

private:
    bool openConnections(long *errorCode);
    bool startRecording(long *errorCode);
    void stopRecording();
    bool grabKeyboard(long *errorCode);
    void ungrabKeyboard();
    void dispatchKey(int type, int keycode, unsigned int state, unsigned long time, int rootX, int rootY);
    void flushPendingRelease();
    void forwardToFocus(int type, int keycode, unsigned int state, unsigned long time);
    void teardownIfIdle();
    unsigned long ourFocusWindowOrRoot();

    void *m_control = nullptr; // Display*: RECORD control, grab
    void *m_data = nullptr;    // Display*: RECORD data
    unsigned long m_context = 0;
    QSocketNotifier *m_dataNotifier = nullptr;
    QSocketNotifier *m_grabNotifier = nullptr;
    HOOKPROC m_keyboardProc = nullptr;
    HOOKPROC m_mouseProc = nullptr;
    bool m_swallow = false;
    bool m_grabbed = false;
    unsigned long m_grabWindow = 0;
    int m_dispatchDepth = 0;
    bool m_recordingStarted = false;
    bool m_altDown[2] = {false, false};
    // A release held back until the next event: a release followed by a press
    // of the same key at the same time is an auto-repeat, not a release.
    bool m_pendingRelease = false;
    int m_pendingKeycode = 0;
    unsigned int m_pendingState = 0;
    unsigned long m_pendingTime = 0;
    int m_pendingX = 0, m_pendingY = 0;
    bool m_heldKeys[256] = {};
    unsigned long m_pressTime[256] = {};
    unsigned long m_repeatThresholdMs = 250;
};
