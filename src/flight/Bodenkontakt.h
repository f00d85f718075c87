// Ground contact, landing and crash.  Bodenkontakt runs at the end of every
// position step until the flight is over: it keeps the wing-tip heights and
// the reference stall speed, runs the flight-limit checks while airborne and
// detects touchdowns, rope bounces and wing-tip contacts.  Aufsetzen judges a
// touchdown (Landezustand) and afterwards lets the glider roll out, brake to
// a stop or crash, step by step.
//
// Landezustand: 0 flying or rolling after a proper landing; 1 no valid
// landing area; 2 bank angle too large; 3 impact; 4 glider damaged;
// 5 structural failure in the air; 6 rolled out of the valid area; 7 wing-tip
// contact; 11 the tow plane crashed.
//
// A launch that ends before the glider has left the ground ends as a landing
// does: the glider rolls out (braking, and on a winch runway stopping short
// of the winch) and the roll-out is judged as a landing's, code 0 to rest or
// code 6 out of the valid area.
#pragma once

#include <cstdint>

#include "core/Variablen.h"

namespace gw {

extern Byte AufLandefeld;                             // over a valid landing area and upright
extern Byte Aufrecht;                                 // upright at this touchdown
extern Byte Aufgesetzt;                               // a touchdown verdict has been given
extern Byte HartAufgeschlagen;                        // an impact (code 3) has happened
extern std::int32_t EndeFrame;                        // frame at which a crash ends the flight
extern float Rollgeschwindigkeit;                     // speed over the ground along the heading, m/s
extern float Fluegelspitze1Z, Fluegelspitze2Z;        // world z of the right and left wing tip
extern float BodenUnterFluegel1, BodenUnterFluegel2;  // ground z under them
extern Byte FFBAufsetzen, FFBAbsturz, BodenRumpeln;   // requests to the force feedback
extern Byte Radbremse;                                // the wheel brake (full airbrakes)
// The launch ended with the glider still on its wheels: it rolls out with
// the wheel brake held, judged as after a landing.
extern Byte StartAmBodenBeendet;

void Bodenkontakt();
void Aufsetzen();
void Ausrollen();
void Abbremsen();
void Bruchlandung();
// 1 when the glider is over the nearest out-landing field or the current
// airfield's runway outline (either winding).
Byte UeberLandefeld();
// 1 when the glider is over the current airfield's start area.
Byte UeberFlugplatz();

}  // namespace gw
