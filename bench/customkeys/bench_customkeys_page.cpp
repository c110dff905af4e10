// The key-customisation tab's own cost, on the offscreen platform: creating it
// in a fresh widget tree and giving it the theme, as the device page does when
// a keyboard first opens; then that plus its first paint; and the first
// opening of the Remap Key page with its soft keyboard's bubble (what the
// first click into its field builds). Medians of N rounds against one 60 Hz
// frame. Prints rows of scripts/bench.sh; never fails.
#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchFigures.h"
#include "DDataManager.h"
#include "customKeys/DCaptureBubblePage.h"
#include "customKeys/DCustomKeysPage.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = bench::runsArg(argc, argv, 21, 3);
    DDataManager::instance();
    const double frameMs = 1000.0 / 60;

    std::vector<double> created, painted, remap;
    // One round unmeasured: the first creation also loads what the process
    // keeps afterwards (resources, style, fonts).
    for (int i = 0; i <= runs; ++i) {
        auto host = std::make_unique<QWidget>();
        host->resize(1658, 420);
        auto *layout = new QVBoxLayout(host.get());
        QElapsedTimer clock;
        clock.start();
        auto *page = new DCustomKeysPage(host.get());
        layout->addWidget(page);
        page->updateThemeStyle();
        const double createMs = clock.nsecsElapsed() / 1e6;
        host->grab();
        const double paintMs = clock.nsecsElapsed() / 1e6;
        clock.start();
        auto *remapPage = static_cast<DCaptureBubblePage *>(page->pageForButton(2));
        remapPage->bubble()->grab();
        const double remapMs = clock.nsecsElapsed() / 1e6;
        if (i > 0) {
            created.push_back(createMs);
            painted.push_back(paintMs);
            remap.push_back(remapMs);
        }
        host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bench::line("custom keys page: create + theme", bench::median(created), frameMs, "ms");
    bench::line("custom keys page: create + theme + first paint", bench::median(painted), frameMs, "ms");
    bench::line("custom keys page: Remap Key page + bubble built", bench::median(remap), frameMs, "ms");
    return 0;
}
