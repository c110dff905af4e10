// The macro editor page against the macro store: list load, selection, Add,
// Delete, rename, Clear, event editing (asserted on the store's order),
// recording through the data manager's relays with a stub hook owner and a
// fake clock, export and import, and writes the store refuses.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "CbNotice.h"
#include "macro/DCatchKeyAndMouseItem.h"
#include "macro/DMacroListItem.h"
#include "MacroTestHelpers.h"
#include "macro/DMacroPage.h"

namespace {

// Fake millisecond clock that DMacroPage reads through the tick source installed in initTestCase.
// init resets it to 1000 before every test, and the recording tests move it by hand so that each
// stored delay is the gap between two settings; for example, 5000 then 5150 gives a delay of 150.
quint32 g_now = 1000;

// Layout codes of the test layout: hook code (qtDec) -> Dec, Dec -> name.
const QMap<int, int> kVkToDec{{65, 4}, {66, 5}, {67, 6}, {999, 40}, {998, 88}, {96, 98}, {110, 99},
                              {981, 200}, {984, 201}, {986, 202}, {987, 203}, {988, 204}, {45, 73}, {13, 77}};
// Maps a Dec code to the name the store should hold. renumber compares the stored codeName with
// kNames.value(dec), so for dec -1, which has no entry, it expects an empty name.
const QMap<int, QString> kNames{{4, "A"}, {5, "B"}, {6, "C"}, {40, "Enter"}, {88, "Num Enter"}, {98, "Num 0"},
                                {99, "Num ."}, {200, "Ext1"}, {201, "Ext4"}, {202, "Ext6"}, {203, "Ext7"},
                                {204, "Ext8"}, {73, "Insert"}, {77, "Odd Enter"}};

// Finds a child by object name and calls qFatal when it is missing. A wrong name stops the whole
// run at once, so callers can dereference the result without a null check.
template <class T>
T *child(QWidget *page, const char *name)
{
    // The name is wrapped in QLatin1String, so it must be plain ASCII, as every object name passed
    // here is.
    T *w = page->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

} // namespace

// Each test function, and each data row, gets a new temporary store from init. The stub hook
// owner, the layout maps and the tick source are set up once in initTestCase and shared by all of
// them.
class tst_MacroEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Encoded path of appMacro.xml inside m_dir, kept as bytes because the CVelkanXML functions
    // and setXmlMacroPath take const char*.
    QByteArray m_store;
    // Parented to the test object, so it lives for the whole run. Its startResult and requests are
    // reset in init, but running is not.
    StubHookOwner *m_hooks = nullptr;

    // Creates the page without a parent, so the caller must delete it. The QPointer lets tests
    // that close the page with Escape wait for page.isNull() instead.
    QPointer<DMacroPage> openPage()
    {
        // Each test opens its own page after filling the store, so the first list load sees what
        // createMacro wrote.
        QPointer<DMacroPage> page = new DMacroPage;
        // The store path must be set before the delayed first load runs, or the page would load no
        // store.
        page->setXmlMacroPath(m_store.constData());
        page->show();
        QTest::qWait(300); // the first list load runs 200 ms after construction
        return page;
    }

    // With no events the node is created empty, as for "Third" in listLoadAndSelect. Events are
    // added only when the list is non-empty.
    void createMacro(const char *index, const char *name, const std::list<macroEventInfo> &events = {})
    {
        QVERIFY(CVelkanXML_CreateMacroXmlParentNode(m_store.constData(), index, name));
        if (!events.empty())
            QVERIFY(CVelkanXML_AddKeyOrMouseEventItem(m_store.constData(), events, index));
    }

    // Feeds a key through the data manager as the hooks would. Flag 1 is a press and 0 a release;
    // hookFlag and the scan code matter only to the renumber cases, where 128 is passed as the
    // release flag.
    static void key(int vk, int flag, int hookFlag = 0, int sc = 0)
    {
        DDataManager::instance()->emitRecviveStreamEX_MacroKeyboard(vk, sc, flag, hookFlag);
    }
    // Only the message varies. The page stores that number as the keyCode of mouse rows, so 516
    // shows up as "d:516" in the expected forms.
    static void mouse(int message) { DDataManager::instance()->emitRecviveStreamEX_MacroMouse(0, WPARAM(message), 0); }

    // Starts or stops recording as a real click would. Enter and Leave bracket fake hook press and
    // release messages around the widget click, and recordMarksAndDelays checks that none of these
    // reach the store.
    static void clickRecord(DMacroPage *page)
    {
        // The record control is a frame, not a button, so it is looked up as a plain QWidget.
        QWidget *record = child<QWidget>(page, "frame_Record");
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(record, &enter);
        // The click's own press and release reach the hooks too.
        mouse(513);
        QTest::mouseClick(record, Qt::LeftButton);
        mouse(514);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(record, &leave);
    }

    // Only the latest notice text can be read, so each assertion must come right after the action
    // that produced it.
    static QString toastText(DMacroPage *page) { return page->notice()->text(); }

    // Builds the same "mark d/u:code" form as shortForm, but from the rows on screen. Comparing
    // the two shows that the display matches the store.
    static QString rowsForm(DMacroPage *page)
    {
        QStringList out;
        // eventRows is the on-screen order, which is the order the insert and move tests assert
        // against the store.
        for (DCatchKeyAndMouseItem *r : page->eventRows())
            out << QStringLiteral("%1%2:%3")
                       .arg(r->getMark())
                       .arg(r->getOperateExplain() == "down" ? 'd' : 'u')
                       .arg(r->getKeyCode());
        return out.join(' ');
    }

    // Captures a key into the insert panel's key field as the hooks would.
    static void enterKey(DMacroPage *page, const char *field, int vk)
    {
        QLineEdit *edit = child<QLineEdit>(page, field);
        // The window must be active before the line edit can take focus. Focusing the key field is
        // what asks the hooks to start, as keyFieldFollowsReleases shows.
        page->activateWindow();
        edit->setFocus();
        // Focus arrives through queued events, so the test polls for it instead of checking once.
        QTRY_VERIFY(edit->hasFocus());
        // The field takes its text from the release, so the press alone is not enough; see
        // keyFieldFollowsReleases.
        key(vk, 1);
        key(vk, 0);
    }

    // Three key pairs with marks 0, 1 and 2 and delays 0 to 50 in steps of ten, 150 ms in all.
    // Later totals are derived from these: 227 after modify, 100 after deletePair.
    static std::list<macroEventInfo> threePairs()
    {
        return {keyEvent(0, 0, 4, "A", "down"), keyEvent(0, 10, 4, "A", "up"),  keyEvent(1, 20, 5, "B", "down"),
                keyEvent(1, 30, 5, "B", "up"),  keyEvent(2, 40, 6, "C", "down"), keyEvent(2, 50, 6, "C", "up")};
    }

private slots:
    // Runs once. The maps turn hook codes into Dec codes and names for every test, and the tick
    // source makes the page read g_now instead of a real clock.
    void initTestCase()
    {
        DDataManager::instance()->setVkToKeyDecMap(kVkToDec);
        DDataManager::instance()->setKeyCodeNameMap(kNames);
        m_hooks = new StubHookOwner(this);
        // The lambda reads g_now when called, not when installed, so later changes to g_now take
        // effect.
        DMacroPage::setTickSource([] { return g_now; });
    }

    // Replacing m_dir deletes the previous temporary folder and its store, so no test sees
    // another's macros.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = QFile::encodeName(m_dir->filePath("appMacro.xml"));
        // The store file must exist before createMacro adds nodes to it or a page opens it.
        QVERIFY(CVelkanXML_CreateXMLFile(m_store.constData()));
        m_hooks->startResult = true;
        m_hooks->requests.clear();
        // Restart the fake clock so the recorded delays in each test begin from a known time.
        g_now = 1000;
    }

    // The first listed macro becomes current when the page loads. Its total time is the sum of its
    // delays (0 + 25 = 25 MS), and a macro with no events shows the empty page instead of the
    // event list.
    void listLoadAndSelect()
    {
        createMacro("1", "First", {keyEvent(1, 0, 4, "A", "down"), keyEvent(1, 25, 4, "A", "up")});
        createMacro("3", "Third");
        QPointer<DMacroPage> page = openPage();
        QCOMPARE(page->macroRows().size(), 2);
        QCOMPARE(page->currentIndex(), QString("1"));
        QCOMPARE(page->currentName(), QString("First"));
        QCOMPARE(rowsForm(page), QString("1d:4 1u:4"));
        // Only the press rows are counted, so one A pair gives 1.
        QCOMPARE(page->downCount(), 1);
        QCOMPARE(child<QLabel>(page, "label_TotalTime")->text(), QString("25 MS"));
        auto *stack = child<QStackedWidget>(page, "stackedWidget_2");
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_catchList"));
        // Clicking the second macro row makes index 3 current and marks that row as the current
        // row.
        QTest::mouseClick(page->macroRows().at(1), Qt::LeftButton);
        QCOMPARE(page->currentIndex(), QString("3"));
        QCOMPARE(page->currentMacroRow(), page->macroRows().at(1));
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_isEmpty"));
        QCOMPARE(child<QLabel>(page, "label_TotalTime")->text(), QString("0 MS"));
        QVERIFY(page->eventRows().isEmpty());
        delete page;
    }

    // The store is filled with text that is not well-formed XML, so the first load fails.
    void unreadableStore()
    {
        QFile f(QString::fromLocal8Bit(m_store));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<not a store");
        f.close();
        QPointer<DMacroPage> page = openPage();
        QVERIFY(page->macroRows().isEmpty());
        QCOMPARE(toastText(page), QString("The macro file cannot be read"));
        // The unreadable file was set aside; the next macro starts a new one.
        QCOMPARE(QDir(m_dir->path()).entryList({"appMacro.xml.corrupt-*"}, QDir::Files).size(), 1);
        // After the bad file is set aside, Add works on a fresh store, so the new macro takes
        // index 1 and the default name Macro1.
        QTest::mouseClick(child<QPushButton>(page, "pushButton_Add"), Qt::LeftButton);
        QCOMPARE(toastText(page), QString("Add macro successful"));
        QCOMPARE(page->macroRows().size(), 1);
        QCOMPARE(page->currentName(), QString("Macro1"));
        VelkanXmlNodeList nodes;
        QVERIFY(CVelkanXML_SelectMacroAllNodes(m_store.constData(), &nodes));
        QCOMPARE(int(nodes.size()), 1);
        delete page;
    }

    // The new index is the lowest free positive number, so a gap is filled before the list is
    // extended. The name is "Macro" followed by that index.
    void add_data()
    {
        QTest::addColumn<QList<int>>("existing");
        QTest::addColumn<QString>("created");
        QTest::newRow("1,2,3") << QList<int>{1, 2, 3} << "4";
        // Index 2 is the gap between 1 and 3.
        QTest::newRow("1,3") << QList<int>{1, 3} << "2";
        QTest::newRow("2,3") << QList<int>{2, 3} << "1";
        QTest::newRow("empty") << QList<int>{} << "1";
    }

    void add()
    {
        QFETCH(QList<int>, existing);
        QFETCH(QString, created);
        for (int i : existing)
            createMacro(QByteArray::number(i).constData(), qPrintable(QStringLiteral("Macro%1").arg(i)));
        QPointer<DMacroPage> page = openPage();
        // Add is expected to leave sigMacroListHaveChanged silent; it is checked at the end.
        QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);
        QTest::mouseClick(child<QPushButton>(page, "pushButton_Add"), Qt::LeftButton);
        QCOMPARE(toastText(page), QString("Add macro successful"));
        VelkanXmlNodeList nodes;
        QVERIFY(CVelkanXML_SelectMacroAllNodes(m_store.constData(), &nodes));
        QCOMPARE(int(nodes.size()), existing.size() + 1);
        bool found = false;
        // A node counts only when both its index and its name match, so a right index with the
        // default name wrong still fails.
        for (const auto &n : nodes)
            found |= QString::fromStdString(n.first) == created
                && QString::fromStdString(n.second) == QStringLiteral("Macro") + created;
        QVERIFY(found);
        QCOMPARE(page->macroRows().size(), existing.size() + 1);
        // The first listed macro is current, not necessarily the new one.
        QCOMPARE(page->currentIndex(), QString::fromStdString(nodes.front().first));
        QCOMPARE(changed.count(), 0);
        delete page;
    }

    // The delete requests are sent as the rows' own sigDeleteMacro, the signal the row menu's
    // Delete emits, with the index and name the row holds.
    void deleteMacros()
    {
        createMacro("1", "M1", {keyEvent(1, 5, 4, "A", "down"), keyEvent(1, 5, 4, "A", "up")});
        createMacro("2", "M2", {keyEvent(1, 7, 5, "B", "down"), keyEvent(1, 7, 5, "B", "up")});
        createMacro("3", "M3");
        QPointer<DMacroPage> page = openPage();
        QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);
        // Another macro: the current one, its rows and selection stay.
        QTest::mouseClick(page->eventRows().at(1), Qt::LeftButton);
        QVERIFY(page->selectedRow());
        emit page->macroRows().at(1)->sigDeleteMacro("2", "M2");
        QCOMPARE(toastText(page), QString("Delete macro successful"));
        QCOMPARE(page->currentIndex(), QString("1"));
        QVERIFY(page->selectedRow());
        QCOMPARE(rowsForm(page), QString("1d:4 1u:4"));
        // Deleting a macro that is not current leaves the list-changed signal silent.
        QCOMPARE(changed.count(), 0);
        // The current one: the first remaining becomes current.
        emit page->macroRows().at(0)->sigDeleteMacro("1", "M1");
        QCOMPARE(page->currentIndex(), QString("3"));
        QCOMPARE(page->currentMacroRow(), page->macroRows().at(0));
        QVERIFY(page->eventRows().isEmpty());
        QCOMPARE(changed.count(), 0);
        // The last one: empty centre and the notice with two empty texts.
        emit page->macroRows().at(0)->sigDeleteMacro("3", "M3");
        // Only the deletion that empties the list emits, once, with an empty index and an empty
        // name.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QString());
        QCOMPARE(changed.at(0).at(1).toString(), QString());
        QCOMPARE(page->currentIndex(), QString());
        QCOMPARE(child<QLabel>(page, "label_TotalTime")->text(), QString("0 MS"));
        VelkanXmlNodeList nodes;
        QVERIFY(CVelkanXML_SelectMacroAllNodes(m_store.constData(), &nodes));
        // The store really is empty, not just the page.
        QVERIFY(nodes.empty());
        delete page;
    }

    // Double-clicking a macro row opens its name editor, filled with the stored name. Save writes
    // the new name, and Clear then empties the events while keeping that name and index.
    void renameAndClear()
    {
        createMacro("1", "M1", threePairs());
        QPointer<DMacroPage> page = openPage();
        DMacroListItem *row = page->macroRows().at(0);
        QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);
        QTest::mouseDClick(row, Qt::LeftButton);
        QVERIFY(row->isEditingName());
        auto *edit = child<QLineEdit>(row, "lineEdit_MacroName");
        QCOMPARE(edit->text(), QString("M1"));
        // Empty: refused, editor stays, nothing stored.
        edit->clear();
        QTest::mouseClick(child<QPushButton>(row, "pushButton_Save"), Qt::LeftButton);
        QCOMPARE(toastText(page), QString("Macro name can't be empty"));
        QVERIFY(row->isEditingName());
        // A non-ASCII name checks that the name survives the store as UTF-8 and comes back the
        // same through currentName.
        edit->setText(QStringLiteral("Zwölf"));
        QTest::mouseClick(child<QPushButton>(row, "pushButton_Save"), Qt::LeftButton);
        QCOMPARE(toastText(page), QString("Modify macro name successful"));
        QVERIFY(!row->isEditingName());
        QCOMPARE(page->currentName(), QString("Zwölf"));
        // Clear keeps the new name and the index, in one store write.
        QTest::mouseClick(child<QPushButton>(page, "pushButton_ClearMacroLst"), Qt::LeftButton);
        QCOMPARE(toastText(page), QString("Clear record macro successful"));
        // The events are gone, but the node still exists with the new name, as the next lines
        // check.
        QVERIFY(storedEvents(m_store, "1").empty());
        VelkanXmlNodeList nodes;
        QVERIFY(CVelkanXML_SelectMacroAllNodes(m_store.constData(), &nodes));
        QCOMPARE(QString::fromStdString(nodes.front().second), QString("Zwölf"));
        QCOMPARE(changed.count(), 1);
        // The second signal argument carries the name after the rename, not the old one.
        QCOMPARE(changed.at(0).at(1).toString(), QString("Zwölf"));
        QCOMPARE(page->downCount(), 0);
        QCOMPARE(child<QLabel>(page, "label_TotalTime")->text(), QString("0 MS"));
        // A rename the store refuses (the macro is gone) says so and stays open.
        QVERIFY(CVelkanXML_DeleteMacroNode(m_store.constData(), "1"));
        QTest::mouseDClick(row, Qt::LeftButton);
        edit->setText(QStringLiteral("Other"));
        QTest::mouseClick(child<QPushButton>(row, "pushButton_Save"), Qt::LeftButton);
        QCOMPARE(toastText(page), QString("Saving the macro failed"));
        QVERIFY(row->isEditingName());
        delete page;
    }

    // With an empty store there is no current macro, so Clear has nothing to act on.
    void clearWithoutMacro()
    {
        QPointer<DMacroPage> page = openPage();
        QTest::mouseClick(child<QPushButton>(page, "pushButton_ClearMacroLst"), Qt::LeftButton);
        QCOMPARE(toastText(page), QString("Please select a macro first"));
        delete page;
    }

    // The pressed row 2 is "1d:5". After: the new pair, mark 3 (one above the highest, 2), sits
    // between 1d and 1u, and the pressed row stays at 2. Before: the pair lands at 2 and 3, which
    // pushes the pressed row to 4.
    void insert_data()
    {
        QTest::addColumn<bool>("after");
        QTest::addColumn<int>("selected");   // row pressed
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("position");   // selection afterwards
        QTest::newRow("after") << true << 2 << "0d:4 0u:4 1d:5 3d:4 3u:4 1u:5 2d:6 2u:6" << 2;
        QTest::newRow("before") << false << 2 << "0d:4 0u:4 3d:4 3u:4 1d:5 1u:5 2d:6 2u:6" << 4;
    }

    void insert()
    {
        QFETCH(bool, after);
        QFETCH(int, selected);
        QFETCH(QString, rows);
        QFETCH(int, position);
        createMacro("1", "M1", threePairs());
        QPointer<DMacroPage> page = openPage();
        QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);
        // Pressing an event row chooses the position that Insert works from.
        QTest::mouseClick(page->eventRows().at(selected), Qt::LeftButton);
        child<QRadioButton>(page, after ? "radioButton_InsertAfter" : "radioButton_InsertBefore")->setChecked(true);
        // Hook code 65 maps to Dec 4, whose name is "A", so the field shows A.
        enterKey(page, "lineEdit_EnterKey", 65);
        QCOMPARE(child<QLineEdit>(page, "lineEdit_EnterKey")->text(), QString("A"));
        QTest::mouseClick(child<QPushButton>(page, "pushButton_InsertMacro"), Qt::LeftButton);
        QCOMPARE(toastText(page), QString("Insert successful"));
        QCOMPARE(rowsForm(page), rows);
        QCOMPARE(shortForm(storedEvents(m_store, "1")), rows);
        // The inserted pair always gets delay 0, whatever the neighbouring rows hold.
        for (const macroEventInfo &e : storedEvents(m_store, "1")) {
            if (QByteArray(e.mark) == "3")
                QCOMPARE(QByteArray(e.delay), QByteArray("0"));
        }
        QCOMPARE(page->selectedPosition(), position);
        QCOMPARE(page->selectedRow(), page->eventRows().at(position));
        // Exactly one change signal per successful insert.
        QCOMPARE(changed.count(), 1);
        // Three stored presses plus the inserted one give 4.
        QCOMPARE(page->downCount(), 4);
        if (after) {
            // A second insert goes directly below the selected row.
            QTest::mouseClick(child<QPushButton>(page, "pushButton_InsertMacro"), Qt::LeftButton);
            // The second pair gets mark 4, one above the highest mark 3, and is placed under 1d:5,
            // ahead of the earlier pair 3.
            QCOMPARE(shortForm(storedEvents(m_store, "1")),
                     QString("0d:4 0u:4 1d:5 4d:4 4u:4 3d:4 3u:4 1u:5 2d:6 2u:6"));
        } else {
            // Move Up moves that same row.
            QTest::mouseClick(child<QPushButton>(page, "pushButton_MoveUp"), Qt::LeftButton);
            // The selected 1d:5 was at position 4 and swaps with 3u:4 above it. Pair 3 stays in
            // order, since its down is still above its up.
            QCOMPARE(shortForm(storedEvents(m_store, "1")), QString("0d:4 0u:4 3d:4 1d:5 3u:4 1u:5 2d:6 2u:6"));
            QCOMPARE(rowsForm(page), shortForm(storedEvents(m_store, "1")));
        }
        delete page;
    }

    // Insert is refused, in order, for no position, for no captured key, for typed text, and for
    // the row limit. The mouse pair shows that a store at 39 rows still takes a pair and ends at
    // 41, while 41 is refused.
    void insertRefusals()
    {
        std::list<macroEventInfo> many;
        // 19 pairs give 38 rows, and one extra press makes 39.
        for (int i = 0; i < 19; ++i) {
            many.push_back(keyEvent(i, 0, 4, "A", "down"));
            many.push_back(keyEvent(i, 0, 4, "A", "up"));
        }
        many.push_back(keyEvent(19, 0, 4, "A", "down")); // 39 rows
        createMacro("1", "M1", many);
        QPointer<DMacroPage> page = openPage();
        auto *insertButton = child<QPushButton>(page, "pushButton_InsertMacro");
        QTest::mouseClick(insertButton, Qt::LeftButton);
        // No event row has been pressed yet, so there is no position.
        QCOMPARE(toastText(page), QString("Please select a specific location first"));
        QTest::mouseClick(page->eventRows().at(0), Qt::LeftButton);
        QTest::mouseClick(insertButton, Qt::LeftButton);
        QCOMPARE(toastText(page), QString("Please enter a key"));
        // Pasted text is not a captured key.
        enterKey(page, "lineEdit_EnterKey", 65);
        // Overwriting the captured A with typed text is refused, so the page tracks the captured
        // key apart from what the field shows.
        child<QLineEdit>(page, "lineEdit_EnterKey")->setText("B");
        QTest::mouseClick(insertButton, Qt::LeftButton);
        QCOMPARE(toastText(page), QString("Please enter a key"));
        QCOMPARE(page->eventRows().size(), 39);
        // A mouse pair with the centre button: 39 -> 41, then refused at 41.
        child<QRadioButton>(page, "radioButton_Mouse")->click();
        child<QRadioButton>(page, "radioButton_MouseCenter")->setChecked(true);
        QTest::mouseClick(insertButton, Qt::LeftButton);
        QCOMPARE(toastText(page), QString("Insert successful"));
        QCOMPARE(page->eventRows().size(), 41);
        const std::list<macroEventInfo> stored = storedEvents(m_store, "1");
        QCOMPARE(int(stored.size()), 41);
        // The pair lands at rows 1 and 2, right after the pressed row 0, with no insert mode
        // chosen by the test.
        auto it = std::next(stored.begin());
        // The centre button pair is stored as 519 down and 520 up, named "Center Click".
        QCOMPARE(QByteArray(it->keyCode), QByteArray("519"));
        QCOMPARE(QString::fromUtf8(it->codeName), QString("Center Click"));
        ++it;
        QCOMPARE(QByteArray(it->keyCode), QByteArray("520"));
        QCOMPARE(page->eventRows().at(1)->eventText(), QString("Center Click"));
        QTest::mouseClick(insertButton, Qt::LeftButton);
        QCOMPARE(toastText(page), QString("The record of events has reached the limit"));
        // The refused insert left the store untouched.
        QCOMPARE(int(storedEvents(m_store, "1").size()), 41);
        delete page;
    }

    // Modify acts on the pressed row: a new kind or key changes both rows of the pair, while a
    // delay changes only the pressed row.
    void modify()
    {
        createMacro("1", "M1", threePairs());
        QPointer<DMacroPage> page = openPage();
        QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);
        // Key down of mark 0 becomes the right button; only its delay changes.
        QTest::mouseClick(page->eventRows().at(0), Qt::LeftButton);
        // The modify panel has its own radio buttons, named apart from the insert panel's
        // radioButton_Mouse.
        child<QRadioButton>(page, "radioButton_MouseEvent")->click();
        child<QRadioButton>(page, "radioButton_3right")->setChecked(true);
        child<QLineEdit>(page, "lineEdit_DelayNum")->setText("77");
        QTest::mouseClick(child<QPushButton>(page, "pushButton_ModifyMacro"), Qt::LeftButton);
        QCOMPARE(toastText(page), QString("Modify successful"));
        std::list<macroEventInfo> stored = storedEvents(m_store, "1");
        // The pair of mark 0 becomes 516 down and 517 up, even though only the down row was
        // pressed.
        QCOMPARE(shortForm(stored), QString("0d:516 0u:517 1d:5 1u:5 2d:6 2u:6"));
        QCOMPARE(QByteArray(stored.front().type), QByteArray("mouse"));
        QCOMPARE(QString::fromUtf8(stored.front().codeName), QString("Right Click"));
        QCOMPARE(QByteArray(stored.front().delay), QByteArray("77"));
        // The partner up row keeps its own delay of 10.
        QCOMPARE(QByteArray(std::next(stored.begin())->delay), QByteArray("10"));
        QCOMPARE(rowsForm(page), shortForm(stored));
        // 77 + 10 + 20 + 30 + 40 + 50 = 227.
        QCOMPARE(child<QLabel>(page, "label_TotalTime")->text(), QString("227 MS"));
        QCOMPARE(changed.count(), 1);
        // An empty delay is stored as 0.
        QTest::mouseClick(page->eventRows().at(3), Qt::LeftButton);
        child<QLineEdit>(page, "lineEdit_DelayNum")->clear();
        QTest::mouseClick(child<QPushButton>(page, "pushButton_ModifyMacro"), Qt::LeftButton);
        stored = storedEvents(m_store, "1");
        QCOMPARE(QByteArray(std::next(stored.begin(), 3)->delay), QByteArray("0"));
        QCOMPARE(page->eventRows().at(3)->delayText(), QString("0 MS"));
        // Text that is not the captured key is refused.
        QTest::mouseClick(page->eventRows().at(4), Qt::LeftButton);
        child<QLineEdit>(page, "lineEdit_PressKey")->setText("Z");
        QTest::mouseClick(child<QPushButton>(page, "pushButton_ModifyMacro"), Qt::LeftButton);
        QCOMPARE(toastText(page), QString("Please enter a key"));
        // A captured key replaces the pair's key.
        enterKey(page, "lineEdit_PressKey", 66);
        QCOMPARE(child<QLineEdit>(page, "lineEdit_PressKey")->text(), QString("B"));
        QTest::mouseClick(child<QPushButton>(page, "pushButton_ModifyMacro"), Qt::LeftButton);
        QCOMPARE(toastText(page), QString("Modify successful"));
        // Capturing B (hook 66 to Dec 5) rewrites both rows of mark 2 from 6 to 5.
        QCOMPARE(shortForm(storedEvents(m_store, "1")), QString("0d:516 0u:517 1d:5 1u:5 2d:5 2u:5"));
        delete page;
    }

    // Refused moves leave the order unchanged: an up row cannot rise above its own down, the first
    // row cannot go up, and the last cannot go down. The other two rows cross a neighbour of
    // another pair.
    void move_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("order");
        const QString unchanged = QStringLiteral("0d:4 0u:4 1d:5 1u:5 2d:6 2u:6");
        QTest::newRow("up row below its down") << 1 << true << unchanged;
        QTest::newRow("first up") << 0 << true << unchanged;
        QTest::newRow("last down") << 5 << false << unchanged;
        // 1d:5 at row 2 moves above 0u:4, and its pair still reads down before up.
        QTest::newRow("down row up past a pair") << 2 << true << "0d:4 1d:5 0u:4 1u:5 2d:6 2u:6";
        QTest::newRow("up row down past a pair") << 3 << false << "0d:4 0u:4 1d:5 2d:6 1u:5 2u:6";
    }

    void move()
    {
        QFETCH(int, row);
        QFETCH(bool, up);
        QFETCH(QString, order);
        createMacro("1", "M1", threePairs());
        QPointer<DMacroPage> page = openPage();
        QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);
        // The pressed row is kept so the test can check that the same row object stays selected
        // after the move.
        DCatchKeyAndMouseItem *pressed = page->eventRows().at(row);
        QTest::mouseClick(pressed, Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(page, up ? "pushButton_MoveUp" : "pushButton_MoveDown"), Qt::LeftButton);
        QCOMPARE(shortForm(storedEvents(m_store, "1")), order);
        QCOMPARE(rowsForm(page), order);
        QCOMPARE(page->selectedRow(), pressed);
        // The signal is expected only when the order really changed; a refused move emits nothing.
        QCOMPARE(changed.count(), order == QStringLiteral("0d:4 0u:4 1d:5 1u:5 2d:6 2u:6") ? 0 : 1);
        delete page;
    }

    // Deleting one row removes its whole pair. Row 3 is 1u:5, so 1d:5 goes too, and the total
    // drops to 0 + 10 + 40 + 50 = 100.
    void deletePair()
    {
        createMacro("1", "M1", threePairs());
        QPointer<DMacroPage> page = openPage();
        QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);
        // The row's delete signal is emitted directly, as its delete button does.
        emit page->eventRows().at(3)->sigDeleteKeyAndMouseEvent();
        QCOMPARE(rowsForm(page), QString("0d:4 0u:4 2d:6 2u:6"));
        QCOMPARE(shortForm(storedEvents(m_store, "1")), QString("0d:4 0u:4 2d:6 2u:6"));
        QCOMPARE(child<QLabel>(page, "label_TotalTime")->text(), QString("100 MS"));
        QCOMPARE(page->downCount(), 2);
        QCOMPARE(changed.count(), 1);
        // The selection is cleared after the delete.
        QVERIFY(!page->selectedRow());
        delete page;
    }

    // Each row names one action that writes the store, run after the macro has been removed from
    // the file behind the page.
    void refusedWrites_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("insert") << "insert";
        QTest::newRow("modify") << "modify";
        QTest::newRow("move") << "move";
        QTest::newRow("delete pair") << "delete";
        QTest::newRow("clear") << "clear";
        QTest::newRow("record") << "record";
    }

    void refusedWrites()
    {
        QFETCH(QString, action);
        createMacro("1", "M1", threePairs());
        QPointer<DMacroPage> page = openPage();
        QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);
        // Row 2 gives insert, modify, move and delete a target.
        QTest::mouseClick(page->eventRows().at(2), Qt::LeftButton);
        if (action == "insert")
            enterKey(page, "lineEdit_EnterKey", 65);
        // Recording starts and captures an A pair before the node is removed, so the closing
        // clickRecord tries to save it.
        if (action == "record") {
            clickRecord(page);
            QVERIFY(page->recording());
            key(65, 1);
            key(65, 0);
        }
        // Another program removes the macro behind the editor's back.
        QVERIFY(CVelkanXML_DeleteMacroNode(m_store.constData(), "1"));
        if (action == "insert")
            QTest::mouseClick(child<QPushButton>(page, "pushButton_InsertMacro"), Qt::LeftButton);
        else if (action == "modify")
            QTest::mouseClick(child<QPushButton>(page, "pushButton_ModifyMacro"), Qt::LeftButton);
        else if (action == "move")
            QTest::mouseClick(child<QPushButton>(page, "pushButton_MoveUp"), Qt::LeftButton);
        else if (action == "delete")
            emit page->eventRows().at(2)->sigDeleteKeyAndMouseEvent();
        else if (action == "clear")
            QTest::mouseClick(child<QPushButton>(page, "pushButton_ClearMacroLst"), Qt::LeftButton);
        else
            clickRecord(page);
        // Every action ends with the same failure notice.
        QCOMPARE(toastText(page), QString("Saving the macro failed"));
        // The rows show what the store holds: nothing.
        QVERIFY(page->eventRows().isEmpty());
        QCOMPARE(child<QStackedWidget>(page, "stackedWidget_2")->currentWidget()->objectName(),
                 QString("page_isEmpty"));
        // Of the six actions, only stopping a recording still emits the change signal after the
        // failed write; the other five emit nothing.
        QCOMPARE(changed.count(), action == "record" ? 1 : 0);
        delete page;
    }

    // --- recording ---------------------------------------------------------------------------

    void renumber_data()
    {
        // Each row gives a hook code, a scan code and a hook flag, and the Dec code the stored row
        // must carry.
        QTest::addColumn<int>("vk");
        QTest::addColumn<int>("scan");
        QTest::addColumn<int>("hookFlag");
        QTest::addColumn<int>("dec");
        // 40 and 88 are the kVkToDec entries for 999 and 998, and 77 is the plain entry for 13.
        // Enter thus takes the main or pad code by flag 0 or 1, the 128 release flag leaves this
        // unchanged, and flag 32 falls back to the plain entry.
        QTest::newRow("main Enter") << 13 << 0x1c << 0 << 40;
        QTest::newRow("main Enter, release flag") << 13 << 0x1c << 128 << 40;
        QTest::newRow("pad Enter") << 13 << 0x1c << 1 << 88;
        QTest::newRow("pad Enter, release flag") << 13 << 0x1c << 129 << 88;
        QTest::newRow("Enter, other flag") << 13 << 0x1c << 32 << 77;
        // Code 255 is told apart by scan code: 125, 121 and 112 give the Dec codes of the entries
        // 981, 987 and 988.
        QTest::newRow("255 sc 125") << 255 << 125 << 0 << 200;
        QTest::newRow("255 sc 121") << 255 << 121 << 0 << 203;
        QTest::newRow("255 sc 112") << 255 << 112 << 0 << 204;
        // Any other scan code finds no entry, so the stored code is -1 and the name empty.
        QTest::newRow("255 other") << 255 << 1 << 0 << -1;
        QTest::newRow("193") << 193 << 0 << 1 << 201;
        QTest::newRow("235") << 235 << 0 << 0 << 202;
        // With flag 0 these scan codes give the entries of 96 and 110. With flag 1, Insert keeps
        // its own entry for 45, which is 73.
        QTest::newRow("pad Insert, Num Lock off") << 45 << 0x52 << 0 << 98;
        QTest::newRow("pad Del, Alt") << 46 << 0x53 << 32 << 99;
        QTest::newRow("Insert key (extended)") << 45 << 0x52 << 1 << 73;
        // A code the layout lacks is stored as -1, not dropped.
        QTest::newRow("unknown key") << 200 << 0 << 0 << -1;
    }

    void renumber()
    {
        QFETCH(int, vk);
        QFETCH(int, scan);
        QFETCH(int, hookFlag);
        QFETCH(int, dec);
        createMacro("1", "M1");
        QPointer<DMacroPage> page = openPage();
        clickRecord(page);
        key(vk, 1, hookFlag, scan);
        // The release carries the row's flag plus 128, as a real key release would.
        key(vk, 0, hookFlag | 128, scan);
        clickRecord(page);
        const std::list<macroEventInfo> stored = storedEvents(m_store, "1");
        // One press and one release, nothing from the record clicks.
        QCOMPARE(int(stored.size()), 2);
        QCOMPARE(QByteArray(stored.front().keyCode).toInt(), dec);
        QCOMPARE(QString::fromUtf8(stored.front().codeName), kNames.value(dec));
        delete page;
    }

    // Two stored pairs with marks 2 and 5 come before the recording. Six new rows are added, and
    // the right button is pressed while A is held, so it gets its own mark and the two pairs
    // interleave by time.
    void recordMarksAndDelays()
    {
        createMacro("1", "M1", {keyEvent(2, 0, 4, "A", "down"), keyEvent(2, 0, 4, "A", "up"),
                                keyEvent(5, 0, 5, "B", "down"), keyEvent(5, 0, 5, "B", "up")});
        QPointer<DMacroPage> page = openPage();
        QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);
        clickRecord(page);
        QVERIFY(page->recording());
        QCOMPARE(m_hooks->requests, QList<bool>{true});
        // The centre panel stays disabled for the whole recording.
        QVERIFY(!child<QWidget>(page, "frame_Center")->isEnabled());
        g_now = 5000;
        key(65, 1);
        g_now = 5150;
        // Per the test's own comment, this press arrives 150 ms after A went down.
        mouse(516); // right button down while A is held
        g_now = 5160;
        key(65, 0);
        g_now = 5300;
        mouse(517);
        g_now = 5300 + 70000; // a pause longer than a delay can hold
        key(66, 1);
        g_now += 10;
        key(66, 0);
        // 4 stored rows plus 6 recorded.
        QCOMPARE(page->eventRows().size(), 10);
        clickRecord(page);
        QVERIFY(!page->recording());
        QCOMPARE(m_hooks->requests, (QList<bool>{true, false}));
        const std::list<macroEventInfo> stored = storedEvents(m_store, "1");
        // The first press gets mark 7: one above the highest stored, plus one.
        QCOMPARE(shortForm(stored), QString("2d:4 2u:4 5d:5 5u:5 7d:4 8d:516 7u:4 8u:517 9d:5 9u:5"));
        QStringList delays;
        for (const macroEventInfo &e : stored)
            delays << QString::fromLatin1(e.delay);
        // The old rows keep 0. The first new row has no earlier event and gets 0. Then 5150-5000 =
        // 150, 10 and 140. The 70000 ms pause is clamped to 65535, and B up gets 10.
        QCOMPARE(delays.join(','), QString("0,0,0,0,0,150,10,140,65535,10"));
        // Two stored presses plus A, the right button and B give 5.
        QCOMPARE(page->downCount(), 5);
        QCOMPARE(changed.count(), 1);
        // The signal carries the index of the recorded macro.
        QCOMPARE(changed.at(0).at(0).toString(), QString("1"));
        QVERIFY(child<QWidget>(page, "frame_Center")->isEnabled());
        // The record button's own clicks were not recorded.
        for (const macroEventInfo &e : stored)
            QVERIFY(QByteArray(e.keyCode) != "513" && QByteArray(e.keyCode) != "514");
        delete page;
    }

    // C is held for 40 ms. Recording delays keep 0,40, with the first event at 0. No delay gives
    // 0,0. A default of 100 sets every row, the first included, to 100. An empty default gives 0.
    void delayModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QString>("delays");
        QTest::newRow("recording") << "radioButton_RecordDelay" << "100" << "0,40";
        QTest::newRow("none") << "radioButton_NoDelay" << "100" << "0,0";
        QTest::newRow("default 100") << "radioButton_DefaultDelay" << "100" << "100,100";
        QTest::newRow("default empty") << "radioButton_DefaultDelay" << "" << "0,0";
    }

    void delayModes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, defaultText);
        QFETCH(QString, delays);
        createMacro("1", "M1");
        QPointer<DMacroPage> page = openPage();
        // The mode and the default text are set before recording starts.
        child<QRadioButton>(page, qPrintable(mode))->setChecked(true);
        child<QLineEdit>(page, "lineEdit_DefaultDelayNum")->setText(defaultText);
        clickRecord(page);
        key(67, 1);
        g_now += 40;
        key(67, 0);
        clickRecord(page);
        QStringList got;
        for (const macroEventInfo &e : storedEvents(m_store, "1"))
            got << QString::fromLatin1(e.delay);
        QCOMPARE(got.join(','), delays);
        delete page;
    }

    // The 21st press goes over the limit, so the recording keeps 20 pairs, 40 rows.
    void pressLimit()
    {
        createMacro("1", "M1");
        QPointer<DMacroPage> page = openPage();
        clickRecord(page);
        for (int i = 0; i < 21; ++i) {
            key(65, 1);
            key(65, 0);
        }
        QCOMPARE(toastText(page), QString("The record of events has reached the limit"));
        clickRecord(page);
        QCOMPARE(int(storedEvents(m_store, "1").size()), 40);
        QCOMPARE(page->downCount(), 20);
        delete page;
    }

    void rowLimitKeepsUnpairedPress()
    {
        // 19 stored presses and a mouse-heavy recording: the 40th row is a press.
        std::list<macroEventInfo> stored;
        // 19 pairs with marks 1 to 19 give 38 rows.
        for (int i = 0; i < 19; ++i) {
            stored.push_back(keyEvent(i + 1, 0, 4, "A", "down"));
            stored.push_back(keyEvent(i + 1, 0, 4, "A", "up"));
        }
        // The mouse press makes 39; its code and name are given directly, with type "mouse".
        stored.push_back(keyEvent(20, 0, 513, "Left Click", "down", "mouse")); // 39 rows
        createMacro("1", "M1", stored);
        QPointer<DMacroPage> page = openPage();
        clickRecord(page);
        // Per the test's comments, this right-button press becomes the 40th row, and the release
        // has no room left.
        mouse(516); // 40th row
        mouse(517); // no room: refused
        QCOMPARE(toastText(page), QString("The record of events has reached the limit"));
        clickRecord(page);
        const std::list<macroEventInfo> after = storedEvents(m_store, "1");
        QCOMPARE(int(after.size()), 40);
        // The last stored row is the lone press, kept even though its release was refused.
        QCOMPARE(QByteArray(after.back().keyCode), QByteArray("516"));
        QCOMPARE(QByteArray(after.back().operateExplain), QByteArray("down"));
        delete page;
    }

    // Stopping while A and B are held adds their releases in press order. Each gets the gap to the
    // stop; here 50 ms passed since B went down.
    void stopWithKeyHeld()
    {
        createMacro("1", "M1");
        QPointer<DMacroPage> page = openPage();
        clickRecord(page);
        key(65, 1);
        g_now += 30;
        key(66, 1);
        g_now += 50;
        clickRecord(page); // A and B still held
        const std::list<macroEventInfo> stored = storedEvents(m_store, "1");
        QCOMPARE(shortForm(stored), QString("1d:4 2d:5 1u:4 2u:5"));
        // The added release of A keeps its key name.
        QCOMPARE(QString::fromUtf8(std::next(stored.begin(), 2)->codeName), QString("A"));
        QCOMPARE(QByteArray(std::next(stored.begin(), 2)->delay), QByteArray("50"));
        delete page;
    }

    // A refused start leaves the page idle with a message. While recording, selecting or deleting
    // other macros and unmatched releases are ignored, and closing the page drops the recording.
    void recordingGuards()
    {
        createMacro("1", "M1");
        createMacro("2", "M2");
        QPointer<DMacroPage> page = openPage();
        // A refused start: idle, and the button says why.
        m_hooks->startResult = false;
        clickRecord(page);
        QVERIFY(!page->recording());
        QCOMPARE(child<QLabel>(page, "label")->text(), QString("Recording is not available"));
        m_hooks->startResult = true;
        clickRecord(page);
        QVERIFY(page->recording());
        QCOMPARE(child<QLabel>(page, "label")->text(), QString("Stop record"));
        // While recording another macro cannot be made current or deleted.
        QTest::mouseClick(page->macroRows().at(1), Qt::LeftButton);
        QCOMPARE(page->currentIndex(), QString("1"));
        emit page->macroRows().at(1)->sigDeleteMacro("2", "M2");
        VelkanXmlNodeList nodes;
        QVERIFY(CVelkanXML_SelectMacroAllNodes(m_store.constData(), &nodes));
        // The delete request for macro 2 was ignored; both nodes remain.
        QCOMPARE(int(nodes.size()), 2);
        // A mouse release without its press and a key release without its press are not recorded.
        mouse(517);
        key(66, 0);
        QVERIFY(page->eventRows().isEmpty());
        // Closing during a recording stores nothing and gives the hooks back.
        key(65, 1);
        QTest::keyClick(page.data(), Qt::Key_Escape);
        QTRY_VERIFY(page.isNull());
        QVERIFY(storedEvents(m_store, "1").empty());
        // The stub's running flag is cleared only by a stop request, so this shows that closing
        // asked the hooks to stop.
        QVERIFY(!m_hooks->running);
    }

    // Focusing the key field starts the hooks and moving focus away stops them. The field shows
    // the key last released, not the last one pressed.
    void keyFieldFollowsReleases()
    {
        createMacro("1", "M1");
        QPointer<DMacroPage> page = openPage();
        QLineEdit *edit = child<QLineEdit>(page, "lineEdit_EnterKey");
        page->activateWindow();
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // The stub set running from the start request that the field's focus caused.
        QVERIFY(m_hooks->running);
        key(65, 1);
        key(66, 1);
        // Releasing A while B is still held shows A.
        key(65, 0);
        QCOMPARE(edit->text(), QString("A"));
        key(200, 1); // a key the layout lacks empties the field
        QCOMPARE(edit->text(), QString());
        child<QLineEdit>(page, "lineEdit_DelayNum")->setFocus();
        // The stop request follows the focus change through events, so the test polls for it.
        QTRY_VERIFY(!m_hooks->running);
        delete page;
    }

    // --- export and import ---------------------------------------------------------------------

    void exportFile()
    {
        // A name containing slashes and dots checks that export never uses it as a path.
        createMacro("1", "a/../b", threePairs());
        QPointer<DMacroPage> page = openPage();
        QTemporaryDir out;
        const QString target = out.filePath("sub");
        QVERIFY(QDir().mkdir(target));
        QString chosen;
        // Replaces the folder dialog; an empty return counts as no folder chosen.
        page->chooseDirectory = [&](QWidget *, const QString &, const QString &) { return chosen; };
        emit page->macroRows().at(0)->sigExportMacroChildList("1", "a/../b");
        QCOMPARE(toastText(page), QString("Please select save directory first"));
        chosen = target;
        emit page->macroRows().at(0)->sigExportMacroChildList("1", "a/../b");
        QCOMPARE(toastText(page), QString("Export macro successful"));
        // Written inside the chosen folder under a safe name, nothing beside it.
        QCOMPARE(QDir(target).entryList(QDir::Files), QStringList{"a___b.xml"});
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
        // The exported file is read back with DMacroFile, and its events must match what was
        // stored.
        const DMacroFile::ReadResult r = DMacroFile::readFile(target + "/a___b.xml");
        QVERIFY(r.ok);
        QCOMPARE(shortForm(r.events), shortForm(threePairs()));
        // A folder that cannot take the file, and a macro the store cannot list.
        chosen = out.filePath("missing/folder");
        emit page->macroRows().at(0)->sigExportMacroChildList("1", "a/../b");
        QCOMPARE(toastText(page), QString("Export macro failed"));
        chosen = target;
        // Index 9 is not in the store, so there is nothing to export.
        emit page->macroRows().at(0)->sigExportMacroChildList("9", "none");
        QCOMPARE(toastText(page), QString("Export macro failed"));
        delete page;
    }

    void importFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("events");
        // Header and opening tags shared by all rows; each row adds items and closing tags of its
        // own.
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parameters profileIndex=\"1\">"
                                "<macro index=\"1\" name=\"x\">";
        const QByteArray pair = "<item mark=\"1\" delay=\"5\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/>"
                                "<item mark=\"1\" delay=\"6\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\"/>";
        // The new macro's name is the file name up to its first dot: "Macro1.xml" gives Macro1,
        // and "a.b.xml" gives a.
        QTest::newRow("good") << head + pair + "</macro></Parameters>" << "Macro1.xml" << true << "1d:4 1u:4";
        QTest::newRow("empty macro") << head + "</macro></Parameters>" << "a.b.xml" << true << "";
        // The closing tags are missing, so the file does not parse.
        QTest::newRow("malformed") << head + pair << "Broken.xml" << false << "";
        // One item the reader refuses fails the whole file, and nothing is added, not even the
        // good pair.
        QTest::newRow("bad value")
            << head + pair + "<item mark=\"2\" type=\"mouse\" keyCode=\"600\" operateExplain=\"down\"/></macro></Parameters>"
            << "Bad.xml" << false << "";
    }

    void importFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, fileName);
        QFETCH(bool, ok);
        QFETCH(QString, events);
        // Indexes 1, 2 and 5 leave a gap at 3 and 4, yet the import takes 6, one above the
        // highest, unlike Add, which fills the lowest gap.
        createMacro("1", "M1");
        createMacro("2", "M2");
        createMacro("5", "M5");
        QTemporaryDir in;
        const QString path = in.filePath(fileName);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        QPointer<DMacroPage> page = openPage();
        QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);
        // Replaces the open-file dialog with the test's file.
        page->chooseOpenFile = [&](QWidget *, const QString &, const QString &) { return path; };
        QTest::mouseClick(child<QPushButton>(page, "pushButton_Import"), Qt::LeftButton);
        VelkanXmlNodeList nodes;
        QVERIFY(CVelkanXML_SelectMacroAllNodes(m_store.constData(), &nodes));
        if (!ok) {
            QCOMPARE(toastText(page), QString("Import macro failed"));
            QCOMPARE(int(nodes.size()), 3);
            QCOMPARE(page->macroRows().size(), 3);
        } else {
            QCOMPARE(toastText(page), QString("Import macro successful"));
            QCOMPARE(int(nodes.size()), 4);
            // The imported macro is the last node, with index 6.
            QCOMPARE(QString::fromStdString(nodes.back().first), QString("6"));
            QCOMPARE(QString::fromStdString(nodes.back().second), fileName.left(fileName.indexOf('.')));
            QCOMPARE(shortForm(storedEvents(m_store, "6")), events);
            QCOMPARE(page->macroRows().size(), 4);
        }
        // Import never emits the list-changed signal, whether it succeeds or fails.
        QCOMPARE(changed.count(), 0);
        delete page;
    }


    // --- rows, menu, looks ---------------------------------------------------------------------

    void eventRowTexts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("codeName");
        QTest::addColumn<QString>("explain");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kindIcon");
        QTest::addColumn<QString>("directionIcon");
        // The kind icon is chosen by exact type: "key" gives keyboardSel, "mouse" gives mouseSel,
        // and anything else, even "mouse2", gives timeSel. Only "down" gives keyDownSel; any other
        // value gives keyUpDef.
        QTest::newRow("key down") << "key" << "A" << "down" << "A" << "keyboardSel" << "keyDownSel";
        QTest::newRow("mouse up") << "mouse" << "Right Click" << "up" << "Right Click" << "mouseSel" << "keyUpDef";
        // For type "mouse" the text comes from which button word the name holds, with Left checked
        // first. "Left Right" therefore shows Left Click, and lower-case "left" matches nothing.
        QTest::newRow("left before right") << "mouse" << "Left Right" << "down" << "Left Click" << "mouseSel"
                                           << "keyDownSel";
        QTest::newRow("lower case matches nothing") << "mouse" << "left" << "down" << "" << "mouseSel" << "keyDownSel";
        QTest::newRow("other type") << "delay" << "Pause" << "down" << "Pause" << "timeSel" << "keyUpDef";
        // The text check works only for the exact type "mouse"; here the name is shown as given.
        QTest::newRow("type containing mouse") << "mouse2" << "Center Click" << "down" << "Center Click" << "timeSel"
                                               << "keyUpDef";
    }

    void eventRowTexts()
    {
        QFETCH(QString, type);
        QFETCH(QString, codeName);
        QFETCH(QString, explain);
        QFETCH(QString, text);
        QFETCH(QString, kindIcon);
        QFETCH(QString, directionIcon);
        // The mark is fixed at construction and read back by getMark.
        DCatchKeyAndMouseItem row("4");
        // A negative delay is shown as it is, without clamping.
        row.setKeyOrMouseEvent(-12, type, 513, codeName, explain);
        QCOMPARE(row.eventText(), text);
        QCOMPARE(row.delayText(), QString("-12 MS"));
        QVERIFY(child<QPushButton>(&row, "pushButton_EventSelect")->styleSheet().contains(kindIcon + ".png"));
        QVERIFY(child<QPushButton>(&row, "pushButton_EventStatus")->styleSheet().contains(directionIcon + ".png"));
        QCOMPARE(row.getMark(), QString("4"));
        QCOMPARE(row.getKeyCode(), QString("513"));
        row.setDelayTime(0);
        QCOMPARE(row.delayText(), QString("0 MS"));
        QCOMPARE(row.getDelayTime(), QString("0"));
        // Rows have a fixed height of 46.
        QCOMPARE(row.height(), 46);
    }

    void eventRowSignalsAndLooks()
    {
        DCatchKeyAndMouseItem row("2");
        row.setKeyOrMouseEvent(15, "key", 4, "A", "up");
        row.show();
        QSignalSpy click(&row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick);
        QSignalSpy enter(&row, &DCatchKeyAndMouseItem::sigMouseEnter);
        QSignalSpy removed(&row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent);
        // The right and middle buttons each emit a click, so any button counts.
        QTest::mouseClick(&row, Qt::RightButton);
        QTest::mouseClick(&row, Qt::MiddleButton);
        QCOMPARE(click.count(), 2);
        // Every field is passed as a string, the delay and code included.
        QCOMPARE(click.at(0), (QList<QVariant>{"15", "key", "4", "A", "up"}));
        QVERIFY(!row.isDeleteButtonVisible());
        QEvent in(QEvent::Enter);
        QApplication::sendEvent(&row, &in);
        QVERIFY(row.isDeleteButtonVisible());
        // An Enter event shows the delete button but does not emit sigMouseEnter.
        QCOMPARE(enter.count(), 0);
        QTest::mouseClick(child<QPushButton>(&row, "pushButton_Delete"), Qt::LeftButton);
        QCOMPARE(removed.count(), 1);
        // The delete button does not also count as a row click.
        QCOMPARE(click.count(), 2);
        QEvent out(QEvent::Leave);
        QApplication::sendEvent(&row, &out);
        QVERIFY(!row.isDeleteButtonVisible());
        const themeColorSet t = DDataManager::instance()->getThemeColorSet();
        row.setItemSelected(true);
        // A selected row takes the theme's selected colour, and one that is not highlighted takes
        // the centre background.
        QVERIFY(row.frameStyleSheet().contains(QStringLiteral("background-color: rgb(%1)").arg(t.MacroListItemSelectedColor)));
        row.setItemHighlight(false);
        QVERIFY(row.frameStyleSheet().contains(QStringLiteral("background-color: rgb(%1)").arg(t.MacroCenterBgColor)));
    }

    void macroRowAndMenu()
    {
        DMacroListItem row;
        row.show();
        QSignalSpy clicked(&row, &DMacroListItem::sigMacroItemMouseClicked);
        QTest::mouseClick(&row, Qt::LeftButton);
        // A row given no macro reports index -1 and an empty name.
        QCOMPARE(clicked.at(0), (QList<QVariant>{"-1", ""})); // never given a macro
        row.setMacroInfo("4", "Four");
        QSignalSpy exported(&row, &DMacroListItem::sigExportMacroChildList);
        QSignalSpy deleted(&row, &DMacroListItem::sigDeleteMacro);
        const QStringList labels{"label_Export", "label_Delete", "label_ModifyNanme"};
        // Each pass opens the menu bubble and clicks one label; every label closes the bubble,
        // whatever the button.
        for (const QString &name : labels) {
            QTest::mouseClick(child<QPushButton>(&row, "pushButton_MacroOperate"), Qt::LeftButton);
            QVERIFY(row.bubble() && row.bubble()->isVisible());
            QWidget *label = child<QWidget>(row.menu(), qPrintable(name));
            QTest::mouseClick(label, Qt::RightButton); // any button
            QVERIFY(!row.bubble()->isVisible());
        }
        QCOMPARE(exported.count(), 1);
        QCOMPARE(exported.at(0), (QList<QVariant>{"4", "Four"}));
        QCOMPARE(deleted.count(), 1);
        // The last label, ModifyNanme, left the name editor open.
        QVERIFY(row.isEditingName());
        // Cancel keeps the typed text until the editor opens again.
        auto *edit = child<QLineEdit>(&row, "lineEdit_MacroName");
        edit->setText("typed");
        QTest::mouseClick(child<QPushButton>(&row, "pushButton_Cancel"), Qt::LeftButton);
        QVERIFY(!row.isEditingName());
        QCOMPARE(edit->text(), QString("typed"));
        // Opening the editor again resets the text to the stored name.
        QTest::mouseDClick(&row, Qt::LeftButton);
        QCOMPARE(edit->text(), QString("Four"));
        // A store path longer than 255 bytes is refused, not cut.
        const QByteArray longPath = m_store + "/" + QByteArray(300, 'x');
        row.setXmlMacroPath(longPath.constData());
        QTest::mouseClick(child<QPushButton>(&row, "pushButton_Save"), Qt::LeftButton);
        QVERIFY(row.isEditingName());
    }

    void pageLooksAndSize()
    {
        QPointer<DMacroPage> page = openPage();
        QCOMPARE(page->size(), QSize(1050, 750));
        // The side panels are sized in tenths of the contents width: three tenths on the left,
        // four in the centre.
        const int tenth = page->contentsRect().width() / 10;
        QCOMPARE(child<QWidget>(page, "frame_Left")->maximumWidth(), tenth * 3);
        QCOMPARE(child<QWidget>(page, "frame_Center")->maximumWidth(), tenth * 4);
        QVERIFY(!child<QWidget>(page, "radioButton_Delay")->isVisible());
        QCOMPARE(child<QLabel>(page, "label")->text(), QString("Start record"));
        QCOMPARE(child<QLabel>(page, "label_SmallTip")->text(),
                 QString("Tip: After the macro group recording is completed, please move to \"Key Custom->Macro\" "
                         "complete binding operation."));
        const themeColorSet t = DDataManager::instance()->getThemeColorSet();
        const QStringList bg = t.AllBgColor.split(',');
        // The notice takes the first three AllBgColor parts as RGB, with alpha 200.
        QCOMPARE(page->notice()->backgroundColor(),
                 QColor(bg.value(0).toInt(), bg.value(1).toInt(), bg.value(2).toInt(), 200));
        QVERIFY(child<QWidget>(page, "widget_4")->styleSheet().contains("QScrollBar::handle:vertical"));
        QVERIFY(child<QWidget>(page, "widget_4")->styleSheet().contains(t.AllScrollBarColorDef));
        // A path too long for the store is refused, never cut.
        const QByteArray longPath(300, 'p');
        page->setXmlMacroPath(longPath.constData());
        // The refusal clears the path set by openPage instead of keeping it.
        QCOMPARE(QByteArray(page->xmlMacroPath()), QByteArray());
        delete page;
        // Closed before its first load: the timers die with the page.
        auto *quick = new DMacroPage;
        delete quick;
        // The wait runs past the 200 ms first load, so any timer left from the deleted page would
        // fire now.
        QTest::qWait(300);
    }

    // Clears the tick source so no later page reads g_now.
    void cleanupTestCase() { DMacroPage::setTickSource({}); }
};

// QTEST_MAIN creates the application object the widgets need and runs the slots in order.
QTEST_MAIN(tst_MacroEditor)
#include "tst_macroeditor.moc"
