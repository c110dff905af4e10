/*
 * Reports the version class, fixed at 5, and the primary screen's vertical logical DPI.
 */
#include "DSysUtils.h"

#include <QGuiApplication>
#include <QScreen>

int getWindowsVersionClass()
{
    return 5;
}

float getScreenDpi()
{
    const int cls = getWindowsVersionClass();
    if (cls == 0 || cls == 1)
        return 96.0f;
    // Without a GUI application there are no screens to ask.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 96.0f;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? float(screen->logicalDotsPerInchY()) : 96.0f;
}
