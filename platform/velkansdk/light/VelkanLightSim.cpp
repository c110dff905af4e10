// Host-side light-effect simulation. Every effect is a pure function of the
// zone's settings, its step counter t and a per-zone xorshift32 generator, so
// a preview never depends on the clock: speed acts through how often the
// application steps, brightness through how it darkens the result.
#include "velkansdk/VelkanLight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Key grid and side strip sizes come from the SDK header; kKeys is the flat index range that
// Twinkle, Snake and the automatic ripple use to pick a key.
constexpr int kRows = VELKAN_LIGHT_ROWS;
constexpr int kCols = VELKAN_LIGHT_COLUMNS;
constexpr int kKeys = kRows * kCols;
constexpr int kSideMax = VELKAN_LIGHT_SIDE_MAX;
// Cap on remembered presses: adding a seventeenth drops the oldest.
constexpr int kMaxClicks = 16;
constexpr int kClickLife = 22; // 255 - 12a reaches 0 at a = 22

struct Rgb
{
    int r = 0, g = 0, b = 0;
};

// One press or automatic ripple being animated; age counts the steps since it was added and drives
// both its shape in litByClick and its brightness 255 - 12*age.
struct Click
{
    int row = 0, column = 0, age = 0;
    Rgb colour;
    bool ripple = false; // an automatic ripple (drawn as a Ripple whatever the mode)
};

// A single sparkle: key is a flat index (row * kCols + column), b is its current brightness, and
// rising tells whether it is still climbing towards 255.
struct Twinkle
{
    int key = 0, b = 0;
    bool rising = true;
    Rgb colour;
};

// Per-zone state; the Set...Stu calls reset t and rng together with the settings, so a preview
// replays the same way from each reset.
struct Zone
{
    colorInfoData settings{};
    unsigned t = 0;
    // A xorshift32 state of zero would stay zero, so the reset seed is 1.
    uint32_t rng = 1;
};

// All simulator state sits behind one mutex; every public entry point locks it, and the step
// functions expect it to be held.
struct Sim
{
    std::mutex lock;
    Zone keys;
    Zone side;
    ledColorState keyStates[kRows][kCols]{};
    ledColorState sideStates[kSideMax]{};
    std::vector<Click> clicks;
    std::vector<unsigned> clickSteps; // steps of recent presses (Speed Respond)
    std::vector<Twinkle> twinkles;
    std::vector<int> sideValid; // validStatus per side LED
    Rgb lastClickColour;
    autoRippleLightConfig autoRipple{};
    sideCollisionLightConfig collision{};
    unsigned clickCount = 0;
};

Sim &sim()
{
    // Function-local static, so it is built on first use.
    static Sim s;
    return s;
}

// One xorshift32 step: it updates the caller's state in place and returns the new value.
uint32_t nextRandom(uint32_t &x)
{
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// Remainder that is never negative for positive m, e.g. mod(-3, 256) = 253; the effects subtract
// offsets from step counts and need a wrap rather than a negative value.
int mod(int a, int m)
{
    const int r = a % m;
    return r < 0 ? r + m : r;
}

// Triangle over 0..255: it rises from 0 at x = 0 to 254 at x = 127 and 128, then falls back to 0
// at 255; e.g. tri(64) = 128.
int tri(int x)
{
    return 255 - std::abs(255 - 2 * x);
}

// The 256-step colour wheel: red, green, blue and back to red.
Rgb wheel(int h)
{
    // Any hue is wrapped first; in each third of the wheel one channel falls by 3 per step while
    // the next rises, e.g. h = 42 gives {129, 126, 0} and h = 85 gives pure green.
    h = mod(h, 256);
    if (h < 85)
        return {255 - 3 * h, 3 * h, 0};
    if (h < 170) {
        h -= 85;
        return {0, 255 - 3 * h, 3 * h};
    }
    h -= 170;
    return {3 * h, 0, 255 - 3 * h};
}

Rgb colour1(const colorInfoData &s)
{
    return {s.colorR1, s.colorG1, s.colorB1};
}

Rgb colour2(const colorInfoData &s)
{
    return {s.colorR2, s.colorG2, s.colorB2};
}

// Only the value 1 selects rainbow colours from the wheel; any other value uses the fixed colour.
bool full(const colorInfoData &s)
{
    return s.fullColorFlag == 1;
}

// Distance of a key along the effect's direction (0 Right, 1 Left, 2 Up,
// 3 Down, 4 Dispersion, 5 Gather; the rotations count as Right and Left).
int keyPosition(int direction, int r, int c)
{
    // Results lie in 0..255 for columns 0..21 and rows 0..5: Right gives 12 * 21 = 252 at column
    // 21, and Down gives 40 * 5 = 200 at row 5; direction 7 is treated like Left.
    switch (direction) {
    case 1:
    case 7:
        return 12 * (21 - c);
    case 2:
        return 40 * (5 - r);
    case 3:
        return 40 * r;
    case 4:
        // Weighted distance from the grid centre (10.5, 2.5): a corner key gives 6*21 + 20*5 = 226
        // and a key beside the centre gives 6 + 20 = 26; Gather mirrors this so the pattern moves
        // inward.
        return 6 * std::abs(2 * c - 21) + 20 * std::abs(2 * r - 5);
    case 5:
        return 255 - (6 * std::abs(2 * c - 21) + 20 * std::abs(2 * r - 5));
    default:
        return 12 * c;
    }
}

// Angle of a key around the grid's centre, in 256ths of a turn.
int keyAngle(int r, int c)
{
    // atan2 of the row and column offsets gives radians in (-pi, pi]; scaling by 256 / 2pi,
    // flooring and wrapping maps, e.g., a negative quarter turn (-64) to 192.
    const double a = std::atan2(r - 2.5, c - 10.5);
    return mod(int(std::floor(a / (2 * M_PI) * 256.0)), 256);
}

void setState(ledColorState &s, Rgb c, int b)
{
    s.red = c.r;
    s.green = c.g;
    s.blue = c.b;
    // Brightness is clamped to 0..255; colour channels are stored as given.
    s.brightness = std::max(0, std::min(255, b));
}

// Serpentine order: row 0 left to right, row 1 right to left, ...
void serpentineCell(int index, int *r, int *c)
{
    *r = index / kCols;
    // Odd rows run backwards so that consecutive indexes stay adjacent; index kCols lands in the
    // last column of row 1.
    const int i = index % kCols;
    *c = (*r % 2 == 0) ? i : kCols - 1 - i;
}

bool litByClick(int mode, const Click &k, int r, int c)
{
    const int dr = r - k.row, dc = c - k.column;
    // Ripples, and every click in modes 8 and 14, are square rings: the keys whose larger offset
    // equals age/2, so the ring grows by one key every two steps.
    if (k.ripple || mode == 8 || mode == 14)
        return std::max(std::abs(dr), std::abs(dc)) == k.age / 2;
    switch (mode) {
    case 6: // Reactive
    case 12:
        return dr == 0 && dc == 0;
    case 11: // Cross
        return dr == 0 || dc == 0;
    // A filled disc whose radius grows by one key every three steps.
    case 7: { // Aurora
        const double radius = k.age / 3.0;
        return dr * dr + dc * dc <= radius * radius;
    }
    case 16: { // Fireworks: eight rays
        // Only the eight keys at offset d along a row, column or diagonal pass: both offsets must
        // be 0 or ±d, and the centre is excluded; at age 4, d = 2.
        const int d = k.age / 2;
        if (d == 0)
            return dr == 0 && dc == 0;
        return (std::abs(dr) == d || dr == 0) && (std::abs(dc) == d || dc == 0) && (dr != 0 || dc != 0);
    }
    default:
        return false;
    }
}

// Draws one frame from the key settings into keyStates, then ages the presses and advances t;
// callers hold the lock.
void stepKeys(Sim &s)
{
    const colorInfoData &cfg = s.keys.settings;
    const unsigned t = s.keys.t;
    const int mode = cfg.ledType;
    const Rgb c1 = colour1(cfg);
    // Each frame starts dark, so only what the mode draws in this step is lit.
    std::memset(s.keyStates, 0, sizeof(s.keyStates));

    // Gives the rainbow hue h when full colour is on; otherwise it gives the fixed first colour
    // whatever h is.
    auto keyColour = [&](int h) { return full(cfg) ? wheel(h) : c1; };

    switch (mode) {
    case 0: // Static
        for (auto &row : s.keyStates)
            for (auto &k : row)
                setState(k, c1, 255);
        break;
    case 1: { // Breath
        // Brightness cycles every 128 steps (t = 32 gives tri(64) = 128), while the colour jumps
        // 37 around the wheel at each new cycle.
        const int b = tri(int((2 * t) % 256));
        const Rgb k = keyColour(int(37 * (t / 128)));
        for (auto &row : s.keyStates)
            for (auto &st : row)
                setState(st, k, b);
        break;
    }
    case 2: // Wave
    case 15: // Striation
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                const int d = keyPosition(cfg.direction, r, c);
                // Phase of the key: the pattern advances 4 units per step and repeats every 64
                // steps, and keys farther along the direction lag behind; e.g. t = 0 and d = 12
                // give v = 244.
                const int v = mod(int(4 * t) - d, 256);
                // Wave uses a smooth triangle; Striation lights a key for 16 of every 64 units,
                // which gives hard stripes.
                const int b = mode == 2 ? tri(v) : (mod(int(4 * t) - d, 64) < 16 ? 255 : 0);
                setState(s.keyStates[r][c], keyColour(v), b);
            }
        break;
    case 3: { // Neon
        const Rgb k = keyColour(int(2 * t));
        // With full colour the hue cycles at full brightness; otherwise the single colour
        // breathes.
        const int b = full(cfg) ? 255 : tri(int((2 * t) % 256));
        for (auto &row : s.keyStates)
            for (auto &st : row)
                setState(st, k, b);
        break;
    }
    case 4: { // Radar
        // Direction 7 runs the sweep the other way round.
        const int sweep = cfg.direction == 7 ? -int(2 * t) : int(2 * t);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                const int angle = keyAngle(r, c);
                // Lag behind the sweep in 256ths of a turn; brightness falls by 3 per unit, so
                // keys 85 or more behind are dark and the key just swept is brightest.
                const int b = std::max(0, 255 - 3 * mod(sweep - angle, 256));
                setState(s.keyStates[r][c], keyColour(angle), b);
            }
        break;
    }
    case 5: { // Snake: nine cells along the serpentine, one cell per two steps
        // The head moves one serpentine cell every two steps and wraps after kKeys cells.
        const int head = int((t / 2) % kKeys);
        for (int k = 1; k <= 9; ++k) {
            int r, c;
            // Segment k sits k - 1 cells behind the head and wraps to the end of the path;
            // brightness drops by 25 per segment, from 255 at the head to 55 at the tail, and
            // level numbers the segments 1..9.
            serpentineCell(mod(head - (k - 1), kKeys), &r, &c);
            ledColorState &st = s.keyStates[r][c];
            setState(st, keyColour(mod(head - (k - 1), kKeys) * 2), 255 - 25 * (k - 1));
            st.level = k;
        }
        break;
    }
    case 9: { // Twinkle
        // Three new sparkles start at random keys on every step, so the list grows until older
        // sparkles finish fading.
        for (int i = 0; i < 3; ++i) {
            Twinkle tw;
            tw.key = int(nextRandom(s.keys.rng) % kKeys);
            tw.colour = keyColour(int(nextRandom(s.keys.rng) % 256));
            s.twinkles.push_back(tw);
        }
        for (Twinkle &tw : s.twinkles) {
            if (tw.rising) {
                // A sparkle rises by 32 per step and reaches 255 on the eighth step, then falls by
                // 16 per step, so it lives 24 steps before removal.
                tw.b = std::min(255, tw.b + 32);
                if (tw.b == 255)
                    tw.rising = false;
            } else {
                tw.b = std::max(0, tw.b - 16);
            }
        }
        s.twinkles.erase(std::remove_if(s.twinkles.begin(), s.twinkles.end(),
                                        [](const Twinkle &tw) { return !tw.rising && tw.b == 0; }),
                         s.twinkles.end());
        for (const Twinkle &tw : s.twinkles) {
            ledColorState &st = s.keyStates[tw.key / kCols][tw.key % kCols];
            // Where sparkles overlap, the brighter one wins; fadeState is 1 while the sparkle
            // rises and 2 while it falls.
            if (tw.b >= st.brightness) {
                setState(st, tw.colour, tw.b);
                st.fadeState = tw.rising ? 1 : 2;
            }
        }
        break;
    }
    case 12: { // Speed Respond: rows light up from the bottom with the typing rate
        // Presses older than 64 steps are dropped from the front; this relies on clickSteps
        // staying in step order, which holds because presses record the growing step counter and a
        // reset clears the list.
        while (!s.clickSteps.empty() && s.clickSteps.front() + 64 <= t)
            s.clickSteps.erase(s.clickSteps.begin());
        // Every two recent presses light one more row, up to five rows: e.g. 7 presses give level
        // 3, which lights rows with index 3 and up.
        const int level = std::min(5, int(s.clickSteps.size()) / 2);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                ledColorState &st = s.keyStates[r][c];
                // barLevel counts rows from the bottom: 6 for row 0.
                st.barLevel = 6 - r;
                if (r >= 6 - level)
                    setState(st, keyColour(40 * r), 255);
            }
        break;
    }
    case 6:
    case 7:
    case 8:
    case 11:
    case 14:
    case 16: {
        // Mode 14 adds an automatic ripple at a random key every 48 steps and records it in
        // autoRipple for CVelkanHid_GetCurrentAutoRippleLightConfig.
        if (mode == 14 && t % 48 == 0) {
            Click k;
            const int key = int(nextRandom(s.keys.rng) % kKeys);
            k.row = key / kCols;
            k.column = key % kCols;
            k.colour = keyColour(int(nextRandom(s.keys.rng) % 256));
            k.ripple = true;
            s.clicks.push_back(k);
            if (s.clicks.size() > size_t(kMaxClicks))
                s.clicks.erase(s.clicks.begin());
            s.autoRipple = {k.row, k.column, k.colour.r, k.colour.g, k.colour.b};
            // keyStates is cleared on every frame, so this flag is set only on the frame in which
            // a ripple starts.
            s.keyStates[0][0].rippleFlag = 1;
        }
        for (const Click &k : s.clicks) {
            // Brightness fades by 12 per step of age; e.g. age 10 gives 135.
            const int b = 255 - 12 * k.age;
            if (b <= 0)
                continue;
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < kCols; ++c) {
                    if (!litByClick(mode, k, r, c))
                        continue;
                    ledColorState &st = s.keyStates[r][c];
                    // Where shapes overlap, the brightest click is kept; level grows by one every
                    // two steps of age and is capped at 9.
                    if (b > st.brightness) {
                        setState(st, k.colour, b);
                        st.level = 1 + std::min(8, k.age / 2);
                    }
                }
        }
        break;
    }
    default: // Custom, DPI, music and unknown modes: the application draws these
        break;
    }

    // Presses age by one step; dark ones go.
    for (Click &k : s.clicks)
        ++k.age;
    // Aging comes after drawing, so a new press is drawn at age 0 on its first frame; presses that
    // reach kClickLife are removed.
    s.clicks.erase(std::remove_if(s.clicks.begin(), s.clicks.end(),
                                  [](const Click &k) { return k.age >= kClickLife; }),
                   s.clicks.end());
    ++s.keys.t;
}

// Draws one frame of the side strip and advances its t; only LEDs flagged valid are lit, and the
// effects index positions within that valid list.
void stepSide(Sim &s)
{
    const colorInfoData &cfg = s.side.settings;
    const unsigned t = s.side.t;
    const Rgb c1 = colour1(cfg);
    const Rgb c2 = colour2(cfg);
    std::memset(s.sideStates, 0, sizeof(s.sideStates));

    // Valid flags beyond kSideMax are ignored, and only a flag of exactly 1 counts.
    const int count = std::min<int>(int(s.sideValid.size()), kSideMax);
    std::vector<int> lit; // indexes of the LEDs that exist, in order
    for (int i = 0; i < count; ++i)
        if (s.sideValid[size_t(i)] == 1)
            lit.push_back(i);
    const int n = int(lit.size());
    auto sideColour = [&](int h) { return full(cfg) ? wheel(h) : c1; };

    switch (cfg.ledType) {
    case 0:
        for (int i : lit)
            setState(s.sideStates[i], c1, 255);
        break;
    case 1: {
        const int b = tri(int((2 * t) % 256));
        const Rgb k = sideColour(int(37 * (t / 128)));
        for (int i : lit)
            setState(s.sideStates[i], k, b);
        break;
    }
    case 2:
        for (int p = 0; p < n; ++p) {
            // Neighbouring positions are 16 units apart; directions 1 and 7 start from the far
            // end.
            const int d = cfg.direction == 1 || cfg.direction == 7 ? 16 * (n - 1 - p) : 16 * p;
            const int v = mod(int(4 * t) - d, 256);
            setState(s.sideStates[lit[size_t(p)]], sideColour(v), tri(v));
        }
        break;
    case 4: {
        const Rgb k = sideColour(int(2 * t));
        const int b = full(cfg) ? 255 : tri(int((2 * t) % 256));
        for (int i : lit)
            setState(s.sideStates[i], k, b);
        break;
    }
    case 3: { // Collision: two points run towards each other and flash where they meet
        if (n == 0)
            break;
        const Rgb a = full(cfg) ? wheel(int(2 * t)) : c1;
        const Rgb b = full(cfg) ? wheel(int(2 * t) + 128) : c2;
        // One cycle lasts 2*half steps while the points close in by one LED every two steps,
        // followed by 9 flash steps; e.g. n = 10 gives half = 5 and a 19-step cycle.
        const int half = (n + 1) / 2;
        const int phase = int(t % unsigned(2 * half + 9));
        int posA = 0, posB = n - 1;
        if (phase < 2 * half) {
            posA = phase / 2;
            // B mirrors A from the other end, and both LEDs carry B's colour as their second
            // colour.
            posB = n - 1 - posA;
            for (int p : {posA, posB}) {
                ledColorState &st = s.sideStates[lit[size_t(p)]];
                setState(st, p == posA ? a : b, 255);
                st.red2 = b.r;
                st.green2 = b.g;
                st.blue2 = b.b;
            }
        } else {
            const int f = phase - 2 * half; // 0..8
            // During the flash both points sit at the middle, and the whole strip fades by 25 per
            // step from 255 to 55, with level running 1..9.
            posA = posB = n / 2;
            for (int i : lit) {
                ledColorState &st = s.sideStates[i];
                setState(st, a, 255 - 25 * f);
                st.red2 = b.r;
                st.green2 = b.g;
                st.blue2 = b.b;
                st.level = f + 1;
            }
        }
        // Records the points as physical LED indexes (looked up through lit), not as positions
        // within the valid list.
        s.collision = {lit[size_t(posA)], lit[size_t(posB)], a.r, a.g, a.b};
        break;
    }
    default: // Close and unknown modes: dark
        break;
    }
    ++s.side.t;
}

} // namespace

// Returns the whole simulator to its starting state, including the side valid flags and the press
// counter that picks click colours.
int CVelkanLight_Init(void)
{
    Sim &s = sim();
    std::lock_guard<std::mutex> guard(s.lock);
    s.keys = Zone();
    s.side = Zone();
    std::memset(s.keyStates, 0, sizeof(s.keyStates));
    std::memset(s.sideStates, 0, sizeof(s.sideStates));
    s.clicks.clear();
    s.clickSteps.clear();
    s.twinkles.clear();
    s.sideValid.clear();
    s.lastClickColour = Rgb();
    s.autoRipple = autoRippleLightConfig{};
    s.collision = sideCollisionLightConfig{};
    s.clickCount = 0;
    return 0;
}

// Starts a new key effect: the settings replace the old ones, and the step counter, generator,
// presses and sparkles reset, so the effect begins from its first frame.
void CVelkanHid_SetKeyboardColorInfoDataStu(colorInfoData data, int layoutCode, const char *likeName,
                                            bool hasSideLight)
{
    (void)layoutCode;
    (void)likeName;
    (void)hasSideLight;
    Sim &s = sim();
    std::lock_guard<std::mutex> guard(s.lock);
    s.keys.settings = data;
    s.keys.t = 0;
    s.keys.rng = 1;
    s.clicks.clear();
    s.clickSteps.clear();
    s.twinkles.clear();
    s.autoRipple = autoRippleLightConfig{};
    std::memset(s.keyStates, 0, sizeof(s.keyStates));
}

// Updates only the key settings; the running effect continues from its current step with the new
// values.
void CVelkanHid_SetKeyboardColorInfoDataStuHaveChanged(colorInfoData data)
{
    Sim &s = sim();
    std::lock_guard<std::mutex> guard(s.lock);
    s.keys.settings = data;
}

void CVelkanHid_SetSideColorInfoDataStu(colorInfoData data, int count, std::list<int> validList)
{
    Sim &s = sim();
    std::lock_guard<std::mutex> guard(s.lock);
    s.side.settings = data;
    s.side.t = 0;
    s.side.rng = 1;
    s.sideValid.clear();
    // Takes at most count flags, never more than the list holds or kSideMax; a negative count
    // yields none.
    const int n = std::max(0, std::min({count, int(validList.size()), kSideMax}));
    auto it = validList.begin();
    for (int i = 0; i < n; ++i, ++it)
        s.sideValid.push_back(*it);
    s.collision = sideCollisionLightConfig{};
    std::memset(s.sideStates, 0, sizeof(s.sideStates));
}

void CVelkanHid_SetSideColorInfoDataStuHaveChanged(colorInfoData data)
{
    Sim &s = sim();
    std::lock_guard<std::mutex> guard(s.lock);
    s.side.settings = data;
}

// Each call advances the effect by one step, so the caller's call rate sets the speed.
void CVelkanHid_keyboardLightColorRuning(keyboardLightColorCallbackFn callback)
{
    ledColorState copy[kRows][kCols];
    {
        Sim &s = sim();
        std::lock_guard<std::mutex> guard(s.lock);
        // The frame is copied under the lock and the callback runs after the lock is released, so
        // the callback may call the other entry points without deadlocking on the non-recursive
        // mutex.
        stepKeys(s);
        std::memcpy(copy, s.keyStates, sizeof(copy));
    }
    if (callback)
        callback(copy);
}

// Follows the same one-step-per-call pattern as the key zone.
void CVelkanHid_sideLightColorRuning(sideLightColorCallbackFn callback)
{
    ledColorState copy[kSideMax];
    {
        Sim &s = sim();
        std::lock_guard<std::mutex> guard(s.lock);
        stepSide(s);
        std::memcpy(copy, s.sideStates, sizeof(copy));
    }
    if (callback)
        callback(copy);
}

rgbColorInfo CVelkanHid_lightColorMix(int row, int column)
{
    // Keys outside the grid yield black.
    rgbColorInfo out{0, 0, 0};
    if (row < 0 || row >= kRows || column < 0 || column >= kCols)
        return out;
    Sim &s = sim();
    std::lock_guard<std::mutex> guard(s.lock);
    const ledColorState &st = s.keyStates[row][column];
    const Rgb c2 = colour2(s.keys.settings);
    const int b = st.brightness;
    // Blends the key's colour with the second colour according to its brightness, dividing by 256:
    // e.g. red 255 at brightness 128 over a black second colour gives 127.
    out.red = (st.red * b + c2.r * (255 - b)) / 256;
    out.green = (st.green * b + c2.g * (255 - b)) / 256;
    out.blue = (st.blue * b + c2.b * (255 - b)) / 256;
    return out;
}

// Records a press for the click-driven modes and for Speed Respond; with full colour each press
// moves 37 around the wheel, otherwise it uses the first colour.
void CVelkanHid_keyClickedSendXY(int row, int column)
{
    if (row < 0 || row >= kRows || column < 0 || column >= kCols)
        return;
    Sim &s = sim();
    std::lock_guard<std::mutex> guard(s.lock);
    const colorInfoData &cfg = s.keys.settings;
    Click k;
    k.row = row;
    k.column = column;
    k.colour = full(cfg) ? wheel(int(37 * s.clickCount)) : colour1(cfg);
    ++s.clickCount;
    s.clicks.push_back(k);
    // Both lists are bounded, with the oldest entry dropped first: 16 presses for drawing and 64
    // step stamps for the typing rate.
    if (s.clicks.size() > size_t(kMaxClicks))
        s.clicks.erase(s.clicks.begin());
    s.clickSteps.push_back(s.keys.t);
    if (s.clickSteps.size() > 64)
        s.clickSteps.erase(s.clickSteps.begin());
    s.lastClickColour = k.colour;
}

// Colour of the latest press; black after CVelkanLight_Init.
rgbColorInfo CVelkanHid_GetCurrentRippleLightColor(void)
{
    Sim &s = sim();
    std::lock_guard<std::mutex> guard(s.lock);
    return rgbColorInfo{s.lastClickColour.r, s.lastClickColour.g, s.lastClickColour.b};
}

autoRippleLightConfig CVelkanHid_GetCurrentAutoRippleLightConfig(void)
{
    Sim &s = sim();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.autoRipple;
}

// Meeting points from the latest Collision frame; zeroed when side settings are set.
sideCollisionLightConfig CVelkanHid_GetSideCollisionLightRuningConfig(void)
{
    Sim &s = sim();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.collision;
}
