/*
 * Runs the version check on a std::thread and reports back through a queued call into the object's
 * own thread. start refuses while a check runs or without an FTP manager, joins any finished
 * thread and clears the manager's cancel flag before launching the worker. The worker calls
 * runCheck, which connects, downloads the version file, disconnects and hands the local copy to
 * readServerVersion. cancelAndJoin raises the cancel flag, waits for the thread and clears the
 * flag, and the destructor calls it.
 */
#include "DAppUpdateCheck.h"

#include "ftp/FTPManagerV2.h"
#include "trust/AppRelease.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>

namespace {
// The fallback returned whenever the version file is empty, too large, unparsable or holds a
// malformed version.
const char kNoVersion[] = "V_1.00.00";
}

DAppUpdateCheck::DAppUpdateCheck(FTPManagerV2 *ftp, QObject *parent)
    : QObject(parent)
    , m_ftp(ftp)
{
}

DAppUpdateCheck::~DAppUpdateCheck() { cancelAndJoin(); }

bool DAppUpdateCheck::start(const Params &params)
{
    if (m_running || !m_ftp)
        return false;
    // A thread whose check has finished is still joinable; it must be joined here because
    // assigning over a joinable std::thread calls std::terminate.
    cancelAndJoin();
    m_running = true;
    m_ftp->clearCancel();
    FTPManagerV2 *ftp = m_ftp;
    m_thread = std::thread([this, ftp, params]() {
        const QString version = runCheck(*ftp, params);
        // Queued to the owner's thread; this object outlives the thread (it joins).
        QMetaObject::invokeMethod(
            this,
            [this, version]() {
                m_running = false;
                // runCheck gives empty text only when the connect or download fails, so a fetched
                // but unusable file still counts as reached, with the fallback version.
                emit finished(!version.isEmpty(), version);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void DAppUpdateCheck::cancelAndJoin()
{
    if (m_thread.joinable()) {
        if (m_ftp)
            m_ftp->cancel();
        // The cancel flag is raised before the join so the worker's FTP calls can see it, and
        // cleared afterwards so the next check starts uncancelled.
        m_thread.join();
        if (m_ftp)
            m_ftp->clearCancel();
    }
}

bool DAppUpdateCheck::isValidVersionText(const QString &version) { return AppRelease::isVersionText(version); }

QString DAppUpdateCheck::remoteVersionFile(const QString &buildCode)
{
    return QStringLiteral("./VelkanUIV2/%1/VersionInfo.ini").arg(buildCode);
}

QString DAppUpdateCheck::readServerVersion(const QString &iniPath, const QString &buildCode)
{
    const QFileInfo info(iniPath);
    if (!info.isFile() || info.size() == 0) {
        qDebug().noquote() << "VersionInfo.ini is empty";
        return QString::fromLatin1(kNoVersion);
    }
    // The size is checked before QSettings parses anything: a 70000-byte file exceeds the
    // 65536-byte limit and yields the fallback.
    if (info.size() > kMaxVersionFileBytes) {
        qDebug().noquote() << "VersionInfo.ini is larger than" << kMaxVersionFileBytes << "bytes; ignored";
        return QString::fromLatin1(kNoVersion);
    }
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    // The key is the build code's section: build code "X" reads Version under [X], and a missing
    // key yields the fallback.
    const QString version = ini.value(buildCode + QStringLiteral("/Version"), QString::fromLatin1(kNoVersion)).toString();
    if (ini.status() != QSettings::NoError) {
        qDebug().noquote() << "VersionInfo.ini does not parse; ignored";
        return QString::fromLatin1(kNoVersion);
    }
    if (!isValidVersionText(version)) {
        // The text becomes part of folder names: only the plain form is taken.
        qDebug().noquote() << "VersionInfo.ini holds a malformed version; ignored";
        return QString::fromLatin1(kNoVersion);
    }
    return version;
}

QString DAppUpdateCheck::runCheck(FTPManagerV2 &ftp, const Params &params)
{
    qDebug().noquote() << "Connect To Server [Start]";
    if (!ftp.connectServer(params.account.serverAddress, params.account.userName, params.account.password)) {
        qDebug().noquote() << "Connect To Server [Start] Failed";
        return QString();
    }
    qDebug().noquote() << "Connect To Server [Start] OK";
    const QString remote = remoteVersionFile(params.buildCode);
    qDebug().noquote() << "Connect To Server [Start DownloadFile]";
    const bool ok = ftp.downloadFileW(remote, params.downloadDir, QStringLiteral("VersionInfo.ini"),
                                      [](int, int) {});
    // Disconnecting before testing the result closes the connection on both outcomes.
    ftp.disconnectServer();
    if (!ok) {
        qDebug().noquote() << "Connect To Server [Start DownloadFile] Failed";
        return QString();
    }
    qDebug().noquote() << "Connect To Server [Start DownloadFile] OK";
    return readServerVersion(params.downloadDir + QStringLiteral("/VersionInfo.ini"), params.buildCode);
}
