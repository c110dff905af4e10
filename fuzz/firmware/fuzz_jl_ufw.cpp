// JL_loadUfwData on any bytes: refused or loaded, and what it holds then reads back within bounds.
#include "JlUpgrade.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    const int r = JL_loadUfwData(data, int(size));
    if (r != 0 && r != -1)
        __builtin_trap();
    unsigned short c16 = 0;
    unsigned int c32 = 0;
    char name[17];
    char version[4];
    if (JL_getUfwCrc(&c16, &c32) == 0 && JL_getUfwPidVid(name, 17, version, 4) == 0 && std::memchr(name, 0, 17) == nullptr)
        __builtin_trap();
    return 0;
}
