#pragma once

// Plain records the onboard download works on. They hold the fields of the
// store's records as the store keeps them (decimal texts where the store keeps
// texts), so that the encoders stay pure and testable without a store.

#include <QByteArray>
#include <QString>
#include <QVector>

// One 64-byte report, zero-filled.
using DOnboardReport = QByteArray;

constexpr int kOnboardReportSize = 64;
constexpr int kOnboardKeysPerPacket = 14;
constexpr int kOnboardMacroSlots = 10;
constexpr int kOnboardSeniorKeySlots = 40;
constexpr int kOnboardSnapTapPairs = 20;
constexpr int kOnboardMacroDataSize = 248;
constexpr int kOnboardMacroMaxEvents = 62;

// Stored function of one key (keyOperateInfo): type "-1" means nothing stored.
struct DOnboardKeyFunction
{
    QString type = QStringLiteral("-1");
    QString count;
    QString mode;
    QString value;
};

// One macro event (macroEventInfo).
struct DOnboardMacroEvent
{
    QString keyCode;    // key usage, or a window-message number for mouse events
    QString type;       // contains "key" or "mouse"
    QString direction;  // "down" or "up"
    QString delay;      // milliseconds, decimal
};

// One advanced key (seniorKeyInfo).
struct DOnboardSeniorKey
{
    int id = 0;
    int kind = 0;          // 1 dynamic keystroke, 2 mod-tap, 3 toggle
    int travel[4] = {0, 0, 0, 0};
    QString slotText[4];   // "mask,key" or a key number or empty
    int dks[4][4] = {{0}};
    int holdTimeMs = 0;
};

// One SnapTap pair (snapTapInfo).
struct DOnboardSnapTapPair
{
    int mode = 0;
    int key1 = 0;
    int key2 = 0;
};

// A stored value the keyboard cannot hold, left out of a download.
struct DOnboardLeftOut
{
    enum class Kind {
        Key,                 // the key went without its stored function
        SnapTapPair,         // pair `first` went as an empty pair
        SnapTapPairsBeyond,  // pairs `first` to `last` were not sent
    };
    Kind kind = Kind::Key;
    QString keyName;  // Key: the key's name, "Fn+" before it on the Fn layer
    int first = 0;    // SnapTap: pair numbers, counting from 1
    int last = 0;

    bool operator==(const DOnboardLeftOut &o) const
    {
        return kind == o.kind && keyName == o.keyName && first == o.first && last == o.last;
    }
};
