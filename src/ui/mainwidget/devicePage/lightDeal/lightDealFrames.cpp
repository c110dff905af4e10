// The colours of one lighting step and the frames built from them: how an LED
// state of the SDK's simulation shows on a key cap or a side-light button at
// the zone's brightness, and the light-sync reports (USB and 2.4 GHz) that
// carry those colours to the keyboard. Pure apart from the engine's state.
#include "lightDealMain.h"
#include "lightDealShared.h"

#include "keyboardButCustom.h"

#include <algorithm>

using namespace lightDealDetail;

// --- working settings and brightness ----------------------------------------------------------

lightDealMain::WorkingSettings lightDealMain::working(const colorInfoData &d)
{
    // Builds the working copy that renderKey and renderSide read. The stored record is only read,
    // so the profile keeps its own values.
    WorkingSettings w;
    w.mode = d.ledType;
    w.brightness = d.brightness;
    // The stored speed counts from 1, so speed 1 becomes index 0. A speed of 0 gives -1, which
    // applyColorInfoData clamps to the first table entry.
    w.speedIndex = d.speed - 1;
    w.r1 = d.colorR1;
    w.g1 = d.colorG1;
    w.b1 = d.colorB1;
    w.r2 = d.colorR2;
    w.g2 = d.colorG2;
    w.b2 = d.colorB2;
    // Direction codes 6 and 7 are folded onto 0 and 1. Every other code passes through unchanged.
    w.direction = d.direction == 6 ? 0 : d.direction == 7 ? 1 : d.direction;
    w.fullColorFlag = d.fullColorFlag;
    w.deviceValue = d.extValue1;
    w.reserved = d.extValue2;
    // Full colour is on only for a flag of exactly 1; any other value counts as off.
    w.fullColor = d.fullColorFlag == 1;
    return w;
}

// Returns the factor handed to makeColor for a zone's brightness. With an empty map it returns a
// neutral 100.
int lightDealMain::levelFactor(const QMap<int, int> &map, int brightness, int step)
{
    if (map.isEmpty())
        return 100;
    // Brightness outside the map's keys is clamped first, so a brightness of 0 reads as the first
    // level.
    const int level = qBound(map.firstKey(), brightness, map.lastKey());
    // Example with the map that setLightLevelInfo builds for 4 levels, {1:5, 2:4, 3:3, 4:2, 5:1},
    // and a step of 40. Level 1 gives 100 + 4*40 = 260 and level 5 gives 100, so the top level
    // always yields 100.
    return 100 + (map.value(level) - 1) * step;
}

int lightDealMain::keyboardDarkenFactor() const
{
    return levelFactor(m_keyboardLightLevelMap, m_kbWork.brightness, m_keyboardDarkenStep);
}

int lightDealMain::sideDarkenFactor() const
{
    return levelFactor(m_sideLightLevelMap, m_sideWork.brightness, m_sideDarkenStep);
}

// --- renderers ---------------------------------------------------------------------------------

QColor lightDealMain::renderKey(const ledColorState &s, int row, int column) const
{
    const WorkingSettings &w = m_kbWork;
    const int F = keyboardDarkenFactor();
    // c1 and c2 record whether the first and second configured colours are set. Several modes use
    // them to choose a fixed alpha of 180 instead of one derived from the step's brightness.
    const bool c1 = isSet(w.r1, w.g1, w.b1);
    const bool c2 = isSet(w.r2, w.g2, w.b2);
    const int b = s.brightness;
    const bool levelLit = s.level >= 1 && s.level <= 9;
    // Weighs x against c by the step's brightness and divides by 256. For example, x=200, c=0 and
    // b=128 gives 100; b=255 gives almost all of x and b=0 almost all of c.
    auto blend = [&](int x, int c) { return (x * b + c * (255 - b)) / 256; };
    // Takes the SDK's mixed colour for this key's row and column rather than the step's own
    // colour.
    auto mixed = [&](int alpha) {
        const rgbColorInfo m = CVelkanHid_lightColorMix(row, column);
        return makeColor(m.red, m.green, m.blue, alpha, F);
    };
    switch (w.mode) {
    case 0:
        // Static mode: the step's colour, shown only when the first colour is set.
        return makeColor(s.red, s.green, s.blue, c1 ? 180 : 0, F);
    case 1: {
        // Scales the step's colour by its brightness, so red 200 at b=128 becomes 100. When no
        // first colour is set, the key stays transparent once the scaled colour is no longer set.
        const int r = s.red * b / 256, g = s.green * b / 256, bl = s.blue * b / 256;
        const int alpha = c1 ? capAlpha(b) : (isSet(r, g, bl) ? capAlpha(b) : 0);
        return makeColor(r, g, bl, alpha, F);
    }
    case 2:
    case 4: {
        if (w.fullColor)
            return makeColor(s.red, s.green, s.blue, 180, F);
        // Modes 2 and 4 share the blend of the two configured colours; mode 2 keys the fixed alpha
        // on the first colour, mode 4 on the second.
        const bool solid = w.mode == 2 ? c1 : c2;
        return makeColor(blend(w.r1, w.r2), blend(w.g1, w.g2), blend(w.b1, w.b2), solid ? 180 : capAlpha(b), F);
    }
    case 3:
        if (w.fullColor)
            return makeColor(s.red, s.green, s.blue, 180, F);
        return makeColor(blend(s.red, w.r2), blend(s.green, w.g2), blend(s.blue, w.b2), c1 ? 180 : capAlpha(b), F);
    case 5:
        if (w.fullColor)
            return mixed(c2 || levelLit ? 180 : capAlpha(b));
        return makeColor(blend(s.red, w.r2), blend(s.green, w.g2), blend(s.blue, w.b2), c2 ? 180 : capAlpha(b), F);
    case 6:
    case 7:
    case 11:
    case 15:
    case 16:
        if (w.fullColor)
            return mixed(c2 || levelLit ? 180 : capAlpha(b));
        return mixed(c2 ? 180 : capAlpha(b));
    case 8:
    case 12:
    case 14:
        // These modes ignore the full-colour flag and always take the mixed colour.
        return mixed(c2 ? 180 : capAlpha(b));
    case 9:
        if (c2)
            return makeColor(blend(s.red, w.r2), blend(s.green, w.g2), blend(s.blue, w.b2), 180, F);
        // Without a second colour, the step's colour is scaled by the same alpha that is used for
        // transparency.
        return makeColor(s.red * capAlpha(b) / 256, s.green * capAlpha(b) / 256, s.blue * capAlpha(b) / 256,
                         capAlpha(b), F);
    default:
        // Modes without a renderer, such as 10, 13 and 100, give an invalid QColor;
        // onKeyboardLedStates never asks for them.
        return QColor();
    }
}

void lightDealMain::onKeyboardLedStates(ledColorState states[kRows][kColumns])
{
    const WorkingSettings &w = m_kbWork;
    // Custom mode ignores the incoming grid and keeps m_keyStates, which updateCustomKeyColors
    // fills from the buttons.
    if (w.mode == 10) {
        // Custom: the engine's own per-key colours, not the simulation's.
        const int F = keyboardDarkenFactor();
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const ledColorState &s = m_keyStates[r][c];
                // A cell without a button still gets its preview colour below; the button gets an
                // opaque copy clamped to 0..255.
                if (keyboardButCustom *k = m_keyButtons[r][c])
                    k->setCustomLightColor(QColor(qBound(0, s.red, 255), qBound(0, s.green, 255),
                                                  qBound(0, s.blue, 255), 255));
                m_keyColors[r * kColumns + c] =
                    makeColor(s.red, s.green, s.blue, isSet(s.red, s.green, s.blue) ? 180 : 0, F);
            }
        return;
    }
    // The grid is copied before the mode check, so keyState reports the latest step even in modes
    // that are not rendered.
    std::copy(&states[0][0], &states[0][0] + kKeys, &m_keyStates[0][0]);
    static const QList<int> rendered = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16};
    if (!rendered.contains(w.mode))
        return; // DPI and unknown modes keep the colours they have
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            m_keyColors[r * kColumns + c] = renderKey(m_keyStates[r][c], r, c);
    // Mode 12 keeps one value per bar level, read from column 0 of each row. frame24G sends the
    // entry with the highest bar level.
    if (w.mode == 12) {
        const bool c2 = isSet(w.r2, w.g2, w.b2);
        m_speedRespondMap.clear();
        for (int r = 0; r < kRows; ++r) {
            const ledColorState &s = m_keyStates[r][0];
            // With a second colour the raw brightness is stored, otherwise the derived alpha; zero
            // values are left out.
            const int v = c2 ? s.brightness : capAlpha(s.brightness);
            if (v > 0)
                m_speedRespondMap.insert(s.barLevel, v);
        }
    }
}

// Renders one side LED the way renderKey renders a key cap, using the side zone's settings and
// darken factor.
QColor lightDealMain::renderSide(const ledColorState &s) const
{
    const WorkingSettings &w = m_sideWork;
    const int F = sideDarkenFactor();
    const bool c1 = isSet(w.r1, w.g1, w.b1);
    const bool c2 = isSet(w.r2, w.g2, w.b2);
    const int b = s.brightness;
    const bool levelLit = s.level >= 1 && s.level <= 9;
    auto blend = [&](int x, int c) { return (x * b + c * (255 - b)) / 256; };
    switch (w.mode) {
    case 0:
        // Side lights use an alpha of 250 where key caps use 180.
        return makeColor(s.red, s.green, s.blue, c1 ? 250 : 0, F);
    case 1: {
        const int r = s.red * b / 256, g = s.green * b / 256, bl = s.blue * b / 256;
        // Here the second colour decides whether the alpha stays on when the scaled colour is not
        // set.
        const int alpha = c2 ? capAlpha(b) : (isSet(r, g, bl) ? capAlpha(b) : 0);
        return makeColor(r, g, bl, alpha, F);
    }
    case 2:
        if (w.fullColor)
            return makeColor(s.red, s.green, s.blue, 250, F);
        return makeColor(blend(w.r1, w.r2), blend(w.g1, w.g2), blend(w.b1, w.b2), c2 ? 250 : capAlpha(b), F);
    case 3:
        if (w.fullColor)
            return makeColor(blend(s.red, s.red2), blend(s.green, s.green2), blend(s.blue, s.blue2),
                             c2 || levelLit ? 250 : capAlpha(b), F);
        return makeColor(blend(s.red, w.r2), blend(s.green, w.g2), blend(s.blue, w.b2), c2 ? 250 : capAlpha(b), F);
    case 4:
        if (w.fullColor)
            return makeColor(s.red, s.green, s.blue, 250, F);
        return makeColor(blend(s.red, w.r2), blend(s.green, w.g2), blend(s.blue, w.b2), c2 ? 250 : capAlpha(b), F);
    case 5:
        // Mode 5 shows the side light fully transparent.
        return QColor(0, 0, 0, 0);
    default:
        return QColor();
    }
}

void lightDealMain::onSideLedStates(ledColorState states[kSideMax])
{
    // All kSideMax states are kept, even for LEDs that are not rendered.
    std::copy(states, states + kSideMax, m_sideStates);
    // Modes outside 0..5 keep the colours already shown.
    if (m_sideWork.mode < 0 || m_sideWork.mode > 5)
        return;
    // Only as many LEDs as m_sideLedList lists are rendered, and never more than kSideMax.
    const int n = std::min<int>(int(m_sideLedList.size()), kSideMax);
    for (int i = 0; i < n; ++i)
        m_sideColors[i] = renderSide(m_sideStates[i]);
}

QColor lightDealMain::keyPreviewColor(int row, int column) const
{
    // Indices outside the grid give an invalid QColor; inside it, the flat index is row * kColumns
    // + column.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return QColor();
    return m_keyColors[row * kColumns + column];
}

QColor lightDealMain::sidePreviewColor(int index) const
{
    // An index outside 0..kSideMax-1 gives an invalid QColor.
    return index >= 0 && index < kSideMax ? m_sideColors[index] : QColor();
}

ledColorState lightDealMain::keyState(int row, int column) const
{
    // Outside the grid, a value-initialised state is returned.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return ledColorState{};
    return m_keyStates[row][column];
}

// --- frames to the keyboard --------------------------------------------------------------------

QByteArray lightDealMain::colorPacket(int command, int zone, int packet, const QByteArray &rgb)
{
    // Report layout: byte 0 is 0x01, byte 1 the command, byte 2 the zone, byte 3 stays 0, byte 4
    // the packet number, byte 5 the payload length and bytes 6 onward the RGB bytes.
    QByteArray r(kReportSize, '\0');
    r[0] = char(0x01);
    r[1] = char(command);
    r[2] = char(zone);
    r[4] = char(packet);
    // A payload longer than the report can hold is cut to kReportSize - 6 bytes, and byte 5 gives
    // the length actually copied.
    const int n = std::min(int(rgb.size()), kReportSize - 6);
    r[5] = char(n);
    for (int i = 0; i < n; ++i)
        r[6 + i] = rgb.at(i);
    return r;
}

QByteArray lightDealMain::lightSyncReport() const
{
    // Carries one payload byte, the sync flag, so the same report both enters and leaves
    // host-driven lighting.
    QByteArray r(kReportSize, '\0');
    r[0] = char(0x01);
    r[1] = char(0x16);
    r[5] = char(1);
    r[6] = char(m_lightSyncFlag ? 1 : 0);
    return r;
}

QList<QByteArray> lightDealMain::usbFrame(const QColor *keys, const QColor *side, int sideCount)
{
    QList<QByteArray> reports;
    // Packs colours as RGB triplets and cuts a report every kLedsPerPacket LEDs, plus one for the
    // remainder. Packet numbers restart at 0 for each zone, and a zone with a count of 0 adds no
    // report.
    auto walk = [&reports](int zone, const QColor *colours, int count) {
        QByteArray rgb;
        int packet = 0;
        for (int i = 0; i < count; ++i) {
            rgb.append(char(colours[i].red())).append(char(colours[i].green())).append(char(colours[i].blue()));
            // Example: 10 LEDs with 4 per packet give packets 0, 1 and 2 holding 4, 4 and 2 LEDs.
            if (rgb.size() == kLedsPerPacket * 3 || i == count - 1) {
                reports.append(colorPacket(0x0E, zone, packet++, rgb));
                rgb.clear();
            }
        }
    };
    walk(0, keys, kKeys);
    // Keys are zone 0 with every key; the side lights are zone 1, with the count clamped to
    // 0..kSideMax.
    walk(1, side, qBound(0, sideCount, int(kSideMax)));
    return reports;
}

QByteArray lightDealMain::frame24G(qint64 nowMs)
{
    // One report per tick: byte 1 is 0x28, bytes 2-3 hold a timestamp, byte 4 the key mode, bytes
    // 5 onward the mode's data, and bytes 34-39 the side light.
    QByteArray r(kReportSize, '\0');
    r[0] = char(0x01);
    r[1] = char(0x28);
    // Only the low 16 bits of the millisecond clock are sent, high byte first.
    r[2] = char((nowMs >> 8) & 0xFF);
    r[3] = char(nowMs & 0xFF);
    const int mode = m_keyboardSettings.ledType;
    r[4] = char(mode & 0xFF);
    auto putColor = [&r](int at, const QColor &c) {
        r[at] = char(c.red());
        r[at + 1] = char(c.green());
        r[at + 2] = char(c.blue());
    };
    switch (mode) {
    case 100:
        // For each of up to 11 bars, the level and the peak of the bar's last column go to bytes
        // 5-15 and 16-26. The loop stops at a bar with no columns or when a column is out of
        // range.
        if (!m_columnLevels.isEmpty()) {
            int c = 0;
            for (int i = 0; i < m_musicBars.size() && i < 11 && i < m_columnsPerBar.size(); ++i) {
                const int n = m_columnsPerBar.at(i);
                if (n == 0)
                    break;
                // Example: columns per bar {2, 3} read column 1 for bar 0 and column 4 for bar 1.
                c += n;
                if (c - 1 >= m_columnLevels.size() || c - 1 >= m_columnPeaks.size())
                    break;
                r[5 + i] = char(m_columnLevels.at(c - 1));
                r[16 + i] = char(m_columnPeaks.at(c - 1));
            }
        }
        break;
    case 0:
    case 1:
    case 3:
        putColor(5, m_keyColors[0]);
        break;
    case 6:
    case 7:
    case 8:
    case 11:
    case 16:
        // A pending key press is sent once, with the ripple colour, and then cleared so the next
        // frame does not repeat it.
        if (m_interactX >= 0 && m_interactY >= 0) {
            r[5] = char(m_interactX);
            r[6] = char(m_interactY);
            r[7] = char(m_rippleR);
            r[8] = char(m_rippleG);
            r[9] = char(m_rippleB);
            m_interactX = -1;
            m_interactY = -1;
        }
        break;
    case 12:
        if (!m_speedRespondMap.isEmpty()) {
            // The highest bar level and its value, as built in onKeyboardLedStates.
            r[5] = char(m_speedRespondMap.lastKey());
            r[6] = char(m_speedRespondMap.last());
        }
        break;
    case 14:
        // The SDK's auto-ripple point and colour are sent only when the first key's step flags a
        // ripple.
        if (m_keyStates[0][0].rippleFlag == 1) {
            const autoRippleLightConfig a = CVelkanHid_GetCurrentAutoRippleLightConfig();
            r[5] = char(a.row);
            r[6] = char(a.column);
            r[7] = char(a.red);
            r[8] = char(a.green);
            r[9] = char(a.blue);
        }
        break;
    default:
        break;
    }
    if (m_hasSideLight) {
        const int side = m_sideSettings.ledType;
        r[34] = char(side & 0xFF);
        // Modes 0, 1, 4 and 5 send the first side LED's colour. Mode 3 sends the SDK's collision
        // positions and colour, and other modes send only the mode byte.
        if (side == 0 || side == 1 || side == 4 || side == 5) {
            putColor(35, m_sideColors[0]);
        } else if (side == 3) {
            const sideCollisionLightConfig s = CVelkanHid_GetSideCollisionLightRuningConfig();
            r[35] = char(s.posA);
            r[36] = char(s.posB);
            r[37] = char(s.red);
            r[38] = char(s.green);
            r[39] = char(s.blue);
        }
    }
    return r;
}
