// Key caps and side-light segments: the state rules of the overlays, the travel
// strip texts, the light colour switch, and what the side light paints.
#include "keyboardButCustom.h"
#include "sideLightButtonCustom.h"

#include <QImage>
#include <QtTest>

// Qt Test fixture for one key cap and the side-light segment; each slot with a _data partner runs
// once per row that partner adds, and reads that row's columns with QFETCH.
class TestKeyCap : public QObject
{
    Q_OBJECT
private slots:
    void overlays_data();
    void overlays();
    void travelText_data();
    void travelText();
    void travelValuesBelowTheLegend_data();
    void travelValuesBelowTheLegend();
    void lightColorNeedsEnabling();
    void keyStatusColors();
    void specialEnterOffset();
    void sideLightPaint();
};

using Pair = QPair<QColor, QColor>;
// QList<Pair> has to be a registered metatype before QTest::addColumn can use it as the type of
// the expected column.
Q_DECLARE_METATYPE(QList<Pair>)

void TestKeyCap::overlays_data()
{
    QTest::addColumn<QString>("state"); // letters: s selected, h hover, m mark, i invalid, c calibration,
                                        // l light display, n highlight off, d drag-selected, k light colour set
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<Pair>>("expected");

    // A fully transparent colour, expected where a cap in light mode paints neither fill nor
    // border.
    const QColor clear(0, 0, 0, 0);
    // Hover and mark expect the same colour pair, and each fill is its border colour at alpha 50;
    // these are the colours of a cap whose status colours were never set.
    const Pair hover{QColor(255, 49, 53, 50), QColor(255, 49, 53)};
    const Pair selected{QColor(255, 128, 0, 50), QColor(255, 128, 0)};
    const Pair mark{QColor(255, 49, 53, 50), QColor(255, 49, 53)};
    // The invalid overlay, which the rows below expect only together with hover.
    const Pair red{QColor(200, 0, 0, 50), QColor(200, 0, 0)};
    // Equal to the colour set by the 'k' letter in overlays(), so lit rows can compare against it.
    const QColor light(10, 200, 30);

    // Each row gives the state letters, the key code and the overlays in paint order, each as a
    // fill and border pair; an empty list means nothing is painted over the cap.
    QTest::newRow("idle") << "" << 4 << QList<Pair>{};
    QTest::newRow("hover") << "h" << 4 << QList<Pair>{hover};
    QTest::newRow("hover without highlight") << "hn" << 4 << QList<Pair>{};
    QTest::newRow("selected") << "s" << 4 << QList<Pair>{selected};
    // Hover takes the place of the selected pair rather than stacking on it.
    QTest::newRow("selected and hovered") << "sh" << 4 << QList<Pair>{hover};
    // Invalid without hover adds no red overlay.
    QTest::newRow("selected and invalid: no red") << "si" << 4 << QList<Pair>{selected};
    QTest::newRow("invalid hovered: hover then red") << "ih" << 4 << QList<Pair>{hover, red};
    // Mark and selected stack, mark first.
    QTest::newRow("marked and selected") << "ms" << 4 << QList<Pair>{mark, selected};
    // Calibration gives one green pair with fill alpha 100, and the hover letter in the state adds
    // nothing to it.
    QTest::newRow("calibration idle") << "ch" << 4
                                      << QList<Pair>{{QColor(0, 255, 50, 100), QColor(0, 255, 50)}};
    // Calibration together with light mode gives a single transparent pair.
    QTest::newRow("calibration beats light") << "cl" << 4 << QList<Pair>{{clear, clear}};
    QTest::newRow("light no highlight") << "lnk" << 4 << QList<Pair>{{light, light}};
    // Same state as the row above but with code 800, and the lit colour is not shown.
    QTest::newRow("light no highlight wheel") << "lnk" << 800 << QList<Pair>{{clear, clear}};
    // In light mode with highlight on, a cap without a light colour paints a transparent pair;
    // hover or drag then add only a red border.
    QTest::newRow("light highlight dark key") << "l" << 4 << QList<Pair>{{clear, clear}};
    QTest::newRow("light highlight dark key hovered") << "lh" << 4
                                                      << QList<Pair>{{clear, QColor(255, 49, 53)}};
    QTest::newRow("light highlight lit") << "lk" << 4 << QList<Pair>{{light, light}};
    QTest::newRow("light highlight lit dragged") << "lkd" << 4 << QList<Pair>{{light, QColor(255, 49, 53)}};
}

// Turns each state letter into a setter call on a fresh cap and compares its overlays pair by
// pair.
void TestKeyCap::overlays()
{
    QFETCH(QString, state);
    QFETCH(int, code);
    QFETCH(QList<Pair>, expected);
    keyboardButCustom k;
    k.setKeyInfo(code, QStringLiteral("x"));
    k.setButSize(40, 40);
    k.setSelectedStatus(state.contains('s'), false, 0);
    k.setHoverStatus(state.contains('h'));
    k.setMarkStatus(state.contains('m'));
    k.setValidStatus(!state.contains('i'));
    k.setCalibrationShowStatus(state.contains('c'));
    k.setLightShowMode(state.contains('l'));
    k.setHighlightStatus(!state.contains('n'));
    k.setDragSelected(state.contains('d'));
    // The light colour is only stored once enabling is switched on, as lightColorNeedsEnabling
    // checks, so the enable call must come first.
    if (state.contains('k')) {
        k.setLightColorEnabled(true);
        k.setLightColor(QColor(10, 200, 30));
    }
    const QVector<keyboardButCustom::Overlay> got = k.overlays();
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) {
        // Comparing rgba() values means a difference in alpha alone fails the row.
        QCOMPARE(got.at(i).fill.rgba(), expected.at(i).first.rgba());
        QCOMPARE(got.at(i).border.rgba(), expected.at(i).second.rgba());
    }
    // and it paints without trouble
    QImage img(40, 40, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // Rendering is only checked to run; the image is not inspected afterwards.
    k.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
}

// Every row's text is steps divided by ten to the power of decimals, printed with that many
// decimals: 15/10 = 1.5, 355/100 = 3.55, 400/10 = 40.0.
void TestKeyCap::travelText_data()
{
    QTest::addColumn<int>("stepSize");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("text");
    QTest::newRow("1.5 mm") << 10 << 1 << 15 << "1.5";
    QTest::newRow("zero") << 10 << 1 << 0 << "0.0";
    QTest::newRow("two decimals") << 1 << 2 << 355 << "3.55";
    QTest::newRow("full travel") << 10 << 1 << 400 << "40.0";
}

void TestKeyCap::travelText()
{
    QFETCH(int, stepSize);
    QFETCH(int, decimals);
    QFETCH(int, steps);
    QFETCH(QString, text);
    keyboardButCustom k;
    // The fourth argument is the same step count passed to travelText below.
    k.setAxisTriggerData(12, stepSize, decimals, steps, 7, 3, 3, 7, false);
    QCOMPARE(k.travelText(steps), text);
    // the strip paints in every mode
    k.setButSize(60, 60);
    // The travel strip is only painted while travel display is switched on, so it is turned on
    // before rendering.
    k.setTravelShowStatus(true);
    QImage img(60, 60, QImage::Format_ARGB32);
    // A black background lets a painted strip show as a non-black pixel at its centre.
    img.fill(Qt::black);
    k.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    QVERIFY(img.pixelColor(k.travelStripRect().center()) != QColor(Qt::black)); // strip background drawn
}

// Four cap shapes at four zooms give sixteen rows; addRow puts the zoom into each row name.
void TestKeyCap::travelValuesBelowTheLegend_data()
{
    QTest::addColumn<int>("width"); // a layout cap size at the zoom of the row
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("mode");
    for (double zoom : {1.0, 1.3, 1.4, 2.0}) {
        QTest::addRow("letter at %.1f", zoom) << 30 << 30 << zoom << 0;
        // The same letter cap again, with mode 13 passed to setAxisTriggerData instead of 0.
        QTest::addRow("letter, rapid trigger at %.1f", zoom) << 30 << 30 << zoom << 13;
        QTest::addRow("wide at %.1f", zoom) << 68 << 30 << zoom << 12;
        QTest::addRow("space bar at %.1f", zoom) << 216 << 32 << zoom << 0;
    }
}

// On the trigger page the value sits below the photo's legend (top left,
// one or two rows) and inside the cap, at every zoom.
void TestKeyCap::travelValuesBelowTheLegend()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, zoom);
    QFETCH(int, mode);
    // int() truncates the scaled size: a 68-wide cap at zoom 1.4 is 95.2, so 95 pixels, and a
    // 216-wide one at 1.3 is 280.8, so 280.
    const int W = int(width * zoom), H = int(height * zoom);
    keyboardButCustom k;
    const QColor value(255, 143, 31), press(255, 0, 0), release(0, 255, 0);
    // The value colour is the only theme colour the pixel filter below accepts; the press, release
    // and grey colours all fail it.
    k.setThemeColors(value, press, release, press, QColor(65, 65, 65), QStringLiteral("Microsoft YaHei"));
    // Step size 1 with 2 decimals and 200 steps gives a value text with two decimals to find on
    // the cap.
    k.setAxisTriggerData(mode, 1, 2, 200, 200, 30, 30, 40, false);
    k.setButSize(W, H);
    // Both the cap size and the widget geometry are set, so the rendered area and the rectangles
    // checked below share the image's size.
    k.resize(W, H);
    k.setTravelShowStatus(true);

    const QRect cap(0, 0, W, H);
    // Both rectangles lie inside the cap, and the value ends above the row where the strip begins.
    QVERIFY(cap.contains(k.travelValueRect()));
    QVERIFY(cap.contains(k.travelStripRect()));
    QVERIFY(k.travelValueRect().bottom() < k.travelStripRect().top());

    QImage img(W, H, QImage::Format_ARGB32);
    img.fill(Qt::black);
    k.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    // Counts the pixels painted in the value colour; every such pixel must lie outside the legend
    // area.
    int valuePixels = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const QColor c = img.pixelColor(x, y);
            // The value colour (255,143,31) passes; (255,0,0) fails on green > 40, (0,255,0) fails
            // on red > 120, and (65,65,65) fails on red > 120, so only value pixels are counted.
            const bool isValue = c.red() > 120 && c.green() > 40 && c.green() < c.red() && c.blue() < 60;
            if (!isValue)
                continue;
            ++valuePixels;
            // Not in the legend's rows (the upper part), not at the left where a second row sits.
            QVERIFY2(y >= H * 35 / 100, qPrintable(QString("value pixel at %1,%2 in a %3x%4 cap").arg(x).arg(y).arg(W).arg(H)));
            // The left quarter is allowed only in the lower 40%: in a 30 by 30 cap a pixel at x
            // below 7 must have y of at least 18.
            QVERIFY2(x >= W * 25 / 100 || y >= H * 60 / 100,
                     qPrintable(QString("value pixel at %1,%2 in a %3x%4 cap").arg(x).arg(y).arg(W).arg(H)));
            // Inside the cap face, off its rim.
            QVERIFY(x >= 1 && x < W - 1 && y < H - 1);
        }
    }
    // More than ten matching pixels proves the value was really drawn, so the position checks
    // above do not pass on an empty image.
    QVERIFY2(valuePixels > 10, qPrintable(QString::number(valuePixels)));
}

// A light colour set before enabling is dropped, and the getter then returns transparent black.
void TestKeyCap::lightColorNeedsEnabling()
{
    keyboardButCustom k;
    k.setLightColor(QColor(1, 2, 3));
    QCOMPARE(k.getLightColor(), QColor(0, 0, 0, 0));
    k.setLightColorEnabled(true);
    k.setLightColor(QColor(1, 2, 3));
    QCOMPARE(k.getLightColor(), QColor(1, 2, 3));
    // The custom light colour is a separate value and leaves the light colour as it was.
    k.setCustomLightColor(QColor(9, 9, 9));
    QCOMPARE(k.getLightColor(), QColor(1, 2, 3)); // kept apart
    QCOMPARE(k.getCustomLightColor(), QColor(9, 9, 9));
}

// The first colour feeds the selected pair and the second feeds hover, mark and the light
// highlight; each fill is its colour with alpha forced to 50.
void TestKeyCap::keyStatusColors()
{
    keyboardButCustom k;
    const QColor c(12, 34, 56);
    k.setKeyStatusColors(QColor(220, 40, 45), c);
    QCOMPARE(k.selectedFillColor(), QColor(220, 40, 45, 50));
    QCOMPARE(k.selectedBorderColor(), QColor(220, 40, 45));
    QCOMPARE(k.hoverFillColor(), QColor(12, 34, 56, 50));
    QCOMPARE(k.hoverBorderColor(), c);
    QCOMPARE(k.markFillColor(), QColor(12, 34, 56, 50));
    QCOMPARE(k.markBorderColor(), c);
    QCOMPARE(k.lightHighlightColor(), c);
    // The mark fill setter keeps alpha at 50 even when given an opaque colour.
    k.setMarkFillColor(QColor(1, 2, 3, 255));
    QCOMPARE(k.markFillColor().alpha(), 50);
}

// An L-shaped cap of 82 by 106 with its notch at (14,55); the lower-left part, left of x 14 and
// below y 55, is cut away.
void TestKeyCap::specialEnterOffset()
{
    keyboardButCustom k;
    k.setButSize(82, 106);
    k.setSpecialEnterStatus(true);
    k.setKeyShapeType(1);
    k.setSpecialEnterOffset(14, 55);
    QCOMPARE(k.specialEnterOffset(), QPoint(14, 55));
    // Selecting the cap gives it a fill, so the alpha checks below can tell painted area from the
    // notch.
    k.setSelectedStatus(true, true, 0);
    QImage img(82, 106, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    k.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    // the upper part is filled right across, the lower part only right of the notch
    QVERIFY(img.pixelColor(5, 20).alpha() > 0);
    QVERIFY(img.pixelColor(40, 80).alpha() > 0);
    QCOMPARE(img.pixelColor(4, 90).alpha(), 0);
    // the cap only takes clicks inside the L
    QVERIFY(!k.mask().contains(QPoint(4, 90)));
    QVERIFY(k.mask().contains(QPoint(40, 80)));
}

// A tall 10 by 55 segment: alpha peaks near the colour's 128 in the middle, fades to almost
// nothing at both ends, and is lower a quarter of the way down.
void TestKeyCap::sideLightPaint()
{
    sideLightButtonCustom v;
    v.setButSize(10, 55);
    v.setLightColor(QColor(255, 0, 0, 128));
    QImage img(10, 55, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    v.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    const int mid = img.pixelColor(5, 27).alpha();
    QVERIFY(mid > 100 && mid <= 130); // half-transparent at the middle
    QVERIFY(img.pixelColor(5, 1).alpha() < 10);
    QVERIFY(img.pixelColor(5, 53).alpha() < 10);
    QVERIFY(img.pixelColor(5, 14).alpha() < mid);

    // A wide opaque segment fades along its long side: the centre is almost fully opaque and the
    // end almost clear.
    sideLightButtonCustom h;
    h.setButSize(60, 10);
    h.setLightColor(QColor(0, 0, 255));
    QImage himg(60, 10, QImage::Format_ARGB32);
    himg.fill(Qt::transparent);
    h.render(&himg, QPoint(), QRegion(), QWidget::DrawChildren);
    QVERIFY(himg.pixelColor(30, 5).alpha() > 240);
    QVERIFY(himg.pixelColor(1, 5).alpha() < 20);

    // A square 10 by 10 segment paints nothing at all; every pixel stays at alpha 0.
    sideLightButtonCustom sq;
    sq.setButSize(10, 10);
    sq.setLightColor(QColor(0, 255, 0));
    QImage simg(10, 10, QImage::Format_ARGB32);
    simg.fill(Qt::transparent);
    sq.render(&simg, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            QCOMPARE(simg.pixelColor(x, y).alpha(), 0);
}

// The class sits in this .cpp file, so its moc output is included here, after the test main.
QTEST_MAIN(TestKeyCap)
#include "tst_keycap.moc"
