// Keyboard switches while light sync streams frames (the Custom mode of the
// lighting tab), against velkan-kbsim with its default pacing: four keyboards,
// ten switches by card press per run, the first opening of three of them
// among them (each run starts without their profile files). A GUI-thread timer
// ticking every millisecond measures the longest time the event loop was kept
// from it, from the press until the opening has settled; the figure is the
// median over the runs of each run's longest, against the 100 ms a step of
// the GUI thread may take. How long the press itself kept the GUI thread is
// a row of its own. Prints medians and ratios; never fails.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DDevicePage.h"
#include "DevicePageFixture.h"
#include "lightDeal/lightDealMain.h"
#include "lights/DLightsConfigPage.h"

#include <algorithm>
#include <cstdio>
#include "BenchFigures.h"

namespace {

constexpr double kStepLimitMs = 100.0;

// The longest gap between the ticks of a GUI-thread timer while it runs.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    // Milliseconds, the gap still open at the stop included.
    double stop()
    {
        m_longest = std::max(m_longest, m_clock.nsecsElapsed() - m_last);
        m_timer.stop();
        return m_longest / 1e6;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// The open keyboard's lighting tab in the Custom mode: light sync runs.
bool startLightSync(DDevicePage &page)
{
    if (page.lightDeal()->isSynchronizing())
        return true;
    page.findChild<QAbstractButton *>(QStringLiteral("toolButton_LightConfig"))->click();
    QTest::qWait(100);
    QAbstractButton *custom = page.lightsConfigPage()->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomLed"));
    if (!custom)
        return false;
    custom->click();
    return QTest::qWaitFor([&] { return page.lightDeal()->isSynchronizing(); }, 3000);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = bench::runsArg(argc, argv, 3);
    const int switches = 10;
    const char *name = "keyboard switch during light sync, longest GUI stall";

    DevicePageFixture fx;
    if (!fx.start()) {
        bench::note(name, "no simulator");
        return 0;
    }
    DevicePageFixture::initStore();
    const QStringList models{"VK87RGB", "VK75HE-RGB", "VK61EMB-RGB", "VK61SRV-RGB"};
    for (const QString &m : models)
        fx.plug(m);
    DevicePageFixture::PageOptions o = DevicePageFixture::opened();
    o.listTimeoutMs = 30000;
    o.show = true;
    const std::unique_ptr<DDevicePage> built = fx.makePage(o);
    if (!built) {
        bench::note(name, "not opened");
        return 0;
    }
    DDevicePage &page = *built;
    const QString userDir = DDataManager::instance()->getUserConfigDirPath();

    QVector<double> worst, press;
    for (int run = 0; run < runs; ++run) {
        // The next opening of every keyboard but the open one is its first.
        int at = models.indexOf(DevicePageFixture::openLike(page));
        for (const QString &m : models)
            if (m != models.value(at))
                QDir(userDir + QLatin1Char('/') + m).removeRecursively();
        double runWorst = 0;
        for (int i = 0; i < switches; ++i) {
            if (!startLightSync(page)) {
                bench::note(name, "light sync did not start");
                return 0;
            }
            QTest::qWait(200); // frames streaming
            at = (at + 1) % models.size();
            DDeviceListItem *card = DevicePageFixture::cardOf(page, models.at(at));
            if (!card) {
                bench::note(name, "card missing");
                return 0;
            }
            QSignalSpy opened(&page, &DDevicePage::sigDeviceOpened);
            StallMeter meter;
            meter.start();
            QElapsedTimer t;
            t.start();
            QTest::mouseClick(card, Qt::LeftButton);
            press << t.nsecsElapsed() / 1e6;
            if (opened.isEmpty() && !opened.wait(60000)) {
                bench::note(name, "opening did not end");
                return 0;
            }
            QTest::qWait(300); // what the opening left queued
            runWorst = std::max(runWorst, meter.stop());
            if (!opened.first().first().toBool()) {
                bench::note(name, "opening failed");
                return 0;
            }
        }
        worst << runWorst;
    }
    bench::row(name, {bench::median(worst), 1, "ms"}, {kStepLimitMs, 0, "ms"});
    bench::row(QStringLiteral("  keyboard switch, longest card press handling"),
               {*std::max_element(press.begin(), press.end()), 1, "ms"}, {kStepLimitMs, 0, "ms"});
    return 0;
}
