#pragma once
// The download of a new application version, on a worker thread owned by this
// object and never by a widget: the version's folder and its six subfolders
// into "<download folder>/AppDataUpdate_<version>", then the signed digest list
// beside it, then every listed file checked. Only a version newer than the
// running one is fetched, and only a list signed for the version offered is
// taken. finished() comes back queued in the owner's thread. cancelAndJoin()
// (and the destructor) stop the transfer and wait for the thread.
#include "ftpAccountInfo.h"
#include "ftp/FTPManagerV2.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <thread>

class DAppUpdateDownloader : public QObject
{
    Q_OBJECT

public:
    enum Result : int { Ok = 0, ConnectFailed = 1, DownloadFailed = 2, Cancelled = 3 };
    Q_ENUM(Result)

    struct Params
    {
        QString version;        // checked: "V_" digits "." digits "." digits
        QString runningVersion; // DDataManager::getAppVersion; the offer must be newer
        QString buildCode;      // DDataManager::getAppIndexAndId
        QString downloadDir;    // DDataManager::getDownloadDirPath
        ftpAccountInfo account;
        bool online = true;  // online upgrade supported and the internet reachable
        QString publicKeyPath;
    };

    explicit DAppUpdateDownloader(QObject *parent = nullptr);
    ~DAppUpdateDownloader() override;

    bool start(const Params &params);
    bool isRunning() const { return m_thread.joinable(); }
    void cancelAndJoin();

    // The download itself, synchronous (the worker runs it).
    static Result run(FTPManagerV2 &ftp, const Params &params);
    // The seven folders relative to the build's folder and the download folder.
    static QStringList folderList(const QString &version);
    static QString baseName(const QString &version) { return QStringLiteral("AppDataUpdate_") + version; }
    // "<downloadDir>/AppDataUpdate_<version>.sha256": the list the upgrade program checks again.
    static QString localListPath(const QString &downloadDir, const QString &version);

signals:
    void finished(int result);

private:
    FTPManagerV2 m_ftp;
    std::thread m_thread;
};
