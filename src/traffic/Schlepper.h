// The tow plane of an aero-tow airfield (slot 0) on its own: after a
// release it flies its circuit along the tow-plane path, lands, taxis back to
// its line-up point 50 m ahead of the launch point and waits there for the
// next glider.  One step of 1 / Framerate seconds per call.
#pragma once

#include <cstdint>

namespace gw {

// At an action-0 point: flying, and the take-off and landing roll.
void MoveSchlepper(std::int32_t platz);
// At an action-1 point (taxiing) or an action-10 point (waiting).
void MoveSchlepperStart(std::int32_t platz);

}  // namespace gw
