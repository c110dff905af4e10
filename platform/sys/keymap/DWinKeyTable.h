#pragma once
// One table between X11 keys and Windows key codes, used both ways: by the key
// injector (virtual key -> keysym) and by the hooks (keysym and keycode ->
// virtual key, Set-1 scan code and the extended flag).
namespace DWinKeyTable {

// Windows virtual-key code of a keysym; 0 when it has none.
int virtualKeyForKeysym(unsigned long keysym);
// X keysym for a Windows virtual-key code; 0 when there is none.
unsigned long keysymForVirtualKey(int virtualKey);

// Set-1 make code of a Linux evdev key code (X keycode - 8); 0 when unknown.
// *extended is set for the keys Windows reports with the extended flag here:
// keypad Enter, the navigation block (Insert .. Page Down, arrows), right
// Ctrl and right Alt.
int scanCodeForEvdev(int evdevCode, bool *extended);

// Keys that Windows reports with a virtual key of its own regardless of the
// layout (the Japanese and Brazilian extra keys): the virtual key for the evdev
// code, 0 for any other key.
int virtualKeyForEvdev(int evdevCode);

} // namespace DWinKeyTable
