#pragma once
// The key-slot text of an advanced key ("", "code" or "mask,code") read apart,
// its modifier bits and its display text. One reading serves the editor and
// the onboard download, so what the editor shows is what the keyboard gets.
// Qt Core only.
#include <QList>
#include <QMap>
#include <QString>

namespace DSeniorKeySlotText {

// A text with a comma is a combination: mask and code are the decimal numbers
// before and after the first comma (unreadable text reads as 0). Without a
// comma the whole text is the code (empty reads as 0).
struct SlotText
{
    bool combination = false;
    int mask = 0;
    int code = 0;
};
SlotText parse(const QString &text);

// Bit of a modifier usage (224..231 give 1..128), 0 for any other code.
int modifierBit(int keyDec);
// "L_CTRL" .. "R_WIN" for bits 0..7; empty outside.
QString modifierName(int bit);
// Usages (224 + bit) of the mask's set bits 0..7, lowest first; none for a mask of 0 or below.
QList<int> modifierUsages(int mask);
// The modifiers' names (lowest bit first) and the caption of the code when
// the map knows it, joined by "+"; a single code shows its caption or nothing.
QString displayText(const QString &slotText, const QMap<int, QString> &keyNames);

// Slot text of a single key and of a combination.
QString singleKey(int keyDec);
QString combination(int mask, int keyDec);

} // namespace DSeniorKeySlotText
