#pragma once
// Rules of one advanced key (seniorKeyInfo) that the editor and its widgets
// share: slot fields as text, the new-record rule and the travel text (the
// slot text itself is read by DSeniorKeySlotText). No widgets, no store access.
#include <velkansdk/VelkanXml.h>

#include "DSeniorKeySlotText.h"

#include <QList>
#include <QString>

namespace DSeniorKeyRecord {

enum Kind { Dks = 1, ModTap = 2, Toggle = 3 };

constexpr int MaxKeys = 40;
constexpr int DefaultTravel[4] = {15, 36, 36, 15};
constexpr int DefaultHoldMs = 150;
constexpr int MinHoldMs = 150;
constexpr int MaxHoldMs = 1000;
constexpr int MinTravel = 1;
constexpr int MaxTravel = 36;

// Slot i (0..3) of a record as text, and written back (cut to the field).
QString slotText(const seniorKeyInfo &info, int slot);
void setSlotText(seniorKeyInfo &info, int slot, const QString &text);
QString name(const seniorKeyInfo &info);

// "DKS", "MT", "TGL"; empty for any other kind.
QString namePrefix(int kind);
// Largest id plus 1; 1 for none.
int nextId(const QList<int> &ids);
// A new record of that kind with the next id, its name and the defaults.
seniorKeyInfo newRecord(int kind, const QList<int> &existingIds);
seniorKeyInfo zeroRecord();

// Travel point in 0.1 mm as "1.5mm".
QString travelText(int value);

bool sameRecord(const seniorKeyInfo &a, const seniorKeyInfo &b);

} // namespace DSeniorKeyRecord
