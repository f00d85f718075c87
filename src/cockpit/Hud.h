// The text overlay over the scene: a data strip at the top (airspeed,
// vertical speed, height, heading), a strip at the bottom with the data of a
// traffic object the camera follows, the box of the object being chosen,
// centred status lines and the corner marks of video recording and the
// free camera; and the clock box of the turnpoint-photo viewfinder.
// Screen pixels, origin at the lower left, y up.
#pragma once

#include <cstdint>

namespace gw {

// Once per frame after the cockpit pass, before the message panel and the
// flight computer, into the main window.
void DrawHud();
// The viewfinder: a translucent frame 50 pixels inside the screen edges and
// the date with the simulated time of day; switches the flight computer off.
void DrawClockBox();

// Hour and minute of the clock box for a time of day in seconds, both from
// the time rounded to the second (11:59:59.6 is 12:00).
struct Uhrzeit {
  std::int64_t Stunde, Minute;
};
Uhrzeit UhrboxZeit(double Sekunden);

// Sizes of the overlay by screen width: column unit, glyph width, row offset.
struct HudMasse {
  std::int32_t A, G, R;
};
HudMasse HudMasseFuer(std::int32_t Breite);

}  // namespace gw
