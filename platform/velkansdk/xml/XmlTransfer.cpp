// Files from outside the store: profile export and import, and the
// custom-light default files. Outside files are validated and never cached.
#include "XmlOps.h"

#include "common/VelkanText.h"

#include <cstring>
#include <set>
#include <sys/stat.h>

using namespace velkan::xml;
namespace text = velkan::text;

namespace {

// Limits of an imported profile (far above what the program writes).
constexpr int MaxKeys = 512;
constexpr int MaxLights = 64;
constexpr int MaxInUse = 8;
constexpr int MaxCustomSets = 16;
constexpr int MaxCustomItems = 512;
constexpr int MaxMacroCopies = 64;
constexpr int MaxEvents = 4096;

// True when both names are the same string or when both files exist and share device and inode, so
// another spelling of the path or a hard link is also caught; when either stat fails, only the
// string comparison counts.
bool samePath(const char *a, const char *b)
{
    if (std::strcmp(a, b) == 0)
        return true;
    struct stat sa, sb;
    return ::stat(a, &sa) == 0 && ::stat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Validation of outside data: every failure says why.
struct Checker
{
    const char *what;
    std::string why;

    // Keeps only the first reason, so `why` names the check that stopped the copy, and always
    // returns false so a caller can write `return c.fail(...)`.
    bool fail(const std::string &reason)
    {
        if (why.empty())
            why = reason;
        return false;
    }
    // getInt leaves v alone and returns false for an absent attribute, so a missing attribute
    // fails as "not a number". Bounds are inclusive, and *out is written only when both checks
    // pass.
    bool intIn(pugi::xml_node n, const char *attr, int lo, int hi, int *out)
    {
        int v = 0;
        if (!getInt(n, attr, &v))
            return fail(std::string(n.name()) + "/@" + attr + " is not a number");
        if (v < lo || v > hi)
            return fail(std::string(n.name()) + "/@" + attr + " out of range");
        if (out)
            *out = v;
        return true;
    }
    // The limit is in bytes of the decoded text that getText returns. Callers pass sizeof(field) -
    // 1 to leave room for the terminator in the fixed field the text later fills.
    bool textFits(pugi::xml_node n, const char *attr, size_t maxBytes, std::string *out)
    {
        std::string t = getText(n, attr);
        if (t.size() > maxBytes)
            return fail(std::string(n.name()) + "/@" + attr + " is too long");
        if (out)
            *out = std::move(t);
        return true;
    }
    // An absent attribute reads as an empty string in pugixml, so it fails here, because every
    // call in this file passes two non-empty choices.
    bool oneOf(pugi::xml_node n, const char *attr, const char *a, const char *b)
    {
        const char *v = n.attribute(attr).value();
        if (std::strcmp(v, a) != 0 && std::strcmp(v, b) != 0)
            return fail(std::string(n.name()) + "/@" + attr + " has an unknown value");
        return true;
    }
};

// Written as -2147483647 - 1 because 2147483648 does not fit in an int literal; together with
// IntMax this pair means "any 32-bit int".
constexpr int IntMin = -2147483647 - 1;
constexpr int IntMax = 2147483647;

// Each event is checked completely before it is copied. The copy goes through getEvent and
// putEvent, so only the fields those helpers know reach dst. The count test runs first, so the
// 4097th event fails even if it is well formed.
bool copyEvents(Checker &c, pugi::xml_node src, pugi::xml_node dst)
{
    int count = 0;
    for (pugi::xml_node e = src.child(el::Event); e; e = e.next_sibling(el::Event)) {
        if (++count > MaxEvents)
            return c.fail("too many macro events");
        if (!c.intIn(e, "mark", 0, IntMax, nullptr) || !c.intIn(e, "delay", 0, 65535, nullptr) ||
            !c.intIn(e, "keyCode", IntMin, IntMax, nullptr) ||
            !c.oneOf(e, "type", "key", "mouse") ||
            !c.oneOf(e, "operateExplain", "down", "up") ||
            !c.textFits(e, "codeName", sizeof(macroEventInfo::codeName) - 1, nullptr))
            return false;
        putEvent(dst.append_child(el::Event), getEvent(e));
    }
    return true;
}

// Builds a clean copy of an imported profile: only known nodes, each checked.
bool copyProfile(Checker &c, pugi::xml_node src, pugi::xml_node dst)
{
    // The counters enforce the Max limits. The sets reject a second entry with the same identity,
    // which keeps the imported profile free of ambiguous lookups.
    int keys = 0, lights = 0, inUse = 0, sets = 0, macros = 0;
    std::set<int> keyCodes, lightKeys, zones, setIndexes, macroIndexes;
    // lightRunning is not validated; getIntOr turns an absent or non-numeric value into 0.
    putInt(dst, "lightRunning", getIntOr(src, "lightRunning", 0));
    // lightSync is optional. When it is present it must be 0 or 1; when it is absent the copy gets
    // 0.
    if (src.attribute("lightSync") && !c.intIn(src, "lightSync", 0, 1, nullptr))
        return false;
    putInt(dst, "lightSync", getIntOr(src, "lightSync", 0));

    // Children are matched by element name in document order. A failing child ends the whole
    // import; the partly filled dst lives in the caller's staging document and is thrown away.
    for (pugi::xml_node n = src.first_child(); n; n = n.next_sibling()) {
        const char *name = n.name();
        if (std::strcmp(name, el::Key) == 0) {
            int code = 0;
            std::string keyName, type, count, mode, value;
            if (++keys > MaxKeys)
                return c.fail("too many key entries");
            // type, count and mode must each be a number and must also fit their text fields,
            // because the copy stores their text form, not the parsed int.
            if (!c.intIn(n, "code", -32768, 65535, &code) ||
                !c.intIn(n, "type", 0, 255, nullptr) ||
                !c.intIn(n, "count", IntMin, IntMax, nullptr) ||
                !c.intIn(n, "mode", IntMin, IntMax, nullptr) ||
                !c.textFits(n, "name", sizeof(keyOperateInfo::keyName) - 1, &keyName) ||
                !c.textFits(n, "type", sizeof(keyOperateInfo::type) - 1, &type) ||
                !c.textFits(n, "count", sizeof(keyOperateInfo::count) - 1, &count) ||
                !c.textFits(n, "mode", sizeof(keyOperateInfo::mode) - 1, &mode) ||
                !c.textFits(n, "value", sizeof(keyOperateInfo::value) - 1, &value))
                return false;
            if (!keyCodes.insert(code).second)
                return c.fail("two entries for key " + text::decimal(code));
            pugi::xml_node k = dst.append_child(el::Key);
            putInt(k, "code", code);
            putText(k, "name", keyName);
            putText(k, "type", type);
            putText(k, "count", count);
            putText(k, "mode", mode);
            putText(k, "value", value);
        } else if (std::strcmp(name, el::Light) == 0) {
            int zone = 0, mode = 0;
            if (++lights > MaxLights)
                return c.fail("too many light entries");
            // hidType is read as the zone (0 to 2) and ledType as the mode; together they form the
            // light's identity.
            if (!c.intIn(n, "hidType", 0, 2, &zone) ||
                !c.intIn(n, "ledType", 0, 255, &mode))
                return false;
            static const char *const ints[] = {"brightness", "speed",     "direction",
                                               "fullColorFlag", "extValue1", "extValue2"};
            for (const char *a : ints) {
                if (!c.intIn(n, a, IntMin, IntMax, nullptr))
                    return false;
            }
            static const char *const colours[] = {"colorR1", "colorG1", "colorB1",
                                                  "colorR2", "colorG2", "colorB2"};
            for (const char *a : colours) {
                if (!c.intIn(n, a, 0, 255, nullptr))
                    return false;
            }
            // Since mode is at most 255, zone * 1000 + mode is unique per pair. For example, zone
            // 2 mode 7 gives 2007 and cannot collide with zone 1.
            if (!lightKeys.insert(zone * 1000 + mode).second)
                return c.fail("two light entries for one zone and mode");
            // Rebuilt through getColor and putColor rather than copied, so only the fields those
            // helpers handle are kept.
            putColor(dst.append_child(el::Light), getColor(n));
        } else if (std::strcmp(name, el::LightInUse) == 0) {
            int zone = 0, mode = 0;
            if (++inUse > MaxInUse)
                return c.fail("too many light marks");
            if (!c.intIn(n, "zone", 0, 2, &zone) || !c.intIn(n, "mode", 0, 255, &mode))
                return false;
            if (!zones.insert(zone).second)
                return c.fail("two light marks for one zone");
            pugi::xml_node u = dst.append_child(el::LightInUse);
            putInt(u, "zone", zone);
            putInt(u, "mode", mode);
        } else if (std::strcmp(name, el::WinLock) == 0) {
            // Uniqueness is tested on dst: each accepted WinLock is appended, so a second one in
            // the source finds the first.
            if (dst.child(el::WinLock))
                return c.fail("two Win-lock entries");
            static const char *const flags[] = {"altTab", "altF4", "shiftTab", "winKey"};
            pugi::xml_node w = dst.append_child(el::WinLock);
            for (const char *a : flags) {
                // Each flag must be exactly "0" or "1" and is stored as that text; a bad flag
                // leaves a partial WinLock in dst, which the caller discards.
                if (!c.oneOf(n, a, "0", "1"))
                    return false;
                putText(w, a, n.attribute(a).value());
            }
        } else if (std::strcmp(name, el::Sleep) == 0) {
            int light = 0, keyboard = 0;
            if (dst.child(el::Sleep))
                return c.fail("two sleep entries");
            if (!c.intIn(n, "light", 0, IntMax, &light) ||
                !c.intIn(n, "keyboard", 0, IntMax, &keyboard))
                return false;
            pugi::xml_node s = dst.append_child(el::Sleep);
            putInt(s, "light", light);
            putInt(s, "keyboard", keyboard);
        } else if (std::strcmp(name, el::CustomLed) == 0) {
            int idx = 0, flag = 0, items = 0;
            std::string setName;
            if (++sets > MaxCustomSets)
                return c.fail("too many custom-light sets");
            // usingFlagIndex allows -1 in addition to 0 to 255.
            if (!c.intIn(n, "index", 0, 255, &idx) ||
                !c.intIn(n, "usingFlagIndex", -1, 255, &flag) ||
                !c.oneOf(n, "isUsing", "Using", "UnUsing") ||
                !c.textFits(n, "name", sizeof(customLightNodeInfo::name) - 1, &setName))
                return false;
            if (!setIndexes.insert(idx).second)
                return c.fail("two custom-light sets with one index");
            pugi::xml_node set = dst.append_child(el::CustomLed);
            putInt(set, "index", idx);
            putText(set, "name", setName);
            putText(set, "isUsing", n.attribute("isUsing").value());
            putInt(set, "usingFlagIndex", flag);
            // `items` is declared inside this branch, so MaxCustomItems limits each set
            // separately, not all sets together.
            for (pugi::xml_node i = n.child(el::Item); i; i = i.next_sibling(el::Item)) {
                if (++items > MaxCustomItems)
                    return c.fail("too many custom-light keys");
                if (!c.intIn(i, "keyCode", -32768, 65535, nullptr) ||
                    !c.textFits(i, "codeName", sizeof(customLightDataInfo::codeName) - 1,
                                nullptr) ||
                    !c.intIn(i, "indexX", 0, 5, nullptr) || !c.intIn(i, "indexY", 0, 21, nullptr) ||
                    !c.intIn(i, "colorR", 0, 255, nullptr) ||
                    !c.intIn(i, "colorG", 0, 255, nullptr) ||
                    !c.intIn(i, "colorB", 0, 255, nullptr) ||
                    !c.intIn(i, "transparentNum", 0, 255, nullptr))
                    return false;
                putCustomItem(set.append_child(el::Item), getCustomItem(i));
            }
        } else if (std::strcmp(name, el::Macro) == 0) {
            int idx = 0;
            std::string macroName;
            if (++macros > MaxMacroCopies)
                return c.fail("too many macro copies");
            // The name limit is MacroNameMax bytes rather than a field size; the index only has to
            // be non-negative and unique among the copies.
            if (!c.intIn(n, "index", 0, IntMax, &idx) ||
                !c.textFits(n, "name", MacroNameMax, &macroName))
                return false;
            if (!macroIndexes.insert(idx).second)
                return c.fail("two copies of one macro");
            pugi::xml_node m = dst.append_child(el::Macro);
            putInt(m, "index", idx);
            putText(m, "name", macroName);
            if (!copyEvents(c, n, m))
                return false;
        }
        // Anything else is not part of a profile and is not imported.
    }
    return true;
}

} // namespace

// The last argument is ignored. The target path is checked before the store is opened. The store
// is not created when missing, so a missing store makes the export fail.
bool CVelkanXML_ProFileExport(const char *path, const char *target, const char *profile, int)
{
    const char *what = "ProFileExport";
    XmlStore &s = XmlStore::instance();
    std::lock_guard<std::mutex> lock(s.mutex());
    if (!XmlStore::checkPath(target, what))
        return false;
    pugi::xml_document *doc = s.open(path, what);
    if (!doc)
        return false;
    // Checked after open so that path has passed the store's own checks. Saving to the store file
    // itself would replace it with a one-profile document.
    if (samePath(path, target)) {
        logf(2, "%s: the target is the store file itself; refused", what);
        return false;
    }
    pugi::xml_node p = findProfile(root(*doc), profile);
    if (!p) {
        logf(1, "%s: profile \"%s\" not found in %s", what, profile ? profile : "", path);
        return false;
    }
    // The exported file is a full store document holding only a verbatim copy of the profile node,
    // index included, so import can read it with the same root check.
    pugi::xml_document out;
    XmlStore::makeEmpty(out);
    root(out).append_copy(p);
    return s.save(target, out, what);
}

// The whole source profile is validated and rebuilt in a separate staging document before the
// store is opened. A bad file therefore leaves the store and its cache unchanged.
bool CVelkanXML_ProFileImport(const char *path, const char *source, const char *sourceProfile)
{
    const char *what = "ProFileImport";
    XmlStore &s = XmlStore::instance();
    std::lock_guard<std::mutex> lock(s.mutex());
    if (!XmlStore::checkPath(path, what))
        return false;
    pugi::xml_document in;
    if (!XmlStore::readOutside(source, in, what))
        return false;
    if (!XmlStore::isUsableStore(in)) {
        logf(2, "%s: %s is not an exported profile file", what, source);
        return false;
    }
    pugi::xml_node srcProfile = findProfile(root(in), sourceProfile);
    if (!srcProfile) {
        logf(2, "%s: %s holds no profile \"%s\"", what, source, sourceProfile ? sourceProfile : "");
        return false;
    }
    Checker check{what, std::string()};
    std::string name;
    pugi::xml_document staging;
    pugi::xml_node clean = staging.append_child(el::Profile);
    // Index 0 is a placeholder; the real number is chosen once the store's profiles are known.
    putInt(clean, "index", 0);
    // The name is checked here because copyProfile copies the children and light attributes but
    // not the profile's name.
    if (!check.textFits(srcProfile, "name", ProfileNameMax, &name) ||
        !copyProfile(check, srcProfile, clean)) {
        logf(2, "%s: %s cannot be used: %s; nothing imported", what, source, check.why.c_str());
        return false;
    }
    putText(clean, "name", name);

    // Opened without createIfMissing, so importing into a missing store fails.
    pugi::xml_document *doc = s.open(path, what);
    if (!doc)
        return false;
    pugi::xml_node r = root(*doc);
    // The new index is one past the largest numeric index, and at least 1. For example, profiles 1
    // and 4 give 5. Indexes that are absent or not a number are skipped.
    int next = 1;
    for (pugi::xml_node p = r.child(el::Profile); p; p = p.next_sibling(el::Profile)) {
        int n = 0;
        if (getInt(p, "index", &n) && n >= next)
            next = n + 1;
    }
    if (next <= 0) {
        logf(2, "%s: no free profile number in %s", what, path);
        return false;
    }
    // The profile is appended and the document saved; by the store's rules a failed save drops the
    // cached copy, so the next call reads the disk again.
    putInt(clean, "index", next);
    r.append_copy(clean);
    return s.save(path, *doc, what);
}

// Takes no store lock: it reads only an outside file through the static readOutside and touches no
// cached state.
bool CVelkanXML_XmlCustomLightInfoSelectAll(const char *path, const char *index,
                                            std::list<customLightDataInfo> *list)
{
    const char *what = "XmlCustomLightInfoSelectAll";
    int idx = 0;
    if (!list || !argInt(index, &idx))
        return false;
    pugi::xml_document doc;
    if (!XmlStore::readOutside(path, doc, what))
        return false;
    pugi::xml_node r = doc.document_element();
    // A default-resource file has its own root element, not the store root, so isUsableStore does
    // not apply here.
    if (std::strcmp(r.name(), "customLight") != 0) {
        logf(2, "%s: %s is not a custom-light file", what, path);
        return false;
    }
    // An absent set returns false without a log line.
    pugi::xml_node set = findByInt(r, el::CustomLed, "index", idx);
    if (!set)
        return false;
    // Items are gathered apart and spliced in only when all of them pass. On failure the caller's
    // list is untouched; on success the items are appended after what the list already holds.
    std::list<customLightDataInfo> found;
    Checker check{what, std::string()};
    int count = 0;
    for (pugi::xml_node i = set.child(el::Item); i; i = i.next_sibling(el::Item)) {
        // The count test comes first and leaves `why` empty, which is how the message below tells
        // "too many keys" apart from a failed attribute check.
        if (++count > MaxCustomItems || !check.intIn(i, "indexX", 0, 5, nullptr) ||
            !check.intIn(i, "indexY", 0, 21, nullptr) ||
            !check.intIn(i, "colorR", 0, 255, nullptr) ||
            !check.intIn(i, "colorG", 0, 255, nullptr) ||
            !check.intIn(i, "colorB", 0, 255, nullptr) ||
            !check.intIn(i, "transparentNum", 0, 255, nullptr) ||
            !check.intIn(i, "keyCode", -32768, 65535, nullptr)) {
            logf(2, "%s: %s cannot be used: %s", what, path,
                 check.why.empty() ? "too many keys" : check.why.c_str());
            return false;
        }
        found.push_back(getCustomItem(i));
    }
    list->splice(list->end(), found);
    return true;
}
