// The lighting engine without a keyboard: tick intervals and darkening from
// the keyboard's level counts, the preview renderers, the frames it builds for
// light sync, the music bars, and its threads' lifetime.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanLight.h>

#include "DDataManager.h"
#include "keyboardButCustom.h"
#include "lightDeal/lightDealMain.h"
#include "sideLightButtonCustom.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

// Builds one effect record, value-initialised so every field not set here is zero. Colour 1 is
// therefore pure red (255, 0, 0), and colour 2 is black unless a test overwrites it. zone goes
// into hidType (0 for keys, 1 for side in these tests) and mode into ledType.
colorInfoData record(int zone, int mode, int brightness = 6, int speed = 3)
{
    colorInfoData d{};
    d.hidType = zone;
    d.ledType = mode;
    d.brightness = brightness;
    d.speed = speed;
    d.colorR1 = 255;
    return d;
}

// Capability info whose keyboard and side level counts drive the tick tables and darkening. A
// count of 0 is the "unknown count" case in tickIntervals_data. The side mode list is filled only
// when side is true, and the side tests treat that as the keyboard having side lights.
lightCapabilityInfo levels(int kbSpeed, int kbBright, int sideSpeed = 0, int sideBright = 0, bool side = false)
{
    lightCapabilityInfo i;
    i.keyboardModeList = {0, 1, 2};
    i.keyboardSpeedLevelNum = kbSpeed;
    i.keyboardBrightnessLevelNum = kbBright;
    if (side)
        i.sideModeList = {0, 1, 2, 3, 4, 5};
    i.sideSpeedLevelNum = sideSpeed;
    i.sideBrightnessLevelNum = sideBright;
    return i;
}

// Device info for a test keyboard on layout 104. dongle selects between the USB paths and the
// frame24G paths that dongleFrameRows and the music test read.
hidStructInfoAll device(bool dongle)
{
    hidStructInfoAll h{};
    qstrncpy(h.likeName, "VKTEST", sizeof(h.likeName));
    h.layoutCode = 104;
    h.isDongle = dongle ? 1 : 0;
    return h;
}

using States = ledColorState[lightDealMain::kRows][lightDealMain::kColumns];

} // namespace

// Each test slot gets a fresh engine from init, and cleanup destroys it, so no timer or thread
// state carries from one test to the next.
class tst_LightDeal : public QObject
{
    Q_OBJECT

    std::unique_ptr<lightDealMain> m_engine;
    // Cap shared by settleRedStillCap and the tests that use it; it must outlive every moment the
    // engine can paint it.
    std::unique_ptr<keyboardButCustom> m_cap;

    // One cap under a red still effect, the preview running; true once every
    // tick sleeps (nothing moves until a setting changes).
    bool settleRedStillCap()
    {
        m_engine->setLightLevelInfo(levels(5, 5));
        m_cap = std::make_unique<keyboardButCustom>();
        m_cap->setLightColorEnabled(true);
        m_engine->setKeyButton(0, 0, m_cap.get());
        m_engine->setKeyboardColorInfoData(record(0, 0, 6));
        m_engine->setUIColorUpdateStatus(true);
        m_engine->setLightPreviewStatus(true);
        // qWaitFor spins the event loop until all three ticks report paused, and it returns false
        // if its default timeout passes first, so callers wrap it in QVERIFY2.
        return QTest::qWaitFor([this] {
            return m_engine->isKeyTickPaused() && m_engine->isUiTickPaused() && m_engine->isSideTickPaused();
        });
    }

    // Same still effect at the top level, but colour 1 is pure green instead of red, so a repaint
    // is visible as (0, 255, 0, 180) on the cap.
    static colorInfoData stillGreen()
    {
        colorInfoData green = record(0, 0, 6);
        green.colorR1 = 0;
        green.colorG1 = 255;
        return green;
    }

private slots:
    // Creates the shared DDataManager before any engine is built in init; it then lives across all
    // tests, which is why everyModelsFrameFitsItsLightBatch resets its side-light flag.
    void initTestCase() { DDataManager::instance(); }

    void init()
    {
        // Re-initialises the light library before each engine, so every test starts from the
        // library's initial state.
        CVelkanLight_Init();
        m_engine = std::make_unique<lightDealMain>();
        // USB by default; the dongle tests switch to device(true) themselves.
        m_engine->setHidStructInfo(device(false));
    }

    void cleanup()
    {
        // The engine lets go of its caps with it.
        m_engine.reset();
        // Reset after the engine, so the engine is gone before the cap it points at is freed.
        m_cap.reset();
    }

    // Expected intervals per zone, level count and speed. With 5 key levels (ten-step table),
    // speed 5 gives 20, speed 0 clamps to 28 and speed 40 clamps to 8. With 4 levels (five-step
    // table), speed 4 gives 12 and speed 3 gives 16. An unknown count falls back to the five-step
    // table for keys but the ten-step table for side lights, which is why the two "unknown count"
    // rows differ: speed 3 gives 16 for keys but 24 for side.
    void tickIntervals_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("levelCount");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("interval");
        QTest::newRow("keys: 5 levels use the ten-step table") << 0 << 5 << 5 << 20;
        QTest::newRow("keys: 4 levels use the five-step table") << 0 << 4 << 4 << 12;
        QTest::newRow("keys: unknown count, five-step") << 0 << 0 << 3 << 16;
        QTest::newRow("keys: past the table clamps") << 0 << 5 << 40 << 8;
        QTest::newRow("keys: speed 0 clamps") << 0 << 5 << 0 << 28;
        QTest::newRow("side: 4 levels, five-step") << 1 << 4 << 4 << 12;
        QTest::newRow("side: 3 levels, ten-step") << 1 << 3 << 3 << 24;
        QTest::newRow("side: unknown count, ten-step") << 1 << 0 << 3 << 24;
    }

    void tickIntervals()
    {
        QFETCH(int, zone);
        QFETCH(int, levelCount);
        QFETCH(int, speed);
        QFETCH(int, interval);
        // The same count is given to both zones, and side lights are on, so one row table can
        // check either zone.
        m_engine->setLightLevelInfo(levels(levelCount, 5, levelCount, 5, true));
        if (zone == 0) {
            // Mode 2 is a moving effect; the interval is read back right after the record is
            // applied, so applying it sets the interval synchronously.
            m_engine->setKeyboardColorInfoData(record(0, 2, 3, speed));
            QCOMPARE(m_engine->keyTickInterval(), interval);
        } else {
            m_engine->setSideColorInfoData(record(1, 2, 3, speed));
            QCOMPARE(m_engine->sideTickInterval(), interval);
        }
    }

    void sideWithoutSideLightChangesNoInterval()
    {
        // Side lights are off here, so the side record must leave the side interval as it was,
        // even though speed 5 on a 4-level table would give a different value.
        m_engine->setLightLevelInfo(levels(5, 5, 4, 5, false));
        const int before = m_engine->sideTickInterval();
        m_engine->setSideColorInfoData(record(1, 2, 3, 5));
        QCOMPARE(m_engine->sideTickInterval(), before);
    }

    void darkeningByLevelCount()
    {
        m_engine->setLightLevelInfo(levels(5, 0));
        // With an unknown brightness count the engine keeps just two levels, mapped {1→2, 2→1}.
        // Level 1 darkens by 260 and level 2 by 100, the undarkened factor. The parentheses keep
        // the brace list's commas from splitting the macro arguments.
        QCOMPARE(m_engine->keyboardLightLevelMap(), (QMap<int, int>{{1, 2}, {2, 1}}));
        m_engine->setKeyboardColorInfoData(record(0, 0, 1));
        QCOMPARE(m_engine->keyboardDarkenFactor(), 260);
        m_engine->setKeyboardColorInfoData(record(0, 0, 2));
        QCOMPARE(m_engine->keyboardDarkenFactor(), 100);

        m_engine->setLightLevelInfo(levels(5, 5));
        m_engine->setKeyboardColorInfoData(record(0, 0, 5));
        // With 5 levels, level 5 still darkens (132). Only levels above it reach 100, which is why
        // other tests use brightness 6 as "no darkening".
        QCOMPARE(m_engine->keyboardDarkenFactor(), 132);
        m_engine->setKeyboardColorInfoData(record(0, 0, 1));
        QCOMPARE(m_engine->keyboardDarkenFactor(), 260);
        // Levels the keyboard never offered clamp into its range.
        m_engine->setKeyboardColorInfoData(record(0, 0, 99));
        QCOMPARE(m_engine->keyboardDarkenFactor(), 100);
        m_engine->setKeyboardColorInfoData(record(0, 0, -3));
        QCOMPARE(m_engine->keyboardDarkenFactor(), 260);
    }

    void rotationsApplyAsRightAndLeft()
    {
        // The first std::pair fixes the initializer_list type for the rest. Directions 6 and 7 are
        // applied as 0 and 1, while 3 and 0 pass unchanged.
        for (auto [given, applied] : {std::pair{6, 0}, {7, 1}, {3, 3}, {0, 0}}) {
            colorInfoData d = record(0, 2);
            d.direction = given;
            m_engine->setKeyboardColorInfoData(d);
            QCOMPARE(m_engine->keyboardWorkingDirection(), applied);
        }
    }

    // Cell state goes in; the expected preview colour comes out, alpha included. Worked values:
    // breath halves (200, 100, 0) at brightness 128 to (100, 50, 0, 128). Twinkle treats
    // brightness 250 as 200, giving (78, 156, 39, 200). Neon mixes colour 2 by 255 − 64 = 191, so
    // blue is 200 × 191 / 256 = 149. Static and full-colour wave use a fixed alpha of 180 whatever
    // the brightness. Static with a black colour 1 keeps the state colour but with alpha 0.
    void keyRenderers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("colour1");
        QTest::addColumn<QColor>("colour2");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QVector<int>>("state"); // r, g, b, brightness, level
        QTest::addColumn<QColor>("expected");    // with alpha
        const QColor black(0, 0, 0);
        QTest::newRow("static, colour 1 black") << 0 << black << black << false << QVector<int>{40, 50, 60, 255, 0}
                                                << QColor(40, 50, 60, 0);
        QTest::newRow("static") << 0 << QColor(9, 9, 9) << black << false << QVector<int>{9, 9, 9, 255, 0}
                                << QColor(9, 9, 9, 180);
        QTest::newRow("breath, colour 1 black") << 1 << black << black << false
                                                << QVector<int>{200, 100, 0, 128, 0} << QColor(100, 50, 0, 128);
        QTest::newRow("twinkle, colour 2 black") << 9 << QColor(255, 0, 0) << black << false
                                                 << QVector<int>{100, 200, 50, 250, 0}
                                                 << QColor(100 * 200 / 256, 200 * 200 / 256, 50 * 200 / 256, 200);
        QTest::newRow("neon blends colour 2") << 3 << black << QColor(0, 0, 200) << false
                                              << QVector<int>{255, 0, 0, 64, 0}
                                              << QColor(255 * 64 / 256, 0, 200 * 191 / 256, 64);
        QTest::newRow("wave in full colour") << 2 << QColor(255, 0, 0) << black << true
                                             << QVector<int>{1, 2, 3, 10, 0} << QColor(1, 2, 3, 180);
    }

    void keyRenderers()
    {
        QFETCH(int, mode);
        QFETCH(QColor, colour1);
        QFETCH(QColor, colour2);
        QFETCH(bool, full);
        QFETCH(QVector<int>, state);
        QFETCH(QColor, expected);
        m_engine->setLightLevelInfo(levels(5, 5));
        // Brightness 6 on a 5-level list gives factor 100, so expected colours carry no darkening.
        colorInfoData d = record(0, mode, 6); // the top level: no darkening
        d.colorR1 = colour1.red();
        d.colorG1 = colour1.green();
        d.colorB1 = colour1.blue();
        d.colorR2 = colour2.red();
        d.colorG2 = colour2.green();
        d.colorB2 = colour2.blue();
        d.fullColorFlag = full ? 1 : 0;
        m_engine->setKeyboardColorInfoData(d);
        // Value-initialised, so every other cell is black with brightness 0; only cell (2, 3) is
        // checked.
        States s{};
        s[2][3].red = state[0];
        s[2][3].green = state[1];
        s[2][3].blue = state[2];
        s[2][3].brightness = state[3];
        s[2][3].level = state[4];
        // The preview is read back right after the call, so the states are rendered synchronously
        // and not on a tick.
        m_engine->onKeyboardLedStates(s);
        QCOMPARE(m_engine->keyPreviewColor(2, 3), expected);
    }

    void snakeInFullColourKeepsLitSegmentsOpaque()
    {
        m_engine->setLightLevelInfo(levels(5, 5));
        colorInfoData d = record(0, 5, 6);
        d.fullColorFlag = 1;
        m_engine->setKeyboardColorInfoData(d);
        States s{};
        s[0][0].level = 5;
        s[0][0].brightness = 100;
        s[0][1].level = 0;
        s[0][1].brightness = 150;
        m_engine->onKeyboardLedStates(s);
        // A snake cell with a nonzero level shows at the fixed alpha 180 even at brightness 100. A
        // level-0 cell uses its own brightness, 150, as alpha.
        QCOMPARE(m_engine->keyPreviewColor(0, 0).alpha(), 180);
        QCOMPARE(m_engine->keyPreviewColor(0, 1).alpha(), 150);
    }

    void customModeShowsTheKeysOwnColours()
    {
        // Caps are stack objects; the engine reads their custom colours through
        // updateCustomKeyColors before any state arrives.
        keyboardButCustom red, unset;
        red.setCustomLightColor(QColor(255, 0, 0));
        unset.setCustomLightColor(QColor(0, 0, 0));
        m_engine->setKeyButton(1, 1, &red);
        m_engine->setKeyButton(1, 2, &unset);
        m_engine->setLightLevelInfo(levels(5, 5));
        m_engine->setKeyboardColorInfoData(record(0, 10, 6));
        m_engine->updateCustomKeyColors(0, 0);
        // A custom-mode frame with brightness 0 on (1, 1) must not change what the key's own
        // colour gives: red at alpha 180.
        States ignored{};
        ignored[1][1].brightness = 0;
        m_engine->onKeyboardLedStates(ignored);
        QCOMPARE(m_engine->keyPreviewColor(1, 1), QColor(255, 0, 0, 180));
        // A cap whose custom colour is black is shown at alpha 0.
        QCOMPARE(m_engine->keyPreviewColor(1, 2).alpha(), 0);
        // A key without a cap is black.
        QCOMPARE(m_engine->keyPreviewColor(4, 4).alpha(), 0);
    }

    void dpiModeKeepsThePreview()
    {
        m_engine->setLightLevelInfo(levels(5, 5));
        m_engine->setKeyboardColorInfoData(record(0, 0, 6));
        States s{};
        // Builds a preview for (0, 0) in static mode; mode 13 must then ignore the all-zero states
        // and keep this colour.
        s[0][0] = {7, 8, 9, 0, 0, 0, 255, 0, 0, 0, 0};
        m_engine->onKeyboardLedStates(s);
        const QColor before = m_engine->keyPreviewColor(0, 0);
        m_engine->setKeyboardColorInfoData(record(0, 13, 6));
        States other{};
        m_engine->onKeyboardLedStates(other);
        QCOMPARE(m_engine->keyPreviewColor(0, 0), before);
    }

    void sideCloseIsTransparentBlack()
    {
        // Side lights are present, so the side record is used; mode 5 for the side zone is the
        // "close" case this test is named for.
        m_engine->setLightLevelInfo(levels(5, 5, 5, 5, true));
        sideLightButtonCustom a, b;
        m_engine->setSideLightButtons({&a, &b});
        m_engine->loadProfileLightInfo();
        m_engine->setSideColorInfoData(record(1, 5, 1));
        // Even with a red, fully bright state on LED 0, the closed side preview is (0, 0, 0, 0).
        ledColorState side[60] = {};
        side[0].red = 255;
        side[0].brightness = 255;
        m_engine->onSideLedStates(side);
        QCOMPARE(m_engine->sidePreviewColor(0), QColor(0, 0, 0, 0));
    }

    void previewPaintsCapsAndSurvivesTheirRemoval()
    {
        m_engine->setLightLevelInfo(levels(5, 5));
        // Allocated on the heap because the test deletes it while the preview is still running.
        auto *cap = new keyboardButCustom;
        cap->setLightColorEnabled(true);
        m_engine->setKeyButton(0, 0, cap);
        m_engine->setKeyboardColorInfoData(record(0, 0, 6));
        m_engine->setUIColorUpdateStatus(true);
        m_engine->setLightPreviewStatus(true);
        // QTRY_COMPARE waits for the preview thread's repaint to reach the cap: red with alpha
        // 180.
        QTRY_COMPARE(cap->getLightColor(), QColor(255, 0, 0, 180));
        // The page clears the grid before it deletes the picture.
        m_engine->setKeyButton(0, 0, nullptr);
        delete cap;
        // 100 ms of further ticks after the cap is gone; the key light thread must still be
        // running.
        QTest::qWait(100);
        QVERIFY(m_engine->isKeyLightThreadRunning());
    }

    void stillEffectsSleepUntilSomethingChanges()
    {
        QVERIFY2(settleRedStillCap(), "the preview of a still effect did not go to sleep");
        keyboardButCustom *cap = m_cap.get();
        // Once settled, the cap already shows the red still colour at alpha 180.
        QCOMPARE(cap->getLightColor(), QColor(255, 0, 0, 180));
        // An edit wakes it and is painted.
        m_engine->keyboardColorInfoDataHaveChanged(stillGreen());
        QTRY_COMPARE(cap->getLightColor(), QColor(0, 255, 0, 180));
        // After painting the edit, the repaint tick goes back to sleep, because a still effect has
        // nothing more to show.
        QTRY_VERIFY(m_engine->isUiTickPaused());
        // A moving effect keeps ticking.
        m_engine->setKeyboardColorInfoData(record(0, 2, 6));
        // After 100 ms a moving effect (mode 2) still has both the key tick and the repaint tick
        // awake.
        QTest::qWait(100);
        QVERIFY(!m_engine->isKeyTickPaused());
        QVERIFY(!m_engine->isUiTickPaused());
    }

    void stepBetweenTheRepaintHalvesIsPainted()
    {
        // The repaint tick's two slots are two queued calls; the tick threads
        // post theirs whenever they run, so a step can land between them.
        QVERIFY2(settleRedStillCap(), "the preview of a still effect did not go to sleep");
        keyboardButCustom *cap = m_cap.get();
        QCOMPARE(cap->getLightColor(), QColor(255, 0, 0, 180));
        m_engine->keyboardColorInfoDataHaveChanged(stillGreen());
        // In this order, before the loop runs the ticks the threads posted.
        auto call = [this](const char *slot) {
            QVERIFY(QMetaObject::invokeMethod(m_engine.get(), slot, Qt::DirectConnection));
        };
        call("onDviceUpdateAllKeyColorUI");     // paints what there is now
        call("onDviceUpdateAllKeyColor");       // the new colour is computed
        call("onDviceUpdateAllSideLightColor");
        call("onDviceUpdateAllSideLightColorUI"); // must not take it as painted
        // The key colour was computed after the key repaint half ran, so the side repaint half
        // must not let the repaint tick sleep.
        QVERIFY2(!m_engine->isUiTickPaused(), "the repaint slept with a colour unpainted");
        QTRY_COMPARE(cap->getLightColor(), QColor(0, 255, 0, 180));
        QTRY_VERIFY(m_engine->isUiTickPaused());
    }

    void unseenPreviewSleepsUnlessSynchronising()
    {
        m_engine->setLightLevelInfo(levels(5, 5));
        // Speed 10 is clamped to the fastest interval, so breath changes colour within the short
        // waits below.
        m_engine->setKeyboardColorInfoData(record(0, 1, 6, 10)); // Breath, fastest
        m_engine->setUIColorUpdateStatus(true);
        m_engine->setLightPreviewStatus(true);
        QTest::qWait(50);
        QVERIFY(!m_engine->isKeyTickPaused());
        // Window hidden or minimised: every loop sleeps and nothing steps.
        m_engine->setPreviewShown(false);
        QTRY_VERIFY(m_engine->isKeyTickPaused() && m_engine->isSideTickPaused() && m_engine->isUiTickPaused());
        const QColor asLeft = m_engine->keyPreviewColor(3, 3);
        // Nothing steps while hidden: after 100 ms the colour at (3, 3) is unchanged.
        QTest::qWait(100);
        QCOMPARE(m_engine->keyPreviewColor(3, 3), asLeft);
        // Shown again, it moves on.
        m_engine->setPreviewShown(true);
        // Checked without waiting, so showing the preview again wakes the key tick synchronously.
        QVERIFY(!m_engine->isKeyTickPaused());
        QTRY_VERIFY(m_engine->keyPreviewColor(3, 3) != asLeft);
        // With light sync the keyboard shows the steps: they go on unseen.
        m_engine->setLightSynchronizeStatus(true);
        m_engine->setPreviewShown(false);
        const QColor synced = m_engine->keyPreviewColor(3, 3);
        QTRY_VERIFY(m_engine->keyPreviewColor(3, 3) != synced);
        // With sync on, the key tick keeps stepping while hidden, but the repaint tick still
        // sleeps because there is nothing to paint.
        QVERIFY(!m_engine->isKeyTickPaused());
        QTRY_VERIFY(m_engine->isUiTickPaused());
        // Both flags are put back to their defaults.
        m_engine->setLightSynchronizeStatus(false);
        m_engine->setPreviewShown(true);
    }

    void sideStepsNeedSideLightsOrSync()
    {
        m_engine->setLightLevelInfo(levels(5, 5)); // no side lights
        m_engine->setSideColorInfoData(record(1, 2, 6)); // a moving side effect
        m_engine->setLightPreviewStatus(true);
        // With neither side lights nor sync, a moving side effect still lets the side tick sleep.
        QTRY_VERIFY(m_engine->isSideTickPaused());
        // Light sync sends the side steps too.
        m_engine->setLightSynchronizeStatus(true);
        // Re-sending the same record wakes the side tick after sync is turned on.
        m_engine->sideColorInfoDataHaveChanged(record(1, 2, 6));
        QTest::qWait(100);
        QVERIFY(!m_engine->isSideTickPaused());
        m_engine->setLightSynchronizeStatus(false);
        QTRY_VERIFY(m_engine->isSideTickPaused());
        // A keyboard with side lights shows them.
        m_engine->setLightLevelInfo(levels(5, 5, 5, 5, true));
        // Giving the keyboard side lights wakes the side tick by itself, with no new side record.
        QTest::qWait(100);
        QVERIFY(!m_engine->isSideTickPaused());
    }

    void quickOffOnKeepsTicking()
    {
        m_engine->setLightLevelInfo(levels(5, 5));
        m_engine->setKeyboardColorInfoData(record(0, 1, 6, 10)); // Breath, fastest
        // A hundred off/on pairs with no event loop in between.
        for (int i = 0; i < 100; ++i) {
            m_engine->setLightPreviewStatus(false);
            m_engine->setLightPreviewStatus(true);
        }
        QVERIFY(m_engine->isKeyLightThreadRunning());
        const QColor first = m_engine->keyPreviewColor(3, 3);
        // The colour must change twice in a row, which shows the tick keeps repeating and not just
        // one tick left over from the toggling.
        QTRY_VERIFY(m_engine->keyPreviewColor(3, 3) != first);
        // Still stepping afterwards, not one stray tick.
        const QColor later = m_engine->keyPreviewColor(3, 3);
        QTRY_VERIFY(m_engine->keyPreviewColor(3, 3) != later);
    }

    void runningEngineCanBeDestroyed()
    {
        m_engine->setLightLevelInfo(levels(5, 5, 5, 5, true));
        m_engine->setKeyboardColorInfoData(record(0, 2, 6, 10));
        m_engine->setLightPreviewStatus(true);
        m_engine->setLightSynchronizeStatus(true);
        // 40 ms lets the key, side and sync work start before the engine is destroyed mid-run.
        QTest::qWait(40);
        m_engine.reset();
        // Destruction clears the static instance, so instance() returns nullptr once the engine is
        // gone.
        QVERIFY(lightDealMain::instance() == nullptr);
        // Ticks queued before the destruction reach nothing.
        QTest::qWait(40);
    }

    void lightSyncReport()
    {
        // 64-byte report, zero except bytes 0, 1 and 5; byte 6 follows the sync flag, 1 when on
        // and 0 when off.
        QByteArray on(64, '\0');
        on[0] = 0x01;
        on[1] = 0x16;
        on[5] = 1;
        on[6] = 1;
        m_engine->setLightSynchronizeStatus(true);
        QCOMPARE(m_engine->lightSyncReport(), on);
        m_engine->setLightSynchronizeStatus(false);
        on[6] = 0;
        QCOMPARE(m_engine->lightSyncReport(), on);
    }

    // Side packets carry three bytes per LED and at most 54 bytes (18 LEDs) each. Worked example:
    // 41 LEDs is 123 bytes, so 54 + 54 + 15; 33 LEDs is 99 bytes, so 54 + 45.
    void usbFramePackets_data()
    {
        QTest::addColumn<int>("sideLeds");
        QTest::addColumn<QList<int>>("sidePacketBytes");
        QTest::newRow("33") << 33 << QList<int>{54, 45};
        QTest::newRow("41") << 41 << QList<int>{54, 54, 15};
        QTest::newRow("45") << 45 << QList<int>{54, 54, 27};
        QTest::newRow("49") << 49 << QList<int>{54, 54, 39};
        QTest::newRow("50") << 50 << QList<int>{54, 54, 42};
        QTest::newRow("51") << 51 << QList<int>{54, 54, 45};
    }

    void usbFramePackets()
    {
        QFETCH(int, sideLeds);
        QFETCH(QList<int>, sidePacketBytes);
        // Key i has red i, and side LED i has green i, so the first colour byte of each packet
        // shows which key or LED the packet starts at.
        QColor keys[lightDealMain::kKeys];
        QColor side[lightDealMain::kSideMax];
        for (int i = 0; i < lightDealMain::kKeys; ++i)
            keys[i] = QColor(i, 1, 2);
        for (int i = 0; i < lightDealMain::kSideMax; ++i)
            side[i] = QColor(3, i, 4);
        // Eight key packets: seven declare 54 bytes and the last 18, 7 × 54 + 18 = 396 bytes or
        // 132 colours; the side packets follow.
        const QList<QByteArray> frame = lightDealMain::usbFrame(keys, side, sideLeds);
        QCOMPARE(frame.size(), 8 + sidePacketBytes.size());
        for (int p = 0; p < 8; ++p) {
            const QByteArray &r = frame.at(p);
            QCOMPARE(r.size(), 64);
            // Built with an explicit length because the header contains zero bytes. Byte 4 is the
            // packet index and byte 5 the colour byte count.
            QCOMPARE(QByteArray(r.left(6)), QByteArray("\x01\x0E\x00\x00", 4) + char(p) + char(p < 7 ? 54 : 18));
            // Packet p begins at key p × 18, so its first red byte is p × 18.
            QCOMPARE(quint8(r[6]), quint8(p * 18)); // red of the packet's first key
            QCOMPARE(quint8(r[7]), quint8(1));
        }
        for (int p = 0; p < sidePacketBytes.size(); ++p) {
            const QByteArray &r = frame.at(8 + p);
            // Byte 2 is 1 in side packets, where key packets have 0.
            QCOMPARE(int(quint8(r[2])), 1);
            QCOMPARE(int(quint8(r[4])), p);
            QCOMPARE(int(quint8(r[5])), sidePacketBytes.at(p));
            QCOMPARE(int(quint8(r[7])), p * 18); // green of the packet's first LED
            // The byte right after the last colour is 0, so a short packet is zero-filled after
            // its colours.
            QCOMPARE(int(quint8(r[6 + sidePacketBytes.at(p)])), 0); // nothing after the colours
        }
    }

    void everyModelsFrameFitsItsLightBatch()
    {
        std::map<std::string, supportHidInfo> models;
        // Every model the HID library lists must give a USB light frame that fits the model's
        // frame depth.
        CVelkanHid_GetHidInfoStuMapList(models);
        QVERIFY(models.size() >= 4);
        for (const auto &entry : models) {
            velkanModelInfo info{};
            QVERIFY(CVelkanHid_GetModelInfo(entry.first.c_str(), &info));
            // Set before setHidStructInfo, so usbSideLedCount reflects this model's side lights.
            DDataManager::instance()->setHasSideLight(info.sideLight == 1);
            hidStructInfoAll d = device(false);
            qstrncpy(d.likeName, entry.first.c_str(), sizeof d.likeName);
            m_engine->setHidStructInfo(d);
            const int n = m_engine->usbSideLedCount();
            // 8 key reports plus one per 18 side LEDs, rounded up: 41 LEDs gives (41 + 17) / 18 =
            // 3, so 11 reports, which must not exceed lightFrameDepth + 1.
            const int reports = 8 + (n + 17) / 18;
            QVERIFY2(reports <= info.lightFrameDepth + 1,
                     qPrintable(QString("%1: %2 reports, depth %3").arg(entry.first.c_str()).arg(reports)
                                    .arg(info.lightFrameDepth)));
        }
        // The manager outlives each test, so the flag is put back for later tests.
        DDataManager::instance()->setHasSideLight(false);
    }

    void dongleFrameRows()
    {
        m_engine->setHidStructInfo(device(true));
        m_engine->setLightLevelInfo(levels(5, 5, 5, 5, true));
        colorInfoData d = record(0, 0, 6);
        d.colorG1 = 10;
        m_engine->setKeyboardColorInfoData(d);
        States s{};
        s[0][0] = {255, 10, 0, 0, 0, 0, 255, 0, 0, 0, 0};
        m_engine->onKeyboardLedStates(s);
        // Only the low 16 bits reach the frame, high byte first: 0x56 then 0x78 in bytes 2 and 3.
        const qint64 now = 0x12345678;
        QByteArray f = m_engine->frame24G(now);
        // Byte 4 is the mode (0) and bytes 5 to 7 are key (0, 0): 255, 10, 0.
        QCOMPARE(QByteArray(f.left(8)), QByteArray("\x01\x28\x56\x78\x00\xFF\x0A\x00", 8));
        // The side part follows the side mode.
        QCOMPARE(int(quint8(f[34])), 0);

        // An interactive press goes out once.
        m_engine->setKeyboardColorInfoData(record(0, 8, 6));
        // Mode 8 is interactive; the click is reported to the library and then to the engine.
        CVelkanHid_keyClickedSendXY(2, 3);
        m_engine->setInteractLightsPointXY(2, 3);
        f = m_engine->frame24G(now);
        // Mode 8, point (2, 3), then colour 1 red.
        QCOMPARE(QByteArray(f.mid(4, 6)), QByteArray("\x08\x02\x03\xFF\x00\x00", 6));
        f = m_engine->frame24G(now);
        // The next frame has the point cleared, so a press is sent only once.
        QCOMPARE(QByteArray(f.mid(5, 5)), QByteArray(5, '\0'));
        // Over USB a press is not kept for the frame.
        m_engine->setHidStructInfo(device(false));
        // Given while the device is USB, the press is dropped, so the dongle frame after switching
        // back carries no point.
        m_engine->setInteractLightsPointXY(4, 4);
        m_engine->setHidStructInfo(device(true));
        f = m_engine->frame24G(now);
        QCOMPARE(QByteArray(f.mid(5, 5)), QByteArray(5, '\0'));

        // Custom: only the head and the side part.
        m_engine->setKeyboardColorInfoData(record(0, 10, 6));
        f = m_engine->frame24G(now);
        // In mode 10 bytes 5 to 33 are zero, leaving the head (bytes 0 to 4) and the side part
        // from byte 34.
        QCOMPARE(QByteArray(f.mid(5, 29)), QByteArray(29, '\0'));
    }

    void musicLayout_data()
    {
        // Layout codes give 22, 19, 18, 17, 16, 15, 11 and 7 key columns, split over 11 bars. For
        // 19 columns the split is 1 + 8 × 2 + 1 + 1 = 19. With 7 columns the outer two bars on
        // each side get none.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<int>>("perBar");
        QTest::newRow("22 columns") << 104 << QList<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
        QTest::newRow("19") << 97 << QList<int>{1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1};
        QTest::newRow("18") << 88 << QList<int>{1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1};
        QTest::newRow("17") << 81 << QList<int>{1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1};
        QTest::newRow("16") << 69 << QList<int>{1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1};
        QTest::newRow("15") << 61 << QList<int>{1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1};
        QTest::newRow("11") << 18 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("7") << 34 << QList<int>{0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    }

    void musicLayout()
    {
        QFETCH(int, layout);
        QFETCH(QList<int>, perBar);
        // 11 bars with 30.0 below 930.0; musicLayoutRefusesBadBarCounts shows the two values must
        // be in that order.
        m_engine->setMusicRhythmLayout(layout, 11, 30.0, 930.0);
        QList<int> expected = perBar;
        // columnsPerBar always has 22 entries, so the expected list is padded with zeros for the
        // unused bars.
        while (expected.size() < 22)
            expected.append(0);
        QCOMPARE(m_engine->columnsPerBar(), expected);
        QCOMPARE(m_engine->columnToBar().size(), 22);
        // With 7 columns, column c feeds bar c + 2, and columns 7 to 21 map to 0.
        if (layout == 34) {
            for (int c = 0; c < 7; ++c)
                QCOMPARE(m_engine->columnToBar().value(c), c + 2);
            for (int c = 7; c < 22; ++c)
                QCOMPARE(m_engine->columnToBar().value(c), 0);
        }
    }

    void musicLayoutRefusesBadBarCounts()
    {
        m_engine->setMusicRhythmLayout(104, 11, 30.0, 930.0);
        const QList<int> kept = m_engine->columnsPerBar();
        // Zero bars, twelve bars and a reversed range are each refused; the layout from the first
        // call is kept.
        m_engine->setMusicRhythmLayout(34, 0, 30.0, 930.0);
        m_engine->setMusicRhythmLayout(34, 12, 30.0, 930.0);
        m_engine->setMusicRhythmLayout(34, 11, 930.0, 30.0);
        QCOMPARE(m_engine->columnsPerBar(), kept);
    }

    void musicBarsFallAndReachTheDongleFrame()
    {
        m_engine->setHidStructInfo(device(true));
        m_engine->setLightLevelInfo(levels(5, 5));
        m_engine->setMusicRhythmLayout(104, 11, 30.0, 930.0);
        // Mode 100 starts the music; any other mode stops it, as the end of the test shows.
        m_engine->setKeyboardColorInfoData(record(0, 100, 6));
        QVERIFY(m_engine->isMusicRunning());
        QVector<spectrumBar> bars(11);
        // Expected mapping to levels: 0.0999 gives 0, 0.1 gives 1, 0.26 and 0.3 give 2, 0.45 gives
        // 3, 0.6 gives 4, and 0.7 and 1.0 give 5.
        const double values[11] = {0.0999, 0.1, 0.7, 1.0, 0.3, 0.45, 0.6, 0, 0, 0, 0.26};
        for (int i = 0; i < 11; ++i)
            bars[i].value = values[i];
        m_engine->setMusicBars(bars);
        m_engine->renderMusicRhythm();
        const QList<int> expectedLevels = {0, 1, 5, 5, 2, 3, 4, 0, 0, 0, 2};
        QByteArray f = m_engine->frame24G(0);
        for (int i = 0; i < 11; ++i) {
            // Bytes 5 to 15 of the dongle frame carry the 11 bar levels. In the engine's column
            // levels each bar's level sits at its second column, 2i + 1.
            QCOMPARE(int(quint8(f[5 + i])), expectedLevels.at(i));
            QCOMPARE(m_engine->columnLevels().at(2 * i + 1), expectedLevels.at(i));
        }
        // Bar 3's peak cell (row 0) falls 25 a tick: out after 11 ticks, then the cell below falls.
        QCOMPARE(int(quint8(f[16 + 3])), 255 - 25);
        for (int tick = 2; tick <= 10; ++tick)
            m_engine->renderMusicRhythm();
        // Bar 3 covers columns 6 and 7. After ten renders the peak cell is 255 − 10 × 25 = 5, and
        // the eleventh takes it to 0.
        QCOMPARE(m_engine->keyState(0, 7).brightness, 5);
        m_engine->renderMusicRhythm();
        QCOMPARE(m_engine->keyState(0, 7).brightness, 0);
        // The cell below then begins falling with fade state 2, one step down at 230.
        QCOMPARE(m_engine->keyState(1, 7).fadeState, 2);
        QCOMPARE(m_engine->keyState(1, 7).brightness, 230);
        // Any other mode ends the music.
        m_engine->setKeyboardColorInfoData(record(0, 2, 6));
        QVERIFY(!m_engine->isMusicRunning());
    }

    void musicColoursFollowThePalette()
    {
        m_engine->setLightLevelInfo(levels(5, 5));
        m_engine->setMusicRhythmLayout(104, 11, 30.0, 930.0);
        colorInfoData d = record(0, 100, 6);
        d.fullColorFlag = 1;
        m_engine->setKeyboardColorInfoData(d);
        // Not the palette-A model: palette B, two columns a bar. The keys hold
        // their bar's colour; the preview stays dark until sound arrives.
        auto colour = [this](int r, int c) {
            // Reads the stored key colour, not the preview, so the colours are checked before any
            // sound arrives.
            const ledColorState s = m_engine->keyState(r, c);
            return QColor(s.red, s.green, s.blue);
        };
        QCOMPARE(colour(0, 0), QColor(255, 0, 0));
        QCOMPARE(colour(3, 3), QColor(255, 128, 0));
        QCOMPARE(colour(5, 21), QColor(255, 0, 255));
        // The preview of a silent bar is black at alpha 128.
        QCOMPARE(m_engine->keyPreviewColor(5, 21), QColor(0, 0, 0, 128));
        // Without full colour, every key takes colour 1 (music on again: the
        // colours are set whenever the mode is applied).
        m_engine->setKeyboardColorInfoData(record(0, 0, 6));
        d.fullColorFlag = 0;
        d.colorG1 = 77;
        m_engine->setKeyboardColorInfoData(d);
        // Colour 1 of d is red 255, green 77, blue 0, and every key takes it.
        QCOMPARE(colour(5, 21), QColor(255, 77, 0));
    }
};

// QTEST_MAIN builds the application object and runs each private slot in turn, with init and
// cleanup around each test.
QTEST_MAIN(tst_LightDeal)
#include "tst_lightdeal.moc"
