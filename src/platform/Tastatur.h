// Keyboard state by PC scan code (set 1, the codes of the keys' positions: 1
// Esc, 2..11 the digit row, 16 Q, 28 Enter, 57 Space, 59..68 F1..F10, ...).
// Keys that share a set-1 code share their state here: the cursor block with
// the keypad (72 for Up and keypad 8), keypad Enter with Enter (28), keypad
// "/" with "/" (53), right Ctrl with Ctrl (29), right Alt (AltGr) with Alt (56).
// The window toolkit's event pump keeps the state; a loop that blocks the
// frame while it polls the keyboard calls PumpKeyboard (platform/Fenster.h).
#pragma once

namespace gw {

// 1 while the key with that set-1 code is down, else 0.  Code 0: 1 while any
// key, or the middle or an extra mouse button, is down.
int FgwKeyDown(int scanCode);

// The set-1 code of an SDL scancode (a key position); 0 for a key that has none.
int Set1Code(int sdlScancode);

// State feed of the event pump (tests feed it directly).
void KeyEvent(int sdlScancode, bool down);
// Middle and extra mouse buttons count as keys for FgwKeyDown(0).
void MouseButtonKeyEvent(int button, bool down);
// Every key up (focus lost).
void ReleaseAllKeys();
// Called by the event pump before it takes the new events: a key pressed
// and released within one pump reads as down until the next one, so a quick
// tap is never lost between two frames.
void KeyPumpBegins();

}  // namespace gw
