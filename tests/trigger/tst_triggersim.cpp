// The trigger and performance tabs inside the device page, against the
// keyboard simulator: what the keyboard receives and keeps for an apply, the
// report rate, a key query, the three calibrations, leaving the tab, the
// Win lock, the sleep times (confirmed, unconfirmed, two quick submits, the
// keyboard gone while waiting) and the gamepad mode, and what the trigger-data
// file holds.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "CustomButton.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageFixture.h"
#include "MainHidInterFace.h"
#include "TextMoveWidget.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "sliderCustomWidget.h"
#include "trigger/DPerformancePage.h"
#include "trigger/DSensitivityShowWidget.h"
#include "trigger/DTriggerSettingPage.h"

#include <list>

namespace {

// Looks up a child widget by object name. If none is found, it logs the name and returns nullptr,
// so a renamed widget shows up in the output by the name the helper searched for.
template <typename T>
T *w(QWidget *parent, const char *name)
{
    T *c = parent->findChild<T *>(QLatin1String(name));
    if (!c)
        qWarning() << "no widget" << name;
    return c;
}

// Reads one byte as 0 to 255 rather than as a signed char, so a byte of 0x80 compares as 128, not
// -128. Callers compare it against row numbers, columns and bit masks.
int u8(const QByteArray &r, int i)
{
    return static_cast<unsigned char>(r.at(i));
}

// Scans the simulator's "trigger" array for the entry with this row and column and returns the
// first match. With no match it returns an empty object, whose fields read as 0. That lets
// QTRY_COMPARE on "mode" keep polling until the keyboard has stored the key.
QJsonObject triggerAt(const QJsonObject &state, int row, int column)
{
    for (const QJsonValue &v : state["trigger"].toArray()) {
        const QJsonObject o = v.toObject();
        if (o["row"].toInt() == row && o["column"].toInt() == column)
            return o;
    }
    return QJsonObject();
}

// A magnetic-axis answer (0x21, length 0x18) as the keyboard sends it.
QByteArray magneticAnswer(int sub, int status, const QByteArray &mask = QByteArray())
{
    // Builds a 64-byte report with the command byte, the length byte, the sub-command at byte 6
    // and the status at byte 7. Up to 22 mask bytes are copied to bytes 8 to 29; a shorter mask
    // leaves the remaining bytes zero.
    QByteArray r(64, '\0');
    r[0] = 0x01;
    r[1] = 0x21;
    r[5] = 0x18;
    r[6] = char(sub);
    r[7] = char(status);
    for (int i = 0; i < mask.size() && i < 22; ++i)
        r[8 + i] = mask.at(i);
    return r;
}

} // namespace

class tst_TriggerSim : public QObject
{
    Q_OBJECT

    DevicePageFixture m_fx;

    // Shown, its questions answered yes.
    std::unique_ptr<DDevicePage> makePage()
    {
        // Every page is shown, because clickBox and the visibility checks need real geometry.
        // askYesNo is replaced before the page is used, so each confirmation answers yes without a
        // modal dialog; gamepadMode swaps it later to answer no.
        DevicePageFixture::PageOptions o;
        o.show = true;
        o.prepare = [](DDevicePage &page) {
            page.askYesNo = [](QWidget *, const QString &, const QString &) { return true; };
        };
        return m_fx.makePage(o);
    }

    void showTab(DDevicePage &page, const char *button)
    {
        w<CustomButton>(&page, button)->click();
    }

    // A key cap with a code, and its rectangle on the picture.
    keyboardButCustom *keyWithCode(int index)
    {
        // Only keys whose code is non-zero are counted. n++ is compared before it increments, so
        // index 0 returns the first coded key and index 20 the twenty-first. Returns nullptr when
        // fewer keys have codes.
        int n = 0;
        for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList())
            if (k->getKeyDec() != 0 && n++ == index)
                return k;
        return nullptr;
    }

    // The user points at a key cap on the selection overlay and clicks.
    bool clickOnOverlay(DDevicePage &page, keyboardButCustom *key)
    {
        // Finds the layout record carrying this key's code and moves the pointer to the centre of
        // its rectangle in host coordinates. If the page then reports a different hovered key, the
        // click is not made and false is returned. A press and a release follow, as a real click
        // would deliver them.
        hidDeviceJoinFrame *picture = page.picture();
        for (const keyLayoutRecord &rec : picture->getKeySelectFrame()->getKeyRecordList()) {
            if (rec.code != key->getKeyDec())
                continue;
            const QPoint c = picture->keyRectInHost(rec).center();
            page.onDragShowAreaMouseMovePoint(c.x(), c.y());
            if (picture->hoveredKey() != key)
                return false;
            page.onDragAreaMousePressOrRelease(true);
            page.onDragAreaMousePressOrRelease(false);
            return true;
        }
        return false;
    }

    DTriggerSettingPage *openTrigger(DDevicePage &page, const QString &node)
    {
        // Index 4 is the trigger tab's page. The simulator log is cleared only after the tab has
        // opened, so reports sent while opening it do not count in later magnetic() totals.
        showTab(page, "toolButton_TriggerSetting");
        if (page.currentPageIndex() != 4)
            return nullptr;
        m_fx.sim->clearLog(node);
        return page.triggerSettingPage();
    }

    void clickBox(QWidget *page, const char *name)
    {
        // Clicks 8 pixels from the left edge, at half the height, to land on the check indicator.
        // The box must be visible first, because a hidden box would not react to the click.
        QCheckBox *b = w<QCheckBox>(page, name);
        QVERIFY2(b->isVisible(), name);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
    }

    QList<QByteArray> magnetic(const QString &node, int sub)
    {
        // Keeps only reports with command 0x29 whose sub-command byte 6 equals sub, in the order
        // the simulator logged them; magnetic(node, 12).last() is therefore the newest apply.
        QList<QByteArray> out;
        for (const QByteArray &r : m_fx.sim->receivedWithCommand(node, 0x29))
            if (u8(r, 6) == sub)
                out << r;
        return out;
    }

private slots:
    // The store is prepared once for the whole run. init and cleanup start and stop the fixture
    // around each test function, so every function gets its own simulator and log.
    void initTestCase() { DevicePageFixture::initStore(); }

    void init() { QVERIFY2(m_fx.start(), qPrintable(m_fx.lastError())); }

    void cleanup() { m_fx.stop(); }

    void applyKeyQueryAndRate()
    {
        const QString node = m_fx.sim->plug("VK75HE-RGB");
        auto page = makePage();
        QVERIFY(page && page->currentKeyboardLink());
        DTriggerSettingPage *trigger = openTrigger(*page, node);
        QVERIFY(trigger);
        DSensitivityShowWidget *gauge = trigger->sensitivityWidget();
        // 201 positions cover 0 to 200 steps. Position 100 × 0.02 mm gives the "2.00mm" label, and
        // 200 steps give 4.00 mm of full travel.
        QCOMPARE(gauge->strengthCountValue(), 201); // 200 steps of 0.02 mm
        QCOMPARE(gauge->labelText(100), QStringLiteral("2.00mm"));

        // Apply with nothing selected: the device page asks for a key, nothing is sent.
        clickBox(trigger, "checkBox_QuickTrigger");
        QCOMPARE(page->noticeText(), QStringLiteral("Please select one Key first"));
        // Clicked a second time to toggle the box back, so that the next click, after a key is
        // chosen, is the one that applies.
        clickBox(trigger, "checkBox_QuickTrigger");

        keyboardButCustom *key = keyWithCode(20);
        QVERIFY(key);
        const int row = key->getIndexX(), column = key->getIndexY();
        QSignalSpy answers(DDataManager::instance(),
                           &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
        // A local level of 7 is set before the query on purpose. Once the answer arrives the gauge
        // shows 100, which shows that the keyboard's value replaces what the page held.
        gauge->setCenterStrengthNum(7);
        QVERIFY(clickOnOverlay(*page, key));
        // The click asks the keyboard for that key: row in byte 7, column in byte 8.
        QTRY_COMPARE(magnetic(node, 0x05).size(), 1);
        QCOMPARE(u8(magnetic(node, 0x05).first(), 7), row);
        QCOMPARE(u8(magnetic(node, 0x05).first(), 8), column);
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(gauge->snappedStrengthNum(), 100); // the keyboard's default: half the travel

        clickBox(trigger, "checkBox_QuickTrigger");
        QCOMPARE(page->noticeText(), QStringLiteral("Operate successful"));
        QTRY_COMPARE(triggerAt(m_fx.sim->state(node), row, column)["mode"].toInt(), 12);
        QJsonObject k = triggerAt(m_fx.sim->state(node), row, column);
        QCOMPARE(k["press"].toInt(), 100);
        QCOMPARE(k["quickPress"].toInt(), 5);
        const QByteArray sent = magnetic(node, 12).last();
        // The key mask has one byte per column, starting at byte 7, with the row as a bit. For
        // example, row 3 and column 2 give byte 9 = 0x08.
        QCOMPARE(u8(sent, 7 + column), 1 << row);
        // 0x64 is 100, so bytes 29 to 32 carry 100, 100, 5, 5; the first and third match the
        // stored press of 100 and quickPress of 5.
        QCOMPARE(sent.mid(29, 4).toHex(' '), QByteArray("64 64 05 05"));

        // The gauge: one apply at the release, with the clicked level.
        QTest::mouseClick(gauge, Qt::LeftButton, Qt::NoModifier, QPoint(gauge->width() / 2, qRound(gauge->lineY(40))));
        QTRY_COMPARE(triggerAt(m_fx.sim->state(node), row, column)["press"].toInt(), 40);
        // A second apply, from the gauge release, follows the one from the checkbox. More than 2
        // would mean the gauge sent on movement as well as on release.
        QTRY_COMPARE(magnetic(node, 12).size(), 2);

        // The trigger-data file holds the key's values under the current profile.
        char path[256] = {};
        // The buffer starts zeroed and is filled with the path by the data manager. The file is
        // read back under the current profile's index, written as a decimal string.
        DDataManager::instance()->getXmlAxisTriggerDataPath(path);
        std::list<axisTriggerDataInfo> stored;
        QVERIFY(CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(
            path, QByteArray::number(page->currentProfileIndex()).constData(), &stored));
        bool found = false;
        for (const axisTriggerDataInfo &t : stored) {
            if (t.keyCode == key->getKeyDec()) {
                found = true;
                QCOMPARE(t.mode, 12);
                QCOMPARE(t.press, 40);
                QCOMPARE(t.release, 40);
                QCOMPARE(t.quickPress, 5);
            }
        }
        QVERIFY(found);

        // Clicked again (deselect, select): the page shows what the keyboard holds.
        trigger->loadInitData();
        QVERIFY(!w<QCheckBox>(trigger, "checkBox_QuickTrigger")->isChecked());
        QVERIFY(clickOnOverlay(*page, key));
        QVERIFY(clickOnOverlay(*page, key));
        QTRY_COMPARE(answers.size(), 3);
        QVERIFY(w<QCheckBox>(trigger, "checkBox_QuickTrigger")->isChecked());
        QCOMPARE(gauge->snappedStrengthNum(), 40);

        // Report rate: the keyboard keeps it and the data manager stores it.
        sliderCustomWidget *rate = trigger->rateSlider();
        // Clicks the fourth tick on the groove line. The simulator then reports a rate of 8, and
        // the data manager returns the same 8.
        QTest::mouseClick(rate, Qt::LeftButton, Qt::NoModifier, QPoint(rate->tickPositions().value(3), rate->grooveY()));
        QTRY_COMPARE(m_fx.sim->state(node)["rateOfReturn"].toInt(), 8);
        QCOMPARE(DDataManager::instance()->getKeyRateOfReturnCurrentNum(), 8);

        // Leaving the tab stops the live travel.
        m_fx.sim->clearLog(node);
        showTab(*page, "toolButton_Performance");
        // Sub-command 0x03 is sent once on leaving the tab; the performance tab is page index 2.
        QTRY_COMPARE(magnetic(node, 0x03).size(), 1);
        QCOMPARE(page->currentPageIndex(), 2);
    }

    void lateAndLostKeyAnswers()
    {
        const QString node = m_fx.sim->plug("VK75HE-RGB");
        auto page = makePage();
        QVERIFY(page && page->currentKeyboardLink());
        DTriggerSettingPage *trigger = openTrigger(*page, node);
        // a and b are the 4th and 31st coded keys. Only b is given its own values here, so a keeps
        // the keyboard's default of 100.
        keyboardButCustom *a = keyWithCode(3);
        keyboardButCustom *b = keyWithCode(30);
        QSignalSpy answers(DDataManager::instance(),
                           &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
        // Give key b its own values in the keyboard.
        QVERIFY(clickOnOverlay(*page, b));
        QTRY_COMPARE(answers.size(), 1);
        clickBox(trigger, "checkBox_QuickTrigger");
        QTRY_COMPARE(triggerAt(m_fx.sim->state(node), b->getIndexX(), b->getIndexY())["mode"].toInt(), 12);
        // Clicking a selected key deselects it, and that click is also answered, which takes the
        // count to 2.
        QVERIFY(clickOnOverlay(*page, b)); // deselect: asked again
        QTRY_COMPARE(answers.size(), 2);
        trigger->loadInitData();

        // A late answer still lands on the page, and the page stays usable meanwhile.
        QVERIFY(m_fx.sim->fault(node, QJsonObject{{"replyDelayMs", 300}}));
        // With a 300 ms reply delay, the box is still unchecked right after the click. It turns
        // checked only when the late answer arrives, so the answer is applied whenever it comes.
        QVERIFY(clickOnOverlay(*page, b));
        QVERIFY(!w<QCheckBox>(trigger, "checkBox_QuickTrigger")->isChecked());
        QTRY_COMPARE(answers.size(), 3);
        QVERIFY(w<QCheckBox>(trigger, "checkBox_QuickTrigger")->isChecked());

        // No answer at all: the page keeps what it shows, nothing is sent on its own.
        QVERIFY(m_fx.sim->fault(node, QJsonObject{{"replyDelayMs", 0}, {"silent", true}}));
        trigger->loadInitData();
        m_fx.sim->clearLog(node);
        QVERIFY(clickOnOverlay(*page, a));
        QTRY_COMPARE(magnetic(node, 0x05).size(), 1);
        QTest::qWait(300);
        QVERIFY(!w<QCheckBox>(trigger, "checkBox_QuickTrigger")->isChecked());
        QCOMPARE(trigger->sensitivityWidget()->snappedStrengthNum(), 100);
        QCOMPARE(m_fx.sim->receivedWithCommand(node, 0x29).size(), 1);
    }

    void applyAfterUnplugSendsNothing()
    {
        const QString node = m_fx.sim->plug("VK75HE-RGB");
        auto page = makePage();
        QVERIFY(page && page->currentKeyboardLink());
        DTriggerSettingPage *trigger = openTrigger(*page, node);
        QVERIFY(clickOnOverlay(*page, keyWithCode(5)));
        QVERIFY(m_fx.sim->unplug(node));
        // Waits until the page has no HID interface or its interface is closed. Only then does the
        // click test the unplugged path rather than racing the removal.
        QTRY_VERIFY(!page->currentHidInterFace() || !page->currentHidInterFace()->isHidOpen());
        clickBox(trigger, "checkBox_QuickTrigger");
        QVERIFY(page->noticeText() != QStringLiteral("Operate successful"));
    }

    void singleKeyCalibration()
    {
        const QString node = m_fx.sim->plug("VK75HE-RGB");
        // Panel 0 selects page_ModeOld in the calibration stack; allKeysCalibration sends 0 and 1
        // to show the two calibration buttons.
        QVERIFY(m_fx.sim->sendStatus(node, QJsonObject{{"triggerPanel", 0}}));
        auto page = makePage();
        QVERIFY(page && page->currentKeyboardLink());
        DTriggerSettingPage *trigger = openTrigger(*page, node);
        QCOMPARE(w<QStackedWidget>(trigger, "stackedWidget_Calibration")->currentWidget()->objectName(),
                 QStringLiteral("page_ModeOld"));

        // Start without the mode, then without a key.
        QTest::mouseClick(w<QPushButton>(trigger, "pushButton_KeyCalibration"), Qt::LeftButton);
        QCOMPARE(page->noticeText(), QStringLiteral("Please switch to key calibration mode first"));
        clickBox(trigger, "checkBox_CalibrationMode");
        QVERIFY(DDataManager::instance()->getCalibrationMode());
        QTRY_COMPARE(magnetic(node, 0x02).size(), 1);
        // Turning the mode on sends sub-command 0x02 with all 22 mask bytes zero, because no key
        // is marked yet.
        QCOMPARE(magnetic(node, 0x02).first().mid(7, 22), QByteArray(22, '\0'));
        QTest::mouseClick(w<QPushButton>(trigger, "pushButton_KeyCalibration"), Qt::LeftButton);
        QCOMPARE(page->noticeText(), QStringLiteral("Please select one Key first"));

        // The key layer is on top of the overlay: a click on a cap picks the key.
        QWidget *overlay = page->findChild<dragShowArea *>();
        const QObjectList order = page->picture()->parentWidget()->children();
        // A later sibling is stacked above an earlier one. With calibration on, the picture must
        // come after the overlay so that clicks reach the key caps.
        QVERIFY(order.indexOf(page->picture()) > order.indexOf(overlay));
        keyboardButCustom *key = keyWithCode(12);
        QTest::mouseClick(key, Qt::LeftButton);
        QTRY_COMPARE(magnetic(node, 0x02).size(), 2);
        // Same mask layout as the apply. For example, row 1 and column 4 set byte 11 to 0x02.
        QCOMPARE(u8(magnetic(node, 0x02).last(), 7 + key->getIndexY()), 1 << key->getIndexX());

        // A tab change is refused while the mode is on.
        showTab(*page, "toolButton_Performance");
        QCOMPARE(page->noticeText(), QStringLiteral("Key calibration in progress, please wait a moment"));
        QCOMPARE(page->currentPageIndex(), 4);

        // Starts the single-key calibration, which sends sub-command 0x07 with the key's row in
        // byte 7 and its column in byte 8.
        QTest::mouseClick(w<QPushButton>(trigger, "pushButton_KeyCalibration"), Qt::LeftButton);
        QTRY_COMPARE(magnetic(node, 0x07).size(), 1);
        QCOMPARE(u8(magnetic(node, 0x07).first(), 7), key->getIndexX());
        QCOMPARE(u8(magnetic(node, 0x07).first(), 8), key->getIndexY());
        QTRY_COMPARE(page->noticeText(), QStringLiteral("The key calibration successful"));

        // Mode off: back to the selection overlay, tracking stopped.
        clickBox(trigger, "checkBox_CalibrationMode");
        QVERIFY(!DDataManager::instance()->getCalibrationMode());
        const QObjectList after = page->picture()->parentWidget()->children();
        QVERIFY(after.indexOf(overlay) > after.indexOf(page->picture()));
        QTRY_COMPARE(magnetic(node, 0x03).size(), 1);
        showTab(*page, "toolButton_Performance");
        QCOMPARE(page->currentPageIndex(), 2);
    }

    void allKeysCalibration_data()
    {
        // Panel 0 shows the all-keys button, which starts with sub-command 0x08. Panel 1 shows the
        // pressed-keys button, which starts with 0x0F. An end status of 0 counts as success; 2 and
        // 9 both end as failed, 9 being a status that no row names as its own case.
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("startSub");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<int>("endStatus");
        QTest::addColumn<QString>("endText");
        QTest::newRow("all keys, done") << 0 << "pushButton_KeyCalibration_AllKeys" << 0x08
                                        << "All keys calibration in progress ...(Please press all keys)" << 0
                                        << "The key calibration successful";
        QTest::newRow("pressed keys, failed") << 1 << "pushButton_KeyCalibration_AnyKeys" << 0x0F
                                              << "Keys calibration in progress ...(Please press keys)" << 2
                                              << "The key calibration failed";
        QTest::newRow("pressed keys, unknown status") << 1 << "pushButton_KeyCalibration_AnyKeys" << 0x0F
                                                      << "Keys calibration in progress ...(Please press keys)" << 9
                                                      << "The key calibration failed";
    }
    void allKeysCalibration()
    {
        QFETCH(int, panel);
        QFETCH(QString, button);
        QFETCH(int, startSub);
        QFETCH(QString, progress);
        QFETCH(int, endStatus);
        QFETCH(QString, endText);
        const QString node = m_fx.sim->plug("VK75HE-RGB");
        QVERIFY(m_fx.sim->sendStatus(node, QJsonObject{{"triggerPanel", panel}}));
        auto page = makePage();
        QVERIFY(page && page->currentKeyboardLink());
        DTriggerSettingPage *trigger = openTrigger(*page, node);
        auto *b = w<QPushButton>(trigger, qPrintable(button));
        QVERIFY(b->isVisible());
        QSignalSpy status(DDataManager::instance(), &DDataManager::sigMagneticKeyboardAllKeysCalibrationStatusBack);
        QTest::mouseClick(b, Qt::LeftButton);
        // The simulator sets calibrating once it has received the start. The first status signal,
        // carrying 1, is its answer meaning the calibration is running.
        QTRY_VERIFY(m_fx.sim->state(node)["calibrating"].toBool());
        // The keyboard answers the start with "running", nothing calibrated yet.
        QTRY_COMPARE(status.size(), 1);
        QCOMPARE(status.first().first().toInt(), 1);
        QTRY_COMPARE(magnetic(node, startSub).size(), 1);
        // Only the 0x08 start is checked for a zero in byte 7.
        if (startSub == 0x08)
            QCOMPARE(u8(magnetic(node, 0x08).first(), 7), 0);
        auto *tip = w<TextMoveWidget>(page.get(), "widget_MoveTip");
        QCOMPARE(tip->text(), progress);
        QVERIFY(tip->isVisible());
        QVERIFY(DDataManager::instance()->getCalibrationMode());
        QCOMPARE(page->noticeText(), QStringLiteral("The key calibration runing"));

        // The keyboard reports two keys of column 2 calibrated: marked, no toast, still running.
        QByteArray mask(22, '\0');
        // The mask index is the column and the bits are rows. 0x05 is binary 101, so rows 0 and 2
        // of column 2 are set, which gives the two marked caps counted below. A status of 1 keeps
        // the calibration running.
        mask[2] = 0x05;
        QVERIFY(m_fx.sim->sendRaw(node, magneticAnswer(startSub == 0x08 ? 0x08 : 0x0F, 1, mask)));
        QTRY_COMPARE(status.size(), 2);
        QVERIFY(tip->isVisible());
        QCOMPARE(b->text(), QStringLiteral("Stop calibration"));
        int marked = 0;
        // Counts the selected caps over the whole key grid. Positions without a cap return nullptr
        // and are skipped.
        for (int r = 0; r < DDevicePage::kRows; ++r)
            for (int c = 0; c < DDevicePage::kColumns; ++c)
                if (keyboardButCustom *k = page->keyButtonAt(r, c))
                    marked += k->isSelected() ? 1 : 0;
        QCOMPARE(marked, 2);

        // The end: tip gone, button back, flag cleared, the result shown.
        QVERIFY(m_fx.sim->sendRaw(node, magneticAnswer(startSub == 0x08 ? 0x08 : 0x0F, endStatus, mask)));
        QTRY_COMPARE(status.size(), 3);
        QVERIFY(!tip->isVisible());
        QCOMPARE(b->text(), QStringLiteral("Start calibration"));
        QVERIFY(!trigger->calibrationRunning());
        QVERIFY(!DDataManager::instance()->getCalibrationMode());
        QCOMPARE(page->noticeText(), endText);
        for (int r = 0; r < DDevicePage::kRows; ++r)
            for (int c = 0; c < DDevicePage::kColumns; ++c)
                if (keyboardButCustom *k = page->keyButtonAt(r, c))
                    QVERIFY(!k->isSelected());
        // Once calibration has ended, the tab change goes through to page index 2.
        showTab(*page, "toolButton_Performance");
        QCOMPARE(page->currentPageIndex(), 2);
    }

    void panelFollowsTheOpenKeyboard()
    {
        const QString he = m_fx.sim->plug("VK75HE-RGB");
        // Both keyboards are plugged so that the page can switch between their cards. rgb is
        // otherwise unused.
        const QString rgb = m_fx.sim->plug("VK87RGB");
        auto page = makePage();
        QVERIFY(page);
        QVERIFY(DevicePageFixture::openCard(*page, "VK75HE-RGB"));
        QVERIFY(m_fx.sim->sendStatus(he, QJsonObject{{"triggerPanel", 1}}));
        QTRY_COMPARE(DDataManager::instance()->getTriggerPanelMode(), 1);
        QVERIFY(DevicePageFixture::openCard(*page, "VK87RGB"));
        // Opening another card replaces the panel mode with the one that keyboard reported.
        // Reopening the first card restores 1, so the value is kept for each keyboard, not just
        // set once.
        QCOMPARE(DDataManager::instance()->getTriggerPanelMode(), 0); // what VK87RGB reported
        QVERIFY(DevicePageFixture::openCard(*page, "VK75HE-RGB"));
        QCOMPARE(DDataManager::instance()->getTriggerPanelMode(), 1);
        Q_UNUSED(rgb);
    }

    void winLockAndSleep()
    {
        const QString node = m_fx.sim->plug("VK87RGB");
        auto page = makePage();
        QVERIFY(page && page->currentKeyboardLink());
        showTab(*page, "toolButton_Performance");
        DPerformancePage *perf = page->performancePage();
        QVERIFY(w<QWidget>(perf, "frame_ProhibitSleep")->isVisible());

        clickBox(perf, "checkBox_disableWindowsKey");
        clickBox(perf, "checkBox_disableALT_F4");
        // Waits on altF4 because that box was clicked last. The other fields are then read from
        // the same state, and the two untouched options must remain 0.
        QTRY_COMPARE(m_fx.sim->state(node)["winLock"].toObject()["altF4"].toInt(), 1);
        const QJsonObject lock = m_fx.sim->state(node)["winLock"].toObject();
        QCOMPARE(lock["windowsKey"].toInt(), 1);
        QCOMPARE(lock["shiftTab"].toInt(), 0);
        QCOMPARE(lock["altTab"].toInt(), 0);
        profileFunctionInfo info{};
        QVERIFY(CVelkanXML_GetProFileFunctionInfo(page->xmlProfilePath().constData(),
                                                  QByteArray::number(page->currentProfileIndex()).constData(), &info));
        QCOMPARE(QByteArray(info.disableWinKey), QByteArray("1"));
        QCOMPARE(QByteArray(info.disableAltF4), QByteArray("1"));

        auto *light = w<QLineEdit>(perf, "lineEdit_LightSleep");
        auto *keyboard = w<QLineEdit>(perf, "lineEdit_KeyboardSleep");
        auto *submit = w<QPushButton>(perf, "pushButton_SubmitSleepTime");
        auto type = [](QLineEdit *e, const QString &t) {
            e->clear();
            QTest::keyClicks(e, t);
        };
        auto stored = [&page] {
            // Starts at -1, -1, so a failed profile read shows as QPoint(-1, -1) instead of stale
            // values.
            sleepTimeInfo s{-1, -1};
            CVelkanXML_GetProFileIntoSleepTimeInfo(page->xmlProfilePath().constData(),
                                                   QByteArray::number(page->currentProfileIndex()).constData(), &s);
            return QPoint(s.lightSleepTime, s.keyboardSleepTime);
        };

        // Refused by the page: nothing reaches the keyboard.
        m_fx.sim->clearLog(node);
        // The keyboard value reaches the simulator multiplied by 60: 5 becomes 300, and 20 later
        // becomes 1200. A light time of 600 is longer than 300, so the page refuses it; 300 with 5
        // is accepted below.
        type(light, "600");
        type(keyboard, "5");
        QTest::mouseClick(submit, Qt::LeftButton);
        QCOMPARE(page->noticeText(),
                 QStringLiteral("The time when the light enters sleep cannot be longer than the keyboard enters sleep"));
        type(light, "");
        type(keyboard, "");
        QTest::mouseClick(submit, Qt::LeftButton);
        QCOMPARE(page->noticeText(), QStringLiteral("Keyboard enters sleep time is too short"));
        // Neither refused submit sent anything: no report with command 0x13 and the argument 1
        // reached the keyboard.
        QCOMPARE(m_fx.sim->receivedWithCommand(node, 0x13, 1).size(), 0);

        // Confirmed.
        type(light, "300");
        type(keyboard, "5");
        QTest::mouseClick(submit, Qt::LeftButton);
        QCOMPARE(page->noticeText(), QStringLiteral("Sleep time has been set"));
        QCOMPARE(m_fx.sim->state(node)["lightSleep"].toInt(), 300);
        QCOMPARE(m_fx.sim->state(node)["keyboardSleep"].toInt(), 300);
        // The profile keeps the numbers as typed, 300 and 5, while the keyboard holds 300 and 300.
        QCOMPARE(stored(), QPoint(300, 5));

        // Two quick submits: the second one comes while the first waits and is refused.
        QVERIFY(m_fx.sim->fault(node, QJsonObject{{"ackDelayMs", 800}}));
        m_fx.sim->clearLog(node);
        type(light, "120");
        type(keyboard, "10");
        // The timer is armed before the first click, so it fires 100 ms in, while the first submit
        // is still inside the 800 ms acknowledgement delay. A count of one report shows that the
        // second submit was refused.
        QTimer::singleShot(100, submit, [submit] { QTest::mouseClick(submit, Qt::LeftButton); });
        QTest::mouseClick(submit, Qt::LeftButton);
        QCOMPARE(page->noticeText(), QStringLiteral("Sleep time has been set"));
        QTest::qWait(300);
        QCOMPARE(m_fx.sim->receivedWithCommand(node, 0x13, 1).size(), 1);
        QCOMPARE(stored(), QPoint(120, 10));

        // Lost acknowledgement: the keyboard got the times, the profile keeps the old ones.
        QVERIFY(m_fx.sim->fault(node, QJsonObject{{"ackDelayMs", 0}, {"noAck", true}}));
        type(light, "60");
        type(keyboard, "20");
        QTest::mouseClick(submit, Qt::LeftButton);
        QCOMPARE(page->noticeText(), QStringLiteral("Sleep time set failed"));
        // The keyboard already holds 20 × 60 = 1200, but without the acknowledgement the profile
        // keeps the 120 and 10 saved before.
        QCOMPARE(m_fx.sim->state(node)["keyboardSleep"].toInt(), 1200);
        QCOMPARE(stored(), QPoint(120, 10));

        // The keyboard goes away during the wait.
        QVERIFY(m_fx.sim->fault(node, QJsonObject{{"noAck", false}, {"ackDelayMs", 600}}));
        // The unplug lands 100 ms into a 600 ms acknowledgement wait. Only the light field is
        // retyped; the keyboard field still holds 20.
        QTimer::singleShot(100, [this, node] { m_fx.sim->unplug(node); });
        type(light, "30");
        QTest::mouseClick(submit, Qt::LeftButton);
        QCOMPARE(page->noticeText(), QStringLiteral("Sleep time set failed"));
        QCOMPARE(stored(), QPoint(120, 10));
    }

    void gamepadMode()
    {
        const QString node = m_fx.sim->plug("VK75HE-RGB");
        auto page = makePage();
        QVERIFY(page && page->currentKeyboardLink());
        showTab(*page, "toolButton_Performance");
        DPerformancePage *perf = page->performancePage();
        QVERIFY(w<QWidget>(perf, "frame_GamePad")->isVisible());
        // Both frames depend on the keyboard model. This magnetic model shows the gamepad frame
        // and hides the sleep times that VK87RGB showed.
        QVERIFY(!w<QWidget>(perf, "frame_Center")->isVisible()); // magnetic: no sleep times
        QVERIFY(w<QRadioButton>(perf, "radioButton_GamePadDisable")->isChecked());

        // "No": nothing sent, the check goes back.
        page->askYesNo = [](QWidget *, const QString &, const QString &) { return false; };
        // The click lands at (6, 8) on the radio indicator. Answering no puts the Disable check
        // back, and no report with command 0x13 and argument 3 is sent.
        QTest::mouseClick(w<QRadioButton>(perf, "radioButton_GamePadClassical"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
        QVERIFY(w<QRadioButton>(perf, "radioButton_GamePadDisable")->isChecked());
        QCOMPARE(m_fx.sim->receivedWithCommand(node, 0x13, 3).size(), 0);

        // "Yes": the keyboard restarts in the new mode, under that mode's product id.
        page->askYesNo = [](QWidget *, const QString &, const QString &) { return true; };
        const int pidBefore = m_fx.sim->state(node)["pid"].toInt();
        QTest::mouseClick(w<QRadioButton>(perf, "radioButton_GamePadXbox360"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
        // The keyboard leaves the bus 200 ms after the report; what it got stays readable.
        QTRY_COMPARE(m_fx.sim->receivedWithCommand(node, 0x13, 3).size(), 1);
        const QList<QByteArray> mode = m_fx.sim->receivedWithCommand(node, 0x13, 3);
        QCOMPARE(mode.size(), 1);
        // Byte 6 of the mode report is 1 for the Xbox 360 choice.
        QCOMPARE(u8(mode.first(), 6), 1);
        // The keyboard counts as restarted when the simulator lists a device like VK75HE-RGB under
        // a product id different from before. The 10-second timeout leaves time for it to leave
        // the bus and return.
        const auto restarted = [this, pidBefore] {
            for (const QJsonValue &d : m_fx.sim->devices())
                if (d.toObject()["like"].toString() == "VK75HE-RGB" && d.toObject()["pid"].toInt() != pidBefore)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(restarted(), 10000);
    }

    void refusedGamepadModeIsPutBack()
    {
        const QString node = m_fx.sim->plug("VK75HE-RGB");
        auto page = makePage();
        QVERIFY(page && page->currentKeyboardLink());
        showTab(*page, "toolButton_Performance");
        DPerformancePage *perf = page->performancePage();
        QVERIFY(m_fx.sim->unplug(node));
        QTRY_VERIFY(!page->currentHidInterFace() || !page->currentHidInterFace()->isHidOpen());
        // The page has not heard of it yet: its worker refuses the report.
        QVERIFY(perf->isVisible());
        QTest::mouseClick(w<QRadioButton>(perf, "radioButton_GamePadClassical"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
        QVERIFY(w<QRadioButton>(perf, "radioButton_GamePadDisable")->isChecked());
        QCOMPARE(page->noticeText(), QStringLiteral("Operate failed"));
    }
};

QTEST_MAIN(tst_TriggerSim)
#include "tst_triggersim.moc"
