// The auxiliary engine of a motor glider: its thrust in the forces step,
// and once per frame its start, run and stop sequence with the 13-second
// start and stop sounds, the rpm following the throttle and the fuel burnt.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern Byte MotorAn;       // the engine is switched on
extern Byte MotorStartet;  // a start or stop sound plays
extern float MotorTon;     // tone value of the running engine, for its sound
extern float Gashebel;     // throttle, percent 10 .. 100
// Simulated seconds since the start or stop sequence began, counted as the
// clock counts them (time acceleration included); the sequence ends after
// the 13 seconds of its sound, whether the sound is heard or not.
extern float MotorUebergangZeit;
inline constexpr float MotorUebergangDauer = 13.0f;

// Sets Schub while the engine runs (the forces step calls it only with
// MotorLaeuft = 1, fuel left and Drehzahl above 10); runs the take-off run.
void Motorschub();
// Once a frame, in every view: the start and stop sequence, rpm, tone and fuel.
void AuxEngineStep();
// The engine key: starts a stopped engine (below MaxFahrtMotorstart) or
// stops a running one; only with an engine the start file lets the pilot use.
void MotorSchalter();

}  // namespace gw
