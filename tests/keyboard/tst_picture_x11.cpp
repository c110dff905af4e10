// The keyboard picture as the X server shows it: the photo lies under the caps
// at the layout's positions, a selected key shows its frame, the side lights
// glow around the case. Set VELKAN_PICTURE_SHOT to a file name to keep the
// screenshot.
#include "DDataManager.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "sideLightButtonCustom.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QtTest>

#include <cstring>

namespace {

int distance(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

} // namespace

class TestPictureX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DDataManager::instance(); }
    void pictureOnScreen();
};

void TestPictureX11::pictureOnScreen()
{
    hidDeviceJoinFrame host;
    hidStructInfoAll info;
    memset(&info, 0, sizeof info);
    strcpy(info.likeName, "VK87RGB");
    host.resize(1400, 520);
    host.setHidStructInfo(info);
    keySelectFrame *layer = host.getKeySelectFrame();
    layer->setSideLightShowStatus(true);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    keyboardButCustom *g = layer->getKeyDecButtonMap().value(10);
    g->click();
    QVERIFY(g->isSelected());
    QTest::qWait(100);

    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(host.winId()).toImage();
    const QString keep = qEnvironmentVariable("VELKAN_PICTURE_SHOT");
    if (!keep.isEmpty())
        shot.save(keep);
    const QImage photo(QCoreApplication::applicationDirPath() + "/images/hidImages/Keyboard_VK87RGB.png");
    QVERIFY(!photo.isNull());

    // The photo is scaled into the picture minus its 10-pixel margin; at zoom 1
    // photo pixel (x, y) lies under layout position (x, y) of the caps.
    const QPoint origin = layer->mapTo(&host, QPoint(10, 10));
    int matched = 0, tested = 0;
    for (const keyLayoutRecord &rec : layer->getKeyRecordList()) {
        if (rec.code == 0 || rec.code == 10)
            continue;
        const QPoint p(rec.posX + rec.width - 8, rec.posY + rec.height - 8); // on the cap, off the legend
        ++tested;
        if (distance(shot.pixelColor(origin + p), photo.pixelColor(p)) < 30)
            ++matched;
    }
    QVERIFY2(matched > tested * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(matched).arg(tested)));

    // the selected key's frame in the selected colour
    const QPoint gEdge = g->mapTo(&host, QPoint(1, g->height() / 2));
    const QColor frame = shot.pixelColor(gEdge);
    QVERIFY2(frame.red() > 120 && frame.red() > 3 * frame.green(), qPrintable(frame.name()));

    // side lights glow red at their middle, nothing at the ends
    int lit = 0;
    for (sideLightButtonCustom *b : layer->getSideLightButtons()) {
        QVERIFY(b->isVisible());
        const QColor mid = shot.pixelColor(b->mapTo(&host, QPoint(b->width() / 2, b->height() / 2)));
        if (mid.red() > 150 && mid.green() < 80)
            ++lit;
    }
    QCOMPARE(lit, layer->getSideLightButtons().size());
}

QTEST_MAIN(TestPictureX11)
#include "tst_picture_x11.moc"
