// Every action answers the user, in the real main window on an X server:
// "Keyboard properties" without a desktop settings tool, the music mode
// without a sound server (said once, not at every retry) or with one that
// never answers (the window goes on answering), and imports whose
// name is taken (numbered, so that lists and the key's macro picker tell the
// two apart). Clicks go through the X server with xdotool. Screenshots are
// written when VELKAN_SCREENSHOT_DIR is set.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "CbNotice.h"
#include "CustomButton.h"
#include "DDataManager.h"
#include "DProfileMenuToolWidget.h"
#include "MainWindowX11.h"
#include "MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "HungSoundServer.h"
#include "customKeys/DCustomKeysPage.h"
#include "customKeys/DKeyFunctionPage.h"
#include "keyboardButCustom.h"
#include "lightDeal/lightDealMain.h"
#include "lights/DLightsConfigPage.h"
#include "macro/DMacroPage.h"
#include "ui_DDevicePage.h"

#include <memory>

namespace {

// Counts the times a toast is shown with a given text.
class ToastCounter : public QObject
{
public:
    ToastCounter(CbNotice *notice, QString text)
        : m_notice(notice)
        , m_text(std::move(text))
    {
        notice->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_notice && event->type() == QEvent::Show && m_notice->text() == m_text)
            ++count;
        return false;
    }

private:
    CbNotice *m_notice;
    QString m_text;
};

} // namespace

class tst_FeedbackX11 : public QObject
{
    Q_OBJECT

    MainWindowX11 m_x;
    QTemporaryDir m_dir;

    bool openWindow(const QString &model) { return !m_x.sim->plug(model).isEmpty() && m_x.open(); }
    DDevicePage *page() const { return m_x.page(); }
    CbNotice *pageNotice() const { return page()->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly); }
    bool clickOn(QWidget *w) { return m_x.clickOn(w); }

    DProfileMenuToolWidget *openProfileMenu()
    {
        if (!clickOn(page()->form()->pushButton_ProfileOperate))
            return nullptr;
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            for (DProfileMenuToolWidget *menu : page()->findChildren<DProfileMenuToolWidget *>())
                if (menu->isVisible())
                    return menu;
            QTest::qWait(20);
        }
        return nullptr;
    }

    QStringList profileNames() const
    {
        QStringList names;
        const QComboBox *list = page()->form()->comboBox_profileList;
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        return names;
    }

private slots:
    void initTestCase()
    {
        if (!MainWindowX11::onX11())
            QSKIP("needs an X server");
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_x.startDesk(), qPrintable(m_x.desk.lastError()));
    }

    void init() { QVERIFY2(m_x.startSimulator(), qPrintable(m_x.sim->lastError())); }

    void cleanup() { m_x.close(); }

    // No desktop keyboard settings tool on PATH and none configured: the
    // toast names the tools that were looked for.
    void keyboardPropertiesNamesWhatWasLookedFor()
    {
        // A PATH with xdotool (the test's hands) and no desktop settings tool.
        const QString bin = m_dir.path() + "/bin";
        QVERIFY(QDir().mkpath(bin));
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        QVERIFY(QFile::exists(bin + "/xdotool") || QFile::link(xdotool, bin + "/xdotool"));
        const QByteArray path = qgetenv("PATH");
        auto restore = qScopeGuard([path] { qputenv("PATH", path); });
        qputenv("PATH", bin.toLocal8Bit());
        QVERIFY(openWindow(QStringLiteral("VK87RGB")));
        QVERIFY(clickOn(page()->form()->toolButton_Performance));
        QTRY_COMPARE(page()->currentPageIndex(), 2);
        QPushButton *button = page()->findChild<QPushButton *>(QStringLiteral("pushButton_keyboardProperties"));
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible());
        QVERIFY(clickOn(button));
        QTRY_VERIFY(pageNotice()->isVisible());
        const QString text = page()->noticeText();
        for (const char *tool : {"gnome-control-center", "kcmshell5", "xfce4-keyboard-settings"})
            QVERIFY2(text.contains(QLatin1String(tool)), qPrintable(text));
        QVERIFY(m_x.saveScreen(QStringLiteral("feedback-keyboard-properties.png")));
    }

    // Music mode with no sound server: one toast, although the capture is
    // tried again every second.
    void musicWithoutASoundServerSaysSoOnce()
    {
        const QByteArray server = qgetenv("PULSE_SERVER");
        auto restore = qScopeGuard([server] { qputenv("PULSE_SERVER", server); });
        qputenv("PULSE_SERVER", ("unix:" + m_dir.path() + "/no-server.sock").toLocal8Bit());
        QVERIFY(openWindow(QStringLiteral("VK87RGB")));
        ToastCounter toasts(pageNotice(), QObject::tr("No sound server was found: the music keys stay dark"));
        QVERIFY(clickOn(page()->form()->toolButton_LightConfig));
        QTRY_VERIFY(page()->lightsConfigPage()->isVisible());
        QAbstractButton *music = page()->lightsConfigPage()->findChild<QAbstractButton *>("toolButton_MusicalRhythm");
        QVERIFY(music);
        QVERIFY(clickOn(music));
        QTRY_VERIFY(page()->lightDeal()->isMusicRunning());
        QTRY_COMPARE(toasts.count, 1);
        QVERIFY(m_x.saveScreen(QStringLiteral("feedback-no-sound-server.png")));
        // Two more tries of the capture, and still the one toast.
        QSignalSpy tries(page()->lightDeal()->outputWatchTimer(), &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(tries.count() >= 2, 10000);
        QCOMPARE(toasts.count, 1);
        QVERIFY(!page()->lightDeal()->audioCapture()->isCaptureRunning());
    }

    // Music mode with a sound server that takes the connection and never
    // answers: the GUI thread's event loop goes on while the server owes its
    // answer, at the click and between the tries that follow; the failure is
    // told once, and a click switches music off.
    void musicWithASilentSoundServerKeepsTheWindowAnswering_data() { HungSoundServer::addRows(); }

    void musicWithASilentSoundServerKeepsTheWindowAnswering()
    {
        QFETCH(bool, stoppedPulseaudio);
        const QByteArray server = qgetenv("PULSE_SERVER");
        auto restore = qScopeGuard([server] { qputenv("PULSE_SERVER", server); });
        HungSoundServer hung;
        QVERIFY2(hung.start(stoppedPulseaudio), qPrintable(hung.lastError()));
        QVERIFY(openWindow(QStringLiteral("VK87RGB")));
        lightDealMain *engine = page()->lightDeal();
        ToastCounter toasts(pageNotice(), QObject::tr("No sound server was found: the music keys stay dark"));

        // Beats of a timer on the GUI thread; the beat that first finds music
        // on, and the beat count when the failure is told and at each try.
        int beats = 0, musicOnBeat = -1, failureBeat = -1;
        QList<int> tryBeats;
        QTimer heart;
        connect(&heart, &QTimer::timeout, [&] {
            ++beats;
            if (musicOnBeat < 0 && engine->isMusicRunning())
                musicOnBeat = beats;
        });
        heart.start(20);
        connect(engine, &lightDealMain::sigSomeMessageTip_LightDeal, &heart, [&] {
            if (failureBeat < 0)
                failureBeat = beats;
        });
        connect(engine->outputWatchTimer(), &QTimer::timeout, &heart, [&] { tryBeats << beats; });

        QVERIFY(clickOn(page()->form()->toolButton_LightConfig));
        QTRY_VERIFY(page()->lightsConfigPage()->isVisible());
        QAbstractButton *music = page()->lightsConfigPage()->findChild<QAbstractButton *>("toolButton_MusicalRhythm");
        QVERIFY(music);
        QVERIFY(clickOn(music));
        QTRY_VERIFY_WITH_TIMEOUT(failureBeat >= 0, 15000);
        // The click came back before the server's answer was given up on.
        QVERIFY2(musicOnBeat >= 0 && failureBeat - musicOnBeat >= 2,
                 qPrintable(QStringLiteral("music found on at beat %1, the failure told at beat %2")
                                .arg(musicOnBeat)
                                .arg(failureBeat)));
        QTRY_COMPARE(toasts.count, 1);
        QVERIFY(m_x.saveScreen(QStringLiteral("feedback-silent-sound-server.png")));

        // Music stays on: the window answers between every two tries.
        const int from = tryBeats.size();
        QTRY_VERIFY_WITH_TIMEOUT(tryBeats.size() >= from + 4, 30000);
        QStringList at;
        for (int b : tryBeats)
            at << QString::number(b);
        const QByteArray said = "tries at beats " + at.join(QLatin1Char(' ')).toLatin1();
        for (int i = from + 1; i < tryBeats.size(); ++i)
            QVERIFY2(tryBeats.at(i) - tryBeats.at(i - 1) >= 2, said.constData());
        QCOMPARE(toasts.count, 1);
        QVERIFY(!engine->audioCapture()->isCaptureRunning());

        // A click switches music off, and nothing stays on the line.
        QAbstractButton *plain = page()->lightsConfigPage()->findChild<QAbstractButton *>("toolButton_Static");
        QVERIFY(clickOn(plain));
        QTRY_VERIFY(!engine->isMusicRunning());
        QVERIFY(!engine->audioCapture()->isCaptureRunning());
        if (!stoppedPulseaudio)
            QTRY_COMPARE(hung.silent.openConnections(), 0);
    }

    // The current profile exported and imported twice: the keyboard's
    // profiles stay apart by name.
    void importedProfileGetsAFreeName()
    {
        QVERIFY(openWindow(QStringLiteral("VK87RGB")));
        const QString first = page()->form()->comboBox_profileList->currentText();
        QVERIFY(!first.isEmpty());
        const QString folder = m_dir.path() + "/profiles";
        QVERIFY(QDir().mkpath(folder));
        page()->chooseDirectory = [folder](QWidget *, const QString &, const QString &) { return folder; };
        DProfileMenuToolWidget *menu = openProfileMenu();
        QVERIFY(menu);
        QVERIFY(clickOn(menu->findChild<QLabel *>("label_Export")));
        QTRY_VERIFY(QFileInfo::exists(folder + "/" + first + ".xml"));
        page()->chooseOpenFile = [folder, first](QWidget *, const QString &, const QString &, const QString &) {
            return folder + "/" + first + ".xml";
        };
        for (int i = 0; i < 2; ++i) {
            menu = openProfileMenu();
            QVERIFY(menu);
            QVERIFY(clickOn(menu->findChild<QLabel *>("label_Import")));
            QTRY_COMPARE(profileNames().size(), 2 + i);
        }
        QCOMPARE(profileNames(), (QStringList{first, first + " (2)", first + " (3)"}));
        QComboBox *list = page()->form()->comboBox_profileList;
        QVERIFY(clickOn(list));
        QTRY_VERIFY(list->view()->isVisible());
        QVERIFY(m_x.saveScreen(QStringLiteral("feedback-profile-import.png")));
        QVERIFY(m_x.desk.key(QStringLiteral("Escape")));
        QTRY_VERIFY(!list->view()->isVisible());
    }

    // A second macro imported from Macro1.xml is "Macro1 (2)"; a key bound
    // to it shows that one in its macro picker.
    void importedMacroIsToldApartInThePicker()
    {
        QVERIFY(openWindow(QStringLiteral("VK87RGB")));
        const QByteArray store(m_x.window->getMacroXmlPath());
        CVelkanXML_CreateXMLFile(store.constData());
        VelkanXmlNodeList old;
        CVelkanXML_SelectMacroAllNodes(store.constData(), &old);
        for (const auto &n : old)
            CVelkanXML_DeleteMacroNode(store.constData(), n.first.c_str());
        QVERIFY(CVelkanXML_CreateMacroXmlParentNode(store.constData(), "1", "Macro1"));
        const QString file = m_dir.path() + "/Macro1.xml";
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parameters profileIndex=\"1\">\n"
                "<macro index=\"1\" name=\"Macro1\">\n"
                "<item mark=\"1\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/>\n"
                "<item mark=\"1\" delay=\"10\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\"/>\n"
                "</macro>\n</Parameters>\n");
        f.close();

        emit page()->sigShowMacroPage();
        QPointer<DMacroPage> editor = m_x.window->getMacroPage();
        QVERIFY(editor);
        QTRY_VERIFY(editor->isVisible());
        editor->chooseOpenFile = [file](QWidget *, const QString &, const QString &) { return file; };
        QPushButton *import = editor->findChild<QPushButton *>(QStringLiteral("pushButton_Import"));
        QVERIFY(import);
        QVERIFY(clickOn(import));
        QTRY_COMPARE(editor->notice()->text(), QObject::tr("Import macro successful"));
        VelkanXmlNodeList nodes;
        QVERIFY(CVelkanXML_SelectMacroAllNodes(store.constData(), &nodes));
        QCOMPARE(int(nodes.size()), 2);
        QCOMPARE(QString::fromUtf8(nodes.back().second.c_str()), QStringLiteral("Macro1 (2)"));
        const QByteArray second(nodes.back().first.c_str());
        QVERIFY(m_x.saveScreen(QStringLiteral("feedback-macro-import.png")));
        QPushButton *close = editor->findChild<QPushButton *>(QStringLiteral("pushButton_Close"));
        QVERIFY(close);
        QVERIFY(clickOn(close));
        QTRY_VERIFY(!editor || !editor->isVisible());

        // Key A plays the second macro; its picker shows that macro.
        const QByteArray profilePath = page()->xmlProfilePath();
        const QByteArray profile = QByteArray::number(page()->currentProfileIndex());
        QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(profilePath.constData(), profile.constData(), "4", "A", "1",
                                                          "1", "1", second.constData()));
        keyboardButCustom *cap = DDataManager::instance()->getKeyDecButtonMap().value(4);
        QVERIFY(cap);
        QVERIFY(clickOn(cap));
        QTRY_COMPARE(DDataManager::instance()->getKeyButtonClickedCode(), 4);
        DCustomKeysPage *keys = page()->customKeysPage();
        CustomButton *macroButton = keys->findChild<CustomButton *>(QStringLiteral("toolButton_Macro"));
        QVERIFY(macroButton);
        QVERIFY(clickOn(macroButton));
        QTRY_COMPARE(keys->currentButtonId(), 1);
        auto *picker = keys->pageForButton(1)->findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
        QVERIFY(picker);
        QTRY_VERIFY(picker->isVisible());
        QCOMPARE(picker->count(), 2);
        QVERIFY(picker->itemText(0) != picker->itemText(1));
        QCOMPARE(picker->currentData().toString(), QString::fromLatin1(second));
        QCOMPARE(picker->currentText(), QStringLiteral("Macro1 (2)"));
        QVERIFY(m_x.saveScreen(QStringLiteral("feedback-macro-picker.png")));
    }
};

VELKAN_MAIN_WINDOW_X11_TEST_MAIN(tst_FeedbackX11, "tst_feedback_x11_id")

#include "tst_feedback_x11.moc"
