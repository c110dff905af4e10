#pragma once
// The start-up application version check, off the GUI thread: connect, fetch
// "VersionInfo.ini" of this build into the download folder, read its version.
// One check at a time; the result comes back queued, in the owner's thread, as
// finished(). Destroying the object cancels a running check and joins it.
#include "ftpAccountInfo.h"

#include <QObject>
#include <QString>

#include <thread>

class FTPManagerV2;

class DAppUpdateCheck : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxVersionFileBytes = 64 * 1024;

    struct Params
    {
        ftpAccountInfo account;
        QString buildCode;   // DDataManager::getAppIndexAndId
        QString downloadDir; // DDataManager::getDownloadDirPath
    };

    // The check uses ftp (owned by the caller, who must not use it while a check runs).
    explicit DAppUpdateCheck(FTPManagerV2 *ftp, QObject *parent = nullptr);
    ~DAppUpdateCheck() override;

    // False when a check is already running.
    bool start(const Params &params);
    bool isRunning() const { return m_running; }
    void cancelAndJoin();

    // Synchronous form of the check (the worker runs it). Empty when the server
    // was not reached or the file not fetched; otherwise the server's version, or
    // "V_1.00.00" when the file names none that is well formed.
    static QString runCheck(FTPManagerV2 &ftp, const Params &params);
    // "V_" digits "." digits "." digits, letter case ignored.
    static bool isValidVersionText(const QString &version);
    // The build's version in a downloaded version file, "V_1.00.00" when absent or unusable.
    static QString readServerVersion(const QString &iniPath, const QString &buildCode);
    static QString remoteVersionFile(const QString &buildCode);

signals:
    // reached: the version file was fetched; serverVersion as runCheck gives it.
    void finished(bool reached, const QString &serverVersion);

private:
    FTPManagerV2 *m_ftp;
    std::thread m_thread;
    bool m_running = false;
};
