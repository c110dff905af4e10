#pragma once
// What a macro recording does with the key and mouse events the hooks relay:
// key codes renumbered as the layout lists them, each press given a new mark
// and its release the press's mark, each event timed since the one before.
// The macro page owns one; it decides what becomes of each event (the row
// limits, the delay mode, the list) through the sink it hands over.
#include <QMap>
#include <QString>

#include <functional>

class DMacroRecorder
{
public:
    // Takes one event: mark, delay, type ("key" or "mouse"), key code or
    // mouse message, code name, operate explain ("down" or "up").
    using Sink = std::function<void(QString mark, int delay, QString type, int keyCode, QString codeName,
                                    QString operateExplain)>;

    DMacroRecorder(QMap<int, QString> keyNames, QMap<int, int> hookKeyToDec, Sink sink);

    // The millisecond tick counter (monotonic) that times what recording
    // receives from anywhere but a hook procedure; an empty function restores
    // the system's.
    static void setTickSource(std::function<quint32()> source);
    static quint32 tickCount();
    // The code the layout lists for a key the hooks relay.
    static int renumberHookKey(int keyCode, int scCode, int hookFlag);
    // "Left Click", "Right Click" or "Center Click" for a button's message.
    static QString mouseName(int message);

    // The layout's code for a renumbered hook code (-1 when unknown) and its name.
    int decCode(int code) const { return hookKeyToDecMap.value(code, -1); }
    QString keyName(int dec) const { return keyNameMap.value(dec); }

    // A recording starts: presses are marked from `lastMark` + 1 on.
    void begin(int lastMark);
    void recordKeyDown(QString codeName, int keyCode);
    // A key release; recorded only while its press is open.
    void keyReleased(QString codeName, int keyCode);
    // A mouse message: button presses and releases are recorded, the rest ignored.
    void mouseMessage(int message);
    // At the stop each press still open gets its release, while `hasRoom` says
    // there is a row for it.
    void releaseOpenPresses(const std::function<bool()> &hasRoom);

private:
    void recordKeyUp();
    void recordMouseDown(QString codeName, int message);
    void recordMouseUp(QString codeName, int message);
    // Times one recorded event: its hook time stamp when it comes from a
    // hook procedure, else the tick counter; returns the delay since the
    // previous event (0 for the first), capped to what a delay holds.
    int takeDelay();

    QMap<int, QString> keyNameMap;
    QMap<int, int> hookKeyToDecMap;
    Sink addRecordedEvent;
    int lastDelay = 0;
    quint32 lastEventTick = 0;      // the previous event's time, in its own clock
    quint32 lastEventHandled = 0;   // the tick counter when it was handled
    bool haveLastEvent = false;
    QString pendingUpName;
    int pendingUpKeyCode = -1;
    int pendingUpMark = -1;
    int markCounter = 0;
    QMap<int, int> openPressMarks;
};
