// The key-function pages against the real store: what each choice writes, what
// a stored entry shows, and that a refused write is reported, not celebrated.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include "CustomKeysFixture.h"
#include "DVirtualKeyboardTool.h"
#include "customKeys/DCaptureBubblePage.h"
#include "customKeys/DChangProfilePage.h"
#include "customKeys/DChoicePage.h"
#include "customKeys/DKeyDisablePage.h"
#include "customKeys/DKeyWithAppPage.h"
#include "customKeys/DKeyWithTextPage.h"
#include "customKeys/DMacroCmdPage.h"
#include "customKeys/DResetDefaultPage.h"

namespace {

// Looks up a descendant of w by object name and type; a miss logs a warning naming the object and
// returns null. Most callers dereference the result straight away, so a renamed widget fails the
// test at that line, while choiceWrites checks the pointer first.
template <class T>
T *child(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QLatin1String(name));
    if (!c)
        qWarning("no child %s", name);
    return c;
}

// Maps a stored type number to the choice page that writes it: 9 gives the hot-key page, 3 the
// multimedia page, and any other number (the rows use 4) the mouse-key page. The common
// DChoicePage return lets one test body load and inspect any of the three.
std::unique_ptr<DChoicePage> makeChoicePage(int which)
{
    switch (which) {
    case 9: return std::make_unique<DHotKeyPage>();
    case 3: return std::make_unique<DMultimediaPage>();
    default: return std::make_unique<DMouseKeyPage>();
    }
}

// Keeps only the radio buttons that are both checked and not hidden. A button checked but hidden
// is left out, which is how choiceShowsStored can expect "nothing visible" for mouse value 7 while
// that button is in fact checked.
QList<QRadioButton *> visibleChecked(QWidget &page)
{
    QList<QRadioButton *> out;
    for (QRadioButton *b : page.findChildren<QRadioButton *>())
        if (b->isChecked() && !b->isHidden())
            out << b;
    return out;
}

} // namespace

// Every test slot builds its own CustomKeysFixture and seeds, reads, selects and corrupts the
// store only through it. Each _data slot feeds the test slot of the same name once per row.
class TestCustomKeysPages : public QObject
{
    Q_OBJECT

private slots:
    void choiceWrites_data();
    void choiceWrites();
    void choiceShowsStored_data();
    void choiceShowsStored();
    void remapPage();
    void remapShowsStored_data();
    void remapShowsStored();
    void combinationSequences_data();
    void combinationSequences();
    void combinationShowsStored_data();
    void combinationShowsStored();
    void macroPage();
    void resetPage_data();
    void resetPage();
    void textPage();
    void textLimits_data();
    void textLimits();
    void appPage();
    void profilePage();
    void disablePage();
    void refusedWrite_data();
    void refusedWrite();
};

// Each row names a page type, the radio button to click and the number that button must store. The
// numbers are not contiguous (the shortcut rows use 0, 2 and 11), so each button's value is
// checked on its own and not inferred from its position.
void TestCustomKeysPages::choiceWrites_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("value");
    QTest::newRow("shortcut close") << 9 << "radioButton_CloseWindow" << 0;
    QTest::newRow("shortcut desktop") << 9 << "radioButton_ShowDesktop" << 2;
    QTest::newRow("shortcut save") << 9 << "radioButton_Save" << 11;
    QTest::newRow("media vol+") << 3 << "radioButton_volAdd" << 0;
    QTest::newRow("media stop") << 3 << "radioButton_videoStop" << 6;
    QTest::newRow("media player") << 3 << "radioButton_Player" << 8;
    QTest::newRow("media search") << 3 << "radioButton_wwwSearch" << 15;
    QTest::newRow("mouse left") << 4 << "radioButton_mouseLeft" << 0;
    QTest::newRow("mouse down") << 4 << "radioButton_mouseScrollDown" << 4;
    QTest::newRow("mouse back") << 4 << "radioButton_Backward" << 6;
}

void TestCustomKeysPages::choiceWrites()
{
    QFETCH(int, type);
    QFETCH(QString, object);
    QFETCH(int, value);
    CustomKeysFixture fx;
    fx.selectKey(4, QStringLiteral("A"));
    // The seeded entry has type 1 and extra fields that differ from a choice's, so the later
    // checks that count and mode read "1" prove the click replaced the whole entry.
    QVERIFY(fx.write(4, "1", "3", "5", "2")); // a macro before: replaced whatever it was
    auto page = makeChoicePage(type);
    page->loadCurrentKeyFunction();
    // The spies are made after loading, so only signals raised by the click are counted.
    QSignalSpy update(page.get(), &DKeyFunctionPage::sigShoudUpdateKeyboard);
    QSignalSpy ok(page.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    auto *b = child<QRadioButton>(*page, object.toLatin1().constData());
    QVERIFY(b && !b->isChecked());
    b->click();
    // The stored entry must carry the page's type, the button's number as decimal text, count and
    // mode of "1", and the key name passed to selectKey.
    const StoredEntry e = fx.entry(4);
    QVERIFY(e.exists);
    QCOMPARE(e.type, type);
    QCOMPARE(e.value, QByteArray::number(value));
    QCOMPARE(e.count, QByteArray("1"));
    QCOMPARE(e.mode, QByteArray("1"));
    QCOMPARE(e.name, QByteArray("A"));
    QCOMPARE(update.count(), 1);
    // The update signal carries the key code just written, 4 here; the tab test shows this same
    // signal marking that key's cap.
    QCOMPARE(update.at(0).at(0).toInt(), 4);
    QCOMPARE(ok.count(), 1);
    // The same choice again writes again.
    b->click();
    // The second click leaves an already-checked radio button checked, so no toggled signal fires;
    // the success count reaching 2 shows the page stores on every click, not only on a change of
    // state.
    QCOMPARE(ok.count(), 2);
    QCOMPARE(fx.entry(4).value, QByteArray::number(value));
}

// An empty expected name means no visible button may be checked. Rows cover a value with no button
// (shortcut 1, media 7), a value past the last button (shortcut 12), an entry of another type, and
// values that are not plain digits: "2x" and " 5" both show nothing, so the parse rejects a
// leading blank rather than reading 5.
void TestCustomKeysPages::choiceShowsStored_data()
{
    QTest::addColumn<int>("pageType");
    QTest::addColumn<QByteArray>("storedType");
    QTest::addColumn<QByteArray>("storedValue");
    QTest::addColumn<QString>("expected"); // object checked, empty: none visible
    QTest::newRow("shortcut 5") << 9 << QByteArray("9") << QByteArray("5") << "radioButton_Copy";
    QTest::newRow("shortcut 1 has no choice") << 9 << QByteArray("9") << QByteArray("1") << "";
    QTest::newRow("shortcut 12 out of range") << 9 << QByteArray("9") << QByteArray("12") << "";
    QTest::newRow("media 7 has no choice") << 3 << QByteArray("3") << QByteArray("7") << "";
    QTest::newRow("media 13") << 3 << QByteArray("3") << QByteArray("13") << "radioButton_ScreenBrightnessAdd";
    QTest::newRow("mouse 7 hidden") << 4 << QByteArray("4") << QByteArray("7") << "";
    QTest::newRow("mouse 2") << 4 << QByteArray("4") << QByteArray("2") << "radioButton_mouseRight";
    QTest::newRow("other type") << 4 << QByteArray("3") << QByteArray("2") << "";
    QTest::newRow("not a number") << 4 << QByteArray("4") << QByteArray("2x") << "";
    QTest::newRow("blank value") << 9 << QByteArray("9") << QByteArray(" 5") << "";
}

void TestCustomKeysPages::choiceShowsStored()
{
    QFETCH(int, pageType);
    QFETCH(QByteArray, storedType);
    QFETCH(QByteArray, storedValue);
    QFETCH(QString, expected);
    CustomKeysFixture fx;
    // The page is built once and kept across both loads.
    auto page = makeChoicePage(pageType);
    // A choice shown for another key first: loading must clear it.
    fx.selectKey(5, QStringLiteral("B"));
    QVERIFY(fx.write(5, QByteArray::number(pageType).constData(), pageType == 9 ? "2" : "0"));
    page->loadCurrentKeyFunction();
    // Key 5 holds a value of the page's own type ("2" selects radioButton_ShowDesktop on the
    // shortcut page, "0" the first button on the others), so exactly one button is visibly checked
    // before key 4 loads; without this, an empty expectation would pass even if loading never
    // cleared anything.
    QCOMPARE(visibleChecked(*page).size(), 1);
    QVERIFY(fx.write(4, storedType.constData(), storedValue.constData()));
    fx.selectKey(4, QStringLiteral("A"));
    // Made just before the second load, so any save signal here could only come from loading.
    QSignalSpy ok(page.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    page->loadCurrentKeyFunction();
    const QList<QRadioButton *> checked = visibleChecked(*page);
    if (expected.isEmpty()) {
        QCOMPARE(checked.size(), 0);
    } else {
        QCOMPARE(checked.size(), 1);
        QCOMPARE(checked.first()->objectName(), expected);
    }
    QCOMPARE(ok.count(), 0);
    QCOMPARE(fx.entry(4).value, storedValue); // loading writes nothing
    // Mouse value 7 selects a button that exists but is hidden: it ends checked yet stays out of
    // visibleChecked, which is why that row expects an empty name.
    if (pageType == 4 && storedValue == "7")
        QVERIFY(page->choiceButton(7)->isChecked() && page->choiceButton(7)->isHidden());
}

// Key 41 starts with no entry; setTargetKeyDec stores a remap of type 0 whose value is the target
// code, and the entry field shows that code's name from the layout (5 shows "B").
void TestCustomKeysPages::remapPage()
{
    CustomKeysFixture fx;
    fx.selectKey(41, QStringLiteral("Esc"));
    DChangeKeyPage page;
    page.loadCurrentKeyFunction();
    QSignalSpy update(&page, &DKeyFunctionPage::sigShoudUpdateKeyboard);
    QSignalSpy ok(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    page.setTargetKeyDec(5); // B
    StoredEntry e = fx.entry(41);
    QCOMPARE(e.type, 0);
    QCOMPARE(e.value, QByteArray("5"));
    QCOMPARE(e.name, QByteArray("Esc"));
    // The shown name comes from the layout, not from the stored number.
    QCOMPARE(page.entryField()->text(), QStringLiteral("B"));
    // The same key again stores again (the pending target is spent by each store).
    page.setTargetKeyDec(5);
    QCOMPARE(update.count(), 2);
    QCOMPARE(ok.count(), 2);
    // A code the layout lacks stores nothing.
    page.setTargetKeyDec(4242);
    QCOMPARE(update.count(), 2);
    QCOMPARE(fx.entry(41).value, QByteArray("5"));
    // A virtual-keyboard click picks like a captured key.
    emit page.virtualKeyboard()->sigSoftKeyboardClicked_VirtualKB(6);
    QCOMPARE(fx.entry(41).value, QByteArray("6"));
    QCOMPARE(page.entryField()->text(), QStringLiteral("C"));
}

// A stored remap shows its target's layout name (40 shows "Enter"); a code missing from the
// layout, a non-numeric value or an entry of another type (a type 2 combination) shows an empty
// field.
void TestCustomKeysPages::remapShowsStored_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("remap to B") << QByteArray("0") << QByteArray("5") << "B";
    QTest::newRow("remap to Enter") << QByteArray("0") << QByteArray("40") << "Enter";
    QTest::newRow("target not in layout") << QByteArray("0") << QByteArray("4242") << "";
    QTest::newRow("not a number") << QByteArray("0") << QByteArray("B") << "";
    QTest::newRow("combination") << QByteArray("2") << QByteArray("1,5") << "";
}

void TestCustomKeysPages::remapShowsStored()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value);
    QFETCH(QString, shown);
    CustomKeysFixture fx;
    QVERIFY(fx.write(41, type.constData(), value.constData()));
    fx.selectKey(41, QStringLiteral("Esc"));
    DChangeKeyPage page;
    // Text is placed in the field before loading, so the empty rows prove loading clears the field
    // instead of leaving old text.
    page.entryField()->setText(QStringLiteral("left over"));
    page.loadCurrentKeyFunction();
    QCOMPARE(page.entryField()->text(), shown);
    // Loading never rewrites the entry, even when its value cannot be shown.
    QCOMPARE(fx.entry(41).value, value);
}

// Stored values are "mask,key". With L_CTRL adding 1 and R_SHIFT adding 32, {224, 229, 4} stores
// "33,4". Pressing L_CTRL twice still gives 1, a third modifier (226) is dropped so the mask stays
// 3, a key with no modifier before it stores nothing, and once a combination is stored the next
// modifier starts afresh: {224, 4, 226, 5} stores "4,5" and shows "L_ALT+B".
void TestCustomKeysPages::combinationSequences_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QByteArray>("stored"); // empty: nothing stored
    QTest::addColumn<QString>("shown");
    QTest::newRow("L_CTRL+A") << QList<int>{224, 4} << QByteArray("1,4") << "L_CTRL+A";
    QTest::newRow("L_CTRL+R_SHIFT+A") << QList<int>{224, 229, 4} << QByteArray("33,4") << "L_CTRL+R_SHIFT+A";
    QTest::newRow("ctrl twice") << QList<int>{224, 224, 4} << QByteArray("1,4") << "L_CTRL+A";
    QTest::newRow("third modifier refused") << QList<int>{224, 225, 226, 4} << QByteArray("3,4") << "L_CTRL+L_SHIFT+A";
    QTest::newRow("key alone") << QList<int>{4} << QByteArray() << "";
    QTest::newRow("key before modifier") << QList<int>{4, 224} << QByteArray() << "L_CTRL";
    QTest::newRow("key not in layout") << QList<int>{224, 4242} << QByteArray() << "L_CTRL";
    QTest::newRow("two in a row") << QList<int>{224, 4, 226, 5} << QByteArray("4,5") << "L_ALT+B";
}

void TestCustomKeysPages::combinationSequences()
{
    QFETCH(QList<int>, keys);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    CustomKeysFixture fx;
    fx.selectKey(41, QStringLiteral("Esc"));
    DKeyCombinationPage page;
    page.loadCurrentKeyFunction();
    QSignalSpy update(&page, &DKeyFunctionPage::sigShoudUpdateKeyboard);
    for (int k : keys)
        page.inputKeyDec(k);
    // An empty expectation means no entry at all and no keyboard update.
    if (stored.isEmpty()) {
        QVERIFY(!fx.entry(41).exists);
        QCOMPARE(update.count(), 0);
    } else {
        QCOMPARE(fx.entry(41).type, 2);
        QCOMPARE(fx.entry(41).value, stored);
    }
    // The field shows what was taken even when nothing was stored, such as a lone "L_CTRL" after a
    // discarded key.
    QCOMPARE(page.entryField()->text(), shown);
}

// Modifiers are shown in a fixed bit order, not in the order they were pressed: 34 is 2 + 32 and
// shows L_SHIFT before R_SHIFT, and 255 shows all eight. A value that is not exactly two numbers
// with the mask at most 255 shows an empty field.
void TestCustomKeysPages::combinationShowsStored_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("bit order") << QByteArray("34,4") << "L_SHIFT+R_SHIFT+A";
    QTest::newRow("all bits") << QByteArray("255,5") << "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+B";
    QTest::newRow("no comma") << QByteArray("4") << "";
    QTest::newRow("mask above 255") << QByteArray("256,4") << "";
    QTest::newRow("not numbers") << QByteArray("a,b") << "";
    QTest::newRow("three parts") << QByteArray("1,4,5") << "";
}

void TestCustomKeysPages::combinationShowsStored()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, shown);
    CustomKeysFixture fx;
    QVERIFY(fx.write(41, "2", value.constData()));
    fx.selectKey(41, QStringLiteral("Esc"));
    DKeyCombinationPage page;
    page.loadCurrentKeyFunction();
    QCOMPARE(page.entryField()->text(), shown);
    // A new entry starts from nothing: one key alone stores nothing.
    page.inputKeyDec(4);
    // The entry is unchanged even when a full combination was shown, so the loaded text is not
    // taken as the start of new input.
    QCOMPARE(fx.entry(41).value, value);
}

// Two macros, "1" and "3", are seeded. Loading lists both, picks the first, selects play once with
// the count field disabled, and neither stores an entry nor copies any events.
void TestCustomKeysPages::macroPage()
{
    CustomKeysFixture fx;
    fx.addMacro("1", "First", 4);
    fx.addMacro("3", "Third", 6);
    fx.selectKey(41, QStringLiteral("Esc"));
    DMacroCmdPage page;
    page.loadCurrentKeyFunction();
    auto *list = child<QComboBox>(page, "comboBox_Macro");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentText(), QStringLiteral("First"));
    QVERIFY(child<QRadioButton>(page, "radioButton_playOne")->isChecked());
    QVERIFY(!child<QLineEdit>(page, "lineEdit_playMany")->isEnabled());
    QVERIFY(!fx.entry(41).exists); // loading stores nothing
    QCOMPARE(fx.macroCopyEvents(1), 0);

    // A play mode before any macro was chosen stores macro 1 and copies it.
    child<QRadioButton>(page, "radioButton_playKeyPressRelStop")->click();
    StoredEntry e = fx.entry(41);
    QCOMPARE(e.type, 1);
    QCOMPARE(e.value, QByteArray("1"));
    QCOMPARE(e.mode, QByteArray("3"));
    QCOMPARE(e.count, QByteArray("1"));
    // The copy count rising from 0 to 2 shows the copy is made by the store and not by loading.
    QCOMPARE(fx.macroCopyEvents(1), 2);

    // Multiple times with a count; the count box stores on every keystroke.
    child<QRadioButton>(page, "radioButton_playMany")->click();
    QTest::keyClicks(child<QLineEdit>(page, "lineEdit_playMany"), "2");
    e = fx.entry(41);
    QCOMPARE(e.mode, QByteArray("2"));
    // The count field already held "1", so typing "2" makes "12"; the stored count follows the
    // field's whole text, and mode becomes "2".
    QCOMPARE(e.count, QByteArray("12"));

    // Picking macro 3 stores it and copies it.
    list->setCurrentIndex(1);
    // setCurrentIndex does not raise activated, which only a user pick emits, so the test emits it
    // by hand to reach the page's store.
    emit list->activated(1);
    QCOMPARE(fx.entry(41).value, QByteArray("3"));
    QCOMPARE(fx.macroCopyEvents(3), 2);

    // Reloading shows what is stored.
    page.loadCurrentKeyFunction();
    QVERIFY(child<QRadioButton>(page, "radioButton_playMany")->isChecked());
    QCOMPARE(child<QLineEdit>(page, "lineEdit_playMany")->text(), QStringLiteral("12"));
    QCOMPARE(list->currentText(), QStringLiteral("Third"));

    // A stored macro that is gone, or a value that is no number: the first entry.
    for (const char *v : {"7", "x"}) {
        QVERIFY(fx.write(41, "1", v, "1", "9"));
        page.loadCurrentKeyFunction();
        QCOMPARE(list->currentText(), QStringLiteral("First"));
        QVERIFY(child<QRadioButton>(page, "radioButton_playOne")->isChecked());
        // The fallback happens only in the view: play once and the first macro are shown, but the
        // stored value stays "7" or "x".
        QCOMPARE(fx.entry(41).value, QByteArray(v));
    }
}

// Shared means key 42 also plays macro 2, so removing key 41's entry must leave the macro's copy
// in the profile.
void TestCustomKeysPages::resetPage_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<bool>("copyKept");
    QTest::newRow("sole user: copy goes") << false << false;
    QTest::newRow("shared: copy stays") << true << true;
}

void TestCustomKeysPages::resetPage()
{
    QFETCH(bool, shared);
    QFETCH(bool, copyKept);
    CustomKeysFixture fx;
    fx.addMacro("2", "M2", 4);
    std::list<macroEventInfo> events;
    CVelkanXML_SelectAllKeyOrMouseEvent(fx.macroPath.constData(), "2", &events);
    // Reads macro 2's events from the macro file and binds them into the default profile as macro
    // 2, so the reset has a copy to remove or keep.
    QVERIFY(CVelkanXML_AddProFileBindMacroItem(fx.defaultPath.constData(), "1", events, "2", "Macro2"));
    QVERIFY(fx.write(41, "1", "2"));
    if (shared)
        QVERIFY(fx.write(42, "1", "2"));
    QVERIFY(fx.write(43, "0", "2")); // a remap with the same value is no macro user
    DResetDefaultPage page;
    QSignalSpy failed(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed);
    QSignalSpy ok(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    // Without a key: refused with (10, 0), nothing touched.
    page.clearCurrentKey();
    QCOMPARE(child<QLabel>(page, "label_KeyChar")->text(), QStringLiteral("NULL"));
    child<QPushButton>(page, "pushButton_OK")->click();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), 10);
    // The refusal pairs type 10 with error 0, the same pair the tab turns into "Please select one
    // Key first".
    QCOMPARE(failed.at(0).at(1).toInt(), 0);
    fx.selectKey(41, QStringLiteral("Esc"));
    page.loadCurrentKeyFunction();
    QCOMPARE(child<QLabel>(page, "label_KeyChar")->text(), QStringLiteral("Esc"));
    child<QPushButton>(page, "pushButton_OK")->click();
    QCOMPARE(ok.count(), 1);
    QVERIFY(!fx.entry(41).exists);
    QCOMPARE(fx.macroCopyEvents(2) > 0, copyKept);
    // Key 41's entry is gone, the copy survives only when key 42 still uses it, and key 43's
    // remap, whose value is also "2", is left alone.
    QVERIFY(fx.entry(43).exists);
    // A key without an entry still ends with success.
    child<QPushButton>(page, "pushButton_OK")->click();
    QCOMPARE(ok.count(), 2);
}

// OK with an empty box fails with type 6 and error 0 and stores nothing.
void TestCustomKeysPages::textPage()
{
    CustomKeysFixture fx;
    fx.selectKey(41, QStringLiteral("Esc"));
    DKeyWithTextPage page;
    page.loadCurrentKeyFunction();
    QSignalSpy failed(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed);
    QSignalSpy cancel(&page, &DKeyFunctionPage::sigClickedCancel);
    child<QPushButton>(page, "pushButton_OK")->click();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), 6);
    QCOMPARE(failed.at(0).at(1).toInt(), 0);
    QVERIFY(!fx.entry(41).exists);

    auto *edit = child<QTextEdit>(page, "textEdit_keyText");
    edit->setPlainText(QStringLiteral("  "));
    child<QPushButton>(page, "pushButton_OK")->click();
    // Whitespace is stored as it is, not trimmed into an empty text.
    QCOMPARE(fx.entry(41).value, QByteArray("  ")); // blanks are a text

    // Markup is text: stored, shown and stored again unchanged.
    const QString markup = QStringLiteral("<b>bold</b>\nline two \u00e9");
    edit->setPlainText(markup);
    child<QPushButton>(page, "pushButton_OK")->click();
    page.loadCurrentKeyFunction();
    QCOMPARE(edit->toPlainText(), markup);
    child<QPushButton>(page, "pushButton_OK")->click();
    // After a reload and a second OK the stored bytes still equal the UTF-8 of the original, so
    // neither the store nor the load treats the markup as rich text.
    QCOMPARE(fx.entry(41).value, markup.toUtf8());
    QCOMPARE(fx.entry(41).type, 6);

    // Cancel writes nothing; loading again shows the stored text.
    edit->setPlainText(QStringLiteral("edited"));
    child<QPushButton>(page, "pushButton_Cancel")->click();
    QCOMPARE(cancel.count(), 1);
    // Cancel emits sigClickedCancel and writes nothing, so the stored text is still the markup.
    QCOMPARE(fx.entry(41).value, markup.toUtf8());
    page.loadCurrentKeyFunction();
    QCOMPARE(edit->toPlainText(), markup);
}

// By the row names the box keeps at most 5000 characters and 5119 UTF-8 bytes. 1706 three-byte
// euro signs make 5118 bytes, and a 1707th would make 5121. 1279 four-byte emoji make 5116 bytes
// in 2558 UTF-16 units; a 1280th would make 5120, and the cut falls between pairs, never inside
// one.
void TestCustomKeysPages::textLimits_data()
{
    QTest::addColumn<int>("before");   // characters already there
    QTest::addColumn<QString>("unit"); // what is pasted, repeated
    QTest::addColumn<int>("pasted");
    QTest::addColumn<int>("keptChars");
    QTest::newRow("5001st ascii character") << 5000 << "a" << 1 << 5000;
    QTest::newRow("200 into 4900") << 4900 << "b" << 200 << 5000;
    QTest::newRow("three-byte characters stop at 5119 bytes") << 0 << "\u20ac" << 2000 << 1706;
    QTest::newRow("surrogate pairs are not split") << 0 << "\U0001F600" << 1500 << 2558;
}

void TestCustomKeysPages::textLimits()
{
    QFETCH(int, before);
    QFETCH(QString, unit);
    QFETCH(int, pasted);
    QFETCH(int, keptChars);
    CustomKeysFixture fx;
    fx.selectKey(41, QStringLiteral("Esc"));
    DKeyWithTextPage page;
    page.loadCurrentKeyFunction();
    auto *edit = child<QTextEdit>(page, "textEdit_keyText");
    edit->setPlainText(QString(before, QLatin1Char('x')));
    // The cursor goes to the end so the paste appends after the existing characters.
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText(unit.repeated(pasted));
    const QString text = edit->toPlainText();
    QCOMPARE(text.size(), keptChars);
    // Besides the length and the byte cap, the checks require the old text to be untouched, the
    // cursor to sit at the end of what was kept, and no dangling high surrogate at the end.
    QVERIFY(text.toUtf8().size() <= DKeyWithTextPage::kMaxBytes);
    QVERIFY(text.startsWith(QString(before, QLatin1Char('x'))));
    QCOMPARE(edit->textCursor().position(), keptChars);
    QVERIFY(!text.isEmpty() && !text.at(text.size() - 1).isHighSurrogate());
    child<QPushButton>(page, "pushButton_OK")->click();
    // What OK stores is exactly the trimmed text on show.
    QCOMPARE(QString::fromUtf8(fx.entry(41).value), text);
}

void TestCustomKeysPages::appPage()
{
    CustomKeysFixture fx;
    // The program's name holds a non-ASCII letter, so the path must survive the UTF-8 round trip
    // through the store.
    const QString program = fx.dir.path() + QStringLiteral("/pr\u00f6gramm");
    QFile f(program);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QString answer;
    QString startFolder;
    // Replaces the file dialog with a lambda that records the starting folder and returns whatever
    // answer holds; an empty answer acts as a cancelled dialog.
    DKeyWithAppPage::setFileDialog([&](QWidget *, const QString &, const QString &folder) {
        startFolder = folder;
        return answer;
    });
    fx.selectKey(41, QStringLiteral("Esc"));
    DKeyWithAppPage page;
    page.loadCurrentKeyFunction();
    QSignalSpy ok(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    auto *button = child<QPushButton>(page, "pushButton_selectAppPath");
    // Cancelled dialog and a missing file: nothing changes.
    for (const QString &a : {QString(), fx.dir.path() + QStringLiteral("/missing")}) {
        answer = a;
        button->click();
        QCOMPARE(ok.count(), 0);
        QVERIFY(!fx.entry(41).exists);
    }
    // The dialog opens in the desktop folder.
    QCOMPARE(startFolder, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    answer = program;
    button->click();
    QCOMPARE(ok.count(), 1);
    QCOMPARE(fx.entry(41).type, 8);
    QCOMPARE(QString::fromUtf8(fx.entry(41).value), program);
    answer.clear();
    button->click();
    // A cancelled dialog after a successful pick keeps the shown path.
    QCOMPARE(page.shownPath(), program);
    page.loadCurrentKeyFunction();
    QCOMPARE(page.shownPath(), program);
    // A stored program that is gone still shows its path.
    QFile::remove(program);
    page.loadCurrentKeyFunction();
    QCOMPARE(page.shownPath(), program);
    // The lambda captures this test's locals by reference, so it is cleared before they go out of
    // scope.
    DKeyWithAppPage::setFileDialog(nullptr);
}

// The profile list holds two entries and loading selects the first without storing anything.
void TestCustomKeysPages::profilePage()
{
    CustomKeysFixture fx;
    fx.selectKey(41, QStringLiteral("Esc"));
    DChangProfilePage page;
    page.loadCurrentKeyFunction();
    auto *list = child<QComboBox>(page, "comboBox_Profile");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentIndex(), 0);
    QVERIFY(!fx.entry(41).exists);
    list->setCurrentIndex(1);
    QCOMPARE(fx.entry(41).type, 7);
    // Unlike the macro list, this page stores on a plain setCurrentIndex: the second entry stores
    // type 7 with value "2".
    QCOMPARE(fx.entry(41).value, QByteArray("2"));
    page.loadCurrentKeyFunction();
    QCOMPARE(list->currentText(), QStringLiteral("Profile2"));
    // A profile that is gone: the first entry, the stored value untouched.
    QVERIFY(fx.write(41, "7", "9"));
    page.loadCurrentKeyFunction();
    QCOMPARE(list->currentIndex(), 0);
    // A stored profile that no longer exists shows the first entry, and the stored "9" is left
    // alone.
    QCOMPARE(fx.entry(41).value, QByteArray("9"));
}

void TestCustomKeysPages::disablePage()
{
    CustomKeysFixture fx;
    // Key 41 starts as a remap, so the later type 5 can only come from the OK click.
    QVERIFY(fx.write(41, "0", "5", "3", "4"));
    fx.selectKey(41, QStringLiteral("Esc"));
    DKeyDisablePage page;
    page.loadCurrentKeyFunction();
    QCOMPARE(child<QLabel>(page, "label_KeyChar")->text(), QStringLiteral("Esc"));
    QSignalSpy cancel(&page, &DKeyFunctionPage::sigClickedCancel);
    child<QPushButton>(page, "pushButton_Cancel")->click();
    QCOMPARE(cancel.count(), 1);
    // Cancel emits its signal and leaves the remap untouched.
    QCOMPARE(fx.entry(41).type, 0);
    child<QPushButton>(page, "pushButton_OK")->click();
    const StoredEntry e = fx.entry(41);
    QCOMPARE(e.type, 5);
    QCOMPARE(e.value, QByteArray("-1"));
    QCOMPARE(e.count, QByteArray("1"));
    // Disabling stores type 5 with value "-1" and count and mode "1".
    QCOMPARE(e.mode, QByteArray("1"));
}

// One row for each page that writes: the hot-key choice, disable, remap and text.
void TestCustomKeysPages::refusedWrite_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("choice") << 0;
    QTest::newRow("disable") << 1;
    QTest::newRow("remap") << 2;
    QTest::newRow("text") << 3;
}

void TestCustomKeysPages::refusedWrite()
{
    QFETCH(int, which);
    CustomKeysFixture fx;
    fx.selectKey(41, QStringLiteral("Esc"));
    std::unique_ptr<DKeyFunctionPage> page;
    switch (which) {
    case 0: page = std::make_unique<DHotKeyPage>(); break;
    case 1: page = std::make_unique<DKeyDisablePage>(); break;
    case 2: page = std::make_unique<DChangeKeyPage>(); break;
    default: page = std::make_unique<DKeyWithTextPage>(); break;
    }
    page->loadCurrentKeyFunction();
    // The store is corrupted after loading, so the page reaches its write normally and only the
    // write itself fails.
    fx.corruptDefault();
    QSignalSpy update(page.get(), &DKeyFunctionPage::sigShoudUpdateKeyboard);
    QSignalSpy ok(page.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    QSignalSpy failed(page.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveFailed);
    // Each case sets the type that page must report with its failure.
    int type = -1;
    switch (which) {
    case 0: child<QRadioButton>(*page, "radioButton_Copy")->click(); type = 9; break;
    case 1: child<QPushButton>(*page, "pushButton_OK")->click(); type = 5; break;
    // Case 2 built a DChangeKeyPage, so the cast matches the object.
    case 2: static_cast<DChangeKeyPage *>(page.get())->setTargetKeyDec(5); type = 0; break;
    default:
        child<QTextEdit>(*page, "textEdit_keyText")->setPlainText(QStringLiteral("t"));
        child<QPushButton>(*page, "pushButton_OK")->click();
        type = 6;
        break;
    }
    QCOMPARE(ok.count(), 0);
    QCOMPARE(update.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), type);
    // A refused write emits only the failure signal, carrying the page's type and error 1, with no
    // success and no keyboard update.
    QCOMPARE(failed.at(0).at(1).toInt(), 1);
}

// QTEST_MAIN supplies main and the application object these widget tests need.
QTEST_MAIN(TestCustomKeysPages)
#include "tst_customkeyspages.moc"
