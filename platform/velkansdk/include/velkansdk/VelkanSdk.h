#pragma once
// Umbrella header of libvelkansdk: HID access and model information, the XML
// store and the light computation.
#include "VelkanHid.h"
#include "VelkanLight.h"
#if defined(__has_include)
#if __has_include("VelkanXml.h")
#include "VelkanXml.h"
#endif
#endif
