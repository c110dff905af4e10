#pragma once
// The update server's FTP client, on libcurl (opened on the first connection). Blocking: one instance is used by
// one thread at a time; cancel() may be called from any thread.
//
// Calling order: connectServer(), one or more operations, disconnectServer().
// Transfers are passive, with a connect time-out and a stall time-out. The
// account goes to libcurl as options: it never appears in a URL or a log line.
// Names that come from the server never reach the local disk unchecked: a name
// with a separator, a control character, "." or "..", or one too long for a
// file name fails the operation. Downloads land under a temporary name and are
// renamed only when the byte count matches the listed size, so a cut transfer
// leaves an older file of the same name as it was.
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

// One file of a remote folder listing.
struct ftpFileInfo
{
    QString path;        // the remote folder as passed to the listing
    QString name;        // the file name
    qint64 size = 0;     // bytes, as listed
    int isDirectory = 0; // always 0 in lists the listing builds
};

class FTPManagerV2 : public QObject
{
    Q_OBJECT

public:
    // Progress of one file: bytes so far, listed size; after every chunk of at most 1024 bytes.
    using FileProgress = std::function<void(int bytesSoFar, int totalSize)>;
    // Progress of a folder: file just done, files done so far, file count.
    using FolderProgress = std::function<void(const QString &fileName, int filesDone, int fileCount)>;

    static constexpr int kChunkSize = 1024;
    static constexpr int kMaxNameBytes = 255;
    static constexpr int kDefaultConnectTimeoutMs = 10000;
    static constexpr int kDefaultStallTimeoutS = 30;
    // Listings are small; a longer one is refused rather than held in memory.
    static constexpr qint64 kMaxListingBytes = 4 * 1024 * 1024;

    FTPManagerV2();
    ~FTPManagerV2() override;
    FTPManagerV2(const FTPManagerV2 &) = delete;
    FTPManagerV2 &operator=(const FTPManagerV2 &) = delete;

    // 8-bit forms (UTF-8); each calls the wide form beside it.
    bool connectServer(const char *server, const char *user, const char *password);
    void disconnectServer();
    bool listDirectory(const char *remoteDir, QList<ftpFileInfo> &list);
    bool downloadFile(const char *remotePath, const char *localDir, const char *localName,
                      const FileProgress &progress);
    bool downloadFolder(const char *remoteDir, const char *localDir, const FolderProgress &progress);
    bool createDirectory(const char *remoteDir);
    bool uploadFile(const char *remotePath, const char *localPath);

    // Server is "host" or "host:port" (21 by default).
    bool connectServerW(const QString &server, const QString &user, const QString &password);
    void closeConnectHandle();
    bool isConnected() const { return m_curl != nullptr; }
    bool listDirectoryW(const QString &remoteDir, QList<ftpFileInfo> &list);
    bool downloadFileW(const QString &remotePath, const QString &localDir, const QString &localName,
                       const FileProgress &progress);
    // Without progress and without a listing; size, when not negative, is the
    // byte count the file must have.
    bool downloadOneFileW(const QString &remotePath, const QString &localDir, const QString &localName,
                          qint64 size = -1);
    bool downloadFolderW(const QString &remoteDir, const QString &localDir, const FolderProgress &progress);
    bool downloadFolderFilesW(const QString &remoteDir, const QString &localDir);
    bool createDirectoryW(const QString &remoteDir);
    bool uploadFileW(const QString &remotePath, const QString &localPath);

    // Makes the running and every later operation fail until clearCancel().
    void cancel() { m_cancel.store(true); }
    void clearCancel() { m_cancel.store(false); }
    bool isCancelled() const { return m_cancel.load(); }

    void setTimeouts(int connectTimeoutMs, int stallTimeoutS);

    // A name the server gave that may become a local file name.
    static bool isSafeName(const QString &name);
    // The part of a path after its last "/" or "\" (the whole text when there is none).
    static QString lastPathPart(const QString &path);

    // Parses one line of an MLSD or Unix LIST answer; false for lines that are
    // not a plain file (folders, links, totals, unknown formats).
    static bool parseListLine(const QString &line, ftpFileInfo &out, bool *isEntry = nullptr);

private:
    bool requireConnection() const;
    QByteArray urlFor(const QString &remotePath, bool asDirectory) const;
    bool fetchListing(const QString &remoteDir, const char *command, QByteArray &out, long *ftpCode);
    bool fetchToFile(const QString &remotePath, const QString &localDir, const QString &localName,
                     qint64 expectedSize, const FileProgress &progress);
    void resetHandle();
    bool perform(const char *what);

    void *m_curl = nullptr; // CURL*; set while "connected" (the account was accepted)
    QByteArray m_host;      // "host:port"
    QByteArray m_user;
    QByteArray m_password;
    bool m_mlsdRefused = false;
    int m_connectTimeoutMs = kDefaultConnectTimeoutMs;
    int m_stallTimeoutS = kDefaultStallTimeoutS;
    std::atomic<bool> m_cancel{false};
    char m_errorBuffer[256] = {};
};
