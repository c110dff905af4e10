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
    return QString();
}

int DPerformanceSettings::sleepNumber(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool DPerformanceSettings::beginSleepSubmit()
{
    if (m_sleepSubmitWaiting)
        return false;
    m_sleepSubmitWaiting = true;
    return true;
}

bool DPerformanceSettings::copyProfilePath(char (&buffer)[kPathBufferSize], const char *path)
{
    const size_t n = path ? std::strlen(path) : 0;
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

QStringList DPerformanceSettings::propertiesCommand(const QString &configured, const ExecutableLookup &findExecutable)
{
    // Split without a shell: the setting names a program and its arguments.
    const QStringList own = QProcess::splitCommand(configured.trimmed());
    if (!own.isEmpty())
        return own;
    static const QList<QStringList> tools = {
        {QStringLiteral("gnome-control-center"), QStringLiteral("keyboard")},
        {QStringLiteral("kcmshell5"), QStringLiteral("kcm_keyboard")},
        {QStringLiteral("xfce4-keyboard-settings")},
    };
    for (const QStringList &tool : tools) {
        const QString exe = findExecutable ? findExecutable(tool.first()) : QString();
        if (!exe.isEmpty()) {
            QStringList cmd = tool;
            cmd[0] = exe;
            return cmd;
        }
    }
    return QStringList();
}

QString DPerformanceSettings::configuredPropertiesCommand()
{
    const QString key = QStringLiteral("KeyboardProperties/command");
    DDataManager *dm = DDataManager::instance();
    const QSettings user(dm->getUserSettingsFilePath(), QSettings::IniFormat);
    if (user.contains(key))
        return user.value(key).toString();
    const QSettings defaults(DDataManager::defaultSettingsFilePath(), QSettings::IniFormat);
    return defaults.value(key).toString();
}

bool DPerformanceSettings::openKeyboardProperties()
{
    const QStringList cmd = propertiesCommand(configuredPropertiesCommand(), [](const QString &program) {
        return QStandardPaths::findExecutable(program);
    });
    if (cmd.isEmpty()) {
        qDebug() << "Keyboard properties: no keyboard settings tool found";
        return false;
    }
    if (!QProcess::startDetached(cmd.first(), cmd.mid(1))) {
        qDebug() << "Keyboard properties: could not start" << cmd.first();
        return false;
    }
    return true;
}
