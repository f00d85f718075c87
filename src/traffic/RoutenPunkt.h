// One point of a traffic path: the two launch-traffic paths of every airfield
// (Flugplatz.PfadA, PfadB) and the routes of the route traffic.
#pragma once

#include <cstdint>

#include "core/Variablen.h"

namespace gw {

struct RoutenPunkt {
  float x = 0, y = 0, z = 0;    // m; z of ground points is the terrain height there
  std::int32_t Fahrtmodus = 0;  // 0 = 0.5 m/s, 1 .. 3 = speed of polar point 1 .. 3, 5 = standing;
                                // at waiting points the waiting time in seconds
  std::int32_t Sinkmodus = 0;   // 0 = no sink, 1 .. 3 = sink of polar point 1 .. 3, 5 = no sink
  std::uint16_t Aktion = 0;     // what the object does on its way to the point
  float Winkel = 0;             // airfield points: roll angle standing there (rad)
  float Mindesthoehe = 0;       // route points only
  float Bodenfahrt = 0;         // route points only
  float Vertikalfahrt = 0;      // route points only
  float Erreichtzeit = 0;       // route points only
  Byte Beschleunigen = 0;       // route points only
  float Anflugkurs = 0;         // airfield glider path, points 8 .. 14: heading of the circuit leg (rad)
};

}  // namespace gw
