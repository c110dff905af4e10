// Profile files: profiles and the current profile, key functions, Win-lock
// flags, sleep times, light settings, custom-light sets and trigger data.
#include "XmlOps.h"

#include "common/VelkanText.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace velkan::xml;
namespace text = velkan::text;

namespace velkan {
namespace xml {

// A null parent, or a number that argInt rejects, gives a null node before any search. Otherwise
// children are matched on the integer value of their "index" attribute.
pugi::xml_node findNumbered(pugi::xml_node parent, const char *element, const char *number)
{
    int n = 0;
    if (!parent || !argInt(number, &n))
        return pugi::xml_node();
    return findByInt(parent, element, "index", n);
}

// The profile argument is the decimal text of the profile's index attribute.
pugi::xml_node findProfile(pugi::xml_node r, const char *profile)
{
    return findNumbered(r, el::Profile, profile);
}

bool sameNumberOrText(const char *stored, const char *arg)
{
    // A null on either side never matches. When both texts parse as integers, they are compared by
    // value; otherwise they are compared byte for byte.
    if (!stored || !arg)
        return false;
    int a = 0, b = 0;
    if (argInt(stored, &a) && argInt(arg, &b))
        return a == b;
    return std::strcmp(stored, arg) == 0;
}

void putEvent(pugi::xml_node n, const macroEventInfo &e)
{
    // All six fields are stored as text attributes under fixed names, which getEvent reads back.
    putText(n, "mark", fieldString(e.mark));
    putText(n, "delay", fieldString(e.delay));
    putText(n, "type", fieldString(e.type));
    putText(n, "keyCode", fieldString(e.keyCode));
    putText(n, "codeName", fieldString(e.codeName));
    putText(n, "operateExplain", fieldString(e.operateExplain));
}

macroEventInfo getEvent(pugi::xml_node n)
{
    macroEventInfo e;
    // Zeroed first, so a missing attribute leaves its field empty.
    std::memset(&e, 0, sizeof e);
    textToField(n, "mark", e.mark);
    textToField(n, "delay", e.delay);
    textToField(n, "type", e.type);
    textToField(n, "keyCode", e.keyCode);
    textToField(n, "codeName", e.codeName);
    textToField(n, "operateExplain", e.operateExplain);
    return e;
}

namespace {
// These names follow the 14 consecutive int32_t fields of colorInfoData, starting at hidType.
// putColor and getColor walk the struct as an array, so the count and order here must match the
// struct layout.
const char *const ColorNames[14] = {"hidType", "ledType", "brightness", "speed",
                                    "colorR1", "colorG1", "colorB1",    "colorR2",
                                    "colorG2", "colorB2", "direction",  "fullColorFlag",
                                    "extValue1", "extValue2"};
// The same rule applies for axisTriggerDataInfo: 8 consecutive int32_t fields starting at keyCode,
// in this order.
const char *const AxisNames[8] = {"keyCode", "row",     "column",     "mode",
                                  "press",   "release", "quickPress", "quickRelease"};
} // namespace

void putColor(pugi::xml_node n, const colorInfoData &c)
{
    // Field i, counted from hidType, is written under ColorNames[i].
    const int32_t *v = &c.hidType;
    for (int i = 0; i < 14; ++i)
        putInt(n, ColorNames[i], v[i]);
}

colorInfoData getColor(pugi::xml_node n)
{
    colorInfoData c;
    std::memset(&c, 0, sizeof c);
    int32_t *v = &c.hidType;
    for (int i = 0; i < 14; ++i)
        v[i] = getIntOr(n, ColorNames[i], 0);
    return c;
}

void putCustomItem(pugi::xml_node n, const customLightDataInfo &d)
{
    putText(n, "keyCode", fieldString(d.keyCode));
    putText(n, "codeName", fieldString(d.codeName));
    putInt(n, "indexX", d.indexX);
    putInt(n, "indexY", d.indexY);
    putInt(n, "colorR", d.colorR);
    putInt(n, "colorG", d.colorG);
    putInt(n, "colorB", d.colorB);
    putInt(n, "transparentNum", d.transparentNum);
}

customLightDataInfo getCustomItem(pugi::xml_node n)
{
    customLightDataInfo d;
    std::memset(&d, 0, sizeof d);
    textToField(n, "keyCode", d.keyCode);
    textToField(n, "codeName", d.codeName);
    d.indexX = getIntOr(n, "indexX", 0);
    d.indexY = getIntOr(n, "indexY", 0);
    d.colorR = getIntOr(n, "colorR", 0);
    d.colorG = getIntOr(n, "colorG", 0);
    d.colorB = getIntOr(n, "colorB", 0);
    d.transparentNum = getIntOr(n, "transparentNum", 0);
    return d;
}

void putAxis(pugi::xml_node n, const axisTriggerDataInfo &a)
{
    const int32_t *v = &a.keyCode;
    // Field i, counted from keyCode, is written under AxisNames[i].
    for (int i = 0; i < 8; ++i)
        putInt(n, AxisNames[i], v[i]);
}

axisTriggerDataInfo getAxis(pugi::xml_node n)
{
    axisTriggerDataInfo a;
    std::memset(&a, 0, sizeof a);
    int32_t *v = &a.keyCode;
    for (int i = 0; i < 8; ++i)
        v[i] = getIntOr(n, AxisNames[i], 0);
    return a;
}

bool ensureStoreFile(XmlStore &s, const char *path, const char *what)
{
    OpenStatus st = OpenStatus::Ok;
    // Success with no write when the path already opens as a store.
    if (s.open(path, what, &st))
        return true; // a usable store is there already: left as it is
    // A Corrupt status goes on to write a fresh store only when nothing is left at the path.
    // Missing also goes on. Any other status fails without writing.
    if (st == OpenStatus::Corrupt) {
        // The unreadable file was moved aside (or could not be): make a fresh
        // one only when nothing is left at the path.
        if (::access(path, F_OK) == 0)
            return false;
    } else if (st != OpenStatus::Missing) {
        return false;
    }
    pugi::xml_document fresh;
    // makeEmpty builds the empty store layout in a local document, which save then writes to path.
    XmlStore::makeEmpty(fresh);
    return s.save(path, fresh, what);
}

} // namespace xml
} // namespace velkan

namespace {

// Returns the first child of that name and appends one only when there is none. The Win-lock and
// sleep setters therefore rewrite a single child rather than adding more.
pugi::xml_node profileChild(pugi::xml_node p, const char *name)
{
    pugi::xml_node c = p.child(name);
    if (!c)
        c = p.append_child(name);
    return c;
}

pugi::xml_node findLight(pugi::xml_node p, int zone, int mode)
{
    // Lights are keyed by the pair of their hidType (zone) and ledType (mode). Records missing
    // either attribute are passed over, and the first match in document order wins. A null profile
    // yields no match.
    for (pugi::xml_node n = p.child(el::Light); n; n = n.next_sibling(el::Light)) {
        int z = 0, m = 0;
        if (getInt(n, "hidType", &z) && getInt(n, "ledType", &m) && z == zone && m == mode)
            return n;
    }
    return pugi::xml_node();
}

// Trigger-data node of a profile number, created when `create` is set.
pugi::xml_node triggerNode(pugi::xml_node r, int profile, bool create)
{
    // Trigger data sits at the root, not inside a profile node, keyed by profile number. A created
    // node is named "TriggerData" plus the number, so profile 3 gives "TriggerData3".
    pugi::xml_node n = findByInt(r, el::TriggerData, "index", profile);
    if (!n && create) {
        n = r.append_child(el::TriggerData);
        putInt(n, "index", profile);
        putText(n, "name", "TriggerData" + text::decimal(profile));
    }
    return n;
}

void upsertAxis(pugi::xml_node node, const axisTriggerDataInfo &a)
{
    // Axis entries are unique per keyCode within a node. A match is overwritten with all eight
    // values; otherwise a new entry is appended.
    pugi::xml_node found = findByInt(node, el::Axis, "keyCode", a.keyCode);
    if (!found)
        found = node.append_child(el::Axis);
    putAxis(found, a);
}

} // namespace

// --- log, init, files ------------------------------------------------------------

void CVelkanXML_SetLogCallback(CVelkanXMLLogCallback callback)
{
    setLogCallback(callback);
}

int CVelkanXML_Init(void)
{
    XmlStore &s = XmlStore::instance();
    std::lock_guard<std::mutex> lock(s.mutex());
    // Resets the store through clear() under its mutex; the call always returns 0.
    s.clear();
    return 0;
}

int CVelkanXML_RemoveStaleTemporaryFiles(const char *dir)
{
    XmlStore &s = XmlStore::instance();
    std::lock_guard<std::mutex> lock(s.mutex());
    // Runs under the store mutex, which writeOp also holds while saving, so no save of this store
    // runs at the same time.
    return velkan::xml::removeStaleTemporaryFiles(dir);
}

bool CVelkanXML_BeginNewFile(const char *path)
{
    XmlStore &s = XmlStore::instance();
    std::lock_guard<std::mutex> lock(s.mutex());
    return s.hold(path, "BeginNewFile");
}

bool CVelkanXML_SaveNewFile(const char *path)
{
    XmlStore &s = XmlStore::instance();
    std::lock_guard<std::mutex> lock(s.mutex());
    return s.writeHeld(path, "SaveNewFile");
}

void CVelkanXML_GetWriteCounts(unsigned long long *files, unsigned long long *syncs)
{
    const WriteCounts c = writeCounts();
    // Either pointer may be null; only the non-null ones receive a count.
    if (files)
        *files = c.files;
    if (syncs)
        *syncs = c.syncs;
}

bool CVelkanXML_CreateXMLFile(const char *path)
{
    XmlStore &s = XmlStore::instance();
    std::lock_guard<std::mutex> lock(s.mutex());
    // Same rule as the other create calls: a usable existing store is kept as it is.
    return ensureStoreFile(s, path, "CreateXMLFile");
}

// --- profiles --------------------------------------------------------------------

bool CVelkanXML_CreateProFileXmlParentNode(const char *path, const char *profile, const char *name,
                                           int)
{
    int n = 0;
    // The number must parse and be 0 or more; the trailing int argument is ignored.
    if (!argInt(profile, &n) || n < 0) {
        logf(1, "CreateProFileXmlParentNode: profile number \"%s\" refused", profile ? profile : "");
        return false;
    }
    // Without createIfMissing, the store file must already exist, for example from
    // CVelkanXML_CreateXMLFile.
    return writeOp(path, "CreateProFileXmlParentNode", [&](pugi::xml_node r) {
        if (findByInt(r, el::Profile, "index", n))
            return Edit::Refused;
        // Profiles are appended at the end, unlike macros, which are inserted in index order.
        pugi::xml_node p = r.append_child(el::Profile);
        putInt(p, "index", n);
        putText(p, "name", argText(name, ProfileNameMax));
        return Edit::Done;
    });
}

bool CVelkanXML_ModifyXMLFileProfileIndex(const char *path, int profile)
{
    return writeOp(path, "ModifyXMLFileProfileIndex", [&](pugi::xml_node r) {
        int cur = 0;
        // An unchanged current value succeeds without writing the file.
        if (getInt(r, "current", &cur) && cur == profile)
            return Edit::Unchanged;
        putInt(r, "current", profile);
        return Edit::Done;
    });
}

int CVelkanXML_GetCreateXMLFileProfileIndex(const char *path)
{
    int result = -1;
    // The root's current attribute wins. Without it, the index of the first profile that has one
    // is used: with no current and profiles 2 then 5, the result is 2.
    readOp(path, "GetCreateXMLFileProfileIndex", [&](pugi::xml_node r) {
        if (getInt(r, "current", &result))
            return true;
        for (pugi::xml_node p = r.child(el::Profile); p; p = p.next_sibling(el::Profile)) {
            if (getInt(p, "index", &result))
                return true;
        }
        // Set to -1 again when neither the root nor any profile gives a number. The same -1 is
        // returned when the file cannot be opened.
        result = -1;
        return false;
    });
    return result;
}

bool CVelkanXML_SelectProFileAllNodes(const char *path, VelkanXmlNodeList *list)
{
    if (!list)
        return false;
    return readOp(path, "SelectProFileAllNodes", [&](pugi::xml_node r) {
        for (pugi::xml_node p = r.child(el::Profile); p; p = p.next_sibling(el::Profile)) {
            int n = 0;
            // Profiles without a parseable index are skipped. Each entry holds the index as
            // decimal text and the name, appended to list.
            if (!getInt(p, "index", &n))
                continue;
            list->emplace_back(text::decimal(n), getText(p, "name"));
        }
        return true;
    });
}

bool CVelkanXML_IsExistenceSelectProfileNode(const char *path, const char *profile)
{
    // False both for an unknown profile and for a file that cannot be opened.
    return readOp(path, "IsExistenceSelectProfileNode",
                  [&](pugi::xml_node r) { return bool(findProfile(r, profile)); });
}

bool CVelkanXML_DeleteProFileSelectedNode(const char *path, const char *profile)
{
    return writeOp(path, "DeleteProFileSelectedNode", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return Edit::Refused;
        // The whole profile goes, with its keys, lights, macro copies and custom-light sets.
        // Trigger data for the same number lives at the root and is not removed here.
        r.remove_child(p);
        return Edit::Done;
    });
}

bool CVelkanXML_SelectProfileNodeInfo(const char *path, const char *profile, profileNodeInfo *info)
{
    if (!info)
        return false;
    return readOp(path, "SelectProfileNodeInfo", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        int n = 0;
        if (!p || !getInt(p, "index", &n))
            return false;
        // The index field is written from the parsed number, so it comes back as plain decimal
        // text.
        text::writeDecimal(info->index, sizeof info->index, n);
        textToField(p, "name", info->name);
        return true;
    });
}

bool CVelkanXML_ModifyProfileNodeInfo(const char *path, const char *profile, const char *name)
{
    return writeOp(path, "ModifyProfileNodeInfo", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return Edit::Refused;
        putText(p, "name", argText(name, ProfileNameMax));
        return Edit::Done;
    });
}

// --- key functions ---------------------------------------------------------------

bool CVelkanXML_SelectProFileKeyOperateInfo(const char *path, const char *profile, const char *key,
                                            keyOperateInfo *info)
{
    int code = 0;
    // The key code must parse before the file is opened.
    if (!info || !argInt(key, &code))
        return false;
    return readOp(path, "SelectProFileKeyOperateInfo", [&](pugi::xml_node r) {
        pugi::xml_node k = findByInt(findProfile(r, profile), el::Key, "code", code);
        if (!k)
            return false;
        // keyIndex is written from the parsed code, not copied from the stored text.
        text::writeDecimal(info->keyIndex, sizeof info->keyIndex, code);
        textToField(k, "name", info->keyName);
        textToField(k, "type", info->type);
        textToField(k, "count", info->count);
        textToField(k, "mode", info->mode);
        textToField(k, "value", info->value);
        return true;
    });
}

bool CVelkanXML_DeleteProFileMacroWithKeyInfoItem(const char *path, const char *profile,
                                                  const char *key, const char *)
{
    int code = 0;
    // The last argument is ignored, and an unparseable key code fails before the file is opened.
    if (!argInt(key, &code))
        return false;
    return writeOp(path, "DeleteProFileMacroWithKeyInfoItem", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return Edit::Refused;
        bool removed = false;
        // The search restarts from the profile after each removal, so every entry with this code
        // goes. If none existed, the call fails with no write.
        for (pugi::xml_node k = findByInt(p, el::Key, "code", code); k;
             k = findByInt(p, el::Key, "code", code)) {
            p.remove_child(k);
            removed = true;
        }
        return removed ? Edit::Done : Edit::Refused;
    });
}

bool CVelkanXML_AddProFileMacroWithKeyInfoItem(const char *path, const char *profile,
                                               const char *key, const char *keyName,
                                               const char *type, const char *count,
                                               const char *mode, const char *value)
{
    int code = 0;
    if (!argInt(key, &code)) {
        logf(1, "AddProFileMacroWithKeyInfoItem: key code \"%s\" refused", key ? key : "");
        return false;
    }
    return writeOp(path, "AddProFileMacroWithKeyInfoItem", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return Edit::Refused;
        // One entry per key code: the first one found is rewritten in place,
        // any further ones are dropped.
        pugi::xml_node k = findByInt(p, el::Key, "code", code);
        if (k) {
            // next is read before a removal. Only entries after the first match are checked, since
            // the first one is kept and rewritten.
            for (pugi::xml_node extra = k.next_sibling(el::Key); extra;) {
                pugi::xml_node next = extra.next_sibling(el::Key);
                int c = 0;
                if (getInt(extra, "code", &c) && c == code)
                    p.remove_child(extra);
                extra = next;
            }
        } else {
            k = p.append_child(el::Key);
            putInt(k, "code", code);
        }
        // Each text is bounded by the width of its keyOperateInfo field less the NUL, matching
        // what a later select has room for.
        putText(k, "name", argText(keyName, sizeof(keyOperateInfo::keyName) - 1));
        putText(k, "type", argText(type, sizeof(keyOperateInfo::type) - 1));
        putText(k, "count", argText(count, sizeof(keyOperateInfo::count) - 1));
        putText(k, "mode", argText(mode, sizeof(keyOperateInfo::mode) - 1));
        putText(k, "value", argText(value, sizeof(keyOperateInfo::value) - 1));
        return Edit::Done;
    });
}

bool CVelkanXML_ProFileKeyInfoSelectAll(const char *path, const char *profile,
                                        std::vector<std::string> *keys)
{
    if (!keys)
        return false;
    return readOp(path, "ProFileKeyInfoSelectAll", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return false;
        for (pugi::xml_node k = p.child(el::Key); k; k = k.next_sibling(el::Key)) {
            int c = 0;
            // Only codes that parse are reported, as decimal text appended to keys.
            if (getInt(k, "code", &c))
                keys->push_back(text::decimal(c));
        }
        return true;
    });
}

int CVelkanXML_GetProFileValueNum(const char *path, const char *profile, const char *type,
                                  const char *value)
{
    // -1 means the file or the profile was not found. Once the profile is found, the count starts
    // at 0.
    int count = -1;
    readOp(path, "GetProFileValueNum", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return false;
        count = 0;
        for (pugi::xml_node k = p.child(el::Key); k; k = k.next_sibling(el::Key)) {
            // An entry counts only when both type and value match. Each is compared as a number
            // when both sides parse, so a stored "07" equals an argument "7".
            if (sameNumberOrText(getText(k, "type").c_str(), type) &&
                sameNumberOrText(getText(k, "value").c_str(), value))
                ++count;
        }
        return true;
    });
    return count;
}

// --- Win lock and sleep ----------------------------------------------------------

bool CVelkanXML_GetProFileFunctionInfo(const char *path, const char *profile,
                                       profileFunctionInfo *info)
{
    if (!info)
        return false;
    return readOp(path, "GetProFileFunctionInfo", [&](pugi::xml_node r) {
        // In pugixml, child of the null node from an unknown profile is null, so an unknown
        // profile and a missing Win-lock block both return false.
        pugi::xml_node w = findProfile(r, profile).child(el::WinLock);
        if (!w)
            return false;
        textToField(w, "altTab", info->disableAltTab);
        textToField(w, "altF4", info->disableAltF4);
        textToField(w, "shiftTab", info->disableShiftTab);
        textToField(w, "winKey", info->disableWinKey);
        return true;
    });
}

bool CVelkanXML_AddProFileFunctionInfo(const char *path, const char *profile,
                                       const char *disableAltTab, const char *disableAltF4,
                                       const char *disableShiftTab, const char *disableWinKey)
{
    // One bound, from the width of disableAltTab, is used for all four flag texts.
    constexpr size_t Max = sizeof(profileFunctionInfo::disableAltTab) - 1;
    return writeOp(path, "AddProFileFunctionInfo", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return Edit::Refused;
        // The single Win-lock child is reused, so repeated calls overwrite it rather than adding
        // blocks.
        pugi::xml_node w = profileChild(p, el::WinLock);
        putText(w, "altTab", argText(disableAltTab, Max));
        putText(w, "altF4", argText(disableAltF4, Max));
        putText(w, "shiftTab", argText(disableShiftTab, Max));
        putText(w, "winKey", argText(disableWinKey, Max));
        return Edit::Done;
    });
}

bool CVelkanXML_GetProFileIntoSleepTimeInfo(const char *path, const char *profile,
                                            sleepTimeInfo *info)
{
    if (!info)
        return false;
    return readOp(path, "GetProFileIntoSleepTimeInfo", [&](pugi::xml_node r) {
        pugi::xml_node s = findProfile(r, profile).child(el::Sleep);
        int light = 0, keyboard = 0;
        // Both attributes must be present. Otherwise the call fails and info is left as it was.
        if (!s || !getInt(s, "light", &light) || !getInt(s, "keyboard", &keyboard))
            return false;
        info->lightSleepTime = light;
        info->keyboardSleepTime = keyboard;
        return true;
    });
}

bool CVelkanXML_SetProFileIntoSleepTimeInfo(const char *path, const char *profile,
                                            int lightSleepSeconds, int keyboardSleepMinutes)
{
    return writeOp(path, "SetProFileIntoSleepTimeInfo", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return Edit::Refused;
        // The single sleep child is reused, so repeated calls overwrite it.
        pugi::xml_node s = profileChild(p, el::Sleep);
        putInt(s, "light", lightSleepSeconds);
        putInt(s, "keyboard", keyboardSleepMinutes);
        return Edit::Done;
    });
}

// --- lights ----------------------------------------------------------------------

bool CVelkanXML_AddProFileLightInfoItem(const char *path, const char *profile, colorInfoData info)
{
    return writeOp(path, "AddProFileLightInfoItem", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return Edit::Refused;
        // An existing light with the same hidType and ledType is overwritten, so adding twice
        // leaves one record.
        pugi::xml_node l = findLight(p, info.hidType, info.ledType);
        if (!l)
            l = p.append_child(el::Light);
        putColor(l, info);
        return Edit::Done;
    });
}

bool CVelkanXML_IsProFileAlreadyHaveLightInfo(const char *path, const char *profile, int zone,
                                              int mode)
{
    return readOp(path, "IsProFileAlreadyHaveLightInfo", [&](pugi::xml_node r) {
        return bool(findLight(findProfile(r, profile), zone, mode));
    });
}

bool CVelkanXML_ModifyProFileLightInfoItem(const char *path, const char *profile, int zone,
                                           int mode, colorInfoData info)
{
    return writeOp(path, "ModifyProFileLightInfoItem", [&](pugi::xml_node r) {
        // Only an existing zone and mode pair can be modified; an unknown pair is refused.
        pugi::xml_node l = findLight(findProfile(r, profile), zone, mode);
        if (!l)
            return Edit::Refused;
        // The record is kept under the zone and mode it is filed by.
        info.hidType = zone;
        info.ledType = mode;
        putColor(l, info);
        return Edit::Done;
    });
}

bool CVelkanXML_ModifyProFileMouseLightUsingIndex(const char *path, const char *profile, int zone,
                                                  int mode)
{
    return writeOp(path, "ModifyProFileMouseLightUsingIndex", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return Edit::Refused;
        // One lightInUse record per zone. A mode equal to the stored one succeeds without writing.
        pugi::xml_node u = findByInt(p, el::LightInUse, "zone", zone);
        if (u) {
            int m = 0;
            if (getInt(u, "mode", &m) && m == mode)
                return Edit::Unchanged;
        } else {
            u = p.append_child(el::LightInUse);
            putInt(u, "zone", zone);
        }
        putInt(u, "mode", mode);
        return Edit::Done;
    });
}

int CVelkanXML_SelectProFileMouseLightTypeUsingIndex(const char *path, const char *profile,
                                                     int zone)
{
    int mode = -1;
    readOp(path, "SelectProFileMouseLightTypeUsingIndex", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return false;
        // The zone's lightInUse record wins when it exists.
        if (getInt(findByInt(p, el::LightInUse, "zone", zone), "mode", &mode))
            return true;
        // Otherwise, the ledType of the first light with that hidType is used. With no lightInUse
        // for zone 2 and lights (2,5) then (2,7), the result is 5. It stays -1 when neither exists
        // or the profile is missing.
        pugi::xml_node l = findByInt(p, el::Light, "hidType", zone);
        return getInt(l, "ledType", &mode);
    });
    return mode;
}

bool CVelkanXML_SelectProfileColorDataInfo(const char *path, const char *profile, int zone,
                                           int mode, colorInfoData *info)
{
    if (!info)
        return false;
    return readOp(path, "SelectProfileColorDataInfo", [&](pugi::xml_node r) {
        pugi::xml_node l = findLight(findProfile(r, profile), zone, mode);
        if (!l)
            return false;
        *info = getColor(l);
        return true;
    });
}

static int profileStatus(const char *path, const char *profile, const char *attr, const char *what)
{
    // -1 when the file or the profile is absent, 0 when the profile lacks attr, and the stored
    // value otherwise.
    int v = -1;
    readOp(path, what, [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return false;
        v = getIntOr(p, attr, 0);
        return true;
    });
    return v;
}

int CVelkanXML_SelectProFileLightTypeRuningStatus(const char *path, const char *profile)
{
    return profileStatus(path, profile, "lightRunning", "SelectProFileLightTypeRuningStatus");
}

int CVelkanXML_SelectProFileLightSynchronizeStatus(const char *path, const char *profile)
{
    return profileStatus(path, profile, "lightSync", "SelectProFileLightSynchronizeStatus");
}

bool CVelkanXML_ModifyProFileLightSynchronizeStatus(const char *path, const char *profile,
                                                    int status)
{
    return writeOp(path, "ModifyProFileLightSynchronizeStatus", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return Edit::Refused;
        // The flag is stored directly on the profile node; it is the attribute that
        // CVelkanXML_SelectProFileLightSynchronizeStatus reads.
        putInt(p, "lightSync", status);
        return Edit::Done;
    });
}

// --- custom lights ---------------------------------------------------------------

bool CVelkanXML_AddProFileCustomLightNode(const char *path, const char *profile,
                                          const char *index, const char *name,
                                          const char *usingState, int flagIndex)
{
    int idx = 0;
    // The set's index must parse before the file is opened.
    if (!argInt(index, &idx))
        return false;
    return writeOp(path, "AddProFileCustomLightNode", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        // Both a missing profile and an index already used in that profile are refused.
        if (!p || findByInt(p, el::CustomLed, "index", idx))
            return Edit::Refused;
        pugi::xml_node c = p.append_child(el::CustomLed);
        putInt(c, "index", idx);
        putText(c, "name", argText(name, sizeof(customLightNodeInfo::name) - 1));
        putText(c, "isUsing", argText(usingState, sizeof(customLightNodeInfo::isUsing) - 1));
        putInt(c, "usingFlagIndex", flagIndex);
        return Edit::Done;
    });
}

bool CVelkanXML_AddProFileCustomLightDataInfo(const char *path, const char *profile,
                                              const char *index, customLightDataInfo info)
{
    return writeOp(path, "AddProFileCustomLightDataInfo", [&](pugi::xml_node r) {
        pugi::xml_node c = findNumbered(findProfile(r, profile), el::CustomLed, index);
        if (!c)
            return Edit::Refused;
        // Every call appends a new item. Items are not matched by key code, so adding the same key
        // again gives a second entry.
        putCustomItem(c.append_child(el::Item), info);
        return Edit::Done;
    });
}

bool CVelkanXML_AddProFileCustomLightDataList(const char *path, const char *profile,
                                              const char *index,
                                              const std::list<customLightDataInfo> &list)
{
    return writeOp(path, "AddProFileCustomLightDataList", [&](pugi::xml_node r) {
        pugi::xml_node c = findNumbered(findProfile(r, profile), el::CustomLed, index);
        if (!c)
            return Edit::Refused;
        // An empty list succeeds without writing, but only after the set was found.
        if (list.empty())
            return Edit::Unchanged;
        for (const customLightDataInfo &info : list)
            putCustomItem(c.append_child(el::Item), info);
        return Edit::Done;
    });
}

bool CVelkanXML_ClearProFileCustomLightNode(const char *path, const char *profile,
                                            const char *index)
{
    return writeOp(path, "ClearProFileCustomLightNode", [&](pugi::xml_node r) {
        pugi::xml_node c = findNumbered(findProfile(r, profile), el::CustomLed, index);
        if (!c)
            return Edit::Refused;
        // A set with no items succeeds without writing.
        if (!c.child(el::Item))
            return Edit::Unchanged;
        // Only item children are removed; the set's name, using state and flag stay.
        while (pugi::xml_node i = c.child(el::Item))
            c.remove_child(i);
        return Edit::Done;
    });
}

bool CVelkanXML_ProFileCustomLightInfoSelectAll(const char *path, const char *profile,
                                                const char *index,
                                                std::list<customLightDataInfo> *list)
{
    if (!list)
        return false;
    return readOp(path, "ProFileCustomLightInfoSelectAll", [&](pugi::xml_node r) {
        pugi::xml_node c = findNumbered(findProfile(r, profile), el::CustomLed, index);
        if (!c)
            return false;
        for (pugi::xml_node i = c.child(el::Item); i; i = i.next_sibling(el::Item))
            list->push_back(getCustomItem(i));
        return true;
    });
}

bool CVelkanXML_SelectProFileCustomLightAllNodes(const char *path, const char *profile,
                                                 std::list<customLightNodeInfo> *list)
{
    if (!list)
        return false;
    return readOp(path, "SelectProFileCustomLightAllNodes", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return false;
        for (pugi::xml_node c = p.child(el::CustomLed); c; c = c.next_sibling(el::CustomLed)) {
            customLightNodeInfo n;
            // Zeroed for each set, so fields of one entry never carry over to the next.
            std::memset(&n, 0, sizeof n);
            int idx = 0;
            if (!getInt(c, "index", &idx))
                continue;
            text::writeDecimal(n.index, sizeof n.index, idx);
            textToField(c, "name", n.name);
            textToField(c, "isUsing", n.isUsing);
            // -1 when the attribute is absent, the same value MoveProFileCustomLightSlot writes
            // for a set it releases.
            n.usingFlagIndex = getIntOr(c, "usingFlagIndex", -1);
            list->push_back(n);
        }
        return true;
    });
}

bool CVelkanXML_ModifyProFileCustomLightNodeName(const char *path, const char *profile,
                                                 const char *index, const char *name)
{
    return writeOp(path, "ModifyProFileCustomLightNodeName", [&](pugi::xml_node r) {
        pugi::xml_node c = findNumbered(findProfile(r, profile), el::CustomLed, index);
        if (!c)
            return Edit::Refused;
        putText(c, "name", argText(name, sizeof(customLightNodeInfo::name) - 1));
        return Edit::Done;
    });
}

bool CVelkanXML_ModifyProFileCustomLightNodeUsingStatus(const char *path, const char *profile,
                                                        const char *index,
                                                        const char *usingState, int flagIndex)
{
    return writeOp(path, "ModifyProFileCustomLightNodeUsingStatus", [&](pugi::xml_node r) {
        pugi::xml_node c = findNumbered(findProfile(r, profile), el::CustomLed, index);
        if (!c)
            return Edit::Refused;
        putText(c, "isUsing", argText(usingState, sizeof(customLightNodeInfo::isUsing) - 1));
        putInt(c, "usingFlagIndex", flagIndex);
        return Edit::Done;
    });
}

bool CVelkanXML_MoveProFileCustomLightSlot(const char *path, const char *profile,
                                           const char *leavingIndex, const char *takingIndex,
                                           int flagIndex)
{
    return writeOp(path, "MoveProFileCustomLightSlot", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        pugi::xml_node leaving = findNumbered(p, el::CustomLed, leavingIndex);
        pugi::xml_node taking = findNumbered(p, el::CustomLed, takingIndex);
        // Both sets must exist and differ. Both changes are made in one document, so a single save
        // records them together.
        if (!leaving || !taking || leaving == taking)
            return Edit::Refused;
        putText(leaving, "isUsing", "UnUsing");
        putInt(leaving, "usingFlagIndex", -1);
        putText(taking, "isUsing", "Using");
        putInt(taking, "usingFlagIndex", flagIndex);
        return Edit::Done;
    });
}

// --- trigger data ----------------------------------------------------------------

bool CVelkanXML_AxisTriggerData_CreateXmlParentNode(const char *path, const char *profile,
                                                    const char *name)
{
    int n = 0;
    // The number need not belong to an existing profile; trigger nodes are keyed only by number.
    if (!argInt(profile, &n))
        return false;
    return writeOp(path, "AxisTriggerData_CreateXmlParentNode", [&](pugi::xml_node r) {
        if (findByInt(r, el::TriggerData, "index", n))
            return Edit::Refused;
        pugi::xml_node t = r.append_child(el::TriggerData);
        putInt(t, "index", n);
        putText(t, "name", argText(name, ProfileNameMax));
        return Edit::Done;
    });
}

bool CVelkanXML_AxisTriggerData_AddDataInfoItem(const char *path,
                                                std::list<axisTriggerDataInfo> list,
                                                const char *profile)
{
    int n = 0;
    if (!argInt(profile, &n))
        return false;
    return writeOp(path, "AxisTriggerData_AddDataInfoItem", [&](pugi::xml_node r) {
        // Creates the node if it is missing, named "TriggerData" plus the number. Within the list,
        // a later entry with the same keyCode overwrites an earlier one.
        pugi::xml_node t = triggerNode(r, n, true);
        for (const axisTriggerDataInfo &a : list)
            upsertAxis(t, a);
        return Edit::Done;
    });
}

bool CVelkanXML_AxisTriggerData_CleanNode(const char *path, const char *profile)
{
    int n = 0;
    if (!argInt(profile, &n))
        return false;
    return writeOp(path, "AxisTriggerData_CleanNode", [&](pugi::xml_node r) {
        // Cleaning never creates a node; an unknown profile number is refused.
        pugi::xml_node t = triggerNode(r, n, false);
        if (!t)
            return Edit::Refused;
        if (!t.child(el::Axis))
            return Edit::Unchanged;
        while (pugi::xml_node a = t.child(el::Axis))
            t.remove_child(a);
        return Edit::Done;
    });
}

bool CVelkanXML_AxisTriggerData_ModifyNode(const char *path, const char *profile,
                                           axisTriggerDataInfo info)
{
    int n = 0;
    if (!argInt(profile, &n))
        return false;
    return writeOp(path, "AxisTriggerData_ModifyNode", [&](pugi::xml_node r) {
        // The node is created when needed and the entry is upserted, so this call does not refuse
        // for a missing node.
        upsertAxis(triggerNode(r, n, true), info);
        return Edit::Done;
    });
}

bool CVelkanXML_AxisTriggerData_SelectAllKeysDataInfo(const char *path, const char *profile,
                                                      std::list<axisTriggerDataInfo> *list)
{
    int n = 0;
    if (!list || !argInt(profile, &n))
        return false;
    return readOp(path, "AxisTriggerData_SelectAllKeysDataInfo", [&](pugi::xml_node r) {
        // Reading never creates a node; a missing one returns false. Found entries are appended to
        // list in file order.
        pugi::xml_node t = triggerNode(r, n, false);
        if (!t)
            return false;
        for (pugi::xml_node a = t.child(el::Axis); a; a = a.next_sibling(el::Axis))
            list->push_back(getAxis(a));
        return true;
    });
}
