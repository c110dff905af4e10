/*
 * Handles the text stored in a key slot: parse splits it into mask and code, the modifier helpers
 * map usages 224..231 to bits 0..7 and to names, and displayText turns a slot into the caption the
 * editor shows.
 */
#include "DSeniorKeySlotText.h"

#include <QStringList>

#include <climits>

namespace DSeniorKeySlotText {

namespace {

// A number too large for an int stays out of range rather than reading as 0,
// so that the download refuses it instead of sending another key.
int number(const QString &text)
{
    // toLongLong gives 0 for text it cannot read; readable values are clamped to the int range.
    const qlonglong v = text.trimmed().toLongLong();
    return int(qBound<qlonglong>(INT_MIN, v, INT_MAX));
}

const char *const ModifierNames[8] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                      "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};

} // namespace

SlotText parse(const QString &text)
{
    SlotText s;
    const int comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) {
        s.code = number(text);
        return s;
    }
    s.combination = true;
    s.mask = number(text.left(comma));
    // Text after a second comma is ignored: "2,4,9" reads as mask 2, code 4.
    const int next = text.indexOf(QLatin1Char(','), comma + 1);
    s.code = number(next < 0 ? text.mid(comma + 1) : text.mid(comma + 1, next - comma - 1));
    return s;
}

int modifierBit(int keyDec)
{
    if (keyDec < 224 || keyDec > 231)
        return 0;
    // 225, L_SHIFT's usage, gives bit 1, value 2.
    return 1 << (keyDec - 224);
}

QString modifierName(int bit)
{
    if (bit < 0 || bit > 7)
        return QString();
    return QString::fromLatin1(ModifierNames[bit]);
}

QList<int> modifierUsages(int mask)
{
    QList<int> usages;
    if (mask <= 0)
        return usages;
    for (int bit = 0; bit < 8; ++bit)
        if (mask & (1 << bit))
            usages.append(224 + bit);
    return usages;
}

QString displayText(const QString &slotText, const QMap<int, QString> &keyNames)
{
    const SlotText s = parse(slotText);
    // A single code missing from the map shows as empty text; a combination drops only the unknown
    // code, so "2,999" shows "L_SHIFT" when 999 has no caption.
    if (!s.combination)
        return keyNames.value(s.code);
    QStringList items;
    for (int usage : modifierUsages(s.mask))
        items << modifierName(usage - 224);
    if (keyNames.contains(s.code))
        items << keyNames.value(s.code);
    return items.join(QLatin1Char('+'));
}

QString singleKey(int keyDec)
{
    return QString::number(keyDec);
}

QString combination(int mask, int keyDec)
{
    return QString::number(mask) + QLatin1Char(',') + QString::number(keyDec);
}

} // namespace DSeniorKeySlotText
