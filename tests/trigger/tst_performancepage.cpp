// The performance page on its own with a temporary profile file: what it
// shows before and after loading, that loading stores and sends nothing, the
// Win-lock flags in the store's order and the signal's order, the sleep
// submit, what is shown for which keyboard, the profile path buffer, and the
// keyboard settings tool that outlives the page.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "trigger/DPerformancePage.h"
#include "trigger/DPerformanceSettings.h"

using Ints = QList<int>;
// Lets Ints be a QTest data column type and a QCOMPARE operand.
Q_DECLARE_METATYPE(Ints)

namespace {

// Finds a named child anywhere below page, null when none has that name and type; callers use the
// result directly, so each name must exist in the page's form.
template <typename T>
T *w(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

// Turns one QSignalSpy emission into ints, so signal arguments compare with an Ints row, e.g.
// (300, 300, 0).
Ints ints(const QList<QVariant> &a)
{
    Ints out;
    for (const QVariant &v : a)
        out << v.toInt();
    return out;
}

// Empty when the file cannot be read; compared before and after loading to show that loading
// writes nothing.
QByteArray fileBytes(const QByteArray &path)
{
    QFile f(QString::fromLocal8Bit(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test gets a fresh temporary directory, a profile file holding profiles "1" and "2", and a
// shown page that reads profile 2.
class tst_PerformancePage : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Passed to the SDK calls as a char pointer, so it is kept for the whole test.
    QByteArray m_path;
    std::unique_ptr<DPerformancePage> m_page;

    // The page reads the keyboard's description from the data manager when it loads, so tests call
    // this before loadProfileConfig().
    void keyboard(const QString &like, bool magnetic, int type, int gamePad, int prohibit)
    {
        DDataManager *dm = DDataManager::instance();
        dm->setLikeName(like);
        dm->setMagneticKeyboard(magnetic);
        dm->setHidDeviceType(type);
        dm->setGamePadMode(gamePad);
        dm->setProhibitSleepStatus(prohibit);
    }

    // Clicks 8 px in from the left edge at mid-height, where a check box or radio button draws its
    // indicator. A failed QVERIFY2 returns from this helper only; the failure is recorded and the
    // calling test carries on.
    void click(const char *name)
    {
        QWidget *b = w<QWidget>(m_page.get(), name);
        QVERIFY2(b && b->isVisible(), name);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
    }

private slots:
    void initTestCase()
    {
        // Creates the data manager and the SDK's XML layer once, before any page exists.
        DDataManager::instance();
        CVelkanXML_Init();
    }

    void init()
    {
        // A new directory each time, so one test's writes never reach another.
        m_dir = std::make_unique<QTemporaryDir>();
        m_path = (m_dir->path() + "/appProfile_Default.xml").toLocal8Bit();
        QVERIFY(CVelkanXML_CreateXMLFile(m_path.constData()));
        // Profile 1 exists so that winLockClick can show that writes land in profile 2 only.
        QVERIFY(CVelkanXML_CreateProFileXmlParentNode(m_path.constData(), "1", "Profile1", 0));
        QVERIFY(CVelkanXML_CreateProFileXmlParentNode(m_path.constData(), "2", "Profile2", 0));
        // Set before construction so the page is built for this keyboard.
        keyboard("VK87RGB", false, 1, -1, 0);
        m_page = std::make_unique<DPerformancePage>();
        m_page->resize(1427, 250);
        // Shown and exposed so that isVisible() checks and mouse clicks act on real widgets.
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        // Index before path: the page then works on profile "2" of this file.
        m_page->setProfileIndex(2);
        m_page->setProfilePath(m_path.constData());
    }

    void cleanup()
    {
        // The page goes first, before its profile file is removed along with the directory.
        m_page.reset();
        m_dir.reset();
    }

    void defaultsBeforeAndAfterLoading()
    {
        // Before loading, the edits hold 666 and 333; after loading a profile with no sleep
        // information, they hold 600 and 30.
        QCOMPARE(w<QLineEdit>(m_page.get(), "lineEdit_LightSleep")->text(), QStringLiteral("666"));
        QCOMPARE(w<QLineEdit>(m_page.get(), "lineEdit_KeyboardSleep")->text(), QStringLiteral("333"));
        QVERIFY(!w<QPushButton>(m_page.get(), "pushButton_Restore")->isVisible());
        m_page->loadProfileConfig();
        QCOMPARE(w<QLineEdit>(m_page.get(), "lineEdit_LightSleep")->text(), QStringLiteral("600"));
        QCOMPARE(w<QLineEdit>(m_page.get(), "lineEdit_KeyboardSleep")->text(), QStringLiteral("30"));
        for (const char *b : {"checkBox_disableWindowsKey", "checkBox_disableSHIFT_TAB", "checkBox_disableALT_TAB",
                              "checkBox_disableALT_F4"})
            QVERIFY(!w<QCheckBox>(m_page.get(), b)->isChecked());
        QCOMPARE(w<QLabel>(m_page.get(), "label_6")->text(), QStringLiteral("GamePad:"));
        // An emptied edit shows the accepted range as its placeholder.
        w<QLineEdit>(m_page.get(), "lineEdit_LightSleep")->clear();
        QCOMPARE(w<QLineEdit>(m_page.get(), "lineEdit_LightSleep")->placeholderText(), QStringLiteral("0~60000"));
    }

    void loadingStoresAndSendsNothing()
    {
        // The flags are in the store's order (Alt+Tab, Alt+F4, Shift+Tab, Windows key):
        // "1","0","1","1" ticks every box but Alt+F4, as checked below.
        QVERIFY(CVelkanXML_AddProFileFunctionInfo(m_path.constData(), "2", "1", "0", "1", "1"));
        // Light time 120 and keyboard time 15, shown as typed text after loading.
        QVERIFY(CVelkanXML_SetProFileIntoSleepTimeInfo(m_path.constData(), "2", 120, 15));
        const QByteArray before = fileBytes(m_path);
        QSignalSpy lock(m_page.get(), &DPerformancePage::sigLockWinKeyAbout);
        QSignalSpy sleep(m_page.get(), &DPerformancePage::sigLightAndKeyboardSleepTime);
        QSignalSpy pad(m_page.get(), &DPerformancePage::sigSetCurrentGamePadModeIndex);
        // Gamepad mode 1 shows as the Xbox 360 button checked.
        keyboard("VK75HE-RGB", false, 1, 1, 0);
        m_page->loadProfileConfig();
        QVERIFY(w<QCheckBox>(m_page.get(), "checkBox_disableALT_TAB")->isChecked());
        QVERIFY(!w<QCheckBox>(m_page.get(), "checkBox_disableALT_F4")->isChecked());
        QVERIFY(w<QCheckBox>(m_page.get(), "checkBox_disableSHIFT_TAB")->isChecked());
        QVERIFY(w<QCheckBox>(m_page.get(), "checkBox_disableWindowsKey")->isChecked());
        QCOMPARE(w<QLineEdit>(m_page.get(), "lineEdit_LightSleep")->text(), QStringLiteral("120"));
        QCOMPARE(w<QLineEdit>(m_page.get(), "lineEdit_KeyboardSleep")->text(), QStringLiteral("15"));
        QVERIFY(w<QRadioButton>(m_page.get(), "radioButton_GamePadXbox360")->isChecked());
        // Loading only shows values: no signal is sent and the file is byte for byte the same.
        QCOMPARE(lock.size() + sleep.size() + pad.size(), 0);
        QCOMPARE(fileBytes(m_path), before);
    }

    void unreadableProfileShowsThePrefills()
    {
        QFile f(QString::fromLocal8Bit(m_path));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A cut-off file that cannot be parsed; the page falls back to 600, 30 and unticked boxes.
        f.write("<profiles version=\"1\"><profile index=\"2\" name=");
        f.close();
        m_page->loadProfileConfig();
        QCOMPARE(w<QLineEdit>(m_page.get(), "lineEdit_LightSleep")->text(), QStringLiteral("600"));
        QCOMPARE(w<QLineEdit>(m_page.get(), "lineEdit_KeyboardSleep")->text(), QStringLiteral("30"));
        QVERIFY(!w<QCheckBox>(m_page.get(), "checkBox_disableALT_TAB")->isChecked());
    }

    // The stored column follows the store's order and the sent column the signal's. Worked: with
    // Alt+Tab ticked, clicking Shift+Tab stores 1,0,1,0 and sends 0,1,1,0.
    void winLockClick_data()
    {
        QTest::addColumn<QStringList>("ticked");  // boxes ticked before the click
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QStringList>("stored");  // Alt+Tab, Alt+F4, Shift+Tab, Windows key
        QTest::addColumn<Ints>("sent");           // Windows key, Shift+Tab, Alt+Tab, Alt+F4
        QTest::newRow("Alt+F4 alone") << QStringList() << "checkBox_disableALT_F4"
                                      << QStringList{"0", "1", "0", "0"} << Ints{0, 0, 0, 1};
        QTest::newRow("Windows key alone") << QStringList() << "checkBox_disableWindowsKey"
                                           << QStringList{"0", "0", "0", "1"} << Ints{1, 0, 0, 0};
        QTest::newRow("Shift+Tab beside Alt+Tab")
            << QStringList{"checkBox_disableALT_TAB"} << "checkBox_disableSHIFT_TAB"
            << QStringList{"1", "0", "1", "0"} << Ints{0, 1, 1, 0};
        // Clicking a ticked box unticks it; Alt+F4 stays ticked, and both orders show it alone.
        QTest::newRow("untick Alt+Tab") << QStringList{"checkBox_disableALT_TAB", "checkBox_disableALT_F4"}
                                        << "checkBox_disableALT_TAB" << QStringList{"0", "1", "0", "0"}
                                        << Ints{0, 0, 0, 1};
    }
    void winLockClick()
    {
        QFETCH(QStringList, ticked);
        QFETCH(QString, clicked);
        QFETCH(QStringList, stored);
        QFETCH(Ints, sent);
        m_page->loadProfileConfig();
        // Ticked in code before the spy exists, so only the click's emission is counted.
        for (const QString &b : ticked)
            w<QCheckBox>(m_page.get(), qPrintable(b))->setChecked(true);
        QSignalSpy lock(m_page.get(), &DPerformancePage::sigLockWinKeyAbout);
        click(qPrintable(clicked));
        QCOMPARE(lock.size(), 1);
        // One emission carries all four flags at once.
        QCOMPARE(ints(lock.first()), sent);
        profileFunctionInfo info{};
        QVERIFY(CVelkanXML_GetProFileFunctionInfo(m_path.constData(), "2", &info));
        QCOMPARE((QStringList{info.disableAltTab, info.disableAltF4, info.disableShiftTab, info.disableWinKey}), stored);
        // Profile 1 is untouched.
        profileFunctionInfo other{};
        // Profile 1 never got function information, so reading it still fails after the click.
        QVERIFY(!CVelkanXML_GetProFileFunctionInfo(m_path.constData(), "1", &other));
    }

    void refusedWinLockWriteStillSends()
    {
        // A path in a directory that does not exist: the write cannot happen, yet the signal still
        // goes out and no directory is made.
        m_page->setProfilePath((m_dir->path() + "/missing/appProfile_Default.xml").toLocal8Bit().constData());
        m_page->loadProfileConfig();
        QSignalSpy lock(m_page.get(), &DPerformancePage::sigLockWinKeyAbout);
        click("checkBox_disableALT_TAB");
        QCOMPARE(ints(lock.first()), (Ints{0, 0, 1, 0}));
        QVERIFY(!QFileInfo::exists(m_dir->path() + "/missing"));
    }

    // Worked from the rows: the keyboard time is sent multiplied by 60 (5 gives 300, 3 gives 180),
    // the light time goes out as typed, an empty field goes out as 0, and the third value is the
    // prohibit flag.
    void submit_data()
    {
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<bool>("prohibit");
        QTest::addColumn<Ints>("sent");
        QTest::newRow("plain") << "300" << "5" << false << Ints{300, 300, 0};
        QTest::newRow("keyboard under the minimum") << "600" << "3" << false << Ints{600, 180, 0};
        QTest::newRow("empty light time") << "" << "10" << false << Ints{0, 600, 0};
        QTest::newRow("empty keyboard time") << "60" << "" << false << Ints{60, 0, 0};
        QTest::newRow("prohibit sleep") << "60" << "20" << true << Ints{60, 1200, 1};
    }
    void submit()
    {
        QFETCH(QString, light);
        QFETCH(QString, keyboard);
        QFETCH(bool, prohibit);
        QFETCH(Ints, sent);
        // this-> is needed because the QString column named keyboard hides the member function.
        this->keyboard("VK87RGB", false, 1, -1, prohibit ? 1 : 0);
        m_page->loadProfileConfig();
        auto *lightEdit = w<QLineEdit>(m_page.get(), "lineEdit_LightSleep");
        auto *keyboardEdit = w<QLineEdit>(m_page.get(), "lineEdit_KeyboardSleep");
        // The read-only state is checked first; the edit is then made writable so typing works in
        // the prohibit row too.
        QCOMPARE(keyboardEdit->isReadOnly(), prohibit);
        lightEdit->clear();
        QTest::keyClicks(lightEdit, light);
        keyboardEdit->setReadOnly(false);
        keyboardEdit->clear();
        QTest::keyClicks(keyboardEdit, keyboard);
        QSignalSpy sleep(m_page.get(), &DPerformancePage::sigLightAndKeyboardSleepTime);
        QTest::mouseClick(w<QPushButton>(m_page.get(), "pushButton_SubmitSleepTime"), Qt::LeftButton);
        QCOMPARE(sleep.size(), 1);
        QCOMPARE(ints(sleep.first()), sent);
        // Submitting does not rewrite what was typed.
        QCOMPARE(lightEdit->text(), light); // what was typed stays
    }

    // 600 against 300 is light longer than keyboard; 60 against 180 and 0 against 0 are keyboard
    // too short; a light time of 0 with 300 passes.
    void sleepTexts_data()
    {
        QTest::addColumn<int>("light");
        QTest::addColumn<int>("keyboard");
        QTest::addColumn<int>("check");
        QTest::newRow("accepted") << 300 << 300 << int(DPerformanceSettings::SleepCheck::Ok);
        QTest::newRow("light longer") << 600 << 300 << int(DPerformanceSettings::SleepCheck::LightLongerThanKeyboard);
        QTest::newRow("too short") << 60 << 180 << int(DPerformanceSettings::SleepCheck::KeyboardTooShort);
        QTest::newRow("keyboard zero") << 0 << 0 << int(DPerformanceSettings::SleepCheck::KeyboardTooShort);
        QTest::newRow("light zero") << 0 << 300 << int(DPerformanceSettings::SleepCheck::Ok);
    }
    void sleepTexts()
    {
        QFETCH(int, light);
        QFETCH(int, keyboard);
        QFETCH(int, check);
        QCOMPARE(int(DPerformanceSettings::checkSleepTimes(light, keyboard)), check);
    }

    void oneSleepSubmitWaitsAtATime()
    {
        DPerformanceSettings s;
        QVERIFY(!s.isSleepSubmitWaiting());
        // While one submit waits, a second is refused until endSleepSubmit().
        QVERIFY(s.beginSleepSubmit());
        QVERIFY(!s.beginSleepSubmit()); // a second submit during the wait
        QVERIFY(s.isSleepSubmitWaiting());
        s.endSleepSubmit();
        QVERIFY(s.beginSleepSubmit());
    }

    void prohibitSleepBox()
    {
        keyboard("VK87RGB", false, 1, -1, 0);
        m_page->loadProfileConfig();
        auto *edit = w<QLineEdit>(m_page.get(), "lineEdit_KeyboardSleep");
        // Ticking makes the keyboard sleep edit read-only; unticking makes it writable again.
        click("checkBox_ProhibitSleep");
        QVERIFY(edit->isReadOnly());
        click("checkBox_ProhibitSleep");
        QVERIFY(!edit->isReadOnly());
    }

    // Among these rows the prohibit frame shows only for VK87RGB; the magnetic and device type 5
    // rows hide the sleep group and show the gamepad group, where mode 0 checks Disable, 2 checks
    // Classical and 3 checks none.
    void visibility_data()
    {
        QTest::addColumn<QString>("like");
        QTest::addColumn<bool>("magnetic");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("gamePad");
        QTest::addColumn<int>("prohibit");
        QTest::addColumn<bool>("sleepGroup");
        QTest::addColumn<bool>("prohibitFrame");
        QTest::addColumn<bool>("keyboardEditReadOnly");
        QTest::addColumn<bool>("gamePadGroup");
        QTest::addColumn<QString>("checkedMode");
        QTest::newRow("prohibit model, prohibited") << "VK87RGB" << false << 1 << -1 << 1 << true << true << true
                                                    << false << "";
        QTest::newRow("prohibit model") << "VK87RGB" << false << 1 << -1 << 0 << true << true << false << false << "";
        QTest::newRow("other model, prohibited") << "VK68W-RGB" << false << 1 << -1 << 1 << true << false << false
                                                 << false << "";
        QTest::newRow("magnetic, gamepad off") << "VK75HE-RGB" << true << 4 << 0 << 0 << false << false << false << true
                                               << "radioButton_GamePadDisable";
        QTest::newRow("device type 5, classical") << "VK61EMB-RGB" << false << 5 << 2 << 0 << false << false << false
                                                  << true << "radioButton_GamePadClassical";
        QTest::newRow("unknown gamepad mode") << "VK75HE-RGB" << true << 4 << 3 << 0 << false << false << false << true
                                              << "";
    }
    void visibility()
    {
        QFETCH(QString, like);
        QFETCH(bool, magnetic);
        QFETCH(int, type);
        QFETCH(int, gamePad);
        QFETCH(int, prohibit);
        QFETCH(bool, sleepGroup);
        QFETCH(bool, prohibitFrame);
        QFETCH(bool, keyboardEditReadOnly);
        QFETCH(bool, gamePadGroup);
        QFETCH(QString, checkedMode);
        keyboard(like, magnetic, type, gamePad, prohibit);
        m_page->loadProfileConfig();
        QCOMPARE(w<QWidget>(m_page.get(), "frame_Center")->isVisible(), sleepGroup);
        QCOMPARE(w<QWidget>(m_page.get(), "frame_ProhibitSleep")->isVisibleTo(m_page.get()), prohibitFrame);
        QCOMPARE(w<QLineEdit>(m_page.get(), "lineEdit_KeyboardSleep")->isReadOnly(), keyboardEditReadOnly);
        QCOMPARE(w<QWidget>(m_page.get(), "frame_GamePad")->isVisible(), gamePadGroup);
        QVERIFY(w<QWidget>(m_page.get(), "frame_Left")->isVisible());
        QVERIFY(w<QWidget>(m_page.get(), "pushButton_keyboardProperties")->isVisible());
        // Exactly the named button is checked, or none when checkedMode is empty.
        for (const char *r : {"radioButton_GamePadDisable", "radioButton_GamePadXbox360", "radioButton_GamePadClassical"})
            QCOMPARE(w<QRadioButton>(m_page.get(), r)->isChecked(), checkedMode == QLatin1String(r));
    }

    void gamePadClicks()
    {
        keyboard("VK75HE-RGB", true, 4, 1, 0);
        m_page->loadProfileConfig();
        QSignalSpy pad(m_page.get(), &DPerformancePage::sigSetCurrentGamePadModeIndex);
        // Each click emits, even on the button already checked.
        click("radioButton_GamePadXbox360"); // already checked: asked again
        click("radioButton_GamePadClassical");
        click("radioButton_GamePadDisable");
        QCOMPARE(pad.size(), 3);
        // The indices follow the modes: 1 Xbox 360, 2 Classical, 0 Disable.
        QCOMPARE((Ints{pad.at(0).first().toInt(), pad.at(1).first().toInt(), pad.at(2).first().toInt()}), (Ints{1, 2, 0}));
        // "No" to the restart: the check goes back to the keyboard's mode.
        m_page->updateGamePadModeShow();
        QVERIFY(w<QRadioButton>(m_page.get(), "radioButton_GamePadXbox360")->isChecked());
    }

    void languageChangeReloads()
    {
        m_page->loadProfileConfig();
        auto *light = w<QLineEdit>(m_page.get(), "lineEdit_LightSleep");
        light->setText("42");
        // Retranslating reloads the profile, so the typed 42 gives way to the loaded 600, and the
        // texts are set again.
        m_page->retranslatePage();
        QCOMPARE(light->text(), QStringLiteral("600"));
        QCOMPARE(w<QLabel>(m_page.get(), "label_6")->text(), QStringLiteral("GamePad:"));
        QCOMPARE(w<QRadioButton>(m_page.get(), "radioButton_GamePadDisable")->text(), QStringLiteral("GamePad Disable"));
    }

    void themeLooks()
    {
        // The left frame's sheet carries the border colour, the centre frame's sheet is the same,
        // and the gamepad frame's sheet begins with it and adds the checked text colour.
        m_page->updateThemeStyle();
        const themeColorSet t = DDataManager::instance()->getThemeColorSet();
        const QString left = w<QFrame>(m_page.get(), "frame_Left")->styleSheet();
        QVERIFY(left.contains(t.DeviceBorderColor));
        QCOMPARE(w<QFrame>(m_page.get(), "frame_Center")->styleSheet(), left);
        QVERIFY(w<QFrame>(m_page.get(), "frame_GamePad")->styleSheet().startsWith(left));
        QVERIFY(w<QFrame>(m_page.get(), "frame_GamePad")->styleSheet().contains(t.TextCheckedColor));
    }

    // 255 bytes are kept; 256 or more leave profilePath() empty.
    void profilePathBuffer_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("kept");
        QTest::newRow("255 bytes") << 255 << true;
        QTest::newRow("256 bytes") << 256 << false;
        QTest::newRow("1000 bytes") << 1000 << false;
    }
    void profilePathBuffer()
    {
        QFETCH(int, length);
        QFETCH(bool, kept);
        // "/tmp/" is 5 bytes, so the path is exactly length bytes long.
        QByteArray path = "/tmp/" + QByteArray(length - 5, 'p');
        m_page->setProfilePath(path.constData());
        QCOMPARE(m_page->profilePath(), kept ? path : QByteArray());
        // Nothing is written to a cut path.
        m_page->loadProfileConfig();
        click("checkBox_disableALT_F4");
        if (!kept)
            QVERIFY(!QFileInfo::exists(QString::fromLocal8Bit(path.left(255))));
        // A null pointer also clears the path.
        m_page->setProfilePath(nullptr);
        QCOMPARE(m_page->profilePath(), QByteArray());
    }

    // A configured command wins and is split with quotes kept together ("key board" stays one
    // argument); an empty or blank setting falls back to gnome-control-center, then kcmshell5,
    // then xfce4-keyboard-settings, whatever order onPath lists them in; with none found the list
    // is empty.
    void propertiesCommand_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QStringList>("onPath");
        QTest::addColumn<QStringList>("command");
        QTest::newRow("setting") << "my-tool --page \"key board\"" << QStringList{"kcmshell5"}
                                 << QStringList{"my-tool", "--page", "key board"};
        QTest::newRow("gnome first") << "" << QStringList{"xfce4-keyboard-settings", "gnome-control-center"}
                                     << QStringList{"/usr/bin/gnome-control-center", "keyboard"};
        QTest::newRow("kde") << "  " << QStringList{"kcmshell5", "xfce4-keyboard-settings"}
                             << QStringList{"/usr/bin/kcmshell5", "kcm_keyboard"};
        QTest::newRow("xfce") << "" << QStringList{"xfce4-keyboard-settings"}
                              << QStringList{"/usr/bin/xfce4-keyboard-settings"};
        QTest::newRow("none") << "" << QStringList() << QStringList();
    }
    void propertiesCommand()
    {
        QFETCH(QString, configured);
        QFETCH(QStringList, onPath);
        QFETCH(QStringList, command);
        // Answers /usr/bin/<program> only for programs in onPath, so each row decides which tools
        // exist.
        const auto lookup = [&onPath](const QString &program) {
            return onPath.contains(program) ? QStringLiteral("/usr/bin/") + program : QString();
        };
        QCOMPARE(DPerformanceSettings::propertiesCommand(configured, lookup), command);
    }

    // The script loops until the go file exists and then writes done; the page is destroyed right
    // after the click, so done appearing later shows the tool ran on without the page.
    void propertiesToolOutlivesThePage()
    {
        // The tool waits for a go file that the test makes only after the
        // handler has returned and the page is gone; then it leaves its mark.
        const QString go = m_dir->path() + "/go";
        const QString done = m_dir->path() + "/done";
        const QString script = m_dir->path() + "/tool.sh";
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nwhile [ ! -e \"$1\" ]; do sleep 0.05; done\necho ran > \"$2\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSettings user(DDataManager::instance()->getUserSettingsFilePath(), QSettings::IniFormat);
        // Each part is quoted so that paths with spaces stay single arguments.
        user.setValue("KeyboardProperties/command", QStringLiteral("\"%1\" \"%2\" \"%3\"").arg(script, go, done));
        user.sync();
        QTest::mouseClick(w<QPushButton>(m_page.get(), "pushButton_keyboardProperties"), Qt::LeftButton);
        m_page.reset();
        // Not yet written: the tool is still waiting, so the later file must come from the tool
        // running after the page was destroyed.
        QVERIFY(!QFileInfo::exists(done));
        // Creating the go file releases the tool.
        QFile(go).open(QIODevice::WriteOnly);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(done), 10000);
        // Removed so later tests fall back to the desktop lookup.
        user.remove("KeyboardProperties/command");
    }

    // A tool that is missing or does not start is named in the page's result.
    void missingToolIsTold_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("configured tool missing") << "no-such-tool --keyboard" << QStringList{"no-such-tool"};
        QTest::newRow("no desktop tool") << ""
                                         << QStringList{"gnome-control-center", "kcmshell5", "xfce4-keyboard-settings"};
    }
    void missingToolIsTold()
    {
        QFETCH(QString, configured);
        QFETCH(QStringList, named);
        const QByteArray path = qgetenv("PATH");
        // The temporary directory holds no desktop tool, and a configured tool is looked for
        // there, where it does not exist.
        qputenv("PATH", m_dir->path().toLocal8Bit()); // no desktop tool on it
        QSettings user(DDataManager::instance()->getUserSettingsFilePath(), QSettings::IniFormat);
        user.setValue("KeyboardProperties/command", configured.isEmpty() ? QString() : m_dir->path() + "/" + configured);
        user.sync();
        QSignalSpy told(m_page.get(), &DPerformancePage::sigSomeMessageTip_PerformancePage);
        QTest::mouseClick(w<QPushButton>(m_page.get(), "pushButton_keyboardProperties"), Qt::LeftButton);
        // PATH and the setting are restored before any check, because a failed QCOMPARE returns at
        // once.
        qputenv("PATH", path);
        user.remove("KeyboardProperties/command");
        // Exactly one message, naming every tool that was tried, while the page stays open.
        QCOMPARE(told.count(), 1);
        const QString text = told.first().first().toString();
        for (const QString &tool : named)
            QVERIFY2(text.contains(tool), qPrintable(text));
        QVERIFY(m_page->isVisible());
    }
};

// Creates the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(tst_PerformancePage)
#include "tst_performancepage.moc"
