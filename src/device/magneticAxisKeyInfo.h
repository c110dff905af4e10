#pragma once
// One key's magnetic data read back from the keyboard (reply 0x21 sub 5).
// Travels are in device steps. quickPressCopy repeats quickPress; readers take
// the quick-trigger press from it and the quick-trigger release from quickRelease.
#include <cstdint>

struct magneticAxisKeyInfo
{
    int32_t keyCode = -1;
    int32_t row = -1;
    int32_t column = -1;
    int32_t mode = 0;
    int32_t press = 0;
    int32_t release = 0;
    int32_t quickPress = 0;
    int32_t quickPressCopy = 0;
    int32_t quickRelease = 0;
};
static_assert(sizeof(magneticAxisKeyInfo) == 9 * 4, "magneticAxisKeyInfo is nine ints");
