#pragma once
// The host-side lighting engine: steps the SDK's light simulation on tick
// threads, turns the LED states into preview colours for the key caps and the
// side-light buttons, streams them to the keyboard while light sync is on, and
// runs the Musical Rhythm mode's bars. Everything but the tick loops runs on
// the GUI thread.
#include <velkansdk/VelkanHid.h>
#include <velkansdk/VelkanLight.h>
#include <velkansdk/VelkanXml.h>

#include "MainHidInterFace.h"
#include "MusicalRhythmAbout/AudioFormat.h"
#include "MusicalRhythmAbout/FrequencySpectrum.h"
#include "MusicalRhythmAbout/SpectrumAnalyser.h"
#include "lightCapabilityInfo.h"


#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <list>
#include <memory>

class keyboardButCustom;
class sideLightButtonCustom;
class MainHidInterFace;
class QTimer;
class AudioCaptureBackend;
class AudioOutputWatch;
class DSoundCardAudioCapture;
class updateLightMainThread;
class updateLightMainThreadSide;
class updateLightMainThreadUI;
class sendLightUpdataThread;

// One music bar's loudness.
struct spectrumBar
{
    double value = 0.0;
    bool clipped = false;
};

class lightDealMain : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;
    static constexpr int kKeys = kRows * kColumns;
    static constexpr int kSideMax = 60;
    // One analysis window: 4096 frames of 16-bit stereo.
    static constexpr int kAnalysisBytes = 16384;

    explicit lightDealMain(QObject *parent = nullptr);
    ~lightDealMain() override;

    // The engine that the SDK's callbacks reach; null once it is gone.
    static lightDealMain *instance();

    void setHidStructInfo(hidStructInfoAll info);
    void setLightLevelInfo(lightCapabilityInfo info);
    void setHidInterFace(MainHidInterFace *hid);
    void setMusicRhythmLayout(int layoutCode, int barCount, double lowFrequency, double highFrequency);
    void loadProfileLightInfo();
    void setUIColorUpdateStatus(bool on);
    // Whether anyone can see the preview (the window is shown and not
    // minimised). Unseen and without light sync, the ticks sleep.
    void setPreviewShown(bool shown);
    bool isPreviewShown() const { return m_previewShown; }
    void setLightPreviewStatus(bool on);
    void setKeyboardColorInfoData(colorInfoData data);
    void setLightSynchronizeStatus(bool on);
    void keyboardColorInfoDataHaveChanged(colorInfoData data);
    void setSideColorInfoData(colorInfoData data);
    void sideColorInfoDataHaveChanged(colorInfoData data);
    void updateCustomKeyColors(int changeType, int itemIndex);
    void setInteractLightsPointXY(int indexX, int indexY);
    bool isKeyLightThreadRunning() const { return m_keyTickRunning; }
    bool isSideLightThreadRunning() const { return m_sideTickRunning; }

    // The caps of the loaded layout by row and column, and the side-light
    // buttons in LED order; the device page fills them before the preview starts
    // and clears them while it rebuilds the picture.
    void setKeyButton(int row, int column, keyboardButCustom *key);
    keyboardButCustom *keyButton(int row, int column) const;
    void setSideLightButtons(const QList<sideLightButtonCustom *> &buttons);

    // Music mode (the capture and the analysis feed these).
    void setMusicRhythmStatus(bool on);
    bool isMusicRunning() const { return m_musicRunning; }
    void setMusicBars(const QVector<spectrumBar> &bars); // as the analysis leaves them
    void renderMusicRhythm();
    // Replaces the sound capture and the output watch (tests); only while the
    // music mode is off.
    void setAudioBackends(std::unique_ptr<AudioCaptureBackend> capture, std::unique_ptr<AudioOutputWatch> watch);
    DSoundCardAudioCapture *audioCapture() const { return m_capture; }
    // Ticks every second while the music mode runs: the output watch, and the
    // retry of a capture that could not start.
    QTimer *outputWatchTimer() const { return m_outputWatchTimer; }
    SpectrumAnalyser &spectrumAnalyser() { return m_analyser; }
    QVector<spectrumBar> musicBars() const { return m_musicBars; }
    QByteArray audioAccumulator() const { return m_audioAccumulator; }
    static void resetAudioCallCounter();

    // Read-outs, for the device page and tests.
    hidStructInfoAll hidStructInfo() const { return m_hidStructInfo; }
    MainHidInterFace *hidInterFace() const { return m_hid.data(); }
    bool isSynchronizing() const { return m_lightSyncFlag; }
    bool isUIColorUpdateEnabled() const { return m_uiColorUpdate; }
    bool hasSideLight() const { return m_hasSideLight; }
    int keyTickInterval() const;
    int sideTickInterval() const;
    int keyboardDarkenFactor() const;
    int sideDarkenFactor() const;
    QMap<int, int> keyboardLightLevelMap() const { return m_keyboardLightLevelMap; }
    QMap<int, int> sideLightLevelMap() const { return m_sideLightLevelMap; }
    QColor keyPreviewColor(int row, int column) const;
    QColor sidePreviewColor(int index) const;
    ledColorState keyState(int row, int column) const;
    int keyboardWorkingDirection() const { return m_kbWork.direction; }
    int usbSideLedCount() const;
    QList<int> columnsPerBar() const { return m_columnsPerBar; }
    QMap<int, int> columnToBar() const { return m_columnToBar; }
    QList<int> columnLevels() const { return m_columnLevels; }
    QList<int> columnPeaks() const { return m_columnPeaks; }
    QMap<int, int> speedRespondMap() const { return m_speedRespondMap; }
    int refusedPacketCount() const { return m_refusedPackets; }
    // An effect whose colours do not move needs no ticks until something changes.
    bool isKeyTickPaused() const;
    bool isUiTickPaused() const;
    bool isSideTickPaused() const;

    // Frame builders, pure apart from the engine's state (tests call them).
    QByteArray lightSyncReport() const;
    QByteArray frame24G(qint64 nowMs);
    static QByteArray colorPacket(int command, int zone, int packet, const QByteArray &rgb);
    // One USB light-sync frame: 0x0E reports of 18 LEDs, keys (zone 0) then side (zone 1).
    static QList<QByteArray> usbFrame(const QColor *keys, const QColor *side, int sideCount);

    // Callback handlers (the SDK calls them through the free callbacks).
    void onKeyboardLedStates(ledColorState states[kRows][kColumns]);
    void onSideLedStates(ledColorState states[kSideMax]);

signals:
    // A text for the user, shown by the device page as a toast.
    void sigSomeMessageTip_LightDeal(QString strTip);

public slots:
    void onSendCaptureAudioData(QByteArray data);
    void onSpectrumChanged(FrequencySpectrum spectrum);
    void onAudioOutputDevListChanging();

private slots:
    void onSendLightSynchronize0x17Cmd();
    void onDviceUpdateAllKeyColor();
    void onDviceUpdateAllSideLightColor();
    void onDviceUpdateAllKeyColorUI();
    void onDviceUpdateAllSideLightColorUI();
    void onDviceUpdateAllKeyColorSendKeyboardHid();
    void onAudioCaptureStarted();
    void onAudioCaptureFailed();

private:
    bool stepsUnneeded() const;
    struct WorkingSettings
    {
        int mode = 0, brightness = 1, speedIndex = 0;
        int r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
        int direction = 0, fullColorFlag = 0, deviceValue = 0, reserved = 0;
        bool fullColor = false;
    };

    void applyColorInfoData(int zone);
    void wakePreview();
    void startKeyboardSimulation();
    void startSideSimulation();
    void initMusicColors();
    void setMusicColumnLevel(int level, int firstColumn, int columnCount);
    void updateMusicColumns();
    void setAudioCapture(std::unique_ptr<AudioCaptureBackend> backend);
    void startAudioCapture();
    void darkenMusicKeys();
    void sendKeyboardColorUsb();
    void writeKeyboardColorPacket(const QByteArray &report);
    void sendKeyboardColor24G();
    void writeCustomLedPacket(int index, int packet, const QByteArray &rgb);
    QColor renderKey(const ledColorState &s, int row, int column) const;
    QColor renderSide(const ledColorState &s) const;
    bool isPaletteAModel() const;
    static WorkingSettings working(const colorInfoData &d);
    static int levelFactor(const QMap<int, int> &map, int brightness, int step);

    keyboardButCustom *m_keyButtons[kRows][kColumns] = {};
    QList<QPointer<sideLightButtonCustom>> m_sideButtons;
    int m_profileIndex = 1;
    QByteArray m_profilePath;
    QPointer<MainHidInterFace> m_hid;
    hidStructInfoAll m_hidStructInfo{};
    QString m_modelName;
    QTimer *m_lightSyncTimer = nullptr;
    bool m_lightSyncFlag = false;
    bool m_hasSideLight = false;
    bool m_keyTickRunning = false;
    bool m_sideTickRunning = false;
    int m_musicLayoutCode = 104;
    updateLightMainThread *m_keyTick = nullptr;
    updateLightMainThreadSide *m_sideTick = nullptr;
    updateLightMainThreadUI *m_uiTick = nullptr;
    sendLightUpdataThread *m_sendTick = nullptr;
    QList<int> m_keyboardModes;
    QList<int> m_sideModes;
    QColor m_keyColors[kKeys];
    QColor m_sideColors[kSideMax];
    ledColorState m_keyStates[kRows][kColumns] = {};
    ledColorState m_sideStates[kSideMax] = {};
    std::list<int> m_sideLedList;
    bool m_usbFrameBusy = false;
    bool m_packetBusy = false;
    int m_refusedPackets = 0;
    // Colour changes counted, and how far the repaint has got. Its two slots
    // run as separate queued calls, and a step can come between them: the
    // second half only marks painted what the first half painted.
    quint64 m_previewChanges = 1;
    quint64 m_previewPainted = 0;
    quint64 m_previewPainting = 0;
    bool m_uiColorUpdate = false;
    bool m_previewShown = true;
    int m_keyboardSpeedLevels = 0;
    int m_keyboardBrightnessLevels = 1;
    int m_sideSpeedLevels = 0;
    int m_sideBrightnessLevels = 1;
    QMap<int, int> m_keyboardLightLevelMap;
    QMap<int, int> m_sideLightLevelMap;
    int m_keyboardDarkenStep = 22;
    int m_sideDarkenStep = 22;
    colorInfoData m_keyboardSettings{};
    WorkingSettings m_kbWork;
    colorInfoData m_sideSettings{};
    WorkingSettings m_sideWork;
    QByteArray m_audioAccumulator;
    AudioFormat m_analysisFormat;
    DSoundCardAudioCapture *m_capture = nullptr;
    SpectrumAnalyser m_analyser;
    FrequencySpectrum m_lastSpectrum;
    QTimer *m_outputWatchTimer = nullptr;
    QString m_outputDeviceName;
    std::unique_ptr<AudioOutputWatch> m_outputWatch;
    bool m_audioOutage = false; // logged once per outage
    bool m_noSoundServerTold = false; // the user is told once per music start or outage
    QVector<spectrumBar> m_musicBars;
    double m_lowFrequency = 30.0;
    double m_highFrequency = 930.0;
    QList<int> m_columnsPerBar;
    QMap<int, int> m_columnToBar;
    bool m_musicRunning = false;
    QList<int> m_columnLevels;
    QList<int> m_columnPeaks;
    int m_interactX = -1;
    int m_interactY = -1;
    int m_rippleR = -1;
    int m_rippleG = -1;
    int m_rippleB = -1;
    QMap<int, int> m_speedRespondMap;
};
