// The extended key-function pages against the real store: what each choice
// writes (type, count, mode, value), what a stored entry shows, bad entries,
// refused writes, the advanced-key list and the gamepad view with its form.
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <cstring>

#include "ArrowWidget.h"
#include "CustomKeysFixture.h"
#include "DToolTipExplain.h"
#include "customKeys/DCustomKeysPage.h"
#include "customKeys/DGamePadView.h"
#include "customKeys/DKeyConfigFunctionPage.h"
#include "customKeys/DKeyboardLightCustomEventPage.h"
#include "customKeys/DSeniorKeysBindingPage.h"
#include "customKeys/DSideLightCustomEventPage.h"
#include "ui_DGamePadView.h"

namespace {

// Builds the page a data row names: "light", "side", "config" and "senior" give their own pages,
// and any other name, such as "pad", gives the gamepad view. Each result is held through the
// DKeyFunctionPage base, so the tests can call loadCurrentKeyFunction and spy on the same three
// signals whatever the page.
std::unique_ptr<DKeyFunctionPage> makePage(const QString &which)
{
    if (which == "light")
        return std::make_unique<DKeyboardLightCustomEventPage>();
    if (which == "side")
        return std::make_unique<DSideLightCustomEventPage>();
    if (which == "config")
        return std::make_unique<DKeyConfigFunctionPage>();
    if (which == "senior")
        return std::make_unique<DSeniorKeysBindingPage>();
    return std::make_unique<DGamePadView>();
}

// Radio buttons checked and shown to the user.
QStringList visibleChecked(QWidget &page)
{
    QStringList out;
    // isHidden, not isVisible, is tested. It reflects only an explicit hide on the button itself,
    // so a page that was never shown, as in choiceShowsStored, still reports its checked choices
    // while buttons the page hid are left out.
    for (QRadioButton *b : page.findChildren<QRadioButton *>())
        if (b->isChecked() && !b->isHidden())
            out << b->objectName();
    return out;
}

// Every checked button of any kind (radio, push or tool button), hidden or not, by object name. It
// is used where a checked button may sit on a hidden page or have been hidden by the page, which
// visibleChecked would skip.
QStringList checkedAny(QWidget &page)
{
    QStringList out;
    for (QAbstractButton *b : page.findChildren<QAbstractButton *>())
        if (b->isChecked())
            out << b->objectName();
    return out;
}

// Translates the gamepad titles, as a language file would.
class FakeTranslator : public QTranslator
{
public:
    // Answers only two lookups. A QObject-context source that starts with "GamePad " comes back
    // prefixed with "T:", and the DGamePadView form's "Xbox360" becomes "Form title". Every other
    // lookup returns a null string, which leaves the text to the next translator or to the source
    // text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "QObject" && QByteArray(source).startsWith("GamePad "))
            return QStringLiteral("T:") + QString::fromLatin1(source);
        if (QByteArray(context) == "DGamePadView" && QByteArray(source) == "Xbox360")
            return QStringLiteral("Form title");
        return QString();
    }
    // Reports that it holds translations, since no file is ever loaded into this translator.
    bool isEmpty() const override { return false; }
};

// Appends one advanced-key record to the file at path. The record is zeroed first, so fields left
// unset and the rest of the name buffer hold zeros, and qstrncpy cuts the name to fit the buffer
// with its terminator. QVERIFY in a void helper only returns from the helper: a failed add marks
// the test failed, but the caller keeps running.
void addSeniorKey(const QByteArray &path, int id, const char *name)
{
    seniorKeyInfo k;
    std::memset(&k, 0, sizeof k);
    k.id = id;
    qstrncpy(k.name, name, sizeof k.name);
    k.type = 1;
    QVERIFY(CVelkanXML_SeniorKey_AddInfoItem(path.constData(), 1, k));
}

} // namespace

// Each test builds its own CustomKeysFixture, which supplies the profile file and the key
// selection. The DDataManager singleton is shared by every test, so init resets the two settings
// the tests change.
class TestExtendedKeyPages : public QObject
{
    Q_OBJECT

    QByteArray m_seniorPath;

    // A fresh advanced-key file in the fixture's folder with the given keys.
    void makeSeniorFile(CustomKeysFixture &fx, const QList<QPair<int, const char *>> &keys)
    {
        // Kept in a member so that later steps of the same test can add or delete records in this
        // file after the helper returns.
        m_seniorPath = (fx.dir.path() + "/SeniorKeyConfig.xml").toUtf8();
        // The file is created first and its top node added next; the records are added only after
        // both.
        CVelkanXML_SeniorKey_CreateXMLFile(m_seniorPath.constData());
        CVelkanXML_SeniorKey_CreateProFileXmlParentNode(m_seniorPath.constData());
        for (const auto &k : keys)
            addSeniorKey(m_seniorPath, k.first, k.second);
        // The data manager is pointed at the new file last, so pages that load advanced keys read
        // this file rather than the one an earlier test made.
        DDataManager::instance()->setXmlSeniorKeyPath(m_seniorPath.constData());
    }

private slots:
    // Runs before every test function and before each of its data rows. Gamepad mode -1 and device
    // type 1 are the baseline the rows assume; hiddenChoices and the gamepad tests change them.
    void init()
    {
        DDataManager::instance()->setGamePadMode(-1);
        DDataManager::instance()->setHidDeviceType(1);
    }

    // QtTest runs the slots in declaration order, and each _data slot supplies the rows for the
    // slot of the same name without the suffix.
    void choiceWrites_data();
    void choiceWrites();
    void choiceShowsStored_data();
    void choiceShowsStored();
    void hiddenChoices_data();
    void hiddenChoices();
    void closeFlagDoesNotLeak();
    void keyWithoutEntryAfterOne_data();
    void keyWithoutEntryAfterOne();
    void refusedWrite_data();
    void refusedWrite();
    void refusedWriteThroughTab();
    void languageAndTheme();

    // Advanced-key binding: the list built from the advanced-key file, what OK stores, and how a
    // stored value is shown.
    void seniorOrderAndBinding();
    void seniorShowsStored_data();
    void seniorShowsStored();
    void seniorEmptyOrBadFile_data();
    void seniorEmptyOrBadFile();
    void seniorRefreshOnListChange();

    // Gamepad view: which layout page each mode shows, stored buttons, writes, hover bubbles,
    // language, theme and the generated form itself.
    void gamePadModes_data();
    void gamePadModes();
    void gamePadShowsStored_data();
    void gamePadShowsStored();
    void gamePadWrites();
    void gamePadHover();
    void gamePadLanguage();
    void gamePadFormFacts();
};

// --- the three choice pages ----------------------------------------------------------------

void TestExtendedKeyPages::choiceWrites_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("clicks"); // in order; the last one is checked
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    // Each row gives the page, the radio buttons to click in order, and the type, mode and value
    // the key's entry must hold afterwards. The count is always expected to be "1" and is checked
    // in the test, not per row.
    auto row = [](const char *name, const char *page, QStringList clicks, int type, const char *mode,
                  const char *value) {
        QTest::newRow(name) << QString(page) << clicks << type << QByteArray(mode) << QByteArray(value);
    };
    row("All light", "light", {"radioButton_AllLightList"}, 20, "1", "2");
    row("Static", "light", {"radioButton_StaticMode"}, 20, "1", "3");
    row("Brightness -", "light", {"radioButton_BrightnessDown"}, 21, "1", "1");
    row("Speed +", "light", {"radioButton_SpeedAdd"}, 22, "1", "0");
    row("Direction Loop", "light", {"radioButton_DirectionLoop"}, 23, "1", "2");
    row("Bottom color changed", "light", {"radioButton_BottomColor"}, 24, "1", "2");
    row("Custom 1", "light", {"radioButton_IntoCustomLight01"}, 25, "1", "0");
    // Type 26 is told apart by mode and value together: Close all is mode 0 value 0, Close back
    // light is mode 0 value 1, and Stop back light is mode 1 value 0.
    row("Close all", "light", {"radioButton_CloseAll"}, 26, "0", "0");
    row("Close back light", "light", {"radioButton_CloseBackLight"}, 26, "0", "1");
    row("Stop back light", "light", {"radioButton_StopBackLight"}, 26, "1", "0");
    row("Light recording", "light", {"radioButton_LightRecording"}, 27, "1", "0");
    // The two-click rows check that the second click stores its own mode and value, not a flag
    // left by the first. Custom 2 after Close all must store 25/1/1, not mode 0.
    row("Custom 2 after Close all", "light", {"radioButton_CloseAll", "radioButton_IntoCustomLight02"}, 25, "1", "1");
    row("Stop then Close back light", "light", {"radioButton_StopBackLight", "radioButton_CloseBackLight"}, 26,
        "0", "1");
    // The side page uses its own types, 30 to 34. Its Close side light stores value 2, where the
    // keyboard page's Close back light stores 1.
    row("side All light", "side", {"radioButton_AllLightList"}, 30, "1", "2");
    row("side Brightness +", "side", {"radioButton_BrightnessUp"}, 31, "1", "0");
    row("side Speed -", "side", {"radioButton_SpeedLessen"}, 32, "1", "1");
    row("side Top color", "side", {"radioButton_TopColor"}, 33, "1", "1");
    row("Close side light", "side", {"radioButton_CloseSideLight"}, 34, "0", "2");
    row("Stop side light", "side", {"radioButton_StopSideLight"}, 34, "1", "0");
    row("full color after Close side", "side", {"radioButton_CloseSideLight", "radioButton_FullColor"}, 33, "1",
        "0");
    // Every config choice stores type 19 and picks its function by mode. Connection switching is
    // mode 11 with a two-part value: USB is 2,0, 2.4G is 1,0, and the three Bluetooth choices are
    // 0,0 to 0,2.
    row("Lock/Unlock Win", "config", {"radioButton_SwitchLoopWin"}, 19, "2", "0");
    row("Lock keyboard", "config", {"radioButton_LockKeyboard"}, 19, "0", "0");
    row("Power query", "config", {"radioButton_PowerQuery"}, 19, "10", "0");
    row("USB switching", "config", {"radioButton_USB"}, 19, "11", "2,0");
    row("2.4G switching", "config", {"radioButton_24G"}, 19, "11", "1,0");
    row("Bluetooth 1", "config", {"radioButton_Pattern1"}, 19, "11", "0,0");
    row("Bluetooth 2", "config", {"radioButton_Pattern2"}, 19, "11", "0,1");
    row("Bluetooth 3", "config", {"radioButton_Pattern3"}, 19, "11", "0,2");
    row("Bluetooth 3 then USB", "config", {"radioButton_Pattern3", "radioButton_USB"}, 19, "11", "2,0");
}

void TestExtendedKeyPages::choiceWrites()
{
    QFETCH(QString, page);
    QFETCH(QStringList, clicks);
    QFETCH(int, type);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    CustomKeysFixture fx;
    // Key 58, labelled F1, becomes the key the page reads and writes.
    fx.selectKey(58, QStringLiteral("F1"));
    // The entry written here is type 1, value 3, count 5 and mode 2. Each field check below
    // therefore shows a field that was overwritten, count included: 5 becomes 1.
    QVERIFY(fx.write(58, "1", "3", "5", "2")); // a macro before: replaced whatever it was
    auto p = makePage(page);
    p->show();
    // A macro entry matches no choice on these pages, so the load leaves nothing checked.
    p->loadCurrentKeyFunction();
    QVERIFY(visibleChecked(*p).isEmpty());
    // The spies are made after the load, so only the clicks are counted.
    QSignalSpy update(p.get(), &DKeyFunctionPage::sigShoudUpdateKeyboard);
    QSignalSpy ok(p.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    QSignalSpy failed(p.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveFailed);
    for (const QString &c : clicks) {
        auto *b = p->findChild<QRadioButton *>(c);
        // isVisible is true only because the page was shown; a button the page hid fails here with
        // its name in the message.
        QVERIFY2(b && b->isVisible(), qPrintable(c));
        b->click();
    }
    // Only the last click's values remain in the entry.
    const StoredEntry e = fx.entry(58);
    QVERIFY(e.exists);
    QCOMPARE(e.type, type);
    QCOMPARE(e.count, QByteArray("1"));
    QCOMPARE(e.mode, mode);
    QCOMPARE(e.value, value);
    // The stored name is the label that was passed to selectKey.
    QCOMPARE(e.name, QByteArray("F1"));
    QCOMPARE(update.count(), clicks.size());
    // The update signal carries the key id, 58, as its first argument.
    QCOMPARE(update.last().at(0).toInt(), 58);
    QCOMPARE(ok.count(), clicks.size());
    QCOMPARE(failed.count(), 0);
    // The checked choice clicked again writes again: one entry, both signals.
    p->findChild<QRadioButton *>(clicks.last())->click();
    QCOMPARE(ok.count(), clicks.size() + 1);
    // Lists every key id in profile "1". Key 58 must occur exactly once, so writing again replaces
    // the entry instead of adding a second one.
    std::vector<std::string> keys;
    QVERIFY(CVelkanXML_ProFileKeyInfoSelectAll(fx.defaultPath.constData(), "1", &keys));
    QCOMPARE(int(std::count(keys.begin(), keys.end(), std::string("58"))), 1);
    // A reload shows what was written.
    p->loadCurrentKeyFunction();
    QCOMPARE(visibleChecked(*p), QStringList{clicks.last()});
}

void TestExtendedKeyPages::choiceShowsStored_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected"); // the visible checked choice, "" none
    auto row = [](const char *name, const char *page, const char *type, const char *mode, const char *value,
                  const char *expected) {
        QTest::newRow(name) << QString(page) << QByteArray(type) << QByteArray(mode) << QByteArray(value)
                            << QString(expected);
    };
    // On the keyboard light page, value 3 is Static and value 4 matches no light choice, so 20/4
    // shows nothing.
    row("20/3 Static", "light", "20", "1", "3", "radioButton_StaticMode");
    row("20/4 nothing", "light", "20", "1", "4", "");
    row("21/0 Brightness +", "light", "21", "1", "0", "radioButton_BrightnessUp");
    row("23/2 Direction Loop", "light", "23", "1", "2", "radioButton_DirectionLoop");
    row("25/1 Custom 2", "light", "25", "1", "1", "radioButton_IntoCustomLight02");
    // Type 26 is matched on mode and value together. Mode 0 with value 0 is Close all, mode 0 with
    // value 1 is Close back light, and mode 1 is Stop back light whatever the value. The pairs
    // 0/2, mode 2 and mode "x" show nothing.
    row("26 mode 0 value 0 Close all", "light", "26", "0", "0", "radioButton_CloseAll");
    row("26 mode 0 value 1 Close back light", "light", "26", "0", "1", "radioButton_CloseBackLight");
    row("26 mode 1 value 1 Stop back light", "light", "26", "1", "1", "radioButton_StopBackLight");
    row("26 mode 1 value 0 Stop back light", "light", "26", "1", "0", "radioButton_StopBackLight");
    row("26 mode 0 value 2 nothing", "light", "26", "0", "2", "");
    row("26 mode 2 nothing", "light", "26", "2", "0", "");
    row("26 mode text nothing", "light", "26", "x", "0", "");
    // Light recording (27) is shown for a stored value of 5 as well, although a click writes value
    // 0.
    row("27 value 5 Light recording", "light", "27", "1", "5", "radioButton_LightRecording");
    // Types belonging to other features or to the side page, such as 3 and 34, show nothing on
    // this page.
    row("multimedia 3 nothing", "light", "3", "1", "0", "");
    row("side close 34 nothing here", "light", "34", "0", "2", "");
    // Types and values must parse completely as non-negative numbers: -1, "a", "0x" and "2x" all
    // show nothing.
    row("negative value", "light", "21", "1", "-1", "");
    row("value not a number", "light", "21", "1", "a", "");
    row("value with tail", "light", "21", "1", "0x", "");
    row("type not a number", "light", "2x", "1", "0", "");
    row("side 30/2 All light", "side", "30", "1", "2", "radioButton_AllLightList");
    // These two rows store side choices whose buttons the page hides (see hiddenChoices), so no
    // visible choice is checked.
    row("side 30/1 hidden", "side", "30", "1", "1", "");
    row("side 30/0 hidden", "side", "30", "1", "0", "");
    row("side 33/2 Bottom", "side", "33", "1", "2", "radioButton_BottomColor");
    // Side type 34 with mode 0 shows Close side light for any value from 0 to 2. Mode 1 shows Stop
    // side light, and modes 2 and -1 show nothing.
    row("side 34 mode 0 value 0", "side", "34", "0", "0", "radioButton_CloseSideLight");
    row("side 34 mode 0 value 1", "side", "34", "0", "1", "radioButton_CloseSideLight");
    row("side 34 mode 0 value 2", "side", "34", "0", "2", "radioButton_CloseSideLight");
    row("side 34 mode 1 value 2", "side", "34", "1", "2", "radioButton_StopSideLight");
    row("side 34 mode 2", "side", "34", "2", "0", "");
    row("side 34 mode -1", "side", "34", "-1", "0", "");
    row("side 26 nothing", "side", "26", "0", "0", "");
    row("side 31/2 nothing", "side", "31", "1", "2", "");
    row("config Bluetooth 2", "config", "19", "11", "0,1", "radioButton_Pattern2");
    row("config USB", "config", "19", "11", "2,0", "radioButton_USB");
    row("config 2.4G", "config", "19", "11", "1,0", "radioButton_24G");
    // Mode 11 values 0,3 and 5,0 are out of range. A missing comma, a third part, an empty second
    // part or letters also show nothing.
    row("config 0,3", "config", "19", "11", "0,3", "");
    row("config 5,0", "config", "19", "11", "5,0", "");
    row("config no comma", "config", "19", "11", "0", "");
    row("config three parts", "config", "19", "11", "0,1,2", "");
    row("config empty channel", "config", "19", "11", "0,", "");
    row("config letters", "config", "19", "11", "a,b", "");
    row("config Lock/Unlock Win", "config", "19", "2", "0", "radioButton_SwitchLoopWin");
    // Mode 2 shows Lock/Unlock Win only for value 0. Values 1 and 2, like layer mode 8, match
    // buttons that this page keeps hidden.
    row("config Lock win hidden", "config", "19", "2", "1", "");
    row("config Unlock win hidden", "config", "19", "2", "2", "");
    row("config layer hidden", "config", "19", "8", "1", "");
    // Mode 0 ignores the value: 7 still shows Lock keyboard.
    row("config Lock keyboard any value", "config", "19", "0", "7", "radioButton_LockKeyboard");
    row("config Power query", "config", "19", "10", "0", "radioButton_PowerQuery");
    row("config unknown sub-code", "config", "19", "5", "0", "");
    // A type other than 19 shows nothing, even when its mode and value would match a config
    // choice.
    row("config light type", "config", "20", "2", "0", "");
    row("config macro", "config", "1", "11", "0,1", "");
}

void TestExtendedKeyPages::choiceShowsStored()
{
    QFETCH(QString, page);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    CustomKeysFixture fx;
    // The entry is written before the key is selected. The file's bytes are read next, so the load
    // can be shown to change nothing.
    QVERIFY(fx.write(59, type.constData(), value.constData(), "1", mode.constData()));
    QFile f(QString::fromUtf8(fx.defaultPath));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    // The page is never shown here, which is why visibleChecked tests isHidden instead of
    // isVisible.
    auto p = makePage(page);
    QSignalSpy update(p.get(), &DKeyFunctionPage::sigShoudUpdateKeyboard);
    fx.selectKey(59, QStringLiteral("F2"));
    p->loadCurrentKeyFunction();
    // An empty expected string means no visible choice at all, not one choice with an empty name.
    QCOMPARE(visibleChecked(*p), expected.isEmpty() ? QStringList() : QStringList{expected});
    // Loading writes nothing.
    QCOMPARE(update.count(), 0);
    // The whole file is compared byte for byte, which would also catch a rewrite that kept the
    // same values.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
}

void TestExtendedKeyPages::hiddenChoices_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QStringList>("hidden");
    // Lock Win, Unlock Win and the three layer choices are hidden on the config page for every
    // device type in these rows.
    const QStringList neverConfig{"radioButton_LockWin", "radioButton_UnlockWin", "radioButton_DefaultLayer",
                                  "radioButton_FNLayer", "radioButton_FN1Layer"};
    // The wireless choices are hidden as well for device types 4 and 5, and shown for types 1 and
    // 3.
    const QStringList wireless{"radioButton_PowerQuery", "radioButton_USB", "radioButton_24G",
                               "radioButton_Pattern1", "radioButton_Pattern2", "radioButton_Pattern3"};
    // The side page hides the same two light lists on types 1 and 4. The keyboard light page hides
    // nothing, even on type 4.
    QTest::newRow("side light") << "side" << 1
                                << QStringList{"radioButton_OverallLightList", "radioButton_InteractionLightList"};
    QTest::newRow("side light on type 4") << "side" << 4
                                          << QStringList{"radioButton_OverallLightList",
                                                         "radioButton_InteractionLightList"};
    QTest::newRow("keyboard light") << "light" << 4 << QStringList{};
    QTest::newRow("config type 1") << "config" << 1 << neverConfig;
    QTest::newRow("config type 3") << "config" << 3 << neverConfig;
    QTest::newRow("config type 4") << "config" << 4 << neverConfig + wireless;
    QTest::newRow("config type 5") << "config" << 5 << neverConfig + wireless;
}

void TestExtendedKeyPages::hiddenChoices()
{
    QFETCH(QString, page);
    QFETCH(int, deviceType);
    QFETCH(QStringList, hidden);
    CustomKeysFixture fx;
    auto p = makePage(page);
    // Shown, so that isVisible below reports the buttons the page hid.
    p->show();
    // Type 4 first, then the row's type: the wireless choices come back.
    for (int t : {4, deviceType}) {
        // Each type change is applied by the load that follows it. A row whose type is 4 simply
        // loads twice with the same type.
        DDataManager::instance()->setHidDeviceType(t);
        fx.selectKey(4, QStringLiteral("A"));
        p->loadCurrentKeyFunction();
    }
    // With the page shown, a button that is not visible is one the page hid.
    QStringList gotHidden;
    for (QRadioButton *b : p->findChildren<QRadioButton *>())
        if (!b->isVisible())
            gotHidden << b->objectName();
    // Both lists are sorted, because findChildren does not return the buttons in the order the
    // rows list them.
    gotHidden.sort();
    hidden.sort();
    QCOMPARE(gotHidden, hidden);
    // A stored hidden choice shows no visible choice, though its button is checked.
    if (page == "config" && deviceType == 4) {
        // Key 4 gets type 19, mode 11 and value 0,1 (the Bluetooth 2 choice), which device type 4
        // hides.
        QVERIFY(fx.write(4, "19", "0,1", "1", "11"));
        p->loadCurrentKeyFunction();
        QVERIFY(visibleChecked(*p).isEmpty());
        // checkedAny also counts hidden buttons, so it still finds Pattern2 checked.
        QCOMPARE(checkedAny(*p), QStringList{"radioButton_Pattern2"});
    }
}

void TestExtendedKeyPages::closeFlagDoesNotLeak()
{
    // Loading never changes the flag a click set: "Stop back light" loaded,
    // then "Close back light"... the click's own flag decides the mode.
    CustomKeysFixture fx;
    // The concrete type is used to reach functionType, extraFlag and choiceButton.
    DKeyboardLightCustomEventPage p;
    fx.selectKey(58, QStringLiteral("F1"));
    // F1 holds type 26, value 0, count 1 and mode 1, the stored form of Stop back light.
    QVERIFY(fx.write(58, "26", "0", "1", "1"));
    p.loadCurrentKeyFunction();
    // Loading a stored entry sets neither the function type nor the flag: both stay -1.
    QCOMPARE(p.functionType(), -1);
    QCOMPARE(p.extraFlag(), -1);
    // The Close all click sets the flag to 0.
    p.choiceButton("radioButton_CloseAll")->click();
    QCOMPARE(p.extraFlag(), 0);
    fx.selectKey(59, QStringLiteral("F2"));
    // F2 gets the same Stop back light entry that F1 had.
    QVERIFY(fx.write(59, "26", "0", "1", "1"));
    p.loadCurrentKeyFunction();
    // After this load both fields still hold what the Close all click set, not the mode 1 stored
    // on F2.
    QCOMPARE(p.extraFlag(), 0);
    QCOMPARE(p.functionType(), 26);
    QCOMPARE(fx.entry(59).mode, QByteArray("1")); // untouched by the load
}

void TestExtendedKeyPages::keyWithoutEntryAfterOne_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("keyboard light") << "light" << QByteArray("21") << QByteArray("1") << QByteArray("0");
    QTest::newRow("side light") << "side" << QByteArray("34") << QByteArray("1") << QByteArray("0");
    QTest::newRow("key config") << "config" << QByteArray("19") << QByteArray("11") << QByteArray("0,1");
    // Gamepad rows: Xbox 360 is type 46 with value 24, and Classical is type 45 with value 0.
    QTest::newRow("gamepad Xbox 360") << "pad" << QByteArray("46") << QByteArray("1") << QByteArray("24");
    QTest::newRow("gamepad Classical") << "pad" << QByteArray("45") << QByteArray("1") << QByteArray("0");
}

void TestExtendedKeyPages::keyWithoutEntryAfterOne()
{
    QFETCH(QString, page);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArray, value);
    CustomKeysFixture fx;
    auto p = makePage(page);
    // Key 58 gets an entry that matches a choice on the row's page; key 59 never gets an entry.
    QVERIFY(fx.write(58, type.constData(), value.constData(), "1", mode.constData()));
    // Both layouts: an entry on each before, so neither group may keep its button.
    if (page == "pad")
        QVERIFY(fx.write(60, type == "46" ? "45" : "46", "3"));
    fx.selectKey(58, QStringLiteral("F1"));
    p->loadCurrentKeyFunction();
    // Exactly one button is checked after loading F1.
    QCOMPARE(checkedAny(*p).size(), 1);
    if (page == "pad") {
        // Loading F3 checks a button in the other layout's group, and loading F1 again follows, so
        // both groups have held a check before F2.
        fx.selectKey(60, QStringLiteral("F3"));
        p->loadCurrentKeyFunction();
        QCOMPARE(checkedAny(*p).size(), 1);
        fx.selectKey(58, QStringLiteral("F1"));
        p->loadCurrentKeyFunction();
    }
    // F2 has no entry, so every group must drop its checked button and nothing at all is checked.
    fx.selectKey(59, QStringLiteral("F2"));
    p->loadCurrentKeyFunction();
    QCOMPARE(checkedAny(*p), QStringList());
    // Loading did not create an entry for F2 either.
    QCOMPARE(fx.entry(59).exists, false);
}

void TestExtendedKeyPages::refusedWrite_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("type");
    // Each row pairs a page with the type that the failed signal must carry, the type of the
    // choice clicked below.
    QTest::newRow("keyboard light") << "light" << 26;
    QTest::newRow("side light") << "side" << 34;
    QTest::newRow("key config") << "config" << 19;
    QTest::newRow("advanced key") << "senior" << 40;
    QTest::newRow("gamepad") << "pad" << 46;
}

void TestExtendedKeyPages::refusedWrite()
{
    QFETCH(QString, page);
    QFETCH(int, type);
    CustomKeysFixture fx;
    // An advanced-key file holding id 3 gives the advanced-key page something for OK to bind.
    makeSeniorFile(fx, {{3, "DKS3"}});
    fx.selectKey(41, QStringLiteral("Esc"));
    auto p = makePage(page);
    // The page loads while the profile file is still intact.
    p->loadCurrentKeyFunction();
    // The default profile file is spoiled here, and the click below is expected to be refused.
    fx.corruptDefault();
    QSignalSpy update(p.get(), &DKeyFunctionPage::sigShoudUpdateKeyboard);
    QSignalSpy ok(p.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    QSignalSpy failed(p.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveFailed);
    // One choice per page whose type is the row's type: Stop back light (26), Close side light
    // (34), Bluetooth 2 (19), OK (40) and the Xbox 360 button with value 10 (46).
    const char *object = page == "light"    ? "radioButton_StopBackLight"
                         : page == "side"   ? "radioButton_CloseSideLight"
                         : page == "config" ? "radioButton_Pattern2"
                         : page == "senior" ? "pushButton_OK"
                                            : "toolButton_Xbox360_11";
    // QAbstractButton covers the radio, push and tool buttons used here.
    auto *b = p->findChild<QAbstractButton *>(QLatin1String(object));
    QVERIFY(b);
    b->click();
    // A refused write emits only the failed signal, once, with the type and then 1. No update is
    // sent for a key that was not saved.
    QCOMPARE(ok.count(), 0);
    QCOMPARE(update.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), type);
    QCOMPARE(failed.at(0).at(1).toInt(), 1);
}

void TestExtendedKeyPages::refusedWriteThroughTab()
{
    // A refused write keeps the key's old function and the tab says so.
    CustomKeysFixture fx;
    // The tab gets the fixture's profile path and profile 1 before any key is selected.
    DCustomKeysPage tab;
    tab.setXmlProfilePath(fx.defaultPath.constData());
    tab.setCurrentProfileIndex(1);
    // F1 holds Stop back light: type 26, value 0, count 1, mode 1.
    QVERIFY(fx.write(58, "26", "0", "1", "1"));
    QSignalSpy toast(&tab, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
    fx.selectKey(58, QStringLiteral("F1"));
    // After F1 is selected, the tab's current button id is 20, and its page is the keyboard light
    // page cast below.
    QCOMPARE(tab.currentButtonId(), 20);
    auto *page = static_cast<DKeyboardLightCustomEventPage *>(tab.pageForButton(20));
    // The tab loaded the page when the key was selected, so Stop back light shows without a load
    // being called here.
    QCOMPARE(visibleChecked(*page), QStringList{"radioButton_StopBackLight"});
    // The profile vanished under the tab (another copy deleted it): the write is refused.
    QVERIFY(fx.write(58, "26", "0", "1", "1", QByteArray(), "2"));
    // The data manager's current profile becomes 7, and the click below is expected to be refused
    // against it.
    DDataManager::instance()->setCurrentProfileIndex(7);
    page->loadCurrentKeyFunction();
    page->choiceButton("radioButton_CloseAll")->click();
    // The tab turns the page's refused write into the message "Operate failed".
    QVERIFY(!toast.isEmpty());
    QCOMPARE(toast.last().at(0).toString(), QStringLiteral("Operate failed"));
    QCOMPARE(fx.entry(58).mode, QByteArray("1")); // the old function stays
    // The count is kept, so the successful click must add exactly one message.
    const int before = toast.count();
    // Back on a profile that exists the same click succeeds.
    DDataManager::instance()->setCurrentProfileIndex(1);
    page->loadCurrentKeyFunction();
    page->choiceButton("radioButton_CloseAll")->click();
    QCOMPARE(toast.count(), before + 1);
    QCOMPARE(toast.last().at(0).toString(), QStringLiteral("Operate successful"));
    QCOMPARE(fx.entry(58).type, 26);
    // Close all is stored now: type 26 with mode 0.
    QCOMPARE(fx.entry(58).mode, QByteArray("0"));
}

void TestExtendedKeyPages::languageAndTheme()
{
    CustomKeysFixture fx;
    DKeyboardLightCustomEventPage light;
    DSideLightCustomEventPage side;
    DKeyConfigFunctionPage config;
    DSeniorKeysBindingPage senior;
    // Only the light page is shown; the text and sheet checks below do not need the other pages on
    // screen.
    light.show();
    // The form says "Switch loop"; the page's own text stays visible after a language update.
    QCOMPARE(config.choiceButton("radioButton_SwitchLoopWin")->text(), QStringLiteral("Lock/Unlock Win"));
    config.updateLanguage();
    QCOMPARE(config.choiceButton("radioButton_SwitchLoopWin")->text(), QStringLiteral("Lock/Unlock Win"));
    light.updateLanguage();
    side.updateLanguage();
    senior.updateLanguage();
    // No translator is installed, so the titles after updateLanguage are the English source texts.
    QCOMPARE(light.findChild<QLabel *>("label_4")->text(), QStringLiteral("Keyboard Light"));
    QCOMPARE(side.findChild<QLabel *>("label_12")->text(), QStringLiteral("Atmosphere Light"));
    QCOMPARE(senior.findChild<QLabel *>("label_2")->text(), QStringLiteral("Senior Keys"));
    QCOMPARE(senior.findChild<QPushButton *>("pushButton_OK")->text(), QStringLiteral("OK"));
    QCOMPARE(light.choiceButton("radioButton_StopBackLight")->text(), QStringLiteral("Stop back light"));

    DDataManager *dm = DDataManager::instance();
    // Themes 0 and 1 in turn. Each pass loads the colour set first, and every page must restyle
    // from it.
    for (int theme : {0, 1}) {
        dm->loadThemeColors(theme);
        const themeColorSet t = dm->getThemeColorSet();
        light.updateThemeStyle();
        side.updateThemeStyle();
        config.updateThemeStyle();
        senior.updateThemeStyle();
        // The sheets of the light, side and config pages must each contain the checked text colour
        // as rgb(...). The advanced-key page is checked through its combo box instead.
        for (QWidget *w : {static_cast<QWidget *>(&light), static_cast<QWidget *>(&side),
                           static_cast<QWidget *>(&config)})
            QVERIFY(w->styleSheet().contains(QStringLiteral("rgb(%1)").arg(t.TextCheckedColor)));
        QVERIFY(light.findChild<QLabel *>("label_4")->styleSheet().contains(t.TextDefaultColor));
        QCOMPARE(light.findChild<QLabel *>("label_4")->font().pointSize(), 12);
        QVERIFY(senior.findChild<QComboBox *>("comboBox_SeniorKeys")->styleSheet().contains(t.DeviceRightBgColor));
        // The scroll bars get their sheet a moment later, not at once.
        QWidget *w4 = light.findChild<QWidget *>("widget_4");
        // Right after updateThemeStyle the scroll bar sheet is not yet applied.
        QVERIFY(w4->styleSheet() != light.scrollBarSheet());
        // QTRY_COMPARE keeps processing events and comparing until its timeout, which lets the
        // delayed sheet arrive.
        QTRY_COMPARE(w4->styleSheet(), light.scrollBarSheet());
        QVERIFY(light.scrollBarSheet().contains(t.AllScrollBarColorDef));
        // The sheet is cleared, so the "not yet applied" check in the next pass cannot be met by
        // the sheet this pass left behind.
        w4->setStyleSheet(QString());
    }
}

// --- advanced-key binding ------------------------------------------------------------------

void TestExtendedKeyPages::seniorOrderAndBinding()
{
    CustomKeysFixture fx;
    // Records are added out of id order: 5, 2, 9.
    makeSeniorFile(fx, {{5, "MT5"}, {2, "DKS2"}, {9, "TGL9"}});
    DSeniorKeysBindingPage p;
    auto *list = p.findChild<QComboBox *>("comboBox_SeniorKeys");
    QSignalSpy ok(&p, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    fx.selectKey(58, QStringLiteral("F1"));
    p.loadCurrentKeyFunction();
    // loadedIds come out sorted by id whatever the order in the file.
    QCOMPARE(p.loadedIds(), (QList<int>{2, 5, 9}));
    QCOMPARE(list->count(), 3);
    // Item 0 shows DKS2, and each item's data holds its id as text: item 2 holds "9".
    QCOMPARE(list->itemText(0), QStringLiteral("DKS2"));
    QCOMPARE(list->itemData(2).toString(), QStringLiteral("9"));
    // No entry: the lowest id, and OK binds it.
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(p.selectedId(), 2);
    p.findChild<QPushButton *>("pushButton_OK")->click();
    // OK stores type 40, mode 1, count 1, and the selected id as the value.
    QCOMPARE(fx.entry(58).type, 40);
    QCOMPARE(fx.entry(58).mode, QByteArray("1"));
    QCOMPARE(fx.entry(58).count, QByteArray("1"));
    QCOMPARE(fx.entry(58).value, QByteArray("2"));
    QCOMPARE(ok.count(), 1);
    // A pick without OK, then another key: nothing stored.
    QTest::keyClick(list, Qt::Key_Down);
    list->activated(2);
    QCOMPARE(p.selectedId(), 9);
    // Changing key without OK stores nothing. F2 gets no entry, F1 keeps value 2, and no new
    // success signal is sent.
    fx.selectKey(59, QStringLiteral("F2"));
    p.loadCurrentKeyFunction();
    QCOMPARE(fx.entry(59).exists, false);
    QCOMPARE(fx.entry(58).value, QByteArray("2"));
    QCOMPARE(ok.count(), 1);
    // Pick 9 and OK on F2.
    list->setCurrentIndex(2);
    list->activated(2);
    p.findChild<QPushButton *>("pushButton_OK")->click();
    QCOMPARE(fx.entry(59).value, QByteArray("9"));
    // Reloading F2 shows the stored id 9 as its text, TGL9.
    p.loadCurrentKeyFunction();
    QCOMPARE(list->currentText(), QStringLiteral("TGL9"));
    // Advanced key 9 deleted: F2 shows the first one; OK rebinds to it.
    QVERIFY(CVelkanXML_SeniorKey_DeleteInfoItem(m_seniorPath.constData(), 3, 9));
    // After id 9 is deleted, the reload lists ids 2 and 5 and falls back to the first, id 2.
    p.loadCurrentKeyFunction();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(p.selectedId(), 2);
    QCOMPARE(fx.entry(59).value, QByteArray("9")); // nothing written by the load
    p.findChild<QPushButton *>("pushButton_OK")->click();
    // Only OK rewrites the entry: F2 is now bound to id 2.
    QCOMPARE(fx.entry(59).value, QByteArray("2"));
}

void TestExtendedKeyPages::seniorShowsStored_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("shown");
    // selected is the id the page must pick, and shown is the list text. A value that is not a
    // listed id falls back to the lowest id, 2 (DKS2).
    QTest::newRow("bound to 5") << QByteArray("40") << QByteArray("5") << 5 << "MT5";
    // A value is used as an id whatever the entry's type: a macro with value 3 and a gamepad entry
    // with value 7 both pick listed ids.
    QTest::newRow("a macro with value 3") << QByteArray("1") << QByteArray("3") << 3 << "Same";
    QTest::newRow("a gamepad button 7") << QByteArray("46") << QByteArray("7") << 7 << "Same";
    QTest::newRow("an id that is gone") << QByteArray("40") << QByteArray("4") << 2 << "DKS2";
    // "5a", "-5" and "0,1" do not parse as one non-negative number, so they fall back to id 2.
    QTest::newRow("value not a number") << QByteArray("40") << QByteArray("5a") << 2 << "DKS2";
    QTest::newRow("negative value") << QByteArray("40") << QByteArray("-5") << 2 << "DKS2";
    QTest::newRow("connection pair") << QByteArray("19") << QByteArray("0,1") << 2 << "DKS2";
}

void TestExtendedKeyPages::seniorShowsStored()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value);
    QFETCH(int, selected);
    QFETCH(QString, shown);
    CustomKeysFixture fx;
    // Two keys named alike: the list shows the first of the name, the id stays the right one.
    makeSeniorFile(fx, {{5, "MT5"}, {2, "DKS2"}, {3, "Same"}, {7, "Same"}});
    // Key 58 holds the row's type and value; the load must leave both unchanged.
    QVERIFY(fx.write(58, type.constData(), value.constData()));
    DSeniorKeysBindingPage p;
    QSignalSpy update(&p, &DKeyFunctionPage::sigShoudUpdateKeyboard);
    fx.selectKey(58, QStringLiteral("F1"));
    p.loadCurrentKeyFunction();
    auto *list = p.findChild<QComboBox *>("comboBox_SeniorKeys");
    QCOMPARE(p.selectedId(), selected);
    QCOMPARE(list->currentText(), shown);
    // For value 7 the id is 7, but the list sits on id 3's row, since both rows have the text
    // Same.
    if (shown == "Same")
        QCOMPARE(list->currentIndex(), 1); // ids 2, 3, 5, 7: the first "Same" is id 3
    // Loading neither signals an update nor rewrites the value.
    QCOMPARE(update.count(), 0);
    QCOMPARE(fx.entry(58).value, value);
}

void TestExtendedKeyPages::seniorEmptyOrBadFile_data()
{
    // state picks how the advanced-key file is spoiled: 0 has no keys, 1 is deleted, 2 is cut off
    // inside a record, 3 sets no path, and 4 adds a second record with id 2.
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("no keys") << 0 << QList<int>{};
    QTest::newRow("missing file") << 1 << QList<int>{};
    QTest::newRow("corrupt file") << 2 << QList<int>{};
    QTest::newRow("no path") << 3 << QList<int>{};
    // Ids 2 and 5 remain. The later record for id 2 supplies its name, Again, in place of DKS2.
    QTest::newRow("duplicate id, the later record wins") << 4 << QList<int>{2, 5};
}

void TestExtendedKeyPages::seniorEmptyOrBadFile()
{
    QFETCH(int, state);
    QFETCH(QList<int>, ids);
    CustomKeysFixture fx;
    makeSeniorFile(fx, state == 4 ? QList<QPair<int, const char *>>{{5, "MT5"}, {2, "DKS2"}}
                                  : QList<QPair<int, const char *>>{});
    QFile f(QString::fromUtf8(m_seniorPath));
    if (state == 1)
        QVERIFY(f.remove());
    if (state == 2) {
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Writes an unfinished tag in place of the whole file.
        f.write("<velkanStore><seniorKey id=");
        f.close();
    }
    if (state == 3)
        DDataManager::instance()->setXmlSeniorKeyPath("");
    if (state == 4) {
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray text = f.readAll();
        f.close();
        // The duplicate is inserted just before the closing root tag, so it comes after the
        // existing record for id 2.
        text.insert(text.indexOf("</velkanStore>"), "<seniorKey id=\"2\" name=\"Again\" type=\"2\" />\n");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        // Called after the file is edited by hand and before the page loads it.
        CVelkanXML_Init();
    }
    // In every state F1 is bound to id 2 before the page loads.
    QVERIFY(fx.write(58, "40", "2"));
    DSeniorKeysBindingPage p;
    QSignalSpy update(&p, &DKeyFunctionPage::sigShoudUpdateKeyboard);
    QSignalSpy ok(&p, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    QSignalSpy failed(&p, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed);
    fx.selectKey(58, QStringLiteral("F1"));
    p.loadCurrentKeyFunction();
    auto *list = p.findChild<QComboBox *>("comboBox_SeniorKeys");
    QCOMPARE(p.loadedIds(), ids);
    QCOMPARE(list->count(), ids.size());
    p.findChild<QPushButton *>("pushButton_OK")->click();
    if (ids.isEmpty()) {
        // With an empty list OK does nothing: selectedId stays 0 and none of the three signals is
        // sent.
        QCOMPARE(p.selectedId(), 0);
        QCOMPARE(update.count() + ok.count() + failed.count(), 0);
    } else {
        // With ids loaded, OK binds the first one, id 2, which now shows the name Again.
        QCOMPARE(list->itemText(0), QStringLiteral("Again"));
        QCOMPARE(ok.count(), 1);
    }
    // The value is 2 in both branches: rebinding id 2 writes the same value back.
    QCOMPARE(fx.entry(58).value, QByteArray("2"));
}

void TestExtendedKeyPages::seniorRefreshOnListChange()
{
    CustomKeysFixture fx;
    // A single advanced key, id 4.
    makeSeniorFile(fx, {{4, "DKS4"}});
    DCustomKeysPage tab;
    tab.setXmlProfilePath(fx.defaultPath.constData());
    tab.setCurrentProfileIndex(1);
    QVERIFY(fx.write(58, "40", "4"));
    fx.selectKey(58, QStringLiteral("F1"));
    // F1 is bound to id 4, so the tab shows the page for button 40.
    QCOMPARE(tab.currentButtonId(), 40);
    auto *page = static_cast<DSeniorKeysBindingPage *>(tab.pageForButton(40));
    QCOMPARE(page->loadedIds(), QList<int>{4});
    // A new record followed by the data manager's change signal reloads the current page: ids 1
    // and 4, with id 4 still selected rather than the new lowest id.
    addSeniorKey(m_seniorPath, 1, "MT1");
    emit DDataManager::instance()->sigSeniorKeysListItemHaveChanged();
    QCOMPARE(page->loadedIds(), (QList<int>{1, 4}));
    QCOMPARE(page->selectedId(), 4);
    // Another function current: the list is not reloaded.
    fx.selectKey(59, QStringLiteral("F2"));
    QVERIFY(tab.currentButtonId() != 40);
    addSeniorKey(m_seniorPath, 8, "MT8");
    emit DDataManager::instance()->sigSeniorKeysListItemHaveChanged();
    // Id 8 is not loaded, because this page is not current while F2 is selected.
    QCOMPARE(page->loadedIds(), (QList<int>{1, 4}));
}

// --- gamepad view -------------------------------------------------------------------------

void TestExtendedKeyPages::gamePadModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("title");
    // Mode 1 shows the Xbox 360 page and mode 2 the Classical page. Modes 0 and -1 keep the form's
    // start page, index 1, which is Classical, and the form title Xbox360.
    QTest::newRow("Xbox 360") << 1 << "page_Xbox360" << "GamePad Xbox360";
    QTest::newRow("Classical") << 2 << "page_Classical" << "GamePad Classical";
    QTest::newRow("disabled") << 0 << "page_Classical" << "Xbox360";
    QTest::newRow("no gamepad") << -1 << "page_Classical" << "Xbox360";
}

void TestExtendedKeyPages::gamePadModes()
{
    QFETCH(int, mode);
    QFETCH(QString, pageName);
    QFETCH(QString, title);
    CustomKeysFixture fx;
    DGamePadView v;
    auto *stack = v.findChild<QStackedWidget *>("stackedWidget");
    auto *label = v.findChild<QLabel *>("label");
    // The mode is set before the load that applies it.
    DDataManager::instance()->setGamePadMode(mode);
    // F1 holds Xbox 360 value 10 and F2 holds Classical value 17.
    QVERIFY(fx.write(58, "46", "10"));
    QVERIFY(fx.write(59, "45", "17"));
    fx.selectKey(58, QStringLiteral("F1"));
    v.loadCurrentKeyFunction();
    QCOMPARE(stack->currentWidget()->objectName(), pageName);
    QCOMPARE(label->text(), title);
    // A stored entry gets its button checked whichever page is shown.
    QCOMPARE(checkedAny(v), QStringList{"toolButton_Xbox360_11"});
    fx.selectKey(59, QStringLiteral("F2"));
    v.loadCurrentKeyFunction();
    // Classical value 17 checks toolButton_Classical_18.
    QCOMPARE(checkedAny(v), QStringList{"toolButton_Classical_18"});
    // Modes 0 and -1 leave what a former load showed.
    DDataManager::instance()->setGamePadMode(1);
    // Loading in mode 1 switches to the Xbox page. Reloading in the row's mode keeps it there,
    // unless mode 2 switches back to Classical.
    v.loadCurrentKeyFunction();
    DDataManager::instance()->setGamePadMode(mode);
    v.loadCurrentKeyFunction();
    QCOMPARE(stack->currentWidget()->objectName(), mode == 2 ? QStringLiteral("page_Classical")
                                                             : QStringLiteral("page_Xbox360"));
}

void TestExtendedKeyPages::gamePadShowsStored_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");
    // Button names are the value plus one. Xbox values run from 0 to 24 and Classical values from
    // 0 to 32, so 25 and 33 check nothing.
    QTest::newRow("46/0") << QByteArray("46") << QByteArray("0") << "toolButton_Xbox360_1";
    QTest::newRow("46/24") << QByteArray("46") << QByteArray("24") << "toolButton_Xbox360_25";
    QTest::newRow("46/25") << QByteArray("46") << QByteArray("25") << "";
    QTest::newRow("46/-1") << QByteArray("46") << QByteArray("-1") << "";
    QTest::newRow("45/0") << QByteArray("45") << QByteArray("0") << "toolButton_Classical_1";
    QTest::newRow("45/32") << QByteArray("45") << QByteArray("32") << "toolButton_Classical_33";
    QTest::newRow("45/33") << QByteArray("45") << QByteArray("33") << "";
    QTest::newRow("45/text") << QByteArray("45") << QByteArray("x") << "";
    // "07" parses as 7 and checks toolButton_Classical_8.
    QTest::newRow("45/07 leading zero") << QByteArray("45") << QByteArray("07") << "toolButton_Classical_8";
    // Types from other features check no gamepad button.
    QTest::newRow("light 20/3") << QByteArray("20") << QByteArray("3") << "";
    QTest::newRow("advanced key 40/3") << QByteArray("40") << QByteArray("3") << "";
}

void TestExtendedKeyPages::gamePadShowsStored()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    CustomKeysFixture fx;
    // The mode matches the row's layout: 2 for Classical (45), otherwise 1.
    DDataManager::instance()->setGamePadMode(type == "45" ? 2 : 1);
    DGamePadView v;
    QSignalSpy update(&v, &DKeyFunctionPage::sigShoudUpdateKeyboard);
    // Start with a button checked in each layout.
    QVERIFY(fx.write(60, "46", "3"));
    QVERIFY(fx.write(61, "45", "3"));
    fx.selectKey(60, QStringLiteral("F3"));
    // Loading F3 checks the Xbox button with value 3. The Classical group's button with id 5 is
    // then checked directly, so the F1 load below must clear both.
    v.loadCurrentKeyFunction();
    v.classicalGroup()->button(5)->setChecked(true);
    QVERIFY(fx.write(58, type.constData(), value.constData()));
    fx.selectKey(58, QStringLiteral("F1"));
    v.loadCurrentKeyFunction();
    // Only the expected button is checked, or none at all.
    QCOMPARE(checkedAny(v), expected.isEmpty() ? QStringList() : QStringList{expected});
    QCOMPARE(update.count(), 0);
}

void TestExtendedKeyPages::gamePadWrites()
{
    CustomKeysFixture fx;
    // Mode 2 shows the Classical page, where the clicked button lives.
    DDataManager::instance()->setGamePadMode(2);
    DGamePadView v;
    v.show();
    // F1 starts as a keyboard light entry, 20/3.
    QVERIFY(fx.write(58, "20", "3"));
    fx.selectKey(58, QStringLiteral("F1"));
    v.loadCurrentKeyFunction();
    QSignalSpy update(&v, &DKeyFunctionPage::sigShoudUpdateKeyboard);
    QSignalSpy ok(&v, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    QList<QByteArray> order;
    // The two lambdas record the order in which the signals arrive.
    connect(&v, &DKeyFunctionPage::sigShoudUpdateKeyboard, this, [&] { order << "update"; });
    connect(&v, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, this, [&] { order << "ok"; });
    auto *b = v.findChild<QToolButton *>("toolButton_Classical_18");
    // A real mouse click at the button's centre, so the press and release path is exercised
    // instead of click().
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    StoredEntry e = fx.entry(58);
    // Classical_18 writes type 45 and value 17, with count 1, mode 1 and the key's label as the
    // name.
    QCOMPARE(e.type, 45);
    QCOMPARE(e.count, QByteArray("1"));
    QCOMPARE(e.mode, QByteArray("1"));
    QCOMPARE(e.value, QByteArray("17"));
    QCOMPARE(e.name, QByteArray("F1"));
    QCOMPARE(update.count(), 1);
    QCOMPARE(update.at(0).at(0).toInt(), 58);
    // The update signal comes before the success signal.
    QCOMPARE(order, (QList<QByteArray>{"update", "ok"}));
    // The clicked button stays checked after the write.
    QVERIFY(b->isChecked());
    // The checked button again: written again, still checked, still one entry.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    QCOMPARE(ok.count(), 2);
    QVERIFY(b->isChecked());
    // The other layout's group (hidden page) writes its own type.
    v.xbox360Group()->button(23)->click();
    e = fx.entry(58);
    QCOMPARE(e.type, 46);
    QCOMPARE(e.value, QByteArray("23"));
    std::vector<std::string> keys;
    QVERIFY(CVelkanXML_ProFileKeyInfoSelectAll(fx.defaultPath.constData(), "1", &keys));
    // Profile 1 holds exactly one key, 58, after three writes from two layouts.
    QCOMPARE(keys, std::vector<std::string>{"58"});
}

void TestExtendedKeyPages::gamePadHover()
{
    CustomKeysFixture fx;
    DDataManager::instance()->setGamePadMode(1);
    DGamePadView v;
    // The size of the form; the position is only somewhere on screen.
    v.resize(965, 310);
    v.move(300, 400);
    v.show();
    // Waiting for exposure makes the mapToGlobal positions below meaningful.
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    fx.selectKey(58, QStringLiteral("F1"));
    v.loadCurrentKeyFunction();
    // No bubble exists before the first Enter.
    QCOMPARE(v.tipBubble(), nullptr);
    // A Leave with no bubble does nothing.
    QEvent leave0(QEvent::Leave);
    QCoreApplication::sendEvent(v.findChild<QToolButton *>("toolButton_Xbox360_1"), &leave0);
    QCOMPARE(v.tipBubble(), nullptr);

    struct Case
    {
        const char *button;
        QString text;
    };
    // The cases cover both layouts. The Classical buttons are on the hidden page in mode 1, yet
    // they still get a bubble with their text.
    const Case cases[] = {{"toolButton_Xbox360_11", "Button A"},
                          {"toolButton_Xbox360_12", "Button B"},
                          {"toolButton_Xbox360_1", "Left joystick Up"},
                          {"toolButton_Xbox360_25", "Right Bumper"},
                          {"toolButton_Classical_1", "X Axis Left"},
                          {"toolButton_Classical_33", "Arrow Right"}};
    for (const Case &c : cases) {
        auto *b = v.findChild<QToolButton *>(QLatin1String(c.button));
        QVERIFY(b);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(b, &enter);
        // A QPointer becomes null when the bubble is deleted, which the second Enter is expected
        // to cause.
        QPointer<ArrowWidget> bubble = v.tipBubble();
        QVERIFY(bubble);
        QVERIFY(bubble->isVisible());
        // Every bubble is 250 x 70, with arrow direction 1 and an arrow start x of 30.
        QCOMPARE(bubble->size(), QSize(250, 70));
        QCOMPARE(bubble->arrowDirection(), 1);
        QCOMPARE(bubble->arrowStartX(), 30);
        auto *tip = bubble->findChild<DToolTipExplain *>();
        QVERIFY(tip);
        QCOMPARE(tip->text(), c.text);
        // Only buttons on the shown Xbox page are checked for position.
        if (b->isVisible()) {
            // Above the button: arrow tip 1 px left of its centre, 4 px above its top.
            const QPoint top = b->mapToGlobal(QPoint(b->width() / 2, 0));
            // Worked numbers: the bubble sits at top minus (38, 74). For the arrow point to land
            // at top.x - 1 and about top.y - 4, its local point must be (37, about 70), which is
            // the bubble's bottom edge.
            QCOMPARE(bubble->pos(), top - QPoint(38, 74));
            const QPoint tipPt = bubble->mapToGlobal(bubble->arrowPolygon().at(1));
            QCOMPARE(tipPt.x(), top.x() - 1);
            QVERIFY(qAbs(tipPt.y() - (top.y() - 4)) <= 1);
        }
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(b, &leave);
        // Leave hides the bubble but does not delete it: the pointer is still valid.
        QVERIFY(!bubble->isVisible());
        // The next Enter replaces the bubble.
        QEvent again(QEvent::Enter);
        QCoreApplication::sendEvent(b, &again);
        QVERIFY(!bubble); // destroyed
        QVERIFY(v.tipBubble()->isVisible());
        // The new bubble is hidden before the next case starts.
        QCoreApplication::sendEvent(b, &leave);
    }
    // Enter on something that is not a gamepad button is only passed on.
    ArrowWidget *last = v.tipBubble();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(v.findChild<QLabel *>("label"), &enter);
    // The same pointer comes back, so no new bubble was made.
    QCOMPARE(v.tipBubble(), last);
}

void TestExtendedKeyPages::gamePadLanguage()
{
    CustomKeysFixture fx;
    FakeTranslator tr;
    DGamePadView v;
    auto *label = v.findChild<QLabel *>("label");
    // Installed after the view is built; only updateLanguage below picks up the translations.
    QCoreApplication::installTranslator(&tr);
    // Modes 1 and 2 use the QObject-context "GamePad ..." texts. Modes 0 and -1 use the form's own
    // Xbox360, which the fake translator turns into "Form title".
    for (int mode : {1, 2, 0, -1}) {
        DDataManager::instance()->setGamePadMode(mode);
        v.updateLanguage();
        const QString expected = mode == 1   ? QStringLiteral("T:GamePad Xbox360")
                                 : mode == 2 ? QStringLiteral("T:GamePad Classical")
                                             : QStringLiteral("Form title");
        QCOMPARE(label->text(), expected);
    }
    // Removed while tr is still alive, so the tests that follow see no translated text.
    QCoreApplication::removeTranslator(&tr);
    // Theme: the form's sheet gives way to the theme's colours.
    DDataManager *dm = DDataManager::instance();
    dm->loadThemeColors(1);
    const themeColorSet t = dm->getThemeColorSet();
    v.show();
    v.updateThemeStyle();
    // The literal colour triple must no longer appear in the view's sheet after restyling.
    QVERIFY(!v.styleSheet().contains(QStringLiteral("243, 143, 143")));
    // The expected text includes a tab after the opening brace, because the sheet is matched
    // character for character.
    QVERIFY(v.styleSheet().contains(QStringLiteral("QToolButton::checked{\tborder: 2px solid rgb(%1)")
                                        .arg(t.TextCheckedColor)));
    // The line frame's sheet is compared in full: a background set to the border colour.
    QCOMPARE(v.findChild<QFrame *>("frame_LineBg01")->styleSheet(),
             QStringLiteral("QFrame{ background-color: rgb(%1); }").arg(t.DeviceBorderColor));
    QCOMPARE(label->font().pointSize(), 12);
}

void TestExtendedKeyPages::gamePadFormFacts()
{
    // Only the generated form, set up on a bare widget, without any of the view's code.
    QWidget w;
    Ui_DGamePadView ui;
    ui.setupUi(&w);
    QCOMPARE(w.objectName(), QStringLiteral("DGamePadView"));
    QCOMPARE(w.size(), QSize(965, 310));
    // The form starts on index 1, and index 0 is the Xbox page.
    QCOMPARE(ui.stackedWidget->currentIndex(), 1);
    QCOMPARE(ui.stackedWidget->widget(0), ui.page_Xbox360);
    QCOMPARE(ui.label->text(), QStringLiteral("Xbox360"));
    const QList<QToolButton *> buttons = w.findChildren<QToolButton *>();
    // Both pages together hold 58 tool buttons.
    QCOMPARE(buttons.size(), 58);
    // Classical indices (the name's number minus one) that carry no text.
    const QList<int> emptyClassical{0, 1, 10, 11, 17, 18, 27, 28};
    for (QToolButton *b : buttons) {
        const QString name = b->objectName();
        const bool xbox = name.startsWith("toolButton_Xbox360_");
        // id is the name's number minus one: toolButton_Classical_5 gives 4.
        const int id = name.section('_', 2).toInt() - 1;
        QVERIFY(b->isCheckable());
        QVERIFY(!b->isChecked());
        QCOMPARE(b->maximumSize(), QSize(34, 34));
        // Xbox indices 0 to 9 and the listed Classical indices have no text. Every other button
        // shows its index, so toolButton_Xbox360_11 shows "10".
        const bool empty = xbox ? id <= 9 : emptyClassical.contains(id);
        QCOMPARE(b->text(), empty ? QString() : QString::number(id));
        // Xbox indices 3 to 9 use 28-pixel icons; every other button uses 26.
        const int icon = xbox && id >= 3 && id <= 9 ? 28 : 26;
        QCOMPARE(b->iconSize(), QSize(icon, icon));
        QCOMPARE(b->parentWidget(), xbox ? ui.page_Xbox360 : ui.page_Classical);
        // The icon exists as a 40 x 40 picture with alpha.
        const QString file = QStringLiteral(":/images/GamePad/%1.png").arg(name.mid(11));
        const QImage img(file);
        QVERIFY2(!img.isNull(), qPrintable(file));
        QCOMPARE(img.size(), QSize(40, 40));
        QVERIFY(img.hasAlphaChannel());
        QVERIFY(!b->icon().isNull());
    }
    // The lower Xbox grid uses rows 0 and 2; row 1 stays empty.
    int row, col, rs, cs;
    // Xbox360_21 sits at column 0, row 2 of the lower Xbox grid.
    ui.gridLayout_3->getItemPosition(ui.gridLayout_3->indexOf(ui.toolButton_Xbox360_21), &row, &col, &rs, &cs);
    QCOMPARE(QPoint(col, row), QPoint(0, 2));
    for (int c = 0; c < ui.gridLayout_3->columnCount(); ++c)
        QVERIFY(!ui.gridLayout_3->itemAtPosition(1, c));
    // Classical_28 sits at column 0, row 1 of its grid.
    ui.gridLayout_4->getItemPosition(ui.gridLayout_4->indexOf(ui.toolButton_Classical_28), &row, &col, &rs, &cs);
    QCOMPARE(QPoint(col, row), QPoint(0, 1));
    // Shown much larger than the form, yet the buttons still stop at their 34 x 34 maximum and the
    // line frame stays 1 px high.
    w.resize(1600, 400);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(ui.toolButton_Classical_5->size(), QSize(34, 34));
    QCOMPARE(ui.frame_LineBg02->height(), 1);
    // With no translator installed, retranslateUi sets the label back to its source text, Xbox360.
    ui.label->setText("x");
    ui.retranslateUi(&w);
    QCOMPARE(ui.label->text(), QStringLiteral("Xbox360"));
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because this
// class is declared with Q_OBJECT inside the .cpp file.
QTEST_MAIN(TestExtendedKeyPages)
#include "tst_extendedkeypages.moc"
