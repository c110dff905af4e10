#pragma once
// The light-sync send tick: one frame to the keyboard every 30 ms.
#include "lightTickThread.h"

class sendLightUpdataThread : public lightTickThread
{
    Q_OBJECT

public:
    explicit sendLightUpdataThread(QObject *parent = nullptr)
        : lightTickThread(30, 30, 30, parent)
    {
    }
    // The loop calls emitTick(): it must end before this part of the object goes.
    ~sendLightUpdataThread() override { stopAndWait(); }

signals:
    void sigDviceUpdateAllKeyColorSendKeyboardHid();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorSendKeyboardHid(); }
};
