// Cloud shadows on the terrain: one soft dark square per lower puff of each
// near cloud, moved from the puff along the sun direction and laid 3 m above
// the ground.  The near-terrain walk draws a cloud's shadow right after the
// terrain line at which the shadow's grid range ends.
#pragma once

#include <array>
#include <cstdint>

#include "core/Variablen.h"
#include "render/Wolken.h"

namespace gw {

// The shadow of cloud slot p (the slot of entry p of the visible thermal list).
struct WolkenSchattenEintrag {
  Byte Aktiv = 0;        // the slot has a shadow
  float Entfernung = 0;  // horizontal eye distance of the nearest puff's shadow, m
  std::int32_t I0 = 0;   // first column of the near-terrain grid the shadow may touch
  std::int32_t I1 = 0;   // last column
  std::int32_t J0 = 0;   // first row
  std::int32_t J1 = 0;   // last row
};
extern std::array<WolkenSchattenEintrag, kMaxWolken> WolkenSchattenInfo;

// Four corners (x, y, z) of one shadow square, in the order (-,-), (+,-),
// (+,+), (-,+) of x and y.
using SchattenQuadrat = std::array<std::array<float, 3>, 4>;
extern std::array<std::array<SchattenQuadrat, kMaxPuffs>, kMaxWolken> WolkenSchattenEcken;

// Rebuilds the shadow of every slot of the visible list.
void BerechneWolkenSchatten();
// Draws the shadow of cloud slot p.
void ZeichneWolkenSchatten(std::int32_t p);

}  // namespace gw
