#include "flight/Turbulenz.h"

namespace gw {

float BoeenSteigen = 0, TurbulenzAmplitude = 0;
float BoeQuerlage = 0, BoeSchiebewinkel = 0, BoeAnstellwinkel = 0, BoeFluegelbiegung = 0;
float ThermikNicken = 0, ThermikRollen = 0, WackelVersatz = 0, WackelNick = 0;

void Turbulenz() {}
void UpdateBoeen() {}
void ThermikTurbulenz() {}
void ThermikRollmoment() {}
float Hangaufwind() {
  return 0;
}
void Cockpitwackeln(float) {}

}  // namespace gw
