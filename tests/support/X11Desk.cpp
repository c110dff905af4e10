/*
 * Runs the X11 helpers that input tests need around them. start() checks DISPLAY and the two
 * tools, then either uses a window manager already running or launches openbox with a
 * configuration it writes, polling until windowManagerRunning() confirms it. The destructor stops
 * only that openbox, which is kept in m_wm. Every pointer, keyboard and query call goes through
 * xdotool(), which runs one xdotool process to the end with a bounded wait and puts its stderr
 * into m_error on failure. shownWindowsOf() makes one search call, then a geometry query and a
 * name query for each window found.
 */
#include "X11Desk.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

namespace {
// Bound on each xprop or xdotool run, so a hung tool fails the call instead of stalling the test.
constexpr int kToolTimeoutMs = 10000;
// Used twice in start(): once for openbox to start as a process and once for it to take the
// screen, so start() can wait up to twice this.
constexpr int kWmStartMs = 10000;
} // namespace

X11Desk::~X11Desk()
{
    // Only an openbox started by start() is stopped; a window manager found already running is
    // left alone.
    if (m_wm) {
        m_wm->terminate();
        // terminate() lets openbox end on its own; kill() follows only after 3 s, then a short
        // wait reaps the process.
        if (!m_wm->waitForFinished(3000))
            m_wm->kill();
        m_wm->waitForFinished(1000);
    }
}

bool X11Desk::windowManagerRunning()
{
    // A window manager that follows the EWMH names its check window on the
    // root window, and the check window names itself. The root's property
    // outlives a window manager that has just ended; its window does not.
    auto checkWindow = [](const QStringList &where) {
        QProcess p;
        p.start(QStringLiteral("xprop"), where + QStringList{QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        // A timeout, or a nonzero exit when the property or window does not exist, reads as no
        // check window.
        if (!p.waitForFinished(kToolTimeoutMs) || p.exitCode() != 0)
            return QString();
        const QString out = QString::fromLatin1(p.readAllStandardOutput());
        const int at = out.indexOf(QLatin1String("window id # "));
        // 12 is the length of "window id # "; the trimmed rest of the output is the id, and the
        // two queries are compared as text.
        return at < 0 ? QString() : out.mid(at + 12).trimmed();
    };
    const QString id = checkWindow({QStringLiteral("-root")});
    // True only when the root names a check window and that window names itself, so a stale root
    // property left by an ended manager fails the second query.
    return !id.isEmpty() && checkWindow({QStringLiteral("-id"), id}) == id;
}

bool X11Desk::start()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        m_error = QStringLiteral("no DISPLAY");
        return false;
    }
    // Both are needed: xdotool for input and queries, xprop for the window manager check.
    for (const char *tool : {"xdotool", "xprop"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            m_error = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
            return false;
        }
    }
    // m_wm stays null here, so startedWindowManager() is false and the destructor leaves this
    // manager running.
    if (windowManagerRunning())
        return true;
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
        m_error = QStringLiteral("no window manager runs and openbox is not installed");
        return false;
    }
    // The strict kind of window manager: a new window gets the focus only
    // when the program asks for it, so a test sees whether it does.
    m_config = std::make_unique<QTemporaryDir>();
    // The file lives in m_config's temporary directory for as long as the X11Desk does.
    const QString rc = m_config->filePath(QStringLiteral("rc.xml"));
    {
        QFile f(rc);
        if (!f.open(QIODevice::WriteOnly)) {
            m_error = QStringLiteral("cannot write the openbox configuration");
            return false;
        }
        // focusNew and followMouse off, so focus moves only when a program asks; a single desktop
        // keeps every window on the one the test sees.
        f.write("<?xml version=\"1.0\"?>\n"
                "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
                "  <focus><focusNew>no</focusNew><followMouse>no</followMouse></focus>\n"
                "  <placement><policy>Smart</policy></placement>\n"
                "  <desktops><number>1</number></desktops>\n"
                "</openbox_config>\n");
    }
    m_wm = std::make_unique<QProcess>();
    // openbox's stderr goes to the test's own stderr.
    m_wm->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_wm->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), rc});
    // On failure m_wm is cleared, so startedWindowManager() stays false.
    if (!m_wm->waitForStarted(kWmStartMs)) {
        m_error = QStringLiteral("openbox did not start");
        m_wm.reset();
        return false;
    }
    // A started process is not enough: its check window must be in place before tests rely on
    // focus handling, so it is polled every 50 ms. On timeout m_wm is kept and the destructor
    // still stops it.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < kWmStartMs) {
        if (windowManagerRunning())
            return true;
        QThread::msleep(50);
    }
    m_error = QStringLiteral("openbox started but did not take the screen");
    return false;
}

bool X11Desk::xdotool(const QStringList &args, QString *out)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    // A timeout, a crash or a nonzero exit all count as failure.
    if (!p.waitForFinished(kToolTimeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error = QStringLiteral("xdotool %1 failed: %2")
                      .arg(args.join(QLatin1Char(' ')), QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    if (out)
        *out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    return true;
}

bool X11Desk::moveTo(const QPoint &global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

bool X11Desk::click(const QPoint &global, int button)
{
    // Short-circuits: no click happens when the move fails.
    return moveTo(global) && xdotool({QStringLiteral("click"), QString::number(button)});
}

bool X11Desk::type(const QString &text)
{
    // 30 ms between keystrokes.
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

bool X11Desk::key(const QString &keys)
{
    return xdotool({QStringLiteral("key"), keys});
}

unsigned long X11Desk::focusedWindow()
{
    QString out;
    // Also 0 when the output is not a number, since toULong() then returns 0.
    if (!xdotool({QStringLiteral("getwindowfocus"), QStringLiteral("-f")}, &out))
        return 0;
    return out.toULong();
}

bool X11Desk::activate(unsigned long windowId)
{
    // --sync makes xdotool return only once the window is active.
    return xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(windowId)});
}

QList<X11Desk::ShownWindow> X11Desk::shownWindowsOf(qint64 pid, bool *ok)
{
    QList<ShownWindow> shown;
    if (ok)
        *ok = false;
    // Qt names its process on every window it creates, tool tips and popups too.
    QProcess p;
    p.start(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)});
    // The exit code is not checked yet: xdotool search ends nonzero when it finds nothing.
    if (!p.waitForFinished(kToolTimeoutMs) || p.exitStatus() != QProcess::NormalExit)
        return shown;
    // Exit code 1 with no output: no window found.
    const QStringList ids = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Nonzero with ids is a failure; nonzero with no ids is an empty, successful answer.
    if (p.exitCode() != 0 && !ids.isEmpty())
        return shown;
    for (const QString &id : ids) {
        ShownWindow w;
        w.id = id.trimmed().toULong();
        QString geometry;
        // --shell prints KEY=value lines such as WIDTH=...; a window that has gone meanwhile is
        // skipped.
        if (!xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id.trimmed()}, &geometry))
            continue; // gone in the meantime
        QMap<QString, int> v;
        for (const QString &line : geometry.split(QLatin1Char('\n'))) {
            const int eq = line.indexOf(QLatin1Char('='));
            // eq > 0 skips lines with no key; a key that never appears reads as 0 in the
            // rectangle.
            if (eq > 0)
                v.insert(line.left(eq), line.mid(eq + 1).toInt());
        }
        w.geometry = QRect(v.value(QStringLiteral("X")), v.value(QStringLiteral("Y")), v.value(QStringLiteral("WIDTH")),
                           v.value(QStringLiteral("HEIGHT")));
        // A failed name query is ignored and the window is kept with an empty name.
        xdotool({QStringLiteral("getwindowname"), id.trimmed()}, &w.name);
        shown << w;
    }
    // ok is true even when some windows were skipped as gone.
    if (ok)
        *ok = true;
    return shown;
}
