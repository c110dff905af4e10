// The customisation tab: which page a stored function opens, layers and the
// heavy press, marks that follow the store, refusals and failures as toasts,
// Download, the hook requests, and Return reaching the text box through the
// application object.
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

#include "CustomKeysFixture.h"
#include "CustomButton.h"
#include "DAppllication.h"
#include "customKeys/DCaptureBubblePage.h"
#include "customKeys/DChoicePage.h"
#include "customKeys/DPressSelector.h"
#include "customKeys/DCustomKeysPage.h"
#include "customKeys/DKeyDisablePage.h"
#include "customKeys/DKeyWithTextPage.h"
#include "customKeys/DResetDefaultPage.h"
#include "hooks/DFakeHookBackend.h"
#include "keyboardButCustom.h"
#include "macro/WindowsHookInterface.h"

// The tab's own key caption (the disable and reset pages have one of the same name).
static QLabel *keyChar(DCustomKeysPage &tab)
{
    return tab.keyCaptionLabel();
}

// QtTest runs init before every test slot; it installs a new fake hook backend, clears the clicked
// key and turns the magnetic keyboard off, so hook and data-manager state set by one test does not
// reach the next.
class TestCustomKeysTab : public QObject
{
    Q_OBJECT

private:
    // Copied from the unique_ptr before it is moved into setInstance, so tests can drive and
    // inspect the fake afterwards; init sets it again for each test.
    DFakeHookBackend *m_fake = nullptr;

    // Returns an empty string when no toast was emitted, so a missing toast fails the comparison
    // instead of reading past an empty spy.
    QString lastToast(QSignalSpy &spy) { return spy.isEmpty() ? QString() : spy.last().at(0).toString(); }

private slots:
    void init()
    {
        auto fake = std::make_unique<DFakeHookBackend>();
        m_fake = fake.get();
        DHookBackend::setInstance(std::move(fake));
        DDataManager::instance()->clearKeyButtonClicked();
        DDataManager::instance()->setMagneticKeyboard(false);
    }

    // The freshly built tab has 16 stacked pages, shows the Default page with the Default button
    // and the default layer checked, shows "Space" as its caption, hides the disable button, has a
    // loading animation with more than one frame and starts in hook mode 999.
    void formAfterSetup()
    {
        CustomKeysFixture fx;
        DCustomKeysPage tab;
        auto *stack = tab.findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Customize"));
        QCOMPARE(stack->count(), 16);
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_Default"));
        QVERIFY(tab.findChild<CustomButton *>(QStringLiteral("toolButton_Default"))->isChecked());
        QVERIFY(tab.findChild<QPushButton *>(QStringLiteral("pushButton_DefaultLayer"))->isChecked());
        QCOMPARE(keyChar(tab)->text(), QStringLiteral("Space"));
        QVERIFY(tab.findChild<CustomButton *>(QStringLiteral("toolButton_Disable"))->isHidden());
        QCOMPARE(tab.findChild<CustomButton *>(QStringLiteral("toolButton_CombinationKey"))->caption(),
                 QStringLiteral("Key Combination"));
        QMovie movie(QStringLiteral(":/images/Loading.gif"));
        QVERIFY(movie.isValid());
        QVERIFY(movie.frameCount() > 1);
        QCOMPARE(tab.hookInterface()->hookMode(), 999);
    }

    // Rows are {type, button, page}. Most types map to themselves, but 0 opens button 2 and page
    // 1, 1 opens button 1 and page 0, 7 opens button 10, and ranges fold together: 22 and 27 open
    // 20, 34 opens 30, and 46 opens 45.
    void storedTypeOpensPage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("buttonId");
        QTest::addColumn<int>("pageCode");
        const int rows[][3] = {{0, 2, 1},   {1, 1, 0},   {2, 7, 2},   {3, 6, 3},   {4, 3, 4},
                               {5, 5, 5},   {6, 4, 6},   {7, 10, 7},  {8, 8, 8},   {9, 9, 9},
                               {19, 19, 19}, {20, 20, 20}, {22, 20, 20}, {27, 20, 20}, {30, 30, 30},
                               {34, 30, 30}, {40, 40, 40}, {45, 45, 45}, {46, 45, 45}};
        for (const auto &r : rows)
            QTest::newRow(qPrintable(QStringLiteral("type %1").arg(r[0]))) << r[0] << r[1] << r[2];
    }

    void storedTypeOpensPage()
    {
        QFETCH(int, type);
        QFETCH(int, buttonId);
        QFETCH(int, pageCode);
        QCOMPARE(DCustomKeysPage::buttonIdForType(type), buttonId);
        CustomKeysFixture fx;
        DCustomKeysPage tab;
        tab.setXmlProfilePath(fx.defaultPath.constData());
        tab.setCurrentProfileIndex(1);
        QVERIFY(fx.write(41, QByteArray::number(type).constData(), "1"));
        QSignalSpy into(&tab, &DCustomKeysPage::sigAutoIntoCustomKeysPage);
        fx.selectKey(41, QStringLiteral("Esc"));
        // Selecting a key with a stored function switches into the tab exactly once.
        QCOMPARE(into.count(), 1);
        QCOMPARE(tab.currentButtonId(), buttonId);
        QCOMPARE(tab.currentPageCode(), pageCode);
        auto *stack = tab.findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Customize"));
        // Each function page sits inside a container, so the stack's current widget is the page's
        // parent.
        QCOMPARE(stack->currentWidget(), tab.pageForButton(buttonId)->parentWidget());
        QCOMPARE(keyChar(tab)->text(), QStringLiteral("Esc"));
    }

    void typesWithoutPage()
    {
        CustomKeysFixture fx;
        DCustomKeysPage tab;
        tab.setXmlProfilePath(fx.defaultPath.constData());
        fx.selectKey(42, QStringLiteral("Back"));
        // Selecting key 42, which has no entry, leaves page code 10; the loop then shows that a
        // stored type with no page keeps that code.
        QCOMPARE(tab.currentPageCode(), 10);
        // Includes "x", so a type that is not a number is treated like an unknown one.
        for (const char *t : {"10", "11", "28", "35", "41", "47", "x"}) {
            QVERIFY(fx.write(41, t, "1"));
            fx.selectKey(41, QStringLiteral("Esc"));
            QCOMPARE(tab.currentPageCode(), 10); // unchanged
        }
        QCOMPARE(DCustomKeysPage::buttonIdForType(10), -1);
    }

    void functionWithoutKey()
    {
        CustomKeysFixture fx;
        DCustomKeysPage tab;
        QSignalSpy toast(&tab, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        tab.findChild<CustomButton *>(QStringLiteral("toolButton_Mouse"))->click();
        // With no key selected a function button only raises the toast: no button becomes current
        // and Default stays checked.
        QCOMPARE(lastToast(toast), QStringLiteral("Please select one Key first"));
        QCOMPARE(tab.currentButtonId(), -1);
        QVERIFY(tab.findChild<CustomButton *>(QStringLiteral("toolButton_Default"))->isChecked());
    }

    void layersAndHeavyPress()
    {
        // A magnetic keyboard: the heavy-press store opens a page when the
        // layer has nothing, and its mark is the fixed green.
        CustomKeysFixture fx;
        DDataManager *dm = DDataManager::instance();
        dm->setMagneticKeyboard(true);
        dm->setDefaultLayerActive(true);
        dm->setLikeName(QStringLiteral("VK75HE-RGB"));
        keyboardButCustom cap;
        cap.setKeyInfo(41, QStringLiteral("Esc"));
        // Maps key code 41 to the local cap, so the tab can find and mark it.
        dm->setKeyDecButtonMap({{41, &cap}});
        DCustomKeysPage tab;
        tab.setXmlProfilePath(fx.defaultPath.constData());
        tab.setCurrentProfileIndex(1);
        QSignalSpy layer(&tab, &DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch);
        // The fifth argument names the file to write, putting a combination in the heavy-press
        // store and a remap in the FN layer's.
        QVERIFY(fx.write(41, "2", "1,4", "1", "1", fx.heavyPath));
        QVERIFY(fx.write(41, "0", "5", "1", "1", fx.fnPath));
        fx.selectKey(41, QStringLiteral("Esc"));
        QCOMPARE(tab.currentPageCode(), 2); // heavy press holds a combination
        emit tab.pageForButton(7)->sigShoudUpdateKeyboard(41);
        // An update for key 41 raised by the combination page marks the cap.
        QVERIFY(cap.isMarked());
        // FN layer: the device page swaps the path; the layer's remap now wins.
        tab.findChild<QPushButton *>(QStringLiteral("pushButton_FnLayer"))->click();
        QCOMPARE(layer.count(), 1);
        QCOMPARE(layer.at(0).at(0).toInt(), 1);
        QVERIFY(tab.findChild<QPushButton *>(QStringLiteral("pushButton_FnLayer"))->isChecked());
        tab.setXmlProfilePath(fx.fnPath.constData());
        // The tab and the data manager both get the FN path, as the device page would do after the
        // layer switch.
        dm->setXmlProfilePath(fx.fnPath.constData());
        tab.showPressModeForLayer(1);
        fx.selectKey(41, QStringLiteral("Esc"));
        QCOMPARE(tab.currentPageCode(), 1);
        auto *remap = static_cast<DChangeKeyPage *>(tab.pageForButton(2));
        QCOMPARE(remap->entryField()->text(), QStringLiteral("B"));
        // The remap page hides its press selector on the FN layer.
        QVERIFY(remap->pressSelector()->isHidden());
        tab.findChild<QPushButton *>(QStringLiteral("pushButton_FnLayer"))->click();
        // A click on the already-checked FN button still emits the switch.
        QCOMPARE(layer.count(), 2); // again
        dm->setKeyDecButtonMap({});
        dm->setMagneticKeyboard(false);
        // DDataManager is shared across tests and the cap is a local, so the map is emptied and
        // the flags and path are put back.
        dm->setXmlProfilePath(fx.defaultPath.constData());
    }

    void marksFollowTheStore()
    {
        CustomKeysFixture fx;
        DDataManager *dm = DDataManager::instance();
        keyboardButCustom cap;
        cap.setKeyInfo(41, QStringLiteral("Esc"));
        dm->setKeyDecButtonMap({{41, &cap}});
        DCustomKeysPage tab;
        tab.setXmlProfilePath(fx.defaultPath.constData());
        tab.setCurrentProfileIndex(1);
        QSignalSpy toast(&tab, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        fx.selectKey(41, QStringLiteral("Esc"));
        tab.findChild<CustomButton *>(QStringLiteral("toolButton_Multimedia"))->click();
        QCOMPARE(tab.currentPageCode(), 3);
        tab.findChild<QRadioButton *>(QStringLiteral("radioButton_mute"))->click();
        // A successful store marks the cap and raises "Operate successful".
        QVERIFY(cap.isMarked());
        QCOMPARE(lastToast(toast), QStringLiteral("Operate successful"));
        // Reset: the mark goes with the entry.
        tab.findChild<CustomButton *>(QStringLiteral("toolButton_Default"))->click();
        tab.pageForButton(0)->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        // OK on the reset page removes the entry, and the mark goes with it.
        QVERIFY(!cap.isMarked());
        // A refused write: "Operate failed" and no mark.
        tab.findChild<CustomButton *>(QStringLiteral("toolButton_Multimedia"))->click();
        fx.corruptDefault();
        tab.findChild<QRadioButton *>(QStringLiteral("radioButton_mute"))->click();
        QCOMPARE(lastToast(toast), QStringLiteral("Operate failed"));
        QVERIFY(!cap.isMarked());
        // The cap is a local, so the shared map is emptied before it goes out of scope.
        dm->setKeyDecButtonMap({});
    }

    // Each row pairs a page's type and error with the toast text; type 3 with error 0 has no text
    // of its own and falls to "Unknow", spelled as shown.
    void refusalToasts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty text") << 6 << 0 << "Setting failed because the text is empty";
        QTest::newRow("no key") << 10 << 0 << "Please select one Key first";
        QTest::newRow("write refused") << 9 << 1 << "Operate failed";
        QTest::newRow("other") << 3 << 0 << "Unknow";
    }

    void refusalToasts()
    {
        QFETCH(int, type);
        QFETCH(int, error);
        QFETCH(QString, text);
        DCustomKeysPage tab;
        QSignalSpy toast(&tab, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        tab.onCustomKeyInfoSaveFailed(type, error);
        QCOMPARE(lastToast(toast), text);
    }

    void cancelAndEnter()
    {
        CustomKeysFixture fx;
        DCustomKeysPage tab;
        tab.setXmlProfilePath(fx.defaultPath.constData());
        QVERIFY(fx.write(41, "5", "-1"));
        fx.selectKey(41, QStringLiteral("Esc"));
        // Type 5 opens the disable page even though formAfterSetup shows its button hidden.
        QCOMPARE(tab.currentPageCode(), 5); // hidden button, page still opens
        tab.pageForButton(5)->findChild<QPushButton *>(QStringLiteral("pushButton_Cancel"))->click();
        // Cancel returns the tab to page code 10.
        QCOMPARE(tab.currentPageCode(), 10);
        // Entering the tab forgets the key and shows the given layer.
        tab.resetCustomKeysPage(1);
        // Entering the tab clears the caption and the data manager's clicked key, checks the FN
        // layer because 1 was passed, and clears the reset page's caption too.
        QCOMPARE(keyChar(tab)->text(), QStringLiteral("NULL"));
        QCOMPARE(DDataManager::instance()->getKeyButtonClickedCode(), -1);
        QVERIFY(tab.findChild<QPushButton *>(QStringLiteral("pushButton_FnLayer"))->isChecked());
        QCOMPARE(tab.pageForButton(0)->findChild<QLabel *>(QStringLiteral("label_KeyChar"))->text(),
                 QStringLiteral("NULL"));
    }

    void downloadKeepsItsFlag()
    {
        DCustomKeysPage tab;
        QSignalSpy download(&tab, &DCustomKeysPage::sigTheKeyboardIntoDownloading);
        auto *button = tab.findChild<QPushButton *>(QStringLiteral("pushButton_Download"));
        button->click();
        QVERIFY(tab.isDownloading());
        QCOMPARE(download.count(), 0); // after 200 ms, not at once
        // QTRY_COMPARE polls until the delayed signal arrives.
        QTRY_COMPARE(download.count(), 1);
        // Entering the tab mid-download does not end it: a second click is ignored.
        tab.resetCustomKeysPage(0);
        QVERIFY(tab.isDownloading());
        button->click();
        // The 300 ms wait is longer than the 200 ms delay, so a second signal would have arrived
        // by now if the ignored click had started one.
        QTest::qWait(300);
        QCOMPARE(download.count(), 1);
        tab.stopDownloadAnimation();
        QVERIFY(!tab.isDownloading());
        button->click();
        // Only stopDownloadAnimation clears the flag, after which a click starts a new download.
        QTRY_COMPARE(download.count(), 2);
    }

    void hookRequests()
    {
        CustomKeysFixture fx;
        DCustomKeysPage tab;
        tab.setXmlProfilePath(fx.defaultPath.constData());
        // Capture only for the remap and combination pages.
        fx.selectKey(41, QStringLiteral("Esc"));
        emit tab.pageForButton(2)->sigMesgStartOrStopHook(true);
        // A request from the remap page is ignored while the Default page is on show.
        QVERIFY(!m_fake->keyboardInstalled()); // Default page on show
        tab.findChild<CustomButton *>(QStringLiteral("toolButton_RemapKey"))->click();
        emit tab.pageForButton(2)->sigMesgStartOrStopHook(true);
        QVERIFY(m_fake->keyboardInstalled());
        QVERIFY(m_fake->swallowing());
        QCOMPARE(tab.hookMode(), 2);
        // A captured B (VK 66) becomes the remap target.
        QCOMPARE(m_fake->key(66, 0x30, 0), LRESULT(1));
        QCOMPARE(m_fake->key(66, 0x30, 0x80), LRESULT(1));
        QCOMPARE(fx.entry(41).type, 0);
        QCOMPARE(fx.entry(41).value, QByteArray("5"));
        // Enter of the main block arrives as 999, the keypad's as 998.
        m_fake->key(13, 0x1C, 0);
        QCOMPARE(fx.entry(41).value, QByteArray("40"));
        m_fake->key(13, 0x1C, 1); // both Enters share VK 13: held, so a repeat
        QCOMPARE(fx.entry(41).value, QByteArray("40"));
        m_fake->key(13, 0x1C, 0x80);
        m_fake->key(13, 0x1C, 1);
        // A down event with flags 1 while the main Enter is held counts as a repeat; only after
        // the release (0x80) does the keypad Enter store 88.
        QCOMPARE(fx.entry(41).value, QByteArray("88"));
        m_fake->key(13, 0x1C, 0x81);
        emit tab.pageForButton(2)->sigMesgStartOrStopHook(false);
        QVERIFY(!m_fake->keyboardInstalled());
        // Stopping removes the hook but keeps the mode last requested.
        QCOMPARE(tab.hookMode(), 2); // the last requested mode stays

        // Combination: Ctrl (passes through) + A.
        tab.findChild<CustomButton *>(QStringLiteral("toolButton_CombinationKey"))->click();
        emit tab.pageForButton(7)->sigMesgStartOrStopHook(true);
        QCOMPARE(tab.hookMode(), 3);
        // Ctrl passes through yet still counts toward the combination, so the swallowed A stores
        // "1,4".
        QCOMPARE(m_fake->key(162, 0x1D, 0), LRESULT(0));
        QCOMPARE(m_fake->key(65, 0x1E, 0), LRESULT(1));
        QCOMPARE(fx.entry(41).value, QByteArray("1,4"));
        emit tab.pageForButton(7)->sigMesgStartOrStopHook(false);

        // Interactive lighting: keys pass, the cap's row and column are sent.
        keyboardButCustom cap;
        cap.setKeyInfo(4, QStringLiteral("A"));
        cap.setIndexXY(3, 2);
        DDataManager::instance()->setKeyDecButtonMap({{4, &cap}});
        QSignalSpy xy(&tab, &DCustomKeysPage::sigInteractLightsPointXY);
        tab.setInteractLightsHookStatus(true, 8);
        QVERIFY(tab.interactHookOn());
        // Lighting mode leaves keys unswallowed and sends the cap's row and column (3, 2); B has
        // no cap in the map, so it sends nothing.
        QVERIFY(!m_fake->swallowing());
        QCOMPARE(m_fake->key(65, 0x1E, 0), LRESULT(0));
        m_fake->key(66, 0x30, 0); // no cap: ignored
        QCOMPARE(xy.count(), 1);
        QCOMPARE(xy.at(0).at(0).toInt(), 3);
        QCOMPARE(xy.at(0).at(1).toInt(), 2);
        tab.setInteractLightsHookStatus(false, 8);
        QVERIFY(!m_fake->keyboardInstalled());
        DDataManager::instance()->setKeyDecButtonMap({});

        // Macro recording through the data manager: the answer is the start's.
        QVERIFY(DDataManager::instance()->controlMacroRecordHook(true));
        QVERIFY(m_fake->keyboardInstalled() && m_fake->mouseInstalled());
        QVERIFY(DDataManager::instance()->controlMacroRecordHook(false));
        QVERIFY(!m_fake->keyboardInstalled() && !m_fake->mouseInstalled());
        m_fake->failNext(LowLevelHook::WH_MOUSE_LL, 5);
        QVERIFY(!DDataManager::instance()->controlMacroRecordHook(true));
        // When the mouse hook fails to start, the start reports failure and the keyboard hook
        // already installed is removed, so keys are not swallowed without a recorder.
        QVERIFY(!m_fake->keyboardInstalled()); // nothing left swallowing keys
    }

    // VK 13 becomes 999, or 998 with the extended flag, but stays 13 with only the alt flag (32).
    // Navigation keys without the extended flag become keypad codes (45 to 96, 12 to 101, 33 with
    // flags 160 to 105) and keep their own code with it. VK 255 is split by scan code, an unlisted
    // scan stays 255, and ordinary keys such as 65 are unchanged.
    void renumbering_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<int>("scan");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("code");
        QTest::newRow("enter") << 13 << 0x1C << 0 << 999;
        QTest::newRow("keypad enter") << 13 << 0x1C << 1 << 998;
        QTest::newRow("enter alt") << 13 << 0x1C << 32 << 13;
        QTest::newRow("keypad 0 no numlock") << 45 << 0x52 << 0 << 96;
        QTest::newRow("insert extended") << 45 << 0x52 << 1 << 45;
        QTest::newRow("keypad 5 no numlock") << 12 << 0x4C << 0 << 101;
        QTest::newRow("keypad del alt") << 46 << 0x53 << 32 << 110;
        QTest::newRow("keypad 9") << 33 << 0x49 << 160 << 105;
        QTest::newRow("page up") << 33 << 0x49 << 1 << 33;
        QTest::newRow("yen") << 255 << 125 << 0 << 981;
        QTest::newRow("henkan") << 255 << 121 << 0 << 987;
        QTest::newRow("kana") << 255 << 112 << 0 << 988;
        QTest::newRow("255 other") << 255 << 1 << 0 << 255;
        QTest::newRow("ro") << 193 << 0x73 << 0 << 984;
        QTest::newRow("a") << 65 << 0x1E << 0 << 65;
    }

    void renumbering()
    {
        QFETCH(int, keyCode);
        QFETCH(int, scan);
        QFETCH(int, flags);
        QFETCH(int, code);
        QCOMPARE(DCustomKeysPage::renumberHookKey(keyCode, scan, flags), code);
    }

    void returnReachesTextBox()
    {
        CustomKeysFixture fx;
        DCustomKeysPage tab;
        tab.setXmlProfilePath(fx.defaultPath.constData());
        tab.show();
        // The tab is shown and exposed so key events take the real route through the application
        // object to the focused widget.
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        fx.selectKey(41, QStringLiteral("Esc"));
        tab.findChild<CustomButton *>(QStringLiteral("toolButton_Text"))->click();
        auto *edit = tab.pageForButton(4)->findChild<QTextEdit *>(QStringLiteral("textEdit_keyText"));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("ab"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("c"));
        // Return in the text box inserts a newline rather than confirming.
        QCOMPARE(edit->toPlainText(), QStringLiteral("ab\nc"));
        // Return on a button is swallowed: nothing is stored by it.
        auto *ok = tab.pageForButton(4)->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        // Return on the focused OK button is swallowed, so only the real click below stores the
        // text.
        QVERIFY(!fx.entry(41).exists);
        ok->click();
        QCOMPARE(fx.entry(41).value, QByteArray("ab\nc"));
    }

    void hoverBubbleReused()
    {
        DCustomKeysPage tab;
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        // Installs the event filter that shows a tip bubble when the pointer enters a function
        // button.
        tab.onInstallEventFilterOpen();
        auto *mouse = tab.findChild<CustomButton *>(QStringLiteral("toolButton_Mouse"));
        auto *macro = tab.findChild<CustomButton *>(QStringLiteral("toolButton_Macro"));
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(mouse, &enter);
        ArrowWidget *first = tab.tipBubble();
        QVERIFY(first && first->isVisible());
        QApplication::sendEvent(mouse, &leave);
        QVERIFY(!first->isVisible());
        QApplication::sendEvent(macro, &enter);
        // Entering a second button reuses the same bubble widget, showing it again, instead of
        // creating another.
        QCOMPARE(tab.tipBubble(), first);
        QVERIFY(first->isVisible());
    }

    void languageKeepsSelection()
    {
        CustomKeysFixture fx;
        DCustomKeysPage tab;
        tab.setXmlProfilePath(fx.defaultPath.constData());
        QVERIFY(fx.write(41, "22", "1"));
        fx.selectKey(41, QStringLiteral("Esc"));
        // Type 22 opens button 20, as storedTypeOpensPage's rows show.
        QCOMPARE(tab.currentButtonId(), 20);
        // After retranslating, the selected function button, not Default, stays selected.
        tab.updateLanguage();
        QVERIFY(tab.findChild<CustomButton *>(QStringLiteral("toolButton_KBLightAbout"))->isSelected());
        QVERIFY(!tab.findChild<CustomButton *>(QStringLiteral("toolButton_Default"))->isSelected());
        // The selected key stays on show; the form's placeholder does not come back.
        QCOMPARE(keyChar(tab)->text(), QStringLiteral("Esc"));
    }
};

// main is written by hand so the tests run under a DAppllication rather than the plain application
// QTEST_MAIN would build; returnReachesTextBox depends on Return passing through that application
// object.
int main(int argc, char **argv)
{
    DAppllication app(QStringLiteral("tst_customkeystab_id"), argc, argv, false);
    TestCustomKeysTab tc;
    // Sets the source path QtTest uses to find test data, a step QTEST_MAIN would otherwise take.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_customkeystab.moc"
