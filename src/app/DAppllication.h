#pragma once
// The application object: start-up sequence (font, settings and language, the
// single-instance channel, login and main window, upgrade bookkeeping) and the
// process-wide event filter.
//
// The main window lives in a higher layer (src/ui), which this library must not
// include; the executable hands in how to build it through setMainWindowHooks()
// before constructing the application.
#include "QtSingleApplication.h"

#include <QPointer>

#include <functional>

class DLoginWidget;
class QLocalServer;
class QLocalSocket;
class QtLinguist;

struct DMainWindowHooks
{
    // Builds the main window without a parent; its constructor does the window's set-up.
    std::function<QWidget *()> create;
    // Optional: the main window's resize-cursor update for a mouse move at (x, y).
    std::function<void(QWidget *window, int globalX, int globalY)> updateResizeCursor;
    // Optional: whether the window can be brought back from a tray icon; unset,
    // QSystemTrayIcon::isSystemTrayAvailable() answers.
    std::function<bool(QWidget *window)> hasTray;
};

class DAppllication : public QtSingleApplication
{
    Q_OBJECT

public:
    DAppllication(const QString &appId, int &argc, char **argv, bool secondInstance);
    ~DAppllication() override;

    static void setMainWindowHooks(const DMainWindowHooks &hooks);
    // The single-instance key of this user for the key `base`.
    static QString instanceKey(const QString &base);
    // Full path of the local socket a first instance listens on.
    static QString localServerPath();
    static DAppllication *instance();

    bool isOtherInstanceRunning() const;
    QtLinguist *linguist();
    bool loadLanguage(int language);
    QWidget *mainWidget() const;
    QString serverName() const { return m_serverName; }

    bool notify(QObject *receiver, QEvent *event) override;

    // Keys withheld from every receiver that is not a text input.
    static bool isSwallowedKey(int key);
    // A widget that takes typed text (line and text edits, spin boxes, editable combos).
    static bool isTextInput(QObject *receiver);
    // The object a key press sent to `receiver` ends at: a widget window hands
    // it on to the keyboard grabber, the open popup's focus widget or its own
    // focus widget; any other receiver keeps it.
    static QObject *keyReceiver(QObject *receiver);

    // "UpgradeAppOK <version>": records the version as installed and running.
    static void handleUpgradeArguments(const QString &first, const QString &second);

    // The main window at the end of start-up: an automatic start ("AutoUp" with
    // auto start on) keeps it out of the way, hidden behind the tray icon, or
    // minimised when there is no tray to bring it back from.
    static void placeStartWindow(QWidget *window, bool autoStart, const QStringList &arguments, bool trayAvailable);

public slots:
    void onLoginFinished(bool bok);
    void newLocalConnection();

private:
    void setupSettingsAndLanguage();
    void setupLocalChannel();
    // True when the first instance on the other end answers in time.
    static bool awaitAnswer(QLocalSocket &socket);
    void reportSilentFirstInstance();
    void raiseWindow();
    // The stored language, or the system's when none is stored.
    int chosenLanguageIndex();
    void startLogin();

    DLoginWidget *m_loginWidget = nullptr;
    QWidget *m_mainWidget = nullptr;
    QtLinguist *m_linguist = nullptr;
    bool m_running = false;
    QLocalServer *m_localServer = nullptr;
    QString m_serverName;
    // Guarded: a connection still open when the window goes ends by raising it.
    QPointer<QWidget> m_windowToRaise;
    bool m_secondInstance = false;
};
