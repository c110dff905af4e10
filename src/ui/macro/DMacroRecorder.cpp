/*
 * Turns the key and mouse events relayed during a recording into macro events and hands each one
 * to the sink. Each press gets the next mark and is remembered in openPressMarks under its code. A
 * release is recorded only while that press is still open, and it carries the press's mark. begin
 * must run first to set the mark counter and clear the open presses and the timing. Every recorded
 * event passes through takeDelay, and at the stop releaseOpenPresses closes the presses still
 * held, in press order.
 */
#include "DMacroRecorder.h"

#include "DMacroFile.h"
#include "hooks/DLowLevelHooks.h"

#include <QList>

#include <ctime>

namespace {

// A function-local static, so one source is shared by every recorder and is created on first use;
// while it is empty the system clock is used.
std::function<quint32()> &tickSourceRef()
{
    static std::function<quint32()> source;
    return source;
}

quint32 systemTicks()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Milliseconds of the monotonic clock truncated to 32 bits, so the value wraps after about
    // 49.7 days. The unsigned subtraction in takeDelay stays correct across the wrap.
    return quint32(quint64(ts.tv_sec) * 1000u + quint64(ts.tv_nsec) / 1000000u);
}

} // namespace

DMacroRecorder::DMacroRecorder(QMap<int, QString> keyNames, QMap<int, int> hookKeyToDec, Sink sink)
    : keyNameMap(std::move(keyNames))
    , hookKeyToDecMap(std::move(hookKeyToDec))
    , addRecordedEvent(std::move(sink))
{
}

void DMacroRecorder::setTickSource(std::function<quint32()> source) { tickSourceRef() = std::move(source); }

quint32 DMacroRecorder::tickCount()
{
    const auto &source = tickSourceRef();
    return source ? source() : systemTicks();
}

QString DMacroRecorder::mouseName(int message)
{
    switch (message) {
    // A press and its release map to the same name, for example 513 and 514 both give "Left
    // Click". Any other message gives an empty string.
    case 513: case 514: return QStringLiteral("Left Click");
    case 516: case 517: return QStringLiteral("Right Click");
    case 519: case 520: return QStringLiteral("Center Click");
    default: return QString();
    }
}

int DMacroRecorder::renumberHookKey(int keyCode, int scCode, int hookFlag)
{
    // Code 13 is split by the hook flag: flags 0 and 128 give 999, flags 1 and 129 give 998, and
    // any other flag keeps 13.
    if (keyCode == 13) {
        if (hookFlag == 0 || hookFlag == 128)
            return 999;
        if (hookFlag == 1 || hookFlag == 129)
            return 998;
        return 13;
    }
    // Code 255 is told apart by scan code; a scan code not listed keeps 255.
    if (keyCode == 255) {
        switch (scCode) {
        case 125: return 981;
        case 121: return 987;
        case 112: return 988;
        default: return 255;
        }
    }
    if (keyCode == 193)
        return 984;
    if (keyCode == 235)
        return 986;
    // The numeric pad with Num Lock off reports editing keys without the
    // extended flag; record them as the pad's digits.
    static const int editing[] = {45, 35, 40, 34, 37, 12, 39, 36, 38, 33, 46};
    static const int pad[] = {96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 110};
    // Only for flags 0, 128, 32 and 160. For example, code 45 with flag 0 becomes 96 and code 46
    // becomes 110, while code 45 with flag 1 stays 45.
    if (hookFlag == 0 || hookFlag == 128 || hookFlag == 32 || hookFlag == 160) {
        for (int i = 0; i < 11; ++i) {
            if (editing[i] == keyCode)
                return pad[i];
        }
    }
    return keyCode;
}

void DMacroRecorder::begin(int lastMark)
{
    // The next press gets lastMark + 1, so new marks continue after those already in the list.
    markCounter = lastMark;
    openPressMarks.clear();
    lastEventTick = 0;
    haveLastEvent = false;
    lastDelay = 0;
}

void DMacroRecorder::keyReleased(QString codeName, int keyCode)
{
    // The pending fields are set even when no press is open; recordKeyUp reads them, so they must
    // be set before it runs.
    pendingUpKeyCode = keyCode;
    pendingUpName = codeName;
    if (openPressMarks.contains(keyCode)) {
        pendingUpMark = openPressMarks.take(keyCode);
        recordKeyUp();
    }
}

void DMacroRecorder::mouseMessage(int message)
{
    switch (message) {
    case 513: case 516: case 519:
        recordMouseDown(mouseName(message), message);
        break;
    case 514: case 517: case 520:
        recordMouseUp(mouseName(message), message);
        break;
    default:
        break;
    }
}

int DMacroRecorder::takeDelay()
{
    const quint32 handled = tickCount();
    DWORD stamp = 0;
    quint32 now = handled;
    // Example for the derived time: the previous event was stamped 5000 and handled at tick 200;
    // an unstamped event handled at tick 350 is timed at 5150.
    if (DHookBackend::currentEventTime(&stamp))
        now = quint32(stamp);
    else if (haveLastEvent)
        now = lastEventTick + (handled - lastEventHandled); // the previous event's clock, moved on
    if (haveLastEvent) {
        // The subtraction is unsigned: 1500 - 1000 gives 500, while 990 - 1000 wraps above
        // 0x80000000 and so gives 0. Any delay above DMacroFile::kMaxDelay is clamped to it.
        const quint32 since = now - lastEventTick;
        // An event stamped before its predecessor follows it at once.
        lastDelay = since > 0x80000000u ? 0 : int(qMin<quint32>(since, quint32(DMacroFile::kMaxDelay)));
    }
    lastEventTick = now;
    lastEventHandled = handled;
    haveLastEvent = true;
    // For the first event lastDelay is still the 0 that begin set.
    return lastDelay;
}

void DMacroRecorder::recordKeyDown(QString codeName, int keyCode)
{
    markCounter += 1;
    // A second press of the same code before its release overwrites the open mark, so only the
    // later press gets a release.
    openPressMarks[keyCode] = markCounter;
    addRecordedEvent(QString::number(markCounter), takeDelay(), QStringLiteral("key"), keyCode, codeName,
                     QStringLiteral("down"));
}

void DMacroRecorder::recordKeyUp()
{
    addRecordedEvent(QString::number(pendingUpMark), takeDelay(), QStringLiteral("key"), pendingUpKeyCode,
                     pendingUpName, QStringLiteral("up"));
}

void DMacroRecorder::recordMouseDown(QString codeName, int message)
{
    markCounter += 1;
    openPressMarks[message] = markCounter;
    addRecordedEvent(QString::number(markCounter), takeDelay(), QStringLiteral("mouse"), message, codeName,
                     QStringLiteral("down"));
}

void DMacroRecorder::recordMouseUp(QString codeName, int message)
{
    // A release message is one above its press message, so 514 looks up the press 513. A release
    // with no open press is dropped.
    if (!openPressMarks.contains(message - 1))
        return;
    pendingUpMark = openPressMarks.take(message - 1);
    addRecordedEvent(QString::number(pendingUpMark), takeDelay(), QStringLiteral("mouse"), message, codeName,
                     QStringLiteral("up"));
}

void DMacroRecorder::releaseOpenPresses(const std::function<bool()> &hasRoom)
{
    // A key or button still held at the stop would stay down on the keyboard
    // when the macro plays: close each open press with its release. A press
    // that took the last free row keeps no release (there is no row for it).
    const QList<int> codes = openPressMarks.keys();
    QMap<int, int> byMark;
    // Re-keyed by mark, because QMap iterates its keys in ascending order and the releases then go
    // out in the order the presses were made.
    for (int code : codes)
        byMark.insert(openPressMarks.value(code), code);
    for (auto it = byMark.cbegin(); it != byMark.cend(); ++it) {
        if (!hasRoom())
            break;
        const int code = it.value();
        const bool mouse = code == 513 || code == 516 || code == 519;
        pendingUpMark = it.key();
        // Advances the timing and sets lastDelay, which the sink call below uses.
        takeDelay();
        if (mouse) {
            // The release is recorded as the press message + 1, so 516 becomes 517.
            addRecordedEvent(QString::number(pendingUpMark), lastDelay, QStringLiteral("mouse"), code + 1,
                             mouseName(code), QStringLiteral("up"));
        } else {
            addRecordedEvent(QString::number(pendingUpMark), lastDelay, QStringLiteral("key"), code,
                             keyNameMap.value(code), QStringLiteral("up"));
        }
    }
    // The map is cleared even when hasRoom stops the loop early, so presses left without a release
    // are forgotten.
    openPressMarks.clear();
}
