#pragma once
// A keyboard's light capabilities as its mode-list replies report them: the
// keyboard half from reply 0x0A, the side-light half from reply 0x02.
#include <QList>

// One half: mode codes in the order reported, and the level counts.
struct lightCapabilityHalf
{
    QList<int> modeList;
    int speedLevelNum = 0;
    int brightnessLevelNum = 0;

    bool operator==(const lightCapabilityHalf& o) const
    {
        return modeList == o.modeList && speedLevelNum == o.speedLevelNum
            && brightnessLevelNum == o.brightnessLevelNum;
    }
};

struct lightCapabilityInfo
{
    QList<int> keyboardModeList;
    int keyboardSpeedLevelNum = 0;
    int keyboardBrightnessLevelNum = 0;
    QList<int> sideModeList; // empty when the keyboard has no side light
    int sideSpeedLevelNum = 0;
    int sideBrightnessLevelNum = 0;

    static lightCapabilityInfo fromHalves(const lightCapabilityHalf& keyboard,
                                          const lightCapabilityHalf& side)
    {
        lightCapabilityInfo info;
        info.keyboardModeList = keyboard.modeList;
        info.keyboardSpeedLevelNum = keyboard.speedLevelNum;
        info.keyboardBrightnessLevelNum = keyboard.brightnessLevelNum;
        info.sideModeList = side.modeList;
        info.sideSpeedLevelNum = side.speedLevelNum;
        info.sideBrightnessLevelNum = side.brightnessLevelNum;
        return info;
    }
};
