#pragma once
// One key or side-light entry of a loaded layout, in unscaled picture pixels.
#include <cstdint>

struct keyLayoutRecord
{
    enum Kind : int32_t { KindKey = 999, KindSideLight = 777 };

    int32_t code = 0;   // the key's "Dec", or the segment's "Index"
    int32_t posX = 0;
    int32_t posY = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t kind = 0;   // KindKey or KindSideLight
    int32_t sidePosition = 0; // 0 for keys; 1 left, 2 right, 3 top, 4 bottom
};
