#pragma once
// The side-light effect's step tick (8-28 ms, from the side speed).
#include "lightTickThread.h"

class updateLightMainThreadSide : public lightTickThread
{
    Q_OBJECT

public:
    explicit updateLightMainThreadSide(QObject *parent = nullptr)
        : lightTickThread(15, 8, 28, parent)
    {
    }
    // The loop calls emitTick(): it must end before this part of the object goes.
    ~updateLightMainThreadSide() override { stopAndWait(); }

signals:
    void sigDviceUpdateAllKeyColorSide();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorSide(); }
};
