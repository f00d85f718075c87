// The cockpit view's head and eye: the pilot's head angles from the view
// keys, thrown by the flight when cockpit movement is on (pitch with changes
// of the path angle, yaw with bank and slip, a shake with gusts), give the
// view angles relative to the flight path and the eye point in the world.
#pragma once

namespace gw {

// The cockpit view step; the position step runs it last in the cockpit view.
void CockpitSichtSchritt();

}  // namespace gw
