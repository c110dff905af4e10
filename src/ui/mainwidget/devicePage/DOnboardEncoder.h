#pragma once

// Pure builders of the onboard download's reports: key entries and key-table
// reports (0x17), macro reports (0x18), advanced-key reports (0x2A) and the
// SnapTap pair table (0x90 sub 0). No I/O, no state.

#include "DOnboardTypes.h"

#include <array>
#include <cstdint>

namespace DOnboardEncoder {

using Entry = std::array<uint8_t, 4>;
using Usages = std::array<int, 3>;  // first modifier, second modifier, key

// 255 for key codes of 255 and above, else the low byte.
uint8_t codeByte(int keyCode);

int multimediaFunctionCode(int value);
int mouseFunctionFlag(int value);
int mouseFunctionCode(int value);
// {modifier usage, 0, key usage}; zeros for an unknown index.
Usages shortcutToUsages(int value);
// Splits "mask,key" (DSeniorKeySlotText::parse): lowest set bit of mask is
// the first modifier, the highest other set bit the second (0 if none); bits
// above 7 are ignored and a mask of 0 or below names none.
Usages keyTextToUsages(const QString &maskAndKey);

// Entry of a key that stores no function.
Entry noFunctionEntry(int keyCode);

// Entry of a key. slot is the macro slot (type 1) or advanced-key slot
// (type 40) handed out for the key; a negative slot means none could be given
// and the key is sent as a key without stored function. A stored value that
// the keyboard cannot hold (a number outside its byte) is never cut: the key
// is sent as a key without stored function and *fits (when given) is false.
Entry keyEntry(int keyCode, const DOnboardKeyFunction &fn, int slot = -1, bool *fits = nullptr);

// Stored type as a number; -1 for nothing stored, -2 for unreadable text.
int functionType(const DOnboardKeyFunction &fn);

// Key-table report: byte 5 is entries.size().
DOnboardReport keyTablePacket(int layerCode, int packetNum, const QByteArray &entries);

// 248-byte macro data; eventsEncoded receives the number of events placed
// (at most 62), truncated whether later events were dropped.
QByteArray macroData(const QVector<DOnboardMacroEvent> &events, int *eventsEncoded = nullptr,
                     bool *truncated = nullptr);
std::array<DOnboardReport, 5> macroPackets(int slot, int playMode, int playCount,
                                           const QByteArray &data, int eventsEncoded);
std::array<DOnboardReport, 5> emptyMacroPackets(int slot);

// Key entry of an advanced key's slot text; zeros and *fits false when a
// number does not fit its byte.
Entry seniorSlotEntry(const QString &slotText, bool *fits = nullptr);
// The advanced key's report for a slot. A key the keyboard cannot hold (kind
// other than 1-3, a stroke cell other than 0-3, a key, travel or hold time
// outside its byte) gives the empty report of the slot and *fits false.
DOnboardReport seniorKeyReport(int slot, const DOnboardSeniorKey &key, bool *fits = nullptr);
DOnboardReport emptySeniorKeyReport(int slot);

// A pair the keyboard can hold: mode 0-3, both key codes within a byte.
bool snapTapPairFits(const DOnboardSnapTapPair &pair);
// Two reports of 10 pairs each; pairs beyond 20 are dropped, and a pair that
// does not fit is sent as an empty entry.
std::array<DOnboardReport, 2> snapTapPackets(const QVector<DOnboardSnapTapPair> &pairs);

} // namespace DOnboardEncoder
