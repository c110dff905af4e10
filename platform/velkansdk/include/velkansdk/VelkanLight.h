#pragma once
// Light-effect half of the device SDK. Only the start-up call lives here for
// now; the effect computation joins it later.
#include "VelkanSdkExport.h"

VELKANSDK_BEGIN_C

// Prepares the light computation. 0 on success.
VELKANSDK_API int CVelkanLight_Init(void);

VELKANSDK_END_C

VELKANSDK_BEGIN_C

// A key pressed at (row, column) of the key grid, for the interactive light
// effects. Returns 0.
VELKANSDK_API int CVelkanHid_keyClickedSendXY(int row, int column);

VELKANSDK_END_C
