// The data manager: first-start defaults, versions, build identity, update
// account, internet poll, path buffers, open-keyboard state and theme loading.
#include "DDataManager.h"
#include "DLogFile.h"
#include "net/InternetState.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>

// Each slot builds a fresh DDataManager from a defaults ini it chooses, then checks the user ini,
// today's log and the getters. Because init() deletes the user ini before every slot, each
// construction is a first start unless the slot seeds the ini with writeUser() beforehand.
class tst_DataManager : public QObject
{
    Q_OBJECT

private:
    // One temporary folder shared by every slot; a defaults file written again under the same name
    // is truncated, so rows never see an earlier row's text.
    QTemporaryDir m_tmp;

    // Computed on every call from AppDataLocation, so it follows the application's current data
    // location; the slots expect the manager to keep its user settings at exactly this path.
    QString userIni() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
               QStringLiteral("/UserConfig/VelkanConfig.ini");
    }
    // The text is written byte for byte, so rows can hand over empty or broken ini text; the
    // returned path goes straight to make().
    QString writeDefaults(const QByteArray &text, const char *name = "defaults.ini")
    {
        const QString path = m_tmp.filePath(QLatin1String(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
        return path;
    }
    // The UserConfig folder is made first so the QSettings below has somewhere to write; the
    // values reach disk when s is destroyed at return.
    void writeUser(const QMap<QString, QVariant> &values)
    {
        QDir().mkpath(QFileInfo(userIni()).path());
        QSettings s(userIni(), QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            s.setValue(it.key(), it.value());
    }
    // Reads through a new QSettings each time, so a slot sees what is on disk after the manager
    // and any earlier writer have finished.
    QVariant userValue(const QString &key)
    {
        QSettings s(userIni(), QSettings::IniFormat);
        return s.value(key);
    }
    // The log is one file per day, named yyyy-MM-dd.log under logDirPath(); if it cannot be
    // opened, readAll gives an empty string and every contains() check fails.
    QString todaysLog()
    {
        QFile f(logDirPath() + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                QStringLiteral(".log"));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
    // With no argument the manager reads the real default settings; slots pass a file from
    // writeDefaults() to control the build version, identity and feature switches.
    std::unique_ptr<DDataManager> make(const QString &defaults = DDataManager::defaultSettingsFilePath())
    {
        return std::make_unique<DDataManager>(defaults);
    }

private slots:
    // Runs before each slot and before each data row, so no row inherits another's user ini or
    // internet override; the override is reset to an empty function.
    void init()
    {
        QFile::remove(userIni());
        velkan::sys::setInternetStateOverride({});
    }

    // Uses the real defaults file, so the expected version V_1.00.00 and the flags below are what
    // that file and the manager's first-start defaults give together.
    void firstStartWritesUserDefaults()
    {
        auto dm = make();
        QCOMPARE(userValue("Theme/selectThemeIndex").toInt(), 0);
        QCOMPARE(userValue("ThemeBgImage/BgImageIsUsing").toString(), QStringLiteral("false"));
        QCOMPARE(userValue("oldVersion/VersionInfo").toString(), QStringLiteral("V_1.00.00"));
        QCOMPARE(dm->getAppVersion(), QStringLiteral("V_1.00.00"));
        QVERIFY(QDir(dm->getUserConfigDirPath()).exists());
        QVERIFY(dm->getUserConfigDirPath().endsWith(QStringLiteral("/UserConfig")));
        QVERIFY(QDir(dm->getDownloadDirPath()).exists());
        QVERIFY(dm->getDownloadDirPath().contains(QStringLiteral("/OnlineDownload/")));
        QVERIFY(!dm->getDownloadDirPath().endsWith(QLatin1Char('/')));
        QCOMPARE(dm->getCurrentProfileIndex(), 1);
        QCOMPARE(dm->getHidDeviceType(), 1);
        QCOMPARE(dm->getGamePadMode(), -1);
        QCOMPARE(dm->getKeyButtonClickedCode(), -1);
        QCOMPARE(dm->getTriggerPanelMode(), -1);
        QCOMPARE(dm->getFunctionDetailName(), QStringLiteral("Unknow"));
        QVERIFY(dm->isAutoFirmwareCheck());
        QVERIFY(!dm->isDeviceListAutoHide());
        // The layout code is 31 even for the argument "anything".
        QCOMPARE(dm->getSoftKeyboardLayoutCode(QStringLiteral("anything")), 31);
    }

    // Index 4 survives only when MyselfConfig/userConfig is true; a missing or false switch sends
    // it back to 0. Any other index, such as 3, is kept either way.
    void customThemeIndexRule_data()
    {
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("custom theme not configured") << QByteArray("[AppVersion]\nVersion=V_1.00.00\n") << 4 << 0;
        QTest::newRow("custom theme off") << QByteArray("[MyselfConfig]\nuserConfig=false\n") << 4 << 0;
        QTest::newRow("custom theme on") << QByteArray("[MyselfConfig]\nuserConfig=true\n") << 4 << 4;
        QTest::newRow("other index kept") << QByteArray("[MyselfConfig]\nuserConfig=false\n") << 3 << 3;
    }
    // Checks both the getter and the rewritten user ini, so the reset to 0 must also be saved, not
    // just returned.
    void customThemeIndexRule()
    {
        QFETCH(QByteArray, defaults);
        QFETCH(int, stored);
        QFETCH(int, expected);
        writeUser({{"Theme/selectThemeIndex", stored}});
        auto dm = make(writeDefaults(defaults));
        QCOMPARE(dm->getThemeIndex(), expected);
        QCOMPARE(userValue("Theme/selectThemeIndex").toInt(), expected);
    }

    // Columns: build version in the defaults, version stored in the user ini, then the expected
    // SkipAppVersion key, oldVersion key and running version.
    void versions_data()
    {
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("skipKey");
        QTest::addColumn<QString>("oldKey");
        QTest::addColumn<QString>("running");
        // Stored V_2.00.00 is newer than build V_1.05.00, so the skip key and the old key are both
        // set to the build and the build version runs.
        QTest::newRow("stored newer: files step back") << "V_1.05.00" << "V_2.00.00" << "V_1.05.00" << "V_1.05.00"
                                                       << "V_1.05.00";
        QTest::newRow("stored older: files keep it") << "V_1.05.00" << "V_1.00.00" << "" << "V_1.00.00"
                                                     << "V_1.05.00";
        // The comparison ignores case, so the two are equal and the stored text, lower-case v, is
        // kept and reported as running.
        QTest::newRow("equal ignoring case: stored text") << "V_1.05.00" << "v_1.05.00" << "" << "v_1.05.00"
                                                          << "v_1.05.00";
        // Numbers, not text: 1.10 is newer than 1.9.
        QTest::newRow("unpadded field") << "V_1.10.00" << "V_1.9.00" << "" << "V_1.9.00" << "V_1.10.00";
        // 1.10 is newer than 1.9 by number, so this is the step-back case again: both keys become
        // V_1.9.00.
        QTest::newRow("unpadded field, stored newer") << "V_1.9.00" << "V_1.10.00" << "V_1.9.00" << "V_1.9.00"
                                                      << "V_1.9.00";
    }
    void versions()
    {
        QFETCH(QString, build);
        QFETCH(QString, stored);
        QFETCH(QString, skipKey);
        QFETCH(QString, oldKey);
        QFETCH(QString, running);
        writeUser({{"oldVersion/VersionInfo", stored}});
        auto dm = make(writeDefaults("[AppVersion]\nVersion=" + build.toUtf8() + "\n"));
        QCOMPARE(userValue("SkipAppVersion/Version").toString(), skipKey);
        QCOMPARE(userValue("oldVersion/VersionInfo").toString(), oldKey);
        QCOMPARE(dm->getAppVersion(), running);
    }

    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("padded equal") << "V_1.02.03" << "V_1.02.03" << 0;
        QTest::newRow("padded less") << "V_1.02.03" << "V_1.02.04" << -1;
        QTest::newRow("padding ignored") << "V_1.9.00" << "V_1.09.00" << 0;
        QTest::newRow("numeric not text") << "V_1.10.00" << "V_1.9.00" << 1;
        QTest::newRow("major wins") << "V_2.00.00" << "V_1.99.99" << 1;
        QTest::newRow("prefix case") << "v_1.00.00" << "V_1.00.00" << 0;
        // A missing third field counts as zero, so V_1.00 equals V_1.00.00.
        QTest::newRow("missing field is zero") << "V_1.00" << "V_1.00.00" << 0;
    }
    // compareVersions returns -1, 0 or 1; swapping the arguments must negate the result, which
    // also checks the rows in reverse.
    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(DDataManager::compareVersions(a, b), order);
        QCOMPARE(DDataManager::compareVersions(b, a), -order);
    }

    // The identity is "<index>_<id>"; without an id a fixed default id follows the index, and a
    // non-numeric index becomes 0.
    void buildIdentity_data()
    {
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<QString>("identity");
        QTest::newRow("no id") << QByteArray("[AppIndexNum]\nCurrentAppIndexNum=7\n") << "7_20SSS0ABCDEF_Def";
        QTest::newRow("both") << QByteArray("[AppIndexNum]\nCurrentAppIndexNum=3\n[AppID]\nCurrentAppID=ABC\n")
                              << "3_ABC";
        QTest::newRow("wrong type") << QByteArray("[AppIndexNum]\nCurrentAppIndexNum=seven\n") << "0_20SSS0ABCDEF_Def";
    }
    void buildIdentity()
    {
        QFETCH(QByteArray, defaults);
        QFETCH(QString, identity);
        auto dm = make(writeDefaults(defaults));
        QCOMPARE(dm->getAppIndexAndId(), identity);
    }

    void badDefaultFilesGiveDefaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("logWord");
        QTest::newRow("missing") << "missing" << "Default settings missing";
        QTest::newRow("empty") << "empty" << "Default settings empty";
        QTest::newRow("malformed") << "malformed" << "Default settings malformed";
    }
    // All three kinds must fall back to the same defaults: default identity and online upgrade,
    // light sync and user theme all off. Only the log line differs by kind.
    void badDefaultFilesGiveDefaults()
    {
        QFETCH(QString, kind);
        QFETCH(QString, logWord);
        QString path;
        if (kind == QLatin1String("missing"))
            path = m_tmp.filePath(QStringLiteral("nothing-here.ini"));
        else if (kind == QLatin1String("empty"))
            path = writeDefaults(QByteArray(), "empty.ini");
        else
            path = writeDefaults(QByteArray("[AppVersion\nVersion=V_9.00.00\n\x01\x02[[[\n=\n"), "bad.ini");
        auto dm = make(path);
        QCOMPARE(dm->getAppIndexAndId(), QStringLiteral("0_20SSS0ABCDEF_Def"));
        QVERIFY(!dm->isSupportAppOnLineUpgrade());
        QVERIFY(!dm->isLightSynchronize());
        QVERIFY(!dm->isUserThemeConfig());
        // On failure, the message shows the last 400 characters of the log.
        QVERIFY2(todaysLog().contains(logWord), qPrintable(todaysLog().right(400)));
    }

    // With online upgrade switched on, the account comes from the user ini; the password must
    // never reach the log.
    void updateAccountFromUserSettings()
    {
        writeUser({{"UpdateServer/ServerAddress", "ftp.example.test"},
                   {"UpdateServer/UserName", "updater"},
                   {"UpdateServer/Password", "s3cret-pa55"}});
        // Set before construction so the poll started by the constructor already sees a connected
        // network.
        velkan::sys::setInternetStateOverride([] { return true; });
        auto dm = make(writeDefaults("[SupportAppOnLineUpgrade]\nisSupportAppOnLineUpgrade=true\n"));
        const ftpAccountInfo a = dm->getFtpAccountInfo();
        QCOMPARE(QByteArray(a.serverAddress), QByteArray("ftp.example.test"));
        QCOMPARE(QByteArray(a.userName), QByteArray("updater"));
        QCOMPARE(QByteArray(a.password), QByteArray("s3cret-pa55"));
        QVERIFY(todaysLog().contains(QStringLiteral("Support OnLine Upgrade.")));
        QVERIFY(!todaysLog().contains(QStringLiteral("s3cret-pa55")));
        // The poll thread runs at once.
        QTRY_VERIFY(dm->isInternetConnected());
    }

    // The settings hold the update account: folder 0700 and file 0600 at every
    // start (a file or folder made wider by an older version or the user is
    // tightened), and the file stays so after settings are saved.
    void userSettingsArePrivate_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("first start") << false;
        QTest::newRow("older, readable by all") << true;
    }

    // A umask of 022 would leave new files 0644 and folders 0755, so the 0700/0600 checks prove
    // the manager sets the modes itself. The "existing" row widens both beforehand to prove they
    // are tightened.
    void userSettingsArePrivate()
    {
        QFETCH(bool, existing);
        const QString dir = QFileInfo(userIni()).path();
        const mode_t before = ::umask(022);
        if (existing) {
            writeUser({{"UpdateServer/Password", "s3cret-pa55"}});
            QVERIFY(::chmod(QFile::encodeName(userIni()).constData(), 0644) == 0);
            QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0755) == 0);
        }
        auto dm = make();
        // Returns -1 when stat fails, so a missing file fails the comparison instead of reading an
        // uninitialised struct.
        auto mode = [](const QString &path) {
            struct stat st;
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
        };
        QCOMPARE(mode(dir), 0700);
        QCOMPARE(mode(userIni()), 0600);
        {
            QSettings s(userIni(), QSettings::IniFormat);
            s.setValue("UpdateServer/Password", "n3w-pa55");
        }
        ::umask(before);
        QCOMPARE(mode(userIni()), 0600);
        QCOMPARE(userValue("UpdateServer/Password").toString(), QStringLiteral("n3w-pa55"));
    }

    // With online upgrade off, the account fields stay empty even though the user ini holds them,
    // and no poll marks the network as connected.
    void updateAccountEmptyWithoutOnlineUpgrade()
    {
        writeUser({{"UpdateServer/ServerAddress", "ftp.example.test"}, {"UpdateServer/Password", "pw"}});
        auto dm = make(writeDefaults("[SupportAppOnLineUpgrade]\nisSupportAppOnLineUpgrade=false\n"));
        const ftpAccountInfo a = dm->getFtpAccountInfo();
        QCOMPARE(a.serverAddress[0], '\0');
        QCOMPARE(a.password[0], '\0');
        QVERIFY(todaysLog().contains(QStringLiteral("Not Support OnLine Upgrade.")));
        QVERIFY(!dm->isInternetConnected());
    }

    // A 128-character address is over the field limit; the test expects the user name to come back
    // empty as well, though "u" would fit.
    void updateAccountFieldTooLongIsRefused()
    {
        writeUser({{"UpdateServer/ServerAddress", QString(128, QLatin1Char('a'))},
                   {"UpdateServer/UserName", "u"},
                   {"UpdateServer/Password", "secret-too"}});
        // Overridden to disconnected so this test does not depend on the real network.
        velkan::sys::setInternetStateOverride([] { return false; });
        auto dm = make(writeDefaults("[SupportAppOnLineUpgrade]\nisSupportAppOnLineUpgrade=true\n"));
        QCOMPARE(dm->getFtpAccountInfo().serverAddress[0], '\0');
        QCOMPARE(dm->getFtpAccountInfo().userName[0], '\0');
        QVERIFY(todaysLog().contains(QStringLiteral("Update account field too long, ignored: ServerAddress")));
    }

    // Each getConType() polls again right away, so switching the override between calls flips
    // isInternetConnected(); the drop is logged.
    void internetTestLogsFailures()
    {
        auto dm = make(writeDefaults(""));
        velkan::sys::setInternetStateOverride([] { return true; });
        dm->getConType();
        QVERIFY(dm->isInternetConnected());
        velkan::sys::setInternetStateOverride([] { return false; });
        dm->getConType();
        QVERIFY(!dm->isInternetConnected());
        QVERIFY(todaysLog().contains(QStringLiteral("Internet was disconnect [ getConType() ]...... 5")));
    }

    void pathBuffers()
    {
        auto dm = make(writeDefaults(""));
        // Filled with 'x' so the first check proves that a path never set is returned as an empty,
        // terminated string, not left untouched.
        char out[DDataManager::PathBufferSize];
        std::memset(out, 'x', sizeof out);
        dm->getXmlSnapTapPath(out);
        QCOMPARE(out[0], '\0');

        // 255 bytes are accepted and 256 refused, so the store holds at most 255 characters plus
        // the terminating NUL.
        const QByteArray fits(255, 'p');
        QVERIFY(dm->setXmlProfilePath(fits.constData()));
        dm->getXmlProfilePath(out);
        QCOMPARE(QByteArray(out), fits);

        // One byte too long: refused whole, the previous path stays.
        const QByteArray tooLong(256, 'q');
        QVERIFY(!dm->setXmlProfilePath(tooLong.constData()));
        dm->getXmlProfilePath(out);
        QCOMPARE(QByteArray(out), fits);
        QVERIFY(todaysLog().contains(QStringLiteral("Path too long for the store, refused: XmlProfilePath")));

        QVERIFY(dm->setXmlMacroPath("/a/appMacro.xml"));
        QVERIFY(dm->setXmlMagneticProfilePath("/a/appProfile_Magnetic.xml"));
        QVERIFY(dm->setXmlSeniorKeyPath("/a/SeniorKeyConfig.xml"));
        QVERIFY(dm->setXmlSnapTapPath("/a/SnapTapConfig.xml"));
        QVERIFY(dm->setXmlAxisTriggerDataPath("/a/MagneticAxisTriggerData.xml"));
        dm->getXmlMacroPath(out);
        QCOMPARE(QByteArray(out), QByteArray("/a/appMacro.xml"));
        dm->getXmlMagneticProfilePath(out);
        QCOMPARE(QByteArray(out), QByteArray("/a/appProfile_Magnetic.xml"));
        dm->getXmlSeniorKeyPath(out);
        QCOMPARE(QByteArray(out), QByteArray("/a/SeniorKeyConfig.xml"));
        dm->getXmlSnapTapPath(out);
        QCOMPARE(QByteArray(out), QByteArray("/a/SnapTapConfig.xml"));
        dm->getXmlAxisTriggerDataPath(out);
        QCOMPARE(QByteArray(out), QByteArray("/a/MagneticAxisTriggerData.xml"));
    }

    // Units 0 and 10 give one decimal; units 1 and 5 give two.
    void journeyDecimals_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("decimals");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("10") << 10 << 1;
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("5") << 5 << 2;
    }
    void journeyDecimals()
    {
        QFETCH(int, unit);
        QFETCH(int, decimals);
        auto dm = make(writeDefaults(""));
        dm->setJourneyRange(400, unit);
        QCOMPARE(dm->getMaxJourneyNum(), 400);
        QCOMPARE(dm->getJourneyUnit(), unit);
        QCOMPARE(dm->getJourneyDecimals(), decimals);
    }

    // likeNames is read from the defaults as a comma-separated list with spaces trimmed. Choosing
    // a name that is not listed leaves the map as set; choosing a listed one remaps 220 from 49 to
    // 50, adds 193→135 and leaves 65→4 alone.
    void keyMapsAndLikeNameRemap()
    {
        auto dm = make(writeDefaults("[HookKeyRemap]\nlikeNames=VK-Alpha, VK-Beta\n"));
        dm->setVkToKeyDecMap({{65, 4}, {220, 49}});
        dm->setLikeName(QStringLiteral("VK-Other"));
        QCOMPARE(dm->getVkToKeyDecMap().value(220), 49);
        QVERIFY(!dm->getVkToKeyDecMap().contains(193));
        dm->setLikeName(QStringLiteral("VK-Beta"));
        QCOMPARE(dm->getLikeName(), QStringLiteral("VK-Beta"));
        QCOMPARE(dm->getVkToKeyDecMap().value(220), 50);
        QCOMPARE(dm->getVkToKeyDecMap().value(193), 135);
        QCOMPARE(dm->getVkToKeyDecMap().value(65), 4);

        // The test only checks keys and the list derived from them; it never dereferences this
        // pointer value.
        auto *fake = reinterpret_cast<keyboardButCustom *>(quintptr(0x10));
        dm->setKeyDecButtonMap({{4, fake}, {5, fake}});
        // The list is the map's keys in order with 250 appended, rebuilt from scratch on every
        // setKeyDecButtonMap(), as the second call shows.
        QCOMPARE(dm->getKeyboardKeyDecList(), (QList<int>{4, 5, 250}));
        dm->setKeyDecButtonMap({{7, fake}});
        QCOMPARE(dm->getKeyboardKeyDecList(), (QList<int>{7, 250}));
        QCOMPARE(dm->getCustomKeyMarkColor(), QColor(30, 200, 35, 255));
    }

    // Setting a key emits the signal once with its code and text; clearing resets to -1 and empty
    // without emitting, so the count stays at 1.
    void clickedKeyStoredAndCleared()
    {
        auto dm = make(writeDefaults(""));
        QSignalSpy spy(dm.get(), &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
        dm->setKeyButtonClicked(41, QStringLiteral("Esc"));
        QCOMPARE(dm->getKeyButtonClickedCode(), 41);
        QCOMPARE(dm->getKeyButtonClickedChar(), QStringLiteral("Esc"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 41);
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("Esc"));
        dm->clearKeyButtonClicked();
        QCOMPARE(dm->getKeyButtonClickedCode(), -1);
        QVERIFY(dm->getKeyButtonClickedChar().isEmpty());
        QCOMPARE(spy.count(), 1);
    }

    // instance() gives the same pointer on every call, and the object has no QObject parent.
    void instanceIsOneObject()
    {
        DDataManager *a = DDataManager::instance();
        QVERIFY(a);
        QCOMPARE(DDataManager::instance(), a);
        QVERIFY(!a->parent());
    }
};

QTEST_MAIN(tst_DataManager)
#include "tst_datamanager.moc"
