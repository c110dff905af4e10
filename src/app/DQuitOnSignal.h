#pragma once
// Ends the event loop on SIGTERM, SIGINT and SIGHUP, so that the process leaves
// through main()'s normal end: the instance segment and its semaphore are
// removed and the local socket closed, as after quitting from the window.
// The handler only writes a byte into a pipe; the event loop does the rest.
#include <QObject>

class QSocketNotifier;

class DQuitOnSignal : public QObject
{
    Q_OBJECT

public:
    // Catches the signals from now on (before the application object exists);
    // the object made later acts on what was caught. False without a pipe.
    static bool installHandlers();

    explicit DQuitOnSignal(QObject *parent = nullptr);
    ~DQuitOnSignal() override;

private:
    void onSignal();

    QSocketNotifier *m_notifier = nullptr;
};
