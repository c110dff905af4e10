// Recording a macro from the desktop: the application with the simulated
// VK75HE-RGB on Xvfb, the real X11 hooks, and xdotool (or XTEST) as the user's
// keyboard and mouse. What counts is what the macro store holds afterwards.
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "DMainWidget.h"
#include "KbSimFixture.h"
#include "MacroTestHelpers.h"
#include "devicePage/DDevicePage.h"
#include "macro/DMacroPage.h"
#include "macro/WindowsHookInterface.h"

// Last: Xlib's macros (None, Status, ...) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A loaded machine runs the application late; the conditions below are met
// within this.
constexpr int kWaitMs = 30000;

// Moves the pointer onto the widget, waits until the application has seen it
// there, and clicks.
bool clickOn(QWidget *w, int button)
{
    const QPoint p = w->mapToGlobal(w->rect().center());
    // Without --sync, which never returns when the pointer is there already.
    return xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())})
        && QTest::qWaitFor([w] { return w->underMouse(); }, kWaitMs)
        && xdotool({"click", QString::number(button)});
}

// A keyboard of its own on the X server: XTEST presses and releases on a
// connection of its own (used from any one thread). Each key returns the
// moments (steady clock, ms) just before it was sent and just after the
// server had handled it: the server's time stamp of the event lies between.
class XtestKeyboard
{
public:
    struct Sent
    {
        double before = 0;
        double after = 0;
    };

    XtestKeyboard() { m_display = XOpenDisplay(nullptr); }
    ~XtestKeyboard()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool ok() const { return m_display != nullptr; }

    Sent key(KeySym sym, bool press)
    {
        const KeyCode code = XKeysymToKeycode(m_display, sym);
        Sent s;
        s.before = now();
        XTestFakeKeyEvent(m_display, code, press ? True : False, CurrentTime);
        XSync(m_display, False);
        s.after = now();
        return s;
    }

private:
    static double now()
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    Display *m_display = nullptr;
};

// The X server's auto-repeat off while it lives. A repeat of a held key
// reaches the focused window during a recording by design; a loaded machine
// may hold a key past the repeat delay, which the test must not see.
class NoAutoRepeat
{
public:
    NoAutoRepeat()
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return;
        XKeyboardState state;
        XGetKeyboardControl(m_display, &state);
        m_wasOn = state.global_auto_repeat == AutoRepeatModeOn;
        XAutoRepeatOff(m_display);
        XSync(m_display, False);
    }
    ~NoAutoRepeat()
    {
        if (!m_display)
            return;
        if (m_wasOn)
            XAutoRepeatOn(m_display);
        XCloseDisplay(m_display);
    }
    bool ok() const { return m_display != nullptr; }

private:
    Display *m_display = nullptr;
    bool m_wasOn = false;
};

// The application on the desktop with the simulated VK75HE-RGB, its macro
// editor open on an empty "Macro1".
struct Desktop
{
    KbSimFixture sim;
    std::unique_ptr<DMainWidget> main;
    QByteArray store;
    QPointer<DMacroPage> page;

    // A step that does not come fails the current test (see currentTestFailed).
    void open()
    {
        QVERIFY2(sim.start({"--no-pacing", "--plug", "VK75HE-RGB"}), qPrintable(sim.lastError()));
        DMainWidget::setTrayAvailableOverride([] { return false; });
        main = std::make_unique<DMainWidget>();
        main->endProcess = [](int) {};
        main->show();
        QSignalSpy opened(main->getDevicePage(), &DDevicePage::sigDeviceOpened);
        QVERIFY(opened.count() > 0 || opened.wait(60000));
        QVERIFY(opened.last().at(0).toBool());
        store = QByteArray(main->getMacroXmlPath());
        CVelkanXML_CreateXMLFile(store.constData());
        CVelkanXML_DeleteMacroNode(store.constData(), "1");
        QVERIFY(CVelkanXML_CreateMacroXmlParentNode(store.constData(), "1", "Macro1"));
        emit main->getDevicePage()->sigShowMacroPage();
        page = main->getMacroPage();
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTRY_COMPARE_WITH_TIMEOUT(page->currentIndex(), QString("1"), kWaitMs);
    }
};

} // namespace

class tst_MacroRecordX11 : public QObject
{
    Q_OBJECT

private slots:
    void recordFromTheDesktop()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        Desktop desktop;
        desktop.open();
        if (QTest::currentTestFailed())
            return;
        const QByteArray &store = desktop.store;
        QPointer<DMacroPage> page = desktop.page;
        const QMap<int, int> vkToDec = DDataManager::instance()->getVkToKeyDecMap();
        const QMap<int, QString> names = DDataManager::instance()->getKeyCodeNameMap();
        QCOMPARE(vkToDec.value(65, -1), 4);
        QCOMPARE(vkToDec.value(999, -1), 40);

        // A text field of the application, focused while the keys are typed.
        QLineEdit probe;
        probe.setWindowTitle("probe");
        probe.setGeometry(20, 900, 300, 40);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));

        QWidget *record = page->findChild<QWidget *>("frame_Record");
        QVERIFY(clickOn(record, 1));
        QTRY_VERIFY_WITH_TIMEOUT(page->recording(), kWaitMs);
        // Away from the record button; the probe takes the focus.
        QVERIFY(xdotool({"mousemove", "40", "800"}));
        QTRY_VERIFY_WITH_TIMEOUT(!record->underMouse(), kWaitMs);
        probe.activateWindow();
        probe.setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(probe.hasFocus(), kWaitMs);

        // The user holds A for 150 ms.
        NoAutoRepeat noRepeat;
        QVERIFY2(noRepeat.ok(), "no X connection");
        QVERIFY(xdotool({"keydown", "a"}));
        QTest::qWait(150);
        QVERIFY(xdotool({"keyup", "a"}));
        QVERIFY(xdotool({"key", "Return"}));
        QVERIFY(clickOn(page->findChild<QWidget *>("label_SmallTip"), 3));
        QTRY_COMPARE_WITH_TIMEOUT(page->eventCount(), 6, kWaitMs);
        QVERIFY(clickOn(record, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!page->recording(), kWaitMs);

        const std::list<macroEventInfo> stored = storedEvents(store, "1");
        QCOMPARE(shortForm(stored), QString("1d:4 1u:4 2d:40 2u:40 3d:516 3u:517"));
        QCOMPARE(QByteArray(stored.front().delay), QByteArray("0"));
        QVERIFY2(QByteArray(std::next(stored.begin())->delay).toInt() >= 140, std::next(stored.begin())->delay);
        QCOMPARE(QByteArray(std::next(stored.begin(), 4)->type), QByteArray("mouse"));
        QVERIFY2(probe.text().isEmpty(), qPrintable(probe.text()));

        // A key field shows the key typed while it has the focus.
        QLineEdit *field = page->findChild<QLineEdit *>("lineEdit_EnterKey");
        QVERIFY(clickOn(field, 1));
        page->activateWindow();
        field->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), kWaitMs);
        // The focused field takes the keys through the hooks.
        QTRY_VERIFY_WITH_TIMEOUT(WindowsHookInterface::keyboardHookInstalled(), kWaitMs);
        QVERIFY(xdotool({"key", "b"}));
        QTRY_COMPARE_WITH_TIMEOUT(field->text(), names.value(vkToDec.value(66)), kWaitMs);
        QVERIFY(!field->text().isEmpty());
        QTest::keyClick(page.data(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), kWaitMs);
    }

    // A window that is busy for 100 ms at a time reads a press and its release
    // together; the recorded delays are still the user's, to the millisecond.
    void delaysWhileBusy()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        Desktop desktop;
        desktop.open();
        if (QTest::currentTestFailed())
            return;
        const QByteArray &store = desktop.store;
        QPointer<DMacroPage> page = desktop.page;
        QWidget *record = page->findChild<QWidget *>("frame_Record");
        QVERIFY(clickOn(record, 1));
        QTRY_VERIFY_WITH_TIMEOUT(page->recording(), kWaitMs);
        QVERIFY(xdotool({"mousemove", "40", "800"}));
        QTRY_VERIFY_WITH_TIMEOUT(!record->underMouse(), kWaitMs);

        // A, held 150 ms; 60 ms later Enter, held 230 ms.
        struct Step
        {
            KeySym sym;
            bool press;
            int pauseAfterMs;
        };
        const Step steps[] = {{XK_a, true, 150}, {XK_a, false, 60}, {XK_Return, true, 230}, {XK_Return, false, 0}};
        XtestKeyboard::Sent sent[4];
        std::atomic<bool> done{false};
        bool injected = false;
        std::thread user([&] {
            XtestKeyboard keyboard;
            if (keyboard.ok()) {
                for (int i = 0; i < 4; ++i) {
                    sent[i] = keyboard.key(steps[i].sym, steps[i].press);
                    std::this_thread::sleep_for(std::chrono::milliseconds(steps[i].pauseAfterMs));
                }
                injected = true;
            }
            done = true;
        });
        // The GUI thread: busy 100 ms, then one pass of its event loop.
        while (!done) {
            QThread::msleep(100);
            QCoreApplication::processEvents();
        }
        user.join();
        QVERIFY2(injected, "no X connection for XTEST");
        QTRY_COMPARE_WITH_TIMEOUT(page->eventCount(), 4, kWaitMs);
        QVERIFY(clickOn(record, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!page->recording(), kWaitMs);

        const std::list<macroEventInfo> stored = storedEvents(store, "1");
        QCOMPARE(shortForm(stored), QString("1d:4 1u:4 2d:40 2u:40"));
        auto it = stored.begin();
        QCOMPARE(QByteArray(it->delay), QByteArray("0"));
        for (int i = 1; i < 4; ++i) {
            ++it;
            // The server stamped each event between its "before" and "after";
            // a millisecond more either way for the stamps' resolution.
            const double shortest = sent[i].before - sent[i - 1].after - 1;
            const double longest = sent[i].after - sent[i - 1].before + 1;
            const double recorded = QByteArray(it->delay).toDouble();
            QVERIFY2(recorded >= shortest && recorded <= longest,
                     qPrintable(QStringLiteral("event %1: recorded %2 ms, injected %3 to %4 ms")
                                    .arg(i)
                                    .arg(recorded)
                                    .arg(shortest, 0, 'f', 1)
                                    .arg(longest, 0, 'f', 1)));
        }
        QTest::keyClick(page.data(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), kWaitMs);
    }
};

QTEST_MAIN(tst_MacroRecordX11)
#include "tst_macrorecord_x11.moc"
