// Music mode end to end: a tone played into a private sound server lights its
// bar on the simulated keyboards, through the dongle's compact frames and the
// USB frames.
#include <QtTest>
#include <QtWidgets>

#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanXml.h>

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DevicePageFixture.h"
#include "LightsTab.h"
#include "MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "PulseFixture.h"
#include "lightDeal/lightDealMain.h"
#include "lights/DLightsConfigPage.h"

#include <memory>

namespace {

int byteAt(const QByteArray &r, int i)
{
    return int(quint8(r.at(i)));
}

// Bar levels (bytes 5-15) of the newest dongle frame.
QList<int> lastBars(KbSimFixture &sim, const QString &node)
{
    const QList<QByteArray> frames = sim.receivedWithCommand(node, 0x28);
    QList<int> bars;
    if (frames.isEmpty())
        return bars;
    for (int i = 0; i < 11; ++i)
        bars.append(byteAt(frames.last(), 5 + i));
    return bars;
}

bool barIsHighest(const QList<int> &bars, int bar)
{
    if (bars.size() != 11 || bars.at(bar) == 0)
        return false;
    for (int i = 0; i < 11; ++i)
        if (i != bar && bars.at(i) >= bars.at(bar))
            return false;
    return true;
}

} // namespace

class tst_MusicMode : public QObject
{
    Q_OBJECT

    DevicePageFixture m_fx;
    std::unique_ptr<PulseFixture> m_pulse;

    void selectMusic(DDevicePage &page) { QVERIFY(LightsTab::selectMode(page, "toolButton_MusicalRhythm")); }

    QString openDongleKeyboard(std::unique_ptr<DDevicePage> &page)
    {
        const QString node = m_fx.sim->plug("VK68W-RGB", QJsonObject{{"dongle", true}, {"reachable", false}});
        page = m_fx.makePage();
        if (!page || !m_fx.bringIntoReach(*page, node) || !page->currentKeyboardLink())
            return QString();
        return node;
    }

private slots:
    void initTestCase() { DevicePageFixture::initStore(); }

    void init()
    {
        QVERIFY2(m_fx.start(), qPrintable(m_fx.lastError()));
        m_pulse = std::make_unique<PulseFixture>();
    }

    void cleanup()
    {
        m_pulse.reset();
        m_fx.stop();
    }

    void toneLightsItsBarOverTheDongle_data()
    {
        QTest::addColumn<int>("channels");
        QTest::newRow("stereo sink") << 2;
        QTest::newRow("6-channel sink") << 6;
    }

    void toneLightsItsBarOverTheDongle()
    {
        QFETCH(int, channels);
        QVERIFY2(m_pulse->start(44100, channels), qPrintable(m_pulse->lastError()));
        std::unique_ptr<DDevicePage> page;
        const QString node = openDongleKeyboard(page);
        QVERIFY(!node.isEmpty());
        selectMusic(*page);
        QVERIFY(page->lightDeal()->isMusicRunning());
        QTRY_VERIFY(page->lightDeal()->audioCapture()->isCaptureRunning());
        QVERIFY(m_pulse->playTone(300, 20.0, 0.5));
        // 300 Hz lies in bar 3 (276-358 Hz): byte 8 of the frame.
        QTRY_VERIFY_WITH_TIMEOUT(barIsHighest(lastBars(*m_fx.sim, node), 3), 5000);

        // Silence brings every bar back to 0.
        m_pulse->stopTones();
        QTRY_VERIFY_WITH_TIMEOUT(lastBars(*m_fx.sim, node) == QVector<int>(11, 0).toList(), 5000);
        QVERIFY(LightsTab::selectMode(*page, "toolButton_Static"));
        QVERIFY(!page->lightDeal()->audioCapture()->isCaptureRunning());
    }

    // On a 48 kHz output (the usual default of PulseAudio and PipeWire) a tone
    // lights the bar of its own frequency: 860 Hz is bar 10 (848-930 Hz), not
    // bar 9 where it falls when 48 kHz sound is read as 44.1 kHz.
    void toneOnA48kHzOutputLightsItsOwnBar()
    {
        QVERIFY2(m_pulse->start(48000, 2), qPrintable(m_pulse->lastError()));
        std::unique_ptr<DDevicePage> page;
        const QString node = openDongleKeyboard(page);
        QVERIFY(!node.isEmpty());
        selectMusic(*page);
        QTRY_VERIFY(page->lightDeal()->audioCapture()->isCaptureRunning());
        QVERIFY(m_pulse->playTone(860, 20.0, 0.5));
        QTRY_VERIFY_WITH_TIMEOUT(barIsHighest(lastBars(*m_fx.sim, node), 10), 5000);
        // And it stays there while the tone plays.
        QSignalSpy analyses(&page->lightDeal()->spectrumAnalyser(), &SpectrumAnalyser::spectrumChanged);
        QTRY_VERIFY(analyses.count() >= 5);
        QVERIFY(barIsHighest(lastBars(*m_fx.sim, node), 10));
        QVERIFY(LightsTab::selectMode(*page, "toolButton_Static"));
    }

    void usbFramesCarryTheLitCells()
    {
        QVERIFY2(m_pulse->start(), qPrintable(m_pulse->lastError()));
        const QString node = m_fx.sim->plug("VK87RGB");
        auto page = m_fx.makePage();
        QVERIFY(page && page->currentKeyboardLink());
        selectMusic(*page);
        QTRY_VERIFY(page->lightDeal()->audioCapture()->isCaptureRunning());
        QVERIFY(m_pulse->playTone(300, 20.0, 0.5));
        // A lit cell goes out in its own music colour at full strength.
        lightDealMain *engine = page->lightDeal();
        auto sawLitCell = [this, &node, engine] {
            for (const QByteArray &r : m_fx.sim->receivedWithCommand(node, 0x0E, 0))
                for (int i = 0; 6 + 3 * i + 2 < 6 + byteAt(r, 5); ++i) {
                    const int key = byteAt(r, 4) * 18 + i;
                    const ledColorState s = engine->keyState(key / 22, key % 22);
                    const int red = byteAt(r, 6 + 3 * i), green = byteAt(r, 7 + 3 * i), blue = byteAt(r, 8 + 3 * i);
                    if (red + green + blue > 0 && red == s.red * 255 / 256 && green == s.green * 255 / 256
                        && blue == s.blue * 255 / 256)
                        return true;
                }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(sawLitCell(), 5000);
        QVERIFY(LightsTab::selectMode(*page, "toolButton_Static"));
    }
};

QTEST_MAIN(tst_MusicMode)
#include "tst_musicmode.moc"
