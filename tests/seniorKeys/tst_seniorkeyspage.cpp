// The advanced-key editor on a temporary store: listing, creating, deleting,
// picking single keys and combinations, clearing slots, the hold time, the
// trigger-point popup and its mask, the explanation bubbles, closing, and
// what the page does when the store refuses a call or cannot be read.
#include <QtTest>
#include <QtWidgets>

#include "ArrowWidget.h"
#include "CbNotice.h"
#include "DAllKeysItemKey.h"
#include "DAllKeysShowPage.h"
#include "DDataManager.h"
#include "DDksShowWidget.h"
#include "DSeniorKeyEventListItem.h"
#include "DSeniorKeyRecord.h"
#include "DSeniorKeyStore.h"
#include "DSeniorKeysPage.h"
#include "DSeniorKeysRecordExplainDia.h"
#include "DStrokeConfigView.h"
#include "ui_DSeniorKeyEventListItem.h"
#include "ui_DSeniorKeysPage.h"
#include "ui_DSeniorKeysRecordExplainDia.h"
#include "ui_DStrokeConfigView.h"

#include <memory>

namespace {

void sendEnter(QWidget *w)
{
    QEvent e(QEvent::Enter);
    QApplication::sendEvent(w, &e);
}
void sendLeave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// Drags a MySlider to a value as a user would end it: press, move, release.
void dragSlider(QSlider *s, int value)
{
    s->setSliderDown(true);
    s->setValue(value);
    s->setSliderDown(false);
}

// A button's text as drawn: "&&" shows as "&", a single "&" marks the shortcut letter.
QString shown(const QAbstractButton *b)
{
    QString t = b->text();
    t.replace(QLatin1String("&&"), QChar(0x1));
    t.remove(QLatin1Char('&'));
    t.remove(QLatin1Char('\n')); // a combination fitted to its slot breaks after a '+'
    return t.replace(QChar(0x1), QLatin1Char('&'));
}

} // namespace

// Each private slot is one test function and init() runs before each of them; the private helpers
// drive the page the way a user would and read the store behind it.
class TstSeniorKeysPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_path;
    // The test's own handle on the store file: it seeds records before a page opens and reads back
    // what the page wrote, independently of the page's copy.
    DSeniorKeyStore m_store;

    // Returns the page in a unique_ptr with a plain function-pointer deleter (the captureless
    // lambda converts to one), so the page is destroyed when the test function returns, even after
    // a failed QCOMPARE returns early.
    std::unique_ptr<DSeniorKeysPage, void (*)(DSeniorKeysPage *)> open()
    {
        auto *page = new DSeniorKeysPage;
        page->show();
        // Calling the loader directly fills the list before open() returns, so tests need not spin
        // the event loop before their first check.
        page->onLoadDksPage();  // as the opening's timer does
        return {page, [](DSeniorKeysPage *p) { delete p; }};
    }
    // Builds a fresh id-keyed map from the file on every call, so checks see what was actually
    // written rather than what the page holds.
    QMap<int, seniorKeyInfo> stored()
    {
        QMap<int, seniorKeyInfo> m;
        m_store.list(&m);
        return m;
    }
    // Writes count records of one kind straight to the store; each newRecord call gets the ids
    // stored so far, so three records on an empty store get ids 1, 2 and 3, as
    // deleteCurrentOtherAndLast relies on.
    void addStored(int kind, int count = 1)
    {
        // A failing QVERIFY here returns only from this helper; the failure is still recorded and
        // the calling test goes on.
        for (int i = 0; i < count; ++i)
            QVERIFY(m_store.add(DSeniorKeyRecord::newRecord(kind, stored().keys())));
    }
    // The radio is clicked first because it chooses the kind of the next key the create button
    // makes.
    static void create(DSeniorKeysPage &page, QRadioButton *kind)
    {
        kind->click();
        page.form()->pushButton_NewCreate->click();
    }
    // Searches the picker's three groups in turn and clicks the first button whose key code
    // matches; this is how a key reaches whichever slot the page is editing.
    static void pick(DSeniorKeysPage &page, int code)
    {
        for (int g = 0; g < 3; ++g)
            for (DAllKeysItemKey *b : page.allKeysShowPage()->groupButtons(g))
                if (b->keyDec() == code) {
                    b->click();
                    return;
                }
        QFAIL(qPrintable(QString("no picker key %1").arg(code)));
    }
    // Surrounds the right click with Enter and Leave so the button gets the hover a real pointer
    // would give it before and after the press.
    static void rightClick(DSeniorKeysPage &page, QWidget *button)
    {
        sendEnter(button);
        QTest::mouseClick(button, Qt::RightButton);
        sendLeave(button);
        Q_UNUSED(page);
    }
    // Gives "empty" when the left stack shows the empty tip, otherwise the object name of the
    // editor page in stackedWidget_2, such as page_DKS, page_MT or page_TGL.
    static QString shownPage(DSeniorKeysPage &page)
    {
        if (page.form()->stackedWidget_Left->currentWidget() == page.form()->page_EmptyTipAll)
            return "empty";
        return page.form()->stackedWidget_2->currentWidget()->objectName();
    }
    // items() is looked up by id with value() and keys(), so the texts come out in ascending id
    // order.
    static QStringList rowTexts(DSeniorKeysPage &page)
    {
        QStringList out;
        for (DSeniorKeyEventListItem *r : page.items())
            out << r->form()->label_Type->text();
        return out;
    }

private slots:
    // A new temporary directory per test gives each test an empty store; replacing the unique_ptr
    // deletes the previous directory. The data manager and m_store are pointed at the same file,
    // so the page and the test share it.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // Kept as local 8-bit bytes because the file creator, the data manager and the store take
        // a char path; later tests reopen it with fromLocal8Bit.
        m_path = (m_dir->path() + "/SeniorKeyConfig.xml").toLocal8Bit();
        QVERIFY(CVelkanXML_SeniorKey_CreateXMLFile(m_path.constData()));
        QVERIFY(DDataManager::instance()->setXmlSeniorKeyPath(m_path.constData()));
        m_store.setPath(m_path);
    }

    void emptyStoreThenCreate()
    {
        auto page = open();
        auto *ui = page->form();
        QCOMPARE(page->size(), QSize(930, 660));
        QCOMPARE(shownPage(*page), QString("empty"));
        QCOMPARE(ui->label_TipInfo->text(), QString("Senior keys is empty"));
        QCOMPARE(ui->label_EventTotalNum->text(), QString("0/40"));
        QVERIFY(!page->selectedItem());
        // The grid sits in its 360 x 170 area.
        QCOMPARE(page->dksShowWidget()->cellWidth(), 90);
        QCOMPARE(page->dksShowWidget()->cellHeight(), 42);

        // With no kind radio clicked, the new key is of the DKS kind and named DKS1.
        ui->pushButton_NewCreate->click();
        QCOMPARE(page->notice()->text(), QString("Create senior keys successful"));
        QCOMPARE(rowTexts(*page), QStringList{"DKS1"});
        QVERIFY(page->selectedItem() && page->selectedItem()->isSelected());
        QCOMPARE(ui->label_EventTotalNum->text(), QString("1/40"));
        QCOMPARE(shownPage(*page), QString("page_DKS"));
        for (QToolButton *b : {ui->toolButton_SeniorKey01, ui->toolButton_SeniorKey02, ui->toolButton_SeniorKey03,
                               ui->toolButton_SeniorKey04})
            QCOMPARE(b->text(), QString());
        // A new DKS key shows 3.6mm at the two middle trigger points; the outer two are links
        // whose target text "Company|1.5mm|" is what triggerPointPopup emits to open the popup.
        QCOMPARE(ui->label_Stroke02->text(), QString("3.6mm"));
        QCOMPARE(ui->label_Stroke03->text(), QString("3.6mm"));
        for (QLabel *l : {ui->label_Stroke01, ui->label_Stroke04}) {
            QVERIFY(l->text().contains("<a href=\"Company|1.5mm|\""));
            QVERIFY(l->text().contains(">1.5mm<"));
        }
        QCOMPARE(stored().size(), 1);
        // The flag is set by a successful create; closeSignalOrder shows such a page sends the
        // list-changed signal before closing.
        QVERIFY(page->listChanged());
    }

    void eachKindAndTheKindRadios()
    {
        auto page = open();
        auto *ui = page->form();
        create(*page, ui->radioButton_DKS);
        create(*page, ui->radioButton_MT);
        QCOMPARE(shownPage(*page), QString("page_MT"));
        // The label shows ten times the slider value: slider 15 is 150ms, as holdDuration's 37 and
        // 370ms also show.
        QCOMPARE(ui->label_HoldDuration->text(), QString("150ms"));
        QCOMPARE(ui->horizontalSlider_HoldDuration->value(), 15);
        create(*page, ui->radioButton_TGL);
        QCOMPARE(shownPage(*page), QString("page_TGL"));
        QCOMPARE(ui->toolButton_TglKey->text(), QString());
        QCOMPARE(rowTexts(*page), (QStringList{"DKS1", "MT2", "TGL3"}));
        // In the list in id order, above the spacer, the newest selected alone.
        QStringList order;
        // The last layout item is the spacer, so it is left out of the row texts.
        for (int i = 0; i < ui->verticalLayout_11->count() - 1; ++i)
            order << qobject_cast<DSeniorKeyEventListItem *>(ui->verticalLayout_11->itemAt(i)->widget())
                         ->form()->label_Type->text();
        QCOMPARE(order, (QStringList{"DKS1", "MT2", "TGL3"}));
        QVERIFY(ui->verticalLayout_11->itemAt(3)->spacerItem());
        QCOMPARE(page->selectedItem(), page->items().value(3));
        QVERIFY(!page->items().value(1)->isSelected() && !page->items().value(2)->isSelected());
        // Choosing a kind only sets the kind of the next key.
        page->items().value(1)->form()->label_SeniorKey02->setFocus();
        // Clicking a label inside row 1, not the row itself, still makes that row current, as the
        // id check proves.
        QTest::mouseClick(page->items().value(1)->form()->label_SeniorKey02, Qt::LeftButton);
        QCOMPARE(page->currentInfo().id, 1);
        ui->radioButton_MT->click();
        QCOMPARE(page->currentInfo().type, 1);
        QCOMPARE(shownPage(*page), QString("page_DKS"));
        QCOMPARE(stored().value(1).type, 1);
        // Rows show the slots each kind uses.
        QVERIFY(!page->items().value(2)->form()->label_SeniorKey02->isHidden());
        QVERIFY(page->items().value(2)->form()->label_SeniorKey03->isHidden());
        QVERIFY(page->items().value(3)->form()->label_SeniorKey02->isHidden());
    }

    void fortyAtMost()
    {
        // Starting from 39 stored keys, one create reaches the limit and the next is refused with
        // a notice and nothing written.
        addStored(DSeniorKeyRecord::ModTap, 39);
        auto page = open();
        auto *ui = page->form();
        QCOMPARE(ui->label_EventTotalNum->text(), QString("39/40"));
        ui->pushButton_NewCreate->click();
        QCOMPARE(ui->label_EventTotalNum->text(), QString("40/40"));
        QCOMPARE(page->currentInfo().id, 40);
        // The 40th key takes id 40; made with the default kind, it is named DKS40.
        QCOMPARE(DSeniorKeyRecord::name(page->currentInfo()), QString("DKS40"));
        ui->pushButton_NewCreate->click();
        QCOMPARE(page->notice()->text(), QString("The number of senior keys has reached the maximum"));
        QCOMPARE(ui->label_EventTotalNum->text(), QString("40/40"));
        QCOMPARE(stored().size(), 40);
    }

    void deleteCurrentOtherAndLast()
    {
        addStored(DSeniorKeyRecord::Dks, 3);
        auto page = open();
        QCOMPARE(page->currentInfo().id, 1);
        // Any point inside the row selects it; (5, 5) just keeps the click inside.
        QTest::mouseClick(page->items().value(2), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(page->currentInfo().id, 2);
        // Another key: the selection stays.
        page->items().value(3)->form()->pushButton_DeleteEvent->click();
        QCOMPARE(page->notice()->text(), QString("Delete senior keys successful"));
        QCOMPARE(page->items().keys(), (QList<int>{1, 2}));
        QCOMPARE(page->currentInfo().id, 2);
        QVERIFY(page->items().value(2)->isSelected());
        // The current key: the smallest id is selected.
        page->items().value(2)->form()->pushButton_DeleteEvent->click();
        QCOMPARE(page->currentInfo().id, 1);
        QVERIFY(page->items().value(1)->isSelected());
        // The last one: the empty page.
        page->items().value(1)->form()->pushButton_DeleteEvent->click();
        QCOMPARE(shownPage(*page), QString("empty"));
        QCOMPARE(page->form()->label_EventTotalNum->text(), QString("0/40"));
        QVERIFY(!page->selectedItem());
        QVERIFY(stored().isEmpty());
        // Rows are gone from the list layout (the spacer stays).
        QTRY_COMPARE(page->findChildren<DSeniorKeyEventListItem *>().size(), 0);
        QCOMPARE(page->form()->verticalLayout_11->count(), 1);
    }

    // slotText counts slots from 0, so slot two is index 1; a single key is stored as its code in
    // text, "4", while the button and the row show its name A.
    void singleKeyIntoSlotTwo()
    {
        addStored(DSeniorKeyRecord::Dks);
        auto page = open();
        auto *ui = page->form();
        // Clicking a slot button chooses the slot that the next picked key fills.
        ui->toolButton_SeniorKey02->click();
        pick(*page, 4);
        QCOMPARE(ui->toolButton_SeniorKey02->text(), QString("A"));
        QCOMPARE(ui->toolButton_SeniorKey01->text(), QString());
        QCOMPARE(DSeniorKeyRecord::slotText(stored().value(1), 1), QString("4"));
        // The grid widget's copy of the record is checked too, so the edit must reach it as well
        // as the store.
        QCOMPARE(DSeniorKeyRecord::slotText(page->dksShowWidget()->getSeniorKeyInfo(), 1), QString("4"));
        QCOMPARE(page->selectedItem()->form()->label_SeniorKey02->text(), QString("A"));
        // A modifier picked as a single key is that key.
        ui->toolButton_SeniorKey04->click();
        pick(*page, 225);
        QCOMPARE(DSeniorKeyRecord::slotText(stored().value(1), 3), QString("225"));
        QCOMPARE(ui->toolButton_SeniorKey04->text(), QString("L_Shift"));
    }

    // In combination mode the button grows with each pick, but the store is written only when a
    // non-modifier key ends the combination: after two modifiers slot 0 is still empty. The
    // modifiers show in pick order now, but in L_CTRL-first order once reopened from the store.
    void combinationShownReorderedAfterReopening()
    {
        addStored(DSeniorKeyRecord::Dks);
        {
            auto page = open();
            auto *ui = page->form();
            ui->radioButton_CombinationKeys->click();
            pick(*page, 225);
            QCOMPARE(ui->toolButton_SeniorKey01->text(), QString("L_SHIFT"));
            pick(*page, 224);
            QCOMPARE(ui->toolButton_SeniorKey01->text().remove(QLatin1Char('\n')), QString("L_SHIFT+L_CTRL"));
            QCOMPARE(DSeniorKeyRecord::slotText(stored().value(1), 0), QString());
            pick(*page, 4);
            QCOMPARE(ui->toolButton_SeniorKey01->text().remove(QLatin1Char('\n')), QString("L_SHIFT+L_CTRL+A"));
            QCOMPARE(DSeniorKeyRecord::slotText(stored().value(1), 0), QString("3,4"));
            // A first key that is no modifier is ignored; a repeated modifier counts once.
            ui->toolButton_SeniorKey02->click();
            pick(*page, 5);
            pick(*page, 224);
            pick(*page, 224);
            pick(*page, 5);
            QCOMPARE(DSeniorKeyRecord::slotText(stored().value(1), 1), QString("1,5"));
            // A third modifier is ignored.
            ui->toolButton_SeniorKey03->click();
            pick(*page, 224);
            pick(*page, 225);
            pick(*page, 226);
            pick(*page, 6);
            QCOMPARE(DSeniorKeyRecord::slotText(stored().value(1), 2), QString("3,6"));
        }
        // The reopened page rebuilds every text from the stored form, so the modifier order comes
        // from the store, not from the picks.
        auto page = open();
        QCOMPARE(page->form()->toolButton_SeniorKey01->text().remove(QLatin1Char('\n')), QString("L_CTRL+L_SHIFT+A"));
        QCOMPARE(page->form()->toolButton_SeniorKey02->text().remove(QLatin1Char('\n')), QString("L_CTRL+B"));
        // The list's narrow box shows the combination on lines of its own.
        QCOMPARE(page->selectedItem()->form()->label_SeniorKey01->text().remove(QLatin1Char('\n')), QString("L_CTRL+L_SHIFT+A"));
    }

    // The main row's 7 is named "7&": every key button and the picker show
    // the ampersand, so it reads apart from the keypad's "7".
    void ampersandInKeyNamesOnButtons_data()
    {
        // The same checks run once for each kind; the kind decides which buttons buttonsOf
        // returns.
        QTest::addColumn<int>("kind");
        QTest::newRow("DKS") << int(DSeniorKeyRecord::Dks);
        QTest::newRow("mod-tap") << int(DSeniorKeyRecord::ModTap);
        QTest::newRow("toggle") << int(DSeniorKeyRecord::Toggle);
    }
    void ampersandInKeyNamesOnButtons()
    {
        QFETCH(int, kind);
        addStored(kind);
        // DKS and mod-tap give two buttons and toggle gives one, so the combination step below
        // runs only for the first two kinds.
        auto buttonsOf = [kind](Ui::DSeniorKeysPage *ui) -> QList<QAbstractButton *> {
            if (kind == DSeniorKeyRecord::Dks)
                return {ui->toolButton_SeniorKey01, ui->toolButton_SeniorKey02};
            if (kind == DSeniorKeyRecord::ModTap)
                return {ui->toolButton_HoldKey, ui->toolButton_ClickKey};
            return {ui->toolButton_TglKey};
        };
        {
            auto page = open();
            // The picker buttons for codes 36 and 95 must read "7&" and "7"; shown() removes the
            // escaping, so a button text of "7&&" counts as "7&".
            for (int g = 0; g < 3; ++g)
                for (DAllKeysItemKey *b : page->allKeysShowPage()->groupButtons(g))
                    if (b->keyDec() == 36 || b->keyDec() == 95)
                        QCOMPARE(shown(b), QString(b->keyDec() == 36 ? "7&" : "7"));
            const QList<QAbstractButton *> buttons = buttonsOf(page->form());
            buttons.first()->click();
            pick(*page, 36);
            QCOMPARE(shown(buttons.first()), QString("7&"));
            // After the combination in the last button, the page goes back to single-key mode with
            // the first button clicked, so the picks below land in the first slot again.
            if (buttons.size() > 1) {
                buttons.last()->click();
                page->form()->radioButton_CombinationKeys->click();
                pick(*page, 224);
                pick(*page, 36);
                QCOMPARE(shown(buttons.last()), QString("L_CTRL+7&"));
                page->form()->radioButton_SingleKey->click();
                buttons.first()->click();
            }
            // 95 then 36 shows each name replacing the other, and leaves 36 stored for the
            // reopened page.
            pick(*page, 95);
            QCOMPARE(shown(buttons.first()), QString("7"));
            pick(*page, 36);
        }
        // As stored, when the editor opens again.
        auto page = open();
        const QList<QAbstractButton *> buttons = buttonsOf(page->form());
        QCOMPARE(shown(buttons.first()), QString("7&"));
        if (buttons.size() > 1)
            QCOMPARE(shown(buttons.last()), QString("L_CTRL+7&"));
        // The row label is compared raw, without shown(), so it must hold a plain "7&".
        QCOMPARE(page->selectedItem()->form()->label_SeniorKey01->text(), QString("7&"));
    }

    void rightClickClearsToggleKey()
    {
        addStored(DSeniorKeyRecord::Toggle);
        auto page = open();
        auto *ui = page->form();
        // With a toggle key current, the pick goes to its only key without a slot click, and
        // toggleKeySet becomes 1.
        pick(*page, 4);
        QCOMPARE(ui->toolButton_TglKey->text(), QString("A"));
        QCOMPARE(stored().value(1).toggleKeySet, 1);
        QCOMPARE(DSeniorKeyRecord::slotText(stored().value(1), 0), QString("4"));
        // A right click away from the key buttons does nothing.
        QTest::mouseClick(ui->label_TGL_Explain, Qt::RightButton);
        QCOMPARE(stored().value(1).toggleKeySet, 1);
        rightClick(*page, ui->toolButton_TglKey);
        QCOMPARE(ui->toolButton_TglKey->text(), QString());
        QCOMPARE(stored().value(1).toggleKeySet, 0);
        QCOMPARE(DSeniorKeyRecord::slotText(stored().value(1), 0), QString());
        QCOMPARE(page->selectedItem()->form()->label_SeniorKey01->text(), QString());
    }

    void rightClickClearsDksAndModTapSlots()
    {
        // Both mod-tap keys are set before the page opens; clearing the click key (slot 1) must
        // leave the hold key (slot 0) stored and shown.
        seniorKeyInfo mt = DSeniorKeyRecord::newRecord(DSeniorKeyRecord::ModTap, {});
        DSeniorKeyRecord::setSlotText(mt, 0, "4");
        DSeniorKeyRecord::setSlotText(mt, 1, "5");
        QVERIFY(m_store.add(mt));
        auto page = open();
        rightClick(*page, page->form()->toolButton_ClickKey);
        QCOMPARE(DSeniorKeyRecord::slotText(stored().value(1), 1), QString());
        QCOMPARE(DSeniorKeyRecord::slotText(stored().value(1), 0), QString("4"));
        QCOMPARE(page->form()->toolButton_HoldKey->text(), QString("A"));
    }

    void holdDuration()
    {
        addStored(DSeniorKeyRecord::ModTap);
        {
            auto page = open();
            auto *slider = page->form()->horizontalSlider_HoldDuration;
            // While the slider is held down, only the label follows the value.
            slider->setSliderDown(true);
            slider->setValue(37);
            QCOMPARE(page->form()->label_HoldDuration->text(), QString("370ms"));
            QCOMPARE(stored().value(1).holdMs, 150);  // only the release stores
            slider->setSliderDown(false);
            QCOMPARE(stored().value(1).holdMs, 370);
            // Out of range values are clamped by the slider.
            slider->setValue(5);
            QCOMPARE(slider->value(), 15);
        }
        auto page = open();
        // The reopened page shows 370ms, so the value written on release was kept.
        QCOMPARE(page->form()->label_HoldDuration->text(), QString("370ms"));
        QCOMPARE(page->form()->horizontalSlider_HoldDuration->value(), 37);
    }

    void oddStoredRecordsShowAsStored()
    {
        seniorKeyInfo odd = DSeniorKeyRecord::newRecord(DSeniorKeyRecord::ModTap, {});
        // These records hold values the editor does not make: a 5000ms hold, a kind 7, and a DKS
        // key with a cell value of 9 and a travel of 40.
        odd.holdMs = 5000;
        // Each newRecord call is given the id taken before it, so the three records get
        // consecutive ids, as the lookups of items 2 and 3 assume.
        seniorKeyInfo unknown = DSeniorKeyRecord::newRecord(7, {odd.id});
        seniorKeyInfo dks = DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Dks, {unknown.id});
        dks.dksMatrix[0] = 9;
        dks.travel[0] = 40;
        for (const seniorKeyInfo &r : {odd, unknown, dks})
            QVERIFY(m_store.add(r));
        const QMap<int, seniorKeyInfo> before = stored();
        auto page = open();
        QCOMPARE(page->form()->label_HoldDuration->text(), QString("5000ms"));
        // The label shows the stored 5000ms while the slider stops at its maximum, 100.
        QCOMPARE(page->form()->horizontalSlider_HoldDuration->value(), 100);
        QCOMPARE(page->items().value(2)->form()->label_Type->text(), QString());
        // The unknown kind shows its own fields, not the mod-tap key's editor, and takes no edit.
        QTest::mouseClick(page->items().value(2), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(page->currentInfo().id, 2);
        QCOMPARE(shownPage(*page), QString("page_DKS"));
        QVERIFY(page->form()->label_Stroke01->text().contains(">1.5mm<"));
        // A pick and a grid click while the kind 7 key is current must change nothing; the cell
        // stays Empty, and the sameRecord loop checks the store.
        pick(*page, 4);
        DDksShowWidget *grid = page->dksShowWidget();
        // The move before the click gives the grid the pointer position first, as a real pointer
        // would; gridEditsAreStored clicks the same way.
        const QPoint at(grid->columnCentre(1), grid->rowCentre(1));
        QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
        QTest::mouseClick(grid, Qt::LeftButton, {}, at);
        QCOMPARE(grid->cellState(1, 1), int(Empty));
        QTest::mouseClick(page->items().value(3), Qt::LeftButton, {}, QPoint(5, 5));
        // A travel of 40 shows as 4.0mm, the same tenths-of-a-mm reading as 15 for 1.5mm and 36
        // for 3.6mm.
        QVERIFY(page->form()->label_Stroke01->text().contains(">4.0mm<"));
        // Nothing was written by showing them.
        for (int id : before.keys())
            QVERIFY(DSeniorKeyRecord::sameRecord(stored().value(id), before.value(id)));
    }

    void triggerPointPopup()
    {
        addStored(DSeniorKeyRecord::Dks);
        auto page = open();
        auto *ui = page->form();
        // The link signal is emitted directly with the label's own link text, which is what a
        // click on the link would send.
        emit ui->label_Stroke04->linkActivated("Company|1.5mm|");
        QPointer<DStrokeConfigView> view = page->strokeConfigView();
        QVERIFY(view && view->isVisible());
        QPointer<QWidget> mask = page->strokeMask();
        QVERIFY(mask && mask->isVisible());
        // The mask covers the whole page while the popup itself is 500 x 150.
        QCOMPARE(mask->size(), page->size());
        QCOMPARE(view->size(), QSize(500, 150));
        QCOMPARE(view->form()->horizontalSlider_StrokeView->value(), 15);
        QCOMPARE(view->form()->label_StrokeView->text(), QString("1.5mm"));
        QSignalSpy changed(view.data(), &DStrokeConfigView::sigTheDKSStrokeStuChanged);
        // One drag writes once, on release; although the fourth point's link opened the popup,
        // both outer travels become 20 and the middle two stay 36.
        dragSlider(view->form()->horizontalSlider_StrokeView, 20);
        QCOMPARE(changed.count(), 1);
        const seniorKeyInfo s = stored().value(1);
        QCOMPARE((QList<int>{s.travel[0], s.travel[1], s.travel[2], s.travel[3]}), (QList<int>{20, 36, 36, 20}));
        QCOMPARE(page->dksShowWidget()->getSeniorKeyInfo().travel[3], 20);
        QCOMPARE(page->currentInfo().travel[0], 20);
        QVERIFY(ui->label_Stroke01->text().contains(">2.0mm<"));
        QCOMPARE(ui->label_Stroke02->text(), QString("3.6mm"));
        // Its close button: signal first, then the popup and its mask go.
        QSignalSpy closing(view.data(), &DStrokeConfigView::sigTheStrokeConfigViewClose);
        view->form()->pushButton_Close->click();
        QCOMPARE(closing.count(), 1);
        QTRY_VERIFY(view.isNull());
        QTRY_VERIFY(mask.isNull());

        // Closed another way (no close signal): the mask goes all the same and the editor takes clicks.
        emit ui->label_Stroke01->linkActivated("Company|2.0mm|");
        view = page->strokeConfigView();
        mask = page->strokeMask();
        QVERIFY(view && mask);
        // close() skips the close button, so no close signal is sent, and the mask must still go.
        view->close();
        QTRY_VERIFY(view.isNull());
        QTRY_VERIFY(mask.isNull());
        QVERIFY(page->findChildren<QWidget *>("widget", Qt::FindDirectChildrenOnly).isEmpty());
    }

    void popupStoredTravelOutOfRangeAndRefusedWrite()
    {
        // Only the popup is used here, with no page: a stored travel of 40 is shown at the
        // slider's top value of 36 but labelled 4.0mm.
        seniorKeyInfo r = DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Dks, {});
        r.travel[0] = 40;
        QVERIFY(m_store.add(r));
        DStrokeConfigView view;
        view.setSeniorKeyInfo(r);
        QCOMPARE(view.form()->horizontalSlider_StrokeView->value(), 36);
        QCOMPARE(view.form()->label_StrokeView->text(), QString("4.0mm"));
        QSignalSpy changed(&view, &DStrokeConfigView::sigTheDKSStrokeStuChanged);
        // With the record removed the write on release fails: no change signal is sent, yet the
        // popup's own copy takes the new value 12.
        QVERIFY(m_store.remove(1, 1));
        dragSlider(view.form()->horizontalSlider_StrokeView, 12);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(view.getSeniorKeyInfo().travel[0], 12);
        // The next release writes again.
        QVERIFY(m_store.add(r));
        dragSlider(view.form()->horizontalSlider_StrokeView, 13);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(stored().value(1).travel[3], 13);
    }

    void gridEditsAreStored()
    {
        addStored(DSeniorKeyRecord::Dks);
        auto page = open();
        DDksShowWidget *grid = page->dksShowWidget();
        const QPoint at(grid->columnCentre(2), grid->rowCentre(3));
        QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
        QTest::mouseClick(grid, Qt::LeftButton, {}, at);
        // One click on an empty cell stores Point in both the store and the page's current record;
        // the index is written as 2 * 4 + 1 for the cell at column 2, row 3.
        QCOMPARE(stored().value(1).dksMatrix[2 * 4 + 1], int(Point));
        QCOMPARE(page->currentInfo().dksMatrix[2 * 4 + 1], int(Point));
    }

    void closeSignalOrder_data()
    {
        QTest::addColumn<bool>("created");
        QTest::addColumn<bool>("escape");
        QTest::newRow("edits only, button") << false << false;
        QTest::newRow("created, button") << true << false;
        QTest::newRow("created, escape") << true << true;
    }

    void closeSignalOrder()
    {
        QFETCH(bool, created);
        QFETCH(bool, escape);
        addStored(DSeniorKeyRecord::Dks);
        // The page is made with new rather than open() because closing it deletes it, as the guard
        // shows; a unique_ptr would delete it a second time.
        auto *page = new DSeniorKeysPage;
        page->show();
        page->onLoadDksPage();
        QPointer<DSeniorKeysPage> guard = page;
        QStringList order;
        // The connection to the data manager singleton is kept and cut before the check, since the
        // singleton outlives the test and the lambda holds order by reference.
        auto c1 = connect(DDataManager::instance(), &DDataManager::sigSeniorKeysListItemHaveChanged,
                          [&order] { order << "listChanged"; });
        connect(page, &DSeniorKeysPage::sigSeniorKeysPageClose, [&order] { order << "close"; });
        // A picked key is an edit but not a new key, so without a create only "close" is expected.
        pick(*page, 4);
        if (created)
            page->form()->pushButton_NewCreate->click();
        if (escape)
            QTest::keyClick(page, Qt::Key_Escape);
        else
            page->form()->pushButton_Close->click();
        disconnect(c1);
        QCOMPARE(order, created ? (QStringList{"listChanged", "close"}) : QStringList{"close"});
        QTRY_VERIFY(guard.isNull());
    }

    void closedByTheOwnerSendsNoCloseSignal()
    {
        // The key list is never loaded here. A close from outside deletes the page but sends no
        // close signal, unlike the close button and Escape.
        auto *page = new DSeniorKeysPage;
        page->show();
        QPointer<DSeniorKeysPage> guard = page;
        QSignalSpy closing(page, &DSeniorKeysPage::sigSeniorKeysPageClose);
        page->close();
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(closing.count(), 0);
    }

    void unreadableStore()
    {
        // The file is truncated to broken XML before the page opens. The page shows the empty
        // state, reports the failed read, ignores picks, and keeps a renamed "corrupt-" copy so
        // that the next create starts a new store at id 1.
        QFile f(QString::fromLocal8Bit(m_path));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<SeniorKeys><broken");
        f.close();
        auto page = open();
        QCOMPARE(shownPage(*page), QString("empty"));
        QCOMPARE(page->form()->label_EventTotalNum->text(), QString("0/40"));
        QCOMPARE(page->notice()->text(), QString("Failed to read senior keys"));
        pick(*page, 4);  // no key to give it to
        QVERIFY(!page->selectedItem());
        // The unreadable file was set aside; the next key starts a new one.
        QCOMPARE(QDir(m_dir->path()).entryList({"SeniorKeyConfig.xml.corrupt-*"}, QDir::Files).size(), 1);
        page->form()->pushButton_NewCreate->click();
        QCOMPARE(page->notice()->text(), QString("Create senior keys successful"));
        QCOMPARE(rowTexts(*page), QStringList{"DKS1"});
        QCOMPARE(stored().keys(), QList<int>{1});
    }

    // After a failed listing nothing stale stays editable.
    void failedListingMidSession()
    {
        // A mod-tap key is current so that the hold-key and hold-time handlers below have
        // something stale to act on.
        seniorKeyInfo mt = DSeniorKeyRecord::newRecord(DSeniorKeyRecord::ModTap, {});
        QVERIFY(m_store.add(mt));
        auto page = open();
        auto *ui = page->form();
        QVERIFY(page->selectedItem());
        QFile f(QString::fromLocal8Bit(m_path));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<broken");
        f.close();
        // The pick tries a write that fails on the broken file, and the reload after it fails too,
        // so the page falls back to the empty state.
        pick(*page, 4);  // the write fails, the reload fails
        QCOMPARE(page->notice()->text(), QString("Failed to read senior keys"));
        QCOMPARE(shownPage(*page), QString("empty"));
        QVERIFY(!page->selectedItem());
        QCOMPARE(ui->label_EventTotalNum->text(), QString("0/40"));
        // Every edit handler now does nothing (and nothing crashes).
        CVelkanXML_SeniorKey_CreateXMLFile(m_path.constData());
        rightClick(*page, ui->toolButton_HoldKey);
        dragSlider(ui->horizontalSlider_HoldDuration, 50);
        pick(*page, 5);
        emit page->dksShowWidget()->sigTheSeniorKeyInfoStuNeedUpdate_DKS();
        // "x" is not a trigger-point link; no popup may open.
        emit ui->label_Stroke01->linkActivated("x");
        QVERIFY(!page->strokeConfigView());
        QVERIFY(stored().isEmpty());
    }

    void refusedWrites()
    {
        addStored(DSeniorKeyRecord::Dks, 2);
        auto page = open();
        auto *ui = page->form();
        // Modify: the key went away behind the editor's back; the editor shows the store again.
        QVERIFY(m_store.remove(1, 1));
        ui->toolButton_SeniorKey01->click();
        pick(*page, 4);
        QCOMPARE(page->notice()->text(), QString("Save senior keys failed"));
        QCOMPARE(page->items().keys(), QList<int>{2});
        QCOMPARE(page->currentInfo().id, 2);
        QCOMPARE(ui->toolButton_SeniorKey01->text(), QString());
        QVERIFY(!page->seniorKeys().contains(1));
        // Add: the next id is taken already.
        QVERIFY(m_store.add(DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Toggle, {2})));
        ui->pushButton_NewCreate->click();
        QCOMPARE(page->notice()->text(), QString("Create senior keys failed"));
        QCOMPARE(page->items().keys(), QList<int>{2});
        // Delete: gone already.
        QVERIFY(m_store.remove(1, 2));
        page->items().value(2)->form()->pushButton_DeleteEvent->click();
        QCOMPARE(page->notice()->text(), QString("Delete senior keys failed"));
        // Every write in this test was refused, so the page reports no list change.
        QVERIFY(!page->listChanged());
    }

    void explanationBubbles_data()
    {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("atItsPlace"); // else it would leave the test's screen
        QTest::newRow("key recording") << "toolButton_ExplainInfo" << 2 << "label_KeyRecordExplain" << false;
        QTest::newRow("kinds") << "toolButton_ExplainInfo02" << 6 << "label_DksMtTglExplain" << true;
    }

    void explanationBubbles()
    {
        QFETCH(QString, anchor);
        QFETCH(int, lines);
        QFETCH(QString, label);
        QFETCH(bool, atItsPlace);
        auto page = open();
        auto *button = page->findChild<QToolButton *>(anchor);
        QVERIFY(button);
        // Hovering the anchor opens its bubble; explainBubble() returns the one shown.
        sendEnter(button);
        ArrowWidget *bubble = page->explainBubble();
        QVERIFY(bubble && bubble->isVisible());
        QCOMPARE(bubble->size(), QSize(395, 320));
        QCOMPARE(bubble->arrowDirection(), 0);
        auto *panel = bubble->findChild<DSeniorKeysRecordExplainDia *>();
        QVERIFY(panel);
        // Lines are counted by splitting the label text on '\n'.
        QCOMPARE(panel->findChild<QLabel *>(label)->text().split('\n').size(), lines);
        QCOMPARE(panel->findChild<QLabel *>("label_SnapTapModleExplain")->text(), QString("TextLabel"));
        // The arrow's tip lies on the anchor's centre, the window 11 px below
        // its top; a bubble that would leave the screen is moved inside it.
        const QPoint tip = bubble->pos() + QPoint(bubble->arrowStartX() + 7, 0);
        const QPoint centre = button->mapToGlobal(QPoint(button->width() / 2, 0));
        QCOMPARE(bubble->pos().y(), centre.y() + 11);
        if (atItsPlace)
            QCOMPARE(tip.x(), centre.x());
        else
            QVERIFY(button->screen()->availableGeometry().contains(bubble->geometry()));
        sendLeave(button);
        QVERIFY(!bubble->isVisible());
        // One bubble per anchor, reused.
        sendEnter(button);
        // The second hover returns the same bubble object instead of a new one.
        QCOMPARE(page->explainBubble(), bubble);
        QVERIFY(bubble->isVisible());
        sendLeave(button);
    }
};

QTEST_MAIN(TstSeniorKeysPage)
#include "tst_seniorkeyspage.moc"
