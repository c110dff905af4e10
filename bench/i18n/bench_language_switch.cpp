// Language switch with the main window shown and the simulated VK75HE-RGB open:
// loading the next translation, retranslating every page and handing the
// change events out, until the event loop is idle again. Median of the
// switches (German and English in turn) against one 60 Hz frame. Prints one
// line: name, figure, baseline, ratio. Never fails on a time.
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "KbSimFixture.h"
#include "QtLinguist.h"

#include <velkansdk/VelkanHid.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include "BenchFigures.h"

namespace {

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int switches = bench::runsArg(argc, argv, 20, 2);
    KbSimFixture sim;
    if (!sim.start()) {
        std::printf("language switch: %s\n", qPrintable(sim.lastError()));
        return 0;
    }
    sim.plug("VK75HE-RGB");
    DMainWidget::setTrayAvailableOverride([] { return false; });
    auto window = std::make_unique<DMainWidget>();
    window->endProcess = [](int) {};
    window->show();
    DDevicePage *page = window->findChild<DDevicePage *>();
    for (int i = 0; i < 200 && !(page && page->currentKeyboardLink()); ++i)
        wait(100);
    if (!page || !page->currentKeyboardLink()) {
        std::printf("language switch: the keyboard did not open\n");
        return 0;
    }
    wait(500);
    std::vector<double> ms;
    QtLinguist linguist;
    for (int i = 0; i < switches; ++i) {
        QElapsedTimer clock;
        clock.start();
        linguist.loadLanguage(i % 2 == 0 ? QtLinguist::German : QtLinguist::English);
        QMetaObject::invokeMethod(window.get(), "omUpdataAllUI", Qt::DirectConnection);
        QCoreApplication::processEvents();
        ms.push_back(clock.nsecsElapsed() / 1e6);
        wait(50);
    }
    bench::row("language switch (keyboard open)", {bench::median(ms), 3, "ms"}, {1000.0 / 60, 3, "ms"});
    return 0;
}
