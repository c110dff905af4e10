#include "velkansdk/VelkanLight.h"

int CVelkanLight_Init(void)
{
    return 0;
}
