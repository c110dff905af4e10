/*
 * Qt Test cases for TextMoveWidget, which slides a label's text across the widget in one of three
 * styles. Bounce swings the text between the edges; LeftToRight and RightToLeft wrap it around.
 * Any other style value stands still. Tests call the updatePos slot by hand through tick() after
 * freeze() has stretched the timer interval, so the positions step 2 px per call with no timing
 * involved. The last tests check that the widget's own QTimer runs only while the widget is shown,
 * moving and not held by the mouse.
 */
#include <QtTest>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

#include "TextMoveWidget.h"

namespace {
// In the default font this text is wider than 150 px, which the wide-text tests check before they
// rely on it.
const QString kWide = QStringLiteral("All keys calibration in progress (press every key down to the bottom)");

int textWidthIn(const TextMoveWidget &w, const QString &text)
{
    // Measured with the widget's font, the one the tests expect the label to render with.
    return QFontMetrics(w.font()).horizontalAdvance(text);
}

// One timer tick, run by hand so that no test depends on timing.
int tick(TextMoveWidget &w)
{
    // Runs the updatePos slot synchronously by name, so it must stay invokable under that name.
    // The x read afterwards is the result of exactly one step.
    QMetaObject::invokeMethod(&w, "updatePos", Qt::DirectConnection);
    return w.textX();
}

// The timer must not move the text between the ticks a test runs.
void freeze(TextMoveWidget &w)
{
    // 24 h is 86,400,000 ms, which still fits an int. The timer may keep running, but it never
    // fires within a test.
    w.setInterval(24 * 3600 * 1000);
}
} // namespace

class TstTextMoveWidget : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void wideTextTurnsAtTenAndPastTheRightEdge();
    void narrowTextDriftsBetweenEdges();
    void exactFitAlternates();
    void becomesWiderWhileRightOfTenMovesLeft();
    void hoverStopHoldsAndUnderlines();
    void leftToRightWrapsAround();
    void rightToLeftWrapsAround();
    void setTextRestartsPerStyle_data();
    void setTextRestartsPerStyle();
    void labelFollowsAndTimerDrives();
    void fontAndColours();
    void timerRunsOnlyWhileShown();
    void timerStopsWhileHeldOrStandingStill();
};

// The widget's own text has a default while the label stays empty, and the background alpha of 0
// makes the filled window colour invisible.
void TstTextMoveWidget::defaults()
{
    TextMoveWidget w;
    QCOMPARE(w.text(), QStringLiteral("0123456789"));
    QVERIFY(w.label()->text().isEmpty());
    QCOMPARE(w.interval(), 20);
    QVERIFY(w.autoFillBackground());
    QCOMPARE(w.label()->palette().color(QPalette::WindowText), QColor(200, 80, 0, 255));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(30, 30, 30, 0));
    auto *timer = w.findChild<QTimer *>();
    QVERIFY(timer);
    // Not shown yet: nothing to move, so no wake-ups.
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 20);
}

void TstTextMoveWidget::wideTextTurnsAtTenAndPastTheRightEdge()
{
    TextMoveWidget w;
    freeze(w);
    w.setText(kWide);
    const int t = textWidthIn(w, kWide);
    QVERIFY(t > 150);
    // Bouncing text that is wider than the widget uses its own limits: it reaches 10 on the left
    // side, then goes left until its right end is 10 px past the widget's right edge (-100 - 10 =
    // -110).
    w.resize(t - 100, 30); // text 100 px wider than the widget
    QCOMPARE(w.textX(), 0);

    QList<int> turns;
    int prev = w.textX();
    bool forward = true;
    // 250 steps of 2 px cover 0 to 10 (5 steps), 10 to -110 (60 steps) and back again, enough for
    // three turns.
    for (int i = 0; i < 250; ++i) {
        const int x = tick(w);
        const bool nowForward = x > prev;
        // A turn is recorded at the last x before the direction flips, so the turning points
        // themselves appear in the list.
        if (nowForward != forward)
            turns << prev;
        forward = nowForward;
        prev = x;
        QVERIFY(x <= 10 && x >= -110);
    }
    QVERIFY(turns.size() >= 3);
    QCOMPARE(turns.at(0), 10);
    QCOMPARE(turns.at(1), -110);
    QCOMPARE(turns.at(2), 10);
}

void TstTextMoveWidget::narrowTextDriftsBetweenEdges()
{
    TextMoveWidget w;
    freeze(w);
    const QString text = QStringLiteral("Short hint");
    w.setText(text);
    const int t = textWidthIn(w, text);
    // At 40, 40 + t still fits in t + 41, so one more step to 42 follows. At 42, 42 + t exceeds
    // the width, so the text turns and heads back to 0.
    w.resize(t + 41, 30); // room of 41: the text swings between 0 and 42 - 2
    int maxX = 0, minX = 0;
    for (int i = 0; i < 100; ++i) {
        const int x = tick(w);
        maxX = qMax(maxX, x);
        minX = qMin(minX, x);
    }
    QCOMPARE(maxX, 42); // 42 + t > w turns it around
    QCOMPARE(minX, 0);
}

void TstTextMoveWidget::exactFitAlternates()
{
    TextMoveWidget w;
    freeze(w);
    const QString text = QStringLiteral("Fits exactly");
    w.setText(text);
    w.resize(textWidthIn(w, text), 30);
    QList<int> xs;
    for (int i = 0; i < 6; ++i)
        xs << tick(w);
    // With no spare room, the first step to 2 already overhangs, so the text flips every tick
    // between 2 and 0.
    QCOMPARE(xs, QList<int>({2, 0, 2, 0, 2, 0}));
}

void TstTextMoveWidget::becomesWiderWhileRightOfTenMovesLeft()
{
    TextMoveWidget w;
    freeze(w);
    w.setText(kWide);
    const int t = textWidthIn(w, kWide);
    w.resize(t + 100, 30);
    for (int i = 0; i < 20; ++i)
        tick(w);
    // 20 steps of 2 px from 0 put narrow text at 40, still moving right.
    QCOMPARE(w.textX(), 40);
    QVERIFY(w.movingForward());
    w.resize(t - 50, 30); // now wider than the widget, sitting at 40
    // Now wider than the widget and already right of the wide-text limit of 10, the text turns at
    // once and moves left.
    QCOMPARE(tick(w), 38);
    QCOMPARE(tick(w), 36);
}

void TstTextMoveWidget::hoverStopHoldsAndUnderlines()
{
    TextMoveWidget w;
    freeze(w);
    w.setMouseHoverStop(true);
    w.setText(kWide);
    w.resize(textWidthIn(w, kWide) - 100, 30);
    tick(w);
    tick(w);
    // Two steps of 2 px from 0.
    QCOMPARE(w.textX(), 4);

    QEvent enter(QEvent::Enter);
    // With hover stop on, entering holds x, underlines the label and shows a pointing hand.
    QApplication::sendEvent(&w, &enter);
    QCOMPARE(tick(w), 4);
    QCOMPARE(tick(w), 4);
    QVERIFY(w.label()->font().underline());
    QCOMPARE(w.cursor().shape(), Qt::PointingHandCursor);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
    QVERIFY(!w.label()->font().underline());
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    // Leaving restores the font and the arrow cursor and resumes from where the text was held (4
    // to 6).
    QCOMPARE(tick(w), 6);

    // Without hover stop the mouse changes nothing.
    w.setMouseHoverStop(false);
    // The widget was already left, so this Enter tests only the disabled hover stop: the text
    // keeps moving and is not underlined.
    QApplication::sendEvent(&w, &enter);
    QCOMPARE(tick(w), 8);
    QVERIFY(!w.label()->font().underline());
}

void TstTextMoveWidget::leftToRightWrapsAround()
{
    TextMoveWidget w;
    freeze(w);
    w.setMoveStyle(TextMoveWidget::LeftToRight);
    const QString text = QStringLiteral("ticker");
    w.setText(text);
    const int t = textWidthIn(w, text);
    w.resize(t + 150, 30);
    // LeftToRight starts with the label's full width off the left edge.
    QCOMPARE(w.textX(), -w.label()->width());
    int guard = 0;
    // The guard bounds the loop at 1000 steps, so a text that never passes the right edge fails
    // the test instead of hanging.
    while (w.textX() <= w.width() && guard++ < 1000)
        tick(w);
    QVERIFY(w.textX() > w.width());
    // The step after the text has left on the right lands at -t + 2, one step in from fully hidden
    // on the left.
    QCOMPARE(tick(w), -t + 2);
}

void TstTextMoveWidget::rightToLeftWrapsAround()
{
    TextMoveWidget w;
    freeze(w);
    w.setMoveStyle(TextMoveWidget::RightToLeft);
    const QString text = QStringLiteral("ticker");
    // The widget is resized before setText, so the restart uses the final width of 200 as its
    // start.
    w.resize(200, 30);
    w.setText(text);
    const int t = textWidthIn(w, text);
    QCOMPARE(w.textX(), 200);
    int guard = 0;
    while (w.textX() >= -t && guard++ < 1000)
        tick(w);
    QVERIFY(w.textX() < -t);
    // After the text passes fully out on the left, the next step lands at 200 - 2 = 198.
    QCOMPARE(tick(w), 198);
}

void TstTextMoveWidget::setTextRestartsPerStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("moves");
    QTest::newRow("bounce") << 0 << true;
    QTest::newRow("left to right") << 1 << true;
    QTest::newRow("right to left") << 2 << true;
    // 7 is no enumerator; it is cast to MoveStyle below to test a value that the widget does not
    // move with.
    QTest::newRow("unknown style stands still") << 7 << false;
}

void TstTextMoveWidget::setTextRestartsPerStyle()
{
    QFETCH(int, style);
    QFETCH(bool, moves);
    TextMoveWidget w;
    freeze(w);
    w.resize(300, 30);
    w.setMoveStyle(static_cast<TextMoveWidget::MoveStyle>(style));
    w.setText(QStringLiteral("abc"));
    const int start = w.textX();
    if (style == 0)
        QCOMPARE(start, 0);
    else if (style == 1)
        QCOMPARE(start, -w.label()->width());
    else if (style == 2)
        QCOMPARE(start, 300);
    for (int i = 0; i < 5; ++i)
        tick(w);
    // Five steps must move the three styles and leave the unknown one where it started.
    QCOMPARE(w.textX() != start, moves);
    w.setText(QStringLiteral("abcd"));
    if (style <= 2)
        QCOMPARE(w.textX(), style == 1 ? -w.label()->width() : (style == 2 ? 300 : 0));
}

void TstTextMoveWidget::labelFollowsAndTimerDrives()
{
    TextMoveWidget w;
    w.resize(400, 40);
    w.setText(QStringLiteral("moving"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The label is centred vertically by integer division of the free height. Example: a font
    // height of 17 in 40 px gives (40 - 17) / 2 = 11.
    QCOMPARE(w.textY(), (40 - QFontMetrics(w.font()).height()) / 2);
    // The running timer moves the label on its own.
    QTRY_VERIFY(w.textX() >= 6);
    QCOMPARE(w.label()->x(), w.textX());
    QCOMPARE(w.label()->y(), w.textY());
    QVERIFY(w.label()->width() >= QFontMetrics(w.font()).horizontalAdvance(QStringLiteral("moving")));
}

void TstTextMoveWidget::fontAndColours()
{
    TextMoveWidget w;
    w.setTextFont(QStringLiteral("Microsoft YaHei"), 11);
    QCOMPARE(w.font().family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(w.font().pointSize(), 11);
    QCOMPARE(w.font().weight(), int(QFont::Normal));
    // The label gets its font through a style sheet in the form font: weight size pt "family". The
    // weight in that sheet is 75, while the widget's QFont stays at Normal weight.
    QCOMPARE(w.label()->styleSheet(), QStringLiteral("font: 75 11pt \"Microsoft YaHei\""));
    w.setForeground(QColor(255, 143, 31));
    QCOMPARE(w.label()->palette().color(QPalette::WindowText), QColor(255, 143, 31));
    w.setBackground(QColor(10, 20, 30, 40));
    // The background colour goes to the widget's Window role with its alpha kept.
    QCOMPARE(w.palette().color(QPalette::Window), QColor(10, 20, 30, 40));
}

void TstTextMoveWidget::timerRunsOnlyWhileShown()
{
    QWidget window;
    window.resize(400, 60);
    auto *w = new TextMoveWidget(&window);
    w->setGeometry(0, 0, 300, 40);
    w->setText(kWide);
    auto *timer = w->findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(!timer->isActive());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(timer->isActive());
    QVERIFY(w->isTimerRunning());

    // Hidden itself, as the device page hides its hint line.
    w->hide();
    // Hiding stops the timer at once, and the wait shows that the text stays put while hidden.
    QVERIFY(!timer->isActive());
    const int x = w->textX();
    QTest::qWait(100);
    QCOMPARE(w->textX(), x);
    w->show();
    QVERIFY(timer->isActive());
    // Showing again restarts the timer, and the text moves again.
    QTRY_VERIFY(w->textX() != x);

    // Hidden with its window, and back.
    window.hide();
    // Hiding the parent window stops the child's timer too, and exposing the window starts it
    // again.
    QVERIFY(!timer->isActive());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(timer->isActive());

    // The interval set while stopped is the one used once shown again.
    w->hide();
    // Setting an interval while hidden does not start the timer; the new interval is applied when
    // the widget is shown.
    w->setInterval(35);
    QVERIFY(!timer->isActive());
    w->show();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 35);
}

void TstTextMoveWidget::timerStopsWhileHeldOrStandingStill()
{
    TextMoveWidget w;
    w.resize(200, 30);
    w.setText(kWide);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *timer = w.findChild<QTimer *>();
    QVERIFY(timer->isActive());

    // Hover stop holds the text: no ticks while the mouse is inside.
    w.setMouseHoverStop(true);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&w, &enter);
    // While hover stop holds the text, the timer is stopped rather than left ticking.
    QVERIFY(!timer->isActive());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
    QVERIFY(timer->isActive());

    // Without hover stop the mouse does not stop it.
    w.setMouseHoverStop(false);
    QApplication::sendEvent(&w, &enter);
    QVERIFY(timer->isActive());
    // This Leave closes the previous Enter, so the style checks below start from a widget the
    // mouse is not in.
    QApplication::sendEvent(&w, &leave);

    // A style that does not move needs no timer; a moving one starts it again.
    w.setMoveStyle(static_cast<TextMoveWidget::MoveStyle>(7));
    // Switching to a style that does not move stops the timer, even though the widget is shown.
    QVERIFY(!timer->isActive());
    w.setMoveStyle(TextMoveWidget::RightToLeft);
    QVERIFY(timer->isActive());
}

QTEST_MAIN(TstTextMoveWidget)
#include "tst_textmovewidget.moc"
