#pragma once
// In-process stand-ins for the onboard download's neighbours: a profile held
// in memory and a keyboard that records every report it is given and answers
// on the GUI thread the way the device link relays answers (0x19 for macro
// reports, 0x24 sub 0 for SnapTap table reports), with faults on request.

#include "DOnboardDownloader.h"

#include <QMap>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>

class FakeProfile : public DOnboardProfileSource
{
public:
    int defaultProfile = 1;
    int fnProfile = 1;
    QMap<int, DOnboardKeyFunction> defaultLayer;  // by key code
    QMap<int, DOnboardKeyFunction> fnLayer;
    QMap<QString, QVector<DOnboardMacroEvent>> macros;  // by macro index
    QVector<DOnboardSeniorKey> senior;
    QVector<DOnboardSnapTapPair> snapTap;
    bool seniorOk = true;
    bool snapTapOk = true;

    int currentProfileIndex(const QString &file) override
    {
        return file.endsWith(QLatin1String("/appProfile_FN.xml")) ? fnProfile : defaultProfile;
    }
    void keyFunction(const QString &file, int, int keyCode, DOnboardKeyFunction *fn) override
    {
        const auto &layer = file.endsWith(QLatin1String("/appProfile_FN.xml")) ? fnLayer : defaultLayer;
        auto it = layer.find(keyCode);
        if (it != layer.end())
            *fn = it.value();
    }
    QVector<DOnboardMacroEvent> macroEvents(const QString &, int, const QString &index) override
    {
        return macros.value(index);
    }
    bool seniorKeys(QVector<DOnboardSeniorKey> *out) override
    {
        *out = senior;
        return seniorOk && !senior.isEmpty();
    }
    bool snapTapPairs(QVector<DOnboardSnapTapPair> *out) override
    {
        *out = snapTap;
        return snapTapOk;
    }
};

class FakeKeyboard : public QObject
{
    Q_OBJECT
public:
    enum class Ack { Normal, Never, Late, Double, DropFirst, AllButLast };

    explicit FakeKeyboard(DOnboardDownloader *dl)
        : m_dl(dl)
    {
    }

    Ack ack = Ack::Normal;
    // Late by far more than the download's waits (100 ms and three resends), so
    // that a slow machine cannot stretch the waits until a late answer fits.
    int lateMs = 5000;
    int refuseAfter = -1;       // reports accepted before the keyboard drops off

    DOnboardDownloader::ReportSink sink()
    {
        return [this](const QByteArray &r) { return receive(r); };
    }

    // Reports received, with resends of a macro report collapsed (a loaded
    // machine may resend when an answer takes longer than the wait; two
    // different macro reports never compare equal).
    QList<QByteArray> reports() const
    {
        QList<QByteArray> out;
        QByteArray lastMacro;
        for (const QByteArray &r : rawReports()) {
            if (quint8(r[1]) == 0x18) {
                if (r == lastMacro)
                    continue;
                lastMacro = r;
            }
            out.append(r);
        }
        return out;
    }
    // Every report as received, resends included.
    QList<QByteArray> rawReports() const
    {
        QMutexLocker l(&m_mutex);
        return m_reports;
    }
    QList<QByteArray> reportsOf(int command, bool collapseResends = true) const
    {
        QList<QByteArray> out;
        for (const QByteArray &r : collapseResends ? reports() : rawReports())
            if (static_cast<uint8_t>(r[1]) == command)
                out.append(r);
        return out;
    }
    int calls() const { return m_calls.load(); }

private:
    int receive(const QByteArray &r)
    {
        ++m_calls;
        {
            QMutexLocker l(&m_mutex);
            if (refuseAfter >= 0 && m_reports.size() >= refuseAfter)
                return -1;
            m_reports.append(r);
        }
        const int cmd = static_cast<uint8_t>(r[1]);
        if (cmd == 0x18) {
            const int n = ++m_macroSeen;
            switch (ack) {
            case Ack::Normal: answer(0, &DOnboardDownloader::onMacroAck); break;
            case Ack::Never: break;
            case Ack::Late: answer(lateMs, &DOnboardDownloader::onMacroAck); break;
            case Ack::Double:
                answer(0, &DOnboardDownloader::onMacroAck);
                answer(0, &DOnboardDownloader::onMacroAck);
                break;
            case Ack::DropFirst:
                if (n > 1)
                    answer(0, &DOnboardDownloader::onMacroAck);
                break;
            case Ack::AllButLast:
                // never answers the last report of slot 9, resends included
                if (!(r[2] == 9 && r[4] == 4))
                    answer(0, &DOnboardDownloader::onMacroAck);
                break;
            }
        } else if (cmd == 0x90 && r[2] == 0) {
            answer(0, &DOnboardDownloader::onSnapTapAck);
        } else if (cmd == 0x17) {
            answer(0, &DOnboardDownloader::onKeyTableAck);
        }
        return 0;
    }

    // Answers reach the page on the GUI thread, as the reply parser's do.
    void answer(int delayMs, void (DOnboardDownloader::*slot)())
    {
        QPointer<DOnboardDownloader> dl(m_dl);
        QMetaObject::invokeMethod(
            this,
            [dl, delayMs, slot]() {
                QTimer::singleShot(delayMs, [dl, slot]() {
                    if (dl)
                        ((*dl).*slot)();
                });
            },
            Qt::QueuedConnection);
    }

    DOnboardDownloader *m_dl;
    mutable QMutex m_mutex;
    QList<QByteArray> m_reports;
    std::atomic<int> m_macroSeen{0};
    std::atomic<int> m_calls{0};
};
