#pragma once
// Codes of a key's function as the profile stores them (the type field of
// keyOperateInfo) and the sub-codes of the key-configuration function (its mode
// field). Scoped by namespace so that the codes compare with plain ints.

namespace KeyFunctionType {
enum Code : int {
    Remap = 0,
    Macro = 1,
    KeyCombination = 2,
    Multimedia = 3,
    Mouse = 4,
    Disable = 5,
    Text = 6,
    SwitchProfile = 7,
    LaunchApplication = 8,
    Shortcut = 9,
    Unknown = 10,
    KeyConfig = 19,
    KeyboardLightList = 20,
    KeyboardLightBrightness = 21,
    KeyboardLightSpeed = 22,
    KeyboardLightDirection = 23,
    KeyboardLightColor = 24,
    KeyboardLightCustom = 25,
    KeyboardLightClose = 26,
    KeyboardLightRecording = 27,
    SideLightList = 30,
    SideLightBrightness = 31,
    SideLightSpeed = 32,
    SideLightColor = 33,
    SideLightClose = 34,
    SeniorKey = 40,
    GamePadClassical = 45,
    GamePadXbox360 = 46,
};
}

namespace KeyConfigFunction {
enum Code : int {
    LockKeyboard = 0,
    WinKey = 2,
    Layer = 8,
    PowerQuery = 10,
    ConnectionSwitch = 11,
};
}
