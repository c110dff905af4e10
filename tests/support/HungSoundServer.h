#pragma once
// HungSoundServer: a sound server that takes connections and never answers,
// in the two ways one is met: a socket that never says a word, and a
// pulseaudio stopped with SIGSTOP. Tests run each as a row of their table.
// Points PULSE_SERVER at itself.
#include "PulseFixture.h"
#include "SilentSoundServer.h"

#include <QTest>

class HungSoundServer
{
public:
    // The table's rows, in the column "stoppedPulseaudio".
    static void addRows()
    {
        QTest::addColumn<bool>("stoppedPulseaudio");
        QTest::newRow("socket that never answers") << false;
        QTest::newRow("stopped pulseaudio") << true;
    }

    bool start(bool stoppedPulseaudio)
    {
        if (!stoppedPulseaudio) {
            m_error = QStringLiteral("the socket could not listen");
            return silent.start();
        }
        if (!pulse.start()) {
            m_error = pulse.lastError();
            return false;
        }
        m_error = QStringLiteral("pulseaudio could not be stopped");
        return pulse.freeze();
    }
    QString lastError() const { return m_error; }

    // Only one of them runs; the socket counts its connections.
    PulseFixture pulse;
    SilentSoundServer silent;

private:
    QString m_error;
};
