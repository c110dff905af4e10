// The hooks on a real X server (Xvfb), driven by xdotool through XTEST, which
// RECORD sees like a keyboard. A second X client (a plain window on a
// connection of its own) shows what is swallowed and what passes.
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "CustomKeysFixture.h"
#include "CustomButton.h"
#include "ArrowWidget.h"
#include "customKeys/DCaptureBubblePage.h"
#include "customKeys/DCustomKeysPage.h"
#include "hooks/DX11HookBackend.h"
#include "keyboardButCustom.h"
#include "macro/WindowsHookInterface.h"

namespace {

bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A window of another client that counts the keys it receives.
class OtherClient
{
public:
    OtherClient()
    {
        m_d = XOpenDisplay(nullptr);
        m_w = XCreateSimpleWindow(m_d, DefaultRootWindow(m_d), 1500, 700, 200, 100, 0, 0, 0);
        XSelectInput(m_d, m_w, KeyPressMask | KeyReleaseMask | FocusChangeMask | ExposureMask);
        XMapWindow(m_d, m_w);
        XSync(m_d, False);
    }
    ~OtherClient()
    {
        XDestroyWindow(m_d, m_w);
        XCloseDisplay(m_d);
    }
    void focus()
    {
        XSetInputFocus(m_d, m_w, RevertToParent, CurrentTime);
        XSync(m_d, False);
    }
    // Key presses received so far (reading what has arrived).
    int presses()
    {
        XSync(m_d, False);
        while (XPending(m_d)) {
            XEvent e;
            XNextEvent(m_d, &e);
            if (e.type == KeyPress)
                ++m_presses;
        }
        return m_presses;
    }
    bool capsLockOn()
    {
        unsigned int state = 0;
        XkbGetIndicatorState(m_d, XkbUseCoreKbd, &state);
        return state & 1;
    }
    Window window() const { return m_w; }

private:
    Display *m_d = nullptr;
    Window m_w = 0;
    int m_presses = 0;
};

} // namespace

class TestHooksX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(qgetenv("DISPLAY").size() > 0, "needs an X display");
        DHookBackend::setInstance(nullptr); // the X11 backend
    }

    void swallowedFromOtherClients()
    {
        OtherClient other;
        other.focus();
        QTest::qWait(100);
        const int before = other.presses();
        QVERIFY(xdotool({"key", "a"}));
        QTRY_COMPARE(other.presses(), before + 1); // no hook: the key arrives

        WindowsHookInterface hook;
        QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QCOMPARE(hook.setHookMode(2), 1);
        QVERIFY(xdotool({"key", "b"}));
        QTRY_COMPARE(keys.count(), 2);
        QCOMPARE(keys.at(0).at(0).toInt(), 66);
        QCOMPARE(keys.at(0).at(1).toInt(), 0x30);
        QCOMPARE(keys.at(0).at(2).toInt(), 1);
        QCOMPARE(keys.at(0).at(3).toInt(), 0);
        QCOMPARE(keys.at(1).at(2).toInt(), 0);
        QCOMPARE(keys.at(1).at(3).toInt(), 0x80);
        QTest::qWait(100);
        QCOMPARE(other.presses(), before + 1); // swallowed

        // Caps Lock passes through and still toggles.
        const bool caps = other.capsLockOn();
        QVERIFY(xdotool({"key", "Caps_Lock"}));
        QTRY_COMPARE(keys.count(), 4);
        QCOMPARE(keys.at(2).at(0).toInt(), 20);
        QTRY_COMPARE(other.capsLockOn(), !caps);
        QVERIFY(xdotool({"key", "Caps_Lock"}));
        QTRY_COMPARE(other.capsLockOn(), caps);

        // Right Ctrl and both Enters: flags and codes. (xdotool holds left Ctrl
        // around a Ctrl keysym, so look the presses up rather than count them.)
        const int start = keys.count();
        QVERIFY(xdotool({"key", "Control_R", "Return", "KP_Enter"}));
        QTRY_VERIFY(keys.count() >= start + 6);
        QTest::qWait(300);
        QList<QPair<int, int>> presses;
        for (int i = start; i < keys.count(); ++i)
            if (keys.at(i).at(2).toInt() == 1)
                presses << qMakePair(keys.at(i).at(0).toInt(), keys.at(i).at(3).toInt());
        QVERIFY(presses.contains(qMakePair(163, 1)));  // right Ctrl, extended
        QVERIFY(presses.contains(qMakePair(13, 0)));   // Enter
        QVERIFY(presses.contains(qMakePair(13, 1)));   // keypad Enter, extended
        QCOMPARE(keys.at(keys.count() - 1).at(3).toInt(), 129);
        const int seen = keys.count();

        const int held = other.presses();
        hook.closeHook();
        QVERIFY(xdotool({"key", "c"}));
        QTRY_COMPARE(other.presses(), held + 1); // released
        QCOMPARE(keys.count(), seen);
    }

    void macroModeRelays()
    {
        WindowsHookInterface hook;
        QSignalSpy keys(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroKeyboard);
        QSignalSpy mouse(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroMouse);
        QCOMPARE(hook.setHookMode(1), 1);
        QVERIFY(xdotool({"mousemove", "100", "100", "mousemove", "300", "200"}));
        QVERIFY(xdotool({"click", "1", "click", "3", "click", "4", "click", "9"}));
        QTRY_COMPARE(mouse.count(), 7);
        QList<int> messages;
        for (const auto &m : mouse)
            messages << int(m.at(1).value<WPARAM>());
        QCOMPARE(messages, (QList<int>{513, 514, 516, 517, 522, 523, 524}));
        // A held key: one press, one release, whatever the auto-repeat did.
        QVERIFY(xdotool({"keydown", "x"}));
        QTest::qWait(900);
        QVERIFY(xdotool({"keyup", "x"}));
        QTRY_COMPARE(keys.count(), 2);
        QTest::qWait(100);
        QCOMPARE(keys.count(), 2);
        QCOMPARE(keys.at(0).at(2).toInt(), 1);
        QCOMPARE(keys.at(1).at(2).toInt(), 0);
        hook.closeHook();
    }

    void interactiveModePassesKeys()
    {
        CustomKeysFixture fx;
        OtherClient other;
        other.focus();
        QTest::qWait(100);
        const int before = other.presses();
        keyboardButCustom cap;
        cap.setKeyInfo(4, QStringLiteral("A"));
        cap.setIndexXY(3, 1);
        DDataManager::instance()->setKeyDecButtonMap({{4, &cap}});
        DCustomKeysPage tab;
        QSignalSpy xy(&tab, &DCustomKeysPage::sigInteractLightsPointXY);
        tab.setInteractLightsHookStatus(true, 8);
        QVERIFY(xdotool({"key", "a"}));
        QTRY_COMPARE(xy.count(), 1);
        QCOMPARE(xy.at(0).at(0).toInt(), 3);
        QCOMPARE(xy.at(0).at(1).toInt(), 1);
        QTRY_COMPARE(other.presses(), before + 1); // delivered
        tab.setInteractLightsHookStatus(false, 8);
        DDataManager::instance()->setKeyDecButtonMap({});
    }

    void captureThroughTheBubble()
    {
        CustomKeysFixture fx;
        OtherClient other;
        DCustomKeysPage tab;
        tab.setXmlProfilePath(fx.defaultPath.constData());
        tab.setCurrentProfileIndex(1);
        tab.resize(1259, 343);
        tab.move(100, 600);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        tab.activateWindow();
        QTRY_VERIFY(tab.isActiveWindow());
        fx.selectKey(41, QStringLiteral("Esc"));
        tab.findChild<CustomButton *>(QStringLiteral("toolButton_RemapKey"))->click();
        auto *page = static_cast<DChangeKeyPage *>(tab.pageForButton(2));
        // Opened as the user opens it: a click on the field, once the page
        // just shown has been laid out (its place no longer moves).
        QPoint field;
        for (QPoint was(-1, -1); field != was; QTest::qWait(50)) {
            was = field;
            field = page->entryField()->mapToGlobal(page->entryField()->rect().center());
        }
        QVERIFY(xdotool({"mousemove", "--sync", QString::number(field.x()), QString::number(field.y()), "click", "1"}));
        QTRY_VERIFY(page->bubble()->isVisible());
        // The bubble never takes the focus: the keys are captured for the tab's window.
        QTest::qWait(200);
        QVERIFY(tab.isActiveWindow());
        QVERIFY(!page->bubble()->isActiveWindow());
        QCOMPARE(tab.hookMode(), 2);
        QVERIFY(WindowsHookInterface::keyboardHookInstalled());
        QVERIFY(xdotool({"key", "b"}));
        QTRY_COMPARE(fx.entry(41).value, QByteArray("5"));
        QCOMPARE(page->entryField()->text(), QStringLiteral("B"));
        QTest::qWait(200);
        QVERIFY(page->bubble()->isVisible()); // the capture keeps the bubble open
        QVERIFY(xdotool({"key", "Return"}));
        QTRY_COMPARE(fx.entry(41).value, QByteArray("40"));
        QVERIFY(xdotool({"key", "KP_Enter"}));
        QTRY_COMPARE(fx.entry(41).value, QByteArray("88"));
        // Focus moves to another client: the bubble closes and the grab ends.
        other.focus();
        QTRY_VERIFY(!page->bubble()->isVisible());
        QTRY_VERIFY(!WindowsHookInterface::keyboardHookInstalled());
        const int before = other.presses();
        QVERIFY(xdotool({"key", "c"}));
        QTRY_COMPARE(other.presses(), before + 1);
        QCOMPARE(fx.entry(41).value, QByteArray("88"));
    }

    void fastTapsAreTwoPresses()
    {
        // Two taps inside one millisecond are two presses, not an auto-repeat.
        WindowsHookInterface hook;
        QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QCOMPARE(hook.setHookMode(5), 1);
        Display *d = XOpenDisplay(nullptr);
        const KeyCode code = XKeysymToKeycode(d, XK_b);
        for (int i = 0; i < 2; ++i) {
            XTestFakeKeyEvent(d, code, True, CurrentTime);
            XTestFakeKeyEvent(d, code, False, CurrentTime);
        }
        XFlush(d);
        QTRY_COMPARE(keys.count(), 4);
        QList<int> flags;
        for (const auto &k : keys)
            flags << k.at(2).toInt();
        QCOMPARE(flags, (QList<int>{1, 0, 1, 0}));
        XCloseDisplay(d);
        hook.closeHook();
    }

    void noDisplayFailsCleanly()
    {
        const QByteArray display = qgetenv("DISPLAY");
        qputenv("DISPLAY", ":4999");
        DHookBackend::setInstance(std::make_unique<DX11HookBackend>());
        WindowsHookInterface hook;
        QCOMPARE(hook.setHookMode(2), 0);
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
        qputenv("DISPLAY", display);
        DHookBackend::setInstance(nullptr);
    }
};

QTEST_MAIN(TestHooksX11)
#include "tst_hooks_x11.moc"
