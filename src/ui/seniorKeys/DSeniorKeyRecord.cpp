/*
 * Reads and writes the fixed text fields of a seniorKeyInfo and builds new records. New ids
 * continue past the largest stored one, names join the kind's prefix and the id, and travel and
 * hold time start at the header's defaults.
 */
#include "DSeniorKeyRecord.h"

#include <algorithm>
#include <cstring>

namespace DSeniorKeyRecord {

namespace {

// Copies UTF-8 text into a fixed field, cut on a character boundary, the rest zero.
void putField(char *field, int size, const QString &text)
{
    // Text longer than size - 1 bytes is cut there, leaving room for the terminating zero, then
    // moved back over UTF-8 continuation bytes (10xxxxxx). In an 8-byte field, six ASCII
    // characters followed by a three-byte character are cut at 6, not 7.
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > size - 1) {
        int cut = size - 1;
        while (cut > 0 && (static_cast<unsigned char>(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    std::memset(field, 0, size);
    std::memcpy(field, bytes.constData(), bytes.size());
}

QString fieldText(const char *field, int size)
{
    // Reads up to the first zero or the end of the field, so a field filled to its last byte still
    // reads.
    return QString::fromUtf8(field, static_cast<int>(qstrnlen(field, size)));
}

} // namespace

QString slotText(const seniorKeyInfo &info, int slot)
{
    if (slot < 0 || slot > 3)
        return QString();
    return fieldText(info.keys[slot], sizeof info.keys[slot]);
}

void setSlotText(seniorKeyInfo &info, int slot, const QString &text)
{
    if (slot < 0 || slot > 3)
        return;
    putField(info.keys[slot], sizeof info.keys[slot], text);
}

QString name(const seniorKeyInfo &info)
{
    return fieldText(info.name, sizeof info.name);
}

QString namePrefix(int kind)
{
    switch (kind) {
    case Dks: return QStringLiteral("DKS");
    case ModTap: return QStringLiteral("MT");
    case Toggle: return QStringLiteral("TGL");
    default: return QString();
    }
}

int nextId(const QList<int> &ids)
{
    if (ids.isEmpty())
        return 1;
    // Ids {1, 3} give 4, so a free id below the largest is not taken.
    return *std::max_element(ids.begin(), ids.end()) + 1;
}

seniorKeyInfo zeroRecord()
{
    seniorKeyInfo info;
    std::memset(&info, 0, sizeof info);
    return info;
}

seniorKeyInfo newRecord(int kind, const QList<int> &existingIds)
{
    seniorKeyInfo info = zeroRecord();
    info.id = nextId(existingIds);
    info.type = kind;
    const QString prefix = namePrefix(kind);
    if (!prefix.isEmpty())
        putField(info.name, sizeof info.name, prefix + QString::number(info.id));
    for (int i = 0; i < 4; ++i)
        info.travel[i] = DefaultTravel[i];
    info.holdMs = DefaultHoldMs;
    return info;
}

QString travelText(int value)
{
    return QString::number(value / 10.0, 'f', 1) + QStringLiteral("mm");
}

bool sameRecord(const seniorKeyInfo &a, const seniorKeyInfo &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace DSeniorKeyRecord
