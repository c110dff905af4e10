// Advanced-key editor figures, on the offscreen platform:
// - "DKS drag move": one pointer move while dragging a hold bar on the grid
//   at the editor's size (hit test, length rule, synchronous repaint of
//   360 x 170), median and p99 against the 1 ms report period of a 1000 Hz
//   mouse;
// - "advanced key create 40": the Create click that makes the 40th key (store
//   write, 40 rows rebuilt, the new key selected), median against one 60 Hz
//   frame (16.7 ms).
// Prints rows of scripts/bench.sh's table; reports only.
#include "DDataManager.h"
#include "DDksShowWidget.h"
#include "DSeniorKeyRecord.h"
#include "DSeniorKeyStore.h"
#include "DSeniorKeysPage.h"
#include "ui_DSeniorKeysPage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>
#include "BenchFigures.h"

namespace {

using Clock = std::chrono::steady_clock;

void send(QWidget &w, QEvent::Type type, int x, int y, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, QPointF(x, y), QPointF(w.mapToGlobal(QPoint(x, y))),
                   type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &ev);
}

void dragMove()
{
    DDksShowWidget grid;
    grid.resize(360, 170);
    grid.setDrawArea(360, 170);
    seniorKeyInfo info = DSeniorKeyRecord::newRecord(DSeniorKeyRecord::Dks, {});
    info.dksMatrix[0] = Point;
    info.dksMatrix[4 + 1] = Hold;
    info.dksMatrix[8 + 2] = Point;
    grid.setSeniorKeyInfo(info);
    grid.show();
    QCoreApplication::processEvents();
    const int sx = grid.columnCentre(1);
    const int y = grid.rowCentre(1);
    std::vector<double> samples;
    for (int gesture = 0; gesture < 40; ++gesture) {
        send(grid, QEvent::MouseMove, sx + 6, y, Qt::NoButton);
        send(grid, QEvent::MouseButtonPress, sx + 6, y, Qt::LeftButton);
        // Out to the right end and back, 3 px per move as a quick hand gives them.
        for (int step = 0; step < 180; ++step) {
            const int d = step < 90 ? step * 3 : (179 - step) * 3;
            const auto t0 = Clock::now();
            send(grid, QEvent::MouseMove, sx + d, y, Qt::LeftButton);
            grid.repaint();
            samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        send(grid, QEvent::MouseButtonRelease, sx, y, Qt::NoButton);
    }
    bench::row("DKS drag move (median)", {bench::percentile(samples, 0.5), 3, "ms"}, {1.0, 1, "ms (1000 Hz)"});
    bench::row("DKS drag move (p99)", {bench::percentile(samples, 0.99), 3, "ms"}, {1.0, 1, "ms (1000 Hz)"});
}

void create40()
{
    QTemporaryDir dir;
    const QByteArray path = (dir.path() + "/SeniorKeyConfig.xml").toLocal8Bit();
    CVelkanXML_SeniorKey_CreateXMLFile(path.constData());
    DDataManager::instance()->setXmlSeniorKeyPath(path.constData());
    DSeniorKeyStore store(path);
    QList<int> ids;
    for (int i = 0; i < 39; ++i) {
        const seniorKeyInfo r = DSeniorKeyRecord::newRecord(1 + i % 3, ids);
        store.add(r);
        ids << r.id;
    }
    std::vector<double> samples;
    for (int run = 0; run < 25; ++run) {
        DSeniorKeysPage page;
        page.show();
        page.onLoadDksPage();
        QCoreApplication::processEvents();
        const auto t0 = Clock::now();
        page.form()->pushButton_NewCreate->click();
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (page.seniorKeys().size() != 40)
            std::fprintf(stderr, "advanced key create 40: %d keys after the click\n", int(page.seniorKeys().size()));
        store.remove(1, 40);
        QCoreApplication::processEvents();
    }
    bench::row("advanced key create 40 (median)", {bench::percentile(samples, 0.5), 3, "ms"}, {16.7, 1, "ms (60 Hz frame)"});
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CVelkanXML_Init();
    DDataManager::instance();
    dragMove();
    create40();
    return 0;
}
