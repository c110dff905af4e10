/*
 * Downloads a newer application release into the download folder and checks it against a signed
 * digest list, on a worker std::thread that uses the object's own FTP manager. run refuses offline
 * use, malformed versions and any version not newer than the running one, makes each release
 * folder with makeRealFolder, then fetches every folder over its own connection. Last it fetches
 * the list and its signature and has AppRelease and SignedDigestList check them against the
 * downloaded tree. Cancellation goes through the FTP manager's flag: start clears it,
 * cancelAndJoin raises it, joins and clears it.
 */
#include "DAppUpdateDownloader.h"

#include "trust/AppRelease.h"
#include "trust/SignedDigestList.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// A real folder, reached through no link from downloadDir on.
bool makeRealFolder(const QString &downloadDir, const QString &relative)
{
    // The path grows one part at a time: relative "A/B" checks downloadDir/A, then
    // downloadDir/A/B; lstat does not follow links, so a link at any part fails the whole call.
    QString path = downloadDir;
    for (const QString &part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            // mkdir makes one level, and the walk reaches each parent before its child; an
            // existing part that is a plain file is refused below.
            if (!QDir().mkdir(path))
                return false;
            continue;
        }
        if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode))
            return false;
    }
    return true;
}

} // namespace

DAppUpdateDownloader::DAppUpdateDownloader(QObject *parent)
    : QObject(parent)
{
}

DAppUpdateDownloader::~DAppUpdateDownloader() { cancelAndJoin(); }

QStringList DAppUpdateDownloader::folderList(const QString &version)
{
    const QString base = baseName(version);
    // The base folder comes first, then one entry per release subfolder: subfolders {"a", "b"}
    // give {base, base/a, base/b}.
    QStringList folders{base};
    for (const QString &sub : AppRelease::subfolders())
        folders << base + QLatin1Char('/') + sub;
    return folders;
}

QString DAppUpdateDownloader::localListPath(const QString &downloadDir, const QString &version)
{
    return downloadDir + QLatin1Char('/') + baseName(version) + QStringLiteral(".sha256");
}

bool DAppUpdateDownloader::start(const Params &params)
{
    // A finished worker stays joinable, so start keeps returning false after finished until
    // cancelAndJoin has joined it.
    if (m_thread.joinable())
        return false;
    m_ftp.clearCancel();
    m_thread = std::thread([this, params]() {
        const Result result = run(m_ftp, params);
        // Queued: receivers live in the owner's thread; this object joins before it goes.
        emit finished(int(result));
    });
    return true;
}

void DAppUpdateDownloader::cancelAndJoin()
{
    if (!m_thread.joinable())
        return;
    m_ftp.cancel();
    m_thread.join();
    m_ftp.clearCancel();
}

DAppUpdateDownloader::Result DAppUpdateDownloader::run(FTPManagerV2 &ftp, const Params &params)
{
    qDebug().noquote() << "Online Download Thread Runing...";
    if (!params.online) {
        qDebug().noquote() << "Online Download -> no online upgrade or no internet";
        // Having no connection reports ConnectFailed, not DownloadFailed.
        return ConnectFailed;
    }
    if (!AppRelease::isVersionText(params.version)) {
        qDebug().noquote() << "Online Download -> refused a malformed version";
        return DownloadFailed;
    }
    // An older release offered under any name is refused before anything is fetched.
    if (!AppRelease::isVersionText(params.runningVersion) ||
        AppRelease::compareVersions(params.version, params.runningVersion) <= 0) {
        qDebug().noquote() << "Online Download -> refused" << params.version << "as it is not newer than the running"
                           << params.runningVersion;
        return DownloadFailed;
    }
    qDebug().noquote() << "Online Download -> Creeate DownloadFile dir 01 ...";
    const QStringList folders = folderList(params.version);
    // Every time: a folder left over from an earlier try may lack some.
    for (const QString &folder : folders) {
        if (!makeRealFolder(params.downloadDir, folder)) {
            qDebug().noquote() << "Online Download -> cannot make the local folder" << folder;
            return DownloadFailed;
        }
    }
    qDebug().noquote() << "Online Download -> Creeate DownloadFile dir 02 ...";
    qDebug().noquote() << "Online Download files runing ... ... ";

    // Each folder gets a fresh connection, and the cancel flag is checked before each one.
    for (const QString &folder : folders) {
        if (ftp.isCancelled())
            return Cancelled;
        if (!ftp.connectServer(params.account.serverAddress, params.account.userName, params.account.password))
            return ftp.isCancelled() ? Cancelled : ConnectFailed;
        // Build code "B" and folder "base/sub" give "./VelkanUIV2/B/base/sub", mirrored under the
        // local download folder.
        const QString remote = QStringLiteral("./VelkanUIV2/%1/%2").arg(params.buildCode, folder);
        const QString local = params.downloadDir + QLatin1Char('/') + folder;
        const bool ok = ftp.downloadFolderW(remote, local, [](const QString &name, int, int) {
            qDebug().noquote() << "------ allFilesDownloadProgressNumCallback Server->strFileName:" << name;
        });
        ftp.disconnectServer();
        if (!ok)
            return ftp.isCancelled() ? Cancelled : DownloadFailed;
    }

    // The signed list beside the version's folder.
    const QString base = baseName(params.version);
    if (!ftp.connectServer(params.account.serverAddress, params.account.userName, params.account.password))
        return ftp.isCancelled() ? Cancelled : ConnectFailed;
    const QString remoteList = QStringLiteral("./VelkanUIV2/%1/%2.sha256").arg(params.buildCode, base);
    // && short-circuits: the signature is fetched only after the list arrived, and both land in
    // the download folder beside the version's folder.
    bool ok = ftp.downloadFileW(remoteList, params.downloadDir, base + QStringLiteral(".sha256"), {}) &&
              ftp.downloadFileW(remoteList + QLatin1String(SignedDigestList::kSignatureSuffix), params.downloadDir,
                                base + QStringLiteral(".sha256") + QLatin1String(SignedDigestList::kSignatureSuffix),
                                {});
    ftp.disconnectServer();
    if (!ok) {
        if (ftp.isCancelled())
            return Cancelled;
        qDebug().noquote() << "Online Download -> the digest list or its signature is missing";
        return DownloadFailed;
    }
    SignedDigestList list;
    QString why;
    // The list is loaded with the public key and the offered version, then every file under the
    // version's folder is checked against it; either failure leaves its reason in why.
    if (!AppRelease::loadList(list, localListPath(params.downloadDir, params.version), params.publicKeyPath,
                              params.version, &why) ||
        !list.verifyTree(params.downloadDir + QLatin1Char('/') + base, &why)) {
        qDebug().noquote() << "Online Download -> check failed:" << why;
        return DownloadFailed;
    }
    qDebug().noquote() << "Online Download -> Creeate DownloadFile dir 03 ...";
    qDebug().noquote() << "Online Download -> Over Successful ...";
    // Ok is reached only after both the folders and the signed list checked out.
    return Ok;
}
