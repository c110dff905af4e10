// From a press on the magnetic test keyboard's card to "opened" (every key's
// magnetic data read back), with the simulator's default pacing. The floor is
// the page's fixed 250 ms selection wait plus 2 ms per key query (one report
// each way at one report per millisecond). Prints medians and ratios; never fails.
#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageFixture.h"

#include <algorithm>
#include <cstdio>
#include "BenchFigures.h"

namespace {

// Press a card and return the milliseconds until the page reports the opening.
double openByCard(DDevicePage &page, const char *likeName, bool *ok)
{
    DDeviceListItem *card = DevicePageFixture::cardOf(page, likeName);
    *ok = false;
    if (!card)
        return 0;
    QSignalSpy opened(&page, &DDevicePage::sigDeviceOpened);
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(card, Qt::LeftButton);
    if (opened.isEmpty() && !opened.wait(60000))
        return 0;
    const double ms = t.nsecsElapsed() / 1e6;
    *ok = opened.first().first().toBool();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = bench::runsArg(argc, argv, 5);

    DevicePageFixture fx;
    if (!fx.start()) {
        std::printf("open keyboard: simulator did not start (%s)\n", qPrintable(fx.lastError()));
        return 0;
    }
    DevicePageFixture::initStore();
    fx.plug(QStringLiteral("VK87RGB"));
    fx.plug(QStringLiteral("VK75HE-RGB"));

    DevicePageFixture::PageOptions listing;
    listing.listTimeoutMs = 30000;
    const std::unique_ptr<DDevicePage> built = fx.makePage(listing);
    if (!built) {
        std::printf("open keyboard: device list not loaded\n");
        return 0;
    }
    DDevicePage &page = *built;

    QVector<double> first, again, readback;
    int keys = 0;
    for (int i = 0; i < runs + 1; ++i) {
        bool ok = false;
        if (DevicePageFixture::cardOf(page, "VK75HE-RGB") == page.currentDeviceListItem())
            openByCard(page, "VK87RGB", &ok);
        const double ms = openByCard(page, "VK75HE-RGB", &ok);
        if (!ok) {
            std::printf("open keyboard: opening failed (run %d)\n", i + 1);
            return 0;
        }
        keys = page.readbackAsked();
        if (i > 0)
            readback.append(page.readbackMs());
        (i == 0 ? first : again).append(ms);
    }
    const double floor = DDevicePage::kSelectWaitMs + 2.0 * keys;
    const QString floorText = QStringLiteral("%1 ms").arg(floor, 0, 'f', 0);
    bench::row("open VK75HE-RGB, first (creates profile files)", QStringLiteral("%1 ms").arg(bench::median(first), 0, 'f', 1),
        floorText, bench::median(first) / floor);
    bench::row(qPrintable(QStringLiteral("open VK75HE-RGB, median of %1 (%2 keys)").arg(again.size()).arg(keys)),
        QStringLiteral("%1 ms").arg(bench::median(again), 0, 'f', 1), floorText, bench::median(again) / floor);
    bench::row("  of which the key read-back", QStringLiteral("%1 ms").arg(bench::median(readback), 0, 'f', 1),
        QStringLiteral("%1 ms").arg(2.0 * keys, 0, 'f', 0), bench::median(readback) / (2.0 * keys));
    return 0;
}
