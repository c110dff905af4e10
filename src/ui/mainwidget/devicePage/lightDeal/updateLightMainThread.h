#pragma once
// The key effect's step tick: one simulation step per interval (8-28 ms, from the speed).
#include "lightTickThread.h"

class updateLightMainThread : public lightTickThread
{
    Q_OBJECT

public:
    explicit updateLightMainThread(QObject *parent = nullptr)
        : lightTickThread(12, 8, 28, parent)
    {
    }
    // The loop calls emitTick(): it must end before this part of the object goes.
    ~updateLightMainThread() override { stopAndWait(); }

signals:
    void sigDviceUpdateAllKeyColor();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColor(); }
};
