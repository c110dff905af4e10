// Recording a macro from the desktop: the application with the simulated
// VK75HE-RGB on Xvfb, the real X11 hooks, and xdotool as the user's keyboard and
// mouse. What counts is what the macro store holds afterwards.
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include "DMainWidget.h"
#include "KbSimFixture.h"
#include "MacroTestHelpers.h"
#include "devicePage/DDevicePage.h"
#include "macro/DMacroPage.h"

namespace {

// Runs xdotool with the given arguments and waits up to ten seconds; it returns true only if the
// process ended normally with exit code 0, so a missing xdotool or a timeout fails the calling
// QVERIFY.
bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// xdotool moves the real pointer, so the widget's centre is turned into screen coordinates.
QPoint centreOf(QWidget *w) { return w->mapToGlobal(w->rect().center()); }

bool clickAt(const QPoint &p, int button)
{
    // The comma expression inserts a 100 ms wait between the move and the click without breaking
    // the && chain; in X11 numbering button 1 is the left button and 3 the right.
    return xdotool({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())})
        && (QTest::qWait(100), true)
        && xdotool({"click", QString::number(button)});
}

} // namespace

class tst_MacroRecordX11 : public QObject
{
    Q_OBJECT

private slots:
    void recordFromTheDesktop()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        KbSimFixture sim;
        QVERIFY2(sim.start({"--no-pacing", "--plug", "VK75HE-RGB"}), qPrintable(sim.lastError()));
        DMainWidget::setTrayAvailableOverride([] { return false; });
        DMainWidget w;
        // The replacement does nothing, so whatever the window calls endProcess for cannot end the
        // test run.
        w.endProcess = [](int) {};
        w.show();
        QSignalSpy opened(w.getDevicePage(), &DDevicePage::sigDeviceOpened);
        // Waits up to a minute for the device page to report the simulated keyboard, and its first
        // argument must say the open succeeded.
        QVERIFY(opened.count() > 0 || opened.wait(60000));
        QVERIFY(opened.last().at(0).toBool());
        const QMap<int, int> vkToDec = DDataManager::instance()->getVkToKeyDecMap();
        const QMap<int, QString> names = DDataManager::instance()->getKeyCodeNameMap();
        // The maps are checked first because the expected record below rests on them: VK 65 must
        // give key code 4 and VK 999 code 40.
        QCOMPARE(vkToDec.value(65, -1), 4);
        QCOMPARE(vkToDec.value(999, -1), 40);

        const QByteArray store(w.getMacroXmlPath());
        CVelkanXML_CreateXMLFile(store.constData());
        // Deleting macro "1" first keeps events from an earlier run out of the store, and a fresh
        // empty node named Macro1 is then created.
        CVelkanXML_DeleteMacroNode(store.constData(), "1");
        QVERIFY(CVelkanXML_CreateMacroXmlParentNode(store.constData(), "1", "Macro1"));

        emit w.getDevicePage()->sigShowMacroPage();
        QPointer<DMacroPage> page = w.getMacroPage();
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTRY_COMPARE(page->currentIndex(), QString("1"));

        // A text field of the application, focused while the keys are typed.
        QLineEdit probe;
        probe.setWindowTitle("probe");
        probe.setGeometry(20, 900, 300, 40);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));

        QWidget *record = page->findChild<QWidget *>("frame_Record");
        // The record button is clicked through the X server, not QTest, so the real X11 hooks see
        // the same input a user would give.
        QVERIFY(clickAt(centreOf(record), 1));
        QTRY_VERIFY(page->recording());
        // Away from the record button; the probe takes the focus.
        QVERIFY(xdotool({"mousemove", "--sync", "40", "800"}));
        probe.activateWindow();
        probe.setFocus();
        QTRY_VERIFY(probe.hasFocus());

        // A held for 150 ms, so the key-up event carries a delay of at least 140 ms, which is
        // checked below with room for timer slack.
        QVERIFY(xdotool({"keydown", "a"}));
        QTest::qWait(150);
        QVERIFY(xdotool({"keyup", "a"}));
        QTest::qWait(50);
        QVERIFY(xdotool({"key", "Return"}));
        QTest::qWait(50);
        QVERIFY(clickAt(centreOf(page->findChild<QWidget *>("label_SmallTip")), 3));
        QTest::qWait(100);
        // Six rows are expected: A down and up, Return down and up, and the right button down and
        // up.
        QTRY_COMPARE(page->eventRows().size(), 6);
        QVERIFY(clickAt(centreOf(record), 1));
        QTRY_VERIFY(!page->recording());

        const std::list<macroEventInfo> stored = storedEvents(store, "1");
        // A is stored as 4, Return as 40 and the right click as 516 and 517, all under macro 1.
        QCOMPARE(shortForm(stored), QString("1d:4 1u:4 2d:40 2u:40 3d:516 3u:517"));
        QCOMPARE(QByteArray(stored.front().delay), QByteArray("0"));
        QVERIFY2(QByteArray(std::next(stored.begin())->delay).toInt() >= 140, std::next(stored.begin())->delay);
        QCOMPARE(QByteArray(std::next(stored.begin(), 4)->type), QByteArray("mouse"));
        // Keys typed while recording must not reach the focused probe field.
        QVERIFY(probe.text().isEmpty());

        // A key field shows the key typed while it has the focus.
        QLineEdit *field = page->findChild<QLineEdit *>("lineEdit_EnterKey");
        QVERIFY(clickAt(centreOf(field), 1));
        page->activateWindow();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::qWait(100);
        QVERIFY(xdotool({"key", "b"}));
        // The expected text is the name of VK 66, looked up through both maps.
        QTRY_COMPARE(field->text(), names.value(vkToDec.value(66)));
        QVERIFY(!field->text().isEmpty());
        QTest::keyClick(page.data(), Qt::Key_Escape);
        // Escape closes the macro page, and the QPointer turns null once the page is deleted.
        QTRY_VERIFY(page.isNull());
    }
};

QTEST_MAIN(tst_MacroRecordX11)
#include "tst_macrorecord_x11.moc"
