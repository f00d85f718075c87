// Out-landing fields: their models and the fields placed at random.  Entry 0
// of OutlandingFields is the runway outline of the current airfield, laid out
// by SetFlugplatzMarken (world/AktuellerFlugplatz.h).
#pragma once

#include <array>
#include <cstdint>

#include "world/Gelaende.h"

namespace gw {

// One field (x, y, z in the world frame, z down).
struct Landefeld {
  Punkt3 Mitte;                 // z = ground z at the centre
  std::array<Punkt3, 4> Ecken;  // corners 1 .. 4 in order around the field
  float Entfernung = 0;         // horizontal distance from the glider, m
  std::int32_t Modell = 0;      // object type drawn at the centre
};

inline constexpr int MaxLandefelder = 3358;  // 0 = runway outline, 1 .. 3357 generated
extern std::array<Landefeld, MaxLandefelder> OutlandingFields;

void LoadOutlandingFieldModels();
// Places the generated fields, then lays out the current (start) airfield's
// runway outline and start area (SetFlugplatzMarken).
void GenerateOutlandingFields();

}  // namespace gw
