// The flight computer: a small display in the top-left corner of the screen
// that shows one of ten pages (cockpit/ComputerSeiten.h) as up to ten lines
// of dark text over a background cut out of the cockpit bitmap.  The pilot
// switches it on and off (ComputerOn) and chooses the page (ComputerPage) by
// key.
#pragma once

namespace gw {

// Once per frame, last of the overlays, in the cockpit and the outside
// views, while ComputerOn = 1 and the free camera is off.
void DrawFlightComputer();

// Steps of DrawFlightComputer without OpenGL: the background, the lines of
// the current page, red and blue exchanged, into VBComputerLCD.
void ComputerInPuffer();

}  // namespace gw
