// The trigger page shown on its own, fed by the data manager as the device
// page feeds it: what each user action sends (the apply table), how a clicked
// key's stored settings are shown, captions, report rate, the calibration
// panels and buttons, texts after a language change, and the explanation
// bubbles.
#include <QtTest>
#include <QtWidgets>

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "sliderCustomWidget.h"
#include "trigger/DKeyCalibrationExplainDia.h"
#include "trigger/DSensitivityShowWidget.h"
#include "trigger/DTriggerSettingPage.h"

using Apply = QList<int>;
// Registers the list type so that it can serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Apply)

namespace {

// Looks up a child by object name. A missing name only logs a warning and returns null, and
// callers dereference the result directly.
template <typename T>
T *w(QWidget *page, const char *name)
{
    T *c = page->findChild<T *>(QLatin1String(name));
    if (!c)
        qWarning() << "no widget" << name;
    return c;
}

// Turns a spy's argument list into ints so that a whole emission can be compared to an Apply in
// one QCOMPARE.
Apply args(const QList<QVariant> &a)
{
    Apply out;
    for (const QVariant &v : a)
        out << v.toInt();
    return out;
}

} // namespace

class tst_TriggerPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<DTriggerSettingPage> m_page;
    // Records each sigMagnetsKeysApplyConfig the page sends, in order. The list is mode, press,
    // release, quick press and quick release.
    std::unique_ptr<QSignalSpy> m_apply;

    DSensitivityShowWidget *gauge() { return m_page->sensitivityWidget(); }

    // Opens the page for a keyboard of `steps` steps of `unit` hundredths of a millimetre.
    void open(int steps, int unit, int panel = -1)
    {
        // The data manager is a single shared instance, so the range and panel mode set here are
        // what the page reads when it loads. They stay set for later tests, which is why cleanup
        // resets the panel and calibration modes.
        DDataManager *dm = DDataManager::instance();
        dm->setJourneyRange(steps, unit);
        dm->setTriggerPanelMode(panel);
        // A new page for each test keeps the check boxes and sliders of an earlier test from
        // carrying over.
        m_page = std::make_unique<DTriggerSettingPage>();
        m_page->resize(1288, 340);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        m_page->loadInitData();
        // The spy is made after loadInitData, so whatever loading emits is not counted and each
        // test starts from an empty list.
        m_apply = std::make_unique<QSignalSpy>(m_page.get(), &DTriggerSettingPage::sigMagnetsKeysApplyConfig);
    }

    void clickGauge(int level)
    {
        // Clicks on the line's own pixel row, truncated to an int, so that the click snaps back to
        // that same level.
        const QPoint at(gauge()->width() / 2, int(gauge()->lineY(level)));
        QTest::mouseClick(gauge(), Qt::LeftButton, Qt::NoModifier, at);
    }

    void clickBox(const char *name)
    {
        QCheckBox *b = w<QCheckBox>(m_page.get(), name);
        QVERIFY2(b->isVisible(), name);
        // x 8 at half the height lands on the box's indicator, which toggles it as a user's click
        // does.
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
    }

    // The user lets go of a slider without moving it.
    void releaseSlider(const char *name)
    {
        // Pressing and releasing the slider without a value change raises its pressed and released
        // signals. The page sends on the release.
        QSlider *s = w<QSlider>(m_page.get(), name);
        s->setSliderDown(true);
        s->setSliderDown(false);
    }

    // Returns an empty list when nothing was sent, so the comparison fails with readable values
    // and the last() call is skipped.
    Apply lastApply() { return m_apply->isEmpty() ? Apply() : args(m_apply->last()); }

private slots:
    void initTestCase()
    {
        // Creates the shared data manager before any test opens a page.
        DDataManager::instance();
    }

    void cleanup()
    {
        // The spy is destroyed before the page it watches.
        m_apply.reset();
        m_page.reset();
        // -1 is open's default panel, so resetting here keeps one test's panel from reaching the
        // next.
        DDataManager::instance()->setTriggerPanelMode(-1);
        DDataManager::instance()->setCalibrationMode(false);
    }

    // Each user action sends exactly one apply. Mode 12 is quick trigger with shared sliders, 13
    // is separate press and release, and 0 is neither, as the rows below show.
    void applyTable()
    {
        open(40, 10); // N = 41, H = 20
        struct Step
        {
            const char *what;
            std::function<void()> act;
            Apply sent;
        };
        const QList<Step> steps = {
            {"tick quick trigger", [&] { clickBox("checkBox_QuickTrigger"); }, {12, 20, 20, 5, 5}},
            {"tick separate", [&] { clickBox("checkBox_SecondarySensitivity"); }, {13, 20, 20, 5, 5}},
            {"gauge to 7", [&] { clickGauge(7); }, {13, 7, 7, 5, 5}},
            {"untick separate", [&] { clickBox("checkBox_SecondarySensitivity"); }, {12, 7, 7, 5, 5}},
            {"untick quick trigger", [&] { clickBox("checkBox_QuickTrigger"); }, {0, 20, 20, 5, 5}},
            {"gauge to 33", [&] { clickGauge(33); }, {0, 33, 33, 5, 5}},
        };
        for (const Step &s : steps) {
            const int before = m_apply->size();
            s.act();
            // Exactly one emission for each action, never zero or two.
            QCOMPARE(m_apply->size(), before + 1);
            QCOMPARE(lastApply(), s.sent);
        }
        // Every rapid-trigger slider and caption went back to 5.
        for (const char *name : {"horizontalSlider_PressReleaseJourney", "horizontalSlider_PressJourney",
                                 "horizontalSlider_ReleaseJourney"})
            QCOMPARE(w<QSlider>(m_page.get(), name)->value(), 5);
        // 5 steps of 10 hundredths give 0.5mm.
        QCOMPARE(w<QLabel>(m_page.get(), "label_Journey3")->text(), QStringLiteral("0.5mm"));
    }

    // A clicked key's report sets the boxes, the stack page and the gauge but sends nothing. The
    // next slider release or apply click then sends what the page holds.
    void clickedKeys_data()
    {
        QTest::addColumn<Apply>("reported"); // mode, press, release, quick press, quick release
        QTest::addColumn<bool>("quick");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<bool>("separateShown");
        QTest::addColumn<QString>("stackPage");
        QTest::addColumn<QString>("slider"); // released after the report
        QTest::addColumn<Apply>("sent");
        // In mode 13 the reported release of 20 is replaced by the press of 10 when sending, while
        // the separate rapid-trigger values 3 and 4 stay.
        QTest::newRow("both, separate sliders") << Apply{13, 10, 20, 3, 4} << true << true << true
                                                << "page_SecondOpen" << "horizontalSlider_PressJourney"
                                                << Apply{13, 10, 10, 3, 4};
        QTest::newRow("shared rapid trigger") << Apply{12, 30, 30, 7, 7} << true << false << true
                                              << "page_SecondClose" << "horizontalSlider_PressReleaseJourney"
                                              << Apply{12, 30, 30, 7, 7};
        QTest::newRow("separate without rapid trigger") << Apply{1, 15, 18, 2, 2} << false << true << false
                                                        << "page_SecondOpen" << "" << Apply{1, 15, 15, 2, 2};
        // An unknown mode 7 is sent back as mode 0.
        QTest::newRow("other mode") << Apply{7, 15, 18, 2, 2} << false << false << false << "page_SecondClose" << ""
                                    << Apply{0, 15, 15, 2, 2};
        // A press of 0 is sent as 1 and 255 as 40, the ends of the 40-step range.
        QTest::newRow("key at rest") << Apply{0, 0, 0, 1, 1} << false << false << false << "page_SecondClose" << ""
                                     << Apply{0, 1, 1, 1, 1};
        QTest::newRow("beyond the last step") << Apply{0, 255, 255, 1, 1} << false << false << false
                                              << "page_SecondClose" << "" << Apply{0, 40, 40, 1, 1};
    }
    void clickedKeys()
    {
        QFETCH(Apply, reported);
        QFETCH(bool, quick);
        QFETCH(bool, separate);
        QFETCH(bool, separateShown);
        QFETCH(QString, stackPage);
        QFETCH(QString, slider);
        QFETCH(Apply, sent);
        open(40, 10);
        emit DDataManager::instance()->sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(
            reported[0], reported[1], reported[2], reported[3], reported[4]);
        QCOMPARE(m_apply->size(), 0); // a report sends nothing
        QCOMPARE(w<QCheckBox>(m_page.get(), "checkBox_QuickTrigger")->isChecked(), quick);
        QCOMPARE(w<QCheckBox>(m_page.get(), "checkBox_SecondarySensitivity")->isChecked(), separate);
        QCOMPARE(w<QCheckBox>(m_page.get(), "checkBox_SecondarySensitivity")->isVisible(), separateShown);
        QCOMPARE(w<QStackedWidget>(m_page.get(), "stackedWidget")->currentWidget()->objectName(), stackPage);
        // The gauge clamps the reported press into the range 1 to 40.
        QCOMPARE(gauge()->snappedStrengthNum(), qBound(1, reported[1], 40));
        if (reported[0] == 13) {
            QCOMPARE(w<QSlider>(m_page.get(), "horizontalSlider_PressJourney")->value(), reported[3]);
            QCOMPARE(w<QSlider>(m_page.get(), "horizontalSlider_ReleaseJourney")->value(), reported[4]);
        }
        // With rapid trigger on, a slider release sends the config; otherwise the apply slot is
        // invoked by name, as a click on the button would.
        if (!slider.isEmpty())
            releaseSlider(qPrintable(slider));
        else
            QMetaObject::invokeMethod(m_page.get(), "on_pushButton_TriggerApply_clicked");
        QCOMPARE(m_apply->size(), 1);
        QCOMPARE(lastApply(), sent);
    }

    // The slider tops out at 20, yet the held value of 25 is what the caption shows (2.5mm) and
    // what the apply sends.
    void rapidTriggerValueAboveTheSliderIsKept()
    {
        open(40, 10); // sliders 1 .. 20
        emit DDataManager::instance()->sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(12, 10, 10, 25, 25);
        QCOMPARE(w<QSlider>(m_page.get(), "horizontalSlider_PressReleaseJourney")->value(), 20);
        QCOMPARE(w<QLabel>(m_page.get(), "label_Journey3")->text(), QStringLiteral("2.5mm"));
        QMetaObject::invokeMethod(m_page.get(), "on_pushButton_TriggerApply_clicked");
        QCOMPARE(lastApply(), (Apply{12, 10, 10, 25, 25}));
    }

    void dragAppliesOnceAtTheRelease()
    {
        open(40, 10);
        QTest::mousePress(gauge(), Qt::LeftButton, Qt::NoModifier, QPoint(20, int(gauge()->lineY(3))));
        QMouseEvent move(QEvent::MouseMove, QPointF(20, gauge()->lineY(30)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        // While dragging, the page sends nothing; the one apply comes with the release.
        QApplication::sendEvent(gauge(), &move);
        QCOMPARE(m_apply->size(), 0);
        QTest::mouseRelease(gauge(), Qt::LeftButton, Qt::NoModifier, QPoint(20, int(gauge()->lineY(30))));
        QCOMPARE(m_apply->size(), 1);
        // The gauge's level goes into both press and release, and the rapid-trigger values stay at
        // 5.
        QCOMPARE(lastApply(), (Apply{0, 30, 30, 5, 5}));
    }

    void slidersMovedByKeyChangeOnlyTheirCaption()
    {
        open(40, 10);
        clickBox("checkBox_QuickTrigger");
        // Drops the emission from ticking the box so that only what the keys cause is counted.
        m_apply->clear();
        QSlider *s = w<QSlider>(m_page.get(), "horizontalSlider_PressReleaseJourney");
        s->setFocus();
        QTest::keyClick(s, Qt::Key_Right);
        QTest::keyClick(s, Qt::Key_Right);
        // Two right-arrow steps move the slider from 5 to 7, and the caption follows the slider.
        QCOMPARE(w<QLabel>(m_page.get(), "label_Journey3")->text(), QStringLiteral("0.7mm"));
        QCOMPARE(m_apply->size(), 0);
        // The held shared value stays at 5 until a release.
        QCOMPARE(m_page->quickShared(), 5);
        // A language change shows the value held, not the slider's position.
        m_page->retranslatePage();
        QCOMPARE(w<QLabel>(m_page.get(), "label_Journey3")->text(), QStringLiteral("0.5mm"));
        releaseSlider("horizontalSlider_PressReleaseJourney");
        // The release takes the slider's position, 7, into the sent config.
        QCOMPARE(lastApply(), (Apply{12, 20, 20, 7, 7}));
    }

    void captionsPerStepSize_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("caption");
        // Level times unit in hundredths of a millimetre. For example, 7 * 5 = 35 gives 0.35mm,
        // and 5 * 2 = 10 shown with two decimals gives 0.10mm.
        QTest::newRow("tenths") << 10 << 5 << "0.5mm";
        QTest::newRow("twentieths") << 5 << 7 << "0.35mm";
        QTest::newRow("two hundredths") << 2 << 5 << "0.10mm";
        QTest::newRow("no step size") << 0 << 9 << "0.0mm";
    }
    void captionsPerStepSize()
    {
        QFETCH(int, unit);
        QFETCH(int, level);
        QFETCH(QString, caption);
        open(40, unit);
        clickBox("checkBox_QuickTrigger");
        // Setting the value alone, with no press or release, updates the caption.
        w<QSlider>(m_page.get(), "horizontalSlider_PressReleaseJourney")->setValue(level);
        QCOMPARE(w<QLabel>(m_page.get(), "label_Journey3")->text(), caption);
    }

    void reportRate_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("label");
        // The stored rates 1, 2, 4 and 8 map to ticks 0 to 3. Any other value leaves the knob on
        // tick 0 while the label still shows the stored number with K.
        QTest::newRow("1K") << 1 << 0 << "1K";
        QTest::newRow("2K") << 2 << 1 << "2K";
        QTest::newRow("4K") << 4 << 2 << "4K";
        QTest::newRow("8K") << 8 << 3 << "8K";
        QTest::newRow("not reported") << 0 << 0 << "0K";
        QTest::newRow("unknown") << 3 << 0 << "3K";
    }
    void reportRate()
    {
        QFETCH(int, stored);
        QFETCH(int, position);
        QFETCH(QString, label);
        DDataManager::instance()->setKeyRateOfReturnCurrentNum(stored);
        open(40, 10);
        sliderCustomWidget *rate = m_page->rateSlider();
        QCOMPARE(rate->knobX(), rate->tickPositions().value(position));
        QCOMPARE(w<QLabel>(m_page.get(), "label_Rate")->text(), label);
        QSignalSpy sent(m_page.get(), &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum);
        // The target is the next tick, wrapping from 3 to 0, so the click always moves the knob
        // and sends.
        const int target = (position + 1) % 4;
        QTest::mouseClick(rate, Qt::LeftButton, Qt::NoModifier, QPoint(rate->tickPositions().value(target), rate->grooveY()));
        QCOMPARE(sent.size(), 1);
        const int rates[] = {1, 2, 4, 8};
        // The tick index is mapped back to its rate before sending, so tick 2 sends 4.
        QCOMPARE(sent.first().first().toInt(), rates[target]);
        QCOMPARE(w<QLabel>(m_page.get(), "label_Rate")->text(), QString::number(rates[target]) + "K");
    }

    void antiShakeIsPositionedButHidden()
    {
        DDataManager::instance()->setKeyAntiShakeCurrentNum(9);
        open(40, 10);
        // The anti-shake frame stays hidden, yet its slider and label are still set from the
        // stored value.
        QVERIFY(!w<QWidget>(m_page.get(), "frame_Top")->isVisible());
        sliderCustomWidget *s = m_page->antiShakeSlider();
        QCOMPARE(s->knobX(), s->tickPositions().value(7)); // clamped
        QCOMPARE(w<QLabel>(m_page.get(), "label_AntiShake")->text(), QStringLiteral("9"));
        // Restores the shared value so that later pages do not load 9.
        DDataManager::instance()->setKeyAntiShakeCurrentNum(0);
    }

    void calibrationPanelByMethod_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("height");
        // Method 0 gives the old panel at 135 px. Any other value, including -1 and 7, gives the
        // new panel at 75 px.
        QTest::newRow("old panel") << 0 << "page_ModeOld" << 135;
        QTest::newRow("nothing reported") << -1 << "page_ModeNew" << 75;
        QTest::newRow("new panel") << 1 << "page_ModeNew" << 75;
        QTest::newRow("unknown") << 7 << "page_ModeNew" << 75;
    }
    void calibrationPanelByMethod()
    {
        QFETCH(int, method);
        QFETCH(QString, panel);
        QFETCH(int, height);
        open(40, 10, method);
        auto *stack = w<QStackedWidget>(m_page.get(), "stackedWidget_Calibration");
        QCOMPARE(stack->currentWidget()->objectName(), panel);
        // Equal minimum and maximum fix the stack at that height.
        QCOMPARE(stack->minimumHeight(), height);
        QCOMPARE(stack->maximumHeight(), height);
    }

    void calibrationButtons_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("type");
        QTest::newRow("all keys") << 0 << "pushButton_KeyCalibration_AllKeys" << 0;
        QTest::newRow("pressed keys") << 1 << "pushButton_KeyCalibration_AnyKeys" << 1;
    }
    void calibrationButtons()
    {
        QFETCH(int, method);
        QFETCH(QString, button);
        QFETCH(int, type);
        open(40, 10, method);
        QSignalSpy calib(m_page.get(), &DTriggerSettingPage::sigAllKeysCalibrationMode);
        auto *b = w<QPushButton>(m_page.get(), qPrintable(button));
        QTest::mouseClick(b, Qt::LeftButton);
        // A start sends the type with 1 and a stop sends the type with 0.
        QCOMPARE(args(calib.last()), (Apply{type, 1}));
        QCOMPARE(b->text(), QStringLiteral("Stop calibration"));
        QVERIFY(m_page->calibrationRunning());
        // A language change reads "Start" but the run is still on: the next click stops it.
        m_page->retranslatePage();
        QCOMPARE(b->text(), QStringLiteral("Start calibration"));
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(args(calib.last()), (Apply{type, 0}));
        // The keyboard ended a run: the next click starts again.
        QTest::mouseClick(b, Qt::LeftButton);
        // Stands for the keyboard ending the run that the click above just started.
        m_page->resetCalibrationRunningStatus();
        QCOMPARE(b->text(), QStringLiteral("Start calibration"));
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(args(calib.last()), (Apply{type, 1}));
        // Four emissions in order: start, stop, start, and the start after the reset.
        QCOMPARE(calib.size(), 4);
    }

    void singleKeyCalibrationMode()
    {
        open(40, 10, 0);
        QSignalSpy mode(m_page.get(), &DTriggerSettingPage::sigCalibrationMode);
        QSignalSpy start(m_page.get(), &DTriggerSettingPage::sigKeyCalibrationStartRuning);
        clickBox("checkBox_CalibrationMode");
        QTest::mouseClick(w<QPushButton>(m_page.get(), "pushButton_KeyCalibration"), Qt::LeftButton);
        // The first tick sends 1, and this untick sends 0. The start button between them sends its
        // own signal once.
        clickBox("checkBox_CalibrationMode");
        QCOMPARE(mode.size(), 2);
        QCOMPARE(mode.at(0).first().toInt(), 1);
        QCOMPARE(mode.at(1).first().toInt(), 0);
        QCOMPARE(start.size(), 1);
        clickBox("checkBox_CalibrationMode");
        // Stands for the device page switching calibration mode on before it resets the page.
        DDataManager::instance()->setCalibrationMode(true);
        m_page->resetCalibrationModeStatus();
        // The reset clears the manager's flag as well as the box.
        QVERIFY(!DDataManager::instance()->getCalibrationMode());
        QVERIFY(!w<QCheckBox>(m_page.get(), "checkBox_CalibrationMode")->isChecked());
        QCOMPARE(mode.size(), 3); // unticking by the device page emits nothing
    }

    void trackingAndLiveTravel()
    {
        open(40, 10);
        QSignalSpy tracking(m_page.get(), &DTriggerSettingPage::sigIntensityTrackingListenStatus);
        QVERIFY(!gauge()->isTrackingShown());
        w<QCheckBox>(m_page.get(), "checkBox_IntensityTracking")->click();
        QCOMPARE(tracking.size(), 1);
        QVERIFY(tracking.first().first().toBool());
        QVERIFY(gauge()->isTrackingShown());
        // The third argument is the live travel that reaches the gauge.
        DDataManager::instance()->emitBackDynamicDisplaySensitivityNum(3, 2, 17);
        QCOMPARE(gauge()->trackingValue(), 17);
        // The reset sets the live value back to 0.
        m_page->resetDynamicDisplaySensitivity();
        QCOMPARE(gauge()->trackingValue(), 0);
        // Loading again switches the fill off and unticks the box.
        m_page->loadInitData();
        QVERIFY(!gauge()->isTrackingShown());
        QVERIFY(!w<QCheckBox>(m_page.get(), "checkBox_IntensityTracking")->isChecked());
    }

    void noTravelRangeSendsNothing()
    {
        // With a zero range the gauge has no scale, so none of the actions below may send a
        // config.
        open(0, 0); // the keyboard has not reported its travel range
        clickBox("checkBox_QuickTrigger");
        clickGauge(1);
        // A click away from any line, checking that an arbitrary position sends nothing either.
        QTest::mouseClick(gauge(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 40));
        releaseSlider("horizontalSlider_PressReleaseJourney");
        QCOMPARE(m_apply->size(), 0);
        gauge()->grab(); // paints an empty bar
    }

    void textsAfterALanguageChange()
    {
        open(40, 10);
        m_page->retranslatePage();
        QCOMPARE(w<QCheckBox>(m_page.get(), "checkBox_SecondarySensitivity")->text(),
                 QStringLiteral("Sensitivity of pressing and releasing"));
        QCOMPARE(w<QCheckBox>(m_page.get(), "checkBox_IntensityTracking")->text(), QStringLiteral("Journey tracking"));
        QCOMPARE(w<QCheckBox>(m_page.get(), "checkBox_CalibrationMode")->text(), QStringLiteral("Key calibration mode"));
        // The shipped configuration names this build: the short titles.
        QCOMPARE(w<QLabel>(m_page.get(), "label_3")->text(), QStringLiteral("Trigger/Reset"));
        QCOMPARE(w<QLabel>(m_page.get(), "label_4")->text(), QStringLiteral("Trigger"));
        QCOMPARE(w<QLabel>(m_page.get(), "label_5")->text(), QStringLiteral("Reset"));
        for (const char *b : {"toolButton_Explain", "toolButton_MagneticKeyExplain", "toolButton_LeftIco"})
            QVERIFY(w<QToolButton>(m_page.get(), b)->text().isEmpty());
        // The caption keeps a minimum width of 72 px after the retranslation as well.
        QCOMPARE(w<QLabel>(m_page.get(), "label_Journey3")->minimumWidth(), 72);
    }

    void shortTitles_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("build");
        QTest::addColumn<bool>("shortTitles");
        // Short titles are used only when the setting equals the build string. A different or
        // empty setting gives the long ones.
        QTest::newRow("this build") << "0_20SSS0ABCDEF_Def" << "0_20SSS0ABCDEF_Def" << true;
        QTest::newRow("another build") << "3_OTHER" << "0_20SSS0ABCDEF_Def" << false;
        QTest::newRow("no setting") << "" << "0_20SSS0ABCDEF_Def" << false;
    }
    void shortTitles()
    {
        QFETCH(QString, setting);
        QFETCH(QString, build);
        QFETCH(bool, shortTitles);
        QCOMPARE(DTriggerSettingPage::usesShortTitles(setting, build), shortTitles);
    }

    void themeLooks()
    {
        open(40, 10);
        m_page->updateThemeStyle();
        const themeColorSet t = DDataManager::instance()->getThemeColorSet();
        // Each frame and slider takes its colour from the current theme set.
        QVERIFY(w<QFrame>(m_page.get(), "frame_004")->styleSheet().contains(t.DeviceBorderColor));
        QVERIFY(w<QSlider>(m_page.get(), "horizontalSlider_PressJourney")->styleSheet().contains(t.QuickTriggerPressColor));
        // The scroll bar follows 200 ms later.
        QVERIFY(!w<QFrame>(m_page.get(), "frame_3")->styleSheet().contains(t.AllScrollBarColorDef + ")"));
        QTRY_VERIFY(w<QFrame>(m_page.get(), "frame_3")->styleSheet().contains(t.AllScrollBarColorDef + ")"));
    }

    void bubbles_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("offset"); // dx, dy
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("atItsPlace");
        // The offset places the bubble's top left at the anchor minus dx and minus the button
        // height plus dy. For the 310 x 130 bubble with dy 132, its bottom edge ends 2 px above
        // the button's top.
        QTest::newRow("magnetic key") << "toolButton_MagneticKeyExplain" << QSize(310, 130) << QPoint(38, 132)
                                      << "Set the required press key duration for triggering." << true;
        QTest::newRow("all keys") << "toolButton_Explain_2" << QSize(360, 173) << QPoint(138, 175)
                                  << "When all keys calibration is enabled, please press all keys to complete the calibration."
                                  << false;
        QTest::newRow("press tip") << "toolButton_LeftIco" << QSize(230, 70) << QPoint(38, 74) << "Press" << true;
    }
    void bubbles()
    {
        QFETCH(QString, button);
        QFETCH(QSize, size);
        QFETCH(QPoint, offset);
        QFETCH(QString, text);
        QFETCH(bool, atItsPlace);
        open(40, 10, 0);
        // The page sits low in a window, as in the main window, so that a
        // bubble above a button has room.
        QWidget host;
        host.setGeometry(0, 0, 1288, 600);
        // The host is destroyed at the end of the scope and would delete its children. Unhost is
        // declared later, so it runs first and hands the page back to m_page's ownership.
        struct Unhost
        {
            QWidget *page;
            ~Unhost() { page->setParent(nullptr); }
        } unhost{m_page.get()};
        m_page->setParent(&host);
        m_page->move(0, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QWidget *b = w<QWidget>(m_page.get(), qPrintable(button));
        // Enter and leave are sent directly to the button, so no real pointer is needed.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(b, &enter);
        QPointer<ArrowWidget> first = m_page->explainBubble();
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->size(), size);
        const QPoint anchor = b->mapToGlobal(QPoint(b->width() / 2, b->height()));
        // The anchor is the middle of the button's bottom edge.
        const QRect wanted(anchor - QPoint(offset.x(), b->height() + offset.y()), size);
        // Where the bubble fits on the screen it stands at its place; the one at
        // the page's right edge, beyond the test's screen, is moved inside it.
        const QRect screen = b->screen()->availableGeometry();
        if (atItsPlace)
            QCOMPARE(first->pos(), wanted.topLeft());
        else
            QVERIFY2(!screen.contains(wanted) && screen.contains(first->geometry()), qPrintable(button));
        bool found = false;
        // Any label in the bubble can carry the text.
        for (QLabel *l : first->findChildren<QLabel *>())
            found = found || l->text() == text;
        QVERIFY2(found, qPrintable(text));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
        QVERIFY(first && !first->isVisible());
        // Hovering again gives a new bubble; the old one goes with its content.
        QApplication::sendEvent(b, &enter);
        QVERIFY(m_page->explainBubble() && m_page->explainBubble() != first.data());
        // A null QPointer shows that the old bubble was deleted, not just hidden.
        QVERIFY(!first);
    }

    void explanationKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("lines");
        // The kind selects the dialog's page. Language index 4, the Japanese row, turns the
        // five-line single-key text into one line, while index 3 and no setting both give five
        // lines.
        QTest::newRow("single key") << 0 << -1 << "page_5" << 5;
        QTest::newRow("single key, Japanese") << 0 << 4 << "page_5" << 1;
        QTest::newRow("single key, English") << 0 << 3 << "page_5" << 5;
        QTest::newRow("quick trigger") << 1 << -1 << "page_2" << 2;
        QTest::newRow("magnetic key") << 2 << -1 << "page_3" << 1;
        QTest::newRow("all keys") << 3 << -1 << "page_4" << 1;
        QTest::newRow("pressed keys") << 4 << -1 << "page_4" << 4;
        // An unknown kind falls back to the single-key page with the one-line text Explain.
        QTest::newRow("unknown kind") << 9 << -1 << "page_5" << 1;
    }
    void explanationKinds()
    {
        QFETCH(int, kind);
        QFETCH(int, language);
        QFETCH(QString, page);
        QFETCH(int, lines);
        // The dialog reads the language from this file under the user config path, so the value is
        // written and synced before the dialog is built.
        QSettings user(DDataManager::instance()->getUserConfigPath() + "/VelkanConfig.ini", QSettings::IniFormat);
        if (language >= 0)
            user.setValue("Language/selectLanguageIndex", language);
        else
            user.remove("Language/selectLanguageIndex");
        user.sync();
        DKeyCalibrationExplainDia d(kind);
        QCOMPARE(d.currentPage()->objectName(), page);
        QCOMPARE(d.textLabel()->text().split('\n').size(), lines);
        if (kind == 9)
            QCOMPARE(d.textLabel()->text(), QStringLiteral("Explain"));
        if (kind == 0)
            QVERIFY(d.textLabel()->text().startsWith("1.Into key calibration mode first;"));
        if (kind == 4)
            QVERIFY(d.textLabel()->text().endsWith("4.Click the \"Stop calibration\" button."));
        // Removes the setting again so that later dialogs see no language.
        user.remove("Language/selectLanguageIndex");
    }
};

// Creates the application that the page and its bubbles need and runs each private slot as a test.
QTEST_MAIN(tst_TriggerPage)
#include "tst_triggerpage.moc"
