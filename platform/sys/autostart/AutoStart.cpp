/*
 * Builds and manages a per-user XDG autostart desktop entry. The file path joins the configuration
 * home, the autostart folder and a sanitized application name, and the Exec value is the
 * executable path quoted and escaped twice. setAutoStart writes both through a QSaveFile, so a
 * failed write leaves any earlier entry in place; removeAutoStart and isAutoStartSet work on the
 * same computed path.
 */
#include "AutoStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace velkan {
namespace sys {

namespace {

QString configHome()
{
    const QString env = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the base-directory rules require, and ~/.config is
    // used instead.
    if (!env.isEmpty() && QDir::isAbsolutePath(env))
        return env;
    return QDir::homePath() + QStringLiteral("/.config");
}

// An application name becomes a file name: keep it to one plain path segment.
QString safeFileName(const QString &appName)
{
    QString out;
    for (const QChar c : appName) {
        // Anything else, a slash included, becomes an underscore: "a/b c" gives "a_b_c".
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.'))
            out += c;
        else
            out += QLatin1Char('_');
    }
    // Leading dots go, so the name can be neither "." nor ".." nor a hidden file: "..x" gives "x".
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    // An empty name, or one made only of dots, falls back to a fixed name.
    return out.isEmpty() ? QStringLiteral("velkan") : out;
}

} // namespace

QString autoStartFilePath(const QString &appName)
{
    return configHome() + QStringLiteral("/autostart/") + safeFileName(appName) + QStringLiteral(".desktop");
}

QString autoStartExecLine(const QString &executablePath)
{
    if (executablePath.isEmpty())
        return QString();
    // A control character anywhere rejects the whole path, and setAutoStart then writes nothing.
    for (const QChar c : executablePath)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QString();
    // Quoted argument: ", `, $ and \ take a backslash inside the quotes; a
    // percent sign is a field code unless doubled.
    QString quoted;
    for (const QChar c : executablePath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    // Worked case: /opt/a$b becomes "/opt/a\$b" here, and the replace below turns it into
    // "/opt/a\\$b" in the file.
    QString arg = QLatin1Char('"') + quoted + QLatin1Char('"');
    // The value is a desktop-entry string as well, where a backslash is escaped again.
    arg.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return arg + QStringLiteral(" --AutoUp");
}

bool setAutoStart(const QString &appName, const QString &executablePath)
{
    const QString exec = autoStartExecLine(executablePath);
    if (exec.isEmpty())
        return false;
    const QString path = autoStartFilePath(appName);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file; the entry is replaced only when commit() succeeds.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=") + safeFileName(appName) + QLatin1Char('\n');
    text += QStringLiteral("Exec=") + exec + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    text += QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    file.write(text.toUtf8());
    // commit() also fails when the write above failed, so that unchecked write still ends in
    // false.
    return file.commit();
}

bool removeAutoStart(const QString &appName)
{
    const QString path = autoStartFilePath(appName);
    if (!QFileInfo::exists(path))
        return true;
    return QFile::remove(path);
}

bool isAutoStartSet(const QString &appName) { return QFileInfo::exists(autoStartFilePath(appName)); }

} // namespace sys
} // namespace velkan
