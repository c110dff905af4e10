/*
 * Checks FlowLayout's placement and measuring using fixed-size spacer items, or real widgets, with
 * the geometry set directly. The constructor's numbers are the margin, the horizontal spacing and
 * the vertical spacing: with (0, 6, 6), 50 by 20 items step 56 across and 26 down. The slots cover
 * wrapping at the right edge, heightForWidth without placing anything, items wider than the
 * layout, empty layouts, takeAt and itemAt out of range, margins, and spacing taken from the
 * style.
 */
#include <QtTest>

#include <QSpacerItem>
#include <QWidget>

#include "FlowLayout.h"

namespace {
QSpacerItem *box(int w, int h)
{
    // Fixed policies keep each item at exactly its hint, so every placed geometry is 50 by 20 or
    // whatever size was asked for.
    return new QSpacerItem(w, h, QSizePolicy::Fixed, QSizePolicy::Fixed);
}
} // namespace

class TstFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void placesAndWraps_data();
    void placesAndWraps();
    void heightForWidth_data();
    void heightForWidth();
    void wideItemSitsAlone();
    void emptyLayout();
    void takeAtOutOfRange();
    void marginsOffsetItems();
    void placesRealWidgets();
    void spacingFromStyle();
};

void TstFlowLayout::placesAndWraps_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QPoint>>("positions");
    QTest::newRow("170: three on the first line")
        << 170 << QList<QPoint>({QPoint(0, 0), QPoint(56, 0), QPoint(112, 0), QPoint(0, 26)});
    // The third item's end, x + width = 162, is compared with the right edge (width - 1).
    QTest::newRow("163: third still fits")
        << 163 << QList<QPoint>({QPoint(0, 0), QPoint(56, 0), QPoint(112, 0), QPoint(0, 26)});
    // At width 162 the right edge is 161, so the third item, which would end at 162, moves to the
    // next line.
    QTest::newRow("162: third wraps")
        << 162 << QList<QPoint>({QPoint(0, 0), QPoint(56, 0), QPoint(0, 26), QPoint(56, 26)});
    QTest::newRow("160: two on the first line")
        << 160 << QList<QPoint>({QPoint(0, 0), QPoint(56, 0), QPoint(0, 26), QPoint(56, 26)});
    // At width 50 each item starts a new line, yet the first still sits at 0,0 although it reaches
    // past the right edge of 49: the first item on a line is always placed.
    QTest::newRow("50: one per line")
        << 50 << QList<QPoint>({QPoint(0, 0), QPoint(0, 26), QPoint(0, 52), QPoint(0, 78)});
}

void TstFlowLayout::placesAndWraps()
{
    QFETCH(int, width);
    QFETCH(QList<QPoint>, positions);
    FlowLayout flow(0, 6, 6);
    for (int i = 0; i < positions.size(); ++i)
        flow.addItem(box(50, 20));
    flow.setGeometry(QRect(0, 0, width, 200));
    for (int i = 0; i < positions.size(); ++i) {
        QCOMPARE(flow.itemAt(i)->geometry().topLeft(), positions.at(i));
        QCOMPARE(flow.itemAt(i)->geometry().size(), QSize(50, 20));
    }
}

void TstFlowLayout::heightForWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("170") << 170 << 46;
    QTest::newRow("160") << 160 << 46;
    // At width 100 the right edge is 99 and a second item would end at 106, so all four go on
    // separate lines: 4 times 20 plus 3 times 6 is 98.
    QTest::newRow("100") << 100 << 98;
    QTest::newRow("1000") << 1000 << 20;
}

void TstFlowLayout::heightForWidth()
{
    QFETCH(int, width);
    QFETCH(int, height);
    FlowLayout flow(0, 6, 6);
    for (int i = 0; i < 4; ++i)
        flow.addItem(box(50, 20));
    QVERIFY(flow.hasHeightForWidth());
    QCOMPARE(flow.heightForWidth(width), height);
    // Measuring places nothing.
    QCOMPARE(flow.itemAt(3)->geometry(), QRect(0, 0, 0, 0));
}

void TstFlowLayout::wideItemSitsAlone()
{
    FlowLayout flow(0, 6, 6);
    flow.addItem(box(50, 20));
    flow.addItem(box(300, 30));
    flow.addItem(box(50, 20));
    flow.setGeometry(QRect(0, 0, 170, 200));
    QCOMPARE(flow.itemAt(0)->geometry().topLeft(), QPoint(0, 0));
    // The 300 px item keeps its full width on a line of its own. That line is 30 tall, so the next
    // line starts at 26 + 30 + 6 = 62, and the height becomes 62 + 20 = 82.
    QCOMPARE(flow.itemAt(1)->geometry(), QRect(0, 26, 300, 30));
    QCOMPARE(flow.itemAt(2)->geometry().topLeft(), QPoint(0, 62));
    QCOMPARE(flow.heightForWidth(170), 82);

    FlowLayout alone(0, 6, 6);
    alone.addItem(box(300, 30));
    alone.setGeometry(QRect(0, 0, 170, 200));
    QCOMPARE(alone.itemAt(0)->geometry().topLeft(), QPoint(0, 0));
}

void TstFlowLayout::emptyLayout()
{
    FlowLayout flow(4, 6, 6);
    QCOMPARE(flow.count(), 0);
    // With no items the height is just the top and bottom margins, 4 + 4, and with the margins
    // below it is 5 + 11.
    QCOMPARE(flow.heightForWidth(300), 8);
    QCOMPARE(flow.minimumSize(), QSize(8, 8));
    QCOMPARE(flow.sizeHint(), flow.minimumSize());
    flow.setContentsMargins(3, 5, 7, 11);
    QCOMPARE(flow.heightForWidth(300), 16);
    QCOMPARE(flow.expandingDirections(), Qt::Orientations());
}

void TstFlowLayout::takeAtOutOfRange()
{
    FlowLayout flow(0, 6, 6);
    flow.addItem(box(10, 10));
    flow.addItem(box(20, 10));
    QVERIFY(!flow.takeAt(-1));
    // An out-of-range index returns null and leaves the count at 2.
    QVERIFY(!flow.takeAt(2));
    QVERIFY(!flow.itemAt(2));
    QVERIFY(!flow.itemAt(-1));
    QCOMPARE(flow.count(), 2);
    QLayoutItem *taken = flow.takeAt(0);
    QVERIFY(taken);
    QCOMPARE(taken->sizeHint(), QSize(10, 10));
    // takeAt hands the item to the caller, who deletes it, and the remaining item moves down to
    // index 0.
    delete taken;
    QCOMPARE(flow.count(), 1);
    QCOMPARE(flow.itemAt(0)->sizeHint(), QSize(20, 10));
}

void TstFlowLayout::marginsOffsetItems()
{
    FlowLayout flow(10, 6, 4);
    for (int i = 0; i < 3; ++i)
        flow.addItem(box(50, 20));
    // Inner area x 15 to 144: two items per line.
    flow.setGeometry(QRect(5, 5, 150, 200));
    QCOMPARE(flow.itemAt(0)->geometry().topLeft(), QPoint(15, 15));
    QCOMPARE(flow.itemAt(1)->geometry().topLeft(), QPoint(71, 15));
    // The third item would end at 71 + 56 + 50 = 177, past 144, so it wraps to y 15 + 20 + 4 = 39.
    QCOMPARE(flow.itemAt(2)->geometry().topLeft(), QPoint(15, 39));
    QCOMPARE(flow.heightForWidth(150), 10 + 20 + 4 + 20 + 10);
    // The minimum size is the largest item, 50 by 20, plus the 10 px margin on each side.
    QCOMPARE(flow.minimumSize(), QSize(50 + 20, 20 + 20));
}

void TstFlowLayout::placesRealWidgets()
{
    QWidget host;
    auto *flow = new FlowLayout(&host, 0, 6, 6);
    QList<QWidget *> keys;
    for (int i = 0; i < 4; ++i) {
        auto *key = new QWidget;
        key->setFixedSize(50, 20);
        flow->addWidget(key);
        keys << key;
    }
    host.resize(170, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The layout is applied through the event loop after show(), so the position is polled until
    // it settles.
    QTRY_COMPARE(keys.at(3)->pos(), QPoint(0, 26));
    QCOMPARE(keys.at(2)->pos(), QPoint(112, 0));
    QCOMPARE(flow->heightForWidth(170), 46);
}

void TstFlowLayout::spacingFromStyle()
{
    QWidget host;
    auto *flow = new FlowLayout(&host);
    QCOMPARE(flow->resolvedHorizontalSpacing(),
             host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host));
    QCOMPARE(flow->resolvedVerticalSpacing(),
             host.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &host));
    FlowLayout orphan;
    // With no spacing given and no parent widget to ask the style, the resolved spacing is -1.
    // Explicit values are returned as they were given.
    QCOMPARE(orphan.resolvedHorizontalSpacing(), -1);
    FlowLayout fixed(0, 3, 9);
    QCOMPARE(fixed.resolvedHorizontalSpacing(), 3);
    QCOMPARE(fixed.resolvedVerticalSpacing(), 9);
}

QTEST_MAIN(TstFlowLayout)
#include "tst_flowlayout.moc"
