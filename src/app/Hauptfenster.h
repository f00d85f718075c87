// The main window's own handlers besides start-up and shut-down: the mouse
// turns the pilot's head in the cockpit, orbits and zooms the outside camera,
// steers the free camera, and marks or re-centres the moving map; and the
// window's view toggle between the cockpit and the chase view.  They run
// between frames and only set what the next frame reads.
//
// X and Y are window pixels from the top left; Shift is the platform's shift
// state (modifier keys, buttons held, the double-click flag).
#pragma once

#include "platform/Fenster.h"

namespace gw {

// Button pressed.
void maustaste(MouseButton Button, int Shift, int X, int Y);
// Mouse moved.
void mausbewegung(int Shift, int X, int Y);
// Button released.
void maustastelos(MouseButton Button, int Shift, int X, int Y);
// Double click.
void Mausmitte();
// The window's view toggle (only while outside views are allowed): cockpit
// or chase view.
void switchview();
// Attaches the mouse handlers to the main window.
void SetzeMaushandler();

}  // namespace gw
