#pragma once
// The preview repaint tick: every 30 ms.
#include "lightTickThread.h"

class updateLightMainThreadUI : public lightTickThread
{
    Q_OBJECT

public:
    explicit updateLightMainThreadUI(QObject *parent = nullptr)
        : lightTickThread(30, 30, 30, parent)
    {
    }
    // The loop calls emitTick(): it must end before this part of the object goes.
    ~updateLightMainThreadUI() override { stopAndWait(); }

signals:
    void sigDviceUpdateAllKeyColorUI();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorUI(); }
};
