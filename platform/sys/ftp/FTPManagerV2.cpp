/*
 * Implements an FTP client on one libcurl easy handle, stored as an opaque pointer in m_curl.
 * connectServerW checks the address and account, loads libcurl lazily and logs in once to test
 * them. Every later operation calls resetHandle() to apply the credentials, timeouts and the
 * cancel callback afresh, then sets its own URL and callbacks. Listings try MLSD and fall back to
 * LIST, remembering a refusal in m_mlsdRefused. Downloads take each file's size from a listing,
 * cap the transfer at that size, and write to a temporary file renamed into place only when the
 * byte count matches. The atomic m_cancel is checked before each operation and during transfers.
 */
#include "FTPManagerV2.h"

#include "CurlApi.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

namespace {

// m_curl is kept as an untyped pointer; this casts it back for libcurl calls.
CURL *handle(void *p) { return static_cast<CURL *>(p); }

// Only called while a handle exists, so the library is loaded.
const CurlApi &curl() { return *curlApi(); }

// A nonzero return makes libcurl abort the transfer, so setting m_cancel stops the running
// operation with an error.
int onTransferInfo(void *clientp, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // Also called while nothing moves, so a cancel ends a stalled transfer too.
    auto *cancel = static_cast<std::atomic<bool> *>(clientp);
    return cancel->load() ? 1 : 0;
}

// Collects the bytes of one transfer, either into file or into buffer, and records why it stopped
// so the caller can tell a local failure from a server one.
struct Sink
{
    QFile *file = nullptr;       // null: collect into buffer
    QByteArray *buffer = nullptr;
    qint64 limit = -1;           // bytes the transfer may bring at most
    qint64 written = 0;
    bool writeFailed = false;
    bool overLimit = false;
    const FTPManagerV2::FileProgress *progress = nullptr;
    qint64 total = 0;
};

// Returning anything other than size*count makes libcurl stop with a write error. The limit is
// checked before anything is stored: with limit 1000, written 900 and a 200-byte block, 1100 >
// 1000 sets overLimit and none of the block is kept.
size_t onWrite(char *data, size_t size, size_t count, void *userp)
{
    auto *sink = static_cast<Sink *>(userp);
    const qint64 n = qint64(size * count);
    if (sink->limit >= 0 && sink->written + n > sink->limit) {
        sink->overLimit = true;
        return 0;
    }
    qint64 offset = 0;
    while (offset < n) {
        // The data is handled in kChunkSize pieces, so progress is reported after each piece
        // rather than once per libcurl block.
        const qint64 chunk = qMin<qint64>(FTPManagerV2::kChunkSize, n - offset);
        if (sink->file) {
            if (sink->file->write(data + offset, chunk) != chunk) {
                sink->writeFailed = true;
                return 0;
            }
        } else {
            sink->buffer->append(data + offset, int(chunk));
        }
        offset += chunk;
        sink->written += chunk;
        // Both numbers are clamped to INT_MAX for the int callback; total is 0 when the size was
        // not known.
        if (sink->progress && *sink->progress)
            (*sink->progress)(int(qMin<qint64>(sink->written, INT_MAX)), int(qMin<qint64>(sink->total, INT_MAX)));
    }
    return size_t(n);
}

struct Source
{
    QFile *file = nullptr;
    qint64 sent = 0;
    bool readFailed = false;
};

// At most kChunkSize is handed to libcurl per call. A read of 0 bytes ends the upload, and
// CURL_READFUNC_ABORT on a read error makes the transfer fail.
size_t onRead(char *data, size_t size, size_t count, void *userp)
{
    auto *source = static_cast<Source *>(userp);
    const qint64 want = qMin<qint64>(qint64(size * count), FTPManagerV2::kChunkSize);
    const qint64 got = source->file->read(data, want);
    if (got < 0) {
        source->readFailed = true;
        return CURL_READFUNC_ABORT;
    }
    source->sent += got;
    return size_t(got);
}

// Rejects C0 control characters and DEL, so no text can carry CR or LF, which would end an FTP
// command line.
bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

bool parseServer(const QString &server, QByteArray &hostPort)
{
    static const QRegularExpression form(QStringLiteral("^([A-Za-z0-9.-]{1,253})(?::(\\d{1,5}))?$"));
    const QRegularExpressionMatch m = form.match(server.trimmed());
    if (!m.hasMatch())
        return false;
    int port = 21;
    if (!m.captured(2).isEmpty()) {
        port = m.captured(2).toInt();
        if (port < 1 || port > 65535)
            return false;
    }
    hostPort = m.captured(1).toLatin1() + ':' + QByteArray::number(port);
    return true;
}

// Written out before the rename makes it visible. No fsync: a download is
// checked before use (size here, digests by the callers) and fetched again
// after a crash, and an fsync per file costs more than the transfer.
bool flushFile(QFile &file) { return file.flush(); }

} // namespace

// Created without a parent QObject; the owner must delete it.
FTPManagerV2::FTPManagerV2()
    : QObject(nullptr)
{
}

// Frees the handle and wipes the stored credentials.
FTPManagerV2::~FTPManagerV2() { closeConnectHandle(); }

// Both values are at least 1, so a 0 becomes 1 rather than meaning no timeout in libcurl.
void FTPManagerV2::setTimeouts(int connectTimeoutMs, int stallTimeoutS)
{
    m_connectTimeoutMs = qMax(1, connectTimeoutMs);
    m_stallTimeoutS = qMax(1, stallTimeoutS);
}

// --- 8-bit forms --------------------------------------------------------------------------

bool FTPManagerV2::connectServer(const char *server, const char *user, const char *password)
{
    // A null argument becomes an empty string, which the W forms then refuse or treat as empty
    // input.
    return connectServerW(QString::fromUtf8(server ? server : ""), QString::fromUtf8(user ? user : ""),
                          QString::fromUtf8(password ? password : ""));
}

void FTPManagerV2::disconnectServer() { closeConnectHandle(); }

bool FTPManagerV2::listDirectory(const char *remoteDir, QList<ftpFileInfo> &list)
{
    return listDirectoryW(QString::fromUtf8(remoteDir ? remoteDir : ""), list);
}

bool FTPManagerV2::downloadFile(const char *remotePath, const char *localDir, const char *localName,
                                const FileProgress &progress)
{
    return downloadFileW(QString::fromUtf8(remotePath ? remotePath : ""), QString::fromUtf8(localDir ? localDir : ""),
                         QString::fromUtf8(localName ? localName : ""), progress);
}

bool FTPManagerV2::downloadFolder(const char *remoteDir, const char *localDir, const FolderProgress &progress)
{
    return downloadFolderW(QString::fromUtf8(remoteDir ? remoteDir : ""), QString::fromUtf8(localDir ? localDir : ""),
                           progress);
}

bool FTPManagerV2::createDirectory(const char *remoteDir)
{
    return createDirectoryW(QString::fromUtf8(remoteDir ? remoteDir : ""));
}

bool FTPManagerV2::uploadFile(const char *remotePath, const char *localPath)
{
    return uploadFileW(QString::fromUtf8(remotePath ? remotePath : ""), QString::fromUtf8(localPath ? localPath : ""));
}

// --- helpers ------------------------------------------------------------------------------

bool FTPManagerV2::isSafeName(const QString &name)
{
    // Checks both names from the server and the local file name. A name must be a single path
    // component with no control characters. U+FFFD is refused because QString::fromUtf8 puts it in
    // place of invalid bytes. The UTF-8 form must fit kMaxNameBytes.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || hasControlCharacter(name))
        return false;
    if (name.contains(QChar::ReplacementCharacter))
        return false;
    return name.toUtf8().size() <= kMaxNameBytes;
}

QString FTPManagerV2::lastPathPart(const QString &path)
{
    // Either slash counts as a separator: "a/b\\c.bin" gives "c.bin", a path without one comes
    // back whole, and "dir/" gives an empty string.
    const int cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? path : path.mid(cut + 1);
}

// Returns true only for a plain file with a known size. *isEntry is set for any real entry,
// folders included, but not for the folder itself or its parent, so a caller can tell an empty or
// unreadable listing from one that holds only folders.
bool FTPManagerV2::parseListLine(const QString &rawLine, ftpFileInfo &out, bool *isEntry)
{
    if (isEntry)
        *isEntry = false;
    QString line = rawLine;
    // Listings are split on '\n', so the '\r' of CRLF lines is removed here.
    while (line.endsWith(QLatin1Char('\r')) || line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    if (line.isEmpty())
        return false;

    // MLSD: "fact=value;fact=value; name"
    static const QRegularExpression mlsd(QStringLiteral("^((?:[A-Za-z.-]+=[^;]*;)+) (.*)$"));
    QRegularExpressionMatch m = mlsd.match(line);
    if (m.hasMatch()) {
        QString type;
        qint64 size = -1;
        // For "type=file;size=1234;modify=x; fw.bin", type is "file", size is 1234 and the name is
        // "fw.bin". Fact names and type values are compared in lower case.
        for (const QString &fact : m.captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int eq = fact.indexOf(QLatin1Char('='));
            const QString key = fact.left(eq).toLower();
            const QString value = fact.mid(eq + 1);
            if (key == QLatin1String("type"))
                type = value.toLower();
            else if (key == QLatin1String("size")) {
                bool ok = false;
                size = value.toLongLong(&ok);
                if (!ok)
                    size = -1;
            }
        }
        // cdir and pdir are the listed folder and its parent, so they do not count as entries.
        if (type == QLatin1String("cdir") || type == QLatin1String("pdir"))
            return false;
        if (isEntry)
            *isEntry = true;
        // Folders and other types count as entries but are not returned; a file without a valid
        // size fact is skipped too.
        if (type != QLatin1String("file") || size < 0)
            return false;
        // The name is everything after the single space, so inner spaces are kept.
        out.name = m.captured(2);
        out.size = size;
        out.isDirectory = 0;
        return true;
    }

    // Unix LIST: "-rw-r--r--  1 owner group  1234 Dec 14 13:00 name"
    static const QRegularExpression unixLine(QStringLiteral(
        "^([-dlbcps])[-rwxsStT]{9}\\S*\\s+\\d+\\s+\\S+\\s+\\S+\\s+(\\d+)\\s+\\S+\\s+\\S+\\s+\\S+ (.*)$"));
    // The pattern captures the type letter, the size and the name after three date fields.
    // "-rw-r--r-- 1 owner group 1234 Dec 14 13:00 fw.bin" gives '-', 1234 and "fw.bin".
    m = unixLine.match(line);
    if (m.hasMatch()) {
        const QString name = m.captured(3);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            return false;
        if (isEntry)
            *isEntry = true;
        // Links and devices are never fetched: a link could lead anywhere.
        if (m.captured(1) != QLatin1String("-"))
            return false;
        bool ok = false;
        out.size = m.captured(2).toLongLong(&ok);
        // A size too large for qint64 fails to parse, and the line is skipped.
        if (!ok)
            return false;
        out.name = name;
        out.isDirectory = 0;
        return true;
    }
    return false;
}

// A set cancel flag refuses each operation that calls this, before anything is sent.
bool FTPManagerV2::requireConnection() const
{
    if (!m_curl) {
        qWarning().noquote() << "Not connected to FTP server";
        return false;
    }
    if (m_cancel.load()) {
        qWarning().noquote() << "FTP operation cancelled";
        return false;
    }
    return true;
}

QByteArray FTPManagerV2::urlFor(const QString &remotePath, bool asDirectory) const
{
    QByteArray url = "ftp://" + m_host + '/';
    if (remotePath.startsWith(QLatin1Char('/')))
        url += "%2F";
    QStringList parts;
    for (const QString &part : remotePath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part != QLatin1String("."))
            parts << part;
    }
    QByteArrayList encoded;
    for (const QString &part : parts)
        encoded << QUrl::toPercentEncoding(part);
    url += encoded.join('/');
    // libcurl lists a URL that ends in '/' and retrieves one that does not, so listings must end
    // with it.
    if (asDirectory && !url.endsWith('/'))
        url += '/';
    return url;
}

// easy_reset drops every option of the previous operation (custom command, upload mode,
// callbacks), so each operation starts from the same base.
void FTPManagerV2::resetHandle()
{
    CURL *c = handle(m_curl);
    curl().easy_reset(c);
    // NOSIGNAL keeps libcurl's timeouts from using signals.
    curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl().easy_setopt(c, CURLOPT_USERNAME, m_user.constData());
    curl().easy_setopt(c, CURLOPT_PASSWORD, m_password.constData());
    curl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(m_connectTimeoutMs));
    curl().easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_stallTimeoutS));
    // Fewer than 1 byte per second for m_stallTimeoutS seconds aborts the transfer, which acts as
    // the stall timeout.
    curl().easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl().easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(m_stallTimeoutS));
    // SINGLECWD changes to the full folder in one CWD before the command.
    curl().easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl().easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    // A control connection kept between transfers waits on some servers for
    // the end of the previous one (100 ms and more per file): each operation
    // logs in afresh instead, as separate clients would.
    curl().easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    // The transfer-info callback only runs with progress enabled, and it is what checks m_cancel.
    curl().easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl().easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &onTransferInfo);
    curl().easy_setopt(c, CURLOPT_XFERINFODATA, &m_cancel);
    // The buffer is cleared because libcurl writes to it only on failure, so an old message is
    // never shown for a new error.
    m_errorBuffer[0] = '\0';
    curl().easy_setopt(c, CURLOPT_ERRORBUFFER, m_errorBuffer);
}

// Logs the caller's prefix, the libcurl code and the error text; returns whether the transfer
// succeeded.
bool FTPManagerV2::perform(const char *what)
{
    const CURLcode rc = curl().easy_perform(handle(m_curl));
    if (rc == CURLE_OK)
        return true;
    // The error text names the failing step or the server's answer, never the account.
    const QString detail = m_errorBuffer[0] ? QString::fromUtf8(m_errorBuffer) : QString::fromUtf8(curl().easy_strerror(rc));
    qWarning().noquote() << what << int(rc) << detail;
    return false;
}

// --- connection ---------------------------------------------------------------------------

bool FTPManagerV2::connectServerW(const QString &server, const QString &user, const QString &password)
{
    // Any earlier connection is closed first, so a failed connect leaves none open.
    closeConnectHandle();
    if (m_cancel.load()) {
        qWarning().noquote() << "FTP operation cancelled";
        return false;
    }
    QByteArray hostPort;
    if (!parseServer(server, hostPort)) {
        qWarning().noquote() << "InternetConnect failed: the server address is not host[:port]";
        return false;
    }
    if (hasControlCharacter(user) || hasControlCharacter(password)) {
        qWarning().noquote() << "InternetConnect failed: the account holds control characters";
        return false;
    }
    // libcurl is opened here, on the first connection, not at start; when it
    // cannot be, the server is as unreachable as with no network.
    const CurlApi *api = curlApi();
    CURL *c = api ? api->easy_init() : nullptr;
    if (!c) {
        qWarning().noquote() << "Not connected to Internet";
        return false;
    }
    m_curl = c;
    m_host = hostPort;
    m_user = user.toUtf8();
    m_password = password.toUtf8();
    // MLSD support is learned again for each connection, since the new server may differ.
    m_mlsdRefused = false;
    resetHandle();
    const QByteArray url = "ftp://" + m_host + '/';
    curl().easy_setopt(c, CURLOPT_URL, url.constData());
    // With no body on the root URL, libcurl logs in and transfers nothing, which tests the address
    // and the account.
    curl().easy_setopt(c, CURLOPT_NOBODY, 1L);
    if (!perform("InternetConnect failed:")) {
        // On failure the handle is freed and the credentials are wiped, so the object is left
        // disconnected.
        closeConnectHandle();
        return false;
    }
    return true;
}

void FTPManagerV2::closeConnectHandle()
{
    if (m_curl) {
        curl().easy_cleanup(handle(m_curl));
        m_curl = nullptr;
    }
    // The password bytes are overwritten with zeros before the buffer is released.
    m_password.fill('\0');
    m_password.clear();
    m_user.clear();
}

// --- listing ------------------------------------------------------------------------------

bool FTPManagerV2::fetchListing(const QString &remoteDir, const char *command, QByteArray &out, long *ftpCode)
{
    // command null leaves libcurl's default listing (LIST); otherwise "MLSD" replaces it. The Sink
    // caps the listing at kMaxListingBytes.
    resetHandle();
    CURL *c = handle(m_curl);
    const QByteArray url = urlFor(remoteDir, true);
    Sink sink;
    sink.buffer = &out;
    sink.limit = kMaxListingBytes;
    curl().easy_setopt(c, CURLOPT_URL, url.constData());
    if (command)
        curl().easy_setopt(c, CURLOPT_CUSTOMREQUEST, command);
    curl().easy_setopt(c, CURLOPT_WRITEFUNCTION, &onWrite);
    curl().easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    const CURLcode rc = curl().easy_perform(c);
    long code = 0;
    // The server's last reply code is read even after a failure, for callers that ask for it.
    curl().easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
    if (ftpCode)
        *ftpCode = code;
    if (rc != CURLE_OK) {
        // A refused MLSD is retried with LIST by the caller, quietly.
        if (!command) {
            const QString detail =
                m_errorBuffer[0] ? QString::fromUtf8(m_errorBuffer) : QString::fromUtf8(curl().easy_strerror(rc));
            qWarning().noquote() << "FtpFindFirstFile failed:" << int(rc) << detail;
        }
        return false;
    }
    return true;
}

// Uses MLSD until it fails once, then LIST for the rest of the connection. m_mlsdRefused is set
// only when LIST succeeds, so a missing folder does not turn MLSD off. list is replaced only on
// success.
bool FTPManagerV2::listDirectoryW(const QString &remoteDir, QList<ftpFileInfo> &list)
{
    if (!requireConnection())
        return false;
    if (hasControlCharacter(remoteDir)) {
        qWarning().noquote() << "FtpFindFirstFile failed: the folder path holds control characters";
        return false;
    }
    QByteArray raw;
    bool ok = false;
    if (!m_mlsdRefused) {
        ok = fetchListing(remoteDir, "MLSD", raw, nullptr);
        if (!ok && m_cancel.load()) {
            qWarning().noquote() << "FtpFindFirstFile failed: cancelled";
            return false;
        }
        if (!ok)
            raw.clear();
    }
    if (!ok) {
        // No MLSD (or the folder is missing, which LIST then says too).
        if (!fetchListing(remoteDir, nullptr, raw, nullptr))
            return false;
        m_mlsdRefused = true;
    }

    QList<ftpFileInfo> files;
    int entries = 0;
    // A trailing empty line after the last '\n' is ignored by parseListLine.
    for (const QByteArray &rawLine : raw.split('\n')) {
        const QString line = QString::fromUtf8(rawLine);
        ftpFileInfo info;
        bool isEntry = false;
        const bool isFile = parseListLine(line, info, &isEntry);
        if (isEntry)
            ++entries;
        if (!isFile)
            continue;
        // One unsafe name fails the whole listing instead of being skipped.
        if (!isSafeName(info.name)) {
            qWarning().noquote() << "FtpFindFirstFile failed: refused a remote name in" << remoteDir;
            return false;
        }
        // info.path is the folder exactly as the caller gave it, for joining with info.name later.
        info.path = remoteDir;
        files << info;
    }
    // A listing with no entries at all is an error, even for a folder that exists but is empty.
    if (entries == 0) {
        qWarning().noquote() << "FtpFindFirstFile failed: 0 the folder has no entries:" << remoteDir;
        return false;
    }
    list = files;
    return true;
}

// --- downloads ----------------------------------------------------------------------------

bool FTPManagerV2::fetchToFile(const QString &remotePath, const QString &localDir, const QString &localName,
                               qint64 expectedSize, const FileProgress &progress)
{
    // Downloads into a temporary ".velkan-part-" file in the target folder, so the final rename
    // stays on one filesystem and a failed transfer never shows under the final name. Every early
    // return leaves the temporary file to be removed automatically.
    if (!isSafeName(localName)) {
        qWarning().noquote() << "CreateFile failed: refused the local name";
        return false;
    }
    if (hasControlCharacter(remotePath)) {
        qWarning().noquote() << "FtpOpenFile failed: the remote path holds control characters";
        return false;
    }
    const QFileInfo dirInfo(localDir);
    if (!dirInfo.isDir()) {
        qWarning().noquote() << "CreateFile failed: no local folder" << localDir;
        return false;
    }
    const QString finalPath = localDir + QLatin1Char('/') + localName;
    QTemporaryFile part(localDir + QStringLiteral("/.velkan-part-XXXXXX"));
    part.setAutoRemove(true);
    if (!part.open()) {
        qWarning().noquote() << "CreateFile failed:" << part.errorString();
        return false;
    }

    resetHandle();
    CURL *c = handle(m_curl);
    const QByteArray url = urlFor(remotePath, false);
    Sink sink;
    sink.file = &part;
    // With expectedSize -1 there is no byte limit and progress reports a total of 0.
    sink.limit = expectedSize;
    sink.total = expectedSize < 0 ? 0 : expectedSize;
    sink.progress = &progress;
    curl().easy_setopt(c, CURLOPT_URL, url.constData());
    curl().easy_setopt(c, CURLOPT_WRITEFUNCTION, &onWrite);
    curl().easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    const CURLcode rc = curl().easy_perform(c);

    // A write failure or the size cap makes onWrite stop the transfer, which libcurl reports as an
    // error too. These are checked first so the log names the real cause.
    if (sink.writeFailed) {
        qWarning().noquote() << "WriteFile failed:" << part.errorString();
        return false;
    }
    if (sink.overLimit) {
        qWarning().noquote() << "FtpOpenFile failed: more bytes than listed for" << lastPathPart(remotePath);
        return false;
    }
    if (rc != CURLE_OK) {
        const QString detail =
            m_errorBuffer[0] ? QString::fromUtf8(m_errorBuffer) : QString::fromUtf8(curl().easy_strerror(rc));
        qWarning().noquote() << "FtpOpenFile failed:" << int(rc) << detail;
        return false;
    }
    // A transfer that ends early still returns CURLE_OK, so the byte count is compared with the
    // listed size.
    if (expectedSize >= 0 && sink.written != expectedSize) {
        qWarning().noquote() << "FtpOpenFile failed: got" << sink.written << "of" << expectedSize << "bytes of"
                             << lastPathPart(remotePath);
        return false;
    }
    if (!flushFile(part)) {
        qWarning().noquote() << "WriteFile failed:" << part.errorString();
        return false;
    }
    // The temporary file gets rw-r--r--, the permissions the downloaded file keeps.
    part.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    // rename() replaces a link of that name rather than writing where it points.
    if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(finalPath).constData()) != 0) {
        qWarning().noquote() << "CreateFile failed: cannot put the file in place:" << finalPath;
        return false;
    }
    // After the rename the temporary name no longer exists, so automatic removal is turned off.
    part.setAutoRemove(false);
    return true;
}

// For "fw/v2/a.bin", the folder "fw/v2/" is listed to find the size of "a.bin"; with no folder
// part, "." is listed. A missing file or a size of 0 returns false without a message.
bool FTPManagerV2::downloadFileW(const QString &remotePath, const QString &localDir, const QString &localName,
                                 const FileProgress &progress)
{
    if (!requireConnection())
        return false;
    const QString fileName = lastPathPart(remotePath);
    const QString folder = remotePath.left(remotePath.size() - fileName.size());
    QList<ftpFileInfo> listed;
    if (!listDirectoryW(folder.isEmpty() ? QStringLiteral(".") : folder, listed))
        return false;
    qint64 size = -1;
    for (const ftpFileInfo &info : listed) {
        if (info.name == fileName) {
            size = info.size;
            break;
        }
    }
    if (size <= 0)
        return false;
    return fetchToFile(remotePath, localDir, localName, size, progress);
}

// The caller supplies the size from its own listing, so the folder is not listed again.
bool FTPManagerV2::downloadOneFileW(const QString &remotePath, const QString &localDir, const QString &localName,
                                    qint64 size)
{
    if (!requireConnection())
        return false;
    return fetchToFile(remotePath, localDir, localName, size, FileProgress());
}

// Fetches each listed file in turn, calling progress(name, done, count) after each one. It stops
// at the first failure and keeps the files already fetched.
bool FTPManagerV2::downloadFolderW(const QString &remoteDir, const QString &localDir, const FolderProgress &progress)
{
    QList<ftpFileInfo> listed;
    if (!listDirectoryW(remoteDir, listed))
        return false;
    const int count = listed.size();
    int done = 0;
    for (const ftpFileInfo &info : listed) {
        if (info.isDirectory)
            continue;
        // For a folder given as ".", the name becomes "./a.bin", and urlFor drops the "." part.
        QString remote = info.path;
        if (!remote.endsWith(QLatin1Char('/')))
            remote += QLatin1Char('/');
        remote += info.name;
        if (!downloadOneFileW(remote, localDir, info.name, info.size))
            return false;
        ++done;
        if (progress)
            progress(info.name, done, count);
    }
    return true;
}

bool FTPManagerV2::downloadFolderFilesW(const QString &remoteDir, const QString &localDir)
{
    return downloadFolderW(remoteDir, localDir, FolderProgress());
}

// --- remote changes -----------------------------------------------------------------------

bool FTPManagerV2::createDirectoryW(const QString &remoteDir)
{
    // MKD is sent as a quote command before a bodyless request on the root URL. libcurl fails the
    // request when the server refuses the command, so rc reports the MKD result. Nothing is logged
    // on failure.
    if (!requireConnection())
        return false;
    if (remoteDir.isEmpty() || hasControlCharacter(remoteDir))
        return false;
    resetHandle();
    CURL *c = handle(m_curl);
    const QByteArray url = "ftp://" + m_host + '/';
    const QByteArray command = "MKD " + remoteDir.toUtf8();
    curl_slist *quote = curl().slist_append(nullptr, command.constData());
    curl().easy_setopt(c, CURLOPT_URL, url.constData());
    curl().easy_setopt(c, CURLOPT_NOBODY, 1L);
    curl().easy_setopt(c, CURLOPT_QUOTE, quote);
    const CURLcode rc = curl().easy_perform(c);
    // The option is cleared before the list is freed, so the handle never holds a pointer to freed
    // memory.
    curl().easy_setopt(c, CURLOPT_QUOTE, nullptr);
    curl().slist_free_all(quote);
    return rc == CURLE_OK;
}

bool FTPManagerV2::uploadFileW(const QString &remotePath, const QString &localPath)
{
    if (!requireConnection())
        return false;
    if (hasControlCharacter(remotePath)) {
        qWarning().noquote() << "FtpOpenFile failed: the remote path holds control characters";
        return false;
    }
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The size is taken when the file is opened and is sent to the server as the upload size.
    const qint64 size = file.size();
    resetHandle();
    CURL *c = handle(m_curl);
    const QByteArray url = urlFor(remotePath, false);
    Source source;
    source.file = &file;
    curl().easy_setopt(c, CURLOPT_URL, url.constData());
    curl().easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl().easy_setopt(c, CURLOPT_READFUNCTION, &onRead);
    curl().easy_setopt(c, CURLOPT_READDATA, &source);
    curl().easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    if (!perform("FtpOpenFile failed:"))
        return false;
    // A read abort already fails perform; this catches a file that gave fewer bytes than its size
    // at open.
    if (source.readFailed || source.sent != size) {
        qWarning().noquote() << "WriteFile failed: sent" << source.sent << "of" << size << "bytes";
        return false;
    }
    return true;
}
