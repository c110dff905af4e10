#pragma once
// X11Desk: what an input test on a real X server needs around it. It makes
// sure a window manager runs (starts openbox when none does, configured to
// focus new windows only when their program asks, and stops it again)
// and drives the pointer and keyboard with xdotool, as a user would: the
// events go through the X server to whichever window has the focus.
//
//     X11Desk desk;
//     QVERIFY2(desk.start(), qPrintable(desk.lastError()));
//     desk.click(button->mapToGlobal(button->rect().center()));
//     desk.type("My Game 1");
//     desk.key("Return");
//
// Each call waits for xdotool to finish (bounded); the events reach the Qt
// application once its event loop runs again, so follow them with QTRY_*.
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class X11Desk
{
public:
    X11Desk() = default;
    ~X11Desk();
    X11Desk(const X11Desk &) = delete;
    X11Desk &operator=(const X11Desk &) = delete;

    // False (see lastError()) without DISPLAY, xdotool or a window manager.
    bool start();
    QString lastError() const { return m_error; }
    bool startedWindowManager() const { return m_wm != nullptr; }

    bool xdotool(const QStringList &args, QString *out = nullptr);
    bool moveTo(const QPoint &global);
    bool click(const QPoint &global, int button = 1);
    bool type(const QString &text);
    bool key(const QString &keys); // e.g. "Return", "space", "Escape", "ctrl+a"
    // The X id of the window with the input focus (0 when none).
    unsigned long focusedWindow();
    bool activate(unsigned long windowId);

    // A window of ours as the X server shows it.
    struct ShownWindow
    {
        unsigned long id = 0;
        QRect geometry; // on the root window
        QString name;
    };
    // The windows of process `pid` that the X server shows (mapped and
    // viewable), whether managed or override-redirect; `ok` false when
    // xdotool could not be asked.
    QList<ShownWindow> shownWindowsOf(qint64 pid, bool *ok = nullptr);

    static bool windowManagerRunning();

private:
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QProcess> m_wm;
    QString m_error;
};
