#include "velkansdk/VelkanLight.h"

int CVelkanLight_Init(void)
{
    return 0;
}

int CVelkanHid_keyClickedSendXY(int row, int column)
{
    // The interactive effects take the point from here once they exist.
    (void)row;
    (void)column;
    return 0;
}
