#pragma once
// The screen (or the part `area` of it) written to
// VELKAN_SCREENSHOT_DIR/<name> when that variable is set, so that a test's
// windows can be looked at; nothing otherwise. `name` may hold folders.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QString>

inline void saveScreenshot(const QString &name, const QRect &area = QRect())
{
    const QString dir = qEnvironmentVariable("VELKAN_SCREENSHOT_DIR");
    if (dir.isEmpty() || !QGuiApplication::primaryScreen())
        return;
    const QString file = dir + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect r = area.isValid() ? area & screen->geometry() : screen->geometry();
    screen->grabWindow(0, r.x(), r.y(), r.width(), r.height()).save(file);
}
