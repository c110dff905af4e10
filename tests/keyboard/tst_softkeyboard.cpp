// The soft keyboard, the virtual-keyboard popup and the all-keys picker.
#include "DAllKeysItemKey.h"
#include "DAllKeysShowPage.h"
#include "DDataManager.h"
#include "DSoftKeyboardPage.h"
#include "DVirtualKeyboardTool.h"
#include "SoftKeyboardButCustom.h"
#include "keySelectFrame.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// Every slot builds its own page, tool or picker, but all of them share the one DDataManager
// instance, so maps that one slot fills or clears are what later slots see; pickerWithoutPicture
// empties the key button map and is declared last.
class TestSoftKeyboard : public QObject
{
    Q_OBJECT
private slots:
    // Creates the shared manager before any slot runs, so every page built below works against the
    // same instance.
    void initTestCase() { DDataManager::instance(); }
    void loadFillsDataManagerMaps();
    void buttonTexts_data();
    void buttonTexts();
    void combinationMarking();
    void sameKeyTwice();
    void plainPageMarksNothing();
    void selectKeyByDec();
    void reloadWhileMarked();
    void markedLookSurvivesLeaveAndTheme();
    void refusedLayoutKeepsMaps();
    void virtualKeyboardCodes();
    void pickerAllKeys();
    void pickerKeyboardKeys();
    void pickerWithoutPicture();
};

void TestSoftKeyboard::loadFillsDataManagerMaps()
{
    DDataManager *dm = DDataManager::instance();
    // Both maps are emptied first, so the checks below pass only if loadKeyboardInfo fills them
    // itself.
    dm->setKeyCodeNameMap({});
    dm->setVkToKeyDecMap({});
    DSoftKeyboardPage page;
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    // The name given does not change the result: an empty string elsewhere yields the same keys,
    // one loaded signal and the fixed 1000 x 245 size.
    page.loadKeyboardInfo(QStringLiteral("whatever"));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(page.size(), QSize(1000, 245));
    const QMap<int, QString> names = dm->getKeyCodeNameMap();
    QCOMPARE(names.value(-10), QStringLiteral("Fn"));
    QCOMPARE(names.value(52), QStringLiteral("' \""));
    QCOMPARE(names.value(49), QStringLiteral("\\|"));
    QCOMPARE(names.value(4), QStringLiteral("A"));
    QCOMPARE(names.value(145), QStringLiteral("Chinese"));
    QCOMPARE(names.value(36), QStringLiteral("7&"));
    const QMap<int, int> vk = dm->getVkToKeyDecMap();
    QCOMPARE(vk.value(65), 4);   // A
    QCOMPARE(vk.value(27), 41);  // Esc
    QCOMPARE(vk.value(112), 58); // F1
    // Codes 999 and 998 tell the main Enter and the numeric-pad Enter apart, which is why plain VK
    // 13 has no entry of its own.
    QCOMPARE(vk.value(999), 40); // Enter of the main block
    QCOMPARE(vk.value(998), 88); // Enter of the numeric pad
    QVERIFY(!vk.contains(13));   // the hooks renumber VK 13 before the lookup
    QCOMPARE(vk.value(981), 137); // Yen
    QCOMPARE(vk.value(984), 135); // Ro
    // Fn is negative on both sides: VK -1 leads to key code -10.
    QCOMPARE(vk.value(-1), -10); // Fn
    // the US layout as designed: six rows, the numeric plus and Enter twice as high
    QCOMPARE(page.buttonOf(41)->geometry().top(), 4);
    // Esc at top 4 and Ctrl at top 209 mark the first and the sixth rows.
    QCOMPARE(page.buttonOf(224)->geometry().top(), 209);
    QCOMPARE(page.buttonOf(87)->height(), 73);
    QCOMPARE(page.buttonOf(88)->height(), 73);
    QCOMPARE(page.buttonOf(4)->size(), QSize(30, 33));
    // Equal counts mean each named code has exactly one button, Fn included.
    QCOMPARE(page.buttonMap().size(), names.size()); // Fn is a key of the layout too
}

void TestSoftKeyboard::buttonTexts_data()
{
    QTest::addColumn<int>("dec");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("reported");
    // The shown text doubles the ampersand because a single & in a button text marks a mnemonic;
    // the clicked signal reports the plain name.
    QTest::newRow("7 and ampersand") << 36 << "7&&" << "7&";
    QTest::newRow("right alt") << 230 << "Alt" << "Alt";
    QTest::newRow("korean") << 144 << "Korean/English" << "Korean/English";
    QTest::newRow("K45") << 100 << "K45" << "K45";
    QTest::newRow("quote") << 52 << "' \"" << "' \"";
    QTest::newRow("Fn") << -10 << "Fn" << "Fn";
}

void TestSoftKeyboard::buttonTexts()
{
    QFETCH(int, dec);
    QFETCH(QString, shown);
    QFETCH(QString, reported);
    DSoftKeyboardPage page;
    // An empty name still loads the full layout, as in loadFillsDataManagerMaps.
    page.loadKeyboardInfo(QString());
    SoftKeyboardButCustom *b = page.buttonOf(dec);
    QVERIFY(b);
    QCOMPARE(b->text(), shown);
    // The signal carries the key code first and the reported name second.
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    b->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), dec);
    QCOMPARE(clicked.at(0).at(1).toString(), reported);
}

void TestSoftKeyboard::combinationMarking()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(QString());
    // Marking needs both page type 1 and combination mode; plainPageMarksNothing and the end of
    // selectKeyByDec check each condition missing.
    page.setPageType(1);
    page.setKeyCombinationMode(true);
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    page.buttonOf(224)->click(); // Ctrl
    page.buttonOf(225)->click(); // Shift
    // At most two modifiers are marked: the third still emits a click, but modifierCount stays at
    // 2 and the key is not listed.
    page.buttonOf(226)->click(); // Alt: a third modifier is reported, not marked
    page.buttonOf(4)->click();   // A
    QCOMPARE(clicked.count(), 4);
    QCOMPARE(page.modifierCount(), 2);
    // The marked list keeps click order and leaves out the refused Alt.
    QCOMPARE(page.markedKeys(), (QList<SoftKeyboardButCustom *>{page.buttonOf(224), page.buttonOf(225),
                                                                 page.buttonOf(4)}));
    QVERIFY(page.buttonOf(224)->isMarked());
    QVERIFY(!page.buttonOf(226)->isMarked());
    page.clearSelectedKeys();
    QVERIFY(page.markedKeys().isEmpty());
    QCOMPARE(page.modifierCount(), 0);
    QVERIFY(!page.buttonOf(224)->isMarked());
    // Once cleared, a key goes back to restoring its normal look when the pointer leaves.
    QVERIFY(page.buttonOf(224)->restoreOnLeave());
    // Clearing resets the modifier count, so the Alt that was refused before is now marked.
    page.buttonOf(226)->click(); // counting starts again
    QVERIFY(page.buttonOf(226)->isMarked());
}

void TestSoftKeyboard::sameKeyTwice()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(QString());
    page.setPageType(1);
    page.setKeyCombinationMode(true);
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    // A second click on the same key is listed again instead of unmarking it: two clicks, two
    // entries, and clearing still unmarks the key.
    page.buttonOf(5)->click();
    page.buttonOf(5)->click();
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(page.markedKeys().size(), 2);
    page.clearSelectedKeys();
    QVERIFY(page.markedKeys().isEmpty());
    QVERIFY(!page.buttonOf(5)->isMarked());
}

void TestSoftKeyboard::plainPageMarksNothing()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(QString());
    // Page type 0 reports every click but marks nothing, even with combination mode on.
    page.setPageType(0);
    page.setKeyCombinationMode(true);
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    page.buttonOf(224)->click();
    page.buttonOf(4)->click();
    QCOMPARE(clicked.count(), 2);
    QVERIFY(page.markedKeys().isEmpty());
    QVERIFY(!page.buttonOf(4)->isMarked());
}

void TestSoftKeyboard::selectKeyByDec()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(QString());
    page.setPageType(1);
    page.setKeyCombinationMode(true);
    page.buttonOf(4)->click();
    // setKeyState(1) gives the button the marked look without adding it to the marked list.
    page.buttonOf(6)->setKeyState(1); // shown marked but not in the list (a refused key)
    // selectKeyByDec unmarks a key that looks marked but is not listed; listed keys and unknown
    // codes are left as they are.
    page.selectKeyByDec(6);
    QVERIFY(!page.buttonOf(6)->isMarked());
    page.selectKeyByDec(4); // listed: left alone
    QVERIFY(page.buttonOf(4)->isMarked());
    page.selectKeyByDec(9999); // no such key: nothing
    QCOMPARE(page.markedKeys().size(), 1);
    // With combination mode off, selectKeyByDec leaves even an unlisted marked key alone.
    page.setKeyCombinationMode(false);
    page.buttonOf(7)->setKeyState(1);
    page.selectKeyByDec(7); // only in combination mode
    QVERIFY(page.buttonOf(7)->isMarked());
}

void TestSoftKeyboard::reloadWhileMarked()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(QString());
    page.setPageType(1);
    page.setKeyCombinationMode(true);
    page.buttonOf(224)->click();
    page.buttonOf(4)->click();
    // The guarded pointer turns null once the old button is destroyed, which shows whether the
    // reload really replaced it.
    QPointer<SoftKeyboardButCustom> old = page.buttonOf(4);
    page.loadKeyboardInfo(QString());
    // no marked entry may point at a button the reload deletes
    QVERIFY(page.markedKeys().isEmpty());
    QCOMPARE(page.modifierCount(), 0);
    // Deletion of the old buttons is deferred, so posted DeferredDelete events are flushed before
    // the guarded pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    // No old button stays behind as a child: children and map entries agree.
    QCOMPARE(page.findChildren<SoftKeyboardButCustom *>().size(), page.buttonMap().size());
    page.clearSelectedKeys(); // safe after the reload
    page.buttonOf(4)->click();
    QCOMPARE(page.markedKeys().size(), 1);
}

void TestSoftKeyboard::markedLookSurvivesLeaveAndTheme()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(QString());
    page.setPageType(1);
    page.setKeyCombinationMode(true);
    SoftKeyboardButCustom *b = page.buttonOf(4);
    b->click();
    // Events are sent straight to the button, so no real pointer or shown window is needed.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(b, &leave);
    // The marked look must survive both a pointer leave and a theme refresh.
    QCOMPARE(b->styleSheet(), b->markedLook());
    page.updateThemeStyle();
    QCOMPARE(b->styleSheet(), b->markedLook());
    // The marked text colour comes from the theme's TextCheckedColor.
    const QString marked = DDataManager::instance()->getThemeColorSet().TextCheckedColor;
    QVERIFY(b->styleSheet().contains(QStringLiteral("color:rgb(%1)").arg(marked)));
    // an unmarked key goes back to normal when the pointer leaves
    SoftKeyboardButCustom *c = page.buttonOf(5);
    // Hovering an unmarked key shows the marked look, and leaving returns it to the normal look.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(c, &enter);
    QCOMPARE(c->styleSheet(), c->markedLook());
    QCoreApplication::sendEvent(c, &leave);
    QCOMPARE(c->styleSheet(), c->normalLook());
}

void TestSoftKeyboard::refusedLayoutKeepsMaps()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo(QString());
    const QMap<int, QString> before = DDataManager::instance()->getKeyCodeNameMap();
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    // Truncated JSON is refused.
    QVERIFY(!page.parseKeyboardInfo("{\"EveryKeyInfo_Row01\": [{\"PosX\": 1"));
    // A complete row is refused as well when its qtDec is 1000.
    QVERIFY(!page.parseKeyboardInfo("{\"EveryKeyInfo_Row01\": [{\"PosX\": 1, \"PosY\": 1, \"Width\": 30, "
                                    "\"Height\": 30, \"Dec\": 4, \"qtDec\": 1000, \"Character\": \"A\"}]}"));
    QCOMPARE(loaded.count(), 0);
    // A refused parse neither emits the loaded signal nor touches the name map.
    QCOMPARE(DDataManager::instance()->getKeyCodeNameMap(), before);
    QVERIFY(page.buttonOf(4)); // the keys stay
}

void TestSoftKeyboard::virtualKeyboardCodes()
{
    // The constructor argument acts as the page type: 1 here allows marking, 0 below does not.
    DVirtualKeyboardTool tool(1);
    QSignalSpy codes(&tool, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB);
    tool.softKeyboard()->buttonOf(4)->click();
    tool.softKeyboard()->buttonOf(-10)->click();
    QCOMPARE(codes.count(), 2);
    QCOMPARE(codes.at(0).at(0).toInt(), 4);
    QCOMPARE(codes.at(1).at(0).toInt(), -10);
    tool.setKeyCombinationMode(true);
    tool.softKeyboard()->buttonOf(224)->click();
    tool.softKeyboard()->buttonOf(225)->click();
    // Right Alt is the third modifier: it is reported but not marked, so five codes arrive and two
    // keys are marked.
    tool.softKeyboard()->buttonOf(230)->click(); // refused for marking, still reported
    QCOMPARE(codes.count(), 5);
    QCOMPARE(tool.softKeyboard()->markedKeys().size(), 2);
    tool.clearSelectedKeys();
    QVERIFY(tool.softKeyboard()->markedKeys().isEmpty());
    tool.updateThemeStyle();
    // Both refreshes run only to show that they work on a tool in this state.
    tool.updateLanguage();

    DVirtualKeyboardTool plain(0);
    plain.setKeyCombinationMode(true);
    plain.softKeyboard()->buttonOf(4)->click();
    QVERIFY(plain.softKeyboard()->markedKeys().isEmpty()); // marking needs page type 1
}

void TestSoftKeyboard::pickerAllKeys()
{
    // Type 0 offers every key regardless of any loaded picture, in three groups of 7, 46 and more
    // than 50 buttons.
    DAllKeysShowPage picker(0);
    QCOMPARE(picker.groupButtons(0).size(), 7);
    QCOMPARE(picker.groupButtons(1).size(), 26 + 20);
    QVERIFY(picker.groupButtons(2).size() > 50);
    const QMap<int, QString> names = picker.keyNameMap();
    QCOMPARE(names.value(250), QStringLiteral("FN"));
    QCOMPARE(names.value(52), QStringLiteral("' \""));
    QCOMPARE(names.value(49), QStringLiteral("\\|"));
    QCOMPARE(names.value(225), QStringLiteral("L_Shift"));
    QSignalSpy clicked(&picker, &DAllKeysShowPage::sigKeyListClicked);
    DAllKeysItemKey *a = nullptr;
    for (DAllKeysItemKey *b : picker.groupButtons(1))
        if (b->keyDec() == 4)
            a = b;
    QVERIFY(a);
    // Each key button is at least 30 pixels wide.
    QVERIFY(a->minimumSize().width() >= 30);
    a->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0), (QList<QVariant>{4, QStringLiteral("A")}));
    // Code 250 has the name FN in the map but is never offered as a button in any group.
    for (int g = 0; g < 3; ++g)
        for (DAllKeysItemKey *b : picker.groupButtons(g))
            QVERIFY(b->keyDec() != 250); // FN is named, not offered
}

void TestSoftKeyboard::pickerKeyboardKeys()
{
    // Type 1 offers only the keys of the loaded picture, which loading this layer supplies; this
    // board lacks the numeric pad and F-keys.
    keySelectFrame layer; // a 60% board without a numeric pad or F-keys
    layer.loadKeyboardInfo(QStringLiteral("VK61EMB-RGB"));
    QVERIFY(layer.isLayoutLoaded());
    DAllKeysShowPage picker(1);
    QList<int> normal;
    for (DAllKeysItemKey *b : picker.groupButtons(1))
        normal << b->keyDec();
    QVERIFY(normal.contains(4));
    QVERIFY(normal.contains(30)); // top-row 1
    for (int d = 89; d <= 98; ++d)
        QVERIFY(!normal.contains(d)); // no numeric pad digits
    QList<int> special;
    for (DAllKeysItemKey *b : picker.groupButtons(2))
        special << b->keyDec();
    QVERIFY(special.contains(41));
    QVERIFY(!special.contains(58)); // no F1 on this board
    QCOMPARE(picker.keyNameMap().value(250), QStringLiteral("FN"));
}

void TestSoftKeyboard::pickerWithoutPicture()
{
    // With the key button map emptied, type 1 offers nothing in any group, and the name map holds
    // only FN.
    DDataManager::instance()->setKeyDecButtonMap({});
    DAllKeysShowPage picker(1);
    for (int g = 0; g < 3; ++g)
        QVERIFY(picker.groupButtons(g).isEmpty());
    QCOMPARE(picker.keyNameMap().size(), 1); // only 250 FN, filled just before the loaded signal
    // Type 7 also leaves group 1 empty.
    DAllKeysShowPage other(7);
    QVERIFY(other.groupButtons(1).isEmpty());
}

QTEST_MAIN(TestSoftKeyboard)
#include "tst_softkeyboard.moc"
