// Macro editor figures, printed as rows of the bench table:
//   macro record event: one recorded key event from the hook relay until its
//     row is laid out and painted, against the 1 ms report period of a
//     full-speed keyboard (median and p99; wall time, and the GUI thread's
//     CPU time, which a loaded machine does not stretch);
//   macro select 40: selecting a macro of 40 events (store read, rows laid
//     out and painted), against one 60 Hz frame (16.7 ms);
//   macro select / import 10,000: the longest time the GUI thread does not
//     get back to its event loop while a macro of 10,000 events is selected,
//     or imported from a file, against 100 ms;
//   macro recorded delay error (needs DISPLAY): key presses and releases
//     through XTEST and the real X11 hooks while the GUI thread is busy for
//     100 ms at a time, the recorded delay against the injected one, against
//     2 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "BenchFigures.h"
#include "CbNotice.h"
#include "DDataManager.h"
#include "macro/DMacroFile.h"
#include "macro/DMacroPage.h"
#include "macro/WindowsHookInterface.h"

// Last: Xlib's macros (None, Status, ...) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// Answers the page's hook requests: with the real hooks when given, else
// with success and nothing started.
class HookOwner : public QObject
{
public:
    explicit HookOwner(WindowsHookInterface *hook = nullptr)
    {
        connect(
            DDataManager::instance(), &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this,
            [hook](bool start) {
                bool ok = true;
                if (hook) {
                    hook->closeHook();
                    ok = !start || hook->setHookMode(1) != 0;
                }
                DDataManager::instance()->setMacroRecordHookResult(ok);
            },
            Qt::DirectConnection);
    }
};

// What one pass of the application's event loop does: pending events,
// painting, and the widgets deleted later (which processEvents alone leaves).
void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs `start` from the event loop and the loop until `finished`; returns the
// longest stretch (ms) in which the loop did not come round.
double longestStall(const std::function<void()> &start, const std::function<bool()> &finished)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    QTimer::singleShot(0, start);
    while (!finished() && clock.elapsed() < 120000)
        settle();
    // One more pass, for what the last step left to paint.
    settle();
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    return double(longest) / 1e6;
}

std::list<macroEventInfo> pairs(int count)
{
    std::list<macroEventInfo> events;
    for (int i = 0; i < count; ++i) {
        events.push_back(DMacroFile::makeEvent(QByteArray::number(i), "10", "key", "4", "A", "down"));
        events.push_back(DMacroFile::makeEvent(QByteArray::number(i), "20", "key", "4", "A", "up"));
    }
    return events;
}

double now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Key presses and releases through XTEST and the X11 hooks while the GUI
// thread is busy 100 ms at a time; the median error of the recorded delays.
void recordedDelayError(DMacroPage *page, const QByteArray &store)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        bench::note("macro recorded delay error, 100 ms stalls", "needs an X display");
        return;
    }
    WindowsHookInterface hook;
    HookOwner owner(&hook);
    DMacroPage::setTickSource({});
    page->onMacroItemMouseClicked("1", "Record");
    page->on_pushButton_ClearMacroLst_clicked();
    page->toggleRecording();
    if (!page->recording()) {
        bench::note("macro recorded delay error, 100 ms stalls", "the hooks did not start");
        return;
    }
    // Nine presses (the page takes 20), held 150 ms, 60 ms apart.
    constexpr int kPresses = 9;
    struct Sent
    {
        double before, after;
    };
    std::vector<Sent> sent;
    std::atomic<bool> done{false};
    std::thread user([&] {
        Display *d = XOpenDisplay(nullptr);
        if (d) {
            const KeyCode a = XKeysymToKeycode(d, XK_a);
            for (int i = 0; i < kPresses * 2; ++i) {
                Sent s;
                s.before = now();
                XTestFakeKeyEvent(d, a, i % 2 == 0 ? True : False, CurrentTime);
                XSync(d, False);
                s.after = now();
                sent.push_back(s);
                std::this_thread::sleep_for(std::chrono::milliseconds(i % 2 == 0 ? 150 : 60));
            }
            XCloseDisplay(d);
        }
        done = true;
    });
    while (!done) {
        QThread::msleep(100); // busy
        QApplication::processEvents();
    }
    user.join();
    wait(200);
    page->toggleRecording();
    hook.closeHook();
    std::list<macroEventInfo> stored;
    CVelkanXML_SelectAllKeyOrMouseEvent(store.constData(), "1", &stored);
    std::vector<double> errors;
    int i = 0;
    for (const macroEventInfo &e : stored) {
        if (i > 0 && i < int(sent.size())) {
            // The server stamped each event between its before and after.
            const double injected = (sent[i].before + sent[i].after - sent[i - 1].before - sent[i - 1].after) / 2;
            errors.push_back(std::fabs(QByteArray(e.delay).toDouble() - injected));
        }
        ++i;
    }
    if (errors.empty() || int(stored.size()) != kPresses * 2) {
        bench::note("macro recorded delay error, 100 ms stalls", "events were lost");
        return;
    }
    bench::line("macro recorded delay error, 100 ms stalls (median)", bench::median(errors), 2.0, "ms");
    bench::line("macro recorded delay error, 100 ms stalls (max)", *std::max_element(errors.begin(), errors.end()),
                2.0, "ms");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTemporaryDir dir;
    const QByteArray store = QFile::encodeName(dir.filePath("appMacro.xml"));
    CVelkanXML_CreateXMLFile(store.constData());
    CVelkanXML_CreateMacroXmlParentNode(store.constData(), "1", "Record");
    CVelkanXML_CreateMacroXmlParentNode(store.constData(), "2", "Forty");
    CVelkanXML_AddKeyOrMouseEventItem(store.constData(), pairs(20), "2");
    CVelkanXML_CreateMacroXmlParentNode(store.constData(), "3", "Big");
    CVelkanXML_AddKeyOrMouseEventItem(store.constData(), pairs(5000), "3");
    // The file an import reads: an export of 10,000 events.
    const QString importFile = dir.filePath("Imported.xml");
    DMacroFile::save(importFile, DMacroFile::write("9", "Imported", pairs(5000)), nullptr);
    DDataManager::instance()->setVkToKeyDecMap({{65, 4}});
    DDataManager::instance()->setKeyCodeNameMap({{4, "A"}});

    std::vector<double> perEvent;
    std::vector<double> perEventCpu; // the GUI thread's own time, without the machine's other load
    std::vector<double> relayOnly;
    std::vector<double> select;
    double selectBig = 0;
    double importBig = 0;
    auto *page = new DMacroPage;
    page->setXmlMacroPath(store.constData());
    page->show();
    wait(300); // the page lists the store 200 ms after construction
    {
        HookOwner hooks;
        quint32 tick = 1;
        DMacroPage::setTickSource([&tick] { return tick; });

        // Recording: 19 key pairs per recording (the press limit is 20), many rounds.
        QElapsedTimer t;
        for (int round = 0; round < 40; ++round) {
            page->on_pushButton_ClearMacroLst_clicked();
            page->toggleRecording();
            settle(); // the page as it shows a recording that starts
            for (int i = 0; i < 38; ++i) {
                tick += 7;
                const double cpu = bench::threadCpuUs();
                t.start();
                DDataManager::instance()->emitRecviveStreamEX_MacroKeyboard(65, 0x1e, i % 2 ? 0 : 1, 0);
                relayOnly.push_back(double(t.nsecsElapsed()) / 1e6); // event kept, row made
                settle(); // the new row laid out and painted
                perEvent.push_back(double(t.nsecsElapsed()) / 1e6);
                perEventCpu.push_back((bench::threadCpuUs() - cpu) / 1e3);
            }
            page->toggleRecording();
            settle();
        }

        // Selecting the 40-event macro, alternating with the small one.
        for (int i = 0; i < 60; ++i) {
            page->onMacroItemMouseClicked("1", "Record");
            settle();
            t.start();
            page->onMacroItemMouseClicked("2", "Forty");
            settle();
            select.push_back(double(t.nsecsElapsed()) / 1e6);
        }

        // The big one, once (the store's file is read already).
        page->onMacroItemMouseClicked("1", "Record");
        settle();
        bool selected = false;
        selectBig = longestStall(
            [&] {
                page->onMacroItemMouseClicked("3", "Big");
                selected = true;
            },
            [&] { return selected; });

        // Importing 10,000 events: until the page says so.
        page->chooseOpenFile = [&](QWidget *, const QString &, const QString &) { return importFile; };
        importBig = longestStall([&] { page->on_pushButton_Import_clicked(); },
                                 [&] { return page->notice()->text().startsWith(QLatin1String("Import macro")); });
        DMacroPage::setTickSource({});
    }
    bench::line("macro record event (median)", bench::percentile(perEvent, 0.5), 1.0, "ms");
    bench::line("macro record event (p99)", bench::percentile(perEvent, 0.99), 1.0, "ms");
    bench::line("macro record event, GUI thread CPU (median)", bench::percentile(perEventCpu, 0.5), 1.0, "ms");
    bench::line("macro record event, GUI thread CPU (p99)", bench::percentile(perEventCpu, 0.99), 1.0, "ms");
    bench::line("macro record event, in the relay (median)", bench::percentile(relayOnly, 0.5), 1.0, "ms");
    bench::line("macro record event, in the relay (p99)", bench::percentile(relayOnly, 0.99), 1.0, "ms");
    bench::line("macro select 40 (median)", bench::percentile(select, 0.5), 16.7, "ms");
    bench::line("macro select 10000, longest GUI stall", selectBig, 100.0, "ms");
    bench::line("macro import 10000, longest GUI stall", importBig, 100.0, "ms");

    recordedDelayError(page, store);
    delete page;
    return 0;
}
