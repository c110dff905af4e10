// Theme colour sets: file choice by index, the alpha rule, missing entries,
// the font entry and the three fonts, and the entries as style-sheet colours.
#include "DDataManager.h"
#include "DLogFile.h"
#include "themeColorSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Each case builds a fresh data manager through make(), so flags such as the background-image
// setting set in one case do not carry into another.
class tst_Theme : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;

    // Writes `defaults` over the one defaults file and closes it before the manager is built on
    // its path, so the manager reads the whole text; an empty array gives an empty defaults file.
    std::unique_ptr<DDataManager> make(const QByteArray &defaults = QByteArray())
    {
        const QString path = m_tmp.filePath(QStringLiteral("defaults.ini"));
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(defaults);
        f.close();
        return std::make_unique<DDataManager>(path);
    }

    // Reads the log file named after today's date in the log folder; empty when that file cannot
    // be opened.
    static QByteArray todaysLog()
    {
        QFile f(logDirPath() + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                QStringLiteral(".log"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    static QString customThemePath()
    {
        // The custom theme is looked up in configDir beside the test executable, which is why the
        // case below creates and removes it there.
        return QCoreApplication::applicationDirPath() + QStringLiteral("/configDir/OtherThemeConfig.ini");
    }

private slots:
    void init()
    {
        // Removes the user config file before each case, so a value stored by an earlier case or
        // run is not read by the next.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                      QStringLiteral("/UserConfig/VelkanConfig.ini"));
    }

    void keyOrder()
    {
        // 52 names: indices 0 to 50 are colour entries and 51 is the font.
        const QStringList &k = themeColorSet::keyNames();
        QCOMPARE(k.size(), 52);
        QCOMPARE(k.at(0), QStringLiteral("TextDefaultColor"));
        QCOMPARE(k.at(8), QStringLiteral("MainWidgetBgColor"));
        QCOMPARE(k.at(40), QStringLiteral("MagneticAxisTravelValueColor"));
        QCOMPARE(k.at(50), QStringLiteral("DeviceRightBottomBgColor"));
        QCOMPARE(k.at(51), QStringLiteral("TextFont"));
        themeColorSet s;
        // entry(i) reaches the same string as the named field: writing index 8 shows in
        // MainWidgetBgColor, index 51 in TextFont.
        s.entry(8) = QStringLiteral("x");
        s.entry(51) = QStringLiteral("f");
        QCOMPARE(s.MainWidgetBgColor, QStringLiteral("x"));
        QCOMPARE(s.TextFont, QStringLiteral("f"));
        // A copy must read its own fields through entry(), holding the value it was copied with.
        const themeColorSet copy = s;
        QCOMPARE(copy.entry(8), QStringLiteral("x"));
    }

    // Each file by a few telling keys, so that swapped or re-coloured files
    // (the Dark file keeps its light grey background) are caught.
    void fileByIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("textDefault");
        QTest::addColumn<QString>("allBg");
        QTest::addColumn<QString>("allTheme");
        QTest::addColumn<QString>("mainBg");
        QTest::addColumn<QString>("deviceLeftBg");
        QTest::newRow("0 dark") << 0 << "35,24,21" << "224,224,224" << "240,145,153" << "240,240,240"
                                << "214,214,214";
        QTest::newRow("1 light") << 1 << "94,94,94" << "220,220,220" << "255,143,31" << "240,240,240"
                                 << "137,137,137";
        QTest::newRow("2 blue") << 2 << "225,225,225" << "45,85,205" << "0,128,255" << "100,149,237"
                                << "100,149,237";
        QTest::newRow("3 pink") << 3 << "225,205,225" << "245,65,245" << "235,0,235" << "255,80,255"
                                << "255,100,255";
        QTest::newRow("4 other (resource)") << 4 << "205,205,205" << "42,42,70" << "255,143,31" << "34,34,58"
                                            << "34,34,58";
        // Indices outside 0 to 4, above or below, load the dark file: the expected values match
        // row 0.
        QTest::newRow("5 falls back to dark") << 5 << "35,24,21" << "224,224,224" << "240,145,153" << "240,240,240"
                                              << "214,214,214";
        QTest::newRow("-1 falls back to dark") << -1 << "35,24,21" << "224,224,224" << "240,145,153"
                                               << "240,240,240" << "214,214,214";
    }
    void fileByIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, textDefault);
        QFETCH(QString, allBg);
        QFETCH(QString, allTheme);
        QFETCH(QString, mainBg);
        QFETCH(QString, deviceLeftBg);
        auto dm = make(); // background image off: alphas dropped
        dm->loadThemeColors(index);
        const themeColorSet t = dm->getThemeColorSet();
        QCOMPARE(t.TextDefaultColor, textDefault);
        QCOMPARE(t.AllBgColor, allBg);
        QCOMPARE(t.AllThemeColor, allTheme);
        QCOMPARE(t.MainWidgetBgColor, mainBg);
        QCOMPARE(t.DeviceLeftBgColor, deviceLeftBg);
        // Every file names the same font.
        QCOMPARE(t.TextFont, QStringLiteral("Microsoft YaHei"));
    }

    void fullAndShortSets_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("full");
        QTest::newRow("dark") << 0 << true;
        QTest::newRow("light") << 1 << true;
        QTest::newRow("blue") << 2 << false;
        QTest::newRow("pink") << 3 << false;
        QTest::newRow("other") << 4 << false;
    }
    void fullAndShortSets()
    {
        QFETCH(int, index);
        QFETCH(bool, full);
        auto dm = make();
        dm->loadThemeColors(index);
        const themeColorSet t = dm->getThemeColorSet();
        // Entries 0 to 39 must be set in every file; a failure prints the key's name.
        for (int i = 0; i < 40; ++i)
            QVERIFY2(!t.entry(i).isEmpty(), qPrintable(themeColorSet::keyNames().at(i)));
        // The eleven entries 40 to 50 are filled only by the dark and light files and stay empty
        // in the other three.
        for (int i = 40; i <= 50; ++i)
            QCOMPARE(t.entry(i).isEmpty(), !full);
        QVERIFY(!t.entry(51).isEmpty());
    }

    void alphaRule_data()
    {
        QTest::addColumn<bool>("bgImage");
        QTest::addColumn<QString>("mainBg");
        QTest::addColumn<QString>("textDefault");
        QTest::newRow("background image off") << false << "240,240,240" << "35,24,21";
        // With the background image on, the four-field background keeps its alpha of 128; the
        // three-field text colour is the same either way.
        QTest::newRow("background image on") << true << "240,240,240,128" << "35,24,21";
    }
    void alphaRule()
    {
        QFETCH(bool, bgImage);
        QFETCH(QString, mainBg);
        QFETCH(QString, textDefault);
        auto dm = make();
        dm->setBgImageUsing(bgImage);
        dm->loadThemeColors(0);
        QCOMPARE(dm->getThemeColorSet().MainWidgetBgColor, mainBg);
        QCOMPARE(dm->getThemeColorSet().TextDefaultColor, textDefault);
    }

    void normalize_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // With the background image off, only an entry of exactly four fields loses its last one;
        // five fields pass whole and values are not clamped, so "300,2,3,999" becomes "300,2,3".
        QTest::newRow("four parts") << "240,240,240,128" << "240,240,240";
        QTest::newRow("three parts") << "1,2,3" << "1,2,3";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("five parts pass") << "1,2,3,4,5" << "1,2,3,4,5";
        QTest::newRow("out of range passes") << "300,2,3,999" << "300,2,3";
    }
    void normalize()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        auto dm = make();
        dm->setBgImageUsing(false);
        QCOMPARE(dm->normalizeThemeColor(in), out);
        // With the background image on, every input is returned unchanged.
        dm->setBgImageUsing(true);
        QCOMPARE(dm->normalizeThemeColor(in), in);
    }

    // A colour entry as a style sheet writes it: rgb() for three fields,
    // rgba() for four or with an alpha of the caller's; an empty entry (a key
    // the theme lacks) is transparent. Each result is a colour Qt reads.
    void cssColour_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("alpha"); // -1: the entry's own
        QTest::addColumn<QString>("css");
        QTest::newRow("three fields") << "35,24,21" << -1 << "rgb(35,24,21)";
        QTest::newRow("four fields keep their alpha") << "240,240,240,128" << -1 << "rgba(240,240,240,128)";
        QTest::newRow("blanks around fields") << " 1, 2 ,3 " << -1 << "rgb(1,2,3)";
        QTest::newRow("empty") << "" << -1 << "transparent";
        QTest::newRow("empty with alpha") << "" << 0 << "transparent";
        QTest::newRow("three fields, alpha 0") << "75,75,111" << 0 << "rgba(75,75,111,0)";
        QTest::newRow("four fields, own alpha replaced") << "240,240,240,128" << 255 << "rgba(240,240,240,255)";
        // Each field is clamped to 0..255: 300 becomes 255, -2 becomes 0, 999 becomes 255, and
        // four fields make it rgba.
        QTest::newRow("out of range kept in bounds") << "300,-2,3,999" << -1 << "rgba(255,0,3,255)";
        // A missing field reads 0, so "7,8" gives rgb(7,8,0) as three fields.
        QTest::newRow("missing fields read 0") << "7,8" << -1 << "rgb(7,8,0)";
    }
    void cssColour()
    {
        QFETCH(QString, entry);
        QFETCH(int, alpha);
        QFETCH(QString, css);
        const QString out = alpha < 0 ? themeColorSet::css(entry) : themeColorSet::css(entry, alpha);
        QCOMPARE(out, css);
        // Qt's own style-sheet parser takes it without a word.
        QStringList warnings;
        // Installing nullptr puts back the default handler and returns the one in use, which is
        // reinstalled once the label has been drawn.
        QtMessageHandler previous = qInstallMessageHandler(nullptr);
        // The handler must convert to a plain function pointer, so its lambda captures nothing and
        // reaches the list through this static pointer.
        static QStringList *sink = nullptr;
        sink = &warnings;
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { sink->append(m); });
        QLabel label(QStringLiteral("x"));
        label.setStyleSheet(QStringLiteral("QLabel{color:%1; background-color:%1; border:1px solid %1;}").arg(out));
        // Polishing applies the style sheet and grab() paints the label, so the colour is parsed
        // before the handler is removed and any warning lands in the list.
        label.ensurePolished();
        label.grab();
        qInstallMessageHandler(previous);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    void customThemeBesideExecutable()
    {
        // configDir may not exist yet; the old file is removed so the first part sees it absent.
        QDir().mkpath(QFileInfo(customThemePath()).path());
        QFile::remove(customThemePath());
        // userConfig=true makes index 4 read the custom file instead of the built-in other theme.
        auto dm = make("[MyselfConfig]\nuserConfig=true\n");
        QVERIFY(dm->isUserThemeConfig());
        // Absent file: every entry empty.
        dm->loadThemeColors(4);
        for (int i = 0; i < themeColorSet::EntryCount; ++i)
            QVERIFY(dm->getThemeColorSet().entry(i).isEmpty());
        QVERIFY(dm->getFont(0).family().isEmpty());
        QVERIFY(todaysLog().contains("Theme file missing, using defaults: " + customThemePath().toUtf8()));

        // A file that does not parse: defaults (empty entries) and a log line.
        {
            // The scope closes the file, so its bytes are written before the next load reads it.
            QFile bad(customThemePath());
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write("[ThemeColor\r\n\x01\x02 = = =\r\n[[\r\n");
        }
        // The same manager is reused: each load replaces the entries an earlier load left.
        dm->loadThemeColors(4);
        QVERIFY(dm->getThemeColorSet().TextDefaultColor.isEmpty());
        QVERIFY(todaysLog().contains("Theme file malformed, using defaults: " + customThemePath().toUtf8()));

        QFile f(customThemePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // In the custom file, dots in a colour become commas, "1.2.3" reading as "1,2,3", while
        // the font name keeps its dots and becomes the family of font 0.
        f.write("[ThemeColor]\r\nTextDefaultColor = 1.2.3\r\nTextFont = Font.With.Dots\r\n");
        f.close();
        dm->loadThemeColors(4);
        QCOMPARE(dm->getThemeColorSet().TextDefaultColor, QStringLiteral("1,2,3"));
        QCOMPARE(dm->getThemeColorSet().TextFont, QStringLiteral("Font.With.Dots"));
        QCOMPARE(dm->getFont(0).family(), QStringLiteral("Font.With.Dots"));
        // Removed again so a later run starts with the file absent.
        QFile::remove(customThemePath());

        auto plain = make("[MyselfConfig]\nuserConfig=false\n");
        plain->loadThemeColors(4);
        // Without userConfig, index 4 gives the built-in other theme, the same 205,205,205 as row
        // 4 of fileByIndex.
        QCOMPARE(plain->getThemeColorSet().TextDefaultColor, QStringLiteral("205,205,205"));
    }

    void fonts()
    {
        auto dm = make();
        dm->loadThemeColors(0);
        // Font 0 is bold (weight 75) and font 1 normal (50), both at 10 points in the theme's
        // family.
        const QFont bold = dm->getFont(0);
        const QFont normal = dm->getFont(1);
        QCOMPARE(bold.family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(bold.pointSize(), 10);
        QCOMPARE(bold.weight(), 75);
        QVERIFY(!bold.italic());
        QCOMPARE(normal.weight(), 50);
        QCOMPARE(normal.pointSize(), 10);
        QCOMPARE(dm->getFont(2).family(), QStringLiteral("Microsoft YaHei"));
        // With the theme font off, fonts 0 and 1 both equal font 2.
        dm->setUseThemeFont(false);
        QCOMPARE(dm->getFont(0), dm->getFont(2));
        QCOMPARE(dm->getFont(1), dm->getFont(2));
        // Turning the font status on restores the bold weight of font 0 while the theme font is
        // still off.
        dm->setUseFontStatus(true);
        QCOMPARE(dm->getFont(0).weight(), 75);
    }
};

QTEST_MAIN(tst_Theme)
#include "tst_theme.moc"
