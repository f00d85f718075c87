// The launch traffic of every airfield: the two paths each airfield's
// traffic follows, the start state of its slots, the frame driver that moves
// and draws it, and the small functions the movers share.  Headings are
// compass bearings in radians (0 north, clockwise): d metres along h lead
// from (x, y) to (x + d sin h, y - d cos h).
#pragma once

#include <cstdint>

#include "core/Variablen.h"
#include "traffic/ZusatzVerkehr.h"

namespace gw {

// Scratch flag of the ground movers: the object may not leave its waiting
// point, or is still turning on the spot.
extern Byte WegBlockiert;

// The turn from heading a to heading b (radians), in -pi .. pi: a is first
// brought once into 0 .. 2 pi, b is taken as it is.
float WinkelDiff(float a, float b);

// Target speed and sink (m/s) of slot `slot` of airfield `platz` at point
// `punkt` of its path (slot 0: the tow-plane path and type, slot k: the
// glider path and glider type k), read from the type's polar so that a
// change of the type takes effect at once.  Speed modes 0 .. 3 and 5; any
// other mode (a waiting time) stands still.  0 for indices outside the tables.
float PlatzSollSpeed(std::int32_t platz, std::int32_t slot, std::int32_t punkt);
float PlatzSollSinken(std::int32_t platz, std::int32_t slot, std::int32_t punkt);

// Both paths of every airfield from its runway geometry.
void MakePlatzRouten();
// The start state of every airfield's slots.  A glider whose start point
// lies on the winch or on tow while the winch is busy or the tow plane is
// the own glider's (or taken by another glider) waits at the launch point.
// Warns when the own glider's launch has a winch without pull or a tow
// plane without thrust.
void InitPlatzVerkehr();

// One frame of airfield i's traffic without drawing: its distance from the
// eye, then Zeitraffer steps of its movers and of a falling cable end.
// False when the airfield lies 10 km or more from the eye (it stays frozen).
bool PlatzVerkehrSchritt(std::int32_t i);
// Once a frame in the render pass: moves and draws the traffic of every
// airfield near the eye with its ropes and cables, then the route traffic
// and the competitors (MoveZusatzVerkehr).
void MoveVerkehr();

}  // namespace gw
