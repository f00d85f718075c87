// The gliders of an airfield (slots 1 .. AnzahlSegler): they fly the glider
// path of their airfield over and over, one step of 1 / Framerate seconds
// per call: wait in the launch queue, are launched by winch or behind the
// tow plane, search a thermal and climb, roam, fly the circuit, land and are
// pushed back to the queue.  A kinematic follow-the-points scheme with a
// bank-limited coordinated turn, speeds and sinks from the type's polar.
#pragma once

#include <cstdint>

namespace gw {

// Flying to point p (actions 0 and 3).
void MovePlatzSegler(std::int32_t platz, std::int32_t slot, std::int32_t p);
// On the ground: rolled or pushed to point p (action 1), waiting there (action 10).
void MovePlatzSeglerStart(std::int32_t platz, std::int32_t slot, std::int32_t p);
// The thermal phase at point p (action 2).
void MovePlatzSeglerThermik(std::int32_t platz, std::int32_t slot, std::int32_t p);
// The nearest thermal the glider may use (within its column and at least
// 500 m above its lower end, within 5 km on each axis); 9999 for none.
std::int32_t FindPlatzAufwind(std::int32_t platz, std::int32_t slot);

}  // namespace gw
