/*
 * Wraps the profile-file calls of the SDK for the lighting page. Each call passes the stored path
 * and the profile index as decimal text. Each call returns early when the path is empty: -1 from
 * modeInUse, false from the bool calls, and an empty list from customSets. The methods are
 * virtual, and the page can be given another store through setProfileStore. The two static helpers
 * build the record that a new zone and mode start with.
 */
#include "DLightProfileStore.h"

#include <QDebug>

#include <cstring>
#include <list>

bool DLightProfileStore::setProfilePath(const QByteArray &path)
{
    // A refused path also clears the old one, so the store stops touching the previous file
    // instead of keeping it.
    if (path.size() > kMaxPathBytes) {
        qWarning() << "Lights: profile path of" << path.size() << "bytes refused (at most" << kMaxPathBytes << ")";
        m_path.clear();
        return false;
    }
    m_path = path;
    return true;
}

int DLightProfileStore::modeInUse(int zone) const
{
    // Callers read -1 as no mode in use, so an unset path looks the same as a zone with nothing
    // marked.
    if (m_path.isEmpty())
        return -1;
    return CVelkanXML_SelectProFileMouseLightTypeUsingIndex(m_path.constData(), profileText().constData(), zone);
}

bool DLightProfileStore::markModeInUse(int zone, int mode)
{
    if (m_path.isEmpty())
        return false;
    // An unchanged mark is not written again, so loading leaves the file alone.
    if (modeInUse(zone) == mode)
        return true;
    return CVelkanXML_ModifyProFileMouseLightUsingIndex(m_path.constData(), profileText().constData(), zone, mode);
}

bool DLightProfileStore::select(int zone, int mode, colorInfoData *out) const
{
    if (m_path.isEmpty())
        return false;
    colorInfoData r;
    // The record is zeroed first; out is written only when the read succeeds, and a null out turns
    // the call into a bare existence check.
    std::memset(&r, 0, sizeof r);
    if (!CVelkanXML_SelectProfileColorDataInfo(m_path.constData(), profileText().constData(), zone, mode, &r))
        return false;
    if (out)
        *out = r;
    return true;
}

bool DLightProfileStore::add(const colorInfoData &record)
{
    if (m_path.isEmpty())
        return false;
    return CVelkanXML_AddProFileLightInfoItem(m_path.constData(), profileText().constData(), record);
}

bool DLightProfileStore::has(int zone, int mode) const
{
    if (m_path.isEmpty())
        return false;
    return CVelkanXML_IsProFileAlreadyHaveLightInfo(m_path.constData(), profileText().constData(), zone, mode);
}

bool DLightProfileStore::modify(const colorInfoData &record)
{
    if (m_path.isEmpty())
        return false;
    // The zone and mode that the record names are the key, so a record is always written under its
    // own zone and mode.
    return CVelkanXML_ModifyProFileLightInfoItem(m_path.constData(), profileText().constData(), record.hidType,
                                                 record.ledType, record);
}

int DLightProfileStore::defaultDirection(int zone, int mode)
{
    // Only the keys zone has directional defaults; every side mode starts at 0.
    if (zone != 0)
        return 0;
    // The default falls on a button the page leaves visible for that mode: modes 4, 5 and 15 keep
    // only 6 and 7, mode 7 keeps only 4 and 5, and mode 12 keeps only 2 and 3.
    switch (mode) {
    case 4: case 5: case 15:
        return 6;
    case 7: case 8: case 14: case 16:
        return 4;
    case 12: case 100:
        return 2;
    default:
        return 0;
    }
}

colorInfoData DLightProfileStore::defaultRecord(int zone, int mode)
{
    colorInfoData r;
    // Zeroed first, so colour 2, the extension value and any field not set below start at 0.
    std::memset(&r, 0, sizeof r);
    r.hidType = zone;
    r.ledType = mode;
    // Brightness and speed are levels counted from 1: 3 goes out as byte 2 and shows at slider
    // position 2. Colour 1 starts pure red.
    r.brightness = 3;
    r.speed = 3;
    r.colorR1 = 255;
    r.direction = defaultDirection(zone, mode);
    r.fullColorFlag = 1;
    return r;
}

QList<DCustomLightSet> DLightProfileStore::customSets() const
{
    QList<DCustomLightSet> sets;
    if (m_path.isEmpty())
        return sets;
    std::list<customLightNodeInfo> nodes;
    // The result is whatever nodes the call puts in the list; each node becomes one set, in list
    // order.
    CVelkanXML_SelectProFileCustomLightAllNodes(m_path.constData(), profileText().constData(), &nodes);
    for (const customLightNodeInfo &n : nodes) {
        DCustomLightSet s;
        // strnlen keeps each read inside the fixed-size field, even when the text fills the field
        // without a terminator.
        s.index = QString::fromUtf8(n.index, int(strnlen(n.index, sizeof n.index)));
        s.name = QString::fromUtf8(n.name, int(strnlen(n.name, sizeof n.name)));
        s.usingStatus = QString::fromUtf8(n.isUsing, int(strnlen(n.isUsing, sizeof n.isUsing)));
        s.usingFlagIndex = n.usingFlagIndex;
        sets << s;
    }
    return sets;
}

bool DLightProfileStore::moveCustomSlot(const QString &leavingIndex, const QString &takingIndex, int slot)
{
    if (m_path.isEmpty())
        return false;
    // Both set indexes go as UTF-8 text; the single call makes the leave and the take one write.
    return CVelkanXML_MoveProFileCustomLightSlot(m_path.constData(), profileText().constData(),
                                                 leavingIndex.toUtf8().constData(),
                                                 takingIndex.toUtf8().constData(), slot);
}
