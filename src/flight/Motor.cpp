#include "flight/Motor.h"

namespace gw {

Byte MotorAn = 0, MotorStartet = 0;
float Gashebel = 0;
float MotorTon = 0;

void Motorschub() {}
void AuxEngineStep() {}

}  // namespace gw
