// The keyboard command handler: once per frame it renews the control rates
// that the keys, the joystick and the control centring use, then reads the
// keyboard by set-1 scan code and runs every key command whose combination
// is down, in one fixed order.  Toggle keys are debounced by the frame
// counter (TastenZeit); the developer keys run once per sub-step.
#pragma once

#include <array>
#include <cstdint>

#include "core/Variablen.h"

namespace gw {

extern Byte Autokoordination;  // the rudder follows the ailerons (no adverse yaw from the roll keys)
extern Byte ZeitrafferAn;      // time acceleration is on

// Control rates, renewed at the start of every call (before any key is read).
extern float Schrittzeit;          // 1 / Framerate
extern float Ruderwirkung;         // Fahrt / stall speed of the flap, within 0.4 .. 2.0
extern float RuderwirkungSchritt;  // Schrittzeit x Ruderwirkung
extern float HoehenruderMax;       // stall angle of the flap - Trimmung + 4/57.3 rad
extern float HoehenruderSchritt;   // elevator change per key step
extern float QuerruderMax;         // largest aileron roll rate per step
extern float QuerruderSchritt;     // aileron change per key step
extern float SeitenruderMax;       // largest rudder deflection, rad
extern float SeitenruderSchritt;   // rudder change per key step

// Debounce slots: the frame in which a key combination last fired, lowered
// by one in every later frame in which it is tested without firing.  Slots
// 0, 20 and 21 are not used; F1 has slot 11 and F4 slot 23.
inline constexpr int TastenSlots = 77;
inline constexpr int SlotF1 = 11;
inline constexpr int SlotF4 = 23;
extern std::array<std::int32_t, TastenSlots> TastenZeit;

void Tastaturabfrage();
// One step of a control input, once per frame while its key is held.
void QuerruderLinks();
void QuerruderRechts();
void HoehenruderZiehen();
void HoehenruderDruecken();
void SeitenruderLinks();
void SeitenruderRechts();

// The developer keys that move the glider (once per sub-step, only with a
// developer value in the start file).
void EditorTasten();

// Volume of the gear sound: 70 in the cockpit; outside it fades with the
// camera's distance, to silence 280 m away.
std::int32_t GearSoundVolume();

// Moves every debounce slot by `frames` (the frame counter restarts at the
// start of the flight: each key keeps its distance to its last firing).
void ShiftKeySlots(std::int32_t frames);

}  // namespace gw
