#pragma once
// Light-effect half of the device SDK. Only the start-up call lives here for
// now; the effect computation joins it later.
#include "VelkanSdkExport.h"

VELKANSDK_BEGIN_C

// Prepares the light computation. 0 on success.
VELKANSDK_API int CVelkanLight_Init(void);

VELKANSDK_END_C
