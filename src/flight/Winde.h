// Winch launch: the cable from the winch at the far end of the runway pulls
// the glider through its ground run and its climb, weaker on the ground and
// fading when the glider is fast, and releases it when it is steep, off the
// runway line or near the winch.  The released cable end falls back to the
// winch on its parachute.
#pragma once

#include <array>
#include <cstdint>

#include "core/Variablen.h"

namespace gw {

extern float Seilwinkel;  // angle of the winch cable above the horizontal at the glider, rad
// The winch's pull on the cable in this step (N); negative while the winch
// holds back a glider faster than its pull speed.
extern float Windenzug;
extern Byte WindeAktiv;   // a winch cable is being pulled (the winch drums turn)
// Where the rope was released, in the order z, x, y.
extern std::array<float, 3> Ausklinkpunkt;
// The airfield whose winch the own glider holds standing or rolling on its
// runway after a landing or with its engine; -1 for none.
extern std::int32_t WindeGehalten;

// One winch step inside the forces step, after the aerodynamic forces and
// before the speed is integrated: adds the rope forces, releases the glider.
void Windenstart();
// The own glider holds the winch of the current airfield while it is on or
// just above that airfield's runway (a motor glider on its take-off run, a
// glider rolled out after a landing); elsewhere it does not.
void WindeHalten();
// The pilot pulls the elevator while on the rope or cable.  On the winch a
// held pull stops where the glider's angle of attack settles short of the
// stall: 3 degrees below the stall angle, or twice the buffet band below it
// where that band is wider.  The rope then lets the pull go no further, and a
// keyboard pilot who holds it from the lift-off to the release climbs without
// stalling.  On tow the pull gives way by 0.8 per 1/15 s.
void HoehenruderAmSeil();
// The elevator at which that held pull on the winch stops (rad).
float SeilZiehgrenze();

}  // namespace gw
