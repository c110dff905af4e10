// Advanced keys ("SeniorKeyConfig.xml") and SnapTap pairs ("SnapTapConfig.xml").
#include "XmlOps.h"

#include "common/VelkanText.h"

#include <cstring>

using namespace velkan::xml;
namespace text = velkan::text;

namespace {

// Writes the n values as decimal text joined by commas with no spaces, so {3, -1, 20} becomes
// "3,-1,20". splitInts reads this form back, and putSenior and getSenior use the same counts on
// both sides.
std::string joinInts(const int32_t *v, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i)
            s.push_back(',');
        s += text::decimal(v[i]);
    }
    return s;
}

// Reads up to n comma-separated integers; missing or bad ones read as 0.
void splitInts(const char *s, int32_t *v, int n)
{
    // Every slot is zeroed first, so a text with fewer than n values leaves the remaining slots at
    // 0. For example, "5,7" with n 4 gives 5, 7, 0, 0.
    for (int i = 0; i < n; ++i)
        v[i] = 0;
    int i = 0;
    std::string cur;
    for (const char *p = s;; ++p) {
        // A comma or the terminating NUL closes the current token. The NUL case still parses the
        // last token before the loop stops, so a text without any comma yields one value.
        if (*p == ',' || *p == '\0') {
            int x = 0;
            // Tokens past the n-th are still counted through i but never stored, so extra values
            // in the text are dropped.
            if (i < n && text::parseInt(cur.c_str(), &x))
                v[i] = x;
            ++i;
            cur.clear();
            if (!*p)
                break;
        } else if (cur.size() < 32) {
            // Only the first 32 characters of a token are collected; the rest of that token is
            // skipped up to the next comma or the end.
            cur.push_back(*p);
        }
    }
}

// Attribute names of the four key slots, in the same order as the keys array of seniorKeyInfo.
const char *const SlotNames[4] = {"key1", "key2", "key3", "key4"};

// Serves both a node just appended by the add call and an existing node found by id in the modify
// call.
void putSenior(pugi::xml_node n, const seniorKeyInfo &k)
{
    putInt(n, "id", k.id);
    putText(n, "name", fieldString(k.name));
    putInt(n, "type", k.type);
    for (int i = 0; i < 4; ++i)
        putText(n, SlotNames[i], fieldString(k.keys[i], sizeof k.keys[i]));
    // The 16 DKS values and the 4 travel values each go into a single attribute as a comma-joined
    // list. getSenior splits them back with the same counts.
    putText(n, "dksMatrix", joinInts(k.dksMatrix, 16));
    putText(n, "travel", joinInts(k.travel, 4));
    putInt(n, "holdMs", k.holdMs);
    putInt(n, "toggleKeySet", k.toggleKeySet);
}

seniorKeyInfo getSenior(pugi::xml_node n)
{
    seniorKeyInfo k;
    // The struct is zeroed before filling, so any attribute missing from the node leaves its field
    // at 0.
    std::memset(&k, 0, sizeof k);
    k.id = getIntOr(n, "id", 0);
    textToField(n, "name", k.name);
    k.type = getIntOr(n, "type", 0);
    for (int i = 0; i < 4; ++i)
        textToField(n, SlotNames[i], k.keys[i], sizeof k.keys[i]);
    // For an absent attribute, pugixml gives an empty attribute whose value is an empty string, so
    // splitInts then leaves every value at 0.
    splitInts(n.attribute("dksMatrix").value(), k.dksMatrix, 16);
    splitInts(n.attribute("travel").value(), k.travel, 4);
    k.holdMs = getIntOr(n, "holdMs", 0);
    k.toggleKeySet = getIntOr(n, "toggleKeySet", 0);
    return k;
}

// Each of the two keys of a pair is stored as a numeric code plus a display name.
void putSnapTap(pugi::xml_node n, const snapTapInfo &s)
{
    putInt(n, "id", s.id);
    putText(n, "name", fieldString(s.name));
    putInt(n, "inUse", s.inUse);
    putInt(n, "mode", s.mode);
    putInt(n, "key1Code", s.key1Code);
    putText(n, "key1Name", fieldString(s.key1Name));
    putInt(n, "key2Code", s.key2Code);
    putText(n, "key2Name", fieldString(s.key2Name));
}

snapTapInfo getSnapTap(pugi::xml_node n)
{
    snapTapInfo s;
    std::memset(&s, 0, sizeof s);
    s.id = getIntOr(n, "id", 0);
    textToField(n, "name", s.name);
    s.inUse = getIntOr(n, "inUse", 0);
    s.mode = getIntOr(n, "mode", 0);
    s.key1Code = getIntOr(n, "key1Code", 0);
    textToField(n, "key1Name", s.key1Name);
    s.key2Code = getIntOr(n, "key2Code", 0);
    textToField(n, "key2Name", s.key2Name);
    return s;
}

// Takes the store mutex itself because ensureStoreFile needs its caller to hold it; what only
// names the call in log messages.
bool createFile(const char *path, const char *what)
{
    XmlStore &s = XmlStore::instance();
    std::lock_guard<std::mutex> lock(s.mutex());
    return ensureStoreFile(s, path, what);
}

} // namespace

// --- advanced keys -------------------------------------------------------------------

bool CVelkanXML_SeniorKey_CreateXMLFile(const char *path)
{
    // An existing usable store at path is left untouched and still counts as success. A fresh one
    // is written only when nothing usable is there.
    return createFile(path, "SeniorKey_CreateXMLFile");
}

bool CVelkanXML_SeniorKey_CreateProFileXmlParentNode(const char *path)
{
    // Records sit right under the root: the file only has to exist.
    return createFile(path, "SeniorKey_CreateProFileXmlParentNode");
}

bool CVelkanXML_SeniorKey_SelectAllInfoItem(const char *path, std::list<seniorKeyInfo> *list)
{
    // A null list fails before the file is touched. Otherwise records are appended to list in file
    // order, without clearing what it already holds.
    if (!list)
        return false;
    return readOp(path, "SeniorKey_SelectAllInfoItem", [&](pugi::xml_node r) {
        for (pugi::xml_node n = r.child(el::SeniorKey); n; n = n.next_sibling(el::SeniorKey))
            list->push_back(getSenior(n));
        return true;
    });
}

bool CVelkanXML_SeniorKey_AddInfoItem(const char *path, int, seniorKeyInfo info)
{
    // The unnamed int argument is ignored. Ids below 1 are logged and refused before the file is
    // opened.
    if (info.id < 1) {
        logf(1, "SeniorKey_AddInfoItem: id %d refused", info.id);
        return false;
    }
    return writeOp(path, "SeniorKey_AddInfoItem", [&](pugi::xml_node r) {
        // A duplicate id is refused without saving, which keeps ids unique in the file. The true
        // passed to writeOp lets this call start a fresh store when the file is missing.
        if (findByInt(r, el::SeniorKey, "id", info.id))
            return Edit::Refused;
        putSenior(r.append_child(el::SeniorKey), info);
        return Edit::Done;
    }, true);
}

bool CVelkanXML_SeniorKey_ModifyInfoItem(const char *path, int, seniorKeyInfo info)
{
    // Without createIfMissing, a missing file fails here. An unknown id is refused and nothing is
    // saved.
    return writeOp(path, "SeniorKey_ModifyInfoItem", [&](pugi::xml_node r) {
        pugi::xml_node n = findByInt(r, el::SeniorKey, "id", info.id);
        if (!n)
            return Edit::Refused;
        putSenior(n, info);
        return Edit::Done;
    });
}

bool CVelkanXML_SeniorKey_DeleteInfoItem(const char *path, int, int id)
{
    // Removes the record whose id matches; an unknown id returns false with no write.
    return writeOp(path, "SeniorKey_DeleteInfoItem", [&](pugi::xml_node r) {
        pugi::xml_node n = findByInt(r, el::SeniorKey, "id", id);
        if (!n)
            return Edit::Refused;
        r.remove_child(n);
        return Edit::Done;
    });
}

// --- SnapTap pairs ---------------------------------------------------------------------

bool CVelkanXML_SnapTap_CreateXMLFile(const char *path)
{
    return createFile(path, "SnapTap_CreateXMLFile");
}

bool CVelkanXML_SnapTap_SelectAllNodes(const char *path, std::list<snapTapInfo> *list)
{
    if (!list)
        return false;
    return readOp(path, "SnapTap_SelectAllNodes", [&](pugi::xml_node r) {
        for (pugi::xml_node n = r.child(el::SnapTap); n; n = n.next_sibling(el::SnapTap))
            list->push_back(getSnapTap(n));
        return true;
    });
}

bool CVelkanXML_SnapTap_CreateNode(const char *path, snapTapInfo info)
{
    // Ids below 1 are logged and refused before the file is opened, as for advanced keys.
    if (info.id < 1) {
        logf(1, "SnapTap_CreateNode: id %d refused", info.id);
        return false;
    }
    return writeOp(path, "SnapTap_CreateNode", [&](pugi::xml_node r) {
        // A duplicate id is refused without saving. The true passed to writeOp lets the first pair
        // create the store file.
        if (findByInt(r, el::SnapTap, "id", info.id))
            return Edit::Refused;
        putSnapTap(r.append_child(el::SnapTap), info);
        return Edit::Done;
    }, true);
}

bool CVelkanXML_SnapTap_ModifyNode(const char *path, snapTapInfo info)
{
    // putSnapTap rewrites every field of the found pair from info, including its in-use flag and
    // mode.
    return writeOp(path, "SnapTap_ModifyNode", [&](pugi::xml_node r) {
        pugi::xml_node n = findByInt(r, el::SnapTap, "id", info.id);
        if (!n)
            return Edit::Refused;
        putSnapTap(n, info);
        return Edit::Done;
    });
}

bool CVelkanXML_SnapTap_DeleteNode(const char *path, int id)
{
    return writeOp(path, "SnapTap_DeleteNode", [&](pugi::xml_node r) {
        pugi::xml_node n = findByInt(r, el::SnapTap, "id", id);
        if (!n)
            return Edit::Refused;
        r.remove_child(n);
        return Edit::Done;
    });
}
