#pragma once
// The whole screen written to VELKAN_SCREENSHOT_DIR/<name> when that variable
// is set, so that a test's windows can be looked at; nothing otherwise.
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>

inline void saveScreenshot(const QString &name)
{
    const QString dir = qEnvironmentVariable("VELKAN_SCREENSHOT_DIR");
    if (dir.isEmpty() || !QGuiApplication::primaryScreen())
        return;
    QDir().mkpath(dir);
    QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name);
}
