// The picture host: sizes, the zoom's rounding and relayout, hit tests for the
// rubber band, pointer hover and clicks, light display and the photo.
#include "DDataManager.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "keyboardImageFrameItem.h"
#include "sideLightButtonCustom.h"

#include <QFile>
#include <QFrame>
#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace {

hidStructInfoAll record(const char *model, int w = 0, int h = 0)
{
    hidStructInfoAll info;
    memset(&info, 0, sizeof info);
    strncpy(info.likeName, model, sizeof info.likeName - 1);
    info.pictureWidth = w;
    info.pictureHeight = h;
    return info;
}

struct Host
{
    hidDeviceJoinFrame frame;
    explicit Host(const char *model, int w = 0, int h = 0)
    {
        frame.resize(1600, 800);
        frame.setHidStructInfo(record(model, w, h));
        frame.show();
        settle();
    }
    void settle()
    {
        frame.layout()->activate();
        QCoreApplication::processEvents();
    }
    keyboardButCustom *key(int code) const { return frame.getKeySelectFrame()->getKeyDecButtonMap().value(code); }
    keyLayoutRecord rec(int code) const
    {
        for (const keyLayoutRecord &r : frame.getKeySelectFrame()->getKeyRecordList())
            if (r.code == code)
                return r;
        return {};
    }
};

} // namespace

class TestPictureHost : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DDataManager::instance(); }
    void scaledRound_data();
    void scaledRound();
    void sizes();
    void zoom_data();
    void zoom();
    void rubberBand();
    void hoverAndClicks();
    void lightDisplay();
    void photo();
    void refusedLayoutShowsNoPicture();
    void fixtureLayout();
};

void TestPictureHost::scaledRound_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("result");
    QTest::newRow("2.4 rounds up") << 2.4 << 3;
    QTest::newRow("2.39 stays") << 2.39 << 2;
    QTest::newRow("7.0") << 7.0 << 7;
    QTest::newRow("64.5") << 64.5 << 65;
    QTest::newRow("0.35") << 0.35 << 0;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("43 x 1.1") << 43 * double(1.1f) << 47;
    QTest::newRow("1100 x 2") << 2200.0 << 2200;
}

void TestPictureHost::scaledRound()
{
    QFETCH(double, v);
    QFETCH(int, result);
    QCOMPARE(hidDeviceJoinFrame::scaledRound(v), result);
}

void TestPictureHost::sizes()
{
    {
        Host h("VK87RGB"); // record without a size: the model table's
        QCOMPARE(h.frame.pictureSpace()->size(), QSize(720 + 20, 247 + 20));
        QCOMPARE(h.frame.baseSize(), QSize(740, 267));
    }
    {
        Host h("VK87RGB", 640, 210); // the record's size wins
        QCOMPARE(h.frame.pictureSpace()->size(), QSize(660, 230));
    }
    {
        Host h("VK61EMB-RGB");
        // zoom 1.0 reproduces the load positions
        h.frame.setZoomRatio(1.0f);
        for (const keyLayoutRecord &r : h.frame.getKeySelectFrame()->getKeyRecordList()) {
            if (r.code == 0)
                continue;
            QCOMPARE(h.key(r.code)->geometry(), QRect(r.posX + 10, r.posY + 10, r.width, r.height));
        }
        // the key-record grid holds the records 22 to a row, the row list their heads
        QCOMPARE(h.frame.rowHeads().size(), 6);
        QCOMPARE(h.frame.gridRecord(1, 0).code, 41);
        QCOMPARE(h.frame.gridRecord(0, 0).code, 0);
    }
}

void TestPictureHost::zoom_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<float>("ratio");
    for (const QString &m : {QStringLiteral("VK87RGB"), QStringLiteral("VK61JL-RGB")})
        for (float r : {1.0f, 1.1f, 1.5f, 1.7f, 2.0f})
            QTest::addRow("%s x%.1f", qPrintable(m), double(r)) << m << r;
}

void TestPictureHost::zoom()
{
    QFETCH(QString, model);
    QFETCH(float, ratio);
    Host h(model.toLatin1().constData());
    h.frame.setZoomRatio(ratio);
    const double r = ratio;
    auto S = [](double v) { return hidDeviceJoinFrame::scaledRound(v); };
    const QSize base = h.frame.baseSize();
    const int W = S((base.width() - 20) * r) + 20, H = S((base.height() - 20) * r) + 20;
    QCOMPARE(h.frame.pictureSpace()->size(), QSize(W, H));
    QCOMPARE(h.frame.zoomRatio(), ratio);
    for (const keyLayoutRecord &rec : h.frame.getKeySelectFrame()->getKeyRecordList()) {
        if (rec.code == 0)
            continue;
        const QRect expected(S(rec.posX * r) + 10, S(rec.posY * r) + 10, S(rec.width * r), S(rec.height * r));
        QCOMPARE(h.key(rec.code)->geometry(), expected);
        QCOMPARE(h.key(rec.code)->butPos(), expected.topLeft());
    }
    if (model == QLatin1String("VK61JL-RGB")) {
        QCOMPARE(h.key(40)->specialEnterOffset(), QPoint(S(9 * r), S(37 * r)));
    }
    keySelectFrame *layer = h.frame.getKeySelectFrame();
    for (const keyLayoutRecord &rec : layer->getSideLightRecordList()) {
        sideLightButtonCustom *b = layer->getSideLightButtonMap().value(rec.code);
        switch (rec.sidePosition) {
        case 1: // left strips stay at the edge, keep their width
            QCOMPARE(b->x(), 0);
            QCOMPARE(b->width(), rec.width);
            QCOMPARE(b->height(), S(rec.height * r));
            break;
        case 2: // right strips follow the new width
            QCOMPARE(b->x(), W - 10);
            break;
        case 3:
            QCOMPARE(b->y(), 0); // above the keys (-10): replaced by the edge
            QCOMPARE(b->width(), S(rec.width * r));
            QCOMPARE(b->height(), rec.posY == 0 ? rec.height : S(rec.height * r));
            break;
        case 4:
            QCOMPARE(b->y(), H - 10);
            QCOMPARE(b->height(), rec.height);
            break;
        default:
            QFAIL("unexpected side position");
        }
    }
}

void TestPictureHost::rubberBand()
{
    Host h("VK61EMB-RGB");
    h.frame.setZoomRatio(1.2f);
    h.settle();
    QSignalSpy changed(&h.frame, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);
    const QRect q = h.frame.keyRectInHost(h.rec(20));  // Q
    const QRect s = h.frame.keyRectInHost(h.rec(22));  // S
    // corners given either way round select the same keys
    h.frame.selectKeysInDragArea(q.left(), q.top(), s.left(), s.top());
    const QList<keyboardButCustom *> forward = h.frame.getDragSelectedKeys();
    h.frame.selectKeysInDragArea(s.left(), s.top(), q.left(), q.top());
    QCOMPARE(h.frame.getDragSelectedKeys(), forward);
    QVERIFY(forward.contains(h.key(20)));   // top-left corner exactly on the edge
    QVERIFY(forward.contains(h.key(22)));
    QVERIFY(forward.contains(h.key(26)));   // W and A lie between them
    QVERIFY(forward.contains(h.key(4)));
    QCOMPARE(forward.size(), 4);            // E and Caps start outside
    for (keyboardButCustom *k : forward)
        QVERIFY(k->isDragSelected());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0), (QList<QVariant>{0, -1, -1, -1}));
    // one pixel short of a corner leaves that key out
    h.frame.selectKeysInDragArea(q.left() + 1, q.top(), s.left(), s.top());
    QVERIFY(!h.frame.getDragSelectedKeys().contains(h.key(20)));
    // an empty band clears the selection
    h.frame.selectKeysInDragArea(0, 0, 0, 0);
    QVERIFY(h.frame.getDragSelectedKeys().isEmpty());
    QVERIFY(!h.key(22)->isDragSelected());
}

void TestPictureHost::hoverAndClicks()
{
    Host h("VK87RGB");
    h.frame.setZoomRatio(1.3f);
    h.settle();
    QSignalSpy over(&h.frame, &hidDeviceJoinFrame::sigDragAreaMoveOneKey);
    QSignalSpy changed(&h.frame, &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);
    keySelectFrame *layer = h.frame.getKeySelectFrame();
    const QRect g = h.frame.keyRectInHost(h.rec(10)); // G
    h.frame.dealMouseMovePoint(g.center().x(), g.center().y(), 4);
    QCOMPARE(h.frame.hoveredKey(), h.key(10));
    QVERIFY(h.key(10)->isHovered());
    QCOMPARE(over.last().at(0).toBool(), true);
    // the edges themselves do not count
    h.frame.dealMouseMovePoint(g.left(), g.center().y(), 4);
    QCOMPARE(over.last().at(0).toBool(), false);
    QVERIFY(!h.key(10)->isHovered());

    // a click toggles the hovered key in the drag selection
    h.frame.dealMouseMovePoint(g.center().x(), g.center().y(), 1);
    h.frame.dealMousePressOrRelease(true);
    const int row = h.key(10)->getIndexX(), col = h.key(10)->getIndexY();
    QCOMPARE(changed.last(), (QList<QVariant>{1, 1, row, col}));
    // while pressed the pointer hovers nothing new
    const int before = over.count();
    h.frame.dealMouseMovePoint(5, 5, 1);
    QCOMPARE(over.count(), before);
    h.frame.dealMousePressOrRelease(false);
    h.frame.dealMousePressOrRelease(true);
    QCOMPARE(changed.last(), (QList<QVariant>{1, -1, row, col}));
    h.frame.dealMousePressOrRelease(false);
    QVERIFY(h.frame.getDragSelectedKeys().isEmpty());

    // leaving all keys on the trigger page forgets the clicked key but keeps it selected
    h.key(11)->click();
    QCOMPARE(layer->clickedKey(), h.key(11));
    h.frame.dealMouseMovePoint(3, 3, 4);
    QVERIFY(!layer->clickedKey());
    QVERIFY(h.key(11)->isSelected());
    QVERIFY(!h.frame.hoveredKey());
}

void TestPictureHost::lightDisplay()
{
    Host h("VK68W-RGB");
    const QRect a = h.frame.keyRectInHost(h.rec(4));
    h.frame.selectKeysInDragArea(a.left(), a.top(), a.left(), a.top());
    QCOMPARE(h.frame.getDragSelectedKeys().size(), 1);
    h.frame.closeLightShowMode();
    QCOMPARE(h.frame.getDragSelectedKeys().size(), 1); // kept
    h.frame.setLightShowMode(true);
    QVERIFY(h.frame.getDragSelectedKeys().isEmpty());
    QVERIFY(!h.key(4)->isDragSelected());
    QVERIFY(h.key(4)->isLightShowMode());
    h.frame.closeLightShowMode();
    QVERIFY(!h.key(4)->isLightShowMode());
}

void TestPictureHost::photo()
{
    Host h("VK75HE-RGB");
    keyboardImageFrameItem *photo = h.frame.getImageFrame();
    const QString dir = QCoreApplication::applicationDirPath() + "/images/hidImages/";
    QCOMPARE(photo->photoPath(), dir + "Keyboard_VK75HE-RGB.png");
    QVERIFY(QFile::exists(photo->photoPath()));
    for (int mode : {0, 1, 2}) {
        h.frame.setKeyboardMode(mode);
        QCOMPARE(photo->photoPath(), dir + QStringLiteral("Keyboard_VK75HE-RGB_%1.png").arg(mode));
        QVERIFY(QFile::exists(photo->photoPath()));
    }
    h.frame.setKeyboardMode(3);
    QCOMPARE(photo->photoPath(), dir + "Keyboard_VK75HE-RGB.png");
    QVERIFY(photo->findChild<QFrame *>("frame")->styleSheet().contains("Keyboard_VK75HE-RGB.png"));
    QVERIFY(h.frame.isPictureShown());

    // A model with one photo for all modes keeps it whatever mode is reported.
    Host plain("VK68W-RGB");
    keyboardImageFrameItem *one = plain.frame.getImageFrame();
    for (int mode : {0, 1, 2, 3}) {
        plain.frame.setKeyboardMode(mode);
        QCOMPARE(one->photoPath(), dir + "Keyboard_VK68W-RGB.png");
        QVERIFY(one->findChild<QFrame *>("frame")->styleSheet().contains("Keyboard_VK68W-RGB.png"));
    }
}

void TestPictureHost::refusedLayoutShowsNoPicture()
{
    Host h("NOPE"); // no layout, not in the model table
    QVERIFY(!h.frame.isPictureShown());
    QVERIFY(h.frame.getImageFrame()->photoPath().isEmpty());
    QCOMPARE(h.frame.pictureSpace()->size(), QSize(20, 20));
    // everything that follows finds no keys and does not crash
    h.frame.setZoomRatio(1.5f);
    h.frame.selectKeysInDragArea(0, 0, 2000, 2000);
    QVERIFY(h.frame.getDragSelectedKeys().isEmpty());
    h.frame.dealMouseMovePoint(10, 10, 4);
    h.frame.dealMousePressOrRelease(true);
    h.frame.setKeyboardMode(1);
    QVERIFY(h.frame.getImageFrame()->photoPath().isEmpty());
    h.frame.setLightShowMode(true);
}

// A small layout among the test's resources (not in the model table): a first
// row that starts with a hole, side lights on every edge, an L-shaped Enter.
void TestPictureHost::fixtureLayout()
{
    // A build configured before the fixture was listed lacks it: say so
    // rather than fail on the picture.
    QVERIFY2(QFile::exists(QStringLiteral(":/images/configDir/KeyInfo_VKFIXTURE.config")),
             "fixture layout not built into the test (re-run cmake on this build folder)");
    Host h("VKFIXTURE", 400, 200);
    QVERIFY(h.frame.isPictureShown());
    QCOMPARE(h.frame.pictureSpace()->size(), QSize(420, 220));
    QCOMPARE(h.key(53)->pos(), QPoint(53, 70));
    QCOMPARE(DDataManager::instance()->getHidDeviceType(), 3); // header found without regard to case
    QCOMPARE(h.key(40)->specialEnterOffset(), QPoint(10, 30)); // not a listed model
    keySelectFrame *layer = h.frame.getKeySelectFrame();
    auto side = [&](int index) { return layer->getSideLightButtonMap().value(index); };
    QCOMPARE(side(1)->pos(), QPoint(0, 30));
    QCOMPARE(side(2)->pos(), QPoint(410, 30));

    h.frame.setZoomRatio(1.5f);
    h.settle();
    QCOMPARE(h.frame.pictureSpace()->size(), QSize(620, 320));
    QCOMPARE(h.key(53)->geometry(), QRect(75, 100, 45, 45)); // S(64.5) + 10
    QCOMPARE(h.key(40)->specialEnterOffset(), QPoint(15, 45));
    QCOMPARE(side(1)->geometry(), QRect(0, 40, 10, 83));      // left: stays at the edge
    QCOMPARE(side(2)->geometry(), QRect(610, 40, 10, 83));    // right: follows the width
    QCOMPARE(side(3)->geometry(), QRect(40, 0, 90, 15));      // top, above the keys
    QCOMPARE(side(4)->geometry(), QRect(40, 310, 90, 10));    // bottom: follows the height
    QCOMPARE(side(5)->geometry(), QRect(10, 10, 10, 10));     // no side: left where it was

    // a row whose first entry is a hole has no band: its keys are never hovered
    QSignalSpy over(&h.frame, &hidDeviceJoinFrame::sigDragAreaMoveOneKey);
    const QRect f1 = h.frame.keyRectInHost(h.rec(58));
    h.frame.dealMouseMovePoint(f1.center().x(), f1.center().y(), 1);
    QCOMPARE(over.last().at(0).toBool(), false);
    QVERIFY(!h.frame.hoveredKey());
    const QRect grave = h.frame.keyRectInHost(h.rec(53));
    h.frame.dealMouseMovePoint(grave.center().x(), grave.center().y(), 1);
    QCOMPARE(h.frame.hoveredKey(), h.key(53));
    // the rubber band finds F1 all the same: it tests corners, not rows
    h.frame.selectKeysInDragArea(f1.left(), f1.top(), f1.left(), f1.top());
    QCOMPARE(h.frame.getDragSelectedKeys(), (QList<keyboardButCustom *>{h.key(58)}));
}

QTEST_MAIN(TestPictureHost)
#include "tst_picturehost.moc"
