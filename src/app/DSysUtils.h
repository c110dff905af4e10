#pragma once
// Small system queries of the start-up.

// The version class that decides Qt's high-DPI scaling. Linux has no Windows
// version; it reports the class of current systems (5), so scaling is on.
int getWindowsVersionClass();

// Vertical logical DPI of the primary screen; 96 when no screen is known or the
// version class is 0 or 1.
float getScreenDpi();
