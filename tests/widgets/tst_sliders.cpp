/*
 * Qt Test cases for two slider widgets. sliderCustomWidget is checked for its geometry, its tick
 * positions, and how a press or a drag snaps the knob and emits sigBackCurrentPositionNum.
 * MySlider is checked to keep its value on groove clicks and wheel turns while still dragging by
 * the handle, and to post one press notice per press to its parent. The helpers in the anonymous
 * namespace build the lighting set-up and send bare mouse moves. SliderPage counts the notices
 * that MySlider posts.
 */
#include <QtTest>

#include <QApplication>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "MySlider.h"
#include "sliderCustomWidget.h"

namespace {
// The lighting page's set-up: 140 x 40, margin 6, five steps.
void setUpLightingSlider(sliderCustomWidget &s)
{
    // Size and margin come before setSteps because only setSteps recomputes the tick positions;
    // customDefaults shows that setMargin alone leaves them empty.
    s.setWidgetSize(140, 40);
    s.setMargin(6);
    s.setSteps(5);
}

// Sends a move with the left button held and no press of its own, so it relies on an earlier
// mousePress; y 20 is the groove line of the 40 px high lighting slider.
void dragTo(QWidget *w, int x)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Counts the press notices a MySlider sends to its parent.
class SliderPage : public QWidget
{
public:
    // Incremented once for each event of MySlider::PressEventType that reaches this page.
    int pressNotices = 0;

protected:
    bool event(QEvent *e) override
    {
        // The custom type is an int constant, so it is cast to QEvent::Type before the comparison.
        if (e->type() == static_cast<QEvent::Type>(MySlider::PressEventType))
            ++pressNotices;
        // Every event, counted or not, still goes on to QWidget::event for normal handling.
        return QWidget::event(e);
    }
};
} // namespace

// Each private slot is one test; a slot ending in _data feeds rows to the slot of the same name
// through QFETCH.
class TstSliders : public QObject
{
    Q_OBJECT

private slots:
    void customDefaults();
    void ticks_data();
    void ticks();
    void stepsZeroIgnored();
    void setCurrentPositionEmitsNothing();
    void pressSnaps_data();
    void pressSnaps();
    void dragEmitsOnEveryMoveNearATick();
    void mySliderGrooveClickKeepsValue();
    void mySliderWheelKeepsValue();
    void mySliderHandleStillDrags();
};

// The defaults trace as follows: grooveEndX is width minus margin (130 - 10 = 120), grooveY is
// half the height (15), knobY is one less than that (14), and knobX starts at the margin.
void TstSliders::customDefaults()
{
    sliderCustomWidget s;
    QCOMPARE(s.size(), QSize(130, 30));
    QCOMPARE(s.minimumSize(), QSize(130, 30));
    QCOMPARE(s.steps(), 5);
    QCOMPARE(s.margin(), 10);
    QCOMPARE(s.knobX(), 10);
    QCOMPARE(s.knobY(), 14);
    QCOMPARE(s.grooveY(), 15);
    QCOMPARE(s.grooveEndX(), 120);
    QVERIFY(s.tickPositions().isEmpty());

    // Resizing moves the groove end to 140 - 10 = 130 and centres the groove at 40 / 2 = 20, with
    // the knob at 19.
    s.setWidgetSize(140, 40);
    QCOMPARE(s.size(), QSize(140, 40));
    QCOMPARE(s.grooveEndX(), 130); // with the old margin 10
    QCOMPARE(s.grooveY(), 20);
    QCOMPARE(s.knobY(), 19);
    s.setMargin(6);
    QVERIFY(s.tickPositions().isEmpty()); // nothing recomputed until setSteps
}

void TstSliders::ticks_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<int>("grooveEnd");

    // Tick i sits at margin + i * ((width - 2 * margin) / steps), using integer division. In the
    // lighting row, (140 - 12) / 5 = 128 / 5 = 25, giving 6, 31 ... 131. Once ticks exist, the
    // groove ends on the last tick (131), not at width minus margin (134).
    QTest::newRow("lighting 5") << QSize(140, 40) << 6 << 5 << QList<int>({6, 31, 56, 81, 106, 131}) << 131;
    // (130 - 20) / 4 = 27, giving five ticks from 10 to 118; there is always one more tick than
    // steps.
    QTest::newRow("uneven 4") << QSize(130, 30) << 10 << 4 << QList<int>({10, 37, 64, 91, 118}) << 118;
    // With one step the spacing is the whole inner width of 80, so only the two ends are ticks.
    QTest::newRow("one step") << QSize(100, 30) << 10 << 1 << QList<int>({10, 90}) << 90;
    QTest::newRow("even 2") << QSize(140, 40) << 10 << 2 << QList<int>({10, 70, 130}) << 130;
}

void TstSliders::ticks()
{
    QFETCH(QSize, size);
    QFETCH(int, margin);
    QFETCH(int, steps);
    QFETCH(QList<int>, ticks);
    QFETCH(int, grooveEnd);

    sliderCustomWidget s;
    s.setWidgetSize(size.width(), size.height());
    s.setMargin(margin);
    s.setSteps(steps);
    QCOMPARE(s.tickPositions(), ticks);
    QCOMPARE(s.grooveEndX(), grooveEnd);
    QCOMPARE(s.steps(), steps);
}

void TstSliders::stepsZeroIgnored()
{
    sliderCustomWidget s;
    setUpLightingSlider(s);
    const QList<int> before = s.tickPositions();
    // A zero step count is refused: the ticks, the step count and the groove end all keep their
    // lighting values.
    s.setSteps(0);
    QCOMPARE(s.tickPositions(), before);
    QCOMPARE(s.steps(), 5);
    QCOMPARE(s.grooveEndX(), 131);
}

void TstSliders::setCurrentPositionEmitsNothing()
{
    sliderCustomWidget s;
    setUpLightingSlider(s);
    QSignalSpy spy(&s, &sliderCustomWidget::sigBackCurrentPositionNum);
    // The knob goes to margin + index * spacing: 6 + 3 * 25 = 81.
    s.setCurrentPosition(3);
    QCOMPARE(s.knobX(), 81);
    s.setCurrentPosition(0);
    QCOMPARE(s.knobX(), 6);
    s.setCurrentPosition(6); // beyond the last tick
    // 6 + 6 * 25 = 156 lies past the groove end of 131, so setCurrentPosition does not clamp its
    // index.
    QCOMPARE(s.knobX(), 156);
    // Placing the knob from code emits nothing; only mouse input does.
    QCOMPARE(spy.count(), 0);
}

void TstSliders::pressSnaps_data()
{
    QTest::addColumn<int>("knobIndex"); // -1: knob placed off the ticks at x 40
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("emitted"); // -1: nothing
    QTest::addColumn<int>("knobAfter");

    // Ticks at 6, 31, 56, 81, 106, 131.
    QTest::newRow("near a tick snaps") << 2 << 60 << 2 << 56;
    // The rows show the rule. Within 4 px of a tick, the knob snaps to that tick. Farther from
    // every tick, it moves by exactly one tick toward the press, however far away the press is.
    QTest::newRow("exactly on the knob's tick") << 2 << 56 << 2 << 56;
    // 70 is 11 px from 81 and 14 px from 56, too far from both, so the knob steps one tick right.
    QTest::newRow("right, far from ticks: one tick") << 2 << 70 << 3 << 81;
    QTest::newRow("far right: still one tick") << 2 << 125 << 3 << 81;
    QTest::newRow("left, far from ticks: one tick") << 2 << 20 << 1 << 31;
    QTest::newRow("left at 45") << 2 << 45 << 1 << 31;
    QTest::newRow("4 px from a tick reaches it") << 0 << 35 << 1 << 31;
    // 36 is 5 px from 31, one pixel past the snap range, so the knob at 81 steps only one tick
    // left to 56.
    QTest::newRow("5 px from a tick does not") << 3 << 36 << 2 << 56;
    QTest::newRow("near the first tick from the far end") << 5 << 2 << 0 << 6;
    // A press at the x of a knob that sits between ticks, 9 px from the nearest tick, neither
    // emits nor moves the knob.
    QTest::newRow("press on an off-tick knob") << -1 << 40 << -1 << 40;
    // 139 is 8 px from the last tick: a one-tick step from 106 lands on 131, not beyond it.
    QTest::newRow("last tick from the far right") << 4 << 139 << 5 << 131;
}

void TstSliders::pressSnaps()
{
    QFETCH(int, knobIndex);
    QFETCH(int, pressX);
    QFETCH(int, emitted);
    QFETCH(int, knobAfter);

    sliderCustomWidget s;
    setUpLightingSlider(s);
    if (knobIndex >= 0) {
        s.setCurrentPosition(knobIndex);
    } else {
        // With margin 20 the spacing becomes (140 - 40) / 5 = 20, and setCurrentPosition computes
        // the knob from the current margin, not from the stored ticks.
        s.setMargin(20); // 20 + 1 * (100 / 5) = 40, between the ticks 31 and 56
        s.setCurrentPosition(1);
        // Restoring margin 6 without setSteps leaves the lighting ticks in place and the knob at
        // 40.
        s.setMargin(6);
        QCOMPARE(s.knobX(), 40);
    }
    QSignalSpy spy(&s, &sliderCustomWidget::sigBackCurrentPositionNum);
    // The press is at y 20, the groove line, so the only thing that changes between rows is x.
    QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, QPoint(pressX, 20));
    if (emitted < 0) {
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), emitted);
    }
    QCOMPARE(s.knobX(), knobAfter);
}

void TstSliders::dragEmitsOnEveryMoveNearATick()
{
    sliderCustomWidget s;
    setUpLightingSlider(s);
    s.setCurrentPosition(0);
    QSignalSpy spy(&s, &sliderCustomWidget::sigBackCurrentPositionNum);
    QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, QPoint(6, 20));
    // Unlike a press, a drag never steps one tick: it emits, even for the same index again, only
    // on moves within 4 px of a tick.
    for (int x : {7, 9, 11, 20, 28, 31, 34, 44, 59})
        dragTo(&s, x);
    QList<int> indexes;
    for (const QList<QVariant> &args : qAsConst(spy))
        indexes << args.at(0).toInt();
    // press 0; 7 and 9 stay on 0; 11 and 20 reach nothing; 28, 31, 34 give 1; 44 nothing; 59 gives 2
    QCOMPARE(indexes, QList<int>({0, 0, 0, 1, 1, 1, 2}));
    QCOMPARE(s.knobX(), 56);
    // 70 is 11 px from 81 and 14 px from 56, so nothing snaps and the knob stays on its last tick.
    dragTo(&s, 70); // far from every tick: the knob stays
    QCOMPARE(s.knobX(), 56);
    QCOMPARE(spy.count(), 7);
}

// The page step of 10 makes a page move visible if one happened. Clicks near both ends of the
// groove must leave 50 in place while each press still posts exactly one notice.
void TstSliders::mySliderGrooveClickKeepsValue()
{
    SliderPage page;
    page.resize(300, 60);
    auto *slider = new MySlider(&page);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setPageStep(10);
    slider->setValue(50);
    slider->setGeometry(10, 10, 200, 24);
    page.show();
    // The page is shown and exposed before clicking, so the slider has its real on-screen
    // geometry.
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(195, 12));
    QCOMPARE(slider->value(), 50);
    QCOMPARE(page.pressNotices, 1);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(4, 12));
    QCOMPARE(slider->value(), 50);
    QCOMPARE(page.pressNotices, 2);
}

void TstSliders::mySliderWheelKeepsValue()
{
    SliderPage page;
    auto *slider = new MySlider(&page);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(30);
    slider->resize(200, 24);
    // The angle delta of (0, 120) is one standard wheel notch upward.
    QWheelEvent wheel(QPointF(100, 12), QPointF(100, 12), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event is accepted before sending, so the !isAccepted check below proves that MySlider
    // ignored it and left it for the parent.
    wheel.accept();
    QApplication::sendEvent(slider, &wheel);
    QCOMPARE(slider->value(), 30);
    QVERIFY(!wheel.isAccepted());
    // A wheel turn is not a press, so it posts no notice.
    QCOMPARE(page.pressNotices, 0);
}

void TstSliders::mySliderHandleStillDrags()
{
    SliderPage page;
    page.resize(300, 60);
    auto *slider = new MySlider(&page);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(0);
    slider->setGeometry(10, 10, 200, 24);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy pressed(slider, &QSlider::sliderPressed);

    // The option mirrors the slider's range and its value of 0, so the style returns the handle's
    // rectangle at the left end.
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.orientation = Qt::Horizontal;
    opt.minimum = 0;
    opt.maximum = 100;
    opt.sliderPosition = 0;
    opt.sliderValue = 0;
    opt.subControls = QStyle::SC_All;
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider);
    QVERIFY(handle.isValid());

    // A press on the handle centre still starts a normal QSlider drag (sliderPressed) and also
    // posts the notice.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle.center());
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(page.pressNotices, 1);
    // The move carries the left button in its buttons and gives both a local and a global position
    // at x 150.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, handle.center().y()), slider->mapToGlobal(QPoint(150, 12)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(150, handle.center().y()));
    // The bound is loose because the exact value depends on the style's handle width.
    QVERIFY(slider->value() > 40);
}

// QTEST_MAIN builds the QApplication the widgets need; the .moc include is required because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstSliders)
#include "tst_sliders.moc"
