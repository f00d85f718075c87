// Flight limits: stall, spin, buffet, overspeed and overload, checked by the
// ground-contact step while the glider is airborne.
#pragma once

#include <cstdint>

namespace gw {

extern std::int32_t TrudelStartFrame;  // FrameZaehler when a spin entry or the spin began

// The airborne checks, once per sub-step.
void Fluggrenzen();

}  // namespace gw
