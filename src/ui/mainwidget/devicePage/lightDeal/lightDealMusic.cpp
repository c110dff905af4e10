// The Musical Rhythm mode: the sound capture and its watch, the spectrum
// turned into bars, the bars into lit key columns, and their colours.
#include "lightDealMain.h"
#include "lightDealShared.h"

#include "DDataManager.h"
#include "MusicalRhythmAbout/DSoundCardAudioCapture.h"
#include "audio/AudioCaptureBackend.h"
#include "keyboardButCustom.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace lightDealDetail;

namespace {

// Cycles 0..9, one step per call that overflows the window; analysis runs only at 0, so one
// overflowing call in ten is analysed. A music start and resetAudioCallCounter set it back to 0,
// so the first full window is analysed.
int g_audioCallCounter = 0; // shared by the whole process, 0..9

// Music palettes, one colour per bar.
const QColor kPaletteA[11] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {255, 0, 255}, {255, 128, 0}, {255, 255, 0},
                              {128, 255, 0}, {0, 255, 128}, {0, 255, 255}, {0, 128, 255}, {128, 0, 255}};
const QColor kPaletteB[11] = {{255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {128, 255, 0}, {0, 255, 0},  {0, 255, 128},
                              {0, 255, 255}, {0, 128, 255}, {0, 0, 255},   {128, 0, 255}, {255, 0, 255}};

} // namespace

// Palette A only for a model whose table entry has musicPalette "A"; a missing entry or any other
// value gives palette B.
bool lightDealMain::isPaletteAModel() const
{
    return modelEntry(m_modelName.toLatin1()).value(QLatin1String("musicPalette")).toString() == QLatin1String("A");
}

// Seeds every key with its music colour. In full-colour mode a column takes its bar's palette
// colour, otherwise the first working colour, clamped to 0..255. The engine colour is opaque and
// the cap's colour has alpha 180.
void lightDealMain::initMusicColors()
{
    const WorkingSettings &w = m_kbWork;
    const QColor *palette = isPaletteAModel() ? kPaletteA : kPaletteB;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // Example: 11 bars over 22 columns put column 5 in bar 2, so it takes palette entry 2.
            // A column missing from the map reads as bar 0.
            const QColor colour = w.fullColor ? palette[qBound(0, m_columnToBar.value(c), 10)]
                                              : QColor(qBound(0, w.r1, 255), qBound(0, w.g1, 255), qBound(0, w.b1, 255));
            // A zeroed state clears any fade, brightness and bar level left from an earlier
            // effect.
            ledColorState s{};
            s.red = colour.red();
            s.green = colour.green();
            s.blue = colour.blue();
            m_keyStates[r][c] = s;
            m_keyColors[r * kColumns + c] = QColor(colour.red(), colour.green(), colour.blue(), 255);
            if (keyboardButCustom *k = m_keyButtons[r][c])
                k->setLightColor(QColor(colour.red(), colour.green(), colour.blue(), 180));
        }
}

// --- music bars --------------------------------------------------------------------------------

void lightDealMain::setMusicRhythmLayout(int layoutCode, int barCount, double lowFrequency, double highFrequency)
{
    // The palettes and the dongle frame hold 11 bars; 0 would divide by zero.
    if (barCount < 1 || barCount > 11 || !(lowFrequency < highFrequency)) {
        // A refused layout leaves the previous bars and column map in place.
        qDebug() << "[lightDealMain] music layout refused: bars" << barCount << "range" << lowFrequency
                 << highFrequency;
        return;
    }
    m_musicLayoutCode = layoutCode;
    m_musicBars = QVector<spectrumBar>(barCount);
    m_lowFrequency = lowFrequency;
    m_highFrequency = highFrequency;
    m_columnsPerBar.clear();
    m_columnToBar.clear();

    // The model facts come from the data manager's like name, not from m_modelName.
    const QJsonObject model = modelEntry(DDataManager::instance()->getLikeName().toLatin1());
    int columns = 22;
    switch (layoutCode) {
    case 18:
    case 21:
        columns = 11;
        break;
    case 34:
        columns = 7;
        break;
    case 61:
    case 62:
    case 63:
    case 65:
        columns = 15;
        break;
    case 68:
        columns = 16;
        break;
    case 69:
        columns = 16;
        break;
    case 81:
    case 83:
        columns = 17;
        break;
    case 82:
        columns = 17;
        break;
    case 84:
        columns = 16;
        break;
    case 87:
    case 88:
    case 91:
        columns = 18;
        break;
    case 97:
    case 98:
    case 99:
        columns = 19;
        break;
    default:
        columns = 22;
        break;
    }
    // Models whose board differs from their layout's usual column count say so.
    if (layoutCode == 68 || layoutCode == 82 || layoutCode == 84 || layoutCode == 87) {
        // Only these four layout codes read a per-model column count, and a value outside 1..22
        // keeps the layout's own.
        const int own = model.value(QLatin1String("musicColumns")).toInt(0);
        if (own > 0 && own <= 22)
            columns = own;
    }
    const bool onePerBar = model.value(QLatin1String("musicOneColumnPerBar")).toBool(false);
    // The spare columns go to a run of rem bars around the middle. Example: 16 columns and 11 bars
    // give base 1, rem 5 and first 3, so bars 3..7 get 2 columns: 1,1,1,2,2,2,2,2,1,1,1.
    const int base = columns / barCount;
    const int rem = columns % barCount;
    const int first = barCount / 2 - rem / 2;
    for (int bar = 0; bar < barCount; ++bar) {
        int n = base;
        if (rem != 0 && bar >= first && bar < first + rem)
            n = base + 1;
        // With one column per bar, the bars fill the leftmost barCount columns, and the columns
        // left over fall to bar 0 below.
        if (onePerBar)
            n = 1;
        m_columnsPerBar.append(n);
    }
    // The list always holds 22 entries; bars past barCount own no columns.
    while (m_columnsPerBar.size() < 22)
        m_columnsPerBar.append(0);
    int column = 0;
    for (int bar = 0; bar < m_columnsPerBar.size() && column < kColumns; ++bar)
        for (int i = 0; i < m_columnsPerBar.at(bar) && column < kColumns; ++i)
            m_columnToBar.insert(column++, bar);
    // Columns past the board's count, for example 17..21 on a 17-column layout, are mapped to bar
    // 0.
    while (column < kColumns)
        m_columnToBar.insert(column++, 0);
}

// Only the preview colours go dark; the key states and their fades stay as they are.
void lightDealMain::darkenMusicKeys()
{
    for (QColor &c : m_keyColors)
        c = QColor(0, 0, 0, 128);
}

void lightDealMain::startAudioCapture()
{
    // The outcome comes back later: the sound server is never waited for here.
    if (m_capture->startCapture() != 0)
        onAudioCaptureFailed();
}

void lightDealMain::onAudioCaptureStarted()
{
    if (m_audioOutage)
        qDebug() << "[music] sound capture running again";
    // Ends the outage, so a later failure is logged again and the user is told again.
    m_audioOutage = false;
    m_noSoundServerTold = false;
}

void lightDealMain::onAudioCaptureFailed()
{
    if (!m_audioOutage) {
        // The watch tries again every second; one line per outage.
        qDebug() << "[music] sound capture could not start; the music keys stay dark until it can";
        m_audioOutage = true;
    }
    if (!m_noSoundServerTold) {
        m_noSoundServerTold = true;
        emit sigSomeMessageTip_LightDeal(QObject::tr("No sound server was found: the music keys stay dark"));
    }
}

void lightDealMain::setMusicRhythmStatus(bool on)
{
    const bool wasOn = m_musicRunning;
    m_musicRunning = on;
    // Read before anything changes: it decides whether a start is needed and whether an off has a
    // capture to stop.
    const bool capturing = m_capture->isCaptureRunning() || m_capture->isCaptureStarting();
    if (on) {
        // A running or starting capture only needs the flag; its outcome arrives through the
        // signals.
        if (capturing)
            return;
        // With no name recorded, the watch's first valid name is only stored and causes no
        // restart.
        m_outputDeviceName.clear();
        // Applying the mode again (a brightness change, say) is no new start
        // for the user: the missing sound server is not told again.
        if (!wasOn)
            m_noSoundServerTold = false;
        // Each start begins with nothing queued: sound from an earlier session
        // is not this one's, and the first full window is analysed at once.
        m_audioAccumulator.clear();
        g_audioCallCounter = 0;
        m_outputWatchTimer->start();
        darkenMusicKeys();
        m_analyser.cancelCalculation();
        startAudioCapture();
        return;
    }
    // Switching off always stops the watch and drops queued sound; the capture is stopped and the
    // keys darkened only if a capture was running or starting.
    m_outputWatchTimer->stop();
    m_audioAccumulator.clear();
    if (m_outputWatch)
        m_outputWatch->stop();
    if (!capturing)
        return;
    m_capture->stopCapture();
    m_analyser.cancelCalculation();
    darkenMusicKeys();
}

void lightDealMain::setAudioBackends(std::unique_ptr<AudioCaptureBackend> capture,
                                     std::unique_ptr<AudioOutputWatch> watch)
{
    // Backends are swapped only while the music mode is off. A null watch keeps the current one.
    if (m_musicRunning)
        return;
    setAudioCapture(std::move(capture));
    if (watch)
        m_outputWatch = std::move(watch);
}

void lightDealMain::setAudioCapture(std::unique_ptr<AudioCaptureBackend> backend)
{
    // The old capture object goes before the new one is made, and the new one gets the same three
    // connections.
    delete m_capture;
    m_capture = new DSoundCardAudioCapture(std::move(backend), this);
    connect(m_capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, this, &lightDealMain::onSendCaptureAudioData);
    connect(m_capture, &DSoundCardAudioCapture::sigCaptureStarted, this, &lightDealMain::onAudioCaptureStarted);
    connect(m_capture, &DSoundCardAudioCapture::sigCaptureFailed, this, &lightDealMain::onAudioCaptureFailed);
}

void lightDealMain::resetAudioCallCounter()
{
    g_audioCallCounter = 0;
}

void lightDealMain::onSendCaptureAudioData(QByteArray data)
{
    if (!m_musicRunning)
        return;
    m_audioAccumulator.append(data);
    // Nothing is analysed until the queue is larger than one window.
    if (m_audioAccumulator.size() <= kAnalysisBytes)
        return;
    // Only the newest window is kept: older sound would show late on the keys.
    m_audioAccumulator.remove(0, m_audioAccumulator.size() - kAnalysisBytes);
    if (g_audioCallCounter == 0) {
        std::fputs("-------------------------*** onSendCaptureAudioData [Runing Deal] "
                   "***-------------------------\n",
                   stdout);
        m_analyser.calculate(m_audioAccumulator, m_analysisFormat);
    }
    g_audioCallCounter = (g_audioCallCounter + 1) % 10;
}

void lightDealMain::onSpectrumChanged(FrequencySpectrum spectrum)
{
    if (!m_musicRunning)
        return;
    m_lastSpectrum = spectrum;
    // Every bar starts from zero, so a bar with no element in its band reads silent.
    for (spectrumBar &bar : m_musicBars)
        bar = spectrumBar();
    const int bars = m_musicBars.size();
    if (bars == 0)
        return;
    // Each bar covers an equal slice of the range. Example: with 30..930 Hz and 11 bars a slice is
    // about 81.8 Hz, so 200 Hz gives (200-30)/81.8 = 2.08, which is bar 2.
    const double width = (m_highFrequency - m_lowFrequency) / bars;
    for (const FrequencySpectrum::Element &e : spectrum) {
        if (e.frequency < m_lowFrequency || e.frequency >= m_highFrequency)
            continue;
        // The bound keeps rounding at the top edge inside the last bar.
        const int index = qBound(0, int((e.frequency - m_lowFrequency) / width), bars - 1);
        spectrumBar &bar = m_musicBars[index];
        // A bar takes the loudest element in its slice, and it is clipped if any of those elements
        // is.
        bar.value = std::max(bar.value, e.amplitude);
        bar.clipped = bar.clipped || e.clipped;
    }
    updateMusicColumns();
}

void lightDealMain::onAudioOutputDevListChanging()
{
    // A start under way is left to finish: its outcome comes back on its own.
    if (!m_musicRunning || m_capture->isCaptureStarting())
        return;
    // A capture whose server went away, or that never started, is tried again.
    if (!m_capture->isCaptureRunning() || m_capture->hasEnded()) {
        // A capture that still counts as running but has ended is stopped first and marked as an
        // outage, so the restart starts from a stopped state.
        if (m_capture->isCaptureRunning()) {
            if (!m_audioOutage)
                qDebug() << "[music] sound capture ended; restarting it";
            m_audioOutage = true;
            m_capture->stopCapture();
        }
        m_analyser.cancelCalculation();
        startAudioCapture();
    }
    const QString name = m_outputWatch ? m_outputWatch->defaultOutputName() : QString();
    // An empty name or one starting with the replacement character is ignored, so the stored name
    // and the capture stay as they are.
    if (name.isEmpty() || name.startsWith(QChar(0xFFFD)))
        return;
    // Only a change from a name already recorded restarts a running capture.
    if (!m_outputDeviceName.isEmpty() && m_outputDeviceName != name && m_capture->isCaptureRunning()) {
        qDebug() << "[music] sound output changed; capture restarts";
        m_capture->stopCapture();
        m_analyser.cancelCalculation();
        startAudioCapture();
    }
    m_outputDeviceName = name;
}

void lightDealMain::setMusicBars(const QVector<spectrumBar> &bars)
{
    m_musicBars = bars;
    // The new bars replace the analysis's bars and are turned into columns at once.
    updateMusicColumns();
}

void lightDealMain::updateMusicColumns()
{
    const QVector<spectrumBar> &bars = m_musicBars;
    int first = 0;
    for (int i = 0; i < bars.size() && i < m_columnsPerBar.size(); ++i) {
        const double v = bars.at(i).value;
        int level = 0;
        // Levels by value: below 0.1 gives 0, 0.25 gives 1, 0.4 gives 2, 0.55 gives 3, 0.7 gives
        // 4, and 0.7 or more gives 5. Example: 0.3 gives level 2. A negative value stays at 0.
        if (v >= 0.0 && v < 0.1)
            level = 0;
        else if (v >= 0.1 && v < 0.25)
            level = 1;
        else if (v >= 0.25 && v < 0.4)
            level = 2;
        else if (v >= 0.4 && v < 0.55)
            level = 3;
        else if (v >= 0.55 && v < 0.7)
            level = 4;
        else if (v >= 0.7)
            level = 5;
        const int n = m_columnsPerBar.at(i);
        // Bar i drives the next n columns from the left; bars past the column list are ignored.
        setMusicColumnLevel(level, first, n);
        first += n;
    }
}

void lightDealMain::setMusicColumnLevel(int level, int firstColumn, int columnCount)
{
    for (int c = firstColumn; c < firstColumn + columnCount && c < kColumns; ++c) {
        if (c < 0)
            continue;
        // i counts from the bottom row, row 5. Example: level 2 lights rows 5, 4 and 3 at full
        // brightness, and row 3, the top lit row, is set to fade out. Rows above are cleared. At
        // level 0 row 5 is lit but keeps bar level 0, so it is drawn as unlit.
        for (int i = 0; i <= 5; ++i) {
            ledColorState &s = m_keyStates[5 - i][c];
            if (i <= level) {
                s.brightness = 255;
                s.fadeState = i == level ? 2 : 0;
                s.barLevel = level;
            } else {
                s.brightness = 0;
                s.fadeState = 0;
                s.barLevel = 0;
            }
        }
    }
}

namespace {
// Direction 1 raises the value by step, stopping at 255 and returning 1. Direction 2 lowers it,
// stopping at 0 and returning 2. Any other direction changes nothing and returns 0. Example: 20
// lowered by 25 becomes 0 and returns 2.
int fadeLedAlpha(int32_t *value, int step, int direction)
{
    if (direction == 1) {
        *value += step;
        if (*value > 255) {
            *value = 255;
            return 1;
        }
    } else if (direction == 2) {
        if (*value < step) {
            *value = 0;
            return 2;
        }
        *value -= step;
    }
    return 0;
}
} // namespace

void lightDealMain::renderMusicRhythm()
{
    const WorkingSettings &w = m_kbWork;
    const int F = keyboardDarkenFactor();
    const bool c2 = isSet(w.r2, w.g2, w.b2);
    m_columnLevels.clear();
    m_columnPeaks.clear();
    for (int c = 0; c < kColumns; ++c) {
        bool found = false;
        for (int r = 0; r < kRows; ++r) {
            ledColorState &s = m_keyStates[r][c];
            // Each call moves each fading LED one step of 25. A finished fade stops, and the row
            // below takes up the fade-out, so a bar shrinks from the top: 255 reaches 0 after 11
            // calls.
            if (fadeLedAlpha(&s.brightness, 25, s.fadeState) != 0) {
                s.fadeState = 0;
                if (r < 5)
                    m_keyStates[r + 1][c].fadeState = 2;
            }
            // Rows with bar level 0 count as unlit and show only the second colour.
            const int a = s.barLevel == 0 ? 0 : s.brightness;
            // Rows run from the top, so the first row with a bar level is the column's top lit
            // row. Its brightness is recorded as the peak, and columns with no such row record 0,
            // 0.
            if (!found && s.barLevel > 0) {
                m_columnLevels.append(s.barLevel);
                m_columnPeaks.append(s.brightness);
                found = true;
            }
            // Blend by brightness, divided by 256. Example: a=255, red 200 and second red 0 give
            // 199.
            const int red = (s.red * a + w.r2 * (255 - a)) / 256;
            const int green = (s.green * a + w.g2 * (255 - a)) / 256;
            const int blue = (s.blue * a + w.b2 * (255 - a)) / 256;
            // With a second colour set, every key shows alpha 180. Otherwise the alpha is the
            // brightness capped at 200, or 0 for a blend that is all black.
            const int alpha = c2 ? 180 : (isSet(red, green, blue) ? capAlpha(s.brightness) : 0);
            m_keyColors[r * kColumns + c] = makeColor(red, green, blue, alpha, F);
        }
        if (!found) {
            m_columnLevels.append(0);
            m_columnPeaks.append(0);
        }
    }
}
