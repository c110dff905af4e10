// The colour wheel on the offscreen platform with a fake pixel reader: what
// a press on the disk, the ring or a corner emits, drags, and the ring value
// that every repaint reports.
#include "lights/SVColorArea.h"
#include "screen/ScreenPixelReader.h"

#include <QtTest>

namespace {
// QTest's mouse helpers take a null point for the widget's centre; (0, 0) is
// a case of its own here, so events are sent directly.
void pressAt(QWidget *w, Qt::MouseButton b, QPoint at)
{
    QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), b, b, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void releaseAt(QWidget *w, Qt::MouseButton b, QPoint at)
{
    // On release no buttons remain held.
    QMouseEvent e(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), b, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

class TstColorWheel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void press_data();
    void press();
    void drags();
    void everyPaintReportsTheRing();
    void hueSlotAndHexText();

private:
    // Non-owning pointer: the fake belongs to ScreenPixelReader after setInstance and lives until
    // cleanup replaces it.
    FakeScreenPixelReader *m_reader = nullptr;
};

void TstColorWheel::init()
{
    auto reader = std::make_unique<FakeScreenPixelReader>();
    // The raw pointer is taken before ownership moves away.
    m_reader = reader.get();
    // A disk press reads the pixel at this cursor position, not at the press point, as press()
    // checks.
    m_reader->setCursorPos(QPoint(321, 123));
    ScreenPixelReader::setInstance(std::move(reader));
}

void TstColorWheel::cleanup()
{
    // A null instance restores the real screen grab, which also destroys the fake.
    ScreenPixelReader::setInstance(nullptr);
    m_reader = nullptr;
}

void TstColorWheel::press_data()
{
    // The widget is 120×120 with its centre near (60, 60). From the values used, the ring reads 25
    // to the left, 50 below and 75 to the right of the centre, with the top-left corner at 12.5.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("disk");
    QTest::addColumn<double>("ring");    // ring value after the press
    QTest::addColumn<QColor>("picked");  // emitted colour on the disk

    QTest::newRow("centre") << QPoint(60, 60) << int(Qt::LeftButton) << true << true << 0.0 << QColor(12, 200, 34);
    // At 40 pixels from the centre the press already counts as the ring.
    QTest::newRow("distance 40 is ring") << QPoint(100, 60) << int(Qt::LeftButton) << true << false << 74.6 << QColor();
    QTest::newRow("corner") << QPoint(0, 0) << int(Qt::LeftButton) << true << false << 12.5 << QColor();
    QTest::newRow("below centre") << QPoint(59, 110) << int(Qt::LeftButton) << true << false << 50.0 << QColor();
    // With no answer set, the disk press emits white.
    QTest::newRow("invalid pixel") << QPoint(70, 55) << int(Qt::LeftButton) << false << true << 0.0
                                   << QColor(255, 255, 255);
    // The right button behaves like the left.
    QTest::newRow("right button") << QPoint(60, 60) << int(Qt::RightButton) << true << true << 0.0
                                  << QColor(12, 200, 34);
}

void TstColorWheel::press()
{
    QFETCH(QPoint, at);
    QFETCH(int, button);
    QFETCH(bool, readable);
    QFETCH(bool, disk);
    QFETCH(double, ring);
    QFETCH(QColor, picked);
    if (readable)
        m_reader->setAnswer([](const QPoint &, QColor *out) {
            *out = QColor(12, 200, 34);
            return true;
        });
    SVColorArea wheel;
    QCOMPARE(wheel.size(), QSize(120, 120));
    wheel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wheel));
    // Start with the knob elsewhere, so a disk press visibly resets it.
    QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(20, 60));
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(20, 60));
    QVERIFY(wheel.ringValue() > 20);

    QSignalSpy pressed(&wheel, &SVColorArea::sigMouseIsPress);
    QSignalSpy rgb(&wheel, &SVColorArea::sigGetRGB);
    QSignalSpy hex(&wheel, &SVColorArea::sigGetHexRGB);
    QSignalSpy sv(&wheel, &SVColorArea::svChangedSignal);
    pressAt(&wheel, Qt::MouseButton(button), at);
    QCOMPARE(pressed.count(), 1);
    // sigMouseIsPress carries true on press and false on release.
    QCOMPARE(pressed.at(0).at(0).toBool(), true);
    QCOMPARE(wheel.isPressInside(), disk);
    QVERIFY2(qAbs(wheel.ringValue() - ring) < 0.1, qPrintable(QString::number(wheel.ringValue())));
    // A disk press makes exactly one read at the cursor position, emits the colour and its
    // uppercase hex name, and emits svChangedSignal with x and 255 - y.
    if (disk) {
        QCOMPARE(m_reader->reads(), 1);
        QCOMPARE(m_reader->lastRead(), QPoint(321, 123));
        QCOMPARE(rgb.count(), 1);
        QCOMPARE(QColor(rgb.at(0).at(0).toInt(), rgb.at(0).at(1).toInt(), rgb.at(0).at(2).toInt()), picked);
        QCOMPARE(hex.at(0).at(0).toString(), picked.name().toUpper());
        QCOMPARE(sv.count(), 1);
        QCOMPARE(sv.at(0).at(1).toInt(), at.x());
        QCOMPARE(sv.at(0).at(2).toInt(), 255 - at.y());
    } else {
        QCOMPARE(m_reader->reads(), 0);
        QCOMPARE(rgb.count(), 0);
        QCOMPARE(sv.count(), 0);
    }
    releaseAt(&wheel, Qt::MouseButton(button), at);
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed.at(1).at(0).toBool(), false);
}

void TstColorWheel::drags()
{
    m_reader->setAnswer([](const QPoint &, QColor *out) {
        *out = Qt::red;
        return true;
    });
    SVColorArea wheel;
    wheel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wheel));

    // From the disk: the knob stays at the top, wherever the drag goes.
    QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(60, 60));
    // A drag that starts on the disk never moves the knob from 0, even far outside the widget.
    for (const QPoint p : {QPoint(100, 60), QPoint(59, 112), QPoint(5, 5), QPoint(300, 300)}) {
        QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&wheel, &move);
        QCOMPARE(wheel.ringValue(), 0.0);
    }
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(300, 300));

    // From the ring: the knob follows, across the disk and outside the widget too.
    QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(59, 112));
    QVERIFY(qAbs(wheel.ringValue() - 50.0) < 0.1);
    struct Step { QPoint at; double value; };
    for (const Step &s : {Step{QPoint(70, 59), 75.0}, Step{QPoint(50, 59), 25.0}, Step{QPoint(-40, 59), 25.0},
                          Step{QPoint(59, 200), 50.0}}) {
        QMouseEvent move(QEvent::MouseMove, s.at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&wheel, &move);
        QVERIFY2(qAbs(wheel.ringValue() - s.value) < 0.1, qPrintable(QString::number(wheel.ringValue())));
    }
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(59, 200));
    // Only the first disk press read a pixel; ring presses and drags read none.
    QCOMPARE(m_reader->reads(), 1);
}

void TstColorWheel::everyPaintReportsTheRing()
{
    SVColorArea wheel;
    wheel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wheel));
    QSignalSpy moving(&wheel, &SVColorArea::sigMoveingStatus);
    QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(110, 59));  // right: 75
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(110, 59));
    QTRY_VERIFY(moving.count() >= 1);
    // A press right of the centre gives the status values 75 and -270.
    QCOMPARE(moving.last().at(0).toInt(), 75);
    QCOMPARE(moving.last().at(1).toInt(), -270);
    // Each repaint emits the status once, with the ring value unchanged.
    for (int i = 0; i < 3; ++i) {
        const int before = moving.count();
        wheel.repaint();
        QCOMPARE(moving.count(), before + 1);
        QCOMPARE(moving.last().at(0).toInt(), 75);
    }
    // After resetSelector, a repaint reports 0 and 0.
    wheel.resetSelector();
    wheel.repaint();
    QCOMPARE(moving.last().at(0).toInt(), 0);
    QCOMPARE(moving.last().at(1).toInt(), 0);
}

void TstColorWheel::hueSlotAndHexText()
{
    m_reader->setAnswer([](const QPoint &, QColor *out) {
        *out = QColor(0x0A, 0xB0, 0x05);
        return true;
    });
    SVColorArea wheel;
    QSignalSpy sv(&wheel, &SVColorArea::svChangedSignal);
    // The hue slot emits svChangedSignal with the hue as its first argument, even while the widget
    // is hidden.
    wheel.hueChangedSlot(42);
    QCOMPARE(sv.count(), 1);
    QCOMPARE(sv.at(0).at(0).toInt(), 42);
    QSignalSpy hex(&wheel, &SVColorArea::sigGetHexRGB);
    // print2 emits the reader's colour as an uppercase hex name: 0x0A, 0xB0, 0x05 gives #0AB005.
    wheel.print2();
    QCOMPARE(hex.at(0).at(0).toString(), QStringLiteral("#0AB005"));
}

QTEST_MAIN(TstColorWheel)
#include "tst_colorwheel.moc"
