/*
 * Tests the toast notice on a page widget and its graphics-scene counterpart. The cases cover
 * default values, size and placement around a point or the page's anchor, the opacity curve of the
 * notice's life animation, hiding on a click, rounded corners, and staying on the page clear of
 * named regions. The animation is found as the notice's child QPropertyAnimation. Most timing
 * cases pause it and set its time by hand, so the curve is checked without waiting; one case runs
 * in real time.
 */
#include <QtTest>

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>

#include "CbGraphicsNotice.h"
#include "CbNotice.h"

namespace {
// A page that counts the mouse presses that reach it.
class PressCountingPage : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        // Accepting the press keeps it from travelling further up to a parent.
        event->accept();
    }
};

qreal opacityOf(const CbNotice &notice)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(notice.graphicsEffect());
    // -1 marks a notice without an opacity effect, which no expected value matches.
    return effect ? effect->opacity() : -1.0;
}

QPropertyAnimation *animationOf(const CbNotice &notice)
{
    return notice.findChild<QPropertyAnimation *>();
}
} // namespace

class TstCbNotice : public QObject
{
    Q_OBJECT

private slots:
    void hiddenAfterConstructionWithDefaults();
    void sizeAndCentre_data();
    void sizeAndCentre();
    void topLevelWithoutParent();
    void opacityOverLife_data();
    void opacityOverLife();
    void realTimeFinishesOnceAndHides();
    void secondShowRestartsFullLife();
    void zeroFadeStaysOpaqueThenHides();
    void clickHidesButAnimationStillFinishes();
    void pressNearLeftEdgeIsConsumed_data();
    void pressNearLeftEdgeIsConsumed();
    void fontPixelSizeChangesWidth();
    void cornerRadius_data();
    void cornerRadius();
    void showStoredTextAgain();
    void graphicsSceneNotice();
    void staysOnItsPage_data();
    void staysOnItsPage();
    void measuredInTheFontItIsDrawnIn();
    void keepsClearOfControlsAndContent_data();
    void keepsClearOfControlsAndContent();
};

void TstCbNotice::hiddenAfterConstructionWithDefaults()
{
    QWidget page;
    page.resize(600, 300);
    CbNotice notice(&page);
    QVERIFY(notice.isHidden());
    // For a 600 x 300 page the anchor is (300, 200).
    QCOMPARE(notice.anchor(), QPoint(300, 200));
    QCOMPARE(notice.textColor(), QColor(255, 143, 31, 255));
    QCOMPARE(notice.backgroundColor(), QColor(52, 52, 85, 200));
    QCOMPARE(notice.font().pixelSize(), 20);
    QCOMPARE(notice.font().family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(notice.fadeTime(), 1000);
    QCOMPARE(opacityOf(notice), 1.0);
}

void TstCbNotice::sizeAndCentre_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("expectedCentre");

    // A notice is as wide as its text plus 36 px and 40 px tall, centred on the point: a text 120
    // px wide at (250, 120) gives a 156 x 40 notice at (172, 100).
    QTest::newRow("given point") << QStringLiteral("Saved successfully") << QPoint(250, 120) << QPoint(250, 120);
    // QPoint(0, 0) is a null point in Qt, so it selects the anchor.
    QTest::newRow("null point uses anchor") << QStringLiteral("Failed") << QPoint(0, 0) << QPoint(300, 200);
    // An empty text still gives a 36 x 40 notice.
    QTest::newRow("empty text") << QString() << QPoint(101, 51) << QPoint(101, 51);
}

void TstCbNotice::sizeAndCentre()
{
    QFETCH(QString, text);
    QFETCH(QPoint, centre);
    QFETCH(QPoint, expectedCentre);

    QWidget page;
    page.resize(600, 300);
    page.show();
    CbNotice notice(&page);
    notice.showNotice(text, centre);

    const int width = QFontMetrics(notice.font()).horizontalAdvance(text) + 36;
    QVERIFY(notice.isVisible());
    QCOMPARE(notice.size(), QSize(width, 40));
    QCOMPARE(notice.pos(), QPoint(expectedCentre.x() - width / 2, expectedCentre.y() - 40 / 2));
    QCOMPARE(notice.text(), text);
    // A given point is not remembered: a later null point still means the anchor.
    notice.showNotice(text, QPoint());
    QCOMPARE(notice.pos(), QPoint(300 - width / 2, 200 - 20));
}

void TstCbNotice::topLevelWithoutParent()
{
    CbNotice notice;
    QVERIFY(notice.isWindow());
    QVERIFY(notice.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(notice.windowType(), Qt::Tool);
    QVERIFY(notice.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(notice.isHidden());
}

void TstCbNotice::opacityOverLife_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<qreal>("opacity");

    // The animated value runs from 2.3 to 0 over 2300 ms, that is 2.3 - ms / 1000, and the opacity
    // is that value capped at 1. The notice is therefore fully opaque for the first 1300 ms, then
    // falls over the 1000 ms fade, reaching 0.5 at 1800 ms.
    QTest::newRow("shown") << 0 << 1.0;
    QTest::newRow("opaque") << 650 << 1.0;
    QTest::newRow("last opaque moment") << 1300 << 1.0;
    QTest::newRow("quarter faded") << 1550 << 0.75;
    QTest::newRow("half faded") << 1800 << 0.5;
    QTest::newRow("nearly gone") << 2200 << 0.1;
}

// The animation is driven by hand so that the curve is checked without timing.
void TstCbNotice::opacityOverLife()
{
    QFETCH(int, ms);
    QFETCH(qreal, opacity);

    QWidget page;
    page.resize(400, 300);
    page.show();
    CbNotice notice(&page);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("Download succeeded"), QPoint(200, 150));

    QPropertyAnimation *anim = animationOf(notice);
    QVERIFY(anim);
    // 1300 opaque ms plus the default 1000 ms fade.
    QCOMPARE(anim->duration(), 2300);
    QCOMPARE(anim->startValue().toReal(), 2.3);
    QCOMPARE(anim->endValue().toReal(), 0.0);
    anim->pause();
    anim->setCurrentTime(ms);
    QVERIFY(qAbs(opacityOf(notice) - opacity) < 1e-6);
    QVERIFY(notice.isVisible());
    QCOMPARE(finished.count(), 0);

    // The end of the life hides the notice and reports it once.
    anim->setCurrentTime(2300);
    QCOMPARE(opacityOf(notice), 0.0);
    QCOMPARE(finished.count(), 1);
    QVERIFY(notice.isHidden());
}

void TstCbNotice::realTimeFinishesOnceAndHides()
{
    QWidget page;
    page.resize(400, 300);
    page.show();
    CbNotice notice(&page);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("Profile saved"), QPoint(200, 150));
    QVERIFY(notice.isVisible());
    QCOMPARE(opacityOf(notice), 1.0);

    // Waits up to 5 s for the 2.3 s life to end.
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(notice.isHidden());
    QCOMPARE(opacityOf(notice), 0.0);
    // Nothing more arrives afterwards.
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
}

void TstCbNotice::secondShowRestartsFullLife()
{
    QWidget page;
    page.resize(400, 300);
    page.show();
    CbNotice notice(&page);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("first"), QPoint(200, 150));
    QPropertyAnimation *anim = animationOf(notice);
    anim->pause();
    anim->setCurrentTime(1800);
    QVERIFY(opacityOf(notice) < 0.6);

    // Showing again while fading restarts the life at full opacity with the new text.
    notice.showNotice(QStringLiteral("second, longer text"), QPoint(200, 150));
    QCOMPARE(notice.text(), QStringLiteral("second, longer text"));
    QCOMPARE(opacityOf(notice), 1.0);
    QCOMPARE(anim->state(), QAbstractAnimation::Running);
    // The animation is running again from near zero, not from 1800.
    QVERIFY(anim->currentTime() < 1300);
    anim->pause();
    anim->setCurrentTime(1300);
    QCOMPARE(opacityOf(notice), 1.0); // a further 1300 ms at full opacity
    QCOMPARE(finished.count(), 0);    // the restart is not a finish
}

void TstCbNotice::zeroFadeStaysOpaqueThenHides()
{
    QWidget page;
    page.resize(400, 300);
    page.show();
    CbNotice notice(&page);
    // With no fade, the life is just the 1300 opaque ms and the value never drops below 1.
    notice.setFadeTime(0);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("no fade"), QPoint(200, 150));
    QPropertyAnimation *anim = animationOf(notice);
    QCOMPARE(anim->duration(), 1300);
    QCOMPARE(anim->endValue().toReal(), 1.0);
    anim->pause();
    anim->setCurrentTime(1299);
    QCOMPARE(opacityOf(notice), 1.0);
    anim->setCurrentTime(1300);
    QCOMPARE(opacityOf(notice), 1.0);
    QCOMPARE(finished.count(), 1);
    QVERIFY(notice.isHidden());
}

void TstCbNotice::clickHidesButAnimationStillFinishes()
{
    QWidget page;
    page.resize(400, 300);
    page.show();
    CbNotice notice(&page);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("click me"), QPoint(200, 150));
    // A click hides the notice at once but leaves the animation running, so sigFinished still
    // comes at the end of the life.
    QTest::mouseClick(&notice, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QVERIFY(notice.isHidden());
    QPropertyAnimation *anim = animationOf(notice);
    QCOMPARE(anim->state(), QAbstractAnimation::Running);
    QCOMPARE(finished.count(), 0);
    // Its life still ends on time (driven by hand; the real-time run is tested above).
    anim->pause();
    anim->setCurrentTime(2300);
    QCOMPARE(finished.count(), 1);
    QVERIFY(notice.isHidden());
}

void TstCbNotice::pressNearLeftEdgeIsConsumed_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("pagePresses");
    // Presses at x 0 .. 5 are kept by the notice; from x 6 on they also reach the page beneath.
    // Every press hides the notice.
    QTest::newRow("x 0") << 0 << 0;
    QTest::newRow("x 5") << 5 << 0;
    QTest::newRow("x 6") << 6 << 1;
    QTest::newRow("x 40") << 40 << 1;
}

void TstCbNotice::pressNearLeftEdgeIsConsumed()
{
    QFETCH(int, x);
    QFETCH(int, pagePresses);
    PressCountingPage page;
    page.resize(400, 300);
    page.show();
    CbNotice notice(&page);
    notice.showNotice(QStringLiteral("a text of some width"), QPoint(200, 150));
    QTest::mousePress(&notice, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));
    QVERIFY(notice.isHidden());
    QCOMPARE(page.presses, pagePresses);
}

void TstCbNotice::fontPixelSizeChangesWidth()
{
    QWidget page;
    page.resize(600, 300);
    CbNotice notice(&page);
    // A new pixel size changes the width that the next showNotice measures.
    notice.setFontPixelSize(24);
    QCOMPARE(notice.font().pixelSize(), 24);
    const QString text = QStringLiteral("Calibration finished");
    notice.showNotice(text, QPoint(300, 150));
    QFont f(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(24);
    QCOMPARE(notice.width(), QFontMetrics(f).horizontalAdvance(text) + 36);
    QCOMPARE(notice.textWidth(), QFontMetrics(f).horizontalAdvance(text));
}

void TstCbNotice::cornerRadius_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("radius");
    // Radius by height: 3 below 25, 12 from 25 to 37, and 22 from 38.
    QTest::newRow("24") << 24 << 3;
    QTest::newRow("25") << 25 << 12;
    QTest::newRow("30") << 30 << 12;
    QTest::newRow("37") << 37 << 12;
    QTest::newRow("38") << 38 << 22;
    QTest::newRow("40") << 40 << 22;
}

void TstCbNotice::cornerRadius()
{
    QFETCH(int, height);
    QFETCH(int, radius);
    QCOMPARE(CbNotice::cornerRadiusForHeight(height), radius);

    // The body really is rounded that much: a pixel well inside the corner
    // square stays unpainted, the pixel at the arc's centre is filled.
    QWidget page;
    page.resize(400, 300);
    CbNotice notice(&page);
    notice.setNoticeHeight(height);
    // A blank text keeps the body a plain rounded rectangle for the probes.
    notice.showNotice(QStringLiteral("   "), QPoint(200, 150));
    QCOMPARE(notice.height(), height);
    QImage img(notice.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    notice.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    // For radius 22 the probes are (4, 4), outside the arc near the corner, and (22, 22), the
    // arc's centre; for radius 3 they are (0, 0) and (3, 3).
    const int outside = radius / 5;
    QVERIFY2(qAlpha(img.pixel(outside, outside)) < 100, qPrintable(QString::number(qAlpha(img.pixel(outside, outside)))));
    QVERIFY(qAlpha(img.pixel(radius, radius)) > 150);
}

void TstCbNotice::showStoredTextAgain()
{
    QWidget page;
    page.resize(600, 300);
    page.show();
    CbNotice notice(&page);
    notice.showNotice(QStringLiteral("again"), QPoint(100, 100));
    notice.hide();
    // With no arguments the stored text is shown again at the anchor, not at the last point.
    notice.showNotice();
    QVERIFY(notice.isVisible());
    QCOMPARE(notice.text(), QStringLiteral("again"));
    const int width = QFontMetrics(notice.font()).horizontalAdvance(QStringLiteral("again")) + 36;
    QCOMPARE(notice.pos(), QPoint(300 - width / 2, 200 - 20));
    // A text given without a point also goes to the anchor.
    notice.showNotice(QStringLiteral("anchor text"));
    QCOMPARE(notice.text(), QStringLiteral("anchor text"));
    QCOMPARE(notice.y(), 200 - 20);
}

void TstCbNotice::graphicsSceneNotice()
{
    QGraphicsScene scene;
    auto *page = scene.addRect(0, 0, 400, 300);
    auto *notice = new CbGraphicsNotice(page);
    QVERIFY(!notice->isVisible());
    // A 400 x 300 rectangle gives the anchor (200, 200).
    QCOMPARE(notice->anchor(), QPointF(200, 200));
    QSignalSpy finished(notice, &CbGraphicsNotice::sigFinished);

    // The null point again selects the anchor.
    notice->showNotice(QStringLiteral("scene text"), QPoint());
    QVERIFY(notice->isVisible());
    const int width = QFontMetrics(notice->font()).horizontalAdvance(QStringLiteral("scene text")) + 36;
    QCOMPARE(notice->size(), QSizeF(width, 40));
    QCOMPARE(notice->pos(), QPointF(200 - width / 2, 200 - 20));

    auto *anim = notice->findChild<QPropertyAnimation *>();
    QVERIFY(anim);
    QCOMPARE(anim->duration(), 2300);
    QCOMPARE(anim->startValue().toReal(), 2.3);
    anim->pause();
    anim->setCurrentTime(1800);
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(notice->graphicsEffect());
    QVERIFY(qAbs(effect->opacity() - 0.5) < 1e-6);
    anim->setCurrentTime(2300);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!notice->isVisible());

    notice->showNotice(QStringLiteral("again"), QPoint(100, 100));
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    // A left press is accepted by the item and hides it.
    scene.sendEvent(notice, &press);
    QVERIFY(press.isAccepted());
    QVERIFY(!notice->isVisible());
}

QTEST_MAIN(TstCbNotice)
#include "tst_cbnotice.moc"

// Near an edge the toast moves inward; a text wider than the page wraps and
// the toast grows downwards instead of losing both ends.
void TstCbNotice::staysOnItsPage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<bool>("wraps");
    // A point 5 px from the left edge, or at the bottom-right corner, makes the toast move inward
    // until the page contains it.
    QTest::newRow("left edge") << QStringLiteral("Saved successfully") << QPoint(5, 150) << false;
    QTest::newRow("bottom right") << QStringLiteral("Saved successfully") << QPoint(598, 298) << false;
    // This text does not fit on one line of a 400 px page, so it wraps and the toast becomes
    // taller than 40 px.
    QTest::newRow("wider than the page")
        << QStringLiteral("Download config failed, Please try again, and again, and once more") << QPoint(200, 150) << true;
}

void TstCbNotice::staysOnItsPage()
{
    QFETCH(QString, text);
    QFETCH(QPoint, centre);
    QFETCH(bool, wraps);
    QWidget page;
    page.resize(wraps ? 400 : 600, 300);
    page.show();
    CbNotice notice(&page);
    notice.showNotice(text, centre);
    QVERIFY2(page.rect().contains(notice.geometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(notice.x()).arg(notice.y()).arg(notice.width()).arg(notice.height())));
    const QFontMetrics fm(notice.font());
    // The text, wrapped within the 18 px side padding, must fit inside the toast.
    const QRect drawn = fm.boundingRect(notice.rect().adjusted(18, 0, -18, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
    QVERIFY(notice.rect().contains(drawn));
    QCOMPARE(notice.height() > 40, wraps);
}

// A sheet of the page that gives the toast another font: the toast is as
// wide as its text in that font.
void TstCbNotice::measuredInTheFontItIsDrawnIn()
{
    QWidget page;
    page.resize(800, 300);
    // The page's style sheet sets the notice's font, and the width must be measured in that font
    // rather than the default one.
    page.setStyleSheet(QStringLiteral("CbNotice{font: 30px;}"));
    page.show();
    CbNotice notice(&page);
    const QString text = QStringLiteral("The key calibration successful");
    notice.showNotice(text, QPoint(400, 150));
    QCOMPARE(notice.font().pixelSize(), 30);
    QCOMPARE(notice.width(), QFontMetrics(notice.font()).horizontalAdvance(text) + 36);
}

// A page's controls and content named to be kept clear of: a long toast at
// a spot over a control and the content goes where it covers neither while
// the page has room for that, and never over the control when it has not.
void TstCbNotice::keepsClearOfControlsAndContent_data()
{
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<bool>("roomBesideContent");
    // The content ends at y 250: a 340 px page leaves a 90 px band below it, while a 250 px page
    // leaves none.
    QTest::newRow("room below the content") << 340 << true;
    QTest::newRow("content fills the page") << 250 << false;
}

void TstCbNotice::keepsClearOfControlsAndContent()
{
    QFETCH(int, pageHeight);
    QFETCH(bool, roomBesideContent);
    QWidget page;
    page.resize(700, pageHeight);
    page.show();
    // A key grid over the page's top, a row of zoom buttons at its foot, a
    // list row under them, then a free band when the page is tall enough.
    const QRect grid(0, 0, 700, 200);
    const QRect zoom(300, 200, 100, 30);
    const QList<QRect> content{grid, QRect(0, 230, 700, 20)};
    CbNotice notice(&page);
    // The first callable gives the controls, which the toast must never cover; the second gives
    // the content, which it avoids while there is room.
    notice.setKeepClear([&] { return QList<QRect>{zoom}; }, [&] { return content; });
    // The point (350, 205) lies over the zoom buttons, just below the grid.
    notice.showNotice(QStringLiteral("Create failed, the index node is already existence, please checked"), QPoint(350, 205));
    const QRect t = notice.geometry();
    const QString where = QStringLiteral("%1,%2 %3x%4").arg(t.x()).arg(t.y()).arg(t.width()).arg(t.height());
    QVERIFY2(page.rect().contains(t), qPrintable(where));
    QVERIFY2(!t.intersects(zoom), qPrintable(where));
    // Without room beside the content, only the page bounds and the controls are required.
    if (roomBesideContent)
        for (const QRect &c : content)
            QVERIFY2(!t.intersects(c), qPrintable(where));
}
