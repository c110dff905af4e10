// The rubber-band overlay: what it reports for presses, drags and releases,
// the clamping and the painted band.
#include "dragShowArea.h"

#include <QSignalSpy>
#include <QtTest>

// Each test gets a fresh 400 x 300 area with dragging enabled, which init() creates and cleanup()
// deletes.
class TestDragShowArea : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dragReportsBand_data();
    void dragReportsBand();
    void rightClickClears();
    void clickOverKey();
    void disabledDoesNothing();
    void moveWithoutDrag();

private:
    dragShowArea *m_area = nullptr;
};

void TestDragShowArea::init()
{
    m_area = new dragShowArea;
    // The clamping rows rely on this size: x is held within 0 to 400 and y at no less than 0.
    m_area->resize(400, 300);
    m_area->setDragEnabled(true);
    m_area->show();
}

void TestDragShowArea::cleanup()
{
    delete m_area;
    m_area = nullptr;
}

void TestDragShowArea::dragReportsBand_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // Anchored at the press point, with each side two pixels short of the pointer's offset. For
    // example, a press at 300,100 and a move to 520,120 clamp to 400,120, giving an offset of 100
    // x 20 and a band of 98 x 18. A one-pixel offset stays at -1.
    QTest::addColumn<QRect>("band");   // as painted while dragging
    // Expected signal arguments: the press point followed by the release point, clamped.
    QTest::addColumn<QList<int>>("emitted");
    QTest::newRow("up-left") << QPoint(100, 50) << QPoint(40, 20) << QRect(100, 50, -58, -28)
                             << QList<int>{100, 50, 40, 20};
    QTest::newRow("down-right") << QPoint(40, 20) << QPoint(100, 50) << QRect(40, 20, 58, 28)
                                << QList<int>{40, 20, 100, 50};
    QTest::newRow("past the right edge") << QPoint(300, 100) << QPoint(520, 120) << QRect(300, 100, 98, 18)
                                         << QList<int>{300, 100, 400, 120};
    QTest::newRow("past the top") << QPoint(50, 50) << QPoint(60, -40) << QRect(50, 50, 8, -48)
                                  << QList<int>{50, 50, 60, 0};
    QTest::newRow("one pixel left") << QPoint(50, 50) << QPoint(49, 51) << QRect(50, 50, -1, -1)
                                    << QList<int>{50, 50, 49, 51};
}

void TestDragShowArea::dragReportsBand()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, band);
    QFETCH(QList<int>, emitted);
    QSignalSpy dragged(m_area, &dragShowArea::sigDragArea);
    QSignalSpy moved(m_area, &dragShowArea::sigDragShowAreaMouseMovePoint);
    QTest::mousePress(m_area, Qt::LeftButton, {}, from);
    QVERIFY(m_area->isDragging());
    // The event is built by hand so that the move carries the held left button.
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_area, &move);
    QCOMPARE(m_area->bandRect(), band);
    QCOMPARE(moved.count(), 0); // dragging reports no motion
    // Forces a paint while the band is still set, so the band drawing code runs.
    m_area->repaint();
    QTest::mouseRelease(m_area, Qt::LeftButton, {}, to);
    QVERIFY(!m_area->isDragging());
    QCOMPARE(dragged.count(), 1);
    QList<int> got;
    // The spied arguments are turned into ints so they can be compared with the row's list.
    for (const QVariant &v : dragged.at(0))
        got << v.toInt();
    QCOMPARE(got, emitted);
}

void TestDragShowArea::rightClickClears()
{
    QSignalSpy dragged(m_area, &dragShowArea::sigDragArea);
    // A right press clears the selection with an all-zero rectangle, even when no drag came before
    // it.
    QTest::mousePress(m_area, Qt::RightButton, {}, QPoint(30, 30));
    QCOMPARE(dragged.count(), 1);
    QCOMPARE(dragged.at(0), (QList<QVariant>{0, 0, 0, 0}));
}

void TestDragShowArea::clickOverKey()
{
    QSignalSpy dragged(m_area, &dragShowArea::sigDragArea);
    QSignalSpy pressed(m_area, &dragShowArea::sigDragAreaMousePressOrRelease);
    QSignalSpy moved(m_area, &dragShowArea::sigDragShowAreaMouseMovePoint);
    // In one-key mode a left press starts no drag; instead the press and release are reported as
    // true and then false, and the point is reported once.
    m_area->setSelectedOneKeyStatus(true);
    QTest::mousePress(m_area, Qt::LeftButton, {}, QPoint(70, 80));
    QVERIFY(!m_area->isDragging());
    QTest::mouseRelease(m_area, Qt::LeftButton, {}, QPoint(70, 80));
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed.at(0).at(0).toBool(), true);
    QCOMPARE(pressed.at(1).at(0).toBool(), false);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0), (QList<QVariant>{70, 80}));
    QCOMPARE(dragged.count(), 0);
}

void TestDragShowArea::disabledDoesNothing()
{
    // Turned off after init() enabled it; both buttons and a move must then stay silent.
    m_area->setDragEnabled(false);
    QSignalSpy dragged(m_area, &dragShowArea::sigDragArea);
    QSignalSpy moved(m_area, &dragShowArea::sigDragShowAreaMouseMovePoint);
    QTest::mousePress(m_area, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(m_area, QPoint(50, 50));
    QTest::mouseRelease(m_area, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mousePress(m_area, Qt::RightButton, {}, QPoint(10, 10));
    QVERIFY(!m_area->isDragging());
    QCOMPARE(dragged.count(), 0);
    QCOMPARE(moved.count(), 0);
}

void TestDragShowArea::moveWithoutDrag()
{
    QSignalSpy moved(m_area, &dragShowArea::sigDragShowAreaMouseMovePoint);
    // No button is held: a plain move still reports its point, and the area must have mouse
    // tracking on for such moves to reach it.
    QMouseEvent move(QEvent::MouseMove, QPoint(12, 34), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_area, &move);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0), (QList<QVariant>{12, 34}));
    QVERIFY(m_area->hasMouseTracking());
}

QTEST_MAIN(TestDragShowArea)
#include "tst_dragshowarea.moc"
