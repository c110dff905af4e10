// Every action answers the user, in the real main window on an X server:
// "Keyboard properties" without a desktop settings tool, the music mode
// without a sound server (said once, not at every retry), and imports whose
// name is taken (numbered, so that lists and the key's macro picker tell the
// two apart). Clicks go through the X server with xdotool. Screenshots are
// written when VELKAN_SCREENSHOT_DIR is set.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "CbNotice.h"
#include "CustomButton.h"
#include "DAppllication.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DProfileMenuToolWidget.h"
#include "KbSimFixture.h"
#include "X11Desk.h"
#include "customKeys/DCustomKeysPage.h"
#include "customKeys/DKeyFunctionPage.h"
#include "keyboardButCustom.h"
#include "lightDeal/lightDealMain.h"
#include "lights/DLightsConfigPage.h"
#include "macro/DMacroPage.h"
#include "ui_DDevicePage.h"

#include <memory>

namespace {

QPoint centreOf(const QWidget *w) { return w->mapToGlobal(w->rect().center()); }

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

    X11Desk m_desk;
    std::unique_ptr<KbSimFixture> m_sim;
    std::unique_ptr<DMainWidget> m_window;
    QTemporaryDir m_dir;

    void saveScreen(const QString &name)
    {
        const QString dir = qEnvironmentVariable("VELKAN_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + name));
    }

    bool openWindow(const QString &model)
    {
        if (m_sim->plug(model).isEmpty())
            return false;
        DMainWidget::setTrayAvailableOverride([] { return false; });
        m_window = std::make_unique<DMainWidget>();
        m_window->endProcess = [](int) {};
        QSignalSpy opened(m_window->getDevicePage(), &DDevicePage::sigDeviceOpened);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        if (opened.count() == 0 && !opened.wait(60000))
            return false;
        return m_desk.activate(m_window->winId()) && QTest::qWaitForWindowActive(m_window.get());
    }

    DDevicePage *page() const { return m_window->getDevicePage(); }
    CbNotice *pageNotice() const { return page()->findChild<CbNotice *>(QString(), Qt::FindDirectChildrenOnly); }

    DProfileMenuToolWidget *openProfileMenu()
    {
        m_desk.click(centreOf(page()->form()->pushButton_ProfileOperate));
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
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X server");
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_desk.start(), qPrintable(m_desk.lastError()));
        if (QWidget *placeholder = DAppllication::instance()->mainWidget())
            placeholder->hide();
        DDataManager::instance();
        CVelkanXML_Init();
    }

    void init()
    {
        m_sim = std::make_unique<KbSimFixture>();
        QVERIFY2(m_sim->start(), qPrintable(m_sim->lastError()));
        QCOMPARE(CVelkanHid_Init(), 0);
    }

    void cleanup()
    {
        m_window.reset();
        m_sim.reset();
        QTest::qWait(50);
    }

    // No desktop keyboard settings tool on PATH and none configured: the
    // toast names the tools that were looked for.
    void keyboardPropertiesNamesWhatWasLookedFor()
    {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", m_dir.path().toLocal8Bit()); // an empty folder
        QVERIFY(openWindow(QStringLiteral("VK87RGB")));
        m_desk.click(centreOf(page()->form()->toolButton_Performance));
        QTRY_COMPARE(page()->currentPageIndex(), 2);
        QPushButton *button = page()->findChild<QPushButton *>(QStringLiteral("pushButton_keyboardProperties"));
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible());
        m_desk.click(centreOf(button));
        QTRY_VERIFY(pageNotice()->isVisible());
        const QString text = page()->noticeText();
        qputenv("PATH", path);
        for (const char *tool : {"gnome-control-center", "kcmshell5", "xfce4-keyboard-settings"})
            QVERIFY2(text.contains(QLatin1String(tool)), qPrintable(text));
        saveScreen(QStringLiteral("feedback-keyboard-properties.png"));
    }

    // Music mode with no sound server: one toast, although the capture is
    // tried again every second.
    void musicWithoutASoundServerSaysSoOnce()
    {
        const QByteArray server = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", ("unix:" + m_dir.path() + "/no-server.sock").toLocal8Bit());
        QVERIFY(openWindow(QStringLiteral("VK87RGB")));
        ToastCounter toasts(pageNotice(), QObject::tr("No sound server was found: the music keys stay dark"));
        m_desk.click(centreOf(page()->form()->toolButton_LightConfig));
        QTRY_VERIFY(page()->lightsConfigPage()->isVisible());
        QAbstractButton *music = page()->lightsConfigPage()->findChild<QAbstractButton *>("toolButton_MusicalRhythm");
        QVERIFY(music);
        m_desk.click(centreOf(music));
        QTRY_VERIFY(page()->lightDeal()->isMusicRunning());
        QTRY_COMPARE(toasts.count, 1);
        saveScreen(QStringLiteral("feedback-no-sound-server.png"));
        // Two more tries of the capture, and still the one toast.
        QSignalSpy tries(page()->lightDeal()->outputWatchTimer(), &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(tries.count() >= 2, 10000);
        QCOMPARE(toasts.count, 1);
        QVERIFY(!page()->lightDeal()->audioCapture()->isCaptureRunning());
        qputenv("PULSE_SERVER", server);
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
        m_desk.click(centreOf(menu->findChild<QLabel *>("label_Export")));
        QTRY_VERIFY(QFileInfo::exists(folder + "/" + first + ".xml"));
        page()->chooseOpenFile = [folder, first](QWidget *, const QString &, const QString &, const QString &) {
            return folder + "/" + first + ".xml";
        };
        for (int i = 0; i < 2; ++i) {
            menu = openProfileMenu();
            QVERIFY(menu);
            m_desk.click(centreOf(menu->findChild<QLabel *>("label_Import")));
            QTRY_COMPARE(profileNames().size(), 2 + i);
        }
        QCOMPARE(profileNames(), (QStringList{first, first + " (2)", first + " (3)"}));
        saveScreen(QStringLiteral("feedback-profile-import.png"));
    }

    // A second macro imported from Macro1.xml is "Macro1 (2)"; a key bound
    // to it shows that one in its macro picker.
    void importedMacroIsToldApartInThePicker()
    {
        QVERIFY(openWindow(QStringLiteral("VK87RGB")));
        const QByteArray store(m_window->getMacroXmlPath());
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
        QPointer<DMacroPage> editor = m_window->getMacroPage();
        QVERIFY(editor);
        QTRY_VERIFY(editor->isVisible());
        editor->chooseOpenFile = [file](QWidget *, const QString &, const QString &) { return file; };
        QPushButton *import = editor->findChild<QPushButton *>(QStringLiteral("pushButton_Import"));
        QVERIFY(import);
        m_desk.click(centreOf(import));
        QTRY_COMPARE(editor->notice()->text(), QObject::tr("Import macro successful"));
        VelkanXmlNodeList nodes;
        QVERIFY(CVelkanXML_SelectMacroAllNodes(store.constData(), &nodes));
        QCOMPARE(int(nodes.size()), 2);
        QCOMPARE(QString::fromUtf8(nodes.back().second.c_str()), QStringLiteral("Macro1 (2)"));
        const QByteArray second(nodes.back().first.c_str());
        saveScreen(QStringLiteral("feedback-macro-import.png"));
        QPushButton *close = editor->findChild<QPushButton *>(QStringLiteral("pushButton_Close"));
        QVERIFY(close);
        m_desk.click(centreOf(close));
        QTRY_VERIFY(!editor || !editor->isVisible());

        // Key A plays the second macro; its picker shows that macro.
        const QByteArray profilePath = page()->xmlProfilePath();
        const QByteArray profile = QByteArray::number(page()->currentProfileIndex());
        QVERIFY(CVelkanXML_AddProFileMacroWithKeyInfoItem(profilePath.constData(), profile.constData(), "4", "A", "1",
                                                          "1", "1", second.constData()));
        keyboardButCustom *cap = DDataManager::instance()->getKeyDecButtonMap().value(4);
        QVERIFY(cap);
        m_desk.click(centreOf(cap));
        QTRY_COMPARE(DDataManager::instance()->getKeyButtonClickedCode(), 4);
        DCustomKeysPage *keys = page()->customKeysPage();
        CustomButton *macroButton = keys->findChild<CustomButton *>(QStringLiteral("toolButton_Macro"));
        QVERIFY(macroButton);
        m_desk.click(centreOf(macroButton));
        QTRY_COMPARE(keys->currentButtonId(), 1);
        auto *picker = keys->pageForButton(1)->findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
        QVERIFY(picker);
        QTRY_VERIFY(picker->isVisible());
        QCOMPARE(picker->count(), 2);
        QVERIFY(picker->itemText(0) != picker->itemText(1));
        QCOMPARE(picker->currentData().toString(), QString::fromLatin1(second));
        QCOMPARE(picker->currentText(), QStringLiteral("Macro1 (2)"));
        saveScreen(QStringLiteral("feedback-macro-picker.png"));
    }
};

QTEST_MAIN(tst_FeedbackX11)
#include "tst_feedback_x11.moc"
