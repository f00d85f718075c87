// What the winch launch, the aero-tow and the engine share: the start of a
// launch by the pilot's start key, the release by the release key, the
// lift-off from the take-off run, the rolling sound, and a launch that does
// not get going.
#pragma once

#include "core/Variablen.h"

namespace gw {

// Seconds the glider has stood still on the rope since its launch began.
extern float Stillstandzeit;
// A launch that has not moved the glider for this long releases the rope.
inline constexpr float MaxStillstand = 10.0f;

// The start key's part in a launch: a winch launch, an aero-tow or a
// self-launching motor glider begins 15 frames from now (StartFrame); the
// winch of the current airfield is busy from now on (a motor glider holds it
// while on its runway) and a winch cable pulls.
void StartBeginnen();

// The release key, only airborne on the rope (Abgehoben = 1, Ausgeklinkt =
// 0): the rope is released where the glider is; a winch cable end falls
// back to the winch, a tow plane turns away on its return route.
void Ausklinken();

// The lift-off from a take-off run: airborne 10 cm above the ground, the
// rolling sound ends with a bump.
void Abheben();
// The rolling sound on the take-off run follows the speed.
void RollGeraeusch();
// Counts the time the glider stands on the ground during a launch; true
// once it has stood still for MaxStillstand seconds.
bool StehtZuLange();

}  // namespace gw
