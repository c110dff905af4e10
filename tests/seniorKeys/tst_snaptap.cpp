// The SnapTap editor without a keyboard: the store rules (new pair, captions),
// the list row, and the page against a temporary store, with the device
// page's part played by receivers on the data manager's SnapTap signals.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanXml.h>

#include "ArrowWidget.h"
#include "CbNotice.h"
#include "DAllKeysItemKey.h"
#include "DAllKeysShowPage.h"
#include "DDataManager.h"
#include "seniorKeys/DSnapTapEventListItem.h"
#include "seniorKeys/DSnapTapPage.h"
#include "seniorKeys/DSnapTapStore.h"
#include "ui_DSnapTapEventListItem.h"
#include "ui_DSnapTapPage.h"

#include <cstring>
#include <list>
#include <memory>

namespace {

// Zeroes the whole struct before setting fields, so mode, codes and any slot given no name start
// at 0 or empty. Both slots go through DSnapTapStore::setSlot, so captions are encoded as the page
// would write them. For example, pair(2, 0, 26, "W", 22, "S") is named "QMRX2", is in use, and
// holds codes 26 and 22.
snapTapInfo pair(int id, int mode = 0, int code1 = 0, const QString &name1 = QString(), int code2 = 0,
                 const QString &name2 = QString())
{
    snapTapInfo s;
    std::memset(&s, 0, sizeof s);
    s.id = id;
    // snprintf cuts the text to the buffer size and always ends it with a terminator, so the name
    // can never run past the buffer.
    std::snprintf(s.name, sizeof s.name, "QMRX%d", id);
    s.inUse = 1;
    s.mode = mode;
    DSnapTapStore::setSlot(&s, 1, code1, name1);
    DSnapTapStore::setSlot(&s, 2, code2, name2);
    return s;
}

// QMap keeps its keys sorted, so the ids come back in ascending order whatever order the pairs
// were written in; tests compare them with sorted lists such as {1, 2, 5, 6}.
QList<int> ids(const QMap<int, snapTapInfo> &m) { return m.keys(); }

// A button's text as drawn: "&&" shows as "&", a single "&" marks the shortcut letter.
QString shown(const QAbstractButton *b)
{
    QString t = b->text();
    // Parking each "&&" on the control character 0x1 keeps it from being removed by the next step.
    // For example, "7&&" becomes "7" plus 0x1, passes the removal untouched, and ends as "7&",
    // while "&Save" ends as "Save".
    t.replace(QLatin1String("&&"), QChar(0x1));
    t.remove(QLatin1Char('&'));
    return t.replace(QChar(0x1), QLatin1Char('&'));
}

// The keys of the "loaded keyboard": the picker of type 1 offers only these.
const QList<int> kLayoutKeys = {4, 5, 7, 22, 26, 36, 44, 95, 225};

} // namespace

// Each test function gets its own empty store file from init. The page and this object talk only
// through the DDataManager singleton's signals and through the page's accessors.
class tst_SnapTap : public QObject
{
    Q_OBJECT

private:
    // Replaced in init before each test function; reset destroys the previous QTemporaryDir, which
    // removes that directory and the store file in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The store path in local 8-bit encoding, because the XML C API and setXmlSnapTapPath take a
    // const char*.
    QByteArray m_path;
    // The device page's part: whether it "queues" the status it is given.
    bool m_queue = true;
    // Records each status the page asks the data manager to set, in order. It fills only while
    // toggle's receiver is connected.
    QList<int> m_sentStatus;
    // Counts status queries from any page. It is connected once in initTestCase and zeroed in
    // init, so each test sees only its own queries.
    int m_queries = 0;

    // Builds a new DSnapTapStore on the current test's path on every call, rather than keeping one
    // across tests whose paths differ.
    DSnapTapStore store() const { return DSnapTapStore(m_path); }
    // Lists what the store file holds now. This lets tests check what the page wrote separately
    // from the page's own rows and maps.
    QMap<int, snapTapInfo> stored() const
    {
        QMap<int, snapTapInfo> m;
        store().list(&m);
        return m;
    }
    // Writes straight through the C API rather than DSnapTapStore, so a test starts from a file
    // written outside the page. It is called before openPage so the page loads these pairs.
    void seed(const QList<snapTapInfo> &pairs)
    {
        for (const snapTapInfo &p : pairs)
            QVERIFY(CVelkanXML_SnapTap_CreateNode(m_path.constData(), p));
    }

    // A page on the store, shown and loaded (picker, list, status query).
    QPointer<DSnapTapPage> openPage()
    {
        // The page has no parent and is shown at once. The QPointer turns null if the page deletes
        // itself, so the wait stops instead of calling into a destroyed object.
        auto *page = new DSnapTapPage;
        page->show();
        QPointer<DSnapTapPage> guard(page);
        // A page counts as loaded once its key picker exists. After 5 s without one, a null
        // pointer is returned and the caller's QVERIFY fails.
        if (!QTest::qWaitFor([&] { return guard && guard->keyPicker(); }, 5000))
            return nullptr;
        return guard;
    }
    void closePage(QPointer<DSnapTapPage> &page)
    {
        if (page)
            page->close();
        // Waits until the page object is gone. Later checks depend on that: the explanation bubble
        // must be null, and no save request may arrive after closing.
        QTRY_VERIFY(page.isNull());
    }
    static void pick(DSnapTapPage *page, int code)
    {
        // Searches the picker's three groups in order and clicks the first button whose code
        // matches. If none matches, the test fails with the missing code.
        for (int g = 0; g < 3; ++g)
            for (DAllKeysItemKey *b : page->keyPicker()->groupButtons(g))
                if (b->keyDec() == code) {
                    b->click();
                    return;
                }
        QFAIL(qPrintable(QString("no picker key %1").arg(code)));
    }
    static QStringList rowNames(DSnapTapPage *page)
    {
        QStringList out;
        // Row labels in list order; comparing them shows that names follow position, not id.
        for (DSnapTapEventListItem *r : page->rows())
            out << r->form()->label_Name->text();
        return out;
    }
    static QList<int> rowIds(DSnapTapPage *page)
    {
        QList<int> out;
        for (DSnapTapEventListItem *r : page->rows())
            out << r->snapTapInfoCopy().id;
        return out;
    }
    static DSnapTapEventListItem *rowOf(DSnapTapPage *page, int id)
    {
        for (DSnapTapEventListItem *r : page->rows())
            if (r->snapTapInfoCopy().id == id)
                return r;
        return nullptr;
    }
    static int selectedId(DSnapTapPage *page)
    {
        // Returns -1 when no row is selected, -2 when more than one is, and otherwise the one
        // selected id. A comparison with an id therefore also proves the selection is single.
        int found = -1;
        for (DSnapTapEventListItem *r : page->rows())
            if (r->isSelected()) {
                if (found != -1)
                    return -2; // two rows selected
                found = r->snapTapInfoCopy().id;
            }
        return found;
    }
    static void chooseMode(DSnapTapEventListItem *row, int mode)
    {
        QComboBox *box = row->form()->comboBox_ModeSel;
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices. The
        // signal is emitted by hand so the row reacts as it would to a choice from the list.
        box->setCurrentIndex(mode);
        emit box->activated(mode);
    }
    static void hover(QWidget *w, bool enter)
    {
        // A bare Enter or Leave event, sent synchronously. The page's hover tracking for KEY
        // buttons and for the explanation anchor reacts to these events without real mouse moves.
        QEvent e(enter ? QEvent::Enter : QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }

private slots:
    void initTestCase()
    {
        // Only the key codes in the map matter here; the button pointers stay null.
        DDataManager *dm = DDataManager::instance();
        QMap<int, keyboardButCustom *> keys;
        for (int k : kLayoutKeys)
            keys.insert(k, nullptr);
        dm->setKeyDecButtonMap(keys);
        // Connected once for the whole run, so every page opened by any test adds to m_queries.
        connect(dm, &DDataManager::sigQuerySnaptapBindingKeyStatus, this, [this] { ++m_queries; });
    }

    void init()
    {
        // The temporary directory, store file and data-manager path are renewed before every test
        // function, so no test sees pairs or state left by another.
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        m_path = (m_dir->path() + "/SnapTapConfig.xml").toLocal8Bit();
        QVERIFY(CVelkanXML_SnapTap_CreateXMLFile(m_path.constData()));
        QVERIFY(DDataManager::instance()->setXmlSnapTapPath(m_path.constData()));
        // Back to the default where the device side reports the status as queued.
        m_queue = true;
        m_sentStatus.clear();
        m_queries = 0;
    }

    // --- store rules ---------------------------------------------------------------------

    void newPairRule_data()
    {
        // A new pair's id is one more than the largest existing id, not the first free one. For
        // example, {1, 2, 5} gives 6 rather than 3, and an empty map gives 1.
        QTest::addColumn<QList<int>>("existing");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << QList<int>{} << 1;
        QTest::newRow("1 2 5") << QList<int>{1, 2, 5} << 6;
        QTest::newRow("only 7") << QList<int>{7} << 8;
    }
    void newPairRule()
    {
        QFETCH(QList<int>, existing);
        QFETCH(int, expected);
        QMap<int, snapTapInfo> m;
        for (int id : existing)
            m.insert(id, pair(id, 3, 4, "A", 5, "B"));
        const snapTapInfo p = DSnapTapStore::newPair(m);
        QCOMPARE(p.id, expected);
        QCOMPARE(QByteArray(p.name), QByteArray("QMRX") + QByteArray::number(expected));
        QCOMPARE(p.inUse, 1);
        QCOMPARE(p.mode, 0);
        QCOMPARE(p.key1Code, 0);
        QCOMPARE(p.key2Code, 0);
        QCOMPARE(QByteArray(p.key1Name), QByteArray());
        QCOMPARE(QByteArray(p.key2Name), QByteArray());
    }

    void captions_data()
    {
        // A caption is stored as UTF-8 in at most 63 bytes plus its terminator, and it is cut only
        // between whole characters.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ascii") << "R_Shift" << "R_Shift";
        QTest::newRow("latin-1") << QString::fromUtf8("Ä é") << QString::fromUtf8("Ä é");
        QTest::newRow("outside latin-1") << QString::fromUtf8("键盘€") << QString::fromUtf8("键盘€");
        // 62 ASCII bytes, then a 3-byte character that does not fit: cut before it.
        QTest::newRow("cut before a character") << QString(62, 'x') + QString::fromUtf8("键")
                                                << QString(62, 'x');
        // 60 + 3 = 63 bytes, which fits exactly, so nothing is cut.
        QTest::newRow("exactly 63 bytes") << QString(60, 'y') + QString::fromUtf8("键")
                                          << QString(60, 'y') + QString::fromUtf8("键");
        // Each é takes two UTF-8 bytes. 63 bytes hold 31 whole characters (62 bytes), and the half
        // character left over is not written.
        QTest::newRow("long") << QString(100, QChar(0x00e9)) << QString(31, QChar(0x00e9));
    }
    void captions()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        snapTapInfo p = pair(1);
        DSnapTapStore::setSlot(&p, 2, 77, caption);
        // Whatever the input length, the terminator lands within the first 64 bytes.
        QVERIFY(qstrlen(p.key2Name) <= 63);
        QCOMPARE(p.key2Code, 77);
        QCOMPARE(DSnapTapStore::readCaption(p.key2Name), shown);
        // Through the store and back unchanged.
        QVERIFY(store().create(p));
        const QMap<int, snapTapInfo> m = stored();
        QCOMPARE(DSnapTapStore::readCaption(m.value(1).key2Name), shown);
        QCOMPARE(QByteArray(m.value(1).key2Name), QByteArray(p.key2Name));
    }

    void latin1CaptionOfAnOlderFileReads()
    {
        snapTapInfo p = pair(1);
        // These bytes are not valid UTF-8; readCaption is expected to read them as Latin-1
        // instead.
        std::strcpy(p.key1Name, "\xe9t\xe9"); // Latin-1 bytes, not UTF-8
        QCOMPARE(DSnapTapStore::readCaption(p.key1Name), QString::fromUtf8("été"));
    }

    // --- list row --------------------------------------------------------------------------

    void rowShowsPair_data()
    {
        // Modes 0 to 3 select the combo entry of the same index. Mode 7 has no entry, so the combo
        // shows index -1, which is no selection.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("index");
        QTest::newRow("Model0") << 0 << 0;
        QTest::newRow("Model2") << 2 << 2;
        QTest::newRow("Model3") << 3 << 3;
        QTest::newRow("unknown mode") << 7 << -1;
    }
    void rowShowsPair()
    {
        QFETCH(int, mode);
        QFETCH(int, index);
        // The constructor's number is the row's list position, and the name label is built from
        // it: position 3 shows "QMRX3" for a pair whose id is 9.
        DSnapTapEventListItem row(3);
        QCOMPARE(row.height(), 41);
        QComboBox *box = row.form()->comboBox_ModeSel;
        // Each entry's data is its index as a string, so entry n stands for mode n.
        QCOMPARE(box->count(), 4);
        for (int n = 0; n < 4; ++n) {
            QCOMPARE(box->itemText(n), QString("Model%1").arg(n));
            QCOMPARE(box->itemData(n).toString(), QString::number(n));
        }
        // The spies are attached before the row is filled, to prove that filling it emits nothing,
        // even when the combo index changes.
        QSignalSpy click(&row, &DSnapTapEventListItem::sigSnapTapEventItemClick);
        QSignalSpy del(&row, &DSnapTapEventListItem::sigDeleteSnapTapEventItem);
        QSignalSpy modeSpy(&row, &DSnapTapEventListItem::sigSnapTapEventItemChangModle);
        row.setSnapTapInfo(pair(9, mode, 4, "A", 44, QString::fromUtf8("空格")));
        // Numbered by position, not by id or stored name.
        QCOMPARE(row.form()->label_Name->text(), QString("QMRX3"));
        QCOMPARE(row.form()->label_Key01->text(), QString("A"));
        QCOMPARE(row.form()->label_Key02->text(), QString::fromUtf8("空格"));
        QCOMPARE(box->currentIndex(), index);
        QCOMPARE(click.count() + del.count() + modeSpy.count(), 0);
        // Refilling with a pair that has no keys clears both captions and moves the combo back to
        // Model0, still without a mode signal.
        row.setSnapTapInfo(pair(9));
        QCOMPARE(row.form()->label_Key01->text(), QString());
        QCOMPARE(row.form()->label_Key02->text(), QString());
        QCOMPARE(box->currentText(), QString("Model0"));
        QCOMPARE(modeSpy.count(), 0);
    }

    void rowSignals()
    {
        QWidget host;
        // The row sits in a shown host so mouse clicks land on real widgets. The wait for exposure
        // makes sure the window is mapped before clicking.
        auto *row = new DSnapTapEventListItem(1, &host);
        new QVBoxLayout(&host);
        host.layout()->addWidget(row);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        row->setSnapTapInfo(pair(5, 2));
        QSignalSpy click(row, &DSnapTapEventListItem::sigSnapTapEventItemClick);
        QSignalSpy del(row, &DSnapTapEventListItem::sigDeleteSnapTapEventItem);
        QSignalSpy modeSpy(row, &DSnapTapEventListItem::sigSnapTapEventItemChangModle);
        QComboBox *box = row->form()->comboBox_ModeSel;

        // Choosing the entry already shown emits; the row keeps its copy.
        chooseMode(row, 2);
        chooseMode(row, 3);
        // The signal carries (id, mode). It fires for each choice, including re-choosing the
        // current mode.
        QCOMPARE(modeSpy.count(), 2);
        QCOMPARE(modeSpy.at(0), (QVariantList{5, 2}));
        QCOMPARE(modeSpy.at(1), (QVariantList{5, 3}));
        // The row only reports the choice; its own copy still holds mode 2 until the page refills
        // it.
        QCOMPARE(row->snapTapInfoCopy().mode, 2);

        // The wheel over the box changes nothing.
        box->setCurrentIndex(1);
        // One wheel notch (delta -120) at local point (5, 5). sendEvent returning true means the
        // event was handled, and the unchanged index shows the box's handling changed nothing.
        QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QVERIFY(QCoreApplication::sendEvent(box, &wheel));
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(modeSpy.count(), 2);

        // Presses on the captions, the name and the plus sign select; delete only deletes.
        QTest::mouseClick(row->form()->label_Key01, Qt::LeftButton);
        QTest::mouseClick(row->form()->label_Name, Qt::RightButton);
        row->form()->pushButton->click();
        QCOMPARE(click.count(), 3);
        for (const QList<QVariant> &c : click)
            QCOMPARE(c.at(0).toInt(), 5);
        // The delete button emits only the delete signal with the id; the click count below stays
        // at 3.
        row->form()->pushButton_DeleteEvent->click();
        QCOMPARE(del.count(), 1);
        QCOMPARE(del.at(0).at(0).toInt(), 5);
        QCOMPARE(click.count(), 3);
    }

    // --- page --------------------------------------------------------------------------------

    void emptyStateThenCreate()
    {
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        Ui::DSnapTapPage *ui = page->form();
        QCOMPARE(page->size(), QSize(930, 660));
        // Opening a page sends exactly one status query through the data manager.
        QCOMPARE(m_queries, 1);
        QCOMPARE(ui->stackedWidget_Left->currentWidget(), ui->page_EmptyTipAll);
        QCOMPARE(ui->label_TipInfo->text(), QString("Snap tap is empty"));
        QCOMPARE(ui->label_EventTotalNum->text(), QString("0/20"));
        QCOMPARE(ui->label_Title->text(), QString("QMRX"));
        QCOMPARE(ui->toolButton_Key01->text(), QString());
        QVERIFY(!page->hasSelection());
        QCOMPARE(page->loadingIndicator()->isVisible(), false);

        // On an empty store, creating writes pair 1, selects it, switches the left stack to the
        // list, and updates the count.
        ui->pushButton_NewCreate->click();
        QCOMPARE(page->notice()->text(), QString("Create snap tap successful"));
        QCOMPARE(ui->stackedWidget_Left->currentWidget(), ui->page_SnapTapOperate);
        QCOMPARE(rowNames(page), QStringList{"QMRX1"});
        QCOMPARE(selectedId(page), 1);
        QCOMPARE(page->rows().at(0)->form()->comboBox_ModeSel->currentText(), QString("Model0"));
        QCOMPARE(ui->toolButton_Key01->text(), QString());
        QCOMPARE(ui->toolButton_Key02->text(), QString());
        QCOMPARE(ui->label_EventTotalNum->text(), QString("1/20"));
        const QMap<int, snapTapInfo> m = stored();
        QCOMPARE(ids(m), QList<int>{1});
        QCOMPARE(QByteArray(m.value(1).name), QByteArray("QMRX1"));
        closePage(page);
    }

    void createIdsAndDeleteSelected()
    {
        seed({pair(1), pair(2), pair(5)});
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        // After loading, the pair with the smallest id is selected.
        QCOMPARE(selectedId(page), 1); // the smallest after loading
        page->form()->pushButton_NewCreate->click();
        QCOMPARE(ids(stored()), (QList<int>{1, 2, 5, 6}));
        QCOMPARE(selectedId(page), 6); // the new pair
        // Ids are 1, 2, 5, 6, but the names are numbered by position.
        QCOMPARE(rowNames(page), (QStringList{"QMRX1", "QMRX2", "QMRX3", "QMRX4"}));
        // Deleting the selected largest pair selects the smallest; its id comes back.
        rowOf(page, 6)->form()->pushButton_DeleteEvent->click();
        QCOMPARE(page->notice()->text(), QString("Delete snap tap successful"));
        QCOMPARE(ids(stored()), (QList<int>{1, 2, 5}));
        QCOMPARE(selectedId(page), 1);
        page->form()->pushButton_NewCreate->click();
        QCOMPARE(ids(stored()), (QList<int>{1, 2, 5, 6}));
        closePage(page);
    }

    void limitOfTwentyPairs_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("20") << 20;
        // The file holds 21 pairs. The page shows all of them and "21/20", and still refuses to
        // create another.
        QTest::newRow("21 written elsewhere") << 21;
    }
    void limitOfTwentyPairs()
    {
        QFETCH(int, count);
        QList<snapTapInfo> pairs;
        for (int i = 1; i <= count; ++i)
            pairs << pair(i);
        seed(pairs);
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        QCOMPARE(page->rows().size(), count);
        QCOMPARE(page->form()->label_EventTotalNum->text(), QString("%1/20").arg(count));
        page->form()->pushButton_NewCreate->click();
        QCOMPARE(page->notice()->text(), QString("The number of snap tap has reached the maximum"));
        QCOMPARE(stored().size(), count);
        closePage(page);
    }

    void deleteSelectedOrOther()
    {
        seed({pair(1), pair(2), pair(3), pair(4)});
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        QTest::mouseClick(rowOf(page, 2)->form()->label_Name, Qt::LeftButton);
        QCOMPARE(selectedId(page), 2);
        QCOMPARE(page->currentPair().id, 2);
        // Deleting a row that is not selected keeps the current selection and the page's current
        // pair.
        rowOf(page, 3)->form()->pushButton_DeleteEvent->click();
        QCOMPARE(selectedId(page), 2);
        QCOMPARE(rowIds(page), (QList<int>{1, 2, 4}));
        // Deleting the selected row selects the smallest id left, and the remaining rows are
        // renamed by position.
        rowOf(page, 2)->form()->pushButton_DeleteEvent->click();
        QCOMPARE(selectedId(page), 1);
        QCOMPARE(page->currentPair().id, 1);
        QCOMPARE(rowIds(page), (QList<int>{1, 4}));
        QCOMPARE(rowNames(page), (QStringList{"QMRX1", "QMRX2"}));
        QCOMPARE(page->form()->label_EventTotalNum->text(), QString("2/20"));
        // The last one: the empty page again, nothing selected.
        rowOf(page, 1)->form()->pushButton_DeleteEvent->click();
        rowOf(page, 4)->form()->pushButton_DeleteEvent->click();
        QCOMPARE(page->form()->stackedWidget_Left->currentWidget(), page->form()->page_EmptyTipAll);
        QVERIFY(!page->hasSelection());
        QCOMPARE(page->form()->label_EventTotalNum->text(), QString("0/20"));
        closePage(page);
    }

    void keySlots()
    {
        seed({pair(1), pair(2)});
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        Ui::DSnapTapPage *ui = page->form();
        // KEY2 chosen, then a row click goes back to KEY1.
        ui->toolButton_Key02->click();
        QCOMPARE(page->currentSlotIndex(), 2);
        QTest::mouseClick(rowOf(page, 2)->form()->label_Key01, Qt::LeftButton);
        QCOMPARE(page->currentSlotIndex(), 1);
        QVERIFY(ui->toolButton_Key01->isChecked());
        QVERIFY(!ui->toolButton_Key02->isChecked());

        // Each pick goes to the current slot and stays there: a second pick replaces the first
        // instead of moving on to KEY2.
        pick(page, 4);
        pick(page, 5);
        // The slot does not advance: B replaced A in KEY1.
        QCOMPARE(ui->toolButton_Key01->text(), QString("B"));
        QCOMPARE(ui->toolButton_Key02->text(), QString());
        ui->toolButton_Key02->click();
        pick(page, 5); // the same key in both slots is accepted
        QCOMPARE(ui->toolButton_Key02->text(), QString("B"));
        // A pick is written to the store at once, and also to the row's captions and the page's
        // map of pairs.
        const snapTapInfo s = stored().value(2);
        QCOMPARE(s.key1Code, 5);
        QCOMPARE(s.key2Code, 5);
        QCOMPARE(QByteArray(s.key1Name), QByteArray("B"));
        QCOMPARE(QByteArray(s.key2Name), QByteArray("B"));
        QCOMPARE(rowOf(page, 2)->form()->label_Key01->text(), QString("B"));
        QCOMPARE(rowOf(page, 2)->form()->label_Key02->text(), QString("B"));
        QCOMPARE(page->pairs().value(2).key2Code, 5);
        // Pair 1 untouched.
        QCOMPARE(stored().value(1).key1Code, 0);
        closePage(page);
    }

    // The main row's 7 is named "7&": the picker and both key buttons show
    // the ampersand, so it reads apart from the keypad's "7", also when the
    // pair is shown again.
    void ampersandInKeyNamesOnButtons()
    {
        seed({pair(1)});
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        Ui::DSnapTapPage *ui = page->form();
        // shown() removes mnemonic markers, so this compares the text as drawn. Codes 36 and 95
        // must read apart on the picker buttons.
        for (int g = 0; g < 3; ++g)
            for (DAllKeysItemKey *b : page->keyPicker()->groupButtons(g))
                if (b->keyDec() == 36 || b->keyDec() == 95)
                    QCOMPARE(shown(b), QString(b->keyDec() == 36 ? "7&" : "7"));
        pick(page, 36);
        QCOMPARE(shown(ui->toolButton_Key01), QString("7&"));
        ui->toolButton_Key02->click();
        pick(page, 95);
        QCOMPARE(shown(ui->toolButton_Key02), QString("7"));
        // The caption is stored as its plain name; doubling the ampersand happens only on buttons.
        QCOMPARE(QByteArray(stored().value(1).key1Name), QByteArray("7&"));
        QCOMPARE(rowOf(page, 1)->form()->label_Key01->text(), QString("7&"));
        closePage(page);
        // A new page reads the captions back from the store and escapes them on the buttons again.
        page = openPage();
        QVERIFY(page);
        QCOMPARE(shown(page->form()->toolButton_Key01), QString("7&"));
        QCOMPARE(shown(page->form()->toolButton_Key02), QString("7"));
        closePage(page);
    }

    void rightClickClears()
    {
        seed({pair(1, 0, 4, "A", 7, "D")});
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        Ui::DSnapTapPage *ui = page->form();
        QCOMPARE(ui->toolButton_Key02->text(), QString("D"));
        // A right-click away from the KEY buttons does nothing.
        QTest::mouseClick(ui->label_Explain, Qt::RightButton);
        QCOMPARE(stored().value(1).key2Code, 7);
        // Nor does a left click on a KEY button.
        hover(ui->toolButton_Key02, true);
        QTest::mouseClick(ui->toolButton_Key02, Qt::LeftButton);
        QCOMPARE(stored().value(1).key2Code, 7);
        QCOMPARE(ui->toolButton_Key02->text(), QString("D"));
        // The right button on KEY2 clears KEY2 in the button, the row and the store.
        QTest::mouseClick(ui->toolButton_Key02, Qt::RightButton);
        QCOMPARE(ui->toolButton_Key02->text(), QString());
        QCOMPARE(rowOf(page, 1)->form()->label_Key02->text(), QString());
        QCOMPARE(stored().value(1).key2Code, 0);
        QCOMPARE(QByteArray(stored().value(1).key2Name), QByteArray());
        QCOMPARE(stored().value(1).key1Code, 4);
        // After Leave on KEY2, KEY1 has had no Enter event, so the right click on it clears
        // nothing.
        hover(ui->toolButton_Key02, false);
        QTest::mouseClick(ui->toolButton_Key01, Qt::RightButton);
        QCOMPARE(stored().value(1).key1Code, 4); // no hover, no clear
        closePage(page);
    }

    void modeChanges()
    {
        seed({pair(1), pair(2, 0, 26, "W", 22, "S")});
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        QCOMPARE(selectedId(page), 1);
        // A mode change on the selected row also updates the page's current pair. The later pick
        // writes that pair back with mode 3, which shows the page did not keep an older copy with
        // mode 0.
        chooseMode(rowOf(page, 1), 3);
        pick(page, 4);
        QCOMPARE(rowOf(page, 1)->form()->comboBox_ModeSel->currentIndex(), 3);
        QCOMPARE(page->pairs().value(1).mode, 3);
        QCOMPARE(stored().value(1).mode, 3);
        QCOMPARE(stored().value(1).key1Code, 4);
        // A row that is not selected: stored, selection and KEY captions unchanged.
        chooseMode(rowOf(page, 2), 1);
        QCOMPARE(stored().value(2).mode, 1);
        QCOMPARE(stored().value(2).key1Code, 26);
        QCOMPARE(selectedId(page), 1);
        QCOMPARE(page->form()->toolButton_Key01->text(), QString("A"));
        QCOMPARE(page->currentPair().mode, 3);
        closePage(page);
    }

    void unknownStoredModeKeepsItsValue()
    {
        // Mode 9 has no combo entry. The pick writes the pair with 9 kept, not with -1 or 0; only
        // an explicit choice in the combo replaces it.
        seed({pair(1, 9, 4, "A")});
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        QCOMPARE(rowOf(page, 1)->form()->comboBox_ModeSel->currentIndex(), -1);
        pick(page, 5);
        QCOMPARE(stored().value(1).mode, 9);
        chooseMode(rowOf(page, 1), 2);
        QCOMPARE(stored().value(1).mode, 2);
        closePage(page);
    }

    void nothingSelectedDoesNothing()
    {
        // An empty store means nothing is selected. A pick, a hovered right-click clear and a
        // direct call to the mode slot must write nothing and show no notice.
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        pick(page, 4);
        hover(page->form()->toolButton_Key01, true);
        QTest::mouseClick(page->form()->toolButton_Key01, Qt::RightButton);
        // Called by name through the meta-object, which returns false if no such invokable slot
        // exists; that failure is caught by the QVERIFY.
        QVERIFY(QMetaObject::invokeMethod(page, "onSnapTapEventItemChangModle", Q_ARG(int, 1), Q_ARG(int, 2)));
        QVERIFY(stored().isEmpty());
        QCOMPARE(page->form()->toolButton_Key01->text(), QString());
        QCOMPARE(page->notice()->text(), QString());
        closePage(page);
    }

    void utf8CaptionRoundTrip()
    {
        seed({pair(1)});
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        const QString caption = QString::fromUtf8("Größe€");
        // Called directly so the caption can be text no picker button offers; the key code here is
        // 44.
        QVERIFY(QMetaObject::invokeMethod(page, "onKeyListClicked", Q_ARG(int, 44), Q_ARG(QString, caption)));
        // The stored bytes are the caption's UTF-8 encoding, which the reopened page shows
        // unchanged in both the button and the row.
        QCOMPARE(QByteArray(stored().value(1).key1Name), caption.toUtf8());
        closePage(page);
        page = openPage();
        QVERIFY(page);
        QCOMPARE(page->form()->toolButton_Key01->text(), caption);
        QCOMPARE(rowOf(page, 1)->form()->label_Key01->text(), caption);
        closePage(page);
    }

    void statusAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code1");
        QTest::addColumn<int>("code2");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("field1");
        QTest::addColumn<QString>("field2");
        // Any non-zero status means on. Codes 0, unknown codes and codes outside the loaded layout
        // show "FN" in the first field and "R_Shift" in the second, as the rows below show.
        QTest::newRow("on, no keys") << 1 << 0 << 0 << true << "FN" << "R_Shift";
        QTest::newRow("off, A and D") << 0 << 4 << 7 << false << "A" << "D";
        QTest::newRow("any non-zero is on") << 0x80 << 26 << 22 << true << "W" << "S";
        QTest::newRow("unknown first code") << 1 << 0x99 << 7 << true << "FN" << "D";
        QTest::newRow("code of another layout") << 1 << 4 << 6 << true << "A" << "R_Shift";
        QTest::newRow("FN") << 1 << 250 << 0 << true << "FN" << "R_Shift";
    }
    void statusAnswers()
    {
        QFETCH(int, status);
        QFETCH(int, code1);
        QFETCH(int, code2);
        QFETCH(bool, on);
        QFETCH(QString, field1);
        QFETCH(QString, field2);
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        // The answer arrives through the data manager as it would from the device side. The checks
        // follow without waiting, so the page must handle it synchronously.
        DDataManager::instance()->emitQuerySnaptapBindingKeyStatus_BackInfo(status, code1, code2);
        QCOMPARE(page->isSnapTapOn(), on);
        QVERIFY(page->form()->pushButton_SnapTapStatus->styleSheet().contains(
            on ? "snapTapOpen.png" : "snapTapClose.png"));
        QCOMPARE(page->form()->lineEdit_Key01->text(), field1);
        QCOMPARE(page->form()->lineEdit_Key02->text(), field2);
        // The two fields only show the answer and cannot be edited.
        QVERIFY(!page->form()->lineEdit_Key01->isEnabled());
        closePage(page);
    }

    void toggle()
    {
        DDataManager *dm = DDataManager::instance();
        // This receiver plays the device side. It records each requested status and sets the
        // queued flag that the page reads after emitting.
        QMetaObject::Connection c = connect(dm, &DDataManager::sigSetSnaptapBindingKeyStatus, this, [this](int s) {
            m_sentStatus << s;
            DDataManager::instance()->setSnapTapSetQueued(m_queue);
        });
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        QPushButton *sw = page->form()->pushButton_SnapTapStatus;
        QVERIFY(!page->isSnapTapOn());
        sw->click();
        QCOMPARE(m_sentStatus, QList<int>{1});
        QCOMPARE(page->notice()->text(), QString("Open QMRX function"));
        QVERIFY(page->isSnapTapOn());
        QVERIFY(sw->styleSheet().contains("snapTapOpen.png"));
        sw->click();
        QCOMPARE(m_sentStatus, (QList<int>{1, 0}));
        QCOMPARE(page->notice()->text(), QString("Close QMRX function"));
        QVERIFY(!page->isSnapTapOn());
        QVERIFY(sw->styleSheet().contains("snapTapClose.png"));

        // Not queued (no device link): a failure, the switch stays.
        m_queue = false;
        sw->click();
        QCOMPARE(m_sentStatus, (QList<int>{1, 0, 1}));
        QCOMPARE(page->notice()->text(), QString("Failed to switch QMRX function, please try again"));
        QVERIFY(!page->isSnapTapOn());
        QVERIFY(sw->styleSheet().contains("snapTapClose.png"));
        // Nobody listening at all: the same.
        disconnect(c);
        // The flag is set to true ahead of the click. A failure notice after it shows the page
        // does not trust a flag left from an earlier request.
        DDataManager::instance()->setSnapTapSetQueued(true); // a stale outcome must not count
        // Clearing the notice text makes the comparison below prove that a new failure notice was
        // shown.
        page->notice()->showNotice(QString(), QPoint());
        sw->click();
        QCOMPARE(page->notice()->text(), QString("Failed to switch QMRX function, please try again"));
        QVERIFY(!page->isSnapTapOn());
        closePage(page);
    }

    void savePause()
    {
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        // The indicator needs a valid movie and a fixed place below the list.
        QVERIFY(page->loadingIndicator()->movie() && page->loadingIndicator()->movie()->isValid());
        QCOMPARE(page->loadingIndicator()->geometry(), QRect(395, 572, 140, 20));
        QSignalSpy request(page.data(), &DSnapTapPage::sigQmrxDataSaveToDevice);
        QPushButton *save = page->form()->pushButton_SaveToDevice;
        QElapsedTimer t;
        t.start();
        // The first click starts a pause and shows the indicator. The second click, made during
        // that pause, adds nothing.
        save->click();
        save->click();
        QVERIFY(page->isSaving());
        QVERIFY(page->loadingIndicator()->isVisible());
        QCOMPARE(request.count(), 0);
        QVERIFY(request.wait(5000));
        // The request must not come before the pause has run; 195 ms is the lower bound checked.
        QVERIFY2(t.elapsed() >= 195, qPrintable(QString::number(t.elapsed())));
        save->click(); // still saving: ignored
        // The extra 300 ms would let a second request from the later clicks show up; the count
        // stays 1.
        QTest::qWait(300);
        QCOMPARE(request.count(), 1);
        // The indicator stays visible after the request until a result is passed in; any result
        // ends the saving state.
        QVERIFY(page->loadingIndicator()->isVisible());
        page->showSaveToDeviceResult(2);
        QVERIFY(!page->isSaving());
        QVERIFY(!page->loadingIndicator()->isVisible());
        QCOMPARE(page->notice()->text(), QString("Failed to save QMRX configuration, please try again"));
        save->click();
        QVERIFY(request.wait(5000));
        page->showSaveToDeviceResult(1);
        QCOMPARE(page->notice()->text(), QString("Successfully saved QMRX configuration"));
        closePage(page);
    }

    void closeInThePauseSendsNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("close button") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("owner's close") << 2;
    }
    void closeInThePauseSendsNothing()
    {
        QFETCH(int, how);
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        int requests = 0;
        // The lambda holds requests by reference. The connection ends with the page, and
        // QTRY_VERIFY below waits for that before the function returns.
        connect(page.data(), &DSnapTapPage::sigQmrxDataSaveToDevice, this, [&requests] { ++requests; });
        QSignalSpy closed(page.data(), &DSnapTapPage::sigSnapTapPageClose);
        page->form()->pushButton_SaveToDevice->click();
        if (how == 0)
            page->form()->pushButton_Close->click();
        else if (how == 1)
            QTest::keyClick(page.data(), Qt::Key_Escape);
        else
            page->close();
        // The close button and Escape announce the close with sigSnapTapPageClose. Calling close()
        // from outside destroys the page without that signal.
        QCOMPARE(closed.count(), how == 2 ? 0 : 1);
        QTRY_VERIFY(page.isNull());
        // Waits past the save pause, to show that a page closed during the pause never sends its
        // request.
        QTest::qWait(400);
        QCOMPARE(requests, 0);
    }

    void refusedStoreWrites()
    {
        seed({pair(1), pair(2), pair(3)});
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        // Pair 1 went from the file behind the page's back: the key pick is refused.
        QVERIFY(store().remove(1));
        pick(page, 4);
        QCOMPARE(page->notice()->text(), QString("Modify snap tap failed"));
        QCOMPARE(rowIds(page), (QList<int>{2, 3})); // the list shows what the store holds
        QCOMPARE(selectedId(page), 2);
        // A pair with the next id appeared elsewhere: creation refused, list unchanged.
        QVERIFY(store().create(pair(4)));
        page->form()->pushButton_NewCreate->click();
        QCOMPARE(page->notice()->text(), QString("Create snap tap failed"));
        QCOMPARE(rowIds(page), (QList<int>{2, 3}));
        // Deleting a pair that is gone already.
        QVERIFY(store().remove(3));
        rowOf(page, 3)->form()->pushButton_DeleteEvent->click();
        QCOMPARE(page->notice()->text(), QString("Delete snap tap failed"));
        QCOMPARE(rowIds(page), (QList<int>{2, 3}));
        // A refused mode change reloads as well.
        QVERIFY(store().remove(2));
        chooseMode(rowOf(page, 2), 1);
        QCOMPARE(page->notice()->text(), QString("Modify snap tap failed"));
        QCOMPARE(rowIds(page), (QList<int>{4}));
        closePage(page);
    }

    void unreadableStore()
    {
        seed({pair(1)});
        {
            // The file is truncated in the middle of an element. The block closes the QFile before
            // the page opens, so the bytes are flushed first.
            QFile f(QString::fromLocal8Bit(m_path));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("<snapTaps version=\"1\"><snapTap id=");
        }
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        // An unreadable file shows the empty state with a read-failure notice instead of a list.
        QCOMPARE(page->form()->stackedWidget_Left->currentWidget(), page->form()->page_EmptyTipAll);
        QCOMPARE(page->form()->label_EventTotalNum->text(), QString("0/20"));
        QCOMPARE(page->notice()->text(), QString("Failed to read snap tap configuration"));
        // The user can start again: a new store, pair 1.
        page->form()->pushButton_NewCreate->click();
        QCOMPARE(page->notice()->text(), QString("Create snap tap successful"));
        QCOMPARE(ids(stored()), QList<int>{1});
        closePage(page);
    }

    void explanationBubble()
    {
        QPointer<DSnapTapPage> page = openPage();
        QVERIFY(page);
        QToolButton *anchor = page->form()->toolButton_ExplainInfo;
        // Enter on the anchor shows the bubble; it exists only after this first hover.
        hover(anchor, true);
        QPointer<ArrowWidget> bubble = page->explanationBubble();
        QVERIFY(bubble);
        QVERIFY(bubble->isVisible());
        QCOMPARE(bubble->arrowDirection(), 1);
        QCOMPARE(bubble->size(), QSize(540, 288));
        const QPoint p = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
        // The bubble sits above the anchor. For an anchor 24 px high whose bottom centre is at
        // (500, 400), the bubble goes to (232, 86). Its bottom edge at 374 is 2 px above the
        // anchor's top at 376.
        QCOMPARE(bubble->pos(), p - QPoint(268, anchor->height() + 290));
        const QLabel *text = bubble->findChild<QLabel *>("label_SnapTapModleExplain");
        QVERIFY(text);
        // The explanation holds nine lines of text.
        QCOMPARE(text->text().split('\n').size(), 9);
        hover(anchor, false);
        QVERIFY(!bubble->isVisible());
        // The same bubble again, not a new one each hover.
        hover(anchor, true);
        // A second hover reuses the same bubble object instead of building a new one.
        QCOMPARE(page->explanationBubble(), bubble.data());
        QVERIFY(bubble->isVisible());
        closePage(page);
        // The bubble is destroyed together with the page.
        QVERIFY(bubble.isNull());
    }
};

// QTEST_MAIN creates the application and runs the private slots in order, calling init before each
// one. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_SnapTap)
#include "tst_snaptap.moc"
