// The position update: airspeed, heading and path angle become an air
// velocity, the wind is added (fully in the air, only along the heading on
// the ground), the vertical speed takes in the lift of the air, the position
// is integrated and kept on or above the terrain, the ground contact is
// judged, the trail kept and the eye placed.  World frame: x east, y south,
// z down; Kurs 0 along +x; compass bearings Kurs x 57.3 + 90 degrees.
#pragma once

#include <array>

#include "core/Variablen.h"

namespace gw {

extern float LuftGeschwX, LuftGeschwY;                  // horizontal velocity relative to the air, m/s
extern float GrundGeschwX, GrundGeschwY;                // horizontal velocity over the ground, m/s
extern float SteigenLuft;                               // climb relative to the air, m/s
extern float AugeUeberGrund;                            // eye z minus the ground z under the eye
extern float SegelflugzeugBreite, SegelflugzeugLaenge;  // latitude, longitude (degrees)

// The trail of the last 200 positions (x, y, z), newest first.
inline constexpr int FlugspurLaenge = 200;
extern std::array<std::array<float, 3>, FlugspurLaenge> Flugspur;
extern Byte FlugspurAn, RauchspurAn;  // the flight-path line and the smoke trail are on
extern Byte PositionEingefroren;      // the position is frozen (developer key)

// The headwind component along the heading (m/s, positive from ahead).
float Gegenwind();

void Positionsberechnung();

}  // namespace gw
