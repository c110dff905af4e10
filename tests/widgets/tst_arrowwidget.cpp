/*
 * Tests the arrow bubble window and the two tip widgets shown inside it. The checks cover the
 * window flags and shadow, the body and arrow geometry for each direction, the content layout
 * margins, and placement by pointArrowAt against the screen or a window. They also cover the
 * parsing of theme colour entries and the colours, texts and elision of the tips. The last case
 * hovers three kinds of owner 200 times and checks that the number of top-level windows stays the
 * same.
 */
#include <QtTest>
#include <QScreen>

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>

#include "ArrowWidget.h"
#include "CustomButton.h"
#include "DCustomEventTipExplain.h"
#include "DDataManager.h"
#include "DToolTipExplain.h"

namespace {
// Owner of a key tip as the keyboard picture does it: a new bubble on every
// enter, deleted on leave.
class CreateOnHoverHost : public QWidget
{
public:
    // These are set while the pointer is inside and are null again after leave; the last test
    // checks that they end up null.
    ArrowWidget *bubble = nullptr;
    DCustomEventTipExplain *tip = nullptr;

protected:
    void enterEvent(QEvent *) override
    {
        // The tip is created without a parent; setContentWidget places it in the bubble, which the
        // last test checks through tip->window().
        tip = new DCustomEventTipExplain;
        tip->setNormalColor(1, 2, 3);
        tip->setAlternateColor(4, 5, 6);
        tip->setTipInfo(QStringLiteral("A"), QStringLiteral("Default"), QStringLiteral("A"), true);
        // The bubble has no parent, so while it exists it is a top-level window of its own.
        bubble = new ArrowWidget(1);
        bubble->setBubbleSize(260, 120);
        bubble->setArrowStartX(123);
        bubble->setContentWidget(tip);
        // The offset puts the arrow tip over the host's top-left corner: in a 260 x 120 bubble
        // pointing down from start 123, the tip sits at (130, 120).
        bubble->move(mapToGlobal(QPoint(0, 0)) - QPoint(130, 120));
        bubble->show();
    }
    void leaveEvent(QEvent *) override
    {
        // A leave without an earlier enter has nothing to delete.
        if (!bubble)
            return;
        // The tip is deleted first, then the bubble is hidden and deleted; both pointers are reset
        // so the next enter builds fresh ones.
        delete tip;
        bubble->hide();
        delete bubble;
        tip = nullptr;
        bubble = nullptr;
    }
};

// Owner that keeps one bubble and shows it again on every enter.
class ReuseOnHoverHost : public QWidget
{
public:
    ArrowWidget *bubble = nullptr;
    // Counts how many bubbles were built; it must stay at 1 however many hover cycles run.
    int creations = 0;

protected:
    void enterEvent(QEvent *) override
    {
        if (!bubble) {
            ++creations;
            // The bubble is parented to the host, so it is destroyed with the host and never
            // deleted on leave.
            bubble = new ArrowWidget(0, this);
            bubble->setBubbleSize(250, 70);
            auto *content = new DToolTipExplain;
            content->setText(QStringLiteral("Explains the control"));
            bubble->setContentWidget(content);
        }
        bubble->show();
    }
    void leaveEvent(QEvent *) override
    {
        if (bubble)
            bubble->hide();
    }
};

// The events are sent directly, so no real pointer movement or event loop is needed.
void sendEnterLeave(QWidget *w)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}
} // namespace

class TstArrowWidget : public QObject
{
    Q_OBJECT

private slots:
    void windowSetup();
    void arrowGeometry_data();
    void arrowGeometry();
    void paintsArrowInBubbleColour_data();
    void paintsArrowInBubbleColour();
    void contentMargins_data();
    void contentMargins();
    void deactivationHidesAndSignals();
    void pointArrowAtStaysOnScreen_data();
    void pointArrowAtStaysOnScreen();
    void pointArrowAtStaysInsideAWindow_data();
    void pointArrowAtStaysInsideAWindow();
    void enterLeaveSignals();
    void colourFromTheme_data();
    void colourFromTheme();
    void bubbleTakesThemeBackground();
    void toolTipExplain();
    void customTipColours_data();
    void customTipColours();
    void customTipElidesLongDetail();
    void noTopLevelGrowthOverHoverCycles();
};

void TstArrowWidget::windowSetup()
{
    ArrowWidget bubble(0);
    QVERIFY(bubble.isWindow());
    QCOMPARE(bubble.windowType(), Qt::ToolTip);
    QVERIFY(bubble.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(bubble.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(bubble.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(qAbs(bubble.windowOpacity() - 0.9) < 0.01); // stored in 8 bits
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(bubble.graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->offset(), QPointF(0, 0));
    QCOMPARE(shadow->blurRadius(), 15.0);
    QCOMPARE(shadow->color(), QColor(Qt::gray));
    QCOMPARE(bubble.arrowStartX(), 50);
    QCOMPARE(bubble.getShowStatus(), false);
    // The flag is set before show and hide so that the check below can see whether either of them
    // resets it.
    bubble.setShowStatus(true);
    bubble.show();
    bubble.hide();
    QCOMPARE(bubble.getShowStatus(), true); // only the owner changes it
}

void TstArrowWidget::arrowGeometry_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("startX");
    QTest::addColumn<QRect>("body");
    QTest::addColumn<QPolygon>("arrow");

    // The rows encode this geometry: a 15 px margin on every side, plus a 10 px band above the
    // body when the arrow points up. The arrow is 15 px wide and its tip sits 7 px right of the
    // start. For 250 x 70 pointing up with the default start 50, the body is (15, 25, 220, 30) and
    // the tip is (57, 15).
    QTest::newRow("up, default start") << 0 << QSize(250, 70) << -1 << QRect(15, 25, 220, 30)
                                       << QPolygon({QPoint(50, 25), QPoint(57, 15), QPoint(65, 25)});
    QTest::newRow("up, moved") << 0 << QSize(300, 100) << 200 << QRect(15, 25, 270, 60)
                               << QPolygon({QPoint(200, 25), QPoint(207, 15), QPoint(215, 25)});
    // Pointing down, the arrow fills the bottom margin: its base lies on the body's bottom edge
    // (15 + 90 = 105) and its tip on the bubble's bottom edge at y 120.
    QTest::newRow("down, key tip") << 1 << QSize(260, 120) << 123 << QRect(15, 15, 230, 90)
                                   << QPolygon({QPoint(123, 105), QPoint(130, 120), QPoint(138, 105)});
    QTest::newRow("down, default start") << 1 << QSize(250, 70) << -1 << QRect(15, 15, 220, 40)
                                         << QPolygon({QPoint(50, 55), QPoint(57, 70), QPoint(65, 55)});
    // Any direction other than 0 or 1, including a negative one, gives no arrow and the same body
    // as pointing down.
    QTest::newRow("none") << 2 << QSize(250, 70) << -1 << QRect(15, 15, 220, 40) << QPolygon();
    QTest::newRow("negative is none") << -1 << QSize(200, 60) << 30 << QRect(15, 15, 170, 30) << QPolygon();
}

void TstArrowWidget::arrowGeometry()
{
    QFETCH(int, direction);
    QFETCH(QSize, size);
    QFETCH(int, startX);
    QFETCH(QRect, body);
    QFETCH(QPolygon, arrow);

    ArrowWidget bubble(direction);
    bubble.setBubbleSize(size.width(), size.height());
    QCOMPARE(bubble.size(), size);
    // Minimum and maximum equal the given size, so the bubble is fixed to it rather than just
    // resized.
    QCOMPARE(bubble.minimumSize(), size);
    QCOMPARE(bubble.maximumSize(), size);
    // A start of -1 in the data means the default start is kept.
    if (startX >= 0)
        bubble.setArrowStartX(startX);
    QCOMPARE(bubble.bodyRect(), body);
    QCOMPARE(bubble.arrowPolygon(), arrow);
}

void TstArrowWidget::paintsArrowInBubbleColour_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("insideArrow");
    QTest::addColumn<QPoint>("pastTip");
    // 250 x 70, arrow start 100: up tip (107, 15), down tip (107, 70).
    QTest::newRow("up") << 0 << QPoint(107, 22) << QPoint(107, 5);
    // The down probe past the tip lies left of the arrow's base (x 92 < 100) and below the body,
    // where only the arrow could paint.
    QTest::newRow("down") << 1 << QPoint(107, 58) << QPoint(92, 66);
}

// Not the translucent corners (which depend on a compositor): the arrow's
// interior is filled with the bubble colour, the space beyond its tip is not.
void TstArrowWidget::paintsArrowInBubbleColour()
{
    QFETCH(int, direction);
    QFETCH(QPoint, insideArrow);
    QFETCH(QPoint, pastTip);

    ArrowWidget bubble(direction);
    bubble.setBubbleSize(250, 70);
    bubble.setArrowStartX(100);
    bubble.setBackgroundColor(10, 200, 30);
    QImage img(bubble.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    bubble.setGraphicsEffect(nullptr); // the shadow would blend into the probed pixels
    bubble.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(QColor(img.pixel(insideArrow)), QColor(10, 200, 30));
    // Alpha 0 means nothing was painted there, because the image starts transparent.
    QCOMPARE(qAlpha(img.pixel(pastTip)), 0);
    QCOMPARE(QColor(img.pixel(bubble.bodyRect().center())), QColor(10, 200, 30));
}

void TstArrowWidget::contentMargins_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("top");
    QTest::newRow("up") << 0 << 25;
    QTest::newRow("down") << 1 << 15;
    // Direction 3 has no arrow, so it keeps the 15 px top margin.
    QTest::newRow("none") << 3 << 15;
}

void TstArrowWidget::contentMargins()
{
    QFETCH(int, direction);
    QFETCH(int, top);
    ArrowWidget bubble(direction);
    auto *content = new DToolTipExplain;
    bubble.setContentWidget(content);
    // setContentWidget reparents the content into the bubble.
    QCOMPARE(content->parentWidget(), &bubble);
    auto *box = qobject_cast<QHBoxLayout *>(bubble.layout());
    QVERIFY(box);
    QCOMPARE(box->spacing(), 0);
    QCOMPARE(box->contentsMargins(), QMargins(15, top, 15, 15));
    QCOMPARE(box->indexOf(content), 0);
}

void TstArrowWidget::deactivationHidesAndSignals()
{
    ArrowWidget bubble(1);
    QSignalSpy hidden(&bubble, &ArrowWidget::sigArrowWidgetHide);
    bubble.show();
    QVERIFY(bubble.isVisible());
    QEvent deactivate(QEvent::WindowDeactivate);
    // WindowDeactivate is sent directly, with no other window being activated.
    QApplication::sendEvent(&bubble, &deactivate);
    QVERIFY(bubble.isHidden());
    QCOMPARE(hidden.count(), 1);
    // Hidden, not deleted: it can be shown again.
    bubble.show();
    QVERIFY(bubble.isVisible());
}

void TstArrowWidget::pointArrowAtStaysOnScreen_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("fromCentre"); // the tip, relative to the screen's centre
    QTest::addColumn<bool>("clamped");      // whether the arrow leaves its preferred place
    QTest::newRow("middle, down") << 1 << QPoint(0, 0) << false;
    QTest::newRow("middle, up") << 0 << QPoint(0, 0) << false;
    QTest::newRow("right edge") << 1 << QPoint(10000, 0) << true;
    QTest::newRow("near the right edge") << 1 << QPoint(-1, 0) << true; // set per screen below
    QTest::newRow("left edge") << 1 << QPoint(-10000, 0) << true;
    // At the top or bottom edge only the vertical position changes, so the arrow keeps its
    // preferred start.
    QTest::newRow("top edge, down") << 1 << QPoint(0, -10000) << false;
    QTest::newRow("bottom edge, up") << 0 << QPoint(0, 10000) << false;
}

void TstArrowWidget::pointArrowAtStaysOnScreen()
{
    QFETCH(int, direction);
    QFETCH(QPoint, fromCentre);
    QFETCH(bool, clamped);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ArrowWidget bubble(direction);
    bubble.setBubbleSize(300, 100);
    // With start 140, the arrow tip lies at bubble x 147.
    const int preferred = 140;
    QPoint tip = screen.center() + fromCentre;
    // For the near-right row the tip is 60 px inside the right edge. The preferred start would put
    // the bubble's right edge at tip + 152, so the bubble is pushed left until its right edge is
    // screen.right(). That leaves the tip at bubble x 239 and the start at 232.
    if (fromCentre == QPoint(-1, 0))
        tip = QPoint(screen.right() - 60, screen.center().y());
    // Bounding the tip keeps the far-off rows on the screen, so they test the edge rather than a
    // point that cannot be reached.
    tip.setX(qBound(screen.left(), tip.x(), screen.right()));
    tip.setY(qBound(screen.top(), tip.y(), screen.bottom()));
    bubble.pointArrowAt(tip, preferred);
    const QRect g(bubble.pos(), bubble.size());
    QVERIFY2(screen.contains(g), qPrintable(QStringLiteral("%1,%2").arg(g.x()).arg(g.y())));
    QCOMPARE(bubble.arrowStartX() != preferred, clamped);
    // The arrow keeps clear of the rounded corners; within them it points at the tip.
    QVERIFY(bubble.arrowStartX() >= 21 && bubble.arrowStartX() <= 300 - 21 - 15);
    // The start is kept 21 px from each rounded corner, with the arrow's 15 px width on the right,
    // giving 21 .. 264 for a 300 px bubble; the tip can then reach bubble x 28 .. 271.
    const int tipX = g.x() + bubble.arrowStartX() + 7;
    // The arrow must point exactly at the tip only when the tip falls within that reachable range.
    if (tip.x() - g.x() >= 21 + 7 && tip.x() - g.x() <= 300 - 21 - 15 + 7)
        QCOMPARE(tipX, tip.x());
    // Unclamped, the tip of the arrow is exactly at the point.
    if (!clamped && screen.adjusted(0, 100, 0, -100).contains(tip)) {
        QCOMPARE(bubble.arrowPolygon().at(1) + g.topLeft(), tip);
    }
}

void TstArrowWidget::pointArrowAtStaysInsideAWindow_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("tipFromRight"); // the tip's distance from the window's right edge
    QTest::addColumn<bool>("inside");      // whether the bubble fits the window at all
    QTest::newRow("near the right edge") << 600 << 20 << true;
    QTest::newRow("near the left edge") << 600 << 580 << true;
    QTest::newRow("in the middle") << 600 << 300 << true;
    QTest::newRow("window narrower than the bubble") << 200 << 100 << false;
}

void TstArrowWidget::pointArrowAtStaysInsideAWindow()
{
    QFETCH(int, windowWidth);
    QFETCH(int, tipFromRight);
    QFETCH(bool, inside);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window is 400 px tall, has the given width and is centred on the screen.
    const QRect window(screen.center() - QPoint(windowWidth / 2, 200), QSize(windowWidth, 400));
    QVERIFY(screen.contains(window));
    ArrowWidget bubble(ArrowWidget::ArrowDown);
    bubble.setBubbleSize(300, 100);
    const QPoint tip(window.right() - tipFromRight, window.center().y());
    // The third argument is the rectangle the bubble should stay within when it fits.
    bubble.pointArrowAt(tip, 140, window);
    const QRect g(bubble.pos(), bubble.size());
    QVERIFY2(screen.contains(g), qPrintable(QStringLiteral("%1,%2").arg(g.x()).arg(g.y())));
    // A 200 px window cannot hold the 300 px bubble, which then only stays on the screen.
    QCOMPARE(window.contains(g), inside);
    if (tip.x() - g.x() >= 21 + 7 && tip.x() - g.x() <= 300 - 21 - 15 + 7)
        QCOMPARE(g.x() + bubble.arrowStartX() + 7, tip.x());
    // Mirrored, the arrow stands as far from the right edge as it stood from the left.
    QCOMPARE(bubble.mirroredArrowStartX(40), 300 - 40 - 15);
}

void TstArrowWidget::enterLeaveSignals()
{
    ArrowWidget bubble(0);
    QSignalSpy entered(&bubble, &ArrowWidget::sigArrowWidgetMouseEnter);
    QSignalSpy left(&bubble, &ArrowWidget::sigArrowWidgetMouseLeave);
    sendEnterLeave(&bubble);
    // Two rounds show that every enter and every leave emits a signal, not only the first.
    sendEnterLeave(&bubble);
    QCOMPARE(entered.count(), 2);
    QCOMPARE(left.count(), 2);
}

void TstArrowWidget::colourFromTheme_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QColor>("colour");
    // The rows encode the parsing rule. The first three comma-separated parts are red, green and
    // blue, clamped to 0 .. 255, and unparsable parts read as 0. A fourth part is dropped, and an
    // empty entry gives black; alpha is 255 in every case.
    QTest::newRow("three parts") << QStringLiteral("224,224,224") << QColor(224, 224, 224, 255);
    QTest::newRow("four parts keep three") << QStringLiteral("42,42,70,128") << QColor(42, 42, 70, 255);
    QTest::newRow("empty entry") << QString() << QColor(0, 0, 0, 255);
    QTest::newRow("spaces") << QStringLiteral("26, 27, 49, 1") << QColor(26, 27, 49, 255);
    // 300 clamps to 255, -4 clamps to 0, and x reads as 0.
    QTest::newRow("out of range kept in") << QStringLiteral("300,-4,x") << QColor(255, 0, 0, 255);
}

void TstArrowWidget::colourFromTheme()
{
    QFETCH(QString, entry);
    QFETCH(QColor, colour);
    QCOMPARE(ArrowWidget::colorFromThemeEntry(entry), colour);
    // Every page reads theme entries through the same parser, with its own alpha.
    QColor faded = colour;
    // themeColorSet::colour takes the alpha as its second argument and otherwise gives the same
    // colour.
    faded.setAlpha(200);
    QCOMPARE(themeColorSet::colour(entry, 200), faded);
}

void TstArrowWidget::bubbleTakesThemeBackground()
{
    DDataManager *dm = DDataManager::instance();
    // Each pair holds a theme index and the background that a bubble built under that theme should
    // take.
    const QList<QPair<int, QColor>> themes = {
        {1, QColor(220, 220, 220)}, // Light
        {2, QColor(45, 85, 205)},   // Blue
        {0, QColor(224, 224, 224)}, // Dark
    };
    for (const auto &theme : themes) {
        dm->loadThemeColors(theme.first);
        ArrowWidget bubble(0);
        QCOMPARE(bubble.backgroundColor(), theme.second);
        // Later theme changes reach only bubbles built afterwards; the owner may override.
        bubble.setBackgroundColor(1, 2, 3);
        QCOMPARE(bubble.backgroundColor(), QColor(1, 2, 3, 255));
    }
}

void TstArrowWidget::toolTipExplain()
{
    DToolTipExplain tip;
    // This is the default text before any setText.
    QCOMPARE(tip.text(), QStringLiteral("ABC66666666666"));
    QCOMPARE(tip.label()->minimumHeight(), 40);
    QCOMPARE(tip.label()->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(tip.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    // The text takes the theme's text colour: the bubble is filled with the theme's background.
    const QColor text = themeColorSet::colour(DDataManager::instance()->getThemeColorSet().TextDefaultColor);
    // The border colour and font stay fixed; only the colour part follows the theme or
    // setTextColor.
    QCOMPARE(tip.label()->styleSheet(),
             QStringLiteral("border: 0px solid rgb(46, 47, 80); color: rgb(%1, %2, %3); font: 75 12pt \"Microsoft YaHei\";")
                 .arg(text.red()).arg(text.green()).arg(text.blue()));
    tip.setText(QStringLiteral("Turn on to swap keys"));
    QCOMPARE(tip.text(), QStringLiteral("Turn on to swap keys"));
    tip.setTextColor(255, 143, 31);
    QCOMPARE(tip.label()->styleSheet(),
             QStringLiteral("border: 0px solid rgb(46, 47, 80); color: rgb(255, 143, 31); font: 75 12pt \"Microsoft YaHei\";"));
}

void TstArrowWidget::customTipColours_data()
{
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<bool>("normal");
    QTest::addColumn<bool>("alternate");
    // Only the key names FN, Fn and fn, or a false normal flag, switch the key name and detail to
    // the alternate colour. The function label keeps the normal colour in every row.
    QTest::newRow("FN") << QStringLiteral("FN") << true << true;
    QTest::newRow("Fn") << QStringLiteral("Fn") << true << true;
    QTest::newRow("fn") << QStringLiteral("fn") << true << true;
    QTest::newRow("fN is not Fn") << QStringLiteral("fN") << true << false;
    QTest::newRow("plain key") << QStringLiteral("Esc") << true << false;
    QTest::newRow("warning flag") << QStringLiteral("Esc") << false << true;
}

void TstArrowWidget::customTipColours()
{
    QFETCH(QString, keyName);
    QFETCH(bool, normal);
    QFETCH(bool, alternate);

    DCustomEventTipExplain tip;
    // These are the defaults before any setTipInfo.
    QCOMPARE(tip.keyNameLabel()->text(), QStringLiteral("A"));
    QCOMPARE(tip.detailLabel()->text(), QStringLiteral("ABC666666CFK"));
    QCOMPARE(tip.keyNameLabel()->size(), QSize(230, 30));
    QCOMPARE(tip.layout()->contentsMargins(), QMargins(0, 0, 0, 12));

    tip.setNormalColor(35, 24, 21);
    tip.setAlternateColor(240, 145, 153);
    tip.setTipInfo(keyName, QStringLiteral("Mouse left"), QStringLiteral("Left click"), normal);

    // These sheets write the colour without spaces, unlike the tooltip's sheet.
    const QString normalStyle = QStringLiteral("color: rgb(35,24,21); font: 75 12pt \"Microsoft YaHei\";");
    const QString altStyle = QStringLiteral("color: rgb(240,145,153); font: 75 12pt \"Microsoft YaHei\";");
    const QString expected = alternate ? altStyle : normalStyle;
    QCOMPARE(tip.keyNameLabel()->styleSheet(), expected);
    QCOMPARE(tip.detailLabel()->styleSheet(), expected);
    QCOMPARE(tip.functionLabel()->styleSheet(), normalStyle);
    QCOMPARE(tip.keyNameLabel()->text(), keyName);
    QCOMPARE(tip.functionLabel()->text(), QStringLiteral("Mouse left"));
    QCOMPARE(tip.detailLabel()->text(), QStringLiteral("Left click"));
}

void TstArrowWidget::customTipElidesLongDetail()
{
    DCustomEventTipExplain tip;
    // Same family and size as the labels' style sheet, so the widths measured here match the
    // label's.
    QFont f(QStringLiteral("Microsoft YaHei"));
    f.setPointSize(12);
    const QFontMetrics fm(f);

    // Grow a text until it is just within, then just past, the limit.
    QString fits;
    // Adds W until one more would reach the limit, so fits is the longest run of W that stays
    // below it.
    while (fm.horizontalAdvance(fits + QLatin1Char('W')) < DCustomEventTipExplain::kDetailWidth)
        fits += QLatin1Char('W');
    // The limit itself lies below 215 px.
    QVERIFY(fm.horizontalAdvance(fits) < 215);
    tip.setTipInfo(QStringLiteral("A"), QStringLiteral("f"), fits, true);
    QCOMPARE(tip.detailLabel()->text(), fits);

    // Eight more W push the text past the limit.
    const QString tooWide = fits + QStringLiteral("WWWWWWWW");
    tip.setTipInfo(QStringLiteral("A"), QStringLiteral("f"), tooWide, true);
    const QString shown = tip.detailLabel()->text();
    QVERIFY(shown != tooWide);
    // The text is elided at the end with the horizontal ellipsis character.
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(fm.horizontalAdvance(shown) <= 215);
    // textWidth measures in the same font as the metrics above.
    QCOMPARE(tip.textWidth(fits), fm.horizontalAdvance(fits));
}

void TstArrowWidget::noTopLevelGrowthOverHoverCycles()
{
    // There are three kinds of owner: one that builds a fresh bubble on each hover, one that
    // reuses a single bubble, and a CustomButton.
    CreateOnHoverHost keyCap;
    keyCap.resize(40, 40);
    ReuseOnHoverHost control;
    control.resize(80, 30);
    CustomButton button;
    button.resize(120, 40);
    keyCap.show();
    control.show();
    button.show();

    // Warm up once so that every lazily created window exists.
    sendEnterLeave(&keyCap);
    sendEnterLeave(&control);
    sendEnterLeave(&button);
    // Widgets released with deleteLater stay counted until deferred deletes are processed, so both
    // counts are taken after flushing them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int before = QApplication::topLevelWidgets().size();

    // Over 200 cycles, a leak of one window per hover would show up as at least 200 extra windows.
    for (int i = 0; i < 200; ++i) {
        sendEnterLeave(&keyCap);
        sendEnterLeave(&control);
        sendEnterLeave(&button);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
    // The reused bubble was built once, during the warm-up, and is hidden after the last leave.
    QCOMPARE(control.creations, 1);
    QVERIFY(control.bubble->isHidden());
    // The per-hover bubble was deleted on the last leave.
    QVERIFY(!keyCap.bubble);

    // While a key tip is up there is exactly one more window, and its content is inside it.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&keyCap, &enter);
    // The bubble is a window of its own; the tip inside it adds no further window.
    QCOMPARE(QApplication::topLevelWidgets().size(), before + 1);
    QCOMPARE(keyCap.tip->window(), static_cast<QWidget *>(keyCap.bubble));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&keyCap, &leave);
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
}

QTEST_MAIN(TstArrowWidget)
#include "tst_arrowwidget.moc"
