#pragma once
// How the program's own popups (bubbles, the profile menu, toasts) reach the
// screen. Translucent windows need a compositing manager; without one (common
// on X11, and on Xvfb) their transparent parts show as black, so such popups
// are drawn opaque and cut to shape with a window mask instead.
#include <QPainterPath>

class QWidget;

class PopupSurface
{
public:
    // True when translucent top-level windows are composited: on X11 when a
    // compositing manager runs; on other platforms always.
    static bool translucentWindowsDrawn();
    // Tests force either answer; -1 goes back to asking the display.
    static void setTranslucencyOverride(int drawn);

    // Cuts `window` to `shape` (window coordinates), without anti-aliasing,
    // as the mask that stands in for transparency.
    static void applyShape(QWidget *window, const QPainterPath &shape);
};
