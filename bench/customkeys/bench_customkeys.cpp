// Two figures of the key customisation, each against a baseline of the same run:
//  - "key function save": a click on a choice page to both of its signals, on a
//    layer file of 10 profiles x 132 entries, against one atomic rewrite
//    (temporary file, fsync, rename, fsync of the folder) of that file;
//  - "hook relay" (needs DISPLAY): an XTEST key press to the tab's slot, against
//    the same press reaching a plain X client's window.
// Prints one line per figure: name, median, baseline median, ratio.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "DDataManager.h"
#include "customKeys/DChoicePage.h"
#include "customKeys/DCustomKeysPage.h"
#include "macro/WindowsHookInterface.h"
#include "velkansdk/VelkanXml.h"
#include "BenchFigures.h"

namespace {

// Waits for the next event of a type on a connection, at most a second.
bool nextEventOfType(Display *d, int type)
{
    // The one-second budget is checked only between polls, so a wait can overrun it by up to one
    // 100 ms poll. Events of other types read meanwhile are discarded.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1000) {
        // Xlib's queue is drained before sleeping, because events already read into it would not
        // wake a poll on the socket.
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == type)
                return true;
        }
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        ::poll(&p, 1, 100);
    }
    return false;
}

// Writes data to a sibling temporary file, fsyncs it, renames it over path, then fsyncs the folder
// so the rename itself reaches the disk. Returns false if the open, a short write, the file fsync
// or the rename fails. A failure to open or fsync the folder is ignored.
bool atomicRewrite(const QByteArray &path, const QByteArray &data)
{
    const QByteArray tmp = path + ".bench-tmp";
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, data.constData(), size_t(data.size())) == data.size() && ::fsync(fd) == 0;
    ::close(fd);
    ok = ok && ::rename(tmp.constData(), path.constData()) == 0;
    // This is the folder part before the last slash; callers here always pass a path inside the
    // temporary directory.
    const QByteArray dir = path.left(path.lastIndexOf('/'));
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return ok;
}

// Builds a 10 x 132 profile file and points the shared data manager at it. It then times clicks
// alternating between choice buttons 2 and 3, each followed by an untimed read of the file and a
// timed atomicRewrite of its bytes to a copy.
void keyFunctionSave(int runs)
{
    QTemporaryDir dir;
    const QByteArray path = (dir.path() + "/appProfile_Default.xml").toUtf8();
    CVelkanXML_CreateXMLFile(path.constData());
    for (int p = 1; p <= 10; ++p) {
        const QByteArray profile = QByteArray::number(p);
        CVelkanXML_CreateProFileXmlParentNode(path.constData(), profile.constData(), ("P" + profile).constData(), 0);
        // Key numbers run 300 to 431 and the last field cycles 0 to 14 (k % 15), giving 1320
        // entries in all.
        for (int k = 0; k < 132; ++k)
            CVelkanXML_AddProFileMacroWithKeyInfoItem(path.constData(), profile.constData(),
                                                      QByteArray::number(300 + k).constData(), "K", "3", "1", "1",
                                                      QByteArray::number(k % 15).constData());
    }
    DDataManager *dm = DDataManager::instance();
    dm->setXmlProfilePath(path.constData());
    // The page loads from whatever profile and key are current on the data manager, so these are
    // set before loadCurrentKeyFunction.
    dm->setCurrentProfileIndex(5);
    dm->setKeyButtonClicked(4, QStringLiteral("A"));
    DMultimediaPage page;
    page.loadCurrentKeyFunction();
    int saved = 0;
    // A click counts toward the save figure only if it raised exactly one more save signal before
    // returning. The rewrite is recorded on every run.
    QObject::connect(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, [&] { ++saved; });
    QRadioButton *a = page.choiceButton(2);
    QRadioButton *b = page.choiceButton(3);
    std::vector<double> save, rewrite;
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        // Even runs click button 3 and odd runs button 2, so each click moves the choice rather
        // than re-clicking the checked one.
        QRadioButton *button = (i % 2) ? a : b;
        const int before = saved;
        t.start();
        button->click();
        // Only what runs before click() returns is timed, including slots connected directly.
        const double ms = t.nsecsElapsed() / 1e6;
        if (saved == before + 1)
            save.push_back(ms);
        QFile f(QString::fromUtf8(path));
        f.open(QIODevice::ReadOnly);
        const QByteArray data = f.readAll();
        f.close();
        const QByteArray copy = path + ".copy";
        QFile::remove(QString::fromUtf8(copy));
        t.start();
        atomicRewrite(copy, data);
        rewrite.push_back(t.nsecsElapsed() / 1e6);
    }
    bench::row("key function save (10 x 132 entries)", {bench::median(save), 3, "ms"}, {bench::median(rewrite), 3, "ms"});
}

// Times XTEST presses to a plain focused window first, then to the tab's hook signal, and reports
// the hook's median against the window's.
void hookRelay(int runs)
{
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        bench::note("hook relay", "no X display");
        return;
    }
    const KeyCode code = XKeysymToKeycode(d, XK_b);
    // Baseline: a plain client with the input focus.
    Display *client = XOpenDisplay(nullptr);
    const Window w = XCreateSimpleWindow(client, DefaultRootWindow(client), 0, 0, 50, 50, 0, 0, 0);
    XSelectInput(client, w, KeyPressMask | KeyReleaseMask);
    XMapWindow(client, w);
    XSync(client, False);
    // The map is synced before asking for focus, since focus can only go to a viewable window.
    XSetInputFocus(client, w, RevertToParent, CurrentTime);
    XSync(client, False);
    std::vector<double> plain, relay;
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        t.start();
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XFlush(d);
        if (!nextEventOfType(client, KeyPress)) {
            bench::note("hook relay", "the X client got no key");
            return;
        }
        plain.push_back(t.nsecsElapsed() / 1e6);
        XTestFakeKeyEvent(d, code, False, CurrentTime);
        XFlush(d);
        nextEventOfType(client, KeyRelease);
    }
    // The tab's hook in the interactive mode (nothing grabbed, like the client).
    DCustomKeysPage tab;
    tab.setInteractLightsHookStatus(true, 8);
    {
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    WindowsHookInterface *hook = tab.hookInterface();
    if (!WindowsHookInterface::keyboardHookInstalled()) {
        bench::note("hook relay", "the hook did not start");
        return;
    }
    int seen = 0;
    // Each relayed key adds its flag to seen, so a run ends only on a signal with a nonzero flag.
    QObject::connect(hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key,
                     [&](int, int, int flag, int) { seen += flag; });
    for (int i = 0; i < runs; ++i) {
        const int before = seen;
        t.start();
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XFlush(d);
        QElapsedTimer guard;
        guard.start();
        // WaitForMoreEvents blocks until some event arrives, so the one-second guard is only
        // checked when something wakes the loop.
        while (seen == before && guard.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (seen == before) {
            bench::note("hook relay", "the hook relayed nothing");
            return;
        }
        relay.push_back(t.nsecsElapsed() / 1e6);
        XTestFakeKeyEvent(d, code, False, CurrentTime);
        XFlush(d);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    tab.setInteractLightsHookStatus(false, 8);
    bench::row("hook relay (XTEST press to slot)", {bench::median(relay), 3, "ms"}, {bench::median(plain), 3, "ms"});
    XDestroyWindow(client, w);
    XCloseDisplay(client);
    XCloseDisplay(d);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = bench::runsArg(argc, argv, 51, 5);
    keyFunctionSave(runs);
    // The hook figure runs only under the xcb platform with DISPLAY set; otherwise a note is
    // printed instead of a row.
    if (qEnvironmentVariableIsSet("DISPLAY") && QGuiApplication::platformName() == QLatin1String("xcb"))
        hookRelay(runs);
    else
        bench::note("hook relay", "needs an X display");
    return 0;
}
