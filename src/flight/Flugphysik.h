// Aerodynamic forces and speed.  The glider is a point mass on a path given
// by Fahrt, Bahnwinkel and Kurs; once per sub-step Flugphysik computes the
// coefficients and forces, solves the two force equations across the path
// for the turn rate and the path-angle rate and integrates the speed along
// the path.  Units: m, s, kg, N, rad.
#pragma once

#include <cstdint>

namespace gw {

extern float Wenderate;                                 // turn rate, rad per step after the step
extern float Bahnwinkelrate;                            // path-angle rate, rad per step after the step
extern float Gierrate;                                  // extra yaw per step of a spin
extern float Luftdichte;                                // kg/m^3
extern float CA, CW, CQ;                                // lift, drag and side-force coefficients
extern float Auftrieb, Widerstand, Seitenkraft, Schub;  // N
extern float WindSchrittX, WindSchrittY;                // wind displacement per step, m
extern float BahnwinkelGefaltet;                        // path angle folded into -pi/2 .. pi/2

// Air density at altitude h (m above height zero).
float BerechneLuftdichte(float h);
// Lift coefficient of flap setting k at angle of attack alpha (rad): linear
// interpolation in the flap's lift curve, held at both ends.
float AuftriebsBeiwert(std::int32_t k, float alpha);
// Drag coefficient of flap setting k at lift coefficient CL, from its polar.
float WiderstandsBeiwert(std::int32_t k, float CL);

// One forces step.
void Flugphysik();

}  // namespace gw
