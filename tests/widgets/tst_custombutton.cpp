/*
 * Exercises CustomButton by sending it enter and leave events, switching its selection and reading
 * back its state, its drop-shadow effect, its blur animation and its rendered pixels. The helpers
 * send events synchronously, find the blur animation as the button's child, and render the button
 * with its graphics effect removed. Any check on the shadow must come before a call to paint(),
 * because paint() replaces the effect. The last slot checks QtCustomShadowEffect's defaults and
 * margins and how it draws around a widget on a page.
 */
#include <QtTest>

#include <QApplication>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QPropertyAnimation>

#include "CustomButton.h"
#include "QtCustomShadowEffect.h"

namespace {
// sendEvent delivers at once without an event loop, so the button's state can be checked on the
// next line without a real mouse.
void sendEnter(QWidget *w)
{
    QEvent e(QEvent::Enter);
    QApplication::sendEvent(w, &e);
}

void sendLeave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

QPropertyAnimation *blurOf(const CustomButton &b)
{
    // Returns the first QPropertyAnimation child found, or null when the button has none.
    return b.findChild<QPropertyAnimation *>();
}

QImage paint(CustomButton &b)
{
    // Setting a null effect makes Qt delete the installed shadow, so the button has no shadow
    // after this call.
    b.setGraphicsEffect(nullptr); // keep the shadow out of the probed pixels
    QImage img(b.size(), QImage::Format_ARGB32_Premultiplied);
    // The image starts transparent and the button is rendered without DrawWindowBackground, so
    // only what the button paints itself shows up.
    img.fill(Qt::transparent);
    b.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

customButtonColorInfo themeColours()
{
    // From the checks below: the first value shows up as the selected fill, the third as the
    // normal fill and the sixth as the shadow colour, and the edge test's upper bound of 225
    // matches the seventh.
    return {QColor(193, 193, 193), QColor(218, 218, 218), QColor(229, 229, 229), QColor(35, 24, 21),
            QColor(240, 145, 153), QColor(206, 206, 206), QColor(225, 225, 225), QStringLiteral("Microsoft YaHei")};
}
} // namespace

class TstCustomButton : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void selectedIconPath_data();
    void selectedIconPath();
    void selectingSwapsIconAndKeepsStoredPath();
    void hoverOnNormalButton();
    void hoverOnSelectedButtonDoesNothing();
    void deselectWhileHoveredShowsNormalFill();
    void themeColoursReachShadowAndFill();
    void captionIsCutNotWrapped();
    void paintsNormalAndSelectedIcon();
    void customShadowEffect();
};

// The default shadow has radius 6, and the blur animation drives its blurRadius from 0 to 10 over
// 1000 ms. The normal fill 42,42,65 is distinct from the hover fill 37,37,60 and the selected fill
// 52,52,86, so paintedFill() shows which state is in effect.
void TstCustomButton::defaults()
{
    CustomButton b;
    QCOMPARE(b.focusPolicy(), Qt::NoFocus);
    QCOMPARE(b.iconPath(), QStringLiteral(":/images/device/defaultDef.png"));
    QVERIFY(!b.isSelected());
    QVERIFY(!b.isHovered());
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(b.graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->blurRadius(), 6.0);
    QCOMPARE(shadow->offset(), QPointF(2, 2));
    QCOMPARE(shadow->color(), QColor(76, 76, 96));
    QPropertyAnimation *blur = blurOf(b);
    QVERIFY(blur);
    QCOMPARE(blur->targetObject(), static_cast<QObject *>(shadow));
    QCOMPARE(blur->propertyName(), QByteArray("blurRadius"));
    QCOMPARE(blur->duration(), 1000);
    QCOMPARE(blur->startValue().toReal(), 0.0);
    QCOMPARE(blur->endValue().toReal(), 10.0);
    QCOMPARE(b.paintedFill(), QColor(42, 42, 65));
    const customButtonColorInfo c = b.buttonColors();
    QCOMPARE(c.selectedFill, QColor(52, 52, 86));
    QCOMPARE(c.hoverFill, QColor(37, 37, 60));
    QCOMPARE(c.textColor, QColor(205, 205, 205));
    QCOMPARE(c.selectedTextColor, QColor(255, 143, 31));
    QCOMPARE(c.borderColor, QColor(66, 66, 89));
    QCOMPARE(c.fontFamily, QStringLiteral("Microsoft YaHei"));
}

void TstCustomButton::selectedIconPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("selected");
    // The rule from these rows: "Def" just before the first dot becomes "Sel". A name whose part
    // before that dot is shorter than "Def" ("ab"), or a name with no dot, is returned as it is.
    QTest::newRow("default") << QStringLiteral(":/images/device/defaultDef.png")
                             << QStringLiteral(":/images/device/defaultSel.png");
    QTest::newRow("svg") << QStringLiteral(":/images/device/lightDef.svg") << QStringLiteral(":/images/device/lightSel.svg");
    QTest::newRow("first dot counts") << QStringLiteral("keyDef.v2.png") << QStringLiteral("keySel.v2.png");
    QTest::newRow("too short") << QStringLiteral("ab.png") << QStringLiteral("ab.png");
    QTest::newRow("no dot") << QStringLiteral("iconDef") << QStringLiteral("iconDef");
}

void TstCustomButton::selectedIconPath()
{
    QFETCH(QString, path);
    QFETCH(QString, selected);
    QCOMPARE(CustomButton::selectedIconPath(path), selected);
}

void TstCustomButton::selectingSwapsIconAndKeepsStoredPath()
{
    CustomButton b;
    b.resize(200, 40);
    b.setIconAndText(QStringLiteral(":/images/device/lightDef.png"), QStringLiteral("Light"));
    QCOMPARE(b.caption(), QStringLiteral("Light"));
    b.setSelected(true);
    // While the button is selected the painted path is the Sel variant, but iconPath() keeps the
    // stored Def path even after a paint.
    QCOMPARE(b.paintedIconPath(), QStringLiteral(":/images/device/lightSel.png"));
    paint(b);
    QCOMPARE(b.iconPath(), QStringLiteral(":/images/device/lightDef.png"));
    b.setSelected(false);
    QCOMPARE(b.paintedIconPath(), QStringLiteral(":/images/device/lightDef.png"));
}

void TstCustomButton::hoverOnNormalButton()
{
    CustomButton b;
    sendEnter(&b);
    QVERIFY(b.isHovered());
    QCOMPARE(b.paintedFill(), QColor(37, 37, 60));
    QCOMPARE(blurOf(b)->state(), QAbstractAnimation::Running);
    // A current time under 1000 shows the blur has just started and has not run to its end.
    QVERIFY(blurOf(b)->currentTime() < 1000);
    sendLeave(&b);
    QVERIFY(!b.isHovered());
    QCOMPARE(b.paintedFill(), QColor(42, 42, 65));
    // Leaving puts the normal fill back at once but lets the blur carry on.
    QCOMPARE(blurOf(b)->state(), QAbstractAnimation::Running); // not stopped or reversed
    // The next enter restarts the blur from nothing.
    blurOf(b)->pause();
    blurOf(b)->setCurrentTime(700);
    sendEnter(&b);
    QCOMPARE(blurOf(b)->state(), QAbstractAnimation::Running);
    // The animation was paused at 700, so a time below 700 after entering means it restarted from
    // the beginning rather than resuming.
    QVERIFY(blurOf(b)->currentTime() < 700);
}

void TstCustomButton::hoverOnSelectedButtonDoesNothing()
{
    CustomButton b;
    b.setSelected(true);
    sendEnter(&b);
    // A selected button ignores the enter: it is not hovered, the blur stays stopped, and the
    // selected fill stays through both the enter and the leave.
    QVERIFY(!b.isHovered());
    QCOMPARE(blurOf(b)->state(), QAbstractAnimation::Stopped);
    QCOMPARE(b.paintedFill(), QColor(52, 52, 86));
    sendLeave(&b);
    QCOMPARE(b.paintedFill(), QColor(52, 52, 86));
}

void TstCustomButton::deselectWhileHoveredShowsNormalFill()
{
    CustomButton b;
    sendEnter(&b);
    b.setSelected(true);
    b.setSelected(false);
    // Selecting clears the hover, so after deselecting the fill is the normal one until a fresh
    // leave and enter show the hover fill again.
    QVERIFY(!b.isHovered());
    QCOMPARE(b.paintedFill(), QColor(42, 42, 65));
    sendLeave(&b);
    sendEnter(&b);
    QCOMPARE(b.paintedFill(), QColor(37, 37, 60));
}

void TstCustomButton::themeColoursReachShadowAndFill()
{
    CustomButton b;
    b.resize(200, 40);
    b.setButtonColors(themeColours());
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(b.graphicsEffect());
    QCOMPARE(shadow->color(), QColor(206, 206, 206));
    QCOMPARE(b.paintedFill(), QColor(229, 229, 229));
    b.setSelected(true);
    QCOMPARE(b.paintedFill(), QColor(193, 193, 193));
    const QImage img = paint(b);
    // Pixel 150,30 lies inside the fill, clear of the icon, the caption and the border.
    QCOMPARE(QColor(img.pixel(150, 30)), QColor(193, 193, 193)); // fill
    // The 1 px border straddles the edge pixels, so the antialiased edge is a blend
    // of border and fill.
    const QColor edge(img.pixel(0, 20));
    QVERIFY(edge.red() > 193 && edge.red() < 225);
}

void TstCustomButton::captionIsCutNotWrapped()
{
    CustomButton b;
    b.resize(320, 70);
    // Sixty W's followed by more words are far wider than the 320 px button, and the icon path
    // does not exist.
    b.setIconAndText(QStringLiteral(":/no/such/iconDef.png"), QString(60, QLatin1Char('W')) + QStringLiteral(" tail words here"));
    const QImage img = paint(b);
    const QColor fill(42, 42, 65);
    auto regionHasOnlyFill = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (QColor(img.pixel(x, y)) != fill)
                    return false;
        return true;
    };
    QVERIFY(!regionHasOnlyFill(30, 8, 199, 30)); // the caption is drawn
    // The edge rows and columns at 0, 319 and 69 are left out of every region, because the border
    // is drawn there.
    QVERIFY(regionHasOnlyFill(201, 1, 318, 68)); // nothing right of its rectangle
    QVERIFY(regionHasOnlyFill(1, 36, 318, 68));  // and no second line
    // The icon box, x 10 to 25 and y 8 to 23, holds only fill when the icon cannot be loaded.
    QVERIFY(regionHasOnlyFill(10, 8, 25, 23));   // a missing icon draws nothing
}

// The fallback icon pair is a resource: the normal one while not selected, the
// orange "Sel" one while selected, at x 10, y 8.
void TstCustomButton::paintsNormalAndSelectedIcon()
{
    // The resources are checked first, so a missing file fails here rather than showing up as a
    // wrong pixel.
    QVERIFY(QFile::exists(QStringLiteral(":/images/device/defaultDef.png")));
    QVERIFY(QFile::exists(QStringLiteral(":/images/device/defaultSel.png")));
    CustomButton b;
    b.resize(200, 40);
    const QColor normalFill(42, 42, 65);
    const QImage normal = paint(b);
    // Pixel 17,15 lies inside the icon, and 40,35 lies below it on plain fill.
    QVERIFY(QColor(normal.pixel(17, 15)) != normalFill);
    QCOMPARE(QColor(normal.pixel(40, 35)), normalFill);

    b.setSelected(true);
    const QImage selected = paint(b);
    const QColor centre(selected.pixel(18, 16));
    QVERIFY2(centre.red() > 200 && centre.green() > 100 && centre.blue() < 100, qPrintable(centre.name()));
    // The normal icon's pixel at the same spot must not pass the orange test, so the selected
    // check cannot pass on a colour both icons share.
    QVERIFY(QColor(normal.pixel(18, 16)).red() < 230 || QColor(normal.pixel(18, 16)).blue() > 100);
}

void TstCustomButton::customShadowEffect()
{
    QtCustomShadowEffect effect;
    QCOMPARE(effect.distance(), 4.0);
    QCOMPARE(effect.blurRadius(), 10.0);
    QCOMPARE(effect.color(), QColor(0, 0, 0, 80));
    // Each side grows by 14, the distance 4 plus the blur radius 10, so a 100 by 50 rect becomes
    // 128 by 78 starting at -14,-14.
    QCOMPARE(effect.boundingRectFor(QRectF(0, 0, 100, 50)), QRectF(-14, -14, 128, 78));

    // A shadow shows around an opaque child on a white page, and not far away from it.
    QWidget page;
    page.resize(120, 120);
    page.setAutoFillBackground(true);
    QPalette pal = page.palette();
    pal.setColor(QPalette::Window, Qt::white);
    page.setPalette(pal);
    auto *card = new QWidget(&page);
    card->setGeometry(40, 40, 40, 40);
    card->setAutoFillBackground(true);
    QPalette cardPal = card->palette();
    cardPal.setColor(QPalette::Window, Qt::red);
    card->setPalette(cardPal);
    auto *shadow = new QtCustomShadowEffect;
    // An alpha of 200 instead of the default 80 makes the shadow dark enough to show in the
    // lightness check.
    shadow->setColor(QColor(0, 0, 0, 200));
    card->setGraphicsEffect(shadow);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage img = page.grab().toImage();
    QCOMPARE(QColor(img.pixel(60, 60)), QColor(Qt::red)); // the source on top
    // Pixel 38,60 is two pixels left of the card, which spans x 40 to 79, while 5,5 is at least 35
    // pixels away from it.
    QVERIFY(QColor(img.pixel(38, 60)).lightness() < 250);  // shadow just outside
    QCOMPARE(QColor(img.pixel(5, 5)), QColor(Qt::white));  // untouched far away
}

QTEST_MAIN(TstCustomButton)
#include "tst_custombutton.moc"
