// Stick deflections shown on the 3D stick, degrees; set by the stick and key
// handlers each frame.
#pragma once

namespace gw {

extern float KnueppelLaengs;  // longitudinal (elevator): -15 pulled .. 15 pushed by the keys
extern float KnueppelQuer;    // lateral (aileron)

}  // namespace gw
