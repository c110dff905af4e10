#pragma once
// Light-effect half of the device SDK: a deterministic host-side simulation of
// the keyboards' light effects. The application steps it on its tick threads
// and turns the LED states it reports into preview colours and light-sync
// frames. No clock and no global randomness: the same calls give the same
// states, so previews and frames can be checked byte for byte.
#include "VelkanSdkExport.h"

#include <stdint.h>

#ifdef __cplusplus
#include <list>
#endif

#include "VelkanColorInfo.h"

// The state of one LED after a simulation step.
typedef struct ledColorState {
    int32_t red, green, blue;    // the LED's colour
    int32_t red2, green2, blue2; // a second colour (side Collision)
    int32_t brightness;          // 0-255
    int32_t fadeState;           // 0 none, 1 rising, 2 falling
    int32_t level;               // 1-9 while a moving or fading lit part passes
    int32_t barLevel;            // music / Speed Respond bar level
    int32_t rippleFlag;          // 1 on key (0, 0) at the start of an automatic ripple
} ledColorState;

typedef struct rgbColorInfo {
    int32_t red, green, blue;
} rgbColorInfo;

typedef struct autoRippleLightConfig {
    int32_t row, column, red, green, blue;
} autoRippleLightConfig;

typedef struct sideCollisionLightConfig {
    int32_t posA, posB, red, green, blue;
} sideCollisionLightConfig;

#define VELKAN_LIGHT_ROWS 6
#define VELKAN_LIGHT_COLUMNS 22
#define VELKAN_LIGHT_SIDE_MAX 60

// Called once per step, on the stepping thread, with a copy of the states.
typedef void (*keyboardLightColorCallbackFn)(ledColorState states[VELKAN_LIGHT_ROWS][VELKAN_LIGHT_COLUMNS]);
typedef void (*sideLightColorCallbackFn)(ledColorState states[VELKAN_LIGHT_SIDE_MAX]);

VELKANSDK_BEGIN_C

// Resets the whole simulation. 0 on success.
VELKANSDK_API int CVelkanLight_Init(void);

// New keyboard settings: the effect starts over (step 0, generator reseeded).
VELKANSDK_API void CVelkanHid_SetKeyboardColorInfoDataStu(colorInfoData data, int layoutCode, const char *likeName,
                                                          bool hasSideLight);
// Edited keyboard settings: the effect goes on from its current step.
VELKANSDK_API void CVelkanHid_SetKeyboardColorInfoDataStuHaveChanged(colorInfoData data);
VELKANSDK_API void CVelkanHid_SetSideColorInfoDataStuHaveChanged(colorInfoData data);

// Computes the current step of the keyboard (side) effect, hands the states to
// the callback and advances one step. A null callback only advances.
VELKANSDK_API void CVelkanHid_keyboardLightColorRuning(keyboardLightColorCallbackFn callback);
VELKANSDK_API void CVelkanHid_sideLightColorRuning(sideLightColorCallbackFn callback);

// (state x b + colour 2 x (255 - b)) / 256 of the key's last state; black
// outside the grid.
VELKANSDK_API rgbColorInfo CVelkanHid_lightColorMix(int row, int column);

// A key press for the interactive effects (Reactive, Ripple, Aurora, Cross,
// Fireworks, Speed Respond). Positions outside the grid are ignored.
VELKANSDK_API void CVelkanHid_keyClickedSendXY(int row, int column);

// The colour of the last key press, the last automatic ripple and the side
// Collision's running points.
VELKANSDK_API rgbColorInfo CVelkanHid_GetCurrentRippleLightColor(void);
VELKANSDK_API autoRippleLightConfig CVelkanHid_GetCurrentAutoRippleLightConfig(void);
VELKANSDK_API sideCollisionLightConfig CVelkanHid_GetSideCollisionLightRuningConfig(void);

VELKANSDK_END_C

#ifdef __cplusplus
// New side settings and the side LEDs: one validStatus per LED (1 = lit),
// at most 60 are used. The effect starts over.
VELKANSDK_API void CVelkanHid_SetSideColorInfoDataStu(colorInfoData data, int count, std::list<int> validList);
#endif
