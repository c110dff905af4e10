#pragma once
// The store's core: one mutex, a cache of parsed documents keyed by path (and
// checked against the file's identity, size and mtime on every use), atomic
// saves, and the quarantine of files that do not parse.
//
// File layout, shared by every store file:
//   <?xml version="1.0" encoding="UTF-8"?>
//   <velkanStore version="1" [current="N"]> ... nodes of the file's family ... </velkanStore>
// Texts are attributes. A text that is not valid UTF-8 is stored converted from
// Latin-1 with a companion attribute "<name>Enc"="latin1" so that it reads back
// byte for byte while the file stays UTF-8.
#include <pugixml.hpp>

#include <cstdarg>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "velkansdk/VelkanXml.h"

namespace velkan {
namespace xml {

// Largest path the store accepts (the callers' buffers are 256 bytes).
constexpr size_t MaxPathBytes = 255;
// Largest outside file (import, default resources) the store reads.
constexpr long MaxOutsideFileBytes = 16L * 1024 * 1024;
constexpr int FormatVersion = 1;
extern const char *const RootName;

enum class OpenStatus { Ok, BadPath, Missing, Corrupt, Unusable, IoError };

void logf(int level, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void setLogCallback(CVelkanXMLLogCallback callback);
// Removes, under dir and its folders, the temporary files a killed save left
// ("<file>.tmp-XXXXXX"); returns how many.
int removeStaleTemporaryFiles(const char *dir);

// Files written and fsync calls made since the process started.
struct WriteCounts
{
    unsigned long long files = 0;
    unsigned long long syncs = 0;
};
WriteCounts writeCounts();

// Test and benchmark switch: when false, saves skip fsync (still atomic rename).
VELKANSDK_API void setSyncOnSave(bool enabled);
// Benchmark switch: saves serialise the document and write nothing, so the
// cost of an edit can be measured apart from the file system.
VELKANSDK_API void setSerializeOnlyForBenchmark(bool enabled);

class XmlStore
{
public:
    static XmlStore &instance();

    std::mutex &mutex() { return m_mutex; }

    // All calls below need the mutex held.

    // The parsed store document of `path`, from the cache when the file is
    // unchanged. A file that does not parse is renamed aside (Corrupt); a
    // parsed file that is not a store of a known version is left alone
    // (Unusable). `what` names the calling operation for the log.
    // With createIfMissing a missing file gives a fresh empty document (saved
    // only when the caller saves it).
    pugi::xml_document *open(const char *path, const char *what, OpenStatus *status = nullptr,
                             bool createIfMissing = false);
    // Drops the cached copy of `path` (after an operation that failed midway).
    void forget(const char *path);
    // A new file built in memory: while `path` is held, open() and save()
    // work on a document of its own and nothing is written. False when
    // something is at the path or it is held already.
    bool hold(const char *path, const char *what);
    // Writes a held file once (atomically, as save()) and lets it go. False
    // when it is not held or cannot be written (then nothing is held).
    bool writeHeld(const char *path, const char *what);
    // True when `doc` has a store root of a version this build reads.
    static bool isUsableStore(pugi::xml_document &doc);
    // Writes `doc` to `path` atomically and refreshes the cache; on failure the
    // cached copy is dropped so the next call reads the disk again.
    bool save(const char *path, pugi::xml_document &doc, const char *what);
    // A fresh, empty store document.
    static void makeEmpty(pugi::xml_document &doc);
    // Parses an outside file (not cached, never renamed). Returns false and logs
    // when it cannot be read or parsed.
    static bool readOutside(const char *path, pugi::xml_document &doc, const char *what);
    // Drops every cached document.
    void clear();

    static bool checkPath(const char *path, const char *what);

private:
    XmlStore() = default;

    struct FileId
    {
        unsigned long long dev = 0, ino = 0;
        long long size = -1;
        long long mtimeNs = 0;
        bool operator==(const FileId &o) const
        {
            return dev == o.dev && ino == o.ino && size == o.size && mtimeNs == o.mtimeNs;
        }
    };
    struct Entry
    {
        FileId id;
        pugi::xml_document doc;
    };
    static bool statFile(const std::string &path, FileId *id, bool *missing);
    static std::string quarantine(const std::string &path);

    std::mutex m_mutex;
    std::map<std::string, Entry> m_cache;
    // Held files: their document, or none while nothing was stored in it.
    std::map<std::string, std::unique_ptr<pugi::xml_document>> m_held;
    std::vector<char> m_writeBuffer;
};

// --- helpers for nodes and records ------------------------------------------------

pugi::xml_node root(pugi::xml_document &doc);

// Texts: see the file comment for the Latin-1 companion attribute.
void putText(pugi::xml_node node, const char *name, const std::string &text);
std::string getText(pugi::xml_node node, const char *name);
// Copies a stored text into a fixed field, cut on a character boundary.
void textToField(pugi::xml_node node, const char *name, char *field, size_t fieldSize);
template <size_t N>
inline void textToField(pugi::xml_node node, const char *name, char (&field)[N])
{
    textToField(node, name, field, N);
}
// Text of a possibly unterminated caller field.
std::string fieldString(const char *field, size_t fieldSize);
template <size_t N>
inline std::string fieldString(const char (&field)[N])
{
    return fieldString(field, N);
}
// Text of a caller argument (null reads as empty), cut to maxBytes on a
// character boundary.
std::string argText(const char *s, size_t maxBytes);

void putInt(pugi::xml_node node, const char *name, long long v);
// Decimal attribute as int; false (and *out untouched) when absent or not a number.
bool getInt(pugi::xml_node node, const char *name, int *out);
int getIntOr(pugi::xml_node node, const char *name, int fallback);
// Decimal text argument as int.
bool argInt(const char *s, int *out);

// First child `element` whose integer attribute `attr` equals v.
pugi::xml_node findByInt(pugi::xml_node parent, const char *element, const char *attr, int v);

} // namespace xml
} // namespace velkan
