/*
 * Finds a read-only data folder: beside the executable first, then under ../share/velkan relative
 * to it, and falls back to the beside path when neither exists.
 */
#include "DAppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString DAppPaths::dataPathFrom(const QString &appDir, const QString &sub)
{
    const QString beside = appDir + QLatin1Char('/') + sub;
    if (QFileInfo::exists(beside))
        return beside;
    const QString shared = QDir::cleanPath(appDir + QStringLiteral("/../share/velkan/") + sub);
    if (QFileInfo::exists(shared))
        return shared;
    return beside;
}

QString DAppPaths::dataPath(const QString &sub)
{
    return dataPathFrom(QCoreApplication::applicationDirPath(), sub);
}
