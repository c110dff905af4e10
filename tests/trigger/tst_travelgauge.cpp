// The travel gauge on its own: where its strength lines lie, how a position
// snaps to a level, the millimetre label, the live-fill shading, what a click
// and a drag report, and the guards for scales and levels it cannot show.
#include <QtTest>

#include "trigger/DSensitivityShowWidget.h"

namespace {

// Collects what the gauge emits so that a test can check the order of level reports and releases,
// not only the last value.
struct Events
{
    QStringList log; // "level N" and "release", in order
    // Stays -1 until the first level report, so a test that still reads -1 knows that no report
    // came.
    int lastLevel = -1;
};

// Both lambdas capture e by reference, so e has to stay alive for as long as g can still emit
// these signals.
void record(DSensitivityShowWidget &g, Events &e)
{
    QObject::connect(&g, &DSensitivityShowWidget::sigCurrentStrengthNumBack, [&e](int where, int level) {
        // The first argument has to be 1 on each report. A mismatch records a failure and returns
        // from the lambda, so that report is neither stored nor logged.
        QCOMPARE(where, 1);
        e.lastLevel = level;
        e.log << QStringLiteral("level %1").arg(level);
    });
    QObject::connect(&g, &DSensitivityShowWidget::sigMouseReleaseOperate,
                     [&e] { e.log << QStringLiteral("release"); });
}

// The widget is made 10 px taller than the drawn height, and the bar width is set after the scale.
// Each test that calls this gets the same 120 px wide layout.
void scale(DSensitivityShowWidget &g, int n, int height = 140, int unit = 10, int decimals = 1)
{
    g.resize(120, height + 10);
    g.setShowSize(120, height);
    g.setStrengthScale(n, unit, decimals);
    g.setBarWidth(38);
}

} // namespace

class tst_TravelGauge : public QObject
{
    Q_OBJECT

private slots:
    // From the rows, pitch is the height divided by n and rounded down, and the segment is 2 px
    // shorter than the pitch. For example, 140 / 41 gives 3 px with 1 px segments, and 140 / 11
    // gives 12 px with 10 px segments.
    void integerLines_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<int>("segment");
        QTest::newRow("40 steps in 140 px") << 41 << 140 << 3 << 1;
        QTest::newRow("10 steps in 140 px") << 11 << 140 << 12 << 10;
        QTest::newRow("2 segments") << 2 << 140 << 70 << 68;
    }
    void integerLines()
    {
        QFETCH(int, n);
        QFETCH(int, height);
        QFETCH(int, pitch);
        QFETCH(int, segment);
        DSensitivityShowWidget g;
        scale(g, n, height);
        QCOMPARE(g.segmentHeightValue(), segment);
        // n segments give n - 1 lines, one for each level from 1 to n - 1.
        QCOMPARE(g.lines().size(), n - 1);
        // For example, with n = 11 and a pitch of 12, level 3 lies at 5 + 36 = 41.
        for (int level = 1; level < n; ++level)
            QCOMPARE(g.lineY(level), 5.0 + pitch * level);
    }

    void denseScaleKeepsEveryLevel()
    {
        // 200 steps in 140 px: 0 px of integer pitch would stack every line at y 5.
        DSensitivityShowWidget g;
        scale(g, 201, 140, 2, 2);
        const QVector<double> lines = g.lines();
        // As in the integer case, 201 segments give 200 lines.
        QCOMPARE(lines.size(), 200);
        QVERIFY(lines.first() > 5.0);
        QVERIFY(lines.last() + 5 <= 139); // the handle (5 px below its line) on the bar
        // Strictly rising lines keep each level on its own position, which the snapping round-trip
        // below depends on.
        for (int i = 1; i < lines.size(); ++i)
            QVERIFY2(lines.at(i) > lines.at(i - 1), qPrintable(QString::number(i)));
        // Setting each level and reading back the snapped one checks that no two levels collapse
        // onto the same position.
        for (int level = 1; level <= 200; ++level) {
            g.setCenterStrengthNum(level);
            QCOMPARE(g.snappedStrengthNum(), level);
        }
        // The mouse reaches levels between the ends too.
        Events e;
        record(g, e);
        // y 75 lies near the middle of a bar whose lines run from just below 5 to at most 134, so
        // the click should land near the middle of the 200 levels.
        QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, QPoint(60, 75));
        QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, QPoint(60, 75));
        QVERIFY(e.lastLevel > 90 && e.lastLevel < 110);
    }

    void snapping_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("level");
        // 41 segments: line L at 5 + 3L.
        QTest::newRow("above the first line") << 41 << 0 << 1;
        QTest::newRow("on the first line") << 41 << 8 << 1;
        QTest::newRow("nearer the first") << 41 << 9 << 1;
        QTest::newRow("nearer the second") << 41 << 10 << 2;
        QTest::newRow("on line 20") << 41 << 65 << 20;
        QTest::newRow("on the last line") << 41 << 125 << 40;
        QTest::newRow("below the last line") << 41 << 139 << 40;
        // 11 segments: line L at 5 + 12L; 23 is midway between lines 1 and 2.
        QTest::newRow("midway takes the deeper line") << 11 << 23 << 2;
        QTest::newRow("just above midway") << 11 << 22 << 1;
    }
    void snapping()
    {
        QFETCH(int, n);
        QFETCH(int, y);
        QFETCH(int, level);
        DSensitivityShowWidget g;
        scale(g, n);
        Events e;
        record(g, e);
        // The level is reported on the press already, before any release.
        QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, QPoint(60, y));
        QCOMPARE(e.lastLevel, level);
        QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, QPoint(60, y));
        // After the release, centreStrength holds the level that was snapped to on the press.
        QCOMPARE(g.centerStrength(), level);
    }

    // From the rows, the label is level times unit in hundredths of a millimetre, shown with the
    // given number of decimals. For example, 7 * 25 = 175 gives 1.75mm, and 100 * 2 = 200 with two
    // decimals gives 2.00mm.
    void labels_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("tenths") << 10 << 1 << 15 << "1.5mm";
        QTest::newRow("quarter hundredths") << 25 << 2 << 7 << "1.75mm";
        QTest::newRow("two hundredths") << 2 << 2 << 100 << "2.00mm";
        QTest::newRow("11111: tenths whatever the decimals") << 11111 << 2 << 15 << "1.5mm";
        // A zero unit still shows the given single decimal.
        QTest::newRow("no step size") << 0 << 1 << 30 << "0.0mm";
    }
    void labels()
    {
        QFETCH(int, unit);
        QFETCH(int, decimals);
        QFETCH(int, level);
        QFETCH(QString, text);
        DSensitivityShowWidget g;
        scale(g, 41, 140, unit, decimals);
        QCOMPARE(g.labelText(level), text);
    }

    void gradientSteps()
    {
        DSensitivityShowWidget g;
        // From construction, computed with 10 segments: 12, 7, 1 per segment.
        QCOMPARE(g.trackingSegmentColor(0), QColor(255, 143, 31));
        // Segment k is the base colour minus k steps. Here segment 2 is 255 - 2 * 12 in red, 143 -
        // 2 * 7 in green and 31 - 2 * 1 in blue.
        QCOMPARE(g.trackingSegmentColor(2), QColor(255 - 24, 143 - 14, 31 - 2));
        // With 41 segments blue (half 15) does not exceed N and stays constant.
        scale(g, 41);
        // It is this call, made after the 41-segment scale, that recomputes the steps, now 3, 1
        // and 0.
        g.setShowColors(QColor(92, 92, 126), QColor(255, 143, 31), QColor(255, 143, 31), QColor(26, 27, 49));
        QCOMPARE(g.trackingSegmentColor(2), QColor(255 - 2 * 3, 143 - 2 * 1, 31));
        // A later scale does not recompute the steps.
        scale(g, 3);
        // The steps of 3 and 1 set for 41 segments still apply after the scale changes to 3.
        QCOMPARE(g.trackingSegmentColor(1), QColor(255 - 3, 143 - 1, 31));
    }

    void clickReportsItsLevelBeforeTheRelease()
    {
        DSensitivityShowWidget g;
        scale(g, 41);
        g.setCenterStrengthNum(20);
        Events e;
        record(g, e);
        // Never shown: no paint comes between press and release.
        QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5 + 3 * 7));
        // The gauge counts as dragging from the press until the release.
        QVERIFY(g.isDragging());
        QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5 + 3 * 7));
        QVERIFY(!g.isDragging());
        // The first report comes from the press and the second from the release, and only after
        // them comes the release signal.
        QCOMPARE(e.log, QStringList({"level 7", "level 7", "release"}));
    }

    void dragEndsWithOneRelease()
    {
        DSensitivityShowWidget g;
        scale(g, 41);
        Events e;
        record(g, e);
        QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
        QMouseEvent move(QEvent::MouseMove, QPointF(60, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&g, &move);
        QCOMPARE(e.lastLevel, 15);
        // A drag reports levels while it moves but no release until the button goes up.
        QCOMPARE(e.log.count("release"), 0);
        QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
        QCOMPARE(e.log.count("release"), 1);
        QCOMPARE(e.log.last(), QStringLiteral("release"));
        // A move without a held button changes nothing.
        QMouseEvent idle(QEvent::MouseMove, QPointF(60, 100), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&g, &idle);
        // The snapped level stays at the drag's last level, 15.
        QCOMPARE(g.snappedStrengthNum(), 15);
    }

    void everyPaintReports()
    {
        DSensitivityShowWidget g;
        scale(g, 41);
        g.setCenterStrengthNum(12);
        Events e;
        record(g, e);
        // Each grab paints the widget, and each paint reports the snapped level.
        g.grab();
        // The live travel value does not change the level that the paint reports.
        g.setDynamicDisplaySensitivityNum(3);
        g.grab();
        QCOMPARE(e.log, QStringList({"level 12", "level 12"}));
    }

    void levelsOutsideTheScaleStandOnTheEnds_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("level");
        // Levels are clamped to the range 1 to n - 1, which is 1 to 40 here.
        QTest::newRow("key at rest") << 0 << 1;
        QTest::newRow("negative") << -3 << 1;
        QTest::newRow("beyond the last line") << 41 << 40;
        QTest::newRow("byte maximum") << 255 << 40;
    }
    void levelsOutsideTheScaleStandOnTheEnds()
    {
        QFETCH(int, given);
        QFETCH(int, level);
        DSensitivityShowWidget g;
        scale(g, 41);
        g.setCenterStrengthNum(given);
        // The level is clamped when it is set, and the paint reports the clamped value.
        QCOMPARE(g.snappedStrengthNum(), level);
        Events e;
        record(g, e);
        g.grab();
        QCOMPARE(e.lastLevel, level);
    }

    void noScaleMeansNoLevelAndNoRelease_data()
    {
        QTest::addColumn<int>("n"); // -1: no setStrengthScale at all
        QTest::newRow("before any scale") << -1;
        QTest::newRow("no steps reported") << 1;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -5;
    }
    // A scale needs at least two segments; otherwise there is no level. No setter, paint or click
    // may then emit anything, and the snapped level reads 0.
    void noScaleMeansNoLevelAndNoRelease()
    {
        QFETCH(int, n);
        DSensitivityShowWidget g;
        g.resize(120, 150);
        if (n != -1)
            scale(g, n);
        Events e;
        record(g, e);
        g.setCenterStrengthNum(5);
        g.setDynamicDisplaySensitivityNum(9);
        g.setShowColors(QColor(1, 2, 3), QColor(200, 200, 200), QColor(4, 5, 6), QColor(7, 8, 9));
        // The image is taken only to force a paint; the check is that painting without a scale
        // emits nothing.
        const QImage img = g.grab().toImage();
        QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
        QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
        QVERIFY(!g.hasScale());
        QCOMPARE(g.snappedStrengthNum(), 0);
        QVERIFY2(e.log.isEmpty(), qPrintable(e.log.join(", ")));
        Q_UNUSED(img);
    }

    void liveFillStopsAtTheBar()
    {
        DSensitivityShowWidget g;
        scale(g, 11); // line L at 5 + 12L, last visible segment ends at 5 + 12 * 9 + 10
        g.setShowColors(QColor(0, 0, 255), QColor(250, 0, 0), QColor(0, 255, 0), QColor(0, 0, 0));
        // 500 goes far beyond the scale, so the fill has to be cut off at the bar's last visible
        // segment.
        g.setDynamicDisplaySensitivityNum(500);
        const QImage img = g.grab().toImage();
        // The transparent last segment (k = 10) stays background, the fill ends at k = 9.
        const QColor inLastVisible = img.pixelColor(45, 5 + 12 * 9 + 5);
        const QColor inLast = img.pixelColor(45, 5 + 12 * 10 + 5);
        // A filled pixel shows strong red and no blue, so it comes from the fill and not from the
        // first colour of the unfilled bar.
        QVERIFY2(inLastVisible.red() > 100 && inLastVisible.blue() == 0, qPrintable(inLastVisible.name()));
        // The fourth colour, black, is what lies behind the bar where nothing is drawn.
        QCOMPARE(inLast, QColor(0, 0, 0));
        // Switched off, the fill is gone; switched on, the last travel shows again.
        g.setIntensityTrackingShow(false);
        // With tracking off, row 10 of column 45 shows the first colour, the bar's unfilled
        // colour.
        QCOMPARE(g.grab().toImage().pixelColor(45, 10), QColor(0, 0, 255));
        g.setIntensityTrackingShow(true);
        // Turning tracking back on brings back the live value that was set before, with no new
        // value needed.
        QVERIFY(g.grab().toImage().pixelColor(45, 10).red() > 100);
    }
};

// Creates the application that the widgets need and runs each private slot as a test.
QTEST_MAIN(tst_TravelGauge)
#include "tst_travelgauge.moc"
