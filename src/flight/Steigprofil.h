// The lift profile of one thermal: how fast the air rises or sinks at a point
// in a thermal of the table, from the thermal's type, strength, radius at the
// height asked, age and column, with a narrow sink ring around the lifting
// core.  z points down; singles throughout.
//
// A thermal index is taken as its low 16 bits; 9999 (no thermal) and every
// index beyond the table's count give 0 and change nothing.
#pragma once

#include <cstdint>

namespace gw {

// Horizontal distance from (x, y) to thermal i; 1e9 m for no thermal.
float AbstandThermik(std::int32_t i, float x, float y);
// The thermal's radius at height z for the traffic and the turbulence; 0 for
// no thermal.
float ThermikRadius(std::int32_t i, float z);
// Vertical air speed (m/s, up positive) of thermal i at (x, y, z).  May mark
// the thermal as dissolving, and on every 64th frame sets the turn direction
// of the glider's thermal from the glider's bank.
float Steigwert(std::int32_t i, float x, float y, float z);

}  // namespace gw
