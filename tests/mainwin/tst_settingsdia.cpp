// The settings dialog: what it reads at construction, the keys and signals
// each control writes, the autostart entry and its notice, the pages, and the
// logo double-click.
#include <QtTest>
#include <QtWidgets>

#include "CbNotice.h"
#include "DDataManager.h"
#include "DSettingsDia.h"
#include "autostart/AutoStart.h"
#include "ui_DSettingsDia.h"
#include "upgrade/DFirwareInfoShow.h"

// Each test starts from a deleted settings file and no autostart entry, and the real language
// loading is swapped for a recorder, so a test sees only what its own dialog read, wrote and
// loaded.
class tst_SettingsDia : public QObject
{
    Q_OBJECT

private:
    // Every helper goes to the same user settings file the dialog uses, so the tests check what
    // actually reached disk rather than any state held inside the dialog.
    QString iniPath() const { return DDataManager::instance()->getUserSettingsFilePath(); }
    // A new QSettings is built on each call, so the value is read from the file as it is now,
    // after the dialog has written it.
    QVariant iniValue(const QString &key) const { return QSettings(iniPath(), QSettings::IniFormat).value(key); }
    void setIni(const QString &key, const QVariant &value)
    {
        QSettings s(iniPath(), QSettings::IniFormat);
        s.setValue(key, value);
        // sync() flushes the value to the file before the next dialog is built, because the dialog
        // reads its keys while it is being constructed.
        s.sync();
    }
    // Holds the indexes passed to the language loader, in call order; init() clears it.
    QList<int> m_loaded;
    // The loader's return value. A row sets it to false to act as a missing translation, and
    // init() resets it to true.
    bool m_loadResult = true;

private slots:
    void initTestCase()
    {
        // Creates the data manager singleton first, so iniPath() and every dialog ask the same
        // instance.
        DDataManager::instance();
        // Each language load now appends its index to m_loaded and returns m_loadResult. This lets
        // a test check which index was asked for and whether a failed load is handled, with no
        // translation files involved.
        DSettingsDia::setLanguageLoader([this](int index) {
            m_loaded << index;
            return m_loadResult;
        });
    }

    void init()
    {
        // Removing the file gives each test the no-keys state that constructionDefaults expects.
        QFile::remove(iniPath());
        // No autostart entry exists at the start of a test, so the autostart tests must create one
        // themselves.
        velkan::sys::removeAutoStart(QCoreApplication::applicationName());
        m_loaded.clear();
        m_loadResult = true;
    }

    void constructionDefaults()
    {
        // No keys at all: boxes unticked, language list on its first entry, index -1.
        QPointer<DSettingsDia> dia = new DSettingsDia(nullptr);
        // form() returns the generated Ui object, which lets the tests reach controls by their
        // object names.
        Ui::DSettingsDia *ui = dia->form();
        QCOMPARE(dia->objectName(), QString("DSettingsDia"));
        QVERIFY(dia->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dia->size(), QSize(700, 500));
        QVERIFY(ui->pushButton_Help->isHidden());
        QVERIFY(!ui->checkBox_AutoStart->isChecked());
        QVERIFY(!ui->checkBox_Close->isChecked());
        QCOMPARE(ui->comboBox_Language->count(), 16);
        QCOMPARE(ui->comboBox_Language->currentText(), QString::fromUtf8("简体中文"));
        // The combo shows its first entry, but languageIndex() stays -1 because no key was read
        // and no entry was picked.
        QCOMPARE(dia->languageIndex(), -1);
        QCOMPARE(ui->comboBox_Theme->count(), 2); // "Other" needs the user theme flag
        QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_Settings);
        QVERIFY(ui->pushButton_General->isChecked());
        for (QWidget *w : {static_cast<QWidget *>(ui->frame_15), static_cast<QWidget *>(ui->frame_18),
                           static_cast<QWidget *>(ui->frame_19), static_cast<QWidget *>(ui->frame_6),
                           static_cast<QWidget *>(ui->checkBox_UsingBgImage)})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        // The check follows whatever the data manager reports, so it holds whether or not online
        // upgrade is supported.
        QCOMPARE(ui->frame_20->isHidden(), !DDataManager::instance()->isSupportAppOnLineUpgrade());
        // No list slot ran while the lists were filled: nothing written.
        QVERIFY(!QSettings(iniPath(), QSettings::IniFormat).contains("Language/selectLanguageIndex"));
        QVERIFY(!QSettings(iniPath(), QSettings::IniFormat).contains("Theme/selectThemeIndex"));
        QCOMPARE(ui->label_Title->text(), QString("Settings"));
        QCOMPARE(ui->checkBox_AutoStart->text(), QString("Launch applications when the system starts (Minimized)"));
        // The dialog has no parent and is never closed, so it is deleted by hand.
        delete dia;
    }

    // Each row gives the stored indexes and the texts the combos should show. For example, the
    // unknown row stores 42 and 9; the language combo stays on its first entry and the theme combo
    // shows Dark.
    void constructionReadsIni_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("themeShown");
        QTest::newRow("english light") << 3 << "English" << 1 << "Light";
        QTest::newRow("turkish") << 16 << QString::fromUtf8("Türkçe") << 0 << "Dark";
        QTest::newRow("arabic") << 7 << QString::fromUtf8("\u00A0عربي \u060C") << 0 << "Dark";
        // The theme combo has only two entries, so a stored 2 shows Dark.
        QTest::newRow("japanese, blue not listed") << 4 << QString::fromUtf8("日本語") << 2 << "Dark";
        QTest::newRow("pink not listed") << 2 << QString::fromUtf8("繁體中文") << 3 << "Dark";
        QTest::newRow("unknown language") << 42 << QString::fromUtf8("简体中文") << 9 << "Dark";
    }

    void constructionReadsIni()
    {
        QFETCH(int, language);
        QFETCH(QString, shown);
        QFETCH(int, theme);
        QFETCH(QString, themeShown);
        // All four keys are written before the dialog exists, because construction is the only
        // time it reads them.
        setIni("Language/selectLanguageIndex", language);
        setIni("Theme/selectThemeIndex", theme);
        setIni("AutoStart/isAutoStart", true);
        setIni("CloseToTray/isCloseToTray", false);
        DSettingsDia dia(nullptr);
        // Dialogs on the stack turn off WA_DeleteOnClose so that a close never deletes an object
        // the scope will also destroy.
        dia.setAttribute(Qt::WA_DeleteOnClose, false);
        QCOMPARE(dia.form()->comboBox_Language->currentText(), shown);
        QCOMPARE(dia.form()->comboBox_Theme->currentText(), themeShown);
        QVERIFY(dia.form()->checkBox_AutoStart->isChecked());
        QVERIFY(!dia.form()->checkBox_Close->isChecked());
        // A stored 2 or 3 is left as it is until the user picks an entry.
        QCOMPARE(iniValue("Theme/selectThemeIndex").toInt(), theme);
    }

    void languageChoiceWritesIndex_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("loads");
        QTest::newRow("turkish") << QString::fromUtf8("Türkçe") << 16 << true;
        QTest::newRow("english") << "English" << 3 << true;
        QTest::newRow("arabic") << QString::fromUtf8("\u00A0عربي \u060C") << 7 << true;
        QTest::newRow("korean, file missing") << QString::fromUtf8("한국어") << 5 << false;
    }

    // Picking an entry writes its index, calls the loader once and emits sigUpdataAllUI only if
    // the loader succeeds. In the Korean row the loader returns false: 5 is still stored and
    // recorded, but no update signal is sent.
    void languageChoiceWritesIndex()
    {
        QFETCH(QString, entry);
        QFETCH(int, index);
        QFETCH(bool, loads);
        m_loadResult = loads;
        DSettingsDia dia(nullptr);
        dia.setAttribute(Qt::WA_DeleteOnClose, false);
        QSignalSpy updated(&dia, &DSettingsDia::sigUpdataAllUI);
        QSignalSpy theme(&dia, &DSettingsDia::sigChangAppTheme);
        // The label is set to a marker so that a retranslateUi run shows up as the placeholder
        // text coming back.
        dia.form()->label_AppVersion->setText("changed");
        dia.form()->comboBox_Language->setCurrentText(entry);
        QCOMPARE(iniValue("Language/selectLanguageIndex").toInt(), index);
        QCOMPARE(dia.languageIndex(), index);
        QCOMPARE(m_loaded, QList<int>{index});
        QCOMPARE(updated.count(), loads ? 1 : 0);
        QCOMPARE(theme.count(), 0); // the theme list is refilled silently
        // retranslateUi ran only when the language loaded: the placeholder is back.
        QCOMPARE(dia.form()->label_AppVersion->text(), loads ? QString("V_2022.07.14.0001") : QString("changed"));
        QCOMPARE(dia.form()->label_Title->text(), QString("Settings"));
    }

    // A text that matches no entry stores 1, the same index the "simplified" row of
    // pagesAndHelpPicture writes.
    void languageTextMatchingNothingWritesOne()
    {
        DSettingsDia dia(nullptr);
        dia.setAttribute(Qt::WA_DeleteOnClose, false);
        // The slot is reached by name with a QString argument; invokeMethod's return value is not
        // checked here.
        QMetaObject::invokeMethod(&dia, "on_comboBox_Language_currentIndexChanged", Q_ARG(QString, "Klingon"));
        QCOMPARE(iniValue("Language/selectLanguageIndex").toInt(), 1);
    }

    // Each pick emits sigChangAppTheme with the picked index, stores that index and restyles
    // frame_Bg.
    void themeChoiceWritesAndSignals()
    {
        DSettingsDia dia(nullptr);
        dia.setAttribute(Qt::WA_DeleteOnClose, false);
        QSignalSpy theme(&dia, &DSettingsDia::sigChangAppTheme);
        dia.form()->comboBox_Theme->setCurrentText("Light");
        QCOMPARE(theme.count(), 1);
        QCOMPARE(theme.at(0).at(0).toInt(), 1);
        QCOMPARE(iniValue("Theme/selectThemeIndex").toInt(), 1);
        const QString settingsBg = DDataManager::instance()->getThemeColorSet().SettingsBgColor;
        // The colour set's SettingsBgColor must appear inside rgb() in the frame's style sheet.
        QVERIFY(dia.form()->frame_Bg->styleSheet().contains("rgb(" + settingsBg + ")"));
        dia.form()->comboBox_Theme->setCurrentText("Dark");
        QCOMPARE(theme.at(1).at(0).toInt(), 0);
        QCOMPARE(iniValue("Theme/selectThemeIndex").toInt(), 0);
    }

    void backgroundBoxWritesAndSignals()
    {
        // Theme 1 is stored so the signal's argument can be told apart from 0.
        setIni("Theme/selectThemeIndex", 1);
        DSettingsDia dia(nullptr);
        dia.setAttribute(Qt::WA_DeleteOnClose, false);
        QSignalSpy theme(&dia, &DSettingsDia::sigChangAppTheme);
        // setChecked() does not emit clicked, so the slot is invoked by name once the box holds
        // the wanted state.
        dia.form()->checkBox_UsingBgImage->setChecked(true);
        QMetaObject::invokeMethod(&dia, "on_checkBox_UsingBgImage_clicked");
        QCOMPARE(iniValue("ThemeBgImage/BgImageIsUsing").toBool(), true);
        // The flag lives in the shared singleton; the untick below turns it off again for the
        // tests that follow.
        QVERIFY(DDataManager::instance()->isBgImageUsing());
        QCOMPARE(theme.count(), 1);
        QCOMPARE(theme.at(0).at(0).toInt(), 1);
        dia.form()->checkBox_UsingBgImage->setChecked(false);
        QMetaObject::invokeMethod(&dia, "on_checkBox_UsingBgImage_clicked");
        QVERIFY(!DDataManager::instance()->isBgImageUsing());
        QCOMPARE(iniValue("ThemeBgImage/BgImageIsUsing").toBool(), false);
    }

    void autoStartBoxWritesEntry()
    {
        const QString app = QCoreApplication::applicationName();
        DSettingsDia dia(nullptr);
        dia.setAttribute(Qt::WA_DeleteOnClose, false);
        // With LeftToRight, visualRect returns QRect(2,2,10,10) unchanged, so the click lands at
        // its centre (6,6), where the indicator is expected.
        QTest::mouseClick(dia.form()->checkBox_AutoStart, Qt::LeftButton, {},
                          QStyle::visualRect(Qt::LeftToRight, dia.form()->checkBox_AutoStart->rect(), QRect(2, 2, 10, 10)).center());
        if (!dia.form()->checkBox_AutoStart->isChecked()) // the offscreen style may miss the box
            dia.form()->checkBox_AutoStart->click();
        QVERIFY(dia.form()->checkBox_AutoStart->isChecked());
        QCOMPARE(iniValue("AutoStart/isAutoStart").toBool(), true);
        QVERIFY(velkan::sys::isAutoStartSet(app));
        QFile f(velkan::sys::autoStartFilePath(app));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // The entry names this executable's path, then a closing quote, " --AutoUp" and a newline.
        QVERIFY(text.contains(QCoreApplication::applicationFilePath().toUtf8() + "\" --AutoUp\n"));
        QCOMPARE(dia.notice()->text(), QString("Set config success"));

        dia.form()->checkBox_AutoStart->click(); // untick
        QCOMPARE(iniValue("AutoStart/isAutoStart").toBool(), false);
        QVERIFY(!velkan::sys::isAutoStartSet(app));
        QCOMPARE(dia.notice()->text(), QString("Set config success"));

        // Unticking again with no entry left changes nothing and still succeeds.
        dia.form()->checkBox_AutoStart->setChecked(true);
        // setChecked(true) sends no click, so this click is an untick that runs the removal when
        // no entry exists.
        dia.form()->checkBox_AutoStart->click();
        QVERIFY(!velkan::sys::isAutoStartSet(app));
        QCOMPARE(dia.notice()->text(), QString("Set config success"));
    }

    void autoStartFailureIsReported()
    {
        // The autostart folder cannot be created: the dialog says so.
        const QString dir = QFileInfo(velkan::sys::autoStartFilePath("x")).absolutePath();
        // A plain file is put where the autostart folder belongs, so creating the folder fails.
        QDir(dir).removeRecursively();
        QFile blocker(dir);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        DSettingsDia dia(nullptr);
        dia.setAttribute(Qt::WA_DeleteOnClose, false);
        dia.form()->checkBox_AutoStart->click();
        // The key is still written as true even though the entry could not be made.
        QCOMPARE(iniValue("AutoStart/isAutoStart").toBool(), true);
        QCOMPARE(dia.notice()->text(), QString("Set config failed"));
        // The blocker is removed so that later tests can create the folder.
        QVERIFY(blocker.remove());
    }

    void closeToTrayBoxWritesKey()
    {
        DSettingsDia dia(nullptr);
        dia.setAttribute(Qt::WA_DeleteOnClose, false);
        dia.form()->checkBox_Close->click();
        QCOMPARE(iniValue("CloseToTray/isCloseToTray").toBool(), true);
        QCOMPARE(dia.notice()->text(), QString("Set config success"));
        dia.form()->checkBox_Close->click();
        QCOMPARE(iniValue("CloseToTray/isCloseToTray").toBool(), false);
    }

    void upgradeButtonsSignal()
    {
        DSettingsDia dia(nullptr);
        dia.setAttribute(Qt::WA_DeleteOnClose, false);
        QSignalSpy fw(&dia, &DSettingsDia::sigFirmwareUpgradeCheck);
        QSignalSpy app(&dia, &DSettingsDia::sigUpdateApp);
        dia.form()->pushButton_UpgradeCheck->click();
        dia.form()->pushButton_SoftwareUpgrade->click();
        dia.form()->pushButton_CheckAppUpdate->click();
        QCOMPARE(fw.count(), 1);
        // Both the software-upgrade button and the check-update button emit sigUpdateApp, which
        // gives two emissions.
        QCOMPARE(app.count(), 2);
        dia.showFirmwareCheckResult();
        QCOMPARE(dia.notice()->text(), QString("No upgradeable devices found"));
        const char *texts[] = {"No new software version found", "Network abnormality, please check", "Unknow"};
        for (int r = 0; r < 3; ++r) {
            // Codes 0 and 1 have their own texts; any other code, 7 here, gives "Unknow".
            dia.showAppUpdateResult(r == 2 ? 7 : r);
            QCOMPARE(dia.notice()->text(), QString(texts[r]));
        }
    }

    void closeAndEscapeSignalThenDelete_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("escape") << true;
    }

    void closeAndEscapeSignalThenDelete()
    {
        QFETCH(bool, escape);
        // This dialog keeps WA_DeleteOnClose, so closing it deletes it, and the QPointer becomes
        // null once that happens.
        QPointer<DSettingsDia> dia = new DSettingsDia(nullptr);
        dia->show();
        bool visibleAtSignal = false;
        // This connection is made before the spy, and the lambda records the dialog's visibility
        // at the moment the signal is emitted.
        connect(dia.data(), &DSettingsDia::sigSettingsWindowClose, this,
                [&] { visibleAtSignal = dia && dia->isVisible(); });
        QSignalSpy closed(dia.data(), &DSettingsDia::sigSettingsWindowClose);
        if (escape)
            QTest::keyClick(dia.data(), Qt::Key_Escape);
        else
            dia->form()->pushButton_Close->click();
        QCOMPARE(closed.count(), 1);
        QVERIFY(visibleAtSignal); // signalled before it closed
        // QTRY_VERIFY keeps processing events until the deferred deletion has run.
        QTRY_VERIFY(dia.isNull());
    }

    void pagesAndHelpPicture_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("picture");
        QTest::newRow("simplified") << 1 << "Chinese";
        QTest::newRow("traditional") << 2 << "Chinese";
        QTest::newRow("english") << 3 << "English";
        // The absent row writes no key, so the dialog has no stored index and uses the English
        // picture.
        QTest::newRow("absent") << -1 << "English";
    }

    void pagesAndHelpPicture()
    {
        QFETCH(int, language);
        QFETCH(QString, picture);
        // Only positive indexes are written; -1 stands for a missing key.
        if (language > 0)
            setIni("Language/selectLanguageIndex", language);
        DSettingsDia dia(nullptr);
        dia.setAttribute(Qt::WA_DeleteOnClose, false);
        Ui::DSettingsDia *ui = dia.form();
        ui->pushButton_About->click();
        QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_TipInfo);
        QVERIFY(ui->pushButton_About->isChecked() && !ui->pushButton_General->isChecked());
        // click() works on the help button even though it starts hidden.
        ui->pushButton_Help->click();
        QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_Help);
        QCOMPARE(ui->frame_Help->styleSheet(), QString("border-image: url(:/images/Help/%1.png);").arg(picture));
        ui->pushButton_General->click();
        QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_Settings);
    }

    void aboutPage()
    {
        DSettingsDia dia(nullptr);
        dia.setAttribute(Qt::WA_DeleteOnClose, false);
        // The expected texts come from the same resource defaults the dialog shows.
        QSettings defaults(":/images/configDir/VelkanDefaultConfig.ini", QSettings::IniFormat);
        defaults.setIniCodec("UTF_8");
        QCOMPARE(dia.form()->label_AppName->text(), defaults.value("CompanyName/ComName").toString());
        QCOMPARE(dia.form()->label_AppVersion->text(), DDataManager::instance()->getAppVersion());
        QString copyright = defaults.value("Copyright/CopyrightStr").toString();
        QCOMPARE(dia.form()->label_Copyright->text(), copyright.replace('*', ','));
        QCOMPARE(dia.companyLink(), defaults.value("CompanyLink/ComLink").toString());
        // The link stays hidden unless showStatus is true, and a missing key counts as false.
        QCOMPARE(dia.form()->label_Link->isHidden(), !defaults.value("CompanyLinkFrame/showStatus", false).toBool());
        // The link's href is "Company|", the shown app name and "|".
        QVERIFY(dia.form()->label_Link->text().contains("href=\"Company|" + dia.form()->label_AppName->text() + "|\""));
    }

    void logoDoubleClickOpensFirmwareList()
    {
        DSettingsDia dia(nullptr);
        dia.setAttribute(Qt::WA_DeleteOnClose, false);
        dia.show();
        QWidget *logo = dia.form()->frame_LogoSet;
        // Single click and right double-click open nothing.
        QTest::mouseClick(logo, Qt::LeftButton);
        QTest::mouseDClick(logo, Qt::RightButton);
        QVERIFY(dia.findChildren<DFirwareInfoShow *>().isEmpty());
        // A left double-click on the title must not open the list either; only the logo opens it.
        QTest::mouseDClick(dia.form()->label_Title, Qt::LeftButton);
        QVERIFY(dia.findChildren<DFirwareInfoShow *>().isEmpty());
        // The left double-click runs the list modally; close it once it is up.
        QTimer::singleShot(0, &dia, [&dia] {
            const auto lists = dia.findChildren<DFirwareInfoShow *>();
            if (!lists.isEmpty())
                lists.first()->reject();
        });
        QTest::mouseDClick(logo, Qt::LeftButton);
        // After reject() the list is still a child of the dialog, so its title and size can be
        // read.
        const auto lists = dia.findChildren<DFirwareInfoShow *>();
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists.first()->windowTitle(), QString("Firmware Info"));
        QCOMPARE(lists.first()->size(), QSize(350, 370));
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init() before each test.
QTEST_MAIN(tst_SettingsDia)
#include "tst_settingsdia.moc"
