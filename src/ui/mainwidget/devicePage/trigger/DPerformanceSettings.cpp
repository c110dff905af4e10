/*
 * Implements the widget-free rules of the performance tab. It checks light and keyboard sleep
 * times and turns a failed check into a translated message, reads sleep edits as numbers, and lets
 * only one sleep submit wait at a time. It also copies a profile path into a fixed buffer and
 * finds and starts a keyboard settings tool. openKeyboardProperties chains the tool steps: the
 * user settings file first, then the defaults file, then the first known desktop tool found on the
 * path. It returns text only when something failed.
 */
#include "DPerformanceSettings.h"

#include "DDataManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <cstring>

DPerformanceSettings::SleepCheck DPerformanceSettings::checkSleepTimes(int lightSeconds, int keyboardSeconds)
{
    // The order matters. A light time longer than the keyboard time is reported first: light 600
    // with keyboard 200 gives LightLongerThanKeyboard, even though 200 is also under the minimum.
    // Equal times pass this test.
    if (keyboardSeconds < lightSeconds)
        return SleepCheck::LightLongerThanKeyboard;
    if (keyboardSeconds < kMinKeyboardSleepSeconds)
        return SleepCheck::KeyboardTooShort;
    return SleepCheck::Ok;
}

QString DPerformanceSettings::sleepCheckText(SleepCheck check)
{
    switch (check) {
    case SleepCheck::LightLongerThanKeyboard:
        return QCoreApplication::translate(
            "QObject", "The time when the light enters sleep cannot be longer than the keyboard enters sleep");
    case SleepCheck::KeyboardTooShort:
        return QCoreApplication::translate("QObject", "Keyboard enters sleep time is too short");
    case SleepCheck::Ok:
        break;
    }
    // Ok gives an empty string, so an empty result means there is nothing to show.
    return QString();
}

int DPerformanceSettings::sleepNumber(const QString &text)
{
    bool ok = false;
    // " 120 " gives 120, while "12a" or "" gives 0. An empty keyboard edit therefore fails
    // checkSleepTimes as too short.
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool DPerformanceSettings::beginSleepSubmit()
{
    // A second submit is refused while one waits. The caller must call endSleepSubmit when the
    // keyboard answers, or every later submit stays refused.
    if (m_sleepSubmitWaiting)
        return false;
    m_sleepSubmitWaiting = true;
    return true;
}

bool DPerformanceSettings::copyProfilePath(char (&buffer)[kPathBufferSize], const char *path)
{
    // A null path counts as length 0: the buffer becomes empty and the call returns true.
    const size_t n = path ? std::strlen(path) : 0;
    // A 255-byte path fits, with its terminator at index 255. A 256-byte path is refused.
    if (n >= sizeof buffer) {
        qWarning() << "Profile path refused: longer than" << (sizeof buffer - 1) << "bytes";
        buffer[0] = '\0';
        return false;
    }
    if (n)
        std::memcpy(buffer, path, n);
    buffer[n] = '\0';
    return true;
}

namespace {
// The desktops' keyboard settings tools, in the order they are looked for.
const QList<QStringList> &knownPropertiesTools()
{
    static const QList<QStringList> tools = {
        {QStringLiteral("gnome-control-center"), QStringLiteral("keyboard")},
        {QStringLiteral("kcmshell5"), QStringLiteral("kcm_keyboard")},
        {QStringLiteral("xfce4-keyboard-settings")},
    };
    return tools;
}
} // namespace

QStringList DPerformanceSettings::propertiesCommand(const QString &configured, const ExecutableLookup &findExecutable)
{
    // Split without a shell: the setting names a program and its arguments.
    const QStringList own = QProcess::splitCommand(configured.trimmed());
    // A configured command wins even if its program is absent. That failure only shows later, when
    // startDetached fails.
    if (!own.isEmpty())
        return own;
    for (const QStringList &tool : knownPropertiesTools()) {
        // Without a lookup function nothing is found, so only a configured command can be
        // returned.
        const QString exe = findExecutable ? findExecutable(tool.first()) : QString();
        if (!exe.isEmpty()) {
            QStringList cmd = tool;
            // The found path replaces the bare program name, and the tool's arguments are kept.
            cmd[0] = exe;
            return cmd;
        }
    }
    return QStringList();
}

QStringList DPerformanceSettings::propertiesToolNames()
{
    QStringList names;
    for (const QStringList &tool : knownPropertiesTools())
        names << tool.first();
    return names;
}

QString DPerformanceSettings::configuredPropertiesCommand()
{
    const QString key = QStringLiteral("KeyboardProperties/command");
    DDataManager *dm = DDataManager::instance();
    const QSettings user(dm->getUserSettingsFilePath(), QSettings::IniFormat);
    // contains() separates an absent key from an empty one. A user entry set to "" hides the
    // defaults' command, and propertiesCommand then falls through to the known tools.
    if (user.contains(key))
        return user.value(key).toString();
    const QSettings defaults(DDataManager::defaultSettingsFilePath(), QSettings::IniFormat);
    return defaults.value(key).toString();
}

QString DPerformanceSettings::openKeyboardProperties()
{
    const QStringList cmd = propertiesCommand(configuredPropertiesCommand(), [](const QString &program) {
        return QStandardPaths::findExecutable(program);
    });
    if (cmd.isEmpty()) {
        const QString looked = propertiesToolNames().join(QStringLiteral(", "));
        qDebug() << "Keyboard properties: no keyboard settings tool found; looked for" << looked;
        return QObject::tr("No keyboard settings tool was found (looked for %1)").arg(looked);
    }
    // The program name and its arguments are passed separately, so no shell takes part.
    if (!QProcess::startDetached(cmd.first(), cmd.mid(1))) {
        qDebug() << "Keyboard properties: could not start" << cmd.first();
        return QObject::tr("The keyboard settings tool %1 could not be started").arg(cmd.first());
    }
    return QString();
}
