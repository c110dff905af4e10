/*
 * Turns stored key functions, macro events, advanced keys and SnapTap pairs into the keyboard's
 * fixed 64-byte reports, with no I/O and no state. Most bytes taken from stored data pass through
 * entry() or an explicit range check, so a number outside 0-255 makes no entry, and the caller
 * falls back to a plain key or an empty slot instead of a cut value; keyEntry, seniorSlotEntry and
 * seniorKeyReport report that through *fits, while macroData masks key codes and clamps delays
 * instead. The report builders share one header: byte 0 is 0x01, byte 1 the report kind, byte 2
 * the layer or slot, byte 4 the packet number and byte 5 a size byte.
 */
#include "DOnboardEncoder.h"

#include "seniorKeys/DSeniorKeySlotText.h"

#include <QStringList>

#include <optional>

namespace DOnboardEncoder {

namespace {

DOnboardReport blankReport()
{
    // Zero-filled, so any byte a builder does not set goes out as 0, byte 3 of every header
    // included.
    return DOnboardReport(kOnboardReportSize, '\0');
}

void put(DOnboardReport &r, int index, int value)
{
    // Keeps only the low byte; a caller that must not send a cut value checks the range first, as
    // entry() and seniorKeyReport's putByte do.
    r[index] = static_cast<char>(value & 0xFF);
}

void putEntry(DOnboardReport &r, int index, const Entry &e)
{
    for (int i = 0; i < 4; ++i)
        r[index + i] = static_cast<char>(e[i]);
}

// Every number the keyboard receives must fit its byte: a value that does not
// makes no entry, rather than a cut one.
bool isByte(qint64 v)
{
    return v >= 0 && v <= 0xFF;
}

using Maybe = std::optional<Entry>;

Maybe entry(qint64 b0, qint64 b1, qint64 b2, qint64 b3)
{
    // One byte out of range rejects the whole entry: entry(0x11, 3, 300, 0) gives nullopt, not 11
    // 03 2C 00.
    if (!isByte(b0) || !isByte(b1) || !isByte(b2) || !isByte(b3))
        return std::nullopt;
    return Entry{static_cast<uint8_t>(b0), static_cast<uint8_t>(b1), static_cast<uint8_t>(b2),
                 static_cast<uint8_t>(b3)};
}

// Decimal text as a number; text that is no number reads as 0.
qint64 number(const QString &text)
{
    // Spaces around the text are ignored, so " 12 " reads as 12, while "12a" reads as 0.
    return text.trimmed().toLongLong();
}

Maybe combinationEntry(const Usages &u)
{
    // Without a second modifier the key moves up to byte 2 and byte 3 stays 0: usages {1, 0, 4}
    // give 13 01 04 00, while {1, 2, 4} give 13 01 02 04.
    if (u[1] == 0)
        return entry(0x13, u[0], u[2], 0);
    return entry(0x13, u[0], u[1], u[2]);
}

Maybe slotEntry(const QString &slotText)
{
    const DSeniorKeySlotText::SlotText slot = DSeniorKeySlotText::parse(slotText);
    // A combination text goes through keyTextToUsages; any other text is sent as a plain key code,
    // and a code outside a byte gives nullopt.
    if (slot.combination)
        return combinationEntry(keyTextToUsages(slotText));
    return entry(0x00, slot.code, 0, 0);
}

Maybe storedEntry(int keyCode, const DOnboardKeyFunction &fn, int slot)
{
    const int code = codeByte(keyCode);
    const int type = functionType(fn);
    const qint64 mode = number(fn.mode);
    const qint64 value = number(fn.value);
    // Fallback for a type or mode with no case: the key's own code as a plain key. A type text of
    // "x" gives -2 from functionType, matches no case and is sent as 00 code 00 00.
    const Maybe other = entry(0x00, code, 0, 0);

    // Nothing stored keeps the key's default entry, which for a few key codes differs from its
    // plain code.
    if (type == -1)
        return noFunctionEntry(keyCode);

    switch (type) {
    case 19:
        switch (mode) {
        case 0: return entry(0x11, 0, 0, 0);
        case 1: case 2: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
            return entry(0x11, mode, value, 0);
        // Mode 3 alone carries a 16-bit value, high byte first: value 1000 gives 11 03 03 E8; a
        // negative value or one above 65535 makes no entry.
        case 3:
            if (value < 0 || value > 0xFFFF)
                return std::nullopt;
            return entry(0x11, 0x03, value >> 8, value & 0xFF);
        // Two numbers from a comma-separated value; a missing part reads as 0, so "5" gives 11 0B
        // 05 00.
        case 11: {
            const QStringList parts = fn.value.split(QLatin1Char(','));
            return entry(0x11, 0x0B, number(parts.value(0)), number(parts.value(1)));
        }
        default: return other;
        }
    case 26:
        if (mode == 0) return entry(0x11, 0x04, value, 0);
        if (mode == 1) return entry(0x11, 0x05, value, 0);
        return other;
    case 34:
        if (mode == 0) return entry(0x11, 0x04, value, 0);
        if (mode == 1) return entry(0x11, 0x06, value, 0);
        return other;
    case 40:
        // Without a slot handed out the key goes as a key without stored function; *fits stays
        // true because an entry was still made.
        if (slot < 0 || slot >= kOnboardSeniorKeySlots)
            return noFunctionEntry(keyCode);
        return entry(0x17, slot, 0, 0);
    case 45: return entry(0x18, value, 0, 0);
    case 46: return entry(0x19, value, 0, 0);
    case 50: return entry(0x1A, 0, 1, 0);
    case 0:
        // Two negative values have codes of their own; any other value must fit a byte as the key
        // code itself.
        if (value == -20) return entry(0x14, 0, 0, 0);
        if (value == -10) return entry(0x01, 0, 0, 0);
        return entry(0x00, value, 0, 0);
    case 1:
        if (slot < 0 || slot >= kOnboardMacroSlots)
            return noFunctionEntry(keyCode);
        return entry(0x10, code, slot, 0);
    case 2: return combinationEntry(keyTextToUsages(fn.value));
    case 3: return entry(0x07, multimediaFunctionCode(int(value)), 0, 0);
    case 4: return entry(0x12, mouseFunctionFlag(int(value)), mouseFunctionCode(int(value)), 0);
    case 5: return entry(0, 0, 0, 0);
    case 6: case 7: case 8: return entry(0x16, 0, 0, code);
    case 9: {
        // Only the table's modifier and key go out, in the one-modifier layout of
        // combinationEntry; an unknown index sends 13 00 00 00.
        const Usages u = shortcutToUsages(int(value));
        return entry(0x13, u[0], u[2], 0);
    }
    // Each of these types sends its value as the only parameter byte; a value outside 0-255 makes
    // no entry.
    case 20: return entry(0x02, value, 0, 0);
    case 21: return entry(0x03, value, 0, 0);
    case 22: return entry(0x04, value, 0, 0);
    case 23: return entry(0x05, value, 0, 0);
    case 24: return entry(0x06, value, 0, 0);
    case 25: return entry(0x08, value, 0, 0);
    case 27: return entry(0x09, 0, 0, 0);
    case 30: return entry(0x0A, value, 0, 0);
    case 31: return entry(0x0B, value, 0, 0);
    case 32: return entry(0x0C, value, 0, 0);
    case 33: return entry(0x0D, value, 0, 0);
    default: return other;
    }
}

} // namespace

uint8_t codeByte(int keyCode)
{
    // All codes from 255 up share 0xFF; below that the low byte is kept, so -10 would become 0xF6,
    // and noFunctionEntry gives -10 its own entry first.
    if (keyCode >= 255)
        return 0xFF;
    return static_cast<uint8_t>(keyCode & 0xFF);
}

int multimediaFunctionCode(int value)
{
    static const int codes[16] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
                                  0x30, 0x32, 0x34, 0x23, 0x20, 0x38, 0x39, 0x21};
    if (value < 0 || value > 15)
        return 0;
    return codes[value];
}

int mouseFunctionFlag(int value)
{
    return (value == 3 || value == 4) ? 1 : 0;
}

int mouseFunctionCode(int value)
{
    // Values outside 0-6 give 0; values 0 and 3 share code 0x01 and differ only in
    // mouseFunctionFlag.
    switch (value) {
    case 0: return 0x01;
    case 1: return 0x04;
    case 2: return 0x02;
    case 3: return 0x01;
    case 4: return 0xFF;
    case 5: return 0x10;
    case 6: return 0x08;
    default: return 0x00;
    }
}

Usages shortcutToUsages(int value)
{
    static const int table[12][2] = {{0xE2, 0x3D}, {0xE2, 0x2B}, {0xE3, 0x07}, {0xE3, 0x08},
                                     {0xE3, 0x0F}, {0xE0, 0x06}, {0xE0, 0x1B}, {0xE0, 0x19},
                                     {0xE0, 0x09}, {0xE0, 0x11}, {0xE0, 0x13}, {0xE0, 0x16}};
    if (value < 0 || value > 11)
        return Usages{0, 0, 0};
    return Usages{table[value][0], 0, table[value][1]};
}

Usages keyTextToUsages(const QString &maskAndKey)
{
    // The editor's own reading of a slot text, so that what it shows is what is sent.
    const DSeniorKeySlotText::SlotText slot = DSeniorKeySlotText::parse(maskAndKey);
    const QList<int> modifiers = DSeniorKeySlotText::modifierUsages(slot.mask);
    // With three or more modifiers only the first and last are kept: {a, b, c} gives {a, c, key};
    // one modifier gives {a, 0, key}.
    const int first = modifiers.isEmpty() ? 0 : modifiers.first();
    const int second = modifiers.size() > 1 ? modifiers.last() : 0;
    return Usages{first, second, slot.code};
}

Entry noFunctionEntry(int keyCode)
{
    // codeByte never fails, so this always yields an entry, which is what lets keyEntry fall back
    // to it.
    switch (keyCode) {
    case -10: return Entry{0x01, 0, 0, 0};
    case 215: return Entry{0x07, 0x32, 0, 0};
    case 127: return Entry{0x07, 0x12, 0, 0};
    case 128: return Entry{0x07, 0x10, 0, 0};
    case 129: return Entry{0x07, 0x11, 0, 0};
    default: return Entry{0x00, codeByte(keyCode), 0, 0};
    }
}

int functionType(const DOnboardKeyFunction &fn)
{
    bool ok = false;
    // Text that is not a whole integer gives -2, which storedEntry handles as an unknown type,
    // sending the key as its plain code.
    const int t = fn.type.trimmed().toInt(&ok);
    return ok ? t : -2;
}

Entry keyEntry(int keyCode, const DOnboardKeyFunction &fn, int slot, bool *fits)
{
    // Key code 0 always gives an all-zero entry with *fits true; otherwise a nullopt from
    // storedEntry falls back to noFunctionEntry and *fits turns false.
    const Maybe e = keyCode == 0 ? Maybe(Entry{0, 0, 0, 0}) : storedEntry(keyCode, fn, slot);
    if (fits)
        *fits = e.has_value();
    return e ? *e : noFunctionEntry(keyCode);
}

DOnboardReport keyTablePacket(int layerCode, int packetNum, const QByteArray &entries)
{
    DOnboardReport r = blankReport();
    // Payload is capped at 58 bytes, 64 minus the 6 header bytes; 14 keys of 4 bytes take 56, so a
    // full packet is never cut, and byte 5 holds the count actually copied.
    const int n = qMin(entries.size(), kOnboardReportSize - 6);
    put(r, 0, 0x01);
    put(r, 1, 0x17);
    put(r, 2, layerCode);
    put(r, 4, packetNum);
    put(r, 5, n);
    for (int i = 0; i < n; ++i)
        r[6 + i] = entries[i];
    return r;
}

namespace {

int mouseButtonCode(int message)
{
    switch (message) {
    case 513: case 514: return 0x01;
    case 516: case 517: return 0x02;
    case 519: case 520: return 0x04;
    default: return 0x00;  // unknown button: a harmless no-op code
    }
}

int clampDelay(const QString &text)
{
    const qint64 d = number(text);
    if (d < 0)
        return 0;
    return d > 0xFFFF ? 0xFFFF : int(d);
}

} // namespace

QByteArray macroData(const QVector<DOnboardMacroEvent> &events, int *eventsEncoded, bool *truncated)
{
    // Four bytes per event, so 62 events fill the 248 bytes exactly; slots of missing events stay
    // zero.
    QByteArray data(kOnboardMacroDataSize, '\0');
    const int n = qMin(events.size(), kOnboardMacroMaxEvents);
    for (int i = 0; i < n; ++i) {
        const DOnboardMacroEvent &ev = events.at(i);
        int code = 0;
        int kind = 0;
        // The type is matched by substring; a type containing neither word leaves code 0 and kind
        // 0, with only the direction bit set.
        if (ev.type.contains(QLatin1String("key"))) {
            code = int(number(ev.keyCode) & 0xFF);
            kind = 0;
        } else if (ev.type.contains(QLatin1String("mouse"))) {
            code = mouseButtonCode(int(number(ev.keyCode)));
            kind = 1;
        }
        const int down = ev.direction == QLatin1String("down") ? 1 : 0;
        // Each event carries the wait read from the next event's delay, clamped to 0-65535, and
        // the last event waits 0: delays "0", "50", "20" encode as 50, 20, 0. When events are
        // dropped, the last placed event still takes the first dropped one's delay.
        const int delay = (i + 1 < events.size()) ? clampDelay(events.at(i + 1).delay) : 0;
        data[4 * i] = static_cast<char>(code);
        // Direction sits in the high nibble and kind in the low, so a mouse-down gives 0x11 and a
        // key-up 0x00; the delay follows high byte first.
        data[4 * i + 1] = static_cast<char>((down << 4) | kind);
        data[4 * i + 2] = static_cast<char>((delay >> 8) & 0xFF);
        data[4 * i + 3] = static_cast<char>(delay & 0xFF);
    }
    if (eventsEncoded)
        *eventsEncoded = n;
    if (truncated)
        *truncated = events.size() > kOnboardMacroMaxEvents;
    return data;
}

std::array<DOnboardReport, 5> macroPackets(int slot, int playMode, int playCount,
                                           const QByteArray &data, int eventsEncoded)
{
    // Cut or zero-padded to exactly 248 bytes so the fixed copies below stay in range.
    QByteArray d = data.left(kOnboardMacroDataSize);
    d.append(QByteArray(kOnboardMacroDataSize - d.size(), '\0'));
    std::array<DOnboardReport, 5> out;
    for (int p = 0; p < 5; ++p) {
        DOnboardReport r = blankReport();
        put(r, 0, 0x01);
        put(r, 1, 0x18);
        put(r, 2, slot);
        put(r, 4, p);
        put(r, 5, p < 4 ? 0x3A : 0x18);
        // Packet 0 spends bytes 6-13 on the play mode (sent one lower than stored), the event byte
        // length (4 per event, at most 248) and the play count, then data 0-49; packets 1-3 take
        // 58 data bytes each (50-107, 108-165, 166-223) and packet 4 the last 24 (224-247),
        // matching the 0x3A and 0x18 size bytes.
        if (p == 0) {
            put(r, 7, playMode - 1);
            put(r, 9, 4 * eventsEncoded);
            put(r, 11, playCount);
            for (int i = 0; i < 50; ++i)
                r[14 + i] = d[i];
        } else if (p < 4) {
            const int base = 50 + 58 * (p - 1);
            for (int i = 0; i < 58; ++i)
                r[6 + i] = d[base + i];
        } else {
            for (int i = 0; i < 24; ++i)
                r[6 + i] = d[224 + i];
        }
        out[p] = r;
    }
    return out;
}

std::array<DOnboardReport, 5> emptyMacroPackets(int slot)
{
    std::array<DOnboardReport, 5> out;
    for (int p = 0; p < 5; ++p) {
        DOnboardReport r = blankReport();
        put(r, 0, 0x01);
        put(r, 1, 0x18);
        put(r, 2, slot);
        put(r, 4, p);
        put(r, 5, p < 4 ? 0x3A : 0x18);
        out[p] = r;
    }
    return out;
}

Entry seniorSlotEntry(const QString &slotText, bool *fits)
{
    const Maybe e = slotEntry(slotText);
    if (fits)
        *fits = e.has_value();
    return e ? *e : Entry{0, 0, 0, 0};
}

DOnboardReport emptySeniorKeyReport(int slot)
{
    DOnboardReport r = blankReport();
    // Header only, kind byte 6 left 0 and every slot byte zero; a key that does not fit is
    // replaced by exactly this.
    put(r, 0, 0x01);
    put(r, 1, 0x2A);
    put(r, 2, slot);
    put(r, 5, 0x32);
    return r;
}

DOnboardReport seniorKeyReport(int slot, const DOnboardSeniorKey &key, bool *fits)
{
    DOnboardReport r = emptySeniorKeyReport(slot);
    // ok starts false for an unknown kind, so such a key always gives the empty report; each slot
    // and byte check below can only turn it false.
    bool ok = key.kind >= 1 && key.kind <= 3;
    auto putSlot = [&](int index, const QString &text) {
        bool slotFits = false;
        putEntry(r, index, seniorSlotEntry(text, &slotFits));
        ok = ok && slotFits;
    };
    // The byte is written even when out of range; its masked value never leaves, because ok then
    // selects the empty report.
    auto putByte = [&](int index, qint64 value, qint64 max) {
        ok = ok && value >= 0 && value <= max;
        put(r, index, int(value));
    };
    switch (key.kind) {
    case 1:
        // Travel goes in bytes 7-10, then four 8-byte groups from byte 11, each a 4-byte slot
        // entry followed by its four cell states, ending at byte 42.
        put(r, 6, 1);
        for (int i = 0; i < 4; ++i)
            putByte(7 + i, key.travel[i], 0xFF);
        for (int k = 0; k < 4; ++k) {
            putSlot(11 + 8 * k, key.slotText[k]);
            for (int s = 0; s < 4; ++s)
                putByte(15 + 8 * k + s, key.dks[k][s], 3); // the grid's four cell states
        }
        break;
    case 2:
        put(r, 6, 2);
        putSlot(7, key.slotText[0]);
        putSlot(11, key.slotText[1]);
        // Hold time goes in tens of milliseconds: 250 ms gives 25, 2560 ms gives 256 and does not
        // fit. Integer division turns -5 into 0, which is why the sign is checked on its own.
        putByte(15, key.holdTimeMs / 10, 0xFF);
        ok = ok && key.holdTimeMs >= 0;
        break;
    case 3:
        put(r, 6, 3);
        putSlot(7, key.slotText[0]);
        break;
    default:
        break;
    }
    if (fits)
        *fits = ok;
    // Nothing cut is ever sent: a key that does not fit leaves its slot empty.
    return ok ? r : emptySeniorKeyReport(slot);
}

bool snapTapPairFits(const DOnboardSnapTapPair &pair)
{
    return pair.mode >= 0 && pair.mode <= 3 && isByte(pair.key1) && isByte(pair.key2);
}

std::array<DOnboardReport, 2> snapTapPackets(const QVector<DOnboardSnapTapPair> &pairs)
{
    std::array<DOnboardReport, 2> out;
    // Pair 10*p + i: packet 0 takes pairs 0-9, packet 1 pairs 10-19; later pairs are never read,
    // and missing ones leave their entries zero.
    for (int p = 0; p < 2; ++p) {
        DOnboardReport r = blankReport();
        put(r, 0, 0x01);
        put(r, 1, 0x90);
        put(r, 2, 0);
        put(r, 4, p);
        put(r, 5, 0x28);
        for (int i = 0; i < 10; ++i) {
            const int idx = 10 * p + i;
            if (idx >= pairs.size())
                break;
            const DOnboardSnapTapPair &pr = pairs.at(idx);
            if (!snapTapPairFits(pr))
                continue; // an empty entry rather than a cut one
            // Byte 0 of each entry marks it used, so a pair that does not fit, left all zero,
            // reads as unused.
            put(r, 6 + 4 * i, 1);
            put(r, 7 + 4 * i, pr.mode);
            put(r, 8 + 4 * i, pr.key1);
            put(r, 9 + 4 * i, pr.key2);
        }
        out[p] = r;
    }
    return out;
}

} // namespace DOnboardEncoder
