// A gamepad-mode change as a user makes it in the main window on an X server
// with a window manager: the Performance tab, a click on "GamePad Xbox360",
// the question answered with "Yes" through xdotool. The choice stays on the
// mode in force while the question is asked; the keyboard restarts under its
// new product id (the simulator's) and is opened again, its badge showing the
// new mode, though another keyboard comes first in the list. Once the
// key-combination bubble has been used, no restart, switch or re-plug of a
// keyboard shows a window the user did not ask for: the test lists the
// windows the X server shows. Screenshots are written when
// VELKAN_SCREENSHOT_DIR is set.
#include <QtTest>
#include <QtWidgets>

#include "DAppllication.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "CustomButton.h"
#include "DDevicePage.h"
#include "DSoftKeyboardPage.h"
#include "SoftKeyboardButCustom.h"
#include "DVirtualKeyboardTool.h"
#include "VisibleBubble.h"
#include "customKeys/DCaptureBubblePage.h"
#include "customKeys/DCustomKeysPage.h"
#include "keyboardButCustom.h"
#include "DMainWidget.h"
#include "MainWindowX11.h"
#include "X11Desk.h"
#include "hidDeviceJoinFrame.h"
#include "keyboardImageFrameItem.h"
#include "trigger/DPerformancePage.h"
#include "ui_DDevicePage.h"

#include <functional>
#include <memory>

namespace {

QPoint centreOf(const QWidget *w)
{
    return w->mapToGlobal(w->rect().center());
}

} // namespace

class tst_GamepadRestartX11 : public QObject
{
    Q_OBJECT

private:
    MainWindowX11 m_fx; // the desk, the simulator and the window

    DDevicePage *page() const { return m_fx.page(); }

    void saveScreen(const QString &name)
    {
        const QString dir = qEnvironmentVariable("VELKAN_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + name));
    }


    DDeviceListItem *cardOf(const QString &like) const { return DevicePageFixture::cardOf(*page(), like); }
    QString openLike() const { return DevicePageFixture::openLike(*page()); }

    QString nodeOf(const QString &like) const
    {
        for (const QJsonValue &d : m_fx.sim->devices())
            if (d.toObject().value("like").toString() == like)
                return d.toObject().value("node").toString();
        return QString();
    }

    // VK75HE-RGB and VK61EMB-RGB plugged, the main window open on the
    // Hall-effect keyboard (VK61 Embedded comes first in the list); its node.
    QString openHallEffect()
    {
        if (!m_fx.start())
            return QString();
        const QString node = m_fx.plug("VK75HE-RGB");
        if (node.isEmpty() || m_fx.plug("VK61EMB-RGB").isEmpty() || !m_fx.openWindow()
            || !m_fx.desk.activate(m_fx.window->winId()))
            return QString();
        if (openLike() != "VK75HE-RGB") {
            QSignalSpy opened(page(), &DDevicePage::sigDeviceOpened);
            if (!m_fx.desk.click(centreOf(cardOf("VK75HE-RGB"))) || !opened.wait(30000))
                return QString();
        }
        return openLike() == "VK75HE-RGB" ? node : QString();
    }

    // As a user does: A on the picture, "Key Combination", the entry field,
    // then L_CTRL and B on the bubble's keyboard; the bubble closed with a
    // click beside it, or left open.
    void useCombinationBubble(bool close)
    {
        DCustomKeysPage *keys = page()->customKeysPage();
        keyboardButCustom *cap = DDataManager::instance()->getKeyDecButtonMap().value(4);
        QVERIFY(cap);
        QVERIFY(m_fx.clickOn(cap));
        QTRY_COMPARE(DDataManager::instance()->getKeyButtonClickedCode(), 4);
        auto *button = keys->findChild<CustomButton *>("toolButton_CombinationKey");
        QTRY_VERIFY(button && button->isVisible());
        QVERIFY(m_fx.clickOn(button));
        auto *combination = qobject_cast<DCaptureBubblePage *>(keys->pageForButton(7));
        QVERIFY(combination);
        QTRY_VERIFY(combination->isVisible());
        QVERIFY(m_fx.clickOn(combination->entryField()));
        QTRY_VERIFY(combination->hasBubble() && combination->bubble()->isVisible());
        DSoftKeyboardPage *soft = combination->virtualKeyboard()->softKeyboard();
        for (int dec : {224, 5}) {
            QVERIFY(soft->buttonOf(dec));
            QVERIFY(m_fx.clickOn(soft->buttonOf(dec)));
        }
        QTRY_VERIFY(combination->entryField()->text().contains("L_CTRL"));
        if (close) {
            QVERIFY(m_fx.desk.click(centreOf(page()->form()->label)));
            QTRY_VERIFY(!combination->bubble()->isVisible());
        }
    }

    // What the question looked like while it was asked.
    struct Restart
    {
        QString question;
        bool xboxCheckedDuringQuestion = true;
        bool disableCheckedDuringQuestion = false;
        QRadioButton *xbox = nullptr;
    };

    // Performance, "GamePad Xbox360", "Yes" through xdotool; the keyboard
    // restarts under the Xbox360 product id and is opened again.
    void restartIntoXbox360(const QString &node, Restart *r)
    {
        Ui::DDevicePage *ui = page()->form();
        QSignalSpy reopened(page(), &DDevicePage::sigDeviceOpened);
        QVERIFY(m_fx.desk.click(centreOf(ui->toolButton_Performance)));
        QTRY_COMPARE(ui->stackedWidget->currentWidget(), ui->page_Performance);
        DPerformancePage *perf = page()->performancePage();
        auto *xbox = perf->findChild<QRadioButton *>("radioButton_GamePadXbox360");
        auto *disable = perf->findChild<QRadioButton *>("radioButton_GamePadDisable");
        QVERIFY(xbox && disable);
        r->xbox = xbox;
        QTRY_VERIFY(xbox->isVisible() && disable->isChecked());
        QTest::qWait(500); // laid out and drawn
        saveScreen("gamepad-1-performance.png");

        // The question runs its own event loop: look at it from a timer.
        QTimer watch;
        watch.setInterval(50);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (r->question.isEmpty()) {
                // Placed by the window manager and drawn before it is looked at.
                if (!QTest::qWaitForWindowActive(box, 5000))
                    qWarning("the question box was not activated; looked at as it is");
                QTest::qWait(300);
                r->question = box->text();
                r->xboxCheckedDuringQuestion = xbox->isChecked();
                r->disableCheckedDuringQuestion = disable->isChecked();
                saveScreen("gamepad-2-question.png");
            }
            // Clicked again should a click on a loaded machine come too early.
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QLatin1String("Yes")) {
                    watch.setInterval(1500);
                    m_fx.desk.click(centreOf(b));
                }
        });
        watch.start();
        QVERIFY(m_fx.desk.activate(m_fx.window->winId()));
        // On a loaded machine a click may reach a window not yet drawn: try again while no question came.
        for (int attempt = 0; attempt < 3 && r->question.isEmpty(); ++attempt) {
            QVERIFY(m_fx.desk.click(centreOf(xbox)));
            QDeadlineTimer asked(5000);
            while (r->question.isEmpty() && !asked.hasExpired())
                QTest::qWait(50);
        }
        QVERIFY(!r->question.isEmpty());
        // The keyboard got the mode once (from the simulator's log: the node
        // is gone once the keyboard has restarted).
        auto modeReports = [this, &node] {
            int n = 0;
            for (const QByteArray &rep : m_fx.sim->receivedInLog(node))
                n += rep.size() > 2 && rep.at(1) == 0x13 && rep.at(2) == 3;
            return n;
        };
        QTRY_COMPARE(modeReports(), 1);
        watch.stop();

        // The keyboard restarts under the Xbox360 product id and comes back.
        QTRY_VERIFY_WITH_TIMEOUT(reopened.count() >= 1 && !page()->isDeviceOpening() && !page()->isHotPlugBusy(),
                                 DDevicePage::kDeviceRestartWaitMs + 10000);
    }

private slots:
    void initTestCase()
    {
        if (!MainWindowX11::onX11())
            QSKIP("needs an X server");
        QVERIFY2(m_fx.startDesk(), qPrintable(m_fx.desk.lastError()));
    }

    void cleanup() { m_fx.stop(); }

    void xbox360ReopensTheKeyboard()
    {
        const QString node = openHallEffect();
        QVERIFY(!node.isEmpty());
        const QString serial = page()->serialNumber();
        Ui::DDevicePage *ui = page()->form();
        QVERIFY(ui->frame_10->isHidden()); // gamepad disabled: no badge

        Restart r;
        restartIntoXbox360(node, &r);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(r.question, QStringLiteral("Note that the device will restart!"));
        QVERIFY2(!r.xboxCheckedDuringQuestion && r.disableCheckedDuringQuestion,
                 "the choice moved before the question was answered");
        QCOMPARE(openLike(), QStringLiteral("VK75HE-RGB"));
        QCOMPARE(page()->serialNumber(), serial);
        QVERIFY(QString::fromLatin1(page()->currentDeviceListItem()->getHidStructInfo().hidPath).contains("7473"));
        QTRY_VERIFY(ui->frame_10->isVisible());
        QCOMPARE(ui->label_GamePadMode->text(), QStringLiteral("GamePad Xbox360"));
        // The photo's badge too, also after the keyboard's status reports.
        const QString reopenedNode = nodeOf("VK75HE-RGB");
        QVERIFY(!reopenedNode.isEmpty() && reopenedNode != node);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(m_fx.sim->sendStatus(reopenedNode, QJsonObject{{"battery", 80}}));
            QTest::qWait(100);
        }
        QVERIFY2(page()->picture()->getImageFrame()->photoPath().endsWith("/Keyboard_VK75HE-RGB_1.png"),
                 qPrintable(page()->picture()->getImageFrame()->photoPath()));
        QVERIFY(m_fx.desk.moveTo(centreOf(ui->label))); // the pointer off the caps: no hover tip in the picture
        QTest::qWait(300);
        saveScreen("gamepad-3-reopened.png");
        // The performance page now shows the mode in force.
        QVERIFY(m_fx.desk.click(centreOf(ui->toolButton_Performance)));
        QTRY_VERIFY(r.xbox->isVisible() && r.xbox->isChecked());
        QTest::qWait(200);
        saveScreen("gamepad-4-performance-after.png");
    }

    // Once the key-combination bubble has been used, no re-opening of a
    // keyboard brings it (or its keyboard, or any other window) back: the X
    // server shows the main window alone until the user asks for more.
    void nothingUnaskedAfterReopening_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closeFirst"); // the bubble closed by a click beside it, else left open
        QTest::addColumn<bool>("maximised");
        for (const char *how : {"gamepad restart", "switch", "unplug and plug", "late answers"}) {
            QTest::addRow("%s, bubble closed", how) << QString::fromLatin1(how) << true << false;
            QTest::addRow("%s, bubble left open", how) << QString::fromLatin1(how) << false << false;
        }
        QTest::addRow("gamepad restart, maximised") << QStringLiteral("gamepad restart") << true << true;
    }

    void nothingUnaskedAfterReopening()
    {
        QFETCH(QString, how);
        QFETCH(bool, closeFirst);
        QFETCH(bool, maximised);
        const QString node = openHallEffect();
        QVERIFY(!node.isEmpty());
        Ui::DDevicePage *ui = page()->form();
        if (maximised) {
            QVERIFY(m_fx.clickOn(m_fx.window->findChild<QWidget *>(QStringLiteral("pushButton_Max"))));
            QTRY_VERIFY(m_fx.window->isMaximized());
            QTest::qWait(300); // laid out anew
        }
        const qint64 pid = QCoreApplication::applicationPid();
        const unsigned long mainId = m_fx.window->winId();

        useCombinationBubble(closeFirst);
        if (QTest::currentTestFailed())
            return;
        saveScreen(QStringLiteral("reopen-0-combination-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'));

        QSignalSpy reopened(page(), &DDevicePage::sigDeviceOpened);
        QString expectLike = QStringLiteral("VK75HE-RGB");
        if (how == "gamepad restart") {
            Restart r;
            restartIntoXbox360(node, &r);
            if (QTest::currentTestFailed())
                return;
        } else if (how == "switch") {
            QVERIFY(m_fx.desk.click(centreOf(ui->toolButton_CustomKey)));
            expectLike = QStringLiteral("VK61EMB-RGB");
            QVERIFY(m_fx.desk.click(centreOf(cardOf(expectLike))));
        } else {
            // The keyboard goes and comes back; "late answers" has it
            // answer slowly once back.
            QVERIFY(m_fx.sim->unplug(node));
            QTRY_VERIFY_WITH_TIMEOUT(!cardOf("VK75HE-RGB"), 20000);
            const QString back = m_fx.plug("VK75HE-RGB");
            QVERIFY(!back.isEmpty());
            if (how == "late answers")
                QVERIFY(m_fx.sim->fault(back, {{"replyDelayMs", 400}}));
            QTRY_VERIFY_WITH_TIMEOUT(cardOf("VK75HE-RGB") && !page()->isHotPlugBusy() && !page()->isDeviceOpening(),
                                     20000);
            if (openLike() != "VK75HE-RGB") {
                reopened.clear();
                QVERIFY(m_fx.clickOn(cardOf("VK75HE-RGB")));
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(reopened.count() >= 1 && !page()->isDeviceOpening() && !page()->isHotPlugBusy(),
                                 DDevicePage::kDeviceRestartWaitMs + 20000);
        QTRY_COMPARE_WITH_TIMEOUT(openLike(), expectLike, 20000);
        QVERIFY(m_fx.desk.moveTo(centreOf(ui->label))); // the pointer off the caps: no hover tip
        QTest::qWait(1000);                              // whatever would show has shown
        saveScreen(QStringLiteral("reopen-1-after-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'));

        bool asked = false;
        const QList<X11Desk::ShownWindow> shown = m_fx.desk.shownWindowsOf(pid, &asked);
        QVERIFY2(asked, qPrintable(m_fx.desk.lastError()));
        QStringList unasked;
        for (const X11Desk::ShownWindow &w : shown)
            if (w.id != mainId)
                unasked << QStringLiteral("0x%1 \"%2\" at %3,%4 %5x%6")
                               .arg(w.id, 0, 16)
                               .arg(w.name)
                               .arg(w.geometry.x())
                               .arg(w.geometry.y())
                               .arg(w.geometry.width())
                               .arg(w.geometry.height());
        QVERIFY2(unasked.isEmpty(), qPrintable("shown unasked: " + unasked.join("; ")));
        QVERIFY(!visibleBubble());
        auto *combination = qobject_cast<DCaptureBubblePage *>(page()->customKeysPage()->pageForButton(7));
        QVERIFY(combination && !combination->bubble()->isVisible());
        QVERIFY(!combination->virtualKeyboard()->isVisible());
    }
};

VELKAN_MAIN_WINDOW_X11_TEST_MAIN(tst_GamepadRestartX11, "tst_gamepadrestart_x11_id")
#include "tst_gamepadrestart_x11.moc"
