#pragma once
// The arrow bubble (key capture, hover explanation) on screen, if any: they
// are top-level windows of their own.
#include "ArrowWidget.h"

#include <QApplication>
#include <QWidget>

inline ArrowWidget *visibleBubble()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *b = qobject_cast<ArrowWidget *>(w))
            if (b->isVisible())
                return b;
    return nullptr;
}
