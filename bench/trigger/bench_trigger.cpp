// "trigger apply": from the release of the travel gauge to the apply report
// (0x29) arriving at the simulator, one key selected, against one report frame
// (1 ms); beside it the GUI-thread time of one apply with every key of VK75HE-RGB
// selected (a trigger-data write per key) against a 16.7 ms frame.
// "gauge paint": one paint of the gauge at 201 segments with a full live fill,
// as a share of a 16.7 ms frame. Prints medians and ratios; never fails.
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DDevicePage.h"
#include "DevicePageFixture.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "trigger/DSensitivityShowWidget.h"
#include "trigger/DTriggerSettingPage.h"

#include <algorithm>
#include <cstdio>
#include "BenchFigures.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// Receive times (ms since the epoch, as the simulator logs them) of the apply reports.
QVector<qint64> applyTimes(const QString &log)
{
    QVector<qint64> out;
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine();
        // "yyyy-MM-dd HH:mm:ss.zzz node RX 01 29 00 00 00 18 0c ..."
        const int rx = line.indexOf(" RX 01 29 00 00 00 18 ");
        if (rx < 0)
            continue;
        const int mode = line.mid(rx + 22, 2).toInt(nullptr, 16);
        if (mode != 0 && mode != 1 && mode != 12 && mode != 13)
            continue;
        const QDateTime t = QDateTime::fromString(QString::fromLatin1(line.left(23)), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        out.append(t.toMSecsSinceEpoch());
    }
    return out;
}

void gaugePaint()
{
    DSensitivityShowWidget g;
    g.resize(160, 150);
    g.setShowSize(160, 140);
    g.setStrengthScale(201, 2, 2);
    g.setBarWidth(38);
    g.setCenterStrengthNum(100);
    g.setIntensityTrackingShow(true);
    g.setDynamicDisplaySensitivityNum(200);
    QImage img(g.size(), QImage::Format_ARGB32_Premultiplied);
    QVector<double> ms;
    for (int i = 0; i < 300; ++i) {
        QElapsedTimer t;
        t.start();
        g.render(&img);
        ms.append(t.nsecsElapsed() / 1e6);
    }
    const double m = bench::median(ms);
    bench::row("gauge paint, 201 segments, full live fill", QStringLiteral("%1 ms").arg(m, 0, 'f', 3),
        QStringLiteral("16.7 ms"), m / kFrameMs);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = bench::runsArg(argc, argv, 30);
    DDataManager::instance();
    gaugePaint();

    DevicePageFixture fx;
    if (!fx.start()) {
        std::printf("trigger apply: simulator did not start (%s)\n", qPrintable(fx.lastError()));
        return 0;
    }
    DevicePageFixture::initStore();
    KbSimFixture &sim = *fx.sim;
    const QString node = fx.plug(QStringLiteral("VK75HE-RGB"));
    DevicePageFixture::PageOptions shown;
    shown.listTimeoutMs = 30000;
    shown.show = true;
    const std::unique_ptr<DDevicePage> built = fx.makePage(shown);
    if (!built || !built->currentKeyboardLink()) {
        std::printf("trigger apply: keyboard not opened\n");
        return 0;
    }
    DDevicePage &page = *built;
    page.onCurIndexChangedMainPage(4);
    DTriggerSettingPage *trigger = page.triggerSettingPage();
    DSensitivityShowWidget *gauge = trigger->sensitivityWidget();
    hidDeviceJoinFrame *picture = page.picture();

    // One key selected: the first key with a code.
    keyboardButCustom *key = nullptr;
    for (keyboardButCustom *k : DDataManager::instance()->getKeyButtonList())
        if (k->getKeyDec() != 0 && !key)
            key = k;
    for (const keyLayoutRecord &rec : picture->getKeySelectFrame()->getKeyRecordList()) {
        if (key && rec.code == key->getKeyDec()) {
            const QPoint c = picture->keyRectInHost(rec).center();
            page.onDragShowAreaMouseMovePoint(c.x(), c.y());
            page.onDragAreaMousePressOrRelease(true);
            page.onDragAreaMousePressOrRelease(false);
        }
    }
    if (picture->getDragSelectedKeys().size() != 1) {
        std::printf("trigger apply: no key selected\n");
        return 0;
    }
    QTest::qWait(500); // the key query and its answer
    QVector<double> latency;
    int have = applyTimes(sim.logFile()).size();
    for (int i = 0; i < runs; ++i) {
        const QPoint at(gauge->width() / 2, qRound(gauge->lineY(20 + (i % 2) * 40)));
        QTest::mousePress(gauge, Qt::LeftButton, Qt::NoModifier, at);
        const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
        QTest::mouseRelease(gauge, Qt::LeftButton, Qt::NoModifier, at);
        QVector<qint64> times;
        for (int wait = 0; wait < 2000; ++wait) {
            times = applyTimes(sim.logFile());
            if (times.size() > have)
                break;
            QThread::usleep(200);
        }
        if (times.size() <= have) {
            std::printf("trigger apply: report not received (run %d)\n", i + 1);
            return 0;
        }
        have = times.size();
        latency.append(double(times.last() - t0));
        QTest::qWait(20);
    }
    const double m = bench::median(latency);
    bench::row(qPrintable(QStringLiteral("trigger apply, release to 0x29, median of %1").arg(runs)),
        QStringLiteral("%1 ms").arg(m, 0, 'f', 1), QStringLiteral("1 ms (frame)"), m / 1.0);
    // The simulator's log has 1 ms steps; the mean of the stepped values is
    // the finer estimate, the release falling anywhere within a millisecond.
    double sum = 0;
    for (double v : latency)
        sum += v;
    const double mean = latency.isEmpty() ? 0 : sum / latency.size();
    bench::row("  mean (1 ms log steps)", QStringLiteral("%1 ms").arg(mean, 0, 'f', 2), QStringLiteral("1 ms (frame)"), mean);

    // Every key selected: the GUI thread's share of one apply.
    picture->selectKeysInDragArea(0, 0, 100000, 100000);
    const int selected = picture->getDragSelectedKeys().size();
    QVector<double> gui;
    for (int i = 0; i < 10; ++i) {
        const QPoint at(gauge->width() / 2, qRound(gauge->lineY(30 + i)));
        QTest::mousePress(gauge, Qt::LeftButton, Qt::NoModifier, at);
        QElapsedTimer t;
        t.start();
        QTest::mouseRelease(gauge, Qt::LeftButton, Qt::NoModifier, at);
        gui.append(t.nsecsElapsed() / 1e6);
        QTest::qWait(50);
    }
    const double g = bench::median(gui);
    bench::row(qPrintable(QStringLiteral("trigger apply, GUI thread, %1 keys").arg(selected)),
        QStringLiteral("%1 ms").arg(g, 0, 'f', 2), QStringLiteral("16.7 ms"), g / kFrameMs);
    return 0;
}
