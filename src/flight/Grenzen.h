// Flight limits: stall, spin, buffet, overspeed and overload, checked by the
// ground-contact step while the glider is airborne.
#pragma once

#include <cstdint>

#include "core/Variablen.h"

namespace gw {

extern std::int32_t TrudelStartFrame;  // FrameZaehler when a spin entry or the spin began
extern Byte TrudelVorstufe;            // a spin is developing (entry started, spin not yet established)
extern Byte FFBBuffet, FFBUeberfahrt;  // force-feedback buffet and overspeed vibration requested

// The airborne checks, once per sub-step.
void Fluggrenzen();

}  // namespace gw
