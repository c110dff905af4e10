#pragma once
// Shared bits of the macro editor tests: a stub owner of the hooks that
// answers the editor's start and stop requests, and store helpers.
#include <QObject>
#include <QList>

#include "DDataManager.h"
#include "macro/DMacroFile.h"

#include <velkansdk/VelkanXml.h>

// Answers DDataManager::controlMacroRecordHook as the key-customisation tab
// does, with a result the test chooses, and counts the requests.
class StubHookOwner : public QObject
{
    Q_OBJECT
public:
    explicit StubHookOwner(QObject *parent = nullptr)
        : QObject(parent)
    {
        connect(DDataManager::instance(), &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this,
                &StubHookOwner::onRequest, Qt::DirectConnection);
    }
    bool startResult = true;
    QList<bool> requests;
    bool running = false;

private slots:
    void onRequest(bool start)
    {
        requests.append(start);
        if (start)
            running = startResult;
        else
            running = false;
        DDataManager::instance()->setMacroRecordHookResult(start ? startResult : true);
    }
};

inline std::list<macroEventInfo> storedEvents(const QByteArray &path, const char *index)
{
    std::list<macroEventInfo> out;
    CVelkanXML_SelectAllKeyOrMouseEvent(path.constData(), index, &out);
    return out;
}

// The stored delays in order, comma-separated.
inline QString storedDelays(const QByteArray &path, const char *index)
{
    QStringList out;
    for (const macroEventInfo &e : storedEvents(path, index))
        out << QString::fromLatin1(e.delay);
    return out.join(QLatin1Char(','));
}

// "mark+d/u:code" per event, e.g. "1d:4 1u:4".
inline QString shortForm(const std::list<macroEventInfo> &events)
{
    QStringList out;
    for (const macroEventInfo &e : events)
        out << QStringLiteral("%1%2:%3")
                   .arg(QString::fromLatin1(e.mark))
                   .arg(QByteArray(e.operateExplain) == "down" ? QLatin1Char('d') : QLatin1Char('u'))
                   .arg(QString::fromLatin1(e.keyCode));
    return out.join(QLatin1Char(' '));
}

inline macroEventInfo keyEvent(int mark, int delay, int code, const char *name, const char *explain,
                               const char *type = "key")
{
    return DMacroFile::makeEvent(QByteArray::number(mark), QByteArray::number(delay), QByteArray(type),
                                 QByteArray::number(code), QByteArray(name), QByteArray(explain));
}
