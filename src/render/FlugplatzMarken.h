// The ground marks of the current airfield, drawn right after the near
// terrain and its objects while ShowGroundMarks is 1 and the eye is within
// 6 km of the runway: the runway outline in blue and the start area in
// yellow, each a loop of 40 points 15 cm above the ground, and a trail of
// diamond markers 10 m above the circuit the airfield's traffic flies
// (route points 8 to 13 of its first path with their headings: downwind,
// two quarter turns, base and final).  Without the diamond model, or without
// the circuit (fewer than 14 points in the path), there are no markers.
#pragma once

namespace gw {

void DrawFlugplatzMarken();

}  // namespace gw
