// Aero-tow: the glider on a 50 m rope behind the tow plane of its airfield
// (slot 0 of that airfield's traffic).  While it tows, this step moves the
// tow plane itself: its take-off run with the glider's mass on the rope, its
// climb, its turns on the pilot's commands and three small random
// disturbances; it keeps the glider 50 m behind, judges the glider's place
// behind it, releases it high enough and sends the tow plane home.
#pragma once

#include <array>

#include "core/Variablen.h"

namespace gw {

extern float SchleppBahnwinkel;  // path angle of the tow plane, rad
// The pilot's turn command for the tow plane, rad of bank per step (the tow
// keys set it, 0 without a key).
extern float SchleppKurvenbefehl;
extern float VRefNachSchlepp;  // reference speed kept for the time after the release, m/s
extern float SeilDurchhang;    // sag of the tow rope for its drawing, m
extern float Schlepperwake;    // strength of the tow plane's wake at the glider; 0 outside it
extern Byte SchlepperwakeAn;   // the glider is in the tow plane's wake
// Per airfield: its tow plane nosed over on the take-off run; it moves no more.
extern std::array<Byte, 100> SchlepperAbsturz;

// The tow plane's three disturbance channels (pitch, roll, yaw): value,
// target, step and whether the value is moving toward its target.
extern float SchleppNickStoerung, SchleppNickZiel, SchleppNickRate;
extern float SchleppRollStoerung, SchleppRollZiel, SchleppRollRate;
extern float SchleppGierStoerung, SchleppGierZiel, SchleppGierRate;
extern Byte SchleppNickAktiv, SchleppRollAktiv, SchleppGierAktiv;
// The trim for the tow: the pilot's own trim (given back at the end of the
// tow), the trim the tow was given, and whether that trim is in force.
extern float TrimmungPilot, TrimmungSchlepp;
extern Byte SchleppGetrimmt;

// One aero-tow step inside the forces step.
void Flugzeugschlepp();
// Lift-off speed of the chosen flap and the tow plane's tow speed to match
// (the flap keys call it before an aero-tow start; the start situation at
// its end).  The glider is trimmed for that tow speed from the pilot's own
// trim: nose-up by whole quarter degrees, as far as it needs and no further.
void UpdateTowSpeed();
// The end of the tow: the pilot's own trim comes back (unless he has trimmed
// on the tow himself); the tow plane of SchleppFlugplatz turns away from the
// released glider on its return route (200 m off, 50 m down, at least 200 m
// above the ground).
void SchleppEnde();

}  // namespace gw
