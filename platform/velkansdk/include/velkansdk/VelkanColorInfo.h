#pragma once
// The light-zone record shared by the XML store and the light simulation.
#include <stdint.h>

// One light zone's effect settings: fourteen 32-bit integers.
struct colorInfoData
{
    int32_t hidType;        // zone: 0 keyboard, 1 side light, 2 stored only
    int32_t ledType;        // mode code
    int32_t brightness;     // level, from 1
    int32_t speed;          // level, from 1
    int32_t colorR1;
    int32_t colorG1;
    int32_t colorB1;
    int32_t colorR2;
    int32_t colorG2;
    int32_t colorB2;
    int32_t direction;      // 0-7
    int32_t fullColorFlag;
    int32_t extValue1;
    int32_t extValue2;
};
#ifdef __cplusplus
static_assert(sizeof(colorInfoData) == 14 * 4, "colorInfoData is 14 ints");
#endif
