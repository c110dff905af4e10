// The colour wheel's real screen pick under X11: xdotool moves the pointer
// onto the disk and clicks; the picked colour is the wheel's own rendered
// colour at that point.
#include "lights/SVColorArea.h"
#include "screen/ScreenPixelReader.h"

#include <QtTest>

class TstColorWheelX11 : public QObject
{
    Q_OBJECT
private slots:
    void diskPressPicksTheRenderedColour_data();
    void diskPressPicksTheRenderedColour();
};

namespace {
bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
} // namespace

void TstColorWheelX11::diskPressPicksTheRenderedColour_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::newRow("right of centre") << QPoint(85, 60);
    QTest::newRow("upper left") << QPoint(40, 42);
    QTest::newRow("below") << QPoint(60, 90);
}

void TstColorWheelX11::diskPressPicksTheRenderedColour()
{
    QFETCH(QPoint, at);
    ScreenPixelReader::setInstance(nullptr);  // the real screen grab
    SVColorArea wheel;
    wheel.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    wheel.move(200, 150);
    wheel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wheel));
    wheel.raise();
    wheel.activateWindow();
    QTest::qWait(300);

    QSignalSpy rgb(&wheel, &SVColorArea::sigGetRGB);
    const QPoint global = wheel.mapToGlobal(at);
    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())}));
    QTest::qWait(100);
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_COMPARE_WITH_TIMEOUT(rgb.count(), 1, 5000);
    const QColor picked(rgb.at(0).at(0).toInt(), rgb.at(0).at(1).toInt(), rgb.at(0).at(2).toInt());
    const QColor drawn = wheel.grab().toImage().pixelColor(at);
    // Not white: the disk carries a hue away from its centre.
    QVERIFY2(picked != QColor(255, 255, 255), qPrintable(picked.name()));
    QVERIFY2(qAbs(picked.red() - drawn.red()) <= 2 && qAbs(picked.green() - drawn.green()) <= 2
                 && qAbs(picked.blue() - drawn.blue()) <= 2,
             qPrintable(picked.name() + QLatin1String(" vs ") + drawn.name()));
}

QTEST_MAIN(TstColorWheelX11)
#include "tst_colorwheel_x11.moc"
