// A gamepad-mode change as a user makes it in the main window on an X server
// with a window manager: the Performance tab, a click on "GamePad Xbox360",
// the question answered with "Yes" through xdotool. The choice stays on the
// mode in force while the question is asked; the keyboard restarts under its
// new product id (the simulator's) and is opened again, its badge showing the
// new mode, though another keyboard comes first in the list. Screenshots are
// written when VELKAN_SCREENSHOT_DIR is set.
#include <QtTest>
#include <QtWidgets>

#include "DAppllication.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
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
        QVERIFY2(m_fx.start(), qPrintable(m_fx.lastError()));
        const QString node = m_fx.plug("VK75HE-RGB");
        QVERIFY(!m_fx.plug("VK61EMB-RGB").isEmpty());
        QVERIFY2(m_fx.openWindow(), qPrintable(m_fx.lastError()));
        QVERIFY(m_fx.desk.activate(m_fx.window->winId()));
        // VK61 Embedded comes first in the list; open the Hall-effect keyboard.
        if (openLike() != "VK75HE-RGB") {
            QSignalSpy opened(page(), &DDevicePage::sigDeviceOpened);
            QVERIFY(m_fx.desk.click(centreOf(cardOf("VK75HE-RGB"))));
            QVERIFY(opened.wait(30000));
        }
        QCOMPARE(openLike(), QStringLiteral("VK75HE-RGB"));
        const QString serial = page()->serialNumber();
        Ui::DDevicePage *ui = page()->form();
        QVERIFY(ui->frame_10->isHidden()); // gamepad disabled: no badge

        QVERIFY(m_fx.desk.click(centreOf(ui->toolButton_Performance)));
        QTRY_COMPARE(ui->stackedWidget->currentWidget(), ui->page_Performance);
        DPerformancePage *perf = page()->performancePage();
        auto *xbox = perf->findChild<QRadioButton *>("radioButton_GamePadXbox360");
        auto *disable = perf->findChild<QRadioButton *>("radioButton_GamePadDisable");
        QVERIFY(xbox && disable);
        QTRY_VERIFY(xbox->isVisible() && disable->isChecked());
        QTest::qWait(500); // laid out and drawn
        saveScreen("gamepad-1-performance.png");

        // The question runs its own event loop: look at it from a timer.
        QString question;
        bool xboxCheckedDuringQuestion = true;
        bool disableCheckedDuringQuestion = false;
        QTimer watch;
        watch.setInterval(50);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (question.isEmpty()) {
                // Placed by the window manager and drawn before it is looked at.
                if (!QTest::qWaitForWindowActive(box, 5000))
                    qWarning("the question box was not activated; looked at as it is");
                QTest::qWait(300);
                question = box->text();
                xboxCheckedDuringQuestion = xbox->isChecked();
                disableCheckedDuringQuestion = disable->isChecked();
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
        QSignalSpy reopened(page(), &DDevicePage::sigDeviceOpened);
        QVERIFY(m_fx.desk.activate(m_fx.window->winId()));
        // On a loaded machine a click may reach a window not yet drawn: try again while no question came.
        for (int attempt = 0; attempt < 3 && question.isEmpty(); ++attempt) {
            QVERIFY(m_fx.desk.click(centreOf(xbox)));
            QDeadlineTimer asked(5000);
            while (question.isEmpty() && !asked.hasExpired())
                QTest::qWait(50);
        }
        QCOMPARE(question, QStringLiteral("Note that the device will restart!"));
        QVERIFY2(!xboxCheckedDuringQuestion && disableCheckedDuringQuestion,
                 "the choice moved before the question was answered");
        // The keyboard got the mode once (from the simulator's log: the node
        // is gone once the keyboard has restarted).
        auto modeReports = [this, &node] {
            int n = 0;
            for (const QByteArray &r : m_fx.sim->receivedInLog(node))
                n += r.size() > 2 && r.at(1) == 0x13 && r.at(2) == 3;
            return n;
        };
        QTRY_COMPARE(modeReports(), 1);
        watch.stop();

        // The keyboard restarts under the Xbox360 product id and comes back.
        QTRY_VERIFY_WITH_TIMEOUT(reopened.count() >= 1 && !page()->isDeviceOpening() && !page()->isHotPlugBusy(),
                                 DDevicePage::kDeviceRestartWaitMs + 10000);
        QCOMPARE(openLike(), QStringLiteral("VK75HE-RGB"));
        QCOMPARE(page()->serialNumber(), serial);
        QVERIFY(QString::fromLatin1(page()->currentDeviceListItem()->getHidStructInfo().hidPath).contains("7473"));
        QTRY_VERIFY(ui->frame_10->isVisible());
        QCOMPARE(ui->label_GamePadMode->text(), QStringLiteral("GamePad Xbox360"));
        // The photo's badge too, also after the keyboard's status reports.
        QString reopenedNode;
        for (const QJsonValue &d : m_fx.sim->devices())
            if (d.toObject().value("like").toString() == "VK75HE-RGB")
                reopenedNode = d.toObject().value("node").toString();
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
        QTRY_VERIFY(xbox->isVisible() && xbox->isChecked());
        QTest::qWait(200);
        saveScreen("gamepad-4-performance-after.png");
    }
};

VELKAN_MAIN_WINDOW_X11_TEST_MAIN(tst_GamepadRestartX11, "tst_gamepadrestart_x11_id")
#include "tst_gamepadrestart_x11.moc"
