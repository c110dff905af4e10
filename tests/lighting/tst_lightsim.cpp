// The SDK's light-effect simulation: each effect's states as functions of the
// step, the determinism that byte-exact previews rely on, and bounds.
#include <QtTest>

#include <velkansdk/VelkanLight.h>

#include <cstring>
#include <list>

namespace {

// Last key frame delivered by onKeys, indexed [row][column] over 6 rows and 22 columns; every key
// assertion below reads from here.
ledColorState g_keys[6][22];
// Last side frame delivered by onSide, 60 slots.
ledColorState g_side[60];
// Counts onKeys calls, so a test can check that exactly one stepping call delivered states.
int g_keyCalls = 0;

void onKeys(ledColorState s[6][22])
{
    // Copies the whole grid, so assertions read a stable snapshot after the SDK call has returned.
    std::memcpy(g_keys, s, sizeof(g_keys));
    ++g_keyCalls;
}

void onSide(ledColorState s[60])
{
    std::memcpy(g_side, s, sizeof(g_side));
}

// Builds settings for effect `mode`: brightness and speed 3, colour one (255, 32, 0), all other
// fields zero. Tests compare red 255 and green 32 against these values.
colorInfoData settings(int mode, int direction = 0, bool full = false)
{
    // Value-initialising leaves colour two black unless a test sets it, which the mix and side
    // tests rely on.
    colorInfoData d{};
    d.ledType = mode;
    d.brightness = 3;
    d.speed = 3;
    d.colorR1 = 255;
    d.colorG1 = 32;
    d.colorB1 = 0;
    d.direction = direction;
    d.fullColorFlag = full ? 1 : 0;
    return d;
}

void startKeys(const colorInfoData &d)
{
    // Starting settings restarts the effect at step 0, as editedSettingsKeepTheStep checks; the
    // other arguments are the same for every test.
    CVelkanHid_SetKeyboardColorInfoDataStu(d, 104, "VKTEST", false);
}

// The states of step `t` (steps 0 .. t-1 are run and dropped first).
void stepTo(int t)
{
    // A null callback advances one step without delivering states, so only step t lands in g_keys;
    // stepTo(0) delivers step 0 itself.
    for (int i = 0; i < t; ++i)
        CVelkanHid_keyboardLightColorRuning(nullptr);
    CVelkanHid_keyboardLightColorRuning(onKeys);
}

// Triangle wave over 0..255: 0 at x = 0 and x = 255, highest in the middle. For example, tri(40) =
// 255 - 175 = 80 and tri(62) = 255 - 131 = 124.
int tri(int x)
{
    return 255 - std::abs(255 - 2 * x);
}

} // namespace

class tst_LightSim : public QObject
{
    Q_OBJECT

private slots:
    // Resets SDK state before every test function, so steps, stored clicks and presses never carry
    // over; the call must return 0.
    void init() { QCOMPARE(CVelkanLight_Init(), 0); }

    // Static mode shows colour one at full brightness on every key even with the full-colour flag
    // set.
    void staticIgnoresFullColour()
    {
        startKeys(settings(0, 0, true));
        stepTo(5);
        for (auto &row : g_keys)
            for (auto &k : row) {
                QCOMPARE(k.red, 255);
                QCOMPARE(k.green, 32);
                QCOMPARE(k.brightness, 255);
            }
    }

    void breathHasAPeriodOf128Steps()
    {
        // Breath brightness at step t is tri(2t mod 256), so t + 128 wraps to the same value; for
        // t = 17 both give tri(34) = 68. startKeys before each stepTo restarts the count.
        for (int t : {0, 17, 64, 100}) {
            startKeys(settings(1));
            stepTo(t);
            const int b = g_keys[3][7].brightness;
            QCOMPARE(b, tri((2 * t) % 256));
            startKeys(settings(1));
            stepTo(t + 128);
            QCOMPARE(g_keys[3][7].brightness, b);
        }
    }

    void waveMovesAColumnPerThreeSteps_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("shift"); // +1: towards higher columns
        QTest::newRow("right") << 0 << 1;
        QTest::newRow("left") << 1 << -1;
        // Direction 6 is expected to move the same way as direction 0.
        QTest::newRow("clockwise counts as right") << 6 << 1;
    }

    void waveMovesAColumnPerThreeSteps()
    {
        QFETCH(int, direction);
        QFETCH(int, shift);
        // Snapshot at step 10 and frame at step 13: in three steps the wave should shift one
        // column. Columns 2..19 keep c + shift within the 22 columns.
        startKeys(settings(2, direction));
        stepTo(10);
        ledColorState before[6][22];
        std::memcpy(before, g_keys, sizeof(before));
        CVelkanHid_keyboardLightColorRuning(nullptr); // 11
        CVelkanHid_keyboardLightColorRuning(nullptr); // 12
        CVelkanHid_keyboardLightColorRuning(onKeys);  // 13
        for (int c = 2; c < 20; ++c)
            QCOMPARE(g_keys[2][c + shift].brightness, before[2][c].brightness);
        // It does move.
        QVERIFY(g_keys[2][5].brightness != before[2][5].brightness);
    }

    // Each row gives the mode, the steps since the click, and keys expected lit and dark; QPoint x
    // is the row and y the column. For ripple at age 6, the lit keys are 3 away from (2, 10) by
    // the larger of row and column distance, while the centre and keys at 2 and 4 stay dark.
    // Fireworks at age 4 lights keys 2 away along rows, columns and diagonals, but not (1, 9) or
    // (0, 9).
    void clickEffects_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("age");
        QTest::addColumn<QList<QPoint>>("lit");  // (row, column)
        QTest::addColumn<QList<QPoint>>("dark");
        // Click at row 2, column 10.
        QTest::newRow("reactive fresh") << 6 << 0 << QList<QPoint>{{2, 10}} << QList<QPoint>{{2, 11}, {1, 10}};
        // Reactive at age 21 is still lit at 255 - 12 × 21 = 3; at 22 the same formula would be
        // negative, and the key is dark.
        QTest::newRow("reactive at 21") << 6 << 21 << QList<QPoint>{{2, 10}} << QList<QPoint>{};
        QTest::newRow("reactive dark at 22") << 6 << 22 << QList<QPoint>{} << QList<QPoint>{{2, 10}};
        QTest::newRow("ripple ring radius 3") << 8 << 6 << QList<QPoint>{{2, 13}, {5, 7}, {0, 13}}
                                              << QList<QPoint>{{2, 10}, {2, 12}, {2, 14}};
        // Cross lights the clicked row end to end and the clicked column, but not the diagonal
        // neighbour (3, 11).
        QTest::newRow("cross") << 11 << 4 << QList<QPoint>{{2, 0}, {5, 10}, {2, 21}} << QList<QPoint>{{3, 11}};
        QTest::newRow("aurora disc") << 7 << 6 << QList<QPoint>{{2, 12}, {3, 11}} << QList<QPoint>{{2, 13}, {5, 10}};
        QTest::newRow("fireworks rays") << 16 << 4 << QList<QPoint>{{0, 8}, {0, 10}, {4, 12}, {2, 8}}
                                        << QList<QPoint>{{2, 10}, {1, 9}, {0, 9}};
    }

    void clickEffects()
    {
        QFETCH(int, mode);
        QFETCH(int, age);
        QFETCH(QList<QPoint>, lit);
        QFETCH(QList<QPoint>, dark);
        startKeys(settings(mode));
        // The click is registered before step 0, so the state at step `age` is `age` steps after
        // it.
        CVelkanHid_keyClickedSendXY(2, 10);
        stepTo(age);
        for (const QPoint &p : lit) {
            const ledColorState &k = g_keys[p.x()][p.y()];
            // Lit keys fade by 12 per step from 255; level is 1 + age / 2, capped at 9.
            QVERIFY2(k.brightness == 255 - 12 * age, qPrintable(QString("(%1,%2) b=%3").arg(p.x()).arg(p.y()).arg(k.brightness)));
            QCOMPARE(k.level, 1 + std::min(8, age / 2));
            QCOMPARE(k.red, 255);
        }
        for (const QPoint &p : dark)
            QVERIFY2(g_keys[p.x()][p.y()].brightness == 0, qPrintable(QString("(%1,%2)").arg(p.x()).arg(p.y())));
        // The ripple colour reported is colour one.
        const rgbColorInfo c = CVelkanHid_GetCurrentRippleLightColor();
        QCOMPARE(c.red, 255);
        QCOMPARE(c.green, 32);
    }

    // Level is min(5, presses / 2): 1 press gives 0, 4 give 2, and 14 are capped at 5. Column 0 is
    // a bar whose row r has barLevel 6 - r, and only the bottom `level` rows are lit; level 2
    // lights rows 4 and 5.
    void speedRespondFollowsTheTypingRate()
    {
        startKeys(settings(12));
        for (int presses : {0, 1, 4, 10, 14}) {
            // Re-initialising per iteration keeps presses from one count out of the next.
            CVelkanLight_Init();
            startKeys(settings(12));
            for (int i = 0; i < presses; ++i)
                CVelkanHid_keyClickedSendXY(0, i % 22);
            stepTo(1);
            const int level = std::min(5, presses / 2);
            for (int r = 0; r < 6; ++r) {
                QCOMPARE(g_keys[r][0].barLevel, 6 - r);
                QCOMPARE(g_keys[r][0].brightness, r >= 6 - level ? 255 : 0);
            }
        }
        // Presses older than 64 steps no longer count.
        CVelkanLight_Init();
        startKeys(settings(12));
        for (int i = 0; i < 4; ++i)
            CVelkanHid_keyClickedSendXY(1, 1);
        // Four presses would give level 2, but after 64 steps they have aged out, so even the
        // bottom row is dark.
        stepTo(64);
        QCOMPARE(g_keys[5][0].brightness, 0);
    }

    void autoRippleFlagsOnlyItsStarts()
    {
        // Auto ripple needs no clicks; key (0, 0) carries rippleFlag 1 only on steps that start a
        // ripple.
        startKeys(settings(14));
        QList<int> flagged;
        for (int t = 0; t < 100; ++t) {
            CVelkanHid_keyboardLightColorRuning(onKeys);
            if (g_keys[0][0].rippleFlag == 1)
                flagged.append(t);
            if (t == 0) {
                // At step 0 the configuration holds a position inside the 6×22 grid and colour
                // one's red.
                const autoRippleLightConfig a = CVelkanHid_GetCurrentAutoRippleLightConfig();
                QVERIFY(a.row >= 0 && a.row < 6 && a.column >= 0 && a.column < 22);
                QCOMPARE(a.red, 255);
            }
        }
        // Over 100 steps, starts fall exactly every 48 steps.
        QCOMPARE(flagged, (QList<int>{0, 48, 96}));
    }

    // Two runs from Init with the same calls must give byte-identical frames for 60 steps. The
    // byte comparison covers every field of every key, so any run-to-run variation fails.
    void sameCallsGiveSameStates()
    {
        for (int mode : {9, 14, 5, 4}) {
            QByteArray runs[2];
            for (QByteArray &run : runs) {
                CVelkanLight_Init();
                startKeys(settings(mode, 0, true));
                CVelkanHid_keyClickedSendXY(3, 3);
                for (int t = 0; t < 60; ++t) {
                    CVelkanHid_keyboardLightColorRuning(onKeys);
                    run.append(reinterpret_cast<const char *>(g_keys), sizeof(g_keys));
                }
            }
            QVERIFY2(runs[0] == runs[1], qPrintable(QString("mode %1").arg(mode)));
        }
    }

    // Step 30 gives tri(60) = 60, so b is non-zero before the edit.
    void editedSettingsKeepTheStep()
    {
        startKeys(settings(1));
        stepTo(30);
        const int b = g_keys[0][0].brightness;
        colorInfoData edited = settings(1);
        edited.colorG1 = 200;
        // The changed-settings call swaps the settings but keeps the step count: step 31 shows
        // tri(62) = 124 with the new green.
        CVelkanHid_SetKeyboardColorInfoDataStuHaveChanged(edited);
        CVelkanHid_keyboardLightColorRuning(onKeys); // step 31
        QCOMPARE(g_keys[0][0].brightness, tri(62));
        QCOMPARE(g_keys[0][0].green, 200);
        QVERIFY(b != 0);
        // New settings start over.
        startKeys(edited);
        CVelkanHid_keyboardLightColorRuning(onKeys);
        QCOMPARE(g_keys[0][0].brightness, 0);
    }

    void mixBlendsWithColourTwo()
    {
        colorInfoData d = settings(1);
        d.colorR2 = 0;
        d.colorG2 = 0;
        d.colorB2 = 100;
        startKeys(d);
        // At step 20 the breath brightness b is tri(40) = 80.
        stepTo(20); // b = tri(40) = 80
        // The mix weights colour one by b / 256 and colour two by (255 - b) / 256: red 255 × 80 /
        // 256 = 79, blue 100 × 175 / 256 = 68.
        const rgbColorInfo m = CVelkanHid_lightColorMix(1, 1);
        QCOMPARE(m.red, (255 * 80) / 256);
        QCOMPARE(m.blue, (100 * (255 - 80)) / 256);
        // The position (6, 0) yields black.
        const rgbColorInfo out = CVelkanHid_lightColorMix(6, 0);
        QCOMPARE(out.red + out.green + out.blue, 0);
    }

    void badInputIsHarmless()
    {
        startKeys(settings(6));
        // Row -1, row 6 and column 22 lie outside the grid; in reactive mode they must light
        // nothing at step 0.
        CVelkanHid_keyClickedSendXY(-1, 3);
        CVelkanHid_keyClickedSendXY(6, 3);
        CVelkanHid_keyClickedSendXY(0, 22);
        stepTo(0);
        for (auto &row : g_keys)
            for (auto &k : row)
                QCOMPARE(k.brightness, 0);
        // A null callback only advances; unknown modes stay dark.
        startKeys(settings(77));
        CVelkanHid_keyboardLightColorRuning(nullptr);
        g_keyCalls = 0;
        CVelkanHid_keyboardLightColorRuning(onKeys);
        QCOMPARE(g_keyCalls, 1);
        QCOMPARE(g_keys[2][2].brightness, 0);
        // More side LEDs than exist are cut at 60.
        std::list<int> many(80, 1);
        colorInfoData side = settings(0);
        CVelkanHid_SetSideColorInfoDataStu(side, 80, many);
        CVelkanHid_sideLightColorRuning(onSide);
        QCOMPARE(g_side[59].brightness, 255);
    }

    void sideSkipsInvalidSlots()
    {
        // Slots 1 and 4 are marked invalid, and slot 6 lies past the six slots given; all three
        // must stay dark in modes 0 to 4 for 40 steps.
        const std::list<int> valid = {1, 0, 1, 1, 0, 1};
        for (int mode : {0, 1, 2, 3, 4}) {
            CVelkanLight_Init();
            colorInfoData side = settings(mode);
            side.colorB2 = 90;
            CVelkanHid_SetSideColorInfoDataStu(side, int(valid.size()), valid);
            for (int t = 0; t < 40; ++t) {
                CVelkanHid_sideLightColorRuning(onSide);
                QCOMPARE(g_side[1].brightness, 0);
                QCOMPARE(g_side[4].brightness, 0);
                QCOMPARE(g_side[6].brightness, 0);
            }
        }
        // Static lights every valid slot; Close none.
        CVelkanHid_SetSideColorInfoDataStu(settings(0), 6, valid);
        // Static lights valid slot 5; mode 5 leaves it dark.
        CVelkanHid_sideLightColorRuning(onSide);
        QCOMPARE(g_side[5].brightness, 255);
        CVelkanHid_SetSideColorInfoDataStu(settings(5), 6, valid);
        CVelkanHid_sideLightColorRuning(onSide);
        QCOMPARE(g_side[5].brightness, 0);
    }

    // Collision mode: two points start at both ends, the end at slot 9 in colour two (blue 255).
    // Step 10 is expected to flash, setting level 1 at slot 3 and lighting slot 7.
    void sideCollisionMeetsInTheMiddle()
    {
        const std::list<int> valid(10, 1);
        colorInfoData side = settings(3);
        side.colorR2 = 0;
        side.colorB2 = 255;
        CVelkanHid_SetSideColorInfoDataStu(side, 10, valid);
        CVelkanHid_sideLightColorRuning(onSide); // step 0: both ends
        QCOMPARE(g_side[0].brightness, 255);
        QCOMPARE(g_side[9].brightness, 255);
        QCOMPARE(g_side[9].blue, 255);
        sideCollisionLightConfig cfg = CVelkanHid_GetSideCollisionLightRuningConfig();
        QCOMPARE(cfg.posA, 0);
        QCOMPARE(cfg.posB, 9);
        for (int t = 1; t <= 10; ++t)
            CVelkanHid_sideLightColorRuning(onSide); // step 10: the flash
        QCOMPARE(g_side[3].level, 1);
        QCOMPARE(g_side[7].brightness, 255);
    }
};

QTEST_GUILESS_MAIN(tst_LightSim)
#include "tst_lightsim.moc"
