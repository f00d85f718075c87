// Turbulence, gusts and ridge lift.
#pragma once

namespace gw {

// Outputs of the air model read by the flight model, the views and the
// instruments.
extern float BoeenSteigen;        // vertical speed of the current gust, m/s
extern float TurbulenzAmplitude;  // turbulence amplitude inside the current thermal
extern float BoeQuerlage, BoeSchiebewinkel, BoeAnstellwinkel;  // roll, slip and pitch parts of the gust
extern float BoeFluegelbiegung;                                // wing flex of the gust
extern float ThermikNicken, ThermikRollen;                     // pitch and roll disturbances of the thermal
extern float WackelVersatz, WackelNick;  // height and pitch offsets of the cockpit shake

void Turbulenz();
void UpdateBoeen();
void ThermikTurbulenz();
void ThermikRollmoment();
// Ridge lift at the glider (m/s).
float Hangaufwind();
// The cockpit shake asked for in this step (0 or less for none).
void Cockpitwackeln(float s);

}  // namespace gw
