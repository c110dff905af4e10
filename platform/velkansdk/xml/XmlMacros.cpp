// The macro store and the profiles' copies of macros.
#include "XmlOps.h"

#include "common/VelkanText.h"

#include <algorithm>
#include <cstring>
#include <tuple>

using namespace velkan::xml;
namespace text = velkan::text;

namespace {

// Direction 0 is the "down" event; any other explain is the "up" one.
bool matchesDirection(pugi::xml_node ev, int direction)
{
    // Only the exact text "down" counts as down. Any other operateExplain, including an empty or
    // missing one, matches every direction other than 0.
    const bool isDown = std::strcmp(ev.attribute("operateExplain").value(), "down") == 0;
    return direction == 0 ? isDown : !isDown;
}

bool sameMark(pugi::xml_node ev, const char *mark)
{
    // Goes through sameNumberOrText: the marks are compared as integers when both parse, and as
    // exact text otherwise.
    return sameNumberOrText(getText(ev, "mark").c_str(), mark);
}

// Returns the first event in document order that has both this mark and this direction, or a null
// node. A null macro has no children in pugixml, so callers may pass a failed lookup straight in.
pugi::xml_node findEvent(pugi::xml_node macro, const char *mark, int direction)
{
    for (pugi::xml_node e = macro.child(el::Event); e; e = e.next_sibling(el::Event)) {
        if (sameMark(e, mark) && matchesDirection(e, direction))
            return e;
    }
    return pugi::xml_node();
}

// New events go after any existing ones, in list order.
void appendEvents(pugi::xml_node macro, const std::list<macroEventInfo> &list)
{
    for (const macroEventInfo &e : list)
        putEvent(macro.append_child(el::Event), e);
}

// Appends to list without clearing it, in file order.
void readEvents(pugi::xml_node macro, std::list<macroEventInfo> *list)
{
    for (pugi::xml_node e = macro.child(el::Event); e; e = e.next_sibling(el::Event))
        list->push_back(getEvent(e));
}

} // namespace

bool CVelkanXML_SelectMacroAllNodes(const char *path, VelkanXmlNodeList *list)
{
    if (!list)
        return false;
    return readOp(path, "SelectMacroAllNodes", [&](pugi::xml_node r) {
        // Macros without a parseable index are skipped and never reported.
        std::vector<std::pair<int, std::string>> found;
        for (pugi::xml_node m = r.child(el::Macro); m; m = m.next_sibling(el::Macro)) {
            int idx = 0;
            if (getInt(m, "index", &idx))
                found.emplace_back(idx, getText(m, "name"));
        }
        // A stable sort means two macros carrying the same index keep their file order. The index
        // is then given back as plain decimal text.
        std::stable_sort(found.begin(), found.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (auto &f : found)
            list->emplace_back(text::decimal(f.first), std::move(f.second));
        return true;
    });
}

bool CVelkanXML_SelectAllKeyOrMouseEvent(const char *path, const char *index,
                                         std::list<macroEventInfo> *list)
{
    if (!list)
        return false;
    return readOp(path, "SelectAllKeyOrMouseEvent", [&](pugi::xml_node r) {
        // An index that does not parse, or an absent macro, returns false and leaves list as it
        // was.
        pugi::xml_node m = findNumbered(r, el::Macro, index);
        if (!m)
            return false;
        readEvents(m, list);
        return true;
    });
}

bool CVelkanXML_CreateMacroXmlParentNode(const char *path, const char *index, const char *name)
{
    int idx = 0;
    // The index must parse before the file is opened; a bad one is logged and refused.
    if (!argInt(index, &idx)) {
        logf(1, "CreateMacroXmlParentNode: macro index \"%s\" refused", index ? index : "");
        return false;
    }
    return writeOp(path, "CreateMacroXmlParentNode", [&](pugi::xml_node r) {
        // An index already in use is refused. The true passed to writeOp lets the first macro
        // create the store file.
        if (findByInt(r, el::Macro, "index", idx))
            return Edit::Refused;
        // Kept in ascending order of index in the file as well.
        pugi::xml_node before;
        // Finds the first macro whose index exceeds idx and inserts before it. With indexes 1, 4,
        // 9, a new 5 goes before 9. A new 12 finds nothing and is appended.
        for (pugi::xml_node m = r.child(el::Macro); m; m = m.next_sibling(el::Macro)) {
            int x = 0;
            if (getInt(m, "index", &x) && x > idx) {
                before = m;
                break;
            }
        }
        pugi::xml_node m = before ? r.insert_child_before(el::Macro, before)
                                  : r.append_child(el::Macro);
        putInt(m, "index", idx);
        putText(m, "name", argText(name, MacroNameMax));
        return Edit::Done;
    }, true);
}

bool CVelkanXML_DeleteMacroNode(const char *path, const char *index)
{
    return writeOp(path, "DeleteMacroNode", [&](pugi::xml_node r) {
        // Removes the macro together with all of its events; an unknown index is refused with no
        // write.
        pugi::xml_node m = findNumbered(r, el::Macro, index);
        if (!m)
            return Edit::Refused;
        r.remove_child(m);
        return Edit::Done;
    });
}

bool CVelkanXML_ModifyMacroNodeName(const char *path, const char *index, const char *name)
{
    return writeOp(path, "ModifyMacroNodeName", [&](pugi::xml_node r) {
        pugi::xml_node m = findNumbered(r, el::Macro, index);
        if (!m)
            return Edit::Refused;
        putText(m, "name", argText(name, MacroNameMax));
        return Edit::Done;
    });
}

bool CVelkanXML_AddKeyOrMouseEventItem(const char *path, std::list<macroEventInfo> list,
                                       const char *index)
{
    return writeOp(path, "AddKeyOrMouseEventItem", [&](pugi::xml_node r) {
        pugi::xml_node m = findNumbered(r, el::Macro, index);
        if (!m)
            return Edit::Refused;
        // An empty list succeeds without a write, but only after the macro was found, so a missing
        // macro still fails.
        if (list.empty())
            return Edit::Unchanged;
        appendEvents(m, list);
        return Edit::Done;
    });
}

bool CVelkanXML_ReplaceMacroEvents(const char *path, const char *index,
                                   std::list<macroEventInfo> list)
{
    // One write: the old events go only when the new ones are saved with them.
    return writeOp(path, "ReplaceMacroEvents", [&](pugi::xml_node r) {
        pugi::xml_node m = findNumbered(r, el::Macro, index);
        if (!m)
            return Edit::Refused;
        // Removes events from the front until none are left; children of the macro that are not
        // events stay.
        while (pugi::xml_node e = m.child(el::Event))
            m.remove_child(e);
        // With an empty list, the macro is saved with no events at all.
        appendEvents(m, list);
        return Edit::Done;
    });
}

bool CVelkanXML_UpdateEventItem(const char *path, const char *index, const char *mark,
                                int direction, macroEventInfo info)
{
    return writeOp(path, "UpdateEventItem", [&](pugi::xml_node r) {
        // An unknown macro gives a null node, and findEvent then finds nothing, so both a missing
        // macro and a missing event end as Refused.
        pugi::xml_node e = findEvent(findNumbered(r, el::Macro, index), mark, direction);
        if (!e)
            return Edit::Refused;
        // putEvent rewrites all six fields, so the event can take a new mark or direction from
        // info.
        putEvent(e, info);
        return Edit::Done;
    });
}

bool CVelkanXML_DeleteEventItem(const char *path, const char *index, const char *mark)
{
    return writeOp(path, "DeleteEventItem", [&](pugi::xml_node r) {
        pugi::xml_node m = findNumbered(r, el::Macro, index);
        if (!m)
            return Edit::Refused;
        bool removed = false;
        for (pugi::xml_node e = m.child(el::Event); e;) {
            // next is read before e is removed, because a removed node no longer leads to its
            // sibling. Every event with the mark goes, so both the down and up events of a pair
            // are removed.
            pugi::xml_node next = e.next_sibling(el::Event);
            if (sameMark(e, mark)) {
                m.remove_child(e);
                removed = true;
            }
            e = next;
        }
        return removed ? Edit::Done : Edit::Refused;
    });
}

bool CVelkanXML_MacroEventItemUpOrDownOperate(const char *path, const char *index,
                                              const char *mark, int up, int direction)
{
    return writeOp(path, "MacroEventItemUpOrDownOperate", [&](pugi::xml_node r) {
        pugi::xml_node m = findNumbered(r, el::Macro, index);
        pugi::xml_node e = findEvent(m, mark, direction);
        if (!e)
            return Edit::Refused;
        // A nonzero up moves the event one place toward the start; zero moves it toward the end.
        pugi::xml_node other = up ? e.previous_sibling(el::Event) : e.next_sibling(el::Event);
        // The first or last event does not move, and an event never passes
        // the other event of its own pair.
        if (!other || sameMark(other, mark))
            return Edit::Refused;
        // The existing node is moved with its attributes. With B-down, A-down, A-up, moving A-down
        // up gives A-down, B-down, A-up. Moving A-down down is refused, because A-up carries the
        // same mark.
        if (up)
            m.insert_move_before(e, other);
        else
            m.insert_move_after(e, other);
        return Edit::Done;
    });
}

// --- the profiles' copies ------------------------------------------------------------

namespace {

pugi::xml_node findCopy(pugi::xml_node profile, const char *macroIndex, const char *nodeName)
{
    // By index; by name only when no index is given.
    int idx = 0;
    // When macroIndex parses, the name is never consulted, even if no copy has that index. Only an
    // unparseable or null index falls back to the first copy named exactly nodeName.
    if (argInt(macroIndex, &idx))
        return findByInt(profile, el::Macro, "index", idx);
    if (!nodeName || !*nodeName)
        return pugi::xml_node();
    for (pugi::xml_node m = profile.child(el::Macro); m; m = m.next_sibling(el::Macro)) {
        if (getText(m, "name") == nodeName)
            return m;
    }
    return pugi::xml_node();
}

} // namespace

bool CVelkanXML_AddProFileBindMacroItem(const char *path, const char *profile,
                                        std::list<macroEventInfo> list, const char *macroIndex,
                                        const char *nodeName)
{
    int idx = 0;
    // A bad macroIndex fails before the file is opened. With no createIfMissing, a missing file
    // fails too.
    if (!argInt(macroIndex, &idx))
        return false;
    return writeOp(path, "AddProFileBindMacroItem", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return Edit::Refused;
        // One copy per macro: a new copy replaces an old one.
        while (pugi::xml_node old = findByInt(p, el::Macro, "index", idx))
            p.remove_child(old);
        // The copy is appended at the end of the profile, not in index order. It carries the
        // events of list, which may be empty.
        pugi::xml_node m = p.append_child(el::Macro);
        putInt(m, "index", idx);
        putText(m, "name", argText(nodeName, MacroNameMax));
        appendEvents(m, list);
        return Edit::Done;
    });
}

bool CVelkanXML_DeleteProFileBindMacroNode(const char *path, const char *profile,
                                           const char *macroIndex, const char *nodeName)
{
    return writeOp(path, "DeleteProFileBindMacroNode", [&](pugi::xml_node r) {
        pugi::xml_node p = findProfile(r, profile);
        if (!p)
            return Edit::Refused;
        bool removed = false;
        // findCopy is run again after each removal, so every matching copy goes. With an index,
        // that means all copies of that index; otherwise, all copies with that name.
        while (pugi::xml_node m = findCopy(p, macroIndex, nodeName)) {
            p.remove_child(m);
            removed = true;
        }
        return removed ? Edit::Done : Edit::Refused;
    });
}

bool CVelkanXML_ProFileMacroWithKeyInfoSelectAll(const char *path, const char *profile,
                                                 const char *macroIndex, const char *nodeName,
                                                 std::list<macroEventInfo> *list)
{
    if (!list)
        return false;
    return readOp(path, "ProFileMacroWithKeyInfoSelectAll", [&](pugi::xml_node r) {
        // An unknown profile or copy returns false. Found events are appended to list, not
        // replacing what it holds.
        pugi::xml_node m = findCopy(findProfile(r, profile), macroIndex, nodeName);
        if (!m)
            return false;
        readEvents(m, list);
        return true;
    });
}
