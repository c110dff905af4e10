#include "DWinKeyTable.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

namespace DWinKeyTable {

namespace {

struct Pair
{
    int vk;
    unsigned long keysym;
};

// Listed once; the first row of a virtual key is its keysym for injection.
const Pair kPairs[] = {
    {0x08, XK_BackSpace}, {0x09, XK_Tab}, {0x09, XK_ISO_Left_Tab}, {0x0D, XK_Return},
    {0x0D, XK_KP_Enter}, {0x10, XK_Shift_L}, {0x11, XK_Control_L}, {0x12, XK_Alt_L},
    {0x13, XK_Pause}, {0x14, XK_Caps_Lock}, {0x15, XK_Hangul}, {0x19, XK_Hangul_Hanja},
    {0x1B, XK_Escape}, {0x1C, XK_Henkan}, {0x1D, XK_Muhenkan}, {0x20, XK_space},
    {0x21, XK_Prior}, {0x22, XK_Next}, {0x23, XK_End}, {0x24, XK_Home},
    {0x25, XK_Left}, {0x26, XK_Up}, {0x27, XK_Right}, {0x28, XK_Down},
    {0x2C, XK_Print}, {0x2D, XK_Insert}, {0x2E, XK_Delete},
    // Keypad with Num Lock off: the editing keys, unextended.
    {0x21, XK_KP_Prior}, {0x22, XK_KP_Next}, {0x23, XK_KP_End}, {0x24, XK_KP_Home},
    {0x25, XK_KP_Left}, {0x26, XK_KP_Up}, {0x27, XK_KP_Right}, {0x28, XK_KP_Down},
    {0x2D, XK_KP_Insert}, {0x2E, XK_KP_Delete}, {0x0C, XK_KP_Begin},
    {0x5B, XK_Super_L}, {0x5C, XK_Super_R}, {0x5D, XK_Menu},
    // Keypad with Num Lock on.
    {0x60, XK_KP_0}, {0x61, XK_KP_1}, {0x62, XK_KP_2}, {0x63, XK_KP_3}, {0x64, XK_KP_4},
    {0x65, XK_KP_5}, {0x66, XK_KP_6}, {0x67, XK_KP_7}, {0x68, XK_KP_8}, {0x69, XK_KP_9},
    {0x6A, XK_KP_Multiply}, {0x6B, XK_KP_Add}, {0x6D, XK_KP_Subtract}, {0x6E, XK_KP_Decimal},
    {0x6E, XK_KP_Separator}, {0x6F, XK_KP_Divide},
    {0x90, XK_Num_Lock}, {0x91, XK_Scroll_Lock},
    {0xA0, XK_Shift_L}, {0xA1, XK_Shift_R}, {0xA2, XK_Control_L}, {0xA3, XK_Control_R},
    {0xA4, XK_Alt_L}, {0xA5, XK_Alt_R}, {0xA5, XK_ISO_Level3_Shift}, {0xA5, XK_Mode_switch},
    {0xA4, XK_Meta_L}, {0xA5, XK_Meta_R},
    {0xAD, XF86XK_AudioMute}, {0xAE, XF86XK_AudioLowerVolume}, {0xAF, XF86XK_AudioRaiseVolume},
    {0xB0, XF86XK_AudioNext}, {0xB1, XF86XK_AudioPrev}, {0xB2, XF86XK_AudioStop},
    {0xB3, XF86XK_AudioPlay},
    {0xBA, XK_semicolon}, {0xBB, XK_equal}, {0xBC, XK_comma}, {0xBD, XK_minus},
    {0xBE, XK_period}, {0xBF, XK_slash}, {0xC0, XK_grave}, {0xDB, XK_bracketleft},
    {0xDC, XK_backslash}, {0xDD, XK_bracketright}, {0xDE, XK_apostrophe}, {0xE2, XK_less},
};

} // namespace

int virtualKeyForKeysym(unsigned long ks)
{
    if (ks >= XK_a && ks <= XK_z)
        return int('A' + (ks - XK_a));
    if (ks >= XK_A && ks <= XK_Z)
        return int('A' + (ks - XK_A));
    if (ks >= XK_0 && ks <= XK_9)
        return int('0' + (ks - XK_0));
    if (ks >= XK_F1 && ks <= XK_F24)
        return int(0x70 + (ks - XK_F1));
    // Left Shift/Ctrl/Alt give their sided codes as the low-level hook does.
    if (ks == XK_Shift_L)
        return 0xA0;
    if (ks == XK_Control_L)
        return 0xA2;
    if (ks == XK_Alt_L || ks == XK_Meta_L)
        return 0xA4;
    for (const Pair &p : kPairs)
        if (p.keysym == ks)
            return p.vk;
    return 0;
}

unsigned long keysymForVirtualKey(int vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return XK_a + static_cast<unsigned long>(vk - 'A');
    if (vk >= '0' && vk <= '9')
        return XK_0 + static_cast<unsigned long>(vk - '0');
    if (vk >= 0x70 && vk <= 0x87)
        return XK_F1 + static_cast<unsigned long>(vk - 0x70);
    for (const Pair &p : kPairs)
        if (p.vk == vk)
            return p.keysym;
    return 0;
}

int scanCodeForEvdev(int code, bool *extended)
{
    bool ext = false;
    int scan = 0;
    if (code >= 1 && code <= 88) {
        scan = code; // the evdev numbering follows Set 1 up to F12
    } else {
        switch (code) {
        case 96: scan = 0x1C; ext = true; break;  // keypad Enter
        case 97: scan = 0x1D; ext = true; break;  // right Ctrl
        case 98: scan = 0x35; break;              // keypad /
        case 99: scan = 0x37; break;              // Print
        case 100: scan = 0x38; ext = true; break; // right Alt
        case 102: scan = 0x47; ext = true; break; // Home
        case 103: scan = 0x48; ext = true; break; // Up
        case 104: scan = 0x49; ext = true; break; // Page Up
        case 105: scan = 0x4B; ext = true; break; // Left
        case 106: scan = 0x4D; ext = true; break; // Right
        case 107: scan = 0x4F; ext = true; break; // End
        case 108: scan = 0x50; ext = true; break; // Down
        case 109: scan = 0x51; ext = true; break; // Page Down
        case 110: scan = 0x52; ext = true; break; // Insert
        case 111: scan = 0x53; ext = true; break; // Delete
        case 119: scan = 0x45; break;             // Pause
        case 125: scan = 0x5B; break;             // left Win
        case 126: scan = 0x5C; break;             // right Win
        case 127: scan = 0x5D; break;             // Menu
        case 89: scan = 0x73; break;              // Ro
        case 92: scan = 0x79; break;              // Henkan
        case 93: scan = 0x70; break;              // Katakana/Hiragana
        case 94: scan = 0x7B; break;              // Muhenkan
        case 124: scan = 0x7D; break;             // Yen
        case 122: scan = 0x72; break;             // Hangul
        case 123: scan = 0x71; break;             // Hanja
        default: break;
        }
    }
    if (extended)
        *extended = ext;
    return scan;
}

int virtualKeyForEvdev(int code)
{
    switch (code) {
    case 89: return 0xC1;  // Ro: ABNT C1
    case 92: return 0xFF;  // Henkan (scan 0x79)
    case 93: return 0xFF;  // Katakana/Hiragana (scan 0x70)
    case 124: return 0xFF; // Yen (scan 0x7D)
    default: return 0;
    }
}

} // namespace DWinKeyTable
