/*
 * Keeps parsed XML store documents in memory, keyed by path, and writes them back to disk
 * atomically. XmlStore::open checks that the path is a regular file under a size limit, then
 * parses it and accepts it only if the root element and version are right. It caches the result
 * with the file's identity, so a later open reuses it until the file changes; a file that fails to
 * parse is renamed aside. XmlStore::save streams the document into a temporary file beside the
 * target, sets its permissions, optionally syncs it, and renames it over the target. hold and
 * writeHeld let a file that does not yet exist be built in memory and written once at the end. The
 * free helpers read and write attributes, marking non-UTF-8 text as Latin-1 with a companion "Enc"
 * attribute; process-wide atomics hold the log callback, the sync and benchmark switches and the
 * write counters.
 */
#include "XmlStore.h"

#include "common/VelkanText.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace velkan {
namespace xml {

// Name of the document element every store file must have; isStoreRoot checks it and makeEmpty
// creates it.
const char *const RootName = "velkanStore";

namespace {

// Process-wide switches shared by all threads; each is read at the next log or save call, so a
// change takes effect there.
std::atomic<CVelkanXMLLogCallback> g_logCallback{nullptr};
std::atomic<bool> g_syncOnSave{true};
std::atomic<bool> g_serializeOnly{false};
// Counters reported by writeCounts: files replaced by save, and fsync calls made.
std::atomic<unsigned long long> g_filesWritten{0};
std::atomic<unsigned long long> g_syncs{0};

// The counter is raised before fsync runs, so a failing sync is counted too.
int countedSync(int fd)
{
    ++g_syncs;
    return ::fsync(fd);
}

// Writer that only counts bytes; in serialize-only mode a save measures serialisation without
// touching the disk.
struct DiscardWriter : pugi::xml_writer
{
    size_t bytes = 0;
    void write(const void *, size_t size) override { bytes += size; }
};

// Parse options: no whitespace conversion inside attributes, so texts with
// tabs or line breaks read back as written (the writer escapes them).
constexpr unsigned ParseFlags = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol;
// Every file states its encoding; declarations read from files are dropped.
const char *const Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// The declaration is written by hand ahead of the body, so pugi must not add a second one.
constexpr unsigned SaveFlags = pugi::format_indent | pugi::format_no_declaration;
// When the cache reaches this count, open and writeHeld empty it completely instead of evicting a
// single entry.
constexpr size_t MaxCachedFiles = 32;
// Store files are small; anything far larger is not ours.
constexpr long MaxStoreFileBytes = 64L * 1024 * 1024;

// Streams the serialised document into the temporary file through one reused
// buffer (no whole-file string, no allocation per save).
struct FdWriter : pugi::xml_writer
{
    int fd;
    std::vector<char> &buf;
    // Bytes in buf that are not yet written to fd.
    size_t used = 0;
    // Turns false at the first failed write and stays false, so every later write and drain does
    // nothing.
    bool ok = true;
    FdWriter(int f, std::vector<char> &b) : fd(f), buf(b) {}
    // Loops over partial writes and retries on EINTR; any other error stops for good. used is
    // reset even after a failure, so the bytes that were not written are dropped.
    bool drain()
    {
        size_t done = 0;
        while (ok && done < used) {
            const ssize_t n = ::write(fd, buf.data() + done, used - done);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                ok = false;
                break;
            }
            done += static_cast<size_t>(n);
        }
        used = 0;
        return ok;
    }
    // Fills the buffer and drains it when full. Example: with a 262144-byte buffer and used at
    // 262000, a 200-byte write copies 144 bytes, drains, then copies the remaining 56.
    void write(const void *data, size_t size) override
    {
        const char *p = static_cast<const char *>(data);
        while (ok && size > 0) {
            if (used == buf.size() && !drain())
                return;
            const size_t n = std::min(size, buf.size() - used);
            std::memcpy(buf.data() + used, p, n);
            used += n;
            p += n;
            size -= n;
        }
    }
};

// Refuses a file whose stat size already exceeds limit, and also stops once the bytes read pass
// the limit, since the file can grow during the read. On false, out may hold partial content.
bool readWholeFile(int fd, long limit, std::string *out)
{
    struct stat st;
    if (fstat(fd, &st) != 0)
        return false;
    if (st.st_size > limit)
        return false;
    out->clear();
    out->reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        out->append(buf, static_cast<size_t>(n));
        if (static_cast<long>(out->size()) > limit)
            return false;
    }
    return true;
}

// Folder to sync after a rename: "a/b.xml" gives "a", "/b.xml" gives "/", and "b.xml" gives ".".
std::string dirOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Accepts only an element named RootName whose version attribute parses as an integer; callers
// check the version range.
bool isStoreRoot(pugi::xml_node r, int *version)
{
    if (!r || std::strcmp(r.name(), RootName) != 0)
        return false;
    int v = 0;
    if (!text::parseInt(r.attribute("version").value(), &v))
        return false;
    *version = v;
    return true;
}

// Treats each byte as the code point of the same value. Example: 0xE9 becomes 0xC0|3 and
// 0x80|0x29, that is C3 A9.
std::string latin1ToUtf8(const std::string &s)
{
    std::string out;
    out.reserve(s.size() * 2);
    for (unsigned char c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Inverse of latin1ToUtf8: only lead bytes C2 or C3 followed by a continuation byte map back to
// one byte, so C3 A9 gives (3<<6)|0x29 = 0xE9. Any other non-ASCII sequence becomes a single '?',
// and its continuation bytes are skipped.
std::string utf8ToLatin1(const std::string &s)
{
    std::string out;
    out.reserve(s.size());
    const unsigned char *u = reinterpret_cast<const unsigned char *>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = u[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < n && (u[i + 1] & 0xC0) == 0x80) {
            out.push_back(static_cast<char>(((c & 0x03) << 6) | (u[i + 1] & 0x3F)));
            i += 2;
        } else {
            // Not a Latin-1 character: the file was edited by hand.
            out.push_back('?');
            ++i;
            while (i < n && (u[i] & 0xC0) == 0x80)
                ++i;
        }
    }
    return out;
}

// Opens a file to read without ever blocking (a FIFO at the path would block
// an ordinary open for good) and only when it is a regular file; -1 otherwise,
// with errno, and *notRegular set for anything that is not a regular file.
int openRegularForReading(const char *path, bool *notRegular)
{
    *notRegular = false;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *notRegular = true;
        errno = EINVAL;
        return -1;
    }
    // Regular files ignore O_NONBLOCK; clear it all the same.
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// Mode of a new file: what the process's umask lets through of 0666. Read
// from /proc so that no other thread sees a changed umask meanwhile.
mode_t newFileMode()
{
    mode_t mask = 022;
    bool found = false;
    if (FILE *f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            unsigned int m = 0;
            // Takes the octal value from the "Umask:" line of /proc/self/status.
            if (std::sscanf(line, "Umask: %o", &m) == 1) {
                mask = static_cast<mode_t>(m & 0777);
                found = true;
                break;
            }
        }
        std::fclose(f);
    }
    // Without that line, the umask is read by setting and then restoring it, which briefly changes
    // it for the whole process.
    if (!found) {
        mask = ::umask(022);
        ::umask(mask);
    }
    // Example: a umask of 027 gives a mode of 0640.
    return 0666 & ~mask;
}

// Name of a temporary file a save makes: "<file>.tmp-" and six characters.
bool isSaveTemporaryName(const char *name)
{
    // Looks only at the first ".tmp-" in the name. It must not start the name and must be followed
    // by exactly six ASCII letters or digits: "a.xml.tmp-Ab3xZ9" matches, ".tmp-Ab3xZ9" and
    // "a.tmp-abc" do not.
    const char *tag = std::strstr(name, ".tmp-");
    if (!tag || tag == name)
        return false;
    const char *tail = tag + 5;
    if (std::strlen(tail) != 6)
        return false;
    for (const char *p = tail; *p; ++p) {
        const char c = *p;
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return std::strstr(tail, ".tmp-") == nullptr;
}

// Recurses through at most nine levels (depth 0 to 8), deleting regular files with save-temporary
// names, and returns how many it removed. Folders that cannot be opened are skipped silently.
// Subfolders are visited only after closedir, so only one directory handle is open at a time.
int removeSaveTemporaries(const std::string &dir, int depth)
{
    if (depth > 8)
        return 0;
    DIR *d = ::opendir(dir.c_str());
    if (!d)
        return 0;
    int removed = 0;
    std::vector<std::string> subdirs;
    while (struct dirent *e = ::readdir(d)) {
        const char *name = e->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        const std::string full = dir + "/" + name;
        struct stat st;
        // lstat rather than stat, so a symlink is neither descended into nor deleted; entries that
        // vanish mid-walk are skipped.
        if (::lstat(full.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            subdirs.push_back(full); // symlinked folders are not followed
        } else if (S_ISREG(st.st_mode) && isSaveTemporaryName(name)) {
            if (::unlink(full.c_str()) == 0) {
                ++removed;
                logf(0, "removed %s, left by an interrupted save", full.c_str());
            }
        }
    }
    ::closedir(d);
    for (const std::string &sub : subdirs)
        removed += removeSaveTemporaries(sub, depth + 1);
    return removed;
}

} // namespace

// A null or empty folder removes nothing.
int removeStaleTemporaryFiles(const char *dir)
{
    if (!dir || !*dir)
        return 0;
    return removeSaveTemporaries(std::string(dir), 0);
}

void setLogCallback(CVelkanXMLLogCallback callback)
{
    g_logCallback.store(callback);
}

// Formats into a 1 KiB buffer, which cuts longer messages, and passes the text to the callback if
// one is set. Otherwise it prints to stderr, clamping the level: negative levels print as info and
// levels above 2 as error.
void logf(int level, const char *fmt, ...)
{
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    CVelkanXMLLogCallback cb = g_logCallback.load();
    if (cb) {
        cb(level, buf);
        return;
    }
    static const char *const words[] = {"info", "warning", "error"};
    const char *word = words[level < 0 ? 0 : (level > 2 ? 2 : level)];
    std::fprintf(stderr, "velkansdk[xml] %s: %s\n", word, buf);
}

void setSyncOnSave(bool enabled)
{
    g_syncOnSave.store(enabled);
}

void setSerializeOnlyForBenchmark(bool enabled)
{
    g_serializeOnly.store(enabled);
}

WriteCounts writeCounts()
{
    WriteCounts c;
    c.files = g_filesWritten.load();
    c.syncs = g_syncs.load();
    return c;
}

// Function-local static: a single store per process, built on the first call.
XmlStore &XmlStore::instance()
{
    static XmlStore store;
    return store;
}

// Refuses a null path, an empty one, or one longer than MaxPathBytes; strnlen never scans more
// than one byte past the limit.
bool XmlStore::checkPath(const char *path, const char *what)
{
    if (!path || !*path) {
        logf(2, "%s: empty path refused", what);
        return false;
    }
    const size_t len = strnlen(path, MaxPathBytes + 1);
    if (len > MaxPathBytes) {
        logf(2, "%s: path longer than %zu bytes refused", what, MaxPathBytes);
        return false;
    }
    return true;
}

// stat follows symlinks, so the identity is that of the target. missing is set only for ENOENT or
// ENOTDIR, which lets callers tell an absent file from another failure. The mtime is in
// nanoseconds: 5 s plus 250 ns gives 5000000250.
bool XmlStore::statFile(const std::string &path, FileId *id, bool *missing)
{
    struct stat st;
    *missing = false;
    if (::stat(path.c_str(), &st) != 0) {
        *missing = (errno == ENOENT || errno == ENOTDIR);
        return false;
    }
    id->dev = st.st_dev;
    id->ino = st.st_ino;
    id->size = st.st_size;
    id->mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return true;
}

// Renames the file to "<path>.corrupt-<UTC stamp>", appending "-1", "-2" and so on while a name is
// taken. Returns the new name, or an empty string if the rename fails.
std::string XmlStore::quarantine(const std::string &path)
{
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm tm;
    gmtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
    std::string base = path + ".corrupt-" + stamp;
    std::string target = base;
    for (int i = 1; i < 1000; ++i) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0 && errno == ENOENT)
            break;
        target = base + "-" + std::to_string(i);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        logf(2, "cannot move the unreadable file %s aside: %s", path.c_str(), std::strerror(errno));
        return std::string();
    }
    return target;
}

// Checks run in order: path, held paths, stat, cached identity, read, parse, root and version. The
// returned document is owned by the store and remains valid until its cache entry is erased by
// clear, forget, a failed save, or a later open that finds the file changed or the cache full.
pugi::xml_document *XmlStore::open(const char *path, const char *what, OpenStatus *status,
                                   bool createIfMissing)
{
    OpenStatus dummy;
    // status is optional; dummy absorbs the result when it is null.
    OpenStatus &st = status ? *status : dummy;
    if (!checkPath(path, what)) {
        st = OpenStatus::BadPath;
        return nullptr;
    }
    const std::string key(path);
    const auto held = m_held.find(key);
    // A held path is answered from memory alone, without looking at the disk. With createIfMissing
    // an empty document is made to receive edits; otherwise the result is Missing until something
    // is saved there.
    if (held != m_held.end()) {
        if (!held->second && createIfMissing) {
            held->second.reset(new pugi::xml_document);
            makeEmpty(*held->second);
        }
        st = held->second ? OpenStatus::Ok : OpenStatus::Missing;
        return held->second.get();
    }
    FileId id;
    bool missing = false;
    // Any stale entry is dropped once stat fails. An absent file with createIfMissing gets an
    // empty in-memory document with a zero identity, and nothing is written. While the file stays
    // absent, each such open replaces that entry with a fresh empty document.
    if (!statFile(key, &id, &missing)) {
        m_cache.erase(key);
        if (missing && createIfMissing) {
            Entry &e = m_cache[key];
            e.id = FileId();
            makeEmpty(e.doc);
            st = OpenStatus::Ok;
            return &e.doc;
        }
        st = missing ? OpenStatus::Missing : OpenStatus::IoError;
        if (!missing)
            logf(2, "%s: cannot read %s: %s", what, path, std::strerror(errno));
        return nullptr;
    }
    auto it = m_cache.find(key);
    // The cached document is reused only when its stored FileId equals the one just taken;
    // otherwise the file is read again.
    if (it != m_cache.end() && it->second.id == id) {
        st = OpenStatus::Ok;
        return &it->second.doc;
    }
    if (it != m_cache.end())
        m_cache.erase(it);

    bool notRegular = false;
    const int fd = openRegularForReading(path, &notRegular);
    if (fd < 0) {
        st = OpenStatus::IoError;
        if (notRegular)
            logf(2, "%s: %s is not a regular file; refused", what, path);
        else
            logf(2, "%s: cannot open %s: %s", what, path, std::strerror(errno));
        return nullptr;
    }
    std::string data;
    const bool readOk = readWholeFile(fd, MaxStoreFileBytes, &data);
    // The identity comes from the open descriptor after reading, so a file swapped between the
    // stat and the open is recorded as the file actually parsed.
    struct stat fst;
    const bool statOk = fstat(fd, &fst) == 0;
    ::close(fd);
    if (!readOk || !statOk) {
        st = OpenStatus::IoError;
        logf(2, "%s: cannot read %s (too large or read error)", what, path);
        return nullptr;
    }
    // Identity of what was actually read.
    id.dev = fst.st_dev;
    id.ino = fst.st_ino;
    id.size = fst.st_size;
    id.mtimeNs = static_cast<long long>(fst.st_mtim.tv_sec) * 1000000000LL + fst.st_mtim.tv_nsec;

    // A handful of files are in use at a time; keep the cache from growing
    // with every device ever opened.
    if (m_cache.size() >= MaxCachedFiles)
        m_cache.clear();
    Entry &e = m_cache[key];
    const pugi::xml_parse_result r =
        e.doc.load_buffer(data.data(), data.size(), ParseFlags, pugi::encoding_utf8);
    // A file that fails to parse is moved aside, so later opens see it as missing. If the move
    // fails, the file stays in place and the result is Corrupt either way.
    if (!r) {
        m_cache.erase(key);
        const std::string moved = quarantine(key);
        logf(2, "%s: %s does not parse (%s at offset %lld); %s", what, path, r.description(),
             static_cast<long long>(r.offset),
             moved.empty() ? "left in place, not written" : ("kept aside as " + moved).c_str());
        st = OpenStatus::Corrupt;
        return nullptr;
    }
    int version = 0;
    // A file that parses but has the wrong root or a version outside 1..FormatVersion is left on
    // disk untouched and reported as Unusable.
    if (!isStoreRoot(e.doc.document_element(), &version) || version < 1 ||
        version > FormatVersion) {
        m_cache.erase(key);
        logf(2, "%s: %s is not a store file of version %d; left unchanged", what, path,
             FormatVersion);
        st = OpenStatus::Unusable;
        return nullptr;
    }
    e.id = id;
    st = OpenStatus::Ok;
    return &e.doc;
}

bool XmlStore::save(const char *path, pugi::xml_document &doc, const char *what)
{
    const std::string key(path);
    // Logs with the current errno and drops the cache entry, so the next open reads the file
    // again.
    auto fail = [&](const char *step) {
        logf(2, "%s: cannot write %s (%s: %s); the file is unchanged", what, path, step,
             std::strerror(errno));
        m_cache.erase(key);
        return false;
    };

    const auto held = m_held.find(key);
    // For a held path the document is only copied into the held slot, unless it already is the
    // held document; nothing reaches the disk until writeHeld.
    if (held != m_held.end()) {
        // Written by writeHeld(), once the file is complete.
        if (held->second.get() != &doc) {
            std::unique_ptr<pugi::xml_document> copy(new pugi::xml_document);
            copy->reset(doc);
            held->second = std::move(copy);
        }
        return true;
    }

    // Benchmark mode serialises into a counter and reports success if any bytes came out; the
    // file, the cache and g_filesWritten are left untouched.
    if (g_serializeOnly.load()) {
        DiscardWriter d;
        d.write(Declaration, std::strlen(Declaration));
        doc.save(d, "  ", SaveFlags, pugi::encoding_utf8);
        return d.bytes > 0;
    }

    // A symlinked store file is written through to its target (atomically, in
    // the target's folder), so that the link stays a link. Anything at the
    // path that is not a regular file is not ours to replace.
    std::string target = key;
    struct stat lst;
    // realpath needs the link target to exist, so a dangling link fails here. When lstat fails
    // because nothing is at the path, target stays the path itself and a new file is created.
    if (::lstat(path, &lst) == 0) {
        if (S_ISLNK(lst.st_mode)) {
            char resolved[PATH_MAX];
            if (!::realpath(path, resolved)) {
                logf(2, "%s: %s is a link to nothing usable; not written", what, path);
                m_cache.erase(key);
                return false;
            }
            target = resolved;
        }
        struct stat tst;
        if (::stat(target.c_str(), &tst) == 0 && !S_ISREG(tst.st_mode)) {
            logf(2, "%s: %s is not a regular file; not written", what, path);
            m_cache.erase(key);
            return false;
        }
    }
    // The temporary sits in the target's folder, so the rename stays on one filesystem. mkostemp
    // replaces the six X characters, which yields the names isSaveTemporaryName matches.
    std::string tmp = target + ".tmp-XXXXXX";
    const int fd = ::mkostemp(&tmp[0], O_CLOEXEC);
    if (fd < 0)
        return fail("create temporary file");
    const bool sync = g_syncOnSave.load();
    // One buffer per store, allocated once and borrowed by FdWriter, so two saves on the same
    // store must not run at once.
    if (m_writeBuffer.empty())
        m_writeBuffer.resize(256 * 1024);
    FdWriter w(fd, m_writeBuffer);
    w.write(Declaration, std::strlen(Declaration));
    // Write errors during serialisation only clear w.ok; they surface at the drain below.
    doc.save(w, "  ", SaveFlags, pugi::encoding_utf8);
    // A replaced file keeps its permissions; a new one follows the umask.
    struct stat old;
    // mkostemp creates the file with mode 0600, so fchmod sets the final mode before the rename.
    // An existing target keeps all its mode bits, including setuid and sticky; a new file gets
    // 0666 minus the umask.
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : newFileMode();
    // Order: permissions, then flushing the buffered bytes, then fsync, so the data is durable
    // before the rename makes it visible. On any failure the temporary is removed and the target
    // is left unchanged; errno is saved across close and unlink for the log.
    if (::fchmod(fd, mode) != 0 || !w.drain() || (sync && countedSync(fd) != 0)) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = err;
        return fail("write temporary file");
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
        return fail("close temporary file");
    }
    // rename replaces the target in one step, so readers see either the old file or the complete
    // new one.
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
        return fail("rename");
    }
    // Syncing the folder makes the rename itself durable; a folder that cannot be opened is
    // skipped without error.
    if (sync) {
        const int dfd = ::open(dirOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            countedSync(dfd);
            ::close(dfd);
        }
    }
    ++g_filesWritten;

    // If the saved document is the cached one, its identity is refreshed so the next open reuses
    // it without parsing. A different cached document would be stale, so it is dropped.
    auto it = m_cache.find(key);
    if (it != m_cache.end() && &it->second.doc == &doc) {
        bool missing = false;
        if (!statFile(key, &it->second.id, &missing))
            m_cache.erase(it);
    } else if (it != m_cache.end()) {
        m_cache.erase(it);
    }
    return true;
}

// Drops the cached copy. A held path that already has content loses that content, but the hold
// remains, so the build restarts empty; a held path with no document logs nothing.
void XmlStore::forget(const char *path)
{
    if (!path)
        return;
    m_cache.erase(std::string(path));
    const auto held = m_held.find(path);
    if (held != m_held.end() && held->second) {
        logf(2, "%s: an edit failed midway; the file being built starts again empty", path);
        held->second.reset();
    }
}

// Reserves a path that does not exist yet, so saves to it build in memory. Refused if the path is
// already held, if anything exists there (including a dangling link), or if lstat fails with any
// error other than ENOENT.
bool XmlStore::hold(const char *path, const char *what)
{
    if (!checkPath(path, what))
        return false;
    const std::string key(path);
    if (m_held.count(key))
        return false;
    struct stat st;
    if (::lstat(path, &st) == 0 || errno != ENOENT)
        return false;
    m_cache.erase(key);
    m_held.emplace(key, nullptr);
    return true;
}

// Ends the hold whatever the outcome. With no document, no file is made and the result is true. If
// something appeared at the path meanwhile, the build is discarded and the result is false.
// Otherwise the document goes into the cache and is saved; since the hold is already gone, save
// writes to disk.
bool XmlStore::writeHeld(const char *path, const char *what)
{
    if (!path)
        return false;
    const auto held = m_held.find(path);
    if (held == m_held.end())
        return false;
    // Moved out before the erase, so the document outlives its map entry.
    const std::unique_ptr<pugi::xml_document> doc = std::move(held->second);
    m_held.erase(held);
    if (!doc)
        return true; // nothing was stored: there is no file
    struct stat st;
    if (::lstat(path, &st) == 0) {
        // Not ours to replace.
        logf(2, "%s: %s appeared while it was being built; the built file is not written", what, path);
        return false;
    }
    if (m_cache.size() >= MaxCachedFiles)
        m_cache.clear();
    Entry &e = m_cache[path];
    e.doc.reset(*doc);
    return save(path, e.doc, what);
}

// Leaves only the root element, carrying version FormatVersion.
void XmlStore::makeEmpty(pugi::xml_document &doc)
{
    doc.reset();
    pugi::xml_node r = doc.append_child(RootName);
    r.append_attribute("version") = FormatVersion;
}

// Reads any XML file into the caller's document, under its own size limit, with no caching, no
// root check and no quarantine; isUsableStore can check the result afterwards.
bool XmlStore::readOutside(const char *path, pugi::xml_document &doc, const char *what)
{
    if (!checkPath(path, what))
        return false;
    bool notRegular = false;
    const int fd = openRegularForReading(path, &notRegular);
    if (fd < 0) {
        if (notRegular)
            logf(2, "%s: %s is not a regular file", what, path);
        else
            logf(2, "%s: cannot open %s: %s", what, path, std::strerror(errno));
        return false;
    }
    std::string data;
    const bool ok = readWholeFile(fd, MaxOutsideFileBytes, &data);
    ::close(fd);
    if (!ok) {
        logf(2, "%s: cannot read %s (larger than %ld bytes or read error)", what, path,
             MaxOutsideFileBytes);
        return false;
    }
    const pugi::xml_parse_result r =
        doc.load_buffer(data.data(), data.size(), ParseFlags, pugi::encoding_utf8);
    if (!r) {
        logf(2, "%s: %s does not parse (%s at offset %lld)", what, path, r.description(),
             static_cast<long long>(r.offset));
        return false;
    }
    return true;
}

// Applies the same root and version test that open uses.
bool XmlStore::isUsableStore(pugi::xml_document &doc)
{
    int version = 0;
    return isStoreRoot(doc.document_element(), &version) && version >= 1 &&
           version <= FormatVersion;
}

// Drops cached documents only; held paths and their documents remain.
void XmlStore::clear()
{
    m_cache.clear();
}

// --- helpers ------------------------------------------------------------------------

pugi::xml_node root(pugi::xml_document &doc)
{
    return doc.document_element();
}

// Valid UTF-8 is stored as is and any companion attribute is removed. Other text is taken as
// Latin-1 and converted, and "<name>Enc"="latin1" is placed right after it. Example: byte E9 under
// "label" becomes label with bytes C3 A9 plus labelEnc="latin1".
void putText(pugi::xml_node node, const char *name, const std::string &text)
{
    const std::string encName = std::string(name) + "Enc";
    if (text::isValidUtf8(text.data(), text.size())) {
        node.remove_attribute(encName.c_str());
        pugi::xml_attribute a = node.attribute(name);
        if (!a)
            a = node.append_attribute(name);
        a.set_value(text.c_str());
    } else {
        pugi::xml_attribute a = node.attribute(name);
        if (!a)
            a = node.append_attribute(name);
        a.set_value(latin1ToUtf8(text).c_str());
        pugi::xml_attribute e = node.attribute(encName.c_str());
        if (!e)
            e = node.insert_attribute_after(encName.c_str(), a);
        e.set_value("latin1");
    }
}

// Pure ASCII is returned directly. Non-ASCII text marked latin1 is converted back to its original
// bytes, undoing putText; unmarked text is returned as UTF-8.
std::string getText(pugi::xml_node node, const char *name)
{
    const char *v = node.attribute(name).value();
    // Most attributes have no companion; look it up only for non-ASCII text.
    bool ascii = true;
    for (const char *p = v; *p; ++p) {
        if (static_cast<unsigned char>(*p) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return std::string(v);
    const std::string encName = std::string(name) + "Enc";
    if (std::strcmp(node.attribute(encName.c_str()).value(), "latin1") == 0)
        return utf8ToLatin1(v);
    return std::string(v);
}

// Goes through getText, so Latin-1 text stored by putText comes back as its original bytes.
void textToField(pugi::xml_node node, const char *name, char *field, size_t fieldSize)
{
    text::copyText(field, fieldSize, getText(node, name));
}

std::string fieldString(const char *field, size_t fieldSize)
{
    return text::fieldText(field, fieldSize);
}

// Null gives an empty string. strnlen scans at most maxBytes + 8 bytes, so a long argument is not
// read to its end; the kept length comes from text::utf8PrefixLength with maxBytes as the limit.
std::string argText(const char *s, size_t maxBytes)
{
    if (!s)
        return std::string();
    const size_t len = strnlen(s, maxBytes + 8);
    const size_t n = text::utf8PrefixLength(s, len, maxBytes);
    return std::string(s, n);
}

// An existing attribute is overwritten in place and keeps its position; otherwise one is appended.
// The value is written in decimal.
void putInt(pugi::xml_node node, const char *name, long long v)
{
    pugi::xml_attribute a = node.attribute(name);
    if (!a)
        a = node.append_attribute(name);
    a.set_value(v);
}

// False when the attribute is absent; otherwise the result of text::parseInt.
bool getInt(pugi::xml_node node, const char *name, int *out)
{
    pugi::xml_attribute a = node.attribute(name);
    if (!a)
        return false;
    return text::parseInt(a.value(), out);
}

// Returns fallback when the attribute is absent or does not parse.
int getIntOr(pugi::xml_node node, const char *name, int fallback)
{
    int v = fallback;
    return getInt(node, name, &v) ? v : fallback;
}

// Null and texts of 64 bytes or more are refused before parsing; strnlen stops after 64 bytes.
bool argInt(const char *s, int *out)
{
    if (!s)
        return false;
    // Numbers arrive as short decimal texts; anything long is not one.
    if (strnlen(s, 64) >= 64)
        return false;
    return text::parseInt(s, out);
}

// Returns the first child named element whose attr parses to v, skipping children without a
// parsable attr; returns a null node when none matches.
pugi::xml_node findByInt(pugi::xml_node parent, const char *element, const char *attr, int v)
{
    for (pugi::xml_node n = parent.child(element); n; n = n.next_sibling(element)) {
        int x = 0;
        if (getInt(n, attr, &x) && x == v)
            return n;
    }
    return pugi::xml_node();
}

} // namespace xml
} // namespace velkan
