#pragma once
// Shared frame of the store's C functions: every call takes the store mutex,
// opens the document (cached), reads or edits it, and saves atomically.
#include "XmlStore.h"

#include <mutex>

#include <unistd.h>

namespace velkan {
namespace xml {

// What an edit did.
enum class Edit {
    Done,       // document changed: save it
    Unchanged,  // nothing to change: success without a write
    Refused,    // nothing changed, the call fails (not found, exists already)
    Fail,       // the document may be half-edited: drop the cached copy
};

template <class F>
bool readOp(const char *path, const char *what, F f)
{
    XmlStore &s = XmlStore::instance();
    std::lock_guard<std::mutex> lock(s.mutex());
    pugi::xml_document *doc = s.open(path, what);
    if (!doc)
        return false;
    return f(root(*doc));
}

// With createIfMissing (operations that create a record) a missing file, or
// one that did not parse and has just been kept aside, gives a fresh store.
template <class F>
bool writeOp(const char *path, const char *what, F f, bool createIfMissing = false)
{
    XmlStore &s = XmlStore::instance();
    std::lock_guard<std::mutex> lock(s.mutex());
    OpenStatus st = OpenStatus::Ok;
    pugi::xml_document *doc = s.open(path, what, &st, createIfMissing);
    if (!doc && createIfMissing && st == OpenStatus::Corrupt && ::access(path, F_OK) != 0)
        doc = s.open(path, what, &st, true);
    if (!doc)
        return false;
    switch (f(root(*doc))) {
    case Edit::Done:
        return s.save(path, *doc, what);
    case Edit::Unchanged:
        return true;
    case Edit::Refused:
        return false;
    case Edit::Fail:
        break;
    }
    s.forget(path);
    return false;
}

// Element and attribute names of the layout.
namespace el {
constexpr const char *Profile = "profile";
constexpr const char *Key = "key";
constexpr const char *Light = "light";
constexpr const char *LightInUse = "lightInUse";
constexpr const char *WinLock = "winLock";
constexpr const char *Sleep = "sleep";
constexpr const char *CustomLed = "customLed";
constexpr const char *Item = "item";
constexpr const char *Macro = "macro";
constexpr const char *Event = "event";
constexpr const char *TriggerData = "triggerData";
constexpr const char *Axis = "axis";
constexpr const char *SeniorKey = "seniorKey";
constexpr const char *SnapTap = "snapTap";
} // namespace el

// Field widths less the terminating NUL.
constexpr size_t ProfileNameMax = sizeof(profileNodeInfo::name) - 1;
// Macro names travel as std::string; keep them bounded anyway.
constexpr size_t MacroNameMax = 1024;

pugi::xml_node findProfile(pugi::xml_node r, const char *profile);
// The node of a numbered child whose number is given as decimal text.
pugi::xml_node findNumbered(pugi::xml_node parent, const char *element, const char *number);
// Compares a stored text with an argument, as numbers when both are numbers.
bool sameNumberOrText(const char *stored, const char *arg);

void putEvent(pugi::xml_node n, const macroEventInfo &e);
macroEventInfo getEvent(pugi::xml_node n);
void putColor(pugi::xml_node n, const colorInfoData &c);
colorInfoData getColor(pugi::xml_node n);
void putCustomItem(pugi::xml_node n, const customLightDataInfo &d);
customLightDataInfo getCustomItem(pugi::xml_node n);
void putAxis(pugi::xml_node n, const axisTriggerDataInfo &a);
axisTriggerDataInfo getAxis(pugi::xml_node n);

// Makes a fresh store file at `path` unless a usable one exists; keeps an
// unreadable one aside first. Needs the mutex.
bool ensureStoreFile(XmlStore &s, const char *path, const char *what);

} // namespace xml
} // namespace velkan
