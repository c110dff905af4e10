#pragma once
// What the performance tab decides without widgets: the sleep-time rules, the
// guard that lets one sleep-time submit wait for the keyboard at a time, the
// order in which the Win-lock flags are stored, the profile path buffer and
// the desktop's keyboard settings tool.
#include <QString>
#include <QStringList>

#include <functional>

class DPerformanceSettings
{
public:
    static constexpr int kPathBufferSize = 256;
    static constexpr int kMinKeyboardSleepSeconds = 300;

    enum class SleepCheck {
        Ok,
        LightLongerThanKeyboard,  // "The time when the light enters sleep cannot be longer ..."
        KeyboardTooShort,         // "Keyboard enters sleep time is too short"
    };
    static SleepCheck checkSleepTimes(int lightSeconds, int keyboardSeconds);
    static QString sleepCheckText(SleepCheck check);
    // A sleep edit's text as a number; 0 when it holds none.
    static int sleepNumber(const QString &text);

    // One sleep-time submit waits for the keyboard's confirmation at a time:
    // begin() refuses while one waits, end() closes it.
    bool beginSleepSubmit();
    void endSleepSubmit() { m_sleepSubmitWaiting = false; }
    bool isSleepSubmitWaiting() const { return m_sleepSubmitWaiting; }

    // Copies a profile path (NUL-terminated, 8-bit) into a 256-byte buffer.
    // A path of 256 bytes or more does not fit: the buffer is emptied, so that
    // nothing is read from or written to a cut path, and false is returned.
    static bool copyProfilePath(char (&buffer)[kPathBufferSize], const char *path);

    // The keyboard settings tool: the setting "KeyboardProperties/command"
    // (the user's configuration first, then the defaults) when set, else the
    // first of the known desktop tools that `findExecutable` finds. Program
    // first, then its arguments; empty when there is none.
    using ExecutableLookup = std::function<QString(const QString &program)>;
    static QStringList propertiesCommand(const QString &configured, const ExecutableLookup &findExecutable);
    // The desktop tools looked for, in that order.
    static QStringList propertiesToolNames();
    static QString configuredPropertiesCommand();
    // Starts the tool detached (it outlives the handler and the page). Empty
    // when it started; else what the user is told (which tools were looked
    // for, or which one did not start), also logged.
    static QString openKeyboardProperties();

private:
    bool m_sleepSubmitWaiting = false;
};
