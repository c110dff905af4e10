// The colour wheel's real screen pick under X11: xdotool moves the pointer
// onto the disk and clicks; the picked colour is the wheel's own rendered
// colour at that point. And a colour typed into the page's edits by xdotool
// (real focus and key events) is stored and sent.
#include "DDataManager.h"
#include "DProfileStore.h"
#include "lights/DLightsConfigPage.h"
#include "lights/SVColorArea.h"
#include "screen/ScreenPixelReader.h"

#include <velkansdk/VelkanXml.h>

#include <QtTest>
#include <QtWidgets>

class TstColorWheelX11 : public QObject
{
    Q_OBJECT
private slots:
    void diskPressPicksTheRenderedColour_data();
    void diskPressPicksTheRenderedColour();
    void typedColourIsSent();
};

namespace {
bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    // Success needs xdotool to finish within 10 s with a normal exit and code 0; if the program
    // cannot start, waitForFinished returns false.
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
} // namespace

void TstColorWheelX11::diskPressPicksTheRenderedColour_data()
{
    // All three points lie on the disk away from its centre.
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
    // A frameless window kept on top at a fixed position is not covered by other windows; the 300
    // ms wait lets the window manager settle it.
    wheel.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    wheel.move(200, 150);
    wheel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wheel));
    wheel.raise();
    wheel.activateWindow();
    QTest::qWait(300);

    QSignalSpy rgb(&wheel, &SVColorArea::sigGetRGB);
    // xdotool works in screen coordinates.
    const QPoint global = wheel.mapToGlobal(at);
    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())}));
    QTest::qWait(100);
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_COMPARE_WITH_TIMEOUT(rgb.count(), 1, 5000);
    const QColor picked(rgb.at(0).at(0).toInt(), rgb.at(0).at(1).toInt(), rgb.at(0).at(2).toInt());
    // The picked colour must match the wheel's own rendering at that point within 2 per channel.
    const QColor drawn = wheel.grab().toImage().pixelColor(at);
    // Not white: the disk carries a hue away from its centre.
    QVERIFY2(picked != QColor(255, 255, 255), qPrintable(picked.name()));
    QVERIFY2(qAbs(picked.red() - drawn.red()) <= 2 && qAbs(picked.green() - drawn.green()) <= 2
                 && qAbs(picked.blue() - drawn.blue()) <= 2,
             qPrintable(picked.name() + QLatin1String(" vs ") + drawn.name()));
}

void TstColorWheelX11::typedColourIsSent()
{
    // The data manager and the XML layer are set up before the profile file is created.
    DDataManager::instance();
    CVelkanXML_Init();
    QTemporaryDir dir;
    const QByteArray path = (dir.path() + "/appProfile_Default.xml").toLocal8Bit();
    DProfileStore::Defaults d;
    d.layoutCode = 999;
    QVERIFY(DProfileStore::createLayerFile(path, 0, d));
    QList<QByteArray> sent;
    DLightsConfigPage page;
    // The sink collects each report in place of a device and returns 0.
    page.setReportSink([&sent](const QByteArray &r) {
        sent << r;
        return 0;
    });
    page.setProfileIndex(1);
    page.setProfilePath(path.constData());
    page.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    page.move(0, 0);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Loading the light settings sends exactly one report.
    page.loadKeyboardLightFromProfile();
    QCOMPARE(sent.size(), 1);
    auto *g = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_G"));
    const QPoint at = g->mapToGlobal(g->rect().center());
    // Without focus a changed text is not a colour input.
    g->setText(QStringLiteral("99"));
    QCOMPARE(sent.size(), 1);
    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}));
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_VERIFY(g->hasFocus());
    // Select-all lets the typed text replace the existing text.
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
    QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("77")}));
    QTRY_COMPARE(g->text(), QStringLiteral("77"));
    // Bytes 9..11 of the last report carry the colour; 0x4d is the typed 77.
    QTRY_COMPARE(sent.last().mid(9, 3).toHex(), QByteArray("ff4d00"));
    colorInfoData c{};
    // The stored colour of profile "1" has G1 set to the typed 77.
    QVERIFY(CVelkanXML_SelectProfileColorDataInfo(path.constData(), "1", 0, 2, &c));
    QCOMPARE(c.colorG1, 77);
}

QTEST_MAIN(TstColorWheelX11)
#include "tst_colorwheel_x11.moc"
