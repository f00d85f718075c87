// The auxiliary engine: thrust, and its start, run and stop sequence once
// per frame.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern Byte MotorAn;       // the engine is switched on
extern Byte MotorStartet;  // a start or stop sound plays
extern float Gashebel;     // throttle, percent 10 .. 100
extern float MotorTon;     // tone value of the running engine, for its sound

// Sets Schub while the engine runs.
void Motorschub();
void AuxEngineStep();

}  // namespace gw
