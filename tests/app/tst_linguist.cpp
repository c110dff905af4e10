// Translations: locale to language index, file names, loading and switching.
#include "QtLinguist.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_Linguist : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a locale name with the index the static mapping must give. zh_TW and zh_HK
    // share 2. Locales with no entry of their own, such as nl_NL and the C locale, expect 3, the
    // same index as en_US.
    void localeMapping_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("index");
        QTest::newRow("zh_CN") << "zh_CN" << 1;
        QTest::newRow("zh_TW") << "zh_TW" << 2;
        QTest::newRow("zh_HK") << "zh_HK" << 2;
        QTest::newRow("en_US") << "en_US" << 3;
        QTest::newRow("ja_JP") << "ja_JP" << 4;
        QTest::newRow("ko_KR") << "ko_KR" << 5;
        QTest::newRow("ru_RU") << "ru_RU" << 6;
        QTest::newRow("ar_EG") << "ar_EG" << 7;
        QTest::newRow("es_ES") << "es_ES" << 8;
        QTest::newRow("pt_BR") << "pt_BR" << 9;
        QTest::newRow("de_DE") << "de_DE" << 10;
        QTest::newRow("it_IT") << "it_IT" << 11;
        QTest::newRow("pl_PL") << "pl_PL" << 12;
        QTest::newRow("fr_FR") << "fr_FR" << 13;
        QTest::newRow("uk_UA") << "uk_UA" << 14;
        QTest::newRow("cs_CZ") << "cs_CZ" << 15;
        QTest::newRow("tr_TR") << "tr_TR" << 16;
        QTest::newRow("nl_NL falls back") << "nl_NL" << 3;
        QTest::newRow("C falls back") << "C" << 3;
    }
    // Only the static mapping is checked here, so no translator is installed and no file is read.
    void localeMapping()
    {
        QFETCH(QString, locale);
        QFETCH(int, index);
        QCOMPARE(QtLinguist::languageIndexForLocale(QLocale(locale)), index);
    }

    // File names exist for indices 1 to 16. Indices 0 and 17 sit just outside that range and must
    // give an empty name.
    void fileNames()
    {
        QtLinguist l;
        QCOMPARE(l.fileName(1), QStringLiteral("Zh_SM.qm"));
        QCOMPARE(l.fileName(9), QStringLiteral("Portugal.qm"));
        QCOMPARE(l.fileName(16), QStringLiteral("Turkish.qm"));
        QVERIFY(l.fileName(0).isEmpty());
        QVERIFY(l.fileName(17).isEmpty());
    }

    // One row per index from 1 to 16, the whole range that fileName accepts, each named by its
    // number.
    void builtFilesLoad_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 1; i <= 16; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    // Needs the built .qm files in the default translation folder. When a file is missing, its
    // full path is printed so the failing index can be seen at once.
    void builtFilesLoad()
    {
        QFETCH(int, index);
        QtLinguist l;
        // The folder path is joined to the file name with no separator added, so this check only
        // passes when translationDirPath() already ends in one.
        QVERIFY2(QFile::exists(l.translationDirPath() + l.fileName(index)),
                 qPrintable(l.translationDirPath() + l.fileName(index)));
        QVERIFY(l.loadLanguage(index));
        // A shared text comes out in the language (English keeps its source),
        // and the file says which way the interface reads.
        const QString text = QCoreApplication::translate("QObject", "Operate successful");
        QVERIFY(!text.isEmpty());
        // The translated text must differ from its source for every index except English, where
        // the source text itself is expected.
        QCOMPARE(text == QLatin1String("Operate successful"), index == QtLinguist::English);
        const QString direction = QCoreApplication::translate(
            "QGuiApplication", "QT_LAYOUT_DIRECTION",
            "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left "
            "languages (such as Hebrew and Arabic) to get proper widget layout.");
        // Without an entry, translate() returns the key "QT_LAYOUT_DIRECTION" itself, so a file
        // without the entry fails here. Only the Arabic file may answer RTL; every other index
        // must answer LTR.
        QCOMPARE(direction, index == QtLinguist::Arabic ? QStringLiteral("RTL") : QStringLiteral("LTR"));
    }

    // The rows are zero, one past the last index, and a negative value.
    void unknownIndexKeepsCurrent_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("0") << 0;
        QTest::newRow("17") << 17;
        QTest::newRow("-1") << -1;
    }
    // German is loaded first from a fresh temporary folder, so a known translation is in place
    // before the bad index is tried.
    void unknownIndexKeepsCurrent()
    {
        QFETCH(int, index);
        QTemporaryDir dir;
        QtLinguist l;
        l.setTranslationDirPath(dir.path());
        writeGerman(dir.path());
        QVERIFY(l.loadLanguage(QtLinguist::German));
        QCOMPARE(QObject::tr("Software exit"), QStringLiteral("Software beendet"));
        // A rejected index returns false and leaves the German translator installed.
        QVERIFY(!l.loadLanguage(index));
        QCOMPARE(QObject::tr("Software exit"), QStringLiteral("Software beendet"));
    }

    // A valid index whose file is missing also returns false. Unlike an unknown index, the source
    // text comes back afterwards, so the earlier German translator is no longer in effect.
    void missingFileLeavesSourceTexts()
    {
        QTemporaryDir dir;
        QtLinguist l;
        l.setTranslationDirPath(dir.path());
        writeGerman(dir.path());
        QVERIFY(l.loadLanguage(QtLinguist::German));
        QCOMPARE(QObject::tr("Software exit"), QStringLiteral("Software beendet"));
        QVERIFY(!l.loadLanguage(QtLinguist::French)); // no French.qm there
        QCOMPARE(QObject::tr("Software exit"), QStringLiteral("Software exit"));
    }

private:
    // Writes a .ts file with one QObject message and compiles it to German.qm beside it. A failed
    // check inside this helper marks the test failed but returns only from the helper.
    static void writeGerman(const QString &dir)
    {
        const QString ts = dir + QStringLiteral("/German.ts");
        QFile f(ts);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
                "<context><name>QObject</name><message><source>Software exit</source>"
                "<translation>Software beendet</translation></message></context>\n</TS>\n");
        f.close();
        // The lrelease tool is found through an environment variable. When it is unset, the string
        // is empty and the test fails rather than guessing a path.
        const QString lrelease = qEnvironmentVariable("VELKAN_LRELEASE");
        QVERIFY(!lrelease.isEmpty());
        // QProcess::execute returns the tool's exit code, or a negative value when the tool cannot
        // start or crashes. Only 0 counts as a successful build.
        QCOMPARE(QProcess::execute(lrelease, {QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                                              dir + QStringLiteral("/German.qm")}),
                 0);
    }
};

QTEST_MAIN(tst_Linguist)
#include "tst_linguist.moc"
