// Flight limits: stall, spin, buffet, overspeed and overload, checked by the
// ground-contact step once per sub-step while the glider is airborne.
//
// Below the stall angle A of the current flap lies a buffet band (from
// A + BuffetAbstand, BuffetAbstand being negative) with cockpit shake, sound
// and force feedback; above A the glider stalls and drops its nose.  Near the
// stall a yaw or bank input starts a spin entry, which builds up the spin's
// yaw and roll step by step until the spin is established; it ends only with
// the recovery inputs of the glider's spin type, below the spin-exit angle,
// and the yaw then decays.  Above the never-exceed speed the cockpit shakes,
// 8 m/s above it (or beyond the load-factor limit) the structure fails;
// the forgiving mode holds the speed instead and never breaks.
#pragma once

#include <cstdint>

#include "core/Variablen.h"

namespace gw {

extern Byte TrudelVorstufe;            // a spin is developing
extern std::int32_t TrudelEinstieg;    // entry in progress: 0 none, 1 by yaw, 3 by bank
extern float TrudelRichtung;           // slip or bank when the entry began; its sign gives the direction
extern std::int32_t TrudelStartFrame;  // FrameZaehler when a spin entry or the spin began
extern Byte BuffetTon;                 // the buffet sound plays on slot 7
extern Byte BuffetWackeln;             // the buffet shakes the cockpit
// Requests to the force feedback: buffet and overspeed vibration.
extern Byte FFBBuffet, FFBUeberfahrt;
extern Byte FFBBuffetGesetzt;  // the buffet band set FFBBuffet

// The airborne checks, once per sub-step.
void Fluggrenzen();
void Stroemungsabriss();
void TrudelnEinleiten();
void TrudelnBeenden();
void GierDaempfung();
void Ueberfahrt();

}  // namespace gw
