// The low-level hook interface on the fake backend: what is reported, what is
// swallowed, held keys, restarts, failed starts and destruction; and the table
// between X keys and Windows codes.
#include <QSignalSpy>
#include <QtTest>

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include "DDataManager.h"
#include "hooks/DFakeHookBackend.h"
#include "keyinject/DXTestKeyInjector.h"
#include "keymap/DWinKeyTable.h"
#include "macro/WindowsHookInterface.h"

using namespace LowLevelHook;

class TestHookInterface : public QObject
{
    Q_OBJECT

    DFakeHookBackend *m_fake = nullptr;

private slots:
    void init()
    {
        auto fake = std::make_unique<DFakeHookBackend>();
        m_fake = fake.get();
        DHookBackend::setInstance(std::move(fake));
    }

    void pressOrRelease_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("flag");
        for (int f : {0, 1, 17, 32, 33})
            QTest::newRow(qPrintable(QStringLiteral("press %1").arg(f))) << f << 1;
        for (int f : {16, 128, 129, 144, 160, 161, 2, 48})
            QTest::newRow(qPrintable(QStringLiteral("release %1").arg(f))) << f << 0;
    }

    void pressOrRelease()
    {
        QFETCH(int, flags);
        QFETCH(int, flag);
        WindowsHookInterface hook;
        QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QCOMPARE(hook.setHookMode(2), 1);
        m_fake->key(65, 0x1E, DWORD(flags));
        QCOMPARE(keys.count(), 1);
        QCOMPARE(keys.at(0).at(0).toInt(), 65);
        QCOMPARE(keys.at(0).at(1).toInt(), 0x1E);
        QCOMPARE(keys.at(0).at(2).toInt(), flag);
        QCOMPARE(keys.at(0).at(3).toInt(), flags);
        QCOMPARE(WindowsHookInterface::pressedKeyCount(), flag);
    }

    void repeatsAndUnseenReleases()
    {
        WindowsHookInterface hook;
        QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        hook.setHookMode(2);
        QCOMPARE(m_fake->key(65, 0x1E, 0), LRESULT(1));
        // Held: repeats are neither reported nor swallowed.
        QCOMPARE(m_fake->key(65, 0x1E, 0), LRESULT(0));
        QCOMPARE(m_fake->key(65, 0x1E, 0), LRESULT(0));
        QCOMPARE(m_fake->key(66, 0x30, 0), LRESULT(1));
        QCOMPARE(WindowsHookInterface::pressedKeyCount(), 2);
        // Releasing A moves B to the front.
        QCOMPARE(m_fake->key(65, 0x1E, 0x80), LRESULT(1));
        QCOMPARE(WindowsHookInterface::pressedKeyCount(), 1);
        QCOMPARE(int(WindowsHookInterface::pressedKeys()[0]), 66);
        QCOMPARE(int(WindowsHookInterface::pressedKeys()[1]), 0);
        // A release whose press was not seen is still reported.
        QCOMPARE(m_fake->key(67, 0x2E, 0x80), LRESULT(1));
        QCOMPARE(keys.count(), 4);
        QCOMPARE(keys.at(3).at(2).toInt(), 0);
        // An injected unextended press counts as a release and frees the key.
        m_fake->key(66, 0x30, 16);
        QCOMPARE(keys.last().at(2).toInt(), 0);
        QCOMPARE(WindowsHookInterface::pressedKeyCount(), 0);
    }

    void swallowing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("vk");
        QTest::addColumn<int>("swallowed");
        for (int mode : {1, 2, 3, 4, 5}) {
            for (int vk : {65, 13, 20, 144, 145, 162, 163, 160, 164}) {
                const bool pass = mode == 5 || vk == 20 || vk == 144 || vk == 145 || vk == 162 || vk == 163;
                QTest::newRow(qPrintable(QStringLiteral("mode %1 vk %2").arg(mode).arg(vk)))
                    << mode << vk << (pass ? 0 : 1);
            }
        }
    }

    void swallowing()
    {
        QFETCH(int, mode);
        QFETCH(int, vk);
        QFETCH(int, swallowed);
        WindowsHookInterface hook;
        QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QSignalSpy macro(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroKeyboard);
        QCOMPARE(hook.setHookMode(mode), 1);
        QCOMPARE(m_fake->swallowing(), mode != 5);
        QCOMPARE(m_fake->mouseInstalled(), mode == 1);
        QCOMPARE(int(m_fake->key(DWORD(vk), 1, 0)), swallowed);
        QCOMPARE(int(m_fake->key(DWORD(vk), 1, 0x80)), swallowed);
        // Mode 1 reports through the data manager, every other mode through the signal.
        QCOMPARE(keys.count(), mode == 1 ? 0 : 2);
        QCOMPARE(macro.count(), mode == 1 ? 2 : 0);
        hook.closeHook();
    }

    void mouseInMacroMode()
    {
        WindowsHookInterface hook;
        QSignalSpy mouse(DDataManager::instance(), &DDataManager::sigRecviveStreamEX_MacroMouse);
        hook.setHookMode(1);
        QCOMPARE(m_fake->mouse(WM_MOUSEMOVE), LRESULT(0));
        QCOMPARE(mouse.count(), 0); // moves never
        for (WPARAM m : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_MOUSEWHEEL, WM_XBUTTONDOWN})
            QCOMPARE(m_fake->mouse(m, 0x00780000), LRESULT(0)); // never swallowed
        QCOMPARE(mouse.count(), 5);
        QCOMPARE(mouse.at(3).at(1).value<WPARAM>(), WPARAM(WM_MOUSEWHEEL));
    }

    void modeFourKeepsHeldKeys()
    {
        WindowsHookInterface hook;
        QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        hook.setHookMode(2);
        m_fake->key(65, 0x1E, 0);
        hook.closeHook();
        QCOMPARE(WindowsHookInterface::pressedKeyCount(), 1); // outlives the stop
        hook.setHookMode(4);
        QCOMPARE(WindowsHookInterface::pressedKeyCount(), 1);
        m_fake->key(65, 0x1E, 0); // still held: a repeat
        QCOMPARE(keys.count(), 1);
        hook.closeHook();
        hook.setHookMode(3); // any other mode starts afresh
        QCOMPARE(WindowsHookInterface::pressedKeyCount(), 0);
        m_fake->key(65, 0x1E, 0);
        QCOMPARE(keys.count(), 2);
    }

    void restartsAndFailures()
    {
        WindowsHookInterface hook;
        QCOMPARE(hook.setHookMode(2), 1);
        QCOMPARE(m_fake->installs(), 1);
        // Started: another mode changes nothing installed (no mouse hook).
        QCOMPARE(hook.setHookMode(1), 1);
        QCOMPARE(m_fake->installs(), 1);
        QVERIFY(!m_fake->mouseInstalled());
        QCOMPARE(hook.closeHook(), 1);
        QCOMPARE(hook.hookMode(), 1); // the mode survives the stop
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
        // A failed keyboard hook: 0, nothing installed, the next start tries again.
        m_fake->failNext(WH_KEYBOARD_LL, 1);
        QCOMPARE(hook.setHookMode(2), 0);
        QVERIFY(!m_fake->keyboardInstalled());
        QCOMPARE(hook.setHookMode(2), 1);
        hook.closeHook();
        // A failed mouse hook takes the keyboard hook back with it.
        m_fake->failNext(WH_MOUSE_LL, 1406);
        QCOMPARE(hook.setHookMode(1), 0);
        QVERIFY(!m_fake->keyboardInstalled());
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
        QCOMPARE(m_fake->key(65, 0x1E, 0), LRESULT(0));
    }

    void heldKeyLimit()
    {
        WindowsHookInterface hook;
        QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        hook.setHookMode(5);
        // 200 distinct codes pressed: all reported, 128 tracked, no overrun.
        for (DWORD vk = 1; vk <= 200; ++vk)
            m_fake->key(vk, 0, 0);
        QCOMPARE(keys.count(), 200);
        QCOMPARE(WindowsHookInterface::pressedKeyCount(), WindowsHookInterface::kMaxPressedKeys);
        for (DWORD vk = 1; vk <= 200; ++vk)
            m_fake->key(vk, 0, 0x80);
        QCOMPARE(WindowsHookInterface::pressedKeyCount(), 0);
    }

    void destruction()
    {
        auto *first = new WindowsHookInterface;
        first->setHookMode(2);
        QVERIFY(m_fake->keyboardInstalled());
        delete first; // stops and deregisters: no event reaches it any more
        QVERIFY(!m_fake->keyboardInstalled());
        QCOMPARE(m_fake->key(65, 0x1E, 0), LRESULT(0));
        // Only the registered instance tears the hooks down.
        WindowsHookInterface live;
        auto *stale = new WindowsHookInterface;
        delete stale;
        WindowsHookInterface current;
        QSignalSpy keys(&current, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        current.setHookMode(2);
        QVERIFY(m_fake->keyboardInstalled());
        m_fake->key(65, 0x1E, 0);
        QCOMPARE(keys.count(), 1);
        current.closeHook();
    }

    void windowsTable_data()
    {
        QTest::addColumn<qulonglong>("keysym");
        QTest::addColumn<int>("vk");
        const struct { unsigned long ks; int vk; } rows[] = {
            {XK_a, 65}, {XK_A, 65}, {XK_z, 90}, {XK_0, 48}, {XK_9, 57}, {XK_F1, 112}, {XK_F12, 123},
            {XK_Return, 13}, {XK_KP_Enter, 13}, {XK_Escape, 27}, {XK_space, 32}, {XK_BackSpace, 8},
            {XK_Tab, 9}, {XK_Shift_L, 160}, {XK_Shift_R, 161}, {XK_Control_L, 162}, {XK_Control_R, 163},
            {XK_Alt_L, 164}, {XK_Alt_R, 165}, {XK_ISO_Level3_Shift, 165}, {XK_Super_L, 91},
            {XK_Caps_Lock, 20}, {XK_Num_Lock, 144}, {XK_Scroll_Lock, 145}, {XK_Insert, 45},
            {XK_Delete, 46}, {XK_Home, 36}, {XK_End, 35}, {XK_Prior, 33}, {XK_Next, 34},
            {XK_Left, 37}, {XK_Up, 38}, {XK_Right, 39}, {XK_Down, 40},
            // keypad without Num Lock: the editing keys
            {XK_KP_Insert, 45}, {XK_KP_End, 35}, {XK_KP_Down, 40}, {XK_KP_Next, 34}, {XK_KP_Left, 37},
            {XK_KP_Begin, 12}, {XK_KP_Right, 39}, {XK_KP_Home, 36}, {XK_KP_Up, 38}, {XK_KP_Prior, 33},
            {XK_KP_Delete, 46},
            // with it: the digits and the point
            {XK_KP_0, 96}, {XK_KP_5, 101}, {XK_KP_9, 105}, {XK_KP_Decimal, 110}, {XK_KP_Divide, 111},
            {XK_KP_Multiply, 106}, {XK_KP_Subtract, 109}, {XK_KP_Add, 107},
            {XK_semicolon, 186}, {XK_equal, 187}, {XK_comma, 188}, {XK_minus, 189}, {XK_period, 190},
            {XK_slash, 191}, {XK_grave, 192}, {XK_bracketleft, 219}, {XK_backslash, 220},
            {XK_bracketright, 221}, {XK_apostrophe, 222}, {XK_less, 226}, {XK_Menu, 93},
            {XF86XK_AudioMute, 173}, {XK_Print, 44}, {XK_Pause, 19}, {0x12345678, 0},
        };
        for (const auto &r : rows)
            QTest::newRow(qPrintable(QStringLiteral("keysym 0x%1").arg(r.ks, 0, 16))) << qulonglong(r.ks) << r.vk;
    }

    void windowsTable()
    {
        QFETCH(qulonglong, keysym);
        QFETCH(int, vk);
        QCOMPARE(DWinKeyTable::virtualKeyForKeysym(keysym), vk);
        // Both directions use the one table: the way back gives a keysym of the same key.
        if (vk && keysym != XK_A)
            QCOMPARE(DWinKeyTable::virtualKeyForKeysym(DXTestKeyInjector::keysymForVirtualKey(vk)), vk);
    }

    void scanCodes_data()
    {
        QTest::addColumn<int>("evdev");
        QTest::addColumn<int>("scan");
        QTest::addColumn<bool>("extended");
        QTest::newRow("esc") << 1 << 0x01 << false;
        QTest::newRow("a") << 30 << 0x1E << false;
        QTest::newRow("enter") << 28 << 0x1C << false;
        QTest::newRow("left ctrl") << 29 << 0x1D << false;
        QTest::newRow("keypad 7") << 71 << 0x47 << false;
        QTest::newRow("keypad enter") << 96 << 0x1C << true;
        QTest::newRow("right ctrl") << 97 << 0x1D << true;
        QTest::newRow("right alt") << 100 << 0x38 << true;
        QTest::newRow("home") << 102 << 0x47 << true;
        QTest::newRow("up") << 103 << 0x48 << true;
        QTest::newRow("delete") << 111 << 0x53 << true;
        QTest::newRow("keypad slash") << 98 << 0x35 << false;
        QTest::newRow("yen") << 124 << 0x7D << false;
        QTest::newRow("henkan") << 92 << 0x79 << false;
        QTest::newRow("unknown") << 400 << 0 << false;
    }

    void scanCodes()
    {
        QFETCH(int, evdev);
        QFETCH(int, scan);
        QFETCH(bool, extended);
        bool ext = !extended;
        QCOMPARE(DWinKeyTable::scanCodeForEvdev(evdev, &ext), scan);
        QCOMPARE(ext, extended);
    }

    void extraKeys()
    {
        QCOMPARE(DWinKeyTable::virtualKeyForEvdev(124), 255); // Yen, scan 125 -> 981
        QCOMPARE(DWinKeyTable::virtualKeyForEvdev(92), 255);  // Henkan, scan 121 -> 987
        QCOMPARE(DWinKeyTable::virtualKeyForEvdev(93), 255);  // Kana, scan 112 -> 988
        QCOMPARE(DWinKeyTable::virtualKeyForEvdev(89), 193);  // Ro -> 984
        QCOMPARE(DWinKeyTable::virtualKeyForEvdev(30), 0);
    }
};

QTEST_GUILESS_MAIN(TestHookInterface)
#include "tst_hookinterface.moc"
