/*
 * Tests the battery gauge: its starting state, the colour band and bar length for each level, the
 * pixels it paints, when the percentage text is drawn, and that an unchanged report does not
 * repaint. The fill colour is picked inside setBatteryLevel from the level and the percent-text
 * flag. Several cases therefore set the flag first, and some rely on the colour lagging behind a
 * flag change until the next level arrives.
 */
#include <QtTest>

#include "BatteryItem.h"

namespace {
const QColor kRed(255, 60, 0);
const QColor kAmber(200, 140, 0);
const QColor kGreen(100, 150, 100);
const QColor kGrey(100, 100, 100);

// Renders the gauge at 40 x 20 into a transparent image, so any pixel it leaves unpainted has
// alpha 0.
QImage paint(BatteryItem &b)
{
    b.resize(40, 20);
    QImage img(b.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    b.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}
} // namespace

class TstBatteryItem : public QObject
{
    Q_OBJECT

private slots:
    void startsEmptyAndGrey();
    void bands_data();
    void bands();
    void barPixels_data();
    void barPixels();
    void percentTextIsDrawnOnlyWhenOn();
    void flagChangeWaitsForNextLevel();
    void sameReportDoesNotRepaint();
};

void TstBatteryItem::startsEmptyAndGrey()
{
    BatteryItem b;
    QCOMPARE(b.batteryLevel(), 0);
    QCOMPARE(b.fillWidth(), 0);
    QCOMPARE(b.fillColor(), kGrey);
    QCOMPARE(b.secondColor(), QColor(150, 80, 30));
    QVERIFY(b.showPercentText());
    b.setSecondColor(QColor(255, 128, 0));
    QCOMPARE(b.secondColor(), QColor(255, 128, 0));
    QCOMPARE(b.fillColor(), kGrey); // the second colour paints nothing
}

void TstBatteryItem::bands_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("percentText");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("width");

    // The rows encode the rule: up to 25 is red, 26 to 50 amber, above 50 green, and always green
    // with the text off. The bar is level / 4 px using integer division, so 3 gives 0, 99 gives
    // 24, and 120 gives 30, past the 25 px of a full charge.
    QTest::newRow("0") << 0 << true << kRed << 0;
    QTest::newRow("3") << 3 << true << kRed << 0;
    QTest::newRow("25") << 25 << true << kRed << 6;
    QTest::newRow("26") << 26 << true << kAmber << 6;
    QTest::newRow("50") << 50 << true << kAmber << 12;
    QTest::newRow("51") << 51 << true << kGreen << 12;
    QTest::newRow("99") << 99 << true << kGreen << 24;
    QTest::newRow("100") << 100 << true << kGreen << 25;
    QTest::newRow("120 overflows") << 120 << true << kGreen << 30;
    QTest::newRow("charging 10") << 10 << false << kGreen << 2;
    QTest::newRow("charging 40") << 40 << false << kGreen << 10;
}

void TstBatteryItem::bands()
{
    QFETCH(int, level);
    QFETCH(bool, percentText);
    QFETCH(QColor, colour);
    QFETCH(int, width);

    BatteryItem b;
    b.setShowPercentText(percentText);
    b.setBatteryLevel(level);
    QCOMPARE(b.fillColor(), colour);
    QCOMPARE(b.fillWidth(), width);
    QCOMPARE(b.batteryLevel(), level);
}

void TstBatteryItem::barPixels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("20") << 20 << kRed;
    QTest::newRow("40") << 40 << kAmber;
    QTest::newRow("80") << 80 << kGreen;
}

// The bar is drawn where and as long as the level says (text off, nothing on top).
void TstBatteryItem::barPixels()
{
    QFETCH(int, level);
    QFETCH(QColor, colour);
    BatteryItem b;
    b.setBatteryLevel(level); // colour chosen with the text on
    b.setShowPercentText(false);
    const QImage img = paint(b);
    const int end = 2 + level / 4; // pen included: x 2 .. 2 + width
    // x 3 lies just inside the start of the bar.
    QCOMPARE(QColor(img.pixel(3, 7)), colour);
    QCOMPARE(QColor(img.pixel(end, 7)), colour);
    // Two pixels past the end, nothing is painted.
    QCOMPARE(qAlpha(img.pixel(end + 2, 7)), 0);
    QCOMPARE(QColor(img.pixel(0, 7)), QColor(136, 205, 12)); // outline
}

void TstBatteryItem::percentTextIsDrawnOnlyWhenOn()
{
    BatteryItem on;
    on.setBatteryLevel(100);
    BatteryItem off;
    off.setShowPercentText(false);
    off.setBatteryLevel(100);
    QCOMPARE(on.fillColor(), off.fillColor());
    const QImage withText = paint(on);
    const QImage without = paint(off);
    QVERIFY(withText != without);
    // The text colour appears only where the text is.
    bool sawTextPixel = false;
    // Looks in the bar area for a pixel that is bar-coloured without the text and a different
    // colour with it.
    for (int y = 2; y < 14 && !sawTextPixel; ++y)
        for (int x = 2; x < 28 && !sawTextPixel; ++x)
            sawTextPixel = QColor(withText.pixel(x, y)) != kGreen && QColor(without.pixel(x, y)) == kGreen;
    QVERIFY(sawTextPixel);
}

void TstBatteryItem::flagChangeWaitsForNextLevel()
{
    BatteryItem b;
    b.setBatteryLevel(10);
    QCOMPARE(b.fillColor(), kRed);
    b.setShowPercentText(false);
    QCOMPARE(b.fillColor(), kRed); // no recolour until the next level
    b.setBatteryLevel(10);
    // The same level again, now with the text off, applies the flag and gives green.
    QCOMPARE(b.fillColor(), kGreen);
    b.setShowPercentText(true);
    b.setBatteryLevel(10);
    QCOMPARE(b.fillColor(), kRed);
}

namespace {
// Counts the paint events reaching the widget it is installed on and lets every event through.
struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

// The keyboard reports its battery every second; an unchanged report must not
// wake the window for a repaint.
void TstBatteryItem::sameReportDoesNotRepaint()
{
    QWidget window;
    auto *b = new BatteryItem(&window);
    b->setGeometry(10, 10, 30, 16);
    window.resize(60, 40);
    window.show();
    // The window must be exposed before paint events are delivered.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PaintCounter counter;
    b->installEventFilter(&counter);

    b->setBatteryLevel(88);
    // QTRY_VERIFY spins the event loop until the update has arrived.
    QTRY_VERIFY(counter.paints > 0);
    const int afterFirst = counter.paints;

    // Same level, same mode: nothing to draw. A repaint of a sibling flushes
    // any pending update of the window, which would reach the gauge too.
    b->setBatteryLevel(88);
    auto *sibling = new QWidget(&window);
    sibling->setGeometry(45, 10, 10, 10);
    sibling->show();
    PaintCounter siblingCounter;
    sibling->installEventFilter(&siblingCounter);
    sibling->update();
    QTRY_VERIFY(siblingCounter.paints > 0);
    // Once the sibling has painted, any pending update has been flushed, so an unchanged count
    // means the gauge never asked to repaint.
    QCOMPARE(counter.paints, afterFirst);

    // A new level, or the charging mode, repaints.
    b->setBatteryLevel(87);
    QTRY_VERIFY(counter.paints > afterFirst);
    const int afterLevel = counter.paints;
    // The flag change takes effect with the next report, which repaints even though the level is
    // unchanged.
    b->setShowPercentText(false);
    b->setBatteryLevel(87);
    QTRY_VERIFY(counter.paints > afterLevel);
}

QTEST_MAIN(TstBatteryItem)
#include "tst_batteryitem.moc"
