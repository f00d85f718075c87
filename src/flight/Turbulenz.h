// Turbulence, gusts and ridge lift: besides the thermals the air moves in
// five ways, each a small step of its own per sub-step:
// - slow vertical gusts (UpdateBoeen): an up- or downdraught that swells and
//   fades over tens of seconds, BoeenSteigen;
// - a turbulence amplitude (ThermikTurbulenz) from the wind near the ground
//   and from the thermal the glider is in;
// - random attitude disturbances driven by it (Turbulenz): roll, slip and
//   angle-of-attack terms and a wing-bending term;
// - the thermal's pull on the wings (ThermikRollmoment) from the lift
//   difference across the glider;
// - ridge lift (Hangaufwind) from the terrain slope along the wind.
// Cockpitwackeln shakes the pilot's eye with a level asked for per step.
// Angles in radians; per-step quantities divide by Framerate.
#pragma once

#include <cstdint>

#include "core/Variablen.h"

namespace gw {

// Outputs of the air model read by the flight model, the views and the
// instruments.
extern float BoeenSteigen;                                     // vertical speed of the current gust, m/s
extern float TurbulenzAmplitude;                               // turbulence amplitude, 0 .. 100
extern float BoeQuerlage, BoeSchiebewinkel, BoeAnstellwinkel;  // roll, slip and pitch parts of the gust
extern float BoeFluegelbiegung;                                // wing flex of the gust
extern float ThermikNicken, ThermikRollen;                     // pitch and roll disturbances of the thermal
extern float WackelVersatz, WackelNick;  // height and pitch offsets of the cockpit shake

// The vertical gust (BoeenAn, in the core's block, is set while one runs).
extern float BoeStaerke;  // peak of the gust, m/s
extern std::int32_t BoeStartFrame, BoeMitteFrame, BoeEndeFrame;

// One channel of the attitude turbulence: running value, target, and its
// phase flag (roll: idle; slip and pitch: decaying).
struct TurbulenzKanal {
  float X = 0;
  float G = 0;
  Byte Phase = 0;
};
extern TurbulenzKanal TurbulenzRollen, TurbulenzSchieben, TurbulenzNicken;

// The cockpit shake: rising, its target level and the running level.
extern Byte WackelSteigend;
extern float WackelZiel, WackelStufe;

void Turbulenz();
void UpdateBoeen();
void ThermikTurbulenz();
void ThermikRollmoment();
// Ridge lift at the glider (m/s).
float Hangaufwind();
// The cockpit shake asked for in this step (0 or less for none).
void Cockpitwackeln(float s);

}  // namespace gw
