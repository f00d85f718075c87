// Aero-tow: the tow plane on its 50 m rope and the glider behind it.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern float SchleppBahnwinkel;  // path angle of the tow plane, rad
extern Byte SchlepperwakeAn;     // the glider flies in the tow plane's wake
extern float Schlepperwake;      // strength of the wake at the glider, 0 outside it
// The pilot's turn command for the tow plane, rad of bank per step (the tow
// keys set it, 0 without a key).
extern float SchleppKurvenbefehl;
extern float VRefNachSchlepp;  // reference speed kept for the time after the release, m/s

// One aero-tow step inside the forces step.
void Flugzeugschlepp();
// Lift-off speed of the chosen flap and the tow plane's tow speed to match
// (the flap keys call it before an aero-tow start).
void UpdateTowSpeed();

}  // namespace gw
