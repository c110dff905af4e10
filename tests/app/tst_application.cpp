// The application object in-process: the main-window seam, the key filter
// (Space/Return/Enter withheld from everything but text inputs), mouse moves
// relayed to the main window, and the upgrade arguments.
#include "DAppllication.h"
#include "DDataManager.h"
#include "QtLocalPeer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocalSocket>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
// Counts calls to the main-window factory hook that main installs. The first test expects exactly
// one.
int g_created = 0;
// Global positions handed to the cursor hook that main installs.
QList<QPoint> g_cursorUpdates;
}

// Every test runs against the single application object created in main, so the main widget and
// the user settings file are shared between tests.
class tst_Application : public QObject
{
    Q_OBJECT

    DAppllication *app() { return DAppllication::instance(); }

private slots:
    // The application built its main window through the factory, showed it, keeps it as the
    // activation window, and runs as the only instance.
    void mainWindowFromTheFactory()
    {
        QVERIFY(app());
        QCOMPARE(g_created, 1);
        QVERIFY(app()->mainWidget());
        QCOMPARE(app()->mainWidget()->objectName(), QStringLiteral("TestMainWindow"));
        QVERIFY(app()->mainWidget()->isVisible());
        QCOMPARE(app()->storedActivationWindow(), app()->mainWidget());
        QVERIFY(!app()->isOtherInstanceRunning());
        // The application font is expected to be this family at a pixel size of 12.
        QCOMPARE(app()->font().family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(app()->font().pixelSize(), 12);
    }

    // On start the application has written a language index of at least 1 to the user settings,
    // and has made INI the default settings format.
    void languageWrittenBack()
    {
        QSettings user(DDataManager::instance()->getUserSettingsFilePath(), QSettings::IniFormat);
        QVERIFY(user.contains(QStringLiteral("Language/selectLanguageIndex")));
        QVERIFY(user.value(QStringLiteral("Language/selectLanguageIndex")).toInt() >= 1);
        QCOMPARE(QSettings::defaultFormat(), QSettings::IniFormat);
    }

    void buttonsIgnoreSpaceAndEnter_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }
    // The keys are sent both to the focused default button and to its window; neither one may
    // click it. The later A must not click it either.
    void buttonsIgnoreSpaceAndEnter()
    {
        QFETCH(int, key);
        QWidget w;
        auto *button = new QPushButton(QStringLiteral("b"), &w);
        button->setDefault(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        button->setFocus();
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(button, Qt::Key(key));
        QTest::keyClick(&w, Qt::Key(key));
        QCOMPARE(clicked.count(), 0);
        QTest::keyClick(button, Qt::Key_A); // other keys still pass
        QCOMPARE(clicked.count(), 0);
    }

    // Text inputs must still get blanks and line breaks: the line edit emits returnPressed once,
    // and both text edits take a new line.
    void textInputsTakeBlanksAndLineBreaks()
    {
        QWidget w;
        auto *line = new QLineEdit(&w);
        auto *plain = new QPlainTextEdit(&w);
        auto *rich = new QTextEdit(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClicks(line, QStringLiteral("a b"));
        QCOMPARE(line->text(), QStringLiteral("a b"));
        QSignalSpy returned(line, &QLineEdit::returnPressed);
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(returned.count(), 1);
        QTest::keyClicks(plain, QStringLiteral("x y"));
        QTest::keyClick(plain, Qt::Key_Return);
        QTest::keyClicks(plain, QStringLiteral("z"));
        QCOMPARE(plain->toPlainText(), QStringLiteral("x y\nz"));
        QTest::keyClicks(rich, QStringLiteral("m n"));
        QTest::keyClick(rich, Qt::Key_Enter);
        QCOMPARE(rich->toPlainText(), QStringLiteral("m n\n"));
    }

    // A key from the window system is sent to the window object first, which
    // passes it to its focus widget: the decision follows the focus widget.
    void keysSentToTheWindowFollowItsFocusWidget()
    {
        QWidget w;
        auto *box = new QVBoxLayout(&w);
        auto *line = new QLineEdit(&w);
        auto *button = new QPushButton(QStringLiteral("b"), &w);
        box->addWidget(line);
        box->addWidget(button);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::setActiveWindow(&w);
        QWindow *window = w.windowHandle();
        QVERIFY(window);
        // Sends a press and a release to the QWindow, the way the window system delivers keys,
        // instead of to a widget.
        auto press = [window](Qt::Key key, const QString &text) {
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
            QApplication::sendEvent(window, &down);
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
            QApplication::sendEvent(window, &up);
        };
        line->setFocus();
        QTRY_VERIFY(line->hasFocus());
        // keyReceiver follows the window to its focus widget; the filter's decision is made for
        // that widget.
        QCOMPARE(DAppllication::keyReceiver(window), static_cast<QObject *>(line));
        QSignalSpy returned(line, &QLineEdit::returnPressed);
        press(Qt::Key_A, QStringLiteral("a"));
        press(Qt::Key_Space, QStringLiteral(" "));
        press(Qt::Key_B, QStringLiteral("b"));
        press(Qt::Key_Return, QStringLiteral("\r"));
        QCOMPARE(line->text(), QStringLiteral("a b"));
        QCOMPARE(returned.count(), 1);

        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        QCOMPARE(DAppllication::keyReceiver(window), static_cast<QObject *>(button));
        QSignalSpy clicked(button, &QPushButton::clicked);
        press(Qt::Key_Space, QStringLiteral(" "));
        press(Qt::Key_Return, QStringLiteral("\r"));
        press(Qt::Key_Enter, QStringLiteral("\r"));
        // With the button focused, none of the three keys clicks it, even though they reach it
        // through the window.
        QCOMPARE(clicked.count(), 0);
        // Widgets are their own receivers.
        QCOMPARE(DAppllication::keyReceiver(line), static_cast<QObject *>(line));
    }

    void readOnlyTextIsNoInput()
    {
        QLineEdit ro;
        ro.setReadOnly(true);
        // A read-only line edit does not count as input. A spin box does. A combo box counts only
        // once it is editable. A push button never does.
        QVERIFY(!DAppllication::isTextInput(&ro));
        QLineEdit rw;
        QVERIFY(DAppllication::isTextInput(&rw));
        QSpinBox spin;
        QVERIFY(DAppllication::isTextInput(&spin));
        QComboBox combo;
        QVERIFY(!DAppllication::isTextInput(&combo));
        combo.setEditable(true);
        QVERIFY(DAppllication::isTextInput(&combo));
        QPushButton b;
        QVERIFY(!DAppllication::isTextInput(&b));
    }

    void mouseMovesReachTheMainWindow()
    {
        g_cursorUpdates.clear();
        QWidget w;
        w.resize(100, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The move is sent to an unrelated window; the hook must still get its global position
        // exactly once.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 6), w.mapToGlobal(QPoint(5, 6)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
        QCOMPARE(g_cursorUpdates.size(), 1);
        QCOMPARE(g_cursorUpdates.at(0), w.mapToGlobal(QPoint(5, 6)));
    }

    void upgradeArguments_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("written");
        // The first argument must be exactly "UpgradeAppOK", and case matters. The second is
        // written as it stands, even when empty.
        QTest::newRow("version") << "UpgradeAppOK" << "V_1.02.03" << true;
        QTest::newRow("no version: empty") << "UpgradeAppOK" << "" << true;
        QTest::newRow("other argument ignored") << "AutoUp" << "V_9.99.99" << false;
        QTest::newRow("case matters") << "upgradeappok" << "V_9.99.99" << false;
    }
    void upgradeArguments()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, written);
        DDataManager *dm = DDataManager::instance();
        // The version and both settings keys are preset, so a write by handleUpgradeArguments
        // shows up as a change.
        dm->setAppVersion(QStringLiteral("V_1.00.00"));
        {
            QSettings user(dm->getUserSettingsFilePath(), QSettings::IniFormat);
            user.setValue(QStringLiteral("SkipAppVersion/Version"), QStringLiteral("before"));
            user.setValue(QStringLiteral("oldVersion/VersionInfo"), QStringLiteral("before"));
        }
        DAppllication::handleUpgradeArguments(first, second);
        QSettings user(dm->getUserSettingsFilePath(), QSettings::IniFormat);
        // Without a write, both keys keep "before" and the version stays "V_1.00.00".
        const QString expected = written ? second : QStringLiteral("before");
        QCOMPARE(user.value(QStringLiteral("SkipAppVersion/Version")).toString(), expected);
        QCOMPARE(user.value(QStringLiteral("oldVersion/VersionInfo")).toString(), expected);
        QCOMPARE(dm->getAppVersion(), written ? second : QStringLiteral("V_1.00.00"));
    }

    void startWindowPlacement_data()
    {
        QTest::addColumn<bool>("autoStart");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("minimized");
        const QStringList autoUp{QStringLiteral("velkan"), QStringLiteral("--AutoUp")};
        const QStringList plain{QStringLiteral("velkan")};
        // The window is hidden only with auto start, the exact "--AutoUp" argument and a tray.
        // Without a tray it is minimised instead. Any other combination leaves it shown.
        QTest::newRow("auto start with tray: hidden") << true << autoUp << true << false << false;
        QTest::newRow("auto start without tray: minimised") << true << autoUp << false << true << true;
        QTest::newRow("AutoUp without auto start: shown") << false << autoUp << false << true << false;
        QTest::newRow("auto start, no AutoUp: shown") << true << plain << true << true << false;
        QTest::newRow("lower-case autoup: shown") << true << QStringList{QStringLiteral("velkan"), QStringLiteral("autoup")}
                                                  << false << true << false;
    }
    void startWindowPlacement()
    {
        QFETCH(bool, autoStart);
        QFETCH(QStringList, arguments);
        QFETCH(bool, tray);
        QFETCH(bool, visible);
        QFETCH(bool, minimized);
        QWidget w;
        w.show();
        // The window is already shown, so each row checks whether placeStartWindow hides it,
        // minimises it, or leaves it alone.
        DAppllication::placeStartWindow(&w, autoStart, arguments, tray);
        QCOMPARE(w.isVisible(), visible);
        QCOMPARE(bool(w.windowState() & Qt::WindowMinimized), minimized);
    }

    void secondCopyRaisesTheWindow()
    {
        // Hiding first makes the message's effect visible.
        QWidget *w = app()->mainWidget();
        w->hide();
        QVERIFY(!w->isVisible());
        QLocalSocket s;
        s.connectToServer(app()->serverName());
        QVERIFY(s.waitForConnected(2000));
        // The message a second copy sends: it must show the main window again, not minimised.
        s.write("AutoUp");
        s.flush();
        QTRY_VERIFY(w->isVisible());
        QVERIFY(!(w->windowState() & Qt::WindowMinimized));
    }

    // Local clients that connect and send nothing are read by the event loop:
    // while eight of them hold their connections the loop keeps turning (a
    // zero timer fires many times before any of their waits ends), a copy
    // that does speak still brings the window back, and the silent ones are
    // dropped at their deadline.
    void silentClientsDoNotHoldTheEventLoop()
    {
        QWidget *w = app()->mainWidget();
        w->hide();
        std::vector<std::unique_ptr<QLocalSocket>> clients;
        auto connectSilent = [&](int count) {
            for (int i = 0; i < count; ++i) {
                clients.push_back(std::make_unique<QLocalSocket>());
                clients.back()->connectToServer(app()->serverName());
                if (!clients.back()->waitForConnected(2000))
                    return false;
            }
            return true;
        };
        QVERIFY(connectSilent(8));
        // Counts timer ticks while the window is still hidden, that is, while all eight silent
        // clients are still connected.
        int turns = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] {
            if (!w->isVisible())
                ++turns;
        });
        // A zero-interval timer fires once per pass of the event loop, so turns counts passes.
        tick.start(0);
        // A silent client's wait ends after a second at the latest, which
        // shows the window: count the turns the loop made before that.
        QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), 20000);
        // At least 100 passes are required while the silent clients wait.
        QVERIFY2(turns >= 100, qPrintable(QStringLiteral("the event loop turned only %1 times while 8 silent "
                                                         "clients were connected").arg(turns)));
        tick.stop();

        // A speaking copy is served at once, even with silent ones around.
        w->hide();
        // The first eight sockets stay in clients, so the second round adds eight more alongside
        // them.
        QVERIFY(connectSilent(8));
        QLocalSocket speaking;
        speaking.connectToServer(app()->serverName());
        QVERIFY(speaking.waitForConnected(2000));
        speaking.write("AutoUp");
        speaking.flush();
        QTRY_VERIFY(w->isVisible());

        // Every silent connection is closed by the application in the end.
        for (auto &c : clients)
            QTRY_COMPARE_WITH_TIMEOUT(c->state(), QLocalSocket::UnconnectedState, 20000);
    }
};

int main(int argc, char **argv)
{
    // The hooks are installed before the application object exists. They make a test widget named
    // TestMainWindow instead of the real window, and record cursor positions; the third hook is
    // left empty.
    DAppllication::setMainWindowHooks(
        {[] {
             ++g_created;
             auto *w = new QWidget;
             w->setObjectName(QStringLiteral("TestMainWindow"));
             return w;
         },
         [](QWidget *, int x, int y) { g_cursorUpdates << QPoint(x, y); },
         {}});
    DAppllication app(QStringLiteral("tst_application_id"), argc, argv, false);
    // Fonts are laid out at 96 dpi whatever the screen reports.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_Application tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_application.moc"
